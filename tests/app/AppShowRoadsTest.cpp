/*
 * Drives the program object through creating, opening and backing up shows, building the help menu
 * and importing gobos, all inside the fixture's temporary home with scripted prompts. A typical
 * test starts the program, opens a saved show, runs one command, then judges it by the messages
 * shown, the bytes and rows on disk and the windows left. Build order is observed by handing
 * windMain a view factory whose views write to one static list; the fixture empties that list
 * before a test and drops the factory after it. An answer to a file prompt has to be queued before
 * the command that asks for it.
 */
#include "AppTestFixture.h"

#include "app/App.h"
#include "app/dlogLoadShowProgress.h"
#include "app/windLaunch.h"
#include "common/FileTypes.h"
#include "common/WorkingFolder.h"
#include "common/preferences/modPreferences.h"
#include "cues/dataviews/cntChannelData.h"
#include "cues/dataviews/cntCueData.h"
#include "cues/cuelist/cntCueList.h"
#include "cues/cuelist/cntCueView.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/windMain.h"
#include "platform/menus/MenuHandlerTable.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "presets/usage/cntChannelUsage.h"
#include "presets/consoleviews/cntCueLinkCommands.h"
#include "presets/consoleviews/cntEffectData.h"
#include "presets/consoleviews/cntGroupData.h"
#include "presets/data/cntPresetData.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "presets/swapout/cntSwapOut.h"
#include "production/BugReporter.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "profiles/gobos/cntGoboLibrary.h"
#include "profiles/wheelloads/cntWheelLoad.h"
#include "reports/cntReportPreview.h"
#include "rig/console/cntConsolePatch.h"
#include "rig/view/cntRigData.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Opens a connection of its own, so it sees what is committed in the file at that path and not
// what another connection still holds back. A failed connection, a null result and an empty result
// all give -1, which a count(*) can never give.
int64_t integerOf(const QString& path, const QString& sql)
{
    auto db = SQLiteDatabase::create(path);
    if (!db->Connect())
        return -1;
    auto rs = db->SQLSelect(sql);
    // Field indexes count from 1 here: the queries in these tests select one column, and that is
    // index 1.
    const int64_t value = (rs && rs->RecordCount() > 0) ? rs->IdxField(1)->IntegerValue() : -1;
    db->Close();
    return value;
}

// A line of the show-loading dialog on screen, or empty when none is.
QString loadingLine(const QString& name)
{
    // topLevelWidgets() also lists hidden windows, so the visibility test is what tells a dialog
    // on screen from one that is closed but not yet deleted.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<dlogLoadShowProgress*>(w); d && d->isVisible())
            if (auto* label = d->findChild<QLabel*>(name))
                return label->text();
    return QString();
}
QString loadingStep() { return loadingLine(QStringLiteral("textAction")); }

// What the views were asked to do, with what the user saw at that moment.
struct ViewCall {
    // The view's object name, or for the rig view a fixed text that also names the method called.
    QString what;
    // False too while the program has no document yet, since recordViewCall tests the pointer
    // first.
    bool windowVisible;
    QString step;
    QString showName;
    // Compares all four members, so a call with the right name at the wrong moment still counts as
    // different.
    bool operator==(const ViewCall&) const = default;
};
QList<ViewCall>& viewCalls()
{
    // Views are made by the factory and know nothing of the running test, so they reach the list
    // through this static. It lives as long as the process, which is why SetUp has to empty it.
    static QList<ViewCall> calls;
    return calls;
}
void recordViewCall(const QString& what)
{
    // A view can be called while the window is still being set up, so neither a document nor a
    // visible window is taken for granted.
    const windMain* w = App::instance().mDocument;
    viewCalls() << ViewCall{what, w && w->isVisible(), loadingStep(), loadingLine(QStringLiteral("textShowName"))};
}

