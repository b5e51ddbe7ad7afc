/*
 * Tests the part of the preset data view that lists where a selected preset is used: in cues, in
 * other presets or in effects, as three radio buttons choose. Typically a test writes rows into
 * the show or the tracked cue data, adds a row to the channel list and selects it, which fills the
 * use list; the document's console format decides how uses are matched. RecordingDocument plays
 * the main window for the view and notes the calls it receives, which is how the jump to the
 * preset documentation is checked.
 */
#include "PresetUseFixture.h"

#include "commands/CDocumentPreferences.h"
#include "db/IShowDBProvider.h"
#include "db/ShowDBTools.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "platform/widgets/FGSourceList.h"
#include "platform/runtime/Task.h"
#include "imports/CMA2_EffectLine.h"
#include "presets/data/IPresetDataDocument.h"
#include "presets/data/cntPresetData.h"

#include <QRadioButton>

namespace {

// Also the open show of the show database helpers, as the main window is.
class RecordingDocument : public IPresetDataDocument, public IShowDBProvider {
public:
    // 3 is Eos, which holds unless a test changes it; 4 is grandMA2 and 1 is grandMA1.
    int64_t format = 3;
    std::shared_ptr<SQLiteDatabase> show;
    std::shared_ptr<CTrackedCueData> tracked;
    // In the order of the calls: "action|parameter", with "doc " in front for actions meant for
    // the preset documentation, and "select type/ID" for the choice of a preset.
    QStringList calls;
    int64_t GetConsoleDataFormat() const override { return format; }
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return show; }
    std::shared_ptr<CTrackedCueData> TrackedCueData() const override { return tracked; }
    std::shared_ptr<CDocumentPreferences> DocumentPreferences() const override
    {
        // A new object on each call, so a change a caller makes to it is not seen by the next one.
        return std::make_shared<CDocumentPreferences>();
    }
    void UserActionDispatch(const QString& action, const QString& parameter) override { calls << action + "|" + parameter; }
    void PresetDocSelectPresetByTypeAndID(const QString& type, const QString& id) override
    {
        calls << "select " + type + "/" + id;
    }
    void PresetDocUserActionDispatch(const QString& action, const QString& parameter) override
    {
        calls << "doc " + action + "|" + parameter;
    }
};

// The tag gives the kind of a parent or channel item ("PresetParent", "ChannelParent", "Channel");
// the preset items in these tests carry the preset's plain name there.
FGSourceListItemPtr item(const QString& name, const QString& tag)
{
    auto i = std::make_shared<FGSourceListItem>();
    i->Name = name;
    i->Tag = tag;
    return i;
}

class PresetUseDisplayTest : public PresetUseFixture {
protected:
    cntPresetData view;
    // The view owns the document once SetDocument has taken it. This pointer is for changing the
    // format and reading the calls, and is valid only while the view keeps that document.
    RecordingDocument* doc = nullptr;

