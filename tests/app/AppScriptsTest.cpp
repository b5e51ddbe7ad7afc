/*
 * Follows scripts from their files to a running or abandoned run. CScript::LoadScript turns header
 * lines into trigger settings, App::LoadScripts fills mScriptArray from the Scripts folder, and
 * BuildScriptsMenu makes entries that refer back to that array by index. Choosing an entry starts
 * a CScriptRuntime, which the script, the show window's services and the runtime registry can then
 * see or stop. The AppScripts tests share the one App instance and static tables of menus, windows
 * and dialogs, so the fixture saves, clears and restores them. Scripts must be loaded before the
 * menu is built, because the menu reflects the array as it stands.
 */
#include "app/App.h"
#include "app/AppWindows.h"
#include "common/FileTypes.h"
#include "common/WorkingFolder.h"
#include "common/preferences/modPreferences.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/windMain.h"
#include "platform/runtime/DebugLog.h"
#include "platform/menus/MenuHandlerTable.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "scripting/CScript.h"
#include "scripting/CScriptRuntime.h"
#include "scripting/ScriptMenuItem.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// ---- Script files ----

TEST(CScriptTest, HeaderLinesSetTheTriggerAndLeaveEmptyLines)
{
    // One file's content and what LoadScript must make of it. A header line is emptied but its
    // line end stays, so the script's remaining lines keep their numbers. Line ends of all three
    // kinds become "\r", and a last line without one gets it.
    struct Case {
        const char* content;
        int64_t type;
        int64_t value;
        const char* valueString;
        const char* text;
    };
    // In the first row "Key" gives type 2, "a" gives its character code 97, and the two emptied
    // lines leave "\r\r". Spaces and letter case in a header do not matter, but a leading tab
    // makes the line ordinary text. An unknown type such as "Sometimes" leaves type 0, yet its
    // line is still emptied. Numbers are read from the front of the value: "12abc" gives 12 and
    // "-3.7" gives -3, while the string keeps the full text.
    const Case cases[] = {
        {"-- TriggerType=Key\n-- TriggerKey=a\n", 2, 97, "a", "\r\r"},
        {"  -  - TRIGGER TYPE = MENU \r\nprint(1)", 1, 0, "", "\rprint(1)\r"},
        {"\t-- TriggerType=Menu\n", 0, 0, "", "\t-- TriggerType=Menu\r"},
        {"-- TriggerType=Sometimes\nx=1\n", 0, 0, "", "\rx=1\r"},
        {"x=1\r-- TriggerType=EOS_Macro\r-- Macro=12abc\r", 4, 12, "12abc", "x=1\r\r\r"},
        {"-- Macro=-3.7\n", 0, -3, "-3.7", "\r"},
        // Only "--" directly followed by a key and "=" is a header line: a
        // comment that mentions a key stays in the script as written.
        {"-- a comment with macro=7\n", 0, 0, "", "-- a comment with macro=7\r"},
        {"-- set macro=5\nprint(1)\n", 0, 0, "", "-- set macro=5\rprint(1)\r"},
        {"-- TriggerType=Key\n-- TriggerKey=a\n-- The desk's macro = 5 runs this as well\n", 2, 97, "a",
         "\r\r-- The desk's macro = 5 runs this as well\r"},
        {"x = 1 -- Macro=4\n", 0, 0, "", "x = 1 -- Macro=4\r"},
        // A block comment's opener stays, or its block would run as code.
        {"--[[ set macro=5\n]]\n", 0, 0, "", "--[[ set macro=5\r]]\r"},
        {"  --[==[ TriggerType=Menu\n]==]\n", 0, 0, "", "  --[==[ TriggerType=Menu\r]==]\r"},
        {"-- [[ TriggerType=Menu\n", 0, 0, "", "-- [[ TriggerType=Menu\r"},
        {"-- an ordinary comment, a=b\n", 0, 0, "", "-- an ordinary comment, a=b\r"},
        {"-- TriggerType=TouchBar\n-- TriggerButtonName=Go Cue\n", 9, 0, "GoCue", "\r\r"},
        // A button name holding the word macro is still the button's name.
        {"-- TriggerButtonName=Macro9\n", 0, 0, "Macro9", "\r"},
        {"-- TriggerKey= \n", 0, 0, "", "\r"},
        {"-- TriggerKeyValue=65\n", 0, 65, "65", "\r"},
        {"", 0, 0, "", ""},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("s.lua"));
        TestFiles::Write(path, c.content);
        // A new CScript for each row, so a row that sets no trigger is checked against the
        // defaults and not against the row before.
        CScript s;
        ASSERT_TRUE(s.LoadScript(path)) << c.content;
        EXPECT_EQ(s.TriggerType, c.type) << c.content;
        EXPECT_EQ(s.TriggerValue, c.value) << c.content;
        EXPECT_EQ(s.TriggerValueString, QString::fromLatin1(c.valueString)) << c.content;
        EXPECT_EQ(s.ScriptText, QString::fromLatin1(c.text)) << c.content;
    }
}

