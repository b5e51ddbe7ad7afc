#include "profiles/exchange/ProfileLibraryExchange.h"

#include "common/modAppGlobals.h"
#include "db/ILibraryExchangeDocument.h"
#include "db/LibraryFiles.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBToolsRig.h"
#include "db/ShowDBToolsSchema.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "profiles/exchange/ILibraryConflictDialogs.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/CWheelLoad.h"
#include "records/profiles/ProfileCacheTools.h"

#include <functional>
#include <vector>

namespace ProfileLibraryExchange {

namespace {

const QString kShowProfiles = QStringLiteral("Profile_FixtureProfiles");
const QString kShowLoads = QStringLiteral("Profile_WheelLoad");
const QString kLibraryProfiles = QStringLiteral("FixtureProfiles");
const QString kLibraryLoads = QStringLiteral("WheelLoad");

RecordSetPtr select(SQLiteDatabase& db, const QString& sql, const QVariantList& values)
{
    auto stmt = db.Prepare(sql);
    return stmt ? stmt->SQLSelect(values) : nullptr;
}

bool found(const RecordSetPtr& rs) { return rs && rs->RecordCount() > 0; }

double timeStamp(RecordSet& rs)
{
    DatabaseField* f = rs.Field(QStringLiteral("TimeStamp"));
    return f ? f->DoubleValue() : 0.0;
}

// One side of an exchange: a database, its two profile tables and the lookups of
// its rows by profile name.
struct Side {
    std::shared_ptr<SQLiteDatabase> db;
    QString profiles;
    QString loads;
    std::function<RecordSetPtr(const QString&)> selectProfile;
    std::function<RecordSetPtr(const QString&)> selectLoads;
};

Side showSide(ILibraryExchangeDocument& doc)
{
    auto db = doc.ShowDB();
    if (!db)
        throw NilObjectException(QStringLiteral("ProfileLibraryExchange"));
    return {db, kShowProfiles, kShowLoads, [db](const QString& name) { return ShowDBTools::SelectProfileForName(db, name); },
            [db](const QString& name) { return ShowDBTools::SelectProfileWheelLoads(db, name); }};
}

Side librarySide()
{
    auto db = ProfileDBTools::ProfileDB();
    if (!db)
        throw NilObjectException(QStringLiteral("ProfileLibraryExchange"));
    return {db, kLibraryProfiles, kLibraryLoads, &ProfileDBTools::SelectProfileByName, &ProfileDBTools::SelectProfileWheelLoads};
}

// The row of exactly that name on one side; none when it has none.
RecordSetPtr profileRow(const Side& side, const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    RecordSetPtr rs = side.selectProfile(name);
    return found(rs) ? rs : nullptr;
}

// The profile of exactly that name on one side, filled from its row (so also a copy
// without a UUID); none when it has none or the row cannot be read.
std::unique_ptr<CFixtureProfile> profileOn(const Side& side, const QString& name)
{
    return ShowDBQuery::RecordFromRow<CFixtureProfile>(profileRow(side, name), side.db, side.profiles);
}

// Deletes every row of the set by its row key, which holds also for rows whose
// UUID is empty or shared; false, with the connection's error, at the first refusal.
bool deleteRows(SQLiteDatabase& db, const RecordSetPtr& rows, QString& error)
{
    if (!rows) {
        error = db.ErrorMessage();
        return false;
    }
    for (rows->MoveFirst(); !rows->AfterLastRow(); rows->MoveNext()) {
        rows->Edit();
        rows->DeleteRecord();
        if (!rows->Update()) {
            error = db.ErrorMessage();
            return false;
        }
    }
    return true;
}

// Replaces the target's copy of `name` by the source's, with the wheel loads, in one
// transaction of the target. True when the target changed; a failure is shown and
// leaves the target as it was.
bool copyProfile(const Side& from, const Side& to, const QString& name, bool& changed)
{
    changed = false;
    RecordSetPtr target = profileRow(to, name);
    auto source = profileOn(from, name);
    if (!source)
        return false;
    // The loads are read before the profile is re-targeted.
    auto loads = ShowDBQuery::RecordsFromRows<CWheelLoad>(from.selectLoads(source->Name), from.db, from.loads);

    SQLiteTransaction tx(to.db);
    auto fail = [&](const QString& error) {
        tx.Rollback();
        Prompts::instance().MsgBox(error);
        return false;
    };
    if (!tx.Began())
        return fail(to.db->ErrorMessage());
    bool replaced = false;
    if (target) {
        QString error;
        if (!deleteRows(*to.db, to.selectLoads(name), error) || !deleteRows(*to.db, target, error))
            return fail(error);
        replaced = true;
    }
    source->ChangeDatabase(to.db, to.profiles);
    source->Save();
    if (source->Error())
        return fail(source->ErrorMessage());
    for (auto& load : loads) {
        load->ChangeDatabase(to.db, to.loads);
        load->WheelLoad_ProfileRowID = source->GetRowID();
        load->Save();
        if (load->Error())
            return fail(load->ErrorMessage());
    }
    if (!tx.Commit())
        return fail(to.db->ErrorMessage());
    changed = replaced || !loads.empty();
    return true;
}

bool copyToShow(ILibraryExchangeDocument& doc, const QString& name)
{
    bool changed = false;
    const bool ok = copyProfile(librarySide(), showSide(doc), name, changed);
    if (changed)
        doc.MakeShowDocumentDirty();
    return ok;
}

bool copyToLibrary(ILibraryExchangeDocument& doc, const QString& name)
{
    bool changed = false;
    const bool ok = copyProfile(showSide(doc), librarySide(), name, changed);
    // Cached readers must not keep the version the library no longer holds.
    if (ok)
        ProfileCacheTools::ResetProfileCache();
    return ok;
}

} // namespace

void CopyProfileToShow(ILibraryExchangeDocument& doc, const QString& name)
{
    RenameFailures("windMain.CopyProfileToShow", [&] { copyToShow(doc, name); });
}

void CopyProfileToLibrary(ILibraryExchangeDocument& doc, const QString& name)
{
    RenameFailures("windMain.CopyProfileToLibrary", [&] { copyToLibrary(doc, name); });
}

bool ProcessShowProfileDatabase(ILibraryExchangeDocument& doc)
{
    bool copied = false;
    const Side show = showSide(doc);
    const Side library = librarySide();
    RecordSetPtr rows = show.db->SQLSelect(QStringLiteral("SELECT * FROM Profile_FixtureProfiles"));
    int added = 0;
    bool applyToAll = false;
    bool useLibrary = false;
    bool skip = false;
    for (; found(rows) && !rows->AfterLastRow(); rows->MoveNext()) {
        const QString name = rows->FieldText(QStringLiteral("Name"));
        RecordSetPtr libraryRow = select(*library.db, QStringLiteral("SELECT * FROM FixtureProfiles WHERE Name = ?"), {name});
        if (!found(libraryRow)) {
            if (RenameFailures("windMain.CopyProfileToLibrary", [&] { return copyToLibrary(doc, name); })) {
                ++added;
                copied = true;
            }
            continue;
        }
        if (timeStamp(*libraryRow) == timeStamp(*rows))
            continue;
        if (!applyToAll) {
            switch (ILibraryConflictDialogs::instance().ShowProfileConflictDialog(*libraryRow, *rows)) {
            case 1:
                useLibrary = false;
                skip = false;
                break;
            case 2:
                useLibrary = true;
                skip = false;
                break;
            case 3:
                useLibrary = false;
                skip = false;
                applyToAll = true;
                break;
            case 4:
                useLibrary = true;
                skip = false;
                applyToAll = true;
                break;
            case 5:
                skip = true;
                applyToAll = true;
                break;
            default: skip = true; break;
            }
        }
        if (skip)
            continue;
        if (useLibrary)
            CopyProfileToShow(doc, libraryRow->FieldText(QStringLiteral("Name")));
        else
            CopyProfileToLibrary(doc, name);
        copied = true;
    }
    if (added > 0)
        Prompts::instance().MsgBox(QString::number(added) + QStringLiteral(" Profiles added to Profile Library."));
    return copied;
}

void AddProfileToShow(ILibraryExchangeDocument& doc, const QString& name)
{
    if (name.isEmpty())
        return;
    if (!profileOn(showSide(doc), name))
        CopyProfileToShow(doc, name);
}

void UpdateProfileInShow(ILibraryExchangeDocument& doc, const QString& name)
{
    if (name.isEmpty())
        return;
    RenameFailures("windMain.UpdateProfileInShow", [&] {
        if (ShowDBTools::IsProfileInShowDB(doc.ShowDB(), name))
            copyToShow(doc, name);
    });
}

void RemoveUnusedProfilesFromShowProfileDatabase(ILibraryExchangeDocument& doc)
{
    const Side show = showSide(doc);
    const QString sql = QStringLiteral("SELECT * FROM Profile_FixtureProfiles");
    RecordSetPtr rows = show.db->SQLSelect(sql);
    if (show.db->Error())
        ShowDBQuery::LogSelectError(*show.db, sql);
    if (!found(rows))
        return;
    // The keys are taken first, so deleting a profile never disturbs the walk.
    QStringList uuids;
    for (; !rows->AfterLastRow(); rows->MoveNext())
        uuids << rows->FieldText(QStringLiteral("UUID"));
    rows->Close();

    for (const QString& uuid : uuids) {
        auto held = ShowDBQuery::RecordFromRow<CFixtureProfile>(ShowDBTools::SelectProfileForUUID(show.db, uuid), show.db,
                                                                kShowProfiles);
        if (!held) {
            modAppGlobals::WriteDebugLog(QStringLiteral("RemoveUnusedProfilesFromShowProfileDatabase - profileObject = nil"),
                                         true);
            continue;
        }
        CFixtureProfile& profile = *held;
        RecordSetPtr users
            = select(*show.db, QStringLiteral("SELECT rowID FROM Fixtures WHERE FixtureType = ? LIMIT 1"), {profile.Name});
        if (!users || users->RecordCount() > 0)
            continue; // in use, or its use could not be told: it stays
        // A profile goes with all its wheel loads or stays whole: a show copy left
        // without its loads would be taken for the complete profile later on. A
        // refused removal is not reported; the line below is written all the same,
        // but for a commit that fails (another program's read of the file held it
        // back past the busy wait): the profile is still there, and that is logged.
        {
            SQLiteTransaction tx(show.db);
            QString error;
            bool removed = tx.Began() && deleteRows(*show.db, show.selectLoads(profile.Name), error);
            if (removed) {
                profile.Delete();
                removed = !profile.Error();
            }
            if (removed && !tx.Commit()) {
                modAppGlobals::WriteDebugLog(QStringLiteral("Database Commit Error : ") + show.db->ErrorMessage(), true);
                continue;
            }
        }
        modAppGlobals::WriteDebugLog(
            QStringLiteral("RemoveUnusedProfilesFromShowProfileDatabase - Removed Unused Profile from show : ")
                + profile.Manufacturer + QLatin1Char(' ') + profile.Name,
            true);
    }
}

int64_t GetShowProfileDatabaseVersion(ILibraryExchangeDocument& doc)
{
    return RenameFailures("windMain.GetShowProfileDatabaseVersion",
                          [&] { return LibraryFiles::ReadVersion(showSide(doc).db, QStringLiteral("ProfileDatabaseVersion")); });
}

} // namespace ProfileLibraryExchange
