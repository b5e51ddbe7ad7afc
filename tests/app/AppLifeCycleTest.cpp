/*
 * Takes the App singleton through its whole life: agreement, start, new, open, save, rebuild,
 * upgrade and quit. An open show has two files, the user's own and a working copy in the working
 * folder; edits go into the copy's database and reach the user's file only by a save. Many tests
 * therefore make a file with makeSavedShow(), open it, act, and compare bytes, messages, log lines
 * and the quit count. Answers to dialogs have to be queued before the call that shows them, since
 * that call blocks.
 */
#include "AppTestFixture.h"

#include "app/App.h"
#include "app/dlogEULA.h"
#include "app/windLaunch.h"
#include "commands/CommandBase.h"
#include "commands/CommandHistory.h"
#include "common/controls/CWindowsColors.h"
#include "common/FileTypes.h"
#include "common/WorkingFolder.h"
#include "common/controls/modWindowsOSColors.h"
#include "common/preferences/modPreferences.h"
#include "db/DatabaseField.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "db/ShowDBToolsUpgrade.h"
#include "db/upgrade/ShowDBToolsUpgradeSteps.h"
#include "devices/osc/COSCSocket.h"
#include "devices/osc/CVirtualConsole.h"
#include "imports/eos/CEOSLabelCache.h"
#include "records/rig/CPosition.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/dlogCommandError.h"
#include "mainwindow/windMain.h"
#include "platform/runtime/DebugLog.h"
#include "platform/text/FwText.h"
#include "platform/runtime/EventGuard.h"
#include "platform/menus/MenuHandlerTable.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "production/BugReporter.h"
#include "records/profiles/ProfileCacheTools.h"
#include "common/listsheet/ListSheet.h"
#include "rig/view/cntRigData.h"
#include "support/CaptionFit.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <latch>
#include <thread>
#include <unistd.h>

namespace {

std::shared_ptr<SQLiteDatabase> connect(const QString& path)
{
    auto db = SQLiteDatabase::create(path);
    // A failed connection marks the test as failed but does not stop it, so the caller still gets
    // the database object back.
    EXPECT_TRUE(db->Connect()) << path.toStdString();
    return db;
}

// Reads the first column of the first row. -1 means that the query failed or gave no row, which
// keeps it apart from a real count of 0.
int64_t integerOf(SQLiteDatabase& db, const QString& sql)
{
    auto rs = db.SQLSelect(sql);
    if (!rs || rs->RecordCount() == 0)
        return -1;
    // Columns are counted from 1.
    return rs->IdxField(1)->IntegerValue();
}

// Every table with its rows, as text: two files hold the same show when their
// dumps are equal.
QString dumpOf(const QString& path)
{
    auto db = connect(path);
    QStringList out;
    // Sorting by name makes the dump independent of the order in which tables and indexes were
    // created.
    auto tables = db->SQLSelect(QStringLiteral("SELECT name, sql FROM sqlite_master ORDER BY name"));
    QStringList names;
    for (; tables && !tables->AfterLastRow(); tables->MoveNext()) {
        out << tables->IdxField(1)->StringValue() + QStringLiteral(": ") + tables->IdxField(2)->StringValue();
        // Indexes and other entries add only their SQL to the dump; rows are read from tables
        // alone.
        if (tables->IdxField(2)->StringValue().startsWith(QLatin1String("CREATE TABLE")))
            names << tables->IdxField(1)->StringValue();
    }
    for (const QString& t : names) {
        // The rows are read without a sort, so two files match only if SQLite also returns their
        // rows in the same order.
        auto rows = db->SQLSelect(QStringLiteral("SELECT * FROM ") + SQLiteDatabase::QuoteIdentifier(t));
        for (; rows && !rows->AfterLastRow(); rows->MoveNext()) {
            QStringList cells;
            for (int c = 1; c <= rows->ColumnCount(); ++c)
                cells << rows->IdxField(c)->StringValue();
            out << t + QStringLiteral(" | ") + cells.join(QLatin1Char('|'));
        }
    }
    db->Close();
    return out.join(QLatin1Char('\n'));
}

// Presses a button of the agreement dialog once it is shown modally.
void answerAgreement(const char* button)
{
    // Allocated on the heap because it has to outlive this function: it looks every 10 ms until
    // the agreement is the active modal window, then deletes itself. The button name is kept as a
    // pointer, so pass a literal.
    auto* timer = new QTimer();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, button] {
        auto* dialog = qobject_cast<dlogEULA*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the click, so that no further tick can press the button again.
        timer->stop();
        timer->deleteLater();
        if (auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(button)))
            b->click();
    });
    timer->start();
}

class AppLifeCycleTest : public AppTestFixture {};

// ---- first start ----

TEST_F(AppLifeCycleTest, RefusingTheAgreementQuitsBeforeAnyLibraryIsWritten)
{
    // Queued first, because Event_Open() blocks in the agreement's modal loop until a button is
    // pressed.
    answerAgreement("pushNoAccept");
    app.Event_Open();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_FALSE(QFileInfo::exists(libraryFolder()));
    EXPECT_EQ(launchWindow(), nullptr);
    EXPECT_FALSE(app.mAppInitilised);
    EXPECT_EQ(modPreferences::pEULAVersion, 0);
}

TEST_F(AppLifeCycleTest, TheListsReadTheColourSetTheApplicationMadeFirst)
{
    answerAgreement("pushNoAccept");
    app.Event_Open();
    ASSERT_NE(app.WindowsOSColors, nullptr);
    // Compares addresses: the lists have to use the application's own object, not another one with
    // equal colours.
    EXPECT_EQ(&modWindowsOSColors::WindowsOSColors(), app.WindowsOSColors.get());
}

TEST_F(AppLifeCycleTest, AcceptingStoresVersion4CreatesTheLibrariesAndShowsTheLaunchWindow)
{
    answerAgreement("pushAccept");
    app.Event_Open();
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(modPreferences::pEULAVersion, 4);
    for (const char* file : {"FixtureProfiles.plib", "ConsoleProfiles.clib", "GoboLibrary.glib"})
        EXPECT_TRUE(QFileInfo::exists(libraryFolder() + "/" + file)) << file;
    EXPECT_TRUE(app.mAppInitilised);
    ASSERT_NE(launchWindow(), nullptr);
    EXPECT_EQ(launchWindow()->windowTitle(), "Splash");
    EXPECT_EQ(launchWindow()->textVersion()->text(), "v1.4 Build : 522 (Linux 64bit)");
    EXPECT_EQ(launchWindow()->textRecentFile()->text(), "No recent files.");
    EXPECT_FALSE(launchWindow()->pushLoadRecent()->isEnabled());
    EXPECT_TRUE(CaptionsFit(launchWindow()));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();

    // The accepted version reaches the preferences file when the program quits.
    EXPECT_TRUE(app.Quit());
    // Clearing the values in memory first means that the 4 checked below can only have come from
    // the preferences file.
    modPreferences::ResetToDefaults();
    modPreferences::LoadPreferences();
    EXPECT_EQ(modPreferences::pEULAVersion, 4);
}

TEST_F(AppLifeCycleTest, StartUpCachesTheProfileLibraryUntilTheProgramCloses)
{
    start();
    ASSERT_TRUE(ProfileDBTools::ProfileDB()->SQLExecute(
        "INSERT INTO FixtureProfiles (Name, UUID, Electrical_FixturePower) VALUES ('Spot', 'A', 700)"));
    EXPECT_EQ(ProfileCacheTools::GetProfileFixturePowerText("Spot"), "700");
    EXPECT_TRUE(app.Quit());
    // The same name gave a power of 700 before the quit, so a null here means that the cache did
    // not outlive the program's libraries.
    EXPECT_EQ(ProfileCacheTools::GetCachedProfile("Spot"), nullptr);
}

namespace {

// Reports an error from Execute() and changes nothing, so Unexecute() has nothing to take back.
class CmdRefused : public CommandBase {
public:
    CmdRefused() : CommandBase(QStringLiteral("Edit Purpose cell")) {}
    void Execute() override { ErrorMsg(QStringLiteral("Unable to set Purpose for fixtures.")); }
    void Unexecute() override {}
};

} // namespace

