/*
 * Finds, creates, opens, version-checks and closes three SQLite library files. OpenLibraryFiles
 * settles a path for each file, hands the new connection to that library's tools module and only
 * then lets openOne create or connect it, because the creation and version functions it calls take
 * no connection and work on the registered one. A failure stops the sequence, so the later
 * libraries stay unopened. ProfileDBTools in turn comes back here for CreateLibraryFile and
 * ReadVersion.
 */
#include "db/LibraryFiles.h"

#include "common/modAppGlobals.h"
#include "db/ControlDBTools.h"
#include "db/GoboDBTools.h"
#include "db/LibraryDBSchema.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace LibraryFiles {

namespace {

const QString kFolderName = QStringLiteral("Library Files");

std::function<bool(const QString&)>& writableProbeForTests()
{
    static std::function<bool(const QString&)> probe;
    return probe;
}

// A library that is in the folder is opened there, and a missing one is made
// there; only one that can be neither goes to the per-user folder, so a
// read-only folder of shipped libraries is still the one the program uses.
QString libraryFile(const QDir& folder, const QString& fileName)
{
    const QString beside = folder.filePath(fileName);
    // The choice is made per file, so the three libraries can end up in different folders.
    // Existence is tested first: a file already in a read-only folder is found without the write
    // test.
    if (QFileInfo::exists(beside) || FolderWritable(folder.path()))
        return beside;
    const QString user = UserLibraryFolder();
    QDir().mkpath(user);
    return QDir(user).filePath(fileName);
}

// What openOne and checkVersion need to treat one library like the others. The function pointers
// take no connection, so the matching SetProfileDB, SetControlDB or SetGoboDB has to run before
// they are called.
struct LibraryKind {
    QString label; // "Profile", "Control", "Gobo"
    int64_t current;
    int64_t (*getVersion)();
    void (*update)();
    void (*displayError)(bool);
    bool (*create)();
};

// Version check after a successful opening (shared by the three libraries).
void checkVersion(const LibraryKind& k)
{
    const int64_t version = k.getVersion();
    const QString eol = fw::EndOfLine();
    // Zero means unreadable and has to be tested first, since it would otherwise count as older
    // and start an upgrade. With a current version of 5, 0 gives the corruption message, 3 runs
    // the update, 5 passes silently and 6 gives the warning.
    if (version == 0) {
        Prompts::instance().MsgBox(QStringLiteral("Was not able to get version information.") + eol + QStringLiteral("The ")
                                   + k.label + QStringLiteral(" database may be corrupt."));
    } else if (version < k.current) {
        k.update();
    } else if (version > k.current) {
        Prompts::instance().MsgBox(k.label + QStringLiteral(" Database created with an newer software version.") + eol
                                   + QStringLiteral("It is not advisable to use this database."));
    }
}

bool openOne(const LibraryKind& k, const std::shared_ptr<SQLiteDatabase>& db)
{
    // Whether the file exists is asked before connecting, so a missing file takes the creation
    // path. A file just created skips checkVersion.
    if (!QFileInfo::exists(db->DatabaseFile()))
        return k.create();
    if (!db->Connect()) {
        k.displayError(false);
        return false;
    }
    checkVersion(k);
    return true;
}

} // namespace

QString LibraryFolderFor(const QString& programFolder)
{
    return programFolder.isEmpty() ? UserLibraryFolder() : QDir(programFolder).filePath(kFolderName);
}

QString UserLibraryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/com.kelm.orvane/")
           + kFolderName;
}

bool FolderWritable(const QString& path)
{
    if (writableProbeForTests())
        return writableProbeForTests()(path);
    // A folder that does not exist counts as not writable, which is why OpenLibraryFiles creates
    // the folder before it chooses a path.
    if (!QFileInfo(path).isDir())
        return false;
    // Permission bits do not tell the whole truth (read-only mounts, ACLs): try it.
    QTemporaryFile probe(path + QStringLiteral("/.orvane-write-test-XXXXXX"));
    // QTemporaryFile replaces the X's with a unique name and deletes the file when probe goes out
    // of scope, so the attempt leaves nothing behind.
    return probe.open();
}

void SetFolderWritableProbeForTests(std::function<bool(const QString&)> probe) { writableProbeForTests() = std::move(probe); }

QString LibraryFolder() { return LibraryFolderFor(QCoreApplication::applicationDirPath()); }

bool CreateLibraryFile(SQLiteDatabase& db, const QString& createErrorTitle, const QList<CreationStep>& steps)
{
    const QString eol = fw::EndOfLine();
    if (!db.CreateDatabase()) {
        Prompts::instance().MsgBox(createErrorTitle + eol + eol
                                   + QStringLiteral("There was an error when creating the database."));
        return false;
    }
    for (const CreationStep& step : steps) {
        if (!db.SQLExecute(step.sql) || db.Error())
            Prompts::instance().MsgBox(step.errorTitle + eol + db.ErrorMessage());
    }
    return true;
}

