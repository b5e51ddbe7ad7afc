#pragma once

#include "reports/kit/document/RKT_Doriza.h"

#include <QMetaObject>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include <functional>

class FwGraphics;
class QTimer;

// The report preview surface: shows the first of its visible pages at a zoom
// factor (view pixels per point), 10 pixels in from the top and, when the
// layout is narrower than the view, centred (never closer than 10 pixels to
// the left edge), on a grey background with a light frame. The host hands it
// a horizontal and a vertical scroll bar, which it adopts as its children,
// places along its right and bottom edges and ranges at every paint. A click
// (judged where the button is released) on an item raises ObjectSelected with
// the page's item and a copy of the innermost group holding the point.
//
// State changes (zoom, pages) repaint through a 10-millisecond single shot,
// so several changes paint once; scrolling repaints at once. The wheel
// scrolls 40 pixels a notch. Host events are hooks, raised only when set.
// Main thread only.
class RKT_DorizaBaseViewer : public QWidget {
public:
    explicit RKT_DorizaBaseViewer(QWidget* parent = nullptr);
    ~RKT_DorizaBaseViewer() override;

    // Raised after the viewer's own open handling (the first show): the host
    // attaches its scroll bars here.
    std::function<void()> Open;
    // Raised first on every wheel step, with the step in pixels (positive:
    // down or right); true stops the viewer's own scrolling.
    std::function<bool(int64_t x, int64_t y, int64_t deltaX, int64_t deltaY)> MouseWheel;
    // Never both nil.
    std::function<void(const RKT_Doriza::ItemPtr& item, const RKT_Doriza::GroupItemPtr& group)> ObjectSelected;
    // Raised after the page is drawn, before the scroll-bar corner and the frame.
    std::function<void(FwGraphics& g)> Paint;

    QScrollBar* HorizontalScrollbar() const { return m_hScroll; }
    void HorizontalScrollbar(QScrollBar* bar);
    QScrollBar* VerticalScrollbar() const { return m_vScroll; }
    void VerticalScrollbar(QScrollBar* bar);
    double Scale() const { return m_dScale; }
    // Stores a different zoom and schedules a repaint.
    void Scale(double scale);
    const RKT_Doriza::IPageList& VisiblePages() const { return m_aroVisiblePage; }
    // Copies the list; does not repaint (callers follow it with Update).
    void VisiblePages(const RKT_Doriza::IPageList& pages) { m_aroVisiblePage = pages; }
    // The view the page was last placed with; nil before the first paint or click.
    RKT_Doriza::ViewPtr View() const { return m_oPageView; }
    // Every placed item under the control point on the page as last placed,
    // depth first; empty before the first placement.
    RKT_Doriza::IPlacedList ItemsAtPoint(int64_t x, int64_t y) const;

    // The control's event handling, called from the Qt events.
    virtual bool Event_MouseDown(int64_t x, int64_t y);
    virtual void Event_MouseUp(int64_t x, int64_t y);
    virtual bool Event_MouseWheel(int64_t x, int64_t y, int64_t deltaX, int64_t deltaY);
    virtual void Event_Open();
    virtual void Event_Paint(FwGraphics& g);

    // The extent of the visible pages at `scale`: the largest page width and
    // height (each rounded up) plus 10; 0 × 0 without pages.
    static void LayoutSize(const RKT_Doriza::IPageList& pages, double scale, double& width, double& height);

protected:
    // The hit test of a release at the control point.
    virtual void Handle_MouseHit(int64_t x, int64_t y);
    // Schedules one repaint (nothing before the first show).
    void Update();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    double LayoutWidth() const;
    double LayoutHeight() const;
    int64_t ViewWidth() const;
    int64_t ViewHeight() const;
    void UpdateHorizontalScrollbar();
    void UpdateVerticalScrollbar();
    static void UpdateScrollbarPosition(QScrollBar* bar, int64_t left, int64_t top, int64_t width, int64_t height);
    static void UpdateScrollbarValues(QScrollBar* bar, bool enabled, int64_t value, int64_t maximum);
    void HorizontalScrollbar_ValueChanged(QScrollBar* bar);
    void VerticalScrollbar_ValueChanged(QScrollBar* bar);
    void UpdateTimer_Action();
    void attach(QPointer<QScrollBar>& slot, QMetaObject::Connection& connection, QScrollBar* bar, bool horizontal);
    void placePage();
    void Render(FwGraphics& g);
    void RenderSinglePage(FwGraphics& g, const RKT_Doriza::IPagePtr& page);

    RKT_Doriza::IPageList m_aroVisiblePage;
    double m_dScale = 1.0;
    QPointer<QScrollBar> m_hScroll;
    int64_t m_iScrollX = 0;
    int64_t m_iScrollY = 0;
    RKT_Doriza::ViewPtr m_oPageView;
    QTimer* m_tmrUpdate = nullptr;
    QPointer<QScrollBar> m_vScroll;
    QMetaObject::Connection mHorizontalConnection;
    QMetaObject::Connection mVerticalConnection;
    bool mOpened = false;
};
