#include "imports/ImportRunEnd.h"
#include "imports/ma3/dlogConsoleImportProgressMA3.h"

#include "common/modAppGlobals.h"
#include "common/progress/windDeletingSeqData.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "imports/ConsoleDataOps.h"
#include "imports/DocContext.h"
#include "imports/IConsoleDataHost.h"
#include "imports/ImportProgressControls.h"
#include "imports/ReplacedKinds.h"
#include "imports/ma3/MA3_XML.h"
#include "imports/ma3/thrdImportMA3.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/FwProgressBar.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kSeparator = QStringLiteral("----------------------------------");

bool hasRows(SQLiteDatabase& db, const QString& sql, const QVariantList& values)
{
    const auto statement = db.Prepare(sql);
    if (!statement)
        throw DatabaseException(sql + QStringLiteral(" - ") + db.ErrorMessage());
    const auto rs = statement->SQLSelect(values);
    return rs && rs->RecordCount() > 0;
}

// One table's rows of an object the user agreed to replace; false, with the
// reason, when the show refused the statement.
bool removeRows(SQLiteDatabase& db, const QString& sql, const QVariantList& values, QString& error)
{
    const auto statement = db.Prepare(sql);
    if (statement && statement->SQLExecute(values))
        return true;
    error = db.ErrorMessage();
    return false;
}

} // namespace

dlogConsoleImportProgressMA3::dlogConsoleImportProgressMA3(IConsoleDataHost& host, DocContext& ctx, QWidget* parent)
    : MultiFileImportProgressDialog(host, ctx, 150, parent), mProgress(std::make_shared<MA3ImportProgress>())
{
    setObjectName(QStringLiteral("dlogConsoleImportProgressMA3"));
    setWindowTitle(QStringLiteral("Import Progess"));
    WindowFrame::Fixed(this, QSize(500, 214));
    for (QWidget* w : {static_cast<QWidget*>(mControls.textLine1), static_cast<QWidget*>(mControls.textLine2),
                       static_cast<QWidget*>(mControls.textLine3), static_cast<QWidget*>(mControls.progTotalProgressBar),
                       static_cast<QWidget*>(mControls.progProgressBar)})
        w->resize(460, 20);
    mControls.pushCancel->move(400, 174);
}

dlogConsoleImportProgressMA3::~dlogConsoleImportProgressMA3()
{
    mImportThread.reset(); // joins a thread still running
}

bool dlogConsoleImportProgressMA3::ProcessFileList(const QStringList& files)
{
    mFileList = files;
    if (mFileList.isEmpty())
        return mBuildTrackedCueData;
    mProgress->SetTotalProgressMaximum(mFileList.size() - 1);
    mRun.StartImport(mCtx.db);
    mControls.timrUIUpdate->start();
    StartNextThread();
    exec();
    mImportThread.reset();
    mRun.EndImport();
    return mBuildTrackedCueData;
}

bool dlogConsoleImportProgressMA3::ImportThreadRunning() const { return mImportThread && !mImportThread->ThreadFinished(); }

dlogConsoleImportProgressMA3::Answer dlogConsoleImportProgressMA3::askReplace(const QString& message, const QString& explanation)
{
    Prompts::Dialog d;
    d.icon = Prompts::Icon::Caution;
    d.message = message;
    d.explanation = explanation;
    d.actionCaption = QStringLiteral("OK");
    d.alternateCaption = QStringLiteral("Yes to All");
    d.alternateVisible = true;
    d.cancelVisible = true;
    d.parent = this;
    const Prompts::Button answer = Prompts::instance().ShowDialog(d);
    if (answer == Prompts::Button::Action)
        return Answer::Replace;
    if (answer == Prompts::Button::Alternate)
        return Answer::ReplaceAll;
    return Answer::Keep;
}

