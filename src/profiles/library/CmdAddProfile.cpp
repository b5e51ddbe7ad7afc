#include "profiles/library/CmdAddProfile.h"

CmdAddProfile::CmdAddProfile(std::shared_ptr<CFixtureProfile> profile, QList<CWheelLoad> loads)
    : CmdProfileBase(QStringLiteral("Add Profile"), std::move(profile), std::move(loads))
{}

void CmdAddProfile::Execute()
{
    runStores("CmdAddProfile.Execute", [this] {
        mProfile->Save();
        noteFailure(*mProfile);
        saveLoads(mLoadArray, *mProfile, QString());
    });
    // A new profile changes no cached one: the cache is kept.
    refreshView(mProfile->Manufacturer, true);
}

void CmdAddProfile::Unexecute()
{
    runStores("CmdAddProfile.Unexecute", [this] {
        mProfile->Delete();
        noteFailure(*mProfile);
        deleteLoads(mLoadArray, QString());
    });
    refreshView(mProfile->Manufacturer, true);
    resetProfileCache();
}
