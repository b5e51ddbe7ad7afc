#include "NewShowWindowTest.h"

#include "common/progress/dlogImportProgress.h"
#include "common/progress/windImportLog.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "imports/hog/dlogHog2UserNumbers.h"
#include "imports/ConsoleDataOps.h"
#include "imports/CCueListImportOptions.h"
#include "imports/DocContext.h"
#include "imports/ReplacedKinds.h"
#include "mainwindow/ConsoleImportLinks.h"
#include "mainwindow/MainWindowDialogs.h"
#include "platform/files/FolderItem.h"
#include "platform/widgets/FwListBox.h"
#include "platform/widgets/FwProgressBar.h"
#include "platform/runtime/OrvException.h"
#include "platform/text/FwText.h"
#include "platform/widgets/RibbonCanvas.h"
#include "presets/consoleviews/cntImportLog.h"
#include "support/HeldRead.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <ostream>
#include <thread>

namespace {

class ConsoleImportLinksTest : public NewShowWindowTest {
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        NewShowWindowTest::SetUp();
        ConsoleImportLinks::Install();
        sql("INSERT INTO Hog2UserNums (Channel, TypeChanNum, FixtureType) VALUES (20, 4, 'Wash A')");
    }
    void sql(const char* text) { ASSERT_TRUE(window->ShowDB()->SQLExecute(QString::fromLatin1(text))) << text; }
    QString first(const char* query)
    {
        auto rs = window->ShowDB()->SQLSelect(QString::fromLatin1(query));
        return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->StringValue() : QStringLiteral("<no row>");
    }
    QStringList table(const char* name)
    {
        QStringList out;
        auto rs = window->ShowDB()->SQLSelect(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(name));
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            for (int i = 1; i <= rs->ColumnCount(); ++i)
                out << rs->IdxField(i)->StringValue();
        return out;
    }
    QString file(const char* name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
};

const QByteArray kShow = ",,,1,2,3,4\n,,,a,b,c,d\n,,,0,0,0,0\nWash A\n,4,Intensity,100,,0,\n,,Pan,10,20,30,\n";

TEST_F(ConsoleImportLinksTest, AStoredImportRecordsTheFileLogsAndMarksTheShowChanged)
{
    window->SetContentsChanged(false);
    window->SetImportLogText(QStringLiteral("before\n"));
    window->ImportHog2CueList(FolderItem(file("Show.txt", kShow)));
    EXPECT_EQ(first("SELECT COUNT(*) FROM CueData WHERE Channel = 20"), QStringLiteral("3"));
    EXPECT_EQ(first("SELECT ProductionImportFileName FROM ProductionInfo"), QStringLiteral("Show.txt"));
    EXPECT_TRUE(window->ContentsChanged());
    EXPECT_TRUE(window->ImportLogText().startsWith(QStringLiteral("before\n----------------------------------\n")));
    EXPECT_TRUE(window->ImportLogText().endsWith(QStringLiteral("Channel : 4(20) Type: Wash A - Cues : 3 Parameters : 2\n"
                                                                "Cue List has : 4 - Cues\n")))
        << window->ImportLogText().toStdString();
}

TEST_F(ConsoleImportLinksTest, AFailedImportKeepsItsLogAndLeavesTheShowUnchanged)
{
    window->SetContentsChanged(false);
    window->SetImportLogText(QString());
    try {
        window->ImportHog2CueList(FolderItem(dir.filePath(QStringLiteral("gone.txt"))));
        ADD_FAILURE() << "no failure raised";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("windMain.ImportHog2CueList"));
    }
    EXPECT_FALSE(window->ContentsChanged());
    EXPECT_TRUE(window->ImportLogText().contains(QStringLiteral("Importing Hog 2 Cue List file - gone.txt")));
    EXPECT_NE(first("SELECT ProductionImportFileName FROM ProductionInfo"), QStringLiteral("gone.txt"));
}

