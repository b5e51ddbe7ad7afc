/*
 * Follows a lighting console's channel selection by reading its command lines, and tells observers
 * which channels or preset to show. A line goes to the Eos or the grandMA2 reader by console type,
 * and both feed channel words to one token loop that adds and removes numbers. The selection lives
 * in an ordered list and a set with the same members, so both must change together; a separate
 * position walks the list for Next and Previous. Eos command lines change the selection without
 * notifying, while the active channel list and the grandMA2 selection commands notify with the
 * resulting text.
 */
#include "devices/osc/CVirtualConsole.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace VirtualConsole {

namespace {

// Upper limit for the count of numbers in one range, both ends included.
constexpr int64_t kLongestRange = 100000;

const QString kSelectChannelList = QStringLiteral("Console Select Channel List");
const QString kSelectPreset = QStringLiteral("Console Select Preset");

bool Equals(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool Contains(const QString& text, const QString& word) { return text.contains(word, Qt::CaseInsensitive); }

} // namespace

// Reads only the leading part that forms a number: "12abc" gives 12, "-3.5x" gives -3.5 and "1e5"
// gives 1, because exponents are not read.
double NumberAtStart(const QString& word)
{
    qsizetype end = 0;
    if (end < word.size() && (word[end] == QLatin1Char('+') || word[end] == QLatin1Char('-')))
        ++end;
    const qsizetype digitsFrom = end;
    auto digit = [&] { return end < word.size() && word[end].unicode() >= '0' && word[end].unicode() <= '9'; };
    while (digit())
        ++end;
    if (end < word.size() && word[end] == QLatin1Char('.')) {
        ++end;
        while (digit())
            ++end;
    }
    // If nothing followed the sign, there is no number to convert and the result is 0.
    return end == digitsFrom ? 0 : word.left(end).toDouble();
}

int64_t NumericValue(const QString& word)
{
    const double value = NumberAtStart(word);
    // Converting a double outside the 64-bit range to an integer is undefined in C++, so large
    // values are caught before the cast. The limit lies a little below the true maximum of about
    // 9.223e18.
    if (value >= 9.2e18)
        return INT64_MAX;
    if (value <= -9.2e18)
        return INT64_MIN;
    return int64_t(value);
}

CChannelFixture CChannelFixture::CreateChannel(int64_t number)
{
    CChannelFixture c;
    c.Number = number;
    c.Type = QStringLiteral("Channel");
    return c;
}

CChannelFixture CChannelFixture::CreateFixture(int64_t number)
{
    CChannelFixture c;
    c.Number = number;
    c.Type = QStringLiteral("Fixture");
    return c;
}

int64_t CChannelFixture::Operator_Compare(const CChannelFixture* other) const
{
    // A missing partner counts as the greater one.
    if (!other)
        return -1;
    if (other->Type == Type) {
        if (other->Number < Number)
            return 1;
        return Number < other->Number ? -1 : 0;
    }
    // Between a channel and a fixture the numbers still decide first: Channel 7 against Fixture 5
    // gives 1, the reverse gives -1.
    return other->Number <= Number ? 1 : -1;
}

CVirtualConsole::CVirtualConsole(int64_t consoleType)
    : CMessageSubject(QStringLiteral("VirtualConsole.CVirtualConsole")), mConsoleType(consoleType)
{}

CVirtualConsole::~CVirtualConsole() = default;

void CVirtualConsole::AddToChannelSelection(int64_t channel)
{
    // The set answers the duplicate test without scanning the list, which matters when a long
    // range is added number by number.
    if (channel <= 0 || mSelectedSet.contains(channel))
        return;
    mSelectedSet.insert(channel);
    mSelectedChannels.append(channel);
}

void CVirtualConsole::RemoveFromChannelSelection(int64_t channel)
{
    // The set's remove reports whether the number was present, so the list is searched only when
    // there is something to take out. The walking position is left alone.
    if (channel <= 0 || !mSelectedSet.remove(channel))
        return;
    mSelectedChannels.removeOne(channel);
}

bool CVirtualConsole::RangeIsWalkable(int64_t first, int64_t last)
{
    if (first <= 0 || last <= 0)
        return false;
    // Differences of two positive 64-bit numbers cannot overflow. A range of
    // billions would be walked number by number and hold the program.
    return std::abs(last - first) + 1 <= kLongestRange;
}

void CVirtualConsole::AddRangeToChannelSelection(int64_t first, int64_t last)
{
    if (!RangeIsWalkable(first, last))
        return;
    const int64_t step = first <= last ? 1 : -1;
    // The end is tested after adding and by equality, so the loop works in both directions and
    // never steps past the last number, not even at the 64-bit maximum. "5 Thru 3" adds 5, 4, 3.
    for (int64_t n = first;; n += step) {
        AddToChannelSelection(n);
        if (n == last)
            break;
    }
}

void CVirtualConsole::RemoveRangeFromChannelSelection(int64_t first, int64_t last)
{
    if (!RangeIsWalkable(first, last))
        return;
    // Direction does not matter for removal, so the bounds are put in order first.
    const int64_t low = std::min(first, last);
    const int64_t high = std::max(first, last);
    // One pass over the selection instead of one scan per number.
    QList<int64_t> kept;
    kept.reserve(mSelectedChannels.size());
    for (const int64_t n : std::as_const(mSelectedChannels)) {
        if (n >= low && n <= high)
            mSelectedSet.remove(n);
        else
            kept.append(n);
    }
    mSelectedChannels = std::move(kept);
}

void CVirtualConsole::ClearChannelSelection()
{
    mSelectedChannels.clear();
    mSelectedSet.clear();
    // -1 means that no walk has begun: the next step forward then gives the first channel, a step
    // back the last.
    mSelectedChannelPointer = -1;
}

QString CVirtualConsole::GetChannelSelectionText() const
{
    QStringList parts;
    parts.reserve(mSelectedChannels.size());
    for (const int64_t n : mSelectedChannels)
        parts << QString::number(n);
    return parts.join(QLatin1Char(','));
}

void CVirtualConsole::ProcessCommandLine(const QString& line)
{
    switch (mConsoleType) {
    case 1: EOS_ProcessCommandLine(line); break;
    case 2: MA2_ProcessExecutedCommandLine(line); break;
    default: break;
    }
}

void CVirtualConsole::EOS_ProcessCommandLine(QString line)
{
    if (line.isEmpty())
        return;
    // The "#" that ends a finished line is taken out so that it does not become a word of its own
    // in the last clause.
    const qsizetype hash = line.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        line.remove(hash, 1);
    // A line such as "LIVE: Cue 1: Chan 1 Thru 5 #" has its mode in part 0 and its command in part
    // 2. Lines with fewer parts or another mode leave the selection as it is.
    const QStringList parts = line.split(QLatin1Char(':'));
    if (parts.size() < 3 || !Contains(parts[0], QStringLiteral("LIVE")))
        return;
    const QString& clause = parts[2];
    if (Contains(clause, QStringLiteral("Chan"))) {
        EOS_SelectChannels(clause);
    } else {
        static const QString kTargets[]
            = {QStringLiteral("Preset"),        QStringLiteral("Intensity Palette"), QStringLiteral("Focus Palette"),
               QStringLiteral("Color Palette"), QStringLiteral("Beam Palette"),      QStringLiteral("Group")};
        // A clause naming a preset, palette or group keeps the current channels; any other clause
        // without "Chan" empties the selection.
        const bool target
            = std::any_of(std::begin(kTargets), std::end(kTargets), [&](const QString& w) { return Contains(clause, w); });
        if (target)
            EOS_SelectTarget(clause);
        else
            ClearChannelSelection();
    }
    // Runs after part 2 on purpose of order: selecting channels starts by clearing, so a "Chan"
    // clause here replaces what part 2 selected.
    if (parts.size() > 3 && Contains(parts[3], QStringLiteral("Chan")))
        EOS_SelectChannels(parts[3]);
}

void CVirtualConsole::EOS_SelectChannels(const QString& clause)
{
    if (clause.isEmpty())
        return;
    ClearChannelSelection();
    // The clause begins with the space after the colon, so word 0 is empty and "Chan" is expected
    // at word 1.
    const QStringList words = clause.split(QLatin1Char(' '));
    if (words.size() < 3 || !Equals(words[1], QStringLiteral("Chan")))
        return;
    RunChannelTokens(words, 1);
}

// Reads the words left to right, with flags that remember an operator until its number arrives. "1
// Thru 5 - 3" adds 1, then 1 to 5, then removes 3, leaving 1, 2, 4, 5. Words that are not numbers,
// "Chan" among them, evaluate to 0, which the add and remove methods ignore.
void CVirtualConsole::RunChannelTokens(const QStringList& words, qsizetype from)
{
    QString previous;
    bool previousRemoved = false;
    int64_t start = 0;
    bool thru = false;
    bool plus = false;
    bool minus = false;
    for (qsizetype w = from; w < words.size(); ++w) {
        const QString& word = words[w];
        if (Equals(word, QStringLiteral("Thru"))) {
            // The range starts at the word before "Thru", which was already added or removed by
            // itself; handling it again within the range changes nothing.
            start = NumericValue(previous);
            thru = true;
            // "- 3 Thru 5" removes the whole range, not just its start.
            if (previousRemoved)
                minus = true;
            continue;
        }
        if (word == QLatin1String("+")) {
            plus = true;
            continue;
        }
        if (word == QLatin1String("-")) {
            minus = true;
            continue;
        }
        const int64_t n = NumericValue(word);
        // Cleared for each number, so only a "Thru" directly after a removed number turns into a
        // range removal.
        previousRemoved = false;
        if (thru) {
            if (minus) {
                RemoveRangeFromChannelSelection(start, n);
                minus = false;
            } else {
                AddRangeToChannelSelection(start, n);
                plus = false;
            }
            thru = false;
        } else if (plus) {
            AddToChannelSelection(n);
            plus = false;
        } else if (minus) {
            RemoveFromChannelSelection(n);
            minus = false;
            previousRemoved = true;
        } else {
            // A number without an operator is added like one after "+", so the selection grows
            // until something clears it.
            AddToChannelSelection(n);
        }
        previous = word;
    }
}

void CVirtualConsole::EOS_SetActiveChannels(const QString& channels)
{
    ClearChannelSelection();
    // An empty list clears the selection but sends no notification.
    if (channels.isEmpty())
        return;
    for (const QString& piece : channels.split(QLatin1Char(',')))
        AddToChannelSelection(NumericValue(piece));
    // The text is rebuilt from the selection rather than passed through, so observers get it
    // without duplicates or zeros: "5,0,5,12" arrives as "5,12".
    NotifyObservers(kSelectChannelList, GetChannelSelectionText());
}

void CVirtualConsole::EOS_SelectTarget(const QString& clause)
{
    if (clause.isEmpty())
        return;
    const QStringList words = clause.split(QLatin1Char(' '));
    const auto word = [&](qsizetype i) { return i >= 0 && i < words.size() ? words[i] : QString(); };
    const auto is
        = [&](qsizetype i, const char* expected) { return i < words.size() && Equals(words[i], QLatin1String(expected)); };
    // A leading "Group" moves the expected place of the kind by one word. "Group 5" alone matches
    // no kind and ends without a notification.
    qsizetype at = 1;
    if (is(1, "Group"))
        at = 2;
    QString kind;
    qsizetype numberAt = -1;
    if (is(at, "Preset")) {
        kind = QStringLiteral("Preset");
        // "Preset" is one word, so its number follows directly; a palette has two words, so its
        // number is two places on. " Focus Palette 7" gives "Focus Palette,7".
        numberAt = at + 1;
    } else if (is(at + 1, "Palette")) {
        for (const char* name : {"Intensity", "Focus", "Color", "Beam"}) {
            if (is(at, name)) {
                kind = QLatin1String(name) + QStringLiteral(" Palette");
                numberAt = at + 2;
            }
        }
    }
    // The number stays text, so a decimal such as "2.5" survives. If no kind matched, the place is
    // still -1 and the result is empty.
    const QString number = word(numberAt);
    if (kind.isEmpty() || number.isEmpty())
        return;
    const QString recall = kind + QLatin1Char(',') + number;
    // Observers asking for the last recall while they handle this one still
    // get the one before it.
    NotifyObservers(kSelectPreset, recall);
    mLastPresetRecall = recall;
}

void CVirtualConsole::MA2_ProcessExecutedCommandLine(const QString& command)
{
    if (command.isEmpty())
        return;
    const QStringList words = command.split(QLatin1Char(' '));
    const QString& first = words[0];
    if (Equals(first, QStringLiteral("Channel")) || Equals(first, QStringLiteral("Fixture"))) {
        MA2_ProcessChannelFixtureSelection(words);
    } else if (Equals(first, QStringLiteral("Next")) || Equals(first, QStringLiteral("Previous"))) {
        // Stepping moves only the walking position. Observers get the single channel while the
        // full selection stays, so "All" can send it again later.
        const QString channel = Equals(first, QStringLiteral("Next")) ? MA2_GetNextChannel() : MA2_GetPreviousChannel();
        if (!channel.isEmpty())
            NotifyObservers(kSelectChannelList, channel);
    } else if (Equals(first, QStringLiteral("MAtricks"))) {
        if (words.size() > 1 && Equals(words[1], QStringLiteral("Toggle")))
            NotifyObservers(kSelectChannelList, GetChannelSelectionText());
    } else if (Equals(first, QStringLiteral("All"))) {
        NotifyObservers(kSelectChannelList, GetChannelSelectionText());
    } else if (Equals(first, QStringLiteral("Clear")) || Equals(first, QStringLiteral("ClearSelection"))) {
        // Clearing sends no notification.
        ClearChannelSelection();
    }
}

void CVirtualConsole::MA2_ProcessChannelFixtureSelection(const QStringList& words)
{
    ClearChannelSelection();
    // Fixture selections are not followed: the views know channels only.
    if (!words.isEmpty() && Equals(words[0], QStringLiteral("Channel")))
        RunChannelTokens(words, 1);
    // Sent for fixtures too, with empty text, because the selection was cleared above.
    NotifyObservers(kSelectChannelList, GetChannelSelectionText());
}

QString CVirtualConsole::MA2_GetNextChannel()
{
    if (mSelectedChannels.isEmpty())
        return QString();
    const qsizetype last = mSelectedChannels.size() - 1;
    // Wraps to the first channel after the last. Removals can leave the position beyond the end of
    // the list, and this test catches that as well.
    mSelectedChannelPointer = (mSelectedChannelPointer < 0 || mSelectedChannelPointer >= last) ? 0 : mSelectedChannelPointer + 1;
    return QString::number(mSelectedChannels[mSelectedChannelPointer]);
}

QString CVirtualConsole::MA2_GetPreviousChannel()
{
    if (mSelectedChannels.isEmpty())
        return QString();
    const qsizetype last = mSelectedChannels.size() - 1;
    // Wraps to the last channel before the first, and also starts from the last when no walk has
    // begun or the list has shrunk below the position.
    mSelectedChannelPointer
        = (mSelectedChannelPointer <= 0 || mSelectedChannelPointer > last) ? last : mSelectedChannelPointer - 1;
    return QString::number(mSelectedChannels[mSelectedChannelPointer]);
}

} // namespace VirtualConsole
