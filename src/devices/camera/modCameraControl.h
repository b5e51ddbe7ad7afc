#pragma once

#include "devices/camera/CTakePhotoRequest.h"

#include <QString>

#include <deque>
#include <functional>
#include <optional>

class QComboBox;
class QImage;
class QVariant;
class ICameraHost;

// The program-wide owner of camera control: which connection kind is active,
// whether a camera is connected, the camera check timer, the download folder,
// the setup dialog's choices, the pending photo requests and a bounded camera
// event log. Camera frameworks, the watch folder and the window post events
// into SystemActionDispatch; views ask for photos through the Capture* calls;
// the photo that then arrives is filed through the registered ICameraHost.
//
// Main thread only; every entry may be re-entered from a framework it closes
// (closing a session posts "CAMERA_DISCONNECTED" while the close still runs),
// so each leaves its state consistent before it calls out. Failures are log
// lines, never exceptions. Nothing of it is saved: every run starts with no
// connection kind.
namespace modCameraControl {

inline const QString kCONNECTION_NONE = QStringLiteral("None");
inline const QString kCONNECTION_CANON_SDK = QStringLiteral("Canon");
inline const QString kCONNECTION_DIRECT_SHOW = QStringLiteral("Direct Show");
inline const QString kCONNECTION_SCRIPT_TRIGGER = QStringLiteral("Script Trigger");
// The connection kind of the camera helper's tether link.
inline const QString kCONNECTION_TETHER_AGENT = QStringLiteral("Tether Agent");
// Recognised names that start no framework and take no picture.
inline const QString kCONNECTION_IMAGE_CAPTURE = QStringLiteral("Image Capture");
inline const QString kCONNECTION_WIA = QStringLiteral("WIA");
inline const QString kCONNECTION_NIKON_SDK = QStringLiteral("Nikon");
inline const QString kCONNECTION_IMAGE_CAPTURE_64 = QStringLiteral("Image Capture (64bit)");
inline const QString kCONNECTION_AV_FOUNDATION = QStringLiteral("AV Foundation");

// The folder inside the user's Pictures folder that holds one download
// sub-folder per show.
inline const QString kDOWNLOADS_FOLDER_NAME = QStringLiteral("CameraDownloads_ORV");
// How old a photo request may be when its photo arrives, in seconds (inclusive).
inline constexpr double kPHOTO_REQUEST_MAX_AGE = 30.0;
inline constexpr int kCAMERA_CHECK_INTERVAL_MS = 200;
// What the program lets one image decode take, in megabytes.
inline constexpr int kIMAGE_ALLOCATION_LIMIT_MB = 512;

// ---- Start and end ----
// Makes the camera check timer (off) at start-up.
void InitCameraControl();
// Stops and detaches the timer, empties the request queue and the event log
// and closes the current kind's framework; the kind's text stays.
void Close();
// Close without touching the timer.
void CloseConnection();

// ---- Frameworks and timer ----
void InitFramework(const QString& kind);
void CloseFramework(const QString& kind);
void StartCameraCheckTimer();
void StopCameraCheckTimer();
bool IsCameraCheckTimerActive();
// One tick of the camera check timer (Canon only): lets the SDK deliver its
// events, the timer off while it runs.
void Action_CameraControlTimer();

// ---- The window ----
// The window registers itself while a show is open; with none the status is
// skipped and an arriving photo is dropped with a log line.
void SetHost(ICameraHost* host);
ICameraHost* Host();
void Status_UpdateMessage(const QString& text);
void Status_Connected();
void Status_Disconnected();

// ---- Event log and download folder ----
void LogCameraEvent(const QString& text);
QStringList CameraEventLog();
// Makes sure the show's download folder exists (the base folder itself for an
// empty name) and makes it current; false, with a log line, when it cannot
// be made or the name is no plain folder name.
bool CreateCameraDownloadFolder(const QString& showName);
// The current download folder's path; empty before CreateCameraDownloadFolder.
QString GetCameraDownloadsFolder();
// The folder that holds the per-show folders; tests point it at a temporary
// folder (an empty path restores the user's Pictures folder).
void SetDownloadsBaseFolder(const QString& path);
QString DownloadsBaseFolder();

// ---- Accessors ----
QString GetConnectionType();
bool IsCameraConnected();
void SetPreviewDownloadedImages(bool preview);
bool GetPreviewDownloadedImages();
void SetRenameDownloadedPhotos(bool rename);
bool GetRenameDownloadedPhotos();
void SetVideoAspectRatioNative();
void SetVideoAspectRatioHD();
void SetVideoAspectRatioSD();
bool IsVideoAspectRatioHD();
bool IsVideoAspectRatioSD();

// The open camera setup dialog, which hears about device changes while shown.
class ISetupDialogSink {
public:
    virtual ~ISetupDialogSink() = default;
    virtual void SystemActionDispatch(const QString& action, const QString& text) = 0;
};
void RegisterSetupDialog(ISetupDialogSink* dialog);
void ReleaseSetupDialog();

// ---- Dispatch ----
// Camera events, by name, ignoring case; unknown names are ignored.
void SystemActionDispatch(const QString& action, const QVariant& value);
// "Connection Popup Changed" (a kind) and "Take Picture".
void UserActionDispatch(const QString& action, const QString& value);
// Closes the current kind's framework and starts the new one; the current
// kind changes nothing. Every change empties the request queue, so the new
// kind's photo never meets the old kind's request.
void UserAction_ChangeConnectionFramework(const QString& kind);
// Fills the connection popup with the four offered kinds and selects the
// current one (none while the kind is one the popup does not offer).
void BuildConnectionPopUp(QComboBox* popup);
void SendSystemActionToSetupDialog(const QString& action, const QString& text);

// ---- Photo requests and capture triggers ----
// The clock behind request ages, monotonic seconds; an empty function
// restores the real one.
void SetClock(std::function<double()> clock);
// The clock's reading, in seconds.
double Now();
void AddPhotoRequest_Cue(const QString& sequenceID, const QString& cueNumber);
void AddPhotoRequest_Preset_Preset(const QString& destinationUUID);
void AddPhotoRequest_Preset_Channel(const QString& destinationUUID);
void AddPhotoRequest_TestShot();
// Removes and returns the oldest request at most kPHOTO_REQUEST_MAX_AGE old,
// dropping older ones with "Photo Request Timed Out."; none when the queue
// runs empty.
std::optional<CTakePhotoRequest> GetPhotoRequest();
// Drops the oldest request (the helper's capture failed).
void CancelLastRequest();
// Each triggers the current kind's camera and, when that went through, queues
// its request; on failure a "... : FAIL" line is logged and nothing queued.
void CaptureNewCueImage(const QString& sequenceID, const QString& cueNumber);
void CaptureNewPresetPresetImage(const QString& destinationUUID);
void CaptureNewPresetChannelImage(const QString& destinationUUID);
void CaptureNewTestShot();
// Triggers the camera for a photo that names no destination.
void CaptureNewImage();
void UserAction_TakePicture();
// The requests waiting for their picture, oldest first.
const std::deque<CTakePhotoRequest>& PendingCueRequests();

// ---- Photo intake ----
// Each takes the oldest live request first, whatever then becomes of the
// photo, and files it: on the requested cue, preset or channel whatever page
// shows; in the preview for a test shot or with the preview choice on; else
// on the shown view's selection.
// A file of the current download folder, by its plain name.
void SystemAction_FileDownloaded(const QString& fileName);
// A grabbed frame, named "Image_" and the short local time.
void SystemAction_PictureCaptured(const QImage& picture);
// A file where it lies (the watched folder), by its path.
void SystemAction_WatchFolderFileAdded(const QString& path);
void SystemAction_PictureCaptured_Failed();
// Renames the file in its own folder to "Seq <seq> Cue <cue> (<base>).<ext>"
// and returns the name it bears afterwards: the new name, the old one when
// the rename failed (logged), empty when there is no such file.
QString RenamePhoto_Cue(const QString& path, const QString& sequenceID, const QString& cueNumber);
// A text that may stand as one file or folder name: no separators, no "." or
// "..", no control characters.
bool IsPlainName(const QString& name);
// Files larger than this are not decoded.
inline constexpr qint64 kMAX_PHOTO_FILE_BYTES = 256LL * 1024 * 1024;

// How the hub reaches the camera helper's link, which lives above it; unset
// (the default) the "Tether Agent" kind takes no picture.
struct TetherLink {
    std::function<bool()> Connected;
    std::function<bool()> RequestTakePicture;
    std::function<void()> Close;
};
void SetTetherLink(TetherLink link);

} // namespace modCameraControl
