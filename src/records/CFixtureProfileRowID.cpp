/*
 * Lists the name and kind of each stored column of a ten-mode fixture profile row and unpacks the
 * parameter names of one mode. The list is written out by hand rather than derived from the
 * members, so names and kinds here must be kept in step with the class by whoever changes it. The
 * names also occur in CFixtureProfile, but in another order, so the two lists can be matched by
 * name and not by position.
 */
#include "records/CFixtureProfileRowID.h"

#include "db/ProfileDBTools.h"

QStringList CFixtureProfileRowID::GetParametersForMode(int64_t mode) const
{
    // The range check runs before the cast, since size_t(mode - 1) for mode 0 would wrap to a huge
    // index. Here kModes is 10, so mode 11 takes the empty text, though CFixtureProfile accepts
    // it.
    const QString packed = (mode >= 1 && mode <= kModes) ? Control_DMXModeParameterList[size_t(mode - 1)] : QString();
    return ProfileDBTools::UnpackParameters(packed);
}

QList<QPair<QString, QString>> CFixtureProfileRowID::DeclaredFields()
{
    QList<QPair<QString, QString>> f;
    // Captures f by reference; name and kind are both turned into QStrings here, so no pointer to
    // the arguments is kept.
    auto one = [&f](const char* name, const char* kind) { f.append({QLatin1String(name), QLatin1String(kind)}); };
    auto num = [&f](const char* name, int n, const char* kind) {
        f.append({QLatin1String(name) + QString::number(n), QLatin1String(kind)});
    };
    // Members that exist for every wheel are listed member by member, wheel inside.
    auto perWheel = [&num](std::initializer_list<std::pair<const char*, const char*>> members, int first, int last) {
        // For Gobo_HasWheel and Gobo_PositionsWheel with 1 to 3 this appends Gobo_HasWheel1, 2, 3
        // and then Gobo_PositionsWheel1, 2, 3.
        for (const auto& m : members)
            for (int w = first; w <= last; ++w)
                num(m.first, w, m.second);
    };

    one("Name", "String");
    one("Manufacturer", "String");
    one("Type", "String");
    one("Physical_Weight_Metric", "Double");
    one("Physical_Weight_Imperial", "Double");
    one("Electrical_FixturePower", "Int64");
    one("Electrical_LampPower", "Int64");
    one("Electrical_UseRepeaterPSU", "Boolean");
    one("Electrical_UseRemoteBallastDimmer", "Boolean");
    one("Electrical_RepeaterPSUType", "String");
    // Each mode adds five entries after the ten above, so mode n starts at position 10 + 5 * (n -
    // 1), counted from 0: mode 4 starts at 25.
    for (int n = 1; n <= kModes; ++n) {
        num("Control_DMXModeName", n, "String");
        num("Control_DMXModeChans", n, "Int64");
        num("Control_DMXModeDefault", n, "Boolean");
        // Modes 4 and 5 have always stood with the cell count first.
        if (n == 4 || n == 5) {
            // For mode 4 this puts the cell count at position 28 and the parameter list at 29;
            // mode 6 has the list at 38 and the count at 39.
            num("Control_DMXModeCellCount", n, "Int64");
            num("Control_DMXModeParameterList", n, "String");
        } else {
            num("Control_DMXModeParameterList", n, "String");
            num("Control_DMXModeCellCount", n, "Int64");
        }
    }
    one("Control_HasExternalDimmer", "Boolean");
    one("Control_HasExternalColour", "Boolean");
    one("Control_HasExternalBeam", "Boolean");
    one("Control_NumExternalDimmerChans", "Int64");
    one("Control_NumExternalColourChans", "Int64");
    one("Control_NumExternalBeamChans", "Int64");
    one("Control_AddressSelectionType", "String");
    one("Control_DIP_AllOffIsOne", "Boolean");
    one("Control_DIP_IsFixtureNumber", "Boolean");
    one("Control_DIP_NumberOfSwitches", "Int64");
    one("Control_DIP_NumberOfAddressSwitches", "Int64");
    one("Control_DIP_OFFIsON", "Boolean");
    for (int n = 1; n <= kLenses; ++n) {
        num("Optical_FrontLensName", n, "String");
        num("Optical_FrontLensDefault", n, "Boolean");
    }
    // A second loop, so the twenty front lens entries stand before the first internal lens entry.
    for (int n = 1; n <= kLenses; ++n) {
        num("Optical_InternalLensName", n, "String");
        num("Optical_InternalLensDefault", n, "Boolean");
    }
    for (int n = 1; n <= kLamps; ++n) {
        num("Optical_LampName", n, "String");
        num("Optical_LampWatts", n, "Int64");
        num("Optical_LampDefault", n, "Boolean");
    }
    one("Optical_LampType", "String");
    perWheel({{"Gobo_HasWheel", "Boolean"}, {"Gobo_PositionsWheel", "Int64"}, {"Gobo_SizeWheel", "String"},
              {"Gobo_WheelIsSideways", "Boolean"}, {"Gobo_ClockwiseWheel", "Boolean"}, {"Gobo_WheelImage", "Picture"},
              {"Gobo_PositionMask", "Picture"}, {"Gobo_OpenPosition", "Int64"}, {"Gobo_CentreToPositionPixels", "Int64"},
              {"Gobo_PositionOffsetAngles", "String"}, {"Gobo_ViewNote", "String"}, {"Gobo_IsBayItem", "Boolean"},
              {"Gobo_BayItem", "String"}, {"Gobo_Name", "String"}, {"Gobo_OpenPositionNumber", "Int64"}},
             1, kWheels);
    perWheel({{"Colour_HasWheel", "Boolean"}, {"Colour_PositionsWheel", "Int64"}, {"Colour_SizeWheel", "String"},
              {"Colour_WheelIsSideways", "Boolean"}, {"Colour_ClockwiseWheel", "Boolean"},
              {"Colour_WheelImage", "Picture"}, {"Colour_PositionMask", "Picture"}, {"Colour_OpenPosition", "Int64"},
              {"Colour_CentreToPositionPixels", "Int64"}, {"Colour_PositionOffsetAngles", "String"},
              {"Colour_ViewNote", "String"}, {"Colour_IsScroller", "Boolean"}, {"Colour_OpenPositionNumber", "Int64"}},
             1, kWheels);
    // Stops at wheel 2 because these arrays have two elements in this class, while the picture and
    // position arrays further down have three.
    perWheel({{"Effect_HasWheel", "Boolean"}}, 1, 2);
    one("Effect_HasAnimationWheel", "Boolean");
    perWheel({{"Effect_PositionsWheel", "Int64"}, {"Effect_SizeWheel", "String"}}, 1, 2);
    one("Effect_AnimationSize", "String");
    perWheel({{"Effect_WheelIsSideways", "Boolean"}, {"Effect_ClockwiseWheel", "Boolean"}}, 1, 2);
    perWheel({{"Effect_WheelImage", "Picture"}, {"Effect_PositionMask", "Picture"}, {"Effect_OpenPosition", "Int64"},
              {"Effect_CentreToPositionPixels", "Int64"}, {"Effect_PositionOffsetAngles", "String"},
              {"Effect_ViewNote", "String"}, {"Effect_OpenPositionNumber", "Int64"}},
             1, kWheels);
    one("Wheel_DefaultLoad", "String");
    one("Wheel_NumberFromZero", "Boolean");
    // Bay by bay with the seven members together, unlike the scattered bay fields of
    // CFixtureProfile.
    for (int b = 1; b <= kBays; ++b) {
        num("Bay_HasBay", b, "Boolean");
        num("Bay_Type", b, "String");
        num("Bay_DefaultItem", b, "String");
        num("Bay_OptionalItemA", b, "String");
        num("Bay_OptionalItemB", b, "String");
        num("Bay_OptionalItemC", b, "String");
        num("Bay_OptionalItemD", b, "String");
    }
    one("Frost_HasFrost", "Boolean");
    one("Frost_FittedWith", "String");
    one("Options_NumberOfDIPSwitches", "String");
    one("Options_ProfileOptions", "String");
    one("TimeStamp", "Double");
    one("UUID", "String");
    one("InternalMatchFlag", "Boolean");
    return f;
}