// Every cue data row refused, each in its box: the cue list does not go in
// without them, and the show stays as it was.
TEST_F(ConsoleImportLinksTest, RefusedRowsAreShownAndACueListWithoutCueDataIsNotStored)
{
    window->SetContentsChanged(false);
    sql("ALTER TABLE CueData RENAME TO CueDataAway");
    const QVariant answer = MainWindowDialogs::Open(QStringLiteral("ImportHog2CueList"), *window, {file("Show.txt", kShow)});
    sql("ALTER TABLE CueDataAway RENAME TO CueData");
    EXPECT_FALSE(answer.toBool());
    // The first refused row's box, then the run's: not one for each of its rows.
    EXPECT_EQ(prompts.messages(), (QStringList{QStringLiteral("no such table: CueData"),
                                               ConsoleDataOps::NothingStoredMessage(QStringLiteral("no such table: CueData"))}));
    EXPECT_EQ(first("SELECT COUNT(*) FROM CueList"), QStringLiteral("0"));
    EXPECT_NE(first("SELECT ProductionImportFileName FROM ProductionInfo"), QStringLiteral("Show.txt"));
    EXPECT_FALSE(window->ContentsChanged());
    EXPECT_FALSE(MainWindowDialogs::Open(QStringLiteral("ImportHog2CueList"), *window, {QString()}).isValid());
}

// Another program reads the show file while the import commits and lets go
// right after the second refusal: the show holds nothing of the file, so it
// stays as it was, its console and last imported file name included.
TEST_F(ConsoleImportLinksTest, AnImportTheShowRefusedWholeLeavesTheShowAsItWas)
{
    window->SetContentsChanged(false);
    const int64_t format = window->GetConsoleDataFormat();
    QVariant answer;
    {
        HeldRead reader(*window->ShowDB());
        reader.EndAfterRefusals(2); // the commit, and the one try after it
        answer = MainWindowDialogs::Open(QStringLiteral("ImportHog2CueList"), *window, {file("Show.txt", kShow)});
        EXPECT_EQ(reader.Refusals(), 2);
    }
    EXPECT_FALSE(answer.toBool());
    EXPECT_EQ(prompts.messages(), QStringList{ConsoleDataOps::NothingStoredMessage(QStringLiteral("database is locked"))});
    EXPECT_EQ(first("SELECT COUNT(*) FROM CueList"), QStringLiteral("0"));
    EXPECT_NE(first("SELECT ProductionImportFileName FROM ProductionInfo"), QStringLiteral("Show.txt"));
    EXPECT_EQ(window->GetConsoleDataFormat(), format);
    EXPECT_FALSE(window->ContentsChanged());
}

// ---- The menu actions around a console import ----

enum class Run { Fails, Cancelled, Stores };

struct ActionCase {
    int64_t format; // the show's before; 0 and 3 take the Eos action, 5 the Hog 4 one
    Run run;
};

void PrintTo(const ActionCase& c, std::ostream* os) { *os << "format " << c.format << " run " << int(c.run); }

class ConsoleImportAction : public ConsoleImportLinksTest, public ::testing::WithParamInterface<ActionCase> {};

