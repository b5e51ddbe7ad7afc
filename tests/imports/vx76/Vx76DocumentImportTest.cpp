/*
 * Tests the Vx76 import from whole files down to single elements. import() writes the bytes to a
 * file and runs ImportVx76XMLFile on it; importFragment() parses a piece of XML and hands its tree
 * to one element importer. Both work through the same Vx76ImportContext, and the results are read
 * back as text from the show's tables and from the progress log. Device types are kept by the
 * program from run to run, so SetUp clears them. The later tests make the database refuse rows,
 * deletes or commits and check that what is left matches what the log reports.
 */
#include "common/progress/ImportProgressState.h"
#include "imports/ShowFixture.h"
#include "imports/ImportRunEnd.h"
#include "imports/vx76/Vx76ImportContext.h"
#include "imports/vx76/XMLReaderPlus.h"
#include "imports/vx76/modVx76DocumentImport.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/files/XmlDoc.h"
#include "presets/data/PresetLastImport.h"
#include "support/RefusedSteps.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QXmlStreamReader>

using modVx76DocumentImport::Outcome;

namespace {

// Every kind is on by default so that a test sees all that its file holds. Tests about one kind
// reset the options and turn on just that one.
Vx76DocumentImportOptions allKinds()
{
    Vx76DocumentImportOptions o;
    o.ImportPatch = o.ImportGroups = o.ImportPresets = o.ImportColorPalettes = o.ImportBeamPalettes = o.ImportCueData = true;
    return o;
}

class Vx76DocumentImport : public ImportShowTest {
protected:
    std::shared_ptr<ImportProgressState> progress = std::make_shared<ImportProgressState>();
    Vx76ImportContext run;
    void SetUp() override
    {
        ImportShowTest::SetUp();
        // The real snapshot builder is hooked in, since Replace mode copies the presets to
        // PresetData_LastImport through this callback before it removes them.
        ctx.buildPresetLastImport = [](const std::shared_ptr<SQLiteDatabase>& db) { BuildPresetLastImport(db); };
        run.progress = progress;
        run.documentOptions = allKinds();
        // Each test starts as a program run that has imported no patch yet.
        modVx76DocumentImport::ChannelDeviceTypes().clear();
    }
    Outcome import(const QByteArray& xml, bool replace = false, const QString& name = "f.xml")
    {
        // The context is copied into the run at each call, so a change a test makes to ctx, such
        // as a null database, takes effect at the next import. Values the run itself holds, such
        // as progress and options, carry over between calls of one test.
        run.doc = ctx;
        run.replaceData = replace;
        return modVx76DocumentImport::ImportVx76XMLFile(run, writeFile(name, xml));
    }
    // Empty lines are dropped, so tests can compare the log line by line. The text grows with each
    // run that shares the progress object; a test that wants the log of one run alone puts in a
    // new one first.
    QStringList log() const { return progress->LogTextSoFar().split('\n', Qt::SkipEmptyParts); }
    // The rows of a select as one text, so a failure shows them.
    std::string table(const QString& sqlText) { return rows(sqlText).join('\n').toStdString(); }
    // One element importer on a fragment, read as the import reads its trees.
    template <class Fn>
    void importFragment(const QString& xml, Fn&& fn)
    {
        run.doc = ctx;
        QXmlStreamReader reader(xml);
        XmlDoc::PrepareReader(reader);
        ASSERT_TRUE(XmlDoc::ToDocumentElement(reader));
        // Comments are kept as nodes because the importers count them, and for presets even store
        // a row for them. A tree without them would give other results than the import of a file.
        const std::unique_ptr<XmlNode> node = XmlDoc::ReadElement(reader, XmlDoc::Comments::Keep);
        ASSERT_TRUE(node);
        // The tree belongs to this function and is freed on return, so the callback must not keep
        // the pointer.
        fn(node.get());
    }
    // One text per table, for comparing the console's data before and after a run. VersionInfo is
    // among them because it holds the console's format and control type, so a run that changed
    // nothing but those two would still be noticed.
    QStringList consoleTables()
    {
        QStringList out;
        for (const char* t : {"Patch", "PresetData", "PresetData_LastImport", "Groups", "CueList", "CueData", "VersionInfo"})
            out << rows(QStringLiteral("SELECT * FROM ") + t).join(";");
        return out;
    }
};

// The root and the control type are in capitals here, while other files use small letters: the
// root is accepted either way, and the control type is stored as "tracking".
const QByteArray kSmall = R"(<?xml version="1.0"?>
<VX76 version="1" build="2" format="3" control_type="TRACKING">
  <showfile_info name="S" exported="E"/>
  <profiles><profile/></profiles>
  <patch><devices><device channel="5" name="Spot"/></devices></patch>
</VX76>
)";

} // namespace

TEST_F(Vx76DocumentImport, AMergeRunLogsTheWalkInItsOrderAndSetsTheControlType)
{
    EXPECT_EQ(import(kSmall), Outcome::Stored);
    const QString sep(34, '-');
    const QStringList expected{sep,
                               "Importing Vx76 xml file - f.xml",
                               "Merge Import Mode",
                               "Vx76 Version: 1",
                               "Vx76 Build: 2",
                               "Vx76 Format: 3",
                               "Vx76 Control Type: TRACKING",
                               "XML Nodes in file.",
                               "Node: showfile_info",
                               "Node: profiles",
                               "Node: patch",
                               sep,
                               "Processing Showfile Info.",
                               "Name: S",
                               "Exported: E",
                               sep,
                               "Processing Profiles.",
                               sep,
                               "Processing Patch.",
                               sep,
                               sep};
    const QStringList got = log();
    // The one line beyond the expected list gives the time the import took. It differs from run to
    // run, so only its beginning is compared.
    ASSERT_EQ(got.size(), expected.size() + 1);
    EXPECT_EQ(got.mid(0, expected.size()), expected);
    EXPECT_TRUE(got.last().startsWith("Import took : "));
    EXPECT_EQ(table("SELECT ConsoleDataControlType FROM VersionInfo"), "tracking");
    EXPECT_EQ(run.controlType, "tracking");
    EXPECT_EQ(progress->Line1(), "Importing Vx76 xml file - f.xml");
}

TEST_F(Vx76DocumentImport, ReplaceEmptiesConsoleDataButKeepsGroupsAndSnapshotsThePresets)
{
    sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('A', '(1) X', '1')");
    sql("INSERT INTO CueData (UUID, Channel) VALUES ('B', 1)");
    sql("INSERT INTO PresetData (UUID, PresetType, PresetID, PresetName) VALUES ('C', 'Preset', '4', 'Old')");
    sql("INSERT INTO Groups (UUID, GroupID) VALUES ('D', '9')");
    // Only the patch is imported, yet cue list, cue data and presets all go: what Replace mode
    // removes does not depend on the chosen kinds. Groups are left to their own list, so group 9
    // stays when no groups are imported.
    run.documentOptions = {};
    run.documentOptions.ImportPatch = true;
    EXPECT_EQ(import(kSmall, true), Outcome::Stored);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData"), 0);
    EXPECT_EQ(table("SELECT GroupID FROM Groups"), "9");
    // Row C is gone from PresetData but was copied first, with its type, number and name. A
    // snapshot taken after the removal would find nothing to copy.
    EXPECT_EQ(table("SELECT PresetType, PresetID, PresetName FROM PresetData_LastImport"), "Preset|4|Old");
    EXPECT_EQ(table("SELECT Channel, Type FROM Patch"), "5|Spot");
    EXPECT_TRUE(log().contains("Replace Import Mode."));
}

