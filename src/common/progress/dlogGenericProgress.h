#pragma once

#include <QDialog>

class FwProgressBar;
class QCloseEvent;
class QTimer;

// A titled progress bar shown while long work runs on the main thread. The
// opener moves the bar and closes the dialog; there is no cancel.
class dlogGenericProgress : public QDialog {
    Q_OBJECT
public:
    explicit dlogGenericProgress(QWidget* parent = nullptr);

    void ShowDialog(const QString& title);
    FwProgressBar* progProgressBar() const { return mProgressBar; }
    QTimer* timrRefresh() const { return mRefresh; }

protected:
    // Only the opener closes the dialog: the window system's close leaves it
    // standing while the work goes on.
    void closeEvent(QCloseEvent* event) override;

private:
    void timrRefresh_Action();

    FwProgressBar* mProgressBar;
    QTimer* mRefresh;
};
