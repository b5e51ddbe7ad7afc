#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class SQLiteDatabase;
class SQLiteRow;

// The tracked rows by what their parameter slots hold, from one walk of the
// tracked table: either, for each text a slot column of a stem holds (the
// empty text too, never NULL), the rows holding it; or the rows with a text
// in an effect slot, with those slots. A question about a preset as a whole (a
// grandMA2 global or universal preset, a Vx76 palette, whether a preset is
// used anywhere) searches every slot of every row, which no index serves;
// asked once for each row of a list it made a large show wait minutes. Rows
// come in table order, which is the order such a search returns them in.
class TrackedSlotLookup {
public:
    struct Row {
        int sequence = 0;     // into Sequence()
        int fixtureType = -1; // into FixtureType(); -1: none stored
        double cue = 0;       // CueNumberAsNumeric, DimmerLevelTracked, Channel and
        double dimmer = 0;    // Fixture as a record set's fields read them
        int64_t channel = 0;
        int64_t fixture = 0;
        int emptySlot = 0; // the lowest slot holding the empty text; 0: none
    };
    struct EffectSlot {
        int64_t slot = 0;
        QString id;
        QString data;
    };
    struct EffectRow {
        int row = 0;
        std::vector<EffectSlot> slots;
    };

    // Each walks `db`'s ChannelData once; `checkpoint` runs between rows. A
    // query the database refuses keeps no rows, as the search counts none.
    // The rows by the texts of the slot columns `stem`1 to 100 ("ParameterPreset", "ParameterPresetID").
    static TrackedSlotLookup Naming(SQLiteDatabase& db, const QString& stem, const std::function<void()>& checkpoint);
    // The rows with a text in one of ParameterEffectID1 to 100.
    static TrackedSlotLookup Effects(SQLiteDatabase& db, const std::function<void()>& checkpoint);

    // The rows holding `text` in one of slots 1 to `slots`, in table order.
    std::vector<int> RowsNaming(const QString& text, int64_t slots) const;
    // The rows holding any of `texts` in one of the 100 slots, in table order.
    std::vector<int> RowsNamingAny(const QStringList& texts) const;
    const std::vector<EffectRow>& EffectRows() const { return mEffectRows; }

    const Row& RowAt(int row) const { return mRows[size_t(row)]; }
    const QString& Sequence(const Row& row) const { return mSequences[size_t(row.sequence)]; }
    // Whether the row's FixtureType is the text, as "FixtureType = ?" with it bound.
    bool OfFixtureType(const Row& row, const QString& fixtureType) const
    {
        return row.fixtureType >= 0 && mFixtureTypes[size_t(row.fixtureType)] == fixtureType;
    }

private:
    TrackedSlotLookup() = default;
    // The row's fixed columns, read from columns 0 to 5 of the walk.
    int keep(const SQLiteRow& row, int emptySlot);

    struct Named {
        int row = 0;
        int slot = 0; // the lowest slot of the row holding the text
    };
    std::vector<Row> mRows;
    QHash<QString, std::vector<Named>> mNaming;
    QHash<QString, int> mSequenceIndex;
    QHash<QString, int> mFixtureTypeIndex;
    std::vector<EffectRow> mEffectRows;
    std::vector<QString> mSequences;
    std::vector<QString> mFixtureTypes;
};
