#pragma once

#include <QDialog>

class FwProgressBar;
class QLabel;
class QTimer;

// Stays on screen while a show document opens, naming the show and the step
// under way. It does no work and never closes itself.
class dlogLoadShowProgress : public QDialog {
    Q_OBJECT
public:
    explicit dlogLoadShowProgress(QWidget* parent = nullptr);

    void ShowDialog();
    void SetShowName(const QString& name);
    void SetAction(const QString& text);
    void SetTitle(const QString& text);

    QLabel* textTitle() const { return mTitle; }
    QLabel* textShowName() const { return mShowName; }
    QLabel* textAction() const { return mAction; }
    FwProgressBar* progLoadProgress() const { return mProgress; }
    QTimer* timrRefresh() const { return mRefresh; }

    QString mActionText;

private:
    void timrRefresh_Action();

    QLabel* mTitle;
    QLabel* mShowName;
    QLabel* mAction;
    FwProgressBar* mProgress;
    QTimer* mRefresh;
};
