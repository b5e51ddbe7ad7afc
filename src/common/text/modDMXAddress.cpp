/*
 * Converts between universe and address pairs and their text. Formatting ends in FormatDMXAddress
 * or FormatUniverse, and parsing in the local parse and universeFromText. The public overloads
 * differ mainly in where the settings come from: arguments, a preferences object, or the open
 * show. Parsing takes the start-at-zero setting as a callback, so that the open show is consulted
 * only when a numeric universe needs it.
 */
#include "common/text/modDMXAddress.h"

#include "common/preferences/OpenShowPreferences.h"
#include "common/text/modTextTimeUtils.h"
#include "platform/text/FwText.h"

#include <functional>

namespace modDMXAddress {

namespace {

// 26 single letters plus 26 x 26 pairs make 702, so the last universe is ZZ.
constexpr int64_t kMaxUniverse = 702;
constexpr int64_t kMaxAddress = 512;

bool inRange(int64_t universe, int64_t address)
{
    return address >= 1 && address <= kMaxAddress && universe >= 1 && universe <= kMaxUniverse;
}

// Needs a universe from 1 to 702. The pairs have no zero digit, hence the shift by one: 52 gives
// 51 / 26 = 1 and 51 % 26 + 1 = 26, so "AZ", and 53 gives "BA".
QString universeLetters(int64_t universe)
{
    auto letter = [](int64_t n) { return QChar(char16_t(u'A' + (n - 1))); };
    if (universe <= 26)
        return QString(letter(universe));
    return QString(letter((universe - 1) / 26)) + letter((universe - 1) % 26 + 1);
}

int64_t letterValue(QChar c)
{
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        return c.unicode() - u'A' + 1;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return c.unicode() - u'a' + 1;
    return 0;
}

// The leading number of a text, cut to a whole number.
int64_t numberOf(const QString& text) { return modTextTimeUtils::WholePart(modTextTimeUtils::NumberValue(text)); }

// Absolute slot (counted from 1) to universe and address.
void splitSlot(int64_t n, int64_t& universe, int64_t& address)
{
    // The division puts the last slot of a universe one too far: 512 first gives universe 2,
    // address 0, and the step back makes it universe 1, address 512. Slot 513 stays at universe 2,
    // address 1.
    universe = n / 512 + 1;
    address = n % 512;
    if (address == 0 && universe >= 2) {
        --universe;
        address = 512;
    }
}

int64_t universeFromText(const QString& text, const std::function<bool()>& startAtZero)
{
    // Numbers are tested before the length, or "12" would be taken for a pair of letters. Counting
    // from 0, "0" becomes universe 1 and "702" becomes 703, which yields 0.
    if (modTextTimeUtils::IsNumericText(text)) {
        int64_t universe = numberOf(text);
        // A number past the last universe names none either way; not
        // counting it on keeps a huge one from overflowing.
        if (startAtZero() && universe <= kMaxUniverse)
            ++universe;
        // No universe lies below 1: a negative text names none, as one past ZZ does.
        return universe < 1 || universe > kMaxUniverse ? 0 : universe;
    }
    if (text.size() == 1)
        return letterValue(text[0]);
    // Reverses universeLetters: "AB" is 1 x 26 + 2 = 28.
    if (text.size() == 2)
        return letterValue(text[0]) * 26 + letterValue(text[1]);
    return 0;
}

bool parse(const QString& text, int64_t& universe, int64_t& address, const QString& separator, bool absolute,
           const std::function<bool()>& startAtZero)
{
    // An empty separator counts as absent, which sends the text to the letter and digit sorting
    // below.
    const bool hasSeparator = !separator.isEmpty() && fw::InStr(text, separator) > 0;
    if (absolute) {
        if (modTextTimeUtils::IsNumericText(text)) {
            const int64_t n = numberOf(text);
            if (n > 0) {
                splitSlot(n, universe, address);
            } else {
                universe = 0;
                address = 0;
            }
            return true;
        }
        QString before;
        // Keeps what stands before the first dash, or before "<" if there is no dash. From
        // "1051-1060" it takes 1051, which splits into universe 3, address 27.
        if (const int64_t dash = fw::InStr(text, QStringLiteral("-")); dash > 0)
            before = fw::Left(text, dash - 1);
        else if (const int64_t lt = fw::InStr(text, QStringLiteral("<")); lt > 0)
            before = fw::Left(text, lt - 1);
        else {
            universe = 0;
            address = 0;
            return false;
        }
        splitSlot(numberOf(before), universe, address);
        return true;
    }
    if (hasSeparator) {
        universe = universeFromText(fw::NthField(text, separator, 1), startAtZero);
        address = numberOf(fw::NthField(text, separator, 2));
    } else {
        // Without a separator, letters form the universe and digits the address, wherever they
        // stand; other characters are dropped. "c 27" gives universe 3, address 27.
        QString letters, digits;
        for (QChar c : text.toUpper()) {
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                letters += c;
            else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                digits += c;
        }
        universe = universeFromText(letters, startAtZero);
        address = numberOf(digits);
    }
    // Clears both values together, so a failed parse does not leave half a patch point behind.
    if (!inRange(universe, address)) {
        universe = 0;
        address = 0;
        return false;
    }
    return true;
}

} // namespace

// Takes the address first, unlike the ForShow forms. Both are int64_t, so swapped arguments still
// compile. A pair out of range or an unknown style gives an empty text.
QString FormatDMXAddress(int64_t address, int64_t universe, const QString& separator, int64_t style, bool threeDigit,
                         bool startAtZero)
{
    if (!inRange(universe, address))
        return {};
    const QString addressText
        = threeDigit ? QStringLiteral("%1").arg(address, 3, 10, QLatin1Char('0')) : QString::number(address);
    switch (style) {
    case 1: return universeLetters(universe) + separator + addressText;
    case 2: return QString::number(startAtZero ? universe - 1 : universe) + separator + addressText;
    case 3: {
        // Universe 3, address 27 is 2 x 512 + 27 = 1051. The separator plays no part here, and the
        // padding only shows below 100, as in "027".
        const int64_t slot = (universe - 1) * 512 + address;
        return threeDigit && slot < 100 ? QStringLiteral("%1").arg(slot, 3, 10, QLatin1Char('0')) : QString::number(slot);
    }
    default: return {};
    }
}

QString FormatDMXAddressForShow(int64_t universe, int64_t address)
{
    return FormatDMXAddressForShow(universe, address, OpenShowPreferences::Current());
}

QString FormatDMXAddressForShow(int64_t universe, int64_t address, const OpenShowPreferences& prefs)
{
    // The arguments change places here, from universe first to address first.
    return FormatDMXAddress(address, universe, prefs.UniverseSeparator, prefs.UniverseFormat, prefs.DMXFormat3Digit,
                            prefs.UniverseStartAtZero);
}

QString FormatUniverse(int64_t universe, int64_t style, bool startAtZero)
{
    if (universe < 1 || universe > kMaxUniverse)
        return {};
    switch (style) {
    case 1: return universeLetters(universe);
    case 2:
    // A universe alone has no slot number, so the absolute style shows it as style 2 does.
    case 3: return QString::number(startAtZero ? universe - 1 : universe);
    default: return {};
    }
}

QString FormatUniverseForShow(int64_t universe)
{
    const OpenShowPreferences prefs = OpenShowPreferences::Current();
    return FormatUniverse(universe, prefs.UniverseFormat, prefs.UniverseStartAtZero);
}

int64_t UniverseFromText(const QString& text)
{
    // The lambda delays reading the preferences, so a text in letters is resolved without an open
    // show.
    return universeFromText(text, [] { return OpenShowPreferences::Current().UniverseStartAtZero; });
}

int64_t UniverseFromText(const QString& text, bool startAtZero)
{
    return universeFromText(text, [startAtZero] { return startAtZero; });
}

bool ParseDMXAddress(const QString& text, int64_t& universe, int64_t& address, const QString& separator, bool absolute)
{
    return parse(text, universe, address, separator, absolute, [] { return OpenShowPreferences::Current().UniverseStartAtZero; });
}

bool ParseDMXAddress(const QString& text, int64_t& universe, int64_t& address, const QString& separator, bool absolute,
                     bool startAtZero)
{
    return parse(text, universe, address, separator, absolute, [startAtZero] { return startAtZero; });
}

bool ParseDMXAddressForShow(const QString& text, int64_t& universe, int64_t& address)
{
    return ParseDMXAddressForShow(text, universe, address, OpenShowPreferences::Current());
}

bool ParseDMXAddressForShow(const QString& text, int64_t& universe, int64_t& address, const OpenShowPreferences& prefs)
{
    // Format 3 is the absolute style, so text written by FormatDMXAddressForShow is read back
    // under the same setting.
    return ParseDMXAddress(text, universe, address, prefs.UniverseSeparator, prefs.UniverseFormat == 3,
                           prefs.UniverseStartAtZero);
}

void SplitAbsoluteAddress(int64_t slot, int64_t& universe, int64_t& address)
{
    if (slot > 0) {
        // Counts universes from 0, unlike splitSlot: 1051 gives universe 2, address 27, and 512
        // gives universe 1, address 0. AbsoluteAddress reverses it, so do not mix the two schemes.
        universe = slot / 512;
        address = slot - universe * 512;
    } else {
        universe = 0;
        address = 0;
    }
}

int64_t AbsoluteAddress(int64_t universe, int64_t address) { return address + universe * 512; }

} // namespace modDMXAddress
