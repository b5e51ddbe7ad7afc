#pragma once

#include <QPointer>
#include <QRubberBand>
#include <QWidget>

#include <functional>
#include <vector>

// A splitter bar that moves the controls registered with it, which QSplitter
// cannot: the controls keep their own fixed geometry and are only resized or
// shifted by the bar's travel. An upright bar (Qt::Vertical orientation of the
// bar itself) moves left and right; a lying one moves up and down.
//
// The room before the bar is measured from the area's near edge to the bar,
// the room after from the bar's far edge to the area's far edge; `area` is the
// widget whose edges count (the bar's parent when none is given). Where a
// neighbouring bar is named, the room on that side ends at it instead. A move
// never leaves less than MinBeforeArea or MinAfterArea on either side.
//
// With WinLiveMove off (the default) a drag moves only an outline of the bar;
// the bar and its controls move once, on release, and SplitterMoved is raised
// then. With it on the controls follow every pointer move.
class WindowSplitter : public QWidget {
public:
    enum class Bar { Upright, Lying };

    WindowSplitter(Bar bar, QWidget* parent, QWidget* area = nullptr);

    int MinBeforeArea() const { return mMinBefore; }
    void MinBeforeArea(int pixels) { mMinBefore = pixels; }
    int MinAfterArea() const { return mMinAfter; }
    void MinAfterArea(int pixels) { mMinAfter = pixels; }
    bool WinLiveMove() const { return mLiveMove; }
    void WinLiveMove(bool live) { mLiveMove = live; }
    // The bar before this one (the room before is measured from its far edge)
    // and the bar after it (the room after ends at its near edge).
    void NeighbourBefore(WindowSplitter* bar) { mNeighbourBefore = bar; }
    void NeighbourAfter(WindowSplitter* bar) { mNeighbourAfter = bar; }

    // A control before the bar keeps its near edge and its far edge follows
    // the bar; one after it has its near edge follow and keeps its far edge.
    void AddControl(QWidget* control, bool before);
    // A control that moves by the bar's travel and keeps its size.
    void AddControlNoResize(QWidget* control, bool before);

    // Moves the bar by `delta` pixels (down or right positive) as far as the
    // minimum rooms allow, with its controls; returns the travel made. A move
    // of any length raises SplitterMoved.
    int MoveBy(int delta);
    // The bar's place along its axis in the area, in pixels. Setting it moves the bar and
    // its controls there without the minimum rooms, as a stored place is restored.
    int Position() const { return position(); }
    void Position(int pixels);

    // Raised after every move: the splitter and its new position along its axis.
    std::function<void(WindowSplitter*, int position, int travel)> SplitterMoved;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Registered {
        QPointer<QWidget> control;
        bool before;
        bool resize;
    };
    int along(const QPoint& p) const { return mBar == Bar::Upright ? p.x() : p.y(); }
    // The bar's position and the area's extent along the bar's axis, in area coordinates.
    int position() const;
    int areaExtent() const;
    int thickness() const { return mBar == Bar::Upright ? width() : height(); }
    // The part of `delta` the minimum rooms allow; never a travel against it.
    int allowedTravel(int delta) const;
    // Moves the bar and its controls by exactly that travel.
    int shift(int travel);

    Bar mBar;
    QWidget* mArea;
    int mMinBefore = 35;
    int mMinAfter = 35;
    std::vector<Registered> mControls;
    QPointer<WindowSplitter> mNeighbourBefore;
    QPointer<WindowSplitter> mNeighbourAfter;
    bool mLiveMove = false;
    bool mDragging = false;
    int mDragStart = 0;
    // The outline a drag without live moving shows where the bar would go.
    QRubberBand* mOutline = nullptr;
};