TEST_F(AppLifeCycleTest, CommandErrorsAreListedInTheCommandErrorDialog)
{
    QString shown;
    QTimer answer;
    answer.setSingleShot(true);
    // The error dialog is modal, so ExecuteCommand() does not return until it is answered. The
    // timer fires inside the dialog's loop, stores the text for the check below and presses OK.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<dlogCommandError*>(QApplication::activeModalWidget())) {
            shown = dialog->findChild<QPlainTextEdit*>("textErrors")->toPlainText();
            dialog->findChild<QPushButton*>("pushOK")->click();
        }
    });
    answer.start(0);
    CommandHistory::ExecuteCommand(std::make_shared<CmdRefused>());
    // Empties the shared history, so that no command of this test is left for a later one.
    CommandHistory::ClearCommandHistory();
    EXPECT_EQ(shown, "Unable to set Purpose for fixtures.\n");
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// ---- the main road: new, save as, quit, reopen ----

TEST_F(AppLifeCycleTest, NewShowSaveAsQuitAndReopen)
{
    start();
    ASSERT_NE(launchWindow(), nullptr);
    // The click runs the whole creation before it returns, so the document can be checked on the
    // next line.
    launchWindow()->pushNew()->click();
    ASSERT_TRUE(app.mDocument);
    EXPECT_EQ(launchWindow(), nullptr);
    windMain* w = app.mDocument;
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Untitled");
    EXPECT_TRUE(CaptionsFit(w)) << "the views' fixed controls at the window's first size";
    const QString untitled = workingFolder() + "/Untitled.orv";
    ASSERT_TRUE(QFileInfo::exists(untitled));
    ASSERT_TRUE(w->TempShowFile());
    EXPECT_EQ(w->TempShowFile()->NativePath(), untitled);
    EXPECT_FALSE(w->OriginalShowFile());
    {
        auto db = connect(untitled);
        // 13 is the version a new show is given. Tests further down write 12 for an older show and
        // 14 for a newer one.
        EXPECT_EQ(integerOf(*db, "SELECT ShowDatabaseVersion FROM VersionInfo WHERE rowID = 1"), 13);
        EXPECT_EQ(integerOf(*db, "SELECT count(*) FROM Systems"), 1);
        auto rs = db->SQLSelect("SELECT System_Number, System_Name FROM Systems");
        ASSERT_TRUE(rs && rs->RecordCount() == 1);
        EXPECT_EQ(rs->IdxField(1)->IntegerValue(), 1);
        EXPECT_EQ(rs->IdxField(2)->StringValue(), "Main");
        // This second connection is closed before the window saves from the same file.
        db->Close();
    }

    prompts.answerFile(showPath("Gala.orv"));
    ASSERT_TRUE(w->DoFileSaveAs());
    // Compares content and not bytes, since two database files can hold the same rows in
    // differently arranged pages.
    EXPECT_EQ(dumpOf(showPath("Gala.orv")), dumpOf(untitled));
    EXPECT_EQ(w->windowTitle(), "Gala");
    EXPECT_EQ(modPreferences::pRecentShowFile, showPath("Gala.orv"));
    EXPECT_FALSE(w->ContentsChanged());

    EXPECT_TRUE(app.Quit());
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(app.mDocument);
    // The working copy goes away with a normal quit; one found at a later start therefore comes
    // from a run that did not end this way.
    EXPECT_FALSE(QFileInfo::exists(untitled));
    EXPECT_FALSE(QFileInfo::exists(WorkingFolder::SharedPath() + "/" + WorkingFolder::LockFileName()))
        << "the next program to start owns the working folder";

    // A new run opens the saved file through a working copy of its own name.
    app.ResetForTests();
    app.SetQuitHandler([this] { ++quits; });
    // Drops the values in memory, so the recent file name shown below has to be read back from the
    // preferences file.
    modPreferences::ResetToDefaults();
    app.Event_Open();
    ASSERT_NE(launchWindow(), nullptr);
    EXPECT_EQ(launchWindow()->textRecentFile()->text(), "Gala.orv");
    launchWindow()->pushLoadRecent()->click();
    ASSERT_TRUE(app.mDocument);
    EXPECT_EQ(app.mDocument->windowTitle(), "Gala");
    EXPECT_TRUE(app.mDocument->IsDatabaseOpen());
    EXPECT_EQ(app.mDocument->OriginalShowFile()->NativePath(), showPath("Gala.orv"));
    // Exactly one working copy, named after the user's file and not "Untitled.orv".
    EXPECT_EQ(workingCopies(), QStringList{"Gala.orv"});
    EXPECT_EQ(integerOf(*app.mDocument->ShowDB(), "SELECT count(*) FROM Systems"), 1);
}

TEST_F(AppLifeCycleTest, AReadOnlyShowOpensAndStaysUntouched)
{
    start();
    const QString path = makeSavedShow("Locked.orv");
    // Set only after the show has been written, since nothing could be stored in the file
    // afterwards.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    const QByteArray before = TestFiles::Bytes(path);

    app.DoOpenDocument(FolderItem(path), false);
    ASSERT_TRUE(app.mDocument);
    const QString copy = app.mDocument->TempShowFile()->NativePath();
    // The source cannot be written, yet its working copy has to be: the insert below goes into the
    // copy.
    EXPECT_TRUE(QFile::permissions(copy) & QFileDevice::WriteOwner);
    ASSERT_TRUE(app.mDocument->ShowDB()->SQLExecute("INSERT INTO Systems (System_Number, System_Name) VALUES (2, 'B')"));
    app.mDocument->MakeShowDocumentDirty();
    prompts.clear();
    DebugLog::Capture log;
    app.mDocument->DoFileSave();
    EXPECT_EQ(prompts.messages(), QStringList{"Save - Overwrite File error :102"});
    EXPECT_TRUE(log.contains("DoFileSave - file exists Delete error: 102"));
    // After a failed save the mark has to stay, or the show could be closed without the question
    // and the edits lost.
    EXPECT_TRUE(app.mDocument->ContentsChanged());

    prompts.answerDialog(Prompts::Button::Alternate); // Don't Save
    app.mDocument->close();
    EXPECT_FALSE(app.mDocument);
    // Neither the failed save nor the close may touch the user's file: its bytes and its missing
    // write permission are both as before.
    EXPECT_EQ(TestFiles::Bytes(path), before);
    EXPECT_FALSE(QFile::permissions(path) & QFileDevice::WriteOwner);
    EXPECT_TRUE(workingCopies().isEmpty());
}

// ---- files that cannot be opened as shows ----

struct OpenFailureCase {
    const char* name;
    const char* content; // "sqlite:N" for a show of stored version N, else raw bytes
    // The texts of the boxes in the order they appear, with empty texts left out.
    QStringList messages;
};

// GoogleTest finds PrintTo() through the type's namespace and uses it to name the case in failure
// output; without it the struct would be printed as raw bytes.
void PrintTo(const OpenFailureCase& c, std::ostream* os) { *os << c.name; }

class OpenFailureTest : public AppLifeCycleTest, public ::testing::WithParamInterface<OpenFailureCase> {};

