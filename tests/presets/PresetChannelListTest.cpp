/*
 * Drives the preset data view over a test show and checks its channel grid and its source list.
 * Selecting a source list item starts a run whose messages pass through a recording handler to the
 * view, which fills the grid; the helpers pump events until the run ends, and then the tests read
 * headings, cells, tags and styles. Other tests call InitView and inspect the tree it builds. Show
 * rows and the console format have to be in place before the selection or InitView that is meant
 * to see them.
 */
#include "PresetUseFixture.h"

#include "commands/CDocumentPreferences.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "common/modAppGlobals.h"
#include "platform/desktop/AppCursor.h"
#include "platform/runtime/DebugLog.h"
#include "platform/widgets/FGSourceList.h"
#include "platform/runtime/Task.h"
#include "presets/data/IPresetDataDocument.h"
#include "presets/data/cntPresetData.h"
#include "support/PictureChecks.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <random>

namespace {

// The members are public so that a test can change the format or the types between two runs of the
// same view.
class ListDocument : public IPresetDataDocument {
public:
    // Starts as Eos; the tests switch to 4 for GrandMA2, 6 for Vx76 and further formats as they
    // need them.
    int64_t format = 3;
    std::shared_ptr<SQLiteDatabase> show;
    std::shared_ptr<CTrackedCueData> tracked;
    std::shared_ptr<CDocumentPreferences> prefs = std::make_shared<CDocumentPreferences>();
    int64_t GetConsoleDataFormat() const override { return format; }
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return show; }
    std::shared_ptr<CTrackedCueData> TrackedCueData() const override { return tracked; }
    // Feeds the preset branch of the source list. Tests of the channel branch can leave it empty,
    // because the types under a channel are expected from the stored rows.
    QStringList types;
    std::shared_ptr<CDocumentPreferences> DocumentPreferences() const override { return prefs; }
    QStringList PresetTypeArray() const override { return types; }
};

// The list by preset, run on the view's task with a recording of its messages.
class PresetChannelListTest : public PresetUseFixture {
protected:
    cntPresetData view;
    // Borrowed from the view, which is given ownership in SetUp; use it only while the view still
    // holds this document.
    ListDocument* doc = nullptr;
    QStringList messages;

