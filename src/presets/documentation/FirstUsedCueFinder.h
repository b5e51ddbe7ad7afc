#pragma once

#include "presets/documentation/PresetReference.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

class SQLiteDatabase;

// The first cue of the main show cue list in which a channel or fixture uses
// a preset while its intensity is on: the tracked ChannelData rows of that
// channel, fixture and sequence whose slot columns of the reference's family
// hold the reference, in ascending CueNumberAsNumeric and then in the order
// tracking wrote them; the first row whose DimmerLevelTracked is above the
// lowest-on level gives its CueNumber as stored.
//
// One entry asks one query. Work over many entries builds the index first:
// one ordered pass over the sequence's rows that notes, for each channel,
// fixture and reference met in a row above the lowest-on level, the first
// such cue; later answers come from memory and equal the query's.
//
// No reference or no tracked data: empty, without a read. A failed read answers empty (the index stays unbuilt). Main thread,
// or one thread at a time with the tracked data's connection.
class FirstUsedCueFinder {
public:
    FirstUsedCueFinder(std::shared_ptr<SQLiteDatabase> tracked, QString mainShowSequence, double lowestOn);

    QString FirstUsedCue(int64_t channel, int64_t fixture, const PresetReference& reference) const;
    // The one query, whether or not the index is built.
    QString QueryFirstUsedCue(int64_t channel, int64_t fixture, const PresetReference& reference) const;
    // Reads the sequence once; false when the read failed.
    bool BuildIndex();
    bool HasIndex() const { return mIndexed; }

private:
    using Key = std::tuple<int64_t, int64_t, int, QString>;

    std::shared_ptr<SQLiteDatabase> mTracked;
    QString mSequence;
    double mLowestOn = 0;
    bool mIndexed = false;
    std::map<Key, QString> mFirst;
};
