/*
 * Builds the event list of a timecode show as one text, TCEventList, to which each AddEventList
 * call appends an entry through addEntry. An entry is a tag followed by fields known only by their
 * position, so a reader depends on the exact order used here. Nothing here clears the text, and
 * entries stand in the order of the calls. The grandMA2 calls format times by TCFPS, which has to
 * be set before them.
 */
#include "records/console/CTimecodeList.h"

#include "common/text/modTextTimeUtils.h"
#include "platform/text/FwText.h"

#include <QStringList>

KE_FIELD_TABLE(CTimecodeList)
{
    f.text("TCName", &CTimecodeList::TCName);
    f.int64("TCNumber", &CTimecodeList::TCNumber);
    f.int64("TCIndex", &CTimecodeList::TCIndex);
    f.text("TCFPS", &CTimecodeList::TCFPS);
    f.text("TCEventList", &CTimecodeList::TCEventList);
    f.text("TCNote", &CTimecodeList::TCNote);
    f.boolean("TCEnabled", &CTimecodeList::TCEnabled);
    f.text("TCOffset", &CTimecodeList::TCOffset);
    f.text("TCSync", &CTimecodeList::TCSync);
    f.text("TCUserBits", &CTimecodeList::TCUserBits);
    f.uuid();
}

namespace {

// The action with its first run of two spaces made one.
QString singleSpaced(const QString& action)
{
    QString text = action;
    // Only the first pair loses a space: three spaces in a row become two, and a later pair stays.
    const qsizetype at = text.indexOf(QStringLiteral("  "));
    if (at >= 0)
        text.remove(at, 1);
    return text;
}

} // namespace

// A delimiter goes before each field and one entry delimiter ends the whole, so an empty field
// still holds its place. Fields are written as they are and must not contain either delimiter.
void CTimecodeList::addEntry(const QString& tag, const QStringList& fields)
{
    QString entry = tag;
    for (const QString& field : fields)
        entry += FieldDelimiter() + field;
    TCEventList += entry + EntryDelimiter();
}

void CTimecodeList::AddEventList_EOS_Cue(const QString& targetID, const QString& trigger, const QString& timeAddress,
                                         const QString& date, const QString& cueList, const QString& cueNumber,
                                         const QString& label)
{
    // The grandMA2 cues use the same tag with ten fields instead of these seven, so the tag alone
    // does not tell the layout.
    addEntry(QStringLiteral("[CUE]"), {targetID, trigger, timeAddress, date, cueList, cueNumber, label});
}

void CTimecodeList::AddEventList_EOS_Sub(const QString& targetID, const QString& trigger, const QString& timeAddress,
                                         const QString& date, const QString& action, const QString& label)
{
    addEntry(QStringLiteral("[SUB]"), {targetID, trigger, timeAddress, date, singleSpaced(action), label});
}

void CTimecodeList::AddEventList_EOS_Macro(const QString& targetID, const QString& trigger, const QString& timeAddress,
                                           const QString& date, const QString& action, const QString& label)
{
    addEntry(QStringLiteral("[MACRO]"), {targetID, trigger, timeAddress, date, singleSpaced(action), label});
}

QString CTimecodeList::FormatTimecodeMA2(const QString& time) const
{
    // Stays 100 unless TCFPS reads "24 FPS", "25 FPS" or "30 FPS". The formatted text is what gets
    // stored, so a later change of TCFPS leaves earlier entries as they were.
    double rate = 100;
    for (int r : {24, 25, 30})
        if (fw::TextEquals(TCFPS, QString::number(r) + QStringLiteral(" FPS")))
            rate = r;
    return modTextTimeUtils::FormatMA2Timecode(modTextTimeUtils::WholePart(modTextTimeUtils::NumberValue(time)), rate);
}

void CTimecodeList::AddEventList_MA2_Track(const QString& name, const QString& trackIndex, const QString& active,
                                           const QString& muted)
{
    // The index is stored before the name, the reverse of the parameter order.
    addEntry(QStringLiteral("[TRACK]"), {trackIndex, name, active, muted});
}

void CTimecodeList::AddEventList_MA2_Cue(const QString& subTrackIndex, const QString& eventIndex, const QString& time,
                                         const QString& command, const QString& pressed, const QString& step,
                                         const QString& cueName, const QString& sequenceID)
{
    // Splits at the last space: "Verse two 3" gives "3" after it and "Verse two" before it. A name
    // without a space counts wholly as the part after, with nothing before. The full name is
    // stored as well, ahead of both parts.
    const qsizetype blank = cueName.lastIndexOf(QLatin1Char(' '));
    const QString after = blank < 0 ? cueName : cueName.mid(blank + 1);
    const QString before = blank < 0 ? QString() : cueName.left(blank);
    addEntry(QStringLiteral("[CUE]"),
             {subTrackIndex, eventIndex, FormatTimecodeMA2(time), command, pressed, step, cueName, after, before, sequenceID});
}

void CTimecodeList::AddEventList_MA2_Fader(const QString& subTrackIndex, const QString& eventIndex, const QString& time,
                                           const QString& faderCommand, const QString& faderLevel)
{
    // The level is scaled by 100, so "0.5" is stored as 50.
    addEntry(QStringLiteral("[FADER]"), {subTrackIndex, eventIndex, FormatTimecodeMA2(time), faderCommand,
                                         modTextTimeUtils::DefaultNumberText(modTextTimeUtils::NumberValue(faderLevel) * 100.0)});
}

void CTimecodeList::AddEventList_MA2_Action(const QString& subTrackIndex, const QString& eventIndex, const QString& time,
                                            const QString& command, const QString& pressed, const QString& step,
                                            const QString& fadeOverwrite)
{
    // The first six fields match those of a grandMA2 cue; the seventh is fadeOverwrite where the
    // cue has its name.
    addEntry(QStringLiteral("[ACTION]"),
             {subTrackIndex, eventIndex, FormatTimecodeMA2(time), command, pressed, step, fadeOverwrite});
}
