// The import from another show document as the user runs it from the main
// window: file choice, check, choice dialog, copy, import log and rebuild.

#include "AppTestFixture.h"

#include "imports/ConsoleDataOps.h"
#include "imports/orv/ORVImportFixture.h"
#include "imports/orv/dlogImportORVDocument.h"
#include "mainwindow/MainWindowDialogs.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "platform/runtime/WorkerThread.h"
#include "common/listsheet/ListSheet.h"
#include "rig/view/cntRigData.h"
#include "support/HeldRead.h"
#include "support/RefusedSteps.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <chrono>
#include <sqlite3.h>
#include <thread>

namespace {

const QString kTempName = QStringLiteral("IMPORT_TEMP_FILE_155424");
const QString kFailed = QStringLiteral("Import failed due to an error. It is advisable to close this document and open the "
                                       "version you saved before.");

// A tracking pass that runs until it is asked to stop.
class HeldPass : public WorkerThread {
public:
    ~HeldPass() override { StopAndWait(); }

protected:
    void Run() override
    {
        while (!ShouldStop())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
};

class ORVImportFlow : public AppTestFixture {
protected:
    void SetUp() override
    {
        AppTestFixture::SetUp();
        // A folder name that would break an SQL text the path were pasted into.
        qputenv("XDG_DATA_HOME", (home.path() + "/o'brien/data").toUtf8());
        WorkingFolder::ResetForTests();
        QDir().mkpath(home.path() + "/others");
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppTestFixture::TearDown();
    }

    windMain* openShow(const QString& name)
    {
        start();
        const QString path = makeSavedShow(name);
        if (windLaunch* l = launchWindow())
            l->close();
        app.DoOpenDocument(FolderItem(path), false);
        EXPECT_TRUE(app.mDocument);
        prompts.clear();
        return app.mDocument;
    }
    // Another show document in the user's folders, its connection closed.
    QString makeSource(const QString& name, const QStringList& statements)
    {
        const QString path = home.path() + "/others/" + name;
        auto db = MakeShowFile(path);
        for (const QString& sql : statements)
            Exec(*db, sql);
        db->Close();
        return path;
    }
    QString tempFile() const { return workingFolder() + "/" + kTempName; }

    // Runs `step` on the import's choice dialog once it is up; fails when none comes.
    void whenChoiceDialog(std::function<void(dlogImportORVDocument&)> step)
    {
        auto tries = std::make_shared<int>(0);
        auto poll = std::make_shared<std::function<void()>>();
        // The poll holds itself weakly, so it goes once it stops asking again.
        const std::weak_ptr<std::function<void()>> self = poll;
        *poll = [=] {
            if (auto* d = qobject_cast<dlogImportORVDocument*>(QApplication::activeModalWidget())) {
                step(*d);
                return;
            }
            if (++*tries < 400)
                if (auto again = self.lock())
                    QTimer::singleShot(5, [again] { (*again)(); });
        };
        QTimer::singleShot(0, [poll] { (*poll)(); });
    }
    static void choose(dlogImportORVDocument& d, std::initializer_list<const char*> boxes)
    {
        for (const char* name : boxes)
            d.findChild<QCheckBox*>(name)->setChecked(true);
        d.findChild<QPushButton*>("pushOK")->click();
    }
    static QStringList fixtures(SQLiteDatabase& db) { return TableRows(db, QStringLiteral("Fixtures")); }
};

TEST_F(ORVImportFlow, UnsavedChangesAreRefusedWithOneMessageAndNothingWritten)
{
    windMain* window = openShow("Show.orv");
    ASSERT_TRUE(window);
    const QStringList before = QDir(workingFolder()).entryList(QDir::Files);
    window->SetContentsChanged(true);
    window->Menu_FileImportShow();
    EXPECT_EQ(prompts.messages(), QStringList{"You must save your document before you can import from another show document."});
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(QDir(workingFolder()).entryList(QDir::Files), before);
}

TEST_F(ORVImportFlow, TheApplicationInstallsTheMainWindowsImportEntry)
{
    windMain* window = openShow("Show.orv");
    ASSERT_TRUE(window);
    const QString entry = QStringLiteral("modORVImport.ImportORVDocument");
    EXPECT_TRUE(MainWindowDialogs::DialogClasses().contains(entry));
    EXPECT_TRUE(MainWindowDialogs::HasFactory(entry));
    DebugLog::Capture log;
    window->Menu_FileImportShow();
    EXPECT_FALSE(log.contains(MainWindowDialogs::NotAvailableLogLine(entry))) << log.lines().join('\n').toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("not available yet")));
    // The entry reached the import itself: its file choice was asked.
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().kind, ScriptedPrompts::Shown::Kind::OpenFile);
}

