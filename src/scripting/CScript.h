#pragma once

#include <QString>
#include <cstdint>

// One user script: a Lua text file whose header comment lines ("-- key=value")
// set what starts it. The application's script list holds one per file of the
// scripts folder. Running a script needs the script runtime, which this
// program does not have yet: RunScript only says so in the debug log.
class CScript {
public:
    CScript() = default;

    // Trigger kinds held in TriggerType.
    enum Trigger : int64_t {
        TriggerNone = 0,
        TriggerMenu = 1,
        TriggerKey = 2,
        TriggerMIDINote = 3,
        TriggerEOSMacro = 4,
        TriggerMA1Macro = 5,
        TriggerMA2Macro = 6,
        TriggerPresetDocPreset = 7,
        TriggerPresetDocChannel = 8,
        TriggerTouchBar = 9,
    };

    int64_t TriggerType = 0;
    // The key's character code (key trigger) or the macro number.
    int64_t TriggerValue = 0;
    QString TriggerValueString;
    QString Name;
    // The body as read, every line ended by CR; header lines left empty.
    QString ScriptText;
    bool mNonDB_InScriptsFolder = false;
    QString mNonDB_FilePath;
    bool DisplayOutputWindow = false;
    QString TriggerModifierKey;
    bool mNonDB_Dirty = false;
    // The file the script was read from; empty for a script without a file.
    QString mNonDB_File;
    QString OutputFileType;
    bool ScriptStarted = false;

    // Reads the file; false when it is missing or cannot be read.
    bool LoadScript(const QString& filePath);
    // Starts one run unless one is still going on (quiet: no message then).
    void RunScript(bool quiet);
    void StopScript();
    bool IsScriptFinished() const { return true; }
    void MakeDirty() { mNonDB_Dirty = true; }

    // Compares the names ignoring case: 1, 0 or -1.
    static int SortDelegate(const CScript& a, const CScript& b);

private:
    // A header line sets the script's settings and gives an empty line;
    // any other line comes back unchanged.
    QString ProcessForCommentOptions(const QString& line);
};