// Whatever the run came to, a Hog 4 show stays that console's; both actions
// leave the format and control type to their progress dialogs (stand-ins
// here). The views follow either way.
TEST_P(ConsoleImportAction, EveryRunMarksTheShowAndRefreshes)
{
    const ActionCase c = GetParam();
    const bool hog4 = c.format == 5;
    window->SetConsoleDataFormat(c.format);
    window->SetConsoleControlType(QStringLiteral("intensity"));
    sql("INSERT INTO CueList (SequenceID, CueNumber) VALUES ('1', '1')");
    sql("INSERT INTO CueData (SequenceID, CueNumber) VALUES ('1', '1')");
    sql("INSERT INTO Patch (Channel) VALUES (1)");
    const QStringList before = table("CueList") + table("CueData") + table("Patch");
    const QString entry = hog4 ? QStringLiteral("ImportConsoleDataHog4XML") : QStringLiteral("ImportConsoleDataEOSCSV");
    int64_t formatDuringRun = -1;
    // A Replace run on a worker: the removals first, inside the import's guard.
    MainWindowDialogs::SetFactory(entry, [&](windMain& w, const QVariantList& args) -> QVariant {
        EXPECT_TRUE(args.value(1).toBool());
        formatDuringRun = w.GetConsoleDataFormat();
        DocContext ctx = w.MakeDocContext();
        bool stored = false;
        std::thread worker([&] {
            SQLiteTransaction guard(ctx.db);
            ConsoleDataOps::DeleteAllConsoleCueData(ctx);
            ConsoleDataOps::DeleteAllConsolePresetData(ctx);
            ConsoleDataOps::DeleteAllConsolePatchData(ctx);
            if (c.run == Run::Stores)
                stored = guard.Commit();
        });
        worker.join();
        w.TakeImportLog(*ctx.log);
        return stored;
    });
    prompts.answerFile(QStringLiteral("/tmp/show.data"));
    prompts.answerDialog(Prompts::Button::Action); // Replace, when asked
    if (hog4)
        window->Menu_ImportConsoleDataHog4XML();
    else
        window->Menu_ImportConsoleDataEOSCSV();

    EXPECT_EQ(formatDuringRun, hog4 ? 5 : c.format);
    EXPECT_EQ(window->GetConsoleDataFormat(), hog4 ? 5 : c.format);
    EXPECT_EQ(first("SELECT ConsoleDataFormat FROM VersionInfo WHERE rowid = 1"), QString::number(hog4 ? 5 : c.format));
    // The Hog 4 import writes its control type itself, once it has read a Hog 4 show.
    EXPECT_EQ(first("SELECT ConsoleDataControlType FROM VersionInfo WHERE rowid = 1"), QStringLiteral("intensity"));
    if (c.run == Run::Stores) {
        EXPECT_EQ(first("SELECT COUNT(*) FROM CueList"), QStringLiteral("0"));
        EXPECT_TRUE(window->ImportLogText().contains(QStringLiteral("Deleted all console Patch data.")));
    } else {
        EXPECT_EQ(table("CueList") + table("CueData") + table("Patch"), before);
    }
    EXPECT_EQ(window->CurrentPage(), 11);
    EXPECT_EQ(window->ribbMain()->Value(), 4);
}

INSTANTIATE_TEST_SUITE_P(Runs, ConsoleImportAction,
                         ::testing::Values(ActionCase{0, Run::Fails}, ActionCase{0, Run::Stores}, ActionCase{3, Run::Cancelled},
                                           ActionCase{3, Run::Stores}, ActionCase{5, Run::Fails}, ActionCase{5, Run::Stores}));

// A Hog 4 file the import refuses leaves a new show without console data, its
// control type included, so the next import asks no Replace or Merge
// question; one it stores makes the show a Hog 4 show.
TEST_F(ConsoleImportLinksTest, AHog4FileTheImportRefusesLeavesTheShowOpenToEveryConsole)
{
    for (const QByteArray& bytes : {QByteArray("plain text"), QByteArray("<Show/>")}) {
        prompts.answerFile(file("refused.xml", bytes));
        window->Menu_ImportConsoleDataHog4XML();
        EXPECT_EQ(window->GetConsoleDataFormat(), 0) << bytes.constData();
        EXPECT_EQ(first("SELECT IFNULL(ConsoleDataFormat, 0) || '|' || IFNULL(ConsoleDataControlType, '') FROM VersionInfo"),
                  "0|")
            << bytes.constData();
    }
    prompts.clear();
    prompts.answerFile(file("show.xml", R"(<Hog><Show name="S"><Cuelist number="1" name="Main"><Cue number="1"/></Cuelist>
        </Show></Hog>)"));
    window->Menu_ImportConsoleDataHog4XML();
    for (const auto& shown : prompts.shown())
        EXPECT_NE(shown.kind, ScriptedPrompts::Shown::Kind::Dialog) << shown.dialog.message.toStdString();
    EXPECT_EQ(first("SELECT COUNT(*) FROM CueList"), QStringLiteral("1"));
    EXPECT_EQ(window->GetConsoleDataFormat(), 5);
    EXPECT_EQ(first("SELECT ConsoleDataFormat || '|' || ConsoleDataControlType FROM VersionInfo"), "5|tracking");
}

namespace {

// The user numbers come up (modal) before a Whole Hog 2 cue import: Done keeps them.
void confirmUserNumbers()
{
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<dlogHog2UserNumbers*>(w); dialog && dialog->isVisible())
                dialog->pushDone->click();
    });
}

} // namespace

