/*
 * Shows one photo centred on black with its shapes and, when switched on, a movable cue panel.
 * SetImage turns the annotation text into mLayer and mAdjust and keeps the adjusted photo;
 * paintEvent then draws photo, shapes and panel in that order. Painting also lays the panel out:
 * drawCueHUD stores the panel and button positions that MouseDown and ButtonRect read, so hit
 * tests describe the last painted panel. A press sets a down flag or starts a drag, and MouseUp
 * clears the flag and raises the matching signal. Export goes through DrawIntoGraphics, which
 * shares the photo and shape drawing but leaves the panel out.
 */
#include "photos/display/PhotoDisplayCanvasHUD.h"

#include "photos/display/modPhotoEffects.h"
#include "platform/files/AppResources.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Canvas pixels, except kDisabledTransparency, which is a percentage.
constexpr double kPanelWidth = 300;
constexpr double kPanelHeight = 150;
constexpr double kPanelMargin = 20;
constexpr double kDragStrip = 10;
constexpr double kDisabledTransparency = 80;

// These values are the indexes ButtonRect takes; an index other than kBack or kNext gets the
// full-screen rectangle.
enum Button { kBack, kNext, kFullScreen };

// The button pictures are loaded once for the program's run.
const QImage& buttonImage(const char* name)
{
    // A std::map keeps its entries in place when others are added, so drawCueHUD can hold several
    // of the returned references while further pictures load.
    static std::map<QString, QImage> cache;
    const QString key = QString::fromLatin1(name);
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, AppResources::Picture(key, true)).first;
    return found->second;
}

// Turns a transparency percentage into painter opacity: 40 gives 0.6, 80 gives 0.2, and values
// outside 0 to 100 are held at the ends.
double opacity(double transparency) { return std::clamp((100.0 - transparency) / 100.0, 0.0, 1.0); }

// Both ends count, so a point exactly on the right or bottom edge is still a hit.
bool within(double v, double low, double high) { return v >= low && v <= high; }

} // namespace

