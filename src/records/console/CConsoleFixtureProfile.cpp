/*
 * Pairs each stored column name with the member that holds its value, through a call that fits the
 * member's type. The names are string literals, so renaming a member leaves the column alone,
 * while editing a literal points the member at another column.
 */
#include "records/console/CConsoleFixtureProfile.h"

KE_FIELD_TABLE(CConsoleFixtureProfile)
{
    using C = CConsoleFixtureProfile;
    f.text("ConsoleFixtureType", &C::ConsoleFixtureType);
    f.text("RigDataFixtureType", &C::RigDataFixtureType);
    f.text("RigDataFixtureMode", &C::RigDataFixtureMode);
    f.boolean("IsCompound", &C::IsCompound);
    f.int64("CompoundFixture", &C::CompoundFixture);
    f.int64("CompoundIntensity", &C::CompoundIntensity);
    f.int64("CompoundColour", &C::CompoundColour);
    f.int64("CompoundBeam", &C::CompoundBeam);
    f.int64("CompoundSupply", &C::CompoundSupply);
    f.text("PatchPointNameFixture", &C::PatchPointNameFixture);
    f.text("PatchPointNameIntensity", &C::PatchPointNameIntensity);
    f.text("PatchPointNameColour", &C::PatchPointNameColour);
    f.text("PatchPointNameBeam", &C::PatchPointNameBeam);
    f.text("PatchPointNameSupply", &C::PatchPointNameSupply);
    // No member pointer is given, since the UUID belongs to the base class.
    f.uuid();
    f.text("ConsoleFixtureName", &C::ConsoleFixtureName);
    // The types run Beam, Colour, Fixture, Intensity, Supply, unlike the names above, so pair them
    // by name and not by position.
    f.text("PatchPointTypeBeam", &C::PatchPointTypeBeam);
    f.text("PatchPointTypeColour", &C::PatchPointTypeColour);
    f.text("PatchPointTypeFixture", &C::PatchPointTypeFixture);
    f.text("PatchPointTypeIntensity", &C::PatchPointTypeIntensity);
    f.text("PatchPointTypeSupply", &C::PatchPointTypeSupply);
    f.int64("NumberOfParameters", &C::NumberOfParameters);
    f.text("Title", &C::Title);
    f.text("Note", &C::Note);
}
