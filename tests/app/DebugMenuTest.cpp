/*
 * Tests the Debug menu by building it through the app and firing its entries as a user's choice
 * would. Each test builds the menu before its first choose(), which looks an entry up by caption
 * and runs it, then uses open() to count the visible windows of a type. The windows, the current
 * document, the resize settings and the menu bar are reached through the app or static functions,
 * so TearDown and some test bodies put them back. Beyond opening windows, the tests follow a few
 * entries further: undo naming, photo resizing, web server commands and the database viewer after
 * its show has closed.
 */
#include "AppTestFixture.h"

#include "app/AppWindows.h"
#include "app/floatTimeCode.h"
#include "platform/runtime/DebugLog.h"

#include "common/listsheet/ListSheet.h"
#include "common/webserver/CIPCCommand.h"
#include "cues/cuelist/cntCueList.h"
#include "common/diagnostics/DebugMenuItem.h"
#include "common/diagnostics/dlogDebugCueList.h"
#include "common/webserver/dlogWebServer.h"
#include "common/diagnostics/floatSystemInfo.h"
#include "common/diagnostics/windDbaseViewer.h"
#include "db/SQLiteDatabase.h"
#include "devices/floatGrandMA2Telnet.h"
#include "photos/resize/ResizeImages.h"
#include "photos/resize/dlogResizeProgress.h"
#include "platform/menus/MenuHandlerTable.h"
#include "production/windCountOutput.h"
#include "scripting/dlogScriptEditor.h"
#include "support/DebugMenuEntries.h"

#include <QAction>
#include <QComboBox>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

class DebugMenuEntriesTest : public AppTestFixture {
protected:
    // The debug windows go first, then the show, and the base fixture last, since app is still
    // used here. A test that opens a window type not in the condition below has to close it
    // itself, as the timecode test does.
    void TearDown() override
    {
        // topLevelWidgets() returns a list by value, so closing a window does not alter the list
        // being walked.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<floatSystemInfo*>(w) || qobject_cast<dlogDebugCueList*>(w) || qobject_cast<dlogWebServer*>(w)
                || qobject_cast<windDbaseViewer*>(w) || qobject_cast<floatGrandMA2Telnet*>(w) || dynamic_cast<windCountOutput*>(w)
                || dynamic_cast<dlogScriptEditor*>(w))
                w->close();
        if (app.mDocument) {
            // The change mark left by the test's own edits is cleared before the close.
            app.mDocument->SetContentsChanged(false);
            app.mDocument->close();
        }
        AppTestFixture::TearDown();
    }
    // Chooses the entry of that caption in the last Debug menu built.
    void choose(const QString& caption)
    {
        const std::shared_ptr<DebugMenuItem> item = DebugMenuEntry(caption);
        // A fatal assertion in a helper leaves only the helper, so after an unknown caption the
        // test body still runs on.
        ASSERT_TRUE(item) << caption.toStdString();
        EXPECT_FALSE(item->Event_Action());
    }
    // Closed windows can linger among the top-level widgets until they are deleted, so only
    // visible ones count. dynamic_cast lets W be any window class, including one without Q_OBJECT.
    template <class W>
    static QList<W*> open()
    {
        QList<W*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<W*>(w); window && window->isVisible())
                found << window;
        return found;
    }
};

