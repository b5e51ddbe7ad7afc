/*
 * Imports small XML documents and compares the rows that end up in the Patch, Groups, CueList,
 * CueData, PresetData and VersionInfo tables with literal text. Most tests build a body, wrap it
 * with document(), run importXml() with chosen options and read the result back through one(),
 * rows() or count(). In the expected strings "|" stands between columns, though some stored values
 * contain a "|" of their own. The later tests turn to how input is read: section order, letter
 * case of element names, text split between chunks and the limit on stored parameters.
 */
#include "Vx76StreamFixture.h"

#include "platform/runtime/DebugLog.h"

namespace {

// The cue stack below names its fixture by channel 12 alone, so the type "Spot" in the CueData
// rows can come just from this device. That holds even when ImportPatch is off.
const QByteArray kSpot = "<patch><devices><device channel=\"12\" device_type=\"7\" name=\"Spot\"/></devices></patch>";

// Stack 1 is there to be skipped when stack 2 is chosen. Stack 2 has no label2, and its cue
// numbers end in a zero, so that the joining of labels and the trimming of numbers show in the
// rows.
const QByteArray kCueStack = R"(<stacks>
  <stack num="1" label1="Other"><cue num="9"/></stack>
  <stack num="2" label1="A" label3="C">
    <cue num="1.50" label="Go">
      <cue_time fade="3" down_fade="5"/>
      <link stack="2" cue="5.50"/>
      <wait time="4"/><trail time="9"/><effect num="7"/>
      <note>Hi</note>
      <cue_data>
        <fixture chan="12">
          <int val="80" _label="Intensity"/>
          <param pnum="1" pval="10" _label="Pan"><preset num="5" _label="Front"/><time fade="2" delay="1" down_delay="4"/></param>
          <param pnum="2" pval="20" _label="Tilt"><track/></param>
        </fixture>
      </cue_data>
    </cue>
  </stack>
</stacks>)";

// Takes a pointer to a member so that a test can name the one flag it turns on; the other options
// keep their defaults.
Vx76ImportOptions only(bool Vx76ImportOptions::*kind)
{
    Vx76ImportOptions o;
    o.*kind = true;
    return o;
}

} // namespace

TEST_F(Vx76StreamTest, CuesOfTheChosenStackBecomeCueListAndCueDataRows)
{
    Vx76ImportOptions options;
    options.ImportCueData = true;
    options.StackNumberArray = {QStringLiteral("2")};
    const auto thread = importXml(document(kSpot + kCueStack), options);
    ASSERT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
    // Stack 1 also holds a cue, number 9; a count of 1 shows that it was left out of the total as
    // well as of the table.
    EXPECT_EQ(thread->ImportCounts().CuesImported, 1);
    // The labels "A" and "C" are joined by one space, with no gap for the missing label2. Cue 1.50
    // becomes 1.5, and the link to stack 2, cue 5.50 becomes "2.5.5". The follow column gives the
    // wait of 4 as "W 4"; the trail of 9 does not show in it.
    EXPECT_EQ(one(QStringLiteral("SELECT SequenceID, SequenceIndex, CueNumber, CueNumberAsNumeric, Name, FadeTime, DownTime, "
                                 "Link, Follow, Effects, InfoText FROM CueList")),
              QStringLiteral("A C|2|1.5|1.5|Go|3|5|2.5.5|W 4|e7|Hi"));
    // Intensity takes slot 1 under the shortened name "Inten", and its 80 is also the dimmer
    // level. Pan is slot 2, and its time value is "T|2", a line break and "D|1/4": fade 2, then
    // delay 1 and down delay 4. Tilt carries a track element: it counts towards the 3 parameters,
    // but ParameterName3 stays empty, which is the nothing after the last "|".
    EXPECT_EQ(one(QStringLiteral("SELECT FixtureType, Channel, NumParameters, DimmerParameterNumber, DimmerLevelTracked, "
                                 "ParameterName1, ParameterValue1, ParameterPreset1, ParameterPresetID1, "
                                 "ParameterName2, ParameterValue2, ParameterPreset2, ParameterPresetID2, ParameterTime2, "
                                 "ParameterName3 FROM CueData")),
              QStringLiteral("Spot|12|3|1|80|Inten|80|80||Pan|10|Front|Preset 5|T|2\nD|1/4|"));
    // An intensity show writes no "stop" or "cue" for empty effects and times.
    EXPECT_EQ(one(QStringLiteral("SELECT ParameterEffect1, ParameterTime1 FROM CueData")),
              QStringLiteral("Type:\tRate:\tSize:\tOrientation:\t|"));
}

