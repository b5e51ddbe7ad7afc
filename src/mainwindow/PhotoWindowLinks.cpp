/*
 * Connects the photo dialogs, the watch folder and downloaded pictures to the show window. Install
 * registers an object that says which view can take a picture, dialog factories looked up by name,
 * a debug menu action and the photo editor's default context. Apart from the factories, which are
 * handed their window, these hooks look up the current window when they run, so they follow a
 * change of show. The resize run can outlast the state it began with, so its callbacks check the
 * window each time.
 */
#include "mainwindow/PhotoWindowLinks.h"

#include "commands/IDocumentWindow.h"
#include "cues/cuelist/CueListPhotoTarget.h"
#include "cues/cuelist/cntCueList.h"
#include "common/diagnostics/DebugMenuItem.h"
#include "devices/camera/modCameraControl.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"
#include "photos/intake/IDownloadedImageViews.h"
#include "db/ShowDBTools.h"
#include "photos/reference/IPhotoViewsRefresh.h"
#include "photos/copy/dlogCopyCuePhoto.h"
#include "photos/export/dlogExportPhotos.h"
#include "photos/annotation/dlogPhotoEdit.h"
#include "photos/resize/dlogResizeImages.h"
#include "photos/resize/dlogResizeProgress.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "photos/intake/floatWatchFolder.h"
#include "presets/documentation/cntPresetDocumentation.h"

#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// The pages of the main window's page panel that take a downloaded picture.
constexpr int kPresetDocumentationPage = 2;
// These are indexes into pageMain, so they must change together with the order of its pages.
constexpr int kCueListPage = 4;

// Null when no document window is current or when it is not a windMain; callers have to check.
windMain* currentWindow() { return dynamic_cast<windMain*>(IDocumentWindow::Current()); }

// Keeps no state: each call finds the window and its views again, so one object serves every show.
class Views : public IDownloadedImageViews {
public:
    View ShownView() override
    {
        windMain* w = currentWindow();
        if (!w || !w->pageMain())
            return View::None;
        const int page = w->pageMain()->currentIndex();
        // The page index alone is not enough, as the view on that page may not exist.
        if (page == kPresetDocumentationPage && w->PresetDocumentationView())
            return View::PresetDocumentation;
        if (page == kCueListPage && w->viewCueList())
            return View::CueList;
        return View::None;
    }
    // Lets the view's own add button decide, so whatever disables that button also blocks
    // downloaded pictures.
    bool CanAddPhoto(View view) override
    {
        windMain* w = currentWindow();
        if (!w)
            return false;
        QPushButton* add = nullptr;
        // The cue list's button is found by its object name. If that name changed, the search
        // would give null and the answer would be false.
        if (view == View::CueList && w->viewCueList())
            add = w->viewCueList()->findChild<QPushButton*>(QStringLiteral("bevlPhotoAdd"));
        else if (view == View::PresetDocumentation && w->PresetDocumentationView())
            add = w->PresetDocumentationView()->bevlPhotoAdd();
        return add && add->isEnabled();
    }
    bool AddCapturedImage(View view, const QImage& picture, const QString& caption) override
    {
        windMain* w = currentWindow();
        if (!w)
            return true;
        if (view == View::CueList && w->viewCueList())
            return w->viewCueList()->AddCapturedImage(picture, caption);
        if (view == View::PresetDocumentation && w->PresetDocumentationView())
            return w->PresetDocumentationView()->AddCapturedImage(picture, caption);
        // Without a window or a matching view the picture is dropped and the result is still true.
        return true;
    }
};

// The remembered tool settings of the current show's editors.
std::shared_ptr<QString> controlStateFor(windMain* window)
{
    static QPointer<windMain> owner;
    static std::shared_ptr<QString> state;
    // QPointer turns null when its window is destroyed, so a new window gets fresh settings even
    // if it reuses the old address. Editors opened from the same window share one string.
    if (owner.data() != window || !state) {
        owner = window;
        state = std::make_shared<QString>();
    }
    return state;
}

QVariant openResizeImages(windMain& window, const QVariantList& args)
{
    dlogResizeImages::Context context;
    context.db = ShowDBTools::GetShowDB();
    // The presets and cues selected as the dialog opens: a console's recall or
    // a script's pick while it is open does not choose the pictures scaled.
    QStringList presets;
    if (window.PresetDocumentationView())
        for (const auto& preset : window.PresetDocumentationView()->GetSelectedPresetObjects())
            if (preset)
                presets << preset->UUID;
    QStringList cues;
    if (window.viewCueList())
        for (const auto& cue : window.viewCueList()->GetSelectedCueInfoObjects())
            if (cue)
                cues << cue->UUID;
    // The lists are captured by value, so they keep the selection made at opening.
    context.selectedPresets = [presets] { return presets; };
    context.selectedCues = [cues] { return cues; };
    dlogResizeImages dialog(context, &window);
    // A missing argument reads as an invalid QVariant, which converts to 0, so the dialog then
    // opens with the image type of value 0.
    return QVariant(dialog.ShowDialog(ResizeImages::eModifyImageType(args.value(0).toLongLong())));
}

