#pragma once

#include "commands/CDocumentPreferences.h"
#include "commands/CommandBase.h"

// Replaces the open show's document preferences as a whole, and puts the
// earlier record back on undo; both records are shared, never copied.
class CmdSavePreferences : public CommandBase {
public:
    explicit CmdSavePreferences(CDocumentPreferencesPtr newObject);

    void Execute() override;
    void Unexecute() override;
    // The store's own box: one refusal, one text, whether a trigger refused
    // the write or another program's read the commit around it.
    bool TellRefusedCommit(const QString& databaseMessage) override;
    bool TellRefusedStep() override;

    CDocumentPreferencesPtr mNewObject;
    CDocumentPreferencesPtr mPreviousObject;

private:
    void refreshViews();

    // The database's message for a write of the last run that failed, told
    // once the history has taken the step back.
    QString mRefusal;
};
