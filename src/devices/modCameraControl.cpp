#include "devices/modCameraControl.h"

#include "common/modAppGlobals.h"

#include <QVariant>

namespace modCameraControl {

namespace {
bool gInitialised = false;
QString gConnectionType;
std::deque<CuePhotoRequest> gRequests;
} // namespace

void InitCameraControl() { gInitialised = true; }

void Close()
{
    CloseConnection();
    gRequests.clear();
    gInitialised = false;
}

bool IsInitialised() { return gInitialised; }
bool IsConnected() { return false; }
bool IsCameraConnected() { return IsConnected(); }
QString GetConnectionType() { return gConnectionType; }
void CloseConnection() { gConnectionType.clear(); }

void SystemActionDispatch(const QString& action, const QVariant& value)
{
    if (action != QLatin1String("SET_CONNECTION"))
        return;
    const QString kind = value.toString();
    if (kind == gConnectionType)
        return;
    CloseConnection();
    gConnectionType = kind;
}

} // namespace modCameraControl

namespace modCameraControl {

// No connection can be made yet, so there is no camera to ask.
void CaptureNewImage() {}

void CaptureNewCueImage(const QString& sequenceID, const QString& cueNumber)
{
    if (!IsConnected()) {
        modAppGlobals::WriteDebugLog(QStringLiteral("Cue Photo : FAIL - Seq:") + sequenceID + QStringLiteral(" Cue:")
                                     + cueNumber);
        return;
    }
    gRequests.push_back({sequenceID, cueNumber});
}

const std::deque<CuePhotoRequest>& PendingCueRequests() { return gRequests; }

} // namespace modCameraControl
