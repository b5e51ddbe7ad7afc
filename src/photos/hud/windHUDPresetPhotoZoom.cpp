/*
 * Runs a top-level window around a photo canvas, deciding which preset, channel or cue record each
 * of its two panels shows. Outside requests are only noted down; a repeating timer picks up the
 * latest one and builds the records for the current layout. Presses on canvas buttons come back by
 * name through the action dispatcher and build or step a panel's photo at once, without waiting
 * for the timer. The window keeps its own pointer to each panel's record, because the kind, number
 * and lock stored there steer the next update or step. Size, position, layout and HUD visibility
 * are saved on closing and restored on a later opening.
 */
#include "photos/hud/windHUDPresetPhotoZoom.h"

#include "common/modAppGlobals.h"
#include "common/modMessages.h"
#include "photos/hud/PresetPhotoCanvasHUD.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/OrvException.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>

namespace {

// The default size also sets the canvas's first geometry, so the two agree before any resize
// arrives. The side limits serve both the window's resizing range and the clamping of a restored
// size.
constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;
constexpr int kMinimumSide = 320;
constexpr int kMaximumSide = 32000;

} // namespace

windHUDPresetPhotoZoom::windHUDPresetPhotoZoom(SourceLookup source, QWidget* parent)
    : QWidget(parent, Qt::Window), mSource(std::move(source))
{
    setObjectName(QStringLiteral("windHUDPresetPhotoZoom"));
    setWindowTitle(QStringLiteral("Preset Photo Zoom"));
    // Qt deletes the window once a close is accepted, so a plain pointer to it must not be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    WindowFrame::Apply(this, WindowFrame::Kind::Document,
                       WindowFrame::CloseBox | WindowFrame::MinimiseBox | WindowFrame::MaximiseBox);
    WindowFrame::Resizable(this, QSize(kDefaultWidth, kDefaultHeight), QSize(kMinimumSide, kMinimumSide),
                           QSize(kMaximumSide, kMaximumSide));

    mPhotoCanvas = new PresetPhotoCanvasHUD(this);
    mPhotoCanvas->setObjectName(QStringLiteral("photoCanvas"));
    mPhotoCanvas->setFocusPolicy(Qt::NoFocus);
    mPhotoCanvas->setGeometry(0, 0, kDefaultWidth, kDefaultHeight);
    // The canvas only reports which control was pressed; all meaning is given in the dispatcher,
    // with an empty parameter.
    connect(mPhotoCanvas, &PresetPhotoCanvasHUD::HUDControlClicked, this,
            [this](const QString& name) { UserActionDispatch(name, QString()); });

    // The timer runs from construction, so a request made before the window is shown is still
    // picked up.
    mTimrUpdateWindow = new QTimer(this);
    mTimrUpdateWindow->setObjectName(QStringLiteral("timrUpdateWindow"));
    mTimrUpdateWindow->setInterval(kUpdateInterval);
    connect(mTimrUpdateWindow, &QTimer::timeout, this, [this] { Action_TimerUpdateWindow(); });
    mTimrUpdateWindow->start();
}

windHUDPresetPhotoZoom::~windHUDPresetPhotoZoom() = default;

void windHUDPresetPhotoZoom::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout manager is involved, so the canvas fills the window only because it is resized
    // here.
    mPhotoCanvas->setGeometry(0, 0, width(), height());
}

// ---- Opening, closing

void windHUDPresetPhotoZoom::ShowWindow(bool preset, int64_t photoNumber, bool ignoreSavedState)
{
    // Saved bounds bring back size, position, layout and HUD together. Without them, a window not
    // yet visible gets a staggered place. Ignoring the saved state leaves position, size and
    // layout as they are.
    if (!ignoreSavedState && modAppGlobals::HasSavedPhotoZoomBounds()) {
        // Clamped as 64-bit values before narrowing to int, so a huge saved number cannot wrap. A
        // saved width of 200 becomes 320.
        const QSize size(int(std::clamp<int64_t>(modAppGlobals::SavedPhotoZoomWidth, kMinimumSide, kMaximumSide)),
                         int(std::clamp<int64_t>(modAppGlobals::SavedPhotoZoomHeight, kMinimumSide, kMaximumSide)));
        move(int(modAppGlobals::SavedPhotoZoomLeft), int(modAppGlobals::SavedPhotoZoomTop));
        resize(size);
        // Any saved mode other than 1 restores the two-panel layout.
        if (modAppGlobals::SavedHUDLayoutMode == 1)
            mPhotoCanvas->ChangeToSinglePanelLayout();
        else
            mPhotoCanvas->ChangeToDoublePanelLayout();
        mPhotoCanvas->SetHUDVisibility(modAppGlobals::SavedHUDVisible);
    } else if (!ignoreSavedState && !isVisible()) {
        WindowFrame::PlaceStaggered(this);
    }
    // This only records the request; the photo is built on a later timer tick, once the event loop
    // runs.
    DisplayPhoto(preset, photoNumber);
    Show();
}

