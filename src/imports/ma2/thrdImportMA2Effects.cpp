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
    // The effects, their lines and their data make sense only together: each
    // array is a level of its own inside one commit, so a commit the show
    // refuses to the end takes all three back, and the old ones stay. Only
    // the effects are counted and named in the log.
    struct Section {
        int tried = 0;
        bool saved = false;
    };
    SQLiteTransaction effectsLevel(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
    auto section = [this](const auto& records, const char* table, const char* savingText, const char* saveError, const char* step,
                          const auto& saved) {
        Section done;
        if (records.empty())
            return done;
        SetProgressTextLine2(QLatin1String(savingText));
        SQLiteTransaction transaction(mCtx.db);
        for (const auto& record : records) {
            if (!record)
                continue;
            record->ChangeDatabase(mCtx.db, QLatin1String(table));
            ++done.tried;
            if (saveKindRecord(*record, QLatin1String(step), QLatin1String(saveError), &transaction)) {
                done.saved = true;
                saved(*record);
            }
        }
        // A level of refused rows only holds nothing: their removals were
        // taken back with each of them.
        if (transaction.IsOpen() && !(done.saved && transaction.Commit()))
            transaction.Rollback();
        return done;
    };
    int64_t count = 0;
    const Section effects = section(mSession.mEffects, "MA2_Effect", "Saving Effects...",
                                    "Effect Save Object Error: ", "the effects", [&](const CMA2_Effect& effect) {
                                        LogText(QStringLiteral("Effect : (ID: ") + effect.Effect_Number + QStringLiteral(") ")
                                                + effect.Effect_Name);
                                        ++count;
                                    });
    bool saved = effects.saved;
    // The lines and data of effects the show took none of would stand without
    // their effects, and would take the old effects with them: they follow
    // the effects out.
    if (effects.tried == 0 || effects.saved) {
        saved = section(mSession.mEffectLines, "MA2_EffectLine", "Saving Effect Lines...",
                        "Effect Line Save Object Error: ", "the effect lines", [](const CMA2_EffectLine&) {})
                    .saved
                || saved;
        saved = section(mSession.mEffectData, "MA2_EffectData", "Saving Effect Data...",
                        "Effect Data Save Object Error: ", "the effect data", [](const CMA2_EffectData&) {})
                    .saved
                || saved;
    }
    commitKindTable(effectsLevel, saved, QStringLiteral("Effect Commit Error : "), QStringLiteral("the effects"));
    return count;
}

QString thrdImportMA2Effects::CountLine(int64_t count) const
{
    return QStringLiteral("Effects Added : ") + QString::number(count);
}

void thrdImportMA2Effects::Clear() { mSession.MA2_ClearEffects(); }
