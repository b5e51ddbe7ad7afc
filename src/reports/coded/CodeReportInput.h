#pragma once

#include "cues/tracking/CTrackedCueData.h"
#include "reports/reportdb/ReportDBContext.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class SQLiteDatabase;

// Everything a code-built report reads besides the show's tables, gathered by
// the report page on the main thread when the report is made: a run on the
// preview's worker never reaches the show window, its views or App.mDocument.
// The options of the two move reports are taken as values, so a later change
// in their dialogs does not reach a report already made.
struct CodeReportInput {
    // The console whose data the show holds (1 grandMA1 … 7 grandMA3).
    int64_t consoleDataFormat = 0;
    // The channel usage view's rows of its last pass and the range texts it
    // reports (sequence, from and to cue, act, scene); no rows until the view
    // has been processed in the show window.
    ORV_ReportDB::ChannelUsageSnapshot channelUsage;
    // The show window's in-memory tracked cue data (table ChannelData); null
    // until it has been built. Only read.
    std::shared_ptr<SQLiteDatabase> trackedCueData;
    // The largest number of parameter slots a row of that data uses; 100
    // without data or rows.
    int64_t trackedSlotCount = 100;
    // The show window's ChannelData column list for that many slots.
    QString trackedColumns = CTrackedCueData::ColumnsForParameters(100);
    // The Eos label of a preset or palette reference (the reference itself when
    // the show's cache has none); empty when the show window holds no cache.
    // It holds the cache and locks it, so the report's worker may call it.
    std::function<QString(const QString&)> eosLabel;
    // The intensity cue moves options: the sequence to report.
    QString cueMovesSequence;
    // The colour moves options: the cue list text as its dialog shows it and
    // the ticked group identifiers, in row order.
    QString scrollerMoveCueList;
    QStringList scrollerMoveGroups;
};
