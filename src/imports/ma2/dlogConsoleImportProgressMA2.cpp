#include "imports/ma2/dlogConsoleImportProgressMA2.h"

#include "imports/ImportPrompts.h"

#include "imports/ConsoleDataOps.h"
#include "imports/DocContext.h"
#include "imports/IConsoleDataHost.h"
#include "imports/ma2/MA2ExportFiles.h"
#include "imports/ma2/MA2ParseSession.h"
#include "imports/ma2/thrdImportMA2Effects.h"
#include "imports/ma2/thrdImportMA2FixtureTypes.h"
#include "imports/ma2/thrdImportMA2Forms.h"
#include "imports/ma2/thrdImportMA2Groups.h"
#include "imports/ma2/thrdImportMA2Layers.h"
#include "imports/ma2/thrdImportMA2Presets.h"
#include "imports/ma2/thrdImportMA2Sequence.h"
#include "imports/ma2/thrdImportMA2Timecode.h"
#include "platform/prompts/Prompts.h"
#include "platform/text/FwText.h"

#include <QFileInfo>
#include <QTimer>
#include <optional>

namespace {

struct ExportKind {
    const char* type;
    const char* prefix;
    std::unique_ptr<thrdImportMA2Frame> (*make)(modMA2::MA2ParseSession&, const DocContext&, modMA2::MA2ImportProgress*);
};

template <class Thread>
std::unique_ptr<thrdImportMA2Frame> makeThread(modMA2::MA2ParseSession& session, const DocContext& ctx,
                                               modMA2::MA2ImportProgress* progress)
{
    return std::make_unique<Thread>(session, ctx, progress);
}

const ExportKind kKinds[] = {
    {"Sequence", "grandMA2 Sequence file ", &makeThread<thrdImportMA2Sequence>},
    {"Preset", "grandMA2 Preset file ", &makeThread<thrdImportMA2Presets>},
    {"Patch", "grandMA2 Patch file ", &makeThread<thrdImportMA2Layers>},
    {"FixtureType", "grandMA2 Fixture Type file ", &makeThread<thrdImportMA2FixtureTypes>},
    {"Group", "grandMA2 Group file ", &makeThread<thrdImportMA2Groups>},
    {"Form", "grandMA2 Form file ", &makeThread<thrdImportMA2Forms>},
    {"Effect", "grandMA2 Effect file ", &makeThread<thrdImportMA2Effects>},
    {"Timecode", "grandMA2 Timecode file ", &makeThread<thrdImportMA2Timecode>},
};

} // namespace

dlogConsoleImportProgressMA2::dlogConsoleImportProgressMA2(IConsoleDataHost& host, DocContext& ctx, QWidget* parent)
    : MultiFileImportProgressDialog(host, ctx, 200, parent)
{
    setObjectName(QStringLiteral("dlogConsoleImportProgressMA2"));
    setWindowTitle(QStringLiteral("Import Progess"));
}

dlogConsoleImportProgressMA2::~dlogConsoleImportProgressMA2()
{
    mThread.reset(); // joins a thread still running before the session goes
}

bool dlogConsoleImportProgressMA2::ProcessFileList(const QStringList& files)
{
    mFileList = files;
    if (mFileList.isEmpty())
        return mBuildTrackedCueData;
    mProgress.state.SetTotalProgressMaximum(mFileList.size() - 1);
    mSession
        = std::make_unique<modMA2::MA2ParseSession>(mCtx.db, &mProgress, std::make_shared<modMA2::ProductionInfoWriter>(mCtx));
    mSession->MA2_ClearAllData();
    mSession->MA2_ModuleInitilse(&mProgress);
    StartNextThread();
    mControls.timrUIUpdate->start();
    exec();
    mThread.reset();
    mSession->MA2_ClearAllData();
    return mBuildTrackedCueData;
}

bool dlogConsoleImportProgressMA2::ImportThreadRunning() const { return mThread && !mThread->IsThreadFinished(); }

bool dlogConsoleImportProgressMA2::SequenceIsInDatabase(const QString& sequenceID)
{
    if (!modMA2::SequenceIsInShow(mCtx.db, sequenceID))
        return false;
    if (!mYesToAllSequenceReplace) {
        const Prompts::Button answer = ImportPrompts::AskToReplaceSequence(sequenceID, this, true);
        if (answer == Prompts::Button::Cancel)
            return true;
        if (answer == Prompts::Button::Alternate)
            mYesToAllSequenceReplace = true;
    }
    // The sequence's thread removes the old rows with the file's own, in one
    // unit: removed here, they would be gone when the show then took none of
    // the file's cue data. Their lines are told here once the thread's removal
    // went in.
    mReplacedSequenceLines.clear();
    for (const QString& table : ConsoleDataOps::ImportedSequenceTables(mCtx.db, sequenceID))
        mReplacedSequenceLines << QStringLiteral("----------------------------------")
                               << QStringLiteral("Import Sequence conflict - Deleting sequence (") + table + QStringLiteral(") ")
                                      + sequenceID;
    mReplacedSequence = sequenceID;
    return false;
}

