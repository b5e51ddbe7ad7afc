#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// One CueData row of a channel as the redundant move test reads it: slot n
// (1 to 100) at index n - 1; slots the row does not carry read as empty.
struct RedundantMoveRow {
    QString CueNumber;
    int64_t NumParameters = 0;
    int64_t DimmerParameterNumber = 0;
    std::vector<QString> Names;
    std::vector<QString> Values;
    std::vector<QString> Presets;
};

// Finds the moves of one channel that nobody sees: parameter changes made
// while the channel is dark that another dark move replaces before the
// intensity comes up, or after which the channel stays dark to its last row.
// Each such group of moves becomes a block of lines for the sink. Rows must
// come in cue order. One instance serves one search on one thread; nothing
// of one channel reaches the next.
class RedundantMoveTest {
public:
    static constexpr int kMaxSlots = 100;
    using LineSink = std::function<void(const QString&)>;

    explicit RedundantMoveTest(LineSink sink) : mSink(std::move(sink)) {}

    // Starts a channel: forgets the pending moves and the tracked values.
    void startChannel();
    void step(const RedundantMoveRow& row);
    // After the channel's last row: reports the moves still pending in the dark.
    void endChannel();

private:
    struct Move {
        QString name;
        QString preset;
    };
    void firstRow(const RedundantMoveRow& row);
    void laterRow(const RedundantMoveRow& row);
    void report();

    LineSink mSink;
    std::array<QString, kMaxSlots + 2> mTrackedValues;
    std::array<QString, kMaxSlots + 2> mTrackedPresets;
    bool mFirstRow = true;
    bool mIntensityUp = false;
    bool mPending = false;
    std::vector<Move> mPendingMoves;
    QString mPendingCue = QStringLiteral("ERROR");
    int64_t mSlots = 0;
    int64_t mDimmerSlot = 0;
};
