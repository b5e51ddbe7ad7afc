/*
 * Gives layout objects their shared behaviour: identifier rules, copying, designer marks, hit
 * tests and access to fields by name. Draw picks selection marks or the grey boundary from
 * Selected, the kind and the canvas. Access by name goes through the table that Properties()
 * returns, so Output, Property and SetProperty also serve a kind that supplies its own table. The
 * identifier is the one field stored under conditions: UID looks at Designer and the current
 * thread first, which is why Clone copies Designer before it. Positions stay in layout units; the
 * drawing methods multiply them by the scale.
 */
#include "reports/kit/layout/PrintItem.h"

#include "platform/graphics/FwGraphics.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/layout/IDesignCanvas.h"
#include "reports/kit/layout/LayoutThreads.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintItemProperties.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/strings/mStrings.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace PAF_PrintKit {

namespace {

// Half of the 6-unit handle that DrawSelectionRect paints, so the area that reacts matches the
// square on screen.
constexpr double kHandleTolerance = 3;
constexpr double kLineTolerance = 2.0;
const QColor kBoundaryColor(0xA7, 0xA7, 0xA7);
const QColor kHandleColor(0x2F, 0x26, 0xFA);

// Compares addresses, not identifiers; an item outside the list gives -1, which makes both
// CanMoveBack and CanMoveForward answer false.
qsizetype indexIn(const PrintItem* item, const std::vector<std::shared_ptr<PrintItem>>& items)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == item)
            return qsizetype(i);
    return -1;
}

bool within(double value, double centre) { return centre - kHandleTolerance <= value && value <= centre + kHandleTolerance; }

QString valueText(const ItemProperty& p, const QVariant& v)
{
    switch (p.kind) {
    case PropertyKind::Boolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case PropertyKind::Integer: return QString::number(v.toLongLong());
    case PropertyKind::Double: return fw::Str(v.toDouble());
    case PropertyKind::Color: return FwColor::FromInteger(v.toUInt()).ToHexText();
    case PropertyKind::Text: break;
    }
    // The pair comes first in the pattern so that one Windows line end becomes a single \n mark,
    // not two. The marks keep Output on one line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return v.toString().replace(lineEnd, QStringLiteral("\\n"));
}

} // namespace

namespace ItemProperties {

void FromVariant(const QVariant& v, bool& out)
{
    // A text is true only as "True" in any letter case or as "1"; every other text, including
    // "yes", gives false.
    if (v.typeId() == QMetaType::QString)
        out = fw::TextEquals(v.toString().trimmed(), QStringLiteral("True")) || v.toString().trimmed() == QLatin1String("1");
    else
        out = v.toBool();
}

void FromVariant(const QVariant& v, int64_t& out)
{
    if (v.typeId() == QMetaType::QString) {
        out = fw::ValInt(v.toString());
        return;
    }
    const double d = v.toDouble();
    // The clamp stays below the 64-bit limit of about 9.22e18, since casting a larger double would
    // be undefined. -2.7 gives -2, and infinity or NaN gives 0.
    out = std::isfinite(d) ? int64_t(std::trunc(std::clamp(d, -9.0e18, 9.0e18))) : 0;
}

void FromVariant(const QVariant& v, double& out)
{
    const double d = v.typeId() == QMetaType::QString ? fw::Val(v.toString()) : v.toDouble();
    out = std::isfinite(d) ? d : 0;
}

void FromVariant(const QVariant& v, QString& out) { out = v.toString(); }

void FromVariant(const QVariant& v, FwColor& out)
{
    // The current colour is handed over as the fallback for a text that does not read. A number
    // keeps its low 32 bits, so -1 becomes 0xFFFFFFFF.
    if (v.typeId() == QMetaType::QString)
        out = FwColor::FromText(v.toString().trimmed(), out);
    else
        out = FwColor::FromInteger(uint32_t(v.toLongLong()));
}

} // namespace ItemProperties

PrintItem::~PrintItem() = default;

