/*
 * Checks the import log as it passes through three places: the text held by the show's window, the
 * area of a separate log window, and the VersionInfo row in the database. LogText adds to the
 * first, DisplayLog copies it into the second and SaveImportLog writes it to the third, so the
 * three may differ between those calls. The last test deletes cue sequences, watches for the
 * notice shown meanwhile, and looks for a failure in the same log text.
 */
#include "NewShowWindowTest.h"

#include "common/progress/IImportLogSource.h"
#include "common/progress/windImportLog.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "support/CaptionFit.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <thread>

namespace {

class ImportLogWindowTest : public NewShowWindowTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because the line after it already needs the show's window.
        NewShowWindowTest::SetUp();
        window->SetImportLogText(QString());
    }
    void TearDown() override
    {
        // A test may have closed the log window itself; the QPointer is null if that window has
        // since been deleted.
        if (log)
            log->close();
        // Carries out the pending deletion now, so the next test does not meet this test's log
        // window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        NewShowWindowTest::TearDown();
    }
    QString storedLog() const
    {
        auto rs = window->ShowDB()->SQLSelect(QStringLiteral("SELECT ConsoleDataImportLog FROM VersionInfo WHERE rowid = 1"));
        return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->StringValue() : QStringLiteral("<none>");
    }
    // Set while the fixture is constructed, so before SetUp runs.
    QPointer<windImportLog> log = windImportLog::ImplicitInstance();
};

TEST_F(ImportLogWindowTest, TheWindowIsOneHiddenInstanceLaidOutToGrow)
{
    EXPECT_EQ(windImportLog::ImplicitInstance(), log.data());
    EXPECT_FALSE(log->isVisible());
    EXPECT_EQ(log->windowTitle(), QStringLiteral("ImportLog"));
    EXPECT_EQ(log->size(), QSize(470, 547));
    EXPECT_EQ(log->editLog()->geometry(), QRect(20, 20, 430, 473));
    EXPECT_EQ(log->bevlClear()->geometry(), QRect(20, 505, 60, 22));
    EXPECT_TRUE(log->editLog()->isReadOnly());
    EXPECT_TRUE(CaptionsFit(log.data()));
    // Qt holds back the resize event of a hidden widget until it is shown, so the window is
    // displayed before its layout is checked at a new size.
    log->DisplayLog();
    log->resize(600, 700);
    // The window grew by 130 by 153, from 470x547 to 600x700. The area takes up all of it,
    // 430+130=560 and 473+153=626, while the button keeps its size and moves down, 505+153=658.
    EXPECT_EQ(log->editLog()->geometry(), QRect(20, 20, 560, 626));
    EXPECT_EQ(log->bevlClear()->geometry(), QRect(20, 658, 60, 22));
    // Closed is gone; the next one starts empty and hidden.
    log->close();
    QPointer<windImportLog> next = windImportLog::ImplicitInstance();
    // Holds whether the closed window is already deleted, which makes log null, or still waits for
    // its deletion.
    EXPECT_NE(next.data(), log.data());
    EXPECT_FALSE(next->isVisible());
    EXPECT_TRUE(next->editLog()->toPlainText().isEmpty());
    // TearDown closes whatever log points to, so the new window is handed over to it.
    log = next;
}

TEST_F(ImportLogWindowTest, LogTextAppendsOneLineByTheShowsRule)
{
    // The rule under test: a line is dropped only if the show keeps errors alone and the caller
    // did not pass always. A kept line gets one "\n" at its end, and line ends inside it stay as
    // they are.
    struct Case {
        const char* name;
        bool onlyErrors;
        QString text;
        bool always;
        QString appended;
    };
    const Case cases[] = {
        {"a detail line", false, QStringLiteral("Deleted all Cues"), false, QStringLiteral("Deleted all Cues\n")},
        {"a detail line while only errors are kept", true, QStringLiteral("Deleted all Cues"), false, QString()},
        {"an error line while only errors are kept", true, QStringLiteral("ERROR Deleting"), true,
         QStringLiteral("ERROR Deleting\n")},
        {"an empty line", false, QString(), true, QStringLiteral("\n")},
        {"a line with its own line ends", false, QStringLiteral("one\r\ntwo"), true, QStringLiteral("one\r\ntwo\n")},
    };
    for (const Case& c : cases) {
        // Starting from text that is not empty shows that a kept line is appended rather than
        // replacing the log, and that a dropped one leaves it untouched.
        window->SetImportLogText(QStringLiteral("before\n"));
        window->SetLogOnlyImportErrors(c.onlyErrors);
        windImportLog::LogText(c.text, c.always);
        EXPECT_EQ(window->ImportLogText(), QStringLiteral("before\n") + c.appended) << c.name;
    }
}

