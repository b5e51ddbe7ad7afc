/*
 * Tests how the three library files for profiles, consoles and gobos are found, created, opened
 * and checked at start-up. OpenLibraryFiles takes a folder, makes the files that are absent, sets
 * the shared connections of the three tool groups and warns about odd versions; CloseLibraryFiles
 * releases them again. The helper functions read the files through connections of their own, so
 * they see what is on disk. The expected layouts come from a text file in the test data, and the
 * last tests cover the fallback to the per-user folder.
 */
#include "support/TestData.h"
#include "db/ControlDBTools.h"
#include "db/GoboDBTools.h"
#include "db/LibraryDBSchema.h"
#include "db/LibraryFiles.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// file name -> table -> CREATE text, transcribed on its own from the library layouts.
QMap<QString, QMap<QString, QString>> golden()
{
    QMap<QString, QMap<QString, QString>> out;
    QFile f(TestDataDir() + QStringLiteral("/LibrarySchemas.txt"));
    // EXPECT is used since an ASSERT returns without a value and will not compile in a function
    // that returns one. If the file cannot be opened, the map stays empty and the caller's size
    // check fails.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // A line has three fields parted by tabs: file, table and CREATE text. The text itself
        // therefore must not contain a tab, or the line would count as malformed and be left out.
        const QStringList parts = line.split(QLatin1Char('\t'));
        EXPECT_EQ(parts.size(), 3) << line.toStdString();
        if (parts.size() == 3)
            out[parts[0]][parts[1]] = parts[2];
    }
    return out;
}

QMap<QString, QString> masterTexts(const QString& file)
{
    auto db = SQLiteDatabase::create(file);
    EXPECT_TRUE(db->Connect());
    QMap<QString, QString> out;
    // SQLite adds sqlite_sequence by itself when a table uses AUTOINCREMENT, so it is no part of
    // the layout and is left out.
    auto rs = db->SQLSelect("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence'");
    EXPECT_TRUE(rs);
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        out[rs->IdxField(1)->StringValue()] = rs->IdxField(2)->StringValue();
    db->Close();
    return out;
}

int columnCount(const QString& file, const QString& table)
{
    auto db = SQLiteDatabase::create(file);
    EXPECT_TRUE(db->Connect());
    auto rs = db->SQLSelect("SELECT count(*) FROM pragma_table_info('" + table + "')");
    const int n = rs ? int(rs->IdxField(1)->IntegerValue()) : -1;
    db->Close();
    return n;
}

// Returns the row numbers along with the versions, because the version is looked up in row 1 and a
// right number in another row would not be found.
QList<QList<qint64>> versionRows(const QString& file, const QString& column)
{
    auto db = SQLiteDatabase::create(file);
    EXPECT_TRUE(db->Connect());
    QList<QList<qint64>> rows;
    auto rs = db->SQLSelect("SELECT rowID, " + column + " FROM VersionInfo");
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        rows.append({rs->IdxField(1)->IntegerValue(), rs->IdxField(2)->IntegerValue()});
    db->Close();
    return rows;
}

class LibraryFilesTest : public ::testing::Test {
protected:
    // Runs even after a failed assertion, so the shared connections do not carry over into the
    // next test.
    void TearDown() override { LibraryFiles::CloseLibraryFiles(); }

    QString file(const QString& name) const { return QDir(folder()).filePath(name); }
    // The folder does not exist at first; only the temporary folder around it does, so opening has
    // to create it.
    QString folder() const { return dir.filePath(QStringLiteral("Library Files")); }

    // Messages pile up in prompts over several calls. A test that opens twice sees them all unless
    // it clears them in between.
    bool open()
    {
        ScopedPrompts scoped(prompts);
        return LibraryFiles::OpenLibraryFiles(folder());
    }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
};

TEST_F(LibraryFilesTest, AnEmptyFolderGetsTheThreeFilesWithTheirExactLayouts)
{
    ASSERT_TRUE(open());
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.messages().join("|").toStdString();

    const auto expected = golden();
    ASSERT_EQ(expected.size(), 3);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        ASSERT_TRUE(QFile::exists(file(it.key())));
        // The CREATE texts are compared as whole strings, as SQLite keeps them as they were
        // written, so a change in spacing or column order fails here too.
        EXPECT_EQ(masterTexts(file(it.key())), it.value());
    }
    EXPECT_EQ(columnCount(file("FixtureProfiles.plib"), "FixtureProfiles"), 426);
    EXPECT_EQ(columnCount(file("FixtureProfiles.plib"), "WheelLoad"), 666);
    EXPECT_EQ(columnCount(file("GoboLibrary.glib"), "GoboLib"), 31);
    EXPECT_EQ(columnCount(file("ConsoleProfiles.clib"), "Consoles"), 23);

    using Rows = QList<QList<qint64>>;
    // A single row with number 1 is expected in each file: {1, 5} means rowID 1 with version 5.
    EXPECT_EQ(versionRows(file("FixtureProfiles.plib"), "ProfileDatabaseVersion"), Rows({{1, 5}}));
    EXPECT_EQ(versionRows(file("GoboLibrary.glib"), "GoboDatabaseVersion"), Rows({{1, 3}}));
    EXPECT_EQ(versionRows(file("ConsoleProfiles.clib"), "ControlDatabaseVersion"), Rows({{1, 1}}));
    EXPECT_EQ(ProfileDBTools::GetProfileDatabaseVersion(), 5);
    EXPECT_EQ(GoboDBTools::GetGoboDatabaseVersion(), 3);
    EXPECT_EQ(ControlDBTools::GetControlDatabaseVersion(), 1);
}

