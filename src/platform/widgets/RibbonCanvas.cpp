/*
 * Lays out, paints and hit-tests a ribbon: a strip of tabs above the sections and buttons of the
 * current tab. layoutContent caches that tab's rectangles, and painting, button lookup and mouse
 * presses read the same cache, so what is drawn is what can be hit. Changing the tab or the
 * minimized state drops the cache; after a change to captions, widths or visibility, Redisplay, or
 * Refresh with FullRefresh set, makes the rectangles follow. A left press can switch tabs,
 * minimize or restore the ribbon, raise Action, or open a menu whose choice goes out as
 * MenuAction.
 */
#include "platform/widgets/RibbonCanvas.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kButtonTop = RibbonCanvas::kTabStripHeight + 2;
constexpr int kIconTop = 2;
constexpr int kIconSide = 32;
constexpr int kCaptionLines = 2;
constexpr int kMinMenuPartHeight = 10;
constexpr int kHideButtonSide = 16;
constexpr int kButtonCaptionFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

// The section captions sit in a strip along the bottom edge, one line high.
int sectionCaptionHeight(const QFontMetrics& fm) { return fm.height() + 2; }
// The last pixel row of the buttons, directly above the caption strip that sectionCaptionRect
// returns. Both take the strip's height from sectionCaptionHeight, so they move together when the
// font changes the line height.
int buttonsBottom(const QFontMetrics& fm) { return RibbonCanvas::kExpandedHeight - sectionCaptionHeight(fm) - 1; }
} // namespace

// A button made without arguments is a separator 8 pixels wide: it takes room in the layout and is
// drawn as a line, but name lookups and clicks pass over it.
RibbonButton::RibbonButton() : DefaultWidth(8), Separator(true) {}

RibbonButton::RibbonButton(const QString& name, const QString& caption, const QImage& icon, const QImage& smallIcon,
                           int defaultWidth, bool horizontal, bool hasMenu, bool enabled, bool visible, const QString& helpTag,
                           const QImage& helpPicture)
    : Name(name), Caption(caption), Icon(icon), SmallIcon(smallIcon), DefaultWidth(defaultWidth), Horizontal(horizontal),
      HasMenu(hasMenu), Enabled(enabled), Visible(visible), HelpTag(helpTag), HelpPicture(helpPicture)
{}

RibbonSection::RibbonSection(const QString& name, const QString& caption, int defaultWidth, bool options, int priority,
                             const QImage& icon, bool enabled, bool visible, const QString& helpTag, const QImage& helpPicture)
    : Name(name), Caption(caption), DefaultWidth(defaultWidth), hasOptions(options), Priority(priority), Icon(icon),
      Enabled(enabled), Visible(visible), HelpTag(helpTag), HelpPicture(helpPicture)
{}

RibbonTab::RibbonTab(const QString& name, const QString& caption, bool visible, const QImage& icon, const QString& iconName)
    : Name(name), Caption(caption), Visible(visible), Icon(icon), IconName(iconName)
{}

