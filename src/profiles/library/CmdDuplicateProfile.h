#pragma once

#include "profiles/library/CmdProfileBase.h"

// "Duplicate Profile": stores a copy of a library profile under a new name with
// copies of its default wheel loads, all made new with new UUIDs by the caller;
// undo deletes the copies, redo inserts them again under the same UUIDs. The
// profile cache is kept: no stored profile changes. Failures as CmdProfileBase
// says, each text naming the record.
class CmdDuplicateProfile : public CmdProfileBase {
public:
    CmdDuplicateProfile(std::shared_ptr<CFixtureProfile> profile, QList<CWheelLoad> loads);

    void Execute() override;
    void Unexecute() override;

protected:
    QString refusedCommitText(bool executes, const QString& message) const override;
};
