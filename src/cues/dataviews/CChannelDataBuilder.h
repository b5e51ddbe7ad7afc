#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class RecordSet;
class SQLiteDatabase;

// Builds the channel data view's scratch table ChannelData: one row per cue
// of one sequence for one channel (or one fixture), each parameter carried
// forward by the console's tracking rules and given its highlight flags.
//
// Knows no window: the show connection (read only), the scratch connection
// (rewritten), the console settings and the selection are handed in. Runs on
// the thread that owns the scratch database (the view's: the main thread).
//
// Failures: database errors of the clearing, the inserts and the commit are
// handed back in the result for the caller to show; the walk goes on past
// them. A missing connection raises NilObjectException. The walk's inserts
// run in one transaction guard, so an exception leaves no transaction open
// and none of this build's rows behind.
//
// The flags are facts about the show: each parameter's flags come from its
// own rows and the row order is fixed by cue number and part, never by the
// order in which the database happens to return rows.
class CChannelDataBuilder {
public:
    // Highlight bits of ParameterFlags.
    static constexpr int64_t kParameterFlagAbsoluteValue = 1;
    static constexpr int64_t kParameterFlagLiveMove = 2;
    static constexpr int64_t kParameterFlagRedundantMove = 4;
    static constexpr int64_t kParameterFlagAbsoluteIntensity = 8;
    static constexpr int64_t kParameterFlagEffect = 16;
    // Parameter groups of the scratch table.
    static constexpr int kGroups = 100;

    struct Options {
        int64_t consoleDataFormat = 0;
        QString consoleControlType;
        QString sequence;
        // The unit on display: a fixture when fixtureMode, else a channel.
        int64_t unit = 0;
        bool fixtureMode = false;
        bool displayAllCues = false;
    };

    struct Result {
        int64_t absoluteValues = 0;
        int64_t liveMoves = 0;
        int64_t redundantMoves = 0;
        int64_t absoluteIntensity = 0;
        bool clearFailed = false;
        QString clearError;
        bool insertFailed = false;
        QString lastInsertError; // of the last failed insert, or of a failed commit
    };

    CChannelDataBuilder(std::shared_ptr<SQLiteDatabase> showDB, std::shared_ptr<SQLiteDatabase> scratchDB, Options options);

    // The scratch table's CREATE TABLE text (705 columns).
    static QString CreateTableSQL();
    // The INSERT of one scratch row: every column but rowID, bound in table
    // order (CueNumber, Part, NumParameters, DimmerParameterNumber, then the
    // seven columns of each group).
    static QString InsertSQL();
    // What SQLite says of a row naming more groups than the table has.
    static QString TooManyGroupsError();
    // Replaces the scratch rows with those built from `rs` (the unit's CueData
    // rows of the sequence, ordered by cue number and part; may be null). The
    // set is read from its first row and left after its last.
    Result Build(RecordSet* rs);

private:
    std::shared_ptr<SQLiteDatabase> mShowDB;
    std::shared_ptr<SQLiteDatabase> mScratchDB;
    Options mOptions;
};
