/*
 * Gives rows that lack a UUID a new one by walking a record set and writing row by row with Edit,
 * a field change and Update. The universe repair opens no transaction of its own and gathers its
 * failures for one message box. The preset repair works inside a single transaction and reports
 * failures only to the debug log, so its count stands only once the commit has succeeded.
 */
#include "db/ShowDBToolsRepair.h"

#include "common/modAppGlobals.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"

namespace ShowDBTools {

namespace {

void log(const QString& line) { modAppGlobals::WriteDebugLog(line, true); }

} // namespace

void UpdateUniverseUUID()
{
    ShowDBQuery::Renamed("ShowDBTools.UpdateUniverseUUID", [] {
        auto db = ShowDBQuery::RequireShowDB();
        QString errors;
        auto rs = db->SQLSelect(QStringLiteral("SELECT * FROM Universes"));
        if (rs) {
            for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext()) {
                // The select takes the whole table, so this test is what keeps a row that already
                // has a UUID from being edited.
                if (!ShowDBQuery::RequireField(*rs, QStringLiteral("UUID")).StringValue().isEmpty())
                    continue;
                rs->Edit();
                ShowDBQuery::RequireField(*rs, QStringLiteral("UUID")).SetStringValue(ShowDBQuery::NewRowUUID());
                log(QStringLiteral("Universe: ")
                    + QString::number(ShowDBQuery::RequireField(*rs, QStringLiteral("UniverseID")).IntegerValue())
                    + QStringLiteral(" UUID Updated."));
                // The message is fetched at once, before the next row's write can replace it on
                // the same connection. The loop then goes on with the remaining rows.
                if (!rs->Update())
                    errors += db->ErrorMessage() + fw::EndOfLine();
            }
        }
        if (!errors.isEmpty()) {
            Prompts::instance().MsgBox(QStringLiteral("Universe Update Error !") + fw::EndOfLine() + errors);
            log(QStringLiteral("Universe Update error : ") + errors);
        }
    });
}

int64_t RepairPresetInfoUUIDs()
{
    // Selected before the transaction begins, so a show with nothing to repair never opens one.
    auto rs = ShowDBSelect(QStringLiteral("SELECT * FROM PresetData_PresetInfo WHERE (UUID IS NULL OR UUID='')"));
    if (!ShowDBQuery::HasRows(rs))
        return 0;
    auto db = ShowDBQuery::RequireShowDB();
    // The guard rolls the repair back when anything below raises.
    SQLiteTransaction tx(db);
    if (!tx.Began()) {
        log(QStringLiteral("RepairPresetInfoUUIDs - could not begin: ") + db->ErrorMessage());
        return 0;
    }
    int64_t written = 0;
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext()) {
        rs->Edit();
        ShowDBQuery::RequireField(*rs, QStringLiteral("UUID")).SetStringValue(ShowDBQuery::NewRowUUID());
        ShowDBQuery::RequireField(*rs, QStringLiteral("PresetType")).SetStringValue(QStringLiteral("Recovered"));
        log(QStringLiteral("Preset Info missing UUID Updated."));
        // A failed row does not end the repair: with five rows and one failed write, the other
        // four are committed and 4 is returned.
        if (rs->Update())
            ++written;
        else
            log(QStringLiteral("RepairPresetInfoUUIDs - write failed: ") + db->ErrorMessage());
    }
    if (!tx.Commit()) {
        log(QStringLiteral("RepairPresetInfoUUIDs - commit failed: ") + db->ErrorMessage());
        return 0;
    }
    return written;
}

} // namespace ShowDBTools
