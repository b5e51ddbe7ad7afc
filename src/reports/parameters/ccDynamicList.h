#pragma once

#include <QWidget>

class QScrollBar;
class ccScroller;
class itrDynamicRows;

// The scrolling list of parameter rows in the prompt dialog: the row panel
// ccScroller1 (as wide as the list less 16 pixels, as tall as its rows) and
// the vertical bar vScroll along the right edge. The bar's value is how many
// pixels of the panel lie above the list's top; the panel's top is always
// minus that value. The bar shows only while the rows do not fit, its maximum
// then the part that does not fit; when they fit it hides and the list scrolls
// back to the top. The wheel moves 3 pixels per unit while the bar shows and
// always reports the event as not handled. ListResized follows every
// recomputation (a new panel height, a resize of the list). Append, validate
// and save go to the panel. Draws nothing. User-interface thread only.
class ccDynamicList : public QWidget {
    Q_OBJECT
public:
    explicit ccDynamicList(QWidget* parent = nullptr);

    QScrollBar* vScroll() const { return mScroll; }
    ccScroller* ccScroller1() const { return mScroller; }

    void AppendRow(itrDynamicRows* row);
    // Kept for callers of the list; it changes nothing (the rows stay).
    void DeleteAllRows();
    void Save();
    bool Validate();

    void vScroll_ValueChanged(int value);
    void ccScroller1_ListResized();
    // The wheel with its amounts in units (positive y shows rows further
    // down); the answer is whether the event was handled: always False.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);

Q_SIGNALS:
    void ListResized();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Handle_ListResize();
    void placeChildren();

    QScrollBar* mScroll = nullptr;
    ccScroller* mScroller = nullptr;
    // What a high-resolution wheel gave short of a whole unit.
    int mWheelRest = 0;
};
