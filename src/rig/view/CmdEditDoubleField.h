#pragma once

#include "commands/CommandBase.h"
#include "commands/FixtureFieldEdit.h"

#include <cstdint>
#include <memory>

class ListMarker;

// Sets one number column of one fixture (the location and rotation fields),
// records who changed it in the row's changed-field list and rewrites the
// fixture's grid cell with a marker, the value in the text form the rig list
// fills those columns with. Only the column and ChangedFields are written.
// Undo writes back the value and the whole list that the last Execute found
// and puts the cell's text and marker back; a row missing then is reported.
// Failures go to ErrorMsg; main thread only.
class CmdEditDoubleField : public CommandBase {
public:
    CmdEditDoubleField(const QString& uuid, double newValue, const QString& fieldName, const QString& columnName,
                       int64_t fieldChangedBy);

    void Execute() override;
    void Unexecute() override;

    QString mUUID;
    double mNewValue = 0;
    double mOldValue = 0;
    QString mFieldName;
    QString mColumnName;
    QString mOldChangedFields;
    int64_t mFieldChangedBy = 0;
    std::shared_ptr<ListMarker> mOldListMarker;
    // Which of the old value and list the row held as NULL: undo writes NULL back.
    FixtureFieldEdit::StoredNulls mOldNulls;

private:
    void updateCell(double value, bool undo);
    // The last undo's write was refused: the row and the cell still hold the
    // edit, and the next Execute keeps the value, list and marker to put back.
    bool mUndoRefused = false;
};
