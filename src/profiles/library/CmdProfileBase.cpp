#include "profiles/library/CmdProfileBase.h"

#include "common/modAppGlobals.h"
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

void CmdProfileBase::runStores(const char* where, const std::function<void()>& stores)
{
    const QString name = QString::fromLatin1(where);
    if (!mProfile)
        throw NilObjectException(name + QStringLiteral(" - no profile"));
    const std::shared_ptr<SQLiteDatabase> db = mProfile->Database();
    // The error text keeps what earlier runs reported; only what this run adds
    // decides whether it is rolled back, and is what it raises.
    const qsizetype earlier = mErrorString.size();
    auto failed = [&] { return mErrorString.size() > earlier; };
    if (!db) {
        ErrorMsg(name + QStringLiteral(" - the profile has no library"));
    } else {
        keepRecords();
        try {
            SQLiteTransaction transaction(db);
            if (!transaction.Began()) {
                ErrorMsg(db->ErrorMessage());
            } else {
                stores();
                // Leaving without a commit rolls every write of this run back.
                if (!failed() && !transaction.Commit())
                    ErrorMsg(db->ErrorMessage());
            }
        } catch (OrvException& e) {
            restoreRecords();
            modAppGlobals::WriteDebugLog(name + QStringLiteral(" failed: ") + e.message(), true);
            ErrorMsg(e.message());
            e.setMessage(name + QStringLiteral(" - ") + e.message());
            throw;
        }
    }
    if (failed()) {
        if (db)
            restoreRecords();
        QString text = mErrorString.mid(earlier);
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        throw DatabaseException(text);
    }
}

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