int64_t ReadVersion(const std::shared_ptr<SQLiteDatabase>& db, const QString& versionColumn)
{
    if (!db)
        return 0;
    RecordSetPtr rs = db->SQLSelect(QStringLiteral("SELECT * FROM VersionInfo WHERE rowID = 1"));
    if (!rs || rs->RecordCount() < 1)
        return 0;
    int64_t version = 0;
    // A missing column leaves the version at 0, the same answer as a missing row or connection, so
    // callers have one value for unreadable.
    if (DatabaseField* f = rs->Field(versionColumn))
        version = f->IntegerValue();
    rs->Close();
    return version;
}

bool WriteVersion(const std::shared_ptr<SQLiteDatabase>& db, const QString& versionColumn, int64_t version, QString& error,
                  bool& rowFound)
{
    error.clear();
    rowFound = false;
    RecordSetPtr rs = db->SQLSelect(QStringLiteral("SELECT * FROM VersionInfo WHERE rowID = 1"));
    // Leaves with rowFound false and error empty, which lets the caller tell a missing row or
    // column from a write that failed.
    if (!rs || rs->RecordCount() < 1 || !rs->Field(versionColumn))
        return false;
    rowFound = true;
    rs->Edit();
    rs->Field(versionColumn)->SetIntegerValue(version);
    const bool ok = rs->Update() && !db->Error();
    if (!ok)
        error = db->ErrorMessage();
    rs->Close();
    return ok;
}

bool OpenLibraryFiles(const QString& folder, const std::function<void()>& profilesOpened)
{
    QDir().mkpath(folder);
    const QDir dir(folder);

    auto profileDB = SQLiteDatabase::create(libraryFile(dir, LibraryDBSchema::ProfileLibraryFileName()));
    // Registered before openOne runs, because the functions in the LibraryKind fetch the
    // connection from ProfileDBTools; CreateProfileDatabase would throw without it.
    ProfileDBTools::SetProfileDB(profileDB);
    const LibraryKind profile{QStringLiteral("Profile"),
                              LibraryDBSchema::kProfileDatabaseVersion,
                              &ProfileDBTools::GetProfileDatabaseVersion,
                              &ProfileDBTools::UpdateProfileDatabaseSchema,
                              &ProfileDBTools::DisplayProfileDatabaseError,
                              &ProfileDBTools::CreateProfileDatabase};
    if (!openOne(profile, profileDB))
        return false;
    if (profilesOpened)
        profilesOpened();

    auto controlDB = SQLiteDatabase::create(libraryFile(dir, LibraryDBSchema::ControlLibraryFileName()));
    ControlDBTools::SetControlDB(controlDB);
    const LibraryKind control{QStringLiteral("Control"),
                              LibraryDBSchema::kControlDatabaseVersion,
                              &ControlDBTools::GetControlDatabaseVersion,
                              &ControlDBTools::UpdateControlDatabaseSchema,
                              &ControlDBTools::DisplayControlDatabaseError,
                              &ControlDBTools::CreateControlDatabase};
    if (!openOne(control, controlDB))
        return false;

    auto goboDB = SQLiteDatabase::create(libraryFile(dir, LibraryDBSchema::GoboLibraryFileName()));
    GoboDBTools::SetGoboDB(goboDB);
    const LibraryKind gobo{QStringLiteral("Gobo"),
                           LibraryDBSchema::kGoboDatabaseVersion,
                           &GoboDBTools::GetGoboDatabaseVersion,
                           &GoboDBTools::UpdateGoboDatabaseSchema,
                           &GoboDBTools::DisplayGoboDatabaseError,
                           &GoboDBTools::CreateGoboDatabase};
    return openOne(gobo, goboDB);
}

void CloseProfileAndGoboLibraries()
{
    // Close acts on the connection itself, so it also takes effect for code that still holds a
    // shared pointer to it. A library without a connection is null here and is skipped.
    for (const auto& db : {ProfileDBTools::ProfileDB(), GoboDBTools::GoboDB()})
        if (db)
            db->Close();
    ProfileDBTools::SetProfileDB(nullptr);
    GoboDBTools::SetGoboDB(nullptr);
}

void CloseLibraryFiles()
{
    for (const auto& db : {ProfileDBTools::ProfileDB(), ControlDBTools::ControlDB(), GoboDBTools::GoboDB()})
        if (db)
            db->Close();
    ProfileDBTools::SetProfileDB(nullptr);
    ControlDBTools::SetControlDB(nullptr);
    GoboDBTools::SetGoboDB(nullptr);
}

} // namespace LibraryFiles
