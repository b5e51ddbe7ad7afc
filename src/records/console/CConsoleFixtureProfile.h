#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>
#include <cstdint>

// How the fixtures of one console fixture type of the imported patch become rig data: the
// library profile and DMX mode they are, and, for a type whose patch entry holds a list of
// addresses, which position of that list feeds each of the five patch points (0 = none).
// A row of Console_FixtureProfiles, keyed by UUID. The members keep their own order, which
// is not the table's; the patch point texts are only ever kept as a stored row holds them.
// Failures are the base's: Error()/ErrorMessage() after each load, save or delete.
class CConsoleFixtureProfile : public KE_ActiveRecord_Base {
    KE_RECORD(CConsoleFixtureProfile)
public:
    static constexpr const char* kTable = "Console_FixtureProfiles";

    QString ConsoleFixtureType;
    QString RigDataFixtureType;
    QString RigDataFixtureMode;
    bool IsCompound = false;
    int64_t CompoundFixture = 0;
    int64_t CompoundIntensity = 0;
    int64_t CompoundColour = 0;
    int64_t CompoundBeam = 0;
    int64_t CompoundSupply = 0;
    QString PatchPointNameFixture;
    QString PatchPointNameIntensity;
    QString PatchPointNameColour;
    QString PatchPointNameBeam;
    QString PatchPointNameSupply;
    // UUID (the base's member) stands here in the field table.
    QString ConsoleFixtureName;
    QString PatchPointTypeBeam;
    QString PatchPointTypeColour;
    QString PatchPointTypeFixture;
    QString PatchPointTypeIntensity;
    QString PatchPointTypeSupply;
    int64_t NumberOfParameters = 0;
    QString Title;
    QString Note;
};
