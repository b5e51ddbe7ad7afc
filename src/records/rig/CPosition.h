#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// One hanging position of the rig: its name, its normal out trim and any
// number of further named trims, in metres or feet.
class CPosition : public KE_ActiveRecord_Base {
    KE_RECORD(CPosition)
public:
    // Feet per metre to five decimals; the stored heights were always
    // converted with this factor, so it must not become 1 / 0.3048.
    static constexpr double kFeetPerMetre = 3.28083;

    // A copy of another position: its identity (so saving the copy writes the
    // same row) and every field, but not the unpacked trims, which stay empty
    // until the copy unpacks its own. A null position raises NilObjectException.
    explicit CPosition(const CPosition* other);

    // The normal out trim in metres (true) or feet (false).
    virtual double GetOutTrim(bool inMetres) const;
    // Splits AdditionalTrims at every CR LF into the unpacked array.
    virtual void UnpackAdditionalTrims();
    // Non-empty pieces of the last unpacking.
    virtual int64_t GetAdditionalTrimCount() const;
    // Index counts from 1 over all pieces, empty ones included.
    virtual double GetAdditionalTrimHeight(int64_t index, bool inMetres) const;
    virtual QString GetAdditionalTrimName(int64_t index) const;

    QString PositionName;
    QString mNonDB_OriginalPositionName;
    int64_t ListOrderNumber = 0;
    int64_t mNonDB_NumberOfFixtures = 0;
    double mNonDB_PositionWeight = 0;
    bool mNonDB_Error_Weight = false;
    double NormalOutTrim = 0;
    bool IsMetric = true;
    QString AdditionalTrims;
    QString PositionNotes;
    QStringList mNonDB_UnpackedAdditionalTrimArray;

private:
    double ConvertHeight(double value, bool inMetres) const;
};
