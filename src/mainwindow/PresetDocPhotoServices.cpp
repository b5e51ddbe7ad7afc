/*
 * Gives the preset documentation view its photo functions: capture, highlighting, editing, copying
 * and the zoom windows. Capture goes to camera control, while the rest works through the main
 * window and its current view. Three helper classes carry this further: one feeds the head-up
 * display from the show, one drives that display for the view, and one ties an open editor to the
 * photo it started with. The editor and the head-up display stay open after the call that made
 * them, so their helpers watch for a window or view that has gone.
 */
#include "mainwindow/PresetDocPhotoServices.h"

#include "commands/CDocumentPreferences.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/modAppGlobals.h"
#include "db/ShowDBQuery.h"
#include "devices/camera/modCameraControl.h"
#include "mainwindow/windMain.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "photos/copy/dlogCopyPhoto.h"
#include "photos/annotation/dlogPhotoEdit.h"
#include "photos/hud/IHUDPhotoSource.h"
#include "photos/hud/windHUDPresetPhotoZoom.h"
#include "photos/zoom/windPresetPhotoZoom.h"
#include "platform/runtime/OrvException.h"
#include "platform/widgets/RibbonCanvas.h"
#include "presets/documentation/PresetDocumentationPhotoTarget.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <QPointer>

void PresetDocPhotoServices::CaptureNewImage() { modCameraControl::CaptureNewImage(); }

void PresetDocPhotoServices::CaptureNewPresetChannelImage(const QString& uuid)
{
    modCameraControl::CaptureNewPresetChannelImage(uuid);
}

void PresetDocPhotoServices::CaptureNewPresetPresetImage(const QString& uuid)
{
    modCameraControl::CaptureNewPresetPresetImage(uuid);
}

CReferenceImagePtr PresetDocPhotoServices::ReferenceImage(int64_t number) { return mWindow.GetReferenceImage(number); }

// Replaces the canvas's highlighted channels with the given ones, or does nothing when there is no
// view or canvas.
void PresetDocPhotoServices::SetCanvasHighlight(const QList<int64_t>& channels)
{
    cntPresetDocumentation* view = mWindow.PresetDocumentationView();
    PhotoDisplayCanvas* canvas = view ? view->photoCanvas() : nullptr;
    if (!canvas)
        return;
    canvas->ClearHighlightSelection(false);
    // Skips numbers below 1 and channels already highlighted. The list 5, 0, 5, 7 sends an update
    // for 5 and one for 7.
    for (int64_t channel : channels)
        if (channel > 0 && !canvas->IsObjectIDHighlighted(channel))
            canvas->UpdateHighlightSelection(channel, true);
}

// A missing ribbon or an unknown button name counts as not selected.
bool PresetDocPhotoServices::RibbonButtonSelected(const QString& name)
{
    RibbonCanvas* ribbon = mWindow.ribbMain();
    const auto button = ribbon ? ribbon->GetButton(name) : nullptr;
    return button && button->Selected;
}

namespace {

// The head-up display's view of one main window's show and preset
// documentation, read afresh at every call.
class MainWindowHUDSource : public IHUDPhotoSource {
public:
    explicit MainWindowHUDSource(windMain& window) : mWindow(&window) {}

    std::shared_ptr<CPresetData_PresetInfo> GetCurrentPresetObject() override { return view()->currentPresetObject(); }
    std::shared_ptr<CPresetData_PresetInfo> GetSelectedChannelObject() override
    {
        return ShowDBQuery::Renamed(
            "cntPresetDocumentation.GetSelectedChannelObject", [&]() -> std::shared_ptr<CPresetData_PresetInfo> {
                // Each step from list to selection to row to identifier may come up empty, and all
                // of these end as "no channel selected".
                ListSheet* channels = view()->listChannels();
                const auto selection = channels ? channels->GetListSelection() : nullptr;
                const auto row = selection ? selection->GetFirstSelectedRow() : nullptr;
                const QString uuid = row ? row->RowTag.toString() : QString();
                if (uuid.isEmpty())
                    return nullptr;
                auto entry = std::make_shared<CPresetData_PresetInfo>(uuid, ShowDB(), CPresetData_PresetInfo::kTableName);
                // A row whose entry went meanwhile selects nothing.
                return entry->UUID.isEmpty() ? nullptr : entry;
            });
    }
    QString MainShowSequence() override
    {
        const CDocumentPreferencesPtr preferences = window().mDocumentPreferences();
        if (!preferences)
            throw NilObjectException(QStringLiteral("windMain.mDocumentPreferences"));
        return preferences->MainShowSequence;
    }
    std::shared_ptr<SQLiteDatabase> ShowDB() override { return window().ShowDB(); }

private:
    // Every access to the show passes through here, so a call made after the window has closed
    // throws instead of using a dead pointer.
    windMain& window()
    {
        if (!mWindow)
            throw NilObjectException(QStringLiteral("App.mDocument"));
        return *mWindow;
    }
    // Throws when the window has no preset documentation, so callers can use the result without a
    // check.
    cntPresetDocumentation* view()
    {
        cntPresetDocumentation* view = window().PresetDocumentationView();
        if (!view)
            throw NilObjectException(QStringLiteral("windMain.viewPresetDocumentation"));
        return view;
    }

