/*
 * Runs one query for the presets of a type and filters its rows one by one into the entry list.
 * Both filters are optional and a preset must pass each one that is on. Progress counts examined
 * rows, including those filtered out, so it reaches the maximum whatever is listed.
 */
#include "presets/documentation/thrdPopulatePresetList.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"

thrdPopulatePresetList::thrdPopulatePresetList(Inputs inputs) : mInputs(std::move(inputs)) {}

// The thread has to end here, while the inputs and the entry list it uses still exist; members are
// destroyed right after this body.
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
        ShowDBQuery::LogSelectError(db, sql);
        return;
    }
    const int64_t count = rs->RecordCount();
    SetProgressValue(0, count);
    const QString documentedSql = QStringLiteral("SELECT rowID FROM PresetData_PresetInfo WHERE PresetType = ? AND PresetID = ?");
    int64_t done = 0;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        Checkpoint();
        const QString type = rs->IdxField(1)->StringValue();
        const QString id = rs->IdxField(2)->StringValue();
        const QString name = rs->IdxField(3)->StringValue();
        bool listed = true;
        // Asked before the look-up below, so an unused preset costs no further query.
        if (mInputs.onlyUsedPresets)
            listed = mInputs.isPresetUsed && mInputs.isPresetUsed(type, id, name);
        if (listed && mInputs.undocumentedPresets) {
            // A failed look-up counts the preset as undocumented.
            auto documented = db.Prepare(documentedSql);
            auto found = documented ? documented->SQLSelect({type, id}) : nullptr;
            if (!found)
                ShowDBQuery::LogSelectError(db, documentedSql);
            listed = !found || found->RecordCount() < 1;
        }
        if (listed)
            mPresetListEntries.push_back({id, name, QString()});
        SetProgressValue(++done, count);
    }
}
