/*
 * Runs the Vx76 stream import through its dialogs and its command, and checks what the user sees,
 * what the logs hold and what reaches the show's database. The analysis lists the stacks of a
 * file, the options dialog lets the user choose among them, and the import dialog writes the rows
 * and then calls the host's end steps. ProcessFile and ShowDialog block, so a test registers its
 * action with whenShown beforehand. The tests that stop an import midway share an atomic step
 * between the worker and the GUI thread to fix the order of events.
 */
#include "Vx76StreamFixture.h"

#include "imports/IConsoleDataHost.h"
#include "imports/ImportRunEnd.h"
#include "imports/vx76/stream/Vx76StreamFile.h"
#include "imports/vx76/stream/Vx76StreamImportCommand.h"
#include "imports/vx76/stream/dlogAnalysisProgressVx76.h"
#include "imports/vx76/stream/dlogVx76ImportOptions.h"
#include "imports/vx76/stream/dlogVx76ImportProgress.h"
#include "imports/vx76/stream/modVx76StreamImport.h"
#include "platform/runtime/DebugLog.h"
#include "platform/widgets/FwListBox.h"
#include "platform/text/FwTicks.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <thread>

namespace {

// Writes down the calls in the order they arrive, so one list comparison checks both that each end
// step ran and that they ran in sequence. The console entry includes the format number it was
// given.
class RecordingHost : public IConsoleDataHost {
public:
    QStringList calls;
    void CreateTrackedCueDataDB() override { calls << QStringLiteral("create tracked"); }
    void BuildTrackedCueDataDB() override { calls << QStringLiteral("build tracked"); }
    void MakeShowDocumentDirty() override { calls << QStringLiteral("dirty"); }
    void KeepConsole(const Console& console) override { calls << QStringLiteral("console %1").arg(console.format); }
};

// Runs `action` on the first dialog of that class once it is shown.
template <class Dialog>
void whenShown(std::function<void(Dialog&)> action)
{
    // The timer polls because the dialog becomes visible inside a blocking call that the test
    // cannot step into. It needs a running event loop, which the dialog itself supplies.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The visibility check matters when a test still owns an earlier dialog of the same
            // class that has already closed: that one is passed over and the new one is found.
            if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible()) {
                // The timer is stopped before the action, which may run for a while or process
                // events, so the action cannot start twice. Deletion is deferred because this code
                // runs inside the timer's own signal, and deleting it now would destroy the
                // running lambda.
                timer->stop();
                timer->deleteLater();
                action(*d);
                return;
            }
        }
    });
    timer->start(10);
}

// A writer that holds its first device until the test lets it go.
class HoldingWriter : public modVx76StreamImport {
public:
    HoldingWriter(Vx76ImportContext& ctx, Vx76ImportOptions options, std::atomic<int>& step)
        : modVx76StreamImport(ctx, std::move(options)), mStep(step)
    {}
    void SavePatch(const Vx76DeviceObject* device) override
    {
        // The device is saved before the hold, so the tests can rely on its row being written when
        // the step reads 1.
        modVx76StreamImport::SavePatch(device);
        if (mStep.load() != 0)
            return;
        // The step goes from 0, nothing saved yet, to 1, held, and the test sets 2 to let the
        // worker go. Devices after the first find a value other than 0 and pass straight through.
        mStep.store(1);
        while (mStep.load() == 1)
            std::this_thread::yield();
    }

private:
    // A reference to the test's own variable, since the dialog creates the writer through a
    // factory and the test has no other way to reach it. The variable must outlive the import
    // thread.
    std::atomic<int>& mStep;
};

// One stack has a single label and the other has three, so that the list has to show both a plain
// label and a joined one, ABC.
std::vector<Vx76AnalysisStackObject> twoStacks()
{
    Vx76AnalysisStackObject main, other;
    main.Number = QStringLiteral("0");
    main.Label1 = QStringLiteral("Main");
    main.CueCount = 5;
    other.Number = QStringLiteral("3");
    other.Label1 = QStringLiteral("A");
    other.Label2 = QStringLiteral("B");
    other.Label3 = QStringLiteral("C");
    other.CueCount = 12;
    return {main, other};
}

} // namespace