void windHUDPresetPhotoZoom::Show()
{
    show();
    raise();
    activateWindow();
}

void windHUDPresetPhotoZoom::SaveWindowState()
{
    // Position is read with the frame and size without it, which is how move() and resize() take
    // them back on restoring.
    modAppGlobals::SavedPhotoZoomTop = y();
    modAppGlobals::SavedPhotoZoomLeft = x();
    modAppGlobals::SavedPhotoZoomWidth = width();
    modAppGlobals::SavedPhotoZoomHeight = height();
    modAppGlobals::SavedHUDVisible = mPhotoCanvas->GetHUDVisibility();
    modAppGlobals::SavedHUDLayoutMode = mPhotoCanvas->GetLayoutMode();
}

void windHUDPresetPhotoZoom::closeEvent(QCloseEvent* event)
{
    SaveWindowState();
    mTimrUpdateWindow->stop();
    QWidget::closeEvent(event);
}

// ---- Requests and the update pass

void windHUDPresetPhotoZoom::DisplayPhoto(bool preset, int64_t photoNumber)
{
    // Each call overwrites the one before. Asking for 5 and then 6 between two ticks builds only
    // 6.
    mUpdateWindow_IsPresetPhoto = preset;
    mUpdateWindow_PhotoNumber = photoNumber;
    mUpdateWindow = true;
}

// The highlight settings go into preset photos only; channel and cue photos are built without
// them.
windHUDPresetPhotoZoom::DataPtr windHUDPresetPhotoZoom::GetPresetPhoto(int64_t n, Numbering numbering)
{
    return HUDPhotoBuilders::GetPresetPhoto(source(), n, numbering, mHighlight);
}

windHUDPresetPhotoZoom::DataPtr windHUDPresetPhotoZoom::GetChannelPhoto(int64_t n, Numbering numbering)
{
    return HUDPhotoBuilders::GetChannelPhoto(source(), n, numbering);
}

windHUDPresetPhotoZoom::DataPtr windHUDPresetPhotoZoom::GetCuePhoto(int64_t n)
{
    return HUDPhotoBuilders::GetCuePhoto(source(), n);
}

// Gives null for an unknown kind. Cue photos take no numbering, so that argument is dropped for
// them.
windHUDPresetPhotoZoom::DataPtr windHUDPresetPhotoZoom::build(qint64 kind, int64_t n, Numbering numbering)
{
    switch (kind) {
    case CHUDPresetZoomData::kPresetPhoto: return GetPresetPhoto(n, numbering);
    case CHUDPresetZoomData::kChannelPhoto: return GetChannelPhoto(n, numbering);
    case CHUDPresetZoomData::kCuePhoto: return GetCuePhoto(n);
    default: return nullptr;
    }
}

// The canvas and the window's own pointer are set together, since later lock and step decisions
// read the window's. Any panel number but 1 means panel 2.
void windHUDPresetPhotoZoom::setPanel(int panel, const DataPtr& data)
{
    if (panel == 1) {
        mPhotoCanvas->SetPhotoPanel1(data);
        mPhotoDataPanel1 = data;
    } else {
        mPhotoCanvas->SetPhotoPanel2(data);
        mPhotoDataPanel2 = data;
    }
}

void windHUDPresetPhotoZoom::Action_TimerUpdateWindow()
{
    if (!mUpdateWindow)
        return;
    // Cleared first: a pass that fails is not tried again on every tick. A
    // show that cannot be read is told once and the window stays: passed on,
    // the failure would end the program.
    mUpdateWindow = false;
    // Only OrvException is turned into a message; other exception types pass through.
    try {
        updatePass();
    } catch (const OrvException& failure) {
        ShowNonFatalError(failure, QString());
    }
}

