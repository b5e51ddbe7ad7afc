/*
 * Paints the rows of a property list and writes edited values back to the selected report items.
 * Draw puts the label to the left of the row's middle and the value to the right of it. Update
 * compares the new value with the row's own, stores it if it differs and calls
 * UpdatePropertyObject, which finds the property named by Caption in each selected item, sets it,
 * and then tells the canvas and the list. The row's Value is what gets written, so it must be
 * stored before that call.
 */
#include "reports/kit/propertylist/ListItem.h"

#include "platform/files/AppResources.h"
#include "platform/graphics/Appearance.h"
#include "platform/graphics/FwColor.h"
#include "platform/graphics/FwGraphics.h"
#include "platform/text/FwText.h"
#include "reports/kit/canvas/DesignCanvas.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/propertylist/PAF_PropertyListCC.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPolygonF>

#include <cmath>

namespace PAF_PropertyListKit {

namespace {

constexpr int kSectionHeight = 14;

// The types SameValue compares by amount, so that an int 5 and a double 5.0 are equal.
bool isNumberType(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

// A number, or a text that reads wholly as one.
std::optional<double> numberOf(const QVariant& v)
{
    // A value of a number type is taken as it is; the tests below are for text alone.
    if (isNumberType(v))
        return v.toDouble();
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    // " 12 " gives 12, while "12 pt" gives nothing. The finite test is needed because the
    // conversion also accepts "inf" and "nan".
    bool ok = false;
    const double d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// The text of a value as the rows show and compare it.
QString textOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return fw::Str(v.toDouble());
    // QVariant's own text would be "true" or "false" in lower case.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}

// Whole digits of a number row: a whole number, halves away from zero, zero
// as "0" (the framework's mask would leave it empty).
QString maskedNumber(double d)
{
    // The mask leaves an empty text for 0 and may leave a lone minus sign for a small negative
    // such as -0.4; both are shown as "0".
    const QString t = fw::Format(d, QStringLiteral("#####"));
    return t.isEmpty() || t == QLatin1String("-") ? QStringLiteral("0") : t;
}

// The terms reduce to top plus the ascent: with top 20, height 14 and ascent 11 the text sits at
// 20 + 14 - 3 = 31.
double baseline(FwGraphics& g, int64_t top) { return double(top) + g.TextHeight() - (g.TextHeight() - g.TextAscent()); }

// The label and value of a text or date row; sets `isTextArea` when the value
// does not fit its column.
void drawTextValue(FwGraphics& g, int64_t top, const QString& caption, const QVariant& value, bool& isTextArea)
{
    const double half = g.Width() / 2.0;
    // The 8 allows a gap of 4 on each side of the value: a row 300 wide has its middle at 150 and
    // a value column of 142.
    const double colW = std::trunc(half - 8);
    QString t;
    QString c;
    // The caption decides whether a value is treated as a number, so a text such as "007" in
    // another row keeps its zeros.
    const std::optional<double> number = IsNumericCaption(caption) ? numberOf(value) : std::nullopt;
    if (value.isNull() || !value.isValid()) {
        t.clear();
    } else if (number) {
        t = maskedNumber(*number);
        if (g.TextWidth(t) > colW) {
            isTextArea = true;
            qsizetype n = 0;
            // Digits are added until the text comes within 14 of the column's width, which leaves
            // room at the right for the button a cut value gets. The width is tested before each
            // digit, so the last one may reach a little past that limit.
            while (g.TextWidth(c) < colW - 14 && n < t.size())
                c += t.at(n++);
        }
    } else {
        t = textOf(value);
        const auto fits = [&](const QString& s) { return std::trunc(g.WrappedTextHeight(s, colW)) <= g.TextHeight(); };
        if (!t.isEmpty() && !fits(t)) {
            isTextArea = true;
            // The longest beginning that still fits on one line: what cutting
            // one character at a time from the end gives, found in log steps
            // so a long script does not cost a measurement per character.
            qsizetype lo = 0, hi = t.size() - 1;
            // lo is a length known to fit, or 0, and hi is the longest still possible. With 8
            // characters of which 5 fit, the range goes 0-7, 4-7, 4-5, 5-5. The middle is rounded
            // up because for 4-5 rounding down would give 4 again and the loop would not end.
            while (lo < hi) {
                const qsizetype mid = (lo + hi + 1) / 2;
                if (fits(t.left(mid)))
                    lo = mid;
                else
                    hi = mid - 1;
            }
            t.truncate(lo);
        }
    }
    const QString label = caption + QLatin1Char(':');
    const double y = baseline(g, top);
    g.DrawString(label, half - g.TextWidth(label) - 4, y);
    // c holds something only when a number was cut; other values, including a shortened text, are
    // in t.
    if (c.isEmpty())
        g.DrawString(t, half + 4, y);
    else
        g.DrawString(c, half + 4, y, colW);
}

} // namespace

bool IsNumericCaption(const QString& caption)
{
    // A caption listed here has its value shown as a whole number, even if the value arrives as
    // text. Letter case does not matter.
    static const QStringList kNumbers{"Left",      "Top",         "Width",        "Height",   "X2",           "Y2",
                                      "LineWidth", "CornerWidth", "CornerHeight", "TextSize", "BorderWeight", "Limit"};
    return kNumbers.contains(caption, Qt::CaseInsensitive);
}

// These colours are read from the palette at each call, so rows follow a change of the system's
// colours at their next paint.
QColor SystemFillColor() { return QApplication::palette().color(QPalette::Window); }
QColor SystemFrameColor() { return QApplication::palette().color(QPalette::Mid); }
QColor SystemTextColor() { return QApplication::palette().color(QPalette::WindowText); }

QImage ListPicture(const QString& name) { return AppResources::Picture(name, false); }

// ---- ListItem ----------------------------------------------------------------

ListItem::~ListItem() = default;

// A row type that does not override this paints nothing.
void ListItem::Draw(FwGraphics&, int64_t) {}

void ListItem::DrawTriangle(FwGraphics& g, int64_t top)
{
    const double w = std::trunc(g.Width());
    const QColor old = g.ForeColor();
    g.ForeColor(SystemFillColor());
    // Blanks a patch at the right edge first, so a long value does not show behind the triangle.
    // In a row 200 wide the patch runs from 181 to 199, and the triangle from 184 to 194 with its
    // tip at 189.
    g.FillRect(w - 19, double(top) - 1, 18, 17);
    g.ClearRect(w - 19, double(top) - 1, 18, 17);
    g.ForeColor(QColor(0x8C, 0x8C, 0x8C));
    const double t = double(top);
    g.FillPolygon(QPolygonF({QPointF(w - 16, t + 3), QPointF(w - 6, t + 3), QPointF(w - 11, t + 11)}));
    g.ForeColor(old);
}

bool ListItem::SameValue(const QVariant& value) const
{
    const bool bothValid = value.isValid() && Value.isValid();
    // Two missing values are the same; a missing one differs from a present one, even from an
    // empty text.
    if (!bothValid)
        return value.isValid() == Value.isValid();
    if (isNumberType(value) && isNumberType(Value))
        return value.toDouble() == Value.toDouble();
    if (value.typeId() == QMetaType::QString && Value.typeId() == QMetaType::QString)
        return fw::TextEquals(value.toString(), Value.toString());
    if (value.typeId() == QMetaType::Bool && Value.typeId() == QMetaType::Bool)
        return value.toBool() == Value.toBool();
    if (value.typeId() == QMetaType::QColor && Value.typeId() == QMetaType::QColor)
        return value.value<QColor>() == Value.value<QColor>();
    // Values of different kinds count as different, so the number 12 replaces the text "12" and is
    // written.
    return false;
}

void ListItem::Update(const QVariant& value)
{
    if (SameValue(value))
        return;
    Value = value;
    UpdatePropertyObject();
}

void ListItem::UpdatePropertyObject()
{
    using namespace PAF_PrintKit;
    // In a selection that mixes bands and items the position rows stand for
    // the items: a band's Top would re-sort the band order, and its Left and
    // Width come from the margins at every paint.
    static const QStringList kItemPlacement{"Left", "Top", "Width"};
    const bool placement = kItemPlacement.contains(Caption, Qt::CaseInsensitive);
    QVariant written = Value;
    // Items take a colour as an integer. Only the written copy is converted; Value stays a QColor
    // for ColorProperty to draw.
    if (written.typeId() == QMetaType::QColor)
        written = uint(FwColor::FromQColor(written.value<QColor>()).ToInteger());
    DesignCanvas* canvas = nullptr;
    // A copy, so that the loop and the items it holds do not depend on PropertyObjects staying
    // unchanged while setters run.
    const ItemList objects = PropertyObjects;
    for (const std::shared_ptr<PrintItem>& object : objects) {
        if (!object)
            continue;
        if (placement && object->kind() == ItemKind::Band)
            continue;
        const ItemProperty* property = nullptr;
        for (const ItemProperty& p : object->Properties())
            if (fw::TextEquals(p.name, Caption)) {
                property = &p;
                break;
            }
        // Items that lack the property or have no setter for it are passed over, so a mixed
        // selection is changed only where the row applies.
        if (!property || !property->set)
            continue;
        // The undo entry is made once, ahead of the first write, so one edit of many items adds
        // one entry. If no item can be written, no canvas is picked up and none is notified below.
        if (!canvas) {
            canvas = dynamic_cast<DesignCanvas*>(object->Designer);
            if (canvas)
                canvas->UndoAdd(Caption);
        }
        // Read before the write, since the test on Data below needs the former name.
        const QVariant old = property->get(*object);
        property->set(*object, written);
        if (fw::TextEquals(Caption, QStringLiteral("FieldName")) && object->kind() == ItemKind::Field) {
            auto& field = static_cast<PrintField&>(*object);
            field.Alias = Value.toString();
            // Data follows the field name only while it still equals the old one: renaming "City"
            // to "Town" turns Data "City" into "Town", but leaves an expression such as
            // "Upper(City)" alone.
            if (fw::TextEquals(field.Data, old.toString()))
                field.Data = Value.toString();
        }
    }
    // The canvas hears of the write before the list's host rebuilds the rows
    // from the items, so the rows show what the canvas made of it.
    if (canvas)
        canvas->notificationReceived(QStringLiteral("PListChanged"), Caption);
    if (Parent)
        Parent->TriggerPropertyChanged(Caption);
}

void ListItem::drawLabel(FwGraphics& g, int64_t top)
{
    // Right-aligned to end 4 before the middle, in line with the labels drawTextValue paints.
    const QString label = Caption + QLatin1Char(':');
    g.DrawString(label, g.Width() / 2.0 - g.TextWidth(label) - 4, baseline(g, top));
}

// ---- SectionProperty ------------------------------------------------------------

SectionProperty::SectionProperty(const QString& caption) { Caption = caption; }

void SectionProperty::Draw(FwGraphics& g, int64_t top)
{
    // Bold and the text colour stay set on return; the other row types switch bold off before they
    // draw.
    g.Bold(true);
    g.ForeColor(Appearance::IsDarkMode() ? QColor(0x5C, 0x5F, 0x7F) : QColor(0xDB, 0xDF, 0xFF));
    g.FillRect(0, double(top), g.Width(), kSectionHeight);
    g.ForeColor(SystemTextColor());
    g.Bold(true);
    g.DrawString(Caption, 4, baseline(g, top));
}

// ---- TextProperty ---------------------------------------------------------------

TextProperty::TextProperty(const QString& caption, const QVariant& value, bool readOnly)
{
    Caption = caption;
    Value = value;
    ReadOnly = readOnly;
}

void TextProperty::drawValue(FwGraphics& g, int64_t top)
{
    g.Bold(false);
    // Whether the value fits is found out during painting, which is how IsTextArea gets set for
    // Draw to read.
    drawTextValue(g, top, Caption, Value, IsTextArea);
}

void TextProperty::Draw(FwGraphics& g, int64_t top)
{
    drawValue(g, top);
    // The button is for editing a value too long for its column, so a read-only row has none.
    if (!IsTextArea || ReadOnly)
        return;
    const double w = g.Width();
    // With top 20 this gives 23: the blanked patch starts at 20 and the circle, 10 across, at 23.
    const double bt = std::trunc(double(top) + 3.5);
    g.ForeColor(SystemFillColor());
    g.FillRect(w - 16, bt - 3, 13, 16);
    g.ClearRect(w - 16, bt - 3, 13, 16);
    g.ForeColor(QColor(0xA4, 0xA4, 0xA4));
    g.FillOval(w - 14, bt, 10, 10);
    g.ForeColor(SystemTextColor());
    g.DrawString(QStringLiteral("..."), w - 14, bt + 6);
}

void TextProperty::Update(const QVariant& value)
{
    // A text row compares exactly: a change of letter case alone is an edit
    // (UID, Data and the check-box texts are case-significant).
    const QString text = textOf(value);
    // Comparing the shown texts makes the number 12 and the text "12" the same, unlike SameValue.
    // The validity test still tells an empty text from no value.
    if (text == textOf(Value) && value.isValid() == Value.isValid())
        return;
    // A refused blank leaves both the row and the items with the former value.
    if (text.isEmpty() && !BlankAllowed)
        return;
    Value = value;
    UpdatePropertyObject();
}

// ---- DateProperty ---------------------------------------------------------------

DateProperty::DateProperty(const QString& caption, const QVariant& value, bool readOnly)
{
    Caption = caption;
    Value = value;
    ReadOnly = readOnly;
}

void DateProperty::Draw(FwGraphics& g, int64_t top)
{
    g.Bold(false);
    drawTextValue(g, top, Caption, Value, IsTextArea);
    // Drawn last, because it blanks its patch over the end of the value.
    DrawTriangle(g, top);
}

// ---- MenuProperty ---------------------------------------------------------------

MenuProperty::MenuProperty(const QString& caption, const QVariant& value, MenuItem::Ptr menu) : oMenu(std::move(menu))
{
    Caption = caption;
    Value = value;
}

void MenuProperty::Draw(FwGraphics& g, int64_t top)
{
    g.Bold(false);
    drawLabel(g, top);
    g.DrawString(textOf(Value), g.Width() / 2.0 + 4, baseline(g, top));
    // A menu without entries has nothing to open, so the row gets no triangle.
    if (oMenu && oMenu->Count() > 0)
        DrawTriangle(g, top);
}

// ---- EnumProperty ---------------------------------------------------------------

EnumProperty::EnumProperty(const QString& caption, const QVariant& value, ChoicesPtr items) : ItemsDict(std::move(items))
{
    Caption = caption;
    Value = value;
}

void EnumProperty::Draw(FwGraphics& g, int64_t top)
{
    g.Bold(false);
    QString shown = textOf(Value);
    // Value may be a key or, after Update, the choice's text. Only a number is looked up; a key
    // the choices lack is shown as the number itself.
    if (ItemsDict && isNumberType(Value)) {
        const auto it = ItemsDict->find(Value.toLongLong());
        if (it != ItemsDict->end())
            shown = it.value();
    }
    drawLabel(g, top);
    g.DrawString(shown, g.Width() / 2.0 + 4, baseline(g, top));
    DrawTriangle(g, top);
}

void EnumProperty::Update(const QVariant& value)
{
    if (SameValue(value))
        return;
    // The key has to be in Value while the items are written, and only then does the text to show
    // replace it. With 1 standing for "Left", the items receive 1 and the row ends up holding
    // "Left"; swapping earlier would write the text into them.
    Value = value;
    UpdatePropertyObject();
    if (ItemsDict && isNumberType(value)) {
        const auto it = ItemsDict->find(value.toLongLong());
        if (it != ItemsDict->end()) {
            Value = it.value();
            return;
        }
    }
    // A key the choices lack shows as itself, as the framework's lookup with
    // the key as default gives.
    Value = textOf(value);
}

// ---- ColorProperty / CheckboxProperty ---------------------------------------------

ColorProperty::ColorProperty(const QString& caption, const QVariant& value)
{
    Caption = caption;
    Value = value;
}

void ColorProperty::Draw(FwGraphics& g, int64_t top)
{
    g.Bold(false);
    drawLabel(g, top);
    const double half = g.Width() / 2.0;
    g.ForeColor(Value.value<QColor>());
    // Leaves 4 free on both sides: in a row 200 wide the swatch starts at 104 and is 92 wide,
    // ending at 196.
    g.FillRect(half + 4, double(top), half - 8, 12);
    // Put back so that what is painted next does not come out in the swatch's colour.
    g.ForeColor(SystemTextColor());
}

CheckboxProperty::CheckboxProperty(const QString& caption, const QVariant& value)
{
    Caption = caption;
    Value = value;
}

void CheckboxProperty::Draw(FwGraphics& g, int64_t top)
{
    g.Bold(false);
    drawLabel(g, top);
    // A missing value reads as false and shows the empty box, as do the texts "false" and "0".
    const QString name = Value.toBool() ? QStringLiteral("ChkSmallCheckedWin.png") : QStringLiteral("ChkSmallWin.png");
    g.DrawPicture(ListPicture(name), std::trunc(g.Width() / 2.0 + 4), double(top) + 4);
}

} // namespace PAF_PropertyListKit
