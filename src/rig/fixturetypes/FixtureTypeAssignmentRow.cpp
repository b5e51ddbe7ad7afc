/*
 * Lists the distinct pairs of fixture type and DMX mode in a show, and writes the replacements
 * chosen for them back to the fixtures. ListFixtureTypeAssignmentRows makes one row per pair and
 * prefills it when the profile library knows the type. Once the rows are edited,
 * ApplyFixtureTypeAssignments finds the fixtures of each changed row by its stored pair, then
 * updates them row by row, each in its own transaction. Both take an optional selection of UUIDs;
 * without one they cover the whole show.
 */
#include "rig/fixturetypes/FixtureTypeAssignmentRow.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "platform/text/FwText.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The selection as one bound value: any number of UUIDs, never pasted into SQL.
const QString kInSelection = QStringLiteral("UUID IN (SELECT value FROM json_each(?))");

// An empty list becomes [], which matches no fixture; that differs from an absent selection, where
// the callers leave the condition out.
QString uuidsAsJSON(const QStringList& uuids)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(uuids)).toJson(QJsonDocument::Compact));
}

// A missing database or a failed query counts as not held, just like an unknown name.
bool libraryHolds(const std::shared_ptr<SQLiteDatabase>& profileDb, const QString& name)
{
    if (!profileDb)
        return false;
    SQLitePreparedStatementPtr query = profileDb->Prepare(QStringLiteral("SELECT Name FROM FixtureProfiles WHERE Name = ?"));
    std::shared_ptr<RecordSet> rs = query ? query->SQLSelect({name}) : nullptr;
    const bool held = rs && rs->RecordCount() > 0;
    if (rs)
        rs->Close();
    return held;
}

// The slot count of the profile's lowest mode of that name; none when the
// library lacks the profile or the mode.
std::optional<int64_t> modeSlots(const std::shared_ptr<SQLiteDatabase>& profileDb, const QString& profile, const QString& mode)
{
    if (!profileDb)
        return std::nullopt;
    SQLitePreparedStatementPtr query = profileDb->Prepare(QStringLiteral("SELECT * FROM FixtureProfiles WHERE Name = ?"));
    std::shared_ptr<RecordSet> rs = query ? query->SQLSelect({profile}) : nullptr;
    std::optional<int64_t> slots;
    // Name and count share a number: a match in Control_DMXModeName3 reads Control_DMXModeChans3.
    // The first match ends the search, so of two modes with one name the lower number counts.
    if (rs && rs->RecordCount() > 0)
        for (int n = 1; n <= 20; ++n)
            if (fw::TextEquals(rs->FieldText(QStringLiteral("Control_DMXModeName%1").arg(n)), mode)) {
                // A missing count column gives 0 slots, not an empty result, so the caller then
                // writes 0.
                DatabaseField* f = rs->Field(QStringLiteral("Control_DMXModeChans%1").arg(n));
                slots = f ? f->IntegerValue() : 0;
                break;
            }
    if (rs)
        rs->Close();
    return slots;
}

// Points into the caller's rows, so a plan is valid only while that vector stays unchanged.
struct Planned {
    const FixtureTypeAssignmentRow* row;
    QString uuids; // JSON array
};

} // namespace

std::vector<FixtureTypeAssignmentRow> ListFixtureTypeAssignmentRows(const std::shared_ptr<SQLiteDatabase>& showDb,
                                                                    const std::shared_ptr<SQLiteDatabase>& profileDb,
                                                                    const std::optional<QStringList>& selection)
{
    std::vector<FixtureTypeAssignmentRow> rows;
    if (!showDb)
        return rows;
    // NULL and the empty text are one pair, as the assignment matches them.
    QString sql = QStringLiteral("SELECT DISTINCT IFNULL(FixtureType,''), IFNULL(DMXProfile,'') FROM Fixtures");
    QVariantList values;
    if (selection) {
        sql += QStringLiteral(" WHERE ") + kInSelection;
        values << uuidsAsJSON(*selection);
    }
    SQLitePreparedStatementPtr query = showDb->Prepare(sql);
    std::shared_ptr<RecordSet> rs = query ? query->SQLSelect(values) : nullptr;
    if (!rs) {
        ShowDBQuery::LogSelectError(*showDb, sql);
        return rows;
    }
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        FixtureTypeAssignmentRow row;
        // IdxField counts from 1, in the order of the SELECT.
        row.fixtureType = rs->IdxField(1)->StringValue();
        // Every row keeps its pair's mode, so that it finds exactly its fixtures.
        row.storedMode = rs->IdxField(2)->StringValue();
        row.inLibrary = libraryHolds(profileDb, row.fixtureType);
        // For a type the library lacks, current and dmxMode are not filled in; a row whose current
        // is empty is passed over when the assignments are applied.
        if (row.inLibrary) {
            row.current = row.fixtureType;
            row.dmxMode = row.storedMode;
        }
        rows.push_back(std::move(row));
    }
    rs->Close();
    return rows;
}