TEST_F(Vx76StreamTest, TrackingFileWritesStopAndCueWhateverTheShowHeldBefore)
{
    Vx76ImportOptions options;
    options.ImportCueData = true;
    options.StackNumberArray = {QStringLiteral("2")};
    // The first import leaves an intensity show behind. The second must go by its own file's
    // control type and not by what the database holds from the first.
    ASSERT_FALSE(importXml(document(kSpot + kCueStack), options)->Error());
    // Clears the rows of the first import, so the row read below can come from the second one
    // alone.
    sql(QStringLiteral("DELETE FROM CueData"));
    const auto thread = importXml(document(kSpot + kCueStack, "Tracking"), options);
    ASSERT_FALSE(thread->Error());
    EXPECT_EQ(one(QStringLiteral("SELECT ParameterEffect1, ParameterTime1 FROM CueData")), QStringLiteral("stop|cue"));
}

TEST_F(Vx76StreamTest, DeviceBecomesOnePatchRow)
{
    const QByteArray patch = R"(<patch><devices><device channel="012" device_type="7" name="Spot" manufacturer="M">
        <dimmer address="5" universe="3" _host="h2"><intensity preheat="10" curve="lin"/><meta><position>Truss</position></meta></dimmer>
        <location_3D><orientation rotate="10" spin="20" tilt="30"/><position x="1" y="2" z="3"/></location_3D>
        <focus><reverse_tilt/></focus>
      </device></devices></patch>)";
    const auto thread = importXml(document(patch), only(&Vx76ImportOptions::ImportPatch));
    ASSERT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
    // Channel "012" is stored as 12. The three angles change places on the way: RotationX takes
    // tilt (30), RotationY takes rotate (10) and RotationZ takes spin (20). The file has
    // reverse_tilt alone, so DMXTiltInv is "Yes" while DMXPanInv and Swap stay empty.
    EXPECT_EQ(one(QStringLiteral("SELECT Channel, FixtureTypeID, Type, IntensityDMXAddress, IntensityDMXUniverse, IntensityHost, "
                                 "Preheat, DimmerCurve, Location, RotationX, RotationY, RotationZ, LocationX, DMXTiltInv, "
                                 "DMXPanInv, Swap, TypeManufacturer FROM Patch")),
              QStringLiteral("12|7|Spot|5|3|h2|10|lin|Truss|30|10|20|1|Yes|||M"));
    EXPECT_EQ(thread->ImportCounts().PatchDevicesImported, 1);
}

