#include "devices/modCameraControl.h"

namespace modCameraControl {

namespace {
bool gInitialised = false;
}

void InitCameraControl() { gInitialised = true; }
void Close() { gInitialised = false; }
bool IsInitialised() { return gInitialised; }
bool IsConnected() { return false; }

} // namespace modCameraControl
