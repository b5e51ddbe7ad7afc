// A patch export as the console writes it, read from the shared sample folder
// beside the repository; the build leaves this file out when the sample is not there.
#include "ShowFixture.h"

#include "ConsoleHoldingHost.h"
#include "imports/ma2/dlogMA2ChooseFiles.h"
#include "platform/widgets/FwListBox.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace {

// The path is a compile-time definition that has to expand to a string literal, since
// QStringLiteral accepts nothing else.
const QString kSample = QStringLiteral(ORVANE_MA2_PATCH_SAMPLE);

// Works through the dialog's own buttons instead of calling the parsers, so the choice of files,
// their order of processing and the writes to the show are tested together. The show stays the
// same between two runs in one test, which lets a later import build on the patch of an earlier
// one.
class MA2ConsolePatchExport : public ImportShowTest {
protected:
    ConsoleHoldingHost host;

    // One run of the import the menu opens: the folder chosen, the named files
    // (every file when none is named) added, then OK.
    QStringList import(const QString& folder, const QStringList& names = {})
    {
        dlogMA2ChooseFiles dialog(host, ctx, [] {});
        // The answer has to be waiting before the click: click() runs the button's handler before
        // it returns, and that handler asks for the folder.
        prompts.answerFile(folder);
        dialog.findChild<QPushButton*>("bevlChooseFolder")->click();
        auto* available = dialog.findChild<FwListBox*>("listAvailableFiles");
        if (names.isEmpty()) {
            dialog.findChild<QPushButton*>("bevlAddAll")->click();
        } else {
            // Selection is set both ways, so a row that is not named is also deselected and stays
            // out of the run.
            for (int64_t i = 0; i < available->ListCount(); ++i)
                available->Selected(i, names.contains(available->Cell(i, 0)));
            dialog.findChild<QPushButton*>("bevlAdd")->click();
        }
        dialog.findChild<QPushButton*>("pushOK")->click();
        // Taking the text empties nothing the test still needs; blank lines are dropped so that a
        // check can compare whole log lines.
        return ctx.log->TakeText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_F(MA2ConsolePatchExport, ImportsEveryFixtureAndALaterSequenceKeepsItsParameters)
{
    ASSERT_TRUE(QFileInfo(kSample).isFile()) << kSample.toStdString();
    // The sample is named explicitly because its folder is shared and may hold other exports.
    const QStringList patchLog = import(QFileInfo(kSample).absolutePath(), {QFileInfo(kSample).fileName()});
    EXPECT_TRUE(patchLog.contains("Added : 12 Devices.")) << patchLog.join('\n').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 12);
    // The two rows show both ways of numbering: the dimmer has channel 6 and fixture 0, the moving
    // light channel 0 and fixture 1. The type column starts with the type's number, which
    // FixtureTypeID repeats.
    EXPECT_EQ(rows("SELECT DeviceGroup, Name, Channel, Fixture, Type, FixtureTypeID, DMXAddress, LocationX FROM Patch "
                   "WHERE Name IN ('Mac250+2 1', 'Dim 6') ORDER BY Name"),
              (QStringList{"dim|Dim 6|6|0|2 Dimmer 00|2|6|5", "robotz|Mac250+2 1|0|1|3 Mac 250+ Mode 2|3|7|-5"}));
    EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{"testshow"});
    EXPECT_EQ(host.console(), "4|tracking");

    // The console's fixture types of that patch and a sequence of its fixtures,
    // exported from the same show.
    QDir(dir.path()).mkdir("later");
    // Indexes in the export count from zero, so index 1 is type 2, the FixtureTypeID the patch
    // gave to Dim 6.
    writeFile("later/fixture_type_2.xml", "<MA><Info showfile=\"testshow\"/><FixtureType index=\"1\" name=\"Dimmer\" "
                                          "mode=\"00\"><Modules><Module><ChannelType attribute=\"DIM\"/></Module></Modules>"
                                          "</FixtureType></MA>");
    // The order of these attributes fixes the parameter slots checked below: DIM is 1, GOBO1 is 4,
    // PAN is 8 and TILT is 9.
    QByteArray mac
        = "<MA><Info showfile=\"testshow\"/><FixtureType index=\"2\" name=\"Mac 250+\" mode=\"Mode 2\"><Modules><Module>";
    for (const char* attribute : {"DIM", "SHUTTER1", "COLOR1", "GOBO1", "GOBO1_POS", "PRISMA1", "FOCUS", "PAN", "TILT"})
        mac += QByteArray("<ChannelType attribute=\"") + attribute + "\"/>";
    writeFile("later/fixture_type_3.xml", mac + "</Module></Modules></FixtureType></MA>");
    QByteArray cueData;
    // The channel argument is a complete XML attribute, so one helper can address a device by
    // fixture_id or by channel_id.
    auto add = [&cueData](const QByteArray& channel, const char* attribute, const char* value) {
        cueData += "<CueData value_multipart_index=\"0\"><Channel " + channel + " attribute_name=\"" + attribute + "\"/><Value>"
                   + value + "</Value></CueData>";
    };
    add("fixture_id=\"1\"", "DIM", "100");
    add("fixture_id=\"1\"", "PAN", "25");
    add("fixture_id=\"1\"", "TILT", "-40");
    add("fixture_id=\"1\"", "GOBO1", "3");
    add("channel_id=\"6\"", "DIM", "50");
    writeFile("later/sequence.xml", "<MA><Info showfile=\"testshow\"/><Sequ index=\"0\" name=\"Main\"><Cue index=\"1\"><Number "
                                    "number=\"1\" sub_number=\"0\"/><CuePart index=\"0\"/><CueDatas>"
                                        + cueData + "</CueDatas></Cue></Sequ></MA>");
    // This folder has no patch file, so the cue's devices can be matched to their types only
    // through the patch stored by the first run.
    const QStringList sequenceLog = import(dir.filePath("later"));
    EXPECT_TRUE(sequenceLog.filter("Could not get fixture type").isEmpty()) << sequenceLog.join('\n').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 12);
    QStringList slots;
    // In SQL, joining with NULL gives NULL. A slot without a parameter therefore comes out blank,
    // as slots 2 to 9 of the dimmer do, while a parameter the cue gives no value still shows its
    // name, as in SHUTTER1=.
    for (int i = 1; i <= 9; ++i)
        slots << QStringLiteral("ParameterName%1 || '=' || ParameterValue%1").arg(i);
    EXPECT_EQ(rows("SELECT Channel, Fixture, FixtureType, NumParameters, " + slots.join(", ")
                   + " FROM CueData WHERE SequenceID = '(1) Main' ORDER BY Channel"),
              (QStringList{"0|1|Mac 250+ Mode 2|9|DIM=100|SHUTTER1=|COLOR1=|GOBO1=3|GOBO1_POS=|PRISMA1=|FOCUS=|PAN=25|TILT=-40",
                           "6|0|Dimmer 00|1|DIM=50||||||||"}));
    EXPECT_EQ(host.tracked, 1);
}

} // namespace
