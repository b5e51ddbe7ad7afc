#include "profiles/library/CmdAddProfile.h"

CmdAddProfile::CmdAddProfile(std::shared_ptr<CFixtureProfile> profile, QList<CWheelLoad> loads)
    : CmdProfileBase(QStringLiteral("Add Profile"), std::move(profile), std::move(loads))
{}

namespace {
QString manufacturerOf(const std::shared_ptr<CFixtureProfile>& profile) { return profile ? profile->Manufacturer : QString(); }
} // namespace

void CmdAddProfile::Execute()
{
    runStep(
        "CmdAddProfile.Execute", true,
        [this] {
            mProfile->Save();
            noteFailure(*mProfile);
            saveLoads(mLoadArray, *mProfile, QString());
        },
        // A new profile changes no cached one: the cache is kept. A rolled-back
        // run keeps the window on the manufacturer it shows.
        [this] { refreshView(StepRolledBack() ? QString() : manufacturerOf(mProfile), true); });
}

void CmdAddProfile::Unexecute()
{
    runStep(
        "CmdAddProfile.Unexecute", false,
        [this] {
            mProfile->Delete();
            noteFailure(*mProfile);
            deleteLoads(mLoadArray, QString());
        },
        [this] {
            refreshView(manufacturerOf(mProfile), true);
            resetProfileCache();
        });
}
