/*
 * Paints the first visible page and turns mouse input into scrolling and item selection. A paint
 * ranges the scroll bars, places the page, draws it, and finishes with the host's Paint hook, the
 * corner and the frame. The bars' valueChanged handlers write m_iScrollX and m_iScrollY; placePage
 * turns these and the zoom into m_oPageView, which drawing and hit testing share to map between
 * page and control coordinates. Update() waits for a timer created at the first show, whereas
 * QWidget's update(), used for scrolling, asks for a repaint directly.
 */
#include "reports/kit/document/RKT_DorizaBaseViewer.h"

#include "reports/kit/document/GraphicsRenderer.h"
#include "reports/kit/document/IPage.h"
#include "reports/kit/document/IPlaced.h"
#include "reports/kit/document/Item.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/View.h"
#include "platform/runtime/OrvException.h"
#include "platform/graphics/QPainterGraphics.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

using namespace RKT_Doriza;

namespace {
// Used as the page's offset from the top and left, as an addition to the layout size and as extra
// scroll range, so a change moves all three together.
constexpr int kMargin = 10;
constexpr int kWheelPixelsPerNotch = 40;
const QColor kBackground(0x7F, 0x7F, 0x7F);
const QColor kFrame(0xC5, 0xC5, 0xC5);
} // namespace

