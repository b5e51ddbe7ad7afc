#pragma once

#include "commands/CommandBase.h"

#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class CmdAddPresetInfo;
class CPresetData_PresetInfo;
class SQLiteDatabase;

// Base of the commands that change one preset documentation entry by snapshot.
// At construction it reads the stored row by UUID and keeps only the columns
// the change touches, as the caller's values and as the stored values (so
// later changes of the caller's object never reach redo). Execute writes the
// first, Unexecute the second, and nothing else of the row: an edit never
// rewrites a photo it did not change, never touches the unmapped Console_UID,
// and the undo stack holds neither whole rows nor photos it does not change,
// which matters when one group edits every entry of a large show.
//
// Which columns: every stored column whose value differs from the stored row,
// or one fixed list. Photo columns (Image1-Image4) take part only when the
// command is built with photos; the others never read or keep picture bytes.
//
// Failures are recorded with ErrorMsg, never raised, and stay with the command,
// so every later run tells them again: an old state that could not be read is
// told by the database's message and its undo writes nothing;
// a row removed since the command was made is not written again in part: the
// step writes nothing and adds nothing. An entry the show did not hold when the command
// was made is stored whole by Execute; undo then has nothing to go back to.
// Refresh runs after each step all the same, given the entry as the show then
// holds it, also when the show refused the write: a view never shows a value
// that is not stored, so no later edit stores it. A command tied to the add
// of the preset entry it moves its entry to (CmdAddPresetInfo) leaves its
// step out while the show refuses that entry. Execute and Unexecute belong to
// the main thread; a constructor given a connection may run on a worker.
class CmdReplacePresetInfo : public CommandBase {
public:
    enum class Photos { Left, Compared };

    void Execute() override;
    void Unexecute() override;

    // The stored columns this command writes, in field-table order.
    const QStringList& Columns() const { return mColumns; }
    // Whether the stored row was read when the command was made.
    bool OldStateRead() const { return mOldRead; }
    // Why the stored row could not be read: the database's message, or "no
    // such row"; empty when it was read.
    const QString& OldStateFailure() const { return mReadFailure; }
    const QString& EntryUUID() const { return mUUID; }
    // The value Execute writes into that stored column; invalid when the
    // command does not write it.
    QVariant NewValue(const QString& column) const;
    // Ties the command to the add of the preset entry it points its entry at.
    void PointAt(const std::shared_ptr<CmdAddPresetInfo>& row) { mPointsAt = row; }

protected:
    // Writes the columns that differ from the stored row.
    CmdReplacePresetInfo(const QString& actionText, const std::shared_ptr<CPresetData_PresetInfo>& record, Photos photos,
                         const QString& who, std::shared_ptr<SQLiteDatabase> db = nullptr);
    // Writes exactly `columns` (names of stored fields).
    CmdReplacePresetInfo(const QString& actionText, const std::shared_ptr<CPresetData_PresetInfo>& record,
                         const QStringList& columns, const QString& who, std::shared_ptr<SQLiteDatabase> db = nullptr);
    // The whole-entry form of the photo resizing, on the connection it is
    // given (never the current show's, so a worker can build it): differing
    // columns, photos compared.
    CmdReplacePresetInfo(const QString& actionText, const std::shared_ptr<CPresetData_PresetInfo>& record, const QString& who,
                         std::shared_ptr<SQLiteDatabase> db);

    // The views' update after a step, given the entry as the show holds it
    // then (also after a refused write); nothing by default.
    virtual void AfterWrite(const CPresetData_PresetInfo& written, bool undo) { (void)written, (void)undo; }

    const QString& Who() const { return mWho; }

private:
    void capture(const std::shared_ptr<CPresetData_PresetInfo>& record, const QStringList* fixed, Photos photos);
    // Writes the kept columns of one side; false with the reason recorded,
    // or when there was nothing to write to (`mGone`).
    bool write(bool undo);
    // The entry for AfterWrite: as the show holds it now, or, when it cannot
    // be read, built from the values of the side the show holds after the
    // step (the one written, or the other when the write failed).
    std::shared_ptr<CPresetData_PresetInfo> stored(bool undo, bool wrote) const;

    std::shared_ptr<SQLiteDatabase> mDb;
    QString mWho;
    QString mReadFailure;
    QString mUUID;
    QStringList mColumns;
    std::vector<QVariant> mNewValues; // the caller's values of mColumns
    std::vector<QVariant> mOldValues; // the stored values of mColumns, exactly as read
    // The whole entry, kept only while the stored row is unread: Execute
    // stores it when the show does not hold the entry.
    std::shared_ptr<CPresetData_PresetInfo> mUnstored;
    bool mOldRead = false;
    bool mBuilt = false;   // false when made without a record: the steps do nothing
    bool mGone = false;    // the last write found no row of the UUID
    bool mLeftOut = false; // the last Execute left its step out, its preset entry refused
    std::weak_ptr<CmdAddPresetInfo> mPointsAt;
};