    QPointer<windMain> mWindow;
};

// The head-up display as the view drives it; a child of the window, so it
// goes with it.
class HUDWindowDriver : public QObject, public IPresetPhotoZoomHUD {
public:
    // Being a child of the display does two jobs: it is deleted along with the window, which keeps
    // mHUD valid for its whole life, and ZoomWindow can find it again among the children.
    explicit HUDWindowDriver(windHUDPresetPhotoZoom* window) : QObject(window), mHUD(window) {}

    void ShowWindow(bool preset, int64_t photoNumber, bool alternate) override
    {
        mHUD->ShowWindow(preset, photoNumber, alternate);
    }
    void Show() override { mHUD->Show(); }
    void DisplayPhoto(bool preset, int64_t photoNumber) override { mHUD->DisplayPhoto(preset, photoNumber); }
    void ClearHighlightSelection() override { mHUD->ClearHighlightSelection(); }
    void UpdateHighlightSelection(int64_t id, bool add) override { mHUD->UpdateHighlightSelection(id, add); }
    void SetHighlightColour(const QColor& colour) override { mHUD->SetHighlightColour(colour); }
    void EnableHighlight() override { mHUD->EnableHighlight(); }
    void DisableHighlight() override { mHUD->DisableHighlight(); }
    void EnableShowSelectedOnly() override { mHUD->EnableShowSelectedOnly(); }
    void DisableShowSelectedOnly() override { mHUD->DisableShowSelectedOnly(); }

private:
    windHUDPresetPhotoZoom* mHUD;
};

// The photo the editor was opened on: Done writes it only while the view
// still shows it.
class PinnedPresetPhoto : public IPhotoEditTarget {
public:
    // Remembers the photo's key at opening, for comparison when the edit is stored. The view must
    // not be null here.
    PinnedPresetPhoto(cntPresetDocumentation* view) : mView(view), mKey(view->CurrentPhotoKey()) {}

    bool SetPhotoData(const QString& vectorData, const QString& caption, int64_t referenceID) override
    {
        // With the view gone there is nowhere to store the edit, and the call still returns true.
        if (!mView)
            return true;
        // The user or a console may have moved to another photo while the editor was open; storing
        // now would overwrite that photo with this edit.
        if (mView->CurrentPhotoKey() != mKey) {
            modAppGlobals::WriteDebugLog(QStringLiteral("PresetDocPhotoServices: the photo edit was not stored, the "
                                                        "preset documentation shows another photo now"));
            return true;
        }
        return mView->SetCurrentPhotoData(vectorData, caption, referenceID);
    }
    void RefreshPhotoDisplay() override
    {
        if (mView)
            mView->RefreshPhotoDisplay();
    }

private:
    QPointer<cntPresetDocumentation> mView;
    QString mKey;
};

} // namespace

void PresetDocPhotoServices::EditPresetPhoto(const QImage& picture, const QString& vectorData, int64_t referenceImage,
                                             const QString& channelList, const QString& caption)
{
    cntPresetDocumentation* view = mWindow.PresetDocumentationView();
    if (!view)
        return;
    // The editor lives on the heap because open() returns at once; it deletes itself on closing.
    // Window modality blocks the main window meanwhile, but other code can still change the view,
    // which is why the target is pinned.
    auto* editor = new dlogPhotoEdit(&mWindow);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setWindowModality(Qt::WindowModal);
    editor->EditPresetPhoto(picture, vectorData, referenceImage, channelList, caption, std::make_shared<PinnedPresetPhoto>(view));
    editor->open();
}

void PresetDocPhotoServices::ShowCopyPhotoDialog(bool toPreset)
{
    cntPresetDocumentation* view = mWindow.PresetDocumentationView();
    if (!view)
        return;
    // The dialog keeps a pointer to the target, so the target is declared first and destroyed
    // last.
    PresetDocumentationPhotoTarget target(*view);
    dlogCopyPhoto dialog(mWindow.CopyPhotoSourcesOfShow(), &target, &mWindow);
    dialog.ShowDialog(toPreset);
}

// Finds the driver through the open window instead of storing it, so no stale pointer can remain.
// Returns null when no display is open.
IPresetPhotoZoomHUD* PresetDocPhotoServices::ZoomWindow()
{
    if (QWidget* open = mWindow.HUDPresetPhotoZoomWindow())
        for (QObject* child : open->children())
            if (auto* driver = dynamic_cast<HUDWindowDriver*>(child))
                return driver;
    return nullptr;
}

IPresetPhotoZoomHUD* PresetDocPhotoServices::CreateZoomWindow()
{
    // The lambda's copy of the shared pointer keeps the source alive for as long as the display
    // holds the lambda.
    auto source = std::make_shared<MainWindowHUDSource>(mWindow);
    auto* hud = new windHUDPresetPhotoZoom([source]() -> IHUDPhotoSource* { return source.get(); }, &mWindow);
    // Registers the window so that ZoomWindow finds it later; the driver created next becomes its
    // child.
    mWindow.SetHUDPresetPhotoZoomWindow(hud);
    return new HUDWindowDriver(hud);
}

void PresetDocPhotoServices::PresetPhotoZoomAction(const QString& action, const QString& parameter)
{
    // The action is dropped when no zoom window is open or the widget is of another class.
    if (auto* zoom = qobject_cast<windPresetPhotoZoom*>(mWindow.PresetPhotoZoomWindow()))
        zoom->UserActionDispatch(action, parameter);
}