TEST_F(ImportLogWindowTest, LinesFromFourThreadsArriveWhole)
{
    constexpr int kThreads = 4;
    constexpr int kLines = 10000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            // Passing false means these lines are kept only while the show is not limited to
            // errors.
            for (int i = 0; i < kLines; ++i)
                windImportLog::LogText(QStringLiteral("thread %1 line %2 of the analysis").arg(t).arg(i), false);
        });
    // All writers must have finished before the text is read and split.
    for (std::thread& thread : threads)
        thread.join();
    const QStringList lines = window->ImportLogText().split(QLatin1Char('\n'));
    // Each line ends in "\n", so splitting 40000 lines gives 40001 pieces, the last one empty.
    ASSERT_EQ(lines.size(), kThreads * kLines + 1);
    EXPECT_TRUE(lines.last().isEmpty());
    std::vector<int> next(kThreads, 0);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QStringList words = lines[i].split(QLatin1Char(' '));
        ASSERT_EQ(words.size(), 7) << lines[i].toStdString();
        const int t = words[1].toInt();
        // Each thread's lines keep their order.
        ASSERT_EQ(words[3].toInt(), next[size_t(t)]++) << lines[i].toStdString();
    }
}

TEST_F(ImportLogWindowTest, TheAreaIsASnapshotTakenAtDisplayLog)
{
    windImportLog::LogText(QStringLiteral("first"), true);
    log->DisplayLog();
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(log->editLog()->toPlainText(), QStringLiteral("first\n"));
    // LogText reaches the show's text only; the open window catches up at the next DisplayLog.
    windImportLog::LogText(QStringLiteral("second"), true);
    EXPECT_EQ(log->editLog()->toPlainText(), QStringLiteral("first\n"));
    log->DisplayLog();
    EXPECT_EQ(log->editLog()->toPlainText(), QStringLiteral("first\nsecond\n"));
}

TEST_F(ImportLogWindowTest, ClearAsksFirstAndLeavesTheStoredCopyUntilTheNextSave)
{
    windImportLog::LogText(QStringLiteral("kept until saved"), true);
    window->SaveImportLog();
    ASSERT_EQ(storedLog(), QStringLiteral("kept until saved\n"));
    log->DisplayLog();

    // The answer is scripted before the click, because the question is asked and answered before
    // mouseClick returns.
    prompts.answerDialog(Prompts::Button::Cancel);
    QTest::mouseClick(log->bevlClear(), Qt::LeftButton);
    EXPECT_EQ(window->ImportLogText(), QStringLiteral("kept until saved\n"));
    EXPECT_EQ(log->editLog()->toPlainText(), QStringLiteral("kept until saved\n"));
    const Prompts::Dialog asked = prompts.lastDialog();
    EXPECT_EQ(asked.message, QStringLiteral("Are you sure you wish to clear the import log ?"));
    EXPECT_EQ(asked.explanation, QStringLiteral("You will not be able to undo this action."));
    EXPECT_EQ(asked.actionCaption, QStringLiteral("OK"));
    EXPECT_TRUE(asked.cancelVisible);
    EXPECT_FALSE(asked.alternateVisible);
    EXPECT_EQ(asked.icon, Prompts::Icon::Caution);

    // Cleared here so that the check after the click shows that emptying the log does not mark the
    // show as changed.
    window->SetContentsChanged(false);
    prompts.answerDialog(Prompts::Button::Action);
    QTest::mouseClick(log->bevlClear(), Qt::LeftButton);
    EXPECT_TRUE(window->ImportLogText().isEmpty());
    EXPECT_TRUE(log->editLog()->toPlainText().isEmpty());
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(storedLog(), QStringLiteral("kept until saved\n"));
    EXPECT_FALSE(window->ContentsChanged());
    window->SaveImportLog();
    EXPECT_EQ(storedLog(), QString());
}