TEST_P(OpenFailureTest, ReportsAndLeavesNoWindowNorWorkingCopy)
{
    start();
    const OpenFailureCase& c = GetParam();
    QString path = showPath(QString::fromLatin1(c.name) + ".orv");
    const QString content = QString::fromLatin1(c.content);
    if (content.startsWith("sqlite:")) {
        const QString made = makeSavedShow("Source.orv");
        QFile::rename(made, path);
        auto db = connect(path);
        // mid(7) cuts off "sqlite:", so "sqlite:14" stores version 14.
        ASSERT_TRUE(db->SQLExecute("UPDATE VersionInfo SET ShowDatabaseVersion = " + content.mid(7) + " WHERE rowID = 1"));
        if (content == "sqlite:0") {
            ASSERT_TRUE(db->SQLExecute("DELETE FROM VersionInfo"));
        }
        db->Close();
    } else {
        // The file is closed when this block ends, so its content is on disk before the bytes are
        // read below.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(c.content);
    }
    const QByteArray before = TestFiles::Bytes(path);
    // Making the source file may have shown boxes of its own; only those of the failed open are to
    // be compared.
    prompts.clear();
    ASSERT_NE(launchWindow(), nullptr);
    prompts.answerFile(path);
    launchWindow()->pushLoad()->click(); // the newer-version warning is cancelled
    // Lets work that the click has queued run before the windows are checked.
    QCoreApplication::processEvents();

    QStringList shown = prompts.messages();
    shown.removeAll(QString());
    EXPECT_EQ(shown, c.messages);
    EXPECT_FALSE(app.mDocument);
    EXPECT_TRUE(workingCopies().isEmpty());
    EXPECT_EQ(TestFiles::Bytes(path), before);
    // The program goes on with a launch window, never the bug reporter; it names
    // the file that Load Recent now opens.
    ASSERT_NE(launchWindow(), nullptr);
    // The file counts as the recent one although it could not be opened.
    EXPECT_EQ(modPreferences::pRecentShowFile, path);
    EXPECT_EQ(launchWindow()->textRecentFile()->text(), QString::fromLatin1(c.name) + ".orv");
    EXPECT_TRUE(launchWindow()->pushLoadRecent()->isEnabled());
    // No exit code means that the failure was reported as a message and did not go down the path
    // of a fatal exception.
    EXPECT_TRUE(exitCodes.isEmpty());
}

// The case name becomes part of the test name and of the file name, so it has to be unique and
// made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenFailureTest,
    ::testing::Values(OpenFailureCase{"NotSQLite",
                                      "this is not a database, only some text that is long enough to be read",
                                      {"Show Database Error: 26\n\nfile is not a database", "Unable to load Show Document."}},
                      OpenFailureCase{"Version14", "sqlite:14", {"Show document created with an newer software version."}}),
    [](const ::testing::TestParamInfo<OpenFailureCase>& info) { return std::string(info.param.name); });

TEST_F(AppLifeCycleTest, AShowWithoutAVersionOpensAfterTheCorruptionMessage)
{
    start();
    const QString path = makeSavedShow("NoVersion.orv");
    {
        auto db = connect(path);
        // Removes the row instead of writing a 0, so the version query finds nothing at all.
        ASSERT_TRUE(db->SQLExecute("DELETE FROM VersionInfo"));
        db->Close();
    }
    prompts.clear();
    app.DoOpenDocument(FolderItem(path), false);
    EXPECT_EQ(prompts.messages(), QStringList{"Was not able to get version information.\nThe Show document may be corrupt."});
    ASSERT_TRUE(app.mDocument);
    EXPECT_TRUE(app.mDocument->isVisible());
    // The console format is a column of the deleted row, so the show falls back to 0.
    EXPECT_EQ(app.mDocument->GetConsoleDataFormat(), 0);
}

TEST_F(AppLifeCycleTest, ANewerShowOpenedAfterTheWarningKeepsItsFileForSave)
{
    start();
    const QString path = makeSavedShow("Newer.orv");
    {
        auto db = connect(path);
        // One above the 13 that a new show gets, which is enough to bring up the warning.
        ASSERT_TRUE(db->SQLExecute("UPDATE VersionInfo SET ShowDatabaseVersion = 14 WHERE rowID = 1"));
        db->Close();
    }
    // The warning has to be answered with Open explicitly; left unanswered, it counts as cancelled
    // and no document opens.
    prompts.answerDialog(Prompts::Button::Action); // Open
    app.DoOpenDocument(FolderItem(path), false);
    ASSERT_TRUE(app.mDocument);
    ASSERT_TRUE(app.mDocument->OriginalShowFile());
    EXPECT_EQ(app.mDocument->OriginalShowFile()->NativePath(), path);
    // The warning told the user not to save; Save still goes to the show's own file.
    ASSERT_TRUE(app.mDocument->ShowDB()->SQLExecute("INSERT INTO Systems (System_Number, System_Name) VALUES (2, 'B')"));
    app.mDocument->MakeShowDocumentDirty();
    prompts.clear();
    app.mDocument->DoFileSave();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_FALSE(app.mDocument->ContentsChanged());
    auto db = connect(path);
    // The system the show was saved with, plus the one inserted above.
    EXPECT_EQ(integerOf(*db, "SELECT count(*) FROM Systems"), 2);
    // The save copies the newer version number unchanged and does not lower it to 13.
    EXPECT_EQ(integerOf(*db, "SELECT ShowDatabaseVersion FROM VersionInfo WHERE rowID = 1"), 14);
}

// ---- saving that fails ----

TEST_F(AppLifeCycleTest, AFailingSaveKeepsTheOldFileAndTheChangedMark)
{
    start();
    const QString path = makeSavedShow("Busy.orv");
    app.DoOpenDocument(FolderItem(path), false);
    ASSERT_TRUE(app.mDocument);
    windMain* w = app.mDocument;
    const QByteArray before = TestFiles::Bytes(path);
    w->MakeShowDocumentDirty();

    // Another thread's transaction is open: nothing half-done is ever saved. The
    // thread stays alive while the save runs (its end would roll the transaction back).
    std::latch opened(1), saved(1);
    std::thread other([db = w->ShowDB(), &opened, &saved] {
        db->BeginTransaction();
        db->SQLExecute("INSERT INTO Systems (System_Number, System_Name) VALUES (7, 'Half')");
        opened.count_down();
        saved.wait();
    });
    // Without this wait the save could run before the transaction begins, and would succeed.
    opened.wait();
    prompts.clear();
    EXPECT_FALSE(w->DoFileSave());
    // Has to come before join(): the thread waits for this latch, so joining first would hang the
    // test.
    saved.count_down();
    other.join();
    ASSERT_FALSE(prompts.messages().isEmpty());
    EXPECT_TRUE(prompts.messages().last().startsWith("Save File error : ")) << prompts.messages().last().toStdString();
    EXPECT_EQ(TestFiles::Bytes(path), before);
    EXPECT_TRUE(w->ContentsChanged());
    // No partly written file may be left beside the user's show.
    EXPECT_TRUE(QDir(home.path() + "/shows").entryList({"*.part-*"}, QDir::Files).isEmpty());
}

// A copy that fails part-way, as onto a full disk: every file in the folder is
// left byte for byte as it was, with nothing beside it, and the show stays
// changed. The box gives the copy's code right after the colon, and the log
// line says whether a file was there. With room again the same save stores
// the whole show.
struct FailedCopyCase {
    const char* name;
    bool saveAs;
    bool userFileGone;    // the user's file deleted outside the program first
    const char* saveAsTo; // the file chosen in the Save As dialog
    bool saveAsToThere;   // that file is an older show already there
    // Text before the error code, which the test appends: with code N the box has to read "Save
    // File error :N".
    const char* message;
    // Start of the log line, also completed with the error code.
    const char* logLine;
    bool changedBefore = true; // the show was marked changed before the save
};

void PrintTo(const FailedCopyCase& c, std::ostream* os) { *os << c.name; }

class FailedCopyTest : public AppTestFixture, public ::testing::WithParamInterface<FailedCopyCase> {};

