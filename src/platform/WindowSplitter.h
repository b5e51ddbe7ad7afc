#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

// A vertical bar the user drags sideways between two groups of controls. The
// controls registered with AddControl grow or shrink with the move (those
// before it on their right edge, those after it on their left edge); those
// registered with AddControlNoResize only move with it. The bar never leaves
// less than MinBeforeArea pixels before it (from the parent's left edge) nor
// MinAfterArea pixels after it (to the parent's right edge).
class WindowSplitter : public QWidget {
public:
    explicit WindowSplitter(QWidget* parent = nullptr);

    void AddControl(QWidget* control, bool before);
    void AddControlNoResize(QWidget* control, bool before);
    int MinBeforeArea = 0;
    int MinAfterArea = 0;

    // Moves the bar's left edge to `x` in the parent's coordinates, within the
    // limits, and the registered controls with it. Answers the x it took.
    int MoveTo(int x);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Control {
        QPointer<QWidget> widget;
        bool before;
        bool resize;
    };
    std::vector<Control> mControls;
    int mGrab = 0;
};
