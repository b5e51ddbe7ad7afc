#include "imports/ma2/thrdImportMA2Effects.h"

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

int64_t thrdImportMA2Effects::Save()
{
    const std::tuple<const char*, const char*, const char*> conflicts[]
        = {{"MA2_Effect", "Import Effects conflict - Deleting Effects.",
            "Effect Import Error - Deleting conflicted Effect. Error : "},
           {"MA2_EffectLine", "Import Effect Lines conflict - Deleting Effect Lines.",
            "Effect Line Import Error - Deleting conflicted Effect Line. Error : "},
           {"MA2_EffectData", "Import Effect Data conflict - Deleting Effects Data",
            "Effect Data Import Error - Deleting conflicted Effect Data. Error : "}};
    for (const auto& [table, line, error] : conflicts) {
        if (tableHasRows(QLatin1String(table))) {
            LogText(QLatin1String(line));
            deleteAllRows(QLatin1String(table), QLatin1String(error));
        }
    }
    int64_t count = 0;
    if (!mSession.mEffects.empty())
        SetProgressTextLine2(QStringLiteral("Saving Effects..."));
    for (const auto& effect : mSession.mEffects) {
        if (!effect)
            continue;
        effect->ChangeDatabase(mCtx.db, QStringLiteral("MA2_Effect"));
        saveRecord(*effect, QStringLiteral("Effect Save Object Error: "));
        LogText(QStringLiteral("Effect : (ID: ") + effect->Effect_Number + QStringLiteral(") ") + effect->Effect_Name);
        ++count;
    }
    if (!mSession.mEffectLines.empty())
        SetProgressTextLine2(QStringLiteral("Saving Effect Lines..."));
    for (const auto& line : mSession.mEffectLines) {
        if (!line)
            continue;
        line->ChangeDatabase(mCtx.db, QStringLiteral("MA2_EffectLine"));
        saveRecord(*line, QStringLiteral("Effect Line Save Object Error: "));
    }
    if (!mSession.mEffectData.empty())
        SetProgressTextLine2(QStringLiteral("Saving Effect Data..."));
    for (const auto& data : mSession.mEffectData) {
        if (!data)
            continue;
        data->ChangeDatabase(mCtx.db, QStringLiteral("MA2_EffectData"));
        saveRecord(*data, QStringLiteral("Effect Data Save Object Error: "));
    }
    return count;
}

QString thrdImportMA2Effects::CountLine(int64_t count) const
{
    return QStringLiteral("Effects Added : ") + QString::number(count);
}

void thrdImportMA2Effects::Clear() { mSession.MA2_ClearEffects(); }
