#include "imports/ma1/dlogConsoleImportProgress.h"

#include "imports/ConsoleDataOps.h"
#include "imports/IConsoleDataHost.h"
#include "imports/ImportLogSink.h"
#include "imports/ma1/MA1Text.h"
#include "imports/ma1/thrdImportMA1Devices.h"
#include "imports/ma1/thrdImportMA1Presets.h"
#include "imports/ma1/thrdImportMA1Sequence.h"
#include "platform/desktop/WindowFrame.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

dlogConsoleImportProgress::dlogConsoleImportProgress(IConsoleDataHost& host, DocContext& ctx, SequenceCheck sequenceCheck,
                                                     QWidget* parent)
    : QDialog(parent), mHost(host), mCtx(ctx), mSequenceCheck(std::move(sequenceCheck))
{
    setObjectName(QStringLiteral("dlogConsoleImportProgress"));
    setWindowTitle(QStringLiteral("Import Progess"));
    // No close, minimise or maximise box: the import ends the dialog.
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    mControls = ImportProgressControls::Create(*this, 200);
    connect(mControls.pushCancel, &QPushButton::clicked, this, &dlogConsoleImportProgress::Action_Cancel);
    connect(mControls.timrUIUpdate, &QTimer::timeout, this, &dlogConsoleImportProgress::timrUIUpdate_Action);
}

dlogConsoleImportProgress::~dlogConsoleImportProgress() = default;

bool dlogConsoleImportProgress::ProcessFileList(const QStringList& files)
{
    mFileList = files;
    if (mFileList.isEmpty())
        return mBuildTrackedCueData;
    SetTotalProgressMaximum(mFileList.size() - 1);
    StartNextThread();
    mControls.timrUIUpdate->start();
    exec();
    return mBuildTrackedCueData;
}

void dlogConsoleImportProgress::StartNextThread()
{
    if (mFilePointer > mFileList.size() - 1) {
        mFilesProcessed = true;
        return;
    }
    const int64_t index = mFilePointer++;
    const QString file = mFileList[index];
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    const QString name = QFileInfo(file).fileName();
    const MA1::FileKind kind = MA1::KindOfName(name);
    if (kind == MA1::FileKind::None)
        return;
    QString replaced;
    if (kind == MA1::FileKind::Sequence && mSequenceCheck && mSequenceCheck(name, replaced))
        return;

    static const char* const kLine1[] = {"", "GrandMA Sequence file ", "GrandMA Preset file ", "GrandMA Device file "};
    SetLine1(QLatin1String(kLine1[int(kind)]) + name + QStringLiteral(" Import"));
    SetTotalProgressValue(index);
    SetProgressValue(0);
    // Every file that is started marks the show as grandMA1 data with tracking cue
    // data, whatever its kind: its thread stores them with the file's first rows.
    DocContext ctx = mCtx;
    ctx.consoleDataFormat = 1;
    ctx.consoleControlType = QStringLiteral("tracking");
    auto start = [&](MA1ImportThread& thread) {
        if (mImportedFileName)
            thread.RecordFileName(*mImportedFileName);
        return thread.ProcessFile(file, ctx);
    };
    bool started = false;
    switch (kind) {
    case MA1::FileKind::Sequence:
        mSequenceThread = std::make_unique<thrdImportMA1Sequence>(&mState);
        mSequenceThread->ReplaceSequence(replaced);
        started = start(*mSequenceThread);
        if (!started)
            mSequenceThread.reset();
        break;
    case MA1::FileKind::Presets:
        mPresetThread = std::make_unique<thrdImportMA1Presets>(&mState);
        started = start(*mPresetThread);
        if (!started)
            mPresetThread.reset();
        break;
    case MA1::FileKind::Devices:
        mDeviceThread = std::make_unique<thrdImportMA1Devices>(&mState);
        started = start(*mDeviceThread);
        if (!started)
            mDeviceThread.reset();
        break;
    case MA1::FileKind::None: break;
    }
}

void dlogConsoleImportProgress::UpdateDialogUI()
{
    mControls.Show(mState);
    update();
}

void dlogConsoleImportProgress::timrUIUpdate_Action()
{
    UpdateDialogUI();
    CheckThreads();
}

namespace {

// A file told in a box of its own: named only, so that the run's box of
// several files names the files its sentences are of.
ImportRunEnd namedOnly(const ImportRunEnd& end)
{
    ImportRunEnd named;
    named.file = end.file;
    return named;
}

} // namespace

