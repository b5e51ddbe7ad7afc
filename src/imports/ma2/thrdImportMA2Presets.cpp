#include "imports/ma2/thrdImportMA2Presets.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "imports/ma2/MA2ParseSession.h"
#include "records/presets/CPresetData.h"

QString thrdImportMA2Presets::presetType() const { return modMA2::MA2_GetPresetTypeFromFileName(DisplayName()); }

QString thrdImportMA2Presets::ImportingLine(const QString& displayName) const
{
    return QStringLiteral("Importing Preset file: ") + presetType() + QStringLiteral(" - ") + displayName;
}

modMA2::ParseStatus thrdImportMA2Presets::Parse(const QString& text)
{
    SetProgressTextLine2(QStringLiteral("Importing..."));
    return modMA2::MA2_ProcessPresets(mSession, text, presetType());
}

int64_t thrdImportMA2Presets::Save()
{
    const QString type = presetType();
    // Inside the import's guard, so a refused import leaves the last snapshot too.
    if (mCtx.buildPresetLastImport) {
        mCtx.buildPresetLastImport(mCtx.db);
        requireOpenTransaction();
    }
    auto existing = mCtx.db->Prepare(QStringLiteral("SELECT 1 FROM PresetData WHERE PresetType = ? LIMIT 1"));
    auto rs = existing ? existing->SQLSelect({type}) : nullptr;
    if (!rs)
        throw DatabaseException(QStringLiteral("Preset Import Error - Deleting conflicted preset type. Error : ")
                                + mCtx.db->ErrorMessage());
    if (rs->RecordCount() > 0) {
        LogText(QStringLiteral("Import Presets conflict - Deleting Preset Data for - ") + type);
        auto remove = mCtx.db->Prepare(QStringLiteral("DELETE FROM PresetData WHERE PresetType = ?"));
        if (!remove || !remove->SQLExecute({type}))
            throw DatabaseException(QStringLiteral("Preset Import Error - Deleting conflicted preset type. Error : ")
                                    + mCtx.db->ErrorMessage());
    }
    const auto& records = mSession.mPresetDataItems;
    if (records.empty())
        return 0;
    SetProgressTextLine2(QStringLiteral("Saving Preset Data..."));
    SetProgressMaximum(int64_t(records.size()) - 1);
    SetProgressValue(0);
    int64_t count = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        if (const auto& record = records[i]) {
            record->ChangeDatabase(mCtx.db, QStringLiteral("PresetData"));
            record->OptimiseProperties();
            saveRecord(*record, QStringLiteral("Preset Save Object Error: "));
            ++count;
        }
        SetProgressValue(int64_t(i));
    }
    return count;
}

QString thrdImportMA2Presets::CountLine(int64_t count) const
{
    return QStringLiteral("Presets Added : ") + QString::number(count);
}

void thrdImportMA2Presets::Clear() { mSession.MA2_ClearPresetItems(); }
