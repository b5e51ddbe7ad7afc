/*
 * Looks up and changes the auto photo flag kept for each cue of a cue list. The menu-style setters
 * turn row tags into cue and part pairs and pass them to setAutoPhoto, which fetches one record
 * per pair through GetAutoPhotoObject and runs the real changes as a single command group.
 * RefreshListCueAutoPhotoFlag works the other way: it takes a record, or just a cue's key, and
 * brings the check box of the matching row into line before it tells the cue view to do the same.
 */
#include "cues/CCueList_AutoPhoto.h"
#include "cues/commands/CmdEditCueAutoPhoto.h"
#include "cues/cuelist/ICueListHost.h"
#include "cues/cuelist/cntCueList.h"
#include "cues/cuelist/cntCueView.h"

#include "commands/CommandHistory.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

namespace {

// Splits a row tag at its commas: "12,3" gives {"12", "3"} and "12" gives {"12", ""}. Text after a
// second comma is dropped.
std::pair<QString, QString> TagCue(const QString& tag)
{
    return {tag.section(QLatin1Char(','), 0, 0), tag.section(QLatin1Char(','), 1, 1)};
}

} // namespace

// Returns the stored record or, if there is none, a new one that carries just the key. A non-null
// result therefore does not mean that a row exists in the table.
std::shared_ptr<CCueList_AutoPhoto> cntCueList::GetAutoPhotoObject(const QString& sequenceID, const QString& cueNumber,
                                                                   const QString& part)
{
    const std::shared_ptr<SQLiteDatabase> db = ShowDBTools::GetShowDB();
    if (!db)
        throw NilObjectException(QStringLiteral("cntCueList.GetAutoPhotoObject"));
    // An empty part stands for the whole cue, whose row may be stored under '' or '0'. A part
    // passed as "0" takes the exact match instead and does not find a row stored under ''.
    const bool whole = part.isEmpty();
    const SQLitePreparedStatementPtr statement
        = db->Prepare(whole ? QStringLiteral("SELECT UUID FROM CueList_AutoPhoto WHERE SequenceID = ? AND CueNumber = ? AND "
                                             "(Part = '' OR Part = '0') ORDER BY rowID")
                            : QStringLiteral("SELECT UUID FROM CueList_AutoPhoto WHERE SequenceID = ? AND CueNumber = ? AND "
                                             "Part = ? ORDER BY rowID"));
    std::shared_ptr<RecordSet> rs;
    // The number of values has to follow the query chosen above: two placeholders for a whole cue,
    // three with a part.
    if (statement)
        rs = whole ? statement->SQLSelect({QVariant(sequenceID), QVariant(cueNumber)})
                   : statement->SQLSelect({QVariant(sequenceID), QVariant(cueNumber), QVariant(part)});
    // Where several rows match, the one with the lowest rowID is used.
    if (rs && !rs->AfterLastRow())
        return std::make_shared<CCueList_AutoPhoto>(rs->FieldText(QStringLiteral("UUID")), db, CCueList_AutoPhoto::kTableName);
    auto record = std::make_shared<CCueList_AutoPhoto>(db, CCueList_AutoPhoto::kTableName);
    record->SequenceID = sequenceID;
    record->CueNumber = cueNumber;
    // The cue number is held both as text and as a number, so both are set from the same string.
    record->CueNumberAsNumeric = fw::Val(cueNumber);
    record->Part = part;
    return record;
}

void cntCueList::setAutoPhoto(const std::vector<std::pair<QString, QString>>& cues, bool flag, const QString& action)
{
    auto group = std::make_shared<CmdGrpEditAutoPhoto>(action);
    for (const auto& [cue, part] : cues) {
        const auto record = GetAutoPhotoObject(mSelectedCueList, cue, part);
        // Cues already at the wanted value add no command: of five cues with two already flagged,
        // three are changed.
        if (record->AutoPhoto == flag)
            continue;
        record->AutoPhoto = flag;
        group->AppendCommand(std::make_shared<CmdEditCueAutoPhoto>(*record, this));
    }
    // A group without commands is not run, so a request that changes nothing leaves the command
    // history alone.
    if (group->CommandCount() > 0)
        CommandHistory::ExecuteCommand(group);
}

