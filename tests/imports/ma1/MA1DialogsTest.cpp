/*
 * Exercises the grandMA1 import dialog, its progress dialog and the unpacking progress window,
 * with real CSV and tar.gz files written to a test folder. A test usually unpacks an archive or
 * picks a single file, runs the import action, then compares database rows, log text, message
 * boxes and the calls made on a recording host. Answers to file choosers and questions are queued
 * on the prompts object before the step that asks for them. Tests that need the file loop alone
 * build the progress dialog themselves and pass it paths and a question callback. The import and
 * the unpacking work beside the event loop, so the helpers wait by letting events run.
 */
#include "MA1Fixture.h"

#include "imports/ConsoleHoldingHost.h"
#include "common/progress/dlogUnarchiveProgress.h"
#include "imports/ConsoleDataOps.h"
#include "imports/IConsoleDataHost.h"
#include "imports/ImportLogSink.h"
#include "imports/ma1/dlogConsoleImportProgress.h"
#include "imports/ma1/dlogImportGrandMA.h"
#include "platform/widgets/FwListBox.h"
#include "platform/widgets/FwProgressBar.h"
#include "support/CaptionFit.h"
#include "support/TestArchives.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// Stands in for the main window. Each override appends its own name to one shared list, so a test
// can check which calls came and also in what order.
struct Host : IConsoleDataHost {
    QStringList calls;
    void BuildSequenceArray() override { calls << "BuildSequenceArray"; }
    void UpdateCueListList() override { calls << "UpdateCueListList"; }
    void CreateTrackedCueDataDB() override { calls << "CreateTrackedCueDataDB"; }
    void BuildTrackedCueDataDB() override { calls << "BuildTrackedCueDataDB"; }
    // The flag is dropped, so an expected list holds the bare name whatever value was passed.
    void RefreshConsoleDataViews(bool) override { calls << "RefreshConsoleDataViews"; }
    void MakeShowDocumentDirty() override { calls << "MakeShowDocumentDirty"; }
    void BuildPresetTypeArray() override { calls << "BuildPresetTypeArray"; }
    void SetImportLogOptions(bool onlyErrors, bool openLog) override
    {
        // The two flags become part of the entry as 0 or 1: errors-only off and open-log on gives
        // "SetImportLogOptions 0 1".
        calls << QStringLiteral("SetImportLogOptions %1 %2").arg(onlyErrors).arg(openLog);
    }
    void ShowImportLog() override { calls << "ShowImportLog"; }
};

// Polls the condition in steps of 20 ms. QTest::qWait keeps the event loop running between checks,
// which timers and queued signals need in order to make progress; a plain sleep would hold them
// up.
template <class Condition>
bool waitUntil(Condition done, int ms = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QTest::qWait(20);
    // Asks once more rather than returning false on a timeout, so a condition that came true
    // during the last wait still counts.
    return done();
}

// Reads column 0 of each row from top to bottom, so a comparison covers order and duplicates as
// well as content.
QStringList listRows(FwListBox* list)
{
    QStringList out;
    for (int64_t r = 0; r < list->ListCount(); ++r)
        out << list->Cell(r, 0);
    return out;
}

const QByteArray kSequence = "a;b;c;1;2\nx;x;x;One;Two\n" + QByteArray("x;x;x\n").repeated(17) + "Ch 1;F;Dim;10;20\n";
// One preset column, 1.1 "Open", with one channel row, which gives a single PresetData row. The
// preset type is not in the text: the tests expect "1.Dim" for a file named "Presets 1 Dim.csv".
const QByteArray kPresets = "x;x;x;1.1\nx;x;x;Open\nCh 1;F;Dim;50\n";
// A heading line and one device, hence the log line "Added : 1 Devices." The patch layer comes
// from the file name, "Devices 1 Spots.csv" giving "1.Spots".
const QByteArray kDevices = "h\nSpot;Spot;1;1;1.001\n";

// Holds the open import dialog on top of the show fixture. Members are destroyed in reverse order,
// so the dialog goes before the host it was given and before the members of the base class; keep
// the host declared first.
class MA1Dialogs : public MA1ShowTest {
protected:
    Host host;
    std::unique_ptr<dlogImportGrandMA> dialog;

