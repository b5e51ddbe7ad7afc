/*
 * Draws the framework's primitives on a painter it borrows. Changing the state does not touch the
 * painter; each primitive sets the pen, brush, font or opacity it needs just before drawing. Text
 * calls and measurements go through ApplyFont first, which rebuilds the font only when a setting
 * really differs. Contexts made by Clip use the same painter and keep it moved and clipped until
 * they are destroyed, so the parent must not draw while one is alive, and nested ones must end in
 * reverse order.
 */
#include "platform/graphics/QPainterGraphics.h"

#include "platform/graphics/StaticTextCache.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextOption>

#include <cmath>
#include <numbers>

QPainterGraphics::QPainterGraphics(QPainter& painter, const QFont& defaultFont)
    : FwGraphics(painter.device() ? painter.device()->width() : 0, painter.device() ? painter.device()->height() : 0),
      mPainter(painter), mDefaultFont(defaultFont), mFont(defaultFont)
{
    mPainter.setRenderHint(QPainter::Antialiasing, false);
}

QPainterGraphics::QPainterGraphics(QPainter& painter, const QRectF& area, const QFont& defaultFont)
    : QPainterGraphics(painter, defaultFont)
{
    SetArea(area);
}

QPainterGraphics::~QPainterGraphics()
{
    // Undoes the origin, clip and font of a context made by Clip; other contexts leave the painter
    // as it stands.
    if (mRestorePainter)
        mPainter.restore();
}

std::unique_ptr<FwGraphics> QPainterGraphics::Clip(double x, double y, double width, double height)
{
    auto sub = std::make_unique<QPainterGraphics>(mPainter, mDefaultFont);
    // Saving before the translation and clip lets the sub-context's destructor bring them back.
    // The restore also returns the painter's font to the parent's, so the parent's record of its
    // applied font stays true.
    mPainter.save();
    sub->mRestorePainter = true;
    mPainter.translate(x, y);
    // The rectangle starts at 0, 0 because the origin has just moved there. Intersecting keeps a
    // nested context inside its parent's clip.
    mPainter.setClipRect(QRectF(0, 0, width, height), Qt::IntersectClip);
    sub->SetSize(width, height);
    sub->CopyStateFrom(*this);
    sub->mTextCache = mTextCache;
    sub->mMeasureOnDevice = mMeasureOnDevice;
    return sub;
}

double QPainterGraphics::WrappedTextHeight(const QString& text, double wrapWidth)
{
    ApplyFont();
    const QFontMetricsF fm = metrics();
    if (wrapWidth <= 0)
        return fm.height();
    // The height of 1e6 is just room enough, so that the width alone limits the layout.
    return fm.boundingRect(QRectF(0, 0, wrapWidth, 1e6), Qt::TextWordWrap, UnifyLineEnds(text)).height();
}

void QPainterGraphics::SetArea(const QRectF& area)
{
    // The clip is taken in the current transform's coordinates: set it in the device's.
    mPainter.resetTransform();
    // Whole-pixel areas (every list cell) take the raster engine's fast rectangle clip.
    const QRect whole = area.toRect();
    // ReplaceClip drops the clip of an earlier area, so one context can move from cell to cell.
    if (QRectF(whole) == area)
        mPainter.setClipRect(whole, Qt::ReplaceClip);
    else
        mPainter.setClipRect(area, Qt::ReplaceClip);
    mPainter.translate(area.x(), area.y());
    SetSize(area.width(), area.height());
}

void QPainterGraphics::SetTextCache(StaticTextCache* cache)
{
    // The old bucket belongs to the previous cache and must not be used again. Setting TextFont to
    // itself marks the font as changed, and clearing mFontApplied defeats the comparison in
    // ApplyFont; both are needed for the next text call to fetch a bucket from the new cache.
    mTextCache = cache;
    mTextBucket = nullptr;
    mFontApplied = false;
    TextFont(TextFont());
}