TEST_F(DebugMenuEntriesTest, EachBuildAppendsOneMoreMenuOfTwelveEntries)
{
    // Two builds without a reset in between show that a build adds a menu and leaves the earlier
    // one in place.
    app.BuildDebugMenu();
    app.BuildDebugMenu();
    const auto& menus = MenuBar1::ImplicitInstance()->Children();
    std::vector<std::shared_ptr<MenuItem>> debug;
    for (const auto& top : menus)
        if (top->Name == QLatin1String("DebugMenu"))
            debug.push_back(top);
    ASSERT_EQ(debug.size(), 2u);
    EXPECT_EQ(menus.back(), debug.back());
    const QStringList captions{"System Information...",
                               "Cue List Command...",
                               "Preset Doc Command...",
                               "Lua Script...",
                               "Telnet Terminal...",
                               "Web Server...",
                               "Timecode...",
                               "Database...",
                               "Counting...",
                               "EOS...",
                               "Hog4...",
                               "Vx76 XML..."};
    QStringList handlers;
    for (const auto& menu : debug) {
        EXPECT_EQ(menu->Text, QStringLiteral("Debug"));
        QStringList texts;
        for (const auto& item : menu->Children()) {
            texts << item->Text;
            EXPECT_TRUE(item->AutoEnable);
            // The cast is unchecked, so it relies on the Debug menu holding nothing but
            // DebugMenuItem entries.
            auto entry = std::static_pointer_cast<DebugMenuItem>(item);
            // Switched off first, so the check below passes only if the enable event itself
            // switches the entry on.
            entry->Enabled = false;
            entry->Event_EnableMenu();
            EXPECT_TRUE(entry->Enabled);
            EXPECT_TRUE(MenuHandlerTable::Application().Has(item->Name)) << item->Name.toStdString();
            handlers << item->Name;
        }
        EXPECT_EQ(texts, captions);
        // Tags do not follow one pattern: this one keeps the dots of its caption, while the first
        // entry's tag drops them.
        EXPECT_EQ(menu->Item(11)->Tag.toString(), QStringLiteral("Vx76 XML..."));
        EXPECT_EQ(menu->Item(0)->Tag.toString(), QStringLiteral("System Information"));
    }
    handlers.removeDuplicates();
    // Two menus of twelve entries give 24 names. Had the second build reused the first one's
    // names, 12 would remain.
    EXPECT_EQ(handlers.size(), 24);
}

TEST_F(DebugMenuEntriesTest, TheEntriesOpenTheirWindowsWithOrWithoutAShow)
{
    app.BuildDebugMenu();
    choose(QStringLiteral("System Information..."));
    // A second choice opens a second window here, as with Timecode and Counting further down. The
    // cue list command below stays at one.
    choose(QStringLiteral("System Information..."));
    EXPECT_EQ(open<floatSystemInfo>().size(), 2);

    choose(QStringLiteral("Cue List Command..."));
    ASSERT_EQ(open<dlogDebugCueList>().size(), 1);
    open<dlogDebugCueList>().first()->textCommand()->setText(QStringLiteral("Goto Cue"));
    choose(QStringLiteral("Cue List Command..."));
    ASSERT_EQ(open<dlogDebugCueList>().size(), 1);
    // The text typed before the second choice is still there, so choosing again does not bring up
    // a blank dialog.
    EXPECT_EQ(open<dlogDebugCueList>().first()->textCommand()->text(), QStringLiteral("Goto Cue"));
    open<dlogDebugCueList>().first()->bevlSend_Action(); // no show: nothing

    choose(QStringLiteral("Lua Script..."));
    EXPECT_EQ(open<dlogScriptEditor>().size(), 1);
    choose(QStringLiteral("Web Server..."));
    choose(QStringLiteral("Database..."));
    EXPECT_EQ(open<dlogWebServer>().size(), 1);
    EXPECT_EQ(open<windDbaseViewer>().size(), 1);
    // The two imports need a show; without one they do nothing.
    choose(QStringLiteral("Hog4..."));
    choose(QStringLiteral("Vx76 XML..."));
    EXPECT_TRUE(prompts.shown().isEmpty());
    // The capture starts here, so the empty log expected at the end speaks for the timecode and
    // counting windows only.
    DebugLog::Capture log;
    choose(QStringLiteral("Timecode..."));
    choose(QStringLiteral("Timecode..."));
    EXPECT_EQ(open<floatTimeCode>().size(), 2);
    // TearDown does not look for this window type, so the test closes both itself.
    for (floatTimeCode* window : open<floatTimeCode>())
        window->close();
    choose(QStringLiteral("Counting..."));
    choose(QStringLiteral("Counting..."));
    EXPECT_EQ(open<windCountOutput>().size(), 2);
    EXPECT_EQ(log.lines(), QStringList());
}