QString PrintItem::ClassName() const
{
    switch (kind()) {
    case ItemKind::Item: break;
    case ItemKind::Band: return QStringLiteral("PAF_PrintKit.PrintBand");
    case ItemKind::Text: return QStringLiteral("PAF_PrintKit.PrintText");
    case ItemKind::Field: return QStringLiteral("PAF_PrintKit.PrintField");
    case ItemKind::Constant: return QStringLiteral("PAF_PrintKit.PrintConstant");
    case ItemKind::Oval: return QStringLiteral("PAF_PrintKit.PrintOval");
    case ItemKind::Rect: return QStringLiteral("PAF_PrintKit.PrintRect");
    case ItemKind::Line: return QStringLiteral("PAF_PrintKit.PrintLine");
    case ItemKind::Image: return QStringLiteral("PAF_PrintKit.PrintImage");
    case ItemKind::Barcode: return QStringLiteral("PAF_PrintKit.PrintBarcode");
    case ItemKind::SelectionRect: return QStringLiteral("PAF_PrintKit.PrintSelectionRect");
    }
    return QStringLiteral("PAF_PrintKit.PrintItem");
}

void PrintItem::UID(const QString& value)
{
    // A report run builds its items off the main thread and without a canvas:
    // no test, no message there.
    if (!Designer || !OnLayoutMainThread()) {
        mUID = value;
        return;
    }
    if (value.isEmpty() && kind() != ItemKind::Band) {
        ShowMessageBox(mStrings::UID_Cannot_be_Blank(), mStrings::UIDs_must_have_a_name());
        return;
    }
    // An item whose identifier is still empty skips the uniqueness test, which lets a fresh copy
    // take its source's name. A change of letter case alone skips it too.
    if (!value.isEmpty() && !mUID.isEmpty() && !fw::TextEquals(value, mUID) && !Designer->IsUniqueName(this, value)) {
        ShowMessageBox(mStrings::UID_is_not_Unique(), mStrings::That_UID_is_not_unique());
        return;
    }
    mUID = value;
}

bool PrintItem::CanMoveBack(const std::vector<std::shared_ptr<PrintItem>>& items) const { return indexIn(this, items) > 0; }

bool PrintItem::CanMoveForward(const std::vector<std::shared_ptr<PrintItem>>& items) const
{
    const qsizetype i = indexIn(this, items);
    return i >= 0 && i < qsizetype(items.size()) - 1;
}

void PrintItem::Clone(const PrintItem& source)
{
    // Must precede the UID call at the end, whose rules ask the canvas held here.
    Designer = source.Designer;
    FillColor = source.FillColor;
    ForeColor = source.ForeColor;
    Height = source.Height;
    Left = source.Left;
    Locked = source.Locked;
    Band = source.Band;
    ParentID = source.ParentID;
    Selected = source.Selected;
    Top = source.Top;
    Width = source.Width;
    Visible = source.Visible;
    // Copying an item without identifier into a fresh one leaves it blank
    // either way, so the identifier rules are not run for it: their "UID
    // Cannot be Blank" box would open inside every band copy, and the design
    // canvas copies its bands for an undo state in the middle of a mouse
    // press, whose hovered item the box's own event loop clears under it.
    if (!(source.mUID.isEmpty() && mUID.isEmpty()))
        UID(source.mUID);
}

void PrintItem::Draw(FwGraphics& g, double scale)
{
    // Selection marks replace the boundary. This branch also needs no canvas, whereas an
    // unselected item other than a line raises NilObjectException without one.
    if (Selected) {
        DrawSelectionRect(g, scale);
        return;
    }
    if (kind() == ItemKind::Line)
        return;
    if (!Designer)
        throw NilObjectException(QStringLiteral("PAF_PrintKit.PrintItem.Draw"));
    if (Designer->ShowBoundaries() || kind() == ItemKind::SelectionRect)
        DrawBoundaryRect(g, scale);
}

void PrintItem::DrawBoundaryRect(FwGraphics& g, double scale)
{
    if (kind() == ItemKind::Band || kind() == ItemKind::Rect)
        return;
    const QColor noted = g.ForeColor();
    g.PenSize(1.0);
    g.ForeColor(kBoundaryColor);
    g.DrawRect(Left * scale, Top * scale, Width * scale, Height * scale);
    // Puts back the caller's colour; the pen size stays at 1.
    g.ForeColor(noted);
}