// Covers the output settings, paths that cannot be loaded and the sort order. "TRUE" counts as
// true in any letter case, while "yes" does not; the file type is stored in lower case.
TEST(CScriptTest, OutputSettingsMissingFilesAndOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.lua"));
    TestFiles::Write(path, "-- DisplayOutputWindow = TRUE\n--OutputFileType=CSV\n");
    CScript s;
    ASSERT_TRUE(s.LoadScript(path));
    EXPECT_TRUE(s.DisplayOutputWindow);
    EXPECT_EQ(s.OutputFileType, QStringLiteral("csv"));
    TestFiles::Write(path, "-- DisplayOutputWindow=yes\n");
    // Loads into the same object on purpose: the earlier true must not survive a file that says
    // "yes".
    ASSERT_TRUE(s.LoadScript(path));
    EXPECT_FALSE(s.DisplayOutputWindow);

    CScript missing;
    EXPECT_FALSE(missing.LoadScript(dir.filePath(QStringLiteral("none.lua"))));
    // A directory exists but is not a readable script, so it fails just as the missing file does.
    EXPECT_FALSE(missing.LoadScript(dir.path()));

    CScript a, b;
    a.Name = QStringLiteral("alpha");
    b.Name = QStringLiteral("Alpha");
    // Names that differ only in letter case compare as equal. Otherwise the result is 1 or -1, and
    // swapping the arguments swaps the sign.
    EXPECT_EQ(CScript::SortDelegate(a, b), 0);
    a.Name = QStringLiteral("b");
    b.Name = QStringLiteral("A");
    EXPECT_EQ(CScript::SortDelegate(a, b), 1);
    EXPECT_EQ(CScript::SortDelegate(b, a), -1);
}

// ---- The script list and the Scripts menu ----

class AppScripts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application installs its entries once per run: what this suite
        // clears is put back for the suites after it.
        mSavedDialogs = MainWindowDialogs::SaveAll();
        mSavedWindows = AppWindows::SaveAll();
        // The resets must come after the saves above, or TearDown would restore empty tables.
        MenuBar1::ResetForTests();
        MainWindowDialogs::ResetAll();
        AppWindows::ResetAll();
        FileTypes::CreateAll();
        // LoadScripts looks below the program folder, so a temporary one limits it to the files a
        // test writes.
        app.SetProgramFolder(program.path());
        app.ScriptTriggersEnabled = true;
        QDir().mkpath(scripts());
    }
    void TearDown() override
    {
        // The pointer is null if the test opened no window or the window has already been deleted.
        // The change flag is cleared first so that unsaved changes do not hold up the close.
        if (window) {
            window->SetContentsChanged(false);
            window->close();
        }
        // App is a single instance that outlives the test, so its scripts, trigger switch and
        // folder are put back by hand.
        app.mScriptArray.clear();
        app.ScriptTriggersEnabled = true;
        app.SetProgramFolder({});
        MainWindowDialogs::RestoreAll(mSavedDialogs);
        AppWindows::RestoreAll(mSavedWindows);
        MenuBar1::ResetForTests();
    }
    QHash<QString, MainWindowDialogs::Factory> mSavedDialogs;
    QHash<QString, AppWindows::Factory> mSavedWindows;
    QString scripts() const { return program.path() + QStringLiteral("/Scripts"); }
    // Gives the names in array order, which is also the order of the indexes used by
    // RunScriptByIndex.
    QStringList names() const
    {
        QStringList out;
        for (const auto& s : app.mScriptArray)
            out << s->Name;
        return out;
    }
    // Looks the menu up on each call, so a test sees the menu as last built and not one from
    // before a rebuild.
    MenuItem::Ptr scriptsMenu() const { return MenuBar1::ImplicitInstance()->FindItem(QStringLiteral("ScriptsMenu")); }
    // Caption, tag and check mark of each entry.
    QStringList entries() const
    {
        QStringList out;
        for (const MenuItem::Ptr& e : scriptsMenu()->Children())
            out << e->Text + QStringLiteral("|") + e->Tag.toString() + (e->Checked ? QStringLiteral("|x") : QString());
        return out;
    }

    QTemporaryDir program;
    // Has to be declared before scoped, which refers to it: members are built in this order and
    // destroyed in reverse.
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    App& app = App::instance();
    // A QPointer, since a closed window may delete itself and the pointer then becomes null.
    QPointer<windMain> window;
};

