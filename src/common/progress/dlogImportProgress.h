#pragma once

#include "common/progress/ImportProgressState.h"

#include <QDialog>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class FwProgressBar;
class QLabel;
class QPushButton;
class QTimer;

// The shared progress dialog of the Hog 2 cue list import and the show
// analyses: three centred lines, a total bar above an item bar, and Cancel.
// At most one is open; it is visible from its creation.
//
// Two ways to drive it: a job on the main thread sets the controls itself and
// repaints; a job on a worker reports through the setters (any thread), which
// only store into the guarded state, and the opener starts timrUIUpdate, whose
// ticks copy the state to the controls (UpdateDialogUI, main thread only).
// Cancel raises the abort flags of the current show's two searches and
// leaves closing to the search it stops. Application modal, fixed size.
class dlogImportProgress : public QDialog {
public:
    // The abort flags of the current show's unused-preset and redundant-moves
    // searches (those it holds); none when no show is open.
    using AbortFlags = std::vector<std::shared_ptr<std::atomic<bool>>>;
    using AbortFlagsQuery = std::function<AbortFlags()>;
    // Installed by the show window's analysis links; empty: Cancel does nothing.
    static void SetSearchAbortFlagsQuery(AbortFlagsQuery query);

    // The open dialog, else a new, visible one in its initial state.
    static dlogImportProgress* ImplicitInstance();

    void SetLine1(const QString& text) { mState.SetLine1(text); }
    void SetLine2(const QString& text) { mState.SetLine2(text); }
    void SetLine3(const QString& text) { mState.SetLine3(text); }
    void SetProgressMaximum(int64_t maximum) { mState.SetProgressMaximum(maximum); }
    void SetTotalProgressMaximum(int64_t maximum) { mState.SetTotalProgressMaximum(maximum); }
    void SetProgressValue(int64_t value) { mState.SetProgressValue(value); }
    // Not one of this dialog's setters in the family; kept for the analyses,
    // which report their total value.
    void SetTotalProgressValue(int64_t value) { mState.SetTotalProgressValue(value); }
    // Main thread: all seven stored values to the controls, changed or not.
    void UpdateDialogUI();
    void timrUIUpdate_Action() { UpdateDialogUI(); }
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

    ImportProgressState mState; // what the setters stored, for the next tick
};