    void SetUp() override
    {
        PresetUseFixture::SetUp();
        auto d = std::make_unique<RecordingDocument>();
        d->show = show;
        d->tracked = tracked;
        // Taken before the move below, which leaves `d` empty.
        doc = d.get();
        ShowDBTools::SetShowDBProvider(doc);
        view.SetDocument(std::move(d));
    }
    void TearDown() override
    {
        // The helpers were given a plain pointer to a document that goes with the view, after
        // TearDown; clearing it first keeps them from pointing at a destroyed object.
        ShowDBTools::SetShowDBProvider(nullptr);
        PresetUseFixture::TearDown();
    }
    void addChannelRow(const QStringList& cells, const QString& tag = {})
    {
        ListSheet* list = view.listPresetChannel();
        // The column count only grows, so a short row added after a longer one does not cut the
        // earlier cells off.
        list->Cols(std::max<int64_t>(list->Cols(), cells.size()));
        auto row = std::make_shared<ListRow>(list);
        for (int c = 0; c < cells.size(); ++c)
            row->CellText(c, cells[c]);
        // In the grandMA2 tests the tag is the preset's address, such as "4.12". The Eos rows go
        // without one and give the type and ID in columns 2 and 3.
        row->RowTag = tag;
        list->AppendRow(row);
    }
    // Picks an item of a source list branch: the section, a first-level item, and optionally a child.
    FGSourceListItemPtr pick(const QString& section, const FGSourceListItemPtr& first, const FGSourceListItemPtr& child = nullptr)
    {
        FGSourceList& list = *view.sourceListPresets();
        list.AppendSection(section, true, false);
        list.GetSection(section)->Tag = section;
        list.AppendItem(first, section, -1, -1);
        // The last item is the parent just appended, so the child goes under it.
        if (child)
            list.AppendItem(child, section, list.LastItemIndex(), -1);
        FGSourceListItemPtr picked = child ? child : first;
        // The pick itself starts a list run; only the stored item matters here.
        view.sourceListPresets_SelectedItem(picked);
        // The run has to be over before its waiting notices are delivered; otherwise it could
        // still post one that reaches the view in the middle of the test.
        view.taskViewUpdate()->KillAndWait();
        view.taskViewUpdate()->DeliverNotices();
        return picked;
    }
    void addCue(int64_t channel, const QString& sequence, double cue, const QString& part, std::map<QString, QVariant> c)
    {
        // int64_t may be a plain long, which QVariant does not take directly; as qint64 it goes in
        // as a 64-bit integer on every platform.
        c["Channel"] = QVariant::fromValue<qint64>(channel);
        c["Fixture"] = 0;
        c["SequenceID"] = sequence;
        // The cue number is stored twice, as text and as a number: 15 becomes "15" and 15.0.
        c["CueNumber"] = QString::number(cue);
        c["CueNumberAsNumeric"] = cue;
        c["Part"] = part;
        insert(*show, "CueData", c);
    }
    // In cue and preset use the fixed headings come first, followed by a column for each parameter
    // found, so comparing the whole list also shows which parameters were taken up.
    QStringList headings()
    {
        QStringList h;
        for (int64_t c = 0; c < view.listPresetUse()->Cols(); ++c)
            h << view.listPresetUse()->Heading(c);
        return h;
    }
    QString cell(int64_t row, int64_t column) { return view.listPresetUse()->CellText(row, column); }
};

