#pragma once

#include "commands/CommandBase.h"

#include <memory>

class CConsoleFixtureProfile;

// Changes one console fixture profile. Built from the record the dialog edited in memory:
// keeps its own copy as the new state and reads the stored row of the same UUID as the old
// state, once; do saves the new state, undo the old. Later changes to the caller's record
// reach neither. A failed read of the old state is the command's error and undo then
// writes nothing.
class CmdEditConsoleFixtureProfile : public CommandBase {
public:
    explicit CmdEditConsoleFixtureProfile(const std::shared_ptr<CConsoleFixtureProfile>& profile);
    ~CmdEditConsoleFixtureProfile() override;

    void Execute() override;
    void Unexecute() override;

    std::unique_ptr<CConsoleFixtureProfile> mConsoleFixtureProfile;
    std::unique_ptr<CConsoleFixtureProfile> mOldConsoleFixtureProfile;

private:
    QString oldStateMissing() const;
};
