#include "mainwindow/PresetDocPhotoServices.h"

#include "common/modAppGlobals.h"
#include "devices/camera/modCameraControl.h"
#include "mainwindow/windMain.h"
#include "photos/PhotoDisplayCanvas.h"
#include "photos/dlogCopyPhoto.h"
#include "photos/dlogPhotoEdit.h"
#include "platform/RibbonCanvas.h"
#include "presets/PresetDocumentationPhotoTarget.h"
#include "presets/cntPresetDocumentation.h"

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

void PresetDocPhotoServices::SetCanvasHighlight(const QList<int64_t>& channels)
{
    cntPresetDocumentation* view = mWindow.viewPresetDocumentation();
    PhotoDisplayCanvas* canvas = view ? view->photoCanvas() : nullptr;
    if (!canvas)
        return;
    canvas->ClearHighlightSelection(false);
    for (int64_t channel : channels)
        if (channel > 0 && !canvas->IsObjectIDHighlighted(channel))
            canvas->UpdateHighlightSelection(channel, true);
}

bool PresetDocPhotoServices::RibbonButtonSelected(const QString& name)
{
    RibbonCanvas* ribbon = mWindow.ribbMain();
    const auto button = ribbon ? ribbon->GetButton(name) : nullptr;
    return button && button->Selected;
}

namespace {

// The photo the editor was opened on: Done writes it only while the view
// still shows it.
class PinnedPresetPhoto : public IPhotoEditTarget {
public:
    PinnedPresetPhoto(cntPresetDocumentation* view) : mView(view), mKey(view->CurrentPhotoKey()) {}

    void SetPhotoData(const QString& vectorData, const QString& caption, int64_t referenceID) override
    {
        if (!mView)
            return;
        if (mView->CurrentPhotoKey() != mKey) {
            modAppGlobals::WriteDebugLog(QStringLiteral("PresetDocPhotoServices: the photo edit was not stored, the "
                                                        "preset documentation shows another photo now"));
            return;
        }
        mView->SetCurrentPhotoData(vectorData, caption, referenceID);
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
    cntPresetDocumentation* view = mWindow.viewPresetDocumentation();
    if (!view)
        return;
    auto* editor = new dlogPhotoEdit(&mWindow);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setWindowModality(Qt::WindowModal);
    editor->EditPresetPhoto(picture, vectorData, referenceImage, channelList, caption, std::make_shared<PinnedPresetPhoto>(view));
    editor->open();
}

void PresetDocPhotoServices::ShowCopyPhotoDialog(bool toPreset)
{
    cntPresetDocumentation* view = mWindow.viewPresetDocumentation();
    if (!view)
        return;
    PresetDocumentationPhotoTarget target(*view);
    dlogCopyPhoto dialog(mWindow.CopyPhotoSourcesOfShow(), &target, &mWindow);
    dialog.ShowDialog(toPreset);
}
