#include "mainwindow/PhotoWindowLinks.h"

#include "commands/IDocumentWindow.h"
#include "cues/cntCueList.h"
#include "devices/camera/modCameraControl.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"
#include "photos/IDownloadedImageViews.h"
#include "photos/dlogPhotoEdit.h"
#include "photos/floatWatchFolder.h"
#include "common/modAppGlobals.h"
#include "presets/cntPresetDocumentation.h"

#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// The pages of the main window's page panel that take a downloaded picture.
constexpr int kPresetDocumentationPage = 2;
constexpr int kCueListPage = 4;

windMain* currentWindow() { return dynamic_cast<windMain*>(IDocumentWindow::Current()); }

class Views : public IDownloadedImageViews {
public:
    View ShownView() override
    {
        windMain* w = currentWindow();
        if (!w || !w->pageMain())
            return View::None;
        const int page = w->pageMain()->currentIndex();
        if (page == kPresetDocumentationPage && w->viewPresetDocumentation())
            return View::PresetDocumentation;
        if (page == kCueListPage && w->viewCueList())
            return View::CueList;
        return View::None;
    }
    bool CanAddPhoto(View view) override
    {
        windMain* w = currentWindow();
        if (!w)
            return false;
        QPushButton* add = nullptr;
        if (view == View::CueList && w->viewCueList())
            add = w->viewCueList()->findChild<QPushButton*>(QStringLiteral("bevlPhotoAdd"));
        else if (view == View::PresetDocumentation && w->viewPresetDocumentation())
            add = w->viewPresetDocumentation()->bevlPhotoAdd();
        return add && add->isEnabled();
    }
    void AddCapturedImage(View view, const QImage& picture, const QString& caption) override
    {
        windMain* w = currentWindow();
        if (!w)
            return;
        if (view == View::CueList && w->viewCueList()) {
            w->viewCueList()->AddCapturedImage(picture, caption);
            return;
        }
        // The preset documentation view takes captured pictures once its photo panel can.
        modAppGlobals::WriteDebugLog(QStringLiteral("cntPresetDocumentation.AddCapturedImage is not available yet; ") + caption
                                         + QStringLiteral(" is not stored."),
                                     true);
    }
};

// The remembered tool settings of the current show's editors.
std::shared_ptr<QString> controlStateFor(windMain* window)
{
    static QPointer<windMain> owner;
    static std::shared_ptr<QString> state;
    if (owner.data() != window || !state) {
        owner = window;
        state = std::make_shared<QString>();
    }
    return state;
}

} // namespace

namespace PhotoWindowLinks {

void Install()
{
    static Views views;
    IDownloadedImageViews::SetCurrent(&views);
    MainWindowDialogs::SetFactory(QStringLiteral("floatWatchFolder"), [](windMain&, const QVariantList&) {
        floatWatchFolder* window = floatWatchFolder::ImplicitInstance(&modCameraControl::SystemActionDispatch);
        window->show();
        window->raise();
        return QVariant(true);
    });
    dlogPhotoEdit::SetDefaultContext([] {
        PhotoEditContext context;
        if (windMain* w = currentWindow()) {
            context.ReferenceImages = w->mReferenceImageCache;
            context.ControlState = controlStateFor(w);
        }
        return context;
    });
}

} // namespace PhotoWindowLinks
