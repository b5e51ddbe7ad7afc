#pragma once

#include "photos/hud/CHUDPresetZoomData.h"
#include "photos/hud/HUDPhotoBuilders.h"

#include <QColor>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IHUDPhotoSource;
class PresetPhotoCanvasHUD;
class QTimer;

// The head-up display window of the preset documentation: one or two photo
// panels, each showing a preset photo (with the view's channel highlight), a
// photo of the selected channel entry, or a photo of the focus cue, with the
// canvas's controls drawn over them.
//
// Requests never build at once: DisplayPhoto only notes the last one, and the
// 100 ms timer turns it into one build of the panels, so a burst of selection
// changes costs one build per tick. A pass clears the request first; a pass
// that fails logs one line and leaves both panels as they were, so a damaged
// photo or show never repeats its error on every tick. The panel buttons and
// stepping build at once and pass their failures on.
//
// The show is reached through the source lookup afresh at every build. The
// window is deleted on close (a holder's QPointer clears itself) after saving
// its placement, layout and HUD visibility for the next one. Main thread only.
class windHUDPresetPhotoZoom : public QWidget {
    Q_OBJECT

public:
    using SourceLookup = std::function<IHUDPhotoSource*()>;
    using DataPtr = HUDPhotoBuilders::DataPtr;
    using Numbering = HUDPhotoBuilders::Numbering;

    static constexpr int kUpdateInterval = 100;

    explicit windHUDPresetPhotoZoom(SourceLookup source, QWidget* parent = nullptr);
    ~windHUDPresetPhotoZoom() override;

    // Photo numbers handed in name slots, as the view counts them.
    virtual void ShowWindow(bool preset, int64_t photoNumber, bool ignoreSavedState);
    // Brings an open window to the front; nothing else changes.
    virtual void Show();
    virtual void DisplayPhoto(bool preset, int64_t photoNumber);
    // Matching ignores letter case; the parameter is not used.
    virtual void UserActionDispatch(const QString& action, const QString& parameter);

    // The highlight only reaches the preset photos built after the next request.
    virtual void SetHighlightColour(const QColor& colour);
    virtual void EnableHighlight();
    virtual void DisableHighlight();
    // A negative ID clears; `add` toggles the ID, else it stands alone.
    virtual void UpdateHighlightSelection(int64_t id, bool add);
    virtual void EnableShowSelectedOnly();
    virtual void DisableShowSelectedOnly();
    virtual void ClearHighlightSelection();

    PresetPhotoCanvasHUD* photoCanvas() const { return mPhotoCanvas; }
    QTimer* timrUpdateWindow() const { return mTimrUpdateWindow; }
    const DataPtr& PhotoDataPanel1() const { return mPhotoDataPanel1; }
    const DataPtr& PhotoDataPanel2() const { return mPhotoDataPanel2; }
    bool UpdatePending() const { return mUpdateWindow; }
    const HUDPhotoBuilders::Highlight& Highlight() const { return mHighlight; }

protected:
    // The builders; the panel size of the current layout bounds the render.
    virtual DataPtr GetPresetPhoto(int64_t n, Numbering numbering);
    virtual DataPtr GetChannelPhoto(int64_t n, Numbering numbering);
    virtual DataPtr GetCuePhoto(int64_t n);

    void Action_TimerUpdateWindow();
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    IHUDPhotoSource* source() const { return mSource ? mSource() : nullptr; }
    void updatePass();
    DataPtr build(qint64 kind, int64_t n, Numbering numbering);
    void SaveWindowState();
    void setPanel(int panel, const DataPtr& data);
    const DataPtr& panelData(int panel) const { return panel == 1 ? mPhotoDataPanel1 : mPhotoDataPanel2; }

    void Action_ChangeLayout1Up();
    void Action_ChangeLayout2Up();
    void Action_SetHUDVisibility();
    void Action_ShowPhotoPanel(int panel, qint64 kind);
    void Action_StepPhotoPanel(int panel, int step);

    SourceLookup mSource;
    PresetPhotoCanvasHUD* mPhotoCanvas = nullptr;
    QTimer* mTimrUpdateWindow = nullptr;

    DataPtr mPhotoDataPanel1;
    DataPtr mPhotoDataPanel2;
    bool mUpdateWindow = true;
    bool mUpdateWindow_IsPresetPhoto = true;
    int64_t mUpdateWindow_PhotoNumber = 0;
    // mHighlightColor, mHighlightEnabled, mShowSelectedOnly and
    // mHighlightedObjectsIDArray, in the form the preset builder takes.
    HUDPhotoBuilders::Highlight mHighlight;
};
