/*
 * Builds small report bands in memory, runs the template's style collection over them and checks
 * two results: the returned dictionary, in key order, and the style name written back into each
 * item's DorizaStyle. The kit's own dictionary, reached through dStyles(), is the shared state:
 * tests seed it before a build and inspect it afterwards. Script references go the same way, with
 * missing names showing up as messages in the scripted prompts. Two helpers stand in for saving
 * and reopening a template, which works as a round trip once the kit's dictionary is discarded in
 * between.
 */
#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/styles/PrintKitStyles.h"
#include "reports/kit/styles/PrintKitTemplateStyles.h"

#include "ReportKitFolders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace PAF_PrintKit;

namespace {

class TemplateStylesTest : public ReportKitFolders {
protected:
    void SetUp() override
    {
        ReportKitFolders::SetUp();
        // Test bodies write through dStyles() straight away, so the kit's dictionary has to exist
        // before they start.
        EnsureStyles();
    }

    ScriptedPrompts mPrompts;
    // Declared after mPrompts because it is built from it; members are destroyed in reverse, so
    // the scope ends while the prompts still exist.
    ScopedPrompts mScoped{mPrompts};
};

// The list holds shared pointers, so a test keeps its own pointer to an item and reads the name
// the build gave it.
std::shared_ptr<PrintBand> band(ItemList items, const QString& script = {})
{
    auto b = std::make_shared<PrintBand>();
    *b->Items() = std::move(items);
    b->Script(script);
    return b;
}

// These settings produce the name Arial_10_Center_Bold_&h00000000: font, size, alignment, weight,
// then the text colour, which stays at its default here.
std::shared_ptr<PrintField> boldCentredArial10(uint32_t fill = 0x00FFFFFF)
{
    auto f = std::make_shared<PrintField>();
    f->FieldName = "Fixtures.Channel";
    f->TextFont = "Arial";
    f->TextSize = 10;
    f->Bold = true;
    // 2 is centred: it comes out as "Center" in both the style's name and its TextAlign.
    f->Alignment = 2;
    f->FillColor = FwColor::FromInteger(fill);
    return f;
}

// A bare name is enough for the script tests, which look styles up by name alone.
std::shared_ptr<PrintStyle> named(const QString& name)
{
    auto style = std::make_shared<PrintStyle>();
    style->Name = name;
    return style;
}

// The template's "Styles" member as the designer writes it.
QByteArray stylesMember(const StyleDictionary& styles)
{
    OrderedJsonArray list;
    for (const auto& style : styles.Values())
        list.append(PrintStyle::SerializeJSON(*style));
    return list.toJson(QJsonDocument::Compact);
}

// Opening a template: each record whose name is new, then the fallback default.
void loadTemplateStyles(const QByteArray& member)
{
    StyleDictionary& styles = EnsureStyles();
    for (const QJsonValue& record : QJsonDocument::fromJson(member).array()) {
        auto style = std::make_shared<PrintStyle>(record.toObject());
        // A name already in the kit's dictionary wins over the template's record, and of two
        // records with one name the first stays.
        if (!styles.HasKey(style->Name))
            styles.SetValue(style->Name, style);
    }
    // Comes after the records, so a DefaultStyle stored in the template is kept.
    if (!styles.HasKey("DefaultStyle"))
        styles.SetValue("DefaultStyle", NewDefaultStyle());
}

} // namespace

