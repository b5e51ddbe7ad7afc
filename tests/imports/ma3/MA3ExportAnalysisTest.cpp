/*
 * Tests how grandMA3 XML exports are recognised before an import. First come the parts on their
 * own: file name tests, the version number, the rewriter that makes attribute names legal XML, and
 * the reader that takes a document piece by piece. The MA3Analysis tests then write whole files
 * and let DetermineMA3XMLFileData classify them, which yields a record or, on an error, none and
 * some log lines. A last test covers the progress object that collects the log text.
 */
#include "../ShowFixture.h"

#include "imports/ma3/MA3ImportProgress.h"
#include "imports/ma3/MA3_XML.h"
#include "imports/ma3/modMA3Import.h"
#include "imports/vx76/XMLReaderPlus.h"
#include "platform/runtime/DebugLog.h"

namespace {

struct NameCase {
    QString file;
    bool result;
    QString first, second;
};

TEST(MA3FileNames, SequenceAndStageNamesGiveNumberAndName)
{
    // The name is cut at underscores: the third piece is the number, and everything after it is
    // joined again as the name. The extension is taken off the name only, so a file without a name
    // piece gives the number 12.xml. A wrong second piece returns false but still fills both
    // outputs.
    const std::vector<NameCase> cases{
        {"orv_sequence_12_Intro_Part_2.xml", true, "12", "Intro_Part_2"},
        {"ORV_Sequence_3_Intro.XML", true, "3", "Intro"},
        {"orv_sequence_12.xml", true, "12.xml", ""},
        {"orv_seq_1_A.xml", false, "1", "A"},
        {"orv_sequence_12_Main Show.xml", true, "12", "Main Show"},
    };
    for (const NameCase& c : cases) {
        // The preset text would show an output that was left unwritten.
        QString number = "keep", name = "keep";
        EXPECT_EQ(MA3_XML::IsSequenceFile(c.file, number, name), c.result) << c.file.toStdString();
        EXPECT_EQ(number, c.first) << c.file.toStdString();
        EXPECT_EQ(name, c.second) << c.file.toStdString();
    }
    // With only two pieces there is no number to write, so the old one stays, while the name is
    // cleared. Callers can't rely on both outputs being fresh after a true result.
    QString number = "old", name = "old";
    EXPECT_TRUE(MA3_XML::IsStageFile("orv_stage", number, name));
    EXPECT_EQ(number, "old");
    EXPECT_EQ(name, "");
    EXPECT_TRUE(MA3_XML::IsStageFile("orv_stage_2_Main_Rig.xml", number, name));
    EXPECT_EQ(number, "2");
    EXPECT_EQ(name, "Main_Rig");
}

TEST(MA3FileNames, FixtureTypeNamesDropEitherExtension)
{
    for (const QString& file : {QStringLiteral("orv_fixturetype_7_Spot.pxml"), QStringLiteral("orv_fixturetype_7_Spot.xml")}) {
        QString number, name;
        EXPECT_TRUE(MA3_XML::IsFixtureTypeFile(file, number, name)) << file.toStdString();
        EXPECT_EQ(number, "7");
        EXPECT_EQ(name, "Spot");
    }
    QString number = "7", name = "Spot";
    // As every name test, a piece that is not there is not checked (nor written).
    EXPECT_TRUE(MA3_XML::IsFixtureTypeFile("orv", number, name));
    EXPECT_EQ(number, "7");
    EXPECT_EQ(name, "");
    EXPECT_FALSE(MA3_XML::IsFixtureTypeFile("orv_sequence_7_Spot.xml", number, name));
}

TEST(MA3FileNames, PresetNamesGivePoolAndPresetNumber)
{
    QString pool, poolName, preset = "9";
    // With six pieces the last is the preset number and those between it and the pool form the
    // pool name.
    EXPECT_TRUE(MA3_XML::IsPresetFile("orv_preset_4_All_Colors_12.xml", pool, poolName, preset));
    EXPECT_EQ(pool, "4");
    EXPECT_EQ(poolName, "All_Colors");
    EXPECT_EQ(preset, "12");

    // With four pieces no preset number is written, yet the extension is still cut from whatever
    // the argument held, so 9.xml becomes 9. The pool name, in turn, keeps its extension.
    preset = "9.xml";
    EXPECT_TRUE(MA3_XML::IsPresetFile("orv_preset_4_Gobo.xml", pool, poolName, preset));
    EXPECT_EQ(poolName, "Gobo.xml");
    EXPECT_EQ(preset, "9");
    EXPECT_FALSE(MA3_XML::IsPresetFile("orv_stage_4_Gobo_1.xml", pool, poolName, preset));
}

TEST(MA3DataVersion, FoldsIntoOneNumber)
{
    const std::vector<std::pair<QString, int64_t>> cases{
        {"1.8.8.2", 1882}, {"1.9.3.3", 1933}, {"2.0", 2000},    {"2", 2000},        {"7", 7000},
        {"2.1", 2100},     {"", 0},           {"1.2.3.4.5", 0}, {"1.10.0.0", 2000}, {"1.x.2", 1020},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(MA3_XML::DataVersionToInteger(text), value) << text.toStdString();
}

TEST(MA3ChunkRewriter, RewritesEveryOccurrenceAlsoAcrossPieces)
{
    // An XML name may not begin with a digit, so these attributes get an underscore in front
    // before the reader sees them. The first two pieces end inside a name, so the rewriter must
    // hold such an ending back until the next piece. The lone 3 at the very end could also start a
    // name; the last call has to release it unchanged.
    MA3_XML::ChunkRewriter rewriter;
    QByteArray out = rewriter.Feed("<F 3DSelectable=\"1\" 3dvisible=\"0\" a=\"3DSel", false);
    out += rewriter.Feed("ectable\" 3", false);
    out += rewriter.Feed("DVisible=\"1\"/> 3", true);
    EXPECT_EQ(out, QByteArray("<F _3DSelectable=\"1\" _3dvisible=\"0\" a=\"_3DSelectable\" _3DVisible=\"1\"/> 3"));
}

// Turns each callback into one string, so a single list comparison checks both content and order.
// A missing Name attribute shows as empty brackets, and text of white space alone is left out.
class RecordingHandler : public XMLReaderHandler {
public:
    QStringList events;
    void StartDocument() override { events << "doc"; }
    void EndDocument() override { events << "/doc"; }
    void StartElement(const QString& name, const XMLAttributeList& attributes) override
    {
        events << name + "[" + attributes.Value("Name") + "]";
    }
    void EndElement(const QString& name) override { events << "/" + name; }
    void Characters(const QString& text) override
    {
        if (!text.trimmed().isEmpty())
            events << "'" + text + "'";
    }
};

TEST(MA3StreamingReader, ACharacterCutAtAPieceEdgeStaysWhole)
{
    const QByteArray doc = QStringLiteral("<GMA3><Stage Name=\"Bühne\">ü</Stage></GMA3>").toUtf8();
    // In UTF-8 the ü takes two bytes and C3 is the first, so the cut falls between them, inside
    // the Name value.
    const qsizetype cut = doc.indexOf("\xC3") + 1;
    XMLReaderPlus reader;
    auto handler = std::make_shared<RecordingHandler>();
    reader.Handler = handler;
    reader.Parse(doc.left(cut), false);
    reader.Parse(doc.mid(cut), true);
    EXPECT_EQ(handler->events,
              (QStringList{"doc", "GMA3[]", QStringLiteral("Stage[Bühne]"), QStringLiteral("'ü'"), "/Stage", "/GMA3", "/doc"}));
}

TEST(MA3StreamingReader, MalformedOrTruncatedTextRaisesWithItsLine)
{
    XMLReaderPlus reader;
    reader.Parse(QByteArray("<GMA3>\n<Sequence>\n"), false);
    try {
        reader.Parse(QByteArray("</Stage>"), false);
        FAIL() << "no exception";
    } catch (const XmlReaderException& e) {
        EXPECT_EQ(e.LineNumber(), 3);
        EXPECT_FALSE(e.message().isEmpty());
    }
    // The text is well formed as far as it goes; only the true in the second call, which marks the
    // end, turns the open elements into an error.
    XMLReaderPlus truncated;
    truncated.Parse(QByteArray("<GMA3><Seq"), false);
    EXPECT_THROW(truncated.Parse(QByteArray("uence>"), true), XmlReaderException);
}

class MA3Analysis : public ImportShowTest {
protected:
    std::shared_ptr<CMA3XMLAnalysisInfo> analyse(const QString& name, const QByteArray& bytes)
    {
        return MA3_XML::DetermineMA3XMLFileData(writeFile(name, bytes));
    }
};

TEST_F(MA3Analysis, TheFirstElementInsideTheRootDecides)
{
    struct Case {
        QString file;
        QByteArray bytes;
        bool isMA3;
        QString version;
        int64_t versionInteger;
        QString type, name, guid;
        bool supported;
    };
    // A stage takes its name from the file name when it has no Name attribute, and its Guid is not
    // taken over. An element in lower case is reported in its usual spelling, as preset becomes
    // Preset. In c.xml the unsupported Info comes first and decides, whatever follows. GMA3 need
    // not be the root, as g.xml shows, and an empty file still gives a record.
    const std::vector<Case> cases{
        {"a.xml", "<GMA3 DataVersion=\"1.9.3.3\"><Sequence Name=\"Main\" Guid=\"G1\"/></GMA3>", true, "1.9.3.3", 1933, "Sequence",
         "Main", "G1", true},
        {"orv_stage_2_Main_Rig.xml", "<GMA3 DataVersion=\"1.9.3.3\"><Stage Guid=\"X\"/></GMA3>", true, "1.9.3.3", 1933, "Stage",
         "Main_Rig", "", true},
        {"stage.xml", "<GMA3><Stage/></GMA3>", true, "", 0, "Stage", "", "", true},
        {"orv_stage_2_Main_Rig.xml", "<GMA3><Stage Name=\"Own\"/></GMA3>", true, "", 0, "Stage", "Own", "", true},
        {"b.xml", "<GMA3 DataVersion=\"2\"><preset Name=\"P\" Guid=\"G\"/></GMA3>", true, "2", 2000, "Preset", "P", "G", true},
        {"c.xml", "<GMA3><Info/><Sequence Name=\"S\"/></GMA3>", true, "", 0, "Info", "", "", false},
        {"d.xml", "<GMA3><Presets/></GMA3>", true, "", 0, "Presets", "", "", false},
        {"e.xml", "<GMA3 DataVersion=\"1.2\"/>", true, "1.2", 1200, "", "", "", false},
        {"f.xml", "<Other><Sequence Name=\"S\"/></Other>", false, "", 0, "", "", "", false},
        {"g.xml", "<Other><GMA3><Sequence Name=\"Deep\"/></GMA3><Stage/></Other>", true, "", 0, "Sequence", "Deep", "", true},
        {"h.xml", "", false, "", 0, "", "", "", false},
    };
    for (const Case& c : cases) {
        const auto info = analyse(c.file, c.bytes);
        ASSERT_TRUE(info) << c.bytes.constData();
        EXPECT_EQ(info->FileName, c.file);
        EXPECT_EQ(info->IsMA3Data, c.isMA3) << c.bytes.constData();
        EXPECT_EQ(info->DataVersion, c.version) << c.bytes.constData();
        EXPECT_EQ(info->DataVersionAsInteger, c.versionInteger) << c.bytes.constData();
        EXPECT_EQ(info->FirstNodeDataType, c.type) << c.bytes.constData();
        EXPECT_EQ(info->FirstNodeDataName, c.name) << c.bytes.constData();
        EXPECT_EQ(info->FirstNodeDataGUID, c.guid) << c.bytes.constData();
        EXPECT_EQ(info->ImportSupported, c.supported) << c.bytes.constData();
    }
}

TEST_F(MA3Analysis, AnErrorAnywhereGivesNoRecordAndLogsTheReadersLines)
{
    DebugLog::Capture log;
    QByteArray bytes = "<GMA3 DataVersion=\"1.9\"><Sequence Name=\"S\">";
    for (int i = 0; i < 30000; ++i)
        bytes += "<Cue No=\"1\" 3DSelectable=\"1\" 3DVisible=\"0\"/>\n";
    bytes += "<Cue No=\"2\" No=\"3\"/></Sequence></GMA3>";
    // Makes sure that the file is read in several pieces and the error lies far behind the element
    // that already settled the type.
    ASSERT_GT(bytes.size(), 3 * MA3_XML::kChunkBytes);
    EXPECT_FALSE(analyse("late.xml", bytes));
    ASSERT_EQ(log.lines().size(), 3);
    EXPECT_TRUE(log.lines().at(0).startsWith("XmlReaderException - Error Number = "));
    EXPECT_TRUE(log.lines().at(1).startsWith("XmlReaderException - Message = "));
    EXPECT_EQ(log.lines().at(2), "XmlReaderException - Current Line Number = 30001");
}

// A grandMA3 document the file leaves open is an export cut short; text that
// holds no grandMA3 document is classed as before, closed or not.
TEST_F(MA3Analysis, AnExportCutShortGivesNoRecord)
{
    DebugLog::Capture log;
    EXPECT_FALSE(analyse("cut.xml", "<GMA3 DataVersion=\"1.9\"><Sequence Name=\"S\"><Cue No=\"1\"/>"));
    EXPECT_EQ(log.lines().filter("XmlReaderException - ").size(), 3);
    const auto other = analyse("other.xml", "<Other><Sequence Name=\"S\"/>");
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->IsMA3Data);
}

TEST_F(MA3Analysis, AMissingOrUnreadableFileGivesNoRecord)
{
    DebugLog::Capture log;
    // An empty path and a missing file take different ways out: the first logs a fixed text, the
    // second the error raised on opening.
    EXPECT_FALSE(MA3_XML::DetermineMA3XMLFileData(QString()));
    EXPECT_EQ(log.lines(), QStringList{"MA3_XML.DetermineMA3XMLFileData - Open file failed."});
    log.clear();
    EXPECT_FALSE(MA3_XML::DetermineMA3XMLFileData(dir.filePath("missing.xml")));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().at(0).startsWith("IOException - "));
}