PhotoDisplayCanvasHUD::PhotoDisplayCanvasHUD(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background before painting, so paintEvent has to cover the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage PhotoDisplayCanvasHUD::AdjustImage(const QImage& picture) const
{
    // Uses the adjustment last read into mAdjust, so the text must be read before the photo is
    // adjusted.
    return modPhotoEffects::AdjustPicture(picture, mAdjust.Brightness, mAdjust.Contrast, mAdjust.GreyScale);
}

void PhotoDisplayCanvasHUD::SetImage(const QImage& photo, const QString& vectorData)
{
    // The order matters: reading appends to the layer, so the old shapes and adjustment go first,
    // and AdjustImage comes last because it needs the values just read.
    ClearVectorObjects();
    mAdjust = {};
    SetVectorObjectsFromString(vectorData);
    mAdjustedPhoto = AdjustImage(photo);
    update();
}

void PhotoDisplayCanvasHUD::SetVectorObjectsFromString(const QString& text)
{
    // Shapes are scaled to the canvas size at this moment. A later resize recentres the photo at
    // the next paint but leaves the shapes at the old scale until the text is read again.
    AnnotationCodec::DisplayTarget target;
    target.Width = width();
    target.Height = height();
    target.Map = AnnotationCodec::DisplayTarget::Mapping::Stretch;
    // A thin line stays thin however large the photo is shown.
    target.ScaleBorderWidth = false;
    target.PadClaimedSegments = true;
    AnnotationCodec::ReadDisplay(text, target, mLayer, mAdjust);
}

QPoint PhotoDisplayCanvasHUD::PhotoPosition() const
{
    // An 800-pixel canvas puts a 301-pixel photo at 249 (from 249.5). An 805-pixel photo starts at
    // -2 (from -2.5), so a photo larger than the canvas is cropped on both sides.
    return {int(std::trunc(double(width() - mAdjustedPhoto.width()) / 2.0)),
            int(std::trunc(double(height() - mAdjustedPhoto.height()) / 2.0))};
}

void PhotoDisplayCanvasHUD::UpdateHighlightSelection(int64_t channel, bool toggle)
{
    mHighlight.Update(channel, toggle);
    update();
}

void PhotoDisplayCanvasHUD::ClearHighlightSelection(bool repaint)
{
    // Without a repaint the old highlighting stays on screen until something else causes one.
    mHighlight.Clear();
    if (repaint)
        update();
}

void PhotoDisplayCanvasHUD::EnableHighlight()
{
    mHighlight.EnableHighlight();
    update();
}

void PhotoDisplayCanvasHUD::DisableHighlight()
{
    mHighlight.DisableHighlight();
    update();
}

void PhotoDisplayCanvasHUD::EnableShowSelectedOnly()
{
    mHighlight.EnableShowSelectedOnly();
    update();
}

void PhotoDisplayCanvasHUD::DisableShowSelectedOnly()
{
    mHighlight.DisableShowSelectedOnly();
    update();
}

void PhotoDisplayCanvasHUD::ShowVectorObjects()
{
    mShowVectorObjects = true;
    update();
}

void PhotoDisplayCanvasHUD::HideVectorObjects()
{
    mShowVectorObjects = false;
    update();
}

void PhotoDisplayCanvasHUD::drawPhoto(QPainter& g) const
{
    if (!mAdjustedPhoto.isNull())
        g.drawImage(PhotoPosition(), mAdjustedPhoto);
}

QImage PhotoDisplayCanvasHUD::GetCanvasAsPicture() const
{
    // A picture with no width or height would be null and could not be painted on, hence at least
    // one pixel each way.
    QImage picture(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter g(&picture);
    DrawIntoGraphics(g);
    return picture;
}

void PhotoDisplayCanvasHUD::DrawIntoGraphics(QPainter& g) const
{
    // The caller's pen and brush are put back before the photo and shapes are drawn. The outline
    // reaches one pixel past the given size, so the minus one keeps its right and bottom edges on
    // the canvas.
    g.save();
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, width() - 1, height() - 1);
    g.restore();
    drawPhoto(g);
    mHighlight.DrawLayer(g, mLayer);
}

QString PhotoDisplayCanvasHUD::CondenseString(const QString& text, int64_t maximum)
{
    // With a maximum of 16, a 20-character text becomes 13 characters plus the dots, 16 again. The
    // lower bound of 0 matters because QString::left answers the entire string for a negative
    // count.
    if (text.size() <= maximum)
        return text;
    return text.left(qsizetype(std::max<int64_t>(0, maximum - 3))) + QStringLiteral("...");
}

void PhotoDisplayCanvasHUD::UpdateCueHUD(const CHUDPhotoZoomInfo& info, bool refresh)
{
    mCueNumber = info.CueNumber;
    mCueList = info.CueList;
    mCaption = info.Caption;
    mPhotoCount = QString::number(info.PhotoNumber) + QLatin1Char('/') + QString::number(info.PhotoCount);
    // Photo numbers count from 1: at 1/3 only next is enabled, at 3/3 only back, and with no
    // photos neither.
    if (info.PhotoCount == 0) {
        mBackEnabled = false;
        mNextEnabled = false;
    } else {
        mBackEnabled = info.PhotoNumber >= 2;
        mNextEnabled = info.PhotoNumber < info.PhotoCount;
    }
    if (refresh)
        update();
}

QRectF PhotoDisplayCanvasHUD::ButtonRect(int index) const
{
    const double left = index == kBack ? mBackLeft : index == kNext ? mNextLeft : mFullScreenLeft;
    return {left, mButtonTop, mButtonSize, mButtonSize};
}

void PhotoDisplayCanvasHUD::initCueHUD(int width, int height)
{
    // Runs at every paint but acts once. It must come before drawCueHUD, which places the panel
    // from the width and height set here.
    if (mCueHUDInitialised)
        return;
    mHUDWidth = kPanelWidth;
    mHUDHeight = kPanelHeight;
    mHUDLeft = width - (kPanelMargin + mHUDWidth);
    mHUDTop = height - (kPanelMargin + mHUDHeight);
    mCueHUDMoved = false;
    mCueHUDInitialised = true;
}

void PhotoDisplayCanvasHUD::drawCueHUD(QPainter& g, int width, int height)
{
    mFullScreenEnabled = true;
    // Until a drag, the corner position is worked out anew at each paint, which is how the panel
    // follows a resize: on a 1000 x 700 canvas it lands at 680, 530.
    if (!mCueHUDMoved) {
        mHUDLeft = width - (kPanelMargin + mHUDWidth);
        mHUDTop = height - (kPanelMargin + mHUDHeight);
    }
    const double l = mHUDLeft;
    const double t = mHUDTop;
    const double w = mHUDWidth;
    const double h = mHUDHeight;
    const QColor colour = mHUDColour.ToQColor();

    g.save();
    g.setOpacity(opacity(mHUDTransparency));
    // A fill only: an outline of the 5-pixel pen would widen the panel and
    // draw a brighter rim where it overlaps the translucent fill.
    g.setPen(Qt::NoPen);
    g.setBrush(colour);
    g.drawRoundedRect(QRectF(l, t, w, h), 12.5, 12.5);
    // Lines and texts use the panel's own colour and stand out by being laid over the translucent
    // fill: at transparency 40 the coverage rises from 0.6 to 0.84. At transparency 0 they would
    // merge with the panel.
    g.setPen(QPen(colour, 5));
    g.drawLine(QPointF(l + 5, t + 100), QPointF(l + w - 5, t + 100));
    g.drawLine(QPointF(l + 135, t + 5), QPointF(l + 135, t + 95));
    g.drawLine(QPointF(l + 235, t + 5), QPointF(l + 235, t + 95));

    struct Line {
        QString text;
        int size;
        bool bold;
        double centreX;
        double baseline;
    };
    // Each text is centred in its cell: 67.5 is the middle of 0 to 135, 185 the middle of 135 to
    // 235. The last number is the baseline, not the top.
    const Line lines[] = {
        {QStringLiteral("CUE"), 20, false, l + 67.5, t + 30},
        {mCueNumber, 30, true, l + 67.5, t + 65},
        {CondenseString(mCueList, 16), 12, false, l + 67.5, t + 90},
        {QStringLiteral("PHOTO"), 14, false, l + 185, t + 24},
        {mPhotoCount, 20, false, l + 185, t + 45},
        {CondenseString(mCaption, 38), 18, false, l + w / 2, t + 130},
    };
    g.setPen(colour);
    for (const Line& line : lines) {
        QFont font(QStringLiteral("Helvetica"));
        // Pixel sizes keep the text in step with the panel's fixed pixel layout, whatever the
        // screen's resolution.
        font.setPixelSize(line.size);
        font.setBold(line.bold);
        g.setFont(font);
        const double half = QFontMetricsF(font).horizontalAdvance(line.text) / 2.0;
        g.drawText(QPointF(line.centreX - half, line.baseline), line.text);
    }

    const QImage& back = buttonImage("HUD_BackArrow");
    mBackLeft = l + 150;
    mNextLeft = l + 190;
    mFullScreenLeft = l + 250;
    mButtonTop = t + 60;
    // The back picture's logical width serves as both width and height of all three hit areas, so
    // the button pictures need to be square and of one size.
    mButtonSize = back.deviceIndependentSize().width();

    struct ButtonDraw {
        const QImage& image;
        double left;
        bool enabled;
        bool down;
    };
    const ButtonDraw buttons[] = {
        {back, mBackLeft, mBackEnabled, mBackDown},
        {buttonImage("HUD_NextArrow"), mNextLeft, mNextEnabled, mNextDown},
        {buttonImage(mHostWindowIsFullScreen ? "HUD_ExitFullScreen" : "HUD_EnterFullScreen"), mFullScreenLeft, mFullScreenEnabled,
         mFullScreenDown},
    };
    for (const ButtonDraw& b : buttons) {
        // Disabled wins over pressed: a disabled button is drawn at opacity 0.2, a pressed one at
        // 1, the others at the panel's own opacity.
        const double transparency = !b.enabled ? kDisabledTransparency : b.down ? 0.0 : mHUDTransparency;
        g.setOpacity(opacity(transparency));
        g.drawImage(QPointF(b.left, mButtonTop), b.image);
    }
    g.restore();
}

void PhotoDisplayCanvasHUD::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    initCueHUD(width(), height());
    g.fillRect(rect(), Qt::black);
    drawPhoto(g);
    g.setRenderHint(QPainter::Antialiasing);
    if (mShowVectorObjects && mLayer.Count() > 0)
        mHighlight.DrawLayer(g, mLayer);
    if (ShowCueHUD)
        drawCueHUD(g, width(), height());
}

