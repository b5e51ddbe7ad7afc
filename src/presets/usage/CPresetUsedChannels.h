#pragma once

#include <QSet>
#include <QString>
#include <cstdint>

// The channel and fixture pairs that use one preset: a set in memory, never
// stored. A pair is in it at most once; channel 5 with fixture 0 is a pair
// like any other. No locks: one owner at a time.
class CPresetUsedChannels {
public:
    void ClearList() { mChannelDictionary.clear(); }
    void AddChannelFixture(int64_t channel, int64_t fixture) { mChannelDictionary.insert(Key(channel, fixture)); }
    bool IsChannelFixtureInList(int64_t channel, int64_t fixture) const
    {
        return mChannelDictionary.contains(Key(channel, fixture));
    }
    int64_t Count() const { return mChannelDictionary.size(); }

    // The pair's key: channel, "/", fixture, both in plain decimal ("5/0", "-1/5").
    static QString Key(int64_t channel, int64_t fixture)
    {
        return QString::number(channel) + QLatin1Char('/') + QString::number(fixture);
    }

private:
    QSet<QString> mChannelDictionary;
};
