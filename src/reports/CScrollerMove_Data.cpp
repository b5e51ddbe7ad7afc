/*
 * Builds a grid of colour moves, cues against channels, for a report. The constructor does all the
 * work in a fixed order: it loads the groups, flattens them into one channel list, then reads each
 * channel's tracked rows and files a move wherever a lit cue's colour differs from the one last
 * seen lit. The queries afterwards only read. CueArray and mCueKeys run in parallel, and so do the
 * channel list, the group indexes and the used flags. Queries count from 1, the arrays from 0.
 */
#include "reports/CScrollerMove_Data.h"

#include "common/text/modTextTimeUtils.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "records/console/CGroup.h"
#include "reports/coded/CodeReportInput.h"
#include "reports/kit/thread/RKT_Thread.h"

#include <algorithm>
#include <cmath>

namespace {

using modTextTimeUtils::NumberValue;
using modTextTimeUtils::WholePart;

// SlotColumn below follows this order, and slotColumn() adds its value to the start of a slot, so
// the two lists must change together.
const char* const kSlotColumns[]
    = {"ParameterName", "ParameterPreset", "ParameterPresetID", "ParameterValue", "ParameterEffectID"};
constexpr int kSlotWidth = int(std::size(kSlotColumns));
enum SlotColumn { kName, kPreset, kPresetID, kValue, kEffectID };

bool equalsAny(const QString& name, std::initializer_list<const char*> names)
{
    // The whole name has to match, apart from letter case; a name that merely contains one of the
    // words is not taken.
    for (const char* n : names)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool containsText(const QString& text, const char* part) { return text.contains(QLatin1String(part), Qt::CaseInsensitive); }

// Fields separated by single blanks, empty ones included; none for an empty text.
int64_t fieldCount(const QString& text) { return text.isEmpty() ? 0 : text.count(QLatin1Char(' ')) + 1; }

// The divisions 1 to the highest, each as its entries joined by blanks, joined
// by one blank (an empty division still adds its blank).
QString groupText(const CGroup& group)
{
    const int64_t divisions = group.GetNumDivisions();
    QString text;
    for (int64_t d = 1; d <= divisions; ++d) {
        const QString division = group.GetChanFixList(d, false);
        // While the text is empty the division replaces it, so empty divisions at the start add no
        // blank. Divisions "1 2", "" and "5" give "1 2  5", which is four fields, the third one
        // empty.
        text = text.isEmpty() ? division : text + QLatin1Char(' ') + division;
    }
    return text;
}

// Index i of a list of `size` entries: beyond the end answers false; 0 or
// below is the caller's fault, as an unchecked list would have it.
bool inRange(int64_t index, size_t size, const char* who)
{
    // With three entries, index 4 answers false, 3 answers true and 0 throws. An empty list
    // answers false from 1 up.
    if (index > int64_t(size))
        return false;
    if (index < 1)
        throw OutOfBoundsException(QStringLiteral("CScrollerMove_Data.") + QLatin1String(who) + QStringLiteral(": index ")
                                   + QString::number(index));
    return true;
}

} // namespace

// Gathers what the build and the labels need from the report input into one value, which the data
// set then owns.
ScrollerMoveSources ScrollerMoveSources::From(std::shared_ptr<SQLiteDatabase> show, const CodeReportInput& input)
{
    ScrollerMoveSources sources;
    sources.show = std::move(show);
    sources.tracked = input.trackedCueData;
    sources.slotCount = input.trackedSlotCount;
    sources.columns = input.trackedColumns;
    sources.labels.consoleDataFormat = input.consoleDataFormat;
    sources.labels.eosLabel = input.eosLabel;
    return sources;
}

CScrollerMove_Data::CScrollerMove_Data(const QString& cueList, const QStringList& groupUUIDs, ScrollerMoveSources sources)
    : CueList(cueList), mSources(std::move(sources))
{
    for (const QString& uuid : groupUUIDs) {
        // Skipped before the show is looked at, so a selection without any UUID needs no show
        // database.
        if (uuid.isEmpty())
            continue;
        if (!mSources.show)
            throw NilObjectException(QStringLiteral("ShowDBTools.GetShowDB"));
        auto group = std::make_unique<CGroup>(uuid, mSources.show, QStringLiteral("Groups"));
        // The group has to be read before BuildChannelList asks for its divisions.
        group->Deserialise();
        GroupArray.push_back(std::move(group));
    }
    // The channel list must come first: BuildData loops over it and returns at once when it is
    // empty.
    BuildChannelList();
    BuildData();
}

// Defined here, where CGroup is a complete type, because destroying the unique_ptr entries of
// GroupArray needs it.
CScrollerMove_Data::~CScrollerMove_Data() = default;

void CScrollerMove_Data::BuildChannelList()
{
    QString list;
    for (size_t g = 0; g < GroupArray.size(); ++g) {
        QString text = groupText(*GroupArray[g]);
        // Each letter F goes and the blanks stay, so "F12 F13" becomes "12 13" and the number of
        // fields is kept.
        if (text.contains(QLatin1Char('F'), Qt::CaseInsensitive))
            text.remove(QLatin1Char('F'), Qt::CaseInsensitive);
        // A group without text adds no channels and no blank, but it keeps its place in
        // GroupArray, so the indexes of later groups still fit.
        if (text.isEmpty())
            continue;
        // One group index goes in per field, which keeps this array in step with the split list.
        // Groups "1 2" and "7" give the channels 1, 2, 7 and the indexes 0, 0, 1. A channel that
        // is in two groups appears twice.
        ChannelGroupIndexArray.insert(ChannelGroupIndexArray.end(), size_t(fieldCount(text)), int64_t(g));
        list = list.isEmpty() ? text : list + QLatin1Char(' ') + text;
    }
    // Splitting an empty text would yield one empty channel, and the list would no longer count as
    // empty.
    if (!list.isEmpty())
        ChannelListArray = list.split(QLatin1Char(' '));
    ChannelIsUsedArray.assign(size_t(ChannelListArray.size()), false);
}

// Finds the cue of that number and part, or inserts a new one at its sorted place; null when the
// number is not above zero. A cue found again keeps the number and part texts it was created with.
CScrollerMove_Cue* CScrollerMove_Data::cueFor(const QString& cueNumber, const QString& part)
{
    const double x = NumberValue(cueNumber);
    // Written as a negated test so that a NaN is refused too. The AddChannelToCue methods then
    // drop the move without an error.
    if (!(x > 0))
        return nullptr;
    // Pairs compare by number first and then by part, so cue 5 part 2 falls between cue 5 part 1
    // and cue 6.
    const std::pair<double, int64_t> key{x, WholePart(NumberValue(part))};
    // The build adds each channel's moves in cue order: most land on the last entry or after it.
    auto at = mCueKeys.end();
    if (mCueKeys.empty() || mCueKeys.back() < key)
        at = mCueKeys.end();
    else
        at = std::lower_bound(mCueKeys.begin(), mCueKeys.end(), key);
    // The position is kept as an index because the insert into mCueKeys makes the iterator
    // invalid, and CueArray needs the same place.
    const size_t i = size_t(at - mCueKeys.begin());
    if (at != mCueKeys.end() && *at == key)
        return CueArray[i].get();
    mCueKeys.insert(at, key);
    // The cue keeps a pointer to this object's own labels, so it must not be used after this
    // object is gone.
    auto inserted = CueArray.insert(CueArray.begin() + std::ptrdiff_t(i),
                                    std::make_unique<CScrollerMove_Cue>(cueNumber, part, &mSources.labels));
    return inserted->get();
}

void CScrollerMove_Data::AddChannelToCue(const QString& cueNumber, const QString& part, const QString& channel,
                                         const QString& data, bool isAbsolute, bool isLiveMove)
{
    if (CScrollerMove_Cue* cue = cueFor(cueNumber, part))
        cue->AddChannel(channel, data, isAbsolute, isLiveMove);
}

void CScrollerMove_Data::AddChannelToCueCMY(const QString& cueNumber, const QString& part, const QString& channel,
                                            const QString& cyan, const QString& amber, const QString& magenta, bool isAbsolute,
                                            bool isLiveMove)
{
    if (CScrollerMove_Cue* cue = cueFor(cueNumber, part))
        cue->AddChannelCMY(channel, cyan, amber, magenta, isAbsolute, isLiveMove);
}

void CScrollerMove_Data::AddChannelToCueRGB(const QString& cueNumber, const QString& part, const QString& channel,
                                            const QString& red, const QString& green, const QString& blue, bool isAbsolute,
                                            bool isLiveMove)
{
    if (CScrollerMove_Cue* cue = cueFor(cueNumber, part))
        cue->AddChannelRGB(channel, red, green, blue, isAbsolute, isLiveMove);
}

void CScrollerMove_Data::AddChannelToCueHueSat(const QString& cueNumber, const QString& part, const QString& channel,
                                               const QString& hue, const QString& sat, bool isAbsolute, bool isLiveMove)
{
    if (CScrollerMove_Cue* cue = cueFor(cueNumber, part))
        cue->AddChannelHueSat(channel, hue, sat, isAbsolute, isLiveMove);
}

int64_t CScrollerMove_Data::GetChannelCount() const { return int64_t(ChannelListArray.size()); }

int64_t CScrollerMove_Data::GetCueCount() const { return int64_t(CueArray.size()); }

// ---------------------------------------------------------------------------
// The build
// ---------------------------------------------------------------------------

bool CScrollerMove_Data::IsScrollerParameter(const QString& name)
{
    return equalsAny(name, {"Scroller", "SCROLLER", "Scroll", "SCROLL"});
}

// Amber and Yellow are both listed because BuildData puts either one into the amber value.
bool CScrollerMove_Data::IsCMYParameter(const QString& name) { return equalsAny(name, {"Cyan", "Amber", "Yellow", "Magenta"}); }

bool CScrollerMove_Data::IsRGBParameter(const QString& name)
{
    // COLORRGB1, 2 and 3 are read as red, green and blue in BuildData.
    return equalsAny(name, {"Red", "Green", "Blue", "COLORRGB1", "COLORRGB2", "COLORRGB3"});
}

bool CScrollerMove_Data::IsHueSatParameter(const QString& name) { return equalsAny(name, {"Hue", "Saturatn"}); }

int CScrollerMove_Data::slotColumn(int64_t slot, int which) const
{
    // Slot 2 with kValue gives 1 * 5 + 3 = 8. For slot 0 the unsigned sum wraps, so slot is tested
    // before the array is read. A slot outside the table answers -1.
    const size_t at = size_t(slot - 1) * size_t(kSlotWidth) + size_t(which);
    return slot >= 1 && at < mSlotColumns.size() ? mSlotColumns[at] : -1;
}

// Tells whether the slot holds a value set directly in the cue, not a reference to a preset or the
// like. Each console marks this differently, so the rule depends on the data format; an unlisted
// format answers false.
bool CScrollerMove_Data::IsDataAbsolute(const SQLiteRow* row, int64_t slot) const
{
    if (!row)
        return false;
    const QString preset = row->Text(slotColumn(slot, kPreset));
    switch (mSources.labels.consoleDataFormat) {
    case 1: // grandMA1
    case 2: // Whole Hog 2
        return preset.contains(QLatin1Char('%'));
    case 3: // Eos
        // One of these words anywhere in the text, in any letter case, makes it a reference: "CP
        // 12" is not absolute, while "45" is, and so is an empty text.
        for (const char* reference : {"CP", "Preset", "BP", "FP", "IP"})
            if (containsText(preset, reference))
                return false;
        return true;
    case 4: // grandMA2
    case 6: // Vx76
        // Here the preset text plays no part: the slot needs a value and must have neither a
        // preset ID nor an effect ID.
        return row->Text(slotColumn(slot, kPresetID)).isEmpty() && row->Text(slotColumn(slot, kEffectID)).isEmpty()
               && !row->Text(slotColumn(slot, kValue)).isEmpty();
    default: return false;
    }
}

void CScrollerMove_Data::BuildData()
{
    // Without tracked data the cue list stays empty, while the channel and group queries still
    // answer.
    if (ChannelListArray.isEmpty() || !mSources.tracked)
        return;
    const int64_t slots = std::max<int64_t>(mSources.slotCount, 0);
    // The window's column list, taken once: the fixed columns and every
    // column of each slot, of which the build reads five.
    const QStringList names = mSources.columns.split(QLatin1Char(','));
    // The SELECT below uses the same column text, so a name's place in this list is also its
    // column number in each row. Names must match exactly, blanks included; a missing one gives
    // -1.
    auto at = [&names](const QString& name) { return int(names.indexOf(name)); };
    mCueNumberColumn = at(QStringLiteral("CueNumber"));
    mPartColumn = at(QStringLiteral("Part"));
    mDimmerColumn = at(QStringLiteral("DimmerLevelTracked"));
    mSlotColumns.clear();
    // Filled slot by slot, five columns each, which is the layout slotColumn() computes with.
    for (int64_t n = 1; n <= slots; ++n)
        for (const char* column : kSlotColumns)
            mSlotColumns.push_back(at(QLatin1String(column) + QString::number(n)));
    // The cue order is essential: each row is compared with what the rows before it left in the
    // prev texts and litBefore.
    const QString sql = QStringLiteral("SELECT ") + mSources.columns
                        + QStringLiteral(" FROM ChannelData WHERE SequenceID = ? AND Channel = ? ORDER BY CueNumberAsNumeric");
    for (qsizetype i = 0; i < ChannelListArray.size(); ++i) {
        RKT_Thread::CurrentCheckpoint();
        const QString channel = ChannelListArray.at(i);
        // These start empty for each channel, so its first lit cue with a colour counts as a move,
        // and one with an empty value does not.
        QString prevScroller, prevCyan, prevAmber, prevMagenta, prevRed, prevGreen, prevBlue, prevHue, prevSat;
        bool used = false;
        bool litBefore = false;
        const double channelValue = NumberValue(channel);
        mSources.tracked->SelectEach(
            sql,
            [&](SQLiteBinder& b) {
                b.Text(0, CueList);
                // Channel "12" is bound as the integer 12 and "12.5" as a double.
                if (channelValue == std::trunc(channelValue))
                    b.Integer(1, WholePart(channelValue));
                else
                    b.Double(1, channelValue);
            },
            [&](const SQLiteRow& row) {
                // A dark cue files nothing and leaves the prev texts alone. If the scroller is at
                // A while lit, goes to B in the dark and is lit at B, the move is filed at the
                // last of these cues and is not live. Back at A when lit again, there is no move
                // at all.
                if (!(row.Double(mDimmerColumn) > 0)) {
                    litBefore = false;
                    return true;
                }
                // Used means lit in at least one cue, whether or not a colour was found there.
                used = true;
                bool cmySeen = false, rgbSeen = false, hueSatSeen = false;
                // Emptied for each row, so a colour part without a slot in this cue compares as
                // empty text and not as its earlier value.
                QString cyan, amber, magenta, red, green, blue, hue, sat;
                QString cueNumber, part;
                bool absolute = false;
                // Reads one slot's preset text and notes the cue, part and absolute flag with it.
                // Each call overwrites the flag, so a mix carries that of its last slot taken.
                auto take = [&](int64_t n) {
                    cueNumber = row.Text(mCueNumberColumn);
                    part = row.Text(mPartColumn);
                    absolute = IsDataAbsolute(&row, n);
                    return row.Text(slotColumn(n, kPreset));
                };
                for (int64_t n = 1; n <= slots; ++n) {
                    const QString name = row.Text(slotColumn(n, kName));
                    if (name.isEmpty())
                        continue;
                    if (IsScrollerParameter(name)) {
                        const QString value = take(n);
                        if (!fw::TextEquals(value, prevScroller))
                            AddChannelToCue(cueNumber, part, channel, value, absolute, litBefore);
                        prevScroller = value;
                        // Colour slots after the scroller are not read. The break leaves only the
                        // slot loop, so a mix collected from earlier slots is still filed below.
                        break;
                    }
                    if (IsRGBParameter(name)) {
                        const QString value = take(n);
                        if (equalsAny(name, {"Red", "COLORRGB1"}))
                            red = value;
                        else if (equalsAny(name, {"Green", "COLORRGB2"}))
                            green = value;
                        else
                            blue = value;
                        // From here on the row's CMY and hue and saturation slots are passed over;
                        // a CMY slot likewise shuts out later hue and saturation slots. Values
                        // already taken stay.
                        rgbSeen = true;
                    } else if (!rgbSeen && IsCMYParameter(name)) {
                        const QString value = take(n);
                        if (equalsAny(name, {"Cyan"}))
                            cyan = value;
                        else if (equalsAny(name, {"Magenta"}))
                            magenta = value;
                        else
                            amber = value;
                        cmySeen = true;
                    } else if (!rgbSeen && !cmySeen && IsHueSatParameter(name)) {
                        const QString value = take(n);
                        if (equalsAny(name, {"Hue"}))
                            hue = value;
                        else
                            sat = value;
                        hueSatSeen = true;
                    }
                }
                if (cmySeen) {
                    // One changed part is enough to file all three values, so the entry always
                    // holds the full mix.
                    if (!fw::TextEquals(cyan, prevCyan) || !fw::TextEquals(amber, prevAmber)
                        || !fw::TextEquals(magenta, prevMagenta))
                        AddChannelToCueCMY(cueNumber, part, channel, cyan, amber, magenta, absolute, litBefore);
                    // Updated whether or not a move was filed, but only after the comparison,
                    // which needs the old values.
                    prevCyan = cyan;
                    prevAmber = amber;
                    prevMagenta = magenta;
                }
                if (rgbSeen) {
                    if (!fw::TextEquals(red, prevRed) || !fw::TextEquals(green, prevGreen) || !fw::TextEquals(blue, prevBlue))
                        AddChannelToCueRGB(cueNumber, part, channel, red, green, blue, absolute, litBefore);
                    prevRed = red;
                    prevGreen = green;
                    prevBlue = blue;
                }
                if (hueSatSeen) {
                    if (!fw::TextEquals(hue, prevHue) || !fw::TextEquals(sat, prevSat))
                        AddChannelToCueHueSat(cueNumber, part, channel, hue, sat, absolute, litBefore);
                    prevHue = hue;
                    prevSat = sat;
                }
                // Set only after the moves are filed, because their live flag must tell of the row
                // before this one.
                litBefore = true;
                return true;
            });
        ChannelIsUsedArray[size_t(i)] = used;
    }
}

// ---------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------

const CScrollerMove_Cue* CScrollerMove_Data::cueAt(int64_t cue) const
{
    // A cue past the end becomes null, which callers answer with an empty value; an index below 1
    // throws.
    return inRange(cue, CueArray.size(), "Cue") ? CueArray[size_t(cue - 1)].get() : nullptr;
}

QString CScrollerMove_Data::GetCueNumber(int64_t cue) const
{
    const CScrollerMove_Cue* entry = cueAt(cue);
    if (!entry)
        return {};
    // Cue "5" with part "2" reads "5 P2"; with part "0" it reads just "5".
    if (NumberValue(entry->Part) > 0)
        return entry->CueNumber + QStringLiteral(" P") + entry->Part;
    return entry->CueNumber;
}

QString CScrollerMove_Data::GetChannelNumber(int64_t channel) const
{
    return inRange(channel, size_t(ChannelListArray.size()), "GetChannelNumber") ? ChannelListArray.at(channel - 1) : QString();
}

// Common path of the cue and channel queries: it turns both indexes into a cue entry and a channel
// text and puts the question to that cue. The channel is checked first, so one past the end gives
// the fallback before the cue index is looked at.
template <class Answer, class Ask>
Answer CScrollerMove_Data::askCue(int64_t cue, int64_t channel, Answer fallback, Ask ask) const
{
    if (!inRange(channel, size_t(ChannelListArray.size()), "Channel"))
        return fallback;
    const QString& text = ChannelListArray.at(channel - 1);
    // An empty channel comes from an empty field in a group's list and can have no answer.
    if (text.isEmpty())
        return fallback;
    const CScrollerMove_Cue* entry = cueAt(cue);
    return entry ? ask(*entry, text) : fallback;
}

QString CScrollerMove_Data::GetCueChannelParameterData(int64_t cue, int64_t channel) const
{
    // An empty text comes back for a bad channel or cue past the end as well as for a channel that
    // has no move in this cue.
    return askCue(cue, channel, QString(),
                  [](const CScrollerMove_Cue& c, const QString& ch) { return c.GetChannelParameterData(ch); });
}

bool CScrollerMove_Data::IsCueChannelParameterDataAbsolute(int64_t cue, int64_t channel) const
{
    return askCue(cue, channel, false,
                  [](const CScrollerMove_Cue& c, const QString& ch) { return c.IsChannelParameterDataAbsolute(ch); });
}

bool CScrollerMove_Data::IsCueChannelParameterDataCMY(int64_t cue, int64_t channel) const
{
    return askCue(cue, channel, false,
                  [](const CScrollerMove_Cue& c, const QString& ch) { return c.IsChannelParameterDataCMY(ch); });
}

bool CScrollerMove_Data::IsCueChannelParameterDataLiveMove(int64_t cue, int64_t channel) const
{
    // True when the channel's preceding tracked row was lit, so the change could happen in view.
    return askCue(cue, channel, false,
                  [](const CScrollerMove_Cue& c, const QString& ch) { return c.IsChannelParameterDataLiveMove(ch); });
}

bool CScrollerMove_Data::IsCueChannelParameterDataRGB(int64_t cue, int64_t channel) const
{
    return askCue(cue, channel, false,
                  [](const CScrollerMove_Cue& c, const QString& ch) { return c.IsChannelParameterDataRGB(ch); });
}

bool CScrollerMove_Data::IsCueChannelParameterDataHueSat(int64_t cue, int64_t channel) const
{
    return askCue(cue, channel, false,
                  [](const CScrollerMove_Cue& c, const QString& ch) { return c.IsChannelParameterDataHueSat(ch); });
}

int64_t CScrollerMove_Data::GetGroupCount() const { return int64_t(GroupArray.size()); }

QString CScrollerMove_Data::GetGroupName(int64_t group) const
{
    if (!inRange(group, GroupArray.size(), "GetGroupName"))
        return {};
    const CGroup& g = *GroupArray[size_t(group - 1)];
    // Group 4 named Front reads "G4: Front".
    return QStringLiteral("G") + g.GroupID + QStringLiteral(": ") + g.GroupName;
}

int64_t CScrollerMove_Data::GetGroupChanCount(int64_t group) const
{
    if (!inRange(group, GroupArray.size(), "GetGroupChanCount"))
        return 0;
    // The letter F is still in this text, but only the blanks are counted, so it makes no
    // difference. Empty fields count too.
    return fieldCount(groupText(*GroupArray[size_t(group - 1)]));
}

bool CScrollerMove_Data::IsChannelUsed(int64_t channel) const
{
    return inRange(channel, ChannelIsUsedArray.size(), "IsChannelUsed") && ChannelIsUsedArray[size_t(channel - 1)];
}

int64_t CScrollerMove_Data::GetGroupIndexForChannelIndex(int64_t channel) const
{
    if (!inRange(channel, ChannelGroupIndexArray.size(), "GetGroupIndexForChannelIndex"))
        return -1;
    // Stored from 0 and answered from 1, so the result can go straight to GetGroupName. With
    // groups "1 2" and "7", channel index 3 answers 2.
    return ChannelGroupIndexArray[size_t(channel - 1)] + 1;
}

IScrollerMoveData::Maker CScrollerMove_Data::ReportMaker()
{
    // The constructor runs the whole build, so calling the maker does all the database reading on
    // the calling thread, and an exception from the build leaves through that call.
    return [](const std::shared_ptr<SQLiteDatabase>& show, const CodeReportInput& input) -> std::shared_ptr<IScrollerMoveData> {
        return std::make_shared<CScrollerMove_Data>(input.scrollerMoveCueList, input.scrollerMoveGroups,
                                                    ScrollerMoveSources::From(show, input));
    };
}