bool PhotoDisplayCanvasHUD::MouseDown(const QPointF& at)
{
    if (!ShowCueHUD)
        return false;
    const double x = at.x();
    const double y = at.y();
    // The drag strip is tested before the buttons. The offset keeps the grabbed point under the
    // mouse: with the panel at 680, a press at 700 stores 20, and moving to 500 puts the panel at
    // 480.
    if (within(y, mHUDTop, mHUDTop + kDragStrip) && within(x, mHUDLeft, mHUDLeft + mHUDWidth)) {
        mDragOffsetX = x - mHUDLeft;
        mDragOffsetY = y - mHUDTop;
        mDragCueHUD = true;
        return true;
    }
    mDragCueHUD = false;
    if (within(y, mButtonTop, mButtonTop + mButtonSize)) {
        struct Target {
            double left;
            bool enabled;
            // A reference to the member flag, so that setting it in the loop marks the button
            // itself as pressed.
            bool& down;
        };
        Target targets[] = {{mBackLeft, mBackEnabled, mBackDown},
                            {mNextLeft, mNextEnabled, mNextDown},
                            {mFullScreenLeft, mFullScreenEnabled, mFullScreenDown}};
        for (Target& target : targets) {
            if (!within(x, target.left, target.left + mButtonSize))
                continue;
            if (target.enabled) {
                target.down = true;
                update();
            }
            break;
        }
    }
    return true;
}