TEST_F(Vx76StreamTest, OptionsDialogListsStacksAndReturnsTheChoice)
{
    dlogVx76ImportOptions dialog(twoStacks());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import Vx76 XML File"));
    EXPECT_EQ(dialog.size(), QSize(528, 276));
    // The stack list has a border, columns the user may resize and scroll bars that show when needed.
    EXPECT_TRUE(dialog.listStacks->HasBorder());
    EXPECT_TRUE(dialog.listStacks->ColumnsResizable());
    EXPECT_TRUE(dialog.listStacks->HasHorizontalScrollbar());
    EXPECT_TRUE(dialog.listStacks->HasVerticalScrollbar());
    whenShown<dlogVx76ImportOptions>([](dlogVx76ImportOptions& d) {
        EXPECT_TRUE(CaptionsFit(&d));
        EXPECT_LT(d.pushOK->x(), d.pushCancel->x());
        ASSERT_EQ(d.listStacks->ListCount(), 2);
        for (int col = 0; col < 4; ++col) {
            // The first column carries the check box and has no text. The others are the stack
            // number, the labels joined without a separator, and the cue count.
            EXPECT_EQ(d.listStacks->Cell(0, col), (QStringList{"", "0", "Main", "5"})[col]);
            EXPECT_EQ(d.listStacks->Cell(1, col), (QStringList{"", "3", "ABC", "12"})[col]);
        }
        d.listStacks->CellCheck(1, 0, true);
        // Switching cue data off only disables the list. The tick set before must survive, so that
        // switching it on again brings back the user's choice.
        d.ckbxImportCueData->setChecked(false);
        EXPECT_FALSE(d.listStacks->isEnabled());
        d.ckbxImportCueData->setChecked(true);
        EXPECT_TRUE(d.listStacks->isEnabled());
        EXPECT_TRUE(d.listStacks->CellCheck(1, 0));
        d.pushOK->click();
    });
    const auto options = dialog.ShowDialog();
    ASSERT_TRUE(options);
    // Only the ticked row is returned, by its stack number and not by its row index. The other
    // import options are on from the start, while replacing data is off.
    EXPECT_EQ(options->StackNumberArray, QStringList{QStringLiteral("3")});
    EXPECT_TRUE(options->ImportPatch && options->ImportGroups && options->ImportPresets && options->ImportColors
                && options->ImportBeams && options->ImportCueData);
    EXPECT_TRUE(options->DialogConfirmed);
    EXPECT_FALSE(options->ReplaceData);

    dlogVx76ImportOptions closed(twoStacks());
    whenShown<dlogVx76ImportOptions>([](dlogVx76ImportOptions& d) { d.close(); });
    // Closing the window still returns an options object, so a caller has to look at
    // DialogConfirmed and not merely at whether there is a result.
    EXPECT_FALSE(closed.ShowDialog()->DialogConfirmed);
}

TEST_F(Vx76StreamTest, AnalysisListsStacksAndTheDeviceTypeOfEachChannel)
{
    // The mixed spelling STACK and Cue shows that element names match in either case. The nested
    // cue 2.5 counts too, giving stack 5 three cues.
    const QByteArray xml = document(R"(<stacks>
        <STACK num="0" label1="X"><Cue num="1"/><cue num="2"/></STACK>
        <stack num="5" label1="A" label2="B"><cue num="1"/><cue num="2"><cue num="2.5"/></cue></stack></stacks>
      <patch><devices><device channel="12.7" name="Spot"/><device channel="5" name="Wash"/><device channel="5" name="Beam"/>
        <device channel="20000" name="Far"/></devices></patch>)");
    const Vx76AnalysisResult result = analyse(writeFile(QStringLiteral("a.xml"), xml));
    ASSERT_TRUE(result.HasFileInfo());
    QStringList stacks;
    for (const auto& s : result.AnalysisStacks)
        stacks << QStringList{s.Number, s.Label1, s.Label2, s.Label3, QString::number(s.CueCount)}.join(QLatin1Char(','));
    // Stack 0 is listed as Main, whatever label the file gives it.
    EXPECT_EQ(stacks, (QStringList{QStringLiteral("0,Main,,,2"), QStringLiteral("5,A,B,,3")}));
    // A channel's fraction is cut off, so 12.7 is found under 12. When a channel appears twice the
    // later device wins, which makes channel 5 a Beam.
    EXPECT_EQ(result.ChannelDeviceTypes.value(QStringLiteral("12")), QStringLiteral("Spot"));
    EXPECT_EQ(result.ChannelDeviceTypes.value(QStringLiteral("5")), QStringLiteral("Beam"));
    EXPECT_EQ(result.ChannelDeviceTypes.value(QStringLiteral("20000")), QStringLiteral("Far"));
    // The percentage is cut, not rounded: 999 of 1000 gives 99, so 100 is not shown early. 29 of
    // 100 gives 28 because 0.29 times 100 falls just below 29 in doubles.
    EXPECT_EQ(Vx76StreamFile::Percent(29, 100), 28);
    EXPECT_EQ(Vx76StreamFile::Percent(999, 1000), 99);
}