TEST_F(PresetUseDisplayTest, SeveralSelectedRowsLeaveTheUseListAsItWas)
{
    addChannelRow({"", "12", "Color Palette", "3"});
    addChannelRow({"", "13", "Color Palette", "3"});
    view.listPresetUse()->Cols(1);
    // A row put in by hand as a mark: a listing that cleared or refilled the list would change the
    // count of 1.
    view.listPresetUse()->AppendRow(std::make_shared<ListRow>(view.listPresetUse()));
    view.listPresetChannel()->SelectRows({0, 1});
    for (QRadioButton* b : {view.radoPresetUseCues(), view.radoPresetUsePresets(), view.radoPresetUseEffects()}) {
        b->setChecked(true);
        EXPECT_EQ(view.listPresetUse()->Rows(), 1) << b->objectName().toStdString();
    }
    // Called directly as well, because the buttons give no result to check: with two rows selected
    // it reports false, and no prompt appears.
    EXPECT_FALSE(view.DisplayChannelData_Cues());
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(PresetUseDisplayTest, CueUseListsTheChannelsCuesWithTrackedAndFlaggedCells)
{
    insert(*show, "CueList", {{"SequenceID", "1"}, {"CueNumber", "15"}, {"Name", "Opening"}});
    addCue(12, "1", 15, "",
           {{"NumParameters", 2},
            {"ParameterName1", "Color"},
            {"ParameterPreset1", "CP 3"},
            {"ParameterName2", "Pan"},
            {"ParameterPreset2", "FP 1"}});
    // Part 2 names the same parameters without presets, so the "CP 3" and "FP 1" expected in its
    // row are tracked from the cue before it. "pan" falls under the "Pan" column, as letter case
    // does not part them.
    addCue(12, "1", 15, "2", {{"NumParameters", 2}, {"ParameterName1", "Color"}, {"ParameterName2", "pan"}});
    // This cue has another preset and the next one another channel, so neither is listed and two
    // rows remain.
    addCue(12, "1", 16, "", {{"NumParameters", 1}, {"ParameterName1", "Color"}, {"ParameterPreset1", "CP 4"}});
    addCue(13, "1", 15, "", {{"NumParameters", 1}, {"ParameterName1", "Color"}, {"ParameterPreset1", "CP 3"}});
    // "Color Palette" with ID 3 has to be turned into "CP 3", the form in which the cue data names
    // the preset.
    addChannelRow({"", "12", "Color Palette", "3"});
    view.listPresetChannel()->SelectRow(0);

    EXPECT_EQ(headings(), (QStringList{"Sequence", "Cue", "Name", "Color", "Pan"}));
    ASSERT_EQ(view.listPresetUse()->Rows(), 2);
    EXPECT_EQ(cell(0, 1), "15");
    EXPECT_EQ(cell(1, 1), "15 - Part 2");
    EXPECT_EQ(cell(1, 2), "Opening");
    EXPECT_EQ(cell(1, 3), "CP 3");
    EXPECT_EQ(cell(1, 4), "FP 1");
    auto stored = view.listPresetUse()->CellStyle(0, 3);
    auto tracked = view.listPresetUse()->CellStyle(1, 3);
    auto trackedOther = view.listPresetUse()->CellStyle(1, 4);
    ASSERT_TRUE(stored && tracked && trackedOther);
    // The background marks the selected preset and the grey font a tracked value. Row 0 has CP 3
    // stored, so background alone; row 1 has it tracked, so both. FP 1 is another preset: no
    // background when tracked, and no style at all when stored.
    EXPECT_TRUE(stored->HasBackColor);
    EXPECT_FALSE(stored->HasFontColor);
    EXPECT_EQ(tracked->FontColor, QColor(100, 100, 100));
    EXPECT_EQ(tracked->BackColor, QColor(100, 255, 255));
    EXPECT_FALSE(trackedOther->HasBackColor);
    EXPECT_FALSE(view.listPresetUse()->CellStyle(0, 4));
    EXPECT_TRUE(view.DisplayChannelData_Cues());

    // A type word Eos does not know names no preset: an empty list.
    addChannelRow({"", "12", "Gobo Palette", "3"});
    view.listPresetChannel()->SelectRow(1);
    EXPECT_EQ(view.listPresetUse()->Rows(), 0);
    EXPECT_FALSE(view.DisplayChannelData_Cues());
}

TEST_F(PresetUseDisplayTest, GrandMA2CueUseTakesTheChannelFromThePickedChannelItem)
{
    doc->format = 4;
    // The text "x" names no preset; the match comes from the ID "4.12", which equals the tag of
    // the selected row.
    addCue(12, "1", 1, "",
           {{"NumParameters", 1}, {"ParameterName1", "Color"}, {"ParameterPreset1", "x"}, {"ParameterPresetID1", "4.12"}});
    // The channel row added next holds "0" in its number cells, so channel 12 has to come from the
    // parent item's name, "Chan/Fix 12/3".
    pick("BY CHANNEL", item("Chan/Fix 12/3", "ChannelParent"), item("4.Color", "Channel"));
    addChannelRow({"", "Global", "Spot", "0", "0"}, "4.12");
    view.listPresetChannel()->SelectRow(0);
    EXPECT_TRUE(view.DisplayChannelData_Cues());
    EXPECT_EQ(view.listPresetUse()->Rows(), 1);

    // A universal preset listed by preset has no channel: no cues are read.
    view.sourceListPresets()->Clear();
    pick("BY PRESET", item("4.Color", "PresetParent"), item("(12) Red", "Red"));
    addChannelRow({"", "Universal", "12", "3"}, "4.12");
    view.listPresetChannel()->SelectRow(0);
    EXPECT_FALSE(view.DisplayChannelData_Cues());
    EXPECT_EQ(view.listPresetUse()->Rows(), 0);
}

TEST_F(PresetUseDisplayTest, PresetUseListsTheNestingPresets)
{
    // Of the three presets one is listed. Preset 5 has "cp 3", which differs from "CP 3" in letter
    // case; 6 has the exact text; 7 has it too, but for channel 13.
    addPreset({{"Channel", 12},
               {"PresetType", "Preset"},
               {"PresetID", "5"},
               {"PresetName", "Look"},
               {"NumParameters", 2},
               {"ParameterName1", "Intens"},
               {"ParameterValue1", "50"},
               {"ParameterName2", "Color"},
               {"ParameterValue2", "cp 3"},
               {"ParameterNested2", "true"}});
    addPreset({{"Channel", 12},
               {"PresetType", "Preset"},
               {"PresetID", "6"},
               {"NumParameters", 1},
               {"ParameterName1", "Color"},
               {"ParameterValue1", "CP 3"},
               {"ParameterNested1", "true"}});
    addPreset({{"Channel", 13},
               {"PresetType", "Preset"},
               {"PresetID", "7"},
               {"NumParameters", 1},
               {"ParameterName1", "Color"},
               {"ParameterValue1", "CP 3"},
               {"ParameterNested1", "true"}});
    addChannelRow({"", "12", "Color Palette", "3"});
    view.radoPresetUsePresets()->setChecked(true);
    view.listPresetChannel()->SelectRow(0);
    // "Intens" gets no column, because it occurs only in preset 5, which is not listed.
    EXPECT_EQ(headings(), (QStringList{"Type", "ID", "Name", "Channel", "Color"}));
    ASSERT_EQ(view.listPresetUse()->Rows(), 1) << "exact match for Eos";
    EXPECT_EQ(cell(0, 1), "6");
    EXPECT_TRUE(view.listPresetUse()->CellStyle(0, 4));
}

TEST_F(PresetUseDisplayTest, GrandMA2PresetUseMatchesTheParenthesisedAddress)
{
    doc->format = 4;
    // Two addresses of which one begins the other: a search for a bare "4.1" would also find
    // "(4.12) Red". With the parentheses included, each selection below finds one preset.
    addPreset({{"Channel", 12},
               {"Fixture", 3},
               {"PresetType", "4.Color"},
               {"PresetID", "20"},
               {"Mode", 0},
               {"NumParameters", 1},
               {"ParameterName1", "Color"},
               {"ParameterValue1", "(4.12) Red"},
               {"ParameterNested1", "true"}});
    addPreset({{"Channel", 12},
               {"Fixture", 3},
               {"PresetType", "4.Color"},
               {"PresetID", "21"},
               {"Mode", 7},
               {"NumParameters", 1},
               {"ParameterName1", "Color"},
               {"ParameterValue1", "(4.1) Blue"},
               {"ParameterNested1", "true"}});
    addChannelRow({"", "Selective", "12", "3"}, "4.12");
    view.radoPresetUsePresets()->setChecked(true);
    view.listPresetChannel()->SelectRow(0);
    // Compared with Eos, Mode and Fixture are added, which moves the first parameter from column 4
    // to column 6.
    EXPECT_EQ(headings(), (QStringList{"Type", "ID", "Name", "Mode", "Channel", "Fixture", "Color"}));
    ASSERT_EQ(view.listPresetUse()->Rows(), 1);
    EXPECT_EQ(cell(0, 1), "20");
    // The stored mode 0 is shown as a word; preset 21, with mode 7, gets an empty cell.
    EXPECT_EQ(cell(0, 3), "Selective");
    EXPECT_TRUE(view.listPresetUse()->CellStyle(0, 6));
    addChannelRow({"", "Selective", "12", "3"}, "4.1");
    view.listPresetChannel()->SelectRow(1);
    ASSERT_EQ(view.listPresetUse()->Rows(), 1);
    EXPECT_EQ(cell(0, 3), "") << "an unknown mode has no word";
}

TEST_F(PresetUseDisplayTest, EffectUseListsPoolLinesAndCueEffects)
{
    doc->format = 4;
    // The fixture list is parted by tabs. Its second entry, "F3/C12", fits the selected channel 12
    // with fixture 3, so this line is listed.
    insert(*show, "MA2_EffectLine",
           {{"Effect_Number", "1"},
            {"Effect_Name", "Circle"},
            {"EffectLine_Attribute", "PAN"},
            {"EffectLine_V2_P_ID", "4.12"},
            {"EffectLine_V2_P_Name", "Red"},
            {"EffectLine_Fixture_List", "C1\tF3/C12"},
            {"UUID", "L1"}});
    // "C120" merely begins like channel 12, so this line must not appear for the selective row;
    // the global row below counts it.
    insert(*show, "MA2_EffectLine",
           {{"Effect_Number", "2"}, {"EffectLine_V1_P_ID", "4.12"}, {"EffectLine_Fixture_List", "C120"}, {"UUID", "L2"}});
    // The effect data is a run of name and value pairs, a tab inside a pair and a carriage return
    // after it. The preset address stands in the second parameter slot, so that slot's name,
    // "Tilt", is the attribute expected.
    addTracked({.channel = 12,
                .fixture = 3,
                .sequence = "1",
                .cue = 5,
                .slots = {{"ParameterName2", "Tilt"},
                          {"ParameterEffectID2", "Cue"},
                          {"ParameterEffectData2", "Effect_Low_PresetID\t4.12\rEffect_Low_PresetName\tRed\r"}}});
    addChannelRow({"", "Selective", "12", "3"}, "4.12");
    view.radoPresetUseEffects()->setChecked(true);
    view.listPresetChannel()->SelectRow(0);
    EXPECT_EQ(headings(), (QStringList{"ID", "Name", "Hi Preset", "Lo Preset", "Attribute"}));
    ASSERT_EQ(view.listPresetUse()->Rows(), 2);
    // The line's V2 preset belongs under "Hi Preset"; the low preset of the cue effect is expected
    // one column further, under "Lo Preset".
    EXPECT_EQ(cell(0, 2), "(4.12) Red");
    EXPECT_TRUE(view.listPresetUse()->CellStyle(0, 2));
    EXPECT_EQ(cell(1, 0), "Cue");
    // Cue effects follow the pool lines and are named by cue and sequence: cue 5 of sequence 1
    // gives "Cue: 5 (1)".
    EXPECT_EQ(cell(1, 1), "Cue: 5 (1)");
    EXPECT_EQ(cell(1, 3), "(4.12) Red");
    EXPECT_EQ(cell(1, 4), "Tilt");

    // A global preset counts every line that uses it.
    addChannelRow({"", "Global", "12", "3"}, "4.12");
    view.listPresetChannel()->SelectRow(1);
    EXPECT_EQ(view.listPresetUse()->Rows(), 3);
}

TEST_F(PresetUseDisplayTest, EffectUseReadsTheTrackedCueEffectsAsTheyStand)
{
    doc->format = 4;
    const char* data = "Effect_Low_PresetID\t4.12\rEffect_Low_PresetName\tRed\r";
    // `channel` and `fixture` are the cell texts of the selected row, the tracked pair the numbers
    // stored in the cue data.
    struct Case {
        const char* what;
        const char* channel;
        const char* fixture;
        int64_t trackedChannel, trackedFixture;
        bool listed;
    };
    // A negative number is neither a channel nor a fixture of its own: the
    // channel alone decides.
    const Case cases[] = {
        {"channel", "12", "0", 12, 0, true},
        {"channel, stored with a fixture", "12", "0", 12, 3, false},
        {"fixture", "0", "3", 0, 3, true},
        {"channel and a negative fixture", "12", "-2", 12, -2, true},
        {"negative channel and a fixture", "-1", "3", -1, 3, true},
        {"negative channel, another fixture", "-1", "3", -1, 4, true},
    };
    // Zero still counts as a number: a row with 12 and 0 does not match data stored under 12 and
    // 3. With a negative number the fixture is left aside, so a row with -1 and 3 finds data under
    // -1 and 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Tracked rows left from the case before could match as well and spoil the count.
        ASSERT_TRUE(tracked->Connection()->SQLExecute("DELETE FROM ChannelData"));
        addTracked({.channel = c.trackedChannel,
                    .fixture = c.trackedFixture,
                    .cue = 5,
                    .slots = {{"ParameterName2", "Tilt"}, {"ParameterEffectID2", "Cue"}, {"ParameterEffectData2", data}}});
        // Emptied so that row 0 is the row of this case.
        view.listPresetChannel()->DeleteAllRows();
        addChannelRow({"", "Selective", c.channel, c.fixture}, "4.12");
        // From the second case on the button is already checked and this does nothing; selecting
        // the row is what lists the effects.
        view.radoPresetUseEffects()->setChecked(true);
        view.listPresetChannel()->SelectRow(0);
        EXPECT_EQ(view.listPresetUse()->Rows(), c.listed ? 1 : 0);
    }

    // While a tracking pass rebuilds the data, the cues it has tracked so far are listed.
    view.TrackedCueDataBuilding(true);
    // Emptied by hand, so the row expected below must come from a new listing. The data and the
    // selected row are still those of the last case.
    view.listPresetUse()->DeleteAllRows();
    // Checking a radio button that is already checked sends no signal, so the test goes to cues
    // and back to make the effects be listed again.
    view.radoPresetUseCues()->setChecked(true);
    view.radoPresetUseEffects()->setChecked(true);
    ASSERT_EQ(view.listPresetUse()->Rows(), 1);
    EXPECT_EQ(cell(0, 1), "Cue: 5 (1)");
    view.TrackedCueDataBuilding(false);
}

