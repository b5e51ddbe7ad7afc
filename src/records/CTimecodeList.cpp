/*
 * Stores a timecode list and builds its event text. The three public adders choose a tag and a
 * field order, and addEntry joins them and appends the result to TCEventList, so events stay in
 * the order of the calls.
 */
#include "records/CTimecodeList.h"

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
    const qsizetype at = text.indexOf(QStringLiteral("  "));
    // Only one space goes, at the first match: "Go  To  1" becomes "Go To  1", and three spaces in
    // a row become two.
    if (at >= 0)
        text.remove(at, 1);
    return text;
}

} // namespace

void CTimecodeList::addEntry(const QString& tag, const QStringList& fields)
{
    QString entry = tag;
    // A delimiter precedes each field, so an empty field still keeps its place. Fields are added
    // unescaped and must contain no tab or CR LF.
    for (const QString& field : fields)
        entry += FieldDelimiter() + field;
    TCEventList += entry + EntryDelimiter();
}

void CTimecodeList::AddEventList_EOS_Cue(const QString& targetID, const QString& trigger, const QString& timeAddress,
                                         const QString& date, const QString& cueList, const QString& cueNumber,
                                         const QString& label)
{
    // Seven fields follow the tag, with cue list and cue number apart; the other two kinds have
    // six, with an action in their place.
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
