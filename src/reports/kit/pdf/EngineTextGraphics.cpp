/*
 * Writes strings into the PDF engine at places worked out with a separate measuring context.
 * Contexts made by Clip share the engine, the measuring context and the cut flag with their
 * parent, and differ in origin and clip. A cut noticed in one of them therefore silences the
 * others too, until BeginText clears the flag for the next text.
 */
#include "reports/kit/pdf/EngineTextGraphics.h"

#include "platform/graphics/MeasureGraphics.h"
#include "platform/printing/DynaPDFMBS.h"

#include <algorithm>
#include <limits>

namespace RKT_DorizaDynaPDF {

namespace {

// The text rectangle's width for a string drawn without a wrap width: wide
// enough that the engine never breaks it.
constexpr double kUnwrapped = 100000;

} // namespace

// Held by shared pointer, so a context from Clip stays usable after its parent is gone. The engine
// is only referenced and must outlive them all.
struct EngineTextGraphics::Shared {
    explicit Shared(DynaPDFMBS& e) : engine(e) {}
    DynaPDFMBS& engine;
    MeasureGraphics measure;
    bool cut = false; // the current text has lost a part at its box
};

EngineTextGraphics::EngineTextGraphics(DynaPDFMBS& engine) : mShared(std::make_shared<Shared>(engine)) {}

EngineTextGraphics::EngineTextGraphics(std::shared_ptr<Shared> shared, const QPointF& origin, const QRectF& clip)
    : mShared(std::move(shared)), mOrigin(origin), mClip(clip)
{}

EngineTextGraphics::~EngineTextGraphics() = default;

void EngineTextGraphics::BeginText() { mShared->cut = false; }

MeasureGraphics& EngineTextGraphics::measure()
{
    // The measuring context serves contexts whose fonts may differ, so the settings are copied
    // before each use; otherwise it would measure in the font of whichever context used it last.
    MeasureGraphics& m = mShared->measure;
    m.TextFont(TextFont());
    m.TextSize(TextSize());
    m.Bold(Bold());
    m.Italic(Italic());
    m.Underline(Underline());
    m.TextUnit(TextUnit());
    return m;
}

void EngineTextGraphics::DrawString(const QString& text, double x, double y, double wrapWidth, bool condense)
{
    (void)condense; // report text is never condensed
    if (text.isEmpty() || mShared->cut)
        return;
    // y is the baseline, while the engine's rectangle starts at the line's top: origin 100, y 20
    // and ascent 12 give 108.
    const double top = mOrigin.y() + y - TextAscent();
    const double bottom = mClip.isNull() ? std::numeric_limits<double>::max() : mClip.bottom();
    DynaPDFMBS& engine = mShared->engine;
    // A line that starts below the clip's bottom gets height 0 instead of a negative one: bottom
    // 100 and top 108 would otherwise give -8.
    engine.SetTextRect(mOrigin.x() + x, top, wrapWidth > 0 ? wrapWidth : kUnwrapped, std::max(0.0, bottom - top));
    const bool goOn = engine.WriteFText(0, text);
    // A refused write counts as a cut as well, so the later strings of this text are not tried.
    if (!goOn || engine.LastTextCut())
        mShared->cut = true;
}

void EngineTextGraphics::DrawRotatedString(const QString&, double, double, double) {}
void EngineTextGraphics::FillRect(double, double, double, double) {}
void EngineTextGraphics::DrawRect(double, double, double, double) {}
void EngineTextGraphics::ClearRect(double, double, double, double) {}
void EngineTextGraphics::DrawLine(double, double, double, double) {}
void EngineTextGraphics::FillPolygon(const QPolygonF&) {}
void EngineTextGraphics::DrawPolygon(const QPolygonF&) {}
void EngineTextGraphics::FillOval(double, double, double, double) {}
void EngineTextGraphics::DrawOval(double, double, double, double) {}
void EngineTextGraphics::FillRoundRect(double, double, double, double, double, double) {}
void EngineTextGraphics::DrawRoundRect(double, double, double, double, double, double) {}
void EngineTextGraphics::DrawPicture(const QImage&, double, double, double, double, double, double, double, double) {}

double EngineTextGraphics::TextWidth(const QString& text) { return measure().TextWidth(text); }

double EngineTextGraphics::WrappedTextHeight(const QString& text, double wrapWidth)
{
    return measure().WrappedTextHeight(text, wrapWidth);
}

double EngineTextGraphics::TextHeight() { return measure().TextHeight(); }

double EngineTextGraphics::TextAscent() { return measure().TextAscent(); }

std::unique_ptr<FwGraphics> EngineTextGraphics::Clip(double x, double y, double width, double height)
{
    // Inside the new context 0, 0 is the box's corner: a parent at 50, 40 clipped at 10, 5 gives
    // origin 60, 45 on the page.
    const QPointF origin = mOrigin + QPointF(x, y);
    QRectF clip(origin, QSizeF(width, height));
    if (!mClip.isNull())
        clip = clip.intersected(mClip);
    // The constructor is private and out of reach for make_unique, hence the plain new.
    std::unique_ptr<EngineTextGraphics> sub(new EngineTextGraphics(mShared, origin, clip));
    sub->SetSize(width, height);
    sub->CopyStateFrom(*this);
    return sub;
}

} // namespace RKT_DorizaDynaPDF
