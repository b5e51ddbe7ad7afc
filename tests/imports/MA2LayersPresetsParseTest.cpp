/*
 * Runs small hand-written grandMA2 exports through MA2_ProcessLayers and MA2_ProcessPresets and
 * checks what they leave on the shared session. Layers become entries in mMA2PatchItems. Presets
 * become records in mPresetDataItems, and how they are split depends on whether their values are
 * given by channel, by channel type or by attribute. The type a preset record carries comes from
 * the file name rather than the XML, so the last test checks that mapping on its own, without a
 * session.
 */
#include "MA2TestSupport.h"

#include "imports/ma2/CMA2PatchItem.h"
#include "imports/ma2/CMA2PresetItem.h"
#include "imports/ma2/modMA2.h"
#include "platform/files/XmlDoc.h"
#include "records/presets/CPresetData.h"

using namespace modMA2;

namespace {

class MA2Layers : public MA2ParseTest {};

TEST_F(MA2Layers, OneItemPerFixtureWithItsPatchAndPosition)
{
    // The literal is split after \x07 because a hex escape takes in every hex digit that follows
    // it: joined up, the 1 of "Spot 1" would become part of the escape. Element names vary in case
    // on purpose (layer, FIXTURE, Fixture).
    const QString text = QStringLiteral(
        "<MA><Info showfile=\"Tour 2026\"/><Layers><Fixture name=\"stray\"/>"
        "<layer name=\"Front\"><FIXTURE name=\"Spot \x07"
        "1\" channel_id=\"12.9\" fixture_id=\"101\">"
        "<FixtureType name=\"Mac\"><No>4</No></FixtureType>"
        "<SubFixture pan_invert=\"true\" swapPanTilt=\"false\"><Patch><Address>1</Address></Patch>"
        "<AbsolutePosition><Location x=\"1.5\" y=\"2\" z=\"3\"/><Rotation x=\"90\"/></AbsolutePosition></SubFixture>"
        "<SubFixture tilt_invert=\"true\"><Patch><PatchItem><A>513</A><B>514</B></PatchItem><Address>9</Address></Patch>"
        "</SubFixture></FIXTURE>"
        "<Fixture fixture_id=\"7\"><FixtureType name=\"Dim\"><No>1</No><No>2</No></FixtureType></Fixture>"
        "</layer></Layers></MA>");
    ASSERT_EQ(MA2_ProcessLayers(*session, text), ParseStatus::Parsed);
    // Items are counted per fixture, not per SubFixture: the first fixture has two of those and
    // still makes one item. The "stray" fixture lies outside any layer and makes none.
    ASSERT_EQ(session->mMA2PatchItems.size(), 2u);
    const CMA2PatchItem& a = *session->mMA2PatchItems[0];
    EXPECT_EQ(a.DeviceGroup, QStringLiteral("Front"));
    // The control character is dropped from the name and nothing takes its place.
    EXPECT_EQ(a.Name, QStringLiteral("Spot 1"));
    // A decimal channel number is cut, not rounded: "12.9" gives 12.
    EXPECT_EQ(a.Channel, 12);
    EXPECT_EQ(a.Fixture, 101);
    EXPECT_EQ(a.Type, QStringLiteral("Mac"));
    EXPECT_EQ(a.FixtureTypeID, 4);
    // Addresses of all subfixtures are joined by spaces in document order: 1 from the first, then
    // 513 and 514 from the second's PatchItem. The plain Address 9 beside that PatchItem is left
    // out.
    EXPECT_EQ(a.DMXAddress, QStringLiteral("1 513 514"));
    // The invert and swap flags are those of the last SubFixture. The second one has no
    // pan_invert, so the "true" of the first is replaced by an empty string.
    EXPECT_EQ(a.DMXPanInv, QString());
    EXPECT_EQ(a.DMXTiltInv, QStringLiteral("true"));
    EXPECT_EQ(a.Swap, QString());
    // Unlike the flags, the position of the first SubFixture stays, as the second has no
    // AbsolutePosition to replace it.
    EXPECT_EQ(a.LocationX, QStringLiteral("1.5"));
    EXPECT_EQ(a.RotationX, QStringLiteral("90"));
    // A missing coordinate stays empty, so it can be told from a real 0.
    EXPECT_EQ(a.RotationY, QString());
    const CMA2PatchItem& b = *session->mMA2PatchItems[1];
    EXPECT_EQ(b.Type, QStringLiteral("Dim"));
    // Two No elements give no usable type number: the result is 0, neither 1 nor 2.
    EXPECT_EQ(b.FixtureTypeID, 0);
    EXPECT_EQ(b.Channel, 0);
    EXPECT_EQ(productionFileName(), QStringLiteral("Tour 2026"));

    // A second parse on the same session replaces the items of the first instead of adding to
    // them, even when it finds no layers.
    ASSERT_EQ(MA2_ProcessLayers(*session, QStringLiteral("<MA><Layers/></MA>")), ParseStatus::Parsed);
    EXPECT_TRUE(session->mMA2PatchItems.empty());
}

TEST_F(MA2Layers, LayersUnderTheRootReadLikeLayersInALayersElementInRootOrder)
{
    // Fixture B has neither channel, type nor address, so its expected line "Front|B|0|2||0|"
    // shows the defaults: 0 for numbers, empty for text.
    const QString front = QStringLiteral("<Layer name=\"Front\"><Fixture name=\"A\" fixture_id=\"1\" channel_id=\"11\">"
                                         "<FixtureType name=\"Spot\"><No>3</No></FixtureType><SubFixture><Patch>"
                                         "<Address>1.001</Address></Patch></SubFixture></Fixture>"
                                         "<Fixture name=\"B\" fixture_id=\"2\"/></Layer>");
    const QString back = QStringLiteral("<layer name=\"Back\"><Fixture name=\"C\" fixture_id=\"3\"/></layer>");
    const QString info = QStringLiteral("<Info showfile=\"Tour\"/>");
    const struct {
        const char* what;
        QString body;
        // One string per expected patch item: layer name, fixture name, channel, fixture number,
        // type name, type number and address, joined by '|'.
        QStringList items;
    } cases[] = {
        {"wrapped",
         info + "<Layers>" + front + back + "</Layers>",
         {"Front|A|11|1|Spot|3|1.001", "Front|B|0|2||0|", "Back|C|0|3||0|"}},
        {"under the root", info + front + back, {"Front|A|11|1|Spot|3|1.001", "Front|B|0|2||0|", "Back|C|0|3||0|"}},
        {"both, in root order",
         back + "<Layers>" + front + "</Layers>" + info + "<Layer name=\"Side\"/>" + "<LAYERS>" + back + "</LAYERS>",
         {"Back|C|0|3||0|", "Front|A|11|1|Spot|3|1.001", "Front|B|0|2||0|", "Back|C|0|3||0|"}},
    };
    // All cases share one session, so each also depends on the parse dropping the items of the
    // case before. In the last case the Back layer occurs twice and is listed twice, with no
    // merging by name, and the empty Side layer adds nothing.
    for (const auto& c : cases) {
        ASSERT_EQ(MA2_ProcessLayers(*session, "<MA>" + c.body + "</MA>"), ParseStatus::Parsed) << c.what;
        QStringList items;
        for (const auto& item : session->mMA2PatchItems)
            items << QStringList{item->DeviceGroup,
                                 item->Name,
                                 QString::number(item->Channel),
                                 QString::number(item->Fixture),
                                 item->Type,
                                 QString::number(item->FixtureTypeID),
                                 item->DMXAddress}
                         .join('|');
        EXPECT_EQ(items, c.items) << c.what;
        EXPECT_EQ(productionFileName(), QStringLiteral("Tour")) << c.what;
    }
}

class MA2Presets : public MA2ParseTest {
protected:
    // Wraps the presets in a minimal export. The default file name makes them color presets, which
    // is where the "4.Color" of the records comes from.
    ParseStatus parse(const QString& presets, const QString& file = QStringLiteral("orv_presets_color_4.xml"))
    {
        return MA2_ProcessPresets(*session, QStringLiteral("<MA><Info showfile=\"P\"/>") + presets + QStringLiteral("</MA>"),
                                  MA2_GetPresetTypeFromFileName(file));
    }
    const CPresetData& record(size_t i) { return *session->mPresetDataItems.at(i); }
};

TEST_F(MA2Presets, PresetsByChannelCarryTheirTypeNumberAndHandles)
{
    // Only channel 101 with fixture 1 is patched. Channel 102 is left out so that the second
    // record has no fixture type to find.
    addFixtureType(2, QStringLiteral("Wash"), QStringLiteral("Ext"), {QStringLiteral("COLOR1")}, {{101, 1}});
    ASSERT_EQ(parse(QStringLiteral("<Preset index=\"41\" name=\"Warm\" SpecialUse=\"S\"><Values><Channels>"
                                   "<PresetValue Value=\"50\" x=\"1\"><Channel channel_id=\"101\" fixture_id=\"1\" "
                                   "attribute_name=\"DIM\"/>"
                                   "<Handle name=\"Red\"><No>1</No><No>4</No><No>7</No></Handle>"
                                   "<Channel channel_id=\"101\" fixture_id=\"1\" attribute_name=\"COLOR1\"/></PresetValue>"
                                   "<PresetValue Value=\"9\"><Channel channel_id=\"102\" fixture_id=\"1\" "
                                   "attribute_name=\"DIM\"/></PresetValue>"
                                   "</Channels></Values><Other/></Preset>")),
              ParseStatus::Parsed);
    // One record per channel: both attributes of 101 share the first, 102 gets the second.
    ASSERT_EQ(session->mPresetDataItems.size(), 2u);
    const CPresetData& r = record(0);
    EXPECT_EQ(r.PresetType, QStringLiteral("4.Color"));
    // The ID is the index plus one, 41 giving 42, while PresetIndex keeps the number as read.
    EXPECT_EQ(r.PresetID, QStringLiteral("42"));
    EXPECT_EQ(r.PresetIDNumber, 42);
    EXPECT_EQ(r.PresetIndex, 41);
    EXPECT_EQ(r.PresetName, QStringLiteral("Warm"));
    EXPECT_EQ(r.SpecialUse, QStringLiteral("S"));
    EXPECT_EQ(r.Mode, 0);
    EXPECT_EQ(r.Channel, 101);
    EXPECT_EQ(r.FixtureType, QStringLiteral("Wash Ext"));
    EXPECT_EQ(r.NumParameters, 2);
    QString name, value, nested;
    // Parameters are numbered from 1, in the order of their Channel elements.
    r.GetParameters(1, name, value, nested);
    EXPECT_EQ(value, QStringLiteral("50"));
    EXPECT_EQ(nested, QStringLiteral("false"));
    r.GetParameters(2, name, value, nested);
    // A Handle applies to the channels after it: DIM comes before it and keeps 50, COLOR1 gets the
    // handle. Of its numbers 1, 4 and 7 the first is left out of the text.
    EXPECT_EQ(value, QStringLiteral("(4.7) Red"));
    EXPECT_EQ(nested, QStringLiteral("true"));
    EXPECT_EQ(record(1).Channel, 102);
    // An unpatched channel still gets its record, with an empty fixture type and one error line.
    EXPECT_EQ(record(1).FixtureType, QString());
    record(1).GetParameters(1, name, value, nested);
    EXPECT_EQ(value, QString()); // a lone Value attribute is not read
    EXPECT_EQ(progress.errors, QStringList{QStringLiteral("ERROR ! Could not get fixture type for channel/fixture : 102/1")});
}

TEST_F(MA2Presets, GlobalPresetsMakeOneItemPerRunOfFixtureTypes)
{
    // arg() replaces both places of %1, so type 3 comes with module M3.
    const QString channelType = QStringLiteral("<ChannelType fixture_type=\"%1\" module=\"M%1\" attribute=\"A\"/>");
    ASSERT_EQ(parse(QStringLiteral("<Preset index=\"0\" preset_mode=\"global\"><Values><ChannelTypes>"
                                   "<PresetValue Value=\"1\" y=\"\">")
                    + channelType.arg(3) + channelType.arg(5) + channelType.arg(3)
                    + QStringLiteral("</PresetValue></ChannelTypes></Values></Preset>")),
              ParseStatus::Parsed);
    // The types run 3, 5, 3, and every change starts a new item. The last 3 does not rejoin the
    // first, so there are three items, not two.
    ASSERT_EQ(session->mPresetDataItems.size(), 3u);
    EXPECT_EQ(record(0).Mode, 1);
    EXPECT_EQ(record(0).Channel, 0);
    EXPECT_EQ(record(0).FixtureType, QStringLiteral("3"));
    EXPECT_EQ(record(0).AttributeModule, QStringLiteral("M3"));
    EXPECT_EQ(record(1).FixtureType, QStringLiteral("5"));
    EXPECT_EQ(record(2).FixtureType, QStringLiteral("3"));
}

TEST_F(MA2Presets, UniversalPresetsGatherEveryAttributeInOneItem)
{
    QString attributes;
    // With DIM and COLOR1 these make 103 attributes, more than a record can hold.
    for (int i = 1; i <= 101; ++i)
        attributes += QStringLiteral("<Attribute name=\"X%1\"/>").arg(i);
    ASSERT_EQ(parse(QStringLiteral("<Preset index=\"2\" preset_mode=\"Universal\"><Values><Attributes>"
                                   "<PresetValue Value=\"7\" a=\"\"><Attribute name=\"DIM\"/>"
                                   "<Handle name=\"Red\"><No>21</No><No>4</No><No>7</No></Handle>"
                                   "<Attribute name=\"COLOR1\"/></PresetValue>"
                                   "<PresetValue>")
                    + attributes + QStringLiteral("</PresetValue></Attributes></Values></Preset>")),
              ParseStatus::Parsed);
    ASSERT_EQ(session->mPresetDataItems.size(), 1u);
    const CPresetData& r = record(0);
    EXPECT_EQ(r.Mode, 2);
    // The parsed item holds 101 names, but the record made from it stops at 100 parameters.
    EXPECT_EQ(session->mMA2PresetItems.at(0)->ParameterNameArray.size(), 101);
    EXPECT_EQ(r.NumParameters, 100);
    QString name, value, nested;
    r.GetParameters(1, name, value, nested);
    EXPECT_EQ(value, QStringLiteral("7"));
    EXPECT_EQ(nested, QStringLiteral("false"));
    r.GetParameters(2, name, value, nested);
    EXPECT_EQ(value, QStringLiteral("(4.7) Red"));
    EXPECT_EQ(nested, QStringLiteral("true"));
    // The 101st entry is not stored, and that goes without a line.
    EXPECT_TRUE(progress.lines.filter(QStringLiteral("PRESET DATA")).isEmpty()) << progress.lines.join('\n').toStdString();
}

TEST(MA2PresetType, ComesFromTheFileName)
{
    // Known names bring their own number and spelling, whatever number the file has: dimmer_10
    // gives "1.Dimmer". Other names keep the file's, as in "12.special". Parts are counted from
    // the front, so a_b_c gives "b.a" and drops the c, and a name without such parts has nothing
    // before the dot.
    const std::pair<const char*, const char*> cases[] = {
        {"orv_presets_color_4.xml", "4.Color"},
        {"orv_presets_dimmer_10.xml", "1.Dimmer"},
        {"ORV_PRESETS_ALL_0.XML", "0.All"},
        {"orv_presets_special_12.xml", "12.special"},
        {"orv_presets_special_12", "12.special"},
        {"orv_presets_a_b_c.xml", "b.a"},
        {"show.xml", ".show"},
    };
    for (const auto& [file, type] : cases)
        EXPECT_EQ(MA2_GetPresetTypeFromFileName(QLatin1String(file)), QLatin1String(type)) << file;
}

} // namespace