// A cue inside a cue takes the outer cue's place and is saved at its own end;
// the outer end then has no record. In a stack that is imported the import
// fails there rather than leave the outer cue out without a word; in a stack
// that is not imported it goes on. The analysis counts both cues.
TEST_F(Vx76StreamTest, ACueInsideACueFailsTheImportOnlyInAStackThatIsImported)
{
    // The outer cue has a fade before the inner cue and a wait after it. That shows whether its
    // values leak into the inner record, and it puts further elements at a point where no cue
    // record is open.
    const QByteArray xml
        = document("<stacks><stack num=\"1\" label1=\"One\"><cue num=\"1\" label=\"Outer\"><cue_time fade=\"3\"/>"
                   "<cue num=\"2\" label=\"Inner\"/><wait time=\"4\"/></cue><cue num=\"3\"/></stack>"
                   "<stack num=\"2\" label1=\"Two\"><cue num=\"7\"/></stack></stacks>");
    const Vx76AnalysisResult analysis = analyse(writeFile(QStringLiteral("show.xml"), xml));
    ASSERT_EQ(analysis.AnalysisStacks.size(), 2u);
    EXPECT_EQ(analysis.AnalysisStacks[0].CueCount, 3);
    struct Case {
        QStringList stacks;
        bool fails;
        QStringList stored;
    };
    // With stack 1 chosen, cue 2 is saved at its own end tag with an empty FadeTime, so the outer
    // fade of 3 is not carried over. The outer end tag then fails the run, and cue 3 and stack 2
    // are not stored. With stack 2 alone, the same nesting is passed over and cue 7 arrives.
    const std::vector<Case> cases{
        {{"1", "2"}, true, {"One|2|Inner|"}},
        {{"2"}, false, {"Two|7||"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stacks.join(',').toStdString());
        // One case must not see the rows of the one before it, as the whole table is compared.
        sql(QStringLiteral("DELETE FROM CueList"));
        const auto thread = importXml(xml, everything(c.stacks));
        EXPECT_EQ(thread->Error(), c.fails) << thread->ErrorMessage().toStdString();
        if (c.fails) {
            EXPECT_TRUE(thread->ErrorMessage().startsWith("NilObjectException - ")) << thread->ErrorMessage().toStdString();
        }
        EXPECT_EQ(rows("SELECT SequenceID, CueNumber, Name, FadeTime FROM CueList ORDER BY rowid"), c.stored);
    }
}

// Each meta field takes the last run of text read while it is open: a field
// inside another leaves the outer one its own later text. A run that a chunk
// edge cuts is kept whole.
TEST_F(Vx76StreamTest, EachMetaFieldTakesTheLastTextReadWhileItIsOpen)
{
    // Puts the meta fields under a control element, with the closing tags in a fixed order that
    // toNote below relies on.
    const auto device = [](const QByteArray& meta) {
        return "<patch><devices><device channel=\"1\"><control universe=\"1\" address=\"1\"><meta>" + meta
               + "</meta></control></device></devices></patch>";
    };
    // The note's text starts before byte 100,000 and ends after it.
    const QByteArray head = "<?xml version=\"1.0\"?>\n<vx76 control_type=\"Intensity\"><!--";
    // Cuts the closing tags off again so that the note is left open for the long text. The string
    // measured must equal the tail that the lambda adds; a change to one needs the same change to
    // the other.
    const QByteArray toNote = "-->" + device("<note>").chopped(int(strlen("</meta></control></device></devices></patch>")));
    // The padding makes the note's text start at byte 99,990. "First half" is 10 bytes long, so
    // the chunk edge falls directly behind it and the rest comes with the next chunk.
    const QByteArray cut = head + QByteArray(99990 - head.size() - toNote.size(), 'x') + toNote
                           + "First half and second half</note></meta></control></device></devices></patch></vx76>";
    // In "y||x" the tag keeps its "x" while the note, which was open around it, ends with the
    // later "y". In "||T" an empty note must not pick up the text of the tag before it, and the
    // loose text in front of the position must not end up in any field.
    const std::vector<std::pair<QByteArray, const char*>> cases{
        {document(device("<note>N</note><position>P</position><tag>T</tag>")), "N|P|T"},
        {document(device("<note><tag>x</tag>y</note>")), "y||x"},
        {document(device("<tag>T</tag><note/>")), "||T"},
        {document(device("loose text<position>P</position>")), "|P|"},
        {cut, "First half and second half||"},
    };
    for (const auto& [xml, expected] : cases) {
        SCOPED_TRACE(expected);
        const auto thread = importXml(xml, only(&Vx76ImportOptions::ImportPatch));
        ASSERT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
        EXPECT_EQ(one(QStringLiteral("SELECT PatchNote, Location, Tag FROM Patch")), QString::fromLatin1(expected));
    }
}

TEST_F(Vx76StreamTest, ReplaceEmptiesEveryKindAndMergeOnlyTheImportedOnes)
{
    // Starts from the same state for both imports: one row in each table, but three in PresetData,
    // one for each preset type. QString::arg fills both places marked %1 with the type.
    const auto seed = [this] {
        sql(QStringLiteral(
            "DELETE FROM Patch; DELETE FROM Groups; DELETE FROM CueList; DELETE FROM CueData; DELETE FROM PresetData"));
        sql(QStringLiteral("INSERT INTO Patch (UUID, Channel) VALUES ('P1', 1)"));
        sql(QStringLiteral("INSERT INTO Groups (UUID, GroupID) VALUES ('G1', '1')"));
        sql(QStringLiteral("INSERT INTO CueList (UUID, CueNumber) VALUES ('C1', '1')"));
        sql(QStringLiteral("INSERT INTO CueData (UUID, CueNumber) VALUES ('D1', '1')"));
        for (const char* type : {"Preset", "Color", "Beam"})
            sql(QStringLiteral("INSERT INTO PresetData (UUID, PresetType) VALUES ('%1', '%1')").arg(QLatin1String(type)));
    };
    const QString path = writeFile(QStringLiteral("empty.xml"), document({}));
    seed();
    // No kind is chosen for import here, yet ReplaceData empties all five tables. The file has no
    // records, so nothing is written back that could hide a row left over.
    Vx76ImportOptions replace;
    replace.ReplaceData = true;
    ASSERT_FALSE(import(path, replace)->Error());
    for (const char* table : {"Patch", "Groups", "CueList", "CueData", "PresetData"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)), 0) << table;

    // Without ReplaceData the chosen kinds decide: Patch is emptied even though the file brings no
    // device, while the presets and groups stay.
    seed();
    ASSERT_FALSE(import(path, only(&Vx76ImportOptions::ImportPatch))->Error());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Patch")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PresetData")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Groups")), 1);
}