    void SetUp() override
    {
        // The base fixture goes first because its show and tracked data are handed to the document
        // below.
        PresetUseFixture::SetUp();
        auto d = std::make_unique<ListDocument>();
        d->show = show;
        d->tracked = tracked;
        // Taken before the move, after which d is null.
        doc = d.get();
        view.SetDocument(std::move(d));
        view.taskViewUpdate()->SetUpdateUIHandler([this](const QVariantMap& m) {
            // A QVariantMap keeps its keys sorted, so for a message with several keys just the
            // alphabetically first would be recorded.
            const QString key = m.firstKey();
            QString entry = key;
            if (key == "RowData") {
                // A cell is recorded with its column and text, so "Yes" in column 0 becomes
                // "RowData 0=Yes".
                const auto cell = m.first().value<CUIRowData>();
                entry += QString(" %1=%2").arg(cell.Column).arg(cell.CellText);
            } else if (!m.first().isNull()) {
                // A message with a null value, such as NewRow, is recorded as its bare key.
                entry += " " + m.first().toString();
            }
            messages << entry;
            // Passing the message on lets the view act on it, so the grid that the tests read is
            // filled by the same messages they record.
            view.taskViewUpdate_UpdateUI(m);
        });
        // Parameter columns are on by default here; a test that wants the short grid has to switch
        // them off itself.
        view.ckbxShowParameters()->setChecked(true);
    }
    // Processes events in slices of up to 5 ms so that the run can deliver its messages to this
    // thread. After 3 seconds it gives up and fails, so a run that hangs cannot block the whole
    // suite.
    void waitIdle()
    {
        QElapsedTimer t;
        t.start();
        while (view.IsRunInProgress() && t.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_FALSE(view.IsRunInProgress());
    }
    // With tags, an entry reads "name|tag"; an item with no tag ends in a bare bar, as in "(0) |".
    QStringList children(const FGSourceListItemPtr& item, bool withTags = false)
    {
        QStringList out;
        for (size_t i = 0; i < item->ChildCount(); ++i)
            out << item->Child(i)->Name + (withTags ? "|" + item->Child(i)->Tag.toString() : QString());
        return out;
    }
    // Builds a small BY PRESET branch by hand instead of through InitView, so a test decides the
    // item's label and tag itself. Rows, format and preferences must be set before the call,
    // because the selection inside it starts the run.
    void listPreset(const QString& type, const QString& name, const QString& tag)
    {
        FGSourceList& list = *view.sourceListPresets();
        list.Clear();
        list.AppendSection("BY PRESET", true, false);
        auto typeItem = std::make_shared<FGSourceListItem>();
        typeItem->Name = type;
        typeItem->Tag = "PresetParent";
        list.AppendItem(typeItem, "BY PRESET", -1, -1);
        auto preset = std::make_shared<FGSourceListItem>();
        preset->Name = name;
        preset->Tag = tag;
        list.AppendItem(preset, "BY PRESET", 0, -1);
        // Cleared just before the selection, so that message checks see this run and nothing from
        // an earlier one.
        messages.clear();
        list.SelectItem(preset);
        QElapsedTimer t;
        t.start();
        // The loop ends at once if no run is marked as in progress, so it relies on SelectItem
        // having marked it before returning.
        while (view.IsRunInProgress() && t.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_FALSE(view.IsRunInProgress());
    }
    QStringList headings()
    {
        QStringList h;
        for (int64_t c = 0; c < view.listPresetChannel()->Cols(); ++c)
            h << view.listPresetChannel()->Heading(c);
        return h;
    }
    QStringList rowTexts(int64_t row)
    {
        QStringList cells;
        for (int64_t c = 0; c < view.listPresetChannel()->Cols(); ++c)
            cells << view.listPresetChannel()->CellText(row, c);
        return cells;
    }
};

TEST_F(PresetChannelListTest, EosPresetListsItsChannelsInOrderWithTheirUse)
{
    // Inserted as 3, 1, 2 so that the expected order 1, 2, 3 cannot come from the order of
    // insertion.
    for (int channel : {3, 1, 2})
        addPreset({{"Channel", channel},
                   {"PresetType", "Color Palette"},
                   {"PresetID", "12"},
                   {"PresetName", "Red"},
                   {"NumParameters", 1},
                   {"ParameterName1", "Color"},
                   {"ParameterValue1", QString("v%1").arg(channel)}});
    // Shares ID 12 but has another type; it would be a fourth row if the listing matched on the ID
    // alone.
    addPreset({{"Channel", 4}, {"PresetType", "Focus Palette"}, {"PresetID", "12"}});
    // Channel 1 uses the preset at level 50 and shows "Yes", channel 3 uses it just at level 0 and
    // shows "=0", and channel 2 has no tracked row and stays blank.
    addTracked({.channel = 1, .dimmer = 50, .slots = {{"ParameterPreset1", "CP 12"}}});
    addTracked({.channel = 3, .dimmer = 0, .slots = {{"ParameterPreset1", "CP 12"}}});
    listPreset("Color Palette", "(12) Red", "12");
    EXPECT_EQ(headings(), (QStringList{"Used", "Channel", "Data Type", "ID", "Color"}));
    ASSERT_EQ(view.listPresetChannel()->Rows(), 3);
    EXPECT_EQ(rowTexts(0), (QStringList{"Yes", "1", "Color Palette", "12", "v1"}));
    EXPECT_EQ(rowTexts(1), (QStringList{"", "2", "Color Palette", "12", "v2"}));
    EXPECT_EQ(rowTexts(2), (QStringList{"=0", "3", "Color Palette", "12", "v3"}));
    EXPECT_EQ(view.listPresetChannel()->RowTag(0).toString(), "Red");
    EXPECT_EQ(view.mChannelGrid_ChannelColumn, 1);
    // Column 0 is the Used column, so 0 can stand for a column that the grid does not have.
    EXPECT_EQ(view.mChannelGrid_FixtureColumn, 0);
    EXPECT_EQ(view.listPresetChannel()->ColumnWidth(0), 40);

    // The progress range is set from the three rows before the first row starts, and a row gets
    // its tag before its cells. AppendRow closes a row, so it is also the last message of the run.
    EXPECT_EQ(messages.mid(0, 6),
              (QStringList{"progMax 3", "progValue 0", "progValue 1", "NewRow", "RowTag Red", "RowData 0=Yes"}));
    EXPECT_EQ(messages.last(), "AppendRow");
    EXPECT_EQ(messages.filter("progValue").last(), "progValue 3");

    // The preset is listed again because the check is on the headings of a new run; the parameter
    // column "Color" must then be gone.
    view.ckbxShowParameters()->setChecked(false);
    listPreset("Color Palette", "(12) Red", "12");
    EXPECT_EQ(headings(), (QStringList{"Used", "Channel", "Data Type", "ID"}));
}

TEST_F(PresetChannelListTest, EachFormatPicksThePresetItsOwnWay)
{
    addPreset({{"Channel", 1}, {"PresetType", "Type 4 Color"}, {"PresetID", "4.12"}, {"PresetName", "Red"}});
    addPreset({{"Channel", 2}, {"PresetType", "Color"}, {"PresetID", "99"}, {"PresetName", "Warm"}});
    doc->format = 1;
    // The tag here is the preset's name, where the Eos test passes the ID. The label says 12 but
    // the stored ID is "4.12", so comparing the two directly would find nothing.
    listPreset("Type 4 Color", "(12) Red", "Red");
    ASSERT_EQ(view.listPresetChannel()->Rows(), 1);
    // Just the first five headings are compared, which leaves anything after them open.
    EXPECT_EQ(headings().mid(0, 5), (QStringList{"Used", "Channel", "Fixture", "Data Type", "ID"}));
    doc->format = 5;
    listPreset("Color", "(99) Warm", "Warm");
    ASSERT_EQ(view.listPresetChannel()->Rows(), 1);
    // Column 1 is the channel, so "2" shows that the second record was picked and not the first.
    EXPECT_EQ(view.listPresetChannel()->CellText(0, 1), "2");
}

TEST_F(PresetChannelListTest, GrandMA2RowsCarryTheirModeAddressAndParametersUnderTheirOwnNames)
{
    doc->format = 4;
    addPreset({{"Channel", 1},
               {"Fixture", 2},
               {"Mode", 0},
               {"PresetType", "4.Color"},
               {"PresetID", "12"},
               {"NumParameters", 2},
               {"ParameterName1", "Pan"},
               {"ParameterValue1", "10"},
               {"ParameterName2", "Tilt"},
               {"ParameterValue2", "(4.3) X"},
               {"ParameterNested2", "true"}});
    // Holds the same two parameters as the first record but in swapped slots. Cells must therefore
    // be placed by name: this row has to read 30 under Pan and 20 under Tilt, not 20 and 30.
    addPreset({{"Channel", 2},
               {"Fixture", 0},
               {"Mode", 0},
               {"PresetType", "4.Color"},
               {"PresetID", "12"},
               {"NumParameters", 2},
               {"ParameterName1", "Tilt"},
               {"ParameterValue1", "20"},
               {"ParameterName2", "Pan"},
               {"ParameterValue2", "30"}});
    // The option is set in the fixture's context and in the document's preferences so that the two
    // agree.
    context.rigCheckIgnore = true;
    doc->prefs->RigCheckIgnore = true;
    // With this range in place and the option on, a use at level 50 shows "Rig" where the other
    // tests get "Yes".
    addRigCheck("1", 0, 0);
    // The reference joins the number before the full stop of "4.Color" to the ID 12, giving
    // "4.12". The row tag checked below has the same form.
    addTracked({.channel = 1, .fixture = 2, .dimmer = 50, .slots = {{"ParameterPresetID1", "4.12"}}});
    listPreset("4.Color", "(12) Red", "Red");
    EXPECT_EQ(headings(), (QStringList{"Used", "Mode", "Channel", "Fixture", "Data Type", "ID", "Pan", "Tilt"}));
    ASSERT_EQ(view.listPresetChannel()->Rows(), 2);
    EXPECT_EQ(rowTexts(0), (QStringList{"Rig", "Selective", "1", "2", "4.Color", "12", "10", "(4.3) X"}));
    EXPECT_EQ(rowTexts(1), (QStringList{"", "Selective", "2", "0", "4.Color", "12", "30", "20"}));
    EXPECT_EQ(view.listPresetChannel()->RowTag(0).toString(), "4.12");
    auto rig = view.listPresetChannel()->CellStyle(0, 0);
    auto nested = view.listPresetChannel()->CellStyle(0, 7);
    // A cell without a style of its own returns null, so both pointers are checked before they are
    // read.
    ASSERT_TRUE(rig && nested);
    EXPECT_EQ(rig->FontColor, QColor(100, 100, 100));
    // Column 7 is Tilt, which the first record holds in slot 2, the slot marked by
    // ParameterNested2. A plain value such as row 1, column 6 must have no style at all.
    EXPECT_EQ(nested->FontColor, QColor(0, 0, 255));
    EXPECT_FALSE(view.listPresetChannel()->CellStyle(1, 6));
    // The Mode column moves the channel to column 2; in the Eos grid, which has none, it is column
    // 1.
    EXPECT_EQ(view.mChannelGrid_ChannelColumn, 2);
    EXPECT_EQ(view.mChannelGrid_FixtureColumn, 3);
}

TEST_F(PresetChannelListTest, LaterRecordsAddTheirNewNamesAndRepeatsKeepOneColumn)
{
    doc->format = 4;
    addPreset({{"Mode", 2},
               {"PresetType", "4.Color"},
               {"PresetID", "12"},
               {"NumParameters", 1},
               {"ParameterName1", "Dim"},
               {"ParameterValue1", "1"}});
    // Names Dim twice, then adds Pan. Dim keeps the single column made by the first record and its
    // later value 3 replaces 2, while Pan is added at the right.
    addPreset({{"Mode", 2},
               {"PresetType", "4.Color"},
               {"PresetID", "12"},
               {"NumParameters", 3},
               {"ParameterName1", "Dim"},
               {"ParameterValue1", "2"},
               {"ParameterName2", "Dim"},
               {"ParameterValue2", "3"},
               {"ParameterName3", "Pan"},
               {"ParameterValue3", "4"}});
    listPreset("4.Color", "(12) Red", "Red");
    EXPECT_EQ(headings(), (QStringList{"Used", "Mode", "Data Type", "ID", "Dim", "Pan"}));
    ASSERT_EQ(view.listPresetChannel()->Rows(), 2);
    // Mode 2 is shown as "Universal"; the other tests here cover 0 as "Selective" and 1 as
    // "Global".
    EXPECT_EQ(rowTexts(1), (QStringList{"", "Universal", "4.Color", "12", "3", "4"}));
    // Neither record gives a channel or a fixture, so both columns are left out and their indexes
    // stay 0.
    EXPECT_EQ(view.mChannelGrid_ChannelColumn, 0);
    EXPECT_EQ(view.mChannelGrid_FixtureColumn, 0);
}

TEST_F(PresetChannelListTest, Vx76ValuesShowTheirEffect)
{
    doc->format = 6;
    addPreset({{"Channel", 5},
               {"Mode", 0},
               {"PresetType", "Color"},
               {"PresetID", "3"},
               {"FixtureType", "Spot"},
               {"NumParameters", 1},
               {"ParameterName1", "Red"},
               {"ParameterValue1", "50"},
               {"ParameterEffect1", "Sine"}});
    // The use is on channel 9, yet the row of channel 5 has to say "Yes". What the two share is
    // the fixture type Spot and the reference "CP 3".
    addTracked({.channel = 9, .dimmer = 20, .fixtureType = "Spot", .slots = {{"ParameterPresetID4", "CP 3"}}});
    listPreset("Color", "(3) Pink", "Pink");
    ASSERT_EQ(view.listPresetChannel()->Rows(), 1);
    // The effect follows its value in brackets, so 50 with Sine reads "50 (Sine)". No Mode column
    // appears, although the record has a mode.
    EXPECT_EQ(rowTexts(0), (QStringList{"Yes", "5", "Color", "3", "50 (Sine)"}));
    EXPECT_EQ(view.listPresetChannel()->RowTag(0).toString(), "CP 3");
}

TEST_F(PresetChannelListTest, TheSourceListShowsPresetTypesWithTheirPresetsAndTheChannels)
{
    doc->format = 4;
    // One preset stored for three channels; it must show up as a single child of its type.
    for (int channel : {1, 2, 3})
        addPreset(
            {{"Channel", channel}, {"PresetType", "4.Color"}, {"PresetID", "12"}, {"PresetIDNumber", 12}, {"PresetName", "Red"}});
    addPreset({{"Channel", 1}, {"PresetType", "4.Color"}, {"PresetID", "13"}, {"PresetIDNumber", 13}, {"PresetName", "Blue"}});
    // Has no PresetIDNumber, so its label falls back to "(0) Clip".
    addPreset({{"Channel", 1}, {"PresetType", "9.Video"}, {"PresetID", "1"}, {"PresetName", "Clip"}});
    // A universal preset with neither channel nor fixture. It is expected under Chan/Fix 12/3 as
    // well as in its own type.
    addPreset({{"Mode", 2},
               {"Channel", 0},
               {"Fixture", 0},
               {"PresetType", "10.Custom"},
               {"PresetID", "1"},
               {"PresetIDNumber", 1},
               {"PresetName", "All"}});
    doc->types = {"10.Custom", "4.Color", "9.Video"};
    // The four patch rows cover the ways to name an item: a fixture alone gives "Fixture 7", both
    // numbers give "Chan/Fix 12/3" and a channel alone gives "Channel 12". Channel 0 without a
    // fixture gives no item.
    insert(*show, "Patch", {{"Fixture", 7}, {"Type", "1 Spot"}});
    insert(*show, "Patch", {{"Channel", 12}, {"Fixture", 3}, {"Type", "2 Wash"}});
    insert(*show, "Patch", {{"Channel", 12}, {"Type", "2 Wash"}});
    insert(*show, "Patch", {{"Channel", 0}, {"Type", "2 Wash"}});
    // Has neither name nor ID number, so it is listed as "(0) " with an empty tag. It is also the
    // pair's own 4.Color preset.
    addPreset({{"Channel", 12}, {"Fixture", 3}, {"PresetType", "4.Color"}, {"PresetID", "14"}});
    view.InitView();

    const auto& sections = view.sourceListPresets()->Sections();
    ASSERT_EQ(sections.size(), 2u);
    auto byPreset = sections[0];
    EXPECT_EQ(children(byPreset), (QStringList{"10.Custom", "4.Color", "9.Video"}));
    EXPECT_EQ(byPreset->Child(0)->Icon, "Icon_PresetCustom.png");
    EXPECT_EQ(byPreset->Child(1)->Icon, "Icon_PresetColour.png");
    EXPECT_EQ(byPreset->Child(2)->Icon, "Icon_PresetVideo.png");
    auto color = byPreset->Child(1);
    // Counts distinct presets, not rows: Red is stored three times but counts once, with Blue and
    // the nameless one making 3.
    EXPECT_EQ(color->BadgeCount, 3);
    EXPECT_EQ(children(color, true), (QStringList{"(0) |", "(12) Red|Red", "(13) Blue|Blue"}));
    EXPECT_EQ(children(byPreset->Child(2), true), (QStringList{"(0) Clip|Clip"}));

    auto byChannel = sections[1];
    EXPECT_EQ(byChannel->Tag.toString(), "BY CHANNEL");
    EXPECT_EQ(children(byChannel), (QStringList{"Fixture 7", "Chan/Fix 12/3", "Channel 12"}));
    auto pair = byChannel->Child(1);
    EXPECT_EQ(pair->Tag.toString(), "ChannelParent");
    EXPECT_EQ(pair->Icon, "Icon_Channel.png");
    // Its own type and the universal preset's, in type order.
    EXPECT_EQ(children(pair, true), (QStringList{"10.Custom|Channel", "4.Color|Channel"}));
    EXPECT_EQ(pair->BadgeCount, 2);
    EXPECT_EQ(pair->Child(0)->Icon, "") << "a two-digit type number has no icon in this branch";

    doc->format = 3;
    doc->types = {"10 Misc", "9.Odd", "Color Palette"};
    addPreset(
        {{"Channel", 4}, {"PresetType", "Color Palette"}, {"PresetID", "5"}, {"PresetIDNumber", 5}, {"PresetName", "Warm"}});
    view.InitView();
    auto eos = view.sourceListPresets()->Sections()[0];
    EXPECT_EQ(eos->Child(0)->Icon, "Icon_PresetAll.png");
    EXPECT_EQ(eos->Child(1)->Icon, "");
    // For Eos the tag is the preset's ID, "5", whereas the GrandMA2 items above carry the name.
    EXPECT_EQ(children(eos->Child(2), true), (QStringList{"(5) Warm|5"}));
}

TEST_F(PresetChannelListTest, AChannelItemShowsTheTypesOfItsRowsWithoutAFixtureInTheConsolesOrder)
{
    insert(*show, "Patch", {{"Channel", 13}});
    // Channel 0 is a stored value and not null, so this item is named "Chan/Fix 0/101" and not
    // "Fixture 101".
    insert(*show, "Patch", {{"Channel", 0}, {"Fixture", 101}});
    addPreset({{"Channel", 13}, {"PresetType", "2.Position"}, {"PresetID", "1"}});
    // The patch rows above hold no pair 13/5, so the item "Chan/Fix 13/5" has to come from this
    // preset row.
    addPreset({{"Channel", 13}, {"Fixture", 5}, {"PresetType", "4.Color"}, {"PresetID", "2"}});
    addPreset({{"Channel", 13}, {"PresetType", "1.Dimmer"}, {"PresetID", "3"}});
    for (const char* type : {"4.Color", "10.Custom", "2.Position"})
        addPreset({{"Channel", 0}, {"Fixture", 101}, {"PresetType", type}, {"PresetID", "4"}});
    struct Case {
        int64_t format;
        const char* item;
        QStringList types;
    };
    // In formats 4 and 7 "Channel 13" takes just its rows without a fixture, so the 4.Color row of
    // fixture 5 is missing there. Types are sorted as text, which puts "10.Custom" before
    // "2.Position".
    const Case cases[] = {
        {4, "Channel 13", {"1.Dimmer", "2.Position"}},
        {7, "Channel 13", {"1.Dimmer", "2.Position"}},
        {7, "Chan/Fix 0/101", {"10.Custom", "2.Position", "4.Color"}},
        // Vx76 takes the channel's rows whatever their fixture.
        {6, "Channel 13", {"1.Dimmer", "2.Position", "4.Color"}},
        // Eos keeps the order the rows are stored in.
        {3, "Channel 13", {"2.Position", "1.Dimmer"}},
        {3, "Chan/Fix 13/5", {"4.Color"}},
    };
    // Both ways of reading the types must give the same children, so the whole table is run once
    // with each.
    for (bool perChannel : {true, false})
        for (const Case& c : cases) {
            // The assertions below repeat for each case, so a failure needs the format, item and
            // query mode to say which one it was.
            SCOPED_TRACE(QString("%1 %2 %3").arg(c.format).arg(c.item).arg(perChannel).toStdString());
            doc->format = c.format;
            view.SetPerChannelTypeQueries(perChannel);
            view.InitView();
            FGSourceListItemPtr found;
            auto byChannel = view.sourceListPresets()->Sections()[1];
            for (size_t i = 0; i < byChannel->ChildCount() && !found; ++i)
                if (byChannel->Child(i)->Name == c.item)
                    found = byChannel->Child(i);
            // Stops here if no item has that name, before the null pointer would be used below.
            ASSERT_TRUE(found);
            EXPECT_EQ(children(found), c.types);
            EXPECT_EQ(found->BadgeCount, c.types.size());
        }
}

TEST_F(PresetChannelListTest, ThePresetBranchLogsNothingForANamelessTypeOrAReadThatFails)
{
    addPreset({{"Channel", 1}, {"PresetType", "Color Palette"}, {"PresetID", "12"}, {"PresetName", "Red"}});
    // The empty type must give neither an item in the branch nor a line in the log.
    doc->types = {"", "Color Palette"};
    // The flag is global and would carry over into later tests, so its value is kept here and put
    // back at the end.
    const bool logging = modAppGlobals::DebugLogEnabled;
    modAppGlobals::DebugLogEnabled = true;
    DebugLog::Capture log;
    for (bool perChannel : {true, false}) {
        view.SetPerChannelTypeQueries(perChannel);
        view.InitView();
        auto byPreset = view.sourceListPresets()->Sections()[0];
        EXPECT_EQ(children(byPreset), QStringList{"Color Palette"});
        EXPECT_EQ(children(byPreset->Child(0)), QStringList{"(12) Red"});
    }
    EXPECT_EQ(log.lines(), QStringList());

    // Without the preset table the types stay without presets, unlogged;
    // the channel branch logs its own failed read.
    ASSERT_TRUE(show->SQLExecute("DROP TABLE PresetData"));
    for (bool perChannel : {true, false}) {
        // Cleared for each mode, so that the second pass cannot succeed on lines logged by the
        // first.
        log.clear();
        view.SetPerChannelTypeQueries(perChannel);
        view.InitView();
        auto byPreset = view.sourceListPresets()->Sections()[0];
        ASSERT_EQ(byPreset->ChildCount(), 1u);
        EXPECT_EQ(byPreset->Child(0)->BadgeCount, 0);
        // The two fragments that must be absent belong to the reads of the preset branch; the one
        // that must be present belongs to the channel branch.
        EXPECT_FALSE(log.contains("PresetType = ?")) << log.lines().join("\n").toStdString();
        EXPECT_FALSE(log.contains("PresetIDNumber, PresetName FROM")) << log.lines().join("\n").toStdString();
        EXPECT_TRUE(log.contains("SELECT DISTINCT Channel, Fixture FROM PresetData")) << log.lines().join("\n").toStdString();
    }
    modAppGlobals::DebugLogEnabled = logging;
}

// What the list draws beside an entry: the pixels of its icon at 1x, or a null image for none.
QImage shownPicture(FGSourceList& list, const FGSourceListItemPtr& item)
{
    // Asking the list for the icon tests the picture it really loads, and not just the file name
    // held in the item.
    const QIcon icon = list.ItemIcon(item);
    return icon.isNull() ? QImage() : IconPixels(icon, QSize(16, 16), 1);
}

TEST_F(PresetChannelListTest, EveryPoolOfAGrandMA2ShowShowsItsOwnPictureInBothBranches)
{
    struct Pool {
        const char* type;
        const char* byPreset;  // picture of the type item
        // Null means that the child must have no icon at all.
        const char* byChannel; // picture of the channel's child; none for a two-digit pool
    };
    const Pool pools[] = {
        {"0.All", "Icon_PresetAll", "Icon_PresetAll"},
        {"1.Dimmer", "Icon_PresetDimmer", "Icon_PresetDimmer"},
        {"2.Position", "Icon_PresetPanTilt", "Icon_PresetPanTilt"},
        {"3.Gobo", "Icon_PresetGobo", "Icon_PresetGobo"},
        {"4.Color", "Icon_PresetColour", "Icon_PresetColour"},
        {"5.Beam", "Icon_PresetBeam", "Icon_PresetBeam"},
        {"6.Focus", "Icon_PresetFocus", "Icon_PresetFocus"},
        {"7.Control", "Icon_PresetControl", "Icon_PresetControl"},
        {"8.Shapers", "Icon_PresetShutters", "Icon_PresetShutters"},
        {"9.Video", "Icon_PresetVideo", "Icon_PresetVideo"},
        {"10.Custom", "Icon_PresetCustom", nullptr},
        {"21.Special", "Icon_PresetCustom", nullptr},
    };
    doc->format = 4;
    insert(*show, "Patch", {{"Channel", 1}, {"Type", "1 Spot"}});
    QStringList types;
    int id = 0;
    // Each pool gets one preset on channel 1, with IDs counting up from 1, so that it appears in
    // both branches.
    for (const Pool& pool : pools) {
        types << pool.type;
        addPreset({{"Channel", 1}, {"PresetType", pool.type}, {"PresetID", QString::number(++id)}, {"PresetIDNumber", id}});
    }
    // Sorted as text to match the order under the channel: "1.Dimmer", "10.Custom", "2.Position",
    // "21.Special", "3.Gobo". The loop below uses one index for both branches and depends on this.
    types.sort();
    doc->types = types;
    view.InitView();

    FGSourceList& list = *view.sourceListPresets();
    const auto byPreset = list.Sections()[0];
    const auto byChannel = list.Sections()[1];
    ASSERT_EQ(byPreset->ChildCount(), std::size(pools));
    ASSERT_EQ(byChannel->ChildCount(), 1u);
    const auto channel = byChannel->Child(0);
    EXPECT_TRUE(SamePixels(shownPicture(list, channel), ShippedFile("Icon_Channel"))) << "the channel item";
    ASSERT_EQ(channel->ChildCount(), std::size(pools));
    for (size_t i = 0; i < std::size(pools); ++i) {
        const QString type = byPreset->Child(i)->Name;
        // Found by name because the tree is in text order while the table is in number order.
        const Pool& pool = *std::find_if(std::begin(pools), std::end(pools), [&](const Pool& p) { return type == p.type; });
        EXPECT_TRUE(SamePixels(shownPicture(list, byPreset->Child(i)), ShippedFile(pool.byPreset))) << pool.type;
        ASSERT_EQ(channel->Child(i)->Name, type);
        if (pool.byChannel)
            EXPECT_TRUE(SamePixels(shownPicture(list, channel->Child(i)), ShippedFile(pool.byChannel))) << pool.type;
        else
            EXPECT_TRUE(shownPicture(list, channel->Child(i)).isNull()) << pool.type;
    }
}

// A selected channel lists its own presets together with the global ones made for its fixture
// type, under one set of columns.
TEST_F(PresetChannelListTest, AChannelItemListsItsPresetsWithTheGlobalOnesOfItsType)
{
    doc->format = 4;
    insert(*show, "Patch", {{"Channel", 12}, {"Type", "2 Wash"}});
    // Belongs to fixture 5, while the item selected below is plain "Channel 12"; the row is
    // expected in the grid all the same.
    addPreset({{"Channel", 12},
               {"Fixture", 5},
               {"Mode", 0},
               {"PresetType", "4.Color"},
               {"PresetID", "1"},
               {"PresetIDNumber", 1},
               {"PresetName", "Own"},
               {"NumParameters", 1},
               {"ParameterName1", "Red"},
               {"ParameterValue1", "40"}});
    // Has no channel of its own and is tied to channel 12 by its fixture type: "Wash" matches the
    // patch type "2 Wash" without the leading number.
    addPreset({{"Channel", 0},
               {"Fixture", 0},
               {"Mode", 1},
               {"FixtureType", "Wash"},
               {"PresetType", "4.Color"},
               {"PresetID", "2"},
               {"PresetIDNumber", 2},
               {"PresetName", "Global"},
               {"NumParameters", 1},
               {"ParameterName1", "Green"},
               {"ParameterValue1", "60"}});
    // Global too, but for Spot, which channel 12 is not patched as. It would be a third row if the
    // fixture type were ignored.
    addPreset(
        {{"Channel", 0}, {"Fixture", 0}, {"Mode", 1}, {"FixtureType", "Spot"}, {"PresetType", "4.Color"}, {"PresetID", "3"}});
    // "4.2" is type number 4 with ID 2, so the global preset shows "Yes" and the channel's own
    // preset, ID 1, stays blank.
    addTracked({.channel = 12, .fixture = 0, .dimmer = 50, .slots = {{"ParameterPresetID1", "4.2"}}});
    FGSourceList& list = *view.sourceListPresets();
    list.AppendSection("BY CHANNEL", true, false);
    // InitView gives its channel section this tag, so a section built by hand needs it as well.
    list.GetSection("BY CHANNEL")->Tag = "BY CHANNEL";
    auto channel = std::make_shared<FGSourceListItem>();
    channel->Name = "Channel 12";
    channel->Tag = "ChannelParent";
    list.AppendItem(channel, "BY CHANNEL", -1, -1);
    list.SelectItem(channel);
    waitIdle();
    EXPECT_EQ(headings(), (QStringList{"Used", "Mode", "Channel", "Fixture", "Type", "ID", "Name", "Red", "Green"}));
    ASSERT_EQ(view.listPresetChannel()->Rows(), 2);
    // Red and Green each come from one of the records, and a row leaves the other's column blank.
    EXPECT_EQ(rowTexts(0), (QStringList{"", "Selective", "12", "5", "4.Color", "1", "Own", "40", ""}));
    // The channel and fixture are stored as 0 but shown as blanks for a global preset.
    EXPECT_EQ(rowTexts(1), (QStringList{"Yes", "Global", "", "", "4.Color", "2", "Global", "", "60"}));
    EXPECT_EQ(view.mChannelGrid_ChannelColumn, 2);
    EXPECT_EQ(view.mChannelGrid_FixtureColumn, 3);
    EXPECT_EQ(view.mChannelGrid_PresetTypeColumn, 4);
    EXPECT_EQ(view.mChannelGrid_PresetIDColumn, 5);
}

TEST_F(PresetChannelListTest, AMissingPresetColumnEndsTheRunWithANonFatalError)
{
    ASSERT_TRUE(show->SQLExecute("DROP TABLE PresetData"));
    // The new table takes the insert below but lacks columns that the other tests fill, such as
    // NumParameters, so the listing cannot read what it needs.
    ASSERT_TRUE(show->SQLExecute("CREATE TABLE PresetData (rowID integer PRIMARY KEY, Channel integer, Fixture integer, "
                                 "PresetType varchar, PresetID varchar, PresetName varchar, Mode integer, UUID varchar)"));
    addPreset({{"Channel", 1}, {"PresetType", "Color Palette"}, {"PresetID", "12"}, {"PresetName", "Red"}});
    listPreset("Color Palette", "(12) Red", "12");
    // The grid and the wait cursor stay until a later run completes.
    EXPECT_TRUE(view.listPresetChannel()->LockDrawing());
    EXPECT_TRUE(AppCursor::Current());
    // The failure must be reported exactly once and must leave the view enabled for another try.
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.messages().join("\n").contains("cntPresetData.TaskRun_UpdatePresetDataView"));
    EXPECT_TRUE(view.isEnabled());
    AppCursor::SetStandard(); // no later run here; the next test starts with the pointer
}

// Generated shows: the grouped reads give the channel branch the per-channel queries give.
TEST_F(PresetChannelListTest, TheGroupedChannelBranchMatchesThePerChannelQueries)
{
    // A fixed seed gives the same show in every run, so a mismatch can be reproduced. Taking
    // remainders avoids the standard distributions, whose results differ between libraries.
    std::mt19937 random(7);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    // One value in four is null and the rest run from 0 to n-1, so null and 0 both occur and must
    // be told apart in the same way by both modes.
    auto nullable = [&](int n) { return pick(4) == 0 ? QVariant() : QVariant(pick(n)); };
    // Mixes one-digit and two-digit numbers, no number, and upper and lower case, so that a
    // difference in sorting between the two modes would show.
    const QStringList types = {"4.Color", "1.Dimmer", "Beam", "10.Custom", "2.Position", "color", "alpha"};
    const QStringList fixtureTypes = {"Spot", "Wash", "", "1 Spot"};
    for (int i = 0; i < 60; ++i)
        insert(*show, "Patch", {{"Channel", nullable(8)}, {"Fixture", nullable(4)}, {"Type", fixtureTypes[pick(4)]}});
    // Nine channel values and five fixture values make 45 pairs, so 300 rows give many pairs
    // several presets and repeated types.
    for (int i = 0; i < 300; ++i)
        addPreset({{"Channel", nullable(8)},
                   {"Fixture", nullable(4)},
                   {"Mode", pick(4)},
                   {"PresetType", types[pick(types.size())]},
                   {"FixtureType", pick(5) == 0 ? QVariant() : QVariant(fixtureTypes[pick(4)])},
                   {"PresetID", QString::number(i)}});
    // Flattens the tree to text so that two builds can be compared line by line. Children are
    // indented by two spaces, which the count at the end relies on to find them.
    auto tree = [&](cntPresetData& v) {
        QStringList out;
        for (const auto& section : v.sourceListPresets()->Sections())
            for (size_t i = 0; i < section->ChildCount(); ++i) {
                auto item = section->Child(i);
                out << QString("%1|%2|%3|%4").arg(item->Name, item->Tag.toString(), item->Icon).arg(item->BadgeCount);
                for (size_t k = 0; k < item->ChildCount(); ++k)
                    out << "  " + item->Child(k)->Name + "|" + item->Child(k)->Icon;
            }
        return out;
    };
    for (int64_t format : {4, 6, 3, 7, 1}) {
        doc->format = format;
        view.SetPerChannelTypeQueries(true);
        view.InitView();
        // The per-channel queries are the reference. The tree has to be copied to text now,
        // because the next InitView rebuilds the list.
        const QStringList reference = tree(view);
        view.SetPerChannelTypeQueries(false);
        view.InitView();
        EXPECT_EQ(tree(view).join("\n").toStdString(), reference.join("\n").toStdString()) << format;
        // Guards against a comparison that passes because both trees are nearly empty: more than
        // ten child lines must be there.
        EXPECT_GT(reference.filter("  ").size(), 10) << format;
    }
}

} // namespace
