#include "rig/dipswitch/DIPSwitchImages.h"

#include "rig/dipswitch/DIPSwitchBank.h"

#include <QFont>
#include <QPainter>
#include <array>

namespace {

constexpr int kWidth = 547;
constexpr int kHeight = 146;
constexpr double kBodyTop = 26;
constexpr double kBodyBottom = 126;
constexpr double kSlotWidth = 27;
constexpr double kSlotTop = 29;
constexpr double kSlotBottom = 123;

QFont labelFont(int points, bool bold)
{
    QFont f(QStringLiteral("Helvetica"));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

// A bank of `count` switches in the top-left of a white picture of the size;
// `body` colours the switch housing.
QImage drawBank(int count, int width, int height, const QColor& body)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double last = DIPSwitchBank::DrawingCentre(count);
    const QRectF housing(18, kBodyTop, last + 40 - 18, kBodyBottom - kBodyTop);
    p.setPen(QPen(body.darker(150), 1));
    p.setBrush(body);
    p.drawRoundedRect(housing, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    for (int n = 1; n <= count; ++n) {
        const double x = DIPSwitchBank::DrawingCentre(n);
        p.drawRect(QRectF(x - kSlotWidth / 2, kSlotTop, kSlotWidth, kSlotBottom - kSlotTop));
    }
    // "ON" with an arrow towards the upper knob position, right of the last slot.
    p.setPen(Qt::white);
    p.setFont(labelFont(7, true));
    const double labelX = last + kSlotWidth / 2 + 2;
    p.drawText(QRectF(labelX, 32, 22, 12), Qt::AlignCenter, QStringLiteral("ON"));
    p.setBrush(Qt::white);
    const double ax = labelX + 11;
    p.drawPolygon(QPolygonF{QPointF(ax, 48), QPointF(ax - 4, 56), QPointF(ax + 4, 56)});
    p.drawRect(QRectF(ax - 1, 56, 2, 14));
    // Switch numbers under the housing.
    p.setPen(Qt::black);
    p.setFont(labelFont(8, false));
    for (int n = 1; n <= count; ++n) {
        const double x = DIPSwitchBank::DrawingCentre(n);
        p.drawText(QRectF(x - 15, kBodyBottom + 2, 30, 14), Qt::AlignCenter, QString::number(n));
    }
    return image;
}

} // namespace

namespace DIPSwitchImages {

const QImage& Background(int64_t numSwitches)
{
    // Built once, whichever thread asks first; only read afterwards.
    static const std::array<QImage, 11> backgrounds = [] {
        std::array<QImage, 11> all;
        for (int count = 4; count <= 10; ++count)
            all[size_t(count)] = drawBank(count, kWidth, kHeight, QColor(30, 80, 170));
        return all;
    }();
    const int64_t count = numSwitches >= 4 && numSwitches <= 9 ? numSwitches : 10;
    return backgrounds[size_t(count)];
}

const QImage& DIP10Blank()
{
    static const QImage blank = drawBank(10, 552, 151, QColor(150, 150, 150));
    return blank;
}

} // namespace DIPSwitchImages
