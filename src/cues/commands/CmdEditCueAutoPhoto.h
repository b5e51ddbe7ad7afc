#pragma once

#include "commands/CommandBase.h"
#include "commands/CommandGroupBase.h"

#include <QPointer>

#include <memory>

class CCueList_AutoPhoto;
class SQLiteDatabase;
class cntCueList;

// Stores one cue's auto-photo flag, and on undo what the show held before:
// the earlier row written back, or the row deleted when this command made it.
// An earlier state that could not be read is never deleted on undo: the step
// writes nothing, without a message of its own, and the cue list view that made the command
// shows the flag the show holds. Otherwise that view shows the flag each step
// asked for, or, when the show refused it, the flag the show kept. Failures are the command's error, kept for
// the command's whole life, so every later run of its group tells them again.
class CmdEditCueAutoPhoto : public CommandBase {
public:
    CmdEditCueAutoPhoto(const CCueList_AutoPhoto& wanted, cntCueList* view, std::shared_ptr<SQLiteDatabase> db = nullptr);
    ~CmdEditCueAutoPhoto() override;
    void Execute() override;
    void Unexecute() override;

private:
    void refreshView(const CCueList_AutoPhoto* shown);
    // Shows the flag of the row the show holds under the command's key.
    void refreshFromStore();

    std::unique_ptr<CCueList_AutoPhoto> mNewCueInfo;
    std::unique_ptr<CCueList_AutoPhoto> mOldCueInfo;
    // The earlier state could not be read at construction.
    bool mOldUnread = false;
    QPointer<cntCueList> mView;
};

// The flag changes of one tick over one or several cues: one undo entry.
class CmdGrpEditAutoPhoto : public CommandGroupBase {
public:
    using CommandGroupBase::CommandGroupBase;
};
