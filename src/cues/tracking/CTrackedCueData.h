#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class SQLiteDatabase;

// The tracked cue data of one build: an in-memory database with the table
// ChannelData (1,012 columns: 12 fixed ones, then 100 parameter groups of ten)
// and its indexes, and the SELECT column lists through which views read only
// the groups a channel uses. The window holds one per build; the tracking pass
// writes the one it was handed, and readers share the connection.
class CTrackedCueData {
public:
    static constexpr int64_t kParameterGroups = 100;

    // A new, empty database. A failed connection or statement is told through
    // the prompt service; the object is returned all the same (a build into it
    // then reports insert errors).
    static std::shared_ptr<CTrackedCueData> Create();
    CTrackedCueData(const CTrackedCueData&) = delete;
    CTrackedCueData& operator=(const CTrackedCueData&) = delete;

    // The index that finds one cue (or part) of a sequence across its
    // channels. A bulk insert may drop it first and build it once the rows
    // are in, which costs less than keeping it up row by row; the drop
    // answers whether there was one to drop, and so one to build again.
    static bool CreateCueIndex(SQLiteDatabase& db);
    static bool DropCueIndex(SQLiteDatabase& db);

    std::shared_ptr<SQLiteDatabase> Connection() const { return mDatabase; }
    void Close();

    // Fixed columns and the groups the pair's rows use (all 100 when none tells).
    QString ColumnsForChannelFixture(int64_t channel, int64_t fixture) const;
    int64_t NumParametersForChannelFixture(int64_t channel, int64_t fixture) const;
    int64_t MaxParameters() const;
    QString MaxParameterColumns() const;
    // A count of 0 stands for 100 groups; a negative one gives the fixed columns alone.
    static QString ColumnsForParameters(int64_t count);
    // The CueData list of the imported show; `showDB` must not be null.
    static QString CueDataColumnsForChannelFixture(const std::shared_ptr<SQLiteDatabase>& showDB, int64_t channel,
                                                   int64_t fixture);

private:
    CTrackedCueData() = default;
    std::shared_ptr<SQLiteDatabase> mDatabase;
};
