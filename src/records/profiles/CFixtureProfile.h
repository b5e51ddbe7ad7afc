#pragma once

#include "records/profiles/FixtureProfileColumns.h"
#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// One fixture profile (a row of the library's FixtureProfiles or a show's
// Profile_FixtureProfiles): identity, power, up to 20 DMX modes, lenses,
// lamps, three gobo, colour and effect wheels with their pictures, two bays
// and the profile's options. The members are declared in the stored field
// order, which later file versions extended at the end (FixtureProfileColumns.h).
class CFixtureProfile : public KE_ActiveRecord_Base {
    KE_RECORD(CFixtureProfile)
public:
    static constexpr int kModes = 20;

    // Parameter names of mode 1 to 20, channel 1 first; none for other modes.
    virtual QStringList GetParametersForMode(int64_t mode) const;
    // Items joined by ";" (no escaping); no items give the empty text.
    virtual QString PackParameters(const QStringList& items) const;
    // The text split at every ";"; the empty text gives no items.
    virtual QStringList UnpackParameters(const QString& text) const;

    // The parameter list field of mode 1 to 20 (null outside).
    static QString CFixtureProfile::*ParameterListField(int64_t mode);

    // The columns, as members (UUID: the base's key column).
    FIXTURE_PROFILE_OLDER_COLUMNS(KE_LIST_MEMBER)
    FIXTURE_PROFILE_OLDER_CELL_COUNTS(KE_LIST_MEMBER)
    FIXTURE_PROFILE_LATER_COLUMNS(KE_LIST_MEMBER)
};
