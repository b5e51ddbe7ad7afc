#include "devices/modCameraControl.h"

#include <QVariant>

namespace modCameraControl {

namespace {
bool gInitialised = false;
QString gConnectionType;
} // namespace

void InitCameraControl() { gInitialised = true; }

void Close()
{
    CloseConnection();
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