// Stands in for a real view of any class with an overridable InitView. The real preparation is
// replaced, not extended, so only the call and its moment are left to observe. The recorded name
// is the widget's object name; recordingView does not set it, so it must be in place by the time
// InitView runs.
template <class View>
class InitRecorder : public View {
public:
    using View::View;
    void InitView() override { recordViewCall(this->objectName()); }
};

// The rig is watched at its list update and not at InitView, so the order test sees when the
// fixture list is filled relative to the other views.
class RigRecorder : public cntRigData {
public:
    using cntRigData::cntRigData;
    void UpdateFixtureList() override { recordViewCall(QStringLiteral("viewRigData.UpdateFixtureList")); }
};

// Takes the place of the report preview, which BuildOrder expects last. A failure here therefore
// comes when the other views are already prepared, the point at which there is most to undo.
class FailingReportPreview : public cntReportPreview {
public:
    using cntReportPreview::cntReportPreview;
    void InitView() override { throw OrvException(QStringLiteral("the view could not be prepared")); }
};

// The factory given to windMain by the order test. It matches on the same names that test expects
// back through objectName(), so a new view needs a branch here as well as an entry in the expected
// list.
QWidget* recordingView(const QString& name, QWidget* parent)
{
    if (name == QLatin1String("viewRigData"))
        return new RigRecorder(parent);
    if (name == QLatin1String("viewWheelLoad"))
        return new InitRecorder<cntWheelLoad>(parent);
    if (name == QLatin1String("viewPresetDocumentation"))
        return new InitRecorder<cntPresetDocumentation>(parent);
    if (name == QLatin1String("viewSwapOut"))
        return new InitRecorder<cntSwapOut>(parent);
    if (name == QLatin1String("viewCueList"))
        return new InitRecorder<cntCueList>(parent);
    if (name == QLatin1String("viewCueData"))
        return new InitRecorder<cntCueData>(parent);
    if (name == QLatin1String("viewChannelData"))
        return new InitRecorder<cntChannelData>(parent);
    if (name == QLatin1String("viewPresetData"))
        return new InitRecorder<cntPresetData>(parent);
    if (name == QLatin1String("viewConsolePatch"))
        return new InitRecorder<cntConsolePatch>(parent);
    if (name == QLatin1String("viewCueLinkCommands"))
        return new InitRecorder<cntCueLinkCommands>(parent);
    if (name == QLatin1String("viewChannelUsage"))
        return new InitRecorder<cntChannelUsage>(parent);
    if (name == QLatin1String("viewCueListView"))
        return new InitRecorder<cntCueView>(parent);
    if (name == QLatin1String("viewGroupData"))
        return new InitRecorder<cntGroupData>(parent);
    if (name == QLatin1String("viewEffectData"))
        return new InitRecorder<cntEffectData>(parent);
    if (name == QLatin1String("viewReportPreview"))
        return new InitRecorder<cntReportPreview>(parent);
    // A name without a recorder gets null, the same answer the failing case's factory gives for
    // the views it leaves alone.
    return nullptr;
}

class AppShowRoads : public AppTestFixture {
protected:
    void SetUp() override
    {
        AppTestFixture::SetUp();
        viewCalls().clear();
    }

    void TearDown() override
    {
        // The factory is set on the class, not on one window, so it would outlast this test and
        // put recorders into the next test's windows.
        windMain::SetViewFactory({});
        AppTestFixture::TearDown();
    }

