#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// One show control (timecode) list: its events are held as one text of
// entries, each a tag and tab-separated fields ended by CR LF. The appends only
// ever add to that text; a TAB, CR or LF inside a value is written as a blank,
// so no value can split its entry. Numbers in texts read as their leading
// number (0 without one). One thread at a time.
class CTimecodeList : public KE_ActiveRecord_Base {
    KE_RECORD(CTimecodeList)
public:
    static QString FieldDelimiter() { return QStringLiteral("\t"); }
    static QString EntryDelimiter() { return QStringLiteral("\r\n"); }

    void AddEventList_EOS_Cue(const QString& targetID, const QString& trigger, const QString& timeAddress, const QString& date,
                              const QString& cueList, const QString& cueNumber, const QString& label);
    void AddEventList_EOS_Sub(const QString& targetID, const QString& trigger, const QString& timeAddress, const QString& date,
                              const QString& action, const QString& label);
    void AddEventList_EOS_Macro(const QString& targetID, const QString& trigger, const QString& timeAddress, const QString& date,
                                const QString& action, const QString& label);
    // grandMA2 entries; each time is the console's 1/30-second count, formatted by
    // FormatTimecodeMA2 at the list's own frame rate.
    void AddEventList_MA2_Track(const QString& name, const QString& trackIndex, const QString& active, const QString& muted);
    void AddEventList_MA2_Cue(const QString& subTrackIndex, const QString& eventIndex, const QString& time,
                              const QString& command, const QString& pressed, const QString& step, const QString& cueName,
                              const QString& sequenceID);
    void AddEventList_MA2_Fader(const QString& subTrackIndex, const QString& eventIndex, const QString& time,
                                const QString& faderCommand, const QString& faderLevel);
    void AddEventList_MA2_Action(const QString& subTrackIndex, const QString& eventIndex, const QString& time,
                                 const QString& command, const QString& pressed, const QString& step,
                                 const QString& fadeOverwrite);
    // "hh:mm:ss:ff" (at least two digits each) of a count of 1/30 s, frames at 24, 25
    // or 30 per second by TCFPS ("24 FPS" ...), else 100.
    QString FormatTimecodeMA2(const QString& time) const;

    QString TCName;
    int64_t TCNumber = 0;
    int64_t TCIndex = 0;
    QString TCFPS;
    QString TCEventList;
    QString TCNote;
    bool TCEnabled = false;
    QString TCOffset;
    QString TCSync;
    QString TCUserBits;

private:
    void addEntry(const QString& tag, const QStringList& fields);
};
