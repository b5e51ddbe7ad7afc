/*
 * Checks how the preset-use module decides whether a preset is used in the tracked cue data, and
 * by which channels. Each test fills the tracked table and the show, sets format and rig-check
 * option on the shared context, and only then makes a module. IsPresetUsed answers on its own,
 * while IsChannelFixtureInUseList reads the list left by the last BuildPresetUsedChannelList. The
 * later tests compare the normal path with the oracle mode, first for equal answers and then for
 * the number of table scans.
 */
#include "PresetUseFixture.h"

#include "presets/usage/modPresetUse.h"
#include "support/StatementTrace.h"

namespace {

class PresetUseModuleTest : public PresetUseFixture {
protected:
    modPresetUse module()
    {
        modPresetUse m(context);
        m.InitModule();
        return m;
    }
};

TEST_F(PresetUseModuleTest, EosUseNeedsALitCueOutsideTheRigCheck)
{
    // Color Palette 3 is held only by a row with dimmer 0, so it counts as unused. Palette 4 has a
    // dark row and a lit one, and the lit one decides. Palette 5 is lit in sequence 2, which the
    // rig check 0 to 0 covers, so it drops out only when rig checks are ignored.
    addTracked({.channel = 1, .cue = 1, .dimmer = 0, .slots = {{"ParameterPreset2", "CP 3"}}});
    addTracked({.channel = 2, .cue = 2, .dimmer = 0, .slots = {{"ParameterPreset1", "CP 4"}}});
    addTracked({.channel = 3, .cue = 3, .dimmer = 50, .slots = {{"ParameterPreset1", "CP 4"}}});
    addTracked({.channel = 4, .sequence = "2", .cue = 3, .dimmer = 50, .slots = {{"ParameterPreset1", "CP 5"}}});
    addTracked({.channel = 5, .cue = 1, .dimmer = 80, .slots = {{"ParameterPreset1", "Odd 6"}}});
    addRigCheck("2", 0, 0);

    struct Case {
        QString type, id;
        bool ignoreRig, used;
    };
    // The last case has a type that yields no search text. Channel 5 is lit with the text Odd 6
    // and the name passed is Odd 6 too, yet the answer is no, so here a name alone finds nothing.
    for (const Case& c : {Case{"Color Palette", "3", false, false}, Case{"color palette", "4", false, true},
                          Case{"Color Palette", "5", false, true}, Case{"Color Palette", "5", true, false},
                          Case{"Odd Palette", "6", false, false}}) {
        context.rigCheckIgnore = c.ignoreRig;
        EXPECT_EQ(module().IsPresetUsed(c.type, c.id, "Odd 6"), c.used) << c.type.toStdString() << " " << c.id.toStdString();
    }

    context.rigCheckIgnore = false;
    modPresetUse m = module();
    try {
        m.IsChannelFixtureInUseList(3, 0);
        ADD_FAILURE() << "a test before any build must fail: there is no list yet";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), "modPresetUse.IsChannelFixtureInUseList");
    }
    m.BuildPresetUsedChannelList("Color Palette", "4", "");
    EXPECT_TRUE(m.IsChannelFixtureInUseList(3, 0));
    EXPECT_FALSE(m.IsChannelFixtureInUseList(2, 0)); // dark
    EXPECT_EQ(m.PresetUsedChannels()->Count(), 1);
    // Each build replaces the list, so the count goes from 1 to 0 instead of keeping channel 3.
    m.BuildPresetUsedChannelList("Odd Palette", "6", "Odd 6"); // no search text: an empty list
    EXPECT_EQ(m.PresetUsedChannels()->Count(), 0);

    // Missing tracked data reads as unused and raises nothing.
    context.trackedData.reset();
    EXPECT_FALSE(module().IsPresetUsed("Color Palette", "4", ""));
}

TEST_F(PresetUseModuleTest, GrandMA2UseThroughAnEffectOfThePool)
{
    context.consoleDataFormat = 4;
    // Channel 8 holds effect 7 with a tracked dimmer of 0, so its row is not lit in itself. Preset
    // 4.13 is still used, because this line of effect 7 names it. Preset 4.20 is found directly in
    // channel 9's ID slot, and 4.21 appears nowhere.
    insert(*show, "MA2_EffectLine",
           {{"Effect_Number", "7"},
            {"EffectLine_V1_P_ID", "4.13"},
            {"EffectLine_Attribute", "DIM"},
            {"EffectLine_V2_A", "100"},
            {"UUID", "E1"}});
    addPreset({{"PresetType", "4.Colour"}, {"PresetID", "13"}, {"Channel", 8}, {"Fixture", 0}, {"Mode", 0}});
    addTracked({.channel = 8, .cue = 1, .dimmer = 0, .slots = {{"ParameterEffectID1", "7"}}});
    addTracked({.channel = 9, .cue = 1, .dimmer = 80, .slots = {{"ParameterPresetID1", "4.20"}}});

    modPresetUse m = module();
    // The part of the type before the dot is joined with the ID, so 4.Colour and 13 are looked up
    // as 4.13.
    EXPECT_TRUE(m.IsPresetUsed("4.Colour", "13", ""));
    EXPECT_TRUE(m.IsPresetUsed("4.Colour", "20", ""));
    EXPECT_FALSE(m.IsPresetUsed("4.Colour", "21", ""));
    m.BuildPresetUsedChannelList("4.Colour", "13", "");
    EXPECT_TRUE(m.IsChannelFixtureInUseList(8, 0));
    EXPECT_EQ(m.IsChannelUsedInCueEffectPresetByPresetIDMA2("4.13"), CPresetUseQueries::UseLive);
    EXPECT_EQ(m.IsChannelUsedInCueEffectPresetByPresetIDMA2("4.99"), CPresetUseQueries::UseNone);
}