TEST_F(ConsoleImportLinksTest, WholeHog2ReplacesOnlyItsOwnSequenceAndMarksTheShow)
{
    window->SetConsoleDataFormat(3);
    for (const char* name : {"12.txt", "13.txt"}) {
        prompts.answerFile(file(name, kShow));
        confirmUserNumbers();
        window->Menu_ImportConsoleDataWholeHog2();
    }
    EXPECT_EQ(window->GetConsoleDataFormat(), 2);
    EXPECT_EQ(window->GetConsoleControlType(), QStringLiteral("tracking"));
    sql("UPDATE CueData SET ParameterValue2 = 'old'");

    prompts.clear();
    prompts.answerFile(file("12.txt", kShow));
    prompts.answerDialog(Prompts::Button::Action);
    confirmUserNumbers();
    window->Menu_ImportConsoleDataWholeHog2();
    EXPECT_EQ(prompts.messages(), QStringList{"Sequence '12' is already in the database. It will be replaced with this import."});
    EXPECT_EQ(table("(SELECT SequenceID, COUNT(*), MIN(ParameterValue2) FROM CueData GROUP BY SequenceID)"),
              (QStringList{"12", "3", "10", "13", "3", "old"}));
    EXPECT_EQ(table("(SELECT SequenceID, COUNT(*) FROM CueList GROUP BY SequenceID)"), (QStringList{"12", "4", "13", "4"}));
    // Whole Hog 2 rows hold no SequenceIndex: the list takes the order SQLite gives
    // the DISTINCT, in which the rows written last come last.
    EXPECT_EQ(window->ConsoleDataSequences(), (QStringList{"13", "12"}));
    EXPECT_TRUE(windImportLog::ImplicitInstance()->isVisible());
    // A step from the show window, clear of its menus: with no window manager X11 would put
    // it in the screen's corner.
    EXPECT_EQ(windImportLog::ImplicitInstance()->frameGeometry().topLeft(), window->frameGeometry().topLeft() + QPoint(24, 24));
    windImportLog::ImplicitInstance()->close();
}

