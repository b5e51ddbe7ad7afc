#include "mainwindow/AnalysisLinks.h"

#include "commands/IDocumentWindow.h"
#include "common/progress/dlogImportProgress.h"
#include "common/progress/windImportLog.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/FwProgressBar.h"
#include "presets/analysis/RedundentMovesThread.h"
#include "presets/analysis/UnusedPresetThread.h"
#include "presets/analysis/dlogAnalysisSelection.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace AnalysisLinks {

namespace {

constexpr int kFlushMs = 100;

bool searchRunning(const windMain& window)
{
    for (const auto& job : {window.RedundantMoveSearchThread(), window.UnusedPresetSearchThread()})
        if (job && !job->IsDone())
            return true;
    return false;
}

AnalysisJobInput inputFor(windMain& window)
{
    AnalysisJobInput input;
    input.show = window.ShowDB();
    return input;
}

// What a job last reported to its progress dialog.
struct ReportedProgress {
    QString line1, line2, line3;
    qint64 totalMaximum = 0, total = 0, maximum = 0, value = 0;

    static ReportedProgress Of(const WorkerThread::Progress& progress)
    {
        ReportedProgress r;
        r.line1 = progress.fields.value(QStringLiteral("Line1")).toString();
        r.line2 = progress.fields.value(QStringLiteral("Line2")).toString();
        r.line3 = progress.fields.value(QStringLiteral("Line3")).toString();
        r.totalMaximum = progress.fields.value(QStringLiteral("TotalMaximum")).toLongLong();
        r.total = progress.fields.value(QStringLiteral("Total")).toLongLong();
        r.maximum = progress.maximum;
        r.value = progress.value;
        return r;
    }
};

// Passes on what changed since the last tick. The shared dialog is taken
// afresh for it: when the user closed it mid-search, this opens a new one in
// its initial state, which shows only what the job reports from now on.
QPointer<dlogImportProgress> reportChanges(const ReportedProgress& last, const ReportedProgress& now)
{
    const bool changed = now.line1 != last.line1 || now.line2 != last.line2 || now.line3 != last.line3
                         || now.totalMaximum != last.totalMaximum || now.total != last.total || now.maximum != last.maximum
                         || now.value != last.value;
    if (!changed)
        return nullptr;
    dlogImportProgress* dialog = dlogImportProgress::ImplicitInstance();
    if (now.maximum != last.maximum)
        dialog->progProgressBar()->SetMaximum(now.maximum);
    if (now.value != last.value)
        dialog->progProgressBar()->SetValue(double(now.value));
    if (now.totalMaximum != last.totalMaximum)
        dialog->progTotalProgressBar()->SetMaximum(now.totalMaximum);
    if (now.total != last.total)
        dialog->progTotalProgressBar()->SetValue(double(now.total));
    if (now.line1 != last.line1)
        dialog->textLine1()->setText(now.line1);
    if (now.line2 != last.line2)
        dialog->textLine2()->setText(now.line2);
    if (now.line3 != last.line3)
        dialog->textLine3()->setText(now.line3);
    return dialog;
}

// Follows a running job on the window until it ends, in the shared progress
// dialog. The timer keeps the job alive, so a window that drops its reference
// still gets every line; it has no parent, so a window closing during the
// search (which stops the job) still has its dialog closed.
template <class Job>
void follow(windMain& window, std::shared_ptr<Job> job, const QString& where)
{
    auto* timer = new QTimer;
    QPointer<windMain> target(&window);
    // The search's first step: both bars busy, Cancel on, the dialog shown.
    struct Followed {
        QPointer<dlogImportProgress> shown; // the dialog this search last reported to
        ReportedProgress last;
    };
    auto followed = std::make_shared<Followed>();
    followed->shown = dlogImportProgress::ImplicitInstance();
    followed->shown->progProgressBar()->SetMaximum(0);
    followed->shown->progTotalProgressBar()->SetMaximum(0);
    followed->shown->pushCancel()->setEnabled(true);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, target, followed, job, where] {
        const bool done = job->IsDone();
        if (target)
            for (const QString& line : job->Input().log->Take())
                target->LogImportText(line, false);
        const ReportedProgress now = ReportedProgress::Of(job->GetProgress());
        if (QPointer<dlogImportProgress> dialog = reportChanges(followed->last, now))
            followed->shown = dialog;
        followed->last = now;
        if (!done && target)
            return;
        timer->stop();
        timer->deleteLater();
        // Closes the open dialog only: one the user closed is not opened again to be closed.
        if (followed->shown && followed->shown->isVisible())
            followed->shown->close();
        if (!target)
            return;
        // A search that failed raises its failure here, where nothing catches it.
        if (job->GetState() == WorkerThread::State::EndedWithError) {
            if (const std::exception_ptr error = job->Error())
                EventGuard::Run(where, [&error] { std::rethrow_exception(error); });
        } else if (job->GetState() == WorkerThread::State::Finished && !job->Aborted())
            windImportLog::ImplicitInstance()->DisplayLog();
    });
    timer->start(kFlushMs);
}