TEST_F(Vx76DocumentImport, RefusedFilesLeaveEveryConsoleTableAsItWas)
{
    sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('A', '(1) X', '1')");
    sql("INSERT INTO Patch (UUID, Channel) VALUES ('P', 3)");
    sql("INSERT INTO PresetData (UUID, PresetType, PresetID) VALUES ('C', 'Preset', '4')");
    // Taken after the old rows are in, so a refusal that came only after Replace mode's removal
    // would show as a difference. The last case needs this most: its root is right and the fault
    // lies further in, so the whole file has to be read before anything is deleted.
    const QStringList before = consoleTables();
    struct Case {
        QByteArray bytes;
        QString error;
    };
    // An empty file and another root end the import without a word; a file of
    // blanks and line ends is text that is no document.
    const Case cases[] = {{"", ""},
                          {" \r\n\t\v\f \n", "XML file is not a Vx76 file."},
                          {"this is not xml", "XML file is not a Vx76 file."},
                          {"<show/>", ""},
                          {"<vx76><patch></vx76>", "XML file is not a Vx76 file."}};
    for (const Case& c : cases) {
        progress = std::make_shared<ImportProgressState>();
        run.progress = progress;
        EXPECT_EQ(import(c.bytes, true), Outcome::Refused) << c.bytes.constData();
        EXPECT_FALSE(log().contains("ERROR")) << c.bytes.constData();
        // The error field serves as a yes or no: the message must be in the log when the field has
        // text, and must be missing when it is empty.
        EXPECT_EQ(log().contains("XML file is not a Vx76 file."), !c.error.isEmpty()) << c.bytes.constData();
        EXPECT_EQ(consoleTables(), before) << c.bytes.constData();
    }
}

TEST_F(Vx76DocumentImport, AControlByteInsideAnAttributeImportsAfterTheRetry)
{
    // XML 1.0 does not allow the byte 0x01, so the first read fails. The retry reads the file
    // without such bytes and "Wa", 0x01, "sh" becomes "Wash". The root names no control type,
    // which is then stored as "intensity".
    QByteArray xml = "<vx76><patch><devices><device channel=\"7\" name=\"Wa\x01sh\"/></devices></patch></vx76>";
    EXPECT_EQ(import(xml), Outcome::Stored);
    EXPECT_EQ(table("SELECT Channel, Type FROM Patch"), "7|Wash");
    EXPECT_EQ(table("SELECT ConsoleDataControlType FROM VersionInfo"), "intensity");
}

// A file that needed the retry is read by several passes, and each has to leave the control bytes
// out, or a later pass would fail after an earlier one had stored its rows. In the text below, the
// literals are split after \x1f and \x0c because a hex escape takes in all hex digits that follow:
// unsplit, the "A" and the "1" would become part of the escape.
TEST_F(Vx76DocumentImport, EveryPassReadsTheFileWithoutItsControlBytesAfterTheRetry)
{
    // Control bytes in the patch, the referenced data and the stacks, each read
    // by its own pass, one of them past the reader's first block of the file.
    QByteArray xml = "<vx76 control_type=\"Track\x02ing\">\n<!-- " + QByteArray(70000, 'x')
                     + " -->\n<patch><devices><device channel=\"7\" name=\"Wa\x01sh\"/></devices></patch>"
                       "<referenced_data><groups><group num=\"4\" label1=\"G\x1f"
                       "A\"/></groups></referenced_data>"
                       "<stacks><stack num=\"1\" label1=\"Ma\x0bin\"><cue num=\"2\" label=\"C\x0c"
                       "1\"/></stack></stacks>"
                       "</vx76>\n";
    EXPECT_EQ(import(xml), Outcome::Stored);
    EXPECT_EQ(table("SELECT Channel, Type FROM Patch"), "7|Wash");
    EXPECT_EQ(table("SELECT GroupID, trim(GroupName) FROM Groups"), "4|GA");
    EXPECT_EQ(table("SELECT SequenceID, CueNumber FROM CueList"), "(1) Main|2");
    EXPECT_EQ(table("SELECT ConsoleDataControlType FROM VersionInfo"), "tracking");
}

TEST_F(Vx76DocumentImport, AFileCutUnderTheRunKeepsWhatWasCommittedBeforeTheCut)
{
    // The file is cut after the check read it whole, between two cues of the
    // stacks or between two fixtures of one cue's data, while the patch is
    // imported: the read of the stacks meets the cut and the run ends with the
    // parse error. The patch was committed before the stacks and stays; no
    // stack of the cut section is stored.
    struct Cut {
        // Names the case in the failure messages; nothing is decided by it.
        const char* where;
        QByteArray body;  // the stack's cues, the file's bulk
        const char* seen; // the log line after which the file is cut
        QByteArray cutBefore;
    };
    // The first cue has cue data, so both CueList and CueData would have rows if the part of the
    // stack before the cut were kept. The 2998 empty cues after it give the file its bulk, with
    // the cut at number 2000.
    QByteArray cues = "<cue num=\"1\"><cue_data><fixture chan=\"1\"/></cue_data></cue>";
    for (int c = 2; c < 3000; ++c)
        cues += "<cue num=\"" + QByteArray::number(c) + "\"/>\n";
    QByteArray fixtures = "<cue num=\"1\"><cue_data>";
    for (int f = 1; f < 3000; ++f)
        fixtures += "<fixture chan=\"" + QByteArray::number(f) + "\"><int val=\"50\"/></fixture>\n";
    fixtures += "</cue_data></cue>";
    const Cut cuts[] = {{"between cues", cues, "Processing Patch.", "<cue num=\"2000\""},
                        {"inside cue data", fixtures, "Processing Patch.", "<fixture chan=\"2000\""}};
    for (const Cut& c : cuts) {
        const QByteArray xml = R"(<vx76>
      <patch><devices><device channel="1" name="A"/></devices></patch>
      <stacks><stack num="1">)" + c.body
                               + "</stack></stacks></vx76>";
        const QString path = writeFile("cut.xml", xml);
        bool cut = false;
        // The import calls the checkpoint again and again as it works, which lets the test act in
        // the middle of a run. The flag limits the cut to one checkpoint, however often the
        // condition holds after that.
        run.checkpoint = [&] {
            if (!cut && progress->LogTextSoFar().contains(QLatin1String(c.seen))) {
                cut = true;
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                // Keeps the bytes before the marker and drops the rest, so the stack and the root
                // are left without their end tags and the reader meets the end of the file inside
                // an element.
                ASSERT_TRUE(file.resize(xml.indexOf(c.cutBefore)));
            }
        };
        run.doc = ctx;
        run.replaceData = true;
        // Called directly and not through import(), because the checkpoint needs the path of a
        // file that is already written. The exception leaves the import, so the caller has to
        // expect a throw as well as an Outcome.
        EXPECT_THROW(modVx76DocumentImport::ImportVx76XMLFile(run, path), XmlReaderException) << c.where;
        EXPECT_TRUE(cut) << c.where;
        EXPECT_EQ(table("SELECT Channel, Type FROM Patch"), "1|A") << c.where;
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 0) << c.where;
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 0) << c.where;
        EXPECT_EQ(show->TransactionDepth(), 0) << c.where;
    }
}

TEST_F(Vx76DocumentImport, AFailureInsideAStackRollsThatStackBackAndKeepsWhatWasCommittedBefore)
{
    sql("INSERT INTO Patch (UUID, Channel) VALUES ('P', 3)");
    sql("INSERT INTO CueData (UUID, Channel) VALUES ('B', 1)");
    int inStack = 0;
    QByteArray xml = R"(<vx76 control_type="tracking">
      <patch><devices><device channel="1" name="A"/></devices></patch>
      <stacks><stack num="1"><cue num="1"><cue_data><fixture chan="1"/></cue_data></cue></stack>
        <stack num="2"><cue num="1"><cue_data><fixture chan="1"/><fixture chan="2"/></cue_data></cue></stack></stacks>
    </vx76>)";
    // The second fixture of the second stack's cue data fails as a database
    // error that raises would, after the first one's row was written.
    run.checkpoint = [&] {
        // Counting starts once the log names stack 2. At the third checkpoint from there the first
        // fixture of that stack has been written, so CueData holds 2 rows: one committed with
        // stack 1 and one still in the open transaction. The throw then has to take back just the
        // second, which leaves "1|1".
        if (progress->LogTextSoFar().contains("Stack: 2") && ++inStack == 3) {
            EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 2);
            throw DatabaseException(QStringLiteral("disk full"));
        }
    };
    EXPECT_THROW(import(xml, true), DatabaseException);
    EXPECT_EQ(table("SELECT Channel, Type FROM Patch"), "1|A");
    EXPECT_EQ(table("SELECT SequenceIndex, CueNumber FROM CueList"), "1|1");
    EXPECT_EQ(table("SELECT SequenceIndex, Channel FROM CueData"), "1|1");
    EXPECT_EQ(table("SELECT ConsoleDataControlType FROM VersionInfo"), "tracking");
    // Stays true although the run ended with an exception, because the patch and stack 1 were
    // committed. A caller can tell from it that the show has changed.
    EXPECT_TRUE(run.showWritten);
    EXPECT_EQ(show->TransactionDepth(), 0);
    EXPECT_TRUE(show->SQLExecute("BEGIN"));
    EXPECT_TRUE(show->SQLExecute("ROLLBACK"));
}