TEST_F(LibraryFilesTest, ExistingFilesAreOpenedQuietlyAndKeepTheirRows)
{
    // The first call creates the files and the second has to find them. A file that was made anew
    // would have lost the row, and a version warning would show up in prompts.
    ASSERT_TRUE(open());
    ASSERT_TRUE(ProfileDBTools::ProfileDB()->SQLExecute("INSERT INTO FixtureProfiles (Name, UUID) VALUES ('Spot', 'A')"));
    LibraryFiles::CloseLibraryFiles();

    ASSERT_TRUE(open());
    EXPECT_TRUE(prompts.shown().isEmpty());
    auto rs = ProfileDBTools::ProfileDB()->SQLSelect("SELECT Name FROM FixtureProfiles");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 1);
}

TEST_F(LibraryFilesTest, UnreadableAndNewerVersionsWarnAndLeaveTheFileAsItIs)
{
    ASSERT_TRUE(open());
    // The three cases differ: a deleted row reads as 0 and counts as unreadable, while 2 and 9 lie
    // above the known versions 1 and 3. None of them stops the opening.
    ASSERT_TRUE(ProfileDBTools::ProfileDB()->SQLExecute("DELETE FROM VersionInfo"));
    ASSERT_TRUE(ControlDBTools::ControlDB()->SQLExecute("UPDATE VersionInfo SET ControlDatabaseVersion = 2"));
    ASSERT_TRUE(GoboDBTools::GoboDB()->SQLExecute("UPDATE VersionInfo SET GoboDatabaseVersion = 9"));
    LibraryFiles::CloseLibraryFiles();

    ASSERT_TRUE(open());
    // The order of the messages fixes the order of opening: profiles, then consoles, then gobos.
    EXPECT_EQ(prompts.messages(),
              QStringList({"Was not able to get version information.\nThe Profile database may be corrupt.",
                           "Control Database created with an newer software version.\nIt is not advisable to use this database.",
                           "Gobo Database created with an newer software version.\nIt is not advisable to use this database."}));
    EXPECT_EQ(GoboDBTools::GetGoboDatabaseVersion(), 9);
    EXPECT_EQ(ControlDBTools::GetControlDatabaseVersion(), 2);
    EXPECT_EQ(columnCount(file("GoboLibrary.glib"), "GoboLib"), 31);
}

TEST_F(LibraryFilesTest, AFileThatIsNoDatabaseShowsTheErrorAndStopsStartUp)
{
    QDir().mkpath(folder());
    QFile junk(file("FixtureProfiles.plib"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The file is there, so it is opened and not created, but 4096 bytes of text are no database.
    // The content is compared afterwards to make sure that it was not replaced by a new library.
    junk.write(QByteArray(4096, 'x'));
    junk.close();

    EXPECT_FALSE(open());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith("Profile Database Error: ")) << prompts.messages().first().toStdString();
    EXPECT_TRUE(prompts.messages().first().contains("\n\n"));
    // Nothing else was touched: the file is as it was and no other library was made.
    QFile check(file("FixtureProfiles.plib"));
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray(4096, 'x'));
    EXPECT_FALSE(QFile::exists(file("GoboLibrary.glib")));
}

TEST_F(LibraryFilesTest, AFailedCreationStepIsShownAndTheLaterStepsStillRun)
{
    auto db = SQLiteDatabase::create(dir.filePath("x.plib"));
    ScopedPrompts scoped(prompts);
    // The first statement lacks its closing bracket and fails with its own heading, the second
    // still runs, and the call returns true. A false result is for a file that cannot be made at
    // all.
    ASSERT_TRUE(LibraryFiles::CreateLibraryFile(
        *db, "Profile Database Error", {{"CREATE TABLE A (x", "First Error"}, {"CREATE TABLE B (x integer)", "Second Error"}}));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith("First Error\n"));
    EXPECT_TRUE(db->SQLExecute("INSERT INTO B (x) VALUES (1)"));
}

