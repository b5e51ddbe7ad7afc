#pragma once

#include "photos/hud/CHUDPresetZoomData.h"
#include "photos/hud/IHUDControl.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class FwGraphics;

// The drawing surface of the preset photo HUD: one panel filling the canvas
// or two sharing it (side by side when wider than tall, else stacked), each
// showing its record's photo fitted and centred on black, with a movable
// control group and a movable, resizable label group drawn over it, and the
// "1 Up", "2 Up" and "HUD" buttons over everything. The canvas draws and
// hit-tests these light-weight controls itself and acts on drags and resizes
// only: a press on a button or label raises HUDControlClicked with the
// control's name, and the window decides what it means.
//
// Every paint (PaintInto) moves groups by half a change of the canvas's size,
// recomputes the panels and keeps both groups inside their panels before it
// draws, so nothing is laid out outside a paint. Records are the window's and
// only read here; each paint scales the stored photo afresh.
// Coordinates are the canvas's own logical pixels. User-interface thread only;
// nothing here reports a failure.
class PresetPhotoCanvasHUD : public QWidget {
    Q_OBJECT

public:
    enum LayoutMode : qint64 { kSinglePanel = 1, kDoublePanel = 2 };
    // What a press started, per panel; a release always ends it.
    enum class Interaction { Idle, DraggingControlGroup, DraggingLabelGroup, ResizingLabelGroup };
    using ControlList = std::vector<std::shared_ptr<IHUDControl>>;

    // Builds the layout buttons and both panels' controls for an 800 × 600
    // canvas in the single-panel layout with the HUD shown.
    explicit PresetPhotoCanvasHUD(QWidget* parent = nullptr);
    ~PresetPhotoCanvasHUD() override;

    // Each change below asks for a repaint of the whole canvas.
    virtual void ChangeToSinglePanelLayout();
    // Also refreshes both overlays from their records.
    virtual void ChangeToDoublePanelLayout();
    virtual void SetHUDVisibility(bool visible);
    virtual bool GetHUDVisibility() const { return mShowHUD; }
    virtual qint64 GetLayoutMode() const { return mLayoutMode; }
    // Shows the record in the panel (either layout: panel 2 keeps it until it
    // is shown); none is ignored and repaints nothing.
    virtual void SetPhotoPanel1(std::shared_ptr<const CHUDPresetZoomData> data);
    virtual void SetPhotoPanel2(std::shared_ptr<const CHUDPresetZoomData> data);

    // Lays out and draws the whole canvas: the paint handler's work, callable
    // with any context of the canvas's size.
    void PaintInto(FwGraphics& g);
    virtual void HUDDrawLayoutControls(FwGraphics& g);
    // A panel's groups at the panel's corner plus their offsets (set on the
    // first draw); nothing while the HUD is hidden.
    virtual void HUDDrawControlsPanel1(FwGraphics& g);
    virtual void HUDDrawControlsPanel2(FwGraphics& g);

    // The mouse in canvas pixels. A press is always taken; a drag moves or
    // resizes what the press started; a release ends it.
    virtual bool MouseDown(qint64 x, qint64 y);
    virtual void MouseDrag(qint64 x, qint64 y);
    virtual void MouseUp(qint64 x, qint64 y);

    // A panel's group or a direct child of one by exact name; none for another
    // panel number or name. Layout buttons are not searched.
    std::shared_ptr<IHUDControl> GetHUDControl(qint64 panel, const QString& name) const;

    // ---- State as the last paint, drag or update left it (panel 1 or 2)
    const ControlList& HUDLayoutControls() const { return mHUDLayoutControls; }
    const ControlList& HUDControls(qint64 panel) const;
    QRectF PanelRect(qint64 panel) const;
    std::shared_ptr<const CHUDPresetZoomData> PhotoData(qint64 panel) const;
    // Offsets of the groups from the panel's corner; none until first drawn.
    std::optional<QPointF> ControlGroupPosition(qint64 panel) const;
    std::optional<QPointF> LabelGroupPosition(qint64 panel) const;
    void SetControlGroupPosition(qint64 panel, QPointF offset);
    void SetLabelGroupPosition(qint64 panel, QPointF offset);
    QSizeF LabelGroupSize(qint64 panel) const;
    // Stores the size and lays the label group out for it; the next paint
    // keeps it within the panel and at its minimum.
    void SetLabelGroupSize(qint64 panel, QSizeF size);
    Interaction InteractionState(qint64 panel) const;

Q_SIGNALS:
    // The name of the drawn button or label a press fell on.
    void HUDControlClicked(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Panel {
        QRectF Rect;
        std::shared_ptr<const CHUDPresetZoomData> PhotoData;
        std::shared_ptr<const QImage> Picture;
        ControlList Controls;
        std::optional<QPointF> ControlGroupPosition;
        std::optional<QPointF> LabelGroupPosition;
        QSizeF LabelGroupSize;
        Interaction State = Interaction::Idle;
    };

    Panel* panelAt(qint64 panel);
    const Panel* panelAt(qint64 panel) const;
    void buildHUDLayoutControls();
    void updatePanelRects();
    void buildHUDControls(int index);
    void updateHUDControls(int index);
    void resizeHUDControls(int index);
    void checkControlsInPanelBounds();
    void recentreGroups(int index, double expectedWidth, double expectedHeight);
    void drawPanelPicture(int index, FwGraphics& g);
    void drawControls(int index, FwGraphics& g);
    void setPhoto(int index, std::shared_ptr<const CHUDPresetZoomData> data);
    void dragGroup(int index, const QString& group, double x, double y);

    qint64 mLayoutMode = kSinglePanel;
    bool mShowHUD = true;
    ControlList mHUDLayoutControls;
    std::array<Panel, 2> mPanels;
    double mHUDDragOffsetX = 0;
    double mHUDDragOffsetY = 0;
};