// With the file's rows: the patch device here.
TEST_F(Vx76StreamTest, ControlTypeOfTheFileIsStored)
{
    const QByteArray patch = R"(<patch><devices><device channel="1" device_type="7" name="Spot"/></devices></patch>)";
    // The type is stored in lower case, and an empty attribute falls back to "intensity".
    for (const auto& [type, stored] : std::vector<std::pair<QByteArray, QString>>{{"TRACKING", "tracking"}, {"", "intensity"}}) {
        ASSERT_FALSE(importXml(document(patch, type), only(&Vx76ImportOptions::ImportPatch))->Error());
        EXPECT_EQ(one(QStringLiteral("SELECT ConsoleDataControlType, ConsoleDataFormat FROM VersionInfo WHERE rowID = 1")),
                  stored + QStringLiteral("|6"))
            << type.constData();
    }
}

TEST_F(Vx76StreamTest, SectionsInAnyOrderGiveTheSameRows)
{
    const QByteArray groups
        = R"(<referenced_data><groups><group num="4" label1="G"><stored>1 2</stored></group></groups></referenced_data>)";
    const auto rowsAfter = [&](const QByteArray& body) {
        // The tables are cleared before both runs, so rows left from the first order cannot make
        // the second look right.
        sql(QStringLiteral("DELETE FROM Patch; DELETE FROM Groups; DELETE FROM CueList; DELETE FROM CueData"));
        EXPECT_FALSE(importXml(document(body), everything({"2"}))->Error());
        return QStringList{rows(QStringLiteral("SELECT Channel, Type FROM Patch")).join(';'),
                           rows(QStringLiteral("SELECT GroupID, Mode FROM Groups")).join(';'),
                           rows(QStringLiteral("SELECT SequenceID, CueNumber FROM CueList")).join(';'),
                           rows(QStringLiteral("SELECT Channel, FixtureType, NumParameters FROM CueData")).join(';')};
    };
    const QStringList forward = rowsAfter(kSpot + groups + kCueStack);
    EXPECT_EQ(rowsAfter(kCueStack + groups + kSpot), forward);
    // Pins one real value, because two empty results would also be equal. It also shows that the
    // fixture type is found when the stacks come before the patch.
    EXPECT_EQ(forward[3], QStringLiteral("12|Spot|3"));
}

