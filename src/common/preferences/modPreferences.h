#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// Program-wide settings kept between runs in one XML file per user
// ($XDG_CONFIG_HOME/com.kelm.orvane.xml). Every setting is a plain module-wide
// value named like its element in the file, holding its default from program
// start; LoadPreferences runs once at start-up and SavePreferences once when the
// application closes. Main thread only.
namespace modPreferences {

namespace Kind {
using Integer = int64_t;
using Boolean = bool;      // written "True"/"False"
using BooleanLower = bool; // written "true"/"false"
using Text = QString;
using File = QString;   // a native absolute path; empty while no file is set
using Secret = QString; // kept in the credential store, never in the file
} // namespace Kind

// Every key in file order: X(kind, name, default).
// The lists are laid out by hand.
// clang-format off
#define ORV_PREFERENCE_KEYS(X) \
    X(File, pRecentShowFile, QString()) \
    X(Integer, pEULAVersion, 0) \
    X(Boolean, pShowChangedFieldMarkers, true) \
    X(Integer, pMainWinTop, 115) \
    X(Integer, pMainWinLeft, 20) \
    X(Integer, pMainWinHeight, 664) \
    X(Integer, pMainWinWidth, 992) \
    X(Text, pMainWinColumns, QString()) \
    X(Text, pMainWinColWidths, QString()) \
    ORV_PREFERENCE_SELECTION_KEYS(X, pMainWin) \
    X(Integer, pCueListWinTop, 115) \
    X(Integer, pCueListWinLeft, 20) \
    X(Integer, pCueListWinHeight, 636) \
    X(Integer, pCueListWinWidth, 854) \
    X(Text, pCueListColumns, QString()) \
    X(Text, pCueListColWidths, QString()) \
    ORV_PREFERENCE_SELECTION_KEYS(X, pCueList) \
    X(Integer, pPresetDataWinTop, 115) \
    X(Integer, pPresetDataWinLeft, 20) \
    X(Integer, pPresetDataWinHeight, 670) \
    X(Integer, pPresetDataWinWidth, 1025) \
    X(Integer, pPresetDocWinTop, 115) \
    X(Integer, pPresetDocWinLeft, 20) \
    X(Integer, pPresetDocWinHeight, 657) \
    X(Integer, pPresetDocWinWidth, 1166) \
    X(Text, pPresetDocWinPresetsColWidths, QString()) \
    X(Text, pPresetDocWinChannelsColWidths, QString()) \
    X(Integer, pCueDataWinTop, 115) \
    X(Integer, pCueDataWinLeft, 20) \
    X(Integer, pCueDataWinWidth, 973) \
    X(Integer, pCueDataWinHeight, 587) \
    X(Integer, pChannelDataWinTop, 115) \
    X(Integer, pChannelDataWinLeft, 50) \
    X(Integer, pChannelDataWinWidth, 973) \
    X(Integer, pChannelDataWinHeight, 587) \
    X(Integer, pFixtureSwapOutTop, 0) \
    X(Integer, pFixtureSwapOutLeft, 0) \
    X(Integer, pFixtureSwapOutWidth, 0) \
    X(Integer, pFixtureSwapOutHeight, 0) \
    X(Text, pFixtureSwapOutColWidths, QString()) \
    X(Integer, pFixtureSwapOutspltHorizontal, 425) \
    X(Integer, pLoadspltVertical1, 310) \
    X(Integer, pLoadspltHorizontal1, 445) \
    X(Integer, pLoadspltHorizontal2, 890) \
    X(Integer, pPresetDocspltVertical, 409) \
    X(Integer, pPresetDocspltHorizontal1, 392) \
    X(Integer, pPresetDocspltHorizontal2, 816) \
    X(Integer, pMSC_CommandFormat, 0) \
    X(Integer, pMSC_DeviceID, 0) \
    X(Integer, pMSC_EthernetPort, 0) \
    X(Integer, pMSC_GroupID, 0) \
    X(Text, pMSC_MIDIPortName, QString()) \
    X(Text, pOSC_ConsoleAddress, QString()) \
    X(Integer, pOSC_ConsolePort, 0) \
    X(Text, pOSC_ConsoleType, QString()) \
    X(Text, pOSC_LocalAddress, QString()) \
    X(Integer, pOSC_LocalPort, 0) \
    X(BooleanLower, pOSC_UseUDP, false) \
    X(BooleanLower, pOSC_UseTCPSLIP, false) \
    X(BooleanLower, pOSC_EnableORVOSC, false) \
    X(Text, pTelnet_ConsoleAddress, QString()) \
    X(Integer, pTelnet_ConsolePort, 30000) \
    X(Text, pTelnet_LocalAddress, QString()) \
    X(Text, pTelnet_LoginName, QStringLiteral("administrator")) \
    X(Secret, pTelnet_LoginPassword, QStringLiteral("pelto")) \
    X(BooleanLower, pTelnet_Action_PatchCollision, false) \
    X(Text, pCameraDirectShowVideoFormat, QString()) \
    X(Text, pCameraTriggerScript, QString())

// The ten named column selections of a list, as triples name, columns, widths.
#define ORV_PREFERENCE_SELECTION_TRIPLE(X, prefix, n) \
    X(Text, prefix##ColSelectionNameUser##n, QString()) \
    X(Text, prefix##ColSelectionUser##n, QString()) \
    X(Text, prefix##ColWidthsUser##n, QString())
#define ORV_PREFERENCE_SELECTION_KEYS(X, prefix) \
    ORV_PREFERENCE_SELECTION_TRIPLE(X, prefix, 1) ORV_PREFERENCE_SELECTION_TRIPLE(X, prefix, 2) \
    ORV_PREFERENCE_SELECTION_TRIPLE(X, prefix, 3) ORV_PREFERENCE_SELECTION_TRIPLE(X, prefix, 4) \
    ORV_PREFERENCE_SELECTION_TRIPLE(X, prefix, 5) ORV_PREFERENCE_SELECTION_TRIPLE(X, prefix, 6) \
    ORV_PREFERENCE_SELECTION_TRIPLE(X, prefix, 7) ORV_PREFERENCE_SELECTION_TRIPLE(X, prefix, 8) \
    ORV_PREFERENCE_SELECTION_TRIPLE(X, prefix, 9) ORV_PREFERENCE_SELECTION_TRIPLE(X, prefix, 10)

#define ORV_DECLARE_PREFERENCE(kind, name, def) extern Kind::kind name;
// clang-format on
ORV_PREFERENCE_KEYS(ORV_DECLARE_PREFERENCE)
#undef ORV_DECLARE_PREFERENCE

// The credential store's name of the telnet password.
inline constexpr const char* kCredentialService = "com.kelm.orvane";

// Reads the file into the values; reports every failure itself (one message
// box) and returns normally. Ends with the main window placement check.
void LoadPreferences();
// Writes every value to the file (atomically, creating the folder when
// missing) and the telnet password to the credential store. A file that
// cannot be written raises IOException to the caller, with the file left as
// it was; a credential store that fails is logged.
void SavePreferences();

// Whether the stored top-left corner of the main window lies within the range
// formed from the available areas of the screens (logged line by line).
bool CheckMainWindowPlacement(int64_t left, int64_t top, int64_t width, int64_t height);
bool CheckMainWindowPlacement(int64_t left, int64_t top, int64_t width, int64_t height, const QList<QRect>& availableScreenAreas);

// Available areas of the screens, screen 0 first. The system's screens unless
// replaced (tests); an empty function restores them.
using ScreenProvider = std::function<QList<QRect>()>;
void SetScreenProvider(ScreenProvider provider);

// Full path of the preferences file.
QString PreferencesFilePath();
// Every key's name in file order (the password included).
QStringList KeyNames();
// Puts every value back to its default (as at program start).
void ResetToDefaults();

} // namespace modPreferences
