/*
 * Checks that a print style survives the trip through its JSON record, and that the dictionary
 * keeping styles by name ignores letter case and holds its order. The style tests write a
 * PrintStyle with SerializeJSON or read one from a literal parsed by object(), then compare single
 * members or use CompareAllButName, which leaves the name to be checked apart. The dictionary
 * tests keep hold of the shared pointers they store, so identity and later changes through those
 * pointers can be observed.
 */
#include "reports/kit/layout/PrintStyle.h"
#include "reports/kit/styles/StyleDictionary.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using PAF_PrintKit::PrintStyle;
using PAF_PrintKit::StyleDictionary;

namespace {

// Text that does not parse gives an empty object, so a mistyped literal shows up as a style full
// of defaults and not as a parse error.
QJsonObject object(const char* json) { return QJsonDocument::fromJson(json).object(); }

} // namespace

TEST(PrintStyleTest, ANewStyleWritesItsFourteenMembersAsStringsInOrder)
{
    const OrderedJsonObject record = PrintStyle::SerializeJSON(PrintStyle());
    EXPECT_EQ(record.toJson(QJsonDocument::Compact),
              R"({"Bold":"False","CornerHeight":"0","CornerWidth":"0","FillColor":"&h00FFFFFF","Italic":"False",)"
              R"("LineColor":"&h00000000","LineWidth":"1","Name":"","TextAlign":"Left","TextColor":"&h00000000",)"
              R"("TextFont":"Arial","TextSize":"12","Type":"","Underline":"False"})");
}

TEST(PrintStyleTest, AWrittenRecordReadsBackEqual)
{
    PrintStyle s;
    s.Name = "Heading";
    s.Bold = true;
    s.Underline = true;
    s.CornerHeight = 2.5;
    s.CornerWidth = 0.1;
    // One third has no finite decimal form, so the exact comparison of LineWidth below holds only
    // if the record carries enough digits to restore the same double.
    s.LineWidth = 1.0 / 3;
    s.FillColor = FwColor::FromInteger(0xFFFFFFFF);
    s.LineColor = FwColor::FromInteger(0x80102030);
    s.TextColor = FwColor(0xFF, 0, 0);
    s.TextAlign = "Justify";
    s.TextFont = "Times New Roman";
    s.TextSize = -7;
    s.Type = "Text";
    const PrintStyle back(PrintStyle::SerializeJSON(s).toJsonObject());
    EXPECT_TRUE(back.CompareAllButName(s));
    EXPECT_EQ(back.Name, "Heading");
    EXPECT_EQ(back.LineWidth, s.LineWidth);
}

TEST(PrintStyleTest, ReadingTakesNonEmptyMembersOfEveryKindAndPrefersLowerCaseName)
{
    const PrintStyle s(object(R"({"Name":"A","name":"B","Bold":true,"Italic":"True","Underline":"False",)"
                              R"("TextSize":14,"LineWidth":"","TextAlign":"","FillColor":"&cFF000000",)"
                              R"("TextColor":"&h000000FF","LineColor":"bogus","CornerWidth":"2.5","Type":null})"));
    EXPECT_EQ(s.Name, "B");
    EXPECT_TRUE(s.Bold);
    EXPECT_TRUE(s.Italic);
    EXPECT_FALSE(s.Underline);
    EXPECT_EQ(s.TextSize, 14);
    EXPECT_EQ(s.LineWidth, 1);
    EXPECT_EQ(s.TextAlign, "Left");
    // The two prefixes order their digits differently: &cFF000000 takes red from its first pair,
    // while &h000000FF takes blue from its last.
    EXPECT_EQ(s.FillColor, FwColor(0xFF, 0, 0));
    EXPECT_EQ(s.TextColor, FwColor(0, 0, 0xFF));
    EXPECT_EQ(s.LineColor, FwColor(0, 0, 0));
    EXPECT_EQ(s.CornerWidth, 2.5);
    EXPECT_TRUE(s.Type.isEmpty());

    // The lower-case member wins only when it is filled; an empty one does not displace "A".
    EXPECT_EQ(PrintStyle(object(R"({"Name":"A","name":""})")).Name, "A");
    EXPECT_EQ(PrintStyle(object(R"({"TextSize":"9"})")).TextSize, 9);
    EXPECT_TRUE(PrintStyle(object("{}")).CompareAllButName(PrintStyle()));
}

TEST(PrintStyleTest, CompareAllButNameIgnoresTheNameAndTheCaseOfTexts)
{
    PrintStyle a;
    PrintStyle b;
    a.Name = "one";
    b.Name = "two";
    b.TextFont = "ARIAL";
    b.TextAlign = "left";
    EXPECT_TRUE(a.CompareAllButName(b));
    // Differs from the default &h00FFFFFF in the top byte alone, so that byte has to take part in
    // the comparison.
    b.FillColor = FwColor::FromInteger(0xFFFFFFFF);
    EXPECT_FALSE(a.CompareAllButName(b));
    b = a;
    b.LineWidth = 1.0000001;
    EXPECT_FALSE(a.CompareAllButName(b));
    b = a;
    b.Type = "Shape";
    EXPECT_FALSE(a.CompareAllButName(b));
}

TEST(StyleDictionaryTest, KeysIgnoreLetterCaseAndKeepTheirFirstSpellingAndPlace)
{
    StyleDictionary d;
    auto a = std::make_shared<PrintStyle>();
    auto b = std::make_shared<PrintStyle>();
    d.SetValue("Title", a);
    d.SetValue("Body", b);
    EXPECT_TRUE(d.HasKey("TITLE"));
    EXPECT_EQ(d.Value("title"), a);
    // Another spelling replaces the value in place: Keys() still begins with "Title", not "TITLE".
    d.SetValue("TITLE", b);
    EXPECT_EQ(d.Keys(), QStringList({"Title", "Body"}));
    EXPECT_EQ(d.Value("Title"), b);
    EXPECT_EQ(d.Lookup("none", a), a);
    EXPECT_EQ(d.Value("none"), nullptr);
    EXPECT_TRUE(d.Remove("title"));
    EXPECT_FALSE(d.Remove("title"));
    // The removal moves "Body" from place 1 to place 0, and "Last" must be found at its new place
    // 1.
    d.SetValue("Last", a);
    EXPECT_EQ(d.Keys(), QStringList({"Body", "Last"}));
    EXPECT_EQ(d.Value("last"), a);
    EXPECT_EQ(d.Count(), 2);
}

TEST(StyleDictionaryTest, ASnapshotSharesNoStyleWithTheDictionary)
{
    StyleDictionary d;
    auto a = std::make_shared<PrintStyle>();
    a->TextSize = 10;
    d.SetValue("A", a);
    const std::shared_ptr<const StyleDictionary> snapshot = d.Snapshot();
    a->TextSize = 20;
    d.SetValue("B", std::make_shared<PrintStyle>());
    EXPECT_EQ(snapshot->Keys(), QStringList({"A"}));
    EXPECT_EQ(snapshot->Value("a")->TextSize, 10);
    EXPECT_NE(snapshot->Value("A"), a);
}