std::vector<std::pair<QString, QString>> cntCueList::selectedWholeCues() const
{
    std::vector<std::pair<QString, QString>> cues;
    const auto selection = mListCueList->GetListSelection();
    for (const auto& row : selection->SelectedRows) {
        // A part of "0" passes the test below as a whole cue, while "1" and higher are left out.
        auto cue = TagCue(mListCueList->RowTag(row->RowIndex).toString());
        // Part rows carry no flag of their own.
        if (fw::Val(cue.second) < 1)
            cues.push_back(std::move(cue));
    }
    return cues;
}

void cntCueList::Action_SetSelectionAutoPhoto_True()
{
    try {
        setAutoPhoto(selectedWholeCues(), true, QStringLiteral("Change Selection Auto Photo Flag"));
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntCueList.Action_SetSelectionAutoPhoto_True"));
        // A bare throw passes on the same exception object, with the message set above.
        throw;
    }
}

void cntCueList::Action_SetSelectionAutoPhoto_False()
{
    try {
        setAutoPhoto(selectedWholeCues(), false, QStringLiteral("Change Selection Auto Photo Flag"));
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntCueList.Action_SetSelectionAutoPhoto_False"));
        throw;
    }
}

void cntCueList::Action_SetAutoPhoto_True(const QString& rowTag)
{
    try {
        // An empty tag would split into an empty cue and an empty part, and a record would be made
        // for a cue without a number.
        if (!rowTag.isEmpty())
            setAutoPhoto({TagCue(rowTag)}, true, QStringLiteral("Change Cue Auto Photo Flag"));
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntCueList.Action_SetAutoPhoto_True"));
        throw;
    }
}

void cntCueList::Action_SetAutoPhoto_False(const QString& rowTag)
{
    try {
        if (!rowTag.isEmpty())
            setAutoPhoto({TagCue(rowTag)}, false, QStringLiteral("Change Cue Auto Photo Flag"));
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntCueList.Action_SetAutoPhoto_False"));
        throw;
    }
}

// With a record, its own key and flag are used and the other arguments are ignored. Without one,
// those arguments name the cue and the flag is shown as off.
void cntCueList::RefreshListCueAutoPhotoFlag(const CCueList_AutoPhoto* record, const QString& sequenceID,
                                             const QString& cueNumber, const QString& part)
{
    try {
        const QString sequence = record ? record->SequenceID : sequenceID;
        const QString cue = record ? record->CueNumber : cueNumber;
        const QString cuePart = record ? record->Part : part;
        const int64_t column = CueListColumn(QStringLiteral("Auto"));
        // A negative column means that "Auto" is not displayed. Rows of another list are left
        // alone, since the same cue number can occur in both.
        if (sequence == mSelectedCueList && column >= 0) {
            const bool flag = record && record->AutoPhoto;
            for (int64_t row = 0; row < mListCueList->Rows(); ++row) {
                const auto [rowCue, rowPart] = TagCue(mListCueList->RowTag(row).toString());
                // A row without a part shows the flag stored under part "0" too, as the fill does.
                if (rowCue != cue || !(rowPart == cuePart || (rowPart.isEmpty() && cuePart == QLatin1String("0"))))
                    continue;
                // Part rows have no check box to set.
                if (fw::Val(rowPart) < 1) {
                    mListCueList->CellCheckState(row, column, flag ? ListSheet::Checked : ListSheet::Unchecked);
                    mListCueList->InvalidateRow(row);
                }
                // The search ends at the first matching row, also when that is a part row and
                // nothing was set.
                break;
            }
        }
        // The cue view draws the same rows.
        if (cntCueView* cueView = mHost ? mHost->CueView() : nullptr)
            cueView->RefreshGridCueAutoPhotoFlag();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntCueList.RefreshListCueAutoPhotoFlag"));
        throw;
    }
}