TEST_F(PresetUseModuleTest, BothEffectChecksFailUnderTheModulesName)
{
    context.consoleDataFormat = 4;
    addTracked({.channel = 8, .cue = 1, .dimmer = 0, .slots = {{"ParameterEffectID1", "7"}}});
    context.showDB = nullptr; // the effect-line query cannot run
    modPresetUse m(context);
    // The conditional only picks the overload to run, and its result is dropped. Both must throw
    // with the same message.
    for (const bool channelOverload : {false, true}) {
        try {
            channelOverload ? m.IsChannelUsedInCueEffectPresetByPresetIDMA2(8, 0, "4.13")
                            : m.IsChannelUsedInCueEffectPresetByPresetIDMA2("4.13");
            ADD_FAILURE() << "no exception";
        } catch (const OrvException& e) {
            EXPECT_EQ(e.message(), "modPresetUse.IsChannelUsedInCueEffectPresetByPresetIDMA2") << channelOverload;
        }
    }
}

// A preset's use and used channels, read from the rows kept by one walk of
// the table, are those its own query gives, for each format's rule.
TEST_F(PresetUseModuleTest, TheRowsKeptForADialogGiveThePerPresetQueriesAnswers)
{
    addGeneratedShow(20270103);
    struct Preset {
        const char *type, *id, *name;
    };
    const Preset presets[] = {{"Color Palette", "1", "Red"},
                              {"Preset", "3", "Red"},
                              {"4.Color", "12", ""},
                              {"4.Color", "1", "Wash 4"},
                              {"Color", "2", "CP 1"},
                              {"Beam", "5", ""},
                              {"Gobo", "9", "Wash 4"},
                              {"4.Color", "99", "None"},
                              {"Bare", "", ""},
                              {"", "", ""},
                              {"4.Color", "80", "Red 80"},
                              {"4.Color", "13", ""},
                              {"4.Color", "70", ""}};
    for (int64_t format : {1, 3, 4, 6})
        for (bool ignore : {false, true}) {
            context.consoleDataFormat = format;
            context.rigCheckIgnore = ignore;
            // One pair serves all 13 presets of a format and option, so rows kept for an early
            // preset also answer for the later ones, where a stale leftover would show as a
            // difference.
            modPresetUse fast = module();
            modPresetUse oracle = module();
            oracle.SetOracle(true);
            for (const Preset& p : presets) {
                SCOPED_TRACE(std::to_string(format) + " " + p.type + "/" + p.id + "/" + p.name + " ignore "
                             + std::to_string(ignore));
                EXPECT_EQ(fast.IsPresetUsed(p.type, p.id, p.name), oracle.IsPresetUsed(p.type, p.id, p.name));
                fast.BuildPresetUsedChannelList(p.type, p.id, p.name);
                oracle.BuildPresetUsedChannelList(p.type, p.id, p.name);
                EXPECT_EQ(fast.PresetUsedChannels()->Count(), oracle.PresetUsedChannels()->Count());
                // Equal counts could hide different members, so membership is compared too, for
                // every generated channel with fixtures 0 to 2.
                for (int64_t channel = 0; channel < kGeneratedChannels; ++channel)
                    for (int64_t fixture = 0; fixture < 3; ++fixture)
                        EXPECT_EQ(fast.IsChannelFixtureInUseList(channel, fixture),
                                  oracle.IsChannelFixtureInUseList(channel, fixture))
                            << channel << "/" << fixture;
            }
        }
}

TEST_F(PresetUseModuleTest, ADialogsPresetsReadTheWholeTrackedTableOnce)
{
    addGeneratedShow(11);
    // The statements reading the whole tracked table that questions about `presets` presets ran, counted.
    auto tableReads = [&](bool oracle, int presets) {
        int reads = 0;
        for (int64_t format : {3, 4}) {
            context.consoleDataFormat = format;
            modPresetUse m = module();
            m.SetOracle(oracle);
            const QString type = format == 3 ? "Color Palette" : "4.Color";
            for (const TracedStatement& s : TraceStatements(*tracked->Connection(), [&] {
                     // A named one and one named nowhere, which grandMA2 looks for in the cues' effects too.
                     for (int i = 0; i < presets; ++i) {
                         // Six presets give the IDs 1, 91, 3, 93, 5 and 95, two give 1 and 91, so
                         // even the short run covers both kinds.
                         const QString id = QString::number(i % 2 ? 90 + i : 1 + i);
                         m.IsPresetUsed(type, id, "Red");
                         m.BuildPresetUsedChannelList(type, id, "Red");
                     }
                 }))
                reads += s.Scans() ? s.runs : 0;
        }
        return reads;
    };
    // Per preset, each question read the whole table: minutes for a type of a few hundred presets.
    EXPECT_GT(tableReads(true, 6), tableReads(true, 2));
    // The check above shows that the trace does see scans growing with the presets. Here six
    // presets must cost just as many scans as two.
    EXPECT_EQ(tableReads(false, 6), tableReads(false, 2));
}

} // namespace
