#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

class FwGraphics;
class WheelRenderer;

// One wheel of a fixture's wheel load (gobo, colour, effect or animation
// wheel, up to 32 positions with pictures) drawn into a picture without any
// window, for the wheel-load reports. The caller sets the plain fields below,
// asks for one picture and drops the object. The drawing is the wheel
// renderer's (profiles/wheelloads/WheelRenderer) under its report rules; this class
// keeps the fields, hands them over and takes back what the drawing changes.
//
// Units: distances are pixels of the wheel picture, angles degrees, positive
// turning clockwise on a drawing whose y grows downward. A null picture (also
// one of no pixels) is absent. A wheel with fewer than one position has none;
// a wheel with more than 32 places, steps and numbers all of them, the ones
// past 32 without a picture. Without a wheel picture, a scale factor of 0 or
// less places nothing.
//
// Any thread, one caller per object: QImage and QPainter only, no shared state.
class COffScreenWheel {
public:
    static constexpr int kMaxPositions = 32;

    COffScreenWheel() = default;
    virtual ~COffScreenWheel() = default;

    // A copy of the picture turned by the angle (positive: clockwise as seen),
    // large enough to hold all of it, on white or black; null for no picture.
    virtual QImage RotateGobo(const QImage& picture, double degrees, bool whiteBackground);
    // The animation wheel: the disc of position 1 cut round, over the fitted
    // wheel picture when there is one. Draws nothing without position 1's
    // picture and without a wheel picture. Sets mWheelScaleFactor (1 without a
    // wheel picture).
    virtual void PaintToGraphicsAnimation(FwGraphics& g);
    // The slotted wheel: the default wheel first when it needs one, then the
    // fitted wheel picture, every position's prepared picture turned with the
    // wheel, and the numbers when asked for and there is a wheel picture.
    // Sets mWheelScaleFactor when there is a wheel picture.
    virtual void PaintToGraphics(FwGraphics& g);
    // The whole wheel in a new opaque 1500 x 1500 picture, white where nothing is drawn.
    virtual QImage GetWheelAsPicture();

    // The steps of the drawing, callable on their own. The animation item
    // fitted into `mask` from its top-left corner and cut to it, in target
    // pixels; null without a picture or a mask.
    QImage MaskGoboAnimation(const QImage& picture, const QImage& mask, bool fullField, bool isAColour);
    // A position's picture turned as it lies in the wheel (mirrored top to
    // bottom on a sideways wheel, else mirrored about its diagonal), fitted to
    // mGoboMask, cut to its shape (black shows, white is transparent) and
    // brought to target pixels by mWheelScaleFactor; null without a picture or
    // a mask. The colour flag changes nothing.
    QImage MaskGobo(const QImage& picture, bool fullField, bool isAColour);
    // A copy mirrored top to bottom; null for no picture.
    QImage FlipGobo(const QImage& picture);
    // A wheel with positions but no wheel picture gets a plain one: rim, hub
    // and one hole outline per position (see WheelRenderer), with a distance
    // when it has none, the top as the open side when its side is not 1 to 4,
    // and a round mask when it has none.
    void CreateDefaultWheelIfRequired();

    // The fields, in the order the report builder fills them. Position n's
    // picture and flags are entry n - 1 of the arrays.
    std::array<QImage, kMaxPositions> mGoboPicture;
    bool mWheelIsSideways = false;
    bool mShowPositionNumbers = false;
    QString mPositionOffsetAngles; // step angles, "," separated; empty: equal steps
    int64_t mOpenPositionNumber = 0;
    int64_t mOpenOrientation = 0; // side of the open position: 1 left, 2 right, 3 top, 4 bottom
    int64_t mNumberOfPositions = 0;
    bool mIsAnimationWheel = false;
    QImage mGoboMask;
    QImage mWheelPicture;
    double mWheelScaleFactor = 0.0; // wheel-picture pixels per target pixel
    int64_t mGoboDistanceFromCentre = 0;
    bool mCountClockwise = true;
    bool mCountFromZero = false;
    std::array<bool, kMaxPositions> mGoboFullField{};
    std::array<bool, kMaxPositions> mGoboIsAColour{};

private:
    // A renderer holding these fields under the report rules.
    WheelRenderer renderer() const;
    // Takes back what the renderer's drawing may have changed.
    void takeBack(const WheelRenderer& r);
    // Paints the wheel, slotted or animated, into a buffer of g's size and
    // copies the buffer into g once, when anything was drawn.
    void paintThroughBuffer(FwGraphics& g, bool animation);
};
