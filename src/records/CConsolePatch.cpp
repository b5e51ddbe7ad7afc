/*
 * Ties each stored column name of a console patch row to the CConsolePatch member that holds it,
 * together with its kind. Nearly everything is text; only the channel, the fixture and the fixture
 * type ID are integers. A member added to the class takes part in this table only once it has an
 * entry here.
 */
#include "records/CConsolePatch.h"

// The quoted string is the name used for storage and the member pointer is the C++ side. Here the
// two are spelled alike, but renaming a member must not change its string, or the entry would no
// longer refer to the same column.
KE_FIELD_TABLE(CConsolePatch)
{
    f.text("DeviceGroup", &CConsolePatch::DeviceGroup);
    f.int64("Channel", &CConsolePatch::Channel);
    f.int64("Fixture", &CConsolePatch::Fixture);
    f.text("Type", &CConsolePatch::Type);
    f.text("Name", &CConsolePatch::Name);
    f.text("DMXAddress", &CConsolePatch::DMXAddress);
    f.text("DMXUniverse", &CConsolePatch::DMXUniverse);
    f.text("Master", &CConsolePatch::Master);
    f.text("FuncPan", &CConsolePatch::FuncPan);
    f.text("FuncTilt", &CConsolePatch::FuncTilt);
    f.text("Swap", &CConsolePatch::Swap);
    f.text("DMXPanInv", &CConsolePatch::DMXPanInv);
    f.text("DMXTiltInv", &CConsolePatch::DMXTiltInv);
    f.text("Colour", &CConsolePatch::Colour);
    f.text("LocationX", &CConsolePatch::LocationX);
    f.text("LocationY", &CConsolePatch::LocationY);
    f.text("LocationZ", &CConsolePatch::LocationZ);
    f.text("RotationX", &CConsolePatch::RotationX);
    f.text("RotationY", &CConsolePatch::RotationY);
    f.text("RotationZ", &CConsolePatch::RotationZ);
    // The twenty entries above are the ones CConsolePatch1 repeats in the same order; those from
    // here on exist only in this full form.
    f.text("ScalingX", &CConsolePatch::ScalingX);
    f.text("ScalingY", &CConsolePatch::ScalingY);
    f.text("ScalingZ", &CConsolePatch::ScalingZ);
    f.int64("FixtureTypeID", &CConsolePatch::FixtureTypeID);
    f.text("IntensityDMXUniverse", &CConsolePatch::IntensityDMXUniverse);
    f.text("IntensityDMXAddress", &CConsolePatch::IntensityDMXAddress);
    f.text("ControlDMXUniverse", &CConsolePatch::ControlDMXUniverse);
    f.text("ControlDMXAddress", &CConsolePatch::ControlDMXAddress);
    f.text("Preheat", &CConsolePatch::Preheat);
    f.text("DownVectorX", &CConsolePatch::DownVectorX);
    f.text("DownVectorY", &CConsolePatch::DownVectorY);
    f.text("DownVectorZ", &CConsolePatch::DownVectorZ);
    f.text("CableVectorX", &CConsolePatch::CableVectorX);
    f.text("CableVectorY", &CConsolePatch::CableVectorY);
    f.text("CableVectorZ", &CConsolePatch::CableVectorZ);
    f.text("DMXProcessor", &CConsolePatch::DMXProcessor);
    f.text("ProportionalPatchIntensity", &CConsolePatch::ProportionalPatchIntensity);
    // Takes neither a name nor a member because CConsolePatch declares no UUID of its own. It
    // stands between ProportionalPatchIntensity and Location, so it keeps its place in the column
    // order.
    f.uuid();
    f.text("Location", &CConsolePatch::Location);
    f.text("Tag", &CConsolePatch::Tag);
    f.text("DimmerCurve", &CConsolePatch::DimmerCurve);
    f.text("ControlHost", &CConsolePatch::ControlHost);
    f.text("IntensityHost", &CConsolePatch::IntensityHost);
    f.text("TypeShortName", &CConsolePatch::TypeShortName);
    f.text("TypeManufacturer", &CConsolePatch::TypeManufacturer);
    f.text("TypeOption", &CConsolePatch::TypeOption);
    f.text("MediaServer", &CConsolePatch::MediaServer);
    f.text("PatchNote", &CConsolePatch::PatchNote);
}
