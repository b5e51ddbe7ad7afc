/*
 * Keeps the process-wide connection to the fixture-profile library and runs the creation, upgrade
 * and lookups on it. Start-up registers the connection with SetProfileDB; after that the lookups
 * pass through SelectBound, which fetches it with RequireProfileDB and so throws when none is
 * registered. The upgrade loop trusts no counter of its own: it reads the version from the file
 * again after every step. A record set that a lookup returns is left to the caller to close.
 */
#include "db/ProfileDBTools.h"

#include "db/LibraryDBSchema.h"
#include "db/LibraryFiles.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/upgrade/ProfileDBToolsUpgrade.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <mutex>

namespace ProfileDBTools {

namespace {

std::mutex gMutex;
std::shared_ptr<SQLiteDatabase> gProfileDB;

const QString kVersionColumn = QStringLiteral("ProfileDatabaseVersion");

QString numbered(const char* prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

} // namespace

std::shared_ptr<SQLiteDatabase> ProfileDB()
{
    std::lock_guard lock(gMutex);
    // A copy of the shared pointer leaves the lock, so the connection object outlives a later
    // SetProfileDB(nullptr) for as long as the caller holds it.
    return gProfileDB;
}

void SetProfileDB(std::shared_ptr<SQLiteDatabase> db)
{
    std::lock_guard lock(gMutex);
    gProfileDB = std::move(db);
}

std::shared_ptr<SQLiteDatabase> RequireProfileDB(const char* where)
{
    auto db = ProfileDB();
    if (!db)
        throw NilObjectException(QString::fromLatin1(where));
    return db;
}

// Two failures look different to the caller: no registered library throws with the given place in
// the exception, while a statement that does not compile gives null.
RecordSetPtr SelectBound(const char* where, const QString& sql, const QVariantList& values)
{
    auto db = RequireProfileDB(where);
    auto stmt = db->Prepare(sql);
    return stmt ? stmt->SQLSelect(values) : nullptr;
}

bool CreateProfileDatabase()
{
    auto db = RequireProfileDB("ProfileDBTools.CreateProfileDatabase");
    const QString versionTitle = QStringLiteral("Profile VersionInfo Database Error");
    // The order matters: the version row is inserted into the table that the first step creates.
    // The row carries the current version, so a new file needs no upgrade.
    return LibraryFiles::CreateLibraryFile(
        *db, QStringLiteral("Profile Database Error"),
        {{ShowDBSchema::CreateTableSQL(LibraryDBSchema::ProfileVersionInfo()), versionTitle},
         {LibraryDBSchema::VersionRowInsertSQL(kVersionColumn, LibraryDBSchema::kProfileDatabaseVersion), versionTitle},
         {ShowDBSchema::CreateTableSQL(LibraryDBSchema::FixtureProfiles()), QStringLiteral("Profile Database Error")},
         {ShowDBSchema::CreateTableSQL(LibraryDBSchema::WheelLoad()), QStringLiteral("Profile Wheel Load Database Error")}});
}

// Uses ProfileDB rather than RequireProfileDB, so having no connection reads as 0 instead of
// throwing.
int64_t GetProfileDatabaseVersion() { return LibraryFiles::ReadVersion(ProfileDB(), kVersionColumn); }

void DisplayProfileDatabaseError(bool rollback)
{
    auto db = RequireProfileDB("ProfileDBTools.DisplayProfileDatabaseError");
    const QString eol = fw::EndOfLine();
    Prompts::instance().MsgBox(QStringLiteral("Profile Database Error: ") + QString::number(db->ErrorCode()) + eol + eol
                               + db->ErrorMessage());
    if (rollback)
        db->Rollback();
}

void UpdateProfileDatabaseSchema()
{
    Prompts::instance().MsgBox(QStringLiteral("Profile Database created with an earlier software version.") + fw::EndOfLine()
                               + QStringLiteral("Database will be updated."));
    constexpr int64_t current = LibraryDBSchema::kProfileDatabaseVersion;
    int64_t version = GetProfileDatabaseVersion();
    bool ok = true;
    // Each pass applies the step for the version found and reads the file's version again. A file
    // at 3 runs 3 to 4, reads 4, runs 4 to 5, reads 5 and leaves the loop. If the version becomes
    // unreadable, next is 0, which is not above the old version, so the loop ends as failed.
    while (ok && version < current) {
        switch (version) {
        case 1: ok = UpdateProfileDBVersion_From_1_To_2(); break;
        case 2: ok = UpdateProfileDBVersion_From_2_To_3(); break;
        case 3: ok = UpdateProfileDBVersion_From_3_To_4(); break;
        case 4: ok = UpdateProfileDBVersion_From_4_To_5(); break;
        default: ok = false; break; // a version below 1 has no step
        }
        const int64_t next = GetProfileDatabaseVersion();
        // A step that says it succeeded but left the version where it was would
        // otherwise run again and again.
        if (ok && next <= version)
            ok = false;
        version = next;
    }
    if (ok)
        Prompts::instance().MsgBox(QStringLiteral("Fixture Profile database updated to v") + QString::number(current));
    else
        Prompts::instance().MsgBox(QStringLiteral("An error occured while attempting to upgrade the database."));
}

std::shared_ptr<RecordSet> SelectProfileByName(const QString& name)
{
    return SelectBound("ProfileDBTools.SelectProfileByName", QStringLiteral("SELECT * FROM FixtureProfiles WHERE Name = ?"),
                       {name});
}

bool IsProfileNameInLibrary(const QString& name)
{
    if (name.isEmpty())
        return false;
    RecordSetPtr rs = SelectProfileByName(name);
    if (!rs || rs->RecordCount() < 1)
        return false;
    rs->Close();
    return true;
}

std::shared_ptr<RecordSet> SelectProfileWheelLoads(const QString& name)
{
    return SelectBound("ProfileDBTools", QStringLiteral("SELECT * FROM WheelLoad WHERE WheelLoad_ProfileName = ? ORDER BY rowID"),
                       {name});
}

QStringList GetProfileWheelLoadUUIDs(const QString& name)
{
    QStringList uuids;
    RecordSetPtr rs
        = SelectBound("ProfileDBTools.GetProfileWheelLoadUUIDs",
                      QStringLiteral("SELECT UUID FROM WheelLoad WHERE WheelLoad_ProfileName = ? ORDER BY rowID"), {name});
    if (!rs)
        return uuids;
    for (; !rs->AfterLastRow(); rs->MoveNext())
        uuids << rs->FieldText(QStringLiteral("UUID"));
    rs->Close();
    return uuids;
}

QString PackParameters(const QStringList& parameters) { return parameters.join(QLatin1Char(';')); }

QStringList UnpackParameters(const QString& packed)
{
    // Splitting an empty text would give one empty item, so it is caught here. A list of a single
    // empty item therefore does not survive the round trip: it packs to the empty text and comes
    // back as no items. The text A;;B gives A, an empty item and B.
    if (packed.isEmpty())
        return {};
    return packed.split(QLatin1Char(';'));
}

int64_t GetDMXModeNumber(const QString& profileName, const QString& modeName)
{
    RecordSetPtr rs = SelectProfileByName(profileName);
    if (!rs || rs->RecordCount() < 1)
        return 0;
    int64_t result = 0;
    // There is no early exit, so the highest matching number wins: with the name at modes 2 and 5
    // the result is 5.
    for (int n = 1; n <= 20; ++n)
        if (fw::TextEquals(rs->FieldText(numbered("Control_DMXModeName", n)), modeName))
            result = n;
    rs->Close();
    return result;
}

bool GetDefaultLoadItem(const QString& profileName, int64_t kind, int64_t wheel, int64_t position, const QString& manufacturer,
                        const QString& catalogueID)
{
    QString loadName;
    // Two lookups are needed: the profile row gives the name of its default load, and that name
    // together with the profile name selects the WheelLoad row.
    if (RecordSetPtr profile = SelectProfileByName(profileName); profile && profile->RecordCount() > 0) {
        loadName = profile->FieldText(QStringLiteral("Wheel_DefaultLoad"));
        profile->Close();
    }
    RecordSetPtr rs
        = SelectBound("ProfileDBTools.GetDefaultLoadItem",
                      QStringLiteral("SELECT * FROM WheelLoad WHERE WheelLoad_ProfileName = ? AND WheelLoad_Name = ?"),
                      {profileName, loadName});
    if (!rs || rs->RecordCount() < 1)
        return false;
    QString prefix;
    switch (kind) {
    case 1: prefix = QStringLiteral("GoboLoad_Wh"); break;
    case 2: prefix = QStringLiteral("ColourLoad_Wh"); break;
    case 3: prefix = QStringLiteral("EffectLoad_Wh"); break;
    default: rs->Close(); return false;
    }
    // Builds the column names of the slot: kind 2, wheel 1, position 3 compares
    // ColourLoad_Wh1_Pos3_Man and ColourLoad_Wh1_Pos3_ID.
    const QString slot = prefix + QString::number(wheel) + QStringLiteral("_Pos") + QString::number(position);
    const bool same = fw::TextEquals(rs->FieldText(slot + QStringLiteral("_Man")), manufacturer)
                      && fw::TextEquals(rs->FieldText(slot + QStringLiteral("_ID")), catalogueID);
    rs->Close();
    return same;
}

} // namespace ProfileDBTools