TEST_F(LibraryFilesTest, AFileThatCannotBeMadeShowsTheCreationMessage)
{
    // The folders in the path do not exist and SQLite does not create them, so the file itself
    // cannot be made, and the one message comes from the heading passed in.
    auto db = SQLiteDatabase::create(dir.filePath("missing/sub/x.glib"));
    ScopedPrompts scoped(prompts);
    EXPECT_FALSE(LibraryFiles::CreateLibraryFile(*db, "Gobo Database Error", {}));
    EXPECT_EQ(prompts.messages(), QStringList({"Gobo Database Error\n\nThere was an error when creating the database."}));
}

TEST_F(LibraryFilesTest, TheFolderIsBesideTheProgram)
{
    EXPECT_EQ(LibraryFiles::LibraryFolderFor(dir.path()), QDir(dir.path()).filePath("Library Files"));
    EXPECT_EQ(LibraryFiles::UserLibraryFolder(),
              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/com.kelm.orvane/Library Files");
}

// Only a library that can be neither opened nor made beside the program goes
// to the per-user folder: a read-only folder's shipped library is the one opened.
TEST_F(LibraryFilesTest, ALibraryGoesToTheUserFolderOnlyWhenItCanBeNeitherOpenedNorMadeBesideTheProgram)
{
    const QString user = LibraryFiles::UserLibraryFolder();
    // Starting with no user folder makes sure that the libraries found there later were made by
    // this test.
    QDir(user).removeRecursively();
    // An ASSERT leaves the test early, so the clean-up sits in a destructor. It also resets the
    // probe, which would otherwise stay in force for the tests that follow.
    struct Restore {
        QString user;
        ~Restore()
        {
            LibraryFiles::SetFolderWritableProbeForTests({});
            QDir(user).removeRecursively();
        }
    } restore{user};
    // Joins the folders of the three open libraries in the order profiles, consoles, gobos. A
    // connection that is not set adds an empty entry, so the positions stay comparable.
    const auto where = [] {
        QStringList folders;
        for (const auto& db : {ProfileDBTools::ProfileDB(), ControlDBTools::ControlDB(), GoboDBTools::GoboDB()})
            folders << (db ? QFileInfo(db->DatabaseFile()).absolutePath() : QString());
        return folders.join(" | ").toStdString();
    };
    const QString beside = QFileInfo(folder()).absoluteFilePath();
    const QString userPath = QFileInfo(user).absoluteFilePath();

    // A shipped profile library in a folder no file can be added to.
    ASSERT_TRUE(open());
    ASSERT_TRUE(
        ProfileDBTools::ProfileDB()->SQLExecute("INSERT INTO FixtureProfiles (Name, UUID) VALUES ('ShippedProfile', 'S')"));
    LibraryFiles::CloseLibraryFiles();
    // Only the profile library remains beside the program. The other two have to be made
    // somewhere, and the probe below rules out this folder.
    ASSERT_TRUE(QFile::remove(file("ConsoleProfiles.clib")));
    ASSERT_TRUE(QFile::remove(file("GoboLibrary.glib")));
    // The probe stands in for a read-only folder without changing real permissions. It answers
    // false for the one folder and true for others, and takes its own copy of the path.
    LibraryFiles::SetFolderWritableProbeForTests(
        [beside](const QString& f) { return QFileInfo(f).absoluteFilePath() != beside; });
    ASSERT_TRUE(open());
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.messages().join("|").toStdString();
    // The choice is made for each library by itself: the profiles open where they were shipped,
    // and the other two are created in the user folder.
    EXPECT_EQ(where(), QStringList({beside, userPath, userPath}).join(" | ").toStdString());
    auto rs = ProfileDBTools::ProfileDB()->SQLSelect("SELECT Name FROM FixtureProfiles");
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 1);
    // Finding the shipped row proves that the existing file was opened and that no empty library
    // was made in its place.
    EXPECT_EQ(rs->IdxField(1)->StringValue(), "ShippedProfile");
    EXPECT_FALSE(QFile::exists(file("GoboLibrary.glib")));
    EXPECT_EQ(GoboDBTools::GetGoboDatabaseVersion(), 3);
    LibraryFiles::CloseLibraryFiles();

    // The libraries made there are opened there the next time.
    ASSERT_TRUE(open());
    EXPECT_EQ(where(), QStringList({beside, userPath, userPath}).join(" | ").toStdString());
    LibraryFiles::CloseLibraryFiles();

    // A program folder where no "Library Files" can be made (here: a file).
    LibraryFiles::SetFolderWritableProbeForTests({});
    // "program" is a plain file, so no folder can be created below it. With the probe reset, the
    // refusal comes from the file system itself.
    QFile blocker(dir.filePath("program"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    prompts.clear();
    {
        ScopedPrompts scoped(prompts);
        ASSERT_TRUE(LibraryFiles::OpenLibraryFiles(LibraryFiles::LibraryFolderFor(dir.filePath("program"))));
    }
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.messages().join("|").toStdString();
    // Now the profiles move to the user folder as well, since there is nothing to open beside this
    // program and nothing can be made there.
    EXPECT_EQ(where(), QStringList({userPath, userPath, userPath}).join(" | ").toStdString());
}

} // namespace