// Works in two passes, first planning and then writing, and reports per row: a failure adds its
// message to the errors and the remaining rows still run.
FixtureTypeAssignmentResult ApplyFixtureTypeAssignments(const std::shared_ptr<SQLiteDatabase>& showDb,
                                                        const std::shared_ptr<SQLiteDatabase>& profileDb,
                                                        const std::vector<FixtureTypeAssignmentRow>& rows,
                                                        const std::optional<QStringList>& selection, bool copyType,
                                                        const std::function<void(const QString&)>& addProfileToShow)
{
    FixtureTypeAssignmentResult result;
    if (!showDb)
        return result;

    // Every row's fixtures first: a row applied later must not take the
    // fixtures an earlier one moved to its type.
    QString find = QStringLiteral("SELECT UUID FROM Fixtures WHERE IFNULL(FixtureType,'') = ? AND IFNULL(DMXProfile,'') = ?");
    if (selection)
        find += QStringLiteral(" AND ") + kInSelection;
    const QString selected = selection ? uuidsAsJSON(*selection) : QString();
    std::vector<Planned> plan;
    for (const FixtureTypeAssignmentRow& row : rows) {
        if (row.current.isEmpty())
            continue;
        // A type the library lacks offers no mode of its own to stay on, so its
        // row is unchanged only while it carries no mode; the stored mode still
        // picks its fixtures below.
        const QString unchangedMode = row.inLibrary ? row.storedMode : QString();
        // A row with type A and stored mode M1 is skipped while it still says A and M1, but
        // planned once the mode is M2 or the type is B.
        if (fw::TextEquals(row.current, row.fixtureType) && fw::TextEquals(row.dmxMode, unchangedMode))
            continue;
        SQLitePreparedStatementPtr query = showDb->Prepare(find);
        QVariantList values{row.fixtureType, row.storedMode};
        if (selection)
            values << selected;
        std::shared_ptr<RecordSet> rs = query ? query->SQLSelect(values) : nullptr;
        // Such a row never enters the plan, so it neither calls addProfileToShow nor counts in
        // rowsBegun.
        if (!rs || rs->RecordCount() < 1)
            continue;
        QJsonArray uuids;
        for (; !rs->AfterLastRow(); rs->MoveNext())
            uuids.append(rs->IdxField(1)->StringValue());
        rs->Close();
        plan.push_back({&row, QString::fromUtf8(QJsonDocument(uuids).toJson(QJsonDocument::Compact))});
    }

    for (const Planned& p : plan) {
        const FixtureTypeAssignmentRow& row = *p.row;
        // Called before the row's transaction begins, so a later rollback of the fixtures comes
        // after this call has been made.
        if (addProfileToShow)
            addProfileToShow(row.current);
        // One statement per row: every fixture of the row takes the same values.
        QStringList set{QStringLiteral("FixtureType = ?"), QStringLiteral("DMXProfile = ?")};
        // Values are bound by position, so each addition to set needs its value appended in the
        // same step. With a front lens and a known mode the order is type, mode, lens, slots, then
        // the UUIDs.
        QVariantList values{row.current, row.dmxMode};
        const std::pair<const char*, const QString*> optional[] = {{"FrontLens", &row.frontLens},
                                                                   {"InternalLens", &row.internalLens},
                                                                   {"Bay1Option", &row.bay1Option},
                                                                   {"Bay2Option", &row.bay2Option}};
        // An empty choice leaves the fixtures' stored value alone instead of clearing it.
        for (const auto& [column, value] : optional)
            if (!value->isEmpty()) {
                set << QLatin1String(column) + QStringLiteral(" = ?");
                values << *value;
            }
        // Without a matching mode in the library the fixtures keep their old slot count.
        if (const std::optional<int64_t> slots = modeSlots(profileDb, row.current, row.dmxMode)) {
            set << QStringLiteral("NumDMXChans = ?");
            values << QVariant::fromValue<qlonglong>(*slots);
        }
        // This stores the type the fixtures had before the change, not the new one in current.
        if (copyType) {
            set << QStringLiteral("ConsoleFixtureProfile = ?");
            values << row.fixtureType;
        }
        values << p.uuids;
        const QString update
            = QStringLiteral("UPDATE Fixtures SET ") + set.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + kInSelection;

        // Counted before the transaction starts, so a refused begin counts too. Three planned rows
        // with one failed commit give 3 begun, 2 written and one error.
        ++result.rowsBegun;
        SQLiteTransaction tx(showDb);
        if (!tx.Began()) {
            result.errors << showDb->ErrorMessage();
            continue;
        }
        SQLitePreparedStatementPtr statement = showDb->Prepare(update);
        const bool written = statement && statement->SQLExecute(values);
        // The commit is tried only after a successful update; on either failure the guard undoes
        // this row alone, and rows committed earlier stay.
        if (!written || !tx.Commit()) {
            // Read before the guard rolls the row back, which clears it.
            result.errors << showDb->ErrorMessage();
            // Set only when the update went through and the commit was refused, and it stays set
            // through the rows that follow.
            result.commitRefused = result.commitRefused || (written && showDb->Refused());
            continue;
        }
        ++result.rowsWritten;
    }
    return result;
}
