#pragma once

#include "common/ImportProgressState.h"
#include "imports/ImportProgressControls.h"

#include <QDialog>
#include <QString>
#include <memory>

// What the two progress dialogs of the streaming Vx76 import share: the
// console imports' progress layout, the state the setters store into and the
// 500 ms timer that shows it and then polls the worker. The close box is the
// worker's cancel: the dialog asks it to stop and closes only once it has
// ended, so nothing reads a result the worker is still writing.
class dlogVx76StreamProgress : public QDialog {
    Q_OBJECT
public:
    explicit dlogVx76StreamProgress(const QString& title, QWidget* parent = nullptr);

    void SetLine1(const QString& text) { mState->SetLine1(text); }
    void SetProgressMaximum(int64_t n) { mState->SetProgressMaximum(n); }
    void SetProgressValue(int64_t n) { mState->SetProgressValue(n); }
    // The dialog's own log text: every call adds one line.
    void LogText(const QString& text) { mState->LogText(text); }
    QString LogTextSoFar() const { return mState->LogTextSoFar(); }
    const std::shared_ptr<ImportProgressState>& State() const { return mState; }

    void UpdateDialogUI();
    // Runs the worker's end steps once it has finished; the timer calls it.
    virtual void CheckThread() = 0;

    // Minutes since the start ticks, as the timing lines show them.
    static QString ElapsedMinutes(int64_t startTicks);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Asks the worker to stop; true when one is still running.
    virtual bool cancelWorker() = 0;
    // Waits for the worker to end.
    virtual void waitForWorker() = 0;
    // Shows and polls until CheckThread closes the dialog.
    void runModal();

    std::shared_ptr<ImportProgressState> mState = std::make_shared<ImportProgressState>();
    ImportProgressControls mControls;
};