TEST_F(Vx76DocumentImport, WithoutADatabaseOnlyTheErrorLineIsWritten)
{
    // import() copies ctx into the run, so the run finds no database. The log must then hold this
    // single line, without the heading lines that other runs begin with.
    ctx.db = nullptr;
    EXPECT_EQ(import(kSmall), Outcome::NilDatabase);
    EXPECT_EQ(log(), QStringList{"ERROR: ImportVx76XMLFile recieved a nil database."});
}

TEST_F(Vx76DocumentImport, TheKindsGoInTheirOrderWhateverTheFileOrder)
{
    QByteArray xml = R"(<vx76 control_type="Tracking">
      <stacks><stack num="1"><cue num="1"><cue_data><fixture chan="5"><int val="50"/></fixture></cue_data></cue></stack></stacks>
      <patch><devices><device channel="5" name="Spot"/></devices></patch>
    </vx76>)";
    EXPECT_EQ(import(xml), Outcome::Stored);
    // The stacks come first in the file, but the type of channel 5 is known only from the patch.
    // "Spot" in the cue data shows that the patch was taken first; in file order the type would
    // have been empty.
    EXPECT_EQ(table("SELECT Channel, FixtureType FROM CueData"), "5|Spot");
}

// The device types live for the program run, whatever show the runs went
// into: a later patch replaces the types of its channels and keeps the
// others, and a run that takes no patch files its cue data under them, not
// under the show's patch.
TEST_F(Vx76DocumentImport, DeviceTypesOfEarlierRunsServeTheCueDataOfLaterOnes)
{
    EXPECT_EQ(import(R"(<vx76><patch><devices><device channel="5" name="Spot"/><device channel="6" name="Wash"/>
      </devices></patch></vx76>)"),
              Outcome::Stored);
    EXPECT_EQ(import(R"(<vx76><patch><devices><device channel="5" name="Beam"/></devices></patch>
      <stacks><stack num="1"><cue num="1"><cue_data><fixture chan="5"/><fixture chan="6"/><fixture chan="7"/>
      </cue_data></cue></stack></stacks></vx76>)"),
              Outcome::Stored);
    // Channel 5 has the type of the second patch, channel 6 keeps the one of the first run, and
    // channel 7, which no patch named, has none.
    EXPECT_EQ(table("SELECT Channel, FixtureType FROM CueData ORDER BY Channel"), "5|Beam\n6|Wash\n7|");

    // Gives the show's own patch other types, so a run that looked them up there would store "Old
    // Spot" and fail the check below.
    sql("UPDATE Patch SET Type = 'Old Spot'");
    run.documentOptions.ImportPatch = false;
    EXPECT_EQ(import(R"(<vx76><patch><devices><device channel="6" name="Not taken"/></devices></patch>
      <stacks><stack num="2"><cue num="1"><cue_data><fixture chan="5"/><fixture chan="6"/></cue_data></cue></stack></stacks>
      </vx76>)"),
              Outcome::Stored);
    // The rows of stack 1 are gone, channel 7 among them: cue data in a file replaces what the
    // show had, even in a merge. Channel 6 is still "Wash", because the patch of this file was not
    // chosen and so left the types alone.
    EXPECT_EQ(table("SELECT Channel, FixtureType FROM CueData ORDER BY Channel"), "5|Beam\n6|Wash");
    EXPECT_EQ(modVx76DocumentImport::ChannelDeviceTypes().value("6"), "Wash");
}

TEST_F(Vx76DocumentImport, ColourPalettesReplaceOnlyColourRows)
{
    // One row of each type in the same table, so a removal that forgot to limit itself to 'Color'
    // would take the preset and the beam along.
    sql("INSERT INTO PresetData (UUID, PresetType, PresetID) VALUES ('A', 'Preset', '1'), ('B', 'Beam', '2'), "
        "('C', 'Color', '3')");
    run.documentOptions = {};
    run.documentOptions.ImportColorPalettes = true;
    QByteArray xml = R"(<vx76><referenced_data><colors><color num="8" label1="Red">
      <entry device_type="3" _type="Spot"><param pnum="1" pval="10" _label="Dim"/></entry></color></colors>
      <presets><preset num="9"><c chan="1"/></preset></presets></referenced_data></vx76>)";
    // The file brings preset 9 as well, but only colours are chosen. Color 3 gives way to color 8,
    // while preset 1 and beam 2 stay as they were.
    EXPECT_EQ(import(xml), Outcome::Stored);
    EXPECT_TRUE(log().contains("Import Color conflict - Deleting Color Data"));
    EXPECT_EQ(table("SELECT PresetType, PresetID FROM PresetData ORDER BY PresetType, PresetID"), "Beam|2\nColor|8\nPreset|1");

    progress = std::make_shared<ImportProgressState>();
    run.progress = progress;
    // An empty list still counts as the file's list: the old colours are removed though no new one
    // arrives, and the other two rows remain.
    EXPECT_EQ(import("<vx76><referenced_data><colors/></referenced_data></vx76>"), Outcome::Stored);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData WHERE PresetType = 'Color'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData"), 2);
}

TEST_F(Vx76DocumentImport, ADeviceBecomesAPatchRow)
{
    importFragment(R"(<device channel="12.7" device_type="44" name="Spot" manufacturer="M" short_name="Sp" option="O">
        <control universe="1" address="1" _host="h1"><meta><note>N</note><position>Stage</position><tag/></meta></control>
        <control universe="2" address="513" _host="h2"/>
        <dimmer universe="3" address="7"><intensity preheat="5" curve="Lin"/></dimmer>
        <focus><reverse_pan/></focus>
        <location_3D><position x="1" y="2" z="3"/><orientation rotate="90" tilt="45" spin="0"/></location_3D>
      </device>)",
                   [&](const XmlNode* node) { modVx76DocumentImport::ImportPatchDevice(run, node); });
    // Channel 12.7 is cut to 12. The addresses of both controls are joined to "1,513", while
    // universe and host are those of the second one. The orientation is not stored in the order of
    // its attributes: tilt 45 goes to RotationX, rotate 90 to RotationY and spin 0 to RotationZ.
    // reverse_pan alone gives "Yes" for the pan and leaves the tilt empty.
    EXPECT_EQ(table("SELECT Channel, FixtureTypeID, Type, TypeManufacturer, TypeShortName, TypeOption, ControlDMXUniverse, "
                    "ControlDMXAddress, ControlHost, IntensityDMXUniverse, IntensityDMXAddress, Preheat, DimmerCurve, "
                    "PatchNote, Location, Tag, Swap, DMXPanInv, DMXTiltInv, LocationX, LocationY, LocationZ, RotationX, "
                    "RotationY, RotationZ FROM Patch"),
              "12|44|Spot|M|Sp|O|2|1,513|h2|3|7|5|Lin|N|Stage|||Yes||1|2|3|45|90|0");
    // The type is filed under the whole channel number "12", the same form in which cue data looks
    // it up, and not under the "12.7" of the file.
    EXPECT_EQ(run.DeviceTypeOfChannel("12"), "Spot");
    importFragment(R"(<device channel="20000" name="Far"/>)",
                   [&](const XmlNode* node) { modVx76DocumentImport::ImportPatchDevice(run, node); });
    EXPECT_EQ(run.DeviceTypeOfChannel("20000"), "Far");
}

TEST_F(Vx76DocumentImport, AddressListsSkipAMissingFirstAddressAndKeepALaterGap)
{
    struct Case {
        const char* controls;
        const char* addresses;
    };
    // The comma goes in only when the list already has text. A first control without an address
    // therefore leaves "7" and not ",7", while a missing address after the 5 adds its comma and
    // gives "5,".
    const Case cases[]
        = {{R"(<control universe="1"/><control address="7"/>)", "7"}, {R"(<control address="5"/><control universe="2"/>)", "5,"}};
    for (const Case& c : cases) {
        sql("DELETE FROM Patch");
        importFragment(QStringLiteral("<device channel=\"1\">") + c.controls + "</device>",
                       [&](const XmlNode* node) { modVx76DocumentImport::ImportPatchDevice(run, node); });
        EXPECT_EQ(table("SELECT ControlDMXAddress FROM Patch"), c.addresses) << c.controls;
    }
}