TEST_F(ORVImportFlow, ACancelledFileChoiceCreatesNothing)
{
    windMain* window = openShow("Show.orv");
    ASSERT_TRUE(window);
    const QStringList before = QDir(workingFolder()).entryList(QDir::Files);
    window->Menu_FileImportShow();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().kind, ScriptedPrompts::Shown::Kind::OpenFile);
    EXPECT_EQ(prompts.shown().first().text, "Select a Show Document to Import From");
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(QDir(workingFolder()).entryList(QDir::Files), before);
}

TEST_F(ORVImportFlow, ARefusedDocumentOpensNoDialogAndLeavesNoCopy)
{
    windMain* window = openShow("Show.orv");
    ASSERT_TRUE(window);
    prompts.answerFile(makeSource("Old.orv", {"UPDATE VersionInfo SET ShowDatabaseVersion = 12"}));
    bool dialogShown = false;
    whenChoiceDialog([&](dlogImportORVDocument& d) {
        dialogShown = true;
        d.reject();
    });
    window->Menu_FileImportShow();
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(prompts.messages(), QStringList{"It is not possible to import from the show document as it needs to "
                                              "upgraded to the current ORV version first."});
    EXPECT_FALSE(QFileInfo::exists(tempFile()));
    EXPECT_EQ(app.mDocument, window);
}

TEST_F(ORVImportFlow, RigDataFromADocumentNamedLikeTheWorkingCopyIsImportedStoredAndRebuilt)
{
    windMain* window = openShow("Show.orv");
    ASSERT_TRUE(window);
    // A marked window, not its address: a new window may be made where the old one was.
    window->setProperty("orvTestOldWindow", true);
    const QString workingCopy = window->ShowDB()->DatabaseFile();
    ASSERT_EQ(QFileInfo(workingCopy).fileName(), "Show.orv");
    ASSERT_TRUE(workingCopy.contains("/o'brien/"));
    Exec(*window->ShowDB(), "INSERT INTO Fixtures (rowID, Channel, Name) VALUES (1, 1, 'mine')");
    const QString source
        = makeSource("Show.orv", {"INSERT INTO Fixtures (rowID, Channel, Name) VALUES (3, 3, 'theirs'), (8, 8, 'too')",
                                  "INSERT INTO Profile_FixtureProfiles (rowID, Name) VALUES (5, 'Spot')"});
    const QByteArray sourceHash = FileHash(source);
    const QByteArray workingBefore = TestFiles::Bytes(workingCopy);
    prompts.answerFile(source);
    bool checked = false;
    whenChoiceDialog([&](dlogImportORVDocument& d) {
        // The copy went to the fixed name; the working copy of the same name is untouched.
        EXPECT_EQ(TestFiles::Bytes(workingCopy), workingBefore);
        EXPECT_EQ(FileHash(tempFile()), sourceHash);
        EXPECT_TRUE(ModalWorkGuard::IsHeld());
        checked = true;
        choose(d, {"ckbxRigData"});
    });

    window->Menu_FileImportShow();
    ASSERT_TRUE(checked);
    // The source's profile, stored there without a UUID, is new to the library.
    EXPECT_EQ(prompts.messages(), QStringList{"1 Profiles added to Profile Library."});
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
    ASSERT_TRUE(app.mDocument);
    EXPECT_FALSE(app.mDocument->property("orvTestOldWindow").toBool()) << "the show was rebuilt and reopened";
    windMain* reopened = app.mDocument;
    EXPECT_TRUE(reopened->ContentsChanged());
    EXPECT_EQ(reopened->ShowDB()->DatabaseFile(), workingCopy);
    auto copy = SQLiteDatabase::create(source);
    ASSERT_TRUE(copy->Connect());
    EXPECT_EQ(fixtures(*reopened->ShowDB()), fixtures(*copy));
    EXPECT_EQ(TableRows(*reopened->ShowDB(), "Profile_FixtureProfiles"), TableRows(*copy, "Profile_FixtureProfiles"));
    copy->Close();
    const QStringList stored = Rows(*reopened->ShowDB(), "SELECT ConsoleDataImportLog FROM VersionInfo WHERE rowID = 1");
    ASSERT_EQ(stored.size(), 1);
    for (const char* line :
         {"Deleted all Rig data.", "Deleted all document fixture profiles.", "Deleted all document fixture profile wheel loads.",
          "Import Show - Imported Rig Data (Fixtures)", "Import Show - Imported Rig Data (Profile_FixtureProfiles)",
          "Import Show - Imported Rig Data (Profile_WheelLoad)"})
        EXPECT_TRUE(stored.first().contains(QString::fromLatin1(line))) << line;
    EXPECT_FALSE(QFileInfo::exists(tempFile()));
    EXPECT_EQ(FileHash(source), sourceHash);
}