bool dlogConsoleImportProgressMA3::SequenceIsInDatabase(const CMA3XMLAnalysisInfo* info)
{
    if (!info)
        return false;
    const QString name = info->FirstNodeDataName;
    const QString guid = info->FirstNodeDataGUID;
    QString number, fileName;
    MA3_XML::IsSequenceFile(info->FileName, number, fileName);
    // The key the sequence's saver will write, so the old rows are found by it.
    if (MA3_XML::NumberAttributeCounts(info->DataVersionAsInteger) && !info->FirstNodeDataNumber.isEmpty())
        number = info->FirstNodeDataNumber;
    const QString label = "(" + number + ") " + name;
    if (!hasRows(*mCtx.db, QStringLiteral("SELECT 1 FROM CueList WHERE SequenceID = ? LIMIT 1"), {label}))
        return false;
    if (!mYesToAllSequenceReplace) {
        const Answer answer
            = askReplace(QStringLiteral("Sequence '") + name
                             + QStringLiteral("' is already in the database. It will be replaced with this import."),
                         QStringLiteral("Cue info/photos will not be affected."));
        if (answer == Answer::Keep)
            return true;
        if (answer == Answer::ReplaceAll)
            mYesToAllSequenceReplace = true;
    }
    // The notice stands while the rows go, and goes with a failure too.
    struct Notice {
        Notice() { windDeletingSeqData::ShowPainted(); }
        ~Notice() { windDeletingSeqData::CloseInstance(); }
    } notice;
    // Both tables in one step: the file's saver writes no cue data, so old cue
    // data left beside its cue list would be read as the new cues'. Its lines
    // are told where it goes in, with the file's rows.
    const std::shared_ptr<SQLiteDatabase> db = mCtx.db;
    const QVariantList cueData{name, guid};
    replaceRows(MA3ImportContext::SequenceKind(), [db, name, label, cueData](QStringList& lines, QString& reason) {
        lines << kSeparator << QStringLiteral("Import Sequence conflict - Deleting sequence (CueList) ") + name;
        if (!removeRows(*db, QStringLiteral("DELETE FROM CueList WHERE SequenceID = ?"), {label}, reason))
            return false;
        if (!hasRows(*db, QStringLiteral("SELECT 1 FROM CueData WHERE SequenceID = ? AND Console_UID = ? LIMIT 1"), cueData))
            return true;
        lines << kSeparator << QStringLiteral("Import Sequence conflict - Deleting sequence (CueData) ") + name;
        return removeRows(*db, QStringLiteral("DELETE FROM CueData WHERE SequenceID = ? AND Console_UID = ?"), cueData, reason);
    });
    return false;
}

DocContext dlogConsoleImportProgressMA3::grandMA3Console() const
{
    DocContext ctx = mCtx;
    ctx.consoleDataFormat = 7;
    ctx.consoleControlType = QStringLiteral("tracking");
    return ctx;
}

bool dlogConsoleImportProgressMA3::replaceRows(const QString& kind, const ReplacedKinds::Removal& remove)
{
    QString error;
    QStringList lines;
    if (mImportThread && mImportThread->Replaces(kind, remove, error, &lines))
        return true;
    for (const QString& line : std::as_const(lines))
        mProgress->LogText(line);
    mProgress->LogError(QStringLiteral("Import conflict - Delete Error: ") + error);
    mProgress->LogError(QStringLiteral("ERROR - ") + ConsoleDataOps::FileKeptOutText());
    mReplaceFailed = true;
    // The show's refusal gives its reason alone: the file is kept out, which
    // the box says first.
    mControls.TellFileKeptOut(error);
    return false;
}

bool dlogConsoleImportProgressMA3::StageIsInDatabase(const CMA3XMLAnalysisInfo* info)
{
    if (!info)
        return false;
    const QString name = info->FirstNodeDataName;
    if (!hasRows(*mCtx.db, QStringLiteral("SELECT 1 FROM Patch WHERE DeviceGroup = ? LIMIT 1"), {name}))
        return false;
    if (!mYesToAllStageReplace) {
        const Answer answer
            = askReplace(QStringLiteral("Stage '") + name
                             + QStringLiteral("' is already in the database. It will be replaced with this import."),
                         QStringLiteral("Rig Data/Prest Documentation data will not be affected."));
        if (answer == Answer::Keep)
            return true;
        if (answer == Answer::ReplaceAll)
            mYesToAllStageReplace = true;
    }
    const std::shared_ptr<SQLiteDatabase> db = mCtx.db;
    replaceRows(MA3ImportContext::StageKind(), [db, name](QStringList& lines, QString& reason) {
        lines << kSeparator << QStringLiteral("Import Stage conflict - Deleting Stage (Patch) ") + name;
        return removeRows(*db, QStringLiteral("DELETE FROM Patch WHERE DeviceGroup = ?"), {name}, reason);
    });
    return false;
}