TEST_F(Vx76DocumentImport, APresetGivesARowPerChannelEntryWithItsParametersAndEffects)
{
    importFragment(R"(<preset num="12.5" label1="Red"><!-- note -->
        <c chan="5" _type="Spot"><param pnum="1" pval="80" _label="Dim"/>
          <param pnum="7" pval="3" _label="Pan"><dynamic type="Sine" rate="5"/></param></c>
      </preset>)",
                   [&](const XmlNode* node) { modVx76DocumentImport::ImportPreset(run, node); });
    // PresetID keeps the text "12.5" and PresetIDNumber its whole part, 12. Parameter 1 is stored
    // as "Inten" although the file labels it "Dim"; parameter 7 keeps "Pan". The effect text names
    // all four of its fields, so size and orientation, which the file does not give, appear with
    // nothing after the colon.
    EXPECT_EQ(table("SELECT PresetType, PresetID, PresetIDNumber, PresetName, Mode, Channel, FixtureType, NumParameters, "
                    "ParameterName1, ParameterValue1, ParameterEffect1, ParameterName2, ParameterEffect2 FROM PresetData"),
              // The comment is a child node too, so it is an entry: a row with channel 0.
              "Preset|12.5|12|Red  |0|0||0|||||\n"
              "Preset|12.5|12|Red  |0|5|Spot|2|Inten|80||Pan|Type:Sine\tRate:5\tSize:\tOrientation:\t");
    EXPECT_TRUE(log().contains("Preset: 12.5 Label: Red  "));
}

TEST_F(Vx76DocumentImport, APaletteEntryIsPerFixtureTypeAndKeepsItsLabels)
{
    importFragment(R"(<color num="12.5" label1="Red"><e chan="5" device_type="3" _type="Spot">
        <param pnum="1" pval="80" _label="Dim"/><param pnum="7" pval="3" _label="Pan"><dynamic type="Sine"/></param>
      </e></color>)",
                   [&](const XmlNode* node) { modVx76DocumentImport::ImportColor(run, node); });
    // A palette entry holds for a fixture type and not for a channel, so chan 5 is dropped for
    // channel 0 with Mode 1, and device_type 3 becomes ConsoleFixtureID. Unlike in a preset,
    // parameter 1 keeps its label "Dim" and the dynamic leaves no effect text.
    EXPECT_EQ(table("SELECT PresetType, PresetID, Mode, Channel, ConsoleFixtureID, FixtureType, NumParameters, "
                    "ParameterName1, ParameterEffect2 FROM PresetData"),
              "Color|12.5|1|0|3|Spot|2|Dim|");
    EXPECT_TRUE(log().contains("Color: 12.5 Label: Red  "));
}

// A stray text among a preset's or palette's children is an entry of its own:
// a row with no channel, no type and no parameters, in document order.
TEST_F(Vx76DocumentImport, ATextAmongPresetOrPaletteChildrenGivesARowOfItsOwn)
{
    struct Case {
        const char* xml;
        // The three importers share one signature, so a plain function pointer lets a single loop
        // run them all.
        void (*importer)(Vx76ImportContext&, const XmlNode*);
        const char* rows;
    };
    // The stray text stands before the entry in the first two cases and after it in the beam, so
    // the expected rows also show that document order is kept.
    const Case cases[] = {
        {R"(<preset num="12.5" label1="Red">stray<chan chan="5" _type="Wash"><param pnum="1" pval="1"/></chan></preset>)",
         modVx76DocumentImport::ImportPreset, "Preset|0|0||0\nPreset|0|5|Wash|1"},
        {R"(<color num="3" label1="Blue">junk<entry device_type="7" _type="Spot"><param pval="2" _label="Dim"/></entry></color>)",
         modVx76DocumentImport::ImportColor, "Color|1|0||0\nColor|1|0|Spot|1"},
        {R"(<beam num="4"><entry device_type="7" _type="Spot"/>tail</beam>)", modVx76DocumentImport::ImportBeam,
         "Beam|1|0|Spot|0\nBeam|1|0||0"},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM PresetData");
        importFragment(c.xml, [&](const XmlNode* node) { c.importer(run, node); });
        EXPECT_EQ(table("SELECT PresetType, Mode, Channel, FixtureType, NumParameters FROM PresetData ORDER BY rowID"), c.rows)
            << c.xml;
    }
}

TEST_F(Vx76DocumentImport, GroupsKeepTheirDivisionsArrangementAndMode)
{
    struct Case {
        const char* xml;
        const char* row; // Mode|Arrangement|Channel_List
    };
    // Each division is one line: its number, then the channels after tabs, then "\r". A gap is
    // filled, so parts 1 and 3 give an empty line for division 2. Stored channels go to division 1
    // when there are no parts, and the double blank in "7  8" adds no empty channel. With a rules
    // element the mode is "Rules" and the stored channel is not listed. An index of 2.9 is cut to
    // 2.
    const Case cases[] = {
        {R"(<group num="1"><arrangement><manual><group_part index="1">1 2</group_part><group_part index="3">5</group_part>
           </manual></arrangement></group>)",
         "|Manual|Division:1\tC1\tC2\rDivision:2\rDivision:3\tC5\r"},
        {R"(<group num="2"><channels><stored>7  8</stored></channels><arrangement><automatic total="4"/></arrangement></group>)",
         "Stored|Automatic-Total:4-Order:-Allocation:-Direction:|Division:1\tC7\tC8\r"},
        {R"(<group num="3"><channels><stored>7</stored></channels><rules/></group>)", "Rules||"},
        // A part without a division, or below division 1, has no line of the list.
        {R"(<group num="5"><arrangement><manual><group_part>4</group_part><group_part index="-1">6</group_part>
           <group_part index="2.9">9</group_part></manual></arrangement></group>)",
         "|Manual|Division:1\rDivision:2\tC9\r"},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM Groups");
        importFragment(c.xml, [&](const XmlNode* node) { modVx76DocumentImport::ImportGroup(run, node); });
        EXPECT_EQ(table("SELECT Mode, Arrangement, Channel_List FROM Groups"), c.row) << c.xml;
    }
}

TEST_F(Vx76DocumentImport, AGroupPartOutsideTheDivisionRangeIsLoggedAndSkippedQuickly)
{
    // Because gaps in the divisions are filled with empty lines, an index of 2000000000 taken at
    // its word would mean as many lines. The time limit catches an import that begins to build
    // them.
    QElapsedTimer clock;
    clock.start();
    importFragment(R"(<group num="4"><arrangement><manual><group_part index="2000000000">1</group_part>
        <group_part index="2">3</group_part></manual></arrangement></group>)",
                   [&](const XmlNode* node) { modVx76DocumentImport::ImportGroup(run, node); });
    EXPECT_LT(clock.elapsed(), 1000);
    // The part that is out of range is left out without harm to the group: division 2 still gets
    // channel 3 and the filled gap stops there. The single log line names the index that was
    // skipped.
    EXPECT_EQ(table("SELECT Channel_List FROM Groups"), "Division:1\rDivision:2\tC3\r");
    EXPECT_EQ(log().filter("2000000000").size(), 1);
}

TEST_F(Vx76DocumentImport, AGroupPartBelowDivisionOneIsDroppedWithoutAnImportLogLine)
{
    importFragment(R"(<group num="4"><arrangement><manual><group_part>1</group_part>
        <group_part index="0">2</group_part><group_part index="-1">3</group_part></manual></arrangement></group>)",
                   [&](const XmlNode* node) { modVx76DocumentImport::ImportGroup(run, node); });
    // A missing index is treated like 0 and -1: no part is left and the list is empty, without
    // even an empty division. Unlike an index that is too large, these are dropped without a word,
    // so the log holds only the group's own line.
    EXPECT_EQ(table("SELECT Channel_List FROM Groups"), "");
    EXPECT_EQ(log(), QStringList{"Group: 4 Label:   "});
}

