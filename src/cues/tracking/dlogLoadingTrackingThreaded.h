#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>

class CTrackedCueDataThread;
class FwProgressBar;
class ProgressReport;
class QLabel;
class QTimer;

// Runs one tracking pass under a small modal dialog and waits for it: the
// pass reports into the dialog's shared progress, a 200 ms timer shows it in
// the bar and, through `status`, in the window's status bar, and the first
// tick after the pass has ended (however it ended) closes the dialog.
class dlogLoadingTrackingThreaded : public QDialog {
public:
    using StatusSink = std::function<void(const QString& text, int64_t percent)>;

    explicit dlogLoadingTrackingThreaded(StatusSink status, QWidget* parent = nullptr);
    ~dlogLoadingTrackingThreaded() override;

    // Starts `pass` with this dialog as its progress owner, shows the dialog
    // modally and returns the last database error the pass reported (the
    // pass's failure message when it ended by one). A failure to start is
    // raised before the dialog shows.
    QString LoadTrackedCueData(const std::shared_ptr<CTrackedCueDataThread>& pass);

    // The report the pass writes into; it outlives the window if need be.
    std::shared_ptr<ProgressReport> Progress() const { return mProgress; }
    void SetProgressMaximum(int64_t value);
    void SetProgressValue(int64_t value);
    void SetDatabaseError(const QString& text);

    FwProgressBar* progLoadProgress() const { return mBar; }
    QTimer* timrUpdateUI() const { return mTimer; }

private:
    void timrUpdateUI_Action();
    void UpdateDialogUI();
    void CheckThread();

    StatusSink mStatus;
    std::shared_ptr<ProgressReport> mProgress;
    std::shared_ptr<CTrackedCueDataThread> mThread;
    QLabel* mLabel = nullptr;
    FwProgressBar* mBar = nullptr;
    QTimer* mTimer = nullptr;
};
