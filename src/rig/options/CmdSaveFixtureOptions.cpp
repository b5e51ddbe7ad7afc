/*
 * Replaces the option state text of one fixture row and can put the earlier text back. Both
 * directions first read the row, so a missing fixture is reported before a write is tried. Execute
 * keeps what it read as the undo value, and the stored NULLs travel with that text from readRow
 * through to write.
 */
#include "rig/options/CmdSaveFixtureOptions.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBQuery.h"

CmdSaveFixtureOptions::CmdSaveFixtureOptions(int64_t rowID, const QString& newOptionString)
    : CommandBase(QStringLiteral("Change Fixture Options")), mDB_RowID(rowID), mNewOptionString(newOptionString)
{}

namespace {
const QString kColumn = QStringLiteral("FixtureOptionState");
}

bool CmdSaveFixtureOptions::readRow(QString& state, FixtureFieldEdit::StoredNulls* nulls)
{
    std::shared_ptr<RecordSet> rs = ShowDBQuery::Select(QStringLiteral("SELECT FixtureOptionState FROM Fixtures WHERE rowID = ?"),
                                                        {QVariant::fromValue<qlonglong>(mDB_RowID)}, true);
    if (!rs || rs->RecordCount() < 1) {
        ErrorMsg(QStringLiteral("Could not find the fixture record in the database - rowID : ") + QString::number(mDB_RowID));
        return false;
    }
    state = rs->FieldText(kColumn);
    if (nulls) {
        const DatabaseField* field = rs->Field(kColumn);
        // Kept apart from the text so that undo can tell a stored NULL from an empty string.
        nulls->Note(kColumn, field && field->IsNull());
    }
    rs->Close();
    return true;
}

bool CmdSaveFixtureOptions::write(const QString& state, const FixtureFieldEdit::StoredNulls& nulls)
{
    // Reported, not raised: the group goes on with the other fixtures and the
    // history shows the collected errors.
    if (ShowDBQuery::Execute(QStringLiteral("UPDATE Fixtures SET FixtureOptionState=? WHERE rowID=?"),
                             {nulls.Restored(kColumn, state), QVariant::fromValue<qlonglong>(mDB_RowID)}))
        return true;
    ErrorMsg(QStringLiteral("Unable to set fixture options - DB Error :") + ShowDBQuery::RequireShowDB()->ErrorMessage());
    return false;
}

void CmdSaveFixtureOptions::Execute()
{
    ClearErrorState();
    QString state;
    FixtureFieldEdit::StoredNulls nulls;
    if (!readRow(state, &nulls))
        return;
    // After a refused undo the row still holds the new text; reading it as the original here would
    // make the next undo write the change back onto itself.
    if (!mUndoRefused) {
        mOriginalOptionString = state;
        mOriginalNulls = nulls;
    }
    write(mNewOptionString);
}

void CmdSaveFixtureOptions::Unexecute()
{
    ClearErrorState();
    QString state;
    if (!readRow(state))
        return;
    // A later undo that succeeds clears the flag, so the following Execute reads a fresh original.
    mUndoRefused = !write(mOriginalOptionString, mOriginalNulls);
}