// The folder holds eight items, and the logged count includes the hidden file and the directory,
// though neither gets a line of its own. "notes.txt.bak" is loaded although its type is empty,
// while "readme.doc" is logged as not loaded. The pipe passes the check by name, then fails to
// load, so it is reported in a prompt and left out of the list.
TEST_F(AppScripts, LoadsTheScriptFilesSortedAndLogsEachOne)
{
    TestFiles::Write(scripts() + "/b.txt", "print(1)\n");
    TestFiles::Write(scripts() + "/A.lua", "-- TriggerType=Menu\n");
    TestFiles::Write(scripts() + "/c.TXT", "");
    TestFiles::Write(scripts() + "/notes.txt.bak", "");
    TestFiles::Write(scripts() + "/readme.doc", "");
    TestFiles::Write(scripts() + "/.h.txt", "");
    QDir().mkpath(scripts() + "/more.txt");
    // A pipe named like a script is never read (it would block).
    ASSERT_EQ(mkfifo(QFile::encodeName(scripts() + "/pipe.txt").constData(), 0600), 0);

    // Capturing starts before the load, because the expected lines include the count written ahead
    // of the first file.
    DebugLog::Capture log;
    app.LoadScripts();
    EXPECT_EQ(names(), (QStringList{"A.lua", "b.txt", "c.TXT", "notes.txt.bak"}));
    EXPECT_EQ(log.lines(), (QStringList{
                               "App.LoadScripts - scriptsFolderItem Count: 8 IsReadable: True IsWriteable: True",
                               "Loading Script File : A.lua FileType: LUA",
                               "Loading Script File : b.txt FileType: text/plain",
                               "Loading Script File : c.TXT FileType: text/plain",
                               "Loading Script File : notes.txt.bak FileType: ",
                               "Loading Script File : pipe.txt FileType: text/plain",
                               "NOT Loading Script File : readme.doc FileType: ",
                           }));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Error reading script file.\npipe.txt")});
    // Sorting ignores letter case, so "A.lua" comes first although "b.txt" was written before it.
    const auto& first = app.mScriptArray.first();
    EXPECT_TRUE(first->mNonDB_InScriptsFolder);
    EXPECT_EQ(first->mNonDB_FilePath, QDir::toNativeSeparators(scripts() + "/A.lua"));
    EXPECT_EQ(first->TriggerType, CScript::TriggerMenu);

    // Without the folder the list is empty and nothing is said.
    QDir(scripts()).removeRecursively();
    // Drops the lines of the first load, so the check below sees only what the second one logs.
    log.clear();
    app.LoadScripts();
    EXPECT_TRUE(app.mScriptArray.isEmpty());
    EXPECT_TRUE(log.lines().isEmpty());
}

