#include "imports/ma2/thrdImportMA2Sequence.h"

#include "cues/CCueList_Cue.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "imports/ConsoleDataOps.h"
#include "imports/CueRowsUnit.h"
#include "imports/ma2/MA2ParseSession.h"
#include "records/cues/CCueData.h"

#include <QHash>
#include <utility>
#include <vector>

QString thrdImportMA2Sequence::ImportingLine(const QString& displayName) const
{
    return QStringLiteral("Importing Sequence file: ") + displayName;
}

modMA2::ParseStatus thrdImportMA2Sequence::Parse(const QString& text)
{
    SetProgressTextLine2(QStringLiteral("Importing..."));
    return modMA2::MA2_ProcessSequence(mSession, text);
}

modMA2::ParseStatus thrdImportMA2Sequence::ParseFile(const QByteArray& bytes)
{
    SetProgressTextLine2(QStringLiteral("Importing..."));
    return modMA2::MA2_ProcessSequence(mSession, bytes);
}

template <class Record>
bool thrdImportMA2Sequence::saveRow(Record& record, const QString& errorPrefix, QStringList* errors)
{
    // Inside the unit's level a refused row is the class's to count; outside
    // one the frame's save counts it itself.
    const bool inLevel = mCtx.db->TransactionOwnedByThisThread();
    if (saveRecord(record, errorPrefix, errors))
        return true;
    if (inLevel)
        RowRefused(record.ErrorMessage().isEmpty() ? mCtx.db->ErrorMessage() : record.ErrorMessage());
    return false;
}

bool thrdImportMA2Sequence::saveCueData(CCueData& record)
{
    record.ChangeDatabase(mCtx.db, QStringLiteral("CueData"));
    record.OptimiseProperties();
    // Its lines follow the cue lists' count line, as the cue data is saved after them.
    return saveRow(record, QStringLiteral("Cue Data Save Object Error: "), &mCueDataErrors);
}

