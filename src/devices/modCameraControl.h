#pragma once

#include <QString>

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
// The camera event hub. "SET_CONNECTION" with a connection kind switches to
// that kind, closing the current one first; the current kind changes nothing.
void SystemActionDispatch(const QString& action, const QVariant& value);

} // namespace modCameraControl
