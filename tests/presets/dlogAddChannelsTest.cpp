/*
 * Drives the Add Channels dialog through its own widgets and checks the channel entries, messages
 * and undo steps that come out of it. The fixture stores one preset and makes it the window's
 * selection; a test then sets up window and show data, calls open(), works the controls, clicks
 * Add and reads the result back with channels(). Window data must be in place before open(),
 * because the dialog takes its defaults from it. A parameterised table runs the typed ranges,
 * accepted and refused, through one shared test body.
 */
#include "commands/PresetCommandsTestSupport.h"

#include "platform/prompts/ScriptedPrompts.h"
#include "presets/documentation/dlogAddChannels.h"
#include "presets/usage/CPresetUseQueries.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <sqlite3.h>

namespace {

class dlogAddChannelsTest : public CommandsTest {
public:
    void SetUp() override
    {
        CommandsTest::SetUp();
        // Message boxes go to the scripted prompts from here until TearDown resets this, so no
        // test waits for a real click.
        scoped = std::make_unique<ScopedPrompts>(prompts);
        auto p = storedEntry(*this, "Centre");
        // The UPDATE has no WHERE clause and changes every row present at this point, so it has to
        // run before a test stores further presets.
        show.exec("UPDATE PresetData_PresetInfo SET PresetType = 'Focus Palette', PresetID = '4'");
        preset = p->UUID;
        // Type, ID and UUID match the row just updated. The cue "12" and the set "Act 1" exist
        // only in this selection, and ChannelsTakeThePresetsCueSetAndTheRigsTypes expects to find
        // them in the new channel rows.
        window.presets.selected = {{"Focus Palette", "4", "Centre", "12", "Act 1", preset}};
    }
    void TearDown() override
    {
        // The dialog goes before the prompts and the base fixture it may still use. Deleting is
        // harmless when the dialog has already deleted itself, as the QPointer is then null.
        delete dialog.data();
        scoped.reset();
        CommandsTest::TearDown();
    }

    // ImplicitInstance hands back the same dialog while one exists, so the old one is deleted
    // first. That makes the new dialog read its defaults from the window data as they are now.
    dlogAddChannels& open()
    {
        delete dialog.data();
        dialog = dlogAddChannels::ImplicitInstance();
        return *dialog;
    }

    // (channel, fixture) of the preset's channel entries, in number order.
    QStringList channels()
    {
        QStringList out;
        // IdxField counts columns from 1, so 1 is the channel and 2 the fixture. The explicit
        // ORDER BY lets tests compare whole lists whatever order the rows were inserted in.
        auto rs = show.db->SQLSelect("SELECT ChannelNumber, FixtureNumber, FixtureType, Cue, Scenery FROM "
                                     "PresetData_PresetInfo WHERE IsChannelEntry = 1 AND PresetUUID = '"
                                     + preset + "' ORDER BY ChannelNumber, FixtureNumber");
        // A null recordset gives an empty list, the same answer as a preset without channel
        // entries.
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << QStringLiteral("(%1,%2)").arg(rs->IdxField(1)->StringValue(), rs->IdxField(2)->StringValue());
        return out;
    }

