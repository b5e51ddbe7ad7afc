#pragma once

#include "profiles/library/CmdProfileBase.h"

// "Add Profile": inserts a new profile into the profile library together with
// its default wheel loads, each bound to the profile's name and row; undo
// deletes them all again. Failures as CmdProfileBase says.
class CmdAddProfile : public CmdProfileBase {
public:
    CmdAddProfile(std::shared_ptr<CFixtureProfile> profile, QList<CWheelLoad> loads);

    void Execute() override;
    void Unexecute() override;
};