TEST_F(Vx76DocumentImport, StacksAndCuesBecomeCueListRows)
{
    importFragment(R"(<stacks>
        <stack num="0" label1="X"><cue num="1.50" label="Go"><link stack="3" cue="2.50"/><trail time="5"/><wait time=""/>
          <effect num="12"/><force/><cue_time fade="3" down_fade="4" delay="1" max="9"/></cue></stack>
        <stack num="4" label2="B"><cue><trail time="5"/><wait time="2"/><link cue="1"/></cue></stack>
      </stacks>)",
                   [&](const XmlNode* node) { modVx76DocumentImport::ImportStackList(run, node); });
    // Stack 0 is named "(0) Main" whatever its label says. In its cue, 1.50 becomes 1.5, the link
    // is stack and cue joined to "3.2.5", and the wait without a time leaves the trail's "T 5" in
    // place. In stack 4 the wait has a time and "W 2" stands instead of the trail, the link
    // without a stack is dropped, and the cue without a number gets 0.
    EXPECT_EQ(table("SELECT SequenceID, SequenceIndex, CueNumber, CueNumberAsNumeric, Name, Link, Follow, Effects, Assert, "
                    "FadeTime, DownTime, DelayTime, IndependentFade FROM CueList ORDER BY rowID"),
              "(0) Main|0|1.5|1.5|Go|3.2.5|T 5|e12|Yes|3|4|1|9\n(4) B|4|0|0|||W 2||||||");
    EXPECT_TRUE(log().contains("Stack: 4 Label: (4) B"));
}

TEST_F(Vx76DocumentImport, CueDataFillsSlotsInDocumentOrderAndLeavesTrackedPartsOut)
{
    run.controlType = "tracking";
    // Puts the type where a patch import would have put it, so the cue data can be tested without
    // a patch. The key is the whole channel, while the fixture below says 12.7.
    run.channelDeviceTypes.insert("12", "Spot");
    importFragment(R"(<cue_data><fixture chan="12.7">
        <param pnum="3" pval="128" _label="Gobo"><color_palette num="12" _label="Red"/></param>
        <int val="75"><time fade="3" down_fade="5" delay="1"/></int>
        <param pval="9" _label="Pan"><track/><dynamic type="Sine"><track/></dynamic></param>
        <param pval="4" _label="Tilt"/>
      </fixture><other/></cue_data>)",
                   [&](const XmlNode* node) { modVx76DocumentImport::ImportCueData(run, node, 2, "(2) A", "1.5"); });
    // The intensity is the second child of the fixture, so its slot is 2 and its level 75. All
    // four parameters are counted, the tracked one too, and the element that is no fixture gives
    // no row.
    EXPECT_EQ(table("SELECT SequenceID, SequenceIndex, CueNumber, Channel, FixtureType, NumParameters, "
                    "DimmerParameterNumber, DimmerLevelTracked FROM CueData"),
              "(2) A|2|1.5|12|Spot|4|2|75");
    // ParameterTime2 itself holds bars and a line end: "T|3/5", then "D|1". Slot 3 is the tracked
    // Pan: it keeps its place, but name, value and effect stay empty. Slot 4 has no dynamic and no
    // time of its own, which gives "stop" and "cue".
    EXPECT_EQ(table("SELECT ParameterName1, ParameterValue1, ParameterPreset1, ParameterPresetID1, ParameterName2, "
                    "ParameterPreset2, ParameterTime2, ParameterName3, ParameterValue3, ParameterEffect3, ParameterTime3, "
                    "ParameterEffect4, ParameterTime4 FROM CueData"),
              "Gobo|128|Red|CP 12|Inten|75|T|3/5\nD|1||||cue|stop|cue");
}

TEST_F(Vx76DocumentImport, AFixtureWithMoreThanAHundredParametersCountsThemAllAndStoresAHundred)
{
    // The 101st is the intensity: it has no slot, yet it names its slot and level.
    QString xml = "<cue_data><fixture chan=\"1\">";
    for (int i = 1; i <= 100; ++i)
        xml += QStringLiteral("<param pval=\"%1\" _label=\"P%1\"/>").arg(i);
    xml += "<int val=\"60\"/></fixture></cue_data>";
    importFragment(xml, [&](const XmlNode* node) { modVx76DocumentImport::ImportCueData(run, node, 1, "(1) ", "1"); });
    // The table has slots for a hundred parameters. The count still says 101 and
    // DimmerParameterNumber 101, so code that uses this number to pick a column must check it
    // against the hundred first. The level, 60, is stored apart from the slots and is not lost.
    EXPECT_EQ(table("SELECT NumParameters, ParameterName100, ParameterValue100, DimmerParameterNumber, DimmerLevelTracked "
                    "FROM CueData"),
              "101|P100|100|101|60");
    EXPECT_TRUE(log().filter("parameters").isEmpty());
}

TEST(Vx76CueParameter, AnIntensityIsNamedIntenUnlessItsLabelAlreadyReadsSoInAnyCase)
{
    // The label is compared as a whole and without regard to case. "INTEN" and "inten" match and
    // stay as the file writes them; "Intensity" only begins the same way and is replaced, as are
    // "Dim" and a missing label.
    const std::pair<const char*, const char*> cases[] = {{R"(<int val="1" _label="INTEN"/>)", "INTEN"},
                                                         {R"(<int val="1" _label="inten"/>)", "inten"},
                                                         {R"(<int val="1" _label="Intensity"/>)", "Inten"},
                                                         {R"(<int val="1" _label="Dim"/>)", "Inten"},
                                                         {R"(<int val="1"/>)", "Inten"}};
    for (const auto& [xml, label] : cases) {
        XmlDoc doc;
        ASSERT_EQ(doc.LoadXml(xml), XmlDoc::Status::Ok);
        EXPECT_EQ(modVx76DocumentImport::ReadCueParameter(*doc.DocumentElement()).ParameterLabel, label) << xml;
    }
}

