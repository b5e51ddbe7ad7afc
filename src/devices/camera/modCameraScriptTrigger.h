#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;

// A user script takes the picture. The scripts live above camera control, so
// the application registers how to run one by name.
namespace modCameraScriptTrigger {

// Runs the named script; true only when this call started it (a run still
// going on, or no script of that name, gives false).
using ScriptRunner = std::function<bool(const QString& name)>;
void SetScriptRunner(ScriptRunner runner);
// The names of the application's scripts, in list order.
void SetScriptNames(std::function<QStringList()> names);

// Takes the preference pCameraTriggerScript as the trigger script when set.
void ScriptTrigger_InitFramework();
// Posts "CAMERA_DISCONNECTED"; the script name stays.
void ScriptTrigger_CloseFramework();
bool ScriptTrigger_TakePicture();
// One row per script, the trigger script's row selected.
void ScriptTrigger_BuildScriptPopup(QComboBox* popup);
// Makes the name the trigger script, posts "SCRIPT_TRIGGER_ENABLED" and
// stores it in the preference.
void ScriptTrigger_Connect(const QString& name);
QString ScriptTrigger_ScriptName();

} // namespace modCameraScriptTrigger