// The chosen sections are emptied inside the copy's transaction: a failed
// copy takes them back with it and is told once, in the box of a file the
// show holds nothing of. The show and its window stay as they were, their
// views, Undo and Redo with them; nothing is rebuilt, and the show is
// tracked again.
TEST_F(ORVImportFlow, AFailedCopyIsToldOnceAndLeavesTheShowAndItsWindowAsTheyWere)
{
    windMain* window = openShow("Show.orv");
    ASSERT_TRUE(window);
    window->setProperty("orvTestOldWindow", true);
    SQLiteDatabase& db = *window->ShowDB();
    Exec(db, "INSERT INTO Fixtures (rowID, Channel, Name) VALUES (1, 1, 'mine')");
    Exec(db, "INSERT INTO WheelLoad (rowID, WheelLoad_Name) VALUES (1, 'mine')");
    window->RigDataView()->UpdateFixtureList();
    ASSERT_EQ(window->RigDataView()->listFixture()->Rows(), 1);
    const QStringList before = Snapshot(db);
    const QString source = makeSource("Other.orv", {"INSERT INTO Fixtures (rowID, Channel) VALUES (3, 3)",
                                                    "INSERT INTO WheelLoad (rowID, WheelLoad_Name) VALUES (2, 'x')",
                                                    "ALTER TABLE WheelLoad DROP COLUMN WheelLoad_Name"});
    prompts.answerFile(source);
    auto pass = std::make_shared<HeldPass>();
    window->StartTrackedCueDataThread(pass);
    whenChoiceDialog([&](dlogImportORVDocument& d) {
        EXPECT_FALSE(pass->IsDone()) << "nothing stops before the user confirms";
        choose(d, {"ckbxRigData", "ckbxWheelLoads"});
    });

    window->Menu_FileImportShow();
    EXPECT_TRUE(pass->IsDone());
    EXPECT_EQ(prompts.messages(),
              QStringList{ConsoleDataOps::NothingStoredMessage("no such column: WheelLoad_Name") + "\n" + kFailed});
    ASSERT_EQ(app.mDocument, window);
    EXPECT_TRUE(window->property("orvTestOldWindow").toBool()) << "the window stays";
    EXPECT_EQ(Snapshot(db), before);
    EXPECT_EQ(window->RigDataView()->listFixture()->Rows(), 1);
    EXPECT_TRUE(window->IsTrackedCueDataThreadRunning());
    EXPECT_FALSE(window->ContentsChanged());
    const QString log = window->ImportLogText();
    EXPECT_TRUE(log.contains("Import Show - ERROR Failed to copy Wheel Loads (WheelLoad): no such column: WheelLoad_Name"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("Import Show - ERROR " + ConsoleDataOps::NothingStoredText())) << log.toStdString();
    EXPECT_FALSE(log.contains("Deleted all")) << log.toStdString();
    EXPECT_EQ(Rows(db, "SELECT name FROM pragma_database_list"), QStringList{"main"});
    EXPECT_FALSE(QFileInfo::exists(tempFile()));
}

// A removal the show refuses (here the preset documentation's, after the
// rig's went through) takes every removal back: the failure is told once, the
// show holds its rig and presets as before, and the window stays as it was,
// its views, Undo and Redo with it; nothing is stored and the show is tracked
// again.
TEST_F(ORVImportFlow, ARefusedRemovalIsToldOnceAndLeavesTheShowAndItsWindowAsTheyWere)
{
    windMain* window = openShow("Show.orv");
    ASSERT_TRUE(window);
    window->setProperty("orvTestOldWindow", true);
    SQLiteDatabase& db = *window->ShowDB();
    Exec(db, "INSERT INTO Fixtures (rowID, Channel, Name) VALUES (1, 1, 'mine')");
    Exec(db, "INSERT INTO PresetData_PresetInfo (IsChannelEntry, PresetID, PresetName, UUID) VALUES (0, '1', 'red', 'P1')");
    window->RigDataView()->UpdateFixtureList();
    ASSERT_EQ(window->RigDataView()->listFixture()->Rows(), 1);
    RefusedSteps::Refuse(db, RefusedSteps::Refusal::Write, QStringLiteral("PresetData_PresetInfo"), QStringLiteral("DELETE"));
    const QStringList before = Snapshot(db);
    const QString source
        = makeSource("Other.orv", {"INSERT INTO Fixtures (rowID, Channel) VALUES (3, 3)",
                                   "INSERT INTO PresetData_PresetInfo (IsChannelEntry, PresetID, UUID) VALUES (0, '2', 'P2')"});
    prompts.answerFile(source);
    auto pass = std::make_shared<HeldPass>();
    window->StartTrackedCueDataThread(pass);
    whenChoiceDialog([&](dlogImportORVDocument& d) { choose(d, {"ckbxRigData", "ckbxPresetDocumentation"}); });

    window->Menu_FileImportShow();
    EXPECT_TRUE(pass->IsDone());
    // The box says first that the file is kept out, with the show's reason.
    ASSERT_EQ(prompts.messages().size(), 1);
    const QStringList box = prompts.messages().first().split('\n');
    ASSERT_EQ(box.size(), 3) << prompts.messages().first().toStdString();
    EXPECT_EQ(box[0], ConsoleDataOps::FileKeptOutText());
    EXPECT_TRUE(box[1].endsWith("Message: refused")) << box[1].toStdString();
    EXPECT_EQ(box[2], "Import failed due to an error. It is advisable to close this document and open the version you saved "
                      "before.");
    ASSERT_EQ(app.mDocument, window);
    EXPECT_TRUE(window->property("orvTestOldWindow").toBool()) << "the window stays";
    EXPECT_EQ(Snapshot(db), before);
    EXPECT_EQ(window->RigDataView()->listFixture()->Rows(), 1);
    EXPECT_TRUE(window->IsTrackedCueDataThreadRunning());
    EXPECT_FALSE(window->ContentsChanged());
    const QString log = window->ImportLogText();
    EXPECT_TRUE(log.contains("ERROR Deleting Preset Documentation (PresetData_PresetInfo) - ")) << log.toStdString();
    EXPECT_FALSE(log.contains("Deleted all")) << log.toStdString();
    EXPECT_EQ(Rows(db, "SELECT name FROM pragma_database_list"), QStringList{"main"});
    EXPECT_FALSE(QFileInfo::exists(tempFile()));
    RefusedSteps::Lift(db);
}

// A show that holds console data and will not take the document's console
// format (a trigger on it): the file is kept out before anything is removed,
// told once in the kept-out box with the show's reason, and the show keeps its
// console data; the log claims no removal and no copy.
TEST_F(ORVImportFlow, AShowRefusingTheDocumentsConsoleKeepsItsConsoleDataAndTellsItOnce)
{
    windMain* window = openShow("Show.orv");
    ASSERT_TRUE(window);
    window->setProperty("orvTestOldWindow", true);
    SQLiteDatabase& db = *window->ShowDB();
    Exec(db, "INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('C1', '1', '1')");
    Exec(db, "INSERT INTO CueData (UUID, SequenceID, CueNumber, Channel) VALUES ('D1', '1', '1', 7)");
    Exec(db, "INSERT INTO Patch (UUID, Channel) VALUES ('P1', 7)");
    Exec(db, "UPDATE VersionInfo SET ConsoleDataFormat = 6, ConsoleDataControlType = 'tracking'");
    Exec(db, "CREATE TRIGGER t BEFORE UPDATE OF ConsoleDataFormat ON VersionInfo BEGIN SELECT RAISE(ABORT, 'fixed'); END");
    const QStringList before = Snapshot(db);
    prompts.answerFile(makeSource("Other.orv", {"UPDATE VersionInfo SET ConsoleDataFormat = 3, ConsoleDataControlType = "
                                                "'tracking'",
                                                "INSERT INTO Patch (UUID, Channel) VALUES ('P2', 1)"}));
    whenChoiceDialog([&](dlogImportORVDocument& d) { choose(d, {"ckbxConsoleData"}); });

    window->Menu_FileImportShow();
    EXPECT_EQ(prompts.messages(),
              QStringList{ConsoleDataOps::ConsoleKeptOutMessage("Unable to change console format. - fixed") + "\n" + kFailed});
    ASSERT_EQ(app.mDocument, window);
    EXPECT_TRUE(window->property("orvTestOldWindow").toBool()) << "the window stays";
    EXPECT_EQ(Snapshot(db), before);
    const QString log = window->ImportLogText();
    EXPECT_TRUE(log.contains("Import Show - ERROR " + ConsoleDataOps::ConsoleKeptOutText())) << log.toStdString();
    EXPECT_FALSE(log.contains("Deleted all")) << log.toStdString();
    EXPECT_FALSE(log.contains("Imported")) << log.toStdString();
    EXPECT_EQ(Rows(db, "SELECT name FROM pragma_database_list"), QStringList{"main"});
}

// Another program's read begins with the first copied row and lasts past the
// import's commit: the commit it refuses takes the removals back with the
// copies, and is told once, as a file kept out; the show and its window stay
// as they were, and the window's import log holds the run's lines (none
// claiming a removal or a copy), stored once the show is free again.
TEST_F(ORVImportFlow, ACopyCommitAHeldReadRefusesKeepsTheFileOutAndTellsItOnce)
{
    windMain* window = openShow("Show.orv");
    ASSERT_TRUE(window);
    window->setProperty("orvTestOldWindow", true);
    const std::shared_ptr<SQLiteDatabase> db = window->ShowDB();
    Exec(*db, "INSERT INTO Patch (UUID, Channel) VALUES ('P1', 7)");
    Exec(*db, "UPDATE VersionInfo SET ConsoleDataFormat = 6, ConsoleDataControlType = 'tracking'");
    const QStringList before = Snapshot(*db);
    prompts.answerFile(makeSource("Other.orv", {"UPDATE VersionInfo SET ConsoleDataFormat = 3, ConsoleDataControlType = "
                                                "'tracking'",
                                                "INSERT INTO Patch (UUID, Channel) VALUES ('P2', 1)"}));
    whenChoiceDialog([&](dlogImportORVDocument& d) { choose(d, {"ckbxConsoleData"}); });
    {
        HeldRead reader(*db, HeldRead::Later{});
        auto beginRead = [](void* read, int op, const char*, const char* table, sqlite3_int64) {
            if (op == SQLITE_INSERT && qstrcmp(table, "Patch") == 0)
                static_cast<HeldRead*>(read)->Begin();
        };
        {
            auto lock = db->LockConnection();
            sqlite3_update_hook(db->Handle(), beginRead, &reader);
        }
        window->Menu_FileImportShow();
        {
            auto lock = db->LockConnection();
            sqlite3_update_hook(db->Handle(), nullptr, nullptr);
        }
        EXPECT_GT(reader.Refusals(), 0);
        EXPECT_EQ(prompts.messages(), QStringList{ConsoleDataOps::FileKeptOutMessage("database is locked") + "\n" + kFailed});
    }
    ASSERT_EQ(app.mDocument, window);
    EXPECT_TRUE(window->property("orvTestOldWindow").toBool()) << "the window stays";
    EXPECT_EQ(Snapshot(*db), before);
    const QString log = window->ImportLogText();
    EXPECT_TRUE(log.contains("Import Show - ERROR Failed to commit Import: database is locked")) << log.toStdString();
    EXPECT_TRUE(log.contains("ERROR Deleting console Patch data - database is locked")) << log.toStdString();
    EXPECT_TRUE(log.contains("Import Show - ERROR " + ConsoleDataOps::FileKeptOutText())) << log.toStdString();
    EXPECT_FALSE(log.contains("Deleted all")) << log.toStdString();
    EXPECT_FALSE(log.contains("Imported")) << log.toStdString();
    window->SaveImportLog();
    EXPECT_EQ(Rows(*db, "SELECT ConsoleDataImportLog FROM VersionInfo"), QStringList{log});
    EXPECT_EQ(prompts.messages().size(), 1);
}

TEST_F(ORVImportFlow, AWorkingCopyIsImportedFromAndLeftWhole)
{
    windMain* window = openShow("Show.orv");
    ASSERT_TRUE(window);
    const QString stray = workingFolder() + "/Other.orv";
    ASSERT_TRUE(
        QFile::copy(makeSource("Other.orv", {"INSERT INTO Fixtures (rowID, Channel, Name) VALUES (4, 4, 'theirs')"}), stray));
    const QByteArray bytes = TestFiles::Bytes(stray);
    prompts.answerFile(stray);
    bool chosen = false;
    whenChoiceDialog([&](dlogImportORVDocument& d) {
        chosen = true;
        choose(d, {"ckbxRigData"});
    });
    window->Menu_FileImportShow();
    EXPECT_TRUE(chosen);
    ASSERT_TRUE(app.mDocument);
    EXPECT_EQ(Rows(*app.mDocument->ShowDB(), "SELECT rowID, Name FROM Fixtures"), QStringList{"4|theirs"});
    EXPECT_EQ(TestFiles::Bytes(stray), bytes);
    EXPECT_FALSE(QFileInfo::exists(tempFile()));
}

TEST_F(ORVImportFlow, ACancelledChoiceCopiesNothingAndRemovesTheCopy)
{
    windMain* window = openShow("Show.orv");
    ASSERT_TRUE(window);
    const QStringList before = Snapshot(*window->ShowDB());
    // A copy an earlier run left behind goes first.
    TestFiles::Write(tempFile(), "left over");
    prompts.answerFile(makeSource("Other.orv", {"INSERT INTO Fixtures (rowID, Channel) VALUES (3, 3)"}));
    whenChoiceDialog([](dlogImportORVDocument& d) { d.findChild<QPushButton*>("pushCancel")->click(); });
    DebugLog::Capture log;
    window->Menu_FileImportShow();
    EXPECT_TRUE(log.contains("Temporary import file found and deleted."));
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(app.mDocument, window);
    EXPECT_EQ(Snapshot(*window->ShowDB()), before);
    EXPECT_FALSE(QFileInfo::exists(tempFile()));
}

} // namespace
