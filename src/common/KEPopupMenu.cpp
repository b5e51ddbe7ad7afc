/*
 * Relays index changes of a combo box as UserChanged, except those made through
 * SetListIndexNoEvent, which holds a flag up while it sets the row.
 */
#include "common/KEPopupMenu.h"

#include "platform/OrvException.h"

namespace {
// Holds a quiet-change flag for one operation, cleared also when it fails.
class QuietScope {
public:
    explicit QuietScope(bool& flag) : mFlag(flag) { mFlag = true; }
    ~QuietScope() { mFlag = false; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    bool& mFlag;
};
} // namespace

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
    // Row -1 is accepted and clears the selection. With three rows, -1 to 2 pass and 3 throws; the
    // guard lowers the flag then too.
    if (index < -1 || index >= count())
        throw OutOfBoundsException(QStringLiteral("KEPopupMenu.SetListIndexNoEvent: row %1 is out of range").arg(index));
    setCurrentIndex(index);
}
