#pragma once

#include "common/preferences/OpenShowPreferences.h"

#include <QString>
#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CChannelUsageRow;
class SQLiteDatabase;

namespace ORV_ReportDB {

// What a channel usage report prints: the rows of the channel usage view's
// last run (a run never changes its rows once made) and the range texts.
struct ChannelUsageSnapshot {
    std::vector<std::shared_ptr<const CChannelUsageRow>> rows;
    QString sequence, fromCue, toCue, act, scene, sceneName;
};

// One position of the positions report, its values already in the texts the
// report stores, and its additional trims in their stored order.
struct PositionReportRow {
    struct Trim {
        QString name;
        QString height;
    };
    QString name;
    QString notes;
    QString outTrim;
    int64_t fixtureCount = 0;
    QString weight;
    int64_t orderNumber = 0;
    std::vector<Trim> trims;
};

// Everything a report database reads besides the show's tables: the
// connections, the open show's settings and names, the rows that only the
// show window holds, and the cancel flag of the run. It is built on the main
// thread (ForOpenShow) and then only read, so the preparation can run on a
// worker that never reaches the show window, App.mDocument or the show
// database helpers. Copies share the connections and the cancel flag.
struct ReportDBContext {
    std::shared_ptr<SQLiteDatabase> showDB;
    std::shared_ptr<SQLiteDatabase> profileDB;
    std::shared_ptr<SQLiteDatabase> goboDB; // null when no gobo library is open
    OpenShowPreferences addressPreferences;
    bool unitsAreMeters = true;
    std::array<QString, 6> priorityNames;   // priorities 1 to 6
    std::array<QString, 10> dmxSystemNames; // systems 1 to 10
    // Filled for the report types that print them; ForOpenShow collects them.
    std::optional<ChannelUsageSnapshot> channelUsage;
    std::optional<std::vector<PositionReportRow>> positions;
    // What ended the collection of the positions, if anything did: `positions`
    // then holds the rows collected before it, and the preparation raises it
    // again once it has written them, so it reaches the preparation's own
    // failure report.
    std::exception_ptr positionsFailure;
    // Set from any thread to stop a preparation at its next row.
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);

    // "Unassigned" for 0, the show's name of priorities 1 to 6, "Undefined" otherwise.
    QString PriorityName(int64_t priority) const;
    // The name of DMX system 1 to 10; empty for any other number.
    QString DMXSystemName(int64_t system) const;
    bool CancelRequested() const { return cancel && cancel->load(); }

    // The context of the open show, main thread only. For "channel_usage" it
    // takes the channel usage snapshot, for "positions" the position rows
    // (letter case of the type ignored). Raises NilObjectException when no show
    // is open.
    static ReportDBContext ForOpenShow(const QString& reportType = QString());

    // Sets `positions` to the open show window's positions as report rows
    // (main thread): the window first adds the positions that fixtures name
    // and recounts every position's fixtures and weight; each row is then read
    // from a fresh copy of its position loaded again from the show, so the
    // window's records are never changed. Raises nothing: a failure on the way,
    // NilObjectException when no show is open among them, goes into
    // `positionsFailure`.
    void CollectPositions();
};

// The one way to the channel usage view's rows: the show window installs the
// source while it is the open show (an empty function: none, and the report
// gets no rows). Main thread. Returns the previous source.
using ChannelUsageSource = std::function<ChannelUsageSnapshot()>;
ChannelUsageSource SetChannelUsageSource(ChannelUsageSource source);
ChannelUsageSnapshot CurrentChannelUsage();

} // namespace ORV_ReportDB