TEST_F(Vx76StreamTest, CutFileIsRefusedWithoutAnError)
{
    const QByteArray whole = document("<stacks><stack num=\"1\"/></stacks>");
    // Removing the last ten bytes cuts into the end of the document, so the root element is never
    // closed.
    const QString path = writeFile(QStringLiteral("cut.xml"), whole.left(whole.size() - 10));
    dlogAnalysisProgressVx76 analysis;
    analysis.ProcessFile(path);
    // An incomplete file does not count as an error here. It shows only in the absence of file
    // information, so testing Error alone would let such a file through.
    EXPECT_FALSE(analysis.Error());
    EXPECT_FALSE(analysis.Result().HasFileInfo());

    RecordingHost host;
    EXPECT_EQ(Vx76StreamImportCommand::Run(host, ctx, path, false, nullptr), Vx76StreamImportCommand::Outcome::NotRun);
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("The file does not appear to be a Vx76 XML file. It may also be an incomplete file.")});
}

// A cue that no open stack holds, before the first stack or between two, ends
// the analysis as a failure: the file is refused before any option is asked.
TEST_F(Vx76StreamTest, ACueOutsideAStackFailsTheAnalysisAndRefusesTheFile)
{
    for (const char* stacks : {R"(<stacks><cue num="9"/><stack num="1"><cue num="1"/></stack></stacks>)",
                               R"(<stacks><stack num="1"/><cue num="9"/><stack num="2"/></stacks>)"}) {
        const QString path = writeFile(QStringLiteral("outside.xml"), document(stacks));
        dlogAnalysisProgressVx76 analysis;
        analysis.ProcessFile(path);
        EXPECT_TRUE(analysis.Error()) << stacks;
        EXPECT_TRUE(analysis.ErrorMessage().startsWith(QStringLiteral("NilObjectException - "))) << stacks;
        EXPECT_FALSE(analysis.Result().HasFileInfo()) << stacks;

        // The recorded messages would otherwise add up over the two inputs, and the second
        // comparison would find two entries.
        prompts.clear();
        RecordingHost host;
        EXPECT_EQ(Vx76StreamImportCommand::Run(host, ctx, path, false, nullptr), Vx76StreamImportCommand::Outcome::NotRun);
        EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral(
                                          "The file does not appear to be a Vx76 XML file. It may also be an incomplete file.")});
        // The refusal comes before any import starts, so the host gets no call and the show is not
        // marked as changed.
        EXPECT_TRUE(host.calls.isEmpty());
    }
}

// The box holds the one sentence; the reader's error goes to the debug log.
TEST_F(Vx76StreamTest, RefusalAfterAFailedAnalysisSaysOnlyThatTheFileIsNoVx76File)
{
    // The capture has to exist before the command runs, since it is to see the lines written
    // during the run.
    DebugLog::Capture debugLog;
    // The wrong end tag stands on the second line, after the XML declaration, which is where the
    // line number 2 in the logged error comes from.
    const QString path = writeFile(QStringLiteral("bad.xml"), "<?xml version=\"1.0\"?>\n<vx76><stacks></vx76>");
    RecordingHost host;
    EXPECT_EQ(Vx76StreamImportCommand::Run(host, ctx, path, false, nullptr), Vx76StreamImportCommand::Outcome::NotRun);
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("The file does not appear to be a Vx76 XML file. It may also be an incomplete file.")});
    EXPECT_TRUE(debugLog.contains("XmlReaderException - Current Line Number = 2")) << debugLog.lines().join('\n').toStdString();
}