// Each kind with one entry the show refuses: that row is missing, its line is
// in the import log (the list's save error after its commit, or the cue
// data's own line), the record's own line in the system debug log, and every
// other row of the file is stored.
TEST_F(Vx76DocumentImport, ARefusedRowIsLeftOutWithItsLineAndTheRestOfTheFileIsStored)
{
    struct Case {
        const char* kind;
        const char* table;
        const char* refused; // the WHEN of the trigger
        const char* line;    // in the import log
        // Null for the two kinds whose refused row the test does not look for in the debug log.
        const char* debugLine;
    };
    const Case cases[] = {
        {"patch", "Patch", "NEW.Channel = 2", "Patch Import Error - Saving Patch. Error : ", "Patch Save Object Error: "},
        {"preset", "PresetData", "NEW.PresetType = 'Preset' AND NEW.PresetID = '2'",
         "Presets Import Error - Saving Presets. Error : ", "Preset Save Object Error: "},
        {"colour", "PresetData", "NEW.PresetType = 'Color' AND NEW.PresetID = '2'",
         "Color Import Error - Saving Colors. Error : ", "Preset Save Object Error: "},
        {"beam", "PresetData", "NEW.PresetType = 'Beam' AND NEW.PresetID = '2'",
         "Beam Import Error - Saving Beams. Error : ", "Preset Save Object Error: "},
        {"group", "Groups", "NEW.GroupID = '2'", "Group Import Error - Saving Groups. Error : ", "Group Save Object Error: "},
        {"cue", "CueList", "NEW.CueNumber = '2'", "Stack Import Error - Saving Stack. Error : ", nullptr},
        {"cue data", "CueData", "NEW.Channel = 2", "Cue Data Save Object Error: ", nullptr},
    };
    const QByteArray xml = R"(<vx76>
      <patch><devices><device channel="1" name="A"/><device channel="2" name="B"/><device channel="3" name="C"/></devices></patch>
      <referenced_data>
        <presets><preset num="1"><c chan="1"/></preset><preset num="2"><c chan="1"/></preset><preset num="3"><c chan="1"/></preset></presets>
        <colors><color num="1"><e/></color><color num="2"><e/></color><color num="3"><e/></color></colors>
        <beams><beam num="1"><e/></beam><beam num="2"><e/></beam><beam num="3"><e/></beam></beams>
        <groups><group num="1"/><group num="2"/><group num="3"/></groups>
      </referenced_data>
      <stacks><stack num="1"><cue num="1"/><cue num="2"/>
        <cue num="3"><cue_data><fixture chan="1"/><fixture chan="2"/><fixture chan="3"/></cue_data></cue></stack></stacks>
    </vx76>)";
    // What a run without a refusal would store. Each case takes the 2 out of one part of this
    // text, so a refusal that also cost another row, in any table, fails the comparison.
    const QString all = "Patch 1 2 3 | Preset 1 2 3 | Color 1 2 3 | Beam 1 2 3 | Groups 1 2 3 | CueList 1 2 3 | CueData 1 2 3";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        for (const char* t : {"Patch", "PresetData", "Groups", "CueList", "CueData"})
            sql(QStringLiteral("DELETE FROM ") + t);
        // RAISE(ABORT) undoes the one insert and leaves the surrounding transaction open, so the
        // rows before and after it can still be committed. Its message "refused" is the error text
        // that the log lines must end with.
        sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 WHEN %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(c.table), QLatin1String(c.refused)));
        progress = std::make_shared<ImportProgressState>();
        run.progress = progress;
        DebugLog::Capture debug;
        EXPECT_EQ(import(xml), Outcome::Stored);
        // Dropped right after the run, since the next case creates a trigger of the same name.
        sql("DROP TRIGGER refuse");

        const auto keys = [this](const QString& label, const QString& sql) { return label + " " + rows(sql).join(' '); };
        const QString stored
            = QStringList{keys("Patch", "SELECT Channel FROM Patch ORDER BY Channel"),
                          keys("Preset", "SELECT PresetID FROM PresetData WHERE PresetType = 'Preset' ORDER BY PresetID"),
                          keys("Color", "SELECT PresetID FROM PresetData WHERE PresetType = 'Color' ORDER BY PresetID"),
                          keys("Beam", "SELECT PresetID FROM PresetData WHERE PresetType = 'Beam' ORDER BY PresetID"),
                          keys("Groups", "SELECT GroupID FROM Groups ORDER BY GroupID"),
                          keys("CueList", "SELECT CueNumber FROM CueList ORDER BY CueNumber"),
                          keys("CueData", "SELECT Channel FROM CueData ORDER BY Channel")}
                  .join(" | ");
        QString expected = all;
        // Presets, colours and beams share one table, so the table name does not say which part
        // loses its 2. The type is then taken from between the first two quotes of the condition:
        // 'Color' turns "Color 1 2 3" into "Color 1 3".
        const QString label = QLatin1String(c.table) == QLatin1String("PresetData")
                                  ? QString::fromLatin1(c.refused).section('\'', 1, 1)
                                  : QString::fromLatin1(c.table);
        expected.replace(label + " 1 2 3", label + " 1 3");
        EXPECT_EQ(stored, expected);
        const QString reported = QString::fromLatin1(c.line) + "refused";
        EXPECT_EQ(log().filter(reported).size(), 1) << progress->LogTextSoFar().toStdString();
        if (c.debugLine) {
            EXPECT_TRUE(debug.contains(QString::fromLatin1(c.debugLine) + "refused"));
        }
        // The run's one line (and box) counts the refused row.
        EXPECT_EQ(log().filter("ERROR"), QStringList{"ERROR: " + ImportRunEnd::NotAllStoredText(1, false) + " Error : refused"})
            << progress->LogTextSoFar().toStdString();
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}

// A stack whose commit fails is logged, rolled back, and the other stacks stay.
TEST_F(Vx76DocumentImport, AStackWhoseCommitFailsIsLoggedAndTheRunGoesOn)
{
    // A deferred constraint that stack 2's rows break makes its commit fail;
    // stack 1's cue data has committed what the run held before it.
    sql("PRAGMA foreign_keys = ON");
    // With a deferred foreign key the insert itself succeeds and SQLite checks it at COMMIT. As
    // test_parent has no row 42, the failure comes exactly there.
    sql("CREATE TABLE test_parent (id integer PRIMARY KEY)");
    sql("CREATE TABLE test_child (parent integer REFERENCES test_parent(id) DEFERRABLE INITIALLY DEFERRED)");
    // Tied to SequenceIndex 2, so the commits of stacks 1 and 3 meet no broken constraint.
    sql("CREATE TRIGGER break_commit AFTER INSERT ON CueList WHEN NEW.SequenceIndex = 2 BEGIN INSERT INTO test_child "
        "VALUES (42); END");
    const QByteArray xml = R"(<vx76><referenced_data><groups><group num="1"/></groups></referenced_data>
      <stacks><stack num="1"><cue num="1"><cue_data><fixture chan="1"/></cue_data></cue></stack>
      <stack num="2"><cue num="1"/></stack><stack num="3"><cue num="1"/></stack></stacks>
    </vx76>)";
    EXPECT_EQ(import(xml), Outcome::Stored);
    sql("PRAGMA foreign_keys = OFF");
    const QStringList lines = log();
    EXPECT_EQ(lines.filter("Stack Import Error - Saving Stack. Error : FOREIGN KEY constraint failed").size(), 1)
        << progress->LogTextSoFar().toStdString();
    EXPECT_EQ(lines.filter("ERROR"),
              QStringList{"ERROR: " + ImportRunEnd::NotAllStoredText(1, false) + " Error : FOREIGN KEY constraint failed"});
    EXPECT_EQ(table("SELECT GroupID FROM Groups ORDER BY GroupID"), "1");
    // Stack 3 is stored, so the failed commit was followed by a rollback: SQLite leaves the
    // transaction open after such a failure, and the broken row would have made the next commit
    // fail too.
    EXPECT_EQ(table("SELECT SequenceIndex FROM CueList ORDER BY SequenceIndex"), "1\n3");
    EXPECT_EQ(show->TransactionDepth(), 0);
}

