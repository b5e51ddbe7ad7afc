#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

class SCScrollBar;

// A canvas whose content (its extent) may be larger than itself. It keeps a
// scroll position clamped to the extent (the origins are 0 or negative: the
// canvas coordinate of the content's top-left corner), shifts and repaints its
// pixels when the position changes, and keeps two SCScrollBar controls of its
// window in step, found by name when the canvas opens. A subclass draws its
// content translated by (xOrigin, yOrigin) in its paint handler; every
// position change invalidates the whole canvas.
//
// The canvas opens once: when its holder calls Event_Open after building its
// controls, or else at its first show. Opening binds the bars, sets them and
// then raises the canvas's own open event (HandleOpen), where a subclass does
// its own set-up (the name leaves Open free for a subclass's event to its
// host). The wheel always scrolls. Nothing here reports an error:
// out-of-range positions are clamped, unbound axes scroll by code and wheel
// alone. The bar links are links between controls of one window;
// neither side owns the other, and each drops the link when the other goes.
// Main thread only.
class ScrollCanvas : public QWidget {
public:
    explicit ScrollCanvas(QWidget* parent = nullptr);
    ~ScrollCanvas() override;

    // Plain stored values: setting one directly moves nothing until the next ScrollTo.
    int64_t extentHeight = 0;
    int64_t extentWidth = 0;
    int64_t xOrigin = 0;
    int64_t yOrigin = 0;
    // Names of the bar controls, read once when the canvas opens.
    QString HScrollBarName;
    QString VScrollBarName;

    // Sets the extent, then clamps the current position to it (ScrollTo).
    virtual void SetExtent(int64_t width, int64_t height);
    // Moves to the requested scroll position, clamped to the extent.
    virtual void ScrollTo(int64_t x, int64_t y);
    virtual void ScrollBy(int64_t dx, int64_t dy);
    // Moves to the values of the bound bars (0 for an axis without one).
    virtual void ScrollbarValueChanged();

    // The framework events the canvas handles itself. The open step runs once;
    // the wheel scrolls by its deltas in pixels (positive down and right) and
    // answers False, the event not handled.
    virtual void Event_Open();
    virtual bool Event_MouseWheel(int64_t x, int64_t y, int64_t deltaX, int64_t deltaY);

protected:
    // The canvas's own open event: raised once, at the end of the open step,
    // with the bars bound and set.
    virtual void HandleOpen() {}
    // Sets the bound bars to the position and the scrollable range, and redraws them.
    virtual void UpdateScrollBars();
    // The first control of the window, in index order, whose name equals the
    // name ignoring letter case; null when none does or the name is empty.
    virtual QWidget* FindControlByName(QWidget* window, const QString& name);

    // The two drawing steps of a position change, apart so that a test can
    // watch them: shift the drawn pixels and the child controls, and
    // invalidate the whole canvas without erasing it.
    virtual void ScrollPixels(int64_t dx, int64_t dy);
    virtual void InvalidateAll();

    // Out of line, so that a subclass's users need not see the bar class.
    SCScrollBar* hScrollBar() const;
    SCScrollBar* vScrollBar() const;

    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    SCScrollBar* bind(const QString& name);

    QPointer<SCScrollBar> mHScrollBar;
    QPointer<SCScrollBar> mVScrollBar;
    bool mOpened = false;
};
