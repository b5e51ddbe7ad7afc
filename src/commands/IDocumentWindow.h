#pragma once

#include "commands/CDocumentPreferences.h"

class IRigDataView;
class IPresetDocumentationView;

// What the commands need of the open show's document window. The main window
// implements it and registers itself while it is the current document.
class IDocumentWindow {
public:
    virtual ~IDocumentWindow() = default;

    virtual CDocumentPreferencesPtr mDocumentPreferences() const = 0;
    virtual void SetDocumentPreferences(const CDocumentPreferencesPtr& preferences) = 0;
    // Writes the current preferences into the show and, on success, marks it changed.
    virtual void SaveShowPreferences() = 0;
    virtual IRigDataView* viewRigData() = 0;
    virtual IPresetDocumentationView* viewPresetDocumentation() = 0;

    // The current document window, or null when no show is open.
    static IDocumentWindow* Current();
    static void SetCurrent(IDocumentWindow* window);
};
