#pragma once

#include "platform/graphics/FwGraphics.h"

#include <QRectF>

#include <memory>

class DynaPDFMBS;
class MeasureGraphics;

namespace RKT_DorizaDynaPDF {

// The graphics context in which the PDF renderer lays its text items out with
// the screen renderer's own text layout, so the PDF shows the lines, breaks
// and cut that the preview shows at 100 %. It measures as MeasureGraphics
// does (one pixel a point, the preview's measure at scale 1) and writes every
// string drawn through it into the engine: the text rectangle starts at the
// string's line top and ends at the bottom of the clip it is drawn in, so the
// engine writes the lines whose tops lie inside the item's box and cuts the
// rest. Once the engine has cut part of one text, the strings drawn for the
// rest of that text are left out, so a text asks at most once (BeginText
// starts a text). Shapes, lines and pictures drawn through it are dropped:
// the renderer draws those through the engine itself. The engine's font and
// colours are the caller's to set, from the same style as the font set on
// this context, so each line is written in the font it was measured in and
// in the text colour set here (without its transparency, which the engine
// does not take). Main thread, with its engine.
class EngineTextGraphics : public FwGraphics {
public:
    explicit EngineTextGraphics(DynaPDFMBS& engine);
    ~EngineTextGraphics() override;

    // The next strings belong to a new text item.
    void BeginText();

    void DrawString(const QString& text, double x, double y, double wrapWidth = 0, bool condense = false) override;
    void DrawRotatedString(const QString& text, double x, double y, double radians) override;
    void FillRect(double x, double y, double width, double height) override;
    void DrawRect(double x, double y, double width, double height) override;
    void ClearRect(double x, double y, double width, double height) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void FillPolygon(const QPolygonF& points) override;
    void DrawPolygon(const QPolygonF& points) override;
    void FillOval(double x, double y, double width, double height) override;
    void DrawOval(double x, double y, double width, double height) override;
    void FillRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) override;
    void DrawRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) override;
    void DrawPicture(const QImage& picture, double x, double y, double destWidth = -1, double destHeight = -1, double sourceX = 0,
                     double sourceY = 0, double sourceWidth = -1, double sourceHeight = -1) override;
    double TextWidth(const QString& text) override;
    double WrappedTextHeight(const QString& text, double wrapWidth) override;
    std::unique_ptr<FwGraphics> Clip(double x, double y, double width, double height) override;
    double TextHeight() override;
    double TextAscent() override;

private:
    struct Shared;
    EngineTextGraphics(std::shared_ptr<Shared> shared, const QPointF& origin, const QRectF& clip);
    // The measuring context with this context's font settings.
    MeasureGraphics& measure();

    std::shared_ptr<Shared> mShared;
    QPointF mOrigin; // this context's top-left corner on the page
    QRectF mClip;    // on the page; null for the unclipped page
};

} // namespace RKT_DorizaDynaPDF
