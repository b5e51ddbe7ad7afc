#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

class FwProgressBar;
class IChannelUsagePass;
class ProgressReport;
class QLabel;
class QPushButton;
class QTimer;

// The modal dialog in front of a channel usage pass. The pass writes its
// counts into the shared progress; a 200 ms timer shows them, closes the
// dialog once the view says the pass has ended and passes a Cancel press on.
// It has no close box and ignores Escape: only the end of the pass closes it.
class dlogChannelUsageProgressThreaded : public QDialog {
public:
    explicit dlogChannelUsageProgressThreaded(QWidget* parent = nullptr);
    ~dlogChannelUsageProgressThreaded() override;

    // Shows the dialog modally for `view`'s pass; returns once it has closed.
    void ShowDialog(std::shared_ptr<IChannelUsagePass> view);

    std::shared_ptr<ProgressReport> Progress() const { return mProgress; }
    void SetProgressMaximum(int64_t value);
    void SetProgressValue(int64_t value);
    bool Cancelled() const { return mCancelled; }

    FwProgressBar* progProgressBar() const { return mBar; }
    QPushButton* pushCancel() const { return mCancel; }
    QTimer* timrUIUpdate() const { return mTimer; }

protected:
    // A close request, having no close box to come from, is refused.
    void reject() override {}
    void showEvent(QShowEvent* event) override;

private:
    void pushCancel_Action() { mCancelled = true; }
    void timrUIUpdate_Action();

    bool mCancelled = false;
    std::shared_ptr<ProgressReport> mProgress;
    std::shared_ptr<IChannelUsagePass> mView;
    FwProgressBar* mBar = nullptr;
    QLabel* mLabel = nullptr;
    QPushButton* mCancel = nullptr;
    QTimer* mTimer = nullptr;
};
