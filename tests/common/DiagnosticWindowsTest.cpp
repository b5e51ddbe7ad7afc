/*
 * Drives the diagnostic windows against DiagnosticsFakeHost and reads the results from its calls
 * and queue lists. The windows reach the host through its registration as the current one, so each
 * test creates the host before the window and keeps it until the window is gone. Clicks test the
 * wiring of the buttons, while direct calls of the action methods test what happens once no show
 * is open.
 */
#include "DiagnosticsFakeHost.h"

#include "common/diagnostics/dlogDebugCueList.h"
#include "common/diagnostics/dlogDebugPresetDoc.h"
#include "common/webserver/dlogWebServer.h"
#include "support/CaptionFit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

TEST(dlogWebServer, GetXMLQueuesOneCommandPerCueOfTheFixedSequence)
{
    DiagnosticsFakeHost host;
    ASSERT_TRUE(host.show->SQLExecute(QStringLiteral("CREATE TABLE CueList (UUID, SequenceID)")));
    // Only U1 and U3 carry the exact sequence name: U2 lacks the trailing space and U4 differs in
    // letter case, so neither may be queued.
    ASSERT_TRUE(host.show->SQLExecute(QStringLiteral("INSERT INTO CueList VALUES ('U1', 'Seq 1 <MAIN> '), ('U2', 'Seq 1 "
                                                     "<MAIN>'), ('U3', 'Seq 1 <MAIN> '), ('U4', 'seq 1 <main> ')")));
    dlogWebServer w;
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Web Server"));
    EXPECT_EQ(w.size(), QSize(600, 400));
    EXPECT_EQ(w.TextArea1()->geometry(), QRect(20, 14, 560, 332));
    EXPECT_EQ(w.BevelButton1()->geometry(), QRect(20, 358, 60, 22));
    EXPECT_EQ(w.bevlLaunch()->geometry(), QRect(448, 358, 60, 22));
    EXPECT_EQ(w.bevlKill()->geometry(), QRect(520, 358, 60, 22));
    EXPECT_TRUE(CaptionsFit(&w));
    w.TextArea1()->setPlainText(QStringLiteral("scratch"));
    // Every press queues both cues again without looking for duplicates: the queue holds 2
    // commands after the first press and 4 after the second.
    for (int press = 1; press <= 2; ++press) {
        QTest::mouseClick(w.BevelButton1(), Qt::LeftButton);
        ASSERT_EQ(host.queue.size(), size_t(2 * press));
    }
    QStringList wire;
    for (const auto& command : host.queue)
        wire << command->ToWireText();
    EXPECT_EQ(wire, (QStringList{"rpQL<CueList>U1</CueList>", "rpQL<CueList>U3</CueList>", "rpQL<CueList>U1</CueList>",
                                 "rpQL<CueList>U3</CueList>"}));
    EXPECT_EQ(w.TextArea1()->toPlainText(), QStringLiteral("scratch"));

    host.queue.clear();
    // An empty sequence and one without cues both queue nothing.
    w.GetCueList(QString());
    w.GetCueList(QStringLiteral("Seq 9"));
    EXPECT_TRUE(host.queue.empty());
}

TEST(dlogWebServer, LaunchAndKillGoToTheOpenShowOnly)
{
    DiagnosticsFakeHost host;
    dlogWebServer w;
    QTest::mouseClick(w.bevlLaunch(), Qt::LeftButton);
    QTest::mouseClick(w.bevlKill(), Qt::LeftButton);
    EXPECT_EQ(host.calls, (QStringList{"Launch", "Kill"}));
    // HasDocument() now answers false, and each action has to turn into a no-op instead of
    // reaching the host.
    host.open = false;
    host.calls.clear();
    w.bevlLaunch_Action();
    w.bevlKill_Action();
    w.BevelButton1_Action();
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_TRUE(host.queue.empty());
}

// Shared by the two command windows, which differ only in title and in the host method they call;
// the prefix tells which of the host's methods recorded the text.
template <class Window>
void expectSendsAsTyped(const QString& title, const QString& prefix)
{
    DiagnosticsFakeHost host;
    // A QPointer becomes null when its window is deleted, so the comparisons after close() never
    // use a dangling pointer.
    QPointer<Window> w = Window::ImplicitInstance();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_EQ(w->size(), QSize(352, 120));
    EXPECT_EQ(w->textCommand()->geometry(), QRect(132, 13, 200, 22));
    EXPECT_EQ(w->textParameter()->geometry(), QRect(132, 44, 200, 22));
    EXPECT_EQ(w->bevlSend()->geometry(), QRect(272, 78, 60, 22));
    EXPECT_EQ(w->Label1()->text(), QStringLiteral("Command :"));
    EXPECT_TRUE(w->Label1()->alignment() & Qt::AlignRight);
    EXPECT_TRUE(CaptionsFit(w.data()));

    QTest::mouseClick(w->bevlSend(), Qt::LeftButton); // both empty
    // The blanks around the command have to arrive untrimmed, and sending twice has to dispatch
    // twice, because sending does not clear the fields.
    w->textCommand()->setText(QStringLiteral(" Goto Cue "));
    w->textParameter()->setText(QStringLiteral("5"));
    QTest::mouseClick(w->bevlSend(), Qt::LeftButton);
    QTest::mouseClick(w->bevlSend(), Qt::LeftButton);
    EXPECT_EQ(host.calls, (QStringList{prefix + "[][]", prefix + "[ Goto Cue ][5]", prefix + "[ Goto Cue ][5]"}));
    // The same window with its texts while it is open; a fresh one after closing.
    EXPECT_EQ(Window::ImplicitInstance(), w.data());
    EXPECT_EQ(w->textCommand()->text(), QStringLiteral(" Goto Cue "));
    host.open = false;
    w->bevlSend_Action();
    // Still the three entries from above: a closed show adds none.
    EXPECT_EQ(host.calls.size(), 3);
    w->close();
    QPointer<Window> fresh = Window::ImplicitInstance();
    EXPECT_NE(fresh.data(), w.data());
    EXPECT_TRUE(fresh->textCommand()->text().isEmpty());
    fresh->close();
    // Deferred deletions wait for an event loop, which this test does not run. Sending them here
    // destroys closed windows that are waiting for deletion while the host still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(DebugCommandWindows, TheCueListWindowSendsWhatWasTyped)
{
    expectSendsAsTyped<dlogDebugCueList>(QStringLiteral("Cue List Commands"), QStringLiteral("CueList"));
}

TEST(DebugCommandWindows, ThePresetDocumentationWindowSendsWhatWasTyped)
{
    expectSendsAsTyped<dlogDebugPresetDoc>(QStringLiteral("Preset Documentation Commands"), QStringLiteral("PresetDoc"));
}

} // namespace