int64_t thrdImportMA2Sequence::Save()
{
    mCueListCount = 0;
    mRemovalRefused = false;
    mTakenBack = false;
    const auto& lists = mSession.mCueListItems;
    const auto& data = mSession.mCueDataItems;
    // Named for what the file's one commit holds, as the lines that tell a
    // refused commit name it.
    const QString rowsStep = lists.empty()  ? QStringLiteral("the cue data")
                             : data.empty() ? QStringLiteral("the cue lists")
                                            : QStringLiteral("the cue lists and cue data");
    const QString removalStep = QStringLiteral("the removal of the old rows");
    CueRowsUnit unit(mCtx.db, KeptRows(),
                     mReplaced.isEmpty()             ? QString()
                     : lists.empty() && data.empty() ? removalStep
                                                     : removalStep + QStringLiteral(" with ") + rowsStep);
    if (!mReplaced.isEmpty()) {
        QString error;
        if (!ConsoleDataOps::RemoveImportedSequence(mCtx, mReplaced, error)) {
            unit.TakeBack();
            mRemovalRefused = true;
            LogText(QStringLiteral("Import conflict - Delete Error: ") + error, true);
            KeepFileOut(error);
            return 0;
        }
        NoteReplacesRows();
    }
    if (lists.empty() && data.empty()) {
        unit.End();
        return 0;
    }
    // The cue lists and their cue data are one level, released into the unit
    // once both are written: released after the cue lists alone, the unit
    // would count them as taken before their data (none brought yet) and
    // commit the removal with them, so that a show refusing every cue data
    // row kept the file's cue lists without it and lost the old ones.
    CueLedger& cues = unit.Cues();
    const auto entryOf = [](const std::vector<int64_t>& entries, size_t i) { return i < entries.size() ? entries[i] : 0; };
    const auto elementKey = [](const QString& sequenceID, const QString& cueNumber, int64_t entry) {
        return sequenceID + QChar(0) + cueNumber + QChar(0) + QString::number(entry);
    };
    // The Parts each cue element brought a row of, the first first: a data
    // row goes with its element's row of its own Part, else with the
    // element's first row, which stands for the cue.
    QHash<QString, QStringList> partsOf;
    SQLiteTransaction level(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
    if (!lists.empty()) {
        SetProgressTextLine2(QStringLiteral("Saving Cue Lists..."));
        for (size_t i = 0; i < lists.size(); ++i) {
            const auto& cue = lists[i];
            if (!cue)
                continue;
            cue->ChangeDatabase(mCtx.db, QStringLiteral("CueList"));
            const bool stored = saveRow(*cue, QStringLiteral("Cue List Save Object Error: "), nullptr);
            if (stored)
                ++mCueListCount;
            const int64_t entry = entryOf(mSession.mCueListEntries, i);
            partsOf[elementKey(cue->SequenceID, cue->CueNumber, entry)] << cue->Part;
            // No data of the cue is written yet: a refused row has none to take out.
            cues.CueRow(*mCtx.db, CueKey(cue->SequenceID, cue->CueNumber, cue->Part, entry), stored);
        }
    }
    int64_t count = 0;
    int64_t leftOut = 0;
    if (!data.empty()) {
        SetProgressTextLine2(QStringLiteral("Saving Cue Data..."));
        SetProgressMaximum(int64_t(data.size()) - 1);
        SetProgressValue(0);
        for (size_t i = 0; i < data.size(); ++i) {
            if (const auto& record = data[i]) {
                const int64_t entry = entryOf(mSession.mCueDataEntries, i);
                const QStringList parts = partsOf.value(elementKey(record->SequenceID, record->CueNumber, entry));
                const QString part = parts.isEmpty() || parts.contains(record->Part) ? record->Part : parts.first();
                const CueKey key(record->SequenceID, record->CueNumber, part, entry);
                // The data of a cue whose row the show refused would stand
                // without its cue: it is left out with it, and counted.
                if (cues.Refused(key)) {
                    cues.DataLeftOut();
                    ++leftOut;
                } else {
                    const bool stored = saveCueData(*record);
                    cues.DataRow(key, stored, stored ? mCtx.db->LastRowID() : 0);
                    if (stored)
                        ++count;
                }
            }
            SetProgressValue(int64_t(i));
        }
    }
    if (leftOut > 0)
        KeptRows().RowsRefused(leftOut, KeptRows().RefusedRowsReason());
    // Its line follows the cue lists' count line with the rows' own.
    KeptImportRows::Landed landed = KeptImportRows::Landed::Stored;
    if (data.empty())
        landed = commitTable(level, QStringLiteral("Cue List Commit Error : "), rowsStep, nullptr, &unit, mCueListCount);
    else
        landed = commitTable(level, QStringLiteral("Cue Data Commit Error : "), rowsStep, &mCueDataErrors, &unit,
                             mCueListCount + count);
    const CueRowsUnit::Ended ended = unit.End();
    // A commit the show lost holds none of the rows the counts would name.
    if (landed == KeptImportRows::Landed::Lost) {
        mCueListCount = 0;
        count = 0;
    }
    if (ended == CueRowsUnit::Ended::TakenBack) {
        // The rows the show took went out with the unit: none of the file is held.
        KeptRows().RowsRefused(mCueListCount + count, KeptRows().RefusedRowsReason());
        mTakenBack = true;
        mCueListCount = 0;
        count = 0;
        KeepOut();
    } else if (ended == CueRowsUnit::Ended::Committed && unit.Landed() != KeptImportRows::Landed::Stored) {
        LogText(QStringLiteral("Cue List Commit Error : ") + KeptRows().Refusal(), true);
    }
    return count;
}

void thrdImportMA2Sequence::LogCountLines(int64_t count)
{
    if (mRemovalRefused)
        return;
    LogCountText(QStringLiteral("Cues Added : ") + QString::number(mCueListCount));
    for (const QString& line : std::exchange(mCueDataErrors, {}))
        LogText(line, true);
    LogCountText(CountLine(count));
    // A new sequence replaces no cue rows that could be kept.
    if (mTakenBack)
        LogText(QStringLiteral("ERROR - ") + CueRowsUnit::TakenBackText(!mReplaced.isEmpty()), true);
}

QString thrdImportMA2Sequence::CountLine(int64_t count) const
{
    return QStringLiteral("Channel Cues Added : ") + QString::number(count);
}

void thrdImportMA2Sequence::Clear()
{
    mCueDataErrors.clear();
    mSession.MA2_ClearCueListItems();
    mSession.MA2_ClearCueDataItems();
}
