#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

class QPainter;

// What is loaded in one position of a wheel.
struct WheelSlot {
    QImage picture; // the item's library picture; null for an empty position
    bool fullField = false;
    bool isAColour = false;
};

// A wheel as the profile and the load describe it. Lengths are pixels of the wheel
// picture, before the drawing scales them.
struct WheelDescription {
    static constexpr int kMaxPositions = 32;

    QImage wheelPicture;
    QImage goboMask; // black where a position's picture shows, white where not, grey between
    bool wheelIsSideways = false;
    int64_t goboDistanceFromCentre = 0;
    int numberOfPositions = 0; // kept as given; the drawing takes at most 32
    int openOrientation = 0;   // side of the open position: 1 left, 2 right, 3 top, 4 bottom
    bool countClockwise = true;
    QString positionOffsetAngles; // degrees from one position to the next, "," separated; empty: even
    bool showPositionNumbers = false;
    bool countFromZero = false;
    int openPositionNumber = 0;
    bool isAnimationWheel = false; // shows only position 1's item, cut to a disc
    // The off-screen report picture's rules instead of the wheel canvas's: a slotted
    // wheel places, steps and numbers every one of its positions, past 32 too (only
    // positions 1 to 32 have pictures), and an animation wheel with a wheel picture
    // shows the wheel with the disc over it, cut to the fitted wheel's shorter side and
    // centred on the wheel.
    bool reportRules = false;
    std::array<WheelSlot, kMaxPositions> slots;
};

// Draws a slotted wheel without any widget: the wheel canvas and the reports use it. It
// records where each position was drawn, for hit tests of the last drawing.
class WheelRenderer {
public:
    WheelDescription description;

    // Draws the wheel fitted into the top-left of an area of that size; a size below one
    // pixel draws nothing. A slotted wheel without a picture first gets the default one.
    // False when nothing was drawn.
    bool paint(QPainter& painter, const QSize& size);
    // The size of the control the wheel is shown in, where an animation wheel without an
    // item puts its position; none: the area drawn.
    QSize controlSize;
    // The whole wheel drawn into a new opaque square picture of that side.
    QImage render(int side = 1500);

    // The rectangle of position 1 to 32 as last drawn; empty for any other number.
    QRect positionRect(int position) const;
    // The position whose rectangle holds the point, 0 for none.
    int positionAt(const QPoint& point) const;
    int highlightPosition = 0; // ringed in red by the next drawing; 0 for none
    // Sets the highlighted position; true when it changed, so the caller repaints.
    bool HighlightPosition(int position);
    // Gives a slotted wheel without a picture a drawn outline with one circle per position
    // and, without a mask, a round one; nothing for a wheel without positions.
    void CreateDefaultWheelIfRequired();
    // The default wheel's geometry for n positions: the distance of the circles from the
    // centre, the gap between them and their diameter, in wheel-picture pixels.
    struct DefaultGeometry {
        int64_t distance = 0;
        int64_t gap = 0;
        int64_t hole = 0;
    };
    static DefaultGeometry DefaultWheelGeometry(int64_t positions);
    // The point size of the position numbers at a scale factor (at least 1).
    static int NumberPointSize(double scale);
    double scaleFactor() const { return mScale; }
    // The wheel-picture pixels per drawn pixel that the masking uses until a drawing
    // with a wheel picture sets its own.
    void setScaleFactor(double scale) { mScale = scale; }

    // A position's picture turned for the wheel, scaled to the mask, cut to its shape and
    // brought to drawn pixels; null without a picture or a mask.
    QImage maskGobo(const QImage& picture, bool fullField, bool isAColour) const;
    // The picture turned by degrees (positive: clockwise on screen) on a white or black
    // background, large enough to hold all of it.
    static QImage rotateGobo(const QImage& picture, double degrees, bool whiteBackground);
    // The picture mirrored top to bottom.
    static QImage flipGobo(const QImage& picture);
    // An animation item fitted into the mask from its top-left corner, cut to the mask's
    // shape and brought to drawn pixels; null without a picture or a mask.
    QImage maskGoboAnimation(const QImage& picture, const QImage& mask, bool fullField) const;

private:
    bool paintSlotted(QPainter& painter, const QSize& size);
    bool paintAnimation(QPainter& painter, const QSize& size);
    // Positions a slotted drawing places: all of them under the report rules, else 32 at most.
    int positionCount() const;
    void ring(QPainter& p, const QRect& r) const;

    int mLastHighlight = 0;
    double mScale = 0;
    std::array<QRect, WheelDescription::kMaxPositions + 2> mRects{};
};
