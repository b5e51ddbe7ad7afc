#pragma once

#include "photos/resize/ResizeImages.h"
#include "photos/resize/ResizePasses.h"
#include "platform/graphics/FwPicture.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class SQLiteDatabase;
class Task;

// Carries out one resize run under the module's settings and shows its
// progress. The photo on show is resized at once on the main thread; listed
// runs go to the task, which reads only the ResizeRun built here (the list is
// moved out of the module, so the module's lists are empty from the start).
// The collected group is handed to the undo history when the task finishes;
// a cancel (the button or Escape) asks the running task to stop, and then
// nothing is saved, while a run that has already ended is saved as usual. The
// dialog closes itself at the end of every path; it has no close box.
//
// What it needs of the show comes in the context, from the main window:
// closing the show destroys the dialog, which kills the task and waits for it.
class dlogResizeProgress : public QDialog {
public:
    struct Context {
        std::shared_ptr<SQLiteDatabase> db;
        // The show window; gone means the run's results have nowhere to go.
        QPointer<QObject> show;
        // The photo of the current view, and how the view stores its resize.
        std::function<FwPicture()> currentPhoto;
        // The resized photo comes encoded once, to be stored as it is.
        std::function<void(const FwPicture&)> setResizedCurrentPhoto;
        // After the all-presets pass wrote something.
        std::function<void()> markDocumentChanged;
        std::function<void()> refreshViews;
    };

    explicit dlogResizeProgress(Context context, QWidget* parent = nullptr);
    ~dlogResizeProgress() override;

    void ResizePhotos();

    QLabel* lablAction() const { return mLablAction; }
    QProgressBar* progSubAction() const { return mProgSubAction; }
    QPushButton* pushCancel() const { return mPushCancel; }
    Task& taskResize() const { return *mTaskResize; }
    // True once the run has ended and the dialog closed itself.
    bool RunEnded() const { return mClosing; }

protected:
    // It has no close box; a close asked for from outside is taken as Cancel.
    void reject() override;

private:
    void pushCancel_Action();
    void taskResize_UpdateUI(const QVariantMap& data);
    void taskResize_Finished();
    void taskResize_Killed();
    void taskResize_Failed(const QString& message);
    void saveGroup(const std::shared_ptr<class CommandGroupBase>& group, const QString& text);
    void markWritten(const ResizePasses::Result& result);
    void finish();

    Context mContext;
    ResizeRun mRun;
    ResizePasses::Result mResult;
    QLabel* mLablAction = nullptr;
    QProgressBar* mProgSubAction = nullptr;
    QPushButton* mPushCancel = nullptr;
    std::unique_ptr<Task> mTaskResize;
    bool mClosing = false;
};