TEST_F(TemplateStylesTest, DefaultTextAndShapeStylesOfATemplate)
{
    auto field = boldCentredArial10();
    auto rect1 = std::make_shared<PrintRect>();
    // The kit has no style of this name, so the build replaces it with a numbered one.
    rect1->DorizaStyle = "unknown";
    auto rect2 = std::make_shared<PrintRect>();
    rect2->LineWidth = 2;
    // Shapes are numbered across bands, not within one: rect1 in the first band gets 0, rect2 in
    // the second gets 1.
    const StyleDictionary styles = BuildReportStylesJSON({band({field, rect1}), band({rect2})});

    EXPECT_EQ(styles.Keys(), QStringList({"DefaultStyle", "Arial_10_Center_Bold_&h00000000", "ShapeStyle_0", "ShapeStyle_1"}));
    EXPECT_EQ(styles.Value("DefaultStyle")->TextFont, "Verdana");
    EXPECT_EQ(styles.Value("DefaultStyle")->TextSize, 11);
    EXPECT_EQ(field->DorizaStyle, "Arial_10_Center_Bold_&h00000000");
    EXPECT_EQ(rect1->DorizaStyle, "ShapeStyle_0");
    EXPECT_EQ(rect2->DorizaStyle, "ShapeStyle_1");
    EXPECT_EQ(styles.Value("ShapeStyle_1")->LineWidth, 2);
    EXPECT_EQ(styles.Value("ShapeStyle_1")->Type, "Shape");
    // Of the four styles the build returns, the kit's dictionary receives just the text style.
    EXPECT_EQ(dStyles()->Keys(), QStringList({"Arial_10_Center_Bold_&h00000000"}));

    const QJsonObject record = PrintStyle::SerializeJSON(*styles.Value("Arial_10_Center_Bold_&h00000000")).toJsonObject();
    EXPECT_EQ(record.size(), 14);
    // Numbers and booleans are stored as text too, such as "10" and "True".
    for (auto it = record.begin(); it != record.end(); ++it)
        EXPECT_TRUE(it.value().isString()) << it.key().toStdString();
    EXPECT_EQ(record.value("Bold").toString(), "True");
    EXPECT_EQ(record.value("TextSize").toString(), "10");
    EXPECT_EQ(record.value("TextColor").toString(), "&h00000000");
    EXPECT_EQ(record.value("TextAlign").toString(), "Center");
    EXPECT_EQ(record.value("Type").toString(), "Text");

    // Nothing else changed: a second build names the shapes alike.
    rect1->DorizaStyle.clear();
    // Both names are cleared so that they can come from the second build alone. Numbering restarts
    // at 0 because the first build left no shape styles in the kit's dictionary.
    rect2->DorizaStyle.clear();
    BuildReportStylesJSON({band({field, rect1}), band({rect2})});
    EXPECT_EQ(rect1->DorizaStyle, "ShapeStyle_0");
    EXPECT_EQ(rect2->DorizaStyle, "ShapeStyle_1");
}

TEST_F(TemplateStylesTest, WhiteAndTransparentFillsShareOneName)
{
    auto white = boldCentredArial10(0x00FFFFFF);
    auto clear = boldCentredArial10(0xFFFFFFFF);
    const StyleDictionary styles = BuildReportStylesJSON({band({white, clear})});
    // Neither white adds a fill part: both items carry the one name, the
    // template keeps the first item's style and the kit's dictionary ends
    // with the second's.
    EXPECT_EQ(white->DorizaStyle, "Arial_10_Center_Bold_&h00000000");
    EXPECT_EQ(clear->DorizaStyle, white->DorizaStyle);
    EXPECT_EQ(styles.Keys(), QStringList({"DefaultStyle", "Arial_10_Center_Bold_&h00000000"}));
    EXPECT_EQ(styles.Value(white->DorizaStyle)->FillColor, FwColor::FromInteger(0x00FFFFFF));
    EXPECT_EQ(dStyles()->Value(white->DorizaStyle)->FillColor, FwColor::FromInteger(0xFFFFFFFF));

    // Reopened in a later run: the name finds the template's style.
    const QByteArray member = stylesMember(styles);
    // Without this the name would still be present and the loader would skip the template's
    // record.
    DiscardStyles();
    loadTemplateStyles(member);
    // The second item was saved with fill 0xFFFFFFFF but now resolves to the first item's
    // 0x00FFFFFF.
    EXPECT_EQ(dStyles()->Value(clear->DorizaStyle)->FillColor, FwColor::FromInteger(0x00FFFFFF));
}