// Checks which scripts get an entry, how entries refer to their scripts, and where the menu sits
// in the bar.
TEST_F(AppScripts, TheScriptsMenuListsTheMenuScriptsBeforeHelp)
{
    TestFiles::Write(scripts() + "/a key.lua", "-- TriggerType=Key\n-- TriggerKey=k\n");
    TestFiles::Write(scripts() + "/b & c.lua", "-- TriggerType=Menu\n");
    TestFiles::Write(scripts() + "/c.lua", "-- TriggerType=Menu\n");
    app.LoadScripts();
    app.BuildScriptsMenu();
    // The second build must replace the first. Were it to add to it, the entries would double or
    // the bar would hold two Scripts menus.
    app.BuildScriptsMenu();

    // The number in a tag is the script's place in mScriptArray, not its place in the menu. "a
    // key.lua" takes index 0 but has a key trigger and so no entry, which makes "b & c.lua"
    // Script:1 and "c.lua" Script:2.
    const QStringList expected{"Manage Scripts...|ManageScripts",
                               "Script Editor...|ScriptEditor",
                               "Reload Scripts|ReloadScripts",
                               "Script Triggers Enabled|ScriptTriggersEnabled|x",
                               "-|",
                               "b & c.lua|Script:1",
                               "c.lua|Script:2"};
    EXPECT_EQ(entries(), expected);
    // The caption is a file name, so its "&" has to be shown and not read as a shortcut marker.
    EXPECT_TRUE(scriptsMenu()->Item(5)->LiteralText);
    auto bar = MenuBar1::ImplicitInstance();
    // Both positions start at -1. If neither menu were found, scriptsAt + 1 would be 0 and not
    // equal helpAt, so the comparison cannot pass by accident.
    int count = 0, scriptsAt = -1, helpAt = -1;
    for (int i = 0; i < bar->Count(); ++i) {
        if (bar->Item(i)->Name == QLatin1String("ScriptsMenu")) {
            ++count;
            scriptsAt = i;
        }
        if (bar->Item(i)->Name == QLatin1String("HelpMenu"))
            helpAt = i;
    }
    EXPECT_EQ(count, 1);
    EXPECT_EQ(scriptsAt + 1, helpAt);

    // Only scripts of other kinds: the menu ends with the separator. None:
    // the four fixed entries alone.
    app.mScriptArray = {app.mScriptArray.first()};
    app.BuildScriptsMenu();
    EXPECT_EQ(entries().size(), 5);
    EXPECT_EQ(entries().last(), QStringLiteral("-|"));
    app.mScriptArray.clear();
    app.BuildScriptsMenu();
    EXPECT_EQ(entries().size(), 4);
}

TEST_F(AppScripts, TheTriggerSwitchTogglesAndSurvivesAReload)
{
    app.LoadScripts();
    app.BuildScriptsMenu();
    // The fixed entries come first and in a set order, so the trigger switch is always at index 3,
    // with or without scripts.
    MenuItem::Ptr toggle = scriptsMenu()->Item(3);
    // Handlers are looked up by the item's name. Running one this way takes the path of a menu
    // choice without needing a window.
    ASSERT_TRUE(MenuHandlerTable::Application().Run(toggle->Name));
    EXPECT_FALSE(app.ScriptTriggersEnabled);
    EXPECT_EQ(toggle->Text, QStringLiteral("Script Triggers Disabled"));
    EXPECT_EQ(toggle->Tag.toString(), QStringLiteral("ScriptTriggersDisabled"));
    EXPECT_FALSE(toggle->Checked);

    // "Reload Scripts" builds the menu again from the current state.
    ASSERT_TRUE(MenuHandlerTable::Application().Run(scriptsMenu()->Item(2)->Name));
    EXPECT_EQ(entries().at(3), QStringLiteral("Script Triggers Disabled|ScriptTriggersDisabled"));
    // Fetches the item again, because the reload has rebuilt the menu and toggle may no longer be
    // part of it.
    ASSERT_TRUE(MenuHandlerTable::Application().Run(scriptsMenu()->Item(3)->Name));
    EXPECT_TRUE(app.ScriptTriggersEnabled);
    EXPECT_EQ(entries().at(3), QStringLiteral("Script Triggers Enabled|ScriptTriggersEnabled|x"));
}

