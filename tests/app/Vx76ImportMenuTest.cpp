// File ▸ Import Console Data ▸ Vx76 XML... as the program's start builds it:
// a plain click takes the streaming import, an Alt click the whole-document one.

#include "ConsoleImportMenuFixture.h"

#include "imports/vx76/dlogVx76ImportFile.h"
#include "imports/vx76/modVx76DocumentImport.h"
#include "imports/vx76/stream/dlogVx76ImportOptions.h"
#include "platform/runtime/DebugLog.h"
#include "platform/widgets/FwListBox.h"
#include "support/FilePermissions.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// An export with a part of every kind the streaming import reads: the file's
// information, a profile, a device with control, meta data and focus flags,
// and one palette of each kind.
const QByteArray kFullExport = R"(<?xml version="1.0"?>
<vx76 control_type="Tracking">
  <showfile_info exported="2024-05-01" name="Tour"/>
  <settings submasterMode="Pile" paletteRecall="Live"/>
  <profiles>
    <profile manufacturer="Acme" device_type="7" name="Spot" short_name="Sp" _full_name="Acme Spot" focus_type="mover"
             dmx_address_count="16"><param pnum="1" size="8" _label="Pan" home_value="50" dmx_offset="1"/></profile>
  </profiles>
  <patch><devices><device channel="12" device_type="7" name="Spot">
    <control address="3" universe="1" _host="h1"><meta><note>Hung low</note><position>Truss 2</position><tag>FOH</tag></meta></control>
    <focus> <swap_pan_tilt/> <reverse_pan/> <reverse_tilt/> </focus>
  </device></devices></patch>
  <referenced_data>
    <presets><preset num="2" label1="Warm"><fixture chan="12" _type="Spot"><param pval="40" _label="Dim"/></fixture></preset></presets>
    <colors><color num="3" label1="Red"><fixture device_type="7" _type="Spot"><param pval="10" _label="Cyan"/></fixture></color></colors>
    <beams><beam num="4" label1="Narrow"><fixture device_type="7" _type="Spot"><param pval="30" _label="Zoom"/></fixture></beam></beams>
  </referenced_data>
</vx76>)";

