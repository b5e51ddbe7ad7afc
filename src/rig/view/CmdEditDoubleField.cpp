/*
 * Changes one numeric field of one fixture in the database and then in the matching grid cell, in
 * both directions. Execute hands the write to FixtureFieldEdit and keeps what the row held before;
 * Unexecute finds the row again by UUID and writes the kept values back. Both reach updateCell
 * only after their write succeeded, so the grid does not show a value the database refused.
 * mUndoRefused ties the two together across repeated undo and redo.
 */
#include "rig/view/CmdEditDoubleField.h"

#include "commands/FixtureFieldEdit.h"
#include "commands/IDocumentWindow.h"
#include "commands/IRigDataView.h"
#include "common/listsheet/ListMarker.h"
#include "common/listsheet/ListRow.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "platform/text/FwText.h"

namespace {

const QString kWho = QStringLiteral("CmdEditDoubleField");

} // namespace

CmdEditDoubleField::CmdEditDoubleField(const QString& uuid, double newValue, const QString& fieldName, const QString& columnName,
                                       int64_t fieldChangedBy)
    : CommandBase(QStringLiteral("Edit ") + columnName + QStringLiteral(" cell")), mUUID(uuid), mNewValue(newValue),
      mFieldName(fieldName), mColumnName(columnName), mFieldChangedBy(fieldChangedBy)
{}

void CmdEditDoubleField::Execute()
{
    ClearErrorState();
    std::optional<QVariant> old;
    // Locals take the results first, so the members that undo relies on change only under the
    // condition further down.
    QString oldChangedFields = mOldChangedFields;
    FixtureFieldEdit::StoredNulls oldNulls;
    const bool written = FixtureFieldEdit::ApplyFieldEdit(*this, kWho, mUUID, mFieldName, mFieldChangedBy, mNewValue, false, old,
                                                          oldChangedFields, oldNulls)
                         != nullptr;
    // What the row held is kept only once it was read; a missing row leaves
    // the values of an earlier execute.
    if (old && !mUndoRefused) {
        mOldValue = old->toDouble();
        mOldChangedFields = oldChangedFields;
        mOldNulls = oldNulls;
    }
    if (written)
        updateCell(mNewValue, false);
}

void CmdEditDoubleField::Unexecute()
{
    ClearErrorState();
    auto rs = FixtureFieldEdit::SelectFixtureRow(mFieldName, mUUID, false);
    if (!rs || rs->RecordCount() < 1) {
        ErrorMsg(QStringLiteral("Could not find database entry - DB UUID : ") + mUUID + QStringLiteral(" Field : ") + mFieldName);
        return;
    }
    const int64_t rowID = rs->Field(QStringLiteral("rowID"))->IntegerValue();
    QString dbError;
    // Each write attempt sets the flag anew, so an undo that succeeds later also clears it and the
    // next Execute captures fresh values.
    mUndoRefused = !FixtureFieldEdit::WriteFieldBack(rowID, mFieldName, mOldValue, mOldChangedFields, mOldNulls, dbError);
    if (mUndoRefused) {
        ErrorMsg(QStringLiteral("Unable to set ") + mFieldName + QStringLiteral(" for fixtures. DB Error : ") + dbError);
        return;
    }
    updateCell(mOldValue, true);
}

void CmdEditDoubleField::updateCell(double value, bool undo)
{
    IRigDataView* rig = IDocumentWindow::Require(kWho).viewRigData();
    if (!rig)
        return;
    ListRow* row = nullptr;
    const int64_t n = rig->GetFixturesListRowForDB_UUID(mUUID, row);
    if (!row) {
        ErrorMsg(QStringLiteral("Could not find table row to update cell text - UUID : ") + mUUID
                 + QStringLiteral(" row number : ") + QString::number(n));
        return;
    }
    // A column that is not shown is no error: the database already holds the value and there is no
    // cell to rewrite.
    const int64_t col = rig->GetFixturesListColumnByName(mColumnName);
    if (col < 0)
        return;
    row->CellText(col, fw::Str(value));
    if (undo) {
        row->CellMarker(col, mOldListMarker);
    } else {
        // The marker must be read before it is replaced below. After a refused undo the cell still
        // carries this command's own marker, and saving that one would lose the marker to restore.
        if (!mUndoRefused)
            mOldListMarker = row->CellMarker(col);
        row->CellMarker(col, FixtureFieldEdit::ChangedFieldMarker(mFieldChangedBy));
    }
}
