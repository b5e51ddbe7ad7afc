#pragma once

#include "common/progress/ImportProgressState.h"
#include "imports/ImportProgressControls.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

class IConsoleDataHost;
struct DocContext;

// The modal progress window every Vx76 run (an import of either kind, the
// pre-import analysis) shows: the shared 458 x 214 layout, the stored lines,
// bars and log of a progress state, and a 500 ms timer that copies the state
// into the controls and then asks the subclass to look at its worker. The
// setters only store, so a worker may call them (or write the state it was
// handed) from its own thread; the controls change only at a tick. Return and
// Escape do nothing, and the close box is refused while the worker runs, so the
// window never goes before its worker and a modal wait never ends early. A
// subclass owns its worker, starts it from its ProcessFile and, once the
// worker has ended, stops the timer and calls Finish (after the shared end
// steps when the run changed the show).
class Vx76ProgressDialogBase : public QDialog {
    Q_OBJECT
public:
    Vx76ProgressDialogBase(const QString& objectName, const QString& title, bool cancelEnabled, QWidget* parent = nullptr);
    ~Vx76ProgressDialogBase() override;

    void SetLine1(const QString& text) { mState->SetLine1(text); }
    void SetLine2(const QString& text) { mState->SetLine2(text); }
    void SetLine3(const QString& text) { mState->SetLine3(text); }
    void SetProgressMaximum(int64_t n) { mState->SetProgressMaximum(n); }
    void SetProgressValue(int64_t n) { mState->SetProgressValue(n); }
    void SetTotalProgressMaximum(int64_t n) { mState->SetTotalProgressMaximum(n); }
    void SetTotalProgressValue(int64_t n) { mState->SetTotalProgressValue(n); }
    void LogText(const QString& text) { mState->LogText(text); }
    QString LogTextSoFar() const { return mState->LogTextSoFar(); }

    // What a worker is handed to report into; the dialog keeps it alive too.
    const std::shared_ptr<ImportProgressState>& State() const { return mState; }
    const QString& FileName() const { return mFileName; }

    // Bars' maxima and values first, then the three lines.
    void UpdateDialogUI();
    // One tick: UpdateDialogUI, then CheckThread.
    void timrUIUpdate_Action();
    virtual void CheckThread() = 0;
    virtual void pushCancel_Action() {}

    // Every timer tick of one kind of dialog shows the state it polled at the tick before.
    static constexpr int kTimerPeriodMs = 500;

protected:
    // Whether a worker was started and has not ended (the close box is refused then).
    virtual bool WorkerRunning() const = 0;
    // The close box while the worker runs: refused, unless a dialog makes it
    // its cancel (it stops and waits for the worker, then answers true).
    virtual bool CloseWhileRunning() { return false; }

    // The file's display name for the window's lines and the end steps.
    void SetFileName(const QString& path);
    // A run that could not start: the line goes to the dialog's own log and
    // the window closes without having been shown.
    void Refuse(const QString& logLine);
    void StartTimer();
    void StopTimer();
    // Shows the window modally; returns once Finish (or a refusal) closed it.
    void RunModal();
    void Finish();

    // What both imports do to the show after their worker ended: the show is
    // marked changed and the file's name recorded when the run changed it
    // (`showChanged`), the log handed to the show's import log (HandOverLog),
    // the preset snapshot built when the show has none, and the tracked cue
    // data rebuilt. A file the run refused, or one the show took none of,
    // leaves the show as it was: no change to save, and the last imported
    // file is still the one whose rows the show holds.
    void RunShowEndSteps(IConsoleDataHost& host, DocContext& ctx, bool showChanged);
    // Hands the dialog's whole log to the context's sink as one entry that is
    // no error.
    void HandOverLog(DocContext& ctx);
    // "<prefix> = <minutes> minutes." from a start tick count to now, the
    // minutes as a double in its plain text form (90 seconds give 1.5).
    static QString ElapsedMinutesLine(const QString& prefix, int64_t startTicks);

    void closeEvent(QCloseEvent* event) override;

    ImportProgressControls mControls;

private:
    std::shared_ptr<ImportProgressState> mState = std::make_shared<ImportProgressState>();
    QString mFileName;
};
