#pragma once

#include "common/ImportProgressState.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

class FwProgressBar;
class QLabel;
class QPushButton;
class QTimer;

// The shared progress dialog of the imports and show analyses: three centred
// lines, a total bar above an item bar, and Cancel. A worker's values reach
// it through the setters (any thread), which store them for UpdateDialogUI;
// the opener starts timrUIUpdate, whose ticks copy them to the controls on
// the main thread. Cancel runs the opener's cancel action and leaves closing
// to the work it stops. Application modal, fixed size.
class dlogImportProgress : public QDialog {
public:
    // The open dialog, else a new hidden one.
    static dlogImportProgress* ImplicitInstance();

    void SetLine1(const QString& text) { mState.SetLine1(text); }
    void SetLine2(const QString& text) { mState.SetLine2(text); }
    void SetLine3(const QString& text) { mState.SetLine3(text); }
    void SetProgressMaximum(int64_t maximum) { mState.SetProgressMaximum(maximum); }
    void SetTotalProgressMaximum(int64_t maximum) { mState.SetTotalProgressMaximum(maximum); }
    void SetProgressValue(int64_t value) { mState.SetProgressValue(value); }
    void SetTotalProgressValue(int64_t value) { mState.SetTotalProgressValue(value); }
    // Main thread: the stored values to the controls.
    void UpdateDialogUI();
    void SetCancelAction(std::function<void()> action) { mCancelAction = std::move(action); }
    void pushCancel_Action();

    QLabel* textLine1() const { return mTextLine1; }
    QLabel* textLine2() const { return mTextLine2; }
    QLabel* textLine3() const { return mTextLine3; }
    FwProgressBar* progTotalProgressBar() const { return mTotal; }
    FwProgressBar* progProgressBar() const { return mItem; }
    QPushButton* pushCancel() const { return mPushCancel; }
    QTimer* timrUIUpdate() const { return mTimer; }

private:
    explicit dlogImportProgress(QWidget* parent = nullptr);

    QLabel* mTextLine1;
    QLabel* mTextLine2;
    QLabel* mTextLine3;
    FwProgressBar* mTotal;
    FwProgressBar* mItem;
    QPushButton* mPushCancel;
    QTimer* mTimer;
    std::function<void()> mCancelAction;

    ImportProgressState mState; // what the setters stored, for the next tick
};
