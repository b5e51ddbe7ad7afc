#pragma once

#include "profiles/library/CmdProfileBase.h"

// "Edit Profile": writes the edited profile over its stored row and replaces
// the stored default wheel loads with the ones handed on. Each run first reads
// the stored version (found by the profile's UUID) and its loads (by that
// version's name) as the state undo brings back, so a rename is undone with
// its loads. When no stored version is found, the run writes the profile
// anyway and undo then only removes the edited loads, without a message. After
// each step, an open show holding its own copy of the profile (by name) gets
// the library's version. Failures as CmdProfileBase says.
class CmdEditProfile : public CmdProfileBase {
public:
    CmdEditProfile(std::shared_ptr<CFixtureProfile> profile, QList<CWheelLoad> loads);

    void Execute() override;
    void Unexecute() override;

    std::unique_ptr<CFixtureProfile> mOldProfile;
    QList<CWheelLoad> mOldLoadArray;

protected:
    QString refusedCommitText(bool executes, const QString& message) const override;
    void keepRecords() override;
    void restoreRecords() override;

private:
    // The library window, the profile cache and the show's copy, after `shown`.
    void refresh(const CFixtureProfile* shown);
    void keepOldRecords();

    std::unique_ptr<CFixtureProfile> mKeptOldProfile;
    QList<CWheelLoad> mKeptOldLoads;
};
