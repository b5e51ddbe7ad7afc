#pragma once

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>
#include <memory>
#include <vector>

class SQLiteDatabase;

// The PresetData rows that a channel item of the preset data view's source
// list stands for: the item's own rows, and on grandMA2 shows the global
// presets of its console fixture type and every universal preset (Vx76
// channels: the global presets of their fixture type). The source list's
// preset types and the list of a picked item both select through here, so
// every type a channel item shows lists rows.
namespace PresetChannelConditions {

struct ChannelItem {
    enum Kind { None, ChannelAndFixture, ChannelOnly, FixtureOnly };
    Kind kind = None;
    int64_t channel = 0;
    int64_t fixture = 0;
};

// "Chan/Fix 12/3", "Channel 12" or "Fixture 3" (the first of the three texts
// found, letter case ignored); None for any other name or nothing after "Chan/Fix ".
ChannelItem Parse(const QString& name);

// The channel and fixture numbers its fixture type is looked up with.
void FixtureTypeLookup(const ChannelItem& item, int64_t& channel, int64_t& fixture);
// Whether the rows need the item's console fixture type.
bool NeedsFixtureType(const ChannelItem& item, int64_t format);

struct Condition {
    QString where; // without "WHERE"
    QVariantList values;
    QString order; // " ORDER BY ..." or empty
};

// The rows of `item`, of one preset type when `presetType` is given.
Condition Rows(const ChannelItem& item, int64_t format, const QString& fixtureType, const QString* presetType);
// The rows whose preset types the source list shows under `item`, with the
// order of those types: a channel-only item takes its channel's rows without
// a fixture (Vx76: any fixture); grandMA2, grandMA3 and Vx76 channel types
// come ascending.
Condition Types(const ChannelItem& item, int64_t format, const QString& fixtureType);

// The preset types every channel item lists, from a few grouped reads of the
// whole show instead of one query per item: the same types in the same order
// as "SELECT DISTINCT PresetType" with Types() gives (sorted where that query
// sorts), and the same fixture types as ConsolePatchTools gives.
class ChannelPresetTypes {
public:
    ChannelPresetTypes(const std::shared_ptr<SQLiteDatabase>& db, int64_t format);
    QString FixtureType(const ChannelItem& item) const;
    QStringList Types(const ChannelItem& item, const QString& fixtureType) const;

private:
    struct PatchRow {
        bool hasChannel, hasFixture;
        int64_t channel, fixture;
        QString type;
    };
    std::shared_ptr<SQLiteDatabase> mDb;
    int64_t mFormat;
    std::vector<PatchRow> mPatch;
    QHash<QPair<qint64, qint64>, QStringList> mByPair;
    QHash<qint64, QStringList> mByChannel;
    QHash<qint64, QStringList> mByFixtureAlone;
    QHash<QString, QStringList> mGlobalByType;
    QStringList mUniversal;
};

} // namespace PresetChannelConditions