// Another program reads the show file while a Whole Hog 2 file replaces a
// sequence: the old rows go only with the file's own. Held across the
// import, the user numbers' Done is refused and the user leaves the dialog:
// nothing of the file goes in and the sequence stands once, as it was, the
// show's console included. Let go after that refusal, the user numbers go in
// at Done and the file replaces the sequence whole.
TEST_F(ConsoleImportLinksTest, WholeHog2ReplacesASequenceWholeOrNotAtAllUnderAHeldRead)
{
    prompts.answerFile(file("12.txt", kShow));
    confirmUserNumbers();
    window->Menu_ImportConsoleDataWholeHog2();
    window->SetConsoleDataFormat(3);
    window->SetConsoleControlType(QStringLiteral("intensity"));
    sql("UPDATE CueData SET ParameterValue2 = 'old'");
    const QStringList before = table("CueList") + table("CueData");
    ASSERT_EQ(first("SELECT COUNT(*) FROM CueList"), QStringLiteral("4"));
    windImportLog::ImplicitInstance()->close();
    window->SetLogOnlyImportErrors(true);
    for (int releaseAfter : {0, 1}) {
        SCOPED_TRACE(releaseAfter == 0 ? "the read lasts the whole import" : "the read ends after the refusal");
        prompts.clear();
        prompts.answerFile(file("12.txt", kShow));
        prompts.answerDialog(Prompts::Button::Action);
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<dlogHog2UserNumbers*>(w); dialog && dialog->isVisible()) {
                    dialog->pushDone->click();
                    if (dialog->isVisible())
                        dialog->pushCancel->click();
                }
        });
        window->SetImportLogText(QString());
        {
            HeldRead reader(*window->ShowDB());
            if (releaseAfter > 0)
                reader.EndAfterRefusals(releaseAfter);
            window->Menu_ImportConsoleDataWholeHog2();
        }
        EXPECT_EQ(prompts.messages().mid(0, 2),
                  (QStringList{"Sequence '12' is already in the database. It will be replaced with this import.",
                               "database is locked"}))
            << prompts.messages().join('|').toStdString();
        if (releaseAfter == 0) {
            EXPECT_EQ(table("CueList") + table("CueData"), before);
            EXPECT_EQ(window->GetConsoleDataFormat(), 3);
            EXPECT_EQ(window->GetConsoleControlType(), QStringLiteral("intensity"));
            EXPECT_TRUE(window->ImportLogText().endsWith("Nothing of this file is stored.\n"))
                << window->ImportLogText().toStdString();
        } else {
            EXPECT_EQ(table("(SELECT COUNT(*), MIN(ParameterValue2) FROM CueData WHERE SequenceID = '12')"),
                      (QStringList{"3", "10"}));
            EXPECT_EQ(first("SELECT COUNT(*) FROM CueList WHERE SequenceID = '12'"), QStringLiteral("4"));
        }
        EXPECT_EQ(window->ShowDB()->TransactionDepth(), 0);
        windImportLog::ImplicitInstance()->close();
        window->SetConsoleDataFormat(3);
    }
}

// A file of a fixture type new to the show, whose user number row the show
// refuses, replacing its sequence: the user numbers' reading shows the
// refusal, and the cue list import, told of it, counts that channel's cue
// data as the file's. None of it stored, the old sequence stays rather than
// giving way to cues without data.
TEST_F(ConsoleImportLinksTest, WholeHog2KeepsTheOldSequenceWhenTheShowRefusedTheFilesUserNumbers)
{
    prompts.answerFile(file("12.txt", kShow));
    confirmUserNumbers();
    window->Menu_ImportConsoleDataWholeHog2();
    windImportLog::ImplicitInstance()->close();
    const QStringList before = table("CueList") + table("CueData");
    sql("CREATE TRIGGER refuse BEFORE INSERT ON Hog2UserNums BEGIN SELECT RAISE(ABORT, 'refused'); END");
    prompts.clear();
    prompts.answerFile(file("12.txt", ",,,1,2\n,,,a,b\n,,,0,0\nSpot B\n,1,Intensity,50,60\n"));
    prompts.answerDialog(Prompts::Button::Action);
    confirmUserNumbers();
    window->Menu_ImportConsoleDataWholeHog2();
    sql("DROP TRIGGER refuse");
    EXPECT_EQ(prompts.messages(),
              (QStringList{"Sequence '12' is already in the database. It will be replaced with this import.", "refused",
                           ConsoleDataOps::NothingStoredText() + fw::EndOfLine()
                               + ReplacedKinds::KeptKindsText({QStringLiteral("cue lists and cue data")}) + fw::EndOfLine()
                               + "refused"}));
    EXPECT_EQ(table("CueList") + table("CueData"), before);
    EXPECT_TRUE(window->ImportLogText().contains("ERROR - Hog2UserNums InsertRecord Failed - Channel : 1 Type: Spot B - "
                                                 "refused\n              Cue data rows left out with it: 2\n"))
        << window->ImportLogText().toStdString();
    windImportLog::ImplicitInstance()->close();
}

