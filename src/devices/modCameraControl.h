#pragma once

#include <QString>

#include <deque>

class QVariant;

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

// The camera event hub. "SET_CONNECTION" with a connection kind switches to
// that kind, closing the current one first; the current kind changes nothing.
void SystemActionDispatch(const QString& action, const QVariant& value);

} // namespace modCameraControl
