/*
 * Connects camera control to one main window: it passes status to the status bar, answers which
 * page is showing, and hands captured pictures to the view that should keep them. Calls arrive
 * through the host pointer that the constructor registers with modCameraControl and the destructor
 * withdraws. Cue and preset pictures with a known target go straight to the window's own views,
 * while page-based calls go through the current IDownloadedImageViews. The Install function at the
 * end separately registers the factories that open the two camera setup dialogs.
 */
#include "mainwindow/windMainCameraHost.h"

#include "common/controls/ListBoxGraphics.h"
#include "common/preferences/OpenShowPreferences.h"
#include "common/modAppGlobals.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "cues/cuelist/cntCueList.h"
#include "devices/camera/dlogCameraSetup.h"
#include "devices/camera/modCameraControl.h"
#include "devices/camera/modDirectShow.h"
#include "devices/ipc/dlogSetupCameraHighSierra.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"
#include "photos/intake/IDownloadedImageViews.h"
#include "photos/intake/windDownloadedImage.h"
#include "platform/runtime/OrvException.h"

namespace {

// Reverse of the mapping in ShownPage, so a new page needs a case in both. Other becomes None.
IDownloadedImageViews::View viewOf(ICameraHost::Page page)
{
    switch (page) {
    case ICameraHost::Page::PresetDocumentation: return IDownloadedImageViews::View::PresetDocumentation;
    case ICameraHost::Page::CueList: return IDownloadedImageViews::View::CueList;
    case ICameraHost::Page::Other: break;
    }
    return IDownloadedImageViews::View::None;
}

} // namespace

windMainCameraHost::windMainCameraHost(windMain& window) : QObject(&window), mWindow(window) { modCameraControl::SetHost(this); }

// As a child, the host can be deleted by the window's base class destructor, when the windMain
// part is already gone, so nothing here may use mWindow.
windMainCameraHost::~windMainCameraHost()
{
    // A later window may have registered itself meanwhile.
    if (modCameraControl::Host() == this)
        modCameraControl::SetHost(nullptr);
}

void windMainCameraHost::SetCameraStatusMessage(const QString& text) { mWindow.StatusBar_SetCameraStatusMessage(text); }
void windMainCameraHost::SetCameraState(bool connected) { mWindow.StatusBar_SetCameraState(connected); }
bool windMainCameraHost::CueListAutoPhoto() const { return mWindow.viewCueList() && mWindow.viewCueList()->mAutoPhoto; }

ICameraHost::Page windMainCameraHost::ShownPage() const
{
    IDownloadedImageViews* views = IDownloadedImageViews::Current();
    // Without a current views object this takes the None path, so the caller gets Page::Other
    // instead of a null dereference.
    switch (views ? views->ShownView() : IDownloadedImageViews::View::None) {
    case IDownloadedImageViews::View::PresetDocumentation: return Page::PresetDocumentation;
    case IDownloadedImageViews::View::CueList: return Page::CueList;
    case IDownloadedImageViews::View::None: break;
    }
    return Page::Other;
}

bool windMainCameraHost::CanAddPhoto(Page page) const
{
    IDownloadedImageViews* views = IDownloadedImageViews::Current();
    return views && page != Page::Other && views->CanAddPhoto(viewOf(page));
}

QSize windMainCameraHost::CuePhotoSize(const QSize& cameraSize) const
{
    try {
        const QSize size = PhotoSizeAtShowResolution(cameraSize, OpenShowPreferences::Current().ImageResolution);
        // QSize counts a size as valid when neither side is negative, so 0 x 0 is returned as it
        // is and only a negative side falls back to the camera's size.
        return size.isValid() ? size : cameraSize;
    } catch (const NilObjectException&) {
        return cameraSize;
    }
}

bool windMainCameraHost::AddCapturedImageSpecifiedCue(const QImage& picture, const QString& name, const QString& sequenceID,
                                                      const QString& cueNumber)
{
    // The hub decoded it at CuePhotoSize already; an unknown resolution left it as taken.
    return !mWindow.viewCueList()
           || mWindow.viewCueList()->AddCapturedImageSpecifiedCue(picture, name, sequenceID, cueNumber, true);
}

bool windMainCameraHost::AddCapturedPresetPresetImage(const FwPicture& picture, const QString& name, const QString& uuid)
{
    // With no documentation view the || stops at true, so a missing view reads the same to the
    // caller as a stored picture. False comes only from the view itself.
    return !mWindow.PresetDocumentationView()
           || mWindow.PresetDocumentationView()->AddCapturedPresetPresetImage(picture, name, uuid);
}

bool windMainCameraHost::AddCapturedPresetChannelImage(const FwPicture& picture, const QString& name, const QString& uuid)
{
    return !mWindow.PresetDocumentationView()
           || mWindow.PresetDocumentationView()->AddCapturedPresetChannelImage(picture, name, uuid);
}

bool windMainCameraHost::AddCapturedImage(Page page, const FwPicture& picture, const QString& name)
{
    // Page::Other has no view to file into, so the picture is dropped and the result is still
    // true.
    if (IDownloadedImageViews* views = IDownloadedImageViews::Current(); views && page != Page::Other)
        return views->AddCapturedImage(viewOf(page), picture.image(), name);
    return true;
}

void windMainCameraHost::PreviewCapturedImage(const QImage& picture, const QString& name, bool isTestShot)
{
    windDownloadedImage::ImplicitInstance()->PreviewCapturedImage(picture, name, isTestShot);
}

namespace CameraWindowLinks {

void Install()
{
    MainWindowDialogs::SetFactory(QStringLiteral("dlogCameraSetup"), [](windMain& window, const QVariantList& args) {
        modDirectShow::ShowLiveView();
        dlogCameraSetup dialog(&window);
        // QVariantList::value gives an invalid QVariant when args is empty, so the document name
        // becomes an empty string rather than an out-of-range access.
        dialog.SetShowDocumentName(args.value(0).toString());
        dialog.ShowDialog();
        // True says the dialog was run; what ShowDialog returned is not passed on.
        return QVariant(true);
    });
    // Made first, the dialog makes the camera helper link and has the helper
    // started; camera control is switched to that link before it shows.
    MainWindowDialogs::SetFactory(QStringLiteral("dlogSetupCameraHighSierra"), [](windMain& window, const QVariantList& args) {
        dlogSetupCameraHighSierra dialog(&window);
        modCameraControl::SystemActionDispatch(QStringLiteral("SET_CONNECTION"), modCameraControl::kCONNECTION_TETHER_AGENT);
        dialog.SetShowDocumentName(args.value(0).toString());
        dialog.ShowDialog();
        return QVariant(true);
    });
}

} // namespace CameraWindowLinks