void QPainterGraphics::ApplyFont()
{
    if (!TakeFontChanged())
        return;
    // Cells of a list reset their state one after the other with the same
    // settings; rebuilding and re-setting an identical font costs more than the text.
    if (mFontApplied && mAppliedFamily == TextFont() && mAppliedSize == TextSize() && mAppliedBold == Bold()
        && mAppliedItalic == Italic() && mAppliedUnderline == Underline() && mAppliedUnit == TextUnit())
        return;
    // Starting from the default font rather than from mFont lets an empty name or a size of 0 fall
    // back to the default.
    QFont f = mDefaultFont;
    if (!TextFont().isEmpty())
        f.setFamily(TextFont());
    // At 96 dots per inch a height of 12.5 pixels becomes 12.5 * 72 / 96 = 9.375 points.
    if (TextSize() > 0 && TextUnit() == kTextUnitPixel)
        // QFont's pixel sizes are whole numbers; a point size at the device's
        // resolution keeps fractional pixel heights such as 12.5.
        f.setPointSizeF(TextSize() * 72.0 / deviceDpi());
    else if (TextSize() > 0)
        f.setPointSizeF(TextSize());
    f.setBold(Bold());
    f.setItalic(Italic());
    f.setUnderline(Underline());
    mFont = f;
    mPainter.setFont(mFont);
    mFontApplied = true;
    // Must follow the assignment to mFont, which metrics() reads.
    mAscent = metrics().ascent();
    // The bucket's address is kept until the next font change, so the cache must not move or drop
    // it meanwhile.
    mTextBucket = mTextCache ? &mTextCache->ForFont(mFont.key()) : nullptr;
    mAppliedFamily = TextFont();
    mAppliedSize = TextSize();
    mAppliedBold = Bold();
    mAppliedItalic = Italic();
    mAppliedUnderline = Underline();
    mAppliedUnit = TextUnit();
}

double QPainterGraphics::deviceDpi() const
{
    const QPaintDevice* device = mPainter.device();
    const int dpi = device ? device->logicalDpiY() : 0;
    // The fallback also keeps ApplyFont from dividing by zero.
    return dpi > 0 ? dpi : 96.0;
}

QFontMetricsF QPainterGraphics::metrics() const
{
    // Pixel sizes were converted at the device's resolution, so they are measured there too.
    if ((TextUnit() == kTextUnitPixel || mMeasureOnDevice) && mPainter.device())
        return QFontMetricsF(mFont, mPainter.device());
    return QFontMetricsF(mFont);
}

void QPainterGraphics::UsePen()
{
    if (!mPenValid || mPen.color() != DrawColor() || mPen.widthF() != PenSize()) {
        mPen = QPen(DrawColor());
        mPen.setWidthF(PenSize());
        mPen.setCapStyle(Qt::FlatCap);
        mPen.setJoinStyle(Qt::MiterJoin);
        mPenValid = true;
    }
    // Set on each call even when mPen is unchanged, because UseBrush and the text calls give the
    // painter other pens. Without NoBrush an outline would be filled with the last brush.
    mPainter.setPen(mPen);
    mPainter.setBrush(Qt::NoBrush);
}

void QPainterGraphics::UseBrush()
{
    // Without NoPen the shape would also get an outline in the last pen used.
    mPainter.setPen(Qt::NoPen);
    mPainter.setBrush(DrawColor());
}

void QPainterGraphics::DrawString(const QString& text, double x, double y, double wrapWidth, bool condense)
{
    if (text.isEmpty())
        return;
    ApplyFont();
    mPainter.setPen(DrawColor());
    // Condensing wins over wrapping: the text stays on one line and is cut at the wrap width.
    if (wrapWidth > 0 && condense) {
        const QFontMetricsF fm = metrics();
        mPainter.drawText(QPointF(x, y), fm.elidedText(text, Qt::ElideRight, wrapWidth));
    } else if (wrapWidth > 0) {
        const QFontMetricsF fm = metrics();
        // The box is placed by its top edge but y is the baseline: y 20 with an ascent of 12 puts
        // the top at 8.
        const QRectF box(x, y - fm.ascent(), wrapWidth, 1e6);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        mPainter.drawText(box, UnifyLineEnds(text), option);
    } else if (mTextBucket) {
        // Static text is also placed by its top-left corner, hence the ascent stored by ApplyFont.
        mPainter.drawStaticText(QPointF(x, y - mAscent), mTextCache->Text(*mTextBucket, text));
    } else {
        mPainter.drawText(QPointF(x, y), text);
    }
}

void QPainterGraphics::DrawRotatedString(const QString& text, double x, double y, double radians)
{
    if (text.isEmpty())
        return;
    ApplyFont();
    mPainter.save();
    mPainter.setPen(DrawColor());
    mPainter.translate(x, y);
    mPainter.rotate(radians * 180.0 / std::numbers::pi);
    // With a descent of 3 the baseline lies at -3 in the turned axes, which puts the line's bottom
    // edge on the point.
    mPainter.drawText(QPointF(0, -metrics().descent()), text);
    mPainter.restore();
}

void QPainterGraphics::FillRect(double x, double y, double width, double height)
{
    mPainter.fillRect(QRectF(x, y, width, height), DrawColor());
}

