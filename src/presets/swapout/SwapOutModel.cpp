/*
 * Reads the rows, numbers and photos of the swap-out view from the open show and does the
 * arithmetic for stepping, selecting and canvas size. The loaders build a SELECT, return an empty
 * result when it finds nothing, and otherwise copy the record set into plain structs and close it.
 * The number lists feed a Stepper, whose search depends on their ascending order. Photo slots are
 * numbered 1 to 4 for callers while the arrays count from 0, so the slot functions convert between
 * the two.
 */
#include "presets/swapout/SwapOutModel.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/ShowDBQuery.h"
#include "photos/annotation/AnnotationIds.h"

#include <algorithm>
#include <cmath>

namespace SwapOutModel {

namespace {

// Columns a list row needs; never the pictures.
const QString kRowColumns = QStringLiteral("UUID, PresetUUID, PresetType, PresetID, PresetName, Notes, Cue, Scenery, "
                                           "IsFocused, Priority, PresetUnused, FixtureType, ChannelNumber");

QString text(RecordSet& rs, const QString& column) { return rs.FieldText(column); }

// A null field pointer reads as 0 instead of being dereferenced.
int64_t integer(RecordSet& rs, const QString& column)
{
    DatabaseField* f = rs.Field(column);
    return f ? f->IntegerValue() : 0;
}

// A Boolean column as the loaded entry reads it (a stored "True" is true).
bool boolean(RecordSet& rs, const QString& column)
{
    DatabaseField* f = rs.Field(column);
    return f && f->BooleanValue();
}

// The columns are numbered 1 to 4 and the array 0 to 3, so Image3 goes to slots[2]. The statement
// behind rs has to select the four columns of each slot, as photoColumns and LoadCuePhotos do.
void fillSlots(RecordSet& rs, PhotoSlots& slots)
{
    for (int k = 1; k <= 4; ++k) {
        PhotoSlot& s = slots[size_t(k - 1)];
        const QString n = QString::number(k);
        DatabaseField* picture = rs.Field(QStringLiteral("Image") + n);
        // Stored bytes count as a photo whether or not they decode; one that
        // does not shows as an empty canvas with its caption.
        s.picture = picture && !picture->IsNull() ? picture->BlobValue() : QByteArray();
        s.annotation = text(rs, QStringLiteral("Image%1VectorData").arg(n));
        s.caption = text(rs, QStringLiteral("Image%1Caption").arg(n));
        s.referenceID = integer(rs, QStringLiteral("Image%1UseReference").arg(n));
    }
}

QString photoColumns()
{
    QStringList cols{QStringLiteral("UUID"), QStringLiteral("Notes"), QStringLiteral("Cue")};
    for (int k = 1; k <= 4; ++k) {
        cols << QStringLiteral("Image%1").arg(k) << QStringLiteral("Image%1VectorData").arg(k)
             << QStringLiteral("Image%1Caption").arg(k) << QStringLiteral("Image%1UseReference").arg(k);
    }
    return cols.join(QStringLiteral(", "));
}

} // namespace

// "Set" gives "Scenery ASC, Priority DESC", or "Scenery ASC, Priority ASC" with the reverse flag.
// The result is pasted into SQL text, so it is put together from fixed strings and never from
// orderText itself.
std::optional<QString> OrderClause(const QString& orderText, bool priorityReverse)
{
    const QString priority = priorityReverse ? QStringLiteral("Priority ASC") : QStringLiteral("Priority DESC");
    const QString t = orderText.trimmed().toLower();
    if (t == QLatin1String("focus order"))
        return QStringLiteral("PresetOrder ASC");
    if (t == QLatin1String("preset id"))
        return QStringLiteral("PresetIDAsNumeric ASC");
    if (t == QLatin1String("focus cue"))
        return QStringLiteral("CueAsNumeric ASC, ") + priority;
    if (t == QLatin1String("set"))
        return QStringLiteral("Scenery ASC, ") + priority;
    if (t == QLatin1String("priority"))
        return priority;
    return std::nullopt;
}

PresetList LoadPresetList(int64_t number, bool isChannel, bool hideIgnored, const QString& orderText, bool priorityReverse)
{
    PresetList list;
    const std::optional<QString> order = OrderClause(orderText, priorityReverse);
    if (!order)
        return list;
    // A column name cannot be bound as a parameter, so it is picked from two constants; the number
    // is bound.
    const QString sql = QStringLiteral("SELECT ") + kRowColumns
                        + QStringLiteral(" FROM PresetData_PresetInfo WHERE IsChannelEntry = 1 AND ")
                        + (isChannel ? QStringLiteral("ChannelNumber") : QStringLiteral("FixtureNumber"))
                        // Entries equal in every key keep the order they were documented in.
                        + QStringLiteral(" = ? ORDER BY ") + *order + QStringLiteral(", rowid");
    std::shared_ptr<RecordSet> rs = ShowDBQuery::Select(sql, {qlonglong(number)}, true);
    // Leaving here keeps fixtureType at nullopt, whereas the end of the function sets it even when
    // the text is empty.
    if (!ShowDBQuery::HasRows(rs))
        return list;
    QString fixtureType;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        // The type is taken before the ignore test, so a number whose entries are all hidden still
        // reports its fixture type.
        const QString type = text(*rs, QStringLiteral("FixtureType"));
        if (!type.isEmpty())
            fixtureType = type;
        if (hideIgnored && integer(*rs, QStringLiteral("PresetUnused")) != 0)
            continue;
        Row row;
        row.uuid = text(*rs, QStringLiteral("UUID"));
        row.presetUUID = text(*rs, QStringLiteral("PresetUUID"));
        row.type = text(*rs, QStringLiteral("PresetType"));
        row.id = text(*rs, QStringLiteral("PresetID"));
        row.name = text(*rs, QStringLiteral("PresetName"));
        row.note = text(*rs, QStringLiteral("Notes"));
        row.cue = text(*rs, QStringLiteral("Cue"));
        row.set = text(*rs, QStringLiteral("Scenery"));
        row.focused = boolean(*rs, QStringLiteral("IsFocused"));
        row.priority = integer(*rs, QStringLiteral("Priority"));
        row.channel = integer(*rs, QStringLiteral("ChannelNumber"));
        list.rows.push_back(std::move(row));
    }
    rs->Close();
    list.fixtureType = fixtureType;
    return list;
}

