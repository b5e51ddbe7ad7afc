#pragma once

#include "platform/camera/ICanonSdk.h"

#include <QString>

#include <cstdint>

// One queued Canon event on its way from the SDK's handlers to the hub.
struct CCanonCameraEvent {
    QString EventString;
    QString DownloadFile;
};

// The Canon camera session over the SDK of CanonSdk::Current(): loads and
// initialises it, opens one camera's session at a time, takes pictures and
// turns the SDK's notifications into a queue that a 100 ms timer hands to the
// hub, one event per tick. The handlers only download and queue; every
// message box opens from the timer or a caller on the main thread. Only the
// queue is locked; everything else is main thread only.
namespace modCanon {

using CameraHandle = ICanonSdk::CameraHandle;

inline constexpr int kEVENT_TIMER_MS = 100;
inline constexpr const char* kSDK_LOAD_FAILED = "Failed to load Canon EDSDK library.";

void Canon_InitFramework();
void Canon_CloseFramework();
bool Canon_LoadLibrary();
bool Canon_IsInitialised();
bool Canon_IsSessionOpen();
QList<ICanonSdk::CameraInfo> Canon_Cameras();
// Opens the camera's session and posts "CAMERA_CONNECTED"; a failure is
// shown and leaves no camera connected.
void Canon_Connect(CameraHandle camera);
// Closes the session when the camera is the connected one.
void Canon_Disconnect(CameraHandle camera);
void Canon_DisconnectConnectedCamera();
bool Canon_IsConnectedCamera(CameraHandle camera);
// Lets the SDK deliver its events. A failing check shows its box once per
// code while the framework is open (showErrors), later ones only log.
void Canon_EventCheck(bool showErrors);
// Triggers the connected camera; an error goes to a message box, or to the
// camera event log for the NoDialog form.
bool Canon_TakePicture();
bool Canon_TakePictureNoDialog();
void Canon_ExtendShutdownTimer();

void Canon_AddEventToQueue(const CCanonCameraEvent& event);
std::optional<CCanonCameraEvent> GetCameraEvent();
int QueuedEventCount();
// One tick of the event timer: the oldest queued event to the hub.
void Action_EventTimer();
bool IsEventTimerActive();

// "Error <code>: <text>".
QString Canon_ErrorReport(int code);
// The SDK's text for an error code; "?" for a code it lacks.
QString Canon_ErrorText(int code);
QString Canon_ApertureText(uint32_t code);
QString Canon_ShutterText(uint32_t code);
QString Canon_AEModeText(uint32_t code);
QString Canon_WhiteBalanceText(int32_t code);

} // namespace modCanon