TEST_P(FailedCopyTest, ASaveWhoseCopyFailsKeepsEveryFileAsItWasAndTheShowChanged)
{
    const FailedCopyCase& c = GetParam();
    start();
    // Made before the folder is listed, so its bytes are among those that have to survive the
    // failed save.
    if (c.saveAsToThere)
        makeSavedShow(c.saveAsTo);
    const QString path = makeSavedShow("Guarded.orv");
    app.DoOpenDocument(FolderItem(path), false);
    ASSERT_TRUE(app.mDocument);
    // Deleted only after the open, so the working copy is the one place that still holds the show.
    if (c.userFileGone) {
        ASSERT_TRUE(QFile::remove(path));
    }
    const QDir shows(home.path() + "/shows");
    // Hidden and system entries are listed too, so a leftover under a dotted name would not go
    // unnoticed.
    const QStringList filesBefore = shows.entryList(QDir::Files | QDir::Hidden | QDir::System);
    QMap<QString, QByteArray> bytesBefore;
    for (const QString& name : filesBefore)
        bytesBefore[name] = TestFiles::Bytes(shows.filePath(name));
    auto db = app.mDocument->ShowDB();
    // The show grows far past the limit below; what a save writes into the
    // working copy first stays in its earlier pages, below the limit.
    const qint64 limit = QFileInfo(db->DatabaseFile()).size() + 256 * 1024;
    // 16 blobs of 65536 bytes make 1 MiB, while the limit leaves only 256 KiB above the old size,
    // so copying the show cannot finish.
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE Ballast (b BLOB)"));
    for (int i = 0; i < 16; ++i)
        ASSERT_TRUE(db->SQLExecute("INSERT INTO Ballast VALUES (zeroblob(65536))"));
    // Set by hand because the rows were written straight into the database; the mark then depends
    // on the case alone.
    app.mDocument->SetContentsChanged(c.changedBefore);
    prompts.clear();
    DebugLog::Capture log;
    const QString target = c.saveAs ? showPath(c.saveAsTo) : path;
    // Both attempts go through this lambda, so the second repeats the first exactly. For Save As
    // it queues the file answer on each call.
    auto save = [&] {
        if (!c.saveAs)
            return app.mDocument->DoFileSave();
        prompts.answerFile(target);
        return app.mDocument->DoFileSaveAs();
    };
    {
        // The folder runs out of room part-way, as a full disk does (root included).
        FileSizeLimit full(static_cast<rlim_t>(limit));
        // Without a limit in force the save would succeed and the test would prove nothing. The
        // limit covers this block only.
        ASSERT_TRUE(full.Active());
        EXPECT_FALSE(save());
    }
    // The expected box and log line are built from this code, so it has to be read before the
    // second save.
    const int64_t code = db->FileErrorCode();
    EXPECT_NE(code, 0);
    EXPECT_EQ(prompts.messages(), QStringList{c.message + QString::number(code)});
    EXPECT_TRUE(log.contains(c.logLine + QString::number(code))) << log.lines().join('\n').toStdString();
    // What the save stored into the working copy first marks nothing changed
    // that was not: a failed save leaves the mark as it found it.
    EXPECT_EQ(app.mDocument->ContentsChanged(), c.changedBefore);
    // A failed Save As must not tie the show to the file that was chosen; it still belongs to the
    // one it was opened from.
    EXPECT_EQ(app.mDocument->OriginalShowFile()->NativePath(), path);
    EXPECT_EQ(shows.entryList(QDir::Files | QDir::Hidden | QDir::System), filesBefore);
    for (const QString& name : filesBefore)
        EXPECT_EQ(TestFiles::Bytes(shows.filePath(name)), bytesBefore[name]) << name.toStdString();

    // With room again the same save stores the whole show, and only the show.
    EXPECT_TRUE(save());
    EXPECT_FALSE(app.mDocument->ContentsChanged());
    auto saved = connect(target);
    EXPECT_EQ(integerOf(*saved, "SELECT count(*) FROM Ballast"), 16);
    EXPECT_EQ(saved->SQLSelect("PRAGMA integrity_check")->IdxField(1)->StringValue(), "ok");
    saved->Close();
    QStringList filesAfter = filesBefore;
    // A name is added in two kinds of case: Save As to a new file, and a save that puts back the
    // user's deleted file, which was already missing when filesBefore was taken.
    if (!filesAfter.contains(QFileInfo(target).fileName()))
        filesAfter << QFileInfo(target).fileName();
    // entryList() returns sorted names, so the appended one has to be moved to its place before
    // the lists can be equal.
    filesAfter.sort();
    EXPECT_EQ(shows.entryList(QDir::Files | QDir::Hidden | QDir::System), filesAfter);
}

// The last field is left out where the show starts as changed, its default; the two unchanged
// cases pass false. Saving over "Guarded.orv" leaves saveAsToThere false because the test makes
// that file in any case.
INSTANTIATE_TEST_SUITE_P(
    AppLifeCycle, FailedCopyTest,
    ::testing::Values(FailedCopyCase{"SaveOverTheUsersFile", false, false, "", false,
                                     "Save File error :", "DoFileSave - file exists CopyFileTo error: "},
                      FailedCopyCase{"SaveWhereTheUsersFileWasDeleted", false, true, "", false,
                                     "Save File error :", "DoFileSave - file does not exist CopyFileTo error: "},
                      FailedCopyCase{"SaveAsOverTheShowsOwnFile", true, false, "Guarded.orv", false,
                                     "Save As File error :", "DoFileSaveAs - file exists CopyFileTo error: "},
                      FailedCopyCase{"SaveAsOverAnotherShow", true, false, "Older.orv", true,
                                     "Save As File error :", "DoFileSaveAs - file exists CopyFileTo error: "},
                      FailedCopyCase{"SaveAsToANewFile", true, false, "New.orv", false,
                                     "Save As File error :", "DoFileSaveAs - file does not exist CopyFileTo error: "},
                      FailedCopyCase{"SaveOfAnUnchangedShow", false, false, "", false,
                                     "Save File error :", "DoFileSave - file exists CopyFileTo error: ", false},
                      FailedCopyCase{"SaveAsOfAnUnchangedShow", true, false, "New.orv", false,
                                     "Save As File error :", "DoFileSaveAs - file does not exist CopyFileTo error: ", false}),
    [](const ::testing::TestParamInfo<FailedCopyCase>& info) { return std::string(info.param.name); });

// ---- rebuild ----

TEST_F(AppLifeCycleTest, RebuildLeavesNoFreePagesAndTheUsersFileUnchanged)
{
    start();
    const QString path = makeSavedShow("Big.orv");
    app.DoOpenDocument(FolderItem(path), false);
    ASSERT_TRUE(app.mDocument);
    auto db = app.mDocument->ShowDB();
    // 50 blobs of 8192 bytes fill about 400 KiB. Dropping the table leaves those pages in the file
    // as free pages, which the rebuild has to remove.
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE Scratch (x BLOB)"));
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(db->SQLExecute("INSERT INTO Scratch VALUES (zeroblob(8192))"));
    ASSERT_TRUE(db->SQLExecute("DROP TABLE Scratch"));
    // Confirms the starting point; with no free pages the check after the rebuild would pass
    // without showing anything.
    ASSERT_GT(integerOf(*db, "PRAGMA freelist_count"), 0);
    const QString copy = db->DatabaseFile();
    // Lets go of the test's own handle, so that it does not keep the database object alive while
    // the rebuild closes and reopens the file.
    db.reset();
    const QByteArray before = TestFiles::Bytes(path);

    app.RebuildDocument(false);
    ASSERT_TRUE(app.mDocument);
    EXPECT_EQ(app.mDocument->ShowDB()->DatabaseFile(), copy);
    EXPECT_EQ(integerOf(*app.mDocument->ShowDB(), "PRAGMA freelist_count"), 0);
    EXPECT_EQ(app.mDocument->OriginalShowFile()->NativePath(), path);
    EXPECT_EQ(app.mDocument->windowTitle(), "Big");
    // The rebuilt content is only in the working copy so far, so the show counts as changed until
    // it is saved.
    EXPECT_TRUE(app.mDocument->ContentsChanged());
    EXPECT_EQ(TestFiles::Bytes(path), before);
}

