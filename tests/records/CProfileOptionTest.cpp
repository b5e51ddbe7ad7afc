/*
 * Checks the text form of a fixture profile's options. An option becomes one line of tab-separated
 * items, each a name, a semicolon and a value, and a profile's options text is a series of such
 * lines, each ended by a carriage return. Serialise and Deserialise handle one line, while
 * BuildOptionsText and ParseOptionsText handle the whole list. Tab and carriage return are
 * separators, so values cannot keep them. Choices are numbered from 1 in the text and the
 * accessors but from 0 in the arrays.
 */
#include "records/profiles/CProfileOption.h"

#include <gtest/gtest.h>

namespace {

const QChar kTab(9);
const QChar kCR(13);

// A sample option with two of its six choices filled in, the first being the default. The second
// has no description, so the tests also cover a partly filled choice.
CProfileOption FanMode()
{
    CProfileOption o;
    o.Option_Name = "Fan mode";
    o.Option_Choice[0] = "Auto";
    o.Option_Description[0] = "Fan follows temperature";
    o.Option_Default[0] = true;
    o.Option_Choice[1] = "Quiet";
    return o;
}

TEST(CProfileOption, NewOptionWritesTwentyEightItemsInDeclaredOrder)
{
    const QStringList items = CProfileOption().Serialise().split(kTab);
    // 4 items for the option itself and 4 for each of 6 choices make 28. A tab after the last item
    // would make the split return 29.
    ASSERT_EQ(items.size(), 28);
    QStringList expected{"Option_Name;", "Option_IsDIPSwitch;False", "Option_DIPSwitchNumber;", "Option_DIPIsInAddressDIP;False"};
    for (int n = 1; n <= 6; ++n) {
        expected << QString("Option_Choice%1;").arg(n) << QString("Option_Description%1;").arg(n)
                 << QString("Option_Default%1;False").arg(n) << QString("Option_IsVariableValue%1;False").arg(n);
    }
    EXPECT_EQ(items, expected);
    const QString text = CProfileOption().Serialise();
    // The current choice and Option_Number live only in memory. If they were written, the item
    // count and existing lines would change.
    EXPECT_FALSE(text.contains("mNonDB_"));
    EXPECT_FALSE(text.contains("Option_Number"));
    EXPECT_FALSE(text.contains(kCR));
}

TEST(CProfileOption, WorkedExampleLine)
{
    const QStringList items = FanMode().Serialise().split(kTab);
    ASSERT_EQ(items.size(), 28);
    EXPECT_EQ(items.mid(0, 12),
              QStringList({"Option_Name;Fan mode", "Option_IsDIPSwitch;False", "Option_DIPSwitchNumber;",
                           "Option_DIPIsInAddressDIP;False", "Option_Choice1;Auto", "Option_Description1;Fan follows temperature",
                           "Option_Default1;True", "Option_IsVariableValue1;False", "Option_Choice2;Quiet",
                           "Option_Description2;", "Option_Default2;False", "Option_IsVariableValue2;False"}));
    // Unused choices are written as well. The fourth item of choice 6 is at index 4 + 5 * 4 + 3 =
    // 27, the last one.
    EXPECT_EQ(items[27], "Option_IsVariableValue6;False");
}

TEST(CProfileOption, LineRoundTripsAndOrderDoesNotMatter)
{
    CProfileOption o = FanMode();
    o.Option_IsDIPSwitch = true;
    o.Option_DIPSwitchNumber = "3";
    o.Option_DIPIsInAddressDIP = true;
    o.Option_Choice[5] = "ON";
    // The value has a semicolon of its own, so an item may be split only at the first one.
    o.Option_Description[5] = "first clause; second clause";
    o.Option_IsVariableValue[5] = true;
    o.Option_Number = 7;
    const QString line = o.Serialise();

    CProfileOption back;
    back.Deserialise(line);
    EXPECT_EQ(back.Serialise(), line);
    EXPECT_EQ(back.Option_Description[5], "first clause; second clause");
    // Option_Number was 7 in the source, but it is not part of the line, so the option read back
    // keeps its starting value of 0.
    EXPECT_EQ(back.Option_Number, 0);

    QStringList reversed = line.split(kTab);
    // Items are found by name and not by position, so the reversed line must give the same option.
    std::reverse(reversed.begin(), reversed.end());
    CProfileOption shuffled;
    shuffled.Deserialise(reversed.join(kTab));
    EXPECT_EQ(shuffled.Serialise(), line);
}

TEST(CProfileOption, ReadingIsLenient)
{
    CProfileOption nameOnly;
    nameOnly.Deserialise("Option_Name;Strobe");
    EXPECT_EQ(nameOnly.Option_Name, "Strobe");
    // The expected text comes from a new option with only the name set, which shows that items
    // missing from the line keep their defaults.
    EXPECT_EQ(nameOnly.Serialise(), [] {
        CProfileOption o;
        o.Option_Name = "Strobe";
        return o.Serialise();
    }());

    struct Case {
        const char* value;
        bool expected;
    };
    // Only the word "true", in any letter case, reads as true. "1" and "yes" give false.
    for (const Case c : {Case{"True", true}, Case{"tRUE", true}, Case{"1", false}, Case{"yes", false}, Case{"", false}}) {
        CProfileOption o;
        o.Deserialise(QString("Option_IsDIPSwitch;") + c.value);
        EXPECT_EQ(o.Option_IsDIPSwitch, c.expected) << c.value;
    }

    CProfileOption kept = FanMode();
    // An empty line changes nothing: Deserialise overwrites the items it finds and does not reset
    // the option first.
    kept.Deserialise(QString());
    EXPECT_EQ(kept.Option_Name, "Fan mode");

    CProfileOption noItems;
    // Unknown text, empty items from doubled tabs and a name without a semicolon are all accepted
    // and leave the name empty.
    noItems.Deserialise(QString("garbage") + kTab + kTab + "Option_Name");
    EXPECT_EQ(noItems.Option_Name, "");
}

TEST(CProfileOption, TabAndCarriageReturnInAValueBecomeBlanks)
{
    CProfileOption o;
    // A raw tab or carriage return in a value would split the item or the line when read back, so
    // Serialise writes a blank instead. The change is permanent: reading gives "Fan mode", not the
    // original tab.
    o.Option_Name = QString("Fan") + kTab + "mode";
    o.Option_Description[0] = QString("line one") + kCR + "line two";
    const QString line = o.Serialise();
    EXPECT_EQ(line.split(kTab).size(), 28);
    EXPECT_FALSE(line.contains(kCR));

    const QList<CProfileOption> back = CProfileOption::ParseOptionsText(CProfileOption::BuildOptionsText({o}));
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].Option_Name, "Fan mode");
    EXPECT_EQ(back[0].Option_Description[0], "line one line two");
}