    void SetUp() override
    {
        // The base has to be set up first, because the dialog is built with the fixture's context.
        MA1ShowTest::SetUp();
        dialog = std::make_unique<dlogImportGrandMA>(host, ctx);
        dialog->show();
    }
    // Looks a widget up by its object name and type. findChild gives null when either does not
    // match, and the callers use the result at once, so a renamed widget shows up as a crash here
    // and not as a failed expectation.
    template <class T>
    T* child(const char* name)
    {
        return dialog->findChild<T*>(QLatin1String(name));
    }
    // Unpacks the archive and waits for the dialog to offer its files.
    void unpack(const QString& archive)
    {
        // An ASSERT in a helper leaves only the helper. If the unpacking never finishes, the
        // calling test still carries on after this call.
        dialog->SelectArchive(archive);
        ASSERT_TRUE(dialog->ArchiveExtractor());
        ASSERT_TRUE(waitUntil([&] { return dialog->ArchiveExtractor()->IsDone(); }));
        // The extractor being done does not yet mean that the dialog has its folder. Without this
        // wait the file list could still be empty when the caller reads it.
        QTest::qWait(600); // the progress timer hands the folder over
    }
    void chooseSingleFile(const QString& path)
    {
        // The mode is switched first, since the file button belongs to single file mode, and the
        // path is queued before the click that opens the chooser.
        child<QRadioButton>("radoSingleFile")->click();
        prompts.answerFile(path);
        child<QPushButton>("bevlFileChoose")->click();
    }
};

} // namespace

TEST_F(MA1Dialogs, TheWindowOpensInArchiveModeWithImportLeftOfCancel)
{
    EXPECT_EQ(dialog->windowTitle(), "GrandMA Data Import");
    EXPECT_EQ(dialog->size(), QSize(539, 526));
    // The two left edges pin the button order: Import at 344 lies left of Cancel at 438.
    EXPECT_EQ(dialog->pushImport->geometry().left(), 344);
    EXPECT_EQ(dialog->pushCancel->geometry().left(), 438);
    EXPECT_FALSE(dialog->pushImport->isEnabled());
    EXPECT_TRUE(child<QRadioButton>("radoFolder")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("radoSingleFile")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("ckbxOpenLog")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("ckbxLogErrors")->isChecked());
    EXPECT_EQ(child<QLabel>("textFolderName")->text(), "No Archive Chosen.");
    EXPECT_FALSE(child<QLabel>("textFileName")->isEnabled());
    EXPECT_TRUE(CaptionsFit(dialog.get()));
    for (FwListBox* list : {dialog->listAvailableFiles, dialog->listFilesToImport}) {
        EXPECT_TRUE(list->HasBorder());
        EXPECT_FALSE(list->ColumnsResizable());
    }
    // Label centres over the list centres.
    EXPECT_EQ(child<QLabel>("textFilesInFolder")->geometry().center().x(), dialog->listAvailableFiles->geometry().center().x());

    child<QRadioButton>("radoSingleFile")->click();
    EXPECT_FALSE(child<QRadioButton>("radoFolder")->isChecked());
    EXPECT_FALSE(dialog->listAvailableFiles->isEnabled());
    EXPECT_TRUE(child<QPushButton>("bevlFileChoose")->isEnabled());
    child<QRadioButton>("radoFolder")->click();
    EXPECT_FALSE(child<QRadioButton>("radoSingleFile")->isChecked());
    EXPECT_TRUE(dialog->listAvailableFiles->isEnabled());

    WriteTarGz(dir.filePath("show1.tar.gz"), {{"Seq 1.csv", kSequence}});
    unpack(dir.filePath("show1.tar.gz"));
    // The path is kept as a string before Escape is sent, because the check afterwards is that
    // this folder no longer exists.
    const QString folder = dialog->ArchiveExtractor()->TempFilesFolder();
    EXPECT_TRUE(QFileInfo::exists(folder));
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(host.calls.isEmpty());
}