TEST_F(Vx76StreamTest, AnalysisDialogLogsItsTimeAndRefusesAMissingFile)
{
    int64_t now = 1000;
    // The fake clock replaces the process-wide tick source, so the logged duration does not depend
    // on the speed of the machine.
    FwTicks::SetSource([&now] { return now; });
    dlogAnalysisProgressVx76 dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Analysis Progess"));
    whenShown<dlogAnalysisProgressVx76>([&now](dlogAnalysisProgressVx76& d) {
        EXPECT_TRUE(CaptionsFit(&d));
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("pushCancel"))->isEnabled());
        // Ticks run at 60 per second: 5400 ticks are 90 seconds, which the log gives as 1.5
        // minutes. The time has to move while the dialog is open, between its start and end
        // readings.
        now += 5400;
    });
    dialog.ProcessFile(writeFile(QStringLiteral("ok.xml"), document({})));
    EXPECT_TRUE(dialog.LogTextSoFar().startsWith(QStringLiteral("Analysis took = 1.5 minutes.")))
        << dialog.LogTextSoFar().toStdString();
    // The source holds a reference to a local variable of this test, so it must be taken out again
    // before the test returns.
    FwTicks::SetSource({});

    DebugLog::Capture log;
    dlogAnalysisProgressVx76 missing;
    missing.ProcessFile(dir.filePath(QStringLiteral("gone.xml")));
    // A missing file is turned down before a worker is started, hence the null thread.
    EXPECT_EQ(missing.AnalysisThread(), nullptr);
    // The refusal stays in the dialog's own log.
    EXPECT_EQ(missing.LogTextSoFar().trimmed(), QStringLiteral("ERROR: Vx76 XML Analysis Invalid Parameters."));
    EXPECT_FALSE(log.contains(QStringLiteral("Invalid Parameters")));
}