// One resize run under the module's settings and lists. Without a show there
// is no view photo and no connection: a listed run then fails in its task and
// says so, an empty one ends at once.
void runResizeProgress(windMain* window)
{
    dlogResizeProgress::Context context;
    // The callbacks below hold this guarded pointer, not the raw one, and do nothing or return an
    // empty picture once the window is gone.
    QPointer<windMain> w(window);
    if (window) {
        context.db = ShowDBTools::GetShowDB();
        context.show = window;
        // Read once, before the run: it fixes whether the callbacks serve the cue list or the
        // preset documentation, even if the setting changes later.
        const bool cues = ResizeImages::CurrentSettings().ModifyImageType == ResizeImages::eModifyImageType::CueImages;
        if (cues) {
            context.currentPhoto = [w] { return w && w->viewCueList() ? w->viewCueList()->GetCurrentPhoto() : FwPicture(); };
            context.setResizedCurrentPhoto = [w](const FwPicture& picture) {
                if (w && w->viewCueList())
                    w->viewCueList()->SetResizedCurrentPhotoData(picture);
            };
        } else {
            context.currentPhoto = [w] {
                return w && w->PresetDocumentationView() ? w->PresetDocumentationView()->GetCurrentPhotoData() : FwPicture();
            };
            context.setResizedCurrentPhoto = [w](const FwPicture& picture) {
                if (w && w->PresetDocumentationView())
                    w->PresetDocumentationView()->SetResizedCurrentPhotoData(picture);
            };
        }
        context.markDocumentChanged = [w] {
            if (w)
                w->MakeShowDocumentDirty();
        };
        context.refreshViews = [] {
            if (IPhotoViewsRefresh* views = IPhotoViewsRefresh::Current())
                views->RefreshPhotoViews();
        };
    }
    // Owned by the show window, so closing the show ends the run first.
    auto* dialog = new dlogResizeProgress(context, window);
    // Events handled during the run may close the show and delete the dialog with it, so each
    // later use tests the guard first.
    QPointer<dlogResizeProgress> guard(dialog);
    dialog->ResizePhotos();
    // Enters the modal loop only if the run is still going; one that ended inside ResizePhotos
    // would leave a dialog waiting for nothing.
    if (guard && !guard->RunEnded())
        guard->exec();
    if (guard)
        guard->deleteLater();
}

QVariant openResizeProgress(windMain& window, const QVariantList&)
{
    runResizeProgress(&window);
    return QVariant(true);
}

} // namespace

namespace PhotoWindowLinks {

void Install()
{
    // Static because only its address is registered, and it must stay valid after Install returns.
    static Views views;
    IDownloadedImageViews::SetCurrent(&views);
    MainWindowDialogs::SetFactory(QStringLiteral("dlogCopyCuePhoto"), [](windMain& window, const QVariantList&) {
        // An invalid QVariant tells "could not open" apart from false, which means the dialog was
        // not confirmed.
        if (!window.viewCueList())
            return QVariant();
        CueListPhotoTarget target(*window.viewCueList());
        dlogCopyCuePhoto dialog(window.CopyPhotoSourcesOfShow(), &target, &window);
        dialog.ShowDialog();
        return QVariant(dialog.DialogConfirmed());
    });
    MainWindowDialogs::SetFactory(QStringLiteral("floatWatchFolder"), [](windMain&, const QVariantList&) {
        floatWatchFolder* window = floatWatchFolder::ImplicitInstance(&modCameraControl::SystemActionDispatch);
        // Not modal: the call returns at once, and asking again raises the shared window.
        window->show();
        window->raise();
        return QVariant(true);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogResizeImages"), openResizeImages);
    MainWindowDialogs::SetFactory(QStringLiteral("dlogExportPhotos"), [](windMain& window, const QVariantList&) {
        dlogExportPhotos dialog({ShowDBTools::GetShowDB(), window.ConsoleDataSequences()}, &window);
        dialog.ShowDialog();
        return QVariant(true);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogResizeProgress"), openResizeProgress);
    // A run under whatever settings and lists the module holds, without the
    // settings dialog first, with or without a show open.
    DebugMenuItem::SetAction(QStringLiteral("EOS"), [] { runResizeProgress(currentWindow()); });
    dlogPhotoEdit::SetDefaultContext([] {
        PhotoEditContext context;
        // Without a show window the editor gets a default context.
        if (windMain* w = currentWindow()) {
            context.ReferenceImages = w->ReferenceImageCache();
            context.ControlState = controlStateFor(w);
        }
        return context;
    });
}

} // namespace PhotoWindowLinks
