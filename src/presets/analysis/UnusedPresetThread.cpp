/*
 * Searches the chosen sequences for preset names and logs the candidates left over. For each type
 * Run loads the distinct names and numbers as candidates, then goes through the sequences and
 * removes a candidate once IsPresetNamedInSequence finds its name, so later sequences have fewer
 * to test. Cancel is read after each candidate, and a stop request ends Run before the next one.
 */
#include "presets/analysis/UnusedPresetThread.h"

#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QElapsedTimer>
#include <vector>

namespace {

constexpr int kSlots = 100;

struct Candidate {
    QString name;
    int64_t number;
};

} // namespace

// Asks the database for one row of the sequence that has the name in one of its 100 preset
// columns. The tests share the parameter ?1, so the name is bound once however many columns there
// are. Only the name is compared, not the preset type. A database error comes back through failed,
// apart from the result.
bool UnusedPresetThread::IsPresetNamedInSequence(SQLiteDatabase& db, const QString& presetName, const QString& sequence,
                                                 bool& failed)
{
    QStringList tests;
    for (int n = 1; n <= kSlots; ++n)
        tests << QStringLiteral("ParameterPreset%1 = ?1").arg(n);
    bool found = false;
    failed = !db.SelectEach(
        QStringLiteral("SELECT 1 FROM CueData WHERE SequenceID = ?2 AND (") + tests.join(QStringLiteral(" OR "))
            + QStringLiteral(") LIMIT 1"),
        [&](SQLiteBinder& b) {
            b.Text(0, presetName);
            b.Text(1, sequence);
        },
        [&](const SQLiteRow&) {
            // One hit is enough, so the callback asks for no more rows.
            found = true;
            return false;
        });
    return found;
}

void UnusedPresetThread::Run()
{
    if (!mInput.show)
        throw NilObjectException(QStringLiteral("UnusedPresetThread.Run: no show database"));
    QElapsedTimer clock;
    clock.start();
    SQLiteDatabase& db = *mInput.show;
    AnalysisLineQueue& log = *mInput.log;
    const auto aborted = [this] { return mInput.abortOperation->load(); };
    SetProgressField(QStringLiteral("Line1"), QStringLiteral("Searching for unused presets"));
    for (const QString& type : mInput.presetTypes) {
        SetProgressField(QStringLiteral("Line2"), QStringLiteral("Loading Preset data."));
        std::vector<Candidate> candidates;
        if (!db.SelectEach(
                QStringLiteral(
                    "SELECT DISTINCT PresetName, PresetIDNumber FROM PresetData WHERE PresetType = ?1 ORDER BY PresetIDNumber"),
                [&](SQLiteBinder& b) { b.Text(0, type); },
                [&](const SQLiteRow& row) {
                    candidates.push_back({row.Text(0), row.Integer(1)});
                    return true;
                }))
            Prompts::instance().MsgBox(QStringLiteral("Preset Data Database Error\n") + db.ErrorMessage());
        // Without candidates there is nothing to search for; Cancel is still read before the next
        // type.
        if (candidates.empty()) {
            if (aborted())
                break;
            continue;
        }
        SetProgressField(QStringLiteral("TotalMaximum"), qint64(mInput.sequences.size() - 1));
        for (qsizetype j = 0; j < mInput.sequences.size(); ++j) {
            const QString& sequence = mInput.sequences.at(j);
            SetProgressField(QStringLiteral("Line2"), QStringLiteral("Searching Sequence data."));
            SetProgressField(QStringLiteral("Line3"), QStringLiteral("Sequence : ") + sequence);
            // Taken before the loop, so erasing candidates does not change the bar's maximum.
            const int64_t itemMaximum = int64_t(candidates.size()) - 1;
            // The item bar keeps its value until this sequence's first candidate is done.
            SetProgressValue(GetProgress().value, itemMaximum);
            int64_t k = 0;
            // Runs from the back because erase moves later elements down: with three candidates,
            // erasing index 1 shifts only index 2, which has been tested already.
            for (size_t i = candidates.size(); i-- > 0;) {
                if (ShouldStop())
                    return;
                bool failed = false;
                const bool named = IsPresetNamedInSequence(db, candidates[i].name, sequence, failed);
                if (failed)
                    Prompts::instance().MsgBox(QStringLiteral("Cue Data Database Error\n") + db.ErrorMessage());
                if (named)
                    candidates.erase(candidates.begin() + qsizetype(i));
                SetProgressValue(k, itemMaximum);
                if (aborted())
                    break;
                ++k;
            }
            SetProgressField(QStringLiteral("Total"), qint64(j));
            if (aborted())
                break;
        }
        // Erasing keeps the order, so the lines stay sorted by PresetIDNumber. With no sequences
        // chosen, the whole list is logged.
        for (const Candidate& c : candidates)
            log.Push(type + QStringLiteral(" - ") + QString::number(c.number) + QStringLiteral(" ") + c.name
                     + QStringLiteral(" Not found in sequences."));
        if (aborted())
            break;
    }
    // The breaks above only leave the loops, so the flag is read once more here to record the
    // Cancel and leave out the timing line.
    if (aborted()) {
        mAborted.store(true);
        return;
    }
    log.Push(QStringLiteral("Processing took : ") + fw::Str(double(clock.nsecsElapsed()) / 1e9) + QStringLiteral(" Seconds"));
}
