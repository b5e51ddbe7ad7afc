#pragma once

#include "profiles/library/CmdProfileBase.h"

// "Delete Profile": removes a library profile and its default wheel loads, found
// by their UUIDs; undo inserts them again under the same UUIDs, the loads bound
// to the profile's new row. Failures as CmdProfileBase says.
class CmdDeleteProfile : public CmdProfileBase {
public:
    CmdDeleteProfile(std::shared_ptr<CFixtureProfile> profile, QList<CWheelLoad> loads);

    void Execute() override;
    void Unexecute() override;
};
