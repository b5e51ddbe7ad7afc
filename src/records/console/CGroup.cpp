/*
 * Keeps a group's channels and fixtures as two parallel lists, entry text and division number, and
 * converts them to and from the single text Channel_List. The field table stores only that text,
 * so Serialise has to run before a save and Deserialise after a load. GetChanFixList reads the
 * lists, not the text, and writes one division's members out singly or as runs. The public
 * operations that work on the lists run inside Guarded, which names the operation in an exception
 * that escapes.
 */
#include "records/console/CGroup.h"

#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A "C" anywhere in the entry, in either case, makes it a channel; everything else counts as a
// fixture, even a bare "12".
bool IsChannelEntry(const QString& entry) { return entry.contains(QLatin1Char('C'), Qt::CaseInsensitive); }

// The entry text without its first "C" (channels) or "F" (fixtures).
QString NumberText(const QString& entry, bool isChannel)
{
    // Only the first such letter goes: "C101" gives "101", and a bare "12" comes back whole.
    const qsizetype at = entry.indexOf(QLatin1Char(isChannel ? 'C' : 'F'), 0, Qt::CaseInsensitive);
    if (at < 0)
        return entry;
    QString t = entry;
    t.remove(at, 1);
    return t;
}

void JoinPiece(QString& result, const QString& piece)
{
    if (result.isEmpty())
        result = piece;
    else
        result += QLatin1Char(' ') + piece;
}

// Runs the body and hands back its result, whatever its type, void included. An OrvException is
// relabelled and passed on; another standard exception is replaced by an OrvException of the same
// label.
template <typename F>
auto Guarded(const char* operation, F&& body) -> decltype(body())
{
    try {
        return body();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CGroup.") + QLatin1String(operation));
        throw;
    } catch (const std::exception&) {
        throw OrvException(QStringLiteral("CGroup.") + QLatin1String(operation));
    }
}

} // namespace

KE_FIELD_TABLE(CGroup)
{
    // The two entry lists are no stored kind: only Channel_List reaches the row.
    f.text("GroupID", &CGroup::GroupID);
    f.real("GroupIDAsNumeric", &CGroup::GroupIDAsNumeric);
    f.text("GroupName", &CGroup::GroupName);
    f.text("Channel_List", &CGroup::Channel_List);
    f.uuid();
    f.text("Mode", &CGroup::Mode);
    f.text("Rule", &CGroup::Rule);
    f.text("Arrangement", &CGroup::Arrangement);
}

// Both lists grow only here, one element each, which keeps them index-parallel; the loops below
// read them with one index and rely on that.
void CGroup::AddEntryText(const QString& entry, int64_t division)
{
    _ChanFixListArray.append(entry);
    _DivisionArray.push_back(division);
}

void CGroup::AddChannel(const QString& channel, int64_t division)
{
    // The number "12" is kept as "C12"; an empty one adds nothing.
    Guarded("AddChannel", [&] {
        if (!channel.isEmpty())
            AddEntryText(QLatin1Char('C') + channel, division);
    });
}

void CGroup::AddFixture(const QString& fixture, int64_t division)
{
    Guarded("AddFixture", [&] {
        if (!fixture.isEmpty())
            AddEntryText(QLatin1Char('F') + fixture, division);
    });
}

void CGroup::Serialise()
{
    Guarded("Serialise", [&] {
        // Cleared before the early return, so a group without entries stores an empty text and not
        // its former one.
        Channel_List.clear();
        if (_ChanFixListArray.isEmpty())
            return;
        int64_t highest = 0;
        // The stored form has a line per division from 1 up: an entry of a division
        // below 1 has none and is not stored.
        for (qsizetype i = 0; i < _ChanFixListArray.size(); ++i)
            highest = std::max(highest, _DivisionArray.at(size_t(i)));
        // Each division up to the highest gets a line, used or not. With C1 in division 1 and F10
        // in division 3, the lines are "Division:1", TAB, "C1", then "Division:2" alone, then
        // "Division:3", TAB, "F10", each ended by a carriage return.
        for (int64_t d = 1; d <= highest; ++d) {
            Channel_List += QStringLiteral("Division:") + QString::number(d);
            for (qsizetype i = 0; i < _ChanFixListArray.size(); ++i) {
                if (_DivisionArray.at(size_t(i)) == d)
                    Channel_List += QChar(9) + _ChanFixListArray.at(i);
            }
            Channel_List += QChar(13);
        }
    });
}

