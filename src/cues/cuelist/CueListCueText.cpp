/*
 * Splits cue requests into list and cue, and finds rows among the grid's tags. The cue part of a
 * parsed request is what FindCueRow takes, while the next and previous searches start from a row
 * already known. No state is kept, and each search can return -1, which must be checked before it
 * is used as an index.
 */
#include "cues/cuelist/CueListCueText.h"

#include "common/text/modVx76Commands.h"
#include "platform/text/FwText.h"

namespace CueListCueText {

QString TagCue(const QString& tag) { return tag.section(QLatin1Char(','), 0, 0); }
QString TagPart(const QString& tag) { return tag.section(QLatin1Char(','), 1, 1); }

Request ParseCue(const QString& text)
{
    if (modVx76Commands::HasSequenceInCueText(text))
        return {modVx76Commands::GetSequenceFromCueText(text), modVx76Commands::GetCueNumberFromCueText(text)};
    return {QString(), text};
}

Request ParseCueListCue(const QString& text)
{
    if (modVx76Commands::HasSequenceInCueText(text))
        return {modVx76Commands::GetSequenceFromCueText(text), modVx76Commands::GetCueNumberFromCueText(text)};
    const QStringList fields = text.split(QLatin1Char('\\'));
    // Fields after the second are ignored.
    if (fields.size() < 2)
        return {};
    return {fields[0], fields[1]};
}

QString Normalise(const QString& cue) { return fw::Str(fw::Val(cue)); }

int64_t FindCueRow(const QStringList& rowTags, int64_t firstSelectedRow, const QString& cue)
{
    if (cue.isEmpty() || rowTags.isEmpty())
        return -1;
    const QString wanted = Normalise(cue);
    int64_t start = 0;
    // Strictly greater, so a go to the selected row's own cue number searches from the top and can
    // reach its first part. With cue 5 selected, cue 8 is searched from that row on and cue 3 from
    // row 0.
    if (firstSelectedRow >= 1 && firstSelectedRow < rowTags.size()
        && fw::Val(wanted) > fw::Val(TagCue(rowTags[firstSelectedRow])))
        start = firstSelectedRow;
    // The stored cue number is compared as text with the normalised one: a row stored as
    // 05 or 12.50 is not the cue 5 or 12.5 that a console names.
    for (int64_t row = start; row < rowTags.size(); ++row)
        if (fw::TextEquals(TagCue(rowTags[row]), wanted))
            return row;
    return -1;
}

int64_t FindNextCueRow(const QStringList& rowTags, int64_t fromRow)
{
    if (fromRow < 0 || fromRow >= rowTags.size())
        return -1;
    // From "5,0", the rows "5,1" and "5,2" have the same number and are passed over until "6,0".
    const double from = fw::Val(TagCue(rowTags[fromRow]));
    for (int64_t row = fromRow + 1; row < rowTags.size(); ++row)
        if (fw::Val(TagCue(rowTags[row])) > from)
            return row;
    return -1;
}

int64_t FindPreviousCueRow(const QStringList& rowTags, int64_t fromRow)
{
    if (fromRow <= 0 || fromRow >= rowTags.size())
        return -1;
    // Numeric order, so that Previous from cue 10 reaches cue 9.
    const double from = fw::Val(TagCue(rowTags[fromRow]));
    // With "5,0", "5,1", "6,0" in the grid, the walk from "6,0" skips "5,1" and stops at "5,0".
    for (int64_t row = fromRow - 1; row >= 0; --row) {
        const QString part = TagPart(rowTags[row]);
        if (fw::Val(TagCue(rowTags[row])) < from && (part.isEmpty() || part == QLatin1String("0")))
            return row;
    }
    return -1;
}

} // namespace CueListCueText
