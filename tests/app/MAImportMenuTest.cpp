// File ▸ Import Console Data ▸ grandMA Series 1, grandMA2 and grandMA3 as
// the program's start builds them, with the dialogs' own buttons and lists.

#include "ConsoleImportMenuFixture.h"

#include "imports/ma1/dlogImportGrandMA.h"
#include "imports/ma2/dlogMA2ChooseFiles.h"
#include "imports/ma3/dlogMA3ChooseFiles.h"
#include "platform/runtime/DebugLog.h"
#include "platform/widgets/FwListBox.h"
#include "support/TestArchives.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPushButton>

namespace {

// Copies the first column in row order, so the texts can still be compared after the dialog is
// gone. An empty list box gives an empty result.
QStringList cells(const FwListBox* list)
{
    QStringList out;
    for (int64_t r = 0; r < list->ListCount(); ++r)
        out << list->Cell(r, 0);
    return out;
}

// Gives the first row whose first column equals the name exactly, or -1 when there is none.
int64_t rowNamed(const FwListBox* list, const QString& name)
{
    for (int64_t r = 0; r < list->ListCount(); ++r)
        if (list->Cell(r, 0) == name)
            return r;
    return -1;
}

// Counts from the top of the list without regard to scrolling, so the row must be in view
// unscrolled. With a row height of 20, row 2 gives y = 2 * 20 + 10 = 50.
QPoint rowCentre(FwListBox* list, int64_t row) { return {10, int(row * list->RowHeight() + list->RowHeight() / 2)}; }

// A row dragged from one list onto another: the drag carries what the source
// list makes of the row, and the target gets the platform's enter, move and drop.
void dragRow(FwListBox* from, int64_t row, FwListBox* to)
{
    // The drag events hold only a plain pointer to this data, so it has to outlive all three of
    // them.
    const std::unique_ptr<QMimeData> data = from->DragData(row);
    ASSERT_TRUE(data);
    // The drop point is where the target's first row would be, whether or not it has rows yet.
    const QPoint at = rowCentre(to, 0);
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(to->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(to->viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the target has handled the drop when this function returns
    // and its rows can be read straight away.
    QCoreApplication::sendEvent(to->viewport(), &drop);
}

// Finds the button by its object name. A failed assertion leaves only this helper, and the calling
// step goes on with its next line.
void click(QWidget* dialog, const char* button)
{
    auto* b = dialog->findChild<QPushButton*>(QLatin1String(button));
    ASSERT_TRUE(b) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

// Twenty lines: a heading line, a line with the names One and Two, 17 filler lines and one channel
// line with the values 10 and 20.
const QByteArray kSequence = "a;b;c;1;2\nx;x;x;One;Two\n" + QByteArray("x;x;x\n").repeated(17) + "Ch 1;F;Dim;10;20\n";
// One preset column, read downwards: number 1.1, name Open and the value 50 for the channel.
const QByteArray kPresets = "x;x;x;1.1\nx;x;x;Open\nCh 1;F;Dim;50\n";
const QByteArray kDevices = "h\nSpot;Spot;1;1;1.001\n";

TEST_F(ConsoleImportMenu, GrandMA1TakesTheFilesTheUserMovesOutOfTheChosenArchive)
{
    const QString archive = home.filePath(QStringLiteral("files/show1.tar.gz"));
    WriteTarGz(archive, {{"Seq 1.csv", kSequence}, {"Presets 1 Dim.csv", kPresets}, {"Devices 1 Spots.csv", kDevices}});
    // The answer has to be waiting before the step clicks bevlFolderChoose, which asks for the
    // archive.
    prompts.answerFile(archive);
    // Filled inside the dialog step and compared after the import. They are declared before steps,
    // whose callback refers to them.
    QStringList offered, dragged, added, removed, chosen;
    ShownSteps steps;
    // Registered before importEntry, because the step runs from the event loop while the menu
    // choice is still being handled.
    steps.On<dlogImportGrandMA>([&](dlogImportGrandMA* d) {
        click(d, "bevlFolderChoose");
        FwListBox* available = d->listAvailableFiles;
        FwListBox* toImport = d->listFilesToImport;
        // The file names may arrive after the click has returned, so this keeps the event loop
        // running for up to 10 seconds, until all three are listed and Import is enabled.
        ASSERT_TRUE(QTest::qWaitFor([&] { return available->ListCount() == 3 && d->pushImport->isEnabled(); }, 10000));
        offered = cells(available);
        dragRow(available, rowNamed(available, QStringLiteral("Seq 1.csv")), toImport);
        // A second drop of the same row adds nothing.
        dragRow(available, rowNamed(available, QStringLiteral("Seq 1.csv")), toImport);
        dragged = cells(toImport);
        // Selects the row that the Add button takes.
        QTest::mouseClick(available->viewport(), Qt::LeftButton, {},
                          rowCentre(available, rowNamed(available, QStringLiteral("Presets 1 Dim.csv"))));
        click(d, "bevlAdd");
        // The repeated Add must leave a single Presets row, as the comparison of added shows.
        click(d, "bevlAdd");
        added = cells(toImport);
        click(d, "bevlRemoveAll");
        removed = cells(toImport);
        // Every row is offered again once removed.
        click(d, "bevlAdd");
        dragRow(available, rowNamed(available, QStringLiteral("Devices 1 Spots.csv")), toImport);
        // The last Add had no new click on the list, so Presets came from the selection made
        // earlier; Devices then follows it from the drag.
        chosen = cells(toImport);
        click(d, "pushImport");
    });
    ASSERT_TRUE(importEntry(QStringLiteral("grandMA Series 1...")));
    // A step counts as taken once its window is found, not once it has finished; failures inside
    // the step are recorded by its own assertions.
    EXPECT_TRUE(steps.AllTaken());
    // The archive was written with Seq first, so this order shows the list sorted by name.
    EXPECT_EQ(offered.join('|').toStdString(), "Devices 1 Spots.csv|Presets 1 Dim.csv|Seq 1.csv");
    EXPECT_EQ(dragged.join('|').toStdString(), "Seq 1.csv");
    EXPECT_EQ(added.join('|').toStdString(), "Seq 1.csv|Presets 1 Dim.csv");
    EXPECT_TRUE(removed.isEmpty());
    EXPECT_EQ(chosen.join('|').toStdString(), "Presets 1 Dim.csv|Devices 1 Spots.csv");
    // The files the user left out stay out of the show.
    EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM CueList")), "0");
    EXPECT_EQ(table(QStringLiteral("SELECT PresetType, PresetID FROM PresetData")), "1.Dim|1.1");
    EXPECT_EQ(table(QStringLiteral("SELECT DeviceGroup, Name FROM Patch")), "1.Spots|Spot");
    EXPECT_EQ(window->GetConsoleDataFormat(), 1);
    EXPECT_TRUE(window->ImportLogText().contains(QStringLiteral("Added : 1 Devices."))) << window->ImportLogText().toStdString();
}

// Each grandMA1 import of a Presets file keeps what the show held of that
// preset type before it as the type's last import, the other types' rows
// staying as they were.
TEST_F(ConsoleImportMenu, GrandMA1PresetsKeepTheTypesPresetsOfThePreviousImport)
{
    // A row of another preset type, which both imports below must leave alone.
    sql(QStringLiteral("INSERT INTO PresetData_LastImport (PresetType, PresetID, PresetName) VALUES ('2.Color', '2.1', 'Blue')"));
    const auto importPresets = [this](const char* archiveName, const QByteArray& presets) {
        const QString archive = home.filePath(QStringLiteral("files/") + QLatin1String(archiveName));
        // Both archives use the same entry name, so the second import meets the same preset type,
        // 1.Dim, as the first.
        WriteTarGz(archive, {{"Presets 1 Dim.csv", presets}});
        prompts.answerFile(archive);
        // Each import gets its own steps, and their timer stops when the lambda returns.
        ShownSteps steps;
        steps.On<dlogImportGrandMA>([&](dlogImportGrandMA* d) {
            click(d, "bevlFolderChoose");
            FwListBox* available = d->listAvailableFiles;
            ASSERT_TRUE(QTest::qWaitFor([&] { return available->ListCount() == 1 && d->pushImport->isEnabled(); }, 10000));
            QTest::mouseClick(available->viewport(), Qt::LeftButton, {}, rowCentre(available, 0));
            click(d, "bevlAdd");
            click(d, "pushImport");
        });
        // A failure here leaves only the lambda, so the checks after the call still run.
        ASSERT_TRUE(importEntry(QStringLiteral("grandMA Series 1...")));
        EXPECT_TRUE(steps.AllTaken()) << archiveName;
    };
    // Sorted so that the 1.Dim rows come before 2.Color and the expected text does not depend on
    // insertion order.
    const QString lastImport = QStringLiteral("SELECT PresetType, PresetID, PresetName FROM PresetData_LastImport "
                                              "ORDER BY PresetType, PresetID");

    importPresets("first.tar.gz", "x;x;x;1.1;1.2\nx;x;x;Open;Half\nCh 1;F;Dim;50;25\n");
    EXPECT_EQ(table(QStringLiteral("SELECT PresetType, PresetID, PresetName FROM PresetData ORDER BY PresetID")),
              "1.Dim|1.1|Open\n1.Dim|1.2|Half");
    // The show held no dimmer presets before.
    EXPECT_EQ(table(lastImport), "2.Color|2.1|Blue");

    importPresets("second.tar.gz", "x;x;x;1.1;1.3\nx;x;x;Full;Low\nCh 1;F;Dim;100;10\n");
    // The second import replaces the type's rows instead of merging them: 1.1 is now Full, 1.3 is
    // new and 1.2, absent from the second file, is gone.
    EXPECT_EQ(table(QStringLiteral("SELECT PresetType, PresetID, PresetName FROM PresetData ORDER BY PresetID")),
              "1.Dim|1.1|Full\n1.Dim|1.3|Low");
    // Holds the first import's rows under their old names, so 1.1 is still Open and 1.2 survives
    // here.
    EXPECT_EQ(table(lastImport), "1.Dim|1.1|Open\n1.Dim|1.2|Half\n2.Color|2.1|Blue");
    // Both kept rows must carry an import time. A NULL would not be counted either, since
    // comparing NULL with <> is not true in SQL.
    EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM PresetData_LastImport WHERE PresetType = '1.Dim' AND "
                                   "ImportDateTime <> ''")),
              "2");
}

// grandMA2 exports of the kinds the other tests of the import do not choose.
TEST_F(ConsoleImportMenu, GrandMA2ImportsTheEffectAndFormExportsOfTheChosenFolder)
{
    // Leaves the MA element open, so each file below has to close it after its own content.
    const QByteArray head = "<?xml version=\"1.0\"?><MA><Info showfile=\"Tour\"/>";
    writeFile(QStringLiteral("gma2/effects.xml"),
              head
                  + "<Effect index=\"2\" name=\"Circle\"><Effectline index=\"0\"><Fixtures><Fixture>12</Fixture>"
                    "</Fixtures></Effectline></Effect></MA>");
    writeFile(QStringLiteral("gma2/forms.xml"),
              head
                  + "<Form index=\"0\" name=\"Sin\"><SubForm index=\"15\"><SubFormPoint index=\"0\" x=\"1\" y=\"2\" "
                    "mode=\"0\"/></SubForm></Form></MA>");
    // The scripted file answer also serves for choosing a folder.
    prompts.answerFile(home.filePath(QStringLiteral("files/gma2")));
    ShownSteps steps;
    steps.On<dlogMA2ChooseFiles>([](dlogMA2ChooseFiles* d) {
        // Nothing waits between these clicks, so the folder's files must be listed by the time the
        // first click returns.
        click(d, "bevlChooseFolder");
        click(d, "bevlAddAll");
        click(d, "pushOK");
    });
    ASSERT_TRUE(importEntry(QStringLiteral("grandMA2...")));
    EXPECT_TRUE(steps.AllTaken());
    // Indexes in the file count from 0 and the stored numbers from 1: index 2 becomes effect 3,
    // just as SubForm index 15 lands in the SubForm_16 column below.
    EXPECT_EQ(table(QStringLiteral("SELECT Effect_Number, Effect_Name FROM MA2_Effect")), "3|Circle");
    EXPECT_EQ(table(QStringLiteral("SELECT EffectLine_Fixture_List FROM MA2_EffectLine")), "F12");
    // A point is stored as name:value fields separated by tabs and closed by a carriage return.
    EXPECT_EQ(table(QStringLiteral("SELECT Form_Name, SubForm_16_Point_List FROM MA2_Form")), "Sin|index:0\tx:1\ty:2\tmode:0\r");
    const QString log = window->ImportLogText();
    EXPECT_TRUE(log.contains(QStringLiteral("Effects Added : 1"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Forms Added : 1"))) << log.toStdString();
}

// A grandMA3 sequence whose cue part carries every timing and option the
// console writes: the cue list keeps what it has columns for, the debug log
// lists the rest.
TEST_F(ConsoleImportMenu, GrandMA3KeepsEveryAttributeOfACuePart)
{
    // The six times are all different, so a value stored in the wrong time column would show in
    // the comparison.
    writeFile(QStringLiteral("gma3/orv_sequence_1_Main.xml"),
              "<?xml version=\"1.0\"?><GMA3 DataVersion=\"1.9\"><Sequence Name=\"Main\"><Cue No=\"1\" Name=\"Open\">"
              "<Part CueInFade=\"2\" CueInDelay=\"1\" CueOutFade=\"4\" CueOutDelay=\"3\" SnapDelay=\"0.5\" MIBMode=\"Early\" "
              "Transition=\"Linear\" Mode=\"Assert\" Morph=\"Smooth\" Sync=\"Yes\" TrackingDistance=\"2\" MAgic=\"true\" "
              "Cmd=\"Go Macro 3\" CmdDelay=\"0.2\"/></Cue></Sequence></GMA3>");
    // Has to exist before the import starts in order to hold the lines the import logs.
    DebugLog::Capture log;
    prompts.answerFile(home.filePath(QStringLiteral("files/gma3")));
    ShownSteps steps;
    steps.On<dlogMA3ChooseFiles>([](dlogMA3ChooseFiles* d) {
        click(d, "bevlChooseFolder");
        click(d, "bevlAddAll");
        click(d, "pushOK");
    });
    ASSERT_TRUE(importEntry(QStringLiteral("grandMA3...")));
    EXPECT_TRUE(steps.AllTaken());
    // CueInFade and CueInDelay go to FadeTime and DelayTime, Transition to Path, and Cmd with
    // CmdDelay to Link and LinkDelay.
    EXPECT_EQ(table(QStringLiteral("SELECT SequenceID, CueNumber, Name, FadeTime, DelayTime, OutfadeTime, OutdelayTime, Snap, "
                                   "MIB, Path, Link, LinkDelay FROM CueList")),
              "(1) Main|1|Open|2|1|4|3|0.5|Early|Linear|Go Macro 3|0.2");
    const QStringList lines = log.lines();
    // Compares only the start and end of a line, leaving the text between them free. The space
    // after the property keeps Mode from matching a longer name that begins with it, and the label
    // before the value keeps 2 from matching 12.
    const auto logged = [&lines](const char* property, const char* value) {
        for (const QString& line : lines)
            if (line.startsWith(QStringLiteral("Property : ") + QLatin1String(property) + QLatin1Char(' '))
                && line.endsWith(QStringLiteral(" Value: ") + QLatin1String(value)))
                return true;
        return false;
    };
    // The attributes with no column in the query above. MAgic is written as true in the file but
    // logged as True.
    const std::pair<const char*, const char*> kept[]
        = {{"Mode", "Assert"}, {"Morph", "Smooth"}, {"Sync", "Yes"}, {"TrackingDistance", "2"}, {"MAgic", "True"}};
    for (const auto& [property, value] : kept)
        EXPECT_TRUE(logged(property, value)) << property;
}

} // namespace