// Old rows the show will not give up keep the file out from there on, so its
// rows never stand beside them: a refused delete of Replace mode's removal
// keeps the whole file out and the show as it was, its console included; of a
// list's removal, its own kind and what follows, while the kinds before it
// stay stored. A list's removal goes in with its list: a commit that fails
// there keeps that kind's old rows, and the other lists stay stored. A
// removal of a kind the file brings no row of goes in at the end of its rows,
// on its own: a commit that fails there keeps that kind's old rows, told
// apart, and the file's rows stay stored.
TEST_F(Vx76DocumentImport, ARefusedRemovalKeepsTheFileOutFromThereOn)
{
    struct Case {
        const char* name;
        bool replace;
        // Write refuses the DELETE statement itself; Commit lets it pass and makes the commit
        // after it fail. The two reach the import at different points and so end with different
        // rows left.
        RefusedSteps::Refusal refusal;
        const char* table; // whose DELETE is refused
        Outcome outcome;
        QStringList lines;
        const char* patch;
        const char* groups;
        const char* cues;
        bool asItWas = true; // with a Replace: the show, its console included
    };
    const QString rest = "ERROR: The rest of the file is not imported, the rows it replaces could not be deleted.";
    const QString whole = "ERROR: File not imported, the rows it replaces could not be deleted.";
    // The old rows are patch 1, group 9 and cue 1; the file brings patch 7, group 2 and cue 5.
    // When the groups' delete is refused, the patch is already in and the cues are kept out: 7, 9,
    // 1. When only the commit of the groups fails, the cues still go in beside the old one: 7, 9,
    // 1 and 5. In the last case the file brings no preset, so its own rows are all stored: 7, 2,
    // 5.
    const Case cases[] = {
        {"a list's removal refused",
         false,
         RefusedSteps::Refusal::Write,
         "Groups",
         Outcome::Stored,
         {"Group Import Error - Deleting conflicted Group Data. Error : refused", rest},
         "7",
         "9",
         "1"},
        {"a list's removal whose commit fails",
         false,
         RefusedSteps::Refusal::Commit,
         "Groups",
         Outcome::Stored,
         {"Group Import Error - Saving Groups. Error : FOREIGN KEY constraint failed",
          "ERROR: " + ImportRunEnd::NotAllStoredText(1, false),
          "ERROR: Not imported, the show took none of this file's rows of these kinds and keeps the old ones: groups. Error : "
          "FOREIGN KEY constraint failed"},
         "7",
         "9",
         "1\n5"},
        {"Replace mode's removal refused",
         true,
         RefusedSteps::Refusal::Write,
         "CueData",
         Outcome::KeptOut,
         {"ERROR Deleting console Cue data - ", whole},
         "1",
         "9",
         "1"},
        {"Replace mode's removal whose commit fails",
         true,
         RefusedSteps::Refusal::Commit,
         "PresetData",
         Outcome::Stored,
         {"ERROR: The show refused to remove the old rows of these kinds, and keeps them: presets and palettes. Error : "
          "FOREIGN KEY constraint failed"},
         "7",
         "2",
         "5",
         false},
    };
    const QByteArray xml = R"(<vx76 control_type="Tracking"><patch><devices><device channel="7"/></devices></patch>
      <referenced_data><groups><group num="2"/></groups></referenced_data>
      <stacks><stack num="2"><cue num="5"><cue_data><fixture chan="7"/></cue_data></cue></stack></stacks></vx76>)";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* t : {"Patch", "PresetData", "Groups", "CueList", "CueData"})
            sql(QStringLiteral("DELETE FROM ") + t);
        // An earlier case has stored the file's console here. Reset to NULL, a console written by
        // a run that should have been kept out shows up in the comparison with the state before.
        sql("UPDATE VersionInfo SET ConsoleDataFormat = NULL, ConsoleDataControlType = NULL");
        sql("INSERT INTO Patch (UUID, Channel) VALUES ('P', 1)");
        sql("INSERT INTO PresetData (UUID, PresetType, PresetID) VALUES ('R', 'Preset', '3')");
        sql("INSERT INTO Groups (UUID, GroupID) VALUES ('G', '9')");
        sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('C', 'Old', '1')");
        sql("INSERT INTO CueData (UUID, SequenceID, CueNumber, Channel) VALUES ('D', 'Old', '1', 1)");
        const QStringList before = consoleTables();
        RefusedSteps::Refuse(*show, c.refusal, QLatin1String(c.table), QStringLiteral("DELETE"));
        progress = std::make_shared<ImportProgressState>();
        run.progress = progress;
        EXPECT_EQ(import(xml, c.replace), c.outcome);
        // Must come before the next round, whose own DELETE statements would otherwise be refused
        // as well.
        RefusedSteps::Lift(*show);
        sql("PRAGMA foreign_keys = OFF");
        // The window's removals write to the show's import log, the rest to the run's.
        const QStringList lines = log() + ctx.log->TakeText().split('\n', Qt::SkipEmptyParts);
        for (const QString& line : c.lines)
            EXPECT_EQ(lines.filter(line).size(), 1) << line.toStdString() << "\n" << lines.join('\n').toStdString();
        // The removals of Replace mode report with "Deleted all", so such lines appear just in the
        // case that got past them. The merge cases have no such removal, and the refused one must
        // not claim to have deleted anything.
        EXPECT_EQ(lines.filter("Deleted all").isEmpty(), c.asItWas) << lines.join('\n').toStdString();
        EXPECT_EQ(table("SELECT Channel FROM Patch"), c.patch);
        EXPECT_EQ(table("SELECT GroupID FROM Groups"), c.groups);
        EXPECT_EQ(table("SELECT CueNumber FROM CueList"), c.cues);
        // Preset 3 survives every case, each for its own reason: a merge without presets does not
        // touch it, the refused removal is taken back, and in the last case the commit of its
        // delete fails.
        EXPECT_EQ(table("SELECT PresetID FROM PresetData"), "3");
        if (c.replace && c.asItWas) {
            EXPECT_EQ(consoleTables(), before);
            EXPECT_FALSE(run.ShowChanged());
        }
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}

TEST(Vx76CueParameter, TheParameterRecordsFollowTheirElements)
{
    struct Case {
        const char* xml;
        const char* fade;
        const char* delay;
        const char* presetID;
        const char* presetLabel;
    };
    // An intensity joins both fades to "2/4", while another parameter keeps only the first, "2",
    // and takes no delay from down_delay. Of two references the later one counts, so the colour
    // palette gives "CP 7" and "C". Without a reference the value serves as the label, but a
    // reference with an empty label leaves it empty and does not fall back to the 50.
    const Case cases[] = {
        {R"(<int val="9"><time fade="2" down_fade="4" delay="1"/></int>)", "2/4", "1", "", "9"},
        {R"(<param pval="9"><preset num="3" _label="P"/><color_palette num="7" _label="C"/></param>)", "", "", "CP 7", "C"},
        {R"(<param pval="50"/>)", "", "", "", "50"},
        {R"(<param pval="50"><time fade="2" down_fade="4" down_delay="3"/></param>)", "2", "", "", "50"},
        {R"(<param pval="50"><preset _label=""/></param>)", "", "", "Preset ", ""},
    };
    for (const Case& c : cases) {
        XmlDoc doc;
        ASSERT_EQ(doc.LoadXml(c.xml), XmlDoc::Status::Ok);
        const CVx76Cue_Parameter p = modVx76DocumentImport::ReadCueParameter(*doc.DocumentElement());
        EXPECT_EQ(p.ParameterTimeFade, c.fade) << c.xml;
        EXPECT_EQ(p.ParameterTimeDelay, c.delay) << c.xml;
        EXPECT_EQ(p.ParameterPresetID, c.presetID) << c.xml;
        EXPECT_EQ(p.ParameterPresetLabel, c.presetLabel) << c.xml;
    }
    XmlDoc doc;
    ASSERT_EQ(doc.LoadXml(R"(<param pnum="01" pval="1" _label="Dim"/>)"), XmlDoc::Status::Ok);
    EXPECT_EQ(modVx76DocumentImport::ReadPresetParameter(*doc.DocumentElement(), true).ParameterLabel, "Dim");
}