// The replaced sequence's rows go with the cue list import, after the user
// numbers: left without Done, that dialog leaves them, and the show, which
// took nothing of the file, keeps its console.
TEST_F(ConsoleImportLinksTest, AReplacedSequenceStaysWhenTheUserNumbersAreCancelled)
{
    prompts.answerFile(file("12.txt", kShow));
    confirmUserNumbers();
    window->Menu_ImportConsoleDataWholeHog2();
    prompts.answerFile(file("13.txt", kShow));
    confirmUserNumbers();
    window->Menu_ImportConsoleDataWholeHog2();
    window->SetConsoleDataFormat(3);
    window->SetConsoleControlType(QStringLiteral("intensity"));
    prompts.answerFile(file("12.txt", kShow));
    prompts.answerDialog(Prompts::Button::Action);
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<dlogHog2UserNumbers*>(w); dialog && dialog->isVisible())
                dialog->pushCancel->click();
    });
    window->Menu_ImportConsoleDataWholeHog2();
    EXPECT_EQ(table("(SELECT SequenceID, COUNT(*) FROM CueList GROUP BY SequenceID)"), (QStringList{"12", "4", "13", "4"}));
    EXPECT_EQ(table("(SELECT SequenceID, COUNT(*) FROM CueData GROUP BY SequenceID)"), (QStringList{"12", "3", "13", "3"}));
    EXPECT_EQ(first("SELECT ConsoleDataFormat || '|' || ConsoleDataControlType FROM VersionInfo"), "3|intensity");
    EXPECT_EQ(window->GetConsoleDataFormat(), 3);
    EXPECT_TRUE(windImportLog::ImplicitInstance()->isVisible());
    windImportLog::ImplicitInstance()->close();
}

// A Whole Hog 2 run the show takes none of leaves an Eos show an Eos show,
// its rows and its console, in the show and in the window: an empty file, one
// that names no channel, user numbers left without Done, and a file whose
// every row the show refuses. The import log comes up after each and says
// that nothing of the file is stored, also while only errors are logged.
TEST_F(ConsoleImportLinksTest, AWholeHog2RunTheShowTookNoneOfLeavesTheShowsConsole)
{
    sql("INSERT INTO CueList (SequenceID, CueNumber) VALUES ('1', '1')");
    sql("INSERT INTO Patch (Channel, Type) VALUES (1, 'Spot')");
    window->SetConsoleDataFormat(3);
    window->SetConsoleControlType(QStringLiteral("intensity"));
    const QStringList before = table("CueList") + table("CueData") + table("Patch");
    window->SetLogOnlyImportErrors(true);
    enum class Then { Nothing, Cancel, Done };
    struct Case {
        const char* name;
        QByteArray bytes;
        Then userNumbers;
        bool refuseRows;
    };
    const Case cases[] = {
        {"an empty file", QByteArray(), Then::Nothing, false},
        {"the header lines alone", ",,,1,2\n,,,a,b\n,,,0,0\n", Then::Nothing, false},
        {"user numbers left without Done", kShow, Then::Cancel, false},
        {"every row refused", kShow, Then::Done, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        if (c.refuseRows)
            for (const char* t : {"CueList", "CueData"})
                sql(QStringLiteral("CREATE TRIGGER refuse%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                        .arg(QLatin1String(t))
                        .toLatin1()
                        .constData());
        QObject pass;
        QTimer::singleShot(0, &pass, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<dlogHog2UserNumbers*>(w); dialog && dialog->isVisible())
                    (c.userNumbers == Then::Done ? dialog->pushDone : dialog->pushCancel)->click();
        });
        prompts.answerFile(file("7.TXT", c.bytes));
        window->SetImportLogText(QString());
        window->Menu_ImportConsoleDataWholeHog2();
        if (c.refuseRows)
            for (const char* t : {"CueList", "CueData"})
                sql(QStringLiteral("DROP TRIGGER refuse%1").arg(QLatin1String(t)).toLatin1().constData());
        EXPECT_EQ(table("CueList") + table("CueData") + table("Patch"), before);
        EXPECT_EQ(first("SELECT ConsoleDataFormat || '|' || ConsoleDataControlType FROM VersionInfo"), "3|intensity");
        EXPECT_EQ(window->GetConsoleDataFormat(), 3);
        EXPECT_EQ(window->GetConsoleControlType(), QStringLiteral("intensity"));
        EXPECT_TRUE(window->ImportLogText().startsWith("----------------------------------\n"
                                                       "Importing Hog 2 Cue List file - 7.TXT\n"))
            << window->ImportLogText().toStdString();
        EXPECT_TRUE(window->ImportLogText().endsWith("\nNothing of this file is stored.\n"))
            << window->ImportLogText().toStdString();
        EXPECT_TRUE(windImportLog::ImplicitInstance()->isVisible());
        windImportLog::ImplicitInstance()->close();
    }
}

