#pragma once

#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What the swap-out view shows, kept apart from its widgets so the list, the
// stepping and the selection arithmetic run without a window. Rows hold texts
// and the two keys only; photos are read when a row is selected, so a channel
// used in hundreds of presets never holds their pictures in memory.
namespace SwapOutModel {

// One listed channel entry and the preset it belongs to.
struct Row {
    QString uuid;       // the channel entry's
    QString presetUUID; // may be empty or name no stored row
    QString type, id, name, note, cue, set;
    bool focused = false;
    int64_t priority = 0;
    int64_t channel = 0; // the entry's own channel, also when listed by fixture
};

struct PresetList {
    std::vector<Row> rows;
    // The last non-empty type of the number's entries, ignored ones included
    // (empty when none has one); nullopt when the query found no entry, so the
    // label keeps what it showed.
    std::optional<QString> fixtureType;
};

// The ORDER BY of each text of the order popup (letter case ignored);
// nullopt for any other text. Only the priority key follows the direction.
std::optional<QString> OrderClause(const QString& orderText, bool priorityReverse);

// The channel entries of a channel (isChannel) or fixture number; an unknown
// order lists nothing. Reads the open show.
PresetList LoadPresetList(int64_t number, bool isChannel, bool hideIgnored, const QString& orderText, bool priorityReverse);

QString CountText(size_t rows);

// The distinct channel or fixture numbers of every documentation row,
// ascending; preset entries put 0 in the list.
std::vector<int64_t> LoadNumbers(bool channels);

// A position in a sorted list of numbers that steps without wrapping.
class Stepper {
public:
    void SetList(std::vector<int64_t> numbers);
    // Moves onto the number or the nearest listed one above it; stays put
    // when every listed number is smaller.
    void PointAt(int64_t number);
    std::optional<int64_t> Next();
    std::optional<int64_t> Previous();
    // The number the pointer is on; nullopt for an empty list.
    std::optional<int64_t> Current() const;
    const std::vector<int64_t>& List() const { return mList; }

private:
    std::vector<int64_t> mList;
    size_t mPointer = 0;
};

// The photo canvas fitted into its group at the photos' shape, at least 1x1.
QSize CanvasSize(QSize group);

// The row "Select Preset" means: "type, id" (type and ID, letter case ignored)
// or "id" alone; the last match wins; -1 for none or for three or more parts.
int FindPresetRow(const std::vector<Row>& rows, const QString& key);

// True when the annotation text marks the channel.
bool IsChannelInVectorData(int64_t channel, const QString& annotation);

struct PhotoSlot {
    QByteArray picture;
    QString annotation;
    QString caption;
    int64_t referenceID = 0;
    bool Filled() const { return !picture.isEmpty(); }
};
using PhotoSlots = std::array<PhotoSlot, 4>;

// The first filled slot (1-4) whose annotation marks the channel; 0 for none.
int ChannelIsInPhotos(int64_t channel, const PhotoSlots& slots);

// The photos of a channel entry and of its preset, read in one query; slots
// of a missing entry stay empty, and so does a photo that does not decode.
struct RowPhotos {
    PhotoSlots channel;
    PhotoSlots preset;
    QString presetNote;
    QString presetCue;
};
RowPhotos LoadRowPhotos(const QString& channelUUID, const QString& presetUUID);

// The focus cue's photos from the main cue list's documentation: the row of
// that cue number whose Part is empty or "0" (NULL and "1" are other parts).
PhotoSlots LoadCuePhotos(const QString& sequenceID, const QString& cueNumber);

// The ordinals of the filled slots, so stepping never lands on an empty one.
std::vector<int> FilledSlots(const PhotoSlots& slots);

} // namespace SwapOutModel
