/*
 * Reports index changes as UserChanged unless the quiet flag is up.
 */
#include "common/controls/KEPopupMenu.h"

#include "common/controls/QuietScope.h"
#include "platform/runtime/OrvException.h"

KEPopupMenu::KEPopupMenu(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) { Change(); });
}

void KEPopupMenu::Change()
{
    if (mIgnoreChangeEvent)
        return;
    Q_EMIT UserChanged();
}

void KEPopupMenu::SetListIndexNoEvent(int index)
{
    QuietScope quiet(mIgnoreChangeEvent);
    // With 3 rows, -1 to 2 pass and 3 throws before the selection is touched; unwinding then
    // lowers the quiet flag.
    if (index < -1 || index >= count())
        throw OutOfBoundsException(QStringLiteral("KEPopupMenu.SetListIndexNoEvent: row %1 is out of range").arg(index));
    setCurrentIndex(index);
}
