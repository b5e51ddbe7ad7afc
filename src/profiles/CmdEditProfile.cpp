/*
 * Replaces a stored profile and its wheel loads with the edited ones, and puts the old set back on
 * undo. Execute copies the stored version into mOldProfile and mOldLoadArray before it overwrites
 * anything; Unexecute works from those two, so it needs an Execute before it. Both end by
 * resetting the profile cache.
 */
#include "profiles/CmdEditProfile.h"

#include "profiles/ProfileWheelLoads.h"

namespace {

const QString kDeleteLoad = QStringLiteral("Edit Load (Delete) : ");
const QString kSaveLoad = QStringLiteral("Edit Load (Save) : ");
const QString kSaveProfile = QStringLiteral("Edit Profile (Save) : ");

} // namespace

CmdEditProfile::CmdEditProfile(std::shared_ptr<CFixtureProfile> profile, QList<CWheelLoad> loads)
    : CmdProfileBase(QStringLiteral("Edit Profile"), std::move(profile), std::move(loads))
{}

void CmdEditProfile::Execute()
{
    runStores("CmdEditProfile.Execute", [this] {
        // The stored version, read afresh on every run: after an undo it is the old one again.
        auto old = std::make_unique<CFixtureProfile>(mProfile->GetUUID(), mProfile->Database(), mProfile->DatabaseTable());
        noteFailure(*old);
        // Emptied first, or a redo would append the old loads a second time.
        mOldLoadArray.clear();
        if (old->IsNew()) {
            mOldProfile.reset();
        } else {
            // The loads are found by the stored name, so an edit that renames Spot A to Spot B
            // still removes the loads kept under Spot A.
            for (const auto& load : ProfileWheelLoads::GetProfileWheelLoads(old->Name)) {
                noteFailure(*load);
                mOldLoadArray.append(*load);
            }
            mOldProfile = std::move(old);
        }
        deleteLoads(mOldLoadArray, kDeleteLoad);
        mProfile->Save();
        noteFailure(*mProfile, kSaveProfile);
        saveLoads(mLoadArray, *mProfile, kSaveLoad);
    });
    resetProfileCache();
}

void CmdEditProfile::Unexecute()
{
    // Null when Execute found no stored row; there is then nothing to go back to.
    if (!mOldProfile) {
        ErrorMsg(QStringLiteral("Edit Profile (Undo) : the stored version of ") + (mProfile ? mProfile->Name : QString())
                 + QStringLiteral(" could not be found, so nothing was restored."));
        return;
    }
    runStores("CmdEditProfile.Unexecute", [this] {
        mOldProfile->Save();
        noteFailure(*mOldProfile, kSaveProfile);
        deleteLoads(mLoadArray, kDeleteLoad);
        saveLoads(mOldLoadArray, *mOldProfile, kSaveLoad);
    });
    resetProfileCache();
}