TEST_F(AppLifeCycleTest, ARebuildWhoseReopenFailsKeepsTheWorkingCopy)
{
    start();
    const QString path = makeSavedShow("Fragile.orv");
    app.DoOpenDocument(FolderItem(path), false);
    ASSERT_TRUE(app.mDocument);
    // Noted now, because no document is left to ask after the failed reopen.
    const QString copy = app.mDocument->ShowDB()->DatabaseFile();
    // The reopen meets a show it must refuse; the user's edits stay on disk.
    ASSERT_TRUE(app.mDocument->ShowDB()->SQLExecute("UPDATE VersionInfo SET ShowDatabaseVersion = 14 WHERE rowID = 1"));
    app.RebuildDocument(false); // the newer-version warning is cancelled
    EXPECT_FALSE(app.mDocument);
    // The copy may hold edits that were never saved, so it has to outlive the window when the
    // rebuilt show cannot be opened again.
    EXPECT_TRUE(QFileInfo::exists(copy));
}

TEST_F(AppLifeCycleTest, RebuildWithoutAShowSaysSo)
{
    start();
    // Called directly, the rebuild reports the missing show; the menu command of the same name
    // stays silent when no show is open, as a test below checks.
    app.RebuildDocument(true);
    EXPECT_EQ(prompts.messages(), QStringList{"No Show Document."});
}

// ---- closing ----

TEST_F(AppLifeCycleTest, CancelInTheSaveQuestionStopsTheQuit)
{
    start();
    app.CreateNewDocument();
    ASSERT_TRUE(app.mDocument);
    app.mDocument->MakeShowDocumentDirty();
    prompts.answerDialog(Prompts::Button::Cancel);
    EXPECT_FALSE(app.Quit());
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(app.mDocument);
    // The question comes before the libraries are closed, so after a cancelled quit the program
    // can go on using them.
    EXPECT_TRUE(app.profileDB() && app.profileDB()->IsConnected());
}

TEST_F(AppLifeCycleTest, QuittingClosesTheProfileAndGoboLibrariesAndLeavesTheConsoleLibraryToTheProcess)
{
    start();
    // Handles are taken before the quit, so the state of each connection can still be asked when
    // the application is done with it.
    const auto profiles = app.profileDB();
    const auto gobos = app.goboDB();
    const auto consoles = app.controlDB();
    ASSERT_TRUE(profiles && gobos && consoles);
    EXPECT_TRUE(app.Quit());
    EXPECT_FALSE(profiles->IsConnected());
    EXPECT_FALSE(gobos->IsConnected());
    EXPECT_TRUE(consoles->IsConnected());
    // Still the same object, not one opened anew by asking for it.
    EXPECT_EQ(app.controlDB(), consoles);
}

// The libraries belong to the main thread: a worker's exception leaves them
// open until the main thread reports it, and closes them there.
TEST_F(AppLifeCycleTest, AWorkersFatalExceptionClosesTheLibrariesOnTheMainThread)
{
    start();
    const auto profiles = app.profileDB();
    DebugLog::Capture log;
    // EventGuard catches the exception on the worker. Leaving a std::thread function, an exception
    // would end the whole process.
    std::thread worker([] { EventGuard::Run(QStringLiteral("worker"), [] { throw IOException(QStringLiteral("disk gone")); }); });
    worker.join();
    // The worker has ended, but the main thread has run no events yet, so the libraries still have
    // to be open. qWaitFor() below runs the events that close them.
    EXPECT_TRUE(profiles->IsConnected());
    EXPECT_FALSE(log.lines().contains("Fatal Exception Occured - profileDB closed."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !exitCodes.isEmpty(); }, 2000));
    EXPECT_FALSE(profiles->IsConnected());
    EXPECT_TRUE(log.lines().contains("Fatal Exception Occured - profileDB closed."));
    EXPECT_EQ(exitCodes, QList<int>{1});
}

TEST_F(AppLifeCycleTest, AFatalExceptionRollsTheShowAndLibrariesBackAndEndsWithCode1)
{
    start();
    app.CreateNewDocument();
    ASSERT_TRUE(app.mDocument);
    auto show = app.mDocument->ShowDB();
    auto profiles = app.profileDB();
    ASSERT_TRUE(profiles->BeginTransaction());
    // Deleted inside an open transaction, so the row comes back only if the fatal path rolls back
    // and does not commit.
    ASSERT_TRUE(profiles->SQLExecute("DELETE FROM VersionInfo"));
    DebugLog::Capture log;
    // Run() returns false when the function it was given has thrown.
    EXPECT_FALSE(EventGuard::Run("test", [] { throw NilObjectException("boom"); }));
    EXPECT_EQ(exitCodes, QList<int>{1});
    const QStringList lines = log.lines();
    const qsizetype s = lines.indexOf("Fatal Exception Occured - showDB closed.");
    const qsizetype p = lines.indexOf("Fatal Exception Occured - profileDB closed.");
    const qsizetype g = lines.indexOf("Fatal Exception Occured - goboDB closed.");
    // indexOf() gives -1 for a missing line. With s at least 0 and s < p < g, all three lines are
    // there and in the order show, profiles, gobos.
    EXPECT_TRUE(s >= 0 && s < p && p < g) << lines.join('\n').toStdString();
    EXPECT_FALSE(show->IsConnected());
    // A fresh connection sees what is on disk, not what the closed one may have held.
    auto reopened = connect(libraryFolder() + "/FixtureProfiles.plib");
    EXPECT_EQ(integerOf(*reopened, "SELECT count(*) FROM VersionInfo"), 1);
}

// ---- menus ----

TEST_F(AppLifeCycleTest, ShowItemsAreDisabledAndIdleWhileNoShowIsOpen)
{
    start();
    auto bar = MenuBar1::ImplicitInstance();
    // The launch window has to be closed first: while it is open, New Show is disabled as well,
    // and the checks below would fail.
    launchWindow()->close();
    app.Event_EnableMenuItems();
    for (const char* name : {"FileRebuildShowDocument", "FilePreferences", "ManageFixtureProfileLibrary", "ImportTextFile"})
        EXPECT_FALSE(bar->FindItem(name)->Enabled) << name;
    EXPECT_TRUE(bar->FindItem("FileNewShow")->Enabled);
    EXPECT_TRUE(bar->FindItem("FileAbout")->Enabled);
    prompts.clear();
    // True although no show is open: the command is known and run, but it does nothing and shows
    // no box.
    EXPECT_TRUE(MenuHandlerTable::Application().Run("FileRebuildShowDocument"));
    EXPECT_TRUE(MenuHandlerTable::Application().Run("FilePreferences"));
    EXPECT_TRUE(prompts.shown().isEmpty());

    app.CreateNewDocument();
    app.Event_EnableMenuItems();
    for (const char* name : {"FileRebuildShowDocument", "FilePreferences", "FileOpenShow", "HelpMenuHelpCheckForUpdates"})
        EXPECT_TRUE(bar->FindItem(name)->Enabled) << name;
}

// The Help menu's check weighs the offer against the program's own stage and version.
TEST_F(AppLifeCycleTest, TheUpdateCheckIsOnlyForAReleaseOfTheProgram)
{
    // The application object is shared by all tests in the process, so its stage is put back at
    // the end.
    const int stage = app.StageCode;
    for (const int code : {2, 3}) {
        SCOPED_TRACE(code);
        prompts.clear();
        app.StageCode = code;
        app.ManualCheckForUpdates();
        // Stage 3 passes the check and gets as far as the connection, which fails here; stage 2 is
        // turned away because of its stage.
        EXPECT_EQ(prompts.messages(),
                  QStringList{code == 3 ? "Unable to connect to the Orvane website."
                                        : "Check for updates is only available for release application versions."});
    }
    app.StageCode = stage;
}

TEST_F(AppLifeCycleTest, TheLaunchWindowDisablesTheShowCommands)
{
    start();
    ASSERT_NE(launchWindow(), nullptr);
    auto bar = MenuBar1::ImplicitInstance();
    app.Event_EnableMenuItems();
    // New Show and Open Show are off too, since the launch window has its own buttons for them; a
    // tool that needs no show stays on.
    for (const char* name : {"FileOpenShow", "FileNewShow", "FilePageSetup", "FileRebuildShowDocument"})
        EXPECT_FALSE(bar->FindItem(name)->Enabled) << name;
    EXPECT_TRUE(bar->FindItem("UtilitiesDIPSwitchCalculator")->Enabled);
}

