/*
 * Carries out the confirmed resize and shows its progress. A currently viewed photo is resized at
 * once on the calling thread; a listed run goes to a Task, whose worker fills mResult while
 * updates move the label and bar. The task then ends in one of three handlers: finished hands the
 * collected commands to the history, while killed and failed drop them. Every path leaves through
 * finish, which empties the shared lists and closes the dialog.
 */
#include "photos/resize/dlogResizeProgress.h"

#include "commands/CmdGrpResizePhotoPresetInfo.h"
#include "commands/CommandHistory.h"
#include "photos/resize/CmdResizeCuePhoto.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/prompts/Prompts.h"
#include "platform/runtime/Task.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using ResizeImages::eModifyImageType;

dlogResizeProgress::dlogResizeProgress(Context context, QWidget* parent)
    : QDialog(parent), mContext(std::move(context)), mTaskResize(std::make_unique<Task>())
{
    setObjectName(QStringLiteral("dlogResizeProgress"));
    setWindowTitle(QStringLiteral("Image Resize"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(300, 124));

    mLablAction = new QLabel(QStringLiteral("Resizing..."), this);
    mLablAction->setObjectName(QStringLiteral("lablAction"));
    mLablAction->setAlignment(Qt::AlignCenter);
    mLablAction->setGeometry(20, 20, 260, 20);
    mProgSubAction = new QProgressBar(this);
    mProgSubAction->setObjectName(QStringLiteral("progSubAction"));
    mProgSubAction->setRange(0, 100);
    mProgSubAction->setValue(0);
    mProgSubAction->setTextVisible(false);
    mProgSubAction->setGeometry(20, 52, 260, 20);
    mPushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    mPushCancel->setObjectName(QStringLiteral("pushCancel"));
    mPushCancel->setGeometry(200, 84, 80, 20);
    connect(mPushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    DialogKeys::Set(this, nullptr, mPushCancel);

    // These handlers must be in place before Start. The run handler is set later, in ResizePhotos,
    // because it depends on the settings of that run.
    mTaskResize->SetUpdateUIHandler([this](const QVariantMap& data) { taskResize_UpdateUI(data); });
    mTaskResize->SetFinishedHandler([this] { taskResize_Finished(); });
    mTaskResize->SetKilledHandler([this] { taskResize_Killed(); });
    mTaskResize->SetFailedHandler([this](const QString& message) { taskResize_Failed(message); });
}

// Waiting also protects mRun and mResult: the worker reaches both through plain pointers and must
// have stopped before they are destroyed.
dlogResizeProgress::~dlogResizeProgress()
{
    // The run must not outlive the show's connection it works on.
    mTaskResize->KillAndWait();
}

// Call once the choice dialog has confirmed. A listed run has only been started when this returns,
// and its outcome arrives through the task's handlers.
void dlogResizeProgress::ResizePhotos()
{
    const ResizeImages::Settings& settings = ResizeImages::CurrentSettings();
    if (settings.ResizeCurrentlyViewed) {
        const bool known = settings.ModifyImageType == eModifyImageType::PresetImages
                           || settings.ModifyImageType == eModifyImageType::CueImages;
        if (known && mContext.currentPhoto) {
            // Works on its own FwPicture and hands it back only if the size changed, so a photo
            // the rule leaves alone causes no update.
            FwPicture photo = mContext.currentPhoto();
            if (ResizeImages::ResizePicture(photo, settings) && mContext.setResizedCurrentPhoto)
                mContext.setResizedCurrentPhoto(photo);
        }
        finish();
        return;
    }
    mRun.settings = settings;
    mRun.db = mContext.db;
    QStringList& list
        = settings.ModifyImageType == eModifyImageType::CueImages ? ResizeImages::CueUUIDList() : ResizeImages::PresetUUIDList();
    mRun.uuids = std::move(list);
    // A moved-from list has no guaranteed content, so clearing gives both lists a known empty
    // state.
    ResizeImages::ClearPresetLists();
    ResizeImages::ClearCueObjectList();

    // The worker receives pointers to these two members instead of the dialog, which keeps it away
    // from the widgets. Until an end handler runs, mResult belongs to the worker.
    const ResizeRun* run = &mRun;
    ResizePasses::Result* result = &mResult;
    mTaskResize->SetRunHandler([run, result](Task& task) {
        switch (run->settings.ModifyImageType) {
        case eModifyImageType::PresetImages:
            // Only presets have a separate pass for all records; cues use the same undoable pass
            // for selected and all.
            if (run->settings.ResizeAll)
                ResizePasses::ResizeAllPresetPhotos(*run, task, *result);
            else
                ResizePasses::ResizePresetPhotos(*run, task, *result);
            break;
        case eModifyImageType::CueImages: ResizePasses::ResizeCuePhotos(*run, task, *result); break;
        case eModifyImageType::ReferenceImages: break;
        }
    });
    mTaskResize->Start();
}

// Escape and a window close both reach reject in Qt. Sending them to the cancel action keeps the
// dialog open until the task has really ended.
void dlogResizeProgress::reject() { pushCancel_Action(); }

// Only asks the run to stop: a run that has already ended still hands its
// results over when its end arrives, and the end closes the dialog.
void dlogResizeProgress::pushCancel_Action()
{
    // Escape can still arrive while the button is disabled during saving, when the run is over and
    // there is nothing left to stop.
    if (!mPushCancel->isEnabled())
        return;
    mTaskResize->Kill();
}

void dlogResizeProgress::taskResize_UpdateUI(const QVariantMap& data)
{
    if (data.contains(QStringLiteral("progSubAction"))) {
        mProgSubAction->setValue(data.value(QStringLiteral("progSubAction")).toInt());
        return;
    }
    if (data.contains(QStringLiteral("lablAction")))
        mLablAction->setText(data.value(QStringLiteral("lablAction")).toString());
}

// Skips a null group, left by an empty list or another kind of run, and a group without commands,
// so no empty step enters the history.
void dlogResizeProgress::saveGroup(const std::shared_ptr<CommandGroupBase>& group, const QString& text)
{
    if (!group || group->CommandCount() == 0)
        return;
    mLablAction->setText(text);
    mPushCancel->setEnabled(false);
    // A range of 0 to 0 turns QProgressBar into a busy indicator, since saving reports no
    // percentage.
    mProgSubAction->setMaximum(0);
    update();
    CommandHistory::ExecuteCommand(group);
}

// Records the all-presets pass wrote are in the show whatever ended the run.
void dlogResizeProgress::markWritten(const ResizePasses::Result& result)
{
    // The saved count is above zero only after the all-presets pass, as the other passes write
    // nothing themselves.
    if (result.saved == 0 || !mContext.show)
        return;
    if (mContext.markDocumentChanged)
        mContext.markDocumentChanged();
    if (mContext.refreshViews)
        mContext.refreshViews();
}

void dlogResizeProgress::taskResize_Finished()
{
    // Takes the results out of the member first, so mResult is already empty while commands
    // execute and messages are shown.
    ResizePasses::Result result = std::move(mResult);
    mResult = {};
    // With the show gone there is no history to hand the changes to.
    if (mContext.show) {
        saveGroup(result.presetGroup, QStringLiteral("Saving modified Presets..."));
        saveGroup(result.cueGroup, QStringLiteral("Saving modified Cues..."));
        markWritten(result);
        if (result.failedSaves > 0)
            Prompts::instance().MsgBox(QString::number(result.failedSaves) + QStringLiteral(" photos could not be saved."));
        if (!result.notes.isEmpty())
            Prompts::instance().MsgBox(result.notes.join(QLatin1Char('\n')));
    }
    finish();
}

// Collected commands are discarded, so cancelling a selected run changes nothing. If an
// all-presets run had saved 12 records, those stay written and the views are refreshed.
void dlogResizeProgress::taskResize_Killed()
{
    markWritten(mResult);
    mResult = {};
    finish();
}

void dlogResizeProgress::taskResize_Failed(const QString& message)
{
    // Written records are marked before the message appears, so the document already counts as
    // changed while the user reads it.
    markWritten(mResult);
    mResult = {};
    Prompts::instance().MsgBox(QStringLiteral("Resize failed: ") + message);
    finish();
}

void dlogResizeProgress::finish()
{
    mClosing = true;
    ResizeImages::ClearPresetLists();
    ResizeImages::ClearCueObjectList();
    // Calls done directly because reject would only ask for another kill. The code is Accepted for
    // cancelled and failed runs too, so it does not tell how the run ended.
    done(QDialog::Accepted);
}
