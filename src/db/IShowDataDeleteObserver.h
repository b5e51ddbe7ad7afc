#pragma once

#include <QString>

// What the deletes of imported show data show and record while they run: a small
// notice window and lines of the document's import log. The main window registers
// itself (ShowDBTools::SetShowDataDeleteObserver); the db layer never includes it.
class IShowDataDeleteObserver {
public:
    enum class Notice { SequenceData, PresetData, PatchData };

    virtual ~IShowDataDeleteObserver() = default;
    virtual void ShowNotice(Notice notice) = 0;
    virtual void CloseNotice(Notice notice) = 0;
    // Appends a line to the import log; with `always` False the log may skip it
    // (when the user keeps only import errors).
    virtual void LogImportText(const QString& text, bool always) = 0;
};