bool dlogConsoleImportProgressMA3::PresetIsInDatabase(const CMA3XMLAnalysisInfo* info)
{
    if (!info || info->FirstNodeDataGUID.isEmpty())
        return false;
    const QString guid = info->FirstNodeDataGUID;
    const QString name = info->FirstNodeDataName;
    if (!hasRows(*mCtx.db, QStringLiteral("SELECT 1 FROM PresetData WHERE Console_UID = ? LIMIT 1"), {guid}))
        return false;
    if (!mYesToAllPresetReplace) {
        const Answer answer
            = askReplace(QStringLiteral("Preset '") + name
                             + QStringLiteral("' is already in the database. It will be replaced with this import."),
                         QStringLiteral("Rig Data/Prest Documentation data will not be affected."));
        if (answer == Answer::Keep)
            return true;
        if (answer == Answer::ReplaceAll)
            mYesToAllPresetReplace = true;
    }
    const std::shared_ptr<SQLiteDatabase> db = mCtx.db;
    replaceRows(MA3ImportContext::PresetKind(), [db, name, guid](QStringList& lines, QString& reason) {
        lines << kSeparator << QStringLiteral("Import Preset conflict - Deleting Preset ") + name;
        return removeRows(*db, QStringLiteral("DELETE FROM PresetData WHERE Console_UID = ?"), {guid}, reason);
    });
    return false;
}

void dlogConsoleImportProgressMA3::prepareThread()
{
    MA3ImportContext ctx;
    ctx.doc = grandMA3Console();
    ctx.progress = mProgress;
    ctx.hasFixtureTypeNames = mRun.HasFixtureTypeNames();
    ctx.fixtureTypeNames = mRun.FixtureTypeNames();
    mImportThread = std::make_unique<thrdImportMA3>(std::move(ctx));
}

void dlogConsoleImportProgressMA3::importFile(const QString& path, const QString& prefix, const QString& type)
{
    const QString name = QFileInfo(path).fileName();
    mProgress->SetLine1(prefix + name + QStringLiteral(" Import"));
    mProgress->SetLine2(QString());
    mProgress->SetTotalProgressValue(mFilePointer);
    mProgress->SetProgressValue(0);
    mProgress->LogText(QStringLiteral("Reading File: ") + name + QStringLiteral(" DataType: ") + type);
    if (!mImportThread)
        prepareThread();
    mThreadFile = name;
    mThreadType = type;
    // Every imported file makes the show a grandMA3 show, once rows of it are
    // in the show: the thread stores the console with them.
    mImportThread->ProcessFile(path);
}

