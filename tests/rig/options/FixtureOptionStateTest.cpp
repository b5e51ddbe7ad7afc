/*
 * Checks the text that stores a fixture's option choices, with items such as [Fan Mode]3:80[/Fan
 * Mode] for choice 3 with the typed value 80. SetUpFromState reads such a text into the profile's
 * options and BuildOptionString writes it back, leaving out options at their defaults. The options
 * must pass through SetUpFromState first, since it fills in the default and current choices that
 * the writer compares. The remaining tests cover the reader of a single option, the resets, the
 * parsing of profile lines and the refusal of typed values that would break the tags.
 */
#include "rig/options/FixtureOptionState.h"

#include <gtest/gtest.h>

namespace {

using namespace FixtureOptionState;

// The choice is the return value, 0 when there is no complete item or no number. The value is
// assigned only if a colon is found, which the starting text "kept" makes visible.
TEST(FixtureOptionState, ReadsOneOptionsChoiceAndValue)
{
    struct Case {
        const char* name;
        const char* text;
        const char* option;
        int64_t choice;
        const char* value; // the value variable afterwards; it starts as "kept"
    };
    // A colon with nothing after it sets an empty value, while no colon leaves the variable alone.
    // The brackets are part of the match, so [Mode 2] is not taken for Mode.
    const Case cases[] = {
        {"choice and value", "[Fan Mode]3:80[/Fan Mode]", "Fan Mode", 3, "80"},
        {"letter case of both tags", "[fan]3[/FAN]", "Fan", 3, "kept"},
        {"nothing between the tags", "[Fan][/Fan]", "Fan", 0, "kept"},
        {"closing tag first", "[/Fan][Fan]2", "Fan", 0, "kept"},
        {"only the opening tag", "[Fan]2", "Fan", 0, "kept"},
        {"the first colon splits", "[Fan]2:abc:def[/Fan]", "Fan", 2, "abc:def"},
        {"an empty value", "[Fan]2:[/Fan]", "Fan", 2, ""},
        {"a fraction is cut", "[Fan]2.9[/Fan]", "Fan", 2, "kept"},
        {"no number before the colon", "[Fan]:x[/Fan]", "Fan", 0, "x"},
        {"a longer name is another option", "[Mode 2]5[/Mode 2]", "Mode", 0, "kept"},
        {"found among others in any order", "[B]1[/B]\r\n[Mode]4[/Mode][Mode 2]5[/Mode 2]", "Mode", 4, "kept"},
        {"absent", "", "Fan", 0, "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString value = QStringLiteral("kept");
        EXPECT_EQ(GetChannelOptionSetting(QString::fromUtf8(c.text), QString::fromUtf8(c.option), value), c.choice);
        EXPECT_EQ(value, QString::fromUtf8(c.value));
    }
}

// Choices are numbered from 1 and the arrays from 0, and a 0 argument sets no flag. For example,
// default 2 and typed 3 set Option_Default[1] and Option_IsVariableValue[2].
CProfileOption option(const QString& name, const QStringList& choices, int defaultChoice, int typedChoice = 0)
{
    CProfileOption o;
    o.Option_Name = name;
    for (int i = 0; i < choices.size(); ++i)
        o.Option_Choice[size_t(i)] = choices[i];
    if (defaultChoice > 0)
        o.Option_Default[size_t(defaultChoice - 1)] = true;
    if (typedChoice > 0)
        o.Option_IsVariableValue[size_t(typedChoice - 1)] = true;
    return o;
}

// Fan Mode (Auto, Quiet, Speed: default Quiet, Speed typed), Display (On, Off:
// default On) and Start Address (Address: default, typed).
std::vector<CProfileOption> workedExample()
{
    // The tests address these by position: 0 is Fan Mode, 1 is Display and 2 is Start Address.
    return {option("Fan Mode", {"Auto", "Quiet", "Speed"}, 2, 3), option("Display", {"On", "Off"}, 1),
            option("Start Address", {"Address"}, 1, 1)};
}

TEST(FixtureOptionState, WritesOnlyTheOptionsOffTheirDefaults)
{
    std::vector<CProfileOption> options = workedExample();
    // An empty text puts each option at its default. A typed default choice then takes its own
    // label as the value, here "Address".
    SetUpFromState(options, QString());
    EXPECT_EQ(BuildOptionString(options), QString());
    EXPECT_EQ(options[2].mNonDB_VariableValue, QStringLiteral("Address"));

    // Fan Mode moves from choice 2 to 3 and is written with its value. Start Address stays at its
    // default choice 1 but is written too, because 101 differs from the label. Display is still at
    // On and is left out.
    options[0].mNonDB_CurrentChoice = 3;
    options[0].mNonDB_VariableValue = QStringLiteral("80");
    options[2].mNonDB_VariableValue = QStringLiteral("101");
    EXPECT_EQ(BuildOptionString(options),
              QStringLiteral("[Fan Mode]3:80[/Fan Mode]\r\n[Start Address]1:101[/Start Address]\r\n"));
    // The default choice's own text, in any case, is no change.
    options[2].mNonDB_VariableValue = QStringLiteral("ADDRESS");
    EXPECT_EQ(BuildOptionString(options), QStringLiteral("[Fan Mode]3:80[/Fan Mode]\r\n"));
}

TEST(FixtureOptionState, ReadingAndWritingBackNormalisesTheText)
{
    std::vector<CProfileOption> options = workedExample();
    // Out of order, an item at its default, an unknown option, a choice the
    // profile lacks and a typed choice without a value.
    SetUpFromState(options, QStringLiteral("[Gone]2[/Gone][Display]9[/Display][Fan Mode]2[/Fan Mode]"
                                           "[Start Address]1[/Start Address]"));
    // Fan Mode is at its default 2 and drops out, as does the unknown Gone. Display keeps 9
    // although it has only two choices. Start Address has no colon, so its value is empty, which
    // differs from "Address" and is written as "1:". The items come out in the order of the
    // options, not of the text.
    EXPECT_EQ(options[0].mNonDB_CurrentChoice, 2);
    EXPECT_EQ(options[1].mNonDB_CurrentChoice, 9);
    EXPECT_TRUE(IsChanged(options[1]));
    EXPECT_EQ(options[2].mNonDB_VariableValue, QString());
    EXPECT_EQ(BuildOptionString(options), QStringLiteral("[Display]9[/Display]\r\n[Start Address]1:[/Start Address]\r\n"));
}

TEST(FixtureOptionState, DefaultsComeFromTheLowestFlagOrNone)
{
    CProfileOption two = option("Two", {"A", "B", "C", "D"}, 2);
    // Index 3 is choice 4, so choices 2 and 4 are both flagged and the lower one counts.
    two.Option_Default[3] = true;
    CProfileOption none = option("None", {"A", "B"}, 0);
    std::vector<CProfileOption> options{two, none};
    SetUpFromState(options, QStringLiteral("[None]0[/None]"));
    EXPECT_EQ(options[0].mNonDB_ProfileDefaultChoice, 2);
    EXPECT_EQ(options[1].mNonDB_ProfileDefaultChoice, 0);
    // Without a flag the default is 0, so a current choice of 0 is no change and nothing is
    // written.
    EXPECT_EQ(options[1].mNonDB_CurrentChoice, 0);
    EXPECT_EQ(BuildOptionString(options), QString());
}

TEST(FixtureOptionState, ResetsKeepTypedValuesOnlyWhenAsked)
{
    std::vector<CProfileOption> options = workedExample();
    SetUpFromState(options, QStringLiteral("[Fan Mode]1[/Fan Mode][Start Address]1:101[/Start Address]"));
    // Copied so that both resets start from the same state.
    std::vector<CProfileOption> kept = options;
    // Fan Mode goes back from 1 to 2 in both resets. Keeping the typed 101 leaves Start Address
    // off its default, so it is still written.
    ResetToDefaults(kept, true);
    EXPECT_EQ(BuildOptionString(kept), QStringLiteral("[Start Address]1:101[/Start Address]\r\n"));
    ResetToDefaults(options, false);
    EXPECT_EQ(BuildOptionString(options), QString());
    EXPECT_EQ(options[2].mNonDB_VariableValue, QStringLiteral("Address"));
}

TEST(FixtureOptionState, ProfileLinesBecomeOptionsWithoutGaps)
{
    // Lines end with a carriage return. The doubled one makes an empty line, which must not become
    // an option between A and B.
    const QString text
        = option("A", {"x"}, 1).Serialise() + QChar(13) + QChar(13) + option("B", {"y"}, 1).Serialise() + QChar(13);
    const std::vector<CProfileOption> options = BuildProfileOptionsArray(text);
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[1].Option_Name, QStringLiteral("B"));
    // The parser leaves the current choice at 0 even though the line flags choice 1 as default;
    // SetUpFromState sets it later.
    EXPECT_EQ(options[1].mNonDB_CurrentChoice, 0);
    EXPECT_TRUE(BuildProfileOptionsArray(QString()).empty());
}

TEST(FixtureOptionState, RefusesOnlyATagThatWouldBeReadInPlaceOfAnItemsOwn)
{
    struct Case {
        size_t owner;
        const char* value;
        const char* tag; // refused for this tag, "" when taken
    };
    // The owner is a position in workedExample(). "80[/fan mode]" would end its own item early,
    // and "[DISPLAY]2" would be found before the real Display item. Its own opening tag does no
    // harm, because the item's real one comes first.
    const Case cases[] = {
        {0, "9[x]", ""},
        {0, "80]x[", ""},
        {0, "a\r\nb", ""},
        {0, "[Fan Mode]again", ""}, // its own opening tag
        {0, "80[/fan mode]", "[/Fan Mode]"},
        {0, "[DISPLAY]2", "[Display]"},
        {2, "x[/Display]", "[/Display]"},
        {1, "[Start Address]", "[Start Address]"},
    };
    std::vector<CProfileOption> options = workedExample();
    for (const Case& c : cases) {
        const QString value = QString::fromLatin1(c.value);
        SCOPED_TRACE(c.value);
        // The refused tag is returned in the option's own spelling, whatever letter case was
        // typed.
        EXPECT_EQ(RefusedTag(options, c.owner, value), QString::fromLatin1(c.tag));
        if (*c.tag)
            continue;
        // What is taken reads back whole, and every other option's item with it.
        SetUpFromState(options, QString());
        // Choice 3 is the typed Speed, and Display is moved to 2 because at its default it would
        // not be written and could not be read back.
        options[0].mNonDB_CurrentChoice = 3;
        options[0].mNonDB_VariableValue = value;
        options[1].mNonDB_CurrentChoice = 2;
        QString read;
        const QString text = BuildOptionString(options);
        EXPECT_EQ(GetChannelOptionSetting(text, QStringLiteral("Fan Mode"), read), 3);
        EXPECT_EQ(read, value);
        EXPECT_EQ(GetChannelOptionSetting(text, QStringLiteral("Display"), read), 2);
    }
    EXPECT_EQ(RefusedValueMessage(QStringLiteral("[/Fan Mode]")),
              QStringLiteral("Option values cannot contain the option tag [/Fan Mode]."));
}

} // namespace