// The close box stops the analysis; the command then finds no file information
// and says the file is no Vx76 file, as after any analysis that ended short.
TEST_F(Vx76StreamTest, ClosingTheAnalysisMidRunStopsItAndTheFileIsRefused)
{
    // Three million bytes of comment keep the analysis busy long enough for the polling timer to
    // find the dialog and close it in the middle of the run.
    const QByteArray big = document("<!--" + QByteArray(3000000, 'x') + "-->");
    const QString path = writeFile(QStringLiteral("big.xml"), big);
    dlogAnalysisProgressVx76 dialog;
    whenShown<dlogAnalysisProgressVx76>([](dlogAnalysisProgressVx76& d) { d.close(); });
    dialog.ProcessFile(path);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.Cancelled());
    // ProcessFile returns with the thread already ended and released, so nothing goes on reading
    // the file afterwards.
    EXPECT_EQ(dialog.AnalysisThread(), nullptr);

    RecordingHost host;
    // The first action was used up by the dialog above. The command creates a dialog of its own,
    // which needs a second one.
    whenShown<dlogAnalysisProgressVx76>([](dlogAnalysisProgressVx76& d) { d.close(); });
    EXPECT_EQ(Vx76StreamImportCommand::Run(host, ctx, path, false, nullptr), Vx76StreamImportCommand::Outcome::NotRun);
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("The file does not appear to be a Vx76 XML file. It may also be an incomplete file.")});
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(Vx76StreamTest, ImportDialogLogsTheSummaryAndRunsTheShowsEndSteps)
{
    const QString path
        = writeFile(QStringLiteral("show.xml"), document("<patch><devices><device channel=\"1\" name=\"Spot\"/></devices></patch>"
                                                         "<stacks><stack num=\"1\"><cue num=\"1\"/></stack></stacks>"));
    RecordingHost host;
    dlogVx76ImportProgress dialog(host);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import Progess"));
    whenShown<dlogVx76ImportProgress>([](dlogVx76ImportProgress& d) { EXPECT_TRUE(CaptionsFit(&d)); });
    dialog.ProcessFile(path, everything({"1"}), runContext(analyse(path)));
    ASSERT_TRUE(dialog.Stored());
    const QStringList lines = ctx.log->Text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The time line is searched for by pattern, since its figure varies and other entries may
    // precede it. The counts must follow it directly and in this order, with nothing after them.
    const auto at = lines.indexOf(QRegularExpression(QStringLiteral("^Import took = .* minutes\\.$")));
    ASSERT_GE(at, 0) << ctx.log->Text().toStdString();
    EXPECT_EQ(lines.mid(at + 1),
              (QStringList{"Patch Devices imported : 1", "Color Palettes imported : 0", "Beam Palettes imported : 0",
                           "Presets imported : 0", "Groups imported : 0", "Cues imported : 1"}));
    // The summary is one entry of the show's log, so it ends with an empty line.
    EXPECT_TRUE(ctx.log->Text().endsWith(QStringLiteral("Cues imported : 1\n\n"))) << ctx.log->Text().toStdString();
    EXPECT_EQ(host.calls, (QStringList{"console 6", "dirty", "create tracked", "build tracked"}));
    // Only the name of the file is stored, without its folder.
    EXPECT_EQ(one(QStringLiteral("SELECT ProductionImportFileName FROM ProductionInfo")), QStringLiteral("show.xml"));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The summary of a failed run, its error text between the time and the
// counts, is one normal entry: a show that logs only errors leaves it out.
TEST_F(Vx76StreamTest, AFailedRunsSummaryIsOneNormalEntryOfTheShowsLog)
{
    const QString path = writeFile(QStringLiteral("broken.xml"), document("<patch><devices></patch>"));
    for (const bool onlyErrors : {false, true}) {
        // The log is shared by both passes, so its text is taken out first and the second pass
        // sees only its own entries.
        ctx.log->TakeText();
        ctx.log->SetLogOnlyErrors(onlyErrors);
        RecordingHost host;
        dlogVx76ImportProgress dialog(host);
        dialog.ProcessFile(path, everything(), runContext({}));
        EXPECT_FALSE(dialog.Stored());
        // No row of the file went in: the show keeps its console and last imported file.
        EXPECT_EQ(host.calls, (QStringList{"console 0", "dirty", "create tracked", "build tracked"}));
        EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList());
        const QString text = ctx.log->Text();
        if (onlyErrors) {
            EXPECT_EQ(text, QString());
            continue;
        }
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const auto took = lines.indexOf(QRegularExpression(QStringLiteral("^Import took = .* minutes\\.$")));
        ASSERT_GE(took, 0) << text.toStdString();
        EXPECT_TRUE(lines.value(took + 1).startsWith(QStringLiteral("XmlReaderException - Error Number = ")))
            << text.toStdString();
        // The error text takes three lines after the time, so the first count stands four lines
        // below it.
        EXPECT_EQ(lines.indexOf(QStringLiteral("Patch Devices imported : 0")), took + 4) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("Cues imported : 0\n\n"))) << text.toStdString();
    }
}