class Vx76ImportMenu : public ConsoleImportMenu {
protected:
    // The options window answered with that button; every kind is ticked as it opens.
    void answerOptions(ShownSteps& steps, const char* button)
    {
        steps.On<dlogVx76ImportOptions>([button](dlogVx76ImportOptions* d) {
            QTest::mouseClick(d->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
        });
    }
    QStringList consoleRows()
    {
        return rows(QStringLiteral("SELECT 'patch', Channel, Type FROM Patch UNION ALL "
                                   "SELECT 'preset', PresetType, PresetID FROM PresetData ORDER BY 1, 2, 3"));
    }
};

TEST_F(Vx76ImportMenu, TheStreamingImportCancelledAtItsOptionsLeavesTheShowAsItWas)
{
    sql(QStringLiteral("INSERT INTO Patch (UUID, Channel, Type) VALUES ('P1', 3, 'Old')"));
    const QStringList before = consoleRows();
    window->SetContentsChanged(false);
    prompts.answerFile(writeFile(QStringLiteral("full.xml"), kFullExport));
    ShownSteps steps;
    answerOptions(steps, "pushCancel");
    ASSERT_TRUE(importEntry(QStringLiteral("Vx76 XML...")));
    EXPECT_TRUE(steps.AllTaken());
    EXPECT_EQ(consoleRows(), before);
    EXPECT_EQ(window->GetConsoleDataFormat(), 0);
    EXPECT_EQ(table(QStringLiteral("SELECT ConsoleDataControlType FROM VersionInfo")), "");
    EXPECT_FALSE(window->ContentsChanged());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
}

TEST_F(Vx76ImportMenu, TheStreamingImportStoresEveryPartOfAFullExport)
{
    DebugLog::Capture log;
    prompts.answerFile(writeFile(QStringLiteral("full.xml"), kFullExport));
    ShownSteps steps;
    answerOptions(steps, "pushOK");
    ASSERT_TRUE(importEntry(QStringLiteral("Vx76 XML...")));
    EXPECT_TRUE(steps.AllTaken());
    EXPECT_EQ(table(QStringLiteral("SELECT Channel, Type, ControlDMXAddress, ControlDMXUniverse, ControlHost, Location, Tag, "
                                   "PatchNote, Swap, DMXPanInv, DMXTiltInv FROM Patch")),
              "12|Spot|3|1|h1|Truss 2|FOH|Hung low|Yes|Yes|Yes");
    EXPECT_EQ(table(QStringLiteral("SELECT PresetType, PresetID, PresetName, FixtureType, ParameterName1, ParameterValue1 "
                                   "FROM PresetData ORDER BY PresetType")),
              "Beam|4|Narrow|Spot|Zoom|30\nColor|3|Red|Spot|Cyan|10\nPreset|2|Warm|Spot|Dim|40");
    EXPECT_EQ(window->GetConsoleDataFormat(), 6);
    EXPECT_EQ(window->GetConsoleControlType(), QStringLiteral("tracking"));
    for (const char* line :
         {"Patch Devices imported : 1", "Beam Palettes imported : 1", "Color Palettes imported : 1", "Presets imported : 1"})
        EXPECT_TRUE(window->ImportLogText().contains(QLatin1String(line))) << line;
    // The file's information and its profiles go to the debug log only.
    const QStringList lines = log.lines();
    for (const char* line :
         {"infoShowName=Tour", "infoExported=2024-05-01", "settingSubmasterMode=Pile", "settingPaletteRecall=Live",
          "----Log Vx76ProfileObject----", "Manufacturer=Acme", "FullName=Acme Spot", "FocusType=mover", "DMXAddressCount=16"})
        EXPECT_TRUE(lines.contains(QLatin1String(line))) << line;
}

// The whole-document form of an export: the same kinds, in the tree the
// console writes for its own import.
const QByteArray kDocumentExport = R"(<?xml version="1.0"?>
<vx76 control_type="Tracking">
  <patch><devices><device channel="5" name="Wash">
    <focus><swap_pan_tilt/><reverse_pan/><reverse_tilt/></focus>
  </device></devices></patch>
  <referenced_data>
    <presets><preset num="2" label1="Warm"><e chan="5" _type="Wash"><param pnum="1" pval="40" _label="Dim"/></e></preset></presets>
    <beams><beam num="4" label1="Narrow"><e device_type="3" _type="Wash"><param pnum="1" pval="30" _label="Zoom"/></e></beam></beams>
  </referenced_data>
</vx76>)";

TEST_F(Vx76ImportMenu, TheWholeDocumentImportStoresPresetsBeamsAndTheFocusFlags)
{
    prompts.answerFile(writeFile(QStringLiteral("document.xml"), kDocumentExport));
    ShownSteps steps;
    steps.On<dlogVx76ImportFile>(
        [](dlogVx76ImportFile* d) { QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("pushOK")), Qt::LeftButton); });
    ASSERT_TRUE(importEntry(QStringLiteral("Vx76 XML..."), Qt::AltModifier));
    EXPECT_TRUE(steps.AllTaken());
    EXPECT_EQ(table(QStringLiteral("SELECT Channel, Type, Swap, DMXPanInv, DMXTiltInv FROM Patch")), "5|Wash|Yes|Yes|Yes");
    EXPECT_EQ(table(QStringLiteral("SELECT PresetType, PresetID, PresetName, Channel, ConsoleFixtureID, FixtureType, Mode, "
                                   "ParameterName1, ParameterValue1 FROM PresetData ORDER BY PresetType")),
              "Beam|4|Narrow  |0|3|Wash|1|Zoom|30\nPreset|2|Warm  |5||Wash|0|Inten|40");
    EXPECT_EQ(window->GetConsoleDataFormat(), 6);
    EXPECT_TRUE(window->ImportLogText().contains(QStringLiteral("Beam: 4 Label: Narrow")))
        << window->ImportLogText().toStdString();
}