TEST_F(ConsoleImportLinksTest, WholeHog2ShowsItsReadingInTheSharedProgressWindowAndClosesItAfter)
{
    // What the progress window holds while the user numbers are confirmed, and
    // what the cue list import left in it when it was closed.
    QPointer<dlogImportProgress> progress;
    QStringList whileConfirming;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<dlogImportProgress*>(w); d && d->isVisible())
                progress = d;
        if (progress)
            whileConfirming << progress->textLine1()->text() << progress->textLine2()->text() << progress->textLine3()->text()
                            << QString::number(progress->progTotalProgressBar()->Maximum())
                            << QString::number(progress->progProgressBar()->Maximum())
                            << QString::number(progress->progProgressBar()->Value())
                            << QString::number(int(progress->windowModality()));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<dlogHog2UserNumbers*>(w); dialog && dialog->isVisible())
                dialog->pushDone->click();
    });
    prompts.answerFile(file("Act 1.TXT", kShow));
    window->Menu_ImportConsoleDataWholeHog2();
    EXPECT_EQ(whileConfirming, (QStringList{"Whole Hog 2 Cue List file Act 1.TXT Import", "Channel : 4",
                                            "Loading Channel Numbers.", "0", "6", "6", QString::number(int(Qt::NonModal))}));
    ASSERT_FALSE(progress.isNull());
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(progress->textLine2()->text(), QStringLiteral("Cue List."));
    EXPECT_EQ(progress->textLine3()->text(), QStringLiteral("Adding to database."));
    EXPECT_EQ(progress->progProgressBar()->Maximum(), 6);
    EXPECT_EQ(first("SELECT COUNT(*) FROM CueData WHERE SequenceID = 'Act 1'"), QStringLiteral("3"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ConsoleImportLinksTest, TheManageMenuShowsTheManagerAndReloadsTheRangesAfterIt)
{
    sql("INSERT INTO CueList (SequenceID, CueNumber) VALUES ('A', '1')");
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(w);
                dialog && dialog->objectName() == QStringLiteral("dlogManageConsoleData")) {
                auto* list = dialog->findChild<FwListBox*>(QStringLiteral("listData"));
                list->CellCheck(0, 2, true);
                dialog->findChild<QPushButton*>(QStringLiteral("pushOK"))->click();
            }
    });
    window->_ManageConsoleData_Action();
    EXPECT_EQ(first("SELECT SequenceID FROM RigCheck"), QStringLiteral("A"));
    EXPECT_TRUE(window->IsSequenceInRigCheck(QStringLiteral("A")));
}