TEST(Vx76NumberText, NumbersComeBackInTheirPlainForm)
{
    // A zero at the end of the fraction and one at the front are dropped, an empty text becomes
    // "0", and what follows the number is ignored, so "2.25x" gives "2.25".
    const std::pair<const char*, const char*> cases[] = {{"1.50", "1.5"}, {"07", "7"}, {"", "0"}, {"2.25x", "2.25"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(modVx76DocumentImport::NumberText(in), out) << in;
}

TEST_F(Vx76DocumentImport, EverySectionOfItsKindIsTakenAndTextNodesAreListed)
{
    QByteArray xml = R"(<vx76>note<!-- kept out -->
      <patch><devices><device channel="1" name="A"/></devices></patch>
      <patch><devices><device channel="2" name="B"/></devices></patch>
      <stacks><stack num="1"><cue num="1"/><!-- c --><cue num="2"/>text<!-- d -->more<cue num="3"/></stack></stacks>
    </vx76>)";
    EXPECT_EQ(import(xml), Outcome::Stored);
    const QStringList nodes = log().filter(QRegularExpression("^Node: "));
    // The root's text is listed and its comment is not, although comments inside a list do count
    // for the progress. Both patch sections are taken, and the second does not remove the device
    // of the first.
    EXPECT_EQ(nodes, (QStringList{"Node: #text", "Node: patch", "Node: patch", "Node: stacks"}));
    EXPECT_EQ(table("SELECT Channel, Type FROM Patch ORDER BY Channel"), "1|A\n2|B");
    EXPECT_EQ(table("SELECT CueNumber FROM CueList ORDER BY rowID"), "1\n2\n3");
    // The stack's three cues, its two comments and the two texts a comment parts.
    EXPECT_EQ(progress->ProgressMaximum(), 7);
}

// Every child node of a list counts for its progress bar, comments too: two
// entries, a comment and a text give the maximum 4, and the value ends at 3.
TEST_F(Vx76DocumentImport, CommentsAmongAListsEntriesCountForItsProgress)
{
    const QByteArray between = "<!-- a -->text";
    struct Case {
        // A pointer to the option's member, so the loop can turn on the one kind under test by
        // assignment. With the other kinds off, no other list sets the progress values that are
        // checked at the end.
        bool Vx76DocumentImportOptions::*option;
        QByteArray xml;
        const char* rowsSql;
        // The number of rows expected, to show that the two entries around the comment and the
        // text were both read. It is 0 for the stacks, which have no cues.
        qsizetype rowCount;
    };
    const Case cases[] = {
        {&Vx76DocumentImportOptions::ImportPatch,
         "<patch><devices><device channel=\"1\"/>" + between + "<device channel=\"2\"/></devices></patch>",
         "SELECT Channel FROM Patch", 2},
        {&Vx76DocumentImportOptions::ImportPresets,
         "<referenced_data><presets><preset num=\"1\"><chan chan=\"1\"/></preset>" + between
             + "<preset num=\"2\"><chan chan=\"1\"/></preset></presets></referenced_data>",
         "SELECT PresetID FROM PresetData WHERE PresetType = 'Preset'", 2},
        {&Vx76DocumentImportOptions::ImportColorPalettes,
         "<referenced_data><colors><color num=\"1\"><entry device_type=\"1\"/></color>" + between
             + "<color num=\"2\"><entry device_type=\"1\"/></color></colors></referenced_data>",
         "SELECT PresetID FROM PresetData WHERE PresetType = 'Color'", 2},
        {&Vx76DocumentImportOptions::ImportBeamPalettes,
         "<referenced_data><beams><beam num=\"1\"><entry device_type=\"1\"/></beam>" + between
             + "<beam num=\"2\"><entry device_type=\"1\"/></beam></beams></referenced_data>",
         "SELECT PresetID FROM PresetData WHERE PresetType = 'Beam'", 2},
        {&Vx76DocumentImportOptions::ImportGroups,
         "<referenced_data><groups><group num=\"1\"/>" + between + "<group num=\"2\"/></groups></referenced_data>",
         "SELECT GroupID FROM Groups", 2},
        // Empty stacks, so no stack sets a maximum of its own.
        {&Vx76DocumentImportOptions::ImportCueData, "<stacks><stack num=\"1\"/>" + between + "<stack num=\"2\"/></stacks>",
         "SELECT SequenceIndex FROM CueList", 0},
    };
    for (const Case& c : cases) {
        for (const char* table : {"Patch", "PresetData", "Groups", "CueList", "CueData"})
            sql(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        progress = std::make_shared<ImportProgressState>();
        run.progress = progress;
        run.documentOptions = Vx76DocumentImportOptions();
        run.documentOptions.*c.option = true;
        ASSERT_EQ(import("<vx76>" + c.xml + "</vx76>"), Outcome::Stored) << c.xml.constData();
        EXPECT_EQ(rows(c.rowsSql).size(), c.rowCount) << c.xml.constData();
        EXPECT_EQ(progress->ProgressMaximum(), 4) << c.xml.constData();
        // The four children count from 0, so the last one leaves the value at 3.
        EXPECT_EQ(progress->ProgressValue(), 3) << c.xml.constData();
    }
}

// The stacks of a whole file, read from the file as their section's tree, give
// the rows ImportStackList gives that section's text, whatever the cue holds.
TEST_F(Vx76DocumentImport, AStackReadFromTheFileGivesTheRowsOfTheStackReadAsATree)
{
    QByteArray many;
    // Two parameters more than the hundred slots, so both ways of reading have to treat the
    // surplus alike.
    for (int i = 1; i <= 102; ++i)
        many += "<param pnum=\"" + QByteArray::number(i) + "\" pval=\"" + QByteArray::number(i) + "\" _label=\"P\"/>";
    // The section holds what a reader of the file and a reader of a tree could easily treat
    // differently: names in mixed case, text and comments between elements, a track nested inside
    // other elements, elements unknown to the import, an escaped character, a second cue_data in
    // one cue and a cue that is not a direct child of its stack.
    const QByteArray stacks = R"(<stacks>
      <stack num="0" label1="X"><CUE num="1.50" label="Go"><note>first <!-- c --> note</note>
        <Cue_Time fade="3" down_fade="4" delay="1" max="9"/><link stack="3" cue="2.50"/><trail time="5"/><wait time="2"/>
        <effect num="12"/><force/><mib/><block/><loop count="2"/><macro num="4"/><snapshot num="5"/><out time="6"/>
        <CUE_DATA>
          text between fixtures
          <Fixture chan="12.7">loose text
            <INT val="75"><TIME fade="3" down_fade="5" delay="1" down_delay="2"><TRACK/></TIME><dynamic type="Sine"/></INT>
            <param pnum="2" pval="9" _label="Pan"><preset num="3" _label="P3"/><beam_palette num="4" _label="B4"/>
              <time fade="1"><other><track/></other></time><dynamic type="Saw" rate="5" size="10" orientation="x"><track/></dynamic>
              <preset num="1"><track/></preset><unknown><deep><deeper/></deep></unknown></param>
            <param pnum="x" pval="4" _label="Tilt"><track/><color_palette num="7" _label="C7"/></param>
            <PARAM pval="&amp;1" _label="Amp"><!-- comment --><?pi x?></PARAM>
            <skipped><param pval="no"/></skipped>
          </Fixture>
          <fixture chan="5">)" + many
                              + R"(</fixture>
          <fixture/>
          <notafixture chan="9"><int val="1"/></notafixture>
        </CUE_DATA>
        <cue_data><fixture chan="3"><int val="10"/></fixture></cue_data>
      </CUE>
      <cue num="2"/>
      <other><cue num="99"/></other>
      <cue num="3"><note><b/>text after an element</note><cue_data/></cue>
      </stack>
      <stack num="4" label2="B"><cue num="1"><cue_data><fixture chan="1"><param pval="1"/></fixture></cue_data></cue></stack>
    </stacks>)";
    auto cueTables = [&] {
        QStringList out;
        for (const char* table : {"CueList", "CueData"}) {
            QStringList columns;
            // The columns are asked from the table, so one that is added later is compared without
            // a change here. The primary key and the UUID are left out because they identify a row
            // and do not come from the file, so they may differ between two runs that store the
            // same data.
            for (const QString& column : rows(QStringLiteral("SELECT name FROM pragma_table_info('") + table + "') WHERE pk = 0"))
                if (column != "UUID")
                    columns << '"' + column + '"';
            out << rows(QStringLiteral("SELECT ") + columns.join(',') + " FROM " + table + " ORDER BY rowID").join('\n');
        }
        return out.join("\n\n").toStdString();
    };
    ASSERT_EQ(import("<vx76 control_type=\"tracking\">" + stacks + "</vx76>", true), Outcome::Stored);
    const std::string streamed = cueTables();
    const QStringList streamedLog = log().filter(QRegularExpression("^(Stack:|Cue )"));
    // Stack 0 gives the cues 1.5, 2 and 3, stack 4 gives one more, and the cue 99 inside another
    // element is not taken.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 4);
    // Cue 1.5 has the channels 12, 5 and 0, the last from the fixture without a number, and
    // channel 3 from its second cue_data. Stack 4 adds one, and the element that is no fixture
    // adds none.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 5);
    EXPECT_EQ(table("SELECT NumParameters FROM CueData WHERE Channel = 5"), "102");

    // The second way must start from empty tables, or its rows would be compared together with
    // those of the first.
    sql("DELETE FROM CueList");
    sql("DELETE FROM CueData");
    progress = std::make_shared<ImportProgressState>();
    run.progress = progress;
    // The control type stands on the root element, which the fragment does not have, so it is set
    // by hand to match the first run.
    run.controlType = "tracking";
    importFragment(stacks, [&](const XmlNode* node) { modVx76DocumentImport::ImportStackList(run, node); });
    EXPECT_EQ(cueTables(), streamed);
    EXPECT_EQ(log().filter(QRegularExpression("^(Stack:|Cue )")), streamedLog);
}

TEST_F(Vx76DocumentImport, AFixtureChannelIsTheWholePartOfItsNumber)
{
    // The fraction is cut and not rounded, so 9.99 gives 9. Leading zeros, a blank in front and a
    // plus sign are dropped, and a text without a number at its start gives 0. The two long
    // numbers must come back with every digit, which a 32-bit integer could not hold.
    const std::pair<const char*, const char*> cases[] = {{"007", "7"},  {"12.7", "12"},
                                                         {" 5", "5"},   {"-3", "-3"},
                                                         {"+4", "4"},   {"", "0"},
                                                         {"x9", "0"},   {"123456789012345", "123456789012345"},
                                                         {"9.99", "9"}, {"1234567890123456", "1234567890123456"}};
    QString xml = "<cue_data>";
    QStringList expected;
    for (const auto& [chan, channel] : cases) {
        xml += QStringLiteral("<fixture chan=\"%1\"/>").arg(chan);
        expected << channel;
    }
    importFragment(xml + "</cue_data>",
                   [&](const XmlNode* node) { modVx76DocumentImport::ImportCueData(run, node, 1, "(1) ", "1"); });
    // Sorted by rowID, so the rows are in the order of the fixtures and line up with the cases one
    // by one.
    EXPECT_EQ(rows("SELECT Channel FROM CueData ORDER BY rowID"), expected);
}
