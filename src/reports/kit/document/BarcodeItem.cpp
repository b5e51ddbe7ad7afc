/*
 * Keeps a barcode as a box with a symbology code and a text, and passes it to a renderer without
 * encoding anything. Setters store a differing value first and then call ItemChanged, so the hook
 * sees the new state. Property lookup answers the type itself and leaves the rest to the box.
 * Clone and Render obtain a shared pointer to the item, so it must already be owned by one; on a
 * plain stack object they would throw.
 */
#include "reports/kit/document/BarcodeItem.h"

#include "reports/kit/document/IRenderer.h"
#include "reports/kit/document/StyleSet.h"

namespace RKT_Doriza {

// Makes a fresh StyleSet for each item, so items built this way do not share a style.
BarcodeItem::BarcodeItem(double left, double top, double width, double height)
    : BarcodeItem(left, top, width, height, std::make_shared<StyleSet>())
{}

BarcodeItem::BarcodeItem(double left, double top, double width, double height, StyleSetPtr style)
    : BoxItem(left, top, width, height, std::move(style)), m_iBarcodeFormat(kDefaultFormat)
{}

// Bases are initialised before members, so Required handles the pointer before the code and text
// are read through it. The copy has its own box, code and text but shares the source's style.
BarcodeItem::BarcodeItem(const std::shared_ptr<const BarcodeItem>& other)
    : BoxItem(CopyOf{*Required(other)}, *Required(other)), m_iBarcodeFormat(other->m_iBarcodeFormat), m_sText(other->m_sText)
{}

void BarcodeItem::BarcodeFormat(int64_t code)
{
    if (code == m_iBarcodeFormat)
        return;
    m_iBarcodeFormat = code;
    ItemChanged(this);
}

void BarcodeItem::Text(const QString& text)
{
    if (text == m_sText)
        return;
    m_sText = text;
    ItemChanged(this);
}

// The rows below are ordered roughly by name, but the map sorts by code: iteration starts at 1,
// "Code 11", although the first row is 68. Each code may appear only once, because a later insert
// would replace the earlier name.
QMap<int64_t, QString> BarcodeItem::Formats()
{
    static const std::pair<int64_t, const char*> table[] = {
        {68, "Australia Post Redirection"},
        {66, "Australia Post Reply Paid"},
        {67, "Australia Post Routing"},
        {63, "Australia Post Standard Customer"},
        {92, "Aztec Code"},
        {128, "Aztec Runes"},
        {140, "Channel Code"},
        {18, "Codabar"},
        {1, "Code 11"},
        {23, "Code 16k"},
        {2, "Code 2 of 5 (Standard)"},
        {6, "Code 2 of 5 Data Logic"},
        {4, "Code 2 of 5 IATA"},
        {7, "Code 2 of 5 Industrial"},
        {3, "Code 2 of 5 Interleaved"},
        {129, "Code 32"},
        {8, "Code 39"},
        {9, "Code 39 Extended"},
        {24, "Code 49"},
        {25, "Code 93"},
        {20, "Code 128"},
        {141, "Code One"},
        {93, "DAFT"},
        {71, "Data Matrix"},
        {22, "Deutshe Post Identcode"},
        {21, "Deutshe Post Leitcode"},
        {90, "Dutch Post KIX Code"},
        {13, "EAN"},
        {72, "EAN-14"},
        {49, "FIM"},
        {28, "Flattermarken"},
        {142, "Grid Matrix"},
        {16, "GS1-128"},
        {29, "GS1 DataBar-14"},
        {31, "GS1 DataBar Expanded"},
        {81, "GS1 DataBar Expanded Stacked"},
        {30, "GS1 DataBar Limited"},
        {80, "GS1 DataBar-14 Stacked Omnidirectional"},
        {112, "HIBC Aztec Code"},
        {99, "HIBC Code 39"},
        {98, "HIBC Code 128"},
        {102, "HIBC Data Matrix"},
        {108, "HIBC MicroPDF417"},
        {106, "HIBC PDF417"},
        {104, "HIBC QR Code"},
        {69, "ISBN (EAN-13)"},
        {89, "ITF-14"},
        {76, "Japanese Post"},
        {77, "Korean Post"},
        {57, "Maxicode"},
        {84, "MicroPDF417"},
        {97, "Micro QR Code"},
        {47, "MSI Plessy"},
        {75, "NVE-18"},
        {55, "PDF417"},
        {56, "PDF417 Truncated"},
        {51, "Pharmacode One-Track"},
        {53, "Pharmacode Two-Track"},
        {82, "PLANET"},
        {86, "Plessy Code"},
        {40, "PostNet"},
        {52, "PZN"},
        {58, "QR Code"},
        {70, "Royal Mail 4 State (RM4SCC)"},
        {32, "Telepen Alpha"},
        {87, "Telepen Numeric"},
        {34, "UPC-A"},
        {37, "UPC-E"},
        {85, "USPS OneCode"},
    };
    QMap<int64_t, QString> formats;
    for (const auto& [code, name] : table)
        formats.insert(code, QString::fromLatin1(name));
    return formats;
}

ItemPtr BarcodeItem::Clone() const
{
    return std::make_shared<BarcodeItem>(std::static_pointer_cast<const BarcodeItem>(shared_from_this()));
}

// The renderer receives a pointer that shares ownership, so the item stays alive for as long as
// the renderer holds it.
void BarcodeItem::Render(IRenderer* renderer, const ViewPtr& view)
{
    Required(renderer)->Barcode(std::static_pointer_cast<BarcodeItem>(shared_from_this()), view);
}

// Keep these names in step with LookupProperty, which answers exactly this set.
QStringList BarcodeItem::Keys() const
{
    static const QStringList keys = {QStringLiteral("type"), QStringLiteral("left"), QStringLiteral("top"),
                                     QStringLiteral("width"), QStringLiteral("height")};
    return keys;
}

bool BarcodeItem::LookupProperty(const QString& name, Variant& value) const
{
    if (KeyIs(name, QLatin1String("type"))) {
        value = QStringLiteral("barcode");
        return true;
    }
    // Going straight to LookupBox, not LookupPlainBox, keeps "metadata" and "style" unanswered; an
    // unknown name returns false and leaves value untouched.
    return LookupBox(name, value);
}

} // namespace RKT_Doriza