// A later whole-document import with its Patch box cleared files the cue data
// under the device types an earlier import's patch named, not the show's.
TEST_F(Vx76ImportMenu, TheWholeDocumentImportWithoutThePatchTakesTheDeviceTypesOfTheLastPatchImported)
{
    modVx76DocumentImport::ChannelDeviceTypes().clear();
    const auto importWith = [&](const char* name, const QByteArray& xml, bool patch) {
        prompts.answerFile(writeFile(QLatin1String(name), xml));
        ShownSteps steps;
        steps.On<dlogVx76ImportFile>([patch](dlogVx76ImportFile* d) {
            d->findChild<QCheckBox*>(QStringLiteral("ckbxImportPatch"))->setChecked(patch);
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("pushOK")), Qt::LeftButton);
        });
        EXPECT_TRUE(importEntry(QStringLiteral("Vx76 XML..."), Qt::AltModifier)) << name;
        EXPECT_TRUE(steps.AllTaken()) << name;
    };
    importWith("patch.xml", R"(<vx76><patch><devices><device channel="5" name="Spot"/></devices></patch></vx76>)", true);
    sql(QStringLiteral("UPDATE Patch SET Type = 'Renamed'"));
    prompts.answerDialog(Prompts::Button::Alternate); // Merge into the show's Vx76 data
    importWith("cues.xml", R"(<vx76><stacks><stack num="1"><cue num="1"><cue_data><fixture chan="5"><int val="50"/></fixture>
      </cue_data></cue></stack></stacks></vx76>)",
               false);
    EXPECT_EQ(table(QStringLiteral("SELECT Channel, FixtureType FROM CueData")), "5|Spot");
}

// Files the whole-document import refuses, each over a show that holds a
// patch row and a cue: the row, the cue and the show's console stay, and the
// log says why.
TEST_F(Vx76ImportMenu, TheWholeDocumentImportRefusesWhatItCannotReadAndKeepsTheShow)
{
    struct Case {
        const char* name;
        QByteArray bytes; // empty: a folder stands where the chosen file was
        const char* logged;
    };
    const Case cases[] = {
        {"gone.xml", {}, "Unable to read the xml file."},
        // Blanks and line ends are a text that holds no document.
        {"blank.xml", " \r\n\t \n", "XML file is not a Vx76 file."},
        // An entity only a definition outside the file could expand, deep in the
        // cue data: the first pass over the file refuses it.
        {"entity.xml",
         R"(<?xml version="1.0"?>
<!DOCTYPE vx76 SYSTEM "vx76.dtd">
<vx76 control_type="Tracking"><patch><devices><device channel="9" name="New"/></devices></patch>
  <stacks><stack num="1" label1="Main"><cue num="1"><cue_data><fixture chan="9"><int val="50">&outside;</int></fixture>
  </cue_data></cue></stack></stacks></vx76>)",
         "XML file is not a Vx76 file."},
    };
    for (const Case& c : cases) {
        window->SetConsoleDataFormat(0);
        sql(QStringLiteral("DELETE FROM Patch; DELETE FROM CueList"));
        sql(QStringLiteral("INSERT INTO Patch (UUID, Channel, Type) VALUES ('P1', 3, 'Old')"));
        sql(QStringLiteral("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('C1', 'Main', '7')"));
        const QString path = c.bytes.isEmpty() ? home.filePath(QStringLiteral("files/") + QLatin1String(c.name))
                                               : writeFile(QLatin1String(c.name), c.bytes);
        if (c.bytes.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(path));
        }
        window->SetImportLogText(QString());
        prompts.answerFile(path);
        ShownSteps steps;
        steps.On<dlogVx76ImportFile>([](dlogVx76ImportFile* d) {
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("pushOK")), Qt::LeftButton);
        });
        ASSERT_TRUE(importEntry(QStringLiteral("Vx76 XML..."), Qt::AltModifier)) << c.name;
        EXPECT_TRUE(steps.AllTaken()) << c.name;
        EXPECT_EQ(table(QStringLiteral("SELECT Channel, Type FROM Patch")), "3|Old") << c.name;
        EXPECT_EQ(table(QStringLiteral("SELECT SequenceID, CueNumber FROM CueList")), "Main|7") << c.name;
        EXPECT_TRUE(window->ImportLogText().contains(QLatin1String(c.logged)))
            << c.name << ": " << window->ImportLogText().toStdString();
        // A refused file leaves the show's console as it was: the show without
        // console data stays open to every console's import.
        EXPECT_EQ(window->GetConsoleDataFormat(), 0) << c.name;
        EXPECT_EQ(table(QStringLiteral("SELECT ifnull(ConsoleDataFormat, 0) FROM VersionInfo")), "0") << c.name;
    }
}

} // namespace
