#pragma once

#include <QString>
#include <memory>

// The current show's import log as the import log window reaches it: the
// show window registers its log here while it is the current document and
// takes it away when it closes. The import log belongs to the show; this is
// only a way to it that keeps src/common/ below the show window.
//
// Every call may come from any thread. A source whose show has gone answers
// an empty text and drops what it is given; the registry hands out shared
// references, so a window may keep a weak one to tell whether the log it
// shows is still the current show's.
class IImportLogSource {
public:
    virtual ~IImportLogSource() = default;

    // The whole log, lines each followed by a line end.
    virtual QString Text() const = 0;
    // Appends the text and one line end; with `always` False the line is
    // dropped while the show keeps only import errors.
    virtual void Append(const QString& text, bool always) = 0;
    // Empties the log (the copy stored in the show changes at its next save).
    virtual void Clear() = 0;

    // The current show's log; null while no show is open.
    static std::shared_ptr<IImportLogSource> Current();
    static void SetCurrent(std::shared_ptr<IImportLogSource> source);
};
