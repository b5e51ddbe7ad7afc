/*
 * Turns drawing calls into entries of a list instead of pixels. The drawing methods pass a name
 * and their arguments to Record, which adds the current colour, pen, font and clip; those with
 * text, points or a picture then fill that in through the reference it returns. A context made by
 * Clip appends to the root's list, so calls through parent and clipped contexts stay in one
 * sequence.
 */
#include "platform/graphics/RecordingGraphics.h"

#include <QImage>

#include <cmath>

// The returned reference points into the root's list, so use it before the next Record or Clear
// there.
RecordingGraphics::Op& RecordingGraphics::Record(const QString& name, QList<double> args)
{
    Op op;
    op.name = name;
    op.args = std::move(args);
    op.color = ForeColor();
    op.penSize = PenSize();
    op.transparency = Transparency();
    op.font = TextFont();
    op.size = TextSize();
    op.unit = TextUnit();
    op.bold = Bold();
    op.italic = Italic();
    op.underline = Underline();
    op.clip = mClip;
    mRoot->mOps.append(op);
    return mRoot->mOps.last();
}

// Searches this context's own list, which stays empty in a context made by Clip; ask the root
// instead.
QList<RecordingGraphics::Op> RecordingGraphics::OpsNamed(const QString& name) const
{
    QList<Op> out;
    for (const Op& op : mOps)
        if (op.name == name)
            out.append(op);
    return out;
}

void RecordingGraphics::DrawString(const QString& text, double x, double y, double wrapWidth, bool condense)
{
    Record(QStringLiteral("DrawString"), {x, y, wrapWidth, condense ? 1.0 : 0.0}).text = text;
}

void RecordingGraphics::DrawRotatedString(const QString& text, double x, double y, double radians)
{
    Record(QStringLiteral("DrawRotatedString"), {x, y, radians}).text = text;
}

void RecordingGraphics::FillRect(double x, double y, double width, double height)
{
    Record(QStringLiteral("FillRect"), {x, y, width, height});
}

void RecordingGraphics::DrawRect(double x, double y, double width, double height)
{
    Record(QStringLiteral("DrawRect"), {x, y, width, height});
}

void RecordingGraphics::ClearRect(double x, double y, double width, double height)
{
    Record(QStringLiteral("ClearRect"), {x, y, width, height});
}

void RecordingGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    Record(QStringLiteral("DrawLine"), {x1, y1, x2, y2});
}

void RecordingGraphics::FillPolygon(const QPolygonF& points) { Record(QStringLiteral("FillPolygon"), {}).points = points; }

void RecordingGraphics::DrawPolygon(const QPolygonF& points) { Record(QStringLiteral("DrawPolygon"), {}).points = points; }

void RecordingGraphics::FillOval(double x, double y, double width, double height)
{
    Record(QStringLiteral("FillOval"), {x, y, width, height});
}

void RecordingGraphics::DrawOval(double x, double y, double width, double height)
{
    Record(QStringLiteral("DrawOval"), {x, y, width, height});
}

void RecordingGraphics::FillRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight)
{
    Record(QStringLiteral("FillRoundRect"), {x, y, width, height, arcWidth, arcHeight});
}

void RecordingGraphics::DrawRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight)
{
    Record(QStringLiteral("DrawRoundRect"), {x, y, width, height, arcWidth, arcHeight});
}

void RecordingGraphics::DrawPicture(const QImage& picture, double x, double y, double destWidth, double destHeight,
                                    double sourceX, double sourceY, double sourceWidth, double sourceHeight)
{
    Record(QStringLiteral("DrawPicture"), {x, y, destWidth, destHeight, sourceX, sourceY, sourceWidth, sourceHeight}).pictureSize
        = picture.size();
}

double RecordingGraphics::WrappedTextHeight(const QString& text, double wrapWidth)
{
    if (wrapWidth <= 0)
        return TextHeight();
    double lines = 0;
    // An empty line still counts as one. With an advance of 7, ten characters are 70 wide: a wrap
    // width of 50 gives ceil(1.4) = 2 lines.
    for (const QString& line : UnifyLineEnds(text).split(QLatin1Char('\n')))
        lines += std::max(1.0, std::ceil(TextWidth(line) / wrapWidth));
    return TextHeight() * lines;
}

std::unique_ptr<FwGraphics> RecordingGraphics::Clip(double x, double y, double width, double height)
{
    auto sub = std::make_unique<RecordingGraphics>(width, height);
    sub->CopyStateFrom(*this);
    // Handing on mRoot, not this, makes nested clips record into the outermost context, which must
    // therefore outlive them.
    sub->mRoot = mRoot;
    // Offsets add up through nesting: a clip at (5, 5) inside one at (10, 20) is stored at (15,
    // 25). Its size is not cut to the parent's.
    sub->mClip = QRectF(mClip.x() + x, mClip.y() + y, width, height);
    sub->SetMetrics(mAdvance, mLineHeight, mAscent);
    return sub;
}
