#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SQLiteDatabase;

// One row of the fixture type assignment list: a pair of fixture type and DMX
// mode that the rig uses, and the library type, mode, lenses and bay items
// assigned to it. The pair (fixtureType, storedMode) names the row's fixtures;
// a NULL type or mode counts as the empty text.
struct FixtureTypeAssignmentRow {
    QString fixtureType;  // column 0, "Fixture Type"
    QString current;      // column 1, "Current": the assigned library type
    QString dmxMode;      // column 2, "DMX Mode": the assigned mode
    QString storedMode;   // column 2's hidden value: the mode the fixtures have
    QString frontLens;    // column 3
    QString internalLens; // column 4
    QString bay1Option;   // column 5
    QString bay2Option;   // column 6
    // The library holds a profile of exactly this type's name (letter case
    // counts): such a row shows bold, with its own name and mode assigned;
    // any other row italic, with nothing assigned.
    bool inLibrary = false;
};

// The distinct type and mode pairs of the show's fixtures, in the order the
// database gives them; with a selection, of those fixtures only (an empty
// list names none). A failed select is logged and gives no rows.
std::vector<FixtureTypeAssignmentRow> ListFixtureTypeAssignmentRows(const std::shared_ptr<SQLiteDatabase>& showDb,
                                                                    const std::shared_ptr<SQLiteDatabase>& profileDb,
                                                                    const std::optional<QStringList>& selection);

struct FixtureTypeAssignmentResult {
    // The database's text, one per row whose write failed (that row is rolled back).
    QStringList errors;
    // Rows that began writing, and rows that were committed.
    int rowsBegun = 0;
    int rowsWritten = 0;
    // A row's commit was refused because another program reads the show: the
    // row is rolled back, and OK again once the show takes writes stores it.
    bool commitRefused = false;
};

// Writes the assignments straight into the show, outside the undo history.
// A row is skipped when nothing is assigned, or when it is assigned its own
// type and mode (letter case ignored), lenses and bays notwithstanding. The
// fixtures of every row are found before anything is written, so a row
// never takes fixtures an earlier row gave its type. Each row with fixtures
// has the assigned type copied into the show (addProfileToShow), then is
// written in a transaction of its own: type and mode, the lenses and bay
// items that are not empty, the slot count of the library's lowest mode of
// that name (kept when there is none) and, with copyType, the old type as the
// console's fixture type. A row whose write fails is rolled back and the next
// one runs; no transaction is left open.
FixtureTypeAssignmentResult ApplyFixtureTypeAssignments(const std::shared_ptr<SQLiteDatabase>& showDb,
                                                        const std::shared_ptr<SQLiteDatabase>& profileDb,
                                                        const std::vector<FixtureTypeAssignmentRow>& rows,
                                                        const std::optional<QStringList>& selection, bool copyType,
                                                        const std::function<void(const QString&)>& addProfileToShow = {});