void PrintItem::DrawSelectionRect(FwGraphics& g, double scale)
{
    if (!Selected || kind() == ItemKind::Band)
        return;
    // Handles are cut to whole drawing units and shifted by half their size to centre them on a
    // corner. At scale 1.5 the size is 9 and the shift 4.
    const double half = std::trunc(3.0 * scale);
    const double size = std::trunc(6.0 * scale);
    // A line is marked at its two ends instead of four corners, and returns before the Locked
    // test, so a locked line still shows its handles.
    if (kind() == ItemKind::Line) {
        const auto& line = static_cast<const PrintLine&>(*this);
        g.ForeColor(kHandleColor);
        g.FillRect(std::trunc(Left) * scale - half, std::trunc(Top) * scale - half, size, size);
        g.FillRect(std::trunc(line.X2) * scale - half, std::trunc(line.Y2) * scale - half, size, size);
        return;
    }
    const double l = Left * scale, t = Top * scale, w = Width * scale, h = Height * scale;
    if (kind() != ItemKind::Rect) {
        g.PenSize(1.0);
        g.ForeColor(QColor(0, 0, 0));
        g.DrawRect(l, t, w, h);
    }
    if (Locked)
        return;
    g.ForeColor(kHandleColor);
    g.FillRect(l - half, t - half, size, size);
    g.FillRect(l - half, t + h - half, size, size);
    g.FillRect(l + w - half, t - half, size, size);
    g.FillRect(l + w - half, t + h - half, size, size);
}

QRect PrintItem::GetRect() const
{
    // The clamp keeps the value inside the range of int before the cast; 12.9 becomes 12 and -3.7
    // becomes -3.
    auto cut = [](double v) { return int(std::trunc(std::clamp(v, -2.0e9, 2.0e9))); };
    return QRect(cut(Left), cut(Top), cut(Width), cut(Height));
}

bool PrintItem::InBand(const PrintItem& band) const
{
    // All four comparisons are strict, so an item that touches an edge of the band does not count
    // as inside.
    return band.Left < Left && band.Top < Top && Right() < band.Right() && Bottom() < band.Bottom();
}

bool PrintItem::InSelection(const QRectF& rect) const
{
    auto contains = [&rect](double x, double y) {
        return rect.left() <= x && x < rect.left() + rect.width() && rect.top() <= y && y < rect.top() + rect.height();
    };
    // The corner test also finds items without width or height, which the area test below cannot.
    if (contains(Left, Top) || contains(Left + Width, Top) || contains(Left, Top + Height)
        || contains(Left + Width, Top + Height))
        return true;
    // Catches a rectangle that crosses the item without holding a corner. For an item at (0, 0)
    // sized 100 by 14 and a rectangle at (40, -5) sized 10 by 30, the overlap is 10 by 14.
    const double left = std::max(rect.left(), Left), right = std::min(rect.left() + rect.width(), Left + Width);
    const double top = std::max(rect.top(), Top), bottom = std::min(rect.top() + rect.height(), Top + Height);
    return right - left > 0 && bottom - top > 0;
}

bool PrintItem::IsBetween(const QPointF& a, const QPointF& b, const QPointF& c) const
{
    // Handled apart because the slope below would divide by zero or by a very small number.
    if (std::abs(a.x() - b.x()) <= kLineTolerance)
        return std::abs(c.x() - a.x()) <= kLineTolerance || std::abs(c.x() - b.x()) <= kLineTolerance;
    const double m = (b.y() - a.y()) / (b.x() - a.x());
    // The distance is measured along y, not at right angles to the line. With a (0, 0), b (100,
    // 50) and c (40, 21), the line is at 20 there, so c is 1 away and counts.
    return std::abs(c.y() - (a.y() - a.x() * m + c.x() * m)) <= kLineTolerance;
}

// The step is added in every direction, so moving left or up takes a negative one. From Left 50,
// step -5 and limit 3 give max(45, 47) = 47; from Top 12, "Up" with step -5 and limit 10 gives
// max(7, 10) = 10. An unknown direction changes nothing.
void PrintItem::Move(const QString& direction, int64_t step, int64_t limit)
{
    const double s = double(step), l = double(limit);
    if (fw::TextEquals(direction, QStringLiteral("Right")))
        Left = std::min(Left + s, Left + l);
    else if (fw::TextEquals(direction, QStringLiteral("Left")))
        Left = std::max(Left + s, Left - l);
    else if (fw::TextEquals(direction, QStringLiteral("Down")))
        Top = std::min(Top + s, Top + l);
    else if (fw::TextEquals(direction, QStringLiteral("Up")))
        Top = std::max(Top + s, l);
}

