/*
 * Handles a text item whose shown text is a key, kept apart from the inherited text members.
 * Reading and writing go through the style name, so single text attributes are not stored. Draw
 * wraps the key, cuts it to the lines that fit, paints it and then hands over to the text item's
 * drawing; on the way it may enlarge Height, so painting can change what SerializeJSON writes
 * later.
 */
#include "reports/kit/layout/PrintConstant.h"

#include "platform/graphics/FwGraphics.h"
#include "reports/kit/layout/PrintItemJSON.h"
#include "reports/kit/layout/PrintItemProperties.h"
#include "reports/kit/styles/PrintKitLayoutHelpers.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace PAF_PrintKit {

using namespace PrintItemJSON;

PrintConstant::PrintConstant(IDesignCanvas* canvas) : PrintText(canvas) { ApplyNamedStyle(QStringLiteral("DefaultStyle")); }

// The base gets only the canvas, not the object, so the text item's own keys are not read. A
// missing "style" falls back to "DefaultStyle".
PrintConstant::PrintConstant(const QJsonObject& item, IDesignCanvas* canvas) : PrintText(canvas)
{
    ConstantKey = Text(item, "constant");
    Locked = Boolean(item, "Locked");
    Visible = Boolean(item, "visible", true);
    CanGrow = Boolean(item, "canGrow");
    UID(Text(item, "uid"));
    ApplyNamedStyle(Text(item, "style", QStringLiteral("DefaultStyle")));
    ReadFrame(*this, item);
}

void PrintConstant::Clone(const PrintItem& source)
{
    PrintText::Clone(source);
    if (source.kind() != ItemKind::Constant)
        refuseSource("PAF_PrintKit.PrintConstant");
    const auto& s = static_cast<const PrintConstant&>(source);
    Alignment = s.Alignment;
    Bold = s.Bold;
    CanGrow = s.CanGrow;
    Data = s.Data;
    Italic = s.Italic;
    MaxLines = s.MaxLines;
    DorizaStyle = s.DorizaStyle;
    TextFont = s.TextFont;
    TextSize = s.TextSize;
    Underline = s.Underline;
    UID(s.UID());
    ConstantKey = s.ConstantKey;
}

void PrintConstant::Draw(FwGraphics& g, double scale)
{
    {
        const std::unique_ptr<FwGraphics> c = g.Clip(Left, Top, Width, Height);
        SetFont(*c, double(TextSize) * scale);
        c->ForeColor(ForeColor.ToQColor());
        // Leaves the whole method, not just the block, so Height also stays as it is.
        if (ConstantKey.isEmpty())
            return;
        // The font is already scaled, so the wrap width must be too: Width 50.5 at scale 1.5 gives
        // 75.75, cut to 75.
        QStringList lines = WrapTextLines(*c, ConstantKey, int64_t(std::trunc(Width * scale)), -1);
        // The key is not empty here, so an empty first line would hide it; the whole key takes its
        // place, unwrapped.
        if (!lines.isEmpty() && lines.first().isEmpty())
            lines.first() = ConstantKey;
        const double h = c->TextHeight();
        // The box holds at least one line. With a line height of 18, Height 10 and scale 1.5, the
        // box of 15 is too low: H becomes 18 and Height is set to 12. The test on scale keeps the
        // division from failing.
        const double H = std::max(Height * scale, h);
        if (h > Height * scale && scale > 0)
            Height = h / scale;
        if (h > 0) {
            // Whole lines only: H 50 with a line height of 18 keeps 2. As H is at least h, one
            // line remains, and the minimum stops resize from adding empty ones.
            const double n = std::min(double(lines.size()), std::trunc(H / h));
            lines.resize(qsizetype(std::max(0.0, n)));
        }
        if (!Visible) {
            DrawHatch(*c);
        } else {
            const uint32_t fill = FillColor.ToInteger();
            // White with a high byte of 00 or FF counts as no fill. FillRect paints in the fore
            // colour, so the text colour is set again afterwards.
            if (fill != 0x00FFFFFFu && fill != 0xFFFFFFFFu) {
                c->ForeColor(FillColor.ToQColor());
                c->FillRect(0, 0, c->Width() * scale, c->Height() * scale);
                c->ForeColor(ForeColor.ToQColor());
            }
            DrawLines(*c, lines, h, scale, true);
        }
    }
    PrintText::Draw(g, scale);
}

OrderedJsonObject PrintConstant::SerializeJSON() const
{
    OrderedJsonObject o;
    o.insert(QStringLiteral("type"), QStringLiteral("constant"));
    o.insert(QStringLiteral("uid"), UID());
    o.insert(QStringLiteral("constant"), ConstantKey);
    o.insert(QStringLiteral("Locked"), Locked);
    o.insert(QStringLiteral("visible"), Visible);
    o.insert(QStringLiteral("canGrow"), CanGrow);
    o.insert(QStringLiteral("style"), DorizaStyle);
    o.insert(QStringLiteral("position"), QJsonArray{Left, Top, Width, Height});
    return o;
}

const PropertyTable& PrintConstant::Properties() const
{
    using namespace ItemProperties;
    static const PropertyTable table = Extend(TextProperties(), {Member("ConstantKey", &PrintConstant::ConstantKey)});
    return table;
}

} // namespace PAF_PrintKit
