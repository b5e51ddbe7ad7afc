/*
 * Holds one fixture profile as public members with defined starting values, and offers a single
 * ordered walk over them. VisitFields hands a visitor the text name of a field and a reference to
 * the member behind it, so one visitor can read, fill or list all 425 fields without knowing the
 * class. The order of that walk is fixed by its body and differs from the order of the member
 * declarations. The virtual methods stand apart from the walk: they translate between the packed
 * parameter text of a mode and a list of names.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// One fixture profile: identity, power, up to 20 DMX modes, lenses, lamps,
// three gobo, colour and effect wheels with their pictures, two bays and the
// profile's options. Numbered families are arrays: field "Control_DMXModeName7"
// is Control_DMXModeName[6], wheel w is index w - 1.
class CFixtureProfile {
public:
    // Sizes the mode arrays and bounds GetParametersForMode. The ranges in VisitFields are written
    // as literal numbers up to 20, so a larger value here would leave the extra modes unvisited
    // and a smaller one would make the walk index past the arrays.
    static constexpr int kModes = 20;
    // Also the length of the three lamp arrays, so lamps and lenses grow together.
    static constexpr int kLenses = 20;
    static constexpr int kWheels = 3;
    static constexpr int kBays = 2;

    CFixtureProfile() = default;
    // Lets a derived profile be deleted through a pointer to this class. Declaring it also
    // suppresses the implicit move operations, so moving a profile copies it.
    virtual ~CFixtureProfile() = default;

    // Own fields in declared order as (name, kind): "String", "Int64",
    // "Double", "Boolean", "Picture".
    static QList<QPair<QString, QString>> DeclaredFields();
    // Calls visit(name, field) for every own field in declared order.
    template <typename Self, typename Visit>
    static void VisitFields(Self& self, Visit&& visit);

    // Parameter names of mode 1 to 20, channel 1 first; none for other modes.
    virtual QStringList GetParametersForMode(int64_t mode) const;
    // Items joined by ";" (no escaping); no items give the empty text.
    virtual QString PackParameters(const QStringList& items) const;
    // The text split at every ";"; the empty text gives no items.
    virtual QStringList UnpackParameters(const QString& text) const;

    QString Name;
    QString Manufacturer;
    QString Type;
    double Physical_Weight_Metric = 0;
    double Physical_Weight_Imperial = 0;
    int64_t Electrical_FixturePower = 0;
    int64_t Electrical_LampPower = 0;
    bool Electrical_UseRepeaterPSU = false;
    bool Electrical_UseRemoteBallastDimmer = false;
    QString Electrical_RepeaterPSUType;
    // Entries with the same index in the five mode arrays belong to one mode: index 6 of each
    // describes mode 7.
    std::array<QString, kModes> Control_DMXModeName;
    // The empty braces zero the elements; without them an array of numbers or flags would hold
    // indeterminate values in a default-initialised profile.
    std::array<int64_t, kModes> Control_DMXModeChans {};
    std::array<bool, kModes> Control_DMXModeDefault {};
    // One text per mode, in the form that UnpackParameters splits: "Dimmer;Pan;Tilt" gives three
    // names, with Dimmer as channel 1.
    std::array<QString, kModes> Control_DMXModeParameterList;
    // Visited in one run for modes 1 to 20 near the end of VisitFields, apart from the other
    // fields of modes 1 to 10.
    std::array<int64_t, kModes> Control_DMXModeCellCount {};
    bool Control_HasExternalDimmer = false;
    bool Control_HasExternalColour = false;
    bool Control_HasExternalBeam = false;
    int64_t Control_NumExternalDimmerChans = 0;
    int64_t Control_NumExternalColourChans = 0;
    int64_t Control_NumExternalBeamChans = 0;
    QString Control_AddressSelectionType;
    bool Control_DIP_AllOffIsOne = false;
    bool Control_DIP_IsFixtureNumber = false;
    int64_t Control_DIP_NumberOfSwitches = 0;
    int64_t Control_DIP_NumberOfAddressSwitches = 0;
    bool Control_DIP_OFFIsON = false;
    std::array<QString, kLenses> Optical_FrontLensName;
    std::array<bool, kLenses> Optical_FrontLensDefault {};
    std::array<QString, kLenses> Optical_InternalLensName;
    std::array<bool, kLenses> Optical_InternalLensDefault {};
    QString Optical_LampType;
    std::array<QString, kLenses> Optical_LampName;
    std::array<int64_t, kLenses> Optical_LampWatts {};
    std::array<bool, kLenses> Optical_LampDefault {};

    std::array<bool, kWheels> Gobo_HasWheel {};
    std::array<int64_t, kWheels> Gobo_PositionsWheel {};
    std::array<QString, kWheels> Gobo_SizeWheel;
    std::array<bool, kWheels> Gobo_WheelIsSideways {};
    std::array<bool, kWheels> Gobo_ClockwiseWheel {};
    std::array<QByteArray, kWheels> Gobo_WheelImage;
    std::array<QByteArray, kWheels> Gobo_PositionMask;
    std::array<int64_t, kWheels> Gobo_OpenPosition {};
    std::array<int64_t, kWheels> Gobo_CentreToPositionPixels {};
    std::array<QString, kWheels> Gobo_PositionOffsetAngles;
    std::array<QString, kWheels> Gobo_ViewNote;
    std::array<bool, kWheels> Gobo_IsBayItem {};
    std::array<QString, kWheels> Gobo_BayItem;
    std::array<QString, kWheels> Gobo_Name;
    std::array<int64_t, kWheels> Gobo_OpenPositionNumber {};
    std::array<QString, kWheels> Gobo_PositionDMXValues;

    std::array<bool, kWheels> Colour_HasWheel {};
    std::array<int64_t, kWheels> Colour_PositionsWheel {};
    std::array<QString, kWheels> Colour_SizeWheel;
    std::array<bool, kWheels> Colour_WheelIsSideways {};
    std::array<bool, kWheels> Colour_ClockwiseWheel {};
    std::array<QByteArray, kWheels> Colour_WheelImage;
    std::array<QByteArray, kWheels> Colour_PositionMask;
    std::array<int64_t, kWheels> Colour_OpenPosition {};
    std::array<int64_t, kWheels> Colour_CentreToPositionPixels {};
    std::array<QString, kWheels> Colour_PositionOffsetAngles;
    std::array<QString, kWheels> Colour_ViewNote;
    std::array<bool, kWheels> Colour_IsScroller {};
    std::array<int64_t, kWheels> Colour_OpenPositionNumber {};
    std::array<QString, kWheels> Colour_PositionDMXValues;

    // Three entries here, but the walk takes wheels 1 and 2 first and wheel 3 near the end; the
    // same holds for the size, sideways, clockwise and positions arrays.
    std::array<bool, kWheels> Effect_HasWheel {};
    // One flag for the whole profile, held separately from the per-wheel Effect_IsAnimationWheel;
    // nothing in this class keeps the two in step.
    bool Effect_HasAnimationWheel = false;
    std::array<QString, kWheels> Effect_SizeWheel;
    QString Effect_AnimationSize;
    std::array<bool, kWheels> Effect_WheelIsSideways {};
    std::array<bool, kWheels> Effect_ClockwiseWheel {};
    std::array<QByteArray, kWheels> Effect_WheelImage;
    std::array<QByteArray, kWheels> Effect_PositionMask;
    std::array<int64_t, kWheels> Effect_OpenPosition {};
    std::array<int64_t, kWheels> Effect_CentreToPositionPixels {};
    std::array<QString, kWheels> Effect_PositionOffsetAngles;
    std::array<QString, kWheels> Effect_ViewNote;
    std::array<int64_t, kWheels> Effect_OpenPositionNumber {};
    std::array<int64_t, kWheels> Effect_PositionsWheel {};
    std::array<QString, kWheels> Effect_PositionDMXValues;
    std::array<bool, kWheels> Effect_IsAnimationWheel {};

    QString Wheel_DefaultLoad;
    bool Wheel_NumberFromZero = false;
    std::array<bool, kBays> Bay_HasBay {};
    std::array<QString, kBays> Bay_Type;
    std::array<QString, kBays> Bay_DefaultItem;
    std::array<QString, kBays> Bay_OptionalItemA;
    std::array<QString, kBays> Bay_OptionalItemB;
    std::array<QString, kBays> Bay_OptionalItemC;
    std::array<QString, kBays> Bay_OptionalItemD;
    bool Frost_HasFrost = false;
    QString Frost_FittedWith;
    // Held as text although the DIP switch counts above are integers, so a visitor sees a QString
    // here.
    QString Options_NumberOfDIPSwitches;
    double TimeStamp = 0;
    bool InternalMatchFlag = false;
    QString Options_ProfileOptions;
    QString UUID;
    bool Electrical_DeriveLampPowerFromLampChoice = false;
    QString Console_Profiles;
    QString Creator_Application;
    QString Lightwright_Profiles;
    QString Unique_ProfileID;
};

// Self is deduced, so a const profile gives the visitor const references and a non-const one gives
// references it can write through. The visitor is called once per field, its return value is
// ignored, and it can't stop the walk early except by throwing. It must accept QString, int64_t,
// double, bool and QByteArray members, and as name either a QString or a QLatin1String.
template <typename Self, typename Visit>
inline void CFixtureProfile::VisitFields(Self& self, Visit&& visit)
{
    // Builds the numbered name without padding: stem "Control_DMXModeName" with 7 gives
    // "Control_DMXModeName7".
    auto name = [](const char* stem, int n) { return QLatin1String(stem) + QString::number(n); };
    // One family over numbers first..last (1-based, array index n - 1).
    auto family = [&](const char* stem, auto& array, int first, int last) {
        // Both ends are included. The index isn't checked, so last must not exceed the array size:
        // 11 to 20 touches indexes 10 to 19 of a 20-element array. A std::array of bool gives real
        // bool references, so flags pass through like the other types.
        for (int n = first; n <= last; ++n)
            visit(name(stem, n), array[size_t(n - 1)]);
    };
    // Passes the name as a QLatin1String that refers to the literal without copying it, while the
    // numbered names are temporary QStrings.
    auto one = [&](const char* fieldName, auto& field) { visit(QLatin1String(fieldName), field); };
    auto& s = self;

    // From here the statement order is the field order, so moving a line moves the field for any
    // consumer that goes by position. The name literal is typed separately from the member, and
    // the compiler doesn't check that they agree.
    one("Name", s.Name);
    one("Manufacturer", s.Manufacturer);
    one("Type", s.Type);
    one("Physical_Weight_Metric", s.Physical_Weight_Metric);
    one("Physical_Weight_Imperial", s.Physical_Weight_Imperial);
    one("Electrical_FixturePower", s.Electrical_FixturePower);
    one("Electrical_LampPower", s.Electrical_LampPower);
    one("Electrical_UseRepeaterPSU", s.Electrical_UseRepeaterPSU);
    one("Electrical_UseRemoteBallastDimmer", s.Electrical_UseRemoteBallastDimmer);
    one("Electrical_RepeaterPSUType", s.Electrical_RepeaterPSUType);
    // Mode 1 as a group, then modes 2 to 10 family by family.
    family("Control_DMXModeName", s.Control_DMXModeName, 1, 1);
    family("Control_DMXModeChans", s.Control_DMXModeChans, 1, 1);
    family("Control_DMXModeDefault", s.Control_DMXModeDefault, 1, 1);
    family("Control_DMXModeParameterList", s.Control_DMXModeParameterList, 1, 1);
    // Chans comes before Name here, unlike in the mode 1 group. Counted from 0, Chans 2 to 10 take
    // positions 14 to 22, and the next three families take 23 to 31, 32 to 40 and 41 to 49.
    family("Control_DMXModeChans", s.Control_DMXModeChans, 2, 10);
    family("Control_DMXModeDefault", s.Control_DMXModeDefault, 2, 10);
    family("Control_DMXModeName", s.Control_DMXModeName, 2, 10);
    family("Control_DMXModeParameterList", s.Control_DMXModeParameterList, 2, 10);
    one("Control_HasExternalDimmer", s.Control_HasExternalDimmer);
    one("Control_HasExternalColour", s.Control_HasExternalColour);
    one("Control_HasExternalBeam", s.Control_HasExternalBeam);
    one("Control_NumExternalDimmerChans", s.Control_NumExternalDimmerChans);
    one("Control_NumExternalColourChans", s.Control_NumExternalColourChans);
    one("Control_NumExternalBeamChans", s.Control_NumExternalBeamChans);
    one("Control_AddressSelectionType", s.Control_AddressSelectionType);
    one("Control_DIP_AllOffIsOne", s.Control_DIP_AllOffIsOne);
    one("Control_DIP_IsFixtureNumber", s.Control_DIP_IsFixtureNumber);
    one("Control_DIP_NumberOfSwitches", s.Control_DIP_NumberOfSwitches);
    one("Control_DIP_NumberOfAddressSwitches", s.Control_DIP_NumberOfAddressSwitches);
    one("Control_DIP_OFFIsON", s.Control_DIP_OFFIsON);
    // The split ranges 1 to 1 and 2 to 10 put name 1 first, then ten defaults, then the other
    // names. Together they visit each name from 1 to 10 once.
    family("Optical_FrontLensName", s.Optical_FrontLensName, 1, 1);
    family("Optical_FrontLensDefault", s.Optical_FrontLensDefault, 1, 10);
    family("Optical_FrontLensName", s.Optical_FrontLensName, 2, 10);
    family("Optical_InternalLensName", s.Optical_InternalLensName, 1, 1);
    family("Optical_InternalLensDefault", s.Optical_InternalLensDefault, 1, 1);
    family("Optical_InternalLensName", s.Optical_InternalLensName, 2, 10);
    family("Optical_InternalLensDefault", s.Optical_InternalLensDefault, 2, 10);
    one("Optical_LampType", s.Optical_LampType);
    family("Optical_LampName", s.Optical_LampName, 1, 1);
    family("Optical_LampWatts", s.Optical_LampWatts, 1, 1);
    family("Optical_LampDefault", s.Optical_LampDefault, 1, 10);
    family("Optical_LampName", s.Optical_LampName, 2, 10);
    family("Optical_LampWatts", s.Optical_LampWatts, 2, 10);

    // Each family lists its three wheels before the next family starts: Gobo_HasWheel1, 2, 3, then
    // Gobo_PositionsWheel1.
    family("Gobo_HasWheel", s.Gobo_HasWheel, 1, 3);
    family("Gobo_PositionsWheel", s.Gobo_PositionsWheel, 1, 3);
    family("Gobo_SizeWheel", s.Gobo_SizeWheel, 1, 3);
    family("Gobo_WheelIsSideways", s.Gobo_WheelIsSideways, 1, 3);
    family("Gobo_ClockwiseWheel", s.Gobo_ClockwiseWheel, 1, 3);
    family("Gobo_WheelImage", s.Gobo_WheelImage, 1, 3);
    family("Gobo_PositionMask", s.Gobo_PositionMask, 1, 3);
    family("Gobo_OpenPosition", s.Gobo_OpenPosition, 1, 3);
    family("Gobo_CentreToPositionPixels", s.Gobo_CentreToPositionPixels, 1, 3);
    family("Gobo_PositionOffsetAngles", s.Gobo_PositionOffsetAngles, 1, 3);
    family("Gobo_ViewNote", s.Gobo_ViewNote, 1, 3);
    family("Gobo_IsBayItem", s.Gobo_IsBayItem, 1, 3);
    family("Gobo_BayItem", s.Gobo_BayItem, 1, 3);
    family("Gobo_Name", s.Gobo_Name, 1, 3);
    family("Gobo_OpenPositionNumber", s.Gobo_OpenPositionNumber, 1, 3);

    family("Colour_HasWheel", s.Colour_HasWheel, 1, 3);
    family("Colour_PositionsWheel", s.Colour_PositionsWheel, 1, 3);
    family("Colour_SizeWheel", s.Colour_SizeWheel, 1, 3);
    family("Colour_WheelIsSideways", s.Colour_WheelIsSideways, 1, 3);
    family("Colour_ClockwiseWheel", s.Colour_ClockwiseWheel, 1, 3);
    family("Colour_WheelImage", s.Colour_WheelImage, 1, 3);
    family("Colour_PositionMask", s.Colour_PositionMask, 1, 3);
    family("Colour_OpenPosition", s.Colour_OpenPosition, 1, 3);
    family("Colour_CentreToPositionPixels", s.Colour_CentreToPositionPixels, 1, 3);
    family("Colour_PositionOffsetAngles", s.Colour_PositionOffsetAngles, 1, 3);
    family("Colour_ViewNote", s.Colour_ViewNote, 1, 3);
    family("Colour_IsScroller", s.Colour_IsScroller, 1, 3);
    family("Colour_OpenPositionNumber", s.Colour_OpenPositionNumber, 1, 3);

    // Stops at wheel 2; the third element is visited further down, so raising the range to 3 here
    // would report Effect_HasWheel3 twice.
    family("Effect_HasWheel", s.Effect_HasWheel, 1, 2);
    one("Effect_HasAnimationWheel", s.Effect_HasAnimationWheel);
    family("Effect_SizeWheel", s.Effect_SizeWheel, 1, 2);
    one("Effect_AnimationSize", s.Effect_AnimationSize);
    family("Effect_WheelIsSideways", s.Effect_WheelIsSideways, 1, 2);
    family("Effect_ClockwiseWheel", s.Effect_ClockwiseWheel, 1, 2);
    family("Effect_WheelImage", s.Effect_WheelImage, 1, 3);
    family("Effect_PositionMask", s.Effect_PositionMask, 1, 3);
    family("Effect_OpenPosition", s.Effect_OpenPosition, 1, 3);
    family("Effect_CentreToPositionPixels", s.Effect_CentreToPositionPixels, 1, 3);
    family("Effect_PositionOffsetAngles", s.Effect_PositionOffsetAngles, 1, 3);
    family("Effect_ViewNote", s.Effect_ViewNote, 1, 3);
    family("Effect_OpenPositionNumber", s.Effect_OpenPositionNumber, 1, 3);

    one("Wheel_DefaultLoad", s.Wheel_DefaultLoad);
    one("Wheel_NumberFromZero", s.Wheel_NumberFromZero);
    // Bays are written out one by one because their order isn't regular: bay 1 starts with HasBay,
    // Type and DefaultItem, bay 2 starts with DefaultItem and HasBay, and its Type comes only
    // after Effect_PositionsWheel2.
    visit(name("Bay_HasBay", 1), s.Bay_HasBay[0]);
    visit(name("Bay_Type", 1), s.Bay_Type[0]);
    visit(name("Bay_DefaultItem", 1), s.Bay_DefaultItem[0]);
    visit(name("Bay_OptionalItemA", 1), s.Bay_OptionalItemA[0]);
    visit(name("Bay_OptionalItemB", 1), s.Bay_OptionalItemB[0]);
    visit(name("Bay_OptionalItemC", 1), s.Bay_OptionalItemC[0]);
    visit(name("Bay_OptionalItemD", 1), s.Bay_OptionalItemD[0]);
    visit(name("Bay_DefaultItem", 2), s.Bay_DefaultItem[1]);
    visit(name("Bay_HasBay", 2), s.Bay_HasBay[1]);
    visit(name("Bay_OptionalItemA", 2), s.Bay_OptionalItemA[1]);
    visit(name("Bay_OptionalItemB", 2), s.Bay_OptionalItemB[1]);
    visit(name("Bay_OptionalItemC", 2), s.Bay_OptionalItemC[1]);
    visit(name("Bay_OptionalItemD", 2), s.Bay_OptionalItemD[1]);
    one("Frost_HasFrost", s.Frost_HasFrost);
    one("Frost_FittedWith", s.Frost_FittedWith);
    one("Options_NumberOfDIPSwitches", s.Options_NumberOfDIPSwitches);
    one("TimeStamp", s.TimeStamp);
    one("InternalMatchFlag", s.InternalMatchFlag);
    family("Effect_PositionsWheel", s.Effect_PositionsWheel, 1, 2);
    visit(name("Bay_Type", 2), s.Bay_Type[1]);
    one("Options_ProfileOptions", s.Options_ProfileOptions);
    // Position 272 counted from 0, so 273 fields come before the late additions below.
    one("UUID", s.UUID);

    // Fields added by later versions of the files.
    family("Control_DMXModeCellCount", s.Control_DMXModeCellCount, 1, 20);
    // Modes 11 to 20 are grouped by family with no separate first mode; together with the earlier
    // ranges each mode is visited once per family.
    family("Control_DMXModeChans", s.Control_DMXModeChans, 11, 20);
    family("Control_DMXModeDefault", s.Control_DMXModeDefault, 11, 20);
    family("Control_DMXModeName", s.Control_DMXModeName, 11, 20);
    family("Control_DMXModeParameterList", s.Control_DMXModeParameterList, 11, 20);
    family("Optical_FrontLensDefault", s.Optical_FrontLensDefault, 11, 20);
    family("Optical_FrontLensName", s.Optical_FrontLensName, 11, 20);
    family("Optical_InternalLensDefault", s.Optical_InternalLensDefault, 11, 20);
    family("Optical_InternalLensName", s.Optical_InternalLensName, 11, 20);
    family("Optical_LampDefault", s.Optical_LampDefault, 11, 20);
    family("Optical_LampName", s.Optical_LampName, 11, 20);
    family("Optical_LampWatts", s.Optical_LampWatts, 11, 20);
    // These four calls supply the third wheel left out of the 1 to 2 ranges above;
    // Effect_ClockwiseWheel3 follows later on its own.
    visit(name("Effect_SizeWheel", 3), s.Effect_SizeWheel[2]);
    visit(name("Effect_WheelIsSideways", 3), s.Effect_WheelIsSideways[2]);
    visit(name("Effect_PositionsWheel", 3), s.Effect_PositionsWheel[2]);
    visit(name("Effect_HasWheel", 3), s.Effect_HasWheel[2]);
    one("Electrical_DeriveLampPowerFromLampChoice", s.Electrical_DeriveLampPowerFromLampChoice);
    family("Gobo_PositionDMXValues", s.Gobo_PositionDMXValues, 1, 3);
    family("Colour_PositionDMXValues", s.Colour_PositionDMXValues, 1, 3);
    family("Effect_PositionDMXValues", s.Effect_PositionDMXValues, 1, 3);
    family("Effect_IsAnimationWheel", s.Effect_IsAnimationWheel, 1, 3);
    visit(name("Effect_ClockwiseWheel", 3), s.Effect_ClockwiseWheel[2]);
    one("Console_Profiles", s.Console_Profiles);
    one("Creator_Application", s.Creator_Application);
    one("Lightwright_Profiles", s.Lightwright_Profiles);
    // The last field, at position 424 counted from 0. A new field visited after this one leaves
    // the earlier positions unchanged.
    one("Unique_ProfileID", s.Unique_ProfileID);
}