void dlogConsoleImportProgress::fileFinished(MA1ImportThread& thread, bool presets)
{
    thread.Wait();
    // The file's console went in with its rows, or, none of them stored, the
    // show's rows stay under the console they were, or none.
    mHost.TakeShowsConsole(mCtx);
    // A file kept out as one before it was is told once: a full disk would
    // give the same box for every file of the run. The log names each.
    auto toldBefore = [this](const QString& box) {
        if (mKeptOutBoxes.contains(box))
            return true;
        mKeptOutBoxes << box;
        return false;
    };
    if (const QString& reason = thread.KeptOutReason(); !reason.isEmpty()) {
        if (!toldBefore(ConsoleDataOps::FileKeptOutMessage(reason)))
            mControls.TellFileKeptOut(reason);
        mRunEnd.Add(namedOnly(thread.RunEnd()));
    } else if (const QString& refusal = thread.ConsoleRefusal(); !refusal.isEmpty()) {
        if (!toldBefore(ConsoleDataOps::ConsoleKeptOutMessage(refusal)))
            mControls.TellConsoleKeptOut(refusal);
        mRunEnd.Add(namedOnly(thread.RunEnd()));
    } else {
        mRunEnd.Add(thread.RunEnd());
        if (const QString refusal = thread.NothingStoredReason(); !refusal.isEmpty())
            mNothingStoredReason = refusal;
    }
    mStoredRows = mStoredRows || thread.StoredRows();
    if (!thread.Stored())
        return;
    if (presets)
        mHost.BuildPresetTypeArray();
}

void dlogConsoleImportProgress::CheckThreads()
{
    // A box or the sequence question asked from here runs its own event
    // loop, in which the timer (started again after a box) ticks: such a
    // tick would take the next file, or end the import, under the question.
    if (mClosing || mChecking)
        return;
    const QScopedValueRollback<bool> checking(mChecking, true);
    if (mDeviceThread && mDeviceThread->IsThreadFinished()) {
        fileFinished(*mDeviceThread, false);
        mDeviceThread.reset();
        if (!mUserCancelled)
            StartNextThread();
    }
    if (mPresetThread && mPresetThread->IsThreadFinished()) {
        fileFinished(*mPresetThread, true);
        mPresetThread.reset();
        if (!mUserCancelled)
            StartNextThread();
    }
    if (mSequenceThread && mSequenceThread->IsThreadFinished()) {
        fileFinished(*mSequenceThread, false);
        mSequenceThread.reset();
        mBuildTrackedCueData = true;
        if (!mUserCancelled)
            StartNextThread();
    }
    if (mDeviceThread || mPresetThread || mSequenceThread)
        return;
    if (mUserCancelled) {
        mClosing = true;
        mControls.timrUIUpdate->stop();
        tellRunEnd();
        // A cancelled import hands the import log only its cancel line.
        ConsoleDataOps::TellImportCancelled(*mCtx.log);
        finish();
        return;
    }
    if (!mFilesProcessed) {
        StartNextThread();
        return;
    }
    mClosing = true;
    mControls.timrUIUpdate->stop();
    tellRunEnd();
    handOverLog();
    finish();
}

void dlogConsoleImportProgress::tellRunEnd()
{
    if (mRunEnd.IsEmpty()) {
        if (!mNothingStoredReason.isEmpty())
            mControls.TellNothingStored(mNothingStoredReason);
        return;
    }
    // A run of several files names the files the show holds none of.
    if (mStoredRows || (mRunEnd.SeveralFiles() && !mRunEnd.Lines().isEmpty()))
        mControls.TellRunEnd(mRunEnd);
    else
        mControls.TellNothingStored(mRunEnd.reason);
}

void dlogConsoleImportProgress::handOverLog()
{
    // As one text that is not an error: a log that keeps only import errors takes none of it.
    mCtx.log->LogText(mState.LogTextSoFar(), false);
}

void dlogConsoleImportProgress::finish()
{
    UpdateDialogUI();
    accept();
}

void dlogConsoleImportProgress::Action_Cancel()
{
    if (mDeviceThread)
        mDeviceThread->CancelThread();
    if (mPresetThread)
        mPresetThread->CancelThread();
    if (mSequenceThread)
        mSequenceThread->CancelThread();
    mUserCancelled = true;
}

void dlogConsoleImportProgress::closeEvent(QCloseEvent* event)
{
    if (!mClosing) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
