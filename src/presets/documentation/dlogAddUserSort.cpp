/*
 * Saves the present order of the documented presets under a name, optionally together with a
 * filter. ShowDialog stores the filter and runs the dialog modally; OK leads to Action_Save, which
 * looks the name up, asks before overwriting, fills a CPresetOrder with the preset UUIDs and
 * stores it through the command history. The saved name goes back to the caller through
 * mSavedName.
 */
#include "presets/documentation/dlogAddUserSort.h"

#include "commands/CommandHistory.h"
#include "common/modMessages.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBQuery.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "presets/commands/CmdAddUserPresetOrder.h"
#include "presets/commands/CmdEditUserPresetOrder.h"
#include "records/presets/CPresetOrder.h"
#include "platform/widgets/PlacedWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

dlogAddUserSort::dlogAddUserSort(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogAddUserSort"));
    setWindowTitle(QStringLiteral("Add User Sort"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes, WindowFrame::Within::Parent);
    WindowFrame::Fixed(this, QSize(308, 125));
    mTextName = Placed(new QLineEdit(this), "textName", QRect(75, 19, 213, 22));
    mCkbxIncludeFilter
        = Placed(new QCheckBox(QStringLiteral("Include Filter"), this), "ckbxIncludeFilter", QRect(20, 53, 268, 20));
    mPushOK = Placed(new QPushButton(QStringLiteral("OK"), this), "pushOK", QRect(208, 85, 80, 20));
    mPushCancel = Placed(new QPushButton(QStringLiteral("Cancel"), this), "pushCancel", QRect(116, 85, 80, 20));
    mLablName = Placed(new QLabel(QStringLiteral("Name :"), this), "lablName", QRect(20, 20, 43, 20));
    setTabOrder(mTextName, mCkbxIncludeFilter);
    setTabOrder(mCkbxIncludeFilter, mPushOK);
    setTabOrder(mPushOK, mPushCancel);
    connect(mPushOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    connect(mPushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    DialogKeys::Set(this, mPushOK, mPushCancel);
    modMessages::SwapButtonPositions(mPushOK, mPushCancel);
}

// Blocks until the dialog closes. mSavedName is set only by a successful save, so cancelling a
// dialog that has saved nothing returns an empty string.
QString dlogAddUserSort::ShowDialog(const QString& currentSort, const QString& filterType, const QString& filter,
                                    int64_t filterMatch)
{
    (void)currentSort;
    // Must come before exec, because Action_Save reads these values while the dialog is open.
    SetFilter(filterType, filter, filterMatch);
    exec();
    return mSavedName;
}

void dlogAddUserSort::SetFilter(const QString& filterType, const QString& filter, int64_t filterMatch)
{
    mFilterType = filterType;
    mFilter = filter;
    mFilterMatch = filterMatch;
}

// When nothing was saved the dialog stays open, so the user can change the name or cancel.
void dlogAddUserSort::pushOK_Action()
{
    if (Action_Save())
        accept();
}

void dlogAddUserSort::pushCancel_Action() { reject(); }

// Returns the UUID of the sort that has this name, or an empty string when the name is free.
QString dlogAddUserSort::DoesNameExist(const QString& name) const
{
    auto db = ShowDBTools::GetShowDB();
    auto rs = db ? db->SQLSelect(QStringLiteral("SELECT UUID, Name FROM PresetOrder")) : nullptr;
    // A failed query must not return an empty string: Action_Save would take the name as free and
    // add a second sort with it.
    if (!rs)
        throw DatabaseException(QStringLiteral("dlogAddUserSort.DoesNameExist")
                                + (db ? QStringLiteral(": ") + db->ErrorMessage() : QString()));
    for (; !rs->AfterLastRow(); rs->MoveNext())
        if (fw::TextEquals(rs->IdxField(2)->StringValue(), name))
            return rs->IdxField(1)->StringValue();
    return {};
}

// True only when the user picks Save; any other answer leaves the stored sort alone.
bool dlogAddUserSort::OverwriteName(const QString& name) const
{
    (void)name;
    Prompts::Dialog d;
    d.icon = Prompts::Icon::Caution;
    d.message = QStringLiteral("This name is already used. Do you wish to overwrite and Save as this name ?");
    d.explanation = QStringLiteral("Click Cancel if you wish to enter another name. ");
    d.actionCaption = QStringLiteral("Save");
    d.cancelVisible = true;
    // The prompt needs a non-const parent, while this method is const.
    d.parent = const_cast<dlogAddUserSort*>(this);
    return Prompts::instance().ShowDialog(d) == Prompts::Button::Action;
}

// Returns true only once the order is stored. Refusals return false and keep the dialog open,
// while exceptions are passed on to the caller.
bool dlogAddUserSort::Action_Save()
{
    try {
        const QString name = mTextName->text();
        if (name.isEmpty()) {
            Prompts::instance().MsgBox(QStringLiteral("Please enter a name."));
            return false;
        }
        auto db = ShowDBTools::GetShowDB();
        if (!db)
            throw NilObjectException(QStringLiteral("dlogAddUserSort.Action_Save"));
        const QString existing = DoesNameExist(name);
        std::shared_ptr<CPresetOrder> order;
        if (!existing.isEmpty()) {
            if (!OverwriteName(name))
                return false;
            // Loads the stored order by its UUID. It keeps its stored name, which is why
            // mSavedName is later taken from the record and not from the text field.
            order = std::make_shared<CPresetOrder>(existing, db, CPresetOrder::kTableName);
            if (order->Error() || order->IsNew()) {
                Prompts::instance().MsgBox(QStringLiteral("Could not find Preset Order: ") + name);
                return false;
            }
        } else {
            order = std::make_shared<CPresetOrder>(db, CPresetOrder::kTableName);
            order->Name = name;
        }
        // Takes preset entries only, without their channel entries, in their current documentation
        // order.
        const QString sql
            = QStringLiteral("SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 0 ORDER BY PresetOrder");
        auto rs = db->SQLSelect(sql);
        if (!rs)
            ShowDBQuery::LogSelectError(*db, sql);
        // With no presets there is no order to save, so nothing is stored.
        if (!rs || rs->RecordCount() < 1)
            return false;
        // Unticked, the order is saved without a filter, which also clears one from an overwritten
        // sort. Ticked but with no filter type given, the order's filter options are left as they
        // are.
        if (!mCkbxIncludeFilter->isChecked())
            order->SetFilterOptions(QString(), QString(), 0);
        else if (!mFilterType.isEmpty())
            order->SetFilterOptions(mFilterType, mFilter, mFilterMatch);
        // An overwritten sort still holds its old list. If A, B was stored and the presets now run
        // B, C, A, appending without clearing would give A, B, B, C, A.
        order->ClearOrder();
        for (; !rs->AfterLastRow(); rs->MoveNext())
            order->AppendPresetUUID(rs->IdxField(1)->StringValue());
        // Must follow the last append and precede the command, so that the command gets the
        // complete order.
        order->Serialise();
        CommandPtr command;
        if (existing.isEmpty())
            command = std::make_shared<CmdAddUserPresetOrder>(order);
        else
            command = std::make_shared<CmdEditUserPresetOrder>(order);
        // A store the show refuses is shown by the history; the dialog then
        // stays open with the name, for Save to store it once the show is free.
        if (!CommandHistory::ExecuteCommand(command))
            return false;
        mSavedName = order->Name;
        return true;
    } catch (OrvException& e) {
        // The exception is caught by reference, so the bare throw passes on the same object, with
        // its type kept and the new message set.
        e.setMessage(QStringLiteral("dlogAddUserSort.Action_Save"));
        throw;
    }
}
