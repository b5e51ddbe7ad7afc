/*
 * Checks that the parts of the running program are joined to one another, mostly by writing at one
 * end of a link and reading at the other. Tables of rows feed the parameterised tests: a row holds
 * a name and either callbacks that do the checking or scripts with the messages they must produce.
 * Most tests begin with openShow, which starts the program and makes a new show, and then hand the
 * window to the row. The registration tests also close the show and look at the same global access
 * points again. The upgrade tests write an old show file first and let the program open it.
 */
#include "InstalledFixture.h"

#include "app/AppWindows.h"
#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/preferences/OpenShowPreferences.h"
#include "common/progress/IImportLogSource.h"
#include "common/progress/dlogImportProgress.h"
#include "cues/commands/ICueInfoView.h"
#include "cues/cuelist/ICueListHost.h"
#include "cues/cuelist/cntCueList.h"
#include "db/ControlDBTools.h"
#include "db/GoboDBTools.h"
#include "db/ProfileDBTools.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "db/ShowDBToolsRig.h"
#include "devices/camera/modCameraControl.h"
#include "devices/osc/COSCSocket.h"
#include "devices/osc/OSCMessage.h"
#include "mainwindow/AnalysisLinks.h"
#include "mainwindow/IApplication.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMainCameraHost.h"
#include "photos/annotation/dlogPhotoEdit.h"
#include "photos/intake/IDownloadedImageViews.h"
#include "photos/reference/IPhotoViewsRefresh.h"
#include "platform/runtime/OrvException.h"
#include "presets/analysis/UnusedPresetThread.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "presets/documentation/cntPresetDocumentationHost.h"
#include "presets/usage/CPresetUseQueries.h"
#include "profiles/library/IShowProfileSync.h"
#include "profiles/library/WindProfiles.h"
#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "reports/reportdb/ReportDBContext.h"
#include "rig/console/windConsoleProfiles.h"
#include "scripting/CScript.h"
#include "scripting/ToolbarScripting.h"
#include "scripting/dlogScriptEditor.h"
#include "support/OldShowDocument.h"
#include "support/ShowSchemaComparison.h"
#include "support/TestFiles.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTest>
#include <QUdpSocket>

// What start-up installs where tests of the parts below install their own: the
// registrations a show window makes while it is the current document, the
// services App::Install connects, and the scripts' ways into the program. Each
// row runs in the program as main() starts it; this binary installs nothing of
// its own, so no test's double can stand in for the program's.

namespace {

// The rows' callbacks are lambdas outside this class, so what they need of the fixture has a
// public accessor here. openShow and closeShow stay protected and are for the test bodies.
class InstalledSeams : public InstalledFixture {
public:
    ScriptedPrompts& scripted() { return prompts; }
    QString libraryFolderPath() const { return libraryFolder(); }

protected:
    // start() has to run before a document can be created. The EXPECT does not stop the test on a
    // null window, so each caller asserts the result before using it.
    windMain* openShow()
    {
        start();
        windMain* window = app.CreateNewDocument();
        EXPECT_TRUE(window);
        return window;
    }

