#include "imports/cuetext/thrdImportCueListCSV.h"

#include "commands/CommandHistory.h"
#include "common/text/modTextMeasure.h"
#include "cues/CCueList_Cue.h"
#include "cues/commands/CmdCueListRows.h"
#include "db/SQLiteDatabase.h"
#include "imports/IConsoleDataHost.h"
#include "imports/TextLineReader.h"
#include "imports/cuetext/modCueListTextImport.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <QFileInfo>

using namespace modCueListTextImport;

thrdImportCueListCSV::thrdImportCueListCSV(IConsoleDataHost* host) : mHost(host)
{
    // The thread's own starting step, kept when no options are given.
    mOptions.CueIncrement = 1.0;
}

thrdImportCueListCSV::~thrdImportCueListCSV() { StopAndWait(); }

bool thrdImportCueListCSV::ProcessFile(const QString& path, const CCueListImportOptions& options,
                                       std::shared_ptr<SQLiteDatabase> db)
{
    mFile = path;
    mOptions = options;
    mDb = std::move(db);
    if (mFile.isEmpty() || !QFileInfo::exists(mFile)) {
        // Nothing to read: the run's own two lines, and finished at once.
        SetImportLogText(QStringLiteral("----------------------------------"));
        SetImportLogText(QStringLiteral("Importing Cue List Text File FAIL - No File"));
        mThreadFinished.store(true, std::memory_order_release);
        return false;
    }
    return Start();
}

QString thrdImportCueListCSV::GetLogText() const
{
    std::lock_guard<std::mutex> lock(mLogMutex);
    return mLogString;
}

void thrdImportCueListCSV::SetImportLogText(const QString& text)
{
    std::lock_guard<std::mutex> lock(mLogMutex);
    mLogString += text + fw::EndOfLineWindows();
}

void thrdImportCueListCSV::Run()
{
    // A failure names the run.
    try {
        importFile();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("thrdImportCueListCSV.Run"));
        throw;
    }
}

void thrdImportCueListCSV::importFile()
{
    double generatedCueNumber = mOptions.StartCueNumber;
    SetImportLogText(QStringLiteral("----------------------------------"));
    if (mFile.isEmpty() || !QFileInfo::exists(mFile)) {
        SetImportLogText(QStringLiteral("Importing Cue List Text File FAIL - No File"));
        mThreadFinished.store(true, std::memory_order_release);
        return;
    }
    SetImportLogText(QStringLiteral("Importing Cue List Text File : ") + QFileInfo(mFile).fileName());
    mCmdGrp = std::make_shared<CmdGrpModifyCueList>(QStringLiteral("Cue List Text Import"));

    {
        TextLineReader counter(mFile, TextLineReader::Encoding::Utf8);
        counter.Open();
        int64_t lineCount = 0;
        QString line;
        // The reader gives an empty file one empty line; the count has none.
        if (QFileInfo(mFile).size() > 0) {
            while (counter.ReadLine(line)) {
                ++lineCount;
                Checkpoint();
            }
        }
        counter.Close();
        SetProgressMaximum(lineCount);
    }

    TextLineReader reader(mFile, TextLineReader::Encoding::Utf8);
    reader.Open();
    CueLookup lookup(mDb);
    // The show is only read until the group is applied, so one read of its
    // cues answers every record's lookup.
    lookup.LoadAll();
    int64_t recordIndex = 0;
    do {
        QString line;
        reader.ReadLine(line);
        line = ReplaceSmartQuotes(line);
        const bool heading = recordIndex == 0 && mOptions.IgnoreFirstRecord;
        if (!heading)
            importRecord(line, generatedCueNumber, lookup);
        generatedCueNumber = AdvanceGeneratedCueNumber(generatedCueNumber, mOptions, heading);
        ++recordIndex;
        SetProgressValue(recordIndex);
        Checkpoint();
    } while (!reader.AtEnd());
    reader.Close();
    mThreadFinished.store(true, std::memory_order_release);
}

void thrdImportCueListCSV::importRecord(const QString& line, double generatedCueNumber, CueLookup& lookup)
{
    const LogFn log = [this](const QString& text) { SetImportLogText(text); };
    RecordValues values;
    if (!SplitRecord(line, mOptions.DelimiterCharacter, mOptions.FieldsArray, values, log))
        return;
    if (!SettleCueAndSequence(values, mOptions, generatedCueNumber, log))
        return;
    QString found;
    int64_t rowID = -1;
    switch (lookup.Find(values[QStringLiteral("CueNumber")], values[QStringLiteral("SequenceID")], found, &rowID)) {
    case CueLookup::Result::Found: {
        // A cue that does not load is neither updated nor added.
        auto cue = lookup.LoadCue(found, rowID);
        if (cue->Error() || cue->IsNew())
            return;
        if (UpdateCue(values, *cue, log))
            mCmdGrp->AppendCommand(std::make_shared<CmdModifyCueList_Cue>(cue));
        return;
    }
    // A lookup that failed found no cue: the record is added.
    case CueLookup::Result::Failed:
    case CueLookup::Result::NotFound: {
        auto cue = std::make_shared<CCueList_Cue>(mDb, QStringLiteral("CueList"));
        if (FillNewCue(values, *cue))
            mCmdGrp->AppendCommand(std::make_shared<CmdAddCueList_Cue>(cue));
        return;
    }
    }
}

bool thrdImportCueListCSV::IsThreadFinished()
{
    if (!mThreadFinished.load(std::memory_order_acquire))
        return false;
    if (mApplied)
        return true;
    mApplied = true;
    if (GetState() != State::NotStarted)
        Wait();
    // Each command writes its own row; a refused row is the group's error
    // text, shown by the history, and the other rows stay.
    if (mCmdGrp && mCmdGrp->CommandCount() > 0)
        CommandHistory::ExecuteCommand(mCmdGrp);
    if (mHost) {
        mHost->BuildSequenceArray();
        mHost->UpdateCueListList();
        mHost->RefreshConsoleDataViews(false);
        mHost->MakeShowDocumentDirty();
    }
    return true;
}
