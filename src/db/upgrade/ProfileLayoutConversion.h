#pragma once

#include "db/upgrade/IUpgradeHost.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class SQLiteDatabase;

// Converts fixture profiles from the layout in which their DMX parameters and
// options lay in tables of their own (one row per mode and channel, one row per
// option) into the packed columns of the profile row: one ";"-joined list per
// DMX mode 1 to 10 and one options text. The profile-library upgrade and the
// show upgrade share it; the table names and where their rules differ are given
// as Rules.
//
// - ConvertOne reads that profile's rows of the old tables, never changing
//   them. A channel's text is that of its first row by rowID; a profile's
//   options are its rows in rowID order. Profile, mode and channel match as a
//   quoted decimal does in SQL ('7' matches 7 and "7").
// - A mode with a channel count of 0 or less keeps its list. Otherwise its list
//   holds one entry per channel, an empty one where the channel has no row
//   (the list is read by position); a mode none of whose channels has a row
//   gets the empty text, or keeps its list under keepListWithoutRows.
// - A profile without option rows keeps its options text; otherwise the text is
//   the installed IUpgradeHost's (no host: the nil-object exception).
// - Each profile is loaded, changed and saved as one CFixtureProfileRowID: it
//   gets a new UUID whatever it held, and its save writes the record's own
//   columns back (a NULL as the kind's empty value), leaving the later ones.
// - A rowID without a row is a load error; a failed save a save error. An old
//   table that is missing holds no rows; one that has rows but lacks a column
//   read here, and a profile table without one of the record's columns, raise
//   the nil-object exception.
// Main thread; runs inside the caller's transaction, if any, and raises nothing
// when SQLite ended it: the caller reports the failure, then stops.
class ProfileLayoutConversion {
public:
    struct Rules {
        QString profileTable;
        QString parameterTable;
        QString optionTable;
        bool setTimeStamp = false;        // TimeStamp := the moment each profile's conversion began
        bool keepListWithoutRows = false; // see above
        bool logFailures = false;         // load and save failures also go to the debug log
    };
    struct Outcome {
        QStringList problems; // one line per profile that failed, in rowID order
        int64_t profiles = 0; // profiles taken on
        // A failed profile ended the caller's transaction `level`: the walk
        // stopped there, and the caller, once it has told the problems, stops.
        bool transactionEnded = false;
    };

    ProfileLayoutConversion(std::shared_ptr<SQLiteDatabase> db, Rules rules);

    // Hands every profile of `profileTable`, in rowID order, to `convertOne`
    // (the upgrade's per-profile service, which loads its own rows of the old
    // tables); `afterEach` runs after each. Its non-empty answers are the
    // problems, in order. `level` is the caller's transaction level (0: none).
    static Outcome ConvertEach(SQLiteDatabase& db, uint64_t level, const QString& profileTable,
                               const std::function<QString(int64_t)>& convertOne, const std::function<void()>& afterEach);
    // One profile: "" when it was converted,
    // "Profile Load Error: rowID n" or "Profile Save Error: rowID n".
    QString ConvertOne(int64_t rowID);

private:
    struct OldRows {
        QHash<quint64, QString> parameters; // (mode << 32 | channel) -> text of the first row
        QList<IUpgradeHost::OptionRow> options;
        // "table.column" of a field its rows cannot give: raised when a row of
        // this profile is read.
        QString parameterMissing;
        QString optionMissing;
    };

    void loadOldRows(const QString& profile);
    void loadParameters(const QString& profile);
    void loadOptions(const QString& profile);
    // Whether the table's rows can be found: false when the table or one of the
    // columns the selects filter on is missing (a failed select finds no row).
    // `missing` gets "table.column" of the first of `read` the table lacks.
    bool findable(const QString& table, const QStringList& filters, const QStringList& read, QString& missing);
    QString convert(int64_t rowID);
    QString failure(const char* what, int64_t rowID, const QString& message) const;

    std::shared_ptr<SQLiteDatabase> mDb;
    Rules mRules;
    OldRows mOld; // of the profile being converted
};