TEST_F(Vx76StreamTest, PresetsAndPalettesBecomeOneRowPerFixture)
{
    // Covers the shapes that could upset the row count: a fixture without parameters, a preset
    // element used as a reference within a parameter, and a palette whose fixture has a channel
    // and a device type.
    const QByteArray refs = R"(<referenced_data>
      <presets><preset num="12.7" label2="B">
        <fixture chan="5" _type="Spot"><param pnum="1" pval="50" _label="Dim"><dynamic type="Sine" rate="5" size="10" orientation="Left"/></param></fixture>
        <fixture chan="6" _type="Spot"/>
      </preset>
      <preset num="3"><fixture chan="7"><param pval="1" _label="Col"><preset num="9" _label="Red"/></param></fixture>
                      <fixture chan="8"><param pval="2" _label="Col"/></fixture></preset></presets>
      <colors><color num="4"><fixture device_type="9" chan="44" _type="Wash"><param pval="1" _label="Red"><dynamic type="X"/></param></fixture></color></colors>
    </referenced_data>)";
    const auto thread = importXml(document(refs), everything());
    ASSERT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
    // The number 12.7 is kept whole as PresetID and cut to 12 in PresetIDNumber. The fixture on
    // channel 6 has no parameters but still gets a row, with a count of 0.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT PresetIDNumber, PresetName, Channel, Mode, NumParameters, ParameterEffect1 FROM PresetData "
                            "WHERE PresetID = '12.7' ORDER BY Channel")),
        (QStringList{QStringLiteral("12|B|5|0|1|Type:Sine\tRate:5\tSize:10\tOrientation:Left\t"),
                     QStringLiteral("12|B|6|0|0|")}));
    // A value's preset reference inside a preset is no new preset.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PresetData WHERE PresetID = '3'")), 2);
    // A palette row is kept by device type: the 9 goes into ConsoleFixtureID, and Channel is 0 in
    // spite of chan="44". The dynamic inside the parameter leaves ParameterEffect1 empty here,
    // unlike in the preset above.
    EXPECT_EQ(
        one(QStringLiteral("SELECT PresetType, Channel, ConsoleFixtureID, FixtureType, Mode, ParameterEffect1 FROM PresetData "
                           "WHERE PresetID = '4'")),
        QStringLiteral("Color|0|9|Wash|1|"));
    // Presets are counted by element and not by row: two presets give four rows but a count of 2.
    EXPECT_EQ(thread->ImportCounts().PresetsImported, 2);
    EXPECT_EQ(thread->ImportCounts().ColorPalettesImported, 1);
}