TEST_F(PresetUseDisplayTest, EffectLinesShowBothPresetsAndHighlightTheOnesUsed)
{
    // The lines are handed over directly, without a database. The first uses 4.12 at both ends, so
    // both preset cells have to be highlighted.
    auto both = std::make_shared<CMA2_EffectLine>();
    both->Effect_Number = "3";
    both->EffectLine_V1_P_ID = "4.12";
    both->EffectLine_V2_P_ID = "4.12";
    auto none = std::make_shared<CMA2_EffectLine>();
    none->Effect_Number = "4";
    view.PopulatePresetUseList_Effects({both, none}, "4.12");
    ASSERT_EQ(view.listPresetUse()->Rows(), 2);
    EXPECT_TRUE(view.listPresetUse()->CellStyle(0, 2));
    EXPECT_TRUE(view.listPresetUse()->CellStyle(0, 3));
    // The cell is always built as "(address) name", so a line without presets shows the bare frame
    // and gets no highlight.
    EXPECT_EQ(cell(1, 2), "() ");
    EXPECT_FALSE(view.listPresetUse()->CellStyle(1, 2));
    view.PopulatePresetUseList_Effects({}, "4.12");
    EXPECT_EQ(view.listPresetUse()->Rows(), 0);
    EXPECT_EQ(headings(), (QStringList{"ID", "Name", "Hi Preset", "Lo Preset", "Attribute"}));
    // Drawing has to be released even when there was nothing to list, or the list would no longer
    // repaint.
    EXPECT_FALSE(view.listPresetUse()->LockDrawing());
}

