/*
 * Feeds pieces of MA3 XML to a reader and checks the records that the handler chain builds from
 * them. The reader passes its events to a root handler, which keeps the path of open elements and,
 * inside a GMA3 element, chains a data type handler that fills a sequence or preset record. Such a
 * record lives just as long as its element is open, so the tests feed a text that stops early,
 * look at the record through the chain, and sometimes feed the end afterwards.
 */
#include "imports/ma3/CMA3Phaser.h"
#include "imports/ma3/MA3XML_DataTypeHandler.h"
#include "imports/ma3/MA3XML_DefaultHandler.h"
#include "imports/ma3/modMA3Import.h"
#include "imports/ma3/modMA3XMLElementPath.h"
#include "imports/vx76/XMLReaderPlus.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"

#include <gtest/gtest.h>

namespace {

// Handler logging on for one test.
struct HandlerLogging {
    // The switch is global, so the destructor sets it back, also when an ASSERT leaves the test
    // early.
    HandlerLogging() { modMA3Import::SetHandlerLogging(true); }
    ~HandlerLogging() { modMA3Import::SetHandlerLogging(false); }
};

// A parse with no import behind it: the handlers fill their records, nothing is saved.
struct Parse {
    XMLReaderPlus reader;
    std::shared_ptr<MA3XML_DefaultHandler> root;

