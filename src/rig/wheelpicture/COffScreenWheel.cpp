/*
 * Draws one wheel, or prepares one of its pictures, by lending the object's fields to a
 * short-lived WheelRenderer. The painting calls follow one path: renderer() fills a new renderer
 * from the fields, the renderer draws, and takeBack() copies the changes into the fields, so a
 * later call on the same object starts from them. Turning and mirroring use no fields; the two
 * masking calls read fields but change none.
 */
#include "rig/wheelpicture/COffScreenWheel.h"

#include "platform/graphics/FwGraphics.h"
#include "profiles/wheelloads/WheelRenderer.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr int kPictureSide = 1500;

// Values past the int range stop at its ends instead of wrapping: 5,000,000,000 becomes
// 2,147,483,647.
int toInt(int64_t v) { return int(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

// A picture of no pixels counts as none.
QImage present(const QImage& picture) { return picture.width() > 0 && picture.height() > 0 ? picture : QImage(); }

} // namespace

WheelRenderer COffScreenWheel::renderer() const
{
    WheelRenderer r;
    WheelDescription& d = r.description;
    d.reportRules = true;
    d.wheelPicture = present(mWheelPicture);
    d.goboMask = present(mGoboMask);
    d.wheelIsSideways = mWheelIsSideways;
    d.goboDistanceFromCentre = mGoboDistanceFromCentre;
    d.numberOfPositions = toInt(mNumberOfPositions);
    d.openOrientation = toInt(mOpenOrientation);
    d.countClockwise = mCountClockwise;
    d.positionOffsetAngles = mPositionOffsetAngles;
    d.showPositionNumbers = mShowPositionNumbers;
    d.countFromZero = mCountFromZero;
    d.openPositionNumber = toInt(mOpenPositionNumber);
    d.isAnimationWheel = mIsAnimationWheel;
    for (size_t i = 0; i < size_t(kMaxPositions); ++i)
        d.slots[i] = WheelSlot{present(mGoboPicture[i]), mGoboFullField[i], mGoboIsAColour[i]};
    r.setScaleFactor(mWheelScaleFactor);
    return r;
}

// A picture the renderer holds as null leaves the field as it was. The orientation is compared in
// its clamped form, so a field too large for int is not overwritten by its own clamped copy.
void COffScreenWheel::takeBack(const WheelRenderer& r)
{
    const WheelDescription& d = r.description;
    if (!d.wheelPicture.isNull())
        mWheelPicture = d.wheelPicture;
    if (!d.goboMask.isNull())
        mGoboMask = d.goboMask;
    mGoboDistanceFromCentre = d.goboDistanceFromCentre;
    // The side only changes when the default wheel put an unknown one at the top.
    if (d.openOrientation != toInt(mOpenOrientation))
        mOpenOrientation = d.openOrientation;
    mWheelScaleFactor = r.scaleFactor();
}

QImage COffScreenWheel::RotateGobo(const QImage& picture, double degrees, bool whiteBackground)
{
    return WheelRenderer::rotateGobo(present(picture), degrees, whiteBackground);
}

QImage COffScreenWheel::FlipGobo(const QImage& picture)
{
    const QImage p = present(picture);
    return p.isNull() ? QImage() : WheelRenderer::flipGobo(p);
}

QImage COffScreenWheel::MaskGobo(const QImage& picture, bool fullField, bool isAColour)
{
    return renderer().maskGobo(present(picture), fullField, isAColour);
}

QImage COffScreenWheel::MaskGoboAnimation(const QImage& picture, const QImage& mask, bool fullField, bool isAColour)
{
    (void)isAColour; // an animation disc is cut alike either way
    return renderer().maskGoboAnimation(present(picture), present(mask), fullField);
}

void COffScreenWheel::CreateDefaultWheelIfRequired()
{
    WheelRenderer r = renderer();
    r.CreateDefaultWheelIfRequired();
    takeBack(r);
}

void COffScreenWheel::paintThroughBuffer(FwGraphics& g, bool animation)
{
    WheelRenderer r = renderer();
    // Overrides mIsAnimationWheel for this paint only; takeBack() does not copy the flag.
    r.description.isAnimationWheel = animation;
    const int width = int(std::clamp(std::trunc(g.Width()), 0.0, 32767.0));
    const int height = int(std::clamp(std::trunc(g.Height()), 0.0, 32767.0));
    // A width of 0.9 truncates to 0 and nothing is drawn, but a slotted wheel still gets its
    // default wheel and the fields are updated.
    if (width < 1 || height < 1) {
        if (!animation)
            r.CreateDefaultWheelIfRequired();
        takeBack(r);
        return;
    }
    QImage buffer(width, height, QImage::Format_ARGB32_Premultiplied);
    // The pixels of a new QImage are uninitialised, so they are cleared before anything is drawn
    // over them.
    buffer.fill(Qt::transparent);
    bool drew = false;
    {
        // The block ends the painter before the buffer is handed on.
        QPainter painter(&buffer);
        drew = r.paint(painter, buffer.size());
    }
    takeBack(r);
    if (drew)
        g.DrawPicture(buffer, 0, 0);
}

void COffScreenWheel::PaintToGraphics(FwGraphics& g) { paintThroughBuffer(g, false); }

void COffScreenWheel::PaintToGraphicsAnimation(FwGraphics& g) { paintThroughBuffer(g, true); }

QImage COffScreenWheel::GetWheelAsPicture()
{
    // Unlike the two paint calls, this one passes mIsAnimationWheel on as the caller set it.
    WheelRenderer r = renderer();
    QImage picture = r.render(kPictureSide);
    takeBack(r);
    return picture;
}
