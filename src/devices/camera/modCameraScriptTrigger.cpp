/*
 * Takes a picture by handing one remembered script name to a runner that other code registers. The
 * name comes from the preference when the framework starts, or from a connect, and a close leaves
 * it in place.
 */
#include "devices/camera/modCameraScriptTrigger.h"

#include "common/preferences/modPreferences.h"
#include "devices/camera/modCameraControl.h"

#include <QComboBox>
#include <QVariant>

namespace modCameraScriptTrigger {

namespace {
QString gScriptName;
ScriptRunner gRunner;
std::function<QStringList()> gNames;
} // namespace

void SetScriptRunner(ScriptRunner runner) { gRunner = std::move(runner); }
void SetScriptNames(std::function<QStringList()> names) { gNames = std::move(names); }

void ScriptTrigger_InitFramework()
{
    // An empty preference keeps the name already held, so a restart does not lose it.
    if (!modPreferences::pCameraTriggerScript.isEmpty())
        gScriptName = modPreferences::pCameraTriggerScript;
}

void ScriptTrigger_CloseFramework() { modCameraControl::SystemActionDispatch(QStringLiteral("CAMERA_DISCONNECTED"), QString()); }

bool ScriptTrigger_TakePicture()
{
    // Calling an empty std::function would throw, so a missing runner simply counts as no picture
    // taken.
    if (gScriptName.isEmpty() || !gRunner)
        return false;
    return gRunner(gScriptName);
}

void ScriptTrigger_BuildScriptPopup(QComboBox* popup)
{
    if (!popup)
        return;
    popup->clear();
    const QStringList names = gNames ? gNames() : QStringList();
    popup->addItems(names);
    // A combo box selects its first row when filled; clearing that leaves no selection when no
    // name matches.
    popup->setCurrentIndex(-1);
    // Each matching name selects its row in turn, so of names equal but for
    // letter case the last one ends selected.
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(gScriptName, Qt::CaseInsensitive) == 0)
            popup->setCurrentIndex(i);
    }
}

void ScriptTrigger_Connect(const QString& name)
{
    gScriptName = name;
    modCameraControl::SystemActionDispatch(QStringLiteral("SCRIPT_TRIGGER_ENABLED"), QString());
    modPreferences::pCameraTriggerScript = name;
}

QString ScriptTrigger_ScriptName() { return gScriptName; }

} // namespace modCameraScriptTrigger