TEST_F(MA3Analysis, HandlerTraceLinesAppearOnlyWithHandlerLogging)
{
    DebugLog::Capture log;
    const QByteArray bytes = "<GMA3 DataVersion=\"1.9.3.3\"><Macro/></GMA3>";
    analyse("m.xml", bytes);
    EXPECT_TRUE(log.lines().isEmpty());
    // The switch is not tied to one analysis, so it is turned off again at once; left on, it would
    // add trace lines to later analyses in this process.
    modMA3Import::SetHandlerLogging(true);
    analyse("m.xml", bytes);
    modMA3Import::SetHandlerLogging(false);
    EXPECT_EQ(log.lines(), (QStringList{"MA3XML_AnalysisDefaultHandler.StartElement - GMA3", "grandMA3 DataVersion: 1.9.3.3",
                                        "grandMA3 DataVersion (Integer): 1933",
                                        "MA3XML_AnalysisDataTypeHandler.StartElement - Unhandled Node - Macro",
                                        "MA3XML_AnalysisDefaultHandler.EndElement - GMA3"}));
}

TEST(MA3ImportProgressState, LogTextAddsALinePerCallAndSettersOnlyStore)
{
    MA3ImportProgress progress;
    EXPECT_EQ(progress.state.Line1(), "");
    EXPECT_EQ(progress.state.ProgressValue(), 0);
    progress.SetLine2("a");
    progress.SetLine2("b");
    progress.SetProgressMaximum(5);
    progress.SetProgressValue(9);
    // An empty text still adds a line, hence the leading line end in the expected log. The value 9
    // above the maximum of 5 is stored as given, not clamped.
    progress.LogText("");
    progress.LogText("x is not a grandMA3 XML file.");
    EXPECT_EQ(progress.state.Line2(), "b");
    EXPECT_EQ(progress.state.ProgressValue(), 9);
    EXPECT_EQ(progress.state.LogTextSoFar(), "\nx is not a grandMA3 XML file.\n");
}

} // namespace