TEST_F(ImportLogWindowTest, AWindowLeftFromAClosedShowClearsNothingUntilTheNextShowIsOpen)
{
    windImportLog::LogText(QStringLiteral("old show"), true);
    log->DisplayLog();
    window->SetContentsChanged(false);
    window->close();
    // The log window does not close with the show, but from here on it has no source to read from
    // or to clear.
    ASSERT_EQ(IImportLogSource::Current(), nullptr);

    // No show: Clear asks nothing, LogText drops the line, DisplayLog keeps the text.
    QTest::mouseClick(log->bevlClear(), Qt::LeftButton);
    EXPECT_TRUE(prompts.shown().isEmpty());
    windImportLog::LogText(QStringLiteral("nowhere"), true);
    log->DisplayLog();
    EXPECT_EQ(log->editLog()->toPlainText(), QStringLiteral("old show\n"));

    // The window still shows the old show's log; Clear empties the open one's.
    window = App::instance().CreateNewDocument();
    // From here window is the new show, and both LogText and the old log window's Clear act on its
    // text.
    ASSERT_TRUE(window);
    window->SetImportLogText(QString());
    windImportLog::LogText(QStringLiteral("new show"), true);
    prompts.answerDialog(Prompts::Button::Action);
    QTest::mouseClick(log->bevlClear(), Qt::LeftButton);
    EXPECT_EQ(prompts.lastDialog().message, QStringLiteral("Are you sure you wish to clear the import log ?"));
    EXPECT_TRUE(window->ImportLogText().isEmpty());
    EXPECT_TRUE(log->editLog()->toPlainText().isEmpty());
}

} // namespace

#include "common/progress/windDeletingSeqData.h"
#include "db/ShowDBToolsCueData.h"
#include "mainwindow/RigWindowLinks.h"

#include <QTimer>

namespace {

class SequenceDeletionNoticeTest : public NewShowWindowTest {};

TEST_F(SequenceDeletionNoticeTest, AFailedDeletionLogsItsErrorAndLeavesNoNotice)
{
    RigWindowLinks::Install();
    window->SetImportLogText(QString());
    // The second run shows that the notice can appear again after the first one has gone.
    for (int run = 0; run < 2; ++run) {
        bool shownDuringDelete = false;
        // A zero timer fires only when events are processed. Nothing here runs an event loop, so
        // the flag can be set in time only if the deletion itself processes events while its
        // notice is open.
        QTimer::singleShot(0, [&] {
            shownDuringDelete = windDeletingSeqData::OpenInstance() && windDeletingSeqData::OpenInstance()->isVisible();
        });
        EXPECT_TRUE(ShowDBTools::DeleteCueListSequence(QStringLiteral("S1")));
        EXPECT_TRUE(shownDuringDelete) << run;
        EXPECT_EQ(windDeletingSeqData::OpenInstance(), nullptr) << run;
    }
    // Without its table the next deletion fails in the database, which must give false, an error
    // line in the log and no notice left open.
    ASSERT_TRUE(window->ShowDB()->SQLExecute(QStringLiteral("DROP TABLE CueData")));
    EXPECT_FALSE(ShowDBTools::DeleteCueDataSequence(QStringLiteral("S1")));
    EXPECT_TRUE(window->ImportLogText().contains(QStringLiteral("ShowDBTools - Deleting Cue Data Sequence: S1 Failed Error: ")))
        << window->ImportLogText().toStdString();
    EXPECT_EQ(windDeletingSeqData::OpenInstance(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // OpenInstance being null does not prove that the widget has gone from the screen, so the
    // top-level windows are searched as well.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<windDeletingSeqData*>(w) && w->isVisible());
}

} // namespace