QString CountText(size_t rows)
{
    if (rows == 0)
        return QStringLiteral("No Presets to display.");
    return QString::number(rows) + QStringLiteral(" Presets displayed.");
}

// The sort in the query is what the binary search of Stepper::PointAt builds on; an unsorted list
// would send the pointer to a wrong place.
std::vector<int64_t> LoadNumbers(bool channels)
{
    const QString column = channels ? QStringLiteral("ChannelNumber") : QStringLiteral("FixtureNumber");
    // Every row takes part, preset entries too: their empty numbers read as 0.
    const QString sql = QStringLiteral("SELECT DISTINCT %1 AS N FROM PresetData_PresetInfo ORDER BY %1").arg(column);
    std::vector<int64_t> numbers;
    std::shared_ptr<RecordSet> rs = ShowDBQuery::Select(sql, {}, true);
    if (!ShowDBQuery::HasRows(rs))
        return numbers;
    for (; !rs->AfterLastRow(); rs->MoveNext())
        numbers.push_back(integer(*rs, QStringLiteral("N")));
    rs->Close();
    return numbers;
}

void Stepper::SetList(std::vector<int64_t> numbers)
{
    mList = std::move(numbers);
    mPointer = 0;
}

// The list has to be in ascending order. With 1, 5, 9 the number 6 moves the pointer to 9, and 10
// leaves it where it was.
void Stepper::PointAt(int64_t number)
{
    const auto it = std::lower_bound(mList.begin(), mList.end(), number);
    if (it != mList.end())
        mPointer = size_t(it - mList.begin());
}

std::optional<int64_t> Stepper::Current() const
{
    if (mPointer >= mList.size())
        return std::nullopt;
    return mList[mPointer];
}

// The test adds 1 to the pointer instead of taking 1 from the size, which is unsigned and would
// wrap round for an empty list. On the last number the pointer stays and nothing is returned.
std::optional<int64_t> Stepper::Next()
{
    if (mPointer + 1 >= mList.size())
        return std::nullopt;
    return mList[++mPointer];
}

std::optional<int64_t> Stepper::Previous()
{
    if (mPointer == 0 || mPointer >= mList.size())
        return std::nullopt;
    return mList[--mPointer];
}

// A group of 644 by 506 leaves 624 by 440; that is wider than the photo shape, so the height rules
// and the canvas is 586 by 440. A group of 500 by 506 leaves 480 by 440, the width rules and the
// canvas is 480 by 360. The test of h comes first, so the division by it never meets 0.
QSize CanvasSize(QSize group)
{
    // The shape of the console's camera photos, so a fitted photo fills the canvas.
    constexpr double kAspect = 1.33263158;
    const int w = group.width() - 20;
    const int h = group.height() - 66;
    int width = 0;
    int height = 0;
    if (h > 0 && double(w) / double(h) > kAspect) {
        height = h;
        width = int(std::trunc(h * kAspect));
    } else {
        width = w;
        height = int(std::trunc(w / kAspect));
    }
    return QSize(std::max(width, 1), std::max(height, 1));
}