    // The pointer must not be used after this call, since the window may have been deleted by the
    // time it returns.
    void closeShow(windMain* window)
    {
        // A row may have left the show marked as changed; the mark is cleared so that the close
        // does not meet unsaved changes.
        window->SetContentsChanged(false);
        window->close();
        // Objects released with deleteLater go only when their DeferredDelete events are
        // delivered, and the test body runs no event loop that would do it. Sending them here, for
        // every receiver, makes the deletions happen before the afterClose checks look.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// A command that changes nothing and reports no error.
class QuietCommand : public Command {
public:
    void Execute() override {}
    void Unexecute() override {}
    QString GetCommandActionString() const override { return QStringLiteral("Quiet"); }
    QString Debug_GetDebugString() const override { return {}; }
    bool DidErrorOccur() const override { return false; }
    QString GetErrorMsg() const override { return {}; }
    void SetCommandActionString(const QString&) override {}
    void ClearErrorState() override {}
};

// ---- What a show window registers while it is the current document ----

struct RegistrationRow {
    const char* name;
    // A failed ASSERT in here returns from the lambda alone, so the test body still closes the
    // window and runs afterClose.
    std::function<void(windMain&)> whileOpen;
    // After the window closed; none where the registration lives on the window's views.
    std::function<void()> afterClose;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// row would be shown as raw bytes.
void PrintTo(const RegistrationRow& row, std::ostream* os) { *os << row.name; }

const RegistrationRow kRegistrations[] = {
    {"DocumentWindow", [](windMain& w) { EXPECT_EQ(IDocumentWindow::Current(), static_cast<IDocumentWindow*>(&w)); },
     [] { EXPECT_EQ(IDocumentWindow::Current(), nullptr); }},
    {"ImportLog",
     [](windMain& w) {
         ASSERT_TRUE(IImportLogSource::Current());
         // Appended through the registry and read back from the window, so a registered source
         // that belongs to another log would fail.
         IImportLogSource::Current()->Append(QStringLiteral("through the registry"), true);
         EXPECT_TRUE(w.ImportLogText().contains(QLatin1String("through the registry")));
     },
     [] { EXPECT_EQ(IImportLogSource::Current(), nullptr); }},
    {"WheelLoadDocument",
     [](windMain& w) {
         ASSERT_TRUE(IWheelLoadDocument::Current());
         EXPECT_EQ(IWheelLoadDocument::Current()->viewWheelLoad(), w.viewWheelLoad());
     },
     [] { EXPECT_EQ(IWheelLoadDocument::Current(), nullptr); }},
    {"PhotoViewsRefresh", [](windMain& w) { EXPECT_EQ(IPhotoViewsRefresh::Current(), static_cast<IPhotoViewsRefresh*>(&w)); },
     [] { EXPECT_EQ(IPhotoViewsRefresh::Current(), nullptr); }},
    {"ShowDatabase", [](windMain& w) { EXPECT_EQ(ShowDBTools::GetShowDB(), w.ShowDB()); },
     [] { EXPECT_THROW(ShowDBTools::GetShowDB(), NilObjectException); }},
    {"CueInfoView",
     [](windMain& w) {
         ASSERT_TRUE(ICueInfoView::Current());
         // Cleared first, so that the mark found below comes from CueListRowsChanged and not from
         // making the show.
         w.SetContentsChanged(false);
         ICueInfoView::Current()->CueListRowsChanged();
         EXPECT_TRUE(w.ContentsChanged());
     },
     [] { EXPECT_EQ(ICueInfoView::Current(), nullptr); }},
    {"OpenShowPreferences",
     [](windMain& w) {
         // Set on the window's own preferences and read through the global accessor: both must
         // reach the same object for "#" to come back.
         w.mDocumentPreferences()->UniverseSeparator = QStringLiteral("#");
         EXPECT_EQ(OpenShowPreferences::Current().UniverseSeparator, QStringLiteral("#"));
     },
     [] { EXPECT_THROW(OpenShowPreferences::Current(), NilObjectException); }},
    {"UserColumnNames",
     [](windMain& w) {
         // The name is stored as "Gel Frame" and looked up as "gel frame", so the lookup must
         // ignore case as well as read this show's names. The third user column gives UserField3.
         w.mDocumentPreferences()->User3ColumnName = QStringLiteral("Gel Frame");
         EXPECT_EQ(ShowDBTools::GetRigColumnForDisplayName(QStringLiteral("gel frame")), QStringLiteral("UserField3"));
     },
     [] { EXPECT_THROW(ShowDBTools::GetRigColumnForDisplayName(QStringLiteral("gel frame")), NilObjectException); }},
    {"ChannelUsageReports",
     [](windMain&) {
         // The setter returns the source it replaces, which is how the installed one is seen: an
         // empty source is swapped in, the returned one checked, then put back. After the close
         // the same call must return an empty one.
         const ORV_ReportDB::ChannelUsageSource installed = ORV_ReportDB::SetChannelUsageSource({});
         EXPECT_TRUE(installed);
         ORV_ReportDB::SetChannelUsageSource(installed);
     },
     [] { EXPECT_FALSE(ORV_ReportDB::SetChannelUsageSource({})); }},
    {"CommandsMarkTheShowChanged",
     [](windMain& w) {
         // Cleared so that only the command can set the mark again. The afterClose half has no
         // expectation of its own: the command just has to run through with no show open.
         w.SetContentsChanged(false);
         CommandHistory::ExecuteCommand(std::make_shared<QuietCommand>());
         EXPECT_TRUE(w.ContentsChanged());
         // Leaves no QuietCommand behind in the history when the show closes.
         CommandHistory::ClearCommandHistory();
     },
     [] { CommandHistory::ExecuteCommand(std::make_shared<QuietCommand>()); }},
    {"CameraHost",
     [](windMain& w) {
         ASSERT_TRUE(modCameraControl::Host());
         // The host is known only by its interface, so the cast reaches the concrete type, whose
         // parent tells which window it serves.
         auto* host = dynamic_cast<windMainCameraHost*>(modCameraControl::Host());
         ASSERT_TRUE(host);
         EXPECT_EQ(host->parent(), &w);
     },
     [] { EXPECT_EQ(modCameraControl::Host(), nullptr); }},
    {"PresetUseQueries", [](windMain&) { EXPECT_TRUE(CPresetUseQueries::OpenShowContext()); },
     [] { EXPECT_FALSE(CPresetUseQueries::OpenShowContext()); }},
    {"CueListViewHost",
     [](windMain& w) {
         ASSERT_TRUE(w.viewCueList()->Host());
         // Set on the window and read through the view's host, which must therefore ask this
         // window.
         w.SetConsoleDataFormat(4);
         EXPECT_EQ(w.viewCueList()->Host()->ConsoleDataFormat(), 4);
     },
     {}},
    {"PresetDocumentationHost",
     [](windMain& w) {
         EXPECT_EQ(w.PresetDocumentationView()->Host().DialogParent(), &w);
         EXPECT_EQ(w.PresetDocumentationView()->Host().TrackedCueDataDB(), w.mTrackedCueData());
     },
     {}},
};

class ShowRegistrations : public InstalledSeams, public ::testing::WithParamInterface<RegistrationRow> {};

TEST_P(ShowRegistrations, AreTheWindowsWhileItIsOpenAndGoWithIt)
{
    windMain* window = openShow();
    ASSERT_TRUE(window);
    GetParam().whileOpen(*window);
    closeShow(window);
    // Rows whose registration lives on a view leave this empty, and calling an empty std::function
    // throws.
    if (GetParam().afterClose)
        GetParam().afterClose();
}

// The row's name becomes the last part of the test's name, so it must be unique in its table and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Program, ShowRegistrations, ::testing::ValuesIn(kRegistrations),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- What App::Install connects for the parts below the main window ----

struct ServiceRow {
    const char* name;
    // Gets the fixture as well as the window, because a lambda in a table has no access to the
    // test object otherwise.
    std::function<void(InstalledSeams&, windMain&)> check;
};

void PrintTo(const ServiceRow& row, std::ostream* os) { *os << row.name; }

// The main window's pages, as the menus number them from 0.
constexpr int kPresetDocumentationPage = 2;
constexpr int kCueListPage = 4;

const ServiceRow kServices[] = {
    {"TheLibrariesAreTheOnesInTheLibraryFolder",
     [](InstalledSeams& t, windMain&) {
         // absolutePath() of a QFileInfo is the folder that holds the file, so this compares
         // folders, both in absolute form. An unopened library ends the row at the ASSERT.
         for (const auto& library : {ProfileDBTools::ProfileDB(), GoboDBTools::GoboDB(), ControlDBTools::ControlDB()}) {
             ASSERT_TRUE(library);
             EXPECT_EQ(QFileInfo(library->DatabaseFile()).absolutePath(), QDir(t.libraryFolderPath()).absolutePath());
         }
     }},
    {"TheApplicationIsTheProgramsOne", [](InstalledSeams&, windMain&) { EXPECT_EQ(&IApplication::Current(), &App::instance()); }},
    // The profile library's edits reach the open show through its window.
    {"ShowProfileSyncIsTheCurrentShows", [](InstalledSeams&, windMain&) { EXPECT_TRUE(IShowProfileSync::Current()); }},
    {"TheProfileLibraryWindowCarriesTheProgramsMenus",
     [](InstalledSeams&, windMain& w) {
         MainWindowDialogs::Open(QStringLiteral("WindProfiles"), w);
         WindProfiles* profiles = WindProfiles::ImplicitInstance();
         QStringList menus;
         // Menu titles carry "&" before their shortcut letter, so "&File" is compared as "File".
         for (QAction* action : profiles->menuBar()->actions())
             menus << action->text().remove(QLatin1Char('&'));
         EXPECT_TRUE(menus.contains(QStringLiteral("File"))) << text(menus);
         EXPECT_TRUE(menus.contains(QStringLiteral("Manage"))) << text(menus);
         profiles->close();
     }},
    {"ClosingTheShowClosesBothLibraryWindows",
     [](InstalledSeams&, windMain& w) {
         MainWindowDialogs::Open(QStringLiteral("WindProfiles"), w);
         MainWindowDialogs::Open(QStringLiteral("windConsoleProfiles"), w);
         // Closing may delete these windows or only hide them. A QPointer turns null on deletion,
         // so the checks at the end can accept either outcome without touching a dead widget.
         QPointer<QWidget> profiles = WindProfiles::ImplicitInstance();
         QPointer<QWidget> consoleProfiles = windConsoleProfiles::ImplicitInstance();
         ASSERT_TRUE(profiles && profiles->isVisible());
         ASSERT_TRUE(consoleProfiles && consoleProfiles->isVisible());
         w.SetContentsChanged(false);
         w.close();
         EXPECT_TRUE(!profiles || !profiles->isVisible());
         EXPECT_TRUE(!consoleProfiles || !consoleProfiles->isVisible());
     }},
    {"CancelInTheProgressWindowStopsTheShowsSearch",
     [](InstalledSeams&, windMain& w) {
         ASSERT_TRUE(AnalysisLinks::StartUnusedPresets(w, {}, {}));
         auto job = std::dynamic_pointer_cast<UnusedPresetThread>(w.UnusedPresetSearchThread());
         ASSERT_TRUE(job);
         dlogImportProgress* progress = dlogImportProgress::ImplicitInstance();
         progress->findChild<QPushButton*>(QStringLiteral("pushCancel"))->click();
         // click() runs the button's handler before it returns, so the abort flag must already be
         // set here, whether or not the search has noticed it yet.
         EXPECT_TRUE(job->Input().abortOperation->load());
         // Gives the search time to end before its progress window and the show go away.
         job->Wait(5000);
         progress->close();
     }},
    {"DownloadedImagesGoToTheViewInFront",
     [](InstalledSeams&, windMain& w) {
         ASSERT_TRUE(IDownloadedImageViews::Current());
         // Two pages are tried in turn, so an answer that did not follow the page in front would
         // fail one of them.
         w.pageMain()->setCurrentIndex(kCueListPage);
         EXPECT_EQ(IDownloadedImageViews::Current()->ShownView(), IDownloadedImageViews::View::CueList);
         w.pageMain()->setCurrentIndex(kPresetDocumentationPage);
         EXPECT_EQ(IDownloadedImageViews::Current()->ShownView(), IDownloadedImageViews::View::PresetDocumentation);
     }},
    {"PhotoEditsReadTheShowsReferenceImages",
     [](InstalledSeams&, windMain& w) { EXPECT_EQ(dlogPhotoEdit::DefaultContext().ReferenceImages, w.ReferenceImageCache()); }},
    {"TheScriptEditorRunsItsTextAsAScriptOfTheProgram",
     [](InstalledSeams& t, windMain&) {
         AppWindows::Open(QStringLiteral("dlogScriptEditor"), {});
         dlogScriptEditor* editor = nullptr;
         // The editor was opened by name and no pointer came back, so it is looked up among the
         // visible top-level windows.
         for (QWidget* w : QApplication::topLevelWidgets())
             if (auto* e = dynamic_cast<dlogScriptEditor*>(w); e && e->isVisible())
                 editor = e;
         ASSERT_TRUE(editor);
         editor->findChild<QPlainTextEdit*>(QStringLiteral("textScript"))->setPlainText("MessageDialog('from the editor')");
         editor->findChild<ToolbarScripting*>()->buttonRun->trigger();
         // The script's message may come after trigger() has returned, so events are processed for
         // up to five seconds until it is recorded.
         EXPECT_TRUE(QTest::qWaitFor([&] { return t.scripted().messages().contains(QStringLiteral("from the editor")); }, 5000))
             << text(t.scripted().messages());
         editor->close();
     }},
};

class StartUpServices : public InstalledSeams, public ::testing::WithParamInterface<ServiceRow> {};

TEST_P(StartUpServices, AreThePrograms)
{
    windMain* window = openShow();
    ASSERT_TRUE(window);
    GetParam().check(*this, *window);
}

INSTANTIATE_TEST_SUITE_P(Program, StartUpServices, ::testing::ValuesIn(kServices),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The scripts' ways into the program ----

struct ScriptRow {
    const char* name;
    QList<std::pair<const char*, const char*>> files; // in the scripts folder; the first one runs
    // Compared as a whole, so a missing, extra or misplaced message fails the row.
    QStringList messages;                             // what the run shows, in order
};

void PrintTo(const ScriptRow& row, std::ostream* os) { *os << row.name; }

// The third row asks for 'B.lua' while the file is b.lua, so names match without regard to case;
// "b ran" before "a done" also shows that the called script finishes before the caller goes on.
// "cues 0" is the count in a new, empty show.
const ScriptRow kScripts[] = {
    {"HostFunctionsReachTheOpenShow", {{"a.lua", "MessageDialog('hello')"}}, {"hello"}},
    {"ViewCommandsReachTheShowsViews", {{"a.lua", "MessageDialog('cues ' .. CueListView:GetCueCount())"}}, {"cues 0"}},
    {"RunScriptFindsALoadedScriptByName",
     {{"a.lua", "RunScript('B.lua') MessageDialog('a done')"}, {"b.lua", "MessageDialog('b ran')"}},
     {"b ran", "a done"}},
    {"RequireFindsModulesBesideTheScripts",
     {{"a.lua", "MessageDialog(require('helper').word)"}, {"helper.lua", "return {word = 'found'}"}},
     {"found"}},
};

class InstalledScripts : public InstalledSeams, public ::testing::WithParamInterface<ScriptRow> {};

TEST_P(InstalledScripts, RunThroughTheProgramsWays)
{
    windMain* window = openShow();
    ASSERT_TRUE(window);
    // The files must be on disk before LoadScripts, and the folder may not exist yet; mkpath also
    // succeeds when it does.
    QDir().mkpath(app.ScriptsFolder());
    for (const auto& [name, body] : GetParam().files)
        TestFiles::Write(app.ScriptsFolder() + QLatin1Char('/') + QLatin1String(name), body);
    app.LoadScripts();
    const std::shared_ptr<CScript> script = app.FindScriptByName(QLatin1String(GetParam().files.first().first));
    ASSERT_TRUE(script);
    script->DisplayOutputWindow = false;
    script->RunScript(false);
    // Waiting this way keeps the event loop turning while the script runs, and the messages are
    // compared only once it has finished.
    EXPECT_TRUE(QTest::qWaitFor([&] { return script->IsScriptFinished(); }, 10000));
    EXPECT_EQ(text(prompts.messages()), text(GetParam().messages));
}

INSTANTIATE_TEST_SUITE_P(Program, InstalledScripts, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstalledSeams, AScriptsConsoleCommandLeavesThroughTheProgramsOSCLink)
{
    windMain* window = openShow();
    ASSERT_TRUE(window);
    QUdpSocket console;
    // Port 0 lets the system pick a free port, which localPort() then reports, so the test cannot
    // collide with a port in use.
    ASSERT_TRUE(console.bind(QHostAddress::LocalHost, 0));
    // The program's own socket is kept aside and put back at the end; the replacement gets its
    // address and port before it is opened.
    auto saved = std::move(app.mOSCSocket);
    app.mOSCSocket = std::make_unique<ORV_OSC::COSCSocket>();
    app.mOSCSocket->SetConsoleAddress(QStringLiteral("127.0.0.1"));
    app.mOSCSocket->SetConsolePort(console.localPort());
    app.mOSCSocket->OpenUDPSocket();
    auto script = std::make_shared<CScript>();
    script->Name = QStringLiteral("osc");
    script->DisplayOutputWindow = false;
    script->ScriptText = QStringLiteral("OSC:SendString('/orv/test', 'hello')");
    app.mScriptArray = {script};
    app.RunScriptByIndex(0, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return script->IsScriptFinished(); }, 10000));
    // A finished script does not mean that its datagram can be read yet, so the arrival has a wait
    // of its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return console.hasPendingDatagrams(); }, 2000));
    // Sized to the pending datagram, because readDatagram discards whatever does not fit the
    // buffer.
    QByteArray packet(int(console.pendingDatagramSize()), Qt::Uninitialized);
    console.readDatagram(packet.data(), packet.size());
    const auto message = ORV_OSC::OSCMessage::Decode(packet);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->Address.toStdString(), "/orv/test");
    // An OSC type tag string starts with a comma, followed by one letter per argument: "s" is the
    // single string.
    EXPECT_EQ(message->TypeTags().toStdString(), ",s");
    app.mOSCSocket = std::move(saved);
}

TEST_F(InstalledSeams, ClosingTheShowStopsTheRunningScripts)
{
    windMain* window = openShow();
    ASSERT_TRUE(window);
    auto script = std::make_shared<CScript>();
    script->Name = QStringLiteral("loop");
    script->DisplayOutputWindow = false;
    // Never ends by itself, so if it is finished after the close, the close stopped it.
    script->ScriptText = QStringLiteral("while true do end");
    app.mScriptArray = {script};
    app.RunScriptByIndex(0, false);
    // Shows that the script was still running beforehand; without this, a script that failed at
    // once would pass the last check.
    ASSERT_FALSE(script->IsScriptFinished());
    window->show();
    closeShow(window);
    // Checked with no wait: the script has to be over by the time the close is done. The local
    // shared_ptr keeps it alive for this, even if the program has let go of it.
    EXPECT_TRUE(script->IsScriptFinished());
}

// ---- Opening a show of an older version, through the steps start-up registers ----

class InstalledUpgrades : public InstalledSeams, public ::testing::WithParamInterface<int> {};

TEST_P(InstalledUpgrades, BringTheShowToTheCurrentLayout)
{
    start();
    const QString path = showPath(QStringLiteral("Old.orv"));
    {
        // The inner scope closes and releases the old file's database before the program opens the
        // same file.
        auto db = SQLiteDatabase::create(path);
        ASSERT_TRUE(db->CreateDatabase());
        QString error;
        ASSERT_TRUE(OldShowDocument::Create(*db, GetParam(), &error)) << error.toStdString();
        db->Close();
    }
    app.DoOpenDocument(FolderItem(path), false);
    ASSERT_TRUE(app.mDocument) << text(prompts.messages());
    // Every starting version must end at 13, so this number moves together with the current
    // layout's version.
    EXPECT_EQ(ShowDBTools::GetShowDatabaseVersion(), 13);
    // An empty text means that the upgraded layout has no differences; otherwise the failure
    // prints them.
    EXPECT_EQ(text(ShowSchemaComparison::Differences(*app.mDocument->ShowDB())), "");
    // first() needs a non-empty list, hence the ASSERT. Only the first message is compared, so
    // later ones do not matter here.
    ASSERT_FALSE(prompts.messages().isEmpty());
    EXPECT_EQ(prompts.messages().first().toStdString(),
              "Show Document created with an earlier software version.\nDocument will be updated.");
}

// Version 12 is one below the current 13 and version 1 is twelve below, with 5 in between. A plain
// number is not a usable label, so the names read FromVersion1 and so on.
INSTANTIATE_TEST_SUITE_P(Program, InstalledUpgrades, ::testing::Values(1, 5, 12),
                         [](const auto& info) { return "FromVersion" + std::to_string(info.param); });

} // namespace