TEST_F(AppScripts, EntriesRunTheirScriptOrOpenTheLaterWindows)
{
    TestFiles::Write(scripts() + "/a.lua", "-- TriggerType=Menu\n");
    app.LoadScripts();
    app.BuildScriptsMenu();
    DebugLog::Capture log;
    // Entries 0 and 1 open the manager and the editor. Entry 4 is the separator, so 5 is the first
    // script. SetUp cleared the window factories, so the first two only log that their window is
    // not available.
    for (int i : {0, 1, 5})
        EXPECT_TRUE(MenuHandlerTable::Application().Run(scriptsMenu()->Item(i)->Name));
    EXPECT_EQ(log.lines(), (QStringList{AppWindows::NotAvailableLogLine(QStringLiteral("dlogManageScripts")),
                                        AppWindows::NotAvailableLogLine(QStringLiteral("dlogScriptEditor"))}));
    const std::shared_ptr<CScript> a = app.FindScriptByName(QStringLiteral("a.lua"));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->ScriptStarted);

    // A stale index runs nothing.
    const std::shared_ptr<CScriptRuntime> run = a->ScriptRuntime();
    // The list holds one script, so index 4 points past its end. The action still returns true:
    // the choice counts as handled though nothing runs.
    auto stale = std::make_shared<ScriptMenuItem>(QStringLiteral("gone"), QStringLiteral("Script:4"));
    log.clear();
    EXPECT_TRUE(stale->Event_Action());
    EXPECT_TRUE(log.lines().isEmpty());
    // Tries the indexes just outside the valid range, which is 0 alone here. The check below that
    // the runtime is still the same one shows that neither call started a new run.
    app.RunScriptByIndex(-1, false);
    app.RunScriptByIndex(1, false);
    EXPECT_TRUE(log.lines().isEmpty());
    EXPECT_EQ(a->ScriptRuntime(), run);

    // A manager that reports changes rebuilds the menu.
    AppWindows::SetFactory(QStringLiteral("dlogManageScripts"), [this](const QVariantList&) {
        app.mScriptArray.clear();
        return QVariant(true);
    });
    EXPECT_TRUE(MenuHandlerTable::Application().Run(scriptsMenu()->Item(0)->Name));
    EXPECT_EQ(entries().size(), 4);

    // Entries can be chosen only while a show is open.
    stale->Event_EnableMenu();
    EXPECT_FALSE(stale->Enabled);
}

// Here the window is open before the scripts are loaded, so the reload has to reach its existing
// menu bar.
TEST_F(AppScripts, TheOpenShowWindowShowsTheRebuiltMenuAndRunsItsEntries)
{
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    TestFiles::Write(scripts() + "/Fog & Haze.lua", "-- TriggerType=Menu\n");
    app.ReloadScripts();

    QStringList titles;
    // Reads the titles from the Qt menu bar itself, not from the MenuBar1 model, to prove that the
    // rebuilt model was carried over.
    for (QAction* a : window->menuBar()->actions())
        titles << a->text();
    const qsizetype at = titles.indexOf(QStringLiteral("Scripts"));
    // Stops here if the menu is missing: with at as -1, the next line would look at the first
    // title.
    ASSERT_GE(at, 0);
    EXPECT_EQ(titles.value(at + 1), QStringLiteral("Help"));

    MenuItem::Ptr entry = scriptsMenu()->Item(5);
    QAction* action = window->MenuAction(entry->Name);
    ASSERT_NE(action, nullptr);
    // Qt takes a single "&" in an action's text as a shortcut marker, so the name's "&" is doubled
    // to appear once.
    EXPECT_EQ(action->text(), QStringLiteral("Fog && Haze.lua"));
    EXPECT_TRUE(action->isEnabled());
    const std::shared_ptr<CScript> script = app.FindScriptByName(QStringLiteral("Fog & Haze.lua"));
    ASSERT_TRUE(script);
    // Checked before the trigger so that the later true can only come from choosing the entry.
    EXPECT_FALSE(script->ScriptStarted);
    action->trigger();
    EXPECT_TRUE(script->ScriptStarted);
}

// ---- Application handlers that forward to the show ----