// A refused patch row is told in the debug log only; a refused cue-list or
// cue-data row in the import log as normal lines, which a show that logs only
// errors leaves out with the summary. The other rows are stored and the run
// ends as a stored one.
TEST_F(Vx76StreamTest, RefusedRowsAreLeftOutWithTheirLinesAndTheRunGoesOn)
{
    // The triggers let the database refuse chosen rows. RAISE(ABORT) undoes just the failing
    // insert, so the import can go on with the rows that follow.
    sql(QStringLiteral("CREATE TRIGGER refuse_patch BEFORE INSERT ON Patch WHEN NEW.Channel = 1 BEGIN "
                       "SELECT RAISE(ABORT, 'no patch'); END"));
    sql(QStringLiteral("CREATE TRIGGER refuse_cue BEFORE INSERT ON CueList WHEN NEW.CueNumber = '2' BEGIN "
                       "SELECT RAISE(ABORT, 'no cue'); END"));
    sql(QStringLiteral("CREATE TRIGGER refuse_cue_data BEFORE INSERT ON CueData WHEN NEW.Channel = 1 BEGIN "
                       "SELECT RAISE(ABORT, 'no cue data'); END"));
    // One row is refused in each of three tables: the patch and the cue data of channel 1, and cue
    // 2. That makes the three that the closing message counts. Channel 2 and cue 1 are the rows
    // that must be stored.
    const QString path
        = writeFile(QStringLiteral("show.xml"),
                    document(R"(<patch><devices><device channel="1"/><device channel="2"/></devices></patch>)"
                             R"(<stacks><stack num="1"><cue num="1"><cue_data><fixture chan="1"><int val="5"/></fixture>)"
                             R"(<fixture chan="2"><int val="6"/></fixture></cue_data></cue><cue num="2"/></stack></stacks>)"));
    const QStringList refusals{"Patch Save Object Error: no patch", "Cue Data Save Object Error: no cue data",
                               "Cue List Save Object Error: no cue"};
    for (const bool onlyErrors : {false, true}) {
        // The rows of the first pass are removed so that the checks on Patch and CueData below see
        // only what the second pass stored.
        sql(QStringLiteral("DELETE FROM CueData"));
        sql(QStringLiteral("DELETE FROM Patch"));
        ctx.log->TakeText();
        ctx.log->SetLogOnlyErrors(onlyErrors);
        DebugLog::Capture debug;
        RecordingHost host;
        dlogVx76ImportProgress dialog(host);
        dialog.ProcessFile(path, everything({"1"}), runContext(analyse(path)));
        EXPECT_TRUE(dialog.Stored());
        const QStringList lines = ctx.log->Text().split(QLatin1Char('\n'));
        QStringList seen;
        for (const QString& refusal : refusals)
            if (lines.contains(refusal))
                seen << refusal;
        // Without the errors-only setting, all three refusal lines are expected in the import log,
        // the patch line among them. That line is expected in the debug log as well, in both
        // passes.
        EXPECT_EQ(seen, onlyErrors ? QStringList() : refusals) << ctx.log->Text().toStdString();
        EXPECT_EQ(lines.contains(QStringLiteral("Cues imported : 1")), !onlyErrors) << ctx.log->Text().toStdString();
        // The run's one line and box count the three rows the show refused,
        // with the reason of the last; a log of errors keeps only that line.
        const QString end = ImportRunEnd::NotAllStoredText(3, false);
        EXPECT_EQ(lines.filter(QStringLiteral("ERROR - ")), QStringList{"ERROR - " + end + " Error : no cue"})
            << ctx.log->Text().toStdString();
        // The box and the log line share the same sentence and reason. They differ in the joint, a
        // line break in the box and the word Error in the log. The reason is that of cue 2, the
        // last row refused.
        EXPECT_EQ(prompts.messages(), QStringList{end + "\nno cue"});
        prompts.clear();
        if (onlyErrors) {
            EXPECT_EQ(ctx.log->Text(), "ERROR - " + end + " Error : no cue\n");
        }
        EXPECT_TRUE(debug.contains(QStringLiteral("Patch Save Object Error: no patch")));
        EXPECT_EQ(rows(QStringLiteral("SELECT Channel FROM Patch")), QStringList{"2"});
        EXPECT_EQ(rows(QStringLiteral("SELECT Channel FROM CueData")), QStringList{"2"});
        EXPECT_EQ(rows(QStringLiteral("SELECT CueNumber FROM CueList")), QStringList{"1"});
        EXPECT_EQ(host.calls, (QStringList{"console 6", "dirty", "create tracked", "build tracked"}));
        EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{"show.xml"});
    }
}