void dlogConsoleImportProgressMA3::StartNextThread()
{
    // Stopped while a file is classified and while a replace question is open.
    mControls.timrUIUpdate->stop();
    if (mFilePointer >= mFileList.size() || ImportThreadRunning()) {
        mFilesProcessed = true;
        mControls.timrUIUpdate->start();
        return;
    }
    const QString path = mFileList[mFilePointer];
    const QString name = QFileInfo(path).fileName();
    mReplaceFailed = false;
    QString number, typeName;
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        // A file gone from the disk is passed over.
    } else if (MA3_XML::IsFixtureTypeFile(name, number, typeName)) {
        mProgress->SetLine1(QStringLiteral("grandMA3 Fixture Type file ") + name + QStringLiteral(" Import"));
        mProgress->SetLine2(QStringLiteral("Reading Fixture Type"));
        mProgress->SetTotalProgressValue(mFilePointer);
        mProgress->SetProgressValue(0);
        mRun.AddFixtureTypeName(number, typeName);
        mProgress->LogText(QStringLiteral("Reading File: ") + name + QStringLiteral(" DataType: Fixture Type"));
        modAppGlobals::WriteDebugLog(name + QStringLiteral(" MA3 FileData = Fixture Type"), true);
    } else if (const auto info = MA3_XML::DetermineMA3XMLFileData(path); !info) {
        mProgress->LogText(name + QStringLiteral(" is not a grandMA3 XML file."));
    } else {
        const QString type = info->FirstNodeDataType;
        modAppGlobals::WriteDebugLog(QStringLiteral("MA3 FileData = ") + type, true);
        const QString conflictLine = QStringLiteral("File: ") + name + QStringLiteral(" DataType: ") + type
                                     + QStringLiteral(" - Not imported (conflict ignored)");
        if (!info->ImportSupported) {
            mProgress->LogText(QStringLiteral("XML File: ") + name + QStringLiteral(" of type ") + type
                               + QStringLiteral(" is not currently supported for import."));
            mProgress->SetLine1(QStringLiteral("grandMA3 ") + type + QStringLiteral(" File: ") + name);
            mProgress->SetLine2(QStringLiteral("Skipping as import for this data is not supported."));
            mProgress->SetTotalProgressValue(mFilePointer);
            mProgress->SetProgressMaximum(0);
            mProgress->SetProgressValue(0);
        } else if (QString refusal; !ConsoleDataOps::ShowTakesConsole(grandMA3Console(), refusal)) {
            // Before the file's conflict step: a show that will not take the
            // console its rows go in with keeps the file out, nothing removed.
            mProgress->LogText(QStringLiteral("Reading File: ") + name + QStringLiteral(" DataType: ") + type);
            mProgress->LogError(QStringLiteral("ERROR - ") + ConsoleDataOps::ConsoleKeptOutText());
            mProgress->LogError(QStringLiteral("ERROR - ") + refusal);
            mControls.TellConsoleKeptOut(refusal);
        } else if (type == QLatin1String("Sequence")) {
            prepareThread();
            if (!info->FirstNodeDataName.isEmpty() && SequenceIsInDatabase(info.get()))
                mProgress->LogText(conflictLine);
            else if (!mReplaceFailed)
                importFile(path, QStringLiteral("grandMA3 Sequence file "), type);
        } else if (type == QLatin1String("Preset")) {
            if (!mLastPresetImportUpdated) {
                mProgress->SetLine1(QStringLiteral("grandMA3 updating last imported preset database"));
                mProgress->SetProgressValue(0);
                mProgress->LogText(QStringLiteral("Updating last imported preset database"));
                if (mCtx.buildPresetLastImport)
                    mCtx.buildPresetLastImport(mCtx.db);
                mLastPresetImportUpdated = true;
            }
            prepareThread();
            if (!info->FirstNodeDataName.isEmpty() && mRun.ShowHasPresetData() && PresetIsInDatabase(info.get()))
                mProgress->LogText(conflictLine);
            else if (!mReplaceFailed)
                importFile(path, QStringLiteral("grandMA3 Preset file "), type);
        } else if (type == QLatin1String("Stage")) {
            prepareThread();
            if (!info->FirstNodeDataName.isEmpty() && StageIsInDatabase(info.get()))
                mProgress->LogText(conflictLine);
            else if (!mReplaceFailed)
                importFile(path, QStringLiteral("grandMA3 Patch Stage file "), type);
        }
        // A file kept, or kept out, leaves its thread unstarted, and the
        // removal that waited in it undone.
        if (mImportThread && mImportThread->GetState() == WorkerThread::State::NotStarted)
            mImportThread.reset();
    }
    ++mFilePointer;
    mControls.timrUIUpdate->start();
}

void dlogConsoleImportProgressMA3::UpdateDialogUI()
{
    mControls.Show(mProgress->state);
    // A file whose progress is still 0 shows the activity indicator.
    if (mProgress->state.ProgressValue() == 0)
        mControls.progProgressBar->SetMaximum(0);
    update();
}

void dlogConsoleImportProgressMA3::TakeFinishedWorker()
{
    if (!mImportThread || !mImportThread->ThreadFinished())
        return;
    mImportThread->Wait();
    // A cancel or a failed read ends the file without a word of its own; a failure
    // the run has no handling for is reported at once, as an error, so even a log
    // of errors only shows it.
    if (mImportThread->FailedUncaught())
        mCtx.log->LogText(QStringLiteral("File: ") + mThreadFile + QStringLiteral(" - ") + mImportThread->ErrorMessage(), true);
    if (mThreadType == QLatin1String("Sequence") && mImportThread->StoredRows())
        mBuildTrackedCueData = true;
    // The file's console went in with its rows, or, none of them stored, the
    // show's rows stay under the console they were, or none: the window takes
    // what the show holds.
    mHost.TakeShowsConsole(mCtx);
    if (!mImportThread->ConsoleRefusal().isEmpty())
        mControls.TellConsoleKeptOut(mImportThread->ConsoleRefusal());
    else if (mImportThread->NothingStored())
        mControls.TellNothingStored(mImportThread->NothingStoredReason());
    else
        mControls.TellRunEnd(mImportThread->RunEnd());
    mImportThread.reset();
}

void dlogConsoleImportProgressMA3::WriteLog()
{
    // The collected text is no error report, but for the lines that say what
    // of a file the show did not take: a log of errors only keeps those.
    mCtx.log->LogCollected(mProgress->Lines());
}

void dlogConsoleImportProgressMA3::CancelWorker()
{
    if (mImportThread)
        mImportThread->CancelImport();
}