QString PrintItem::OnItemSizingHandle(int64_t x, int64_t y) const
{
    if (!Band)
        return {};
    // Turns the surface point into band units. Besides the band's Top, 10 units for each step of
    // its Index are taken off: with Top 100 and Index 2, y 125 becomes 5.
    const double lx = std::trunc(double(x) - Band->Left);
    const double ly = std::trunc(double(y) - Band->Top - 10.0 * double(Band->Index));
    const bool top = within(ly, Top), bottom = within(ly, Top + Height);
    // The left edge is tested before the right and the top before the bottom, so on an item
    // smaller than the tolerance the upper left handle wins.
    if (within(lx, Left))
        return top ? QStringLiteral("UpperLeft") : bottom ? QStringLiteral("LowerLeft") : QString();
    if (within(lx, Left + Width))
        return top ? QStringLiteral("UpperRight") : bottom ? QStringLiteral("LowerRight") : QString();
    return {};
}

QString PrintItem::Output(const QString& prefix) const
{
    QString head = ClassName();
    if (!prefix.isEmpty())
        head = prefix + QLatin1Char('&') + head;
    QStringList pairs;
    // Pairs follow the order of the table, so reordering it changes the output text.
    for (const ItemProperty& p : Properties())
        pairs << p.name + QStringLiteral("^^") + valueText(p, p.get(*this));
    return head + QStringLiteral("||") + pairs.join(QStringLiteral("__"));
}

void PrintItem::Print(FwGraphics& g) { (void)g; }

OrderedJsonObject PrintItem::SerializeJSON() const { return {}; }

const PropertyTable& PrintItem::BaseProperties()
{
    using namespace ItemProperties;
    // Built once, at the first call; C++ guarantees that this is done by one thread while others
    // wait, so the main thread and a report run can share the table.
    static const PropertyTable table = [] {
        PropertyTable t{Member("FillColor", &PrintItem::FillColor), Member("ForeColor", &PrintItem::ForeColor),
                        Member("Height", &PrintItem::Height),       Member("Left", &PrintItem::Left),
                        Member("Locked", &PrintItem::Locked),       Member("ParentID", &PrintItem::ParentID),
                        Member("Selected", &PrintItem::Selected),   Member("Top", &PrintItem::Top),
                        Member("Visible", &PrintItem::Visible),     Member("Width", &PrintItem::Width)};
        // Goes through the accessors because mUID is private, and so that a write by name obeys
        // the identifier rules.
        t.push_back({QStringLiteral("UID"), PropertyKind::Text, [](const PrintItem& i) -> QVariant { return i.UID(); },
                     [](PrintItem& i, const QVariant& v) { i.UID(v.toString()); }});
        // Computed from other fields; the empty setter makes SetProperty answer false for it.
        t.push_back(
            {QStringLiteral("Bottom"), PropertyKind::Double, [](const PrintItem& i) -> QVariant { return i.Bottom(); }, {}});
        t.push_back(
            {QStringLiteral("Right"), PropertyKind::Double, [](const PrintItem& i) -> QVariant { return i.Right(); }, {}});
        return t;
    }();
    return table;
}

const PropertyTable& PrintItem::Properties() const { return BaseProperties(); }

QVariant PrintItem::Property(const QString& name) const
{
    for (const ItemProperty& p : Properties())
        if (fw::TextEquals(p.name, name))
            return p.get(*this);
    return {};
}

bool PrintItem::SetProperty(const QString& name, const QVariant& value)
{
    for (const ItemProperty& p : Properties())
        if (fw::TextEquals(p.name, name)) {
            if (!p.set)
                return false;
            // True means that the setter ran, not that the value was taken: an identifier refused
            // by the rules still gives true.
            p.set(*this, value);
            return true;
        }
    return false;
}

void PrintItem::refuseSource(const char* kindName)
{
    throw IllegalCastException(QStringLiteral("%1.Clone: the source is of another kind.").arg(QLatin1String(kindName)));
}

} // namespace PAF_PrintKit