TEST_F(Vx76StreamTest, GroupsKeepTheirChannelsArrangementAndRules)
{
    // Group 1 has manual parts that take precedence over its stored text "x". Group 2 has an
    // automatic arrangement, and group 3 has rules with a status filter placed after they end.
    // Group 4 has plain channels of type None and no arrangement at all.
    const QByteArray groups = R"(<referenced_data><groups>
      <group num="1"><channels><stored>x</stored></channels><arrangement><manual>
        <group_part index="1">1 2 3</group_part><group_part index="2">10</group_part>
        <group_part index="3"></group_part><group_part index="4">7</group_part></manual></arrangement></group>
      <group num="2"><stored/><arrangement><automatic each="" total="" order="x" allocation="a" direction="d"/></arrangement></group>
      <group num="3"><rules operator="and"><rule modifier="not"><channels verb="v" type="t"/><status_filter verb="sv" type="st" data="sd"/></rule>
        </rules><status_filter verb="stray"/></group>
      <group num="4"><channels type="None"><stored>1 2</stored></channels></group>
    </groups></referenced_data>)";
    const auto thread = importXml(document(groups), only(&Vx76ImportOptions::ImportGroups));
    ASSERT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
    // An empty part still gets its heading, as "Division:3" shows, so the numbering has no hole.
    // The filter behind the rules of group 3 adds nothing to its rule text. Group 4 is written
    // with an automatic arrangement whose fields are all blank.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT GroupID, Mode, Channel_List, Arrangement, Rule FROM Groups ORDER BY GroupID")),
        (QStringList{QStringLiteral("1|Stored|Division:1\tC1\tC2\tC3\rDivision:2\tC10\rDivision:3\rDivision:4\tC7\r|Manual|"),
                     QStringLiteral("2|Stored||Automatic-Total:-Order:x-Allocation:a-Direction:d|"),
                     QStringLiteral("3|Rules|||and-Rule-Modifier:not-Verb:v-Type:t-Verb:sv-Type:st-Data:sd"),
                     QStringLiteral("4|None|Division:1\tC1\tC2\r|Automatic-Total:-Order:-Allocation:-Direction:|")}));
    EXPECT_EQ(thread->ImportCounts().GroupsImported, 4);
}

// The handlers get every element name as the file writes it and claim it
// whatever its letter case: the rows are those of the same file in lower case,
// and the names the debug log shows are the file's own.
TEST_F(Vx76StreamTest, ElementNamesInAnyLetterCaseAreClaimedAndLoggedAsWritten)
{
    const QString body = QStringLiteral(R"(<Referenced_Data><GROUPS><Group num="3"><Rules operator="and"><Rule modifier="not">
        <Status_Filter verb="sv" type="st" data="sd"/></Rule></Rules></Group></GROUPS></Referenced_Data>
      <Stacks><Stack num="2" label1="A"><Cue num="1"><Cue_Data><Fixture chan="12">
        <Param pnum="1" pval="10" _label="Pan"><Time fade="2"><TRACK/></Time><Dynamic type="Sine"><Track/></Dynamic></Param>
        <PARAM pnum="2" pval="20" _label="Tilt"><Color_Palette num="4" _label="Red"/><Track/></PARAM>
      </Fixture></Cue_Data></Cue></Stack></Stacks>)");
    QString lower = body;
    // Matches the opening of a tag and its name, so the lowering leaves attribute names and values
    // such as "Pan" as they are.
    const QRegularExpression tag(QStringLiteral("</?[A-Za-z_]+"));
    for (auto m = tag.globalMatch(body); m.hasNext();) {
        const QRegularExpressionMatch match = m.next();
        // The positions come from body but are used on lower. This works because lowering these
        // ASCII names does not change their length.
        lower.replace(match.capturedStart(), match.capturedLength(), match.captured().toLower());
    }
    auto tables = [this] {
        return (rows(QStringLiteral("SELECT GroupID, Mode, Rule FROM Groups"))
                + rows(QStringLiteral("SELECT SequenceID, CueNumber FROM CueList"))
                + rows(QStringLiteral("SELECT Channel, NumParameters, ParameterName1, ParameterTime1, ParameterEffect1, "
                                      "ParameterName2, ParameterValue2, ParameterPreset2 FROM CueData")))
            .join(QLatin1Char('\n'))
            .toStdString();
    };
    ASSERT_FALSE(importXml(document(lower.toUtf8(), "Tracking"), everything({QStringLiteral("2")}))->Error());
    const std::string expected = tables();
    // Makes sure the baseline holds a real rule before it is compared with anything. The rule has
    // no channels element, so its first Verb and Type are blank and the filter's values follow.
    EXPECT_NE(expected.find("Rule-Modifier:not-Verb:-Type:-Verb:sv"), std::string::npos) << expected;
    // Begins after the lower-case import, so the names found in the log can come from the
    // mixed-case run alone.
    DebugLog::Capture debug;
    const auto thread = importXml(document(body.toUtf8(), "Tracking"), everything({QStringLiteral("2")}));
    ASSERT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
    // No table is cleared between the two imports, so equal text also means that the second run
    // replaced the rows of the first instead of adding to them.
    EXPECT_EQ(tables(), expected);
    for (const char* line :
         {"Vx76XML_GroupRuleHandler:StartElement - Rule", "Vx76XML_GroupRuleHandler:StartElement - Status_Filter",
          "Vx76XML_GroupRuleHandler:EndElement - Status_Filter", "Vx76XML_GroupRuleHandler:EndElement - Rule"})
        EXPECT_TRUE(debug.contains(QString::fromLatin1(line))) << line;
}