TEST(CProfileOption, ChoiceAccessors)
{
    CProfileOption o = FanMode();
    o.Option_Choice[2] = "Third";
    o.Option_IsVariableValue[0] = true;
    o.Option_IsVariableValue[1] = true;
    EXPECT_EQ(o.GetChoiceString(0), "");
    // Valid choice numbers are 1 to 6. The numbers tried here, 0, 7 and -1, give empty text and
    // never reach the arrays.
    EXPECT_EQ(o.GetChoiceString(7), "");
    EXPECT_EQ(o.GetChoiceDescriptionString(-1), "");
    EXPECT_EQ(o.GetChoiceDescriptionString(1), "Fan follows temperature");
    // No current choice has been set yet, so the answer is false and the text empty, even though
    // choices 1 and 2 are both marked as variable.
    EXPECT_FALSE(o.IsCurrentChoiceAVariableValue());
    EXPECT_EQ(o.GetCurrentChoiceString(), "");
    // Current choice 2 refers to array index 1, whose variable flag was set above. Choice 3 is
    // index 2, which has a text but no flag.
    o.mNonDB_CurrentChoice = 2;
    EXPECT_TRUE(o.IsCurrentChoiceAVariableValue());
    o.mNonDB_CurrentChoice = 3;
    EXPECT_EQ(o.GetCurrentChoiceString(), "Third");
    EXPECT_FALSE(o.IsCurrentChoiceAVariableValue());
    o.mNonDB_CurrentChoice = 1;
    EXPECT_EQ(o.GetCurrentChoiceDescriptionString(), "Fan follows temperature");
}

TEST(CProfileOption, OptionsTextOfAProfile)
{
    EXPECT_EQ(CProfileOption::BuildOptionsText({}), "");
    EXPECT_TRUE(CProfileOption::ParseOptionsText("").isEmpty());

    CProfileOption dip;
    dip.Option_Name = "Mode";
    dip.Option_IsDIPSwitch = true;
    const QString text = CProfileOption::BuildOptionsText({FanMode(), dip});
    // Two options give two carriage returns, as the last line is ended too.
    EXPECT_EQ(text.count(kCR), 2);
    EXPECT_TRUE(text.endsWith(kCR));
    EXPECT_TRUE(text.contains("Option_IsDIPSwitch;True"));
    EXPECT_FALSE(CProfileOption::BuildOptionsText({FanMode()}).contains("Option_IsDIPSwitch;True"));

    const QStringList lines = text.split(kCR);
    // Empty lines are added before, between and after the two options. Parsing must skip them,
    // giving two options and not blank ones in between.
    const QString spaced = QString(kCR) + lines[0] + kCR + kCR + lines[1] + kCR + kCR;
    const QList<CProfileOption> back = CProfileOption::ParseOptionsText(spaced);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].Serialise(), FanMode().Serialise());
    EXPECT_EQ(back[1].Option_Name, "Mode");
    EXPECT_TRUE(back[1].Option_IsDIPSwitch);
    // Building the text again from the parsed list gives the original, without the extra blank
    // lines.
    EXPECT_EQ(CProfileOption::BuildOptionsText(back), text);

    const QList<CProfileOption> blank = CProfileOption::ParseOptionsText(QString("nothing known") + kCR);
    // A line that is not empty counts as an option even if nothing in it is recognised, and the
    // result is an option with default values.
    ASSERT_EQ(blank.size(), 1);
    EXPECT_EQ(blank[0].Serialise(), CProfileOption().Serialise());
}

} // namespace
