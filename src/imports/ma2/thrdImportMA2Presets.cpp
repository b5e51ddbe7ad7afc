#include "imports/ma2/thrdImportMA2Presets.h"

#include "db/SQLiteTransaction.h"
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

void thrdImportMA2Presets::RemoveReplaced()
{
    const QString type = presetType();
    // The snapshot describes the presets of the type as they were before this
    // import: it goes in with their removal, so a type the show takes none of
    // the file's presets of keeps the snapshot of the import before.
    const auto snapshot = [this, type] {
        if (mCtx.buildPresetTypeLastImport)
            mCtx.buildPresetTypeLastImport(mCtx.db, type);
    };
    removeConflicting(QStringLiteral("PresetData"),
                      QStringLiteral("Import Presets conflict - Deleting Preset Data for - ") + type,
                      QStringLiteral("Preset Import Error - Deleting conflicted preset type. Error : "),
                      QStringLiteral("PresetType = ?"), {type}, QString(), snapshot);
}

int64_t thrdImportMA2Presets::Save()
{
    const auto& records = mSession.mPresetDataItems;
    if (records.empty())
        return 0;
    SetProgressTextLine2(QStringLiteral("Saving Preset Data..."));
    SetProgressMaximum(int64_t(records.size()) - 1);
    SetProgressValue(0);
    SQLiteTransaction transaction(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
    int64_t count = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        if (const auto& record = records[i]) {
            record->ChangeDatabase(mCtx.db, QStringLiteral("PresetData"));
            record->OptimiseProperties();
            if (saveKindRecord(*record, QStringLiteral("the presets"), QStringLiteral("Preset Save Object Error: "),
                               &transaction))
                ++count;
        }
        SetProgressValue(int64_t(i));
    }
    // A commit the show lost holds none of the rows the count would name.
    if (commitKindTable(transaction, count > 0, QStringLiteral("Preset Data Commit Error : "), QStringLiteral("the presets"),
                        count)
        == KeptImportRows::Landed::Lost)
        count = 0;
    return count;
}

QString thrdImportMA2Presets::CountLine(int64_t count) const
{
    return QStringLiteral("Presets Added : ") + QString::number(count);
}

void thrdImportMA2Presets::Clear() { mSession.MA2_ClearPresetItems(); }
