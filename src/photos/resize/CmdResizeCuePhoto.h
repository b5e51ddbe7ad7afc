#pragma once

#include "commands/CommandBase.h"
#include "commands/CommandGroupBase.h"
#include "photos/resize/KeptPhotoBytes.h"
#include "photos/resize/ResizeImages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class SQLiteDatabase;

// Writes the resized photos of one cue information row, and on undo the bytes
// those photo columns held when the command was made. Only the changed ImageN
// columns are written and kept: captions, annotations and the other slots are
// never touched, and the undo stack holds the old bytes of the changed slots
// alone (in a temporary file once many are held, see KeptPhotoBytes).
//
// Create() reads the old bytes on the connection it is given (it may run on a
// worker) and makes no command when they cannot be read, so every command has
// something to undo to. Execute and Unexecute run on the main thread; a row
// removed since is not written again, and the step says so. Failures are the
// command's error, never an exception.
class CmdResizeCuePhoto : public CommandBase {
public:
    // Null with `error` set when the stored row could not be read or holds
    // none of the changed slots' UUID; null without error when nothing changed.
    static std::shared_ptr<CmdResizeCuePhoto> Create(const QString& uuid, const ResizeImages::ChangedPhotos& changed,
                                                     std::shared_ptr<SQLiteDatabase> db, QString& error);

    void Execute() override;
    void Unexecute() override;

    const QString& CueUUID() const { return mUUID; }
    // The photo columns the command writes, in slot order.
    const QStringList& Columns() const { return mColumns; }

private:
    CmdResizeCuePhoto() : CommandBase(QStringLiteral("Edit Cue Info")) {}
    bool write(bool undo);

    std::shared_ptr<SQLiteDatabase> mDb;
    QString mUUID;
    QStringList mColumns;
    // Past a total, kept in a temporary file instead of memory.
    std::vector<std::unique_ptr<KeptPhotoBytes>> mNewBytes;
    std::vector<std::unique_ptr<KeptPhotoBytes>> mOldBytes;
};

// One resize of cue photos as one undoable step; after each direction the open
// show's photo views show the stored photos again.
class CmdGrpResizeCuePhoto : public CommandGroupBase {
public:
    explicit CmdGrpResizeCuePhoto(const QString& action) : CommandGroupBase(action) {}

    void Execute() override;
    void Unexecute() override;
};
