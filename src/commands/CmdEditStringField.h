#pragma once

#include "commands/CommandBase.h"
#include "commands/FixtureFieldEdit.h"

#include <cstdint>
#include <memory>

class ListMarker;
class ListRow;

// Sets one text column of one fixture, records who changed it in the row's
// changed-field list and rewrites the fixture's grid cell with a marker (the
// mounting cell also gets its icon, a lamp edit also the lamp power cell);
// undo puts back the value, the list and the marker that the last Execute found.
class CmdEditStringField : public CommandBase {
public:
    CmdEditStringField(const QString& uuid, const QString& newValue, const QString& fieldName, const QString& columnName,
                       int64_t fieldChangedBy);

    void Execute() override;
    void Unexecute() override;
    // Shows the mounting text and its icon in the row's "Mounting" cell, when shown.
    void SetListMountingCell(ListRow* row, const QString& mounting);

    QString mUUID;
    QString mNewValue;
    QString mOldValue;
    QString mFieldName;
    QString mColumnName;
    QString mOldChangedFields;
    int64_t mFieldChangedBy = 0;
    std::shared_ptr<ListMarker> mOldListMarker;
    // Which of the old value and list the row held as NULL: undo writes NULL back.
    FixtureFieldEdit::StoredNulls mOldNulls;

private:
    void UpdateCell(const QString& value, const QString& fixtureType, bool restoreMarker);
    // The last undo's write was refused: the row and the cell still hold the
    // edit, and the next Execute keeps the value, list and marker to put back.
    bool mUndoRefused = false;
};
