/*
 * Declares a timecode list record whose events are packed into one text field. Callers add events
 * through the public methods, which all append by way of addEntry, and the text is then stored
 * like any other field.
 */
#pragma once

#include "records/KE_ActiveRecord_Base.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// One show control (timecode) list: its events are held as one text of
// entries, each a tag and tab-separated fields ended by CR LF.
class CTimecodeList : public KE_ActiveRecord_Base {
    KE_RECORD(CTimecodeList)
public:
    // Text already stored uses these two delimiters, so changing either would make old and new
    // entries differ.
    static QString FieldDelimiter() { return QStringLiteral("\t"); }
    static QString EntryDelimiter() { return QStringLiteral("\r\n"); }

    void AddEventList_EOS_Cue(const QString& targetID, const QString& trigger, const QString& timeAddress, const QString& date,
                              const QString& cueList, const QString& cueNumber, const QString& label);
    void AddEventList_EOS_Sub(const QString& targetID, const QString& trigger, const QString& timeAddress, const QString& date,
                              const QString& action, const QString& label);
    void AddEventList_EOS_Macro(const QString& targetID, const QString& trigger, const QString& timeAddress, const QString& date,
                                const QString& action, const QString& label);

    QString TCName;
    int64_t TCNumber = 0;
    int64_t TCIndex = 0;
    QString TCFPS;
    // Grows by one entry per call; the adders do not look for duplicates or sort by time.
    QString TCEventList;
    QString TCNote;
    bool TCEnabled = false;
    QString TCOffset;
    QString TCSync;
    QString TCUserBits;

private:
    // Expects the tag with its brackets, such as "[CUE]".
    void addEntry(const QString& tag, const QStringList& fields);
};
