/*
 * Draws a row of text-and-icon parts and turns mouse presses into part indexes. No layout is
 * stored: partWidths works it out from the bar's current width, PartRect places one part from it,
 * and painting, hit testing and the text rectangle are all built on PartRect, so they agree after
 * a resize. The part setters store the new value and request a repaint; a bad index throws before
 * anything changes.
 */
#include "platform/widgets/StatusBar.h"

#include "platform/runtime/OrvException.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kTextInset = 4;
constexpr int kIconGap = 4;
constexpr int kRightGap = 2;

int iconSide(int barHeight) { return qMax(0, barHeight - 6); }
} // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(22);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StatusBar::AppendPart(int width, bool inPercent)
{
    mParts.push_back(Part{width, inPercent, {}, 0, {}});
    update();
}

const StatusBar::Part& StatusBar::part(int index) const
{
    if (index < 0 || index >= int(mParts.size()))
        throw OutOfBoundsException(QStringLiteral("StatusBar - part %1 does not exist").arg(index));
    return mParts[size_t(index)];
}

StatusBar::Part& StatusBar::part(int index) { return const_cast<Part&>(static_cast<const StatusBar*>(this)->part(index)); }

void StatusBar::SetText(const QString& text, int index, int alignment)
{
    Part& p = part(index);
    p.text = text;
    p.alignment = alignment;
    update();
}

void StatusBar::SetIcon(const QImage& icon, int index)
{
    part(index).icon = icon;
    update();
}

void StatusBar::SetStyle(int style)
{
    mStyle = style;
    update();
}

QString StatusBar::PartText(int index) const { return part(index).text; }
QImage StatusBar::PartIcon(int index) const { return part(index).icon; }

// The last part ignores its own width and takes what the others leave, so rounding down never
// opens a gap: in a bar 200 wide, three parts of 33 percent get 66, 66 and 68. When the earlier
// parts overrun the bar, the remainder is negative and becomes 0.
std::vector<int> StatusBar::partWidths() const
{
    const int n = int(mParts.size());
    std::vector<int> widths(size_t(n), 0);
    int x = 0;
    for (int i = 0; i < n; ++i) {
        const Part& p = mParts[size_t(i)];
        int w = p.inPercent ? int(qint64(width()) * p.width / 100) : p.width;
        if (i == n - 1)
            w = width() - x;
        widths[size_t(i)] = qMax(0, w);
        x += w;
    }
    return widths;
}

QRect StatusBar::PartRect(int index) const
{
    // Called only for its range check, which must come before widths is indexed.
    part(index);
    const std::vector<int> widths = partWidths();
    int x = 0;
    for (int i = 0; i < index; ++i)
        x += widths[size_t(i)];
    return QRect(x, 0, widths[size_t(index)], height());
}

// In a bar 22 high the icon side is 16, so a part at 0 that is 100 wide with an icon starts its
// text at 4 + 16 + 4 = 24 and gives it 99 - 24 - 2 = 73 pixels.
QRect StatusBar::textRect(int index) const
{
    const QRect r = PartRect(index);
    int textLeft = r.left() + kTextInset;
    if (!mParts[size_t(index)].icon.isNull())
        textLeft += iconSide(r.height()) + kIconGap;
    return QRect(textLeft, r.top(), qMax(0, r.right() - textLeft - kRightGap), r.height());
}

int StatusBar::textFlags(const Part& p)
{
    const Qt::Alignment align = p.alignment == 1 ? Qt::AlignHCenter : p.alignment == 2 ? Qt::AlignRight : Qt::AlignLeft;
    return int(align | Qt::AlignVCenter);
}

int StatusBar::PartAt(int x) const
{
    for (int i = 0; i < int(mParts.size()); ++i) {
        const QRect r = PartRect(i);
        // A part of width 0 has its right edge one below its left, so it never matches.
        if (x >= r.left() && x <= r.right())
            return i;
    }
    return -1;
}

void StatusBar::RaiseOpen()
{
    if (mOpened)
        return;
    // Set before the signal, so a slot that leads back here does not raise Open twice.
    mOpened = true;
    Q_EMIT Open();
}

void StatusBar::showEvent(QShowEvent* event)
{
    RaiseOpen();
    QWidget::showEvent(event);
}

void StatusBar::mousePressEvent(QMouseEvent* event)
{
    const int index = PartAt(int(event->position().x()));
    if (index >= 0)
        Q_EMIT ClickedPart(index);
    QWidget::mousePressEvent(event);
}

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const QColor line = palette().color(QPalette::Mid);
    for (int i = 0; i < int(mParts.size()); ++i) {
        const QRect r = PartRect(i);
        const Part& part = mParts[size_t(i)];
        if (!part.icon.isNull()) {
            const int side = iconSide(r.height());
            p.drawImage(QRect(r.left() + kTextInset, r.top() + 3, side, side), part.icon);
        }
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(textRect(i), textFlags(part), part.text);
        if (i + 1 < int(mParts.size())) {
            p.setPen(line);
            p.drawLine(r.right(), r.top() + 3, r.right(), r.bottom() - 3);
        }
    }
    p.setPen(line);
    p.drawLine(0, 0, width(), 0);
}
