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

} // namespace CueListCueText
