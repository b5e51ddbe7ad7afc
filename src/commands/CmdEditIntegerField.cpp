/*
 * Writes one integer into a fixture's row through FixtureFieldEdit and then shows it in the
 * fixture grid. Execute gathers the old value, changed-field list and NULL flags in locals before
 * they reach the members that Unexecute writes back. UpdateCell serves both directions and also
 * saves or restores the cell's marker. The flag mUndoRefused links the runs: while it is set,
 * neither Execute nor UpdateCell replaces the old state.
 */
#include "commands/CmdEditIntegerField.h"

#include "commands/FixtureFieldEdit.h"
#include "commands/IDocumentWindow.h"
#include "commands/IRigDataView.h"
#include "common/listsheet/ListMarker.h"
#include "common/listsheet/ListRow.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "platform/text/FwText.h"
#include "records/rig/CFixture.h"

namespace {
const QString kWho = QStringLiteral("CmdEditIntegerField");
}

CmdEditIntegerField::CmdEditIntegerField(const QString& uuid, int64_t newValue, const QString& fieldName,
                                         const QString& columnName, int64_t fieldChangedBy)
    : CommandBase(QStringLiteral("Edit ") + columnName + QStringLiteral(" cell")), mUUID(uuid), mNewValue(newValue),
      mFieldName(fieldName), mColumnName(columnName), mFieldChangedBy(fieldChangedBy)
{}

void CmdEditIntegerField::Execute()
{
    ClearErrorState();
    std::optional<QVariant> old;
    QString oldChangedFields = mOldChangedFields;
    FixtureFieldEdit::StoredNulls oldNulls;
    const bool written
        = FixtureFieldEdit::ApplyFieldEdit(*this, kWho, mUUID, mFieldName, mFieldChangedBy,
                                           QVariant::fromValue<qlonglong>(mNewValue), false, old, oldChangedFields, oldNulls)
          != nullptr;
    // After a refused undo the row still holds the edit. With 5 changed to 9 and the undo refused,
    // this run would read 9 as the old value, so mOldValue has to stay 5.
    if (old && !mUndoRefused) {
        mOldValue = old->toLongLong();
        mOldChangedFields = oldChangedFields;
        mOldNulls = oldNulls;
    }
    // A null result means no write took place, so the cell keeps its text and marker.
    if (written)
        UpdateCell(mNewValue, false);
}

void CmdEditIntegerField::Unexecute()
{
    ClearErrorState();
    auto rs = FixtureFieldEdit::SelectFixtureRow(mFieldName, mUUID, false);
    if (!rs || rs->RecordCount() < 1)
        return;
    const int64_t rowID = rs->Field(QStringLiteral("rowID"))->IntegerValue();
    QString dbError;
    // An undo that succeeds clears the flag again, so the next Execute records the old state
    // afresh.
    mUndoRefused = !FixtureFieldEdit::WriteFieldBack(rowID, mFieldName, QVariant::fromValue<qlonglong>(mOldValue),
                                                     mOldChangedFields, mOldNulls, dbError);
    if (mUndoRefused) {
        ErrorMsg(QStringLiteral("Unable to set ") + mFieldName + QStringLiteral(" for fixtures. DB Error : ") + dbError);
        return;
    }
    UpdateCell(mOldValue, true);
}

void CmdEditIntegerField::UpdateCell(int64_t value, bool restoreMarker)
{
    IDocumentWindow& doc = IDocumentWindow::Require(kWho);
    IRigDataView* rig = doc.viewRigData();
    if (!rig)
        return;
    ListRow* row = nullptr;
    const int64_t n = rig->GetFixturesListRowForDB_UUID(mUUID, row);
    if (!row) {
        ErrorMsg(QStringLiteral("Could not find table row to update cell text - UUID : ") + mUUID
                 + QStringLiteral(" row number : ") + QString::number(n));
        return;
    }
    const int64_t col = rig->GetFixturesListColumnByName(mColumnName);
    if (col < 0)
        return;

    if (fw::TextEquals(mFieldName, QStringLiteral("Channel")) && value == 0) {
        row->CellText(col, QString()); // channel 0 is shown as an empty cell
    } else if (fw::TextEquals(mFieldName, QStringLiteral("DMXSystem"))) {
        // Only systems 1 to 10 exist; any other number shows no system.
        row->CellText(col, value >= 1 && value <= 10 ? doc.DMXSystemName(value) : QString());
        // The array gets the number as it is, even one the cell doesn't show: 12 leaves the cell
        // empty but is passed on as 12.
        doc.SetSystemInPatchedFixtureArray(mUUID, value);
    } else {
        row->CellText(col, QString::number(value));
    }

    if (restoreMarker) {
        row->CellMarker(col, mOldListMarker);
    } else {
        // The old marker has to be read before the next statement replaces it; after a refused
        // undo the cell shows this command's own marker, which must not be kept as the old one.
        if (!mUndoRefused)
            mOldListMarker = row->CellMarker(col);
        row->CellMarker(col, FixtureFieldEdit::ChangedFieldMarker(mFieldChangedBy));
    }
}
