#pragma once

#include "platform/FolderItem.h"

#include <QString>

// The report kit's folders. The report preferences folder is the program's
// per-user data folder ($XDG_DATA_HOME/com.kelm.orvane), the same for the
// program and its test binaries; the "Styles" file and the "Images" folder of
// stored report images lie in it. Safe on any thread.
namespace PreferencesModule {

// The program's name, taken once from the executable's file name (".exe" and
// ".debug" removed, a leading "Debug" dropped) and kept for the run.
QString AppName();

// The report preferences folder, created when it does not exist (a failure to
// create it is not reported: whoever uses the folder then fails).
FolderItem AppDataFolder();

// The folder "Images" inside AppDataFolder, created when missing; a failure to
// create it raises an IOException.
FolderItem ImagesFolder();

} // namespace PreferencesModule
