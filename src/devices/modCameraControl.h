#pragma once

// Camera control (least form): no camera is ever connected yet.
namespace modCameraControl {

// Makes the camera control timer at start-up.
void InitCameraControl();
// Removes the timer, empties the photo-request queue and the camera event log
// and closes the camera connection.
void Close();
bool IsInitialised();
bool IsConnected();

} // namespace modCameraControl
