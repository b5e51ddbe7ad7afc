#include "mainwindow/AnalysisLinks.h"

#include "commands/IDocumentWindow.h"
#include "common/progress/dlogImportProgress.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"
#include "platform/prompts/Prompts.h"
#include "presets/analysis/RedundentMovesThread.h"
#include "presets/analysis/UnusedPresetThread.h"
#include "presets/analysis/dlogAnalysisSelection.h"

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

// Follows a running job on the window until it ends, in the shared progress
// dialog. The timer keeps the job alive, so a window that drops its reference
// still gets every line; it has no parent, so a window closing during the
// search (which stops the job) still has its dialog closed.
template <class Job>
void follow(windMain& window, std::shared_ptr<Job> job)
{
    auto* timer = new QTimer;
    QPointer<windMain> target(&window);
    QPointer<dlogImportProgress> dialog = dlogImportProgress::ImplicitInstance();
    dialog->pushCancel()->setEnabled(true);
    dialog->show();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, target, dialog, job] {
        const bool done = job->IsDone();
        if (target)
            for (const QString& line : job->Input().log->Take())
                target->LogImportText(line, true);
        if (dialog) {
            const auto progress = job->GetProgress();
            dialog->SetLine1(progress.fields.value(QStringLiteral("Line1")).toString());
            dialog->SetLine2(progress.fields.value(QStringLiteral("Line2")).toString());
            dialog->SetLine3(progress.fields.value(QStringLiteral("Line3")).toString());
            dialog->SetTotalProgressMaximum(progress.fields.value(QStringLiteral("TotalMaximum")).toLongLong());
            dialog->SetTotalProgressValue(progress.fields.value(QStringLiteral("Total")).toLongLong());
            dialog->SetProgressMaximum(progress.maximum);
            dialog->SetProgressValue(progress.value);
            dialog->UpdateDialogUI();
        }
        if (!done && target)
            return;
        timer->stop();
        timer->deleteLater();
        if (dialog)
            dialog->close();
        if (!target)
            return;
        if (job->GetState() == WorkerThread::State::EndedWithError)
            Prompts::instance().MsgBox(job->ErrorMessage());
        else if (job->GetState() == WorkerThread::State::Finished && !job->Aborted())
            target->UserActionDispatch(QStringLiteral("Toolbutton ImportLog"));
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
    follow(window, job);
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
    follow(window, job);
    return true;
}

void FollowSearch(windMain& window, std::shared_ptr<RedundentMovesThread> job) { follow(window, std::move(job)); }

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