TEST_F(AppLifeCycleTest, ACancelledLoadLeavesTheLaunchWindowClosedAndTheProgramQuitsWithItsLastWindow)
{
    start();
    ASSERT_NE(launchWindow(), nullptr);
    // The application's own loop runs, as it does when a user presses the
    // button: only then does the last window's close count.
    QTimer::singleShot(0, [this] { launchWindow()->pushLoad()->click(); }); // the open dialog is cancelled
    // The test's quit handler only counts, so something else has to end the loop. The click is
    // queued at 0 ms, and 100 ms leaves it time to close the window and be counted.
    QTimer::singleShot(100, [] {
        // Its aboutToQuit would close the program object.
        QCoreApplication::instance()->blockSignals(true);
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    // Has to be undone once the loop has ended, or the application object would stay silent for
    // every later test.
    QCoreApplication::instance()->blockSignals(false);
    EXPECT_EQ(launchWindow(), nullptr);
    EXPECT_FALSE(app.mDocument);
    EXPECT_EQ(quits, 1);
}

TEST_F(AppLifeCycleTest, HelpMenuListsTheGuideThenTheVisibleHelpEntries)
{
    // The help folder is filled before start(), because the menu entries are made from what is
    // found there during the start.
    QDir().mkpath(home.path() + "/program/Help/Topics");
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(home.path() + "/program/Help/Guide.pdf").open(QIODevice::WriteOnly);
    QFile(home.path() + "/program/Help/.hidden").open(QIODevice::WriteOnly);
    start();
    auto help = MenuBar1::ImplicitInstance()->FindItem("HelpApplicationName");
    QStringList captions;
    for (const auto& item : help->Children())
        captions << item->Text;
    EXPECT_EQ(captions, (QStringList{"Online User Guide...", "Guide.pdf", "Topics"}));
}

TEST(AppPopupTest, TheLastMatchingRowWinsAndCaseIsIgnored)
{
    QComboBox popup;
    popup.addItems({"A", "B", "a"});
    const App& app = App::instance();
    // Rows 0 ("A") and 2 ("a") both match when case is ignored, and the later one, 2, is returned.
    // No match and an empty popup give -1, while a null popup throws.
    EXPECT_EQ(app.GetPopupItem(&popup, "a"), 2);
    EXPECT_EQ(app.GetPopupItem(&popup, "A"), 2);
    EXPECT_EQ(app.GetPopupItem(&popup, "C"), -1);
    QComboBox empty;
    EXPECT_EQ(app.GetPopupItem(&empty, "A"), -1);
    EXPECT_THROW(app.GetPopupItem(nullptr, "A"), NilObjectException);
}

} // namespace

namespace {

// ---- in-place upgrades of early shows ----

TEST_F(AppLifeCycleTest, TheFirstInPlaceUpgradeLinksChannelEntriesToTheirPreset)
{
    start();
    windMain* w = app.CreateNewDocument();
    ASSERT_NE(w, nullptr);
    SQLiteDatabase& db = *w->ShowDB();
    // The current table already has the PresetRowID column, so it is replaced by one without it,
    // as the upgrade expects.
    ASSERT_TRUE(db.SQLExecute("DROP TABLE PresetData_PresetInfo"));
    ASSERT_TRUE(
        db.SQLExecute("CREATE TABLE PresetData_PresetInfo (IsChannelEntry Boolean, PresetType varchar, PresetID varchar)"));
    // Only row 2 is a channel entry with a matching preset: same type and ID as row 1, so it gets
    // PresetRowID 1. Row 3 finds no "Other" preset, and rows 1 and 4 are no channel entries, which
    // leaves three nulls. The doubled quote stores O'Neil, a name that needs quoting in SQL.
    ASSERT_TRUE(db.SQLExecute("INSERT INTO PresetData_PresetInfo VALUES (0, 'Focus', 'O''Neil'), (1, 'Focus', 'O''Neil'),"
                              " (1, 'Focus', 'Other'), (0, 'Beam', '2')"));
    ASSERT_TRUE(db.SQLExecute("UPDATE VersionInfo SET ShowDatabaseVersion = 1 WHERE rowID = 1"));
    prompts.clear();
    w->UpdateShowDatabaseFromVersion_1();
    EXPECT_EQ(prompts.messages(), QStringList{"Show Document database updated to v2"});
    EXPECT_EQ(integerOf(db, "SELECT PresetRowID FROM PresetData_PresetInfo WHERE rowid = 2"), 1);
    EXPECT_EQ(integerOf(db, "SELECT count(*) FROM PresetData_PresetInfo WHERE PresetRowID IS NULL"), 3);
    EXPECT_EQ(integerOf(db, "SELECT ShowDatabaseVersion FROM VersionInfo WHERE rowID = 1"), 2);

    // Run again: the column is there already, so nothing changes.
    prompts.clear();
    w->UpdateShowDatabaseFromVersion_1();
    // Only the start of the text is compared; what follows the last line break is left open.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(
        prompts.messages().first().startsWith("Show Document Database Update Error.\nUnable to add columns - PresetRowID.\n"));
    EXPECT_EQ(integerOf(db, "SELECT ShowDatabaseVersion FROM VersionInfo WHERE rowID = 1"), 2);
}

TEST_F(AppLifeCycleTest, TheSecondInPlaceUpgradeAddsTheVariableValueColumnOnce)
{
    start();
    windMain* w = app.CreateNewDocument();
    ASSERT_NE(w, nullptr);
    SQLiteDatabase& db = *w->ShowDB();
    // The option table of a version 2 document, which later versions no longer hold.
    ASSERT_TRUE(db.SQLExecute("CREATE TABLE Profile_ProfileOptions (OptionName varchar)"));
    ASSERT_TRUE(db.SQLExecute("UPDATE VersionInfo SET ShowDatabaseVersion = 2 WHERE rowID = 1"));
    prompts.clear();
    w->UpdateShowDatabaseFromVersion_2();
    EXPECT_EQ(prompts.messages(), QStringList{"Show Document database updated to v2"});
    // The table is empty, so only the success of the query counts: it fails if the column is
    // missing.
    EXPECT_TRUE(db.SQLExecute("SELECT Option_IsAVariableValue FROM Profile_ProfileOptions"));
    // The opening path's own step from version 2 still runs on it.
    EXPECT_EQ(integerOf(db, "SELECT ShowDatabaseVersion FROM VersionInfo WHERE rowID = 1"), 2);

    prompts.clear();
    // The version is still 2, yet the column exists by now, so adding it again fails and is
    // reported.
    w->UpdateShowDatabaseFromVersion_2();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith(
        "Show Document Database Update Error.\nUnable to add columns - Option_IsAVariableValue.\n"));
}

// ---- upgrade at opening ----

TEST_F(AppLifeCycleTest, AnOlderShowIsAnnouncedUpgradedAndForgetsItsFile)
{
    start();
    const QString path = makeSavedShow("Old.orv");
    {
        auto db = connect(path);
        // One step below the current 13, so a single upgrade step is enough to open the show.
        ASSERT_TRUE(db->SQLExecute("UPDATE VersionInfo SET ShowDatabaseVersion = 12 WHERE rowID = 1"));
        db->Close();
    }
    // A show opens only when its upgrade reaches the current version.
    ShowDBTools::SetUpgradeStep(12, [] {
        // Raises only the version number, which is all that is needed here, as the tables of this
        // file are already current. Its result tells the upgrade whether the step succeeded.
        return ShowDBTools::GetShowDB()->SQLExecute("UPDATE VersionInfo SET ShowDatabaseVersion = 13 WHERE rowID = 1");
    });
    prompts.clear();
    app.DoOpenDocument(FolderItem(path), false);
    // Placed before the first ASSERT, which could leave the test early and keep the replaced step
    // in force.
    ShowDBTools::RegisterUpgradeSteps(); // the program's own steps again, for the tests after this one
    ASSERT_TRUE(app.mDocument);
    const QStringList shown = prompts.messages();
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown.first(), "Show Document created with an earlier software version.\nDocument will be updated.");
    // With no original file kept, a plain save has no old show to overwrite with the upgraded one.
    EXPECT_FALSE(app.mDocument->OriginalShowFile());
    EXPECT_TRUE(app.mDocument->ContentsChanged());
}