TEST_F(PresetUseDisplayTest, ShowInPresetDocumentationSendsThePresetAndTheClickedChannel)
{
    // The number in parentheses is the preset's ID: with the parent "Color" it is sent as
    // "Color/12".
    pick("BY PRESET", item("Color", "PresetParent"), item("(12) Red", "Red"));
    auto clickedRow = [&] {
        addChannelRow({"", "12", "3"});
        view.mChannelGridClick_X = 5;
        // Two pixels below the header, so the click lies in the first row.
        view.mChannelGridClick_Y = view.listPresetChannel()->HeaderHeight() + 2;
    };
    clickedRow();
    view.mChannelGrid_ChannelColumn = 1;
    view.mChannelGrid_FixtureColumn = 2;
    view.Action_ShowInPresetDoc();
    // The order counts: the documentation page is shown first, then the preset is selected, and
    // the channel last, within that preset.
    EXPECT_EQ(doc->calls,
              (QStringList{"View Preset Documentation Presets|", "select Color/12", "doc Select Channel/Fixture|12/3"}));

    doc->calls.clear();
    // With the fixture column at 0 both the action's name and its parameter come down to the
    // channel alone.
    view.mChannelGrid_FixtureColumn = 0;
    view.Action_ShowInPresetDoc();
    EXPECT_EQ(doc->calls.last(), "doc Select Channel|12");

    // Below the last row: the preset is still selected, no channel is.
    doc->calls.clear();
    // Well past the rows, so the click hits none of them.
    view.mChannelGridClick_Y += 200;
    view.Action_ShowInPresetDoc();
    EXPECT_EQ(doc->calls, (QStringList{"View Preset Documentation Presets|", "select Color/12"}));

    doc->calls.clear();
    // In this format the type's number goes in front of the ID: "Type 4 Color" and "(12) Red" give
    // "4.12", while the type is sent in full.
    doc->format = 1;
    view.sourceListPresets()->Clear();
    pick("BY PRESET", item("Type 4 Color", "PresetParent"), item("(12) Red", "Red"));
    clickedRow();
    view.Action_ShowInPresetDoc();
    EXPECT_TRUE(doc->calls.contains("select Type 4 Color/4.12")) << doc->calls.join(";").toStdString();

    // A preset type of the preset section picks nothing to show.
    doc->calls.clear();
    view.sourceListPresets()->Clear();
    pick("BY PRESET", item("Color", "PresetParent"));
    view.Action_ShowInPresetDoc();
    EXPECT_TRUE(doc->calls.isEmpty());
}

} // namespace