// Tells Qt not to clear the background before a paint, which obliges Render to fill the whole
// widget itself.
RKT_DorizaBaseViewer::RKT_DorizaBaseViewer(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

RKT_DorizaBaseViewer::~RKT_DorizaBaseViewer() = default;

void RKT_DorizaBaseViewer::LayoutSize(const IPageList& pages, double scale, double& width, double& height)
{
    width = 0;
    height = 0;
    if (pages.empty())
        return;
    // The extent covers the whole list although one page is drawn, so a nil page at any position
    // raises here. A 595 × 842 page at scale 1.5 measures 893 × 1263 after rounding up, and 903 ×
    // 1273 with the margin.
    for (const IPagePtr& page : pages) {
        Required(page);
        width = std::max(width, std::ceil(page->Width() * scale));
        height = std::max(height, std::ceil(page->Height() * scale));
    }
    width += kMargin;
    height += kMargin;
}

double RKT_DorizaBaseViewer::LayoutWidth() const
{
    double w = 0, h = 0;
    LayoutSize(VisiblePages(), m_dScale, w, h);
    return w;
}

double RKT_DorizaBaseViewer::LayoutHeight() const
{
    double w = 0, h = 0;
    LayoutSize(VisiblePages(), m_dScale, w, h);
    return h;
}

// The view ends where the vertical bar begins, so the answer depends on where that bar was last
// placed. ViewHeight does the same with the horizontal bar's top edge.
int64_t RKT_DorizaBaseViewer::ViewWidth() const { return m_vScroll ? m_vScroll->x() : width(); }

int64_t RKT_DorizaBaseViewer::ViewHeight() const { return m_hScroll ? m_hScroll->y() : height(); }

void RKT_DorizaBaseViewer::Scale(double scale)
{
    // Ignores a zoom that differs just by rounding, which would otherwise schedule a repaint with
    // no visible change.
    if (AlmostEqual(scale, m_dScale))
        return;
    m_dScale = scale;
    Update();
}

void RKT_DorizaBaseViewer::attach(QPointer<QScrollBar>& slot, QMetaObject::Connection& connection, QScrollBar* bar,
                                  bool horizontal)
{
    if (bar == slot.data())
        return;
    // Must happen before the connection is overwritten below, or the old bar would go on changing
    // the scroll offset. A bar already deleted leaves the slot null, and Qt has dropped its
    // connection by then.
    if (slot)
        QObject::disconnect(connection);
    slot = bar;
    if (!bar)
        return;
    // The viewer becomes the bar's owner and deletes it with itself. The bar stays hidden until a
    // paint has given it its place.
    bar->setParent(this);
    bar->setVisible(false);
    connection = connect(bar, &QScrollBar::valueChanged, this, [this, bar, horizontal] {
        if (horizontal)
            HorizontalScrollbar_ValueChanged(bar);
        else
            VerticalScrollbar_ValueChanged(bar);
    });
}

void RKT_DorizaBaseViewer::HorizontalScrollbar(QScrollBar* bar) { attach(m_hScroll, mHorizontalConnection, bar, true); }

void RKT_DorizaBaseViewer::VerticalScrollbar(QScrollBar* bar) { attach(m_vScroll, mVerticalConnection, bar, false); }

void RKT_DorizaBaseViewer::HorizontalScrollbar_ValueChanged(QScrollBar* bar)
{
    m_iScrollX = bar->value();
    update();
}

void RKT_DorizaBaseViewer::VerticalScrollbar_ValueChanged(QScrollBar* bar)
{
    m_iScrollY = bar->value();
    update();
}

void RKT_DorizaBaseViewer::UpdateScrollbarPosition(QScrollBar* bar, int64_t left, int64_t top, int64_t w, int64_t h)
{
    const QRect wanted{int(left), int(top), int(w), int(h)};
    // Runs at every paint, so the bar is touched only when its place differs; moving a child from
    // inside a paint can ask for further paints.
    if (bar->geometry() != wanted)
        bar->setGeometry(wanted);
}

void RKT_DorizaBaseViewer::UpdateScrollbarValues(QScrollBar* bar, bool enabled, int64_t value, int64_t maximum)
{
    if (bar->value() != value)
        bar->setValue(int(value));
    // When the maximum drops below the current value, QScrollBar lowers the value and emits
    // valueChanged, which brings the stored scroll offset back into range.
    if (bar->maximum() != maximum)
        bar->setMaximum(int(maximum));
    if (bar->isEnabled() != enabled)
        bar->setEnabled(enabled);
}

void RKT_DorizaBaseViewer::UpdateHorizontalScrollbar()
{
    QScrollBar* bar = m_hScroll;
    if (!bar)
        return;
    // Leaves one pixel free on either side, where Render draws the frame, and stops short of the
    // vertical bar: a widget 800 wide with a bar of 16 gives 782.
    const int64_t barWidth = width() - 2 - (m_vScroll ? m_vScroll->width() : 0);
    UpdateScrollbarPosition(bar, 1, height() - bar->height() - 1, barWidth, bar->height());
    const int64_t layout = SaturatedInteger(LayoutWidth());
    bool enabled = false;
    int64_t value = 0, maximum = 0;
    // With a layout of 903 (page 893) and a view of 783 the maximum is 130. Scrolled fully, the
    // page starts at 10 - 130 = -120 and ends at 773, which leaves a 10-pixel gap before the
    // vertical bar.
    if (ViewWidth() < layout) {
        enabled = true;
        value = m_iScrollX;
        maximum = layout - ViewWidth() + kMargin;
    } else if (m_iScrollX != 0) {
        // The content fits, so a leftover offset is dropped; otherwise the page would stay shifted
        // with a disabled bar and no way to scroll back.
        m_iScrollX = 0;
        Update();
    }
    UpdateScrollbarValues(bar, enabled, value, maximum);
    if (bar->isHidden())
        bar->setVisible(true);
}

void RKT_DorizaBaseViewer::UpdateVerticalScrollbar()
{
    QScrollBar* bar = m_vScroll;
    if (!bar)
        return;
    const int64_t barHeight = height() - 2 - (m_hScroll ? m_hScroll->height() : 0);
    UpdateScrollbarPosition(bar, width() - bar->width() - 1, 1, bar->width(), barHeight);
    const int64_t layout = SaturatedInteger(LayoutHeight());
    bool enabled = false;
    int64_t value = 0, maximum = 0;
    // Same rule as for the width: a layout of 1273 in a view of 583 gives a maximum of 700, and
    // the page's bottom edge then stops 10 pixels above the horizontal bar.
    if (ViewHeight() < layout) {
        enabled = true;
        value = m_iScrollY;
        maximum = layout - ViewHeight() + kMargin;
    } else if (m_iScrollY != 0) {
        m_iScrollY = 0;
        Update();
    }
    UpdateScrollbarValues(bar, enabled, value, maximum);
    if (bar->isHidden())
        bar->setVisible(true);
}

void RKT_DorizaBaseViewer::Update()
{
    // Requests inside one period ride on the shot already pending.
    if (m_tmrUpdate && !m_tmrUpdate->isActive())
        m_tmrUpdate->start();
}

void RKT_DorizaBaseViewer::UpdateTimer_Action()
{
    m_tmrUpdate->stop();
    update();
}

void RKT_DorizaBaseViewer::Event_Open()
{
    // The timer exists before the Open hook runs, so a zoom or page change made by the host in
    // that hook can already schedule its repaint. An override has to call this version, or
    // Update() stays without effect.
    m_tmrUpdate = new QTimer(this);
    m_tmrUpdate->setInterval(10);
    m_tmrUpdate->setSingleShot(true);
    connect(m_tmrUpdate, &QTimer::timeout, this, [this] { UpdateTimer_Action(); });
    if (Open)
        Open();
}

bool RKT_DorizaBaseViewer::Event_MouseWheel(int64_t x, int64_t y, int64_t deltaX, int64_t deltaY)
{
    if (MouseWheel && MouseWheel(x, y, deltaX, deltaY))
        return true;
    // setValue clamps to the bar's range and emits valueChanged on a change, so the offset and the
    // repaint follow from the bar's handler.
    if (deltaY != 0 && m_vScroll && !m_vScroll->isHidden())
        m_vScroll->setValue(int(m_vScroll->value() + deltaY));
    if (deltaX != 0 && m_hScroll && !m_hScroll->isHidden())
        m_hScroll->setValue(int(m_hScroll->value() + deltaX));
    return true;
}

bool RKT_DorizaBaseViewer::Event_MouseDown(int64_t x, int64_t y)
{
    (void)x, (void)y;
    // Accepting the press makes Qt deliver the matching release to this widget, and the release is
    // what selects.
    return true;
}

void RKT_DorizaBaseViewer::Event_MouseUp(int64_t x, int64_t y) { Handle_MouseHit(x, y); }

void RKT_DorizaBaseViewer::Event_Paint(FwGraphics& g) { Render(g); }

void RKT_DorizaBaseViewer::placePage()
{
    // A new view is made for each placement, so one obtained earlier through View() keeps its old
    // values.
    auto view = std::make_shared<RKT_Doriza::View>();
    const double layoutWidth = LayoutWidth();
    const double viewWidth = double(ViewWidth());
    // Centres a layout that fits: a view of 800 and a layout of 500 give 400 - 250 = 150. When the
    // two are nearly equal the difference falls under the margin, and the margin is used.
    if (layoutWidth <= viewWidth)
        view->ViewLeft = SaturatedInteger(std::max(viewWidth / 2 - layoutWidth / 2, double(kMargin)) - double(m_iScrollX));
    else
        view->ViewLeft = kMargin - m_iScrollX;
    view->ViewTop = kMargin - m_iScrollY;
    view->Scale = m_dScale;
    m_oPageView = view;
}

void RKT_DorizaBaseViewer::Render(FwGraphics& g)
{
    // The bars come first because they may reset the scroll offsets and move the view's edges,
    // both of which placePage reads afterwards.
    UpdateVerticalScrollbar();
    UpdateHorizontalScrollbar();
    g.ForeColor(kBackground);
    g.FillRect(0, 0, width(), height());
    if (!VisiblePages().empty())
        RenderSinglePage(g, VisiblePages().front());
    if (Paint)
        Paint(g);
    // Neither bar covers the corner where they meet. It is filled after the page, which may have
    // been drawn into it.
    if (m_hScroll && !m_hScroll->isHidden() && m_vScroll && !m_vScroll->isHidden()) {
        g.ForeColor(kFrame);
        const double x0 = m_vScroll->x(), y0 = m_hScroll->y();
        g.FillRect(x0, y0, width() - x0, height() - y0);
    }
    g.ForeColor(kFrame);
    g.PenSize(1);
    g.DrawRect(0, 0, width(), height());
}

void RKT_DorizaBaseViewer::RenderSinglePage(FwGraphics& g, const IPagePtr& page)
{
    if (!page)
        return;
    placePage();
    GraphicsRenderer renderer(&g);
    RenderContainerItems(page, &renderer, m_oPageView);
}

void RKT_DorizaBaseViewer::Handle_MouseHit(int64_t x, int64_t y)
{
    // Placed afresh so that a click works before the first paint and uses the current offsets and
    // zoom. With the page's left edge at 10 and scale 1.5, a click at 160 falls on page position
    // 100.
    placePage();
    const int64_t px = SaturatedInteger(double(x - m_oPageView->ViewLeft) / m_dScale);
    const int64_t py = SaturatedInteger(double(y - m_oPageView->ViewTop) / m_dScale);
    if (VisiblePages().empty())
        return;
    // HitItem is called on the concrete Page class, so a visible page of another IPage kind raises
    // here although it can be drawn.
    const auto page = std::dynamic_pointer_cast<Page>(VisiblePages().front());
    if (!page)
        throw IllegalCastException();
    GroupItemPtr group;
    const ItemPtr item = page->HitItem(px, py, group);
    if ((item || group) && ObjectSelected)
        ObjectSelected(item, group);
}

IPlacedList RKT_DorizaBaseViewer::ItemsAtPoint(int64_t x, int64_t y) const
{
    IPlacedList result;
    if (VisiblePages().empty() || !m_oPageView)
        return result;
    const double px = m_oPageView->XFromViewX(double(x));
    const double py = m_oPageView->YFromViewY(double(y));
    // The namespace is needed because the member of the same name hides the free function. Unlike
    // the click test, this uses the last placement and keeps fractions of a point; items that are
    // not IPlaced are left out.
    for (const ItemPtr& item : RKT_Doriza::ItemsAtPoint(VisiblePages().front(), px, py))
        if (const auto placed = std::dynamic_pointer_cast<IPlaced>(item))
            result.push_back(placed);
    return result;
}

void RKT_DorizaBaseViewer::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter painter(this);
    QPainterGraphics g(painter);
    Event_Paint(g);
}

void RKT_DorizaBaseViewer::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (Event_MouseDown(at.x(), at.y()))
        event->accept();
    else
        event->ignore();
}

void RKT_DorizaBaseViewer::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Event_MouseUp(at.x(), at.y());
    event->accept();
}

void RKT_DorizaBaseViewer::wheelEvent(QWheelEvent* event)
{
    const QPoint at = event->position().toPoint();
    // A notch is 120 eighths of a degree; positive deltas scroll down or right.
    const int64_t dx = -int64_t(event->angleDelta().x()) * kWheelPixelsPerNotch / 120;
    // Qt reports positive angles for scrolling up or left, hence the minus. Multiplying before
    // dividing keeps partial notches: an angle of 15 gives 5 pixels, where 15 / 120 would already
    // be 0.
    const int64_t dy = -int64_t(event->angleDelta().y()) * kWheelPixelsPerNotch / 120;
    Event_MouseWheel(at.x(), at.y(), dx, dy);
    event->accept();
}

void RKT_DorizaBaseViewer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (mOpened)
        return;
    // Qt sends a show event each time the widget reappears. The flag is set before the call, so a
    // show caused from inside the Open hook does not open twice.
    mOpened = true;
    Event_Open();
}
