/*
 * Builds the style dictionary of one report template and links its text, rectangle and oval items
 * to styles by name. BuildReportStylesJSON walks the bands in order: it adds the styles the band's
 * script names, then hands each item to textStyle or shapeStyle and stores what comes back under
 * the style's name. Text styles also go through the kit-wide dictionary, so equal texts in later
 * bands share one name. Shape styles made here go into the result only, which is why shapeStyle
 * has to look at both dictionaries when it picks a name.
 */
#include "reports/kit/styles/PrintKitTemplateStyles.h"

#include "platform/prompts/Prompts.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintText.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitStyles.h"

#include <QRegularExpression>

namespace PAF_PrintKit {

namespace {

// The template rule: black text is written as its colour like any other.
QString templateTextStyleName(const PrintStyle& s)
{
    // Bold Arial 10, left aligned, begins "Arial_10_Left_Bold_" and goes on with the text colour.
    QString name = s.TextFont + QLatin1Char('_') + QString::number(s.TextSize) + QLatin1Char('_') + s.TextAlign;
    if (s.Bold)
        name += QStringLiteral("_Bold");
    if (s.Italic)
        name += QStringLiteral("_Italic");
    if (s.Underline)
        name += QStringLiteral("_Underline");
    name += QLatin1Char('_') + s.TextColor.ToHexText();
    if (!IsNoFillColor(s.FillColor))
        name += QLatin1Char('_') + s.FillColor.ToHexText();
    return name;
}

std::shared_ptr<PrintStyle> textStyle(PrintText& item, StyleDictionary& kitStyles)
{
    auto style = std::make_shared<PrintStyle>();
    style->Bold = item.Bold;
    style->Italic = item.Italic;
    style->Underline = item.Underline;
    style->TextFont = item.TextFont;
    style->TextSize = item.TextSize;
    style->TextAlign = AlignmentText(item.Alignment);
    style->TextColor = item.ForeColor;
    style->FillColor = item.FillColor;
    style->Type = QStringLiteral("Text");
    // The first equal style in insertion order lends its name. The style returned is still a
    // separate object made from this item, not the kit-wide one. Entries can be null, hence the
    // check.
    for (const std::shared_ptr<PrintStyle>& existing : kitStyles.Values()) {
        if (existing && style->CompareAllButName(*existing)) {
            style->Name = existing->Name;
            item.DorizaStyle = style->Name;
            return style;
        }
    }
    style->Name = templateTextStyleName(*style);
    item.DorizaStyle = style->Name;
    // Storing it at once lets the loop above find it for the next equal text, even within the same
    // band.
    kitStyles.SetValue(style->Name, style);
    return style;
}

// `dorizaStyle` refers to the item's own field, so writing it renames the item's link. `counter`
// belongs to the caller and runs on across the bands.
std::shared_ptr<PrintStyle> shapeStyle(QString& dorizaStyle, const PrintItem& item, const FwColor& lineColor, double lineWidth,
                                       double cornerWidth, double cornerHeight, const StyleDictionary& kitStyles,
                                       const StyleDictionary& templateStyles, int& counter)
{
    // A known name wins over the item's own colours and line, and the shared kit-wide object
    // itself is returned.
    if (std::shared_ptr<PrintStyle> known = kitStyles.Value(dorizaStyle))
        return known;
    auto style = std::make_shared<PrintStyle>();
    style->FillColor = item.FillColor;
    style->LineColor = lineColor;
    style->LineWidth = lineWidth;
    style->CornerWidth = cornerWidth;
    style->CornerHeight = cornerHeight;
    // The counter is not advanced after use. The first shape gets "ShapeStyle_0"; the next finds
    // that name in `templateStyles` and moves on to "ShapeStyle_1". This relies on the caller
    // storing each style before the next call.
    QString name = QStringLiteral("ShapeStyle_") + QString::number(counter);
    // Names taken kit-wide are passed over as well: the check at the top would resolve such a name
    // to the kit-wide style on the next build.
    while (templateStyles.HasKey(name) || kitStyles.HasKey(name))
        name = QStringLiteral("ShapeStyle_") + QString::number(++counter);
    style->Name = name;
    style->Type = QStringLiteral("Shape");
    dorizaStyle = name;
    return style;
}

} // namespace

StyleDictionary BuildReportStylesJSON(const BandList& bands)
{
    StyleDictionary& kitStyles = EnsureStyles();
    StyleDictionary result;
    std::shared_ptr<PrintStyle> defaultStyle = kitStyles.Value(QStringLiteral("DefaultStyle"));
    if (!defaultStyle)
        defaultStyle = NewDefaultStyle();
    // A new fallback goes into the result only and is not added kit-wide.
    result.SetValue(defaultStyle->Name, defaultStyle);

    int counter = 0;
    for (const std::shared_ptr<PrintBand>& band : bands) {
        if (!band)
            continue;
        const QString script = band->Script();
        // The script comes before the band's items, so where both lead to a new name, the entry is
        // the kit-wide object and not an item's copy.
        if (!script.isEmpty())
            AddScriptStyles(script, result);
        // A band without an item list has still had its script read.
        if (!band->Items())
            continue;
        for (const std::shared_ptr<PrintItem>& item : *band->Items()) {
            std::shared_ptr<PrintStyle> style;
            if (auto* text = dynamic_cast<PrintText*>(item.get())) {
                style = textStyle(*text, kitStyles);
            } else if (auto* rect = dynamic_cast<PrintRect*>(item.get())) {
                style = shapeStyle(rect->DorizaStyle, *rect, rect->LineColor, rect->LineWidth, rect->CornerWidth,
                                   rect->CornerHeight, kitStyles, result, counter);
            } else if (auto* oval = dynamic_cast<PrintOval*>(item.get())) {
                // Ovals have no corners, so both corner sizes are 0.
                style = shapeStyle(oval->DorizaStyle, *oval, oval->LineColor, oval->LineWidth, 0, 0, kitStyles, result, counter);
            }
            // Items of other kinds leave `style` null and add nothing. A name already in the
            // result keeps its first style.
            if (style && !result.HasKey(style->Name))
                result.SetValue(style->Name, style);
        }
    }
    return result;
}

void AddScriptStyles(const QString& script, StyleDictionary& styles)
{
    // Ungreedy, case-insensitive, multi-line, the dot stopping at line ends: a
    // call is found only on one line, with the name's quote right after the comma.
    static const QRegularExpression pattern(QStringLiteral("(?Umi-s)SC_SetStyle\\(.*,\"(.*)\"\\)"));
    const StyleDictionary& kitStyles = EnsureStyles();
    QRegularExpressionMatchIterator it = pattern.globalMatch(script);
    while (it.hasNext()) {
        // SC_SetStyle(Total,"Heading") gives Heading.
        const QString name = it.next().captured(1);
        const std::shared_ptr<PrintStyle> style = kitStyles.Value(name);
        if (!style) {
            Prompts::instance().MsgBox(mStrings::You_have_a_script_refere() + QLatin1Char(' ') + name + QLatin1Char(' ')
                                       + mStrings::which_does_not_exist());
            continue;
        }
        // The lookup ignores letter case, so the entry takes the style's own spelling and not the
        // script's.
        if (!styles.HasKey(style->Name))
            styles.SetValue(style->Name, style);
    }
}

} // namespace PAF_PrintKit
