#pragma once

#include <QString>
#include <cstdint>

class ImportLogSink;
struct DocContext;

// What the console data dialogs need of the open show's document window after
// they changed its console data. The main window implements it through an
// adapter; the default bodies are a window without those parts (the version
// record and production info are still written through the context).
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
    // Writes `console` back through the two setters below, where the window
    // holds another: after a file an import marked the show for and then kept
    // out, the show's rows stay under their own console.
    void PutConsoleBack(DocContext& ctx, const Console& console);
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
    // The version record's console data format and control type, in the show
    // and on the window.
    virtual void SetConsoleDataFormat(DocContext& ctx, int64_t format);
    virtual void SetConsoleControlType(DocContext& ctx, const QString& controlType);
    virtual void SetProductionInfoLastImportedFileName(DocContext& ctx, const QString& fileName);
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
