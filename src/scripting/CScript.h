#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class CScriptRuntime;
class QWidget;

// One user script: a Lua text file whose header comment lines ("-- key=value")
// set what starts it. The application's script list holds one per file of the
// scripts folder. Each run gets a runtime of its own (a thread with a fresh
// interpreter).
class CScript : public std::enable_shared_from_this<CScript> {
public:
    CScript() = default;
    CScript(const CScript&) = delete;
    CScript& operator=(const CScript&) = delete;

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

    // What a run needs of the application: its current document window.
    static void SetDocumentProvider(std::function<QWidget*()> provider);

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
    // When dirty, writes the header lines and the body to the script's file
    // (UTF-8, LF); the body keeps the empty lines that the header lines it was
    // read with left. A locked file is not replaced and a failed write keeps
    // the old file; the script stays dirty either way.
    void SaveScript();
    // A script file the user locked is never replaced: true, after the
    // overwrite error has been shown, when the file at path exists and may
    // not be written.
    static bool RefusesOverwrite(const QString& path);
    // "Save Script File - Overwrite File error :", which the error code follows.
    static QString OverwriteError() { return QStringLiteral("Save Script File - Overwrite File error :"); }
    // Starts one run unless one is still going on (quiet: no message then).
    // With DisplayOutputWindow each run opens an output window of its own
    // (for a record held by shared_ptr) whose text area gets the output.
    void RunScript(bool quiet);
    void StopScript();
    // True unless a run of this script is going on; any thread. A run that
    // could not start (no show, empty text) goes on until it is stopped.
    bool IsScriptFinished() const;
    void MakeDirty() { mNonDB_Dirty = true; }

    // The current or last run; none before the first and after a stop.
    std::shared_ptr<CScriptRuntime> ScriptRuntime() const;

    // Compares the names ignoring case: 1, 0 or -1.
    static int SortDelegate(const CScript& a, const CScript& b);

private:
    // A header line sets the script's settings and gives an empty line;
    // any other line comes back unchanged.
    QString ProcessForCommentOptions(const QString& line);

    mutable std::mutex mRuntimeMutex;
    std::shared_ptr<CScriptRuntime> mNonDB_ScriptRuntime;
};