TEST_F(TemplateStylesTest, TextItemsTakeAnEqualKitStyleAndShapesTheirNamedOne)
{
    auto existing = std::make_shared<PrintStyle>();
    existing->Name = "Body Text";
    existing->Type = "Text";
    // Differs from the item's "Arial" in case alone and must still count as equal.
    existing->TextFont = "arial";
    existing->TextSize = 10;
    existing->Bold = true;
    existing->TextAlign = "Center";
    dStyles()->SetValue(existing->Name, existing);
    dStyles()->SetValue("DefaultStyle", NewDefaultStyle());
    // Occupies number 0, so the oval has to move on to ShapeStyle_1.
    dStyles()->SetValue("ShapeStyle_0", std::make_shared<PrintStyle>());

    auto field = boldCentredArial10();
    field->DorizaStyle = "old";
    auto rect = std::make_shared<PrintRect>();
    // Matches DefaultStyle without regard to case; the item keeps its own spelling and no second
    // key appears.
    rect->DorizaStyle = "defaultstyle";
    auto oval = std::make_shared<PrintOval>();
    const StyleDictionary styles = BuildReportStylesJSON({band({field, rect, oval, std::make_shared<PrintLine>()})});
    EXPECT_EQ(field->DorizaStyle, "Body Text");
    EXPECT_EQ(rect->DorizaStyle, "defaultstyle");
    EXPECT_EQ(oval->DorizaStyle, "ShapeStyle_1");
    EXPECT_EQ(styles.Keys(), QStringList({"DefaultStyle", "Body Text", "ShapeStyle_1"}));
    // Still the three seeded styles: the text item reused one and the new shape style went to the
    // template alone.
    EXPECT_EQ(dStyles()->Count(), 3);
}

TEST_F(TemplateStylesTest, ScriptsNameStylesOnOneLineWithTheQuoteAfterTheComma)
{
    for (const char* name : {"A", "Sp", "Two"})
        dStyles()->SetValue(name, named(name));
    // Line two counts despite its lower case. Lines three and four do not, having a space or a
    // line break between comma and quote. Line five holds two calls and both are read.
    const QString script = "SC_SetStyle(me,\"Missing\")\n"
                           "sc_setstyle(me,\"A\")\n"
                           "SC_SetStyle(me, \"Sp\")\n"
                           "SC_SetStyle(me,\n\"Sp\")\n"
                           "x = SC_SetStyle(a,\"Two\") + SC_SetStyle(b,\"Missing\")\n";
    StyleDictionary styles;
    AddScriptStyles(script, styles);
    EXPECT_EQ(styles.Keys(), QStringList({"A", "Two"}));
    const QString box = "You have a script referencing a style named Missing which does not exist.";
    // One message per failing call, not per name: Missing is referenced twice.
    EXPECT_EQ(mPrompts.messages(), QStringList({box, box}));
}

TEST_F(TemplateStylesTest, ScriptStylesComeBeforeTheBandsItemsAndAMissingDefaultIsReported)
{
    dStyles()->SetValue("Title", named("Title"));
    auto b = band({}, "SC_SetStyle(t1,\"Title\")\nSC_SetStyle(t1,\"DefaultStyle\")");
    // A band without an item list still has its script read.
    b->SetItems(nullptr);
    const StyleDictionary styles = BuildReportStylesJSON({b});
    // The script's DefaultStyle is looked up in the kit's dictionary, which has none, hence the
    // message; the key here is the one the build itself puts first.
    EXPECT_EQ(styles.Keys(), QStringList({"DefaultStyle", "Title"}));
    EXPECT_EQ(mPrompts.messages(),
              QStringList({"You have a script referencing a style named DefaultStyle which does not exist."}));
    EXPECT_EQ(BuildReportStylesJSON({}).Keys(), QStringList({"DefaultStyle"}));
}
