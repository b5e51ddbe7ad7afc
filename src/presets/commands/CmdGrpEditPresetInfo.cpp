/*
 * Runs a batch of preset edits with the list's drawing held, then performs one refresh picked from
 * the group's options. Execute and Unexecute differ only in the direction passed to run, which
 * sets up the drawing lock, runs the children and calls refresh.
 */
#include "presets/commands/CmdGrpEditPresetInfo.h"

#include "commands/IPresetDocumentationView.h"
#include "commands/ISwapOutView.h"
#include "presets/commands/CmdEditPhotoBase.h"
#include "presets/commands/PresetDocViews.h"

namespace {

const QString kWho = QStringLiteral("CmdGrpEditPresetInfo");

// Holds the preset list's drawing while the children run; released early
// before the refresh, or by the destructor when a child throws.
class PresetListDrawingLock {
public:
    // Raises when no show is open, which stops the step before any child has run. A window without
    // the view gives null, and the lock then does nothing.
    PresetListDrawingLock() : mView(PresetDocViews::Presets(kWho))
    {
        if (mView)
            mView->SetListPresetsLockDrawing(true);
    }
    ~PresetListDrawingLock() { Release(); }
    PresetListDrawingLock(const PresetListDrawingLock&) = delete;
    PresetListDrawingLock& operator=(const PresetListDrawingLock&) = delete;

    void Release()
    {
        if (!mView)
            return;
        // The view that was locked is the one unlocked, once.
        IPresetDocumentationView* view = mView;
        // Cleared before the unlocking call, so the Release made later by the destructor finds
        // null and returns.
        mView = nullptr;
        view->SetListPresetsLockDrawing(false);
    }

private:
    IPresetDocumentationView* mView;
};

} // namespace

CmdGrpEditPresetInfo::CmdGrpEditPresetInfo(const QString& actionText) : CommandGroupBase(actionText) {}

void CmdGrpEditPresetInfo::refresh()
{
    IPresetDocumentationView* view = PresetDocViews::Presets(kWho);
    ISwapOutView* swapOut = PresetDocViews::SwapOut(kWho);
    // The options have an order of precedence: a preset UUID comes first, and with it the
    // currently displayed option has no effect.
    if (!mPresetUUID.isEmpty()) {
        if (view) {
            view->RefreshChannelInfo(mPresetUUID, 0);
            view->SetListPresetFocusState(mPresetUUID);
        }
        if (swapOut) {
            // Here the flag chooses only how the swap-out view refreshes, since the preset's
            // channels and focus state are already done.
            if (mRefreshFocussedFlags)
                swapOut->Action_RefreshFocussedFlags();
            else
                swapOut->Action_RefreshView();
        }
        return;
    }
    if (mRefreshFocussedFlags) {
        if (view) {
            view->RefreshListPresetFocusState();
            view->DisplayChannelsForCurrentlySelectedPreset();
        }
        if (swapOut)
            swapOut->Action_RefreshFocussedFlags();
        return;
    }
    // Reached with no UUID and no focussed flags option; if this option is off too, only the
    // swap-out view refreshes.
    if (mRefreshCurrentlyDisplayed && view)
        view->RefreshChannelInfo_CurrentPreset();
    if (swapOut)
        swapOut->Action_RefreshView();
}

void CmdGrpEditPresetInfo::run(bool forward)
{
    CmdEditPhotoBase::LeaveSwapOutToGroup(mCommandList);
    PresetListDrawingLock lock;
    RunChildrenThen(forward, [&] {
        // Drawing has to be on again before the refresh, so that its changes to the list are
        // drawn.
        lock.Release();
        refresh();
    });
}

void CmdGrpEditPresetInfo::Execute() { run(true); }

void CmdGrpEditPresetInfo::Unexecute() { run(false); }