void PhotoDisplayCanvasHUD::MouseDrag(const QPointF& at)
{
    if (!mDragCueHUD)
        return;
    mHUDLeft = at.x() - mDragOffsetX;
    mHUDTop = at.y() - mDragOffsetY;
    // Without this flag the next paint would put the panel back in the corner.
    mCueHUDMoved = true;
    update();
}

void PhotoDisplayCanvasHUD::MouseUp()
{
    if (!ShowCueHUD)
        return;
    mDragCueHUD = false;
    // The flag is cleared before the signal goes out, so a directly connected slot already finds
    // the button released.
    if (mBackDown) {
        mBackDown = false;
        update();
        Q_EMIT PrevPhoto();
    } else if (mNextDown) {
        mNextDown = false;
        update();
        Q_EMIT NextPhoto();
    } else if (mFullScreenDown) {
        mFullScreenDown = false;
        // Flipped before the signal, so a slot that asks HostWindowIsFullScreen gets the new
        // state; the next paint also picks the other button picture by it.
        mHostWindowIsFullScreen = !mHostWindowIsFullScreen;
        update();
        if (mHostWindowIsFullScreen)
            Q_EMIT EnterFullScreen();
        else
            Q_EMIT ExitFullScreen();
    }
}

void PhotoDisplayCanvasHUD::mousePressEvent(QMouseEvent* event)
{
    // Positions are rounded to whole pixels before the hit test. An ignored press travels on to
    // the parent widget.
    if (event->button() == Qt::LeftButton && MouseDown(QPointF(event->position().toPoint())))
        event->accept();
    else
        event->ignore();
}

void PhotoDisplayCanvasHUD::mouseMoveEvent(QMouseEvent* event) { MouseDrag(QPointF(event->position().toPoint())); }

void PhotoDisplayCanvasHUD::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        MouseUp();
}

void PhotoDisplayCanvasHUD::closeEvent(QCloseEvent* event)
{
    // Only the shapes are dropped; the photo, the adjustment and the highlight list stay.
    ClearVectorObjects();
    QWidget::closeEvent(event);
}
