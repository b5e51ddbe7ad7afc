#pragma once

#include <QString>
#include <cstdint>

class ImportLogSink;
struct DocContext;

// What the console data dialogs need of the open show's document window after
// they changed its console data. The main window implements it through an
// adapter; the default bodies are a window without those parts. The imports
// store the console format, the control type and the last imported file name
// with the file's rows themselves; the window only takes what the show holds.
class IConsoleDataHost {
public:
    virtual ~IConsoleDataHost() = default;
    virtual int64_t GetConsoleDataFormat() const { return 0; }
    virtual QString GetConsoleControlType() const { return {}; }
    // The window's console data format and control type, together.
    struct Console {
        int64_t format = 0;
        QString controlType;
    };
    Console GetConsole() const { return {GetConsoleDataFormat(), GetConsoleControlType()}; }
    // After an import: the window takes the console format and control type
    // the show holds, as they went in with the file's rows or stayed, and the
    // context the same; nothing is written. A show whose version record cannot
    // be read leaves both as they were.
    void TakeShowsConsole(DocContext& ctx);
    // The window's copies only (the show holds them already).
    virtual void KeepConsole(const Console& console) { (void)console; }
    // The window's sequence list and the cue list view's sequence chooser.
    virtual void BuildSequenceArray() {}
    virtual void UpdateCueListList() {}
    // A new, empty tracked-data store, then a tracking pass into it.
    virtual void CreateTrackedCueDataDB() {}
    virtual void BuildTrackedCueDataDB() {}
    virtual void RefreshConsoleDataViews(bool showProgress) { (void)showProgress; }
    virtual void MakeShowDocumentDirty() {}
    // The window's list of imported preset types.
    virtual void BuildPresetTypeArray() {}
    // The two log choices an import dialog was started with, kept on the window.
    virtual void SetImportLogOptions(bool logOnlyErrors, bool openLogAfterImport)
    {
        (void)logOnlyErrors, (void)openLogAfterImport;
    }
    // Moves the sink's lines into the window's import log.
    virtual void TakeImportLog(ImportLogSink& sink) { (void)sink; }
    // The import log page in front, the ribbon on its console data tab.
    virtual void ShowImportLog() {}
};
