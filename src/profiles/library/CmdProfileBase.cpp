#include "profiles/library/CmdProfileBase.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "platform/runtime/OrvException.h"
#include "profiles/library/IProfileLibraryView.h"
#include "records/profiles/ProfileCacheTools.h"

CmdProfileBase::CmdProfileBase(const QString& actionText, std::shared_ptr<CFixtureProfile> profile, QList<CWheelLoad> loads)
    : CommandBase(actionText), mProfile(std::move(profile)), mLoadArray(std::move(loads))
{}

void CmdProfileBase::runStep(const char* where, bool executes, const std::function<void()>& stores,
                             const std::function<void()>& finish)
{
    mRolledBack = false;
    try {
        if (mProfile && mApplied != executes && runStores(QString::fromLatin1(where), executes, stores))
            mApplied = executes;
        finish();
    } catch (OrvException& e) {
        e.setMessage(QString::fromLatin1(where));
        throw;
    }
}

bool CmdProfileBase::runStores(const QString& where, bool executes, const std::function<void()>& stores)
{
    const std::shared_ptr<SQLiteDatabase> db = mProfile->Database();
    if (!db) {
        ErrorMsg(where + QStringLiteral(" - the profile has no library"));
        return false;
    }
    // The error text keeps what earlier steps reported; only what this step
    // adds decides whether it is rolled back.
    const qsizetype earlier = mErrorString.size();
    auto failed = [&] { return mErrorString.size() > earlier; };
    keepRecords();
    try {
        SQLiteTransaction transaction(db);
        // A begin or commit the library refuses is told in the step's words for
        // a failed write of its profile: every write of the step is taken back.
        if (!transaction.Began()) {
            ErrorMsg(refusedCommitText(executes, db->ErrorMessage()));
        } else {
            stores();
            // Leaving without a commit rolls every write of this step back.
            if (!failed() && !transaction.Commit())
                ErrorMsg(refusedCommitText(executes, db->ErrorMessage()));
        }
    } catch (...) {
        restoreRecords();
        throw;
    }
    if (!failed())
        return true;
    restoreRecords();
    mRolledBack = true;
    return false;
}

QString CmdProfileBase::refusedCommitText(bool, const QString& message) const { return message; }

void CmdProfileBase::keepRecords()
{
    mKeptProfile = std::make_unique<CFixtureProfile>(*mProfile);
    mKeptLoads = mLoadArray;
}

void CmdProfileBase::restoreRecords()
{
    if (mKeptProfile)
        *mProfile = *mKeptProfile;
    mLoadArray = mKeptLoads;
}

void CmdProfileBase::refreshView(const QString& manufacturer, bool rebuildPopup)
{
    IProfileLibraryView* view = IProfileLibraryView::Open();
    if (!view)
        return;
    if (rebuildPopup)
        view->BuildManufacturerPopup(manufacturer);
    else
        view->UpdateProfileList();
}

void CmdProfileBase::noteFailure(const KE_ActiveRecord_Base& record, const QString& prefix)
{
    if (record.Error())
        ErrorMsg(prefix + record.ErrorMessage());
}

void CmdProfileBase::saveLoads(QList<CWheelLoad>& loads, CFixtureProfile& profile, const QString& prefix)
{
    // A profile read by its UUID does not know its row: the loads are bound to it by the row's id.
    if (profile.GetRowID() < 0 && !profile.IsNew() && profile.Database()) {
        auto statement = profile.Database()->Prepare(QStringLiteral("SELECT rowid FROM \"") + profile.DatabaseTable()
                                                     + QStringLiteral("\" WHERE UUID = ?"));
        auto rs = statement ? statement->SQLSelect({profile.GetUUID()}) : nullptr;
        if (rs && rs->RecordCount() > 0)
            profile.SetRowID(rs->IdxField(1)->IntegerValue());
        else if (profile.Database()->Error())
            ErrorMsg(prefix + profile.Database()->ErrorMessage());
    }
    for (CWheelLoad& load : loads) {
        // A load made in memory belongs in the library of its profile.
        if (!load.Database())
            load.ChangeDatabase(profile.Database(), QStringLiteral("WheelLoad"));
        load.WheelLoad_ProfileName = profile.Name;
        load.WheelLoad_ProfileRowID = profile.GetRowID();
        load.Save();
        noteFailure(load, prefix);
    }
}

void CmdProfileBase::deleteLoads(QList<CWheelLoad>& loads, const QString& prefix)
{
    for (CWheelLoad& load : loads) {
        load.Delete();
        noteFailure(load, prefix);
    }
}

void CmdProfileBase::resetProfileCache() { ProfileCacheTools::ResetProfileCache(); }