void QPainterGraphics::DrawRect(double x, double y, double width, double height)
{
    UsePen();
    const double p = PenSize();
    // Qt centres the stroke on the outline, so the outline moves in by half a pen: x 0, width 10
    // and pen 2 give an outline from 1 to 9 and a stroke covering 0 to 10.
    mPainter.drawRect(QRectF(x + p / 2, y + p / 2, width - p, height - p));
}

void QPainterGraphics::ClearRect(double x, double y, double width, double height)
{
    // Paints opaque white whatever the colour and transparency in force.
    mPainter.fillRect(QRectF(x, y, width, height), Qt::white);
}

void QPainterGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    UsePen();
    mPainter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QPainterGraphics::FillPolygon(const QPolygonF& points)
{
    UseBrush();
    // Qt closes the polygon itself and by default fills by the odd-even rule, so doubly covered
    // parts of a self-crossing shape stay empty.
    mPainter.drawPolygon(points);
}

void QPainterGraphics::DrawPolygon(const QPolygonF& points)
{
    UsePen();
    mPainter.drawPolygon(points);
}

void QPainterGraphics::FillOval(double x, double y, double width, double height)
{
    UseBrush();
    mPainter.drawEllipse(QRectF(x, y, width, height));
}

void QPainterGraphics::DrawOval(double x, double y, double width, double height)
{
    UsePen();
    mPainter.drawEllipse(QRectF(x, y, width, height));
}

void QPainterGraphics::FillRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight)
{
    UseBrush();
    // The arc sizes span the whole corner oval while Qt takes radii: an arc width of 8 gives a
    // radius of 4.
    mPainter.drawRoundedRect(QRectF(x, y, width, height), arcWidth / 2, arcHeight / 2);
}

void QPainterGraphics::DrawRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight)
{
    UsePen();
    mPainter.drawRoundedRect(QRectF(x, y, width, height), arcWidth / 2, arcHeight / 2);
}

void QPainterGraphics::DrawPicture(const QImage& picture, double x, double y, double destWidth, double destHeight, double sourceX,
                                   double sourceY, double sourceWidth, double sourceHeight)
{
    if (picture.isNull())
        return;
    // The painter's own opacity stays as the caller left it for what follows.
    const double outer = mPainter.opacity();
    // An outer opacity of 0.5 with a transparency of 50 draws at 0.25.
    mPainter.setOpacity(outer * Opacity());
    drawPicture(picture, x, y, destWidth, destHeight, sourceX, sourceY, sourceWidth, sourceHeight);
    mPainter.setOpacity(outer);
}

void QPainterGraphics::drawPicture(const QImage& picture, double x, double y, double destWidth, double destHeight, double sourceX,
                                   double sourceY, double sourceWidth, double sourceHeight)
{
    const QRectF source(sourceX, sourceY, sourceWidth < 0 ? picture.width() : sourceWidth,
                        sourceHeight < 0 ? picture.height() : sourceHeight);
    // A negative destination size falls back to the size of the source part, not of the whole
    // picture.
    const QRectF target(x, y, destWidth < 0 ? source.width() : destWidth, destHeight < 0 ? source.height() : destHeight);
    const QTransform device = mPainter.deviceTransform();
    // The transform may only move and scale, without turning or mirroring, and both sizes must
    // match within a pixel. At scale 1.5 a target 133.5 wide covers 200.25 device pixels, so a
    // source 200 wide is copied unscaled.
    if (device.type() <= QTransform::TxScale && device.m11() > 0 && device.m22() > 0
        && std::abs(target.width() * device.m11() - source.width()) < 1
        && std::abs(target.height() * device.m22() - source.height()) < 1) {
        // Less than a pixel of scaling shows nothing but costs a filtered pass
        // over every pixel (a large photo repainted during a drag): copy the
        // pixels as they are, on whole device pixels.
        const QPointF at = device.map(target.topLeft());
        // Rounding happens in device pixels, then the point is mapped back because drawImage
        // applies the transform again; for the same reason the size below is divided by the scale.
        const QPointF aligned = device.inverted().map(QPointF(std::round(at.x()), std::round(at.y())));
        mPainter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        mPainter.drawImage(QRectF(aligned, QSizeF(source.width() / device.m11(), source.height() / device.m22())), picture,
                           source);
        return;
    }
    // The hint stays on the painter between calls, so both paths set it.
    mPainter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    mPainter.drawImage(target, picture, source);
}

double QPainterGraphics::TextWidth(const QString& text)
{
    // A setting changed since the last drawing must reach mFont before it is measured.
    ApplyFont();
    return metrics().horizontalAdvance(text);
}

double QPainterGraphics::TextHeight()
{
    ApplyFont();
    return metrics().height();
}

double QPainterGraphics::TextAscent()
{
    ApplyFont();
    return metrics().ascent();
}