TEST_F(AppScripts, HandlersReachTheirWindowCommandOrWindow)
{
    QStringList opened;
    // Replaces a dialog's factory with one that just notes the name. The name pointer is copied
    // into the inner lambda and stays valid because the callers pass string literals.
    auto record = [&](const char* dialog) {
        MainWindowDialogs::SetFactory(QString::fromLatin1(dialog), [&opened, dialog](windMain&, const QVariantList&) {
            opened << QString::fromLatin1(dialog);
            return QVariant();
        });
    };
    for (const char* d : {"dlogPresetUse", "dlogRedundantMoves", "dlogUpdateRigFromConsole", "windConsoleProfiles"})
        record(d);
    // The calculator is registered with AppWindows, whose factories take no show window. This is
    // why it can open when no show does.
    AppWindows::SetFactory(QStringLiteral("windDIPSwitchCalculator"), [&opened](const QVariantList&) {
        opened << QStringLiteral("windDIPSwitchCalculator");
        return QVariant(true);
    });

    // An item to run and what it must reach. A null reached means the choice is handled but opens
    // nothing that is recorded here.
    struct Case {
        const char* item;
        const char* reached; // a window or dialog opened, or the file chooser's title
        bool needsShow;
    };
    const Case cases[] = {
        {"ReportsPresetUse", "dlogPresetUse", true},
        {"ConsoleDataPresetUse", "dlogPresetUse", true},
        {"ReportsRedundantMoves", "dlogRedundantMoves", true},
        {"ConsoleDataMenuUpdateRigFromPatch", "dlogUpdateRigFromConsole", true},
        {"ManageControlLibrary", "windConsoleProfiles", true},
        {"FileSaveBackupCopy", "Save a Backup Copy", true},
        {"ImportLightwrightv5", "Select a Lightwright Text file", true},
        {"ImportConsoleDataEOSCSV", "Select a EOS .csv file", true},
        {"ImportConsoleDataWholeHog2", "Select a Whole Hog 2 .TXT file", true},
        {"UtilitiesDIPSwitchCalculator", "windDIPSwitchCalculator", false},
        {"ReportsReportPreview", nullptr, true},
        {"ReportsLayoutEditor", nullptr, true},
    };
    // SetUp may leave the table without these items, so they are registered before the first Run.
    app.RegisterMenuHandlers();
    // Joins the windows opened and the prompts shown, then clears both, so each call reports only
    // what happened since the last one.
    auto reached = [&] {
        QStringList all = opened;
        for (const auto& s : prompts.shown())
            all << s.text;
        opened.clear();
        prompts.clear();
        return all;
    };

    // Without a show only the calculator opens; every choice is handled.
    for (const Case& c : cases) {
        EXPECT_TRUE(MenuHandlerTable::Application().Run(QString::fromLatin1(c.item))) << c.item;
        // With no show open, an item that needs one must still return true from Run but reach
        // nothing. Only the calculator's row expects a name.
        const QStringList expected = (!c.needsShow && c.reached) ? QStringList{QString::fromLatin1(c.reached)} : QStringList();
        EXPECT_EQ(reached(), expected) << c.item;
    }

    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    // Discards whatever opening the window may have recorded, so the first row starts from an
    // empty list.
    reached();
    for (const Case& c : cases) {
        EXPECT_TRUE(MenuHandlerTable::Application().Run(QString::fromLatin1(c.item))) << c.item;
        EXPECT_EQ(reached(), c.reached ? QStringList{QString::fromLatin1(c.reached)} : QStringList()) << c.item;
    }
}

} // namespace

