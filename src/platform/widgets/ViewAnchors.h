#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// Holds controls placed by fixed geometry at edges of their parent: on every
// resize of a parent, each of its held controls keeps its distances to the
// edges it is held at (held at left and right it stretches, at neither it
// keeps its place). Distances are taken from the geometry at Hold, against
// the parent's design size.
class ViewAnchors : public QObject {
public:
    enum Edge { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8, kAll = 15 };

    explicit ViewAnchors(QObject* owner) : QObject(owner) {}
    void Hold(QWidget* control, int edges, QSize parentDesignSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Held {
        QWidget* control;
        QWidget* parent;
        QRect design;
        QSize parentDesign;
        int edges;
    };
    void apply(QWidget* parent);
    std::vector<Held> mHeld;
};
