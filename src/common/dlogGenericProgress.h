#pragma once

#include <QDialog>

class FwProgressBar;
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

private:
    void timrRefresh_Action();

    FwProgressBar* mProgressBar;
    QTimer* mRefresh;
};