// Finds the character after the first single "&", or a null QChar when there is none. "&&" stands
// for a literal ampersand and is skipped as a pair: "Save && E&xit" yields "x". The loop stops one
// short of the end, so a trailing "&" is no shortcut and Caption[i + 1] stays in range.
QChar RibbonTab::ShortcutKey() const
{
    for (qsizetype i = 0; i + 1 < Caption.size(); ++i) {
        if (Caption[i] != QLatin1Char('&'))
            continue;
        if (Caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return Caption[i + 1];
    }
    return {};
}

// Strips the markers that ShortcutKey reads: "Save && E&xit" becomes "Save & Exit", and a lone
// trailing "&" vanishes. TabRect measures this text, not the raw caption.
QString RibbonTab::DisplayCaption() const
{
    QString out;
    for (qsizetype i = 0; i < Caption.size(); ++i) {
        if (Caption[i] == QLatin1Char('&')) {
            if (i + 1 < Caption.size() && Caption[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += Caption[i];
    }
    return out;
}

RibbonCanvas::RibbonCanvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(kTabStripHeight);
}

QSize RibbonCanvas::sizeHint() const { return QSize(800, mMinimized ? kTabStripHeight : kExpandedHeight); }

// An index that is out of range or already current is ignored without a Change. Otherwise Change
// goes out last, once the new index is set and the old layout dropped, so a handler asking for
// ButtonRect gets the new tab's rectangles.
void RibbonCanvas::SetValue(int index)
{
    if (index < 0 || index >= int(Tabs.size()) || index == mValue) {
        if (index == mValue)
            return;
        return;
    }
    mValue = index;
    mLayoutValid = false;
    update();
    Q_EMIT Change();
}

// Searches every tab, hidden or not, and returns the first match. placedButton, by contrast, finds
// only what is laid out on the current tab.
std::shared_ptr<RibbonButton> RibbonCanvas::GetButton(const QString& name) const
{
    for (const auto& t : Tabs)
        for (const auto& s : t->Sections)
            for (const auto& b : s->Buttons)
                if (!b->Separator && b->Name.compare(name, Qt::CaseInsensitive) == 0)
                    return b;
    return nullptr;
}

bool RibbonCanvas::SendAcceleratorKey(QChar key)
{
    for (int i = 0; i < int(Tabs.size()); ++i) {
        const auto& t = Tabs[size_t(i)];
        // Without the null check, a null key would match a tab that has no shortcut. A match
        // returns true even when that tab is already current and SetValue does nothing.
        if (t->Visible && !t->ShortcutKey().isNull() && t->ShortcutKey().toLower() == key.toLower()) {
            SetValue(i);
            return true;
        }
    }
    return false;
}

void RibbonCanvas::SetButtonSelected(RibbonButton& button, bool selected)
{
    if (button.Selected == selected)
        return;
    button.Selected = selected;
    // The rectangles do not depend on this flag, so the cached layout is kept.
    update();
}

void RibbonCanvas::SetButtonEnabled(RibbonButton& button, bool enabled)
{
    if (button.Enabled == enabled)
        return;
    button.Enabled = enabled;
    update();
}

void RibbonCanvas::SetStyle(int style)
{
    mStyle = style;
    update();
}

void RibbonCanvas::SetHighlightColor(const QColor& c)
{
    mHighlight = c;
    update();
}

// Without FullRefresh the old rectangles are drawn again, whatever changed in the tabs. With
// eraseBackground the paint happens before the call returns; otherwise it waits for the event
// loop.
void RibbonCanvas::Refresh(bool eraseBackground)
{
    if (FullRefresh)
        mLayoutValid = false;
    if (eraseBackground)
        repaint();
    else
        update();
}

void RibbonCanvas::Redisplay()
{
    mLayoutValid = false;
    update();
}

void RibbonCanvas::SetMinimized(bool minimized)
{
    if (minimized == mMinimized)
        return;
    // State and height change before the signal goes out, so a handler of Minimized or Restored
    // already sees the new size.
    mMinimized = minimized;
    const int h = minimized ? kTabStripHeight : kExpandedHeight;
    setFixedHeight(h);
    resize(width(), h);
    mLayoutValid = false;
    update();
    if (minimized)
        Q_EMIT Minimized();
    else
        Q_EMIT Restored();
}

// Walks the visible tabs from the left, 2 pixels apart, each 20 wider than its caption: a first
// caption of 40 gives x 4 and width 60, and the next tab starts at 66. A hidden tab or unknown
// index gives a null rectangle, which contains no point, so hit tests need no visibility check.
QRect RibbonCanvas::TabRect(int index) const
{
    const QFontMetrics fm(font());
    int x = 4;
    for (int i = 0; i < int(Tabs.size()); ++i) {
        const auto& t = Tabs[size_t(i)];
        if (!t->Visible)
            continue;
        const int w = fm.horizontalAdvance(t->DisplayCaption()) + 20;
        if (i == index)
            return QRect(x, 2, w, kTabStripHeight - 2);
        x += w + 2;
    }
    return {};
}

QRect RibbonCanvas::HideButtonRect() const
{
    // Keeps the button inside the right edge with 4 pixels to spare: at width 300, a
    // HideButtonLeft of 500 becomes 280. The inner qMax stops the upper limit from falling below 0
    // on a very narrow widget.
    const int left = qBound(0, HideButtonLeft, qMax(0, width() - kHideButtonSide - 4));
    return QRect(left, (kTabStripHeight - kHideButtonSide) / 2, kHideButtonSide, kHideButtonSide);
}

void RibbonCanvas::layoutContent() const
{
    if (mLayoutValid)
        return;
    mPlaced.clear();
    mPlacedSections.clear();
    mLayoutValid = true;
    // While minimized both lists stay empty, so buttons can be neither found by name nor clicked.
    if (!mMinimized)
        layoutTab(mValue, mPlaced, mPlacedSections);
}

// Fills the lists it is handed rather than the cache, so DrawnCaptions can use it for other tabs.
// The widget's width plays no part, so a resize needs no new layout.
void RibbonCanvas::layoutTab(int index, std::vector<Placed>& placed, std::vector<PlacedSection>& sections) const
{
    if (index < 0 || index >= int(Tabs.size()))
        return;
    const QFontMetrics fm(font());
    const int bottom = buttonsBottom(fm);
    int x = 4;
    for (const auto& s : Tabs[size_t(index)]->Sections) {
        if (!s->Visible)
            continue;
        const int sectionLeft = x;
        for (const auto& b : s->Buttons) {
            if (!b->Visible)
                continue;
            int w = b->DefaultWidth;
            // A width of 0 or less means sizing to the caption: a text 60 wide gives 72, while one
            // of 30 gives the minimum of 48.
            if (w <= 0)
                w = qMax(48, fm.horizontalAdvance(b->Caption) + 12);
            placed.push_back({s, b, QRect(x, kButtonTop, w, bottom - kButtonTop + 1)});
            x += w + 2;
        }
        const int captionWidth = fm.horizontalAdvance(s->Caption) + 12;
        // A section is at least 12 wider than its caption. Two buttons of 50 take x from 4 to 108,
        // a width of 104; a caption of 120 needs 132 and pushes x on to 136.
        if (x - sectionLeft < captionWidth)
            x = sectionLeft + captionWidth;
        sections.push_back({s, QRect(sectionLeft, kTabStripHeight, x - sectionLeft, kExpandedHeight - kTabStripHeight)});
        x += 6;
    }
}

QRect RibbonCanvas::captionRect(const Placed& p) const
{
    const QFontMetrics fm(font());
    const QRect& r = p.rect;
    const int top = r.top() + kIconTop + kIconSide + 2;
    int height = r.bottom() - top + 1;
    // The caption gets two lines at most and must leave room for the menu part. With 40 pixels
    // below the icon and a line spacing of 14, it takes min(28, 30) = 28 and menuPartRect gets the
    // other 12.
    if (p.button->HasMenu)
        height = qMin(kCaptionLines * fm.lineSpacing(), height - kMinMenuPartHeight);
    return QRect(r.left() + 2, top, r.width() - 4, qMax(0, height));
}

QRect RibbonCanvas::menuPartRect(const Placed& p) const
{
    if (!p.button->HasMenu)
        return {};
    const int top = captionRect(p).bottom() + 1;
    return QRect(p.rect.left(), top, p.rect.width(), p.rect.bottom() - top + 1);
}

QRect RibbonCanvas::sectionCaptionRect(const PlacedSection& s) const
{
    const int h = sectionCaptionHeight(QFontMetrics(font()));
    return QRect(s.rect.left(), s.rect.bottom() - h + 1, s.rect.width(), h);
}

std::vector<DrawnCaption> RibbonCanvas::DrawnCaptions() const
{
    std::vector<DrawnCaption> out;
    for (int i = 0; i < int(Tabs.size()); ++i) {
        const QRect tab = TabRect(i);
        if (!tab.isNull())
            out.push_back({QStringLiteral("tab ") + Tabs[size_t(i)]->Name, Tabs[size_t(i)]->DisplayCaption(), tab,
                           Qt::AlignCenter, font()});
        // Local lists leave the current tab's cache alone and let captions be reported even while
        // minimized. The rectangles and flags are the ones paintEvent draws with.
        std::vector<Placed> placed;
        std::vector<PlacedSection> sections;
        layoutTab(i, placed, sections);
        for (const PlacedSection& s : sections)
            out.push_back({QStringLiteral("section ") + s.section->Name, s.section->Caption, sectionCaptionRect(s),
                           Qt::AlignCenter, font()});
        for (const Placed& p : placed)
            if (!p.button->Separator)
                out.push_back(
                    {QStringLiteral("button ") + p.button->Name, p.button->Caption, captionRect(p), kButtonCaptionFlags, font()});
    }
    return out;
}

// The result points into mPlaced, so it is good only until the next layout clears that list.
const RibbonCanvas::Placed* RibbonCanvas::placedButton(const QString& name) const
{
    layoutContent();
    for (const Placed& p : mPlaced)
        if (!p.button->Separator && p.button->Name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

QRect RibbonCanvas::ButtonRect(const QString& name) const
{
    const Placed* p = placedButton(name);
    return p ? p->rect : QRect();
}

QRect RibbonCanvas::ButtonMenuRect(const QString& name) const
{
    const Placed* p = placedButton(name);
    return p ? menuPartRect(*p) : QRect();
}

void RibbonCanvas::RaiseOpen()
{
    if (mOpened)
        return;
    // Set before the signal, so a handler that comes back here does not raise Open a second time.
    mOpened = true;
    Q_EMIT Open();
}

void RibbonCanvas::showEvent(QShowEvent* event)
{
    RaiseOpen();
    QWidget::showEvent(event);
}

void RibbonCanvas::openMenu(const Placed& p)
{
    MenuItem::Ptr menu = p.button->Menu;
    // The button's own menu wins over GetMenu. The callback is handed the section's caption,
    // whereas MenuAction carries the section's name.
    if (!menu && GetMenu)
        menu = GetMenu(p.section->Caption, p.button->Name);
    if (!menu)
        return;
    const QRect r = ButtonMenuRect(p.button->Name);
    const MenuItem::Ptr chosen = menu->PopUp(mapToGlobal(r.bottomLeft()));
    if (chosen)
        Q_EMIT MenuAction(p.section->Name, p.button->Name, chosen);
}

void RibbonCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton)
        return;
    // Tested before the tabs, so the hide button wins wherever it lies over one.
    if (HideButtonRect().contains(pos)) {
        SetMinimized(!mMinimized);
        return;
    }
    for (int i = 0; i < int(Tabs.size()); ++i)
        if (TabRect(i).contains(pos)) {
            SetValue(i);
            return;
        }
    layoutContent();
    for (const Placed& p : mPlaced) {
        if (!p.rect.contains(pos) || p.button->Separator)
            continue;
        // A disabled section disables its buttons too, as in paintEvent; the press ends here
        // without a signal.
        if (!p.button->Enabled || !p.section->Enabled)
            return;
        const bool onMenuPart = p.button->HasMenu && ButtonMenuRect(p.button->Name).contains(pos);
        // Copy what the handlers need: a handler may rebuild the ribbon.
        const Placed hit = p;
        if (onMenuPart)
            openMenu(hit);
        else
            Q_EMIT Action(hit.section->Name, hit.button->Name);
        return;
    }
}

void RibbonCanvas::paintEvent(QPaintEvent*)
{
    layoutContent();
    QPainter g(this);
    const QPalette pal = palette();
    g.fillRect(rect(), pal.color(QPalette::Base));
    g.setPen(pal.color(QPalette::Mid));
    g.drawLine(0, kTabStripHeight, width(), kTabStripHeight);

    for (int i = 0; i < int(Tabs.size()); ++i) {
        const QRect r = TabRect(i);
        if (r.isNull())
            continue;
        if (i == mValue) {
            g.fillRect(r, pal.color(QPalette::Window));
            g.setPen(mHighlight);
            g.drawLine(r.bottomLeft(), r.bottomRight());
        }
        g.setPen(pal.color(QPalette::Text));
        g.drawText(r, Qt::AlignCenter, Tabs[size_t(i)]->DisplayCaption());
    }

    // Hide button: a small chevron pointing the way the ribbon will move.
    const QRect hb = HideButtonRect();
    QPainterPath chevron;
    if (mMinimized) {
        chevron.moveTo(hb.left() + 3, hb.top() + 6);
        chevron.lineTo(hb.center().x(), hb.bottom() - 4);
        chevron.lineTo(hb.right() - 3, hb.top() + 6);
    } else {
        chevron.moveTo(hb.left() + 3, hb.bottom() - 5);
        chevron.lineTo(hb.center().x(), hb.top() + 5);
        chevron.lineTo(hb.right() - 3, hb.bottom() - 5);
    }
    g.setPen(QPen(pal.color(QPalette::Text), 1.5));
    g.drawPath(chevron);

    if (mMinimized)
        return;

    for (const PlacedSection& s : mPlacedSections) {
        g.setPen(pal.color(QPalette::Mid));
        // Three pixels past the section's right edge lies within the 6-pixel gap that layoutTab
        // leaves before the next section.
        g.drawLine(s.rect.right() + 3, s.rect.top() + 4, s.rect.right() + 3, s.rect.bottom() - 4);
        g.setPen(pal.color(QPalette::PlaceholderText));
        g.drawText(sectionCaptionRect(s), Qt::AlignCenter, s.section->Caption);
    }

    for (const Placed& p : mPlaced) {
        const RibbonButton& b = *p.button;
        if (b.Separator) {
            g.setPen(pal.color(QPalette::Mid));
            g.drawLine(p.rect.center().x(), p.rect.top() + 4, p.rect.center().x(), p.rect.bottom() - 4);
            continue;
        }
        const bool enabled = b.Enabled && p.section->Enabled;
        if (b.Selected)
            g.fillRect(p.rect, mHighlight);
        QImage icon = b.Icon;
        // The icon found by name is not stored in the button, so GetIcon is asked again on each
        // paint.
        if (icon.isNull() && GetIcon && !b.IconName.isEmpty())
            icon = GetIcon(b.IconName);
        const QRect iconRect(p.rect.center().x() - kIconSide / 2, p.rect.top() + kIconTop, kIconSide, kIconSide);
        if (!icon.isNull()) {
            if (!enabled) {
                // The loop below reads pixels as QRgb with separate alpha, which this format
                // guarantees. Each colour becomes its grey level and alpha drops to a third, 255
                // to 85. scanLine detaches the copy, so the button's own icon keeps its colours.
                QImage grey = icon.convertToFormat(QImage::Format_ARGB32);
                for (int y = 0; y < grey.height(); ++y) {
                    auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
                    for (int x = 0; x < grey.width(); ++x) {
                        const int v = qGray(line[x]);
                        line[x] = qRgba(v, v, v, qAlpha(line[x]) / 3);
                    }
                }
                icon = grey;
            }
            g.drawImage(iconRect, icon);
        }
        g.setPen(enabled ? pal.color(QPalette::Text) : pal.color(QPalette::Disabled, QPalette::Text));
        g.drawText(captionRect(p), kButtonCaptionFlags, b.Caption);
        if (b.HasMenu) {
            const QRect m = menuPartRect(p);
            const int arrowTop = m.center().y() - 2;
            QPainterPath arrow;
            arrow.moveTo(m.center().x() - 4, arrowTop);
            arrow.lineTo(m.center().x() + 4, arrowTop);
            arrow.lineTo(m.center().x(), arrowTop + 5);
            arrow.closeSubpath();
            g.fillPath(arrow, enabled ? pal.color(QPalette::Text) : pal.color(QPalette::Disabled, QPalette::Text));
        }
    }
}
