#pragma once

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class FwGraphics;

// The report designer's splitter bar: a thin strip between two panes that
// the user drags along one axis. The controls registered with it are resized
// or shifted by the bar's travel; two minimum areas bound the bar's leading
// edge (Left for an upright bar, Top for a lying one) within its holder, and
// a move past them is refused, never clamped. It docks at either limit (by
// code, a double-click or a release near an edge) and undocks with the next
// accepted move.
//
// The orientation is fixed when the holder calls Event_Open: a bar lower
// than it is wide is horizontal (moves up and down), any other, a square one
// too, vertical. The pointer's global position is read from the mouse event
// being handled (SetPointerPosition in tests), never from the cursor.
//
// Events are plain callbacks, raised only when set. Registered controls are
// the holder's; the splitter only moves them and drops the ones that go.
// Main thread only.
class imSplitter : public QWidget {
public:
    enum imSplitterIs : int64_t { DockedBefore = 0, DockedAfter = 1, NotDocked = 2 };

    explicit imSplitter(QWidget* parent);

    // Settings, kept as the holder's layout gives them.
    bool DockBefore = true;
    bool DockAfter = true;
    int64_t DockBeforeSize = 40;
    int64_t DockAfterSize = 40;
    // 0 nothing, 1 dock before, 2 dock after on a double-click.
    int64_t DoubleClickAction = 0;
    bool HasBackColor = false;
    bool IsHorizontalSplitter = false;
    // The pointer's global position at the last press or accepted move.
    int64_t lastX = 0;
    int64_t lastY = 0;

    int64_t MinBeforeArea() const { return mMinBeforeArea; }
    void MinBeforeArea(int64_t points) { mMinBeforeArea = points; }
    int64_t MinAfterArea() const { return mMinAfterArea; }
    void MinAfterArea(int64_t points) { mMinAfterArea = points; }
    // Writing the colour does not repaint the bar.
    QColor BackColor() const { return mBackColor; }
    void BackColor(const QColor& color) { mBackColor = color; }
    bool IsDocked() const { return mIsDocked; }
    int64_t IsDockedPosition() const { return mIsDockedPosition; }

    // Registration: a control before the bar (before True) keeps its near edge
    // and its far edge follows; one after it keeps its far edge. A NoResize
    // control travels with the bar at its size. Lists keep the order of
    // registration and may hold one control twice.
    virtual void AddControl(QWidget* control, bool before);
    virtual void AddControlNoResize(QWidget* control, bool before);

    // Moves the leading edge to MinBeforeArea (before) or to the holder's
    // extent less MinAfterArea, and marks the bar docked there even when that
    // move was refused. Nothing when docked already.
    virtual void Dock(bool before);
    // Moves the bar by dx (vertical) or dy (horizontal); a 0 stands for the
    // pointer's movement on that axis since lastX/lastY. Refused, with
    // nothing changed, when the leading edge would leave its limits.
    virtual void MoveSplitter(int64_t dx, int64_t dy);

    // The canvas's events, in local coordinates. The Qt mouse events call
    // them after taking the pointer's global position from the event.
    bool Event_MouseDown(int64_t x, int64_t y);
    void Event_MouseDrag(int64_t x, int64_t y);
    void Event_MouseUp(int64_t x, int64_t y);
    void Event_DoubleClick(int64_t x, int64_t y);
    // Fixes the orientation and raises Open; once, when the holder has built its controls.
    void Event_Open();
    void Event_Paint(FwGraphics& g);

    // The pointer's global position as the event being handled has it.
    QPoint PointerPosition() const { return mPointer; }
    void SetPointerPosition(int64_t x, int64_t y) { mPointer = QPoint(int(x), int(y)); }

    std::function<void(bool before)> Docked;
    std::function<void(int64_t x, int64_t y)> DoubleClick;
    // Its answer is not used.
    std::function<bool(int64_t x, int64_t y)> MouseDown;
    std::function<void(int64_t x, int64_t y)> MouseDrag;
    std::function<void(int64_t x, int64_t y)> MouseUp;
    std::function<void(imSplitter* splitter)> Open;
    std::function<void(FwGraphics& g)> Paint;
    std::function<void(int64_t left, int64_t top)> SplitterMoved;
    std::function<void(bool before)> Undocked;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    using Controls = std::vector<QPointer<QWidget>>;
    // The holder's width (vertical bar) or height (horizontal bar).
    int64_t holderExtent() const;
    int64_t leadingEdge() const { return IsHorizontalSplitter ? y() : x(); }
    void takePointer(const QMouseEvent& event);
    void AdjustControlsBefore(int64_t dx, int64_t dy);
    void AdjustControlsBeforeNoResize(int64_t dx, int64_t dy);
    void AdjustControlsAfter(int64_t dx, int64_t dy);
    void AdjustControlsAfterNoResize(int64_t dx, int64_t dy);

    Controls mCtrlArrayBefore;
    Controls mCtrlArrayBeforeNoResize;
    Controls mCtrlArrayAfter;
    Controls mCtrlArrayAfterNoResize;
    int64_t mMinBeforeArea = 0;
    int64_t mMinAfterArea = 0;
    QColor mBackColor = QColor(192, 192, 192);
    bool mIsDocked = false;
    int64_t mIsDockedPosition = 0;
    QPoint mPointer;
    bool mOpened = false;
};