void windHUDPresetPhotoZoom::updatePass()
{
    const int64_t n = mUpdateWindow_PhotoNumber;
    const bool preset = mUpdateWindow_IsPresetPhoto;
    // The last record built in this pass: an unlocked preset panel 2 shows it too.
    DataPtr working;
    // Tells "leave the panel alone" (set is false) from "hand over the result of a build", which
    // may itself be null.
    struct Change {
        bool set = false;
        DataPtr data;
    };
    auto fetch = [&](qint64 kind, int64_t number, Numbering numbering) {
        working = build(kind, number, numbering);
        return Change{true, working};
    };
    // A locked panel keeps its stored kind whatever kind was requested, but still follows the
    // requested number. Locked on channel photos, a request for preset 7 builds the channel photo
    // for slot 7.
    auto lockedRefresh = [&](const DataPtr& stored) {
        const qint64 kind = stored->PhotoType;
        if (kind != CHUDPresetZoomData::kPresetPhoto && kind != CHUDPresetZoomData::kChannelPhoto
            && kind != CHUDPresetZoomData::kCuePhoto)
            return Change{};
        // Cue photos always come back as photo 1.
        Change change = fetch(kind, kind == CHUDPresetZoomData::kCuePhoto ? 1 : n,
                              kind == CHUDPresetZoomData::kCuePhoto ? Numbering::Ordinal : Numbering::Slot);
        // The lock is carried to the new record; otherwise the next pass would find the panel
        // unlocked and change its kind.
        if (change.data)
            change.data->PhotoModeLocked = stored->PhotoModeLocked;
        return change;
    };
    // An empty panel counts as unlocked.
    auto locked = [](const DataPtr& d) { return d && d->PhotoModeLocked; };

    // Each panel is handed its record as soon as it is built, so a failure
    // while panel 2 is built leaves panel 1 with its new record.
    auto hand = [this](int panel, const Change& change) {
        if (change.set)
            setPanel(panel, change.data);
    };
    const int mode = mPhotoCanvas->GetLayoutMode();
    // With one panel, the unlocked panel takes the requested kind, and panel 2's record is left
    // untouched.
    if (mode == 1) {
        if (locked(mPhotoDataPanel1))
            hand(1, lockedRefresh(mPhotoDataPanel1));
        else
            hand(1, fetch(preset ? CHUDPresetZoomData::kPresetPhoto : CHUDPresetZoomData::kChannelPhoto, n, Numbering::Slot));
    } else if (mode == 2) {
        // With two panels, an unlocked panel 1 shows a preset photo even for a channel request.
        // Channel request 7 with both unlocked gives preset 7 on the left or top and channel 7 in
        // the other. Panel 1 must come first, as panel 2 may reuse its record.
        if (locked(mPhotoDataPanel1))
            hand(1, lockedRefresh(mPhotoDataPanel1));
        else
            hand(1, fetch(CHUDPresetZoomData::kPresetPhoto, n, Numbering::Slot));
        if (locked(mPhotoDataPanel2)) {
            hand(2, lockedRefresh(mPhotoDataPanel2));
        } else if (!preset) {
            hand(2, fetch(CHUDPresetZoomData::kChannelPhoto, n, Numbering::Slot));
        } else if (mPhotoDataPanel2) {
            // On a preset request an unlocked panel 2 keeps its kind: cue and channel photos go
            // back to the first, while a preset panel shares the record just built instead of
            // building another. An empty panel 2 stays empty.
            switch (mPhotoDataPanel2->PhotoType) {
            case CHUDPresetZoomData::kCuePhoto: hand(2, fetch(CHUDPresetZoomData::kCuePhoto, 1, Numbering::Ordinal)); break;
            case CHUDPresetZoomData::kChannelPhoto:
                hand(2, fetch(CHUDPresetZoomData::kChannelPhoto, 1, Numbering::Ordinal));
                break;
            case CHUDPresetZoomData::kPresetPhoto: hand(2, Change{true, working}); break;
            default: break;
            }
        }
    }
}

// ---- Highlight

void windHUDPresetPhotoZoom::SetHighlightColour(const QColor& colour) { mHighlight.colour = FwColor::FromQColor(colour); }

// Highlighting and showing only the selection exclude each other, so turning one on turns the
// other off. These setters request no update; the change shows when a preset photo is next built.
void windHUDPresetPhotoZoom::EnableHighlight()
{
    mHighlight.enabled = true;
    mHighlight.selectedOnly = false;
}

void windHUDPresetPhotoZoom::DisableHighlight() { mHighlight.enabled = false; }

void windHUDPresetPhotoZoom::EnableShowSelectedOnly()
{
    mHighlight.selectedOnly = true;
    mHighlight.enabled = false;
}

void windHUDPresetPhotoZoom::DisableShowSelectedOnly() { mHighlight.selectedOnly = false; }

// A negative id clears the selection, and without add the id replaces it. With add the id is
// toggled: from {4, 7}, adding 7 leaves {4} and adding 9 gives {4, 7, 9}.
void windHUDPresetPhotoZoom::UpdateHighlightSelection(int64_t id, bool add)
{
    std::vector<int64_t>& ids = mHighlight.ids;
    if (id < 0) {
        ids.clear();
    } else if (!add) {
        ids.assign(1, id);
    } else if (auto at = std::find(ids.begin(), ids.end(), id); at != ids.end()) {
        ids.erase(at);
    } else {
        ids.push_back(id);
    }
}

