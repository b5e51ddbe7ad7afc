#pragma once

#include "commands/CommandBase.h"

#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class CPresetData_PresetInfo;
class SQLiteDatabase;

// Base of the commands that change one preset documentation entry by snapshot.
// At construction it copies the caller's changed record (so later changes of
// the caller's object never reach redo) and reads the stored row by UUID; it
// keeps only the columns the change touches, as the caller's values and as
// the stored values. Execute writes the first, Unexecute the second, and
// nothing else of the row: an edit never rewrites a photo it did not change,
// never touches the unmapped Console_UID, and the undo stack never holds
// whole rows with four photos.
//
// Which columns: every stored column whose value differs from the stored row,
// or one fixed list. Photo columns (Image1-Image4) take part only when the
// command is built with photos; the others never read or keep picture bytes.
//
// Failures are recorded with ErrorMsg, never raised: an old state that could
// not be read, or a row removed since the command was made, makes that step
// write nothing and say so. An entry the show did not hold when the command
// was made is stored whole by Execute; undo then has nothing to go back to. Refresh runs after each step all the same. Execute
// and Unexecute belong to the main thread; a constructor given a connection may run on a worker.
class CmdReplacePresetInfo : public CommandBase {
public:
    enum class Photos { Left, Compared };

    void Execute() override;
    void Unexecute() override;

    // The stored columns this command writes, in field-table order.
    const QStringList& Columns() const { return mColumns; }
    // Whether the stored row was read when the command was made.
    bool OldStateRead() const { return mOldRead; }

    // The entry as the change leaves it and as the show held it, complete in
    // every column but the photos the command does not change. The base's
    // state (database, key, row id) is that of the stored row.
    std::shared_ptr<CPresetData_PresetInfo> mNewPresetInfo;
    std::shared_ptr<CPresetData_PresetInfo> mOldPresetInfo;

protected:
    // Writes the columns that differ from the stored row.
    CmdReplacePresetInfo(const QString& actionText, const std::shared_ptr<CPresetData_PresetInfo>& record, Photos photos,
                         const QString& who, std::shared_ptr<SQLiteDatabase> db = nullptr);
    // Writes exactly `columns` (names of stored fields).
    CmdReplacePresetInfo(const QString& actionText, const std::shared_ptr<CPresetData_PresetInfo>& record,
                         const QStringList& columns, const QString& who, std::shared_ptr<SQLiteDatabase> db = nullptr);
    // The whole-entry form kept for the photo resizing: differing columns,
    // photos compared; `notUndone` ends the message of an unread old state.
    CmdReplacePresetInfo(const QString& actionText, const std::shared_ptr<CPresetData_PresetInfo>& record, const QString& who,
                         const QString& notUndone);

    // The views' update after a step wrote `written` (also after a failed
    // write); nothing by default.
    virtual void AfterWrite(const CPresetData_PresetInfo& written, bool undo) { (void)written, (void)undo; }

    const QString& Who() const { return mWho; }

private:
    void capture(const std::shared_ptr<CPresetData_PresetInfo>& record, const QStringList* fixed, Photos photos);
    // Writes the kept columns of one side; false with the reason recorded.
    bool write(bool undo);

    std::shared_ptr<SQLiteDatabase> mDb;
    QString mWho;
    QString mNotUndone;
    QString mReadError;
    QStringList mColumns;
    std::vector<QVariant> mOldValues; // the stored values of mColumns, exactly as read
    bool mOldRead = false;
};
