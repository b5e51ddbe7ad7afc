#include "reports/parameters/ccScroller.h"

#include "platform/runtime/OrvException.h"
#include "reports/parameters/itrDynamicRows.h"

#include <QResizeEvent>

namespace {
// Each row's distance to the panel's left and right edges.
constexpr int kRowMargin = 20;
} // namespace

ccScroller::ccScroller(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ccScroller1"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 100, 100);
}

void ccScroller::AppendRow(itrDynamicRows* row)
{
    if (!row)
        throw NilObjectException(QStringLiteral("ccScroller.AppendRow"));
    const int height = row->height();
    row->setParent(this);
    row->setGeometry(kRowMargin, 0, width() - 2 * kRowMargin, height);
    row->show();
    aroRows.push_back(row);
    AdjustRows();
    Q_EMIT ListResized();
}

void ccScroller::DeleteAllRows()
{
    while (!aroRows.empty()) {
        itrDynamicRows* row = aroRows.back();
        row->hide();
        delete row;
        aroRows.pop_back();
    }
    AdjustRows();
}

void ccScroller::Save()
{
    for (itrDynamicRows* row : aroRows)
        row->Save();
}

bool ccScroller::Validate()
{
    for (itrDynamicRows* row : aroRows)
        if (!row->Validate())
            return false;
    return true;
}

void ccScroller::AdjustRows()
{
    int total = 0;
    for (itrDynamicRows* row : aroRows) {
        row->move(row->x(), total);
        total += row->height();
    }
    resize(width(), total);
}

void ccScroller::resizeEvent(QResizeEvent* event)
{
    // The rows are anchored to both sides, so they keep their margins. Set
    // from the width itself: a hidden panel's resize arrives without its old size.
    for (itrDynamicRows* row : aroRows)
        row->resize(width() - 2 * kRowMargin, row->height());
    QWidget::resizeEvent(event);
}