    // Null stands for the absent import. The file name still matters: number and name come from it
    // where the XML gives none.
    explicit Parse(const QString& fileName) : root(std::make_shared<MA3XML_DefaultHandler>(fileName, nullptr))
    {
        reader.Handler = root;
    }
    // False means that more input may follow, so a text can stop inside open elements and the next
    // call goes on from there.
    void feed(const QByteArray& text) { reader.Parse(text, false); }
    // Null when nothing of this type is chained below the root, so callers assert it first. The
    // root keeps ownership.
    MA3XML_DataTypeHandler* dataType() const { return dynamic_cast<MA3XML_DataTypeHandler*>(root->NextHandler.get()); }
};

TEST(MA3ElementPath, KnowsTheParentAndWhatIsOpen)
{
    modMA3XMLElementPath path;
    path.Push("GMA3");
    EXPECT_EQ(path.ParentElement(), "");
    path.Push("DependencyExport");
    path.Push("Preset");
    EXPECT_EQ(path.ParentElement(), "DependencyExport");
    EXPECT_TRUE(path.IsElementOpen("dependencyexport"));
    EXPECT_TRUE(path.IsElementOpen("Preset"));
    // A pop with a name that is not open does not throw; popping an empty path, as at the end of
    // this test, does.
    path.Pop("Other");
    path.Pop("DependencyExport");
    EXPECT_FALSE(path.IsElementOpen("DependencyExport"));
    path.Clear();
    EXPECT_THROW(path.Pop("GMA3"), OutOfBoundsException);
}

TEST(MA3HandlerChain, TheRootFollowsEveryElementAndTakesGMA3AnywhereInAnyCase)
{
    HandlerLogging on;
    DebugLog::Capture log;
    Parse parse("x.xml");
    parse.feed("<Other><a/><gma3 DataVersion=\"2.0.1.1\"><b>");
    EXPECT_EQ(parse.root->Path().OpenElements(), (QStringList{"Other", "gma3", "b"}));
    ASSERT_TRUE(parse.root->InfoObject);
    EXPECT_EQ(parse.root->InfoObject->FileName, "x.xml");
    EXPECT_EQ(log.lines().mid(0, 2),
              (QStringList{"MA3XML_DefaultHandler.StartElement - gma3", "GMA3 Data Version: 2.0.1.1(2011)"}));
    parse.feed("</b></gma3>");
    EXPECT_FALSE(parse.root->InfoObject);
    EXPECT_FALSE(parse.root->NextHandler);
    parse.feed("</Other>");
    EXPECT_TRUE(parse.root->Path().OpenElements().isEmpty());
}

TEST(MA3HandlerChain, ASequenceTakesItsNumberByVersionAndItsCuesAndParts)
{
    HandlerLogging on;
    DebugLog::Capture log;
    Parse parse("orv_sequence_12_Main_Show.xml");
    parse.feed("<GMA3 DataVersion=\"1.7.2.3\"><Info/><Sequence Number=\"5\" AutoStart=\"YES\" Tracking=\" yes\">"
               "<Cue No=\" 2 \" Name=\" n \" Assert=\"true\" Lock=\"1\"><x/><Part Preset3Delay=\"2\" Foo=\"bar\" "
               "CmdDelay=\"0.5\" Preset3Fade=\"1\" PresetX=\"9\"><Part/></Part></Cue>"
               "<Part Name=\"outside\"/><Cue/>");
    MA3XML_DataTypeHandler* handler = parse.dataType();
    ASSERT_TRUE(handler);
    ASSERT_TRUE(handler->SequenceObject);
    // s and part refer into the record that the last feed releases, so nothing may read them after
    // it.
    const CMA3Sequence& s = *handler->SequenceObject;
    EXPECT_EQ(s.Number, "5");
    EXPECT_EQ(s.Name, "Main_Show");
    EXPECT_TRUE(s.AutoStart);
    // Flags are compared untrimmed, so the leading blank makes this false. The cue number below is
    // trimmed, the cue name is not.
    EXPECT_FALSE(s.Tracking);
    ASSERT_EQ(s.Cues.size(), 2u);
    EXPECT_EQ(s.Cues[0]->Number, "2");
    EXPECT_EQ(s.Cues[0]->Name, " n ");
    EXPECT_TRUE(s.Cues[0]->Assert);
    EXPECT_FALSE(s.Cues[0]->Lock);
    // Neither the Part nested in a Part nor the one between the cues is collected.
    ASSERT_EQ(s.Cues[0]->Parts.size(), 1u);
    const CMA3CuePart& part = *s.Cues[0]->Parts[0];
    EXPECT_EQ(part.CmdDelay, "0.5");
    EXPECT_EQ(part.Cmd, "");
    // Delay and fade of group 3 share one entry, whichever comes first. PresetX names no group
    // number: it adds no entry and is not logged as unhandled.
    ASSERT_EQ(part.PresetTiming.size(), 1u);
    EXPECT_EQ(part.PresetTiming[0]->PresetFeatureGroup, 3);
    EXPECT_EQ(part.PresetTiming[0]->FadeTime, "1");
    EXPECT_EQ(part.PresetTiming[0]->DelayTime, "2");
    EXPECT_TRUE(s.Cues[1]->Parts.empty());
    EXPECT_TRUE(log.contains("Unhandled Attribute Index:1 Key:Foo Value:bar"));
    EXPECT_FALSE(log.contains("Key:PresetX"));

    // The data type handler itself stays valid here, because GMA3 is still open.
    parse.feed("</Sequence>");
    EXPECT_FALSE(handler->SequenceObject);
    EXPECT_FALSE(handler->NextHandler);
}

TEST(MA3HandlerChain, OnlyTheFirstDataTypeElementIsTaken)
{
    // Text, expected type, expected number. 1722 is not above the limit, so the file's 12 stays,
    // while 1723 lets the 9 in; an empty Number keeps 12 too. DependencyExport does not count as a
    // data type, so Presets after it is taken.
    const std::vector<std::tuple<QByteArray, QString, QString>> cases{
        {"<GMA3 DataVersion=\"1.7.2.2\"><Preset Number=\"9\" Name=\"P\"><Sequence/>", "Preset", "12"},
        {"<GMA3 DataVersion=\"1.7.2.3\"><Preset Number=\"9\" Name=\"P\">", "Preset", "9"},
        {"<GMA3 DataVersion=\"1.7.2.3\"><Preset Number=\"\" Name=\"P\">", "Preset", "12"},
        {"<GMA3><Stage><Preset/>", "Stage", ""},
        {"<GMA3><DependencyExport/><Presets><Preset/>", "Presets", ""},
    };
    for (const auto& [text, type, number] : cases) {
        Parse parse("orv_preset_4_Color_12.xml");
        parse.feed(text);
        ASSERT_TRUE(parse.dataType()) << text.constData();
        EXPECT_EQ(parse.dataType()->XMLImportType(), type) << text.constData();
        if (type == QLatin1String("Preset")) {
            ASSERT_TRUE(parse.dataType()->PresetObject);
            EXPECT_EQ(parse.dataType()->PresetObject->Number, number) << text.constData();
        }
    }
}

TEST(MA3HandlerChain, PhasersInsideADependencyExportAreNotCollected)
{
    Parse parse("orv_preset_4_Color_12.xml");
    // Phaser 0 lies outside PresetData and 3 inside the export, so neither is taken. Phaser 4
    // shows that collecting resumes once the export has ended.
    parse.feed("<GMA3><Preset Name=\"P\"><Phaser ID=\"0\"/><PresetData><Phaser ID=\"1\" Selective=\"true\"><Step Function=\"F\"/>"
               "<Step/></Phaser><phaser ID=\"2\"/></PresetData><DependencyExport><Preset><PresetData><Phaser ID=\"3\"/>"
               "</PresetData></Preset></DependencyExport><PresetData><Phaser ID=\"4\"/></PresetData>");
    ASSERT_TRUE(parse.dataType() && parse.dataType()->PresetObject);
    const auto& phasers = parse.dataType()->PresetObject->Phasers;
    ASSERT_EQ(phasers.size(), 3u);
    EXPECT_EQ(phasers[0]->ID, "1");
    EXPECT_EQ(phasers[0]->Selective, "true");
    ASSERT_EQ(phasers[0]->Steps.size(), 2u);
    EXPECT_EQ(phasers[0]->Steps[0]->FunctionParameter, "F");
    EXPECT_EQ(phasers[1]->ID, "2");
    EXPECT_EQ(phasers[2]->ID, "4");
}

// Phaser after phaser, each record holds its own element's attributes as written: a
// value the last element had, one it lacked, an empty one, one in other letter case,
// names differing only in case (not read), and steps landing in their own phaser.
TEST(MA3HandlerChain, EveryPhaserAndStepHoldsItsOwnAttributesAsWritten)
{
    Parse parse("orv_preset_4_Color_1.xml");
    parse.feed("<GMA3><Preset Name=\"P\"><PresetData>"
               "<Phaser IDType=\"0\" ID=\"1\" Attribute=\"COLOR1\" Selective=\"true\"><Step Function=\"1\" Absolute=\"50\" "
               "AbsolutePhys=\"7\"/><Step Function=\"1\" Absolute=\"60\"/></Phaser>"
               "<Phaser IDType=\"0\" ID=\"2\" Attribute=\"COLOR1\"><Step Function=\"1\" Absolute=\"50\"/></Phaser>"
               "<Phaser ID=\"3\" Attribute=\"\" Selective=\"TRUE\" idtype=\"1\"><Step absolute=\"9\" Function=\"\"/></Phaser>"
               "<Phaser IDType=\"0\" ID=\"2\" Attribute=\"COLOR1\" Selective=\"true\"/>");
    ASSERT_TRUE(parse.dataType() && parse.dataType()->PresetObject);
    // A reference to the live list, which the last feed of this test extends to five.
    const auto& phasers = parse.dataType()->PresetObject->Phasers;
    struct Expected {
        QString idType, id, attribute, selective;
        std::vector<QStringList> steps; // Function, Absolute, AbsolutePhys
    };
    // In the third phaser idtype and absolute are in the wrong case and stay empty, while
    // Selective keeps its spelling, being text and not a flag. A missing and an empty attribute
    // look alike here, as Qt compares null and empty strings as equal.
    const Expected expected[] = {
        {"0", "1", "COLOR1", "true", {{"1", "50", "7"}, {"1", "60", ""}}},
        {"0", "2", "COLOR1", "", {{"1", "50", ""}}},
        {"", "3", "", "TRUE", {{"", "", ""}}},
        {"0", "2", "COLOR1", "true", {}},
    };
    ASSERT_EQ(phasers.size(), std::size(expected));
    for (size_t i = 0; i < phasers.size(); ++i) {
        const CMA3Phaser& p = *phasers[i];
        const Expected& e = expected[i];
        EXPECT_EQ(p.IDType, e.idType) << i;
        EXPECT_EQ(p.ID, e.id) << i;
        EXPECT_EQ(p.Attribute, e.attribute) << i;
        EXPECT_EQ(p.Selective, e.selective) << i;
        EXPECT_TRUE(p.AbsPreset.isEmpty()) << i;
        ASSERT_EQ(p.Steps.size(), e.steps.size()) << i;
        for (size_t s = 0; s < p.Steps.size(); ++s) {
            EXPECT_EQ(p.Steps[s]->FunctionParameter, e.steps[s][0]) << i << "/" << s;
            EXPECT_EQ(p.Steps[s]->Absolute, e.steps[s][1]) << i << "/" << s;
            EXPECT_EQ(p.Steps[s]->AbsolutePhys, e.steps[s][2]) << i << "/" << s;
        }
    }
    // The steps belong to their phasers only: a later phaser's step does not reach an earlier one.
    parse.feed("<Phaser ID=\"5\"><Step Function=\"2\"/></Phaser></PresetData>");
    ASSERT_EQ(phasers.size(), 5u);
    EXPECT_EQ(phasers[3]->Steps.size(), 0u);
    ASSERT_EQ(phasers[4]->Steps.size(), 1u);
    EXPECT_EQ(phasers[4]->Steps[0]->FunctionParameter, "2");
}

} // namespace
