/*
 * Drives the cue list and cue view of a new show's window and checks what other parts of the
 * program then see. The tests put rows into the tables with plain SQL, then tell the views about
 * them through CueListRowsChanged or UpdateCueList. User commands enter by name through the cue
 * list's UserActionDispatch, and their effects are read from the cue view's labels, the zoom
 * window, the log or the camera's queue.
 */
#include "NewShowWindowTest.h"

#include "common/listsheet/ListSheet.h"
#include "cues/commands/ICueInfoView.h"
#include "cues/cuelist/cntCueList.h"
#include "cues/cuelist/cntCueView.h"
#include "devices/camera/modCameraControl.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/windMain.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "photos/zoom/windCuePhotoZoom.h"
#include "platform/runtime/DebugLog.h"

#include <QApplication>
#include <QTest>
#include <QLabel>

namespace {

class CueViewsWindow : public NewShowWindowTest {
protected:
    // A failed ASSERT returns from this helper only: the test is marked as failed, but its body
    // goes on to the next line.
    void sql(const QString& text) { ASSERT_TRUE(window->ShowDB()->SQLExecute(text)) << text.toStdString(); }
};

TEST_F(CueViewsWindow, ChangedCueRowsRebuildTheSequenceListAndMarkTheShowChanged)
{
    ASSERT_TRUE(ICueInfoView::Current());
    sql("INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, Part, UUID) VALUES ('9', 1, '1', '', 'C1')");
    // Cleared after the insert, so that a set flag afterwards must come from CueListRowsChanged.
    window->SetContentsChanged(false);
    ICueInfoView::Current()->CueListRowsChanged();
    EXPECT_EQ(window->ConsoleDataSequences(), QStringList{"9"});
    EXPECT_TRUE(window->ContentsChanged());
    window->SetContentsChanged(false);
    window->close();
    EXPECT_FALSE(ICueInfoView::Current());
}

TEST_F(CueViewsWindow, TheCueViewMirrorsTheCueListAndTheZoomWindowIsTheWindowsOwn)
{
    sql("INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, Part, UUID) VALUES ('3', 1, '1', '', 'C1')");
    sql("INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, Part, UUID) VALUES ('3', 1, '2', '', 'C2')");
    window->viewCueList()->UpdateCueList("3");
    cntCueView* cueView = window->viewCueListView();
    EXPECT_EQ(cueView->findChild<QLabel*>("lablListTitle")->text(), "3");
    EXPECT_EQ(cueView->listViewCueList()->Rows(), 2);
    window->viewCueList()->UserActionDispatch("Select Cue", "2");
    EXPECT_EQ(cueView->findChild<QLabel*>("lablCue")->text(), "2");

    window->viewCueList()->UserActionDispatch("Show Zoom Photo Window", "");
    window->viewCueList()->UserActionDispatch("Show Zoom Photo Window", "");
    QList<windCuePhotoZoom*> zooms;
    // Two Show commands must leave one window. Only visible top-level windows are counted, so a
    // hidden one would not disturb the result.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* zoom = qobject_cast<windCuePhotoZoom*>(top); zoom && zoom->isVisible())
            zooms << zoom;
    ASSERT_EQ(zooms.size(), 1);
    EXPECT_EQ(zooms.front()->parentWidget(), nullptr); // it outlives the show's window
    EXPECT_EQ(zooms.front()->windowTitle(), "Cue Photo Zoom");
    window->viewCueList()->UserActionDispatch("Hide Photo Annotations", "");
    EXPECT_FALSE(zooms.front()->canvPhoto()->VectorObjectsShown());
    // Its keys reach the current show's cue list.
    ViewCalls().clear();
    QTest::keyClick(zooms.front(), Qt::Key_Down);
    EXPECT_TRUE(ViewCalls().join('|').contains("Select Next Cue Row")) << ViewCalls().join('|').toStdString();
    zooms.front()->close();
    // No event loop runs between tests, so a deletion that close() has posted is carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(CueViewsWindow, AnAutomaticPhotoWithoutACameraIsLoggedAndNotQueued)
{
    sql("INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, Part, UUID) VALUES ('1', 1, '5', '', 'C5')");
    sql("INSERT INTO CueList_AutoPhoto (SequenceID, CueNumber, Part, AutoPhoto, UUID) VALUES ('1', '5', '', 1, 'A5')");
    window->viewCueList()->UpdateCueList("1");
    // The list has a single row, so "5" is matched as a cue number and not as a row position.
    window->viewCueList()->UserActionDispatch("Select Cue", "5");
    DebugLog::Capture log;
    window->viewCueList()->UserActionDispatch("Take Specified Cue Photo", "5");
    EXPECT_TRUE(log.contains("Cue Photo : FAIL - Seq:1 Cue:5")) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(modCameraControl::PendingCueRequests().empty());
}

} // namespace
