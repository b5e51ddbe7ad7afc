#include "presets/documentation/thrdPopulatePresetList.h"

#include "common/modAppGlobals.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"

thrdPopulatePresetList::thrdPopulatePresetList(Inputs inputs) : mInputs(std::move(inputs)) {}

thrdPopulatePresetList::~thrdPopulatePresetList() { StopAndWait(); }

void thrdPopulatePresetList::ThreadRun_PopulateListByPreset()
{
    mPresetListEntries.clear();
    SQLiteDatabase& db = *mInputs.db;
    const QString sql = QStringLiteral("SELECT PresetType, PresetID, PresetName FROM PresetData WHERE PresetType = ? "
                                       "GROUP BY PresetID ORDER BY PresetIDNumber");
    auto stmt = db.Prepare(sql);
    auto rs = stmt ? stmt->SQLSelect({mInputs.presetType}) : nullptr;
    if (!rs) {
        modAppGlobals::WriteDebugLog(QStringLiteral("ERROR SQLSelect : ") + sql + QStringLiteral(" Message: ")
                                     + db.ErrorMessage());
        return;
    }
    const int64_t count = rs->RecordCount();
    SetProgressValue(0, count);
    auto documented = db.Prepare(QStringLiteral("SELECT rowID FROM PresetData_PresetInfo WHERE PresetType = ? AND PresetID = ?"));
    int64_t done = 0;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        Checkpoint();
        const QString type = rs->IdxField(1)->StringValue();
        const QString id = rs->IdxField(2)->StringValue();
        const QString name = rs->IdxField(3)->StringValue();
        bool listed = true;
        if (mInputs.onlyUsedPresets)
            listed = mInputs.isPresetUsed && mInputs.isPresetUsed(type, id, name);
        if (listed && mInputs.undocumentedPresets) {
            // A failed look-up counts the preset as undocumented.
            auto found = documented ? documented->SQLSelect({type, id}) : nullptr;
            listed = !found || found->RecordCount() < 1;
        }
        if (listed)
            mPresetListEntries.push_back({id, name, QString()});
        SetProgressValue(++done, count);
    }
}