namespace {

// The show window knows scripts only through MainWindowServices, so list positions there must
// match those in mScriptArray.
TEST_F(AppScripts, TheShowWindowSeesAndStopsTheLoadedScriptsByIndex)
{
    // Connects MainWindowServices to the application; the script list and the stop calls below go
    // through it.
    app.Install();
    TestFiles::Write(scripts() + "/a.lua", "print(1)\n");
    TestFiles::Write(scripts() + "/b.lua", "print(2)\n");
    app.LoadScripts();
    // An empty entry keeps its place, so later indexes stay those of the list.
    app.mScriptArray.insert(1, nullptr);
    // The null entry was put between the two scripts, so the list must have three items: "a.lua",
    // an empty name, then "b.lua" still at index 2.
    const QList<MainWindowServices::Script> listed = MainWindowServices::Scripts();
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(listed.at(0).name, QStringLiteral("a.lua"));
    EXPECT_EQ(listed.at(1).name, QString());
    EXPECT_EQ(listed.at(2).name, QStringLiteral("b.lua"));
    for (const auto& s : listed)
        EXPECT_FALSE(s.running);

    // The script actions popup of the show window: loaded scripts, none running.
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    MenuItem::Ptr popped;
    // Takes the place of showing a popup: it keeps the menu for inspection and returns null,
    // meaning nothing was chosen. Without it the click would wait for a user.
    MenuItem::SetPopupHandler([&](const MenuItem::Ptr& root) -> MenuItem::Ptr {
        popped = root;
        return nullptr;
    });
    window->sbarStatus_ClickedPart(4);
    // The handler refers to the local variable popped, so it must be removed before the test
    // returns.
    MenuItem::SetPopupHandler({});
    ASSERT_TRUE(popped);
    QStringList texts;
    for (const auto& c : popped->Children())
        texts << c->Text;
    // Only running scripts would be listed below the separator, so two idle ones leave just the
    // fixed entry and the separator.
    EXPECT_EQ(texts, (QStringList{"Stop ALL Scripts", "-"}));

    // Indexes outside the list and the empty entry are ignored.
    for (int index : {-1, 1, 3, 99})
        MainWindowServices::Current().StopScriptByIndex(index);
    // A valid index whose script was never started: stopping it, or stopping all, must cope with
    // there being no run.
    MainWindowServices::Current().StopScriptByIndex(0);
    MainWindowServices::Current().StopAllScripts();
}

} // namespace

namespace {

// The script loops forever, so it can end only if closing the window stops it. The close must
// leave nothing behind: no prompt, no registered run and no runtime object.
TEST_F(AppScripts, ClosingTheShowStopsAndJoinsARunningScript)
{
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    auto script = std::make_shared<CScript>();
    script->Name = QStringLiteral("loop");
    script->ScriptText = QStringLiteral("while true do end");
    app.mScriptArray = {script};
    app.RunScriptByIndex(0, false);
    // RunScriptByIndex returns while the loop is still going. This makes sure there is a live run
    // for the close to stop.
    ASSERT_FALSE(script->IsScriptFinished());
    std::weak_ptr<CScriptRuntime> runtime = script->ScriptRuntime();
    // The window reaches the application as App::Install connects it.
    const auto previous = MainWindowServices::Current().EndAllScripts;
    // Replaces just this one service, as the test does not call App::Install. The lambda captures
    // the fixture, so the earlier value is put back right after the close.
    MainWindowServices::Current().EndAllScripts = [this] { app.EndAllScripts(); };
    window->show();
    window->SetContentsChanged(false);
    window->close();
    MainWindowServices::Current().EndAllScripts = previous;
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    EXPECT_TRUE(script->IsScriptFinished());
    EXPECT_EQ(ScriptRuntimeRegistry::Current().Count(), 0);
    // The test holds only a weak pointer, while script is still alive. Expiry therefore shows that
    // the script, too, has let go of its finished runtime.
    EXPECT_TRUE(runtime.expired());
}

// A finaliser runs with hooks off: the stop cannot reach it, and the close
// goes on after the grace.
TEST_F(AppScripts, ClosingTheShowAbandonsARunThatDoesNotStop)
{
    QTemporaryDir dir;
    const QString release = dir.filePath(QStringLiteral("release"));
    // A short grace keeps the test quick. The setting is shared by later tests, so the default is
    // restored at the end.
    ScriptRuntimeRegistry::SetStopGrace(std::chrono::milliseconds(200));
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    auto script = std::make_shared<CScript>();
    script->Name = QStringLiteral("finaliser");
    // collectgarbage() makes Lua run the __gc function, which loops until it can open the release
    // file. It tries only once every 100000 rounds. The path sits in [[ ]], so it needs no
    // escaping.
    script->ScriptText = QStringLiteral("setmetatable({}, {__gc = function() local n = 0 while true do n = n + 1 "
                                        "if n % 100000 == 0 and io.open([[%1]]) then return end end end}) collectgarbage()")
                             .arg(release);
    app.mScriptArray = {script};
    app.RunScriptByIndex(0, false);
    std::weak_ptr<CScriptRuntime> runtime = script->ScriptRuntime();
    // Gives the script time to enter its finaliser; a stop that came earlier could still end it
    // normally.
    QTest::qWait(100);
    const auto previous = MainWindowServices::Current().EndAllScripts;
    MainWindowServices::Current().EndAllScripts = [this] { app.EndAllScripts(); };
    DebugLog::Capture log;
    QElapsedTimer clock;
    clock.start();
    window->show();
    window->SetContentsChanged(false);
    window->close();
    MainWindowServices::Current().EndAllScripts = previous;
    // The close has to wait out the 200 ms grace but must not wait for the script. The limit of
    // 1500 ms leaves room for a slow machine.
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    // An abandoned run counts as finished for the script and is gone from the registry, although
    // its code is still looping. The runtime object has to stay alive until that loop ends, so the
    // weak pointer must not have expired yet.
    EXPECT_TRUE(script->IsScriptFinished());
    EXPECT_EQ(ScriptRuntimeRegistry::Current().Count(), 0);
    EXPECT_TRUE(log.lines().filter(QStringLiteral("did not stop")).isEmpty());
    EXPECT_FALSE(runtime.expired());

    // Opening for writing creates the empty file, and the temporary QFile closes it at once. The
    // finaliser then finds it and returns, after which the runtime can be released.
    QFile(release).open(QIODevice::WriteOnly);
    EXPECT_TRUE(QTest::qWaitFor([&] { return runtime.expired(); }, 60000));
    ScriptRuntimeRegistry::SetStopGrace(ScriptRuntimeRegistry::kDefaultStopGrace);
}

} // namespace

