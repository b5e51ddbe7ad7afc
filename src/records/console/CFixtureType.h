#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// One console fixture type of a grandMA2 show (one type in one mode), with its
// parameter names in console order packed with TAB.
class CFixtureType : public KE_ActiveRecord_Base {
    KE_RECORD(CFixtureType)
public:
    // Replaces ParameterNames with the names joined by TAB; NumParameters is not touched.
    virtual void AddParameterNames(const QStringList& names);
    // Replaces `names` with the unpacked names; leaves it as it was when none are stored.
    virtual void GetParameterNames(QStringList& names) const;

    QString FixtureTypeName;
    QString FixtureTypeMode;
    int64_t FixtureTypeIndex = 0;
    int64_t NumParameters = 0;
    QString ParameterNames;
    int64_t PatchPointFixture = 0;
    int64_t PatchPointIntensity = 0;
    int64_t PatchPointColour = 0;
    int64_t PatchPointBeam = 0;
    int64_t PatchPointSupply = 0;
    int64_t NumPatchPoints = 0;
    QString FixtureTypeShortName;
};
