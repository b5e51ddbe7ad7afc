/*
 * Holds a text with its box and, on request, works out how tall the wrapped text is. Bounds calls
 * CalculateTextHeight when AutoAdjustHeight is on; that resolves the item's own style, measures on
 * the calling thread's context and keeps the result in mMeasured for the next call. Because a
 * const Bounds call can thus write to the cache and to the linked background rectangle, one item
 * must not be asked for its bounds by two threads at once.
 */
#include "reports/kit/document/TextItem.h"

#include "reports/kit/document/IRenderer.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "platform/graphics/MeasureGraphics.h"

#include <QCoreApplication>
#include <atomic>

namespace RKT_Doriza {

namespace {
// One measuring context per thread, kept for the thread's life: a text item
// measures its height on whatever thread asks for its bounds. A thread that
// ends while the application runs frees its context; the one left when the
// process exits is not freed, since fonts cannot be released once the
// application object is gone.
struct MeasureSlot {
    MeasureGraphics* graphics = nullptr;
    ~MeasureSlot()
    {
        if (QCoreApplication::instance()) {
            delete graphics;
            return;
        }
        // Kept where a leak checker still finds it: the thread's own storage is gone.
        static std::atomic<MeasureGraphics*> keptAtExit{nullptr};
        keptAtExit.store(graphics);
    }
};

MeasureGraphics& measureContext()
{
    // Created on first use, so a thread that never measures text builds no context.
    thread_local MeasureSlot slot;
    if (!slot.graphics)
        slot.graphics = new MeasureGraphics;
    return *slot.graphics;
}
} // namespace

TextItem::TextItem(const QString& text, double left, double top, double width, double height)
    : TextItem(text, left, top, width, height, std::make_shared<StyleSet>())
{}

TextItem::TextItem(const QString& text, double left, double top, double width, double height, StyleSetPtr style)
    : BoxItem(left, top, width, height, std::move(style)), m_sText(ToUTF8(text))
{}

// The copy starts with no background rectangle and no measurement, so asking for its bounds does
// not resize the rectangle linked to the source.
TextItem::TextItem(const std::shared_ptr<const TextItem>& other)
    : BoxItem(CopyOf{*Required(other)}, *Required(other)), m_sText(other->m_sText), m_WrapLines(other->m_WrapLines),
      m_AutoAdjustHeight(other->m_AutoAdjustHeight)
{
    FieldName(other->FieldName());
}

void TextItem::Text(const QString& text)
{
    if (text == m_sText)
        return;
    m_sText = ToUTF8(text);
    ItemChanged(this);
}

TextItem::TextStyle TextItem::OwnTextStyle() const
{
    TextStyle style;
    style.bold = ToBoolean(LookupStyleValue(m_oStyle, QStringLiteral("TextBold"), false, nullptr));
    style.italic = ToBoolean(LookupStyleValue(m_oStyle, QStringLiteral("TextItalic"), false, nullptr));
    style.color = ToColor(LookupStyleValue(m_oStyle, QStringLiteral("TextColor"), ColorValue(FwColor()), nullptr));
    style.underline = ToBoolean(LookupStyleValue(m_oStyle, QStringLiteral("TextUnderline"), false, nullptr));
    style.font = ToText(LookupStyleValue(m_oStyle, QStringLiteral("TextFont"), QStringLiteral("Arial"), nullptr));
    const double size = ToDouble(LookupStyleValue(m_oStyle, QStringLiteral("TextSize"), 13.0, nullptr));
    // Keeps zero and negative sizes away from the font: 0.5 and -3 both become 1.
    style.size = size < 1 ? 1.0 : size;
    return style;
}

void TextItem::ApplyTextStyle(FwGraphics& g, const TextStyle& style) const
{
    g.Bold(style.bold);
    g.Italic(style.italic);
    g.ForeColor(style.color.ToQColor());
    g.Underline(style.underline);
    g.TextFont(style.font);
    g.TextSize(style.size);
}

double TextItem::CalculateTextHeight() const
{
    const TextStyle style = OwnTextStyle();
    // The cache is keyed by what is passed to the measurement: text, width and style. The stored
    // Height is left out because it is applied below, so changing it needs no new measurement.
    if (!mMeasured.valid || mMeasured.text != m_sText || mMeasured.width != m_dWidth || !(mMeasured.style == style)) {
        MeasureGraphics& g = measureContext();
        // The context is shared by the text items measured on this thread and may still carry
        // another item's font, so the style is set before each measurement.
        ApplyTextStyle(g, style);
        mMeasured = {true, m_sText, m_dWidth, style, g.WrappedTextHeight(m_sText, m_dWidth) + 2};
    }
    // A wrapped height of 30 gives 32 needed: a stored Height of 20 then yields 32, while one of
    // 50 stays 50.
    const double height = std::max(m_dHeight, mMeasured.needed);
    // Done on a cache hit too, so a rectangle linked after the measurement still gets the right
    // height.
    if (oBackgroundRect)
        oBackgroundRect->Height(height);
    return height;
}

RKT_Doriza::Rect TextItem::Bounds() const
{
    // With AutoAdjustHeight off nothing is measured and the background rectangle is left as it is.
    return RKT_Doriza::Rect(m_dLeft, m_dTop, m_dWidth, m_AutoAdjustHeight ? CalculateTextHeight() : m_dHeight);
}

ItemPtr TextItem::Clone() const
{
    return std::make_shared<TextItem>(std::static_pointer_cast<const TextItem>(shared_from_this()));
}

void TextItem::Render(IRenderer* renderer, const ViewPtr& view)
{
    Required(renderer)->PlainText(std::static_pointer_cast<TextItem>(shared_from_this()), view);
}

QStringList TextItem::Keys() const
{
    static const QStringList keys
        = {QStringLiteral("type"),  QStringLiteral("text"),   QStringLiteral("left"),     QStringLiteral("top"),
           QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("metadata"), QStringLiteral("style")};
    return keys;
}

bool TextItem::LookupProperty(const QString& name, Variant& value) const
{
    if (KeyIs(name, QLatin1String("type")))
        value = QStringLiteral("text");
    else if (KeyIs(name, QLatin1String("text")))
        value = m_sText;
    else if (LookupBox(name, value))
        return true;
    else
        return LookupShared(name, value);
    return true;
}

} // namespace RKT_Doriza