TEST_F(Vx76StreamTest, TextCutByAChunkEdgeIsKeptWhole)
{
    // The note's text starts before byte 100,000 and ends after it.
    const QByteArray start = "<?xml version=\"1.0\"?>\n<vx76 control_type=\"Intensity\"><stacks><stack num=\"1\"><!--";
    const QByteArray noteStart = "--><cue num=\"1\"><note>";
    // As the text starts at byte 99,990, "First half" ends the first chunk and " and second half"
    // opens the second. A handler that kept just the latest piece of text would store the second
    // part alone.
    const QByteArray xml = start + QByteArray(99990 - start.size() - noteStart.size(), 'x') + noteStart
                           + "First half and second half</note></cue></stack></stacks>"
                             "<referenced_data><groups><group num=\"5\"><channels type=\"None\"><stored>1 2</stored>"
                             "<stored>3</stored></channels></group></groups></referenced_data></vx76>";
    const int at = int(xml.indexOf("First half"));
    ASSERT_LT(at, 100000);
    // The text is 26 bytes long. The two checks together make sure that it really lies across the
    // edge, should the markup before it change.
    ASSERT_GT(at + 26, 100000);
    const auto thread = importXml(xml, everything({"1"}));
    ASSERT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
    EXPECT_EQ(one(QStringLiteral("SELECT InfoText FROM CueList")), QStringLiteral("First half and second half"));
    // Several stored texts of one group are one list.
    EXPECT_EQ(one(QStringLiteral("SELECT Channel_List FROM Groups")), QStringLiteral("Division:1\tC1\tC2\tC3\r"));
}

// The row counts every entry of a fixture; the slots above 100 are not stored,
// and an intensity among them still gives the dimmer slot and level.
TEST_F(Vx76StreamTest, CueDataCountsEveryParameterAndStoresTheFirstHundred)
{
    // Gives 101 ordinary parameters, P1 to P101, and then an intensity, which becomes entry 102.
    QByteArray fixture = "<fixture chan=\"1\">";
    for (int p = 1; p <= 101; ++p)
        fixture += "<param pval=\"" + QByteArray::number(p) + "\" _label=\"P" + QByteArray::number(p) + "\"/>";
    fixture += "<int val=\"50\"/></fixture>";
    const auto thread = importXml(
        document("<stacks><stack num=\"1\"><cue num=\"1\"><cue_data>" + fixture + "</cue_data></cue></stack></stacks>"),
        everything({"1"}));
    ASSERT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
    // The count and the dimmer slot are both 102, beyond the last stored slot, and the level of 50
    // is still kept. "P100" shows that slot 100 itself is filled.
    EXPECT_EQ(
        one(QStringLiteral("SELECT NumParameters, DimmerParameterNumber, DimmerLevelTracked, ParameterName100 FROM CueData")),
        QStringLiteral("102|102|50|P100"));
    // Leaving out the slots above the limit is not reported in the import log.
    EXPECT_FALSE(ctx.log->Text().contains(QStringLiteral("parameters"))) << ctx.log->Text().toStdString();
}