namespace {

// A reload makes new CScript entries instead of updating the old ones, so a run started earlier
// belongs to no entry afterwards.
TEST_F(AppScripts, AReloadLeavesARunningScriptRunningAndItsNewEntryUnstarted)
{
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    TestFiles::Write(scripts() + "/loop.lua", "while true do end\n");
    TestFiles::Write(scripts() + "/idle.lua", "print(1)\n");
    app.LoadScripts();
    ASSERT_EQ(names(), (QStringList{"idle.lua", "loop.lua"}));
    app.RunScriptByIndex(1, true);
    // This shared pointer keeps the old runtime within reach once its entry has been replaced; the
    // end of the test needs it to stop the loop.
    const std::shared_ptr<CScriptRuntime> runtime = app.mScriptArray.at(1)->ScriptRuntime();
    ASSERT_TRUE(runtime);

    app.ReloadScripts();
    ASSERT_EQ(names(), (QStringList{"idle.lua", "loop.lua"}));
    EXPECT_FALSE(app.mScriptArray.at(1)->ScriptRuntime());
    // An entry that has never been started has no runtime and still counts as finished.
    EXPECT_TRUE(app.mScriptArray.at(1)->IsScriptFinished());

    // The stop operations reach only the new entries; the old run goes on.
    app.StopAllScripts();
    // A stop takes effect with a delay, so checking at once could pass even if the old run had
    // been told to stop.
    QTest::qWait(100);
    EXPECT_FALSE(runtime->IsScriptFinished());

    // The new entry starts a run of its own, without "Is already running.".
    app.RunScriptByIndex(1, false);
    EXPECT_TRUE(prompts.messages().isEmpty());
    const std::shared_ptr<CScriptRuntime> second = app.mScriptArray.at(1)->ScriptRuntime();
    ASSERT_TRUE(second);
    // Two loops from the same file now run side by side, each with its own runtime.
    EXPECT_NE(second, runtime);

    // StopAllScripts reaches only the second run, through its entry. The first has to be stopped
    // directly, or its endless loop would go on after the test.
    app.StopAllScripts();
    runtime->StopScript();
    EXPECT_TRUE(QTest::qWaitFor([&] { return runtime->IsScriptFinished() && second->IsScriptFinished(); }, 1000));
}

} // namespace