    // UUID of the stored preset. Channel entries refer to it through PresetUUID, which is how
    // channels() finds them.
    QString preset;
    // Turns null when the dialog is destroyed, so after an Add the tests check the pointer before
    // asking about visibility.
    QPointer<dlogAddChannels> dialog;
    ScriptedPrompts prompts;
    std::unique_ptr<ScopedPrompts> scoped;
};

TEST_F(dlogAddChannelsTest, OpensWithAddLeftOfCancelAndManualModeTakesTheFocus)
{
    dlogAddChannels& d = open();
    EXPECT_EQ(d.windowTitle(), "Add Channels");
    EXPECT_EQ(d.pushAdd->x(), 388);
    EXPECT_EQ(d.pushCancel->x(), 480);
    EXPECT_TRUE(d.radoFromConsole->isChecked());
    EXPECT_FALSE(d.editManualChannel->isEnabled());
    EXPECT_TRUE(d.ckbxIgnoreEOSMC->isChecked());
    EXPECT_FALSE(d.ckbxIgnoreEOSMC->isEnabled());
    // A second request while the dialog is open returns the open one instead of building another.
    EXPECT_EQ(dlogAddChannels::ImplicitInstance(), &d);
    EXPECT_TRUE(CaptionsFit(&d));
    d.show();
    d.activateWindow();
    d.radoManual->click();
    EXPECT_FALSE(d.radoFromConsole->isChecked());
    EXPECT_TRUE(d.editManualChannel->isEnabled() && d.cmboManualFixtureType->isEnabled());
    // focusWidget() names the child that has the focus within this window, so the check holds even
    // if the platform does not give the window the keyboard.
    EXPECT_EQ(d.focusWidget(), d.editManualChannel);
    d.radoFromConsole->click();
    EXPECT_FALSE(d.radoManual->isChecked());
    EXPECT_FALSE(d.editManualChannel->isEnabled());
}

TEST_F(dlogAddChannelsTest, TheSetTypeDefaultFollowsTheShowsData)
{
    const struct {
        const char* name;
        bool patch, rig;
        bool rigTicked, consoleTicked, comboEnabled;
    } cases[] = {
        {"patch and rig", true, true, false, true, false},
        {"rig only", false, true, true, false, false},
        {"neither", false, false, false, false, true},
    };
    for (const auto& c : cases) {
        // The window outlives each pass, so the types of the previous case have to be cleared
        // before this one's are added.
        window.patchTypes.clear();
        window.rigTypes.clear();
        if (c.patch)
            window.patchTypes[1] = "Spot";
        if (c.rig)
            window.rigTypes[1] = "Wash";
        dlogAddChannels& d = open();
        d.radoManual->click();
        EXPECT_EQ(d.ckbxManualSetTypeRig->isChecked(), c.rigTicked) << c.name;
        EXPECT_EQ(d.ckbxManualSetTypeConsole->isChecked(), c.consoleTicked) << c.name;
        EXPECT_EQ(d.cmboManualFixtureType->isEnabled(), c.comboEnabled) << c.name;
    }
    // The last case left both maps empty, so this dialog starts with neither box ticked. Ticking
    // the rig box then clears the console box, and clearing the rig box leaves no source, which
    // gives the combo back.
    dlogAddChannels& d = open();
    d.radoManual->click();
    d.ckbxManualSetTypeConsole->setChecked(true);
    d.ckbxManualSetTypeRig->setChecked(true);
    EXPECT_FALSE(d.ckbxManualSetTypeConsole->isChecked());
    d.ckbxManualSetTypeRig->setChecked(false);
    EXPECT_TRUE(d.cmboManualFixtureType->isEnabled());
}

// One set of typed texts with its outcome: c and ct are the channel start and thru, f and ft the
// fixture start and thru. An empty string leaves that field blank.
struct RangeCase {
    const char* name;
    QString c, ct, f, ft;
    QStringList added;
    QString message;  // empty: accepted and closed
    bool step = true; // an accepted Add that adds something leaves its undo step
};

// GoogleTest finds this overload through the type's namespace and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class dlogAddChannelsRangeTest : public dlogAddChannelsTest, public ::testing::WithParamInterface<RangeCase> {};

// Channels 1 to 3 with fixture start 101 and no fixture thru give 101, 102 and 103, as the
// fixtures count along with the channels. Fixtures alone are stored under channel 0, channels
// alone with fixture 0. A negative channel start does not count up: -5 with fixtures 20 to 21 puts
// -5 in both entries, and -5 alone is accepted but adds nothing, hence step is false. Fractions
// lose their decimals before the range is built, so 1.7 to 2.9 becomes 1 to 2.
const RangeCase kRanges[] = {
    {"ChannelsWithFixtures", "1", "3", "101", "", {"(1,101)", "(2,102)", "(3,103)"}, ""},
    {"FixturesOnly", "", "", "20", "22", {"(0,20)", "(0,21)", "(0,22)"}, ""},
    {"OneChannel", "5", "5", "", "", {"(5,0)"}, ""},
    {"ThruBelowStart", "10", "5", "", "", {}, "Channel Thru number must be greater than the start number."},
    {"FixtureThruBelowStart", "1", "3", "101", "50", {}, "Fixture Thru number must be greater than the start number."},
    {"NoNumbers", "", "", "", "", {}, "Channel or Fixture field must contain a number."},
    {"NegativeStartAloneAddsNothingAndCloses", "-5", "", "", "", {}, "", false},
    {"NegativeChannelWithFixtures", "-5", "", "20", "21", {"(-5,20)", "(-5,21)"}, ""},
    {"NegativeThruIsBelowStart", "5", "-3", "", "", {}, "Channel Thru number must be greater than the start number."},
    {"NegativeFixtureThruIsBelowStart", "", "", "20", "-1", {}, "Fixture Thru number must be greater than the start number."},
    {"FractionsAreCutToWholeNumbers", "1.7", "2.9", "", "", {"(1,0)", "(2,0)"}, ""},
    {"TooLarge", "1", "20000", "", "", {}, "A range can hold at most 10000 channels or fixtures."},
};

TEST_P(dlogAddChannelsRangeTest, AddsTheTypedRangeOrRefusesItWithoutAnUndoStep)
{
    const RangeCase& c = GetParam();
    dlogAddChannels& d = open();
    d.show();
    // The manual fields are disabled in console mode, so the mode is switched before they are
    // filled.
    d.radoManual->click();
    d.cmboManualFixtureType->setCurrentText("Spot");
    d.editManualChannel->setText(c.c);
    d.editManualThruChannel->setText(c.ct);
    d.editManualFixture->setText(c.f);
    d.editManualThruFixture->setText(c.ft);
    d.pushAdd->click();
    EXPECT_EQ(channels(), c.added);
    // An empty message means the Add was accepted. The dialog must then be gone or hidden, and an
    // undo step must exist exactly when something was added.
    if (c.message.isEmpty()) {
        EXPECT_TRUE(prompts.messages().isEmpty());
        if (c.step)
            EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Preset Channels");
        else
            EXPECT_FALSE(CommandHistory::CanUndo());
        EXPECT_FALSE(dialog && dialog->isVisible());
    } else {
        // A refusal gives one message and keeps the dialog open for correction, with nothing
        // undoable and the show not marked as changed.
        EXPECT_EQ(prompts.messages(), QStringList{c.message});
        EXPECT_TRUE(dialog && dialog->isVisible());
        EXPECT_FALSE(CommandHistory::CanUndo());
        EXPECT_EQ(dirtyMarks, 0);
    }
}

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Ranges, dlogAddChannelsRangeTest, ::testing::ValuesIn(kRanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(dlogAddChannelsTest, AddingTheSameRangeTwiceAddsNothingTheSecondTime)
{
    // The second pass finds both channels already stored and must leave no undo step of its own.
    // That is why a single undo below empties both the entries and the history.
    for (int pass = 0; pass < 2; ++pass) {
        dlogAddChannels& d = open();
        d.radoManual->click();
        d.cmboManualFixtureType->setCurrentText("Spot");
        d.editManualChannel->setText("1");
        d.editManualThruChannel->setText("2");
        d.pushAdd->click();
    }
    EXPECT_EQ(channels(), (QStringList{"(1,0)", "(2,0)"}));
    CommandHistory::UndoCommand();
    EXPECT_TRUE(channels().isEmpty());
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(dlogAddChannelsTest, ChannelsTakeThePresetsCueSetAndTheRigsTypes)
{
    // The rig has no type for channel 2, so the range 1 to 3 leaves it out. Channel 3 still gets
    // fixture 103, not 102: the pairing goes by position in the typed range, not by the number of
    // entries stored.
    window.rigTypes = {{1, "Spot"}, {3, "Wash"}};
    dlogAddChannels& d = open();
    d.radoManual->click();
    ASSERT_TRUE(d.ckbxManualSetTypeRig->isChecked());
    d.editManualChannel->setText("1");
    d.editManualThruChannel->setText("3");
    d.editManualFixture->setText("101");
    d.pushAdd->click();
    EXPECT_EQ(channels(), (QStringList{"(1,101)", "(3,103)"}));
    auto rs = show.db->SQLSelect("SELECT FixtureType, Cue, CueAsNumeric, Scenery, PresetID, AutoPhotograph FROM "
                                 "PresetData_PresetInfo WHERE ChannelNumber = 3");
    ASSERT_TRUE(rs && rs->RecordCount() == 1);
    EXPECT_EQ(rs->IdxField(1)->StringValue(), "Wash");
    EXPECT_EQ(rs->IdxField(2)->StringValue(), "12");
    EXPECT_EQ(rs->IdxField(3)->DoubleValue(), 12);
    EXPECT_EQ(rs->IdxField(4)->StringValue(), "Act 1");
    EXPECT_EQ(rs->IdxField(5)->StringValue(), "4");
    EXPECT_EQ(rs->IdxField(6)->IntegerValue(), 1);
}

TEST_F(dlogAddChannelsTest, ConsoleChannelsOfTheSelectedPresetAndNothingForSeveralPresets)
{
    // Inserted in the order 2, 1, with fixtures 202 and 201.
    for (int ch : {2, 1})
        show.exec(QStringLiteral("INSERT INTO PresetData (Channel, Fixture, PresetType, PresetID, FixtureType) VALUES "
                                 "(%1, %2, 'Focus Palette', '4', 'Spot')")
                      .arg(ch)
                      .arg(200 + ch));
    window.consoleDataFormat = 4;
    // With two presets selected, a console Add stores nothing and leaves no undo step. Once the
    // second is removed below, the same click adds both channels.
    window.presets.selected.push_back({"Focus Palette", "5", "Other", "", "", "OTHER"});
    open().pushAdd->click();
    EXPECT_TRUE(channels().isEmpty());
    EXPECT_FALSE(CommandHistory::CanUndo());

    window.presets.selected.pop_back();
    open().pushAdd->click();
    EXPECT_EQ(channels(), (QStringList{"(1,201)", "(2,202)"}));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Preset Channels");
}

TEST_F(dlogAddChannelsTest, AConsoleGroupAddsItsChannelsAndFixturesWithThePatchsOtherNumber)
{
    show.exec("UPDATE PresetData_PresetInfo SET PresetType = 'Group', PresetID = '3'");
    window.presets.selected = {{"Group", "3", "Front", "", "", preset}};
    // In Channel_List a tab separates the items and a carriage return ends each division. C items
    // are channels and F items fixtures.
    show.exec("INSERT INTO Groups (GroupID, GroupName, Channel_List, UUID) VALUES "
              "('3', 'Front', 'Division:1' || char(9) || 'C1' || char(9) || 'C200000' || char(9) || 'F7' || char(13) || "
              "'Division:2' || char(9) || 'C1' || char(9) || 'C2' || char(13), 'G3')");
    // The patch supplies the missing half: channel 1 gets fixture 101 and fixture 7 gets channel
    // 9. Channel 2 has no patch row, so its fixture stays 0.
    show.exec("INSERT INTO Patch (Channel, Fixture, Type) VALUES (1, 101, 'Spot'), (9, 7, 'Wash')");
    window.consoleDataFormat = 3;
    dlogAddChannels& d = open();
    d.ckbxOnlyUsed->setChecked(true); // no part in a group
    d.pushAdd->click();
    // Channel 1 once although two divisions list it; the multicell cell left out.
    EXPECT_EQ(channels(), (QStringList{"(1,101)", "(2,0)", "(9,7)"}));
    auto rs = show.db->SQLSelect("SELECT FixtureType FROM PresetData_PresetInfo WHERE ChannelNumber = 9");
    ASSERT_TRUE(rs && rs->RecordCount() == 1);
    EXPECT_EQ(rs->IdxField(1)->StringValue(), "Wash");
}

// The preset-use module's rig-check ranges are read as the dialog opens, before any Add.
TEST_F(dlogAddChannelsTest, OpeningReadsThePresetUseRigChecks)
{
    // Only its address matters: it is the key under which the source is set and later cleared.
    const int owner = 0;
    CPresetUseQueries::SetOpenShowSource(&owner, [this] {
        PresetUseContext context;
        context.showDB = show.db;
        return context;
    });
    int rigCheckReads = 0;
    // SQLite calls this as a statement starts and passes the SQL text as the last argument. The
    // comparison is exact, so a change in the wording of the module's query brings the count to 0.
    sqlite3_trace_v2(
        show.db->Handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* context, void*, void* sql) {
            if (QString::fromUtf8(static_cast<const char*>(sql)) == QLatin1String("SELECT * FROM RigCheck"))
                ++*static_cast<int*>(context);
            return 0;
        },
        &rigCheckReads);
    open();
    // Tracing is switched off before rigCheckReads goes out of scope, since the callback writes
    // through its address.
    sqlite3_trace_v2(show.db->Handle(), 0, nullptr, nullptr);
    // The source captures this test object, so it must not stay registered after the test.
    CPresetUseQueries::ClearOpenShowSource(&owner);
    EXPECT_EQ(rigCheckReads, 1);
}

} // namespace
