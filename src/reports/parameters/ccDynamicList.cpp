/*
 * Shows a panel of rows through a window that may be shorter than the panel. A new panel height or
 * a resize of the list leads to Handle_ListResize, which sets the bar's range, and the bar's
 * valueChanged signal then moves the panel. The wheel also goes through the bar, so the scroll
 * position is kept in one place, the bar's value.
 */
#include "reports/parameters/ccDynamicList.h"

#include "reports/parameters/ccScroller.h"
#include "reports/parameters/itrDynamicRows.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace {
constexpr int kBarWidth = 15;
// The panel stops this far short of the list's right edge, bar shown or not.
constexpr int kPanelInset = 16;
constexpr int kPixelsPerWheelUnit = 3;
// Qt's angle of one wheel notch, in eighths of a degree.
constexpr int kWheelNotch = 120;
} // namespace

ccDynamicList::ccDynamicList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ccDynamicList"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 500, 100);

    mScroll = new QScrollBar(Qt::Vertical, this);
    mScroll->setObjectName(QStringLiteral("vScroll"));
    mScroll->setGeometry(485, 0, kBarWidth, 100);
    mScroll->setRange(0, 100);
    mScroll->setValue(0);
    mScroll->setSingleStep(1);
    mScroll->setPageStep(20);
    mScroll->setTracking(true);
    mScroll->setFocusPolicy(Qt::StrongFocus);
    mScroll->hide();

    mScroller = new ccScroller(this);
    mScroller->setGeometry(0, 0, 484, 100);

    connect(mScroll, &QScrollBar::valueChanged, this, [this](int value) { vScroll_ValueChanged(value); });
    connect(mScroller, &ccScroller::ListResized, this, [this] { ccScroller1_ListResized(); });
}

void ccDynamicList::AppendRow(itrDynamicRows* row) { mScroller->AppendRow(row); }

void ccDynamicList::DeleteAllRows() {}

void ccDynamicList::Save() { mScroller->Save(); }

bool ccDynamicList::Validate() { return mScroller->Validate(); }

void ccDynamicList::vScroll_ValueChanged(int value) { mScroller->move(mScroller->x(), -value); }

void ccDynamicList::ccScroller1_ListResized() { Handle_ListResize(); }

bool ccDynamicList::Event_MouseWheel(int, int, int, int deltaY)
{
    // isHidden asks for the bar's own state; isVisible would also be false while the dialog around
    // it is not shown. The bar holds the new value within its range, so no check is needed here: 2
    // units at value 10 give 16, or the maximum if that is lower.
    if (!mScroll->isHidden())
        mScroll->setValue(mScroll->value() + kPixelsPerWheelUnit * deltaY);
    return false;
}

void ccDynamicList::Handle_ListResize()
{
    const int content = mScroller->height();
    const int visible = height();
    if (content <= visible) {
        mScroll->hide();
        // The panel is moved directly because setValue raises no signal when the value is already
        // 0.
        mScroller->move(mScroller->x(), 0);
        mScroll->setValue(0);
    } else {
        mScroll->show();
        // Rows of 260 pixels in a list of 100 give a maximum of 160. If the rows shrink to 200,
        // the maximum drops to 100 and Qt pulls a value of 160 down with it, which moves the panel
        // so that no gap opens below the last row.
        mScroll->setMaximum(content - visible);
    }
    Q_EMIT ListResized();
}

void ccDynamicList::placeChildren()
{
    mScroll->setGeometry(width() - kBarWidth, 0, kBarWidth, height());
    // Only the width follows the list; the panel's height is passed back unchanged.
    mScroller->resize(width() - kPanelInset, mScroller->height());
}

void ccDynamicList::resizeEvent(QResizeEvent* event)
{
    placeChildren();
    // A new list height changes what fits even if the panel keeps its height, so the range is
    // worked out again here.
    Handle_ListResize();
    QWidget::resizeEvent(event);
}

void ccDynamicList::wheelEvent(QWheelEvent* event)
{
    // Qt counts a turn towards the user as negative; the list's units count
    // it as positive (further down).
    mWheelRest += -event->angleDelta().y();
    // An angle of -200 gives 1 unit and leaves 80; a further -40 completes the next unit. Division
    // cuts toward zero, so both directions work alike.
    const int units = mWheelRest / kWheelNotch;
    mWheelRest -= units * kWheelNotch;
    const QPointF at = event->position();
    if (units != 0)
        Event_MouseWheel(int(at.x()), int(at.y()), 0, units);
    event->ignore();
}
