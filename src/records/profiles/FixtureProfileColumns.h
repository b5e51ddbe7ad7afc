/*
 * Describes a fixture profile row as macros that call a macro X once per column with a kind and a
 * name, so that one list can produce members, field tables or any other text built per column. The
 * wheel lists are building blocks that the older list expands for its prefixes; the older, cell
 * count and later lists, expanded in that order, make up the whole row. X has to accept the kinds
 * text, real, int64, boolean, picture and uuid. The names are also used as text, since the profile
 * lookups build "Control_DMXModeName" plus a number at run time, so the compiler does not notice a
 * rename there.
 */
#pragma once

#include "records/activerecord/KE_FieldList.h"

// The columns of a fixture profile row, declared once for the UUID-keyed CFixtureProfile
// and the row-keyed CFixtureProfileRowID (field lists: see KE_FieldList.h). The order is
// CFixtureProfile's stored field order, which later file versions extended at the end:
//   FIXTURE_PROFILE_OLDER_COLUMNS      the older ten-mode layout, up to the key UUID;
//   FIXTURE_PROFILE_OLDER_CELL_COUNTS  the cell counts of its modes 1 to 10, stored
//                                      after it;
//   FIXTURE_PROFILE_LATER_COLUMNS      what only the current layout has: modes, lenses
//                                      and lamps 11 to 20, the third effect wheel, the
//                                      per-position DMX values and the exchange fields.

