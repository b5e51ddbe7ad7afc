#pragma once

#include "platform/files/FolderItem.h"

#include <QImage>
#include <QString>
#include <QVariant>

// The report kit's folders. The report preferences folder is the program's
// per-user data folder ($XDG_DATA_HOME/com.kelm.orvane), the same for the
// program and its test binaries; the "Styles" file and the "Images" folder of
// stored report images lie in it. Safe on any thread.
namespace PreferencesModule {

// The program's name, taken once from the executable's file name (".exe" and
// ".debug" removed, a leading "Debug" dropped) and kept for the run.
QString AppName();
// The name AppName takes from an executable's file name.
QString AppNameFromFile(const QString& fileName);
// Replaces the name for the rest of the run (tests; "orvane" is the program's).
void SetAppName(const QString& name);

// The report preferences folder, created when it does not exist (a failure to
// create it is not reported: whoever uses the folder then fails).
FolderItem AppDataFolder();

// The 64-pixel application icon ("picAppIcon64.png"), loaded by name on the
// first call and kept; a null picture when the program ships none. Main thread.
QImage AppIcon();

// The folder "Images" inside AppDataFolder, created when missing; a failure to
// create it raises an IOException.
FolderItem ImagesFolder();

// The report designer's named, typed preferences, held in memory for the run.
// Until the store holds a table (SetPref makes it) every preference reads as
// nothing. Meant for the main thread; a worker is handed the values it needs.

// The preference's value converted by its type name (letter case ignored):
// "String" and "Array" as text, "Boolean" as a Boolean (the texts "True" and
// "False" too), "Integer" as a 64-bit integer; nothing (an invalid variant)
// for any other type, a name the store does not hold, or no table.
QVariant GetPref(const QString& name);
// Sets the value of the preference; a new name is added with the type given,
// an existing one keeps its type.
void SetPref(const QString& name, const QString& type, const QVariant& value);

// The preferences file: AppName followed by " Preferences.json", in AppDataFolder.
// When the user's application-data folder can be neither found nor made,
// "System Error" and "ApplicationData directory is missing." are shown and the
// answer is none.
FolderItem PrefsFile();
// Makes the table and fills it from the preferences file, one entry per
// element of its JSON array ("name", "type", "data", the value kept as its
// text). A missing file, or one that holds no such array, gives an empty
// table; of two elements with one name the later wins. The password in the
// credential store becomes the "ServerPassword" entry (Base64, as the
// preferences window hands it over); an older file's own "ServerPassword"
// moves into the store at once and the file is rewritten without it.
void LoadPrefs();
// Whether the table exists (LoadPrefs or a SetPref made it).
bool PrefsLoaded();
// Writes the whole table to the preferences file in one step (the old file
// stays whole when the write fails, which raises IOException); without a
// PrefsFile it writes nothing, the password included. The mail server
// password never goes into it: a "ServerPassword" entry (Base64) goes into the
// credential store under ServerPasswordKey, in clear there, before the file is
// written; a store that refuses a new password is told to the user, and only
// an entry still as an older file held it stays in the file, as it was.
void SavePrefs();

// The credential store's key of the mail server password.
QString ServerPasswordKey();
// The mail server password in clear: the credential store's, else the
// Base64 "ServerPassword" entry of an older preferences file decoded; empty
// when neither holds one (or the old entry is not Base64).
QString ServerPassword();

} // namespace PreferencesModule