    // Looks for folders as well as files, unlike the fixture's default of files alone. Without
    // that, the folder called Untitled.orv that one failure case plants would go unseen.
    QStringList workingCopies() const { return AppTestFixture::workingCopies(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

    // A saved show opened as the user would, with no launch window left.
    windMain* openSavedShow(const QString& name)
    {
        // This runs a whole New Show, Save As and close, so the show opened below is a file the
        // program wrote itself.
        const QString path = makeSavedShow(name);
        if (windLaunch* l = launchWindow())
            l->close();
        app.DoOpenDocument(FolderItem(path), false);
        EXPECT_TRUE(app.mDocument);
        // Drops what making and opening the show left in the record, so a test's later look at the
        // messages covers just its own command.
        prompts.clear();
        // Null when opening failed. The expectation above records that but does not stop the test,
        // so callers assert on the result before using it.
        return app.mDocument;
    }

    void settle()
    {
        // Handling one event may post another, so a single round could return with work still
        // queued.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

// ---- opening a file that already lies in the working folder ----

TEST_F(AppShowRoads, AShowInsideTheWorkingFolderIsRefusedAndLeftWhole)
{
    start();
    // The refused file is a sound show, so the refusal can only be due to where it lies and not to
    // its contents.
    const QString saved = makeSavedShow("Stray.orv");
    const QString stray = workingFolder() + "/Stray.orv";
    ASSERT_TRUE(QFile::copy(saved, stray));
    const QByteArray before = TestFiles::Bytes(stray);
    // With the first launch window closed, the one found at the end must have been opened by the
    // refusal itself.
    launchWindow()->close();
    prompts.clear();

    app.DoOpenDocument(FolderItem(stray), false);
    settle();
    EXPECT_FALSE(app.mDocument);
    EXPECT_EQ(TestFiles::Bytes(stray), before);
    ASSERT_FALSE(prompts.messages().isEmpty());
    EXPECT_EQ(prompts.messages().last(), "Unable to load Show Document.");
    EXPECT_NE(launchWindow(), nullptr);
    EXPECT_EQ(quits, 0);
}

// ---- a failed new show or open from the menu, while a show is open ----

struct MenuFailureCase {
    const char* name;
    // The name under which the command is looked up in the application's menu handler table.
    const char* item;
    // Makes the command fail; answers the prompts it needs.
    std::function<void(ScriptedPrompts&, const QString& home)> arrange;
    // Only the beginning is compared, as the rest of a message may carry details that vary.
    const char* messageStart;
    // What stays in the working folder.
    QStringList leftInWorkingFolder;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name; otherwise it
// would fall back to dumping the struct's raw bytes.
void PrintTo(const MenuFailureCase& c, std::ostream* os) { *os << c.name; }

class MenuFailure : public AppShowRoads, public ::testing::WithParamInterface<MenuFailureCase> {};

TEST_P(MenuFailure, EndsOnTheLaunchWindowWithNoShowAndNoHalfMadeCopy)
{
    const MenuFailureCase& c = GetParam();
    start();
    ASSERT_TRUE(openSavedShow("Gala.orv"));
    // The starting point has to be free of launch windows, or the check at the end would prove
    // nothing.
    ASSERT_EQ(launchWindow(), nullptr);
    // Arranged only after the show is open. Making that show goes through New Show too, so a
    // failing view factory or a blocked working file set up earlier would break the preparation
    // and not the command under test.
    c.arrange(prompts, home.path());

    // Run answers true although the command fails: the failure is told through messages, not
    // through the return value.
    EXPECT_TRUE(MenuHandlerTable::Application().Run(QString::fromLatin1(c.item)));
    settle();
    EXPECT_FALSE(app.mDocument);
    ASSERT_FALSE(prompts.messages().isEmpty());
    EXPECT_TRUE(prompts.messages().first().startsWith(QString::fromUtf8(c.messageStart)))
        << prompts.messages().join('|').toStdString();
    // An empty list means the failed command removed its own working copy and that of the show
    // that was open before.
    EXPECT_EQ(workingCopies(), c.leftInWorkingFolder);
    // The program goes on with a launch window: it neither quits nor runs on
    // with no window at all.
    EXPECT_NE(launchWindow(), nullptr);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(exitCodes.isEmpty());
}

// The last argument names each instance after its case, so names must be unique and made of
// characters GoogleTest accepts in a test name, which excludes spaces.
INSTANTIATE_TEST_SUITE_P(
    Commands, MenuFailure,
    ::testing::Values(MenuFailureCase{"NewShowWhoseViewFails",
                                      "FileNewShow",
                                      [](ScriptedPrompts&, const QString&) {
                                          // Only the report preview is replaced; null for the
                                          // other names leaves them out of the failure.
                                          windMain::SetViewFactory([](const QString& name, QWidget* parent) -> QWidget* {
                                              if (name == QLatin1String("viewReportPreview"))
                                                  return new FailingReportPreview(parent);
                                              return nullptr;
                                          });
                                      },
                                      "Unable to create a new show.\nAn Exception occured.",
                                      {}},
                      MenuFailureCase{"NewShowOverAnUndeletableLeftOver",
                                      "FileNewShow",
                                      [](ScriptedPrompts&, const QString&) {
                                          // A folder with something in it cannot be removed.
                                          const QString blocker = WorkingFolder::instance().Path() + "/Untitled.orv";
                                          // The subfolder keeps the folder from being empty, so
                                          // removing it as if it were a leftover file fails. It is
                                          // the one entry this case expects to find still there
                                          // afterwards.
                                          QDir().mkpath(blocker + "/inside");
                                      },
                                      "New Show - Overwrite File error :",
                                      {"Untitled.orv"}},
                      MenuFailureCase{"OpenOfAFileThatIsNoShow",
                                      "FileOpenShow",
                                      [](ScriptedPrompts& prompts, const QString& home) {
                                          const QString bad = home + "/shows/Notes.orv";
                                          // The file object goes out of scope when this lambda
                                          // returns, which flushes and closes it before the
                                          // command reads the file.
                                          QFile f(bad);
                                          f.open(QIODevice::WriteOnly);
                                          // SQLite reports 26, SQLITE_NOTADB, for a file whose
                                          // header is not that of a database; the expected message
                                          // carries that number.
                                          f.write("only some text, long enough to be read as a file header by the database");
                                          prompts.answerFile(bad);
                                      },
                                      "Show Database Error: 26",
                                      {}}),
    [](const ::testing::TestParamInfo<MenuFailureCase>& info) { return std::string(info.param.name); });

// ---- the order in which a new and an opened show are built ----

struct BuildOrderCase {
    const char* name;
    // True opens a saved file, false takes New Show; the expected visibility, dialog texts and
    // views all follow from it.
    bool opened;
};

void PrintTo(const BuildOrderCase& c, std::ostream* os) { *os << c.name; }

class BuildOrder : public AppShowRoads, public ::testing::WithParamInterface<BuildOrderCase> {};

TEST_P(BuildOrder, RigThenViewsInTheirOrderWithTheWindowShownAtTheRightTime)
{
    const BuildOrderCase& c = GetParam();
    start();
    // Made before the recording factory is installed, because making a saved show builds a
    // complete window whose views must not be recorded.
    const QString path = c.opened ? makeSavedShow("Order.orv") : QString();
    launchWindow()->close();
    windMain::SetViewFactory(recordingView);
    viewCalls().clear();
    if (c.opened)
        app.DoOpenDocument(FolderItem(path), false);
    else
        app.CreateNewDocument();
    ASSERT_TRUE(app.mDocument);
    EXPECT_TRUE(app.mDocument->isVisible());

    QStringList views{"viewWheelLoad",       "viewPresetDocumentation", "viewSwapOut",     "viewCueList",
                      "viewCueData",         "viewChannelData",         "viewPresetData",  "viewConsolePatch",
                      "viewCueLinkCommands", "viewChannelUsage",        "viewCueListView", "viewGroupData"};
    // Only an opened show prepares the effect view, between the group data and the report preview.
    if (c.opened)
        views << "viewEffectData";
    views << "viewReportPreview";
    // A new show is on screen while its data are built and shows no loading
    // dialog; an opened one stays hidden behind the loading dialog until its
    // views are ready, and the dialog names the show as its window title does.
    const QString name = c.opened ? "Order" : "";
    QList<ViewCall> expected;
    // A new show's file is open when its window sets up the rig columns, which
    // fills the list once before the window is shown.
    if (!c.opened)
        expected << ViewCall{"viewRigData.UpdateFixtureList", false, "", ""};
    // The one rig update both cases share. For a new show it is the second, now with the window
    // visible.
    expected << ViewCall{"viewRigData.UpdateFixtureList", !c.opened, c.opened ? "Opening Show Document." : "", name};
    for (const QString& v : views)
        expected << ViewCall{v, !c.opened, c.opened ? "Loading Views." : "", name};
    EXPECT_EQ(app.mDocument->windowTitle(), c.opened ? "Order" : "Untitled");
    // Both cases come to 15 calls: a new show has 2 rig updates and 13 views, an opened one has 1
    // rig update and 14 views. Asserting the size first keeps the loop below within both lists.
    ASSERT_EQ(viewCalls().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(viewCalls()[i], expected[i])
            << i << ": " << viewCalls()[i].what.toStdString() << " visible " << viewCalls()[i].windowVisible << " step '"
            << viewCalls()[i].step.toStdString() << "' show '" << viewCalls()[i].showName.toStdString() << "'";
    EXPECT_EQ(loadingStep(), QString()) << "the loading dialog is closed at the end";
}

INSTANTIATE_TEST_SUITE_P(Shows, BuildOrder,
                         ::testing::Values(BuildOrderCase{"NewShow", false}, BuildOrderCase{"OpenedShow", true}),
                         [](const ::testing::TestParamInfo<BuildOrderCase>& info) { return std::string(info.param.name); });

// ---- backup copies ----

TEST_F(AppShowRoads, ABackupCopyHoldsUncommittedChangesAndLeavesTheShowBoundToItsFile)
{
    start();
    windMain* w = openSavedShow("Hamlet.orv");
    ASSERT_TRUE(w);
    const QString own = showPath("Hamlet.orv");
    const QByteArray ownBefore = TestFiles::Bytes(own);
    // The row is inserted inside an open transaction, so another connection could not see it yet.
    // If the backup holds it, the backup command must have dealt with the pending work.
    ASSERT_TRUE(w->ShowDB()->BeginTransaction());
    ASSERT_TRUE(w->ShowDB()->SQLExecute("INSERT INTO Systems (System_Number, System_Name) VALUES (2, 'Pending')"));
    w->MakeShowDocumentDirty();

    // Cancelled: nothing committed, nothing written.
    w->Menu_FileSaveBackupCopy();
    // No file answer was queued, so the prompt counts as cancelled, and the transaction begun
    // above must still be open.
    EXPECT_GT(w->ShowDB()->TransactionDepth(), 0);
    EXPECT_EQ(prompts.shown().last().kind, ScriptedPrompts::Shown::Kind::SaveFile);
    EXPECT_EQ(prompts.shown().last().text, "Save a Backup Copy");

    const QString backup = showPath("Hamlet backup.orv");
    prompts.answerFile(backup);
    w->Menu_FileSaveBackupCopy();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    // One system comes with every saved show and one is the pending row, which makes 2.
    EXPECT_EQ(integerOf(backup, "SELECT count(*) FROM Systems"), 2);
    // The row reached the backup but not the show's own file. That is why the show still counts as
    // changed below and keeps its original path.
    EXPECT_EQ(TestFiles::Bytes(own), ownBefore);
    EXPECT_TRUE(w->ContentsChanged());
    EXPECT_EQ(w->OriginalShowFile()->NativePath(), own);

    // The next save goes to the show's own file, not to the backup.
    const QByteArray backupBefore = TestFiles::Bytes(backup);
    ASSERT_TRUE(w->ShowDB()->SQLExecute("INSERT INTO Systems (System_Number, System_Name) VALUES (3, 'Later')"));
    w->DoFileSave();
    // The first system, the pending one and the later one make 3, so the ordinary save wrote
    // everything to the show's own file.
    EXPECT_EQ(integerOf(own, "SELECT count(*) FROM Systems"), 3);
    EXPECT_EQ(TestFiles::Bytes(backup), backupBefore);
}

TEST_F(AppShowRoads, ABackupCopyNeverReplacesALockedFile)
{
    start();
    windMain* w = openSavedShow("Hamlet.orv");
    ASSERT_TRUE(w);
    const QString locked = showPath("Kept.orv");
    {
        // The inner block closes the file, so its text is on disk before the permissions change
        // and the command runs.
        QFile f(locked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's older backup");
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    prompts.answerFile(locked);
    w->Menu_FileSaveBackupCopy();
    // Comparing the whole list shows that this was the single message: the command stops at the
    // overwrite step and goes on to no copy.
    EXPECT_EQ(prompts.messages(), QStringList{"Save a Copy - Overwrite File error :102"});
    EXPECT_EQ(TestFiles::Bytes(locked), "the user's older backup");
}

TEST_F(AppShowRoads, ABackupCopyReplacesAFileThereOnlyWithAWholeCopy)
{
    start();
    windMain* w = openSavedShow("Hamlet.orv");
    ASSERT_TRUE(w);
    const QString backup = showPath("Hamlet backup.orv");
    // Plain text and not a database, so the query after the backup can only succeed if the file
    // was replaced.
    TestFiles::Write(backup, "an older backup, no show");
    prompts.answerFile(backup);
    w->Menu_FileSaveBackupCopy();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    EXPECT_EQ(integerOf(backup, "SELECT count(*) FROM Systems"), 1);

    // Out of room part-way, as on a full disk: the backup already there and the
    // show's own file stay byte for byte, with nothing beside them.
    const QByteArray backupBefore = TestFiles::Bytes(backup);
    const QByteArray ownBefore = TestFiles::Bytes(showPath("Hamlet.orv"));
    auto db = w->ShowDB();
    // Room for the database as it is now plus 64 KiB. The ballast below adds 8 blobs of 64 KiB,
    // 512 KiB in all, so a copy must run out of room after it has begun.
    const qint64 limit = QFileInfo(db->DatabaseFile()).size() + 64 * 1024;
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE Ballast (b BLOB)"));
    // The ballast goes in before the limit applies, as the working database itself has to grow
    // past it.
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(db->SQLExecute("INSERT INTO Ballast VALUES (zeroblob(65536))"));
    w->MakeShowDocumentDirty();
    prompts.answerFile(backup);
    {
        // The limit holds for this block alone; the checks and the second attempt below run
        // without it.
        FileSizeLimit full(static_cast<rlim_t>(limit));
        ASSERT_TRUE(full.Active());
        w->Menu_FileSaveBackupCopy();
    }
    EXPECT_NE(db->FileErrorCode(), 0);
    // The message is built from the code the database reports, so the test does not depend on
    // which number a full disk yields.
    EXPECT_EQ(prompts.messages(), QStringList{"Save a Copy File error :" + QString::number(db->FileErrorCode())});
    EXPECT_EQ(TestFiles::Bytes(backup), backupBefore);
    EXPECT_EQ(TestFiles::Bytes(showPath("Hamlet.orv")), ownBefore);
    const QStringList files{"Hamlet backup.orv", "Hamlet.orv"};
    // Hidden and system entries are included so that a temporary or journal file with a leading
    // dot would show up as well.
    EXPECT_EQ(QDir(showPath("")).entryList(QDir::Files | QDir::Hidden | QDir::System), files);
    EXPECT_TRUE(w->ContentsChanged());

    // With room again the backup holds the whole show.
    prompts.clear();
    prompts.answerFile(backup);
    w->Menu_FileSaveBackupCopy();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    EXPECT_EQ(integerOf(backup, "SELECT count(*) FROM Ballast"), 8);
    EXPECT_EQ(QDir(showPath("")).entryList(QDir::Files | QDir::Hidden | QDir::System), files);
}

TEST_F(AppShowRoads, AnAutomaticBackupLiesBesideTheShowAndASecondOneTrashesTheFirst)
{
    start();
    windMain* w = openSavedShow("Gala.orv");
    ASSERT_TRUE(w);
    // The automatic backup takes the show's name with _bkup before the extension, in the same
    // folder.
    const QString backup = showPath("Gala_bkup.orv");
    w->AutoSaveBackUp();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    EXPECT_EQ(integerOf(backup, "SELECT count(*) FROM Systems"), 1);

    ASSERT_TRUE(w->ShowDB()->SQLExecute("INSERT INTO Systems (System_Number, System_Name) VALUES (2, 'B')"));
    w->AutoSaveBackUp();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    EXPECT_EQ(integerOf(backup, "SELECT count(*) FROM Systems"), 2);
    // The fixture points XDG_DATA_HOME at the data folder of the temporary home, so the desktop
    // trash lies there and not in the real user's home.
    const QString trashed = home.path() + "/data/Trash/files/Gala_bkup.orv";
    EXPECT_EQ(integerOf(trashed, "SELECT count(*) FROM Systems"), 1) << "the first backup can be restored";
}

TEST_F(AppShowRoads, AFailedAutomaticBackupSaysWhichStepAndWhichCode)
{
    start();
    windMain* w = openSavedShow("Gala.orv");
    ASSERT_TRUE(w);
    const QString backup = showPath("Gala_bkup.orv");
    w->AutoSaveBackUp();
    ASSERT_EQ(integerOf(backup, "SELECT count(*) FROM Systems"), 1);
    // Kept to follow this one backup by content: first it must stay beside the show, later it must
    // turn up unchanged in the trash.
    const QByteArray first = TestFiles::Bytes(backup);
    ASSERT_TRUE(w->ShowDB()->SQLExecute("INSERT INTO Systems (System_Number, System_Name) VALUES (2, 'B')"));

    // A trash that cannot be made: its place is taken by a plain file. No copy is tried.
    QDir(home.path() + "/data/Trash").removeRecursively();
    {
        // With a plain file where the trash folder belongs, making anything below it fails with
        // ENOTDIR, which the expected message turns into the program's own code.
        QFile blocker(home.path() + "/data/Trash");
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    w->AutoSaveBackUp();
    EXPECT_EQ(prompts.messages(),
              QStringList{"Auto Backup - Move File error :" + QString::number(FolderItem::ErrorCodeFromErrno(ENOTDIR))
                          + "\nBackup copy not made."});
    EXPECT_EQ(TestFiles::Bytes(backup), first) << "the previous backup stays";
    EXPECT_EQ(QDir(home.path() + "/shows").entryList(QDir::Files | QDir::Hidden), (QStringList{"Gala.orv", "Gala_bkup.orv"}));

    // A copy that runs out of room part-way, as on a full disk: the previous
    // backup is in the trash already, and the folder holds none.
    QFile::remove(home.path() + "/data/Trash");
    auto db = w->ShowDB();
    // The same sums as in the menu backup test: 64 KiB to spare against 512 KiB of ballast.
    const qint64 limit = QFileInfo(db->DatabaseFile()).size() + 64 * 1024;
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE Ballast (b BLOB)"));
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(db->SQLExecute("INSERT INTO Ballast VALUES (zeroblob(65536))"));
    prompts.clear();
    {
        FileSizeLimit full(static_cast<rlim_t>(limit));
        ASSERT_TRUE(full.Active());
        w->AutoSaveBackUp();
    }
    EXPECT_NE(db->FileErrorCode(), 0);
    EXPECT_EQ(prompts.messages(),
              QStringList{"Auto Backup File error :" + QString::number(db->FileErrorCode()) + "\nBackup copy not made."});
    // The old backup is moved away before the copy starts, unlike the backup from the menu, which
    // keeps the old file until the new one is whole. After a failed copy the folder thus holds
    // just the show, without a partial file.
    EXPECT_EQ(QDir(home.path() + "/shows").entryList(QDir::Files | QDir::Hidden), QStringList{"Gala.orv"});
    EXPECT_EQ(TestFiles::Bytes(home.path() + "/data/Trash/files/Gala_bkup.orv"), first);
}

// ---- the help folder ----

TEST_F(AppShowRoads, HelpFilesComeFromTheFolderBesideTheProgramEvenWhenItCannotBeWritten)
{
    const QString program = home.path() + "/installed";
    QDir().mkpath(program + "/Help/Tutorials");
    TestFiles::Write(program + "/Help/Guide.pdf", "guide");
    // A hidden file, there to show that it gets no menu entry.
    TestFiles::Write(program + "/Help/.hidden", "");
    // The per-user data folder is not where help is looked for.
    QDir().mkpath(home.path() + "/data/com.kelm.orvane/Help");
    TestFiles::Write(home.path() + "/data/com.kelm.orvane/Help/Other.pdf", "other");
    // Read-only for every user but root, whom the bits do not bind.
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    app.SetProgramFolder(program);
    app.BuildHelpMenu();
    // Write permission is given back because removing the temporary home means deleting entries
    // from this folder.
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    MenuItem::Ptr menu = MenuBar1::ImplicitInstance()->FindItem("HelpApplicationName");
    ASSERT_TRUE(menu);
    QStringList captions;
    for (const MenuItem::Ptr& entry : menu->Children())
        captions << entry->Text;
    // The fixed entry comes first, then the file and the folder from beside the program. Neither
    // the hidden file nor Other.pdf from the data folder appears.
    EXPECT_EQ(captions, (QStringList{"Online User Guide...", "Guide.pdf", "Tutorials"}));
}

// ---- the gobo library import ----

TEST_F(AppShowRoads, AnImportedGoboLibraryShowsAtOnceInTheOpenShowsGoboList)
{
    start();
    windMain* w = openSavedShow("Gobos.orv");
    ASSERT_TRUE(w);
    cntGoboLibrary* list = w->viewWheelLoad()->viewGoboLibrary();
    ASSERT_TRUE(list);
    // Fills the list once, so that the count taken next is a true starting point.
    list->UpdateLibraryList();
    const int64_t before = list->listLibrary->ListCount();

    // A gobo library file of the current version holding one gobo the program's library lacks.
    const QString source = home.path() + "/shows/Other.glib";
    // A copy of the program's own library has the right tables and version, and shares every gobo
    // with it except the one added below.
    ASSERT_TRUE(QFile::copy(libraryFolder() + "/GoboLibrary.glib", source));
    {
        auto db = SQLiteDatabase::create(source);
        ASSERT_TRUE(db->Connect()) << db->ErrorMessage().toStdString();
        ASSERT_TRUE(db->SQLExecute("INSERT INTO GoboLib (Title, Manufacturer, Catagory, Reference1, TimeStamp, UUID) "
                                   "VALUES ('Leaf Breakup', 'Rosco', '', '77123', 1000, 'SOURCEUUID')"))
            << db->ErrorMessage().toStdString();
        db->Close();
    }

    prompts.answerFile(source);
    EXPECT_TRUE(app._ImportGoboLibrary_Action());
    // The list is not updated by the test after the import, so the extra row shows that the import
    // refreshed it. The gobos both libraries share add nothing, hence exactly one more.
    ASSERT_EQ(list->listLibrary->ListCount(), before + 1);
    QStringList titles;
    for (int64_t r = 0; r < list->listLibrary->ListCount(); ++r)
        titles << list->listLibrary->Cell(r, 2);
    EXPECT_TRUE(titles.contains("Leaf Breakup")) << titles.join(", ").toStdString();
}

} // namespace