// The photo copy actions are named in the undo history by the action as it
// arrived, letter case and all.
TEST_F(DebugMenuEntriesTest, ACopiedPhotoIsUndoneUnderTheActionAsTyped)
{
    QPointer<windMain> window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->ShowDB()->SQLExecute(
        QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, Part, UUID) VALUES ('1', '5', '', 'C5')")));
    // The row went in by SQL, behind the list's back, so the list is reloaded before a row can be
    // selected.
    window->viewCueList()->UpdateCueList(QStringLiteral("1"));
    window->viewCueList()->listCueList()->SelectRow(0);
    app.BuildDebugMenu();
    choose(QStringLiteral("Cue List Command..."));
    ASSERT_EQ(open<dlogDebugCueList>().size(), 1);
    dlogDebugCueList* typed = open<dlogDebugCueList>().first();
    // One action in lower case and one in capitals: a handler that normalised the case would fail
    // on one of them. The second pass also needs the newer action to replace the first as the one
    // to undo.
    for (const char* action : {"copy cue image to cue", "COPY PRESET IMAGE TO CUE"}) {
        typed->textCommand()->setText(QString::fromLatin1(action));
        typed->textParameter()->setText(QStringLiteral("2"));
        typed->bevlSend_Action();
        EXPECT_EQ(window->MenuAction(QStringLiteral("EditUndo"))->text().toStdString(), std::string("Undo ") + action);
    }
}

// "EOS..." runs the resize over what the module lists, with no settings dialog
// first: without a show the listed run fails in its task and says so; with one
// it reads the show, where a preset gone since the list was made is no failure.
TEST_F(DebugMenuEntriesTest, EOSResizesTheListedPhotosWithOrWithoutAShow)
{
    app.BuildDebugMenu();
    // The settings are reached through static functions and outlast a test, so they are reset
    // before the type is chosen and again at the end.
    ResizeImages::ResetSettings();
    ResizeImages::CurrentSettings().ModifyImageType = ResizeImages::eModifyImageType::PresetImages;
    ResizeImages::PresetUUIDList() = QStringList{QStringLiteral("0123456789ABCDEF0123456789ABCDEF")};
    choose(QStringLiteral("EOS..."));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Resize failed: The show database is not open.")});
    // The list is emptied even when the run fails, which is why it is filled again before the
    // second run.
    EXPECT_TRUE(ResizeImages::PresetUUIDList().isEmpty());
    EXPECT_TRUE(open<dlogResizeProgress>().isEmpty());

    ASSERT_TRUE(app.CreateNewDocument());
    ResizeImages::PresetUUIDList() = QStringList{QStringLiteral("0123456789ABCDEF0123456789ABCDEF")};
    choose(QStringLiteral("EOS..."));
    // Still the one message from the first run: the second added none, although its preset does
    // not exist in the new show.
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(ResizeImages::PresetUUIDList().isEmpty());
    EXPECT_TRUE(open<dlogResizeProgress>().isEmpty());
    ResizeImages::ResetSettings();
}

TEST_F(DebugMenuEntriesTest, TheTerminalHeldIsTheLastOneOpened)
{
    app.BuildDebugMenu();
    choose(QStringLiteral("Telnet Terminal..."));
    // A QPointer turns null when its window is destroyed, which lets the test tell a deleted
    // terminal from a closed one.
    QPointer<floatGrandMA2Telnet> first = app.mFloatTelnetTerminal.data();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    choose(QStringLiteral("Telnet Terminal..."));
    QPointer<floatGrandMA2Telnet> second = app.mFloatTelnetTerminal.data();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    // The app now holds the second terminal, but the first stays open on its own.
    EXPECT_TRUE(first->isVisible());
    first->close();
    // Closing only posts the deletion. Sending the deferred deletes carries it out at once,
    // without returning to an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    // The end of the older terminal must not clear the pointer to the newer one.
    EXPECT_EQ(app.mFloatTelnetTerminal.data(), second.data());
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(app.mFloatTelnetTerminal.isNull());
}

