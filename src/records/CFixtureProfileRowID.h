#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// A fixture profile row of the older ten-mode layout, found by its row
// identifier, so that profile rows without a UUID (and tables without the
// later columns) can be converted. It reads and writes its own 283 columns
// only; further columns of a row in the current layout keep their values.
class CFixtureProfileRowID {
public:
    // Own stored fields in declared order as (name, kind): "String", "Int64", "Double", "Boolean", "Picture".
    static QList<QPair<QString, QString>> DeclaredFields();

    static constexpr int kModes = 10;
    static constexpr int kLenses = 10;
    static constexpr int kLamps = 10;
    static constexpr int kWheels = 3;
    static constexpr int kBays = 2;

    virtual ~CFixtureProfileRowID() = default;

    // The parameter names of DMX mode 1 to 10 (empty for any other mode), in a new list.
    virtual QStringList GetParametersForMode(int64_t mode) const;

    QString Name;
    QString Manufacturer;
    QString Type;
    double Physical_Weight_Metric = 0.0;
    double Physical_Weight_Imperial = 0.0;
    int64_t Electrical_FixturePower = 0;
    int64_t Electrical_LampPower = 0;
    bool Electrical_UseRepeaterPSU = false;
    bool Electrical_UseRemoteBallastDimmer = false;
    QString Electrical_RepeaterPSUType;

    // Index i holds the column numbered i + 1 (Control_DMXModeName1 is Control_DMXModeName[0]).
    std::array<QString, kModes> Control_DMXModeName;
    std::array<int64_t, kModes> Control_DMXModeChans{};
    std::array<bool, kModes> Control_DMXModeDefault{};
    std::array<QString, kModes> Control_DMXModeParameterList;
    std::array<int64_t, kModes> Control_DMXModeCellCount{};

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
    std::array<bool, kLenses> Optical_FrontLensDefault{};
    std::array<QString, kLenses> Optical_InternalLensName;
    std::array<bool, kLenses> Optical_InternalLensDefault{};
    std::array<QString, kLamps> Optical_LampName;
    std::array<int64_t, kLamps> Optical_LampWatts{};
    std::array<bool, kLamps> Optical_LampDefault{};
    QString Optical_LampType;

    // Wheel pictures are the stored JPEG bytes; empty when the wheel has no picture.
    std::array<bool, kWheels> Gobo_HasWheel{};
    std::array<int64_t, kWheels> Gobo_PositionsWheel{};
    std::array<QString, kWheels> Gobo_SizeWheel;
    std::array<bool, kWheels> Gobo_WheelIsSideways{};
    std::array<bool, kWheels> Gobo_ClockwiseWheel{};
    std::array<QByteArray, kWheels> Gobo_WheelImage;
    std::array<QByteArray, kWheels> Gobo_PositionMask;
    std::array<int64_t, kWheels> Gobo_OpenPosition{};
    std::array<int64_t, kWheels> Gobo_CentreToPositionPixels{};
    std::array<QString, kWheels> Gobo_PositionOffsetAngles;
    std::array<QString, kWheels> Gobo_ViewNote;
    std::array<bool, kWheels> Gobo_IsBayItem{};
    std::array<QString, kWheels> Gobo_BayItem;
    std::array<QString, kWheels> Gobo_Name;
    std::array<int64_t, kWheels> Gobo_OpenPositionNumber{};

    std::array<bool, kWheels> Colour_HasWheel{};
    std::array<int64_t, kWheels> Colour_PositionsWheel{};
    std::array<QString, kWheels> Colour_SizeWheel;
    std::array<bool, kWheels> Colour_WheelIsSideways{};
    std::array<bool, kWheels> Colour_ClockwiseWheel{};
    std::array<QByteArray, kWheels> Colour_WheelImage;
    std::array<QByteArray, kWheels> Colour_PositionMask;
    std::array<int64_t, kWheels> Colour_OpenPosition{};
    std::array<int64_t, kWheels> Colour_CentreToPositionPixels{};
    std::array<QString, kWheels> Colour_PositionOffsetAngles;
    std::array<QString, kWheels> Colour_ViewNote;
    std::array<bool, kWheels> Colour_IsScroller{};
    std::array<int64_t, kWheels> Colour_OpenPositionNumber{};

    // Effect wheels 1 and 2; the third place is the animation wheel.
    std::array<bool, 2> Effect_HasWheel{};
    bool Effect_HasAnimationWheel = false;
    std::array<int64_t, 2> Effect_PositionsWheel{};
    std::array<QString, 2> Effect_SizeWheel;
    QString Effect_AnimationSize;
    std::array<bool, 2> Effect_WheelIsSideways{};
    std::array<bool, 2> Effect_ClockwiseWheel{};
    std::array<QByteArray, kWheels> Effect_WheelImage;
    std::array<QByteArray, kWheels> Effect_PositionMask;
    std::array<int64_t, kWheels> Effect_OpenPosition{};
    std::array<int64_t, kWheels> Effect_CentreToPositionPixels{};
    std::array<QString, kWheels> Effect_PositionOffsetAngles;
    std::array<QString, kWheels> Effect_ViewNote;
    std::array<int64_t, kWheels> Effect_OpenPositionNumber{};

    QString Wheel_DefaultLoad;
    bool Wheel_NumberFromZero = false;

    std::array<bool, kBays> Bay_HasBay{};
    std::array<QString, kBays> Bay_Type;
    std::array<QString, kBays> Bay_DefaultItem;
    std::array<QString, kBays> Bay_OptionalItemA;
    std::array<QString, kBays> Bay_OptionalItemB;
    std::array<QString, kBays> Bay_OptionalItemC;
    std::array<QString, kBays> Bay_OptionalItemD;

    bool Frost_HasFrost = false;
    QString Frost_FittedWith;
    QString Options_NumberOfDIPSwitches;
    QString Options_ProfileOptions;
    double TimeStamp = 0.0;
    QString UUID;
    bool InternalMatchFlag = false;
};
