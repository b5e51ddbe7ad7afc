#pragma once

#include "commands/CommandBase.h"
#include "commands/FixtureFieldEdit.h"

#include <cstdint>
#include <memory>

class ListMarker;

// Sets one integer column of one fixture, records who changed it in the row's
// changed-field list and rewrites the fixture's grid cell with a marker; undo
// puts back the value, the list and the marker that the last Execute found.
class CmdEditIntegerField : public CommandBase {
public:
    CmdEditIntegerField(const QString& uuid, int64_t newValue, const QString& fieldName, const QString& columnName,
                        int64_t fieldChangedBy);

    void Execute() override;
    void Unexecute() override;

    QString mUUID;
    int64_t mNewValue = 0;
    int64_t mOldValue = 0;
    QString mFieldName;
    QString mColumnName;
    int64_t mFieldChangedBy = 0;
    QString mOldChangedFields;
    std::shared_ptr<ListMarker> mOldListMarker;
    // Which of the old value and list the row held as NULL: undo writes NULL back.
    FixtureFieldEdit::StoredNulls mOldNulls;

private:
    void UpdateCell(int64_t value, bool restoreMarker);
    // The last undo's write was refused: the row and the cell still hold the
    // edit, and the next Execute keeps the value, list and marker to put back.
    bool mUndoRefused = false;
};