template <class Dialog>
QVariant showSelection(windMain& window, bool presetTypes)
{
    Dialog* dialog = Dialog::ImplicitInstance();
    QPointer<windMain> target(&window);
    dialog->SetStarter([target, presetTypes](const QStringList& types, const QStringList& sequences) {
        if (!target)
            return false;
        return presetTypes ? StartUnusedPresets(*target, types, sequences) : StartRedundantMoves(*target, sequences);
    });
    dialog->show();
    return QVariant(true);
}

} // namespace

bool StartRedundantMoves(windMain& window, const QStringList& sequences)
{
    if (searchRunning(window) || !window.ShowDB())
        return false;
    AnalysisJobInput input = inputFor(window);
    input.sequences = sequences;
    auto job = std::make_shared<RedundentMovesThread>(input);
    window.SetRedundantMoveSearchThread(job);
    job->Start();
    follow(window, job, QStringLiteral("RedundentMovesThread.Run"));
    return true;
}

bool StartUnusedPresets(windMain& window, const QStringList& presetTypes, const QStringList& sequences)
{
    if (searchRunning(window) || !window.ShowDB())
        return false;
    AnalysisJobInput input = inputFor(window);
    input.presetTypes = presetTypes;
    input.sequences = sequences;
    auto job = std::make_shared<UnusedPresetThread>(input);
    window.SetUnusedPresetSearchThread(job);
    job->Start();
    follow(window, job, QStringLiteral("UnusedPresetThread.Run"));
    return true;
}

void FollowSearch(windMain& window, std::shared_ptr<RedundentMovesThread> job)
{
    follow(window, std::move(job), QStringLiteral("RedundentMovesThread.Run"));
}

void Install()
{
    // Cancel in the shared progress dialog stops whichever searches the
    // current show holds.
    dlogImportProgress::SetSearchAbortFlagsQuery([] {
        dlogImportProgress::AbortFlags flags;
        auto* window = dynamic_cast<windMain*>(IDocumentWindow::Current());
        if (!window)
            return flags;
        if (auto job = std::dynamic_pointer_cast<UnusedPresetThread>(window->UnusedPresetSearchThread()))
            flags.push_back(job->Input().abortOperation);
        if (auto job = std::dynamic_pointer_cast<RedundentMovesThread>(window->RedundantMoveSearchThread()))
            flags.push_back(job->Input().abortOperation);
        return flags;
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogRedundantMoves"), [](windMain& window, const QVariantList&) {
        return showSelection<dlogRedundantMoves>(window, false);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogPresetUse"), [](windMain& window, const QVariantList&) {
        return showSelection<dlogPresetUse>(window, true);
    });
}

} // namespace AnalysisLinks
