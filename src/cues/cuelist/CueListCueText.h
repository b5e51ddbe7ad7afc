#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The cue texts a remote go or a script names a cue with, and the walk that
// finds that cue among the cue list grid's row tags ("cue,part").
namespace CueListCueText {

struct Request {
    QString list; // empty when the text names no list
    QString cue;  // as written; empty when the text names no cue
};

// "2.12.5" (list 2, cue 12.5) or a plain cue number ("12.5").
Request ParseCue(const QString& text);
// "2.12.5" or "2\12.5"; any other text names neither list nor cue.
Request ParseCueListCue(const QString& text);

// The cue number as a number and back to text without a format: "05" and
// "5.0" give "5", "12.50" gives "12.5", "abc" gives "0".
QString Normalise(const QString& cue);

// The row whose tag names `cue`, compared by numeric value on both sides, so
// a stored "05" or "5.0" follows a go for 5. The walk starts at the first
// selected row when the cue lies beyond it (a show runs forward), else at the
// top; it never wraps. -1 when no row matches or `cue` is empty.
int64_t FindCueRow(const QStringList& rowTags, int64_t firstSelectedRow, const QString& cue);

// The fields of a row tag "cue,part"; a field that is not there is empty.
QString TagCue(const QString& tag);
QString TagPart(const QString& tag);

// The first row below `fromRow` whose cue number is greater than that row's
// (so its remaining parts are passed over); -1 when none or `fromRow` is no row.
int64_t FindNextCueRow(const QStringList& rowTags, int64_t fromRow);
// The nearest row above `fromRow` whose cue number is smaller than that row's
// and whose part is "0" or empty (a cue's main row); -1 when none.
int64_t FindPreviousCueRow(const QStringList& rowTags, int64_t fromRow);

} // namespace CueListCueText
