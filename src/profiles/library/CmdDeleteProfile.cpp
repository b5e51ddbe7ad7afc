/*
 * Deletes a profile and its wheel loads in one transaction and saves them back on undo, then
 * refreshes the window and the profile cache even after a rollback.
 */
#include "profiles/library/CmdDeleteProfile.h"

CmdDeleteProfile::CmdDeleteProfile(std::shared_ptr<CFixtureProfile> profile, QList<CWheelLoad> loads)
    : CmdProfileBase(QStringLiteral("Delete Profile"), std::move(profile), std::move(loads))
{}

void CmdDeleteProfile::Execute()
{
    runStep(
        "CmdDeleteProfile.Execute", true,
        [this] {
            mProfile->Delete();
            noteFailure(*mProfile);
            deleteLoads(mLoadArray, QString());
        },
        [] {
            refreshView(QString(), false);
            resetProfileCache();
        });
}

void CmdDeleteProfile::Unexecute()
{
    runStep(
        "CmdDeleteProfile.Unexecute", false,
        [this] {
            mProfile->Save();
            noteFailure(*mProfile);
            // Must follow the profile's Save: saveLoads binds each load to the row the profile has
            // once stored again.
            saveLoads(mLoadArray, *mProfile, QString());
        },
        [] {
            refreshView(QString(), true);
            resetProfileCache();
        });
}
