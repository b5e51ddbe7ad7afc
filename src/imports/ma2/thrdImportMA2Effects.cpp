#include "imports/ma2/thrdImportMA2Effects.h"

#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "imports/CueRowsUnit.h"
#include "imports/CMA2_EffectLine.h"
#include "imports/ma2/CMA2_Effect.h"
#include "imports/ma2/CMA2_EffectData.h"
#include "imports/ma2/MA2ParseSession.h"

#include <tuple>
#include <utility>

QString thrdImportMA2Effects::ImportingLine(const QString& displayName) const
{
    return QStringLiteral("Importing Effect file - ") + displayName;
}

modMA2::ParseStatus thrdImportMA2Effects::Parse(const QString& text) { return modMA2::MA2_ProcessEffects(mSession, text); }

void thrdImportMA2Effects::RemoveReplaced()
{
    const std::tuple<const char*, const char*, const char*> conflicts[]
        = {{"MA2_Effect", "Import Effects conflict - Deleting Effects.",
            "Effect Import Error - Deleting conflicted Effect. Error : "},
           {"MA2_EffectLine", "Import Effect Lines conflict - Deleting Effect Lines.",
            "Effect Line Import Error - Deleting conflicted Effect Line. Error : "},
           {"MA2_EffectData", "Import Effect Data conflict - Deleting Effects Data",
            "Effect Data Import Error - Deleting conflicted Effect Data. Error : "}};
    for (const auto& [table, line, error] : conflicts)
        removeConflicting(QLatin1String(table), QLatin1String(line), QLatin1String(error));
}

int64_t thrdImportMA2Effects::Save()
{
    // The effects, their lines and their data make sense only together: each
    // array is a level of its own inside one commit, so a commit the show
    // refuses to the end takes all three back, and the old ones stay. A line
    // stands only with its effect and a data row only with its line, as a
    // cue's data with its cue (CueLedger, keyed by the effect's number, and by
    // it and the line's): a line of an effect the show refused, and the data
    // of a line it refused, are left out. The file's effects count as taken
    // only when the show took some of each table it wrote rows to (effects
    // without any of their lines, or lines without any of their data, would
    // replace the old effects with hollow ones); otherwise the three tables
    // are taken back whole, and the old effects stay with their lines and data.
    // Only the effects are counted and named in the log, once they stand.
    // The box counts every row of the file the show does not hold: a row
    // left out with its parent, and the rows taken back, too.
    CueLedger lines(QStringLiteral("MA2_EffectLine"));
    CueLedger data(QStringLiteral("MA2_EffectData"));
    SQLiteTransaction effectsLevel(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
    int64_t rows = 0;
    int64_t leftOutRows = 0;
    // Whether the section wrote rows, and whether the show took any.
    struct Section {
        bool written = false;
        bool stored = false;
        bool Refused() const { return written && !stored; }
    };
    auto section = [this, &rows, &leftOutRows](const auto& records, const char* table, const char* savingText,
                                               const char* saveError, const char* step, const auto& leftOut, const auto& saved) {
        Section done;
        if (records.empty())
            return done;
        SetProgressTextLine2(QLatin1String(savingText));
        SQLiteTransaction transaction(mCtx.db);
        for (const auto& record : records) {
            if (!record)
                continue;
            if (leftOut(*record)) {
                ++leftOutRows;
                continue;
            }
            record->ChangeDatabase(mCtx.db, QLatin1String(table));
            done.written = true;
            const bool stored = saveKindRecord(*record, QLatin1String(step), QLatin1String(saveError), &transaction);
            saved(*record, stored);
            if (stored) {
                done.stored = true;
                ++rows;
            }
        }
        // A level of refused rows only holds nothing: their removals were
        // taken back with each of them.
        if (transaction.IsOpen() && !(done.stored && transaction.Commit()))
            transaction.Rollback();
        return done;
    };
    const auto lineKey = [](int64_t line) { return QString::number(line); };
    int64_t count = 0;
    QStringList effectNames;
    const Section effects = section(
        mSession.mEffects, "MA2_Effect", "Saving Effects...", "Effect Save Object Error: ", "the effects",
        [](const CMA2_Effect&) { return false; },
        [&](const CMA2_Effect& effect, bool stored) {
            // No line of the effect is written yet: a refused row has none to take out.
            lines.CueRow(*mCtx.db, {effect.Effect_Number, QString()}, stored);
            if (!stored)
                return;
            effectNames << QStringLiteral("Effect : (ID: ") + effect.Effect_Number + QStringLiteral(") ") + effect.Effect_Name;
            ++count;
        });
    const Section effectLines = section(
        mSession.mEffectLines, "MA2_EffectLine", "Saving Effect Lines...", "Effect Line Save Object Error: ", "the effect lines",
        [&](const CMA2_EffectLine& line) {
            if (!lines.Refused({line.Effect_Number, QString()}))
                return false;
            // Left out with its effect, and its data with it.
            lines.DataLeftOut();
            data.CueRow(*mCtx.db, {line.Effect_Number, lineKey(line.EffectLine_Number)}, false);
            return true;
        },
        [&](const CMA2_EffectLine& line, bool stored) {
            lines.DataRow({line.Effect_Number, QString()}, stored, stored ? mCtx.db->LastRowID() : 0);
            data.CueRow(*mCtx.db, {line.Effect_Number, lineKey(line.EffectLine_Number)}, stored);
        });
    const Section effectData = section(
        mSession.mEffectData, "MA2_EffectData", "Saving Effect Data...", "Effect Data Save Object Error: ", "the effect data",
        [&](const CMA2_EffectData& datum) {
            if (!data.Refused({datum.Effect_Number, lineKey(datum.EffectData_Line)}))
                return false;
            data.DataLeftOut();
            return true;
        },
        [&](const CMA2_EffectData& datum, bool stored) {
            data.DataRow({datum.Effect_Number, lineKey(datum.EffectData_Line)}, stored, stored ? mCtx.db->LastRowID() : 0);
        });
    if (leftOutRows > 0)
        KeptRows().RowsRefused(leftOutRows, KeptRows().RefusedRowsReason());
    const bool taken = effects.stored && !effectLines.Refused() && !effectData.Refused();
    if (!taken && rows > 0) {
        // Effects without the lines, or lines without the data, they were
        // brought with: the old effects stay whole instead.
        effectsLevel.Rollback();
        KeptRows().RowsRefused(rows, KeptRows().RefusedRowsReason());
        Kinds().KeptOut(Kind());
        KeptRows().TookBack(QStringLiteral("the effects"));
        return 0;
    }
    if (commitKindTable(effectsLevel, taken, QStringLiteral("Effect Commit Error : "), QStringLiteral("the effects"), rows)
        == KeptImportRows::Landed::Lost)
        return 0;
    // Told with the rows they name: held with them while their commit waits.
    for (const QString& line : std::as_const(effectNames))
        LogCountText(line);
    return count;
}

QString thrdImportMA2Effects::CountLine(int64_t count) const
{
    return QStringLiteral("Effects Added : ") + QString::number(count);
}

void thrdImportMA2Effects::Clear() { mSession.MA2_ClearEffects(); }