// Closing differs from Escape, which removes the unpacked folder at once. Here the folder outlives
// the hidden dialog and goes only when the dialog object is destroyed, so the test looks at it
// once after close and once after reset.
TEST_F(MA1Dialogs, TheCloseBoxRunsNeitherActionAndTheUnpackedFilesGoWithTheDialog)
{
    WriteTarGz(dir.filePath("show1.tar.gz"), {{"Seq 1.csv", kSequence}});
    unpack(dir.filePath("show1.tar.gz"));
    const QString folder = dialog->ArchiveExtractor()->TempFilesFolder();
    ASSERT_TRUE(QFileInfo::exists(folder));
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(QFileInfo::exists(folder));
    EXPECT_TRUE(host.calls.isEmpty());
    dialog.reset();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(MA1Dialogs, AnArchiveOffersItsExportFilesWrittenByteForByte)
{
    // The sizes sit around the 512-byte block of the tar format: exactly one block, one byte more,
    // and exactly two. The 513-byte file fills two blocks, 511 bytes of them padding, so a reader
    // that kept the padding or miscounted the blocks would fail the byte comparison below.
    QByteArray b512(512, 'a'), b513(513, 'b'), b1024(1024, 'c');
    WriteTarGz(dir.filePath("show1.tar.gz"), {{"show1/", {}, true},
                                              {"show1/Seq 1.csv", b512},
                                              {"show1/Presets 1.csv", b513},
                                              {"show1/Devices 1.csv", b1024},
                                              {"show1/Groups.csv", "g"},
                                              {"show1/Seq empty.csv", {}},
                                              {"../evil.txt", "x"},
                                              {"/scratch/abs.txt", "y"}});
    unpack(dir.filePath("show1.tar.gz"));
    EXPECT_EQ(child<QLabel>("textFolderName")->text(), "show1.tar.gz");
    // The archive holds the files as Seq, Presets, Devices, and the list shows them sorted.
    // Groups.csv is not offered, and neither is the empty sequence file, which is not written to
    // the folder at all.
    EXPECT_EQ(listRows(dialog->listAvailableFiles), (QStringList{"Devices 1.csv", "Presets 1.csv", "Seq 1.csv"}));
    EXPECT_TRUE(dialog->pushImport->isEnabled());
    const QString folder = dialog->ImportFolderItem();
    // A file that cannot be opened reads as "<missing>", so the comparison fails with a telling
    // value instead of with empty bytes.
    auto read = [&](const char* name) {
        QFile f(QDir(folder).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    EXPECT_EQ(read("Seq 1.csv"), b512);
    EXPECT_EQ(read("Presets 1.csv"), b513);
    EXPECT_EQ(read("Devices 1.csv"), b1024);
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath("Seq empty.csv")));
    EXPECT_EQ(dialog->ArchiveExtractor()->SkippedNames(), (QStringList{"../evil.txt", "/scratch/abs.txt"}));
    EXPECT_EQ(ctx.log->Text().split('\n', Qt::SkipEmptyParts),
              (QStringList{"ERROR - Archive entry skipped, its path leads out of the archive folder : ../evil.txt",
                           "ERROR - Archive entry skipped, its path leads out of the archive folder : /scratch/abs.txt"}));
    EXPECT_FALSE(QFileInfo::exists(QDir(dialog->ArchiveExtractor()->TempFilesFolder()).filePath("../evil.txt")));
    EXPECT_FALSE(QFileInfo::exists("/scratch/abs.txt"));

    // Add All twice, Remove, a drop of an offered and of a foreign name.
    child<QPushButton>("bevlAddAll")->click();
    // The second click must add nothing: the three names are already in the list, so it stays at 3
    // and not 6.
    child<QPushButton>("bevlAddAll")->click();
    EXPECT_EQ(listRows(dialog->listFilesToImport).size(), 3);
    // Row 1 is "Presets 1.csv". Once it is removed its name may be dropped again, and the first
    // drop goes in with the spelling it was dropped with. The second differs only in case, counts
    // as the same offered file and adds no row.
    dialog->listFilesToImport->ListIndex(1);
    child<QPushButton>("bevlRemove")->click();
    dialog->listFilesToImport_DropObject("presets 1.csv");
    dialog->listFilesToImport_DropObject("Presets 1.csv");
    dialog->listFilesToImport_DropObject("elsewhere.txt");
    dialog->listFilesToImport_DropObject("elsewhere.txt");
    // Foreign text is appended each time it is dropped and marks nothing.
    EXPECT_EQ(listRows(dialog->listFilesToImport),
              (QStringList{"Devices 1.csv", "Seq 1.csv", "presets 1.csv", "elsewhere.txt", "elsewhere.txt"}));
}

// The export folder is found by the j-th item of each folder reached, j up to the first
// folder's count: a file beside a folder does not keep the unpacked folder as the import folder.
TEST_F(MA1Dialogs, TheImportFolderIsTheFolderTheItemsOfTheUnpackedFolderLeadTo)
{
    // The top folder holds one file and the folder sub. The offer is taken from sub alone, so
    // "Devices 2.csv" is not listed although its name is that of a devices file.
    WriteTarGz(dir.filePath("mix.tar.gz"), {{"Devices 2.csv", kDevices}, {"sub/Presets 1.csv", kPresets}});
    unpack(dir.filePath("mix.tar.gz"));
    EXPECT_EQ(listRows(dialog->listAvailableFiles), QStringList{"Presets 1.csv"});
}

TEST_F(MA1Dialogs, ADamagedArchiveEndsWithAnErrorAndOffersNothing)
{
    QByteArray data(20000, 0);
    // Fills the file with a repeating pattern of values from 0 to 250. The largest product, 19999
    // * 7919, is about 158 million and fits an int.
    for (int i = 0; i < data.size(); ++i)
        data[i] = char((i * 7919) % 251);
    WriteTarGz(dir.filePath("whole.tar.gz"), {{"Seq 1.csv", data}});
    QFile whole(dir.filePath("whole.tar.gz"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    // Half of the bytes leaves a gzip stream that starts properly and breaks off before its end,
    // so the error comes while unpacking is under way and not when the file is opened.
    writeFile("cut.tar.gz", bytes.left(bytes.size() / 2));
    unpack(dir.filePath("cut.tar.gz"));
    EXPECT_TRUE(prompts.messages().join("\n").startsWith("Unarchive Error : ")) << prompts.messages().join("\n").toStdString();
    EXPECT_EQ(dialog->listAvailableFiles->ListCount(), 0);
    EXPECT_FALSE(dialog->pushImport->isEnabled());
    // The extractor still knows its folder name after the error, but the folder itself must be
    // gone, with whatever had been written before the break.
    EXPECT_FALSE(QFileInfo::exists(dialog->ArchiveExtractor()->TempFilesFolder()));
}

TEST_F(MA1Dialogs, AnArchiveImportRunsEveryFileAndBringsTheWindowUpToDate)
{
    WriteTarGz(dir.filePath("show1.tar.gz"), {{"show1/", {}, true},
                                              {"show1/Seq 1.csv", kSequence},
                                              {"show1/Presets 1 Dim.csv", kPresets},
                                              {"show1/Devices 1 Spots.csv", kDevices}});
    unpack(dir.filePath("show1.tar.gz"));
    child<QPushButton>("bevlAddAll")->click();
    // Read before the import, which removes the folder and hides the dialog.
    const QString extraction = dialog->ArchiveExtractor()->TempFilesFolder();
    dialog->Action_DoImport();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(QFileInfo::exists(extraction));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE SequenceID = 'Seq 1'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData WHERE PresetType = '1.Dim'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch WHERE DeviceGroup = '1.Spots'"), 1);
    EXPECT_EQ(rows("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{"1|tracking"});
    // The recorded name is that of the folder inside the archive, "show1", and not "show1.tar.gz"
    // or the name of one of its files.
    EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{"show1"});
    // The whole list is compared, so order and repeats count. The log options come before the
    // files are read. The tracked cue data is created and then built after the sequence list is
    // rebuilt, the show is marked dirty before the views refresh, and the log opens last. Three
    // files still give one call of each kind.
    EXPECT_EQ(host.calls, (QStringList{"SetImportLogOptions 0 1", "BuildPresetTypeArray", "BuildSequenceArray",
                                       "UpdateCueListList", "CreateTrackedCueDataDB", "BuildTrackedCueDataDB",
                                       "MakeShowDocumentDirty", "RefreshConsoleDataViews", "ShowImportLog"}));
    const QString log = ctx.log->Text();
    EXPECT_TRUE(log.contains("Importing Sequence file - Seq 1.csv\n"));
    EXPECT_TRUE(log.contains("Added : 1 Devices.\n"));
    EXPECT_TRUE(log.contains("Import took : "));
}

// The files of an archive without a folder of their own are imported from the
// extraction folder, whose name is the show's last imported file.
TEST_F(MA1Dialogs, AnArchiveWithoutAFolderIsRecordedUnderTheExtractionFoldersName)
{
    WriteTarGz(dir.filePath("flat.tar.gz"), {{"Seq 1.csv", kSequence}});
    unpack(dir.filePath("flat.tar.gz"));
    child<QPushButton>("bevlAddAll")->click();
    const QString extraction = dialog->ArchiveExtractor()->TempFilesFolder();
    dialog->Action_DoImport();
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE SequenceID = 'Seq 1'"), 2);
    EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{"ExtractTempFiles"});
    // The parent of the extraction folder has to go too, otherwise each import would leave an
    // empty folder behind.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(extraction).path()));
}

TEST_F(MA1Dialogs, ASequenceTheShowHoldsIsReplacedOnlyWhenTheUserAgrees)
{
    // Puts the show back to one old sequence with cue 9, one data row on channel 99 and one cue
    // information row. Neither 9 nor 99 occurs in the imported file, so any such row found later
    // is an old one.
    auto seed = [&] {
        sql("DELETE FROM CueList");
        sql("DELETE FROM CueData");
        sql("DELETE FROM CueList_CueInfo");
        sql("INSERT INTO CueList (SequenceID, CueNumber) VALUES ('Seq 3 <Main>', '9')");
        sql("INSERT INTO CueData (SequenceID, CueNumber, Channel) VALUES ('Seq 3 <Main>', '9', 99)");
        sql("INSERT INTO CueList_CueInfo (SequenceID, CueNumber) VALUES ('Seq 3 <Main>', '9')");
    };
    // The quotes in the file name come back as angle brackets in the sequence name: "Seq 3 'Main'"
    // is stored and asked about as "Seq 3 <Main>". The seeded rows use that form, otherwise there
    // would be no clash.
    const QString file = writeFile("Seq 3 'Main'.csv", kSequence);
    seed();
    chooseSingleFile(file);
    prompts.answerDialog(Prompts::Button::Cancel);
    dialog->Action_DoImport();
    const Prompts::Dialog asked = prompts.lastDialog();
    EXPECT_EQ(asked.message, "Sequence 'Seq 3 <Main>' is already in the database. It will be replaced with this import.");
    EXPECT_EQ(asked.explanation, "Cue info/photos will not be affected.");
    EXPECT_EQ(asked.alternateCaption, "Yes to All");
    EXPECT_EQ(rows("SELECT CueNumber FROM CueList"), QStringList{"9"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 1);
    // After the refusal nothing was imported, so the tracked cue data is not made anew.
    EXPECT_FALSE(host.calls.contains("CreateTrackedCueDataDB"));

    // OK: the old rows go, the cue information stays; only errors logged.
    dialog = std::make_unique<dlogImportGrandMA>(host, ctx);
    dialog->show();
    child<QCheckBox>("ckbxLogErrors")->setChecked(true);
    child<QCheckBox>("ckbxOpenLog")->setChecked(false);
    chooseSingleFile(file);
    prompts.answerDialog(Prompts::Button::Action);
    // The host and the log are shared with the cancelled run before. Both are emptied so that the
    // checks below see only what this import does.
    host.calls.clear();
    ctx.log->TakeText();
    dialog->Action_DoImport();
    EXPECT_EQ(rows("SELECT CueNumber FROM CueList ORDER BY rowid"), (QStringList{"1", "2"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData WHERE Channel = 99"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList_CueInfo"), 1);
    EXPECT_FALSE(ctx.log->Text().contains("Import took"));
    EXPECT_FALSE(host.calls.contains("ShowImportLog"));
    EXPECT_TRUE(host.calls.contains("CreateTrackedCueDataDB"));

    // Yes to All covers the second clashing file of the same import.
    seed();
    sql("INSERT INTO CueList (SequenceID, CueNumber) VALUES ('Seq 4', '9')");
    WriteTarGz(dir.filePath("two.tar.gz"), {{"Seq 3 'Main'.csv", kSequence}, {"Seq 4.csv", kSequence}});
    dialog = std::make_unique<dlogImportGrandMA>(host, ctx);
    dialog->show();
    unpack(dir.filePath("two.tar.gz"));
    child<QPushButton>("bevlAddAll")->click();
    prompts.clear();
    prompts.answerDialog(Prompts::Button::Alternate);
    dialog->Action_DoImport();
    // Both sequences clash, yet a single box is shown. The two files bring 2 cues each, which
    // makes the 4 rows counted below, with neither of the old cue 9 rows left.
    EXPECT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE CueNumber = '9'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 4);
}

// The file's thread removes the old rows with its own and logs the removal,
// under the file's header, once it went in. A removal the show refuses is
// logged, and keeps the file out.
TEST_F(MA1Dialogs, AReplacedSequenceGoesWithItsFileAndARefusedRemovalKeepsTheFileOut)
{
    sql("INSERT INTO CueList (SequenceID, CueNumber) VALUES ('Seq 1', '9')");
    sql("INSERT INTO CueData (SequenceID, CueNumber, Channel) VALUES ('Seq 1', '9', 99)");
    chooseSingleFile(writeFile("Seq 1.csv", kSequence));
    prompts.answerDialog(Prompts::Button::Action);
    dialog->Action_DoImport();
    EXPECT_EQ(rows("SELECT CueNumber FROM CueList ORDER BY rowid"), (QStringList{"1", "2"}));
    EXPECT_EQ(rows("SELECT CueNumber, Channel FROM CueData ORDER BY rowid"), (QStringList{"1|1", "2|1"}));
    QString log = ctx.log->Text();
    EXPECT_TRUE(log.contains("Import Sequence conflict - Deleting sequence (CueList) Seq 1\n"));
    EXPECT_TRUE(log.contains("Import Sequence conflict - Deleting sequence (CueData) Seq 1\n"));
    // Comparing positions shows that the removal is logged after the file's own header line.
    EXPECT_GT(log.indexOf("Deleting sequence (CueList)"), log.indexOf("Importing Sequence file - Seq 1.csv"));

    // The cue data the show will not give up takes the cue list back with it,
    // and the file stays out: imported beside them, its rows would be there twice.
    sql("CREATE TRIGGER keep BEFORE DELETE ON CueData BEGIN SELECT RAISE(ABORT, 'removal refused'); END");
    // The log keeps the first import's text, so its length is noted and only what follows is
    // examined.
    const qsizetype before = ctx.log->Text().size();
    dialog = std::make_unique<dlogImportGrandMA>(host, ctx);
    dialog->show();
    chooseSingleFile(writeFile("Seq 1.csv", kSequence));
    prompts.answerDialog(Prompts::Button::Action);
    dialog->Action_DoImport();
    EXPECT_EQ(rows("SELECT CueNumber FROM CueList ORDER BY rowid"), (QStringList{"1", "2"}));
    EXPECT_EQ(rows("SELECT CueNumber, Channel FROM CueData ORDER BY rowid"), (QStringList{"1|1", "2|1"}));
    log = ctx.log->Text().mid(before);
    EXPECT_TRUE(log.contains("Importing Sequence file - Seq 1.csv\nImport conflict - Delete Error: removal refused\n"
                             "ERROR - File not imported, the rows it replaces could not be deleted.\n"))
        << log.toStdString();
    EXPECT_FALSE(log.contains("Cue List has"));
    // Depth 0 shows that the refused import left no transaction open, which would otherwise take
    // in later writes.
    EXPECT_EQ(show->TransactionDepth(), 0);
}

// The last imported name goes in only with rows of a file: none chosen, the
// show keeps the name of the file whose rows it holds.
TEST_F(MA1Dialogs, NothingChosenShowsTheMessageAndKeepsTheLastImportedName)
{
    sql("INSERT INTO ProductionInfo (ProductionImportFileName) VALUES ('before.csv')");
    child<QRadioButton>("radoSingleFile")->click();
    dialog->Action_DoImport();
    EXPECT_EQ(prompts.messages(), QStringList{"No file selected for Import."});
    EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{"before.csv"});
    // The import runs to its end even with no file: the message is shown, the show is still marked
    // dirty and the dialog closes.
    EXPECT_TRUE(host.calls.contains("MakeShowDocumentDirty"));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(MA1ShowTest, TheProgressDialogSkipsUnknownFilesAndMarksTheShowOnce)
{
    Host host;
    const QStringList files{writeFile("Devices 1 Spots.csv", kDevices), writeFile("Groups.csv", "g\n"),
                            writeFile("Presets 2 Gobo.csv", kPresets)};
    // The question callback is left empty, as the list has no sequence file that could need an
    // answer.
    dlogConsoleImportProgress progress(host, ctx, {});
    EXPECT_EQ(progress.windowTitle(), "Import Progess");
    EXPECT_FALSE(progress.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(CaptionsFit(&progress));
    EXPECT_FALSE(progress.ProcessFileList(files));
    // Three paths go in, but the maximum is 2: "Groups.csv" is left out of the total, so the bar
    // still ends full.
    EXPECT_EQ(progress.State().TotalProgressMaximum(), 2);
    EXPECT_EQ(progress.State().TotalProgressValue(), 2);
    EXPECT_EQ(rows("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{"1|tracking"});
    EXPECT_FALSE(ctx.log->Text().contains("Groups"));
    // Only the preset types are rebuilt from here. The other host calls of a full import come from
    // the import dialog around this one.
    EXPECT_EQ(host.calls, QStringList{"BuildPresetTypeArray"});
    EXPECT_FALSE(progress.isVisible());
}

// grandMA1 files go into a show that holds another console's rows without a
// question. A devices file whose old patch layer the show will not give up is
// kept out, and the show and the window keep that console, so its rows are
// still read as that console's; a file that goes in makes it a grandMA1 show.
TEST_F(MA1ShowTest, AFileKeptOutLeavesAnotherConsolesShowItsConsole)
{
    for (const bool keptOut : {true, false}) {
        SCOPED_TRACE(keptOut ? "kept out" : "stored");
        sql("DELETE FROM Patch");
        // The row lies in the layer that "Devices 1 Spots.csv" replaces. Its name tells it from
        // the imported device, and its presence is what makes the trigger fire, since without a
        // row to delete nothing would be refused.
        sql("INSERT INTO Patch (UUID, DeviceGroup, Name) VALUES ('E1', '1.Spots', 'Eos channel')");
        sql("UPDATE VersionInfo SET ConsoleDataFormat = 3, ConsoleDataControlType = 'tracking'");
        ConsoleHoldingHost host;
        host.format = 3;
        host.controlType = QStringLiteral("tracking");
        // Empties the log, so the "File not imported" of the first pass cannot be found in the
        // second.
        ctx.log->TakeText();
        // The trigger is made after the DELETE that clears the table and dropped again straight
        // after the import, as it would also refuse the clearing DELETE of the next pass.
        if (keptOut)
            sql("CREATE TRIGGER refuse BEFORE DELETE ON Patch BEGIN SELECT RAISE(ABORT, 'refused'); END");
        dlogConsoleImportProgress progress(host, ctx, {});
        progress.ProcessFileList({writeFile("Devices 1 Spots.csv", kDevices)});
        if (keptOut)
            sql("DROP TRIGGER refuse");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Patch WHERE Name = 'Eos channel'"), keptOut ? 1 : 0);
        EXPECT_EQ(ctx.log->Text().contains("File not imported"), keptOut) << ctx.log->Text().toStdString();
        const QString console = keptOut ? QStringLiteral("3|tracking") : QStringLiteral("1|tracking");
        EXPECT_EQ(rows("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{console});
        // The window's console must agree with the one stored in the show: both stay at 3 when the
        // file is kept out, and both move to 1 when it goes in.
        EXPECT_EQ(host.console(), console);
    }
}

// A cancel in the middle of a sequence file keeps the cue list and the cue
// data read so far, so the box's warning of incomplete data is true; the
// import log gets only the cancel line, none of the lines of the files.
TEST_F(MA1ShowTest, ACancelMidFileKeepsWhatWasReadAndLogsOnlyItsLine)
{
    Host host;
    // Builds a sequence of 300 cues and 3000 channels, up to 900,000 data rows, so that the import
    // is still running when the poll timer presses Cancel. One heading line and 18 fillers are the
    // same 19 lines that precede the channels in the small file.
    QByteArray big = "a;b;c";
    for (int cue = 1; cue <= 300; ++cue)
        big += ";" + QByteArray::number(cue);
    big += "\n" + QByteArray("x;x;x\n").repeated(18);
    for (int i = 1; i <= 3000; ++i)
        big += "Ch " + QByteArray::number(i) + ";F;Dim" + QByteArray(";5").repeated(300) + "\n";
    const QStringList files{writeFile("Devices 1 Spots.csv", kDevices), writeFile("Seq 1.csv", big),
                            writeFile("Presets 1 Dim.csv", kPresets)};
    dlogConsoleImportProgress progress(host, ctx, [](const QString&, QString&) { return false; });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &progress, [&] {
        // Cancel once the sequence file has written a block of its own.
        if (progress.State().LogTextSoFar().contains(" - Cues : ")) {
            // Stopped before the click, so that events handled during the click cannot bring a
            // second one.
            poll.stop();
            progress.findChild<QPushButton*>("pushCancel")->click();
        }
    });
    poll.start(1);
    EXPECT_TRUE(progress.ProcessFileList(files));
    EXPECT_EQ(prompts.messages(), QStringList{"You have cancelled the import.\nThe show document is likely to contain incomplete "
                                              "console data."});
    EXPECT_EQ(ctx.log->Text(), "IMPORT CANCELLED.\n");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE SequenceID = 'Seq 1'"), 300);
    // The exact number depends on when the cancel lands, so only bounds are checked: at least one
    // channel of 300 cues, and fewer than all 900,000 rows.
    const int64_t cueData = count("SELECT COUNT(*) FROM CueData WHERE SequenceID = 'Seq 1'");
    EXPECT_GE(cueData, 300);
    EXPECT_LT(cueData, 3000 * 300);
    EXPECT_EQ(cueData % 300, 0);                            // whole blocks: the one in hand was written to its end
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData"), 0); // no file after the cancel
    EXPECT_EQ(rows("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{"1|tracking"});
    EXPECT_EQ(show->TransactionDepth(), 0);
}

// A file told in a box, then a sequence the show holds: the question's own
// event loop lets the progress timer tick, and the import waits for the
// answer, then imports the sequence, rather than ending under the question
// and dropping the sequence's thread with its log.
TEST_F(MA1ShowTest, ASequenceQuestionAfterABoxWaitsForItsAnswer)
{
    Host host;
    // The old row gives the trigger something to refuse, so the devices file is kept out and told
    // in a box before the sequence file is reached.
    sql("INSERT INTO Patch (UUID, DeviceGroup, Name) VALUES ('A1', '1.Spots', 'old')");
    sql("INSERT INTO CueList (SequenceID, CueNumber) VALUES ('Seq 1', '9')");
    sql("CREATE TRIGGER keep BEFORE DELETE ON Patch BEGIN SELECT RAISE(ABORT, 'kept'); END");
    const QStringList files{writeFile("Devices 1 Spots.csv", kDevices), writeFile("Seq 1.csv", kSequence)};
    // The callback names the sequence to be replaced through its second argument and returns false
    // to let the file go in. The wait inside it runs an event loop, as a real question box would,
    // and the dialog must still be open afterwards.
    dlogConsoleImportProgress progress(host, ctx, [&](const QString& name, QString& replaced) {
        QTest::qWait(700); // the user reads the question
        EXPECT_TRUE(progress.isVisible()) << name.toStdString();
        replaced = QStringLiteral("Seq 1");
        return false;
    });
    // The result is true although the sequence went in, because a file was kept out and a message
    // shown. The run without any message further up returns false.
    EXPECT_TRUE(progress.ProcessFileList(files));
    EXPECT_EQ(prompts.messages(), QStringList{ConsoleDataOps::FileKeptOutMessage(QStringLiteral("kept"))});
    EXPECT_EQ(rows("SELECT CueNumber FROM CueList ORDER BY rowid"), (QStringList{"1", "2"}));
    EXPECT_TRUE(ctx.log->Text().contains("Importing Sequence file - Seq 1.csv\n")) << ctx.log->Text().toStdString();
    EXPECT_EQ(show->TransactionDepth(), 0);
}

TEST_F(MA1Dialogs, TheUnpackingTextGivenBeforeTheProgressDialogNamesTheArchive)
{
    // The unpacker names its archive before its first maximum makes the dialog:
    // from the dialog's first refresh on, the label names that archive.
    struct Unpacker : UnarchiveGZ {
        using UnarchiveGZ::SetProgressBarMaximum;
        using UnarchiveGZ::SetProgressText;
        using UnarchiveGZ::UnarchiveGZ;
    };
    // The second name shows that each unpacking gets its own text: a label left over from the
    // first round would still say show1.
    for (const QString& name : {QStringLiteral("show1.tar.gz"), QStringLiteral("show2.tar.gz")}) {
        // Qt carries out deleteLater only when the event loop gets to it. Without this call the
        // first round's dialog could still be a child, and findChild might return it in the second
        // round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the last one's dialog
        Unpacker unpacker(*dialog);
        unpacker.SetProgressText(QStringLiteral("Unarchiving file : ") + name);
        unpacker.SetProgressBarMaximum(0);
        auto* progress = dialog->findChild<dlogUnarchiveProgress*>();
        ASSERT_TRUE(progress);
        EXPECT_EQ(progress->textActionText()->text(), "Decompressing...");
        // The timer's action is called directly, which spares a wait. Until it runs the label
        // holds its initial text, and the stored text reaches it only on this refresh.
        progress->timrUIUpdate_Action();
        EXPECT_EQ(progress->textActionText()->text(), QStringLiteral("Unarchiving file : ") + name);
        EXPECT_EQ(progress->progProgressBar()->Maximum(), 0);
    }
}

// The owner only stores text and numbers in the dialog's members, and the timer's action carries
// them to the widgets. The caption fit is checked twice, as the stored text takes the place of the
// first one in a window of fixed expected size.
TEST(UnarchiveProgress, TheTimerShowsWhatTheOwnerStored)
{
    dlogUnarchiveProgress progress;
    EXPECT_EQ(progress.windowTitle(), "Decompression Progress");
    EXPECT_EQ(progress.size(), QSize(361, 86));
    EXPECT_TRUE(CaptionsFit(&progress));
    progress.mActionText = QStringLiteral("Unarchiving file : show1.tar.gz");
    progress.mProgressMaximum = 10;
    progress.mProgress = 4;
    progress.timrUIUpdate_Action();
    EXPECT_EQ(progress.findChild<QLabel*>("textActionText")->text(), "Unarchiving file : show1.tar.gz");
    EXPECT_TRUE(CaptionsFit(&progress));
}
