// The UUID fills of the Patch, PresetData and CueData rows that the show
// upgrade to version 10 runs (part of the ShowDBTools module).

#include "common/KE_UUID.h"
#include "common/modAppGlobals.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBQuery.h"
#include "db/upgrade/DBUpgrade.h"
#include "db/upgrade/ShowDBToolsUpgradeSteps.h"
#include "db/upgrade/ShowUpgradeStep.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

namespace ShowDBTools {

namespace {

struct FillTexts {
    const char* table;
    const char* namingColumn; // names a row in its log line
    bool namedByNumber;       // the naming column read as a whole number
    const char* rowLine;      // ahead of the name in the per-row line
    const char* boxHeading;
    const char* logStart;
    const char* qualifiedName;
};

constexpr FillTexts kPatch{
    "Patch", "Channel", true, "Patch Channel: ", "Patch Update Error !", "Patch Update error : ", "ShowDBTools.UpdatePatchUUID"};
constexpr FillTexts kPresetData{"PresetData",
                                "PresetID",
                                false,
                                "PresetData Preset: ",
                                "PresetData Update Error !",
                                "PresetData Update error : ",
                                "ShowDBTools.UpdatePresetDataUUID"};
constexpr FillTexts kCueData{"CueData",
                             "CueNumber",
                             false,
                             "CueData Cue: ",
                             "CueData Update Error !",
                             "CueData Update error : ",
                             "ShowDBTools.UpdateCueDataUUID"};

void log(const QString& line) { modAppGlobals::WriteDebugLog(line, true); }

struct RowToFill {
    int64_t rowID;
    QString name;
};

// A select that failed: the table may be missing (logged, nothing to fill), or
// lack a column the fill reads or writes, which cannot be had for a row it holds.
void explainFailedSelect(SQLiteDatabase& db, const QString& table, const QString& sql, const QStringList& columns)
{
    const QString line = ShowDBQuery::SelectErrorLine(db, sql);
    if (DBUpgrade::TableExists(db, table)) {
        const QStringList missing = DBUpgrade::MissingColumns(db, table, columns);
        if (!missing.isEmpty()) {
            if (DBUpgrade::TableHasRows(db, table))
                throw NilObjectException(table + QLatin1Char('.') + missing.first());
            return;
        }
    }
    log(line);
}

// Gives a new UUID to every row, whatever its UUID held. The rows are collected
// in one narrow walk (CueData rows are wide and many) and written after it, one
// column each, inside one savepoint. Each row gets its line before its write;
// failed writes and a failed commit are collected and reported in one box and
// one log line, and answer false. When SQLite has ended the chain's transaction
// the rows left are not written (they would land outside it): the collected
// messages are reported and the step is ended. A raised failure undoes the
// savepoint.
bool fillUUIDs(const FillTexts& t)
{
    try {
        auto db = ShowDBQuery::RequireShowDB();
        const SQLiteDatabase::Level level = db->InnermostLevel();
        const QString table = QLatin1String(t.table);
        const QString uuid = QStringLiteral("UUID");
        const QString sql = QStringLiteral("SELECT rowID, ") + QLatin1String(t.namingColumn) + QStringLiteral(", UUID FROM ")
                            + table + QStringLiteral(" ORDER BY rowID");
        std::vector<RowToFill> rows;
        const bool read = db->SelectEach(sql, {}, [&](const SQLiteRow& row) {
            rows.push_back(
                {row.Integer(0), t.namedByNumber ? QString::number(DBUpgrade::RowInteger(row, 1)) : DBUpgrade::RowText(row, 1)});
            return true;
        });
        if (!read) {
            // Logged under the whole-row select the narrow one stands for.
            explainFailedSelect(*db, table, QStringLiteral("SELECT * FROM ") + table, {QLatin1String(t.namingColumn), uuid});
            return true;
        }
        if (rows.empty())
            return true;

        const QString eol = fw::EndOfLine();
        QString errors;
        const auto ended = [&] { return DBUpgrade::TransactionEnded(*db, level); };
        ShowUpgradeStep::Batch batch(*db);
        if (!batch.Began()) {
            errors += db->ErrorMessage() + eol;
        } else {
            for (const RowToFill& r : rows) {
                log(QLatin1String(t.rowLine) + r.name + QStringLiteral(" UUID Updated."));
                if (db->UpdateRowColumns(table, {uuid}, {KE_UUID::GetUUID()}, r.rowID))
                    continue;
                errors += db->ErrorMessage() + eol;
                if (ended())
                    break;
            }
            if (!ended() && !batch.Commit(false))
                errors += batch.CommitError() + eol;
        }
        if (errors.isEmpty())
            return true;
        Prompts::instance().MsgBox(QLatin1String(t.boxHeading) + eol + errors);
        log(QLatin1String(t.logStart) + errors);
        DBUpgrade::RequireTransaction(*db, level);
        return false;
    } catch (const DBUpgrade::TransactionEndedException&) {
        throw; // the step that runs the fill reports the end of the chain's transaction
    } catch (OrvException& e) {
        e.setMessage(QLatin1String(t.qualifiedName));
        throw;
    }
}

} // namespace

bool UpdatePatchUUID() { return fillUUIDs(kPatch); }

bool UpdatePresetDataUUID() { return fillUUIDs(kPresetData); }

bool UpdateCueDataUUID() { return fillUUIDs(kCueData); }

} // namespace ShowDBTools