// Cancel stops the run after the chunk it is reading: what that chunk and the
// ones before it held stays, the run is no failure and the end steps follow.
// A Replace has removed the old rows and stored only part of the file, which
// the user is told in a box, and the show's log after the summary.
TEST_F(Vx76StreamTest, ACancelledImportKeepsTheChunksReadAndRunsTheEndSteps)
{
    // This old row is what the replace has to remove, so finding only channel 2 at the end proves
    // that the deletion stands although the import was cut short.
    sql(QStringLiteral("INSERT INTO Patch (UUID, Channel) VALUES ('P1', 1)"));
    // The long comment after the device makes the file larger than one chunk. Something is
    // therefore left to read when the writer is held, and the cancel has a place to take effect.
    const QString path
        = writeFile(QStringLiteral("big.xml"),
                    document("<patch><devices><device channel=\"2\"/></devices></patch><!--" + QByteArray(300000, 'x') + "-->"));
    RecordingHost host;
    dlogVx76ImportProgress dialog(host);
    std::atomic<int> step{0};
    // The factory has to be set before ProcessFile, which creates the writer.
    dialog.SetWriterFactory(
        [&step](Vx76ImportContext& x, Vx76ImportOptions o) { return std::make_unique<HoldingWriter>(x, o, step); });
    whenShown<dlogVx76ImportProgress>([&step](dlogVx76ImportProgress& d) {
        // This blocks the GUI thread until the worker has saved its first device, so the cancel
        // cannot come too early, before anything was stored.
        while (step.load() != 1)
            std::this_thread::yield();
        d.findChild<QPushButton*>("pushCancel")->click();
        // The worker is let go only after the click. In the reverse order it might finish the file
        // before the cancel was noticed.
        step.store(2);
    });
    Vx76ImportOptions options = everything();
    options.ReplaceData = true;
    dialog.ProcessFile(path, options, runContext({}));
    // A cancelled run counts as stored, because the rows read so far are kept. The console and the
    // file name are therefore recorded as after a full import.
    EXPECT_TRUE(dialog.Stored());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(host.calls, (QStringList{"console 6", "dirty", "create tracked", "build tracked"}));
    EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{"big.xml"});
    EXPECT_EQ(rows(QStringLiteral("SELECT Channel FROM Patch")), QStringList{"2"});
    EXPECT_TRUE(ctx.log->Text().contains(QStringLiteral("Patch Devices imported : 1")));
    EXPECT_TRUE(ctx.log->Text().endsWith(QStringLiteral("Cues imported : 0\n\nIMPORT CANCELLED.\n")))
        << ctx.log->Text().toStdString();
    EXPECT_EQ(prompts.messages(), QStringList{"You have cancelled the import.\nThe show document is likely to contain "
                                              "incomplete console data."});
    // Depth 0 shows that the cancelled run left no transaction open on the show.
    EXPECT_EQ(show->TransactionDepth(), 0);
}

TEST_F(Vx76StreamTest, ClosingTheImportMidRunCancelsItAndWaits)
{
    sql(QStringLiteral("INSERT INTO Patch (UUID, Channel) VALUES ('P1', 1)"));
    const QString path
        = writeFile(QStringLiteral("big.xml"),
                    document("<patch><devices><device channel=\"2\"/></devices></patch><!--" + QByteArray(300000, 'x') + "-->"));
    RecordingHost host;
    dlogVx76ImportProgress dialog(host);
    std::atomic<int> step{0};
    dialog.SetWriterFactory(
        [&step](Vx76ImportContext& x, Vx76ImportOptions o) { return std::make_unique<HoldingWriter>(x, o, step); });
    whenShown<dlogVx76ImportProgress>([&step](dlogVx76ImportProgress& d) {
        while (step.load() != 1)
            std::this_thread::yield();
        // The close waits for the worker, which goes on once it is let go.
        std::thread release([&step] {
            // The pause gives close the time to begin waiting while the worker is still held. The
            // release needs a thread of its own, because the GUI thread is blocked inside close
            // and could not set the step.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            step.store(2);
        });
        d.close();
        // Destroying a thread object that is still joinable would end the program, and the thread
        // also uses the step by reference.
        release.join();
    });
    Vx76ImportOptions options = everything();
    options.ReplaceData = true;
    dialog.ProcessFile(path, options, runContext({}));
    // ProcessFile has returned with the worker joined and cleared, so the rows and the host's
    // calls can be checked without a race.
    EXPECT_EQ(dialog.ImportThread(), nullptr);
    EXPECT_EQ(rows(QStringLiteral("SELECT Channel FROM Patch")), QStringList{"2"});
    EXPECT_EQ(host.calls, (QStringList{"console 6", "dirty", "create tracked", "build tracked"}));
    EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{"big.xml"});
    // Closing the window is told to the user once, in a single box, just as the cancel button is.
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(ctx.log->Text().endsWith(QStringLiteral("IMPORT CANCELLED.\n"))) << ctx.log->Text().toStdString();
}
