#include "imports/ma2/thrdImportMA2Effects.h"

#include "db/SQLiteTransaction.h"
#include "imports/CMA2_EffectLine.h"
#include "imports/ma2/CMA2_Effect.h"
#include "imports/ma2/CMA2_EffectData.h"
#include "imports/ma2/MA2ParseSession.h"

#include <tuple>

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
    // Each array in a transaction of its own; only the effects are counted
    // and named in the log.
    auto section = [this](const auto& records, const char* table, const char* savingText, const char* saveError,
                          const char* commitError, const char* step, const auto& saved) {
        if (records.empty())
            return;
        SetProgressTextLine2(QLatin1String(savingText));
        SQLiteTransaction transaction(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
        for (const auto& record : records) {
            if (!record)
                continue;
            record->ChangeDatabase(mCtx.db, QLatin1String(table));
            if (saveRecord(*record, QLatin1String(saveError)))
                saved(*record);
        }
        commitTable(transaction, QLatin1String(commitError), QLatin1String(step));
    };
    int64_t count = 0;
    section(mSession.mEffects, "MA2_Effect", "Saving Effects...",
            "Effect Save Object Error: ", "Effect Commit Error : ", "the effects", [&](const CMA2_Effect& effect) {
                LogText(QStringLiteral("Effect : (ID: ") + effect.Effect_Number + QStringLiteral(") ") + effect.Effect_Name);
                ++count;
            });
    section(mSession.mEffectLines, "MA2_EffectLine", "Saving Effect Lines...",
            "Effect Line Save Object Error: ", "Effect Line Commit Error : ", "the effect lines", [](const CMA2_EffectLine&) {});
    section(mSession.mEffectData, "MA2_EffectData", "Saving Effect Data...",
            "Effect Data Save Object Error: ", "Effect Data Commit Error : ", "the effect data", [](const CMA2_EffectData&) {});
    return count;
}

QString thrdImportMA2Effects::CountLine(int64_t count) const
{
    return QStringLiteral("Effects Added : ") + QString::number(count);
}

void thrdImportMA2Effects::Clear() { mSession.MA2_ClearEffects(); }
