/*
 * Implements a scroll bar that passes its value changes to a linked canvas unless the canvas
 * itself is setting the values.
 */
#include "reports/kit/SCScrollBar.h"

#include "reports/kit/ScrollCanvas.h"

#include <algorithm>
#include <limits>

namespace {

int heldToInt(int64_t v) { return int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())); }

} // namespace

SCScrollBar::SCScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    connect(this, &QScrollBar::valueChanged, this, [this] { Event_ValueChanged(); });
}

ScrollCanvas* SCScrollBar::client() const { return mClient.data(); }

void SCScrollBar::setClient(ScrollCanvas* canvas) { mClient = canvas; }

void SCScrollBar::SetValues(int64_t value, int64_t maximum)
{
    // The flag must cover both calls, because lowering the maximum can move the value too: at
    // value 80, a new maximum of 50 makes Qt set 50 and signal it.
    noReportChange = true;
    setMaximum(heldToInt(maximum));
    setValue(heldToInt(value));
    noReportChange = false;
}

void SCScrollBar::Event_ValueChanged()
{
    if (noReportChange)
        return;
    if (ScrollCanvas* canvas = mClient.data())
        canvas->ScrollbarValueChanged();
}
