#pragma once

#include <QString>
#include <cstdint>

// Texts turned into times and numbers and back. Stateless; any thread.
//
// The text conventions shared with the DMX address and parsing helpers:
// - number value: optional blanks, sign, digits, optional "." and fraction
//   digits; reading stops at the first character that cannot continue the
//   number ("23s" is 23); no number in front reads as 0. No exponents or
//   radix prefixes.
// - numeric text: the whole text (blanks around it aside) is one such number.
// - default text of a number: whole values without a decimal point, others in
//   plain decimal form without trailing zeros.
namespace modTextTimeUtils {

double NumberValue(const QString& text);
bool IsNumericText(const QString& text);
QString DefaultNumberText(double value);
// Cut towards zero / halves away from zero; non-finite values give 0, values
// beyond the 64-bit range are held at its ends.
int64_t WholePart(double value);
int64_t NearestWhole(double value);
// At least two digits: "05", "12", "123".
QString TwoDigitText(int64_t value);

// "007" -> "7", "1.50" -> "1.5", "abc" -> "0".
QString NormalizeNumberText(const QString& text);
// A numeric text unchanged, otherwise only its digits and "." ("Q12a.5" -> "12.5").
QString KeepNumberCharacters(const QString& text);
QString CleanNumericText(const QString& text);

// Fills the first h, m, s and f of the pattern (any case) with the time's
// hours, minutes, seconds and frames: ("01:02:03:04", "hh:mm") -> "01h:02m".
QString FormatTimecode(const QString& time, const QString& pattern);
// A timecode in thirtieths of a second; a frame rate of 0 or less drops the frames.
int64_t TimecodeToMA2TCTime(const QString& timecode, const QString& frameRate);
// "3725.5" at "25" -> "1:2:5:12" (no zero padding).
QString SecondsToTimecodeText(const QString& seconds, const QString& frameRate);
// Thirtieths of a second as "hh:mm:ss:ff" at a frame rate.
QString FormatMA2Timecode(int64_t time, double frameRate);
// Milliseconds as "59s", "1m 30.5s" or "1h 2m 5s"; nothing positive gives "0s".
QString FormatDurationText(const QString& milliseconds);
// "1h2m3.5s" (any case; a plain number is seconds) as whole milliseconds / seconds.
QString FormattedTimeToMilliseconds(const QString& text);
QString FormattedTimeToSeconds(const QString& text);

} // namespace modTextTimeUtils

// A ","-separated number list sorted by value with runs written as ranges:
// "3,2,1,7,8" -> "1>3,7>8". Item texts are kept as written.
QString CompressNumberListToRanges(const QString& list);