void dlogConsoleImportProgressMA2::StartNextThread()
{
    // Stopped while a file is typed and while the replace question is open.
    mControls.timrUIUpdate->stop();
    if (mFilePointer >= mFileList.size() || ImportThreadRunning()) {
        mFilesProcessed = true;
        mControls.timrUIUpdate->start();
        return;
    }
    const QString path = mFileList[mFilePointer];
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        QString label;
        // The show file the export names goes in with the file's rows.
        std::optional<QString> showFileName;
        const QString type = modMA2::DeterminMA2FileType(
            path, label, [this](const QString& text, bool isError) { mProgress.LogText(text, isError); },
            [&showFileName](const QString& name) { showFileName = name; });
        for (const ExportKind& kind : kKinds) {
            if (type != QLatin1String(kind.type))
                continue;
            const bool sequence = type == QLatin1String("Sequence");
            mReplacedSequence.clear();
            mReplacedSequenceLines.clear();
            if (sequence && !label.isEmpty() && SequenceIsInDatabase(label))
                break;
            mProgress.state.SetLine1(QLatin1String(kind.prefix) + QFileInfo(path).fileName() + QStringLiteral(" Import"));
            mProgress.state.SetTotalProgressValue(mFilePointer);
            mProgress.state.SetProgressValue(0);
            // The worker's copy carries the console the import makes the show's.
            DocContext workerCtx = mCtx;
            workerCtx.consoleDataFormat = 4;
            workerCtx.consoleControlType = QStringLiteral("tracking");
            mThread = kind.make(*mSession, workerCtx, &mProgress);
            if (sequence)
                static_cast<thrdImportMA2Sequence&>(*mThread).ReplaceSequence(mReplacedSequence);
            mThread->HoldRemovalLines(mReplacedSequenceLines);
            if (showFileName)
                mThread->RecordShowFileName(*showFileName);
            mThreadIsSequence = sequence;
            // Every started file marks the show as the console's: the worker
            // stores the console with the file's first rows.
            mThread->ProcessFile(path);
            break;
        }
    }
    ++mFilePointer;
    mControls.timrUIUpdate->start();
}

void dlogConsoleImportProgressMA2::UpdateDialogUI()
{
    mControls.Show(mProgress.state);
    update();
}

void dlogConsoleImportProgressMA2::TakeFinishedWorker()
{
    if (!mThread || !mThread->IsThreadFinished())
        return;
    mThread->Wait();
    // The file's console went in with its rows, or, none of them stored, the
    // show's rows stay under the console they were, or none: the window takes
    // what the show holds.
    mHost.TakeShowsConsole(mCtx);
    if (!mThread->KeptOutReason().isEmpty())
        mControls.TellFileKeptOut(mThread->KeptOutReason());
    else if (!mThread->ConsoleRefusal().isEmpty())
        mControls.TellConsoleKeptOut(mThread->ConsoleRefusal());
    // What of the file the show did not take is told with the other files',
    // once the run has ended. Every file is added, by its name: a box that
    // tells several names the file each sentence is of.
    const ImportRunEnd& end = mThread->RunEnd();
    mRunEnd.Add(end);
    if (!end.IsEmpty() || mThread->NothingStored()) {
        mRunLostRows = true;
        if (!end.reason.isEmpty() && !mRunReasons.contains(end.reason))
            mRunReasons << end.reason;
    }
    mRunStoredRows = mRunStoredRows || mThread->StoredRows();
    if (mThreadIsSequence)
        mBuildTrackedCueData = true;
    mThread.reset();
    if (!mUserCancelled)
        StartNextThread();
}

void dlogConsoleImportProgressMA2::WriteLog()
{
    // A cancelled run leaves only its cancel notice in the import log.
    if (mUserCancelled) {
        mProgress.TakeLines();
        return;
    }
    // The collected lines are one entry that is no error: a log of errors
    // only leaves all of them out.
    QString text;
    for (const auto& line : mProgress.TakeLines())
        text += line.text + fw::EndOfLine();
    mCtx.log->LogText(text, false);
}

void dlogConsoleImportProgressMA2::tellRunEnd()
{
    if (!mRunLostRows)
        return;
    ImportRunEnd end = mRunEnd;
    end.reason = mRunReasons.join(fw::EndOfLine());
    // A run of which the show holds nothing is as it was: told as a file
    // nothing of which is stored, as each file's log says (a run of several
    // files names those).
    if (!mRunStoredRows && (!end.SeveralFiles() || end.Lines().isEmpty()))
        mControls.TellNothingStored(end.reason);
    else
        mControls.TellRunEnd(end);
}

void dlogConsoleImportProgressMA2::Finish()
{
    tellRunEnd();
    mHost.MakeShowDocumentDirty();
    accept();
}

void dlogConsoleImportProgressMA2::CancelWorker()
{
    if (mThread)
        mThread->CancelThread();
}