// "Focus, 12" looks for ID 12 with the type Focus, while "12" accepts that ID with any type. The
// loop runs on after a match instead of breaking, which is what makes the last one win.
int FindPresetRow(const std::vector<Row>& rows, const QString& key)
{
    QString wantedType;
    QString wantedID;
    if (key.contains(QLatin1Char(','))) {
        // More than one comma leaves both empty: only a row without an ID matches.
        const QStringList parts = key.split(QLatin1Char(','));
        if (parts.size() == 2) {
            wantedType = parts[0].trimmed();
            wantedID = parts[1].trimmed();
        }
    } else {
        wantedID = key.trimmed();
    }
    int found = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if (r.id.trimmed().compare(wantedID, Qt::CaseInsensitive) != 0)
            continue;
        if (!wantedType.isEmpty() && r.type.trimmed().compare(wantedType, Qt::CaseInsensitive) != 0)
            continue;
        found = int(i);
    }
    return found;
}

// The binary search needs ascending ids; they are used in the order in which AnnotationIds returns
// them.
bool IsChannelInVectorData(int64_t channel, const QString& annotation)
{
    const std::vector<int64_t> ids = AnnotationIds(annotation);
    return std::binary_search(ids.begin(), ids.end(), channel);
}

// Slots are returned counted from 1, which leaves 0 free for no match. A slot without a picture is
// passed over even when its annotation marks the channel.
int ChannelIsInPhotos(int64_t channel, const PhotoSlots& slots)
{
    for (size_t k = 0; k < slots.size(); ++k) {
        if (slots[k].Filled() && IsChannelInVectorData(channel, slots[k].annotation))
            return int(k + 1);
    }
    return 0;
}

RowPhotos LoadRowPhotos(const QString& channelUUID, const QString& presetUUID)
{
    RowPhotos photos;
    const QString sql
        = QStringLiteral("SELECT ") + photoColumns() + QStringLiteral(" FROM PresetData_PresetInfo WHERE UUID IN (?, ?)");
    std::shared_ptr<RecordSet> rs = ShowDBQuery::Select(sql, {channelUUID, presetUUID}, true);
    if (!ShowDBQuery::HasRows(rs))
        return photos;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        const QString uuid = text(*rs, QStringLiteral("UUID"));
        // The two rows can arrive in either order, so each is told apart by its UUID. An empty key
        // is skipped, so a row without a UUID is not taken for the entry. If both keys are the
        // same, the row fills the channel half alone.
        if (!channelUUID.isEmpty() && uuid.compare(channelUUID, Qt::CaseInsensitive) == 0) {
            fillSlots(*rs, photos.channel);
        } else if (!presetUUID.isEmpty() && uuid.compare(presetUUID, Qt::CaseInsensitive) == 0) {
            fillSlots(*rs, photos.preset);
            photos.presetNote = text(*rs, QStringLiteral("Notes"));
            photos.presetCue = text(*rs, QStringLiteral("Cue"));
        }
    }
    rs->Close();
    return photos;
}

PhotoSlots LoadCuePhotos(const QString& sequenceID, const QString& cueNumber)
{
    PhotoSlots slots;
    QStringList cols;
    for (int k = 1; k <= 4; ++k) {
        cols << QStringLiteral("Image%1").arg(k) << QStringLiteral("Image%1VectorData").arg(k)
             << QStringLiteral("Image%1Caption").arg(k) << QStringLiteral("Image%1UseReference").arg(k);
    }
    const QString sql = QStringLiteral("SELECT ") + cols.join(QStringLiteral(", "))
                        + QStringLiteral(" FROM CueList_CueInfo WHERE SequenceID = ? AND CueNumber = ? "
                                         "AND (Part = '' OR Part = '0') LIMIT 1");
    std::shared_ptr<RecordSet> rs = ShowDBQuery::Select(sql, {sequenceID, cueNumber}, true);
    if (!ShowDBQuery::HasRows(rs))
        return slots;
    fillSlots(*rs, slots);
    rs->Close();
    return slots;
}

// With slots 2 and 4 filled the result is {2, 4}: the position in it is the photo's place in the
// count, the value is its slot.
std::vector<int> FilledSlots(const PhotoSlots& slots)
{
    std::vector<int> filled;
    for (size_t k = 0; k < slots.size(); ++k) {
        if (slots[k].Filled())
            filled.push_back(int(k + 1));
    }
    return filled;
}

} // namespace SwapOutModel
