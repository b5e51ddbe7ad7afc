/*
 * Reads a barcode item from its template object, copies it, paints a plain box for it and writes
 * it back, encoding no symbol on the way; a key added to the constructor must be added to
 * SerializeJSON too, or a saved template loses it.
 */
#include "reports/kit/layout/PrintBarcode.h"

#include "platform/graphics/FwGraphics.h"
#include "reports/kit/layout/PrintItemJSON.h"
#include "reports/kit/layout/PrintItemProperties.h"

#include <QJsonArray>

namespace PAF_PrintKit {

using namespace PrintItemJSON;

PrintBarcode::PrintBarcode(const QJsonObject& item, IDesignCanvas* canvas) : PrintItem(canvas)
{
    BarcodeFormat = Integer(item, "BarcodeFormat", 8);
    BarcodeText = Text(item, "BarcodeText");
    Locked = Boolean(item, "Locked");
    Visible = Boolean(item, "visible", true);
    UID(Text(item, "uid"));
    ReadFrame(*this, item);
}

void PrintBarcode::Clone(const PrintItem& source)
{
    PrintItem::Clone(source);
    // The kind test must come before the cast, which is undefined for another kind. A refused
    // source has already changed the base fields, while format and text keep their old values.
    if (source.kind() != ItemKind::Barcode)
        refuseSource("PAF_PrintKit.PrintBarcode");
    const auto& s = static_cast<const PrintBarcode&>(source);
    BarcodeFormat = s.BarcodeFormat;
    BarcodeText = s.BarcodeText;
}

void PrintBarcode::Draw(FwGraphics& g, double scale)
{
    g.ForeColor(QColor(0x99, 0x99, 0x99));
    g.FillRect(Left * scale, Top * scale, Width * scale, Height * scale);
    // Last, so that the base marks lie over the box instead of under it.
    PrintItem::Draw(g, scale);
}

OrderedJsonObject PrintBarcode::SerializeJSON() const
{
    OrderedJsonObject o;
    // The cast names Qt's own 64-bit type, as int64_t may be a different C++ type (long on 64-bit
    // Linux, long long for qint64).
    o.insert(QStringLiteral("BarcodeFormat"), qint64(BarcodeFormat));
    o.insert(QStringLiteral("BarcodeText"), BarcodeText);
    o.insert(QStringLiteral("type"), QStringLiteral("barcode"));
    o.insert(QStringLiteral("Locked"), Locked);
    o.insert(QStringLiteral("visible"), Visible);
    o.insert(QStringLiteral("uid"), UID());
    o.insert(QStringLiteral("position"), QJsonArray{Left, Top, Width, Height});
    return o;
}

const PropertyTable& PrintBarcode::Properties() const
{
    using namespace ItemProperties;
    static const PropertyTable table = Extend(BaseProperties(), {Member("BarcodeFormat", &PrintBarcode::BarcodeFormat),
                                                                 Member("BarcodeText", &PrintBarcode::BarcodeText)});
    return table;
}

} // namespace PAF_PrintKit