// Rebuilds both lists from Channel_List, dropping what they held. Entries come back division by
// division, so the order in which they were added survives within a division but not across
// divisions.
void CGroup::Deserialise()
{
    Guarded("Deserialise", [&] {
        _ChanFixListArray.clear();
        _DivisionArray.clear();
        if (Channel_List.isEmpty())
            return;
        const QStringList lines = Channel_List.split(QChar(13));
        for (const QString& line : lines) {
            const QStringList fields = line.split(QChar(9));
            // Skips a division without entries and the empty piece that split leaves after the
            // last carriage return.
            if (fields.size() < 2)
                continue;
            const QString& header = fields.first();
            QString divisionText;
            const qsizetype colon = header.indexOf(QLatin1Char(':'));
            if (colon >= 0) {
                const qsizetype next = header.indexOf(QLatin1Char(':'), colon + 1);
                // The number is what stands between the first colon and the next one, or the end:
                // both "Division:2" and "Division:2:x" give "2".
                divisionText = next < 0 ? header.mid(colon + 1) : header.mid(colon + 1, next - colon - 1);
            }
            const int64_t division = fw::ValInt(divisionText);
            // The fields already carry their "C" or "F", so they go to AddEntryText; AddChannel
            // would put a second letter in front.
            for (qsizetype i = 1; i < fields.size(); ++i)
                AddEntryText(fields.at(i), division);
        }
    });
}

// Gives the highest division number, not how many divisions are in use: entries in 1 and 3 give 3,
// and no entries give 0.
int64_t CGroup::GetNumDivisions() const
{
    return Guarded("GetNumDivisions", [&] {
        int64_t highest = 0;
        for (qsizetype i = 0; i < _ChanFixListArray.size(); ++i)
            highest = std::max(highest, _DivisionArray.at(size_t(i)));
        return highest;
    });
}

QString CGroup::GetChanFixList(int64_t division, bool grouped) const
{
    return Guarded("GetChanFixList", [&] {
        QString result;
        if (grouped) {
            QStringList texts;
            GroupChannelsFixtures(texts, division);
            for (const QString& t : texts)
                JoinPiece(result, t);
            return result;
        }
        for (qsizetype i = 0; i < _ChanFixListArray.size(); ++i) {
            if (_DivisionArray.at(size_t(i)) != division)
                continue;
            const QString& entry = _ChanFixListArray.at(i);
            // Channels are shown as bare numbers, while fixtures keep their "F", which is what
            // tells the two apart in the result.
            JoinPiece(result, IsChannelEntry(entry) ? NumberText(entry, true) : entry);
        }
        return result;
    });
}

void CGroup::GroupChannelsFixtures(QStringList& texts, int64_t division) const
{
    std::vector<int64_t> channelRun;
    std::vector<int64_t> fixtureRun;
    int64_t previousChannel = 0;
    int64_t previousFixture = 0;

    auto step = [&texts](std::vector<int64_t>& run, int64_t& previous, int64_t n, bool isChannel) {
        // A run goes on while each number is one above or one below the last, so 1, 2, 3, 7 gives
        // "1>3" and "7", and 5, 4, 3 gives "5>3". Previous is 0 at the start of a run, when there
        // is nothing to close.
        if (previous >= 1 && n != previous + 1 && n != previous - 1)
            AddEntry(texts, run, isChannel);
        run.push_back(n);
        previous = n;
    };

    for (qsizetype i = 0; i < _ChanFixListArray.size(); ++i) {
        if (_DivisionArray.at(size_t(i)) != division)
            continue;
        const QString& entry = _ChanFixListArray.at(i);
        const bool isChannel = IsChannelEntry(entry);
        const int64_t n = fw::ValInt(NumberText(entry, isChannel));
        if (isChannel) {
            // A change of kind closes the other kind's run, which keeps the texts in entry order:
            // C1, C2, F10, C3 gives "1>2", "F10", "3".
            previousFixture = 0;
            if (!fixtureRun.empty())
                AddEntry(texts, fixtureRun, false);
            step(channelRun, previousChannel, n, true);
        } else {
            previousChannel = 0;
            if (!channelRun.empty())
                AddEntry(texts, channelRun, true);
            step(fixtureRun, previousFixture, n, false);
        }
    }
    // Each entry closes the other kind's run, so at most one run is still open here.
    if (!channelRun.empty())
        AddEntry(texts, channelRun, true);
    if (!fixtureRun.empty())
        AddEntry(texts, fixtureRun, false);
}

// Writes a run as its first and last number, with the prefix on both ends ("F10>F12"), or as one
// number when it has a single member. It empties the vector, so the caller can start the next run
// in it.
void CGroup::AddEntry(QStringList& texts, std::vector<int64_t>& numbers, bool isChannel)
{
    if (numbers.empty())
        return;
    const QString prefix = isChannel ? QString() : QStringLiteral("F");
    QString text = prefix + QString::number(numbers.front());
    if (numbers.size() > 1)
        text += QLatin1Char('>') + prefix + QString::number(numbers.back());
    texts.append(text);
    numbers.clear();
}