TEST_F(ConsoleImportLinksTest, TheCueListTextImportLeavesTheMappingAndRunsTheThreadedImport)
{
    const QString path = file("cues.csv", "CueNumber,Name,Fade Time\n1,Intro,3\n");
    QStringList runs;
    MainWindowDialogs::SetFactory(QStringLiteral("dlogImportThreaded"), [&](windMain&, const QVariantList& args) {
        runs << args.value(0).toString() + QStringLiteral("|")
                    + args.value(1).value<CCueListImportOptions>().FieldsArray.join(',');
        return QVariant(true);
    });
    auto pressImport = [](bool removeFileFirst, const QString& gone) {
        QTimer::singleShot(0, [=] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("dlogImportCueListCSV") && w->isVisible()) {
                    w->findChild<QPushButton*>(QStringLiteral("bevlSuggeted"))->click();
                    if (removeFileFirst)
                        QFile::remove(gone);
                    w->findChild<QPushButton*>(QStringLiteral("pushImport"))->click();
                }
        });
    };
    prompts.answerFile(path);
    pressImport(false, QString());
    window->Menu_ImportConsoleDataCueListCSV();
    EXPECT_EQ(window->ImportFieldsArray(), (QStringList{"", "CueNumber", "Name", ""}));
    EXPECT_EQ(runs, QStringList{path + QStringLiteral("|,CueNumber,Name,")});

    // A file gone by then is the threaded import's to tell: its window comes
    // up, ends at its first tick and refreshes the show all the same.
    ConsoleImportLinks::Install();
    window->SetImportLogText(QString());
    window->SetContentsChanged(false);
    bool threadedShown = false;
    QTimer::singleShot(0, [&] {
        pressImport(true, path);
        QTimer::singleShot(100, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                threadedShown = threadedShown || (w->objectName() == QStringLiteral("dlogImportThreaded") && w->isVisible());
        });
    });
    prompts.answerFile(path);
    window->Menu_ImportConsoleDataCueListCSV();
    EXPECT_EQ(runs.size(), 1);
    EXPECT_TRUE(threadedShown);
    EXPECT_TRUE(window->ContentsChanged());
    EXPECT_EQ(first("SELECT COUNT(*) FROM CueList"), QStringLiteral("0"));
}

// ---- The import log page while an import runs ----

// Presses the buttons of the visible dialog of that name once it is up.
void pressWhenOpen(const char* dialogName, QStringList buttons)
{
    QTimer::singleShot(0, [name = QString::fromLatin1(dialogName), buttons] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                for (const QString& button : buttons)
                    w->findChild<QPushButton*>(button)->click();
    });
}

struct OpenLogCase {
    const char* name;
    // Writes the import's files, scripts the dialogs and runs the menu action.
    void (*run)(windMain& window, ScriptedPrompts& prompts, const QTemporaryDir& dir);
    const char* line;
};
void PrintTo(const OpenLogCase& c, std::ostream* os) { *os << c.name; }

QString writeInto(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    QFile f(dir.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
}

void runGrandMA2(windMain& window, ScriptedPrompts& prompts, const QTemporaryDir& dir)
{
    writeInto(dir, "g.xml", "<MA><Group index=\"0\" name=\"All\"/></MA>");
    prompts.answerFile(dir.path());
    pressWhenOpen("dlogMA2ChooseFiles",
                  {QStringLiteral("bevlChooseFolder"), QStringLiteral("bevlAddAll"), QStringLiteral("pushOK")});
    window.Menu_ImportConsoleDataGrandMA2();
}

// The show window with the program's own import log page.
class OpenImportLogPage : public ConsoleImportLinksTest, public ::testing::WithParamInterface<OpenLogCase> {
protected:
    void SetUp() override
    {
        windMain::SetViewFactory({});
        ConsoleImportLinksTest::SetUp();
    }
};

TEST_P(OpenImportLogPage, ShowsTheLinesOfAnImportWithoutBeingChosenAgain)
{
    const OpenLogCase c = GetParam();
    window->SetImportLogText(QStringLiteral("before\r\n"));
    window->UserActionDispatch(QStringLiteral("Toolbutton ImportLog"));
    ASSERT_EQ(window->CurrentPage(), 11);
    QPlainTextEdit* shown = window->viewImportLog()->editLog();
    ASSERT_EQ(shown->toPlainText(), QStringLiteral("before\n"));
    c.run(*window, prompts, dir);
    ASSERT_TRUE(window->ImportLogText().contains(QString::fromLatin1(c.line))) << window->ImportLogText().toStdString();
    QTest::qWait(0);
    EXPECT_EQ(window->CurrentPage(), 11);
    EXPECT_EQ(shown->toPlainText(), QString(window->ImportLogText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

INSTANTIATE_TEST_SUITE_P(Imports, OpenImportLogPage, ::testing::Values(OpenLogCase{"GrandMA2", runGrandMA2, "Groups Added : 1"}));

} // namespace
