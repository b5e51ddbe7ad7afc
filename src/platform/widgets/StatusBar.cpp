#include "platform/widgets/StatusBar.h"

#include "platform/runtime/OrvException.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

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
    mParts.push_back(Part{width, inPercent, {}, 0, {}, {}});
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
    if (p.firstText.isEmpty())
        p.firstText = text;
    p.text = text;
    p.alignment = alignment;
    // The first text may widen the part, which moves its neighbours.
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

int StatusBar::neededWidth(const Part& p) const
{
    if (p.firstText.isEmpty())
        return 0;
    const int icon = p.icon.isNull() ? 0 : iconSide(height()) + kIconGap;
    return kTextInset + icon + QFontMetrics(font()).horizontalAdvance(p.firstText) + kRightGap + 1;
}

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

    std::vector<int> grow(size_t(n), 0);
    std::vector<int> spare(size_t(n), 0);
    int deficit = 0;
    int surplus = 0;
    for (int i = 0; i < n; ++i) {
        const int need = neededWidth(mParts[size_t(i)]);
        const int w = widths[size_t(i)];
        if (need > w) {
            grow[size_t(i)] = need - w;
            deficit += need - w;
        } else {
            spare[size_t(i)] = w - need;
            surplus += w - need;
        }
    }
    if (deficit == 0 || surplus == 0)
        return widths;
    // When the bar is too narrow for every first text, each short part gets
    // the same fraction of what it lacks.
    const int taken = qMin(deficit, surplus);
    int given = 0;
    for (int i = 0; i < n; ++i) {
        const int g = int(qint64(grow[size_t(i)]) * taken / deficit);
        widths[size_t(i)] += g;
        given += g;
    }
    int left = given;
    for (int i = 0; i < n; ++i) {
        const int s = int(qint64(spare[size_t(i)]) * given / surplus);
        widths[size_t(i)] -= s;
        spare[size_t(i)] -= s;
        left -= s;
    }
    // Rounding leaves a pixel or two: the parts with the most to spare give them.
    while (left > 0) {
        const auto most = std::max_element(spare.begin(), spare.end());
        if (*most <= 0)
            break;
        const int s = qMin(left, *most);
        widths[size_t(most - spare.begin())] -= s;
        *most -= s;
        left -= s;
    }
    return widths;
}

QRect StatusBar::PartRect(int index) const
{
    part(index);
    const std::vector<int> widths = partWidths();
    int x = 0;
    for (int i = 0; i < index; ++i)
        x += widths[size_t(i)];
    return QRect(x, 0, widths[size_t(index)], height());
}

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

std::vector<DrawnCaption> StatusBar::DrawnCaptions() const
{
    std::vector<DrawnCaption> out;
    for (int i = 0; i < int(mParts.size()); ++i) {
        const Part& p = mParts[size_t(i)];
        if (!p.text.isEmpty())
            out.push_back({QStringLiteral("part %1").arg(i), p.text, textRect(i), textFlags(p), font()});
    }
    return out;
}

int StatusBar::PartAt(int x) const
{
    for (int i = 0; i < int(mParts.size()); ++i) {
        const QRect r = PartRect(i);
        if (x >= r.left() && x <= r.right())
            return i;
    }
    return -1;
}

void StatusBar::RaiseOpen()
{
    if (mOpened)
        return;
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