void windHUDPresetPhotoZoom::ClearHighlightSelection() { mHighlight.ids.clear(); }

// ---- Actions

void windHUDPresetPhotoZoom::UserActionDispatch(const QString& action, const QString& parameter)
{
    (void)parameter;
    using Run = std::function<void()>;
    // The names must match those of the canvas's controls letter for letter, apart from case; a
    // name with no entry does nothing. The handlers capture by reference, which holds because they
    // run before this call returns.
    const std::pair<const char*, Run> table[] = {
        {"SetLayout1Up", [&] { Action_ChangeLayout1Up(); }},
        {"SetLayout2Up", [&] { Action_ChangeLayout2Up(); }},
        {"ShowHUD", [&] { Action_SetHUDVisibility(); }},
        {"Panel1_Buttton_Preset", [&] { Action_ShowPhotoPanel(1, CHUDPresetZoomData::kPresetPhoto); }},
        {"Panel1_Buttton_Channel", [&] { Action_ShowPhotoPanel(1, CHUDPresetZoomData::kChannelPhoto); }},
        {"Panel1_Buttton_Cue", [&] { Action_ShowPhotoPanel(1, CHUDPresetZoomData::kCuePhoto); }},
        {"Panel2_Buttton_Preset", [&] { Action_ShowPhotoPanel(2, CHUDPresetZoomData::kPresetPhoto); }},
        {"Panel2_Buttton_Channel", [&] { Action_ShowPhotoPanel(2, CHUDPresetZoomData::kChannelPhoto); }},
        {"Panel2_Buttton_Cue", [&] { Action_ShowPhotoPanel(2, CHUDPresetZoomData::kCuePhoto); }},
        {"Panel1_Buttton_PhotoNext", [&] { Action_StepPhotoPanel(1, 1); }},
        {"Panel1_Buttton_PhotoPrevious", [&] { Action_StepPhotoPanel(1, -1); }},
        {"Panel2_Buttton_PhotoNext", [&] { Action_StepPhotoPanel(2, 1); }},
        {"Panel2_Buttton_PhotoPrevious", [&] { Action_StepPhotoPanel(2, -1); }},
    };
    for (const auto& [name, run] : table) {
        if (action.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            run();
            return;
        }
    }
}

void windHUDPresetPhotoZoom::Action_ChangeLayout1Up() { mPhotoCanvas->ChangeToSinglePanelLayout(); }

void windHUDPresetPhotoZoom::Action_ChangeLayout2Up() { mPhotoCanvas->ChangeToDoublePanelLayout(); }

void windHUDPresetPhotoZoom::Action_SetHUDVisibility() { mPhotoCanvas->SetHUDVisibility(!mPhotoCanvas->GetHUDVisibility()); }

// Loads the first photo of the kind at once. Pressing the button for an unlocked cue panel reloads
// cue photo 1 locked, pressing it again unlocks, and pressing another kind shows that kind
// unlocked. The lock is worked out before the panel is set, because the reference follows the
// member being replaced.
void windHUDPresetPhotoZoom::Action_ShowPhotoPanel(int panel, qint64 kind)
{
    const DataPtr& current = panelData(panel);
    // The button of the kind shown toggles the lock; another kind unlocks.
    const bool lock = current && current->PhotoType == kind ? !current->PhotoModeLocked : false;
    DataPtr data = build(kind, 1, Numbering::Ordinal);
    if (data)
        data->PhotoModeLocked = lock;
    setPanel(panel, data);
}

void windHUDPresetPhotoZoom::Action_StepPhotoPanel(int panel, int step)
{
    const DataPtr current = panelData(panel);
    if (!current)
        return;
    // Photo numbers run from 1 to NumPhotos, and stepping stops at the ends without wrapping: at 3
    // of 3 next does nothing, and at 1 previous does nothing.
    if (step > 0 ? current->PhotoNumber >= current->NumPhotos : current->PhotoNumber < 2)
        return;
    const qint64 kind = current->PhotoType;
    if (kind != CHUDPresetZoomData::kPresetPhoto && kind != CHUDPresetZoomData::kChannelPhoto
        && kind != CHUDPresetZoomData::kCuePhoto)
        return;
    // The stored number is a position in the list, so the step is asked for by ordinal: from 2 of
    // 5, next builds photo 3.
    setPanel(panel, build(kind, current->PhotoNumber + step, Numbering::Ordinal));
}