TEST_F(DebugMenuEntriesTest, GetXMLQueuesTheShowsCueRecordsAndWritesNothing)
{
    windMain* show = app.CreateNewDocument();
    ASSERT_TRUE(show);
    // The first two sequence names end in a space and the third does not. Only A1 and A2 are
    // queued below, so the name is matched exactly, trailing space included.
    for (const char* row : {"('A1', 'Seq 1 <MAIN> ', '1')", "('A2', 'Seq 1 <MAIN> ', '2')", "('B1', 'Seq 1 <MAIN>', '1')"})
        ASSERT_TRUE(show->ShowDB()->SQLExecute(QStringLiteral("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ")
                                               + QLatin1String(row)));
    app.BuildDebugMenu();
    choose(QStringLiteral("Web Server..."));
    ASSERT_EQ(open<dlogWebServer>().size(), 1);
    dlogWebServer* w = open<dlogWebServer>().first();
    QTest::mouseClick(w->BevelButton1(), Qt::LeftButton);
    const auto& queue = show->mIPCCommandQueue();
    ASSERT_EQ(queue.size(), 2u);
    for (const auto& command : queue) {
        EXPECT_EQ(command->Command, QStringLiteral("rpQL"));
        QDomDocument xml;
        // Parsing fails if the angle brackets of a sequence name reach the XML unescaped.
        ASSERT_TRUE(xml.setContent(command->Data)) << command->Data.toStdString();
        EXPECT_EQ(xml.documentElement().tagName(), QStringLiteral("CueList"));
        // Each record travels in a command of its own, so two records make two commands with one
        // instance each.
        EXPECT_EQ(xml.documentElement().childNodes().size(), 1);
        EXPECT_EQ(xml.documentElement().firstChildElement().tagName(), QStringLiteral("instance"));
    }
    EXPECT_TRUE(queue[0]->Data.contains(QStringLiteral("A1")));
    EXPECT_TRUE(queue[1]->Data.contains(QStringLiteral("A2")));
    EXPECT_EQ(show->mIPCWebServerSocket(), nullptr);
    w->BevelButton1_Action();
    // Nothing has drained the queue, so the second request adds its two commands to the first two.
    EXPECT_EQ(show->mIPCCommandQueue().size(), 4u);
    // Kill with no helper started does nothing and says nothing.
    w->bevlKill_Action();
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(DebugMenuEntriesTest, TheViewerKeepsItsConnectionAfterTheShowCloses)
{
    windMain* show = app.CreateNewDocument();
    ASSERT_TRUE(show);
    app.BuildDebugMenu();
    choose(QStringLiteral("Database..."));
    windDbaseViewer* viewer = open<windDbaseViewer>().first();
    viewer->popmDatabase()->setCurrentIndex(0);
    // Choosing the database above has to fill the table menu, or CueList is not found here.
    const int cueList = viewer->popmTable()->findText(QStringLiteral("CueList"));
    ASSERT_GE(cueList, 0);
    viewer->popmTable()->setCurrentIndex(cueList);
    EXPECT_EQ(viewer->lablStatus()->text(), QStringLiteral("No records in table."));
    show->SetContentsChanged(false);
    show->close();
    ASSERT_TRUE(app.mDocument.isNull());
    // The table menu's index has not changed, so no signal would come; the handler is called
    // directly to read again after the show is gone.
    viewer->Action_TableMenuChanged();
    // Only the prefix is compared, as the rest is the detail of the error.
    EXPECT_TRUE(viewer->lablStatus()->text().startsWith(QStringLiteral("Database Error: ")))
        << viewer->lablStatus()->text().toStdString();
    // Choosing again with no show open takes nothing.
    viewer->popmDatabase()->setCurrentIndex(1);
    // Setting a combo box to the index it already has emits no change signal, so the test moves to
    // 1 and back to 0.
    viewer->popmDatabase()->setCurrentIndex(0);
    EXPECT_EQ(viewer->popmTable()->count(), 0);
}

} // namespace
