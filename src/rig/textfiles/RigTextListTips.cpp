#include "rig/textfiles/RigTextListTips.h"

#include "platform/widgets/FwListBox.h"

#include <QHelpEvent>
#include <QObject>
#include <QToolTip>

namespace RigTextListTips {

namespace {

// A cell tag is a plain QVariant: the tip travels as a map under one key, so
// it never reads as some other tag the list may be given.
const QString kKey = QStringLiteral("rigTextTip");

class TipFilter : public QObject {
public:
    explicit TipFilter(FwListBox& list) : QObject(&list), mList(list) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* help = static_cast<QHelpEvent*>(event);
        // Viewport coordinates to the list's own, the header included.
        const QPoint at = mList.viewport()->mapTo(&mList, help->pos());
        const int64_t row = mList.RowFromXY(at.x(), at.y());
        const int64_t column = mList.ColumnFromXY(at.x(), at.y());
        const QString tip = row >= 0 && column >= 0 ? CellTip(mList, row, column) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, &mList);
        return true;
    }

private:
    FwListBox& mList;
};

} // namespace

void Install(FwListBox& list) { list.viewport()->installEventFilter(new TipFilter(list)); }

void SetCellTip(FwListBox& list, int64_t row, int64_t column, const QString& tip)
{
    QVariantMap tag;
    tag.insert(kKey, tip);
    list.CellTag(row, column, tag);
}

QString CellTip(const FwListBox& list, int64_t row, int64_t column)
{
    return list.CellTag(row, column).toMap().value(kKey).toString();
}

} // namespace RigTextListTips
