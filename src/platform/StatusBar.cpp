/*
 * Draws a row of text and icon parts and reports clicks on them. PartRect is the one source of
 * geometry: painting, hit testing and the partial repaint in SetText all use it, so a change there
 * keeps them in step. Access by index goes through part(), which throws for an index that does not
 * exist. Parts are laid out left to right in the order they were appended.
 */
#include "platform/StatusBar.h"

#include "platform/OrvException.h"

#include <QMouseEvent>
#include <QPainter>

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

StatusBar::Part& StatusBar::part(int index)
{
    // Reuses the checked const lookup. Casting const away is allowed because this overload runs
    // only on a non-const bar.
    return const_cast<Part&>(static_cast<const StatusBar*>(this)->part(index));
}

void StatusBar::SetText(const QString& text, int index, int alignment)
{
    // Throws on a bad index before anything is changed.
    Part& p = part(index);
    p.text = text;
    p.alignment = alignment;
    update(PartRect(index));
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
int StatusBar::PartAlignment(int index) const { return part(index).alignment; }

QRect StatusBar::PartRect(int index) const
{
    // Called only for its range check, so a bad index throws.
    part(index);
    int x = 0;
    for (int i = 0; i < int(mParts.size()); ++i) {
        const Part& p = mParts[size_t(i)];
        // The product is taken in 64 bits so a large width cannot overflow. At 400 pixels, parts
        // of 100 pixels and 25 percent are 100 wide each, and a third, last part gets the
        // remaining 200.
        int w = p.inPercent ? int(qint64(width()) * p.width / 100) : p.width;
        // The last part ignores its own width and fills the rest, which also takes up pixels lost
        // to percent rounding. If the earlier parts overrun the bar this is negative, and qMax
        // makes it 0.
        if (i == int(mParts.size()) - 1)
            w = width() - x;
        if (i == index)
            return QRect(x, 0, qMax(0, w), height());
        x += w;
    }
    return {};
}

int StatusBar::PartAt(int x) const
{
    for (int i = 0; i < int(mParts.size()); ++i) {
        const QRect r = PartRect(i);
        // QRect::right() is the last pixel inside, hence <=. A part of width 0 has its right one
        // below its left and never matches.
        if (x >= r.left() && x <= r.right())
            return i;
    }
    return -1;
}

void StatusBar::RaiseOpen()
{
    if (mOpened)
        return;
    // Set before the signal, so a slot that leads back here does not raise Open twice. Hiding and
    // showing the bar again does not repeat it either.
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
    // The base class ignores the press, so it goes on to the parent widget after the signal.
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
        int textLeft = r.left() + 4;
        if (!part.icon.isNull()) {
            // A square with 3 pixels free above and below: a bar 22 high gives a 16 pixel icon,
            // and the text then starts 24 pixels into the part.
            const int side = qMax(0, r.height() - 6);
            p.drawImage(QRect(textLeft, r.top() + 3, side, side), part.icon);
            textLeft += side + 4;
        }
        const QRect textRect(textLeft, r.top(), qMax(0, r.right() - textLeft - 2), r.height());
        // Values other than 1 and 2 align left.
        const Qt::Alignment align = part.alignment == 1 ? Qt::AlignHCenter
                                  : part.alignment == 2 ? Qt::AlignRight
                                                        : Qt::AlignLeft;
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(textRect, int(align | Qt::AlignVCenter), part.text);
        // The separator takes a part's last pixel column; the last part ends at the bar's edge and
        // needs none.
        if (i + 1 < int(mParts.size())) {
            p.setPen(line);
            p.drawLine(r.right(), r.top() + 3, r.right(), r.bottom() - 3);
        }
    }
    p.setPen(line);
    p.drawLine(0, 0, width(), 0);
}
