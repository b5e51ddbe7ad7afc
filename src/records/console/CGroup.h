#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// One console group: channels ("C" + number) and fixtures ("F" + number), each
// entry in a numbered division. The entries live in memory; only the text
// Channel_List written by Serialise reaches the database.
class CGroup : public KE_ActiveRecord_Base {
    KE_RECORD(CGroup)
public:
    virtual void AddChannel(const QString& channel, int64_t division);
    virtual void AddFixture(const QString& fixture, int64_t division);
    virtual void Serialise();
    virtual void Deserialise();
    virtual int64_t GetNumDivisions() const;
    // The members of one division, plain ("1 2 3 F10") or grouped into runs ("1>3 F10").
    virtual QString GetChanFixList(int64_t division, bool grouped) const;

    // Entries and divisions in the order they were added (index-parallel).
    const QStringList& ChanFixList() const { return _ChanFixListArray; }
    const std::vector<int64_t>& Divisions() const { return _DivisionArray; }

    QString GroupID;
    double GroupIDAsNumeric = 0.0;
    QString GroupName;
    QString Channel_List;
    QString Mode;
    QString Rule;
    QString Arrangement;

private:
    void AddEntryText(const QString& entry, int64_t division);
    void GroupChannelsFixtures(QStringList& texts, int64_t division) const;
    static void AddEntry(QStringList& texts, std::vector<int64_t>& numbers, bool isChannel);

    QStringList _ChanFixListArray;
    std::vector<int64_t> _DivisionArray;
};