// The columns a gobo, colour and effect wheel place share; P is the prefix ("Gobo_").
// The lists are laid out by hand.
// clang-format off
#define FIXTURE_PROFILE_WHEEL_HEAD(X, P)                                                                 \
    KE_EACH_1_3(X, boolean, P##HasWheel) KE_EACH_1_3(X, int64, P##PositionsWheel)                        \
    KE_EACH_1_3(X, text, P##SizeWheel) KE_EACH_1_3(X, boolean, P##WheelIsSideways)                       \
    KE_EACH_1_3(X, boolean, P##ClockwiseWheel)
// Gives six columns for each of three wheels, 18 in all, grouped by column and not by wheel: with
// Gobo_ the three WheelImage columns come first, then the three PositionMask columns. P is pasted
// with ##, so it has to be the bare prefix including its underscore. This part is separate from
// the head because the effect wheels use it for all three wheels, while their head columns are
// spelled out by hand in two places.
#define FIXTURE_PROFILE_WHEEL_DRAWING(X, P)                                                              \
    KE_EACH_1_3(X, picture, P##WheelImage) KE_EACH_1_3(X, picture, P##PositionMask)                      \
    KE_EACH_1_3(X, int64, P##OpenPosition) KE_EACH_1_3(X, int64, P##CentreToPositionPixels)              \
    KE_EACH_1_3(X, text, P##PositionOffsetAngles) KE_EACH_1_3(X, text, P##ViewNote)

// The order here is irregular and has to stay so, because it is the stored order. Mode 1 lists its
// name, channels, default and parameters together, while modes 2 to 10 run column by column,
// channels first. Effect wheels 1 and 2 have their head columns written out, and their
// PositionsWheel pair follows only near the end, beside Bay_Type2. Sorting such strays next to
// their relatives would shift the columns in between. A // comment inside the list would swallow
// the rest of it, since the backslashes join the lines before comments are removed.
#define FIXTURE_PROFILE_OLDER_COLUMNS(X)                                                                 \
    X(text, Name) X(text, Manufacturer) X(text, Type)                                                    \
    X(real, Physical_Weight_Metric) X(real, Physical_Weight_Imperial)                                    \
    X(int64, Electrical_FixturePower) X(int64, Electrical_LampPower)                                     \
    X(boolean, Electrical_UseRepeaterPSU) X(boolean, Electrical_UseRemoteBallastDimmer)                  \
    X(text, Electrical_RepeaterPSUType)                                                                  \
    X(text, Control_DMXModeName1) X(int64, Control_DMXModeChans1) X(boolean, Control_DMXModeDefault1)    \
    X(text, Control_DMXModeParameterList1)                                                               \
    KE_EACH_2_10(X, int64, Control_DMXModeChans) KE_EACH_2_10(X, boolean, Control_DMXModeDefault)        \
    KE_EACH_2_10(X, text, Control_DMXModeName) KE_EACH_2_10(X, text, Control_DMXModeParameterList)       \
    X(boolean, Control_HasExternalDimmer) X(boolean, Control_HasExternalColour)                          \
    X(boolean, Control_HasExternalBeam)                                                                  \
    X(int64, Control_NumExternalDimmerChans) X(int64, Control_NumExternalColourChans)                    \
    X(int64, Control_NumExternalBeamChans)                                                               \
    X(text, Control_AddressSelectionType)                                                                \
    X(boolean, Control_DIP_AllOffIsOne) X(boolean, Control_DIP_IsFixtureNumber)                          \
    X(int64, Control_DIP_NumberOfSwitches) X(int64, Control_DIP_NumberOfAddressSwitches)                 \
    X(boolean, Control_DIP_OFFIsON)                                                                      \
    X(text, Optical_FrontLensName1) KE_EACH_1_10(X, boolean, Optical_FrontLensDefault)                   \
    KE_EACH_2_10(X, text, Optical_FrontLensName)                                                         \
    X(text, Optical_InternalLensName1) X(boolean, Optical_InternalLensDefault1)                          \
    KE_EACH_2_10(X, text, Optical_InternalLensName) KE_EACH_2_10(X, boolean, Optical_InternalLensDefault) \
    X(text, Optical_LampType)                                                                            \
    X(text, Optical_LampName1) X(int64, Optical_LampWatts1) KE_EACH_1_10(X, boolean, Optical_LampDefault) \
    KE_EACH_2_10(X, text, Optical_LampName) KE_EACH_2_10(X, int64, Optical_LampWatts)                    \
    FIXTURE_PROFILE_WHEEL_HEAD(X, Gobo_) FIXTURE_PROFILE_WHEEL_DRAWING(X, Gobo_)                         \
    KE_EACH_1_3(X, boolean, Gobo_IsBayItem) KE_EACH_1_3(X, text, Gobo_BayItem)                           \
    KE_EACH_1_3(X, text, Gobo_Name) KE_EACH_1_3(X, int64, Gobo_OpenPositionNumber)                       \
    FIXTURE_PROFILE_WHEEL_HEAD(X, Colour_) FIXTURE_PROFILE_WHEEL_DRAWING(X, Colour_)                     \
    KE_EACH_1_3(X, boolean, Colour_IsScroller) KE_EACH_1_3(X, int64, Colour_OpenPositionNumber)          \
    KE_EACH_1_2(X, boolean, Effect_HasWheel) X(boolean, Effect_HasAnimationWheel)                        \
    KE_EACH_1_2(X, text, Effect_SizeWheel) X(text, Effect_AnimationSize)                                 \
    KE_EACH_1_2(X, boolean, Effect_WheelIsSideways) KE_EACH_1_2(X, boolean, Effect_ClockwiseWheel)       \
    FIXTURE_PROFILE_WHEEL_DRAWING(X, Effect_) KE_EACH_1_3(X, int64, Effect_OpenPositionNumber)           \
    X(text, Wheel_DefaultLoad) X(boolean, Wheel_NumberFromZero)                                          \
    X(boolean, Bay_HasBay1) X(text, Bay_Type1) X(text, Bay_DefaultItem1)                                 \
    X(text, Bay_OptionalItemA1) X(text, Bay_OptionalItemB1) X(text, Bay_OptionalItemC1)                  \
    X(text, Bay_OptionalItemD1)                                                                          \
    X(text, Bay_DefaultItem2) X(boolean, Bay_HasBay2)                                                    \
    X(text, Bay_OptionalItemA2) X(text, Bay_OptionalItemB2) X(text, Bay_OptionalItemC2)                  \
    X(text, Bay_OptionalItemD2)                                                                          \
    X(boolean, Frost_HasFrost) X(text, Frost_FittedWith) X(text, Options_NumberOfDIPSwitches)            \
    X(real, TimeStamp) X(boolean, InternalMatchFlag)                                                     \
    KE_EACH_1_2(X, int64, Effect_PositionsWheel) X(text, Bay_Type2) X(text, Options_ProfileOptions)      \
    X(uuid, UUID)

// These ten columns belong to modes that the older list already declares, yet they follow its
// UUID, so the key stands in the middle of a full row and not at its end. Expanding the older list
// alone gives ten modes without cell counts. Moving these columns up beside the other mode columns
// would change the position of every column after them.
#define FIXTURE_PROFILE_OLDER_CELL_COUNTS(X) KE_EACH_1_10(X, int64, Control_DMXModeCellCount)

// Modes 11 to 20 start with the cell count here, unlike modes 1 to 10, whose counts have a list of
// their own. The third effect wheel is split: its size, direction, position count and presence are
// here, with Effect_ClockwiseWheel3 only after the DMX values, while its drawing columns and
// Effect_OpenPositionNumber3 are already in the older list. A further column goes after
// Unique_ProfileID, whatever it relates to, so that the positions of the existing ones hold.
#define FIXTURE_PROFILE_LATER_COLUMNS(X)                                                                 \
    KE_EACH_11_20(X, int64, Control_DMXModeCellCount) KE_EACH_11_20(X, int64, Control_DMXModeChans)      \
    KE_EACH_11_20(X, boolean, Control_DMXModeDefault) KE_EACH_11_20(X, text, Control_DMXModeName)        \
    KE_EACH_11_20(X, text, Control_DMXModeParameterList)                                                 \
    KE_EACH_11_20(X, boolean, Optical_FrontLensDefault) KE_EACH_11_20(X, text, Optical_FrontLensName)    \
    KE_EACH_11_20(X, boolean, Optical_InternalLensDefault)                                               \
    KE_EACH_11_20(X, text, Optical_InternalLensName)                                                     \
    KE_EACH_11_20(X, boolean, Optical_LampDefault) KE_EACH_11_20(X, text, Optical_LampName)              \
    KE_EACH_11_20(X, int64, Optical_LampWatts)                                                           \
    X(text, Effect_SizeWheel3) X(boolean, Effect_WheelIsSideways3) X(int64, Effect_PositionsWheel3)      \
    X(boolean, Effect_HasWheel3) X(boolean, Electrical_DeriveLampPowerFromLampChoice)                    \
    KE_EACH_1_3(X, text, Gobo_PositionDMXValues) KE_EACH_1_3(X, text, Colour_PositionDMXValues)          \
    KE_EACH_1_3(X, text, Effect_PositionDMXValues) KE_EACH_1_3(X, boolean, Effect_IsAnimationWheel)      \
    X(boolean, Effect_ClockwiseWheel3)                                                                   \
    X(text, Console_Profiles) X(text, Creator_Application) X(text, Lightwright_Profiles)                  \
    X(text, Unique_ProfileID)
// clang-format on