// ---- profiles reconciled at opening ----

// The rig grid shows the library's profile values; a profile the open copies
// into the library fills it again, also when the grid was filled before.
TEST_F(AppLifeCycleTest, AProfileTheOpenCopiesIntoTheLibraryShowsInTheRigGrid)
{
    start();
    const QString path = makeSavedShow("Reconciled.orv");
    {
        auto db = connect(path);
        // The profile exists only in the show, and the fixture refers to it by name, so the open
        // has to copy it into the library before a weight can be found.
        ASSERT_TRUE(db->SQLExecute("INSERT INTO Profile_FixtureProfiles (Name, Physical_Weight_Metric, "
                                   "Physical_Weight_Imperial) VALUES ('WashB', 7, 15)"));
        ASSERT_TRUE(db->SQLExecute("INSERT INTO Fixtures (Channel, FixtureType) VALUES (1, 'WashB')"));
        db->Close();
    }
    // Set before the open, so that the grid has a Weight column when the window is filled.
    modPreferences::pMainWinColumns = QStringLiteral("Channel,Weight");
    prompts.clear();
    app.DoOpenDocument(FolderItem(path), false);
    ASSERT_TRUE(app.mDocument);
    EXPECT_TRUE(prompts.messages().contains("1 Profiles added to Profile Library."))
        << prompts.messages().join('\n').toStdString();
    cntRigData& rig = *app.mDocument->RigDataView();
    const int64_t weight = rig.GetFixturesListColumnByName(QStringLiteral("Weight"));
    ASSERT_GE(weight, 0);
    ASSERT_EQ(rig.listFixture()->Rows(), 1);
    const QString shown = rig.listFixture()->CellText(0, weight);
    // The profile holds 7 metric and 15 imperial; either is right, depending on the unit in use.
    EXPECT_TRUE(shown == "7 kg" || shown == "15 lbs") << shown.toStdString();
}

// ---- a left-over working copy of the chosen name ----

TEST_F(AppLifeCycleTest, ALeftOverCopyOfTheChosenNameEndsTheOpenAndStaysWithItsJournal)
{
    start();
    const QString path = makeSavedShow("Hamlet.orv");
    // What a run that ended in the middle of a write left of a show of that name.
    QDir().mkpath(workingFolder());
    const QString leftOver = workingFolder() + "/Hamlet.orv";
    ASSERT_TRUE(QFile::copy(path, leftOver));
    {
        auto db = connect(leftOver);
        ASSERT_TRUE(db->SQLExecute("INSERT INTO Systems (System_Number, System_Name) VALUES (2, 'Unsaved')"));
        db->Close();
    }
    const QString journal = leftOver + "-journal";
    // Written after the connection is closed, and later compared as plain bytes: SQLite looks for
    // a journal of this name when it opens a database and could act on it.
    TestFiles::Write(journal, "hot journal");
    const QByteArray before = TestFiles::Bytes(leftOver);
    prompts.clear();
    prompts.answerFile(path);
    DebugLog::Capture log;
    ASSERT_NE(launchWindow(), nullptr);
    QTest::mouseClick(launchWindow()->pushLoad(), Qt::LeftButton);

    // Two boxes in this order: the copy that met the existing file, then the load that was given
    // up because of it.
    EXPECT_EQ(prompts.messages(),
              (QStringList{"File Error : Code 17" + fw::EndOfLine() + "CopyToTempFile-inSourceFile.CopyFileTo",
                           "Unable to load Show Document."}));
    EXPECT_TRUE(log.contains("CopyToTempFile - File Error : 17 inSourceFile = " + path + " tempFolder = " + workingFolder()))
        << log.lines().join('\n').toStdString();
    EXPECT_FALSE(app.mDocument);
    // Nothing of the earlier run's copy was touched: its unsaved row and the
    // journal that belongs to it are there for the next start to offer.
    EXPECT_EQ(TestFiles::Bytes(leftOver), before);
    EXPECT_EQ(TestFiles::Bytes(journal), QByteArray("hot journal"));
}

// ---- new show ----

TEST_F(AppLifeCycleTest, ALeftOverUntitledIsReplacedByTheNewShow)
{
    start();
    QDir().mkpath(workingFolder());
    QFile old(workingFolder() + "/Untitled.orv");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("left over");
    old.close();
    // It may be the only copy of a show never saved: the user is asked first.
    prompts.answerDialog(Prompts::Button::Cancel);
    // Cancel answers the question about the left-over file and not New Show itself, so a document
    // is still created.
    ASSERT_NE(app.CreateNewDocument(), nullptr);
    EXPECT_TRUE(prompts.lastDialog().message.endsWith("File : Untitled.orv"));
    auto db = connect(workingFolder() + "/Untitled.orv");
    // The old file was plain text, so a readable Systems table shows that a real database took its
    // place.
    EXPECT_EQ(integerOf(*db, "SELECT count(*) FROM Systems"), 1);
}

// A working copy that cannot be created ends the program after its message; no
// show was open then, the earlier one having been closed first.
TEST_F(AppLifeCycleTest, ANewShowWhoseFileCannotBeCreatedQuitsTheProgram)
{
    start();
    QDir().mkpath(workingFolder());
    // A link to a target in a folder that does not exist: the name is taken, but no file can be
    // created through it.
    ASSERT_TRUE(QFile::link(home.path() + "/no such folder/target.orv", workingFolder() + "/Untitled.orv"));
    EXPECT_EQ(app.CreateNewDocument(), nullptr);
    EXPECT_EQ(prompts.messages(), QStringList{"Show Database Error\n\nThere was an error when creating the database."});
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(app.mDocument, nullptr);
}

// A working folder with no room left, as a full disk: one box, no window, no
// empty working copy, and the program goes on with the launch window, as an
// open on that disk does.
TEST_F(AppLifeCycleTest, ANewShowOnAFullWorkingFolderOpensNothingAndGoesBackToTheLaunchWindow)
{
    start();
    ASSERT_NE(launchWindow(), nullptr);
    // Closed beforehand, so that finding a launch window at the end proves it was opened again.
    launchWindow()->close();
    prompts.clear();
    {
        // With a limit of 0 no file can grow at all, so the very first write into the new show
        // fails.
        FileSizeLimit full(0);
        ASSERT_TRUE(full.Active());
        EXPECT_EQ(app.CreateNewDocument(), nullptr);
    }
    ASSERT_EQ(prompts.messages().size(), 1) << prompts.messages().join('|').toStdString();
    EXPECT_TRUE(prompts.messages().first().startsWith("Show VersionInfo Database Error\n"))
        << prompts.messages().first().toStdString();
    EXPECT_EQ(app.mDocument, nullptr);
    // The pattern also covers files SQLite puts beside the database, such as
    // "Untitled.orv-journal".
    EXPECT_EQ(QDir(workingFolder()).entryList({"Untitled*"}, QDir::Files | QDir::Hidden | QDir::System), QStringList());
    EXPECT_NE(launchWindow(), nullptr);
    EXPECT_EQ(quits, 0);

    // With room again New Show makes the show.
    prompts.clear();
    ASSERT_NE(app.CreateNewDocument(), nullptr);
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    EXPECT_EQ(integerOf(*app.mDocument->ShowDB(), "SELECT count(*) FROM Systems"), 1);
}

TEST_F(AppLifeCycleTest, TheMenuFlagKeepsTheNextNewDocumentEventFromOpeningALaunchWindow)
{
    start();
    launchWindow()->close();
    EXPECT_TRUE(app._FileNewShow_Action());
    EXPECT_TRUE(app.mNewShowFromMenu);
    // The first event uses up the flag and opens nothing. The second one, with the flag cleared
    // and the show closed, opens the launch window.
    app.Event_NewDocument();
    EXPECT_FALSE(app.mNewShowFromMenu);
    EXPECT_EQ(launchWindow(), nullptr);
    app.mDocument->close();
    app.Event_NewDocument();
    EXPECT_NE(launchWindow(), nullptr);
}

