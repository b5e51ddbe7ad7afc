/*
 * Checks an effect cue that turns its text fields into one string and back. A table of field names
 * and member pointers gives the order: Serialise writes a line for each field as name, tab, value
 * and CR. Deserialise cuts the string at CR and tab and looks up each name, leaving fields that
 * are not mentioned as they were. Values are written without escaping, so one that contains a tab
 * or CR does not come back whole.
 */
#include "records/cues/CMA2EffectCue.h"

#include <gtest/gtest.h>

namespace {

const QString TAB = QStringLiteral("\t");
const QString CR = QStringLiteral("\r");

TEST(CMA2EffectCue, FieldsInDeclaredOrder)
{
    QStringList names;
    for (const auto& f : CMA2EffectCue::Fields())
        names << QLatin1String(f.name);
    EXPECT_EQ(names,
              (QStringList{"EffectID", "EffectName", "Effect_Flag_Form", "Effect_Flag_SubForm", "Effect_Rate", "Effect_Low_Value",
                           "Effect_Low_PresetName", "Effect_Low_PresetID", "Effect_High_Value", "Effect_High_PresetName",
                           "Effect_High_PresetID", "Effect_Phase", "Effect_Width", "Effect_Absolute_Mode"}));
}

TEST(CMA2EffectCue, SerialiseWritesOneLinePerFieldEndedByCR)
{
    CMA2EffectCue e;
    e.EffectID = "12";
    e.EffectName = "Circle";
    e.Effect_Rate = "2";
    const QString text = e.Serialise();
    // Empty fields get a line too, with nothing between tab and CR, so the text holds all 14 names
    // whatever is set.
    QString expected = "EffectID" + TAB + "12" + CR + "EffectName" + TAB + "Circle" + CR + "Effect_Flag_Form" + TAB + CR
                       + "Effect_Flag_SubForm" + TAB + CR + "Effect_Rate" + TAB + "2" + CR;
    for (const char* n :
         {"Effect_Low_Value", "Effect_Low_PresetName", "Effect_Low_PresetID", "Effect_High_Value", "Effect_High_PresetName",
          "Effect_High_PresetID", "Effect_Phase", "Effect_Width", "Effect_Absolute_Mode"})
        expected += QLatin1String(n) + TAB + CR;
    EXPECT_EQ(text, expected);
}

TEST(CMA2EffectCue, RoundTripsEveryField)
{
    CMA2EffectCue a;
    int i = 0;
    // The counter gives each field a value of its own, "v1 x", "v2 x" and so on, so two fields
    // mixed up on the way would be noticed. The space checks that values are not cut at blanks.
    for (const auto& f : CMA2EffectCue::Fields())
        a.*f.member = QStringLiteral("v%1 x").arg(++i);
    CMA2EffectCue b;
    b.Deserialise(a.Serialise());
    for (const auto& f : CMA2EffectCue::Fields())
        EXPECT_EQ(b.*f.member, a.*f.member) << f.name;
}

TEST(CMA2EffectCue, DeserialiseReadsLineByLine)
{
    CMA2EffectCue e;
    e.EffectName = "keep";
    e.Effect_Phase = "keep";
    // Names ignore letter case, text after a second tab is dropped, unknown and empty pieces are skipped.
    e.Deserialise("effect_low_presetid" + TAB + "4.12" + TAB + "ignored" + CR + CR + "Unknown" + TAB + "x" + CR + "EffectID" + CR
                  + "Effect_Rate" + TAB + CR);
    EXPECT_EQ(e.Effect_Low_PresetID, "4.12");
    EXPECT_EQ(e.EffectID, "");
    EXPECT_EQ(e.Effect_Rate, "");
    // Reading updates the record and does not reset it: a field whose name is absent keeps its
    // value, and an empty text changes nothing.
    EXPECT_EQ(e.EffectName, "keep");
    EXPECT_EQ(e.Effect_Phase, "keep");

    e.Deserialise(QString());
    EXPECT_EQ(e.Effect_Low_PresetID, "4.12");
}

TEST(CMA2EffectCue, DeserialiseEndsLinesAtCrOnly)
{
    CMA2EffectCue e;
    // With CR LF ends every later key begins with the LF and names no field.
    e.Deserialise("Effect_Low_PresetID" + TAB + "4.1" + "\r\n" + "Effect_High_PresetID" + TAB + "4.12" + "\r\n" + "EffectName"
                  + TAB + "Circle");
    // The first key has no LF before it and the CR ends its value, so this line alone is read
    // correctly.
    EXPECT_EQ(e.Effect_Low_PresetID, "4.1");
    EXPECT_EQ(e.Effect_High_PresetID, "");
    EXPECT_EQ(e.EffectName, "");

    // An LF inside a line stays in its value.
    CMA2EffectCue f;
    f.Deserialise("EffectName" + TAB + "Circle\nLeft" + CR + "Effect_High_PresetID" + TAB + "4.12" + CR);
    EXPECT_EQ(f.EffectName, "Circle\nLeft");
    EXPECT_EQ(f.Effect_High_PresetID, "4.12");
}

} // namespace

// Unescaped values change how the text is cut on reading. "A\tB" puts a second tab in its line, so
// only "A" returns. The CR in "0\r\n360" ends the line early, and the rest, an LF and 360, names
// no field and is skipped. Lines before and after are not affected.
TEST(CMA2EffectCue, ValuesGoIntoTheTextUnchanged)
{
    CMA2EffectCue e;
    e.EffectName = "A\tB";
    e.Effect_Low_PresetID = "4.12";
    e.Effect_Phase = "0\r\n360";
    e.Effect_Width = "50 %";
    const QString text = e.Serialise();
    EXPECT_TRUE(text.contains("EffectName" + TAB + "A\tB" + CR)) << text.toStdString();
    EXPECT_TRUE(text.contains("Effect_Phase" + TAB + "0\r\n360" + CR)) << text.toStdString();
    EXPECT_TRUE(text.contains("Effect_Width" + TAB + "50 %" + CR)) << text.toStdString();
    // The readers only look for the preset IDs, which still read back.
    CMA2EffectCue back;
    back.Deserialise(text);
    EXPECT_EQ(back.Effect_Low_PresetID, "4.12");
    EXPECT_EQ(back.EffectName, "A");
}
