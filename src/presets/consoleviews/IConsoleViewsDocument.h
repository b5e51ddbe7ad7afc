#pragma once

#include <QString>
#include <memory>

class CRigCheck;

// What the console effect, group, import log and cue link views need of the
// open show's window beyond IConsoleDataViewDocument: its rig-check ranges and
// its import log. The main window implements it; the views find it through
// the current document window, so tests register a fake as the current
// document. The default bodies are a window without ranges or log. Main thread.
class IConsoleViewsDocument {
public:
    virtual ~IConsoleViewsDocument() = default;

    // The first rig-check range of the sequence (letter case ignored), or null.
    virtual std::shared_ptr<CRigCheck> IsSequenceInRigCheck(const QString& sequence) const
    {
        (void)sequence;
        return nullptr;
    }
    // The show's console import log, lines each ended by a line end.
    virtual QString ImportLogText() const { return {}; }
    virtual void SetImportLogText(const QString& text) { (void)text; }
    // Appends a line to the import log; with `always` False it is dropped
    // while only import errors are logged.
    virtual void LogImportText(const QString& text, bool always) { (void)text, (void)always; }

    // The current document window as this interface; null when no show is open.
    static IConsoleViewsDocument* Current();
};