TEST_F(AppLifeCycleTest, ADocumentHandedOverDuringStartUpOpensAtItsEnd)
{
    start();
    const QString path = makeSavedShow("Handed.orv");
    // Puts the application back to the state before its start, so the two documents arrive while
    // it cannot open them yet.
    app.ResetForTests();
    app.SetQuitHandler([this] { ++quits; });
    app.Event_OpenDocument(FolderItem(showPath("missing.orv")));
    app.Event_OpenDocument(FolderItem(path)); // the later one wins
    EXPECT_FALSE(app.mDocument);
    app.Event_Open();
    ASSERT_TRUE(app.mDocument);
    EXPECT_EQ(app.mDocument->OriginalShowFile()->NativePath(), path);
    EXPECT_EQ(launchWindow(), nullptr);
}

TEST_F(AppLifeCycleTest, LoadRecentWithAMissingFileStaysOnTheLaunchWindow)
{
    // With version 4 already accepted, Event_Open() does not stop at the agreement, so no answer
    // has to be queued.
    modPreferences::pEULAVersion = 4;
    modPreferences::pRecentShowFile = showPath("Gone.orv");
    modPreferences::SavePreferences();
    // Only the file holds the values now, so the start has to load them from there.
    modPreferences::ResetToDefaults();
    app.Event_Open();
    ASSERT_NE(launchWindow(), nullptr);
    EXPECT_EQ(launchWindow()->textRecentFile()->text(), "Gone.orv");
    EXPECT_TRUE(launchWindow()->pushLoadRecent()->isEnabled());
    launchWindow()->pushLoadRecent()->click();
    // The missing file is noticed only on the click; until then the button is enabled and the name
    // is shown.
    EXPECT_EQ(prompts.messages(), QStringList{"Recent file could be not found."});
    EXPECT_NE(launchWindow(), nullptr);
    EXPECT_FALSE(app.mDocument);
}

TEST_F(AppLifeCycleTest, OSCPreferencesAreHandedOverOnlyWhenSet)
{
    modPreferences::pEULAVersion = 4;
    modPreferences::pOSC_ConsoleAddress = "10.0.0.5";
    // A port of 0 counts as not set, while the address and the TCP flag are set and have to
    // arrive.
    modPreferences::pOSC_ConsolePort = 0;
    modPreferences::pOSC_UseTCPSLIP = true;
    modPreferences::SavePreferences();
    modPreferences::ResetToDefaults();
    app.Event_Open();
    ASSERT_TRUE(app.mOSCSocket);
    EXPECT_EQ(app.mOSCSocket->ConsoleAddress(), "10.0.0.5");
    EXPECT_EQ(app.mOSCSocket->ConsolePort(), 0);
    EXPECT_TRUE(app.mOSCSocket->UseTCPSLIP());
    // The start only hands the settings over; it does not connect.
    EXPECT_FALSE(app.mOSCSocket->IsConnected());
    EXPECT_EQ(app.listBoxBackgroundDark, QColor(235, 235, 245));
}

} // namespace

namespace {

TEST_F(AppLifeCycleTest, AnUpgradeWhoseStepsAllSucceedSaysSo)
{
    start();
    const QString path = makeSavedShow("Twelve.orv");
    {
        auto db = connect(path);
        ASSERT_TRUE(db->SQLExecute("UPDATE VersionInfo SET ShowDatabaseVersion = 12 WHERE rowID = 1"));
        db->Close();
    }
    ShowDBTools::SetUpgradeStep(12, [] {
        return ShowDBTools::GetShowDB()->SQLExecute("UPDATE VersionInfo SET ShowDatabaseVersion = 13 WHERE rowID = 1");
    });
    prompts.clear();
    app.DoOpenDocument(FolderItem(path), false);
    // Comes before the ASSERT below, so a failed open cannot leave the replaced step behind.
    ShowDBTools::RegisterUpgradeSteps(); // the program's own steps again, for the tests after this one
    ASSERT_TRUE(app.mDocument);
    // The whole list is compared, so any further box, such as an error from a step, would fail the
    // test.
    EXPECT_EQ(prompts.messages(),
              (QStringList{"Show Document created with an earlier software version.\nDocument will be updated.",
                           "Show document updated to v1.2"}));
    EXPECT_EQ(integerOf(*app.mDocument->ShowDB(), "SELECT ShowDatabaseVersion FROM VersionInfo WHERE rowID = 1"), 13);
}

} // namespace

// ---- what a new and an opened show's window is given ----

TEST_F(AppLifeCycleTest, ANewShowGetsItsSystemLabelCacheAndNoVirtualConsole)
{
    start();
    DebugLog::Capture log;
    windMain* w = app.CreateNewDocument();
    ASSERT_NE(w, nullptr);
    // Looks up the system that comes with a new show in both directions, by number and by name.
    EXPECT_EQ(w->GetDMXSystemName(1), "Main");
    EXPECT_EQ(w->GetDMXSystemID("Main"), 1);
    ASSERT_TRUE(w->EOSLabelCache());
    // The cache exists but is empty, since a new show has no presets to take labels from.
    EXPECT_EQ(w->EOSLabelCache()->Count(), 0);
    EXPECT_FALSE(w->mVirtualConsole());
    EXPECT_TRUE(log.lines().contains("Virtual Console not created."));
    // A new show computes no tracked data.
    EXPECT_FALSE(w->IsTrackedCueDataThreadRunning());
}

TEST_F(AppLifeCycleTest, AnOpenedEosShowGetsItsListsLabelsTrackedDataAndVirtualConsole)
{
    start();
    const QString path = makeSavedShow("Eos.orv");
    {
        auto db = connect(path);
        // Written into the file before the open, because the window decides by these values what
        // to build: unlike the new show above, this one gets a virtual console and tracked data.
        ASSERT_TRUE(db->SQLExecute("UPDATE VersionInfo SET ConsoleDataFormat = 3, ConsoleDataControlType = 'tracking' "
                                   "WHERE rowID = 1"));
        ASSERT_TRUE(db->SQLExecute("INSERT INTO Systems (System_Number, System_Name) VALUES (2, 'Stage Left')"));
        // Looked up below in its short form: type 'Focus Palette' with ID 12 becomes the key "FP
        // 12" and gives "Centre".
        ASSERT_TRUE(db->SQLExecute("INSERT INTO PresetData (PresetType, PresetID, PresetIDNumber, PresetName) "
                                   "VALUES ('Focus Palette', '12', 12, 'Centre')"));
        ASSERT_TRUE(db->SQLExecute("INSERT INTO CueList (SequenceID, SequenceIndex) VALUES ('1', 1), ('2', 2)"));
        ASSERT_TRUE(db->SQLExecute("INSERT INTO Positions (PositionName, ListOrderNumber) VALUES ('LX1', 1)"));
        db->Close();
    }
    DebugLog::Capture log;
    app.DoOpenDocument(FolderItem(path), false);
    ASSERT_TRUE(app.mDocument);
    windMain* w = app.mDocument;
    EXPECT_EQ(w->GetConsoleDataFormat(), 3);
    EXPECT_EQ(w->GetDMXSystemID("Stage Left"), 2);
    // Read from the CueList rows inserted above, in the order of their index.
    EXPECT_EQ(w->ConsoleDataSequences(), (QStringList{"1", "2"}));
    ASSERT_EQ(w->mPositionsArray().size(), 1u);
    ASSERT_TRUE(w->EOSLabelCache());
    EXPECT_EQ(w->EOSLabelCache()->GetLabel("FP 12"), "Centre");
    ASSERT_TRUE(w->mTrackedCueData());
    EXPECT_TRUE(w->mTrackedCueData()->IsConnected());
    EXPECT_TRUE(w->mVirtualConsole());
    EXPECT_TRUE(log.lines().contains("EOS Virtual Console created."));
    EXPECT_TRUE(w->isVisible());
}
