/*
 * Draws a wheel into a painter and remembers where each position landed. A drawing first clears
 * the recorded rectangles, then takes the animation or the slotted path; both build a transparent
 * work image and put it on the caller's painter in one step. The shared value is mScale,
 * wheel-picture pixels per drawn pixel: it is set before the masking runs, because the masking
 * divides by it. The slotted path also needs the default wheel made first, since that fills in the
 * picture, the mask and the distance it reads. positionRect and positionAt answer from the
 * rectangles of the last drawing.
 */
#include "profiles/wheelloads/WheelRenderer.h"

#include "common/controls/ListBoxGraphics.h"
#include "common/text/modGeometry.h"
#include "platform/text/FwText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

// A 1500-pixel wheel picture drawn 400 pixels high has scale 3.75, which puts the numbers 725 /
// 3.75 = 193.3 drawn pixels from the centre.
constexpr double kLabelRadius = 725; // wheel-picture pixels from the centre to the numbers
constexpr double kFontSize = 45;     // wheel-picture pixels

// Cuts towards zero, not down: 2.7 gives 2 and -2.7 gives -2, which matters for rectangles
// reaching past the left or top edge.
int64_t trunc64(double v) { return int64_t(std::trunc(v)); }

} // namespace

QImage WheelRenderer::rotateGobo(const QImage& picture, double degrees, bool whiteBackground)
{
    if (picture.isNull())
        return QImage();
    QTransform turn;
    turn.rotate(degrees);
    // The turned bounds give the output size, rounded outwards to whole pixels: a 100 by 100
    // picture turned 45 degrees spans 141.4 and gets 142 by 142.
    const QRect bounds = turn.mapRect(QRectF(picture.rect())).toAlignedRect();
    QImage out(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(whiteBackground ? Qt::white : Qt::black);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is drawn centred on the origin, so it turns about its own middle, and the
    // translation then carries that middle to the centre of the larger output.
    p.translate(out.width() / 2.0, out.height() / 2.0);
    p.rotate(degrees);
    p.drawImage(QPointF(-picture.width() / 2.0, -picture.height() / 2.0), picture);
    return out;
}

QImage WheelRenderer::flipGobo(const QImage& picture) { return picture.mirrored(false, true); }

QImage WheelRenderer::maskGobo(const QImage& picture, bool fullField, bool isAColour) const
{
    (void)isAColour; // colours and gobos are cut alike
    const QImage& mask = description.goboMask;
    // The scale is tested here because the drawn size below is the mask size divided by it.
    if (picture.isNull() || mask.isNull() || mScale <= 0)
        return QImage();
    // A quarter turn anticlockwise then a flip is a transpose: row r, column c goes to row c, column r.
    const QImage turned = description.wheelIsSideways ? flipGobo(picture) : flipGobo(rotateGobo(picture, -90, false));
    const int mw = mask.width(), mh = mask.height();
    QImage back(mw, mh, QImage::Format_ARGB32_Premultiplied);
    back.fill(Qt::black);
    // The width decides the factor unless a full-field picture meets an upright mask. A 160 by 160
    // picture on an 80 by 120 mask gets 0.5 and leaves 20 black rows above and below; with
    // fullField it gets 0.75, becomes 120 by 120 and loses 20 columns on each side.
    double f = double(mw) / picture.width();
    if (mw < mh && fullField)
        f = double(mh) / picture.height();
    const QImage sized = ListBoxGraphics::SizePicture(turned, trunc64(turned.width() * f), trunc64(turned.height() * f), true);
    {
        // The inner block ends this painter before back is read as an image below.
        QPainter p(&back);
        p.drawImage(QPointF(mw / 2.0 - sized.width() / 2.0, mh / 2.0 - sized.height() / 2.0), sized);
    }
    // Mask pixels become drawn pixels: a 300-pixel mask at scale 3.75 comes out 80 wide. The
    // fraction is cut off, so a mask smaller than the scale gives 0.
    const int64_t w = trunc64(mw / mScale), h = trunc64(mh / mScale);
    QImage out = ListBoxGraphics::SizePicture(back, w, h, true).convertToFormat(QImage::Format_ARGB32);
    QImage alpha = ListBoxGraphics::SizePicture(mask, w, h, true).convertToFormat(QImage::Format_Grayscale8);
    alpha.invertPixels(); // black shows, white is transparent, grey between
    // setAlphaChannel needs an alpha image of exactly the picture's size, so the mask is brought
    // to whatever size out really has.
    out.setAlphaChannel(alpha.scaled(out.size()));
    return out;
}

bool WheelRenderer::paint(QPainter& painter, const QSize& size)
{
    // Cleared before any early return, so a drawing that fails leaves no hit areas from the one
    // before.
    mRects.fill(QRect());
    if (size.width() < 1 || size.height() < 1)
        return false; // no scale can be taken from an area without pixels
    if (description.isAnimationWheel)
        return paintAnimation(painter, size);
    // Must come before paintSlotted, which takes its scale, mask, distance and open side from the
    // description this completes. An animation wheel has already returned, so it gets no default
    // picture.
    CreateDefaultWheelIfRequired();
    return paintSlotted(painter, size);
}

int WheelRenderer::positionCount() const
{
    return description.reportRules ? description.numberOfPositions
                                   : std::min(description.numberOfPositions, WheelDescription::kMaxPositions);
}

// The gap shrinks as positions are added and the rest of each share of the circumference is the
// hole. For 8 positions: distance 8 * 10 + 330 = 410, gap 80 / 2 = 40, hole 2574.8 / 8 - 40 = 281
// after cutting. Zero or fewer positions give all zeros, which also avoids the division.
WheelRenderer::DefaultGeometry WheelRenderer::DefaultWheelGeometry(int64_t positions)
{
    DefaultGeometry g;
    if (positions <= 0)
        return g;
    g.distance = positions * 10 + 330;
    g.gap = trunc64(80.0 / (double(positions) / 4.0));
    g.hole = trunc64((2.0 * double(g.distance) * 3.14) / double(positions) - double(g.gap));
    return g;
}

// Scale 3.75 gives 45 / 3.75 = 12 points. Above scale 45 the division cuts to 0, which QFont does
// not accept, so 1 is the floor.
int WheelRenderer::NumberPointSize(double scale) { return std::max<int>(1, int(trunc64(kFontSize / scale))); }

void WheelRenderer::ring(QPainter& p, const QRect& r) const
{
    // The rectangles are made from two corner points, and QRect counts both corners, so bottom
    // minus top gives back the intended span: corners at 60 and 140 give 80. A default QRect would
    // give -1, hence the null test.
    const int diameter = r.isNull() ? 0 : r.bottom() - r.top();
    p.save();
    p.setPen(QPen(QColor(255, 0, 0), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(r.left(), r.top(), diameter, diameter));
    p.restore();
}

bool WheelRenderer::HighlightPosition(int position)
{
    highlightPosition = position;
    // The comparison is with the last number passed to this method, not with the public
    // highlightPosition, so a direct write to that field does not count as a change here.
    const bool changed = position != mLastHighlight;
    mLastHighlight = position;
    return changed;
}

void WheelRenderer::CreateDefaultWheelIfRequired()
{
    WheelDescription& d = description;
    const int n = positionCount();
    if (!d.wheelPicture.isNull() || n <= 0)
        return;
    const DefaultGeometry geometry = DefaultWheelGeometry(n);
    const int64_t distance = geometry.distance;
    const int64_t circle = geometry.hole;
    QImage wheel(1500, 1500, QImage::Format_RGB32);
    wheel.fill(Qt::white);
    QPainter p(&wheel);
    p.setPen(QColor(0, 0, 0));
    p.drawEllipse(QRect(100, 100, 1300, 1300));
    p.setPen(QColor(10, 10, 10));
    p.drawEllipse(QRect(735, 735, 30, 30));
    // A distance of 0 means none was given. The value is written back because paintSlotted places
    // the pictures by it, and they must land on the circles drawn here.
    if (d.goboDistanceFromCentre == 0)
        d.goboDistanceFromCentre = distance;
    const double r = double(d.goboDistanceFromCentre);
    double step = d.countClockwise ? 360.0 / n : -360.0 / n;
    double x = 750, y = 750 - r;
    // Starts at the top and moves to the open side. An unknown side is stored as 3, so that
    // paintSlotted's own switch finds a case for it.
    switch (d.openOrientation) {
    case 1:
        x = 750 - r;
        y = 750;
        break;
    case 2:
        x = 750 + r;
        y = 750;
        break;
    case 3: break;
    case 4: y = 750 + r; break;
    default: d.openOrientation = 3; break;
    }
    for (int i = 1; i <= n; ++i) {
        p.drawEllipse(QRectF(x - circle / 2.0, y - circle / 2.0, double(circle), double(circle)));
        // A list of angles replaces the even step, field by field; without one the step of 360 /
        // n, so 45 degrees for 8 positions, stays the same throughout.
        if (!d.positionOffsetAngles.isEmpty()) {
            step = fw::Val(fw::NthField(d.positionOffsetAngles, QStringLiteral(","), d.openPositionNumber > 1 ? i + 1 : i));
            if (!d.countClockwise)
                step = -step;
        }
        // Each point is turned from the one before it, so the steps add up around the centre at
        // 750, 750.
        const auto turned = modGeometry::RotatePoint(x, y, 750, 750, float(step));
        x = turned.first;
        y = turned.second;
    }
    p.end();
    // A mask that is already there is kept. The size test matters because a QImage without pixels
    // cannot be painted on.
    if (d.goboMask.isNull() && circle > 0) {
        QImage mask(static_cast<int>(circle), static_cast<int>(circle), QImage::Format_RGB32);
        mask.fill(Qt::white);
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::black);
        m.drawEllipse(QRectF(0, 0, double(circle), double(circle)));
        m.end();
        d.goboMask = mask;
    }
    // Storing the picture makes later calls return at the top, so the default is drawn once for a
    // description.
    d.wheelPicture = wheel;
}

QImage WheelRenderer::maskGoboAnimation(const QImage& picture, const QImage& mask, bool fullField) const
{
    if (picture.isNull() || mask.isNull() || mScale <= 0)
        return QImage();
    const int mw = mask.width(), mh = mask.height();
    QImage back(mw, mh, QImage::Format_ARGB32_Premultiplied);
    back.fill(Qt::black);
    double f = double(mw) / picture.width();
    if (mw < mh && fullField)
        f = double(mh) / picture.height();
    {
        QPainter p(&back);
        // Unlike maskGobo, nothing is turned or centred: a 160 by 80 picture on an 80 by 80 mask
        // becomes 80 by 40 at the top, with 40 black rows below.
        p.drawImage(0, 0,
                    ListBoxGraphics::SizePicture(picture, trunc64(picture.width() * f), trunc64(picture.height() * f), true));
    }
    const int64_t w = trunc64(mw / mScale), h = trunc64(mh / mScale);
    QImage out = ListBoxGraphics::SizePicture(back, w, h, true).convertToFormat(QImage::Format_ARGB32);
    QImage alpha = ListBoxGraphics::SizePicture(mask, w, h, true).convertToFormat(QImage::Format_Grayscale8);
    alpha.invertPixels();
    out.setAlphaChannel(alpha.scaled(out.size()));
    return out;
}

namespace {

// White with a black disc touching all four edges.
QImage discMask(int side)
{
    QImage disc(side, side, QImage::Format_RGB32);
    disc.fill(Qt::white);
    QPainter m(&disc);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(Qt::NoPen);
    m.setBrush(Qt::black);
    m.drawEllipse(QRectF(0, 0, side, side));
    return disc;
}

} // namespace

bool WheelRenderer::paintAnimation(QPainter& painter, const QSize& size)
{
    const WheelDescription& d = description;
    const int width = size.width(), height = size.height();
    // Without a wheel picture the disc is made in drawn pixels already, so the masking must not
    // scale it.
    mScale = 1;
    QImage work(width, height, QImage::Format_ARGB32_Premultiplied);
    work.fill(Qt::transparent);
    QPainter p(&work);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QImage disc;
    double centre = 0;
    double cx = 0, cy = 0;
    const bool withWheel = !d.wheelPicture.isNull();
    if (withWheel) {
        // The shorter side of the area decides: a 1500-pixel picture in an area 400 by 300 gets
        // 1500 / 300 = 5.
        mScale = height > width ? double(d.wheelPicture.width()) / width : double(d.wheelPicture.height()) / height;
        const QImage fitted = ListBoxGraphics::SizePicture(d.wheelPicture, width, height, true);
        p.drawImage(0, 0, fitted);
        if (d.reportRules) {
            cx = fitted.width() / 2.0;
            cy = fitted.height() / 2.0;
            // The mask is in wheel pixels: the masking brings it back to drawn ones.
            const int64_t side = std::llround(double(std::min(fitted.width(), fitted.height())) * mScale);
            // Outside this range disc stays null, maskGoboAnimation then returns null, and the
            // wheel is shown without an item.
            if (side >= 1 && side <= 32767)
                disc = discMask(int(side));
        }
    } else {
        const int side = height > width ? width : height;
        centre = side / 2.0;
        cx = cy = centre;
        disc = discMask(side);
    }
    const QImage shown = maskGoboAnimation(d.slots[0].picture, disc, d.slots[0].fullField);
    const QSize control = controlSize.isValid() ? controlSize : size;
    mRects[1] = QRect(QPoint(4, 4), QPoint(control.width() - 4, control.height() - 4));
    const bool ringed = highlightPosition >= 1 && highlightPosition <= WheelDescription::kMaxPositions;
    if (!shown.isNull()) {
        p.drawImage(QPointF(cx - shown.width() / 2.0, cy - shown.height() / 2.0), shown);
        // At least 5 keeps the rectangle from collapsing when the item is only a few pixels high.
        const int64_t half = std::max<int64_t>(5, shown.height() / 2);
        mRects[1] = QRect(QPoint(int(trunc64(centre - half)), int(trunc64(centre - half))),
                          QPoint(int(trunc64(centre + half)), int(trunc64(centre + half))));
        if (ringed)
            ring(p, mRects[1]);
    } else if (ringed) {
        const int shorter = std::min(width, height);
        // Replaced by a square on the shorter side, because ring takes its diameter from the
        // height alone and would overrun a narrow area.
        mRects[1] = QRect(QPoint(4, 4), QPoint(shorter - 4, shorter - 4));
        ring(p, mRects[1]);
    } else if (!(withWheel && d.reportRules)) {
        // Nothing reaches the painter, yet mRects[1] keeps the inset rectangle set above, so
        // positionAt still finds position 1.
        return false; // nothing to show
    }
    p.end();
    painter.drawImage(0, 0, work);
    return true;
}

bool WheelRenderer::paintSlotted(QPainter& painter, const QSize& size)
{
    const int width = size.width(), height = size.height();
    const WheelDescription& d = description;
    const int n = positionCount();
    const int h = highlightPosition;
    // The open position is not ringed, and numbers past 32 are refused because h indexes mRects
    // below.
    const bool ringed = h > 0 && h != d.openPositionNumber && h <= WheelDescription::kMaxPositions;

    QImage work(width, height, QImage::Format_ARGB32_Premultiplied);
    work.fill(Qt::transparent);
    QPainter p(&work);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    double cx = 0, cy = 0;
    if (!d.wheelPicture.isNull()) {
        mScale = height > width ? double(d.wheelPicture.width()) / width : double(d.wheelPicture.height()) / height;
        const QImage fitted = ListBoxGraphics::SizePicture(d.wheelPicture, width, height, true);
        p.drawImage(0, 0, fitted);
        cx = fitted.width() / 2.0;
        cy = fitted.height() / 2.0;
    }
    const double dist = mScale > 0 ? double(d.goboDistanceFromCentre) / mScale : 0;
    const double q = mScale > 0 ? kLabelRadius / mScale : 0;
    QPointF openSlot, openLabel;
    switch (d.openOrientation) {
    case 1:
        openSlot = {cx - dist, cy};
        openLabel = {cx - q, cy};
        break;
    case 2:
        openSlot = {cx + dist, cy};
        openLabel = {cx + q, cy};
        break;
    case 3:
        openSlot = {cx, cy - dist};
        openLabel = {cx, cy - q};
        break;
    case 4:
        openSlot = {cx, cy + dist};
        openLabel = {cx, cy + q};
        break;
    default: break;
    }

    if (n > 0) {
        QPointF a = openSlot, b = openLabel;
        double step = d.countClockwise ? 360.0 / n : -(360.0 / n);
        double pictureTurn = 0; // radians
        // Kept across the loop, so an empty position takes the size of the last picture drawn
        // before it.
        int64_t half = 0;
        // Turns the slot point, the number point and the picture angle by the same step, so all
        // three stay together around the wheel.
        auto applyStep = [&](int field) {
            if (!d.positionOffsetAngles.isEmpty()) {
                step = fw::Val(fw::NthField(d.positionOffsetAngles, QStringLiteral(","), field));
                if (!d.countClockwise)
                    step = -step;
            }
            const auto na = modGeometry::RotatePoint(a.x(), a.y(), cx, cy, float(step));
            a = QPointF(na.first, na.second);
            pictureTurn += modGeometry::DegreesToRadians(step);
            const auto nb = modGeometry::RotatePoint(b.x(), b.y(), cx, cy, float(step));
            b = QPointF(nb.first, nb.second);
        };
        QFont font(QStringLiteral("Helvetica"));
        font.setBold(true);
        font.setPointSize(NumberPointSize(mScale));
        for (int i = 1; i <= n; ++i) {
            // Puts the open position exactly on its side of the wheel, whatever the steps before
            // it have added up to.
            if (i == d.openPositionNumber) {
                a = openSlot;
                b = openLabel;
            }
            // With the open position last, position 1 lies one step past the open side. For six
            // positions with 6 open, fields 1 to 5 lead to positions 1 to 5, and position 6 is set
            // back to the open side.
            if (i == 1 && d.openPositionNumber > 1)
                applyStep(1);
            // Past the 32 slots (report rules only) a position has no picture.
            const bool hasSlot = i <= WheelDescription::kMaxPositions;
            const QImage shown = hasSlot ? maskGobo(d.slots[size_t(i - 1)].picture, d.slots[size_t(i - 1)].fullField,
                                                    d.slots[size_t(i - 1)].isAColour)
                                         : QImage();
            if (!shown.isNull()) {
                p.save();
                p.translate(a);
                p.rotate(pictureTurn * 180.0 / 3.14159265);
                p.drawImage(QPointF(-shown.width() / 2.0, -shown.height() / 2.0), shown);
                p.restore();
                half = shown.height() / 2;
            }
            // Gives small or missing pictures a usable hit area: a picture 18 high has half 9,
            // which becomes 40.
            if (half < 10)
                half = 40;
            if (hasSlot)
                mRects[size_t(i)] = QRect(QPoint(int(trunc64(a.x() - half)), int(trunc64(a.y() - half))),
                                          QPoint(int(trunc64(a.x() + half)), int(trunc64(a.y() + half))));
            if (d.showPositionNumbers && !d.wheelPicture.isNull()) {
                const QString text = QString::number(d.countFromZero ? i - 1 : i);
                p.setFont(font);
                p.setPen(Qt::black);
                const QFontMetricsF metrics(font);
                const double tw = metrics.horizontalAdvance(text);
                const double th = metrics.boundingRect(QRectF(0, 0, 50, 1000), Qt::TextWordWrap, text).height();
                // drawText takes the left end of the baseline, hence half the width to the left
                // and half the height down.
                p.drawText(QPointF(b.x() - tw / 2, b.y() + th / 2), text);
            }
            applyStep(d.openPositionNumber > 1 ? i + 1 : i);
        }
    }

    // Drawn after the loop, which fills mRects, and so that the ring lies over the pictures.
    if (ringed)
        ring(p, mRects[size_t(h)]);
    p.end();
    painter.drawImage(0, 0, work);
    return true;
}

QImage WheelRenderer::render(int side)
{
    QImage out(side, side, QImage::Format_RGB32);
    // paint lays a partly transparent image over this, and draws nothing when it fails, so the
    // white must be there first.
    out.fill(Qt::white);
    QPainter p(&out);
    paint(p, out.size());
    return out;
}

QRect WheelRenderer::positionRect(int position) const
{
    if (position < 1 || position > WheelDescription::kMaxPositions)
        return QRect();
    return mRects[size_t(position)];
}

int WheelRenderer::positionAt(const QPoint& point) const
{
    // Rectangles can overlap; the search runs upwards, so the lowest position number wins.
    for (int i = 1; i <= WheelDescription::kMaxPositions; ++i) {
        const QRect& r = mRects[size_t(i)];
        if (!r.isNull() && r.contains(point))
            return i;
    }
    return 0;
}
