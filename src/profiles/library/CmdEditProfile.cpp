#include "profiles/library/CmdEditProfile.h"

#include "common/DebugAssert.h"
#include "db/ILibraryExchangeDocument.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/OrvException.h"
#include "profiles/library/IShowProfileSync.h"
#include "profiles/exchange/ProfileLibraryExchange.h"
#include "profiles/library/ProfileWheelLoads.h"

namespace {

// The open show as the exchange sees it. Its changed flag is left alone: the
// history marks the show changed after every command it runs.
class OpenShow : public ILibraryExchangeDocument {
public:
    explicit OpenShow(std::shared_ptr<SQLiteDatabase> db) : mDb(std::move(db)) {}
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return mDb; }
    void MakeShowDocumentDirty() override {}

private:
    std::shared_ptr<SQLiteDatabase> mDb;
};

// A show that holds its own copy of the profile gets the version just stored.
// A failure passes to the step's handler, as every other failure of the step.
void updateShowCopy(const QString& name)
{
    if (IShowProfileSync* sync = IShowProfileSync::Current()) {
        sync->UpdateProfileInShow(name);
        return;
    }
    std::shared_ptr<SQLiteDatabase> show;
    try {
        show = ShowDBTools::GetShowDB();
    } catch (const NilObjectException&) {
        return; // no show is open
    }
    if (!show)
        return;
    OpenShow doc(show);
    ProfileLibraryExchange::UpdateProfileInShow(doc, name);
}

const QString kDeleteLoad = QStringLiteral("Edit Load (Delete) : ");
const QString kSaveLoad = QStringLiteral("Edit Load (Save) : ");
const QString kSaveProfile = QStringLiteral("Edit Profile (Save) : ");

} // namespace

CmdEditProfile::CmdEditProfile(std::shared_ptr<CFixtureProfile> profile, QList<CWheelLoad> loads)
    : CmdProfileBase(QStringLiteral("Edit Profile"), std::move(profile), std::move(loads))
{}

void CmdEditProfile::Execute()
{
    DebugAssert(mProfile != nullptr, QStringLiteral("mProfile = nil"));
    runStep(
        "CmdEditProfile.Execute", true,
        [this] {
            // The stored version, read afresh on every run: after an undo it is the old one again.
            auto old = std::make_unique<CFixtureProfile>(mProfile->GetUUID(), mProfile->Database(), mProfile->DatabaseTable());
            noteFailure(*old);
            mOldLoadArray.clear();
            if (old->IsNew()) {
                mOldProfile.reset();
            } else {
                for (const auto& load : ProfileWheelLoads::GetProfileWheelLoads(old->Name)) {
                    noteFailure(*load);
                    mOldLoadArray.append(*load);
                }
                mOldProfile = std::move(old);
            }
            // A rolled-back run leaves the versions just read, as the library
            // still holds them, for the refresh of a later step.
            keepOldRecords();
            deleteLoads(mOldLoadArray, kDeleteLoad);
            mProfile->Save();
            noteFailure(*mProfile, kSaveProfile);
            saveLoads(mLoadArray, *mProfile, kSaveLoad);
        },
        // A rolled-back run refreshes with the version the library still holds.
        [this] { refresh(StepRolledBack() ? mOldProfile.get() : mProfile.get()); });
}

void CmdEditProfile::Unexecute()
{
    DebugAssert(mProfile != nullptr, QStringLiteral("mProfile = nil"));
    runStep(
        "CmdEditProfile.Unexecute", false,
        [this] {
            // Without a stored version there is nothing to write back over the
            // row: only the edited loads go.
            DebugAssert(mOldProfile != nullptr, QStringLiteral("mOldProfile = nil"));
            if (mOldProfile) {
                mOldProfile->Save();
                noteFailure(*mOldProfile, kSaveProfile);
            }
            deleteLoads(mLoadArray, kDeleteLoad);
            if (mOldProfile)
                saveLoads(mOldLoadArray, *mOldProfile, kSaveLoad);
        },
        // A rolled-back undo refreshes with the edited version the library still holds.
        [this] { refresh(StepRolledBack() || !mOldProfile ? mProfile.get() : mOldProfile.get()); });
}

// Both directions save a version of the profile.
QString CmdEditProfile::refusedCommitText(bool, const QString& message) const { return kSaveProfile + message; }

void CmdEditProfile::refresh(const CFixtureProfile* shown)
{
    refreshView(shown ? shown->Manufacturer : QString(), true);
    resetProfileCache();
    if (shown)
        updateShowCopy(shown->Name);
}

void CmdEditProfile::keepRecords()
{
    CmdProfileBase::keepRecords();
    keepOldRecords();
}

void CmdEditProfile::keepOldRecords()
{
    mKeptOldProfile = mOldProfile ? std::make_unique<CFixtureProfile>(*mOldProfile) : nullptr;
    mKeptOldLoads = mOldLoadArray;
}

void CmdEditProfile::restoreRecords()
{
    CmdProfileBase::restoreRecords();
    mOldProfile = mKeptOldProfile ? std::make_unique<CFixtureProfile>(*mKeptOldProfile) : nullptr;
    mOldLoadArray = mKeptOldLoads;
}
