#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QVariant;
class SQLiteDatabase;

// Camera control (least form): no camera is ever connected yet; only the
// connection kind is kept.
namespace modCameraControl {

// The connection kind of the camera helper's tether link.
inline const QString kCONNECTION_TETHER_AGENT = QStringLiteral("Tether Agent");

// Makes the camera control timer at start-up.
void InitCameraControl();
// Removes the timer, empties the photo-request queue and the camera event log
// and closes the camera connection.
void Close();
bool IsInitialised();
bool IsConnected();
// Whether a camera connection is active.
bool IsCameraConnected();
// The current connection kind; empty while none is chosen.
QString GetConnectionType();
// Closes the current connection; the control timer keeps running.
void CloseConnection();
// A photo asked for one cue; the picture that answers it goes to that cue.
struct CuePhotoRequest {
    QString sequenceID;
    QString cueNumber;
};

// Asks the current connection for a picture that names no cue. Nothing
// happens while no camera is connected.
void CaptureNewImage();
// Queues a photo request for the cue and asks the connection for a picture;
// without a connection the request is dropped and "Cue Photo : FAIL - Seq:"
// with the sequence and " Cue:" with the cue is logged.
void CaptureNewCueImage(const QString& sequenceID, const QString& cueNumber);
// The requests waiting for their picture, oldest first.
const std::deque<CuePhotoRequest>& PendingCueRequests();

// A picture asked for one preset documentation entry: the entry's UUID and
// the show it belongs to, so a picture that arrives after the show was
// closed or replaced never lands in another show's entry of that UUID.
struct CTakePhotoRequest {
    static constexpr int64_t kPresetPhoto = 2;
    static constexpr int64_t kChannelPhoto = 3;
    int64_t TimeStamp = 0; // FwTicks when queued
    int64_t PhotoType = 0;
    QString DestinationUUID;
    std::weak_ptr<SQLiteDatabase> Show;
};

// Asks the connection for a picture for that channel (or preset) entry of
// the open show and queues the request; without a connection nothing is
// queued and "Preset Channel Photo : FAIL" ("Preset Preset Photo : FAIL") is
// logged.
void CaptureNewPresetChannelImage(const QString& uuid);
void CaptureNewPresetPresetImage(const QString& uuid);
const std::deque<CTakePhotoRequest>& PendingPhotoRequests();
// The oldest request not older than 30 seconds, taken from the queue; each
// older one is dropped with the log line "Photo Request Timed Out.".
std::optional<CTakePhotoRequest> GetPhotoRequest();

// Where delivered pictures go. The main window installs its views; a target
// left empty drops the picture.
struct PhotoTargets {
    std::function<void(const QImage&, const QString& name, const QString& uuid)> presetChannel;
    std::function<void(const QImage&, const QString& name, const QString& uuid)> presetPreset;
    // A picture that answers no request.
    std::function<void(const QImage&, const QString& name)> unrequested;
};
void SetPhotoTargets(PhotoTargets targets);
// A picture arrived (captured, downloaded or found in the watch folder):
// it goes to the entry of the next request, or unrequested without one. A
// request of a show that is no longer the open one stores nothing: one log
// line and the message "The preset or channel for this photo no longer exists.".
void SystemAction_PictureCaptured(const QImage& picture, const QString& name);

// A camera that answers every capture with a plain picture named "Image_"
// and a count, for the places no camera SDK reaches (and tests): at once, or
// with `holdShots` only when ReleaseSimulatedShots lets them arrive.
void SetSimulatedCamera(bool on, bool holdShots = false);
void ReleaseSimulatedShots();

// The camera event hub. "SET_CONNECTION" with a connection kind switches to
// that kind, closing the current one first; the current kind changes nothing.
void SystemActionDispatch(const QString& action, const QVariant& value);

} // namespace modCameraControl
