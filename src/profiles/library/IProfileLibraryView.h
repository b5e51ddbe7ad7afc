#pragma once

#include <QString>

// What the profile library commands need of the profile library window: the two
// refreshes that end each of their steps. The window registers itself while it
// is open, so asking for the open view never creates a window; tests register a
// recording fake. Main thread only.
class IProfileLibraryView {
public:
    virtual ~IProfileLibraryView() = default;

    // Refills the manufacturer popup and chooses that manufacturer; empty text keeps the choice.
    virtual void BuildManufacturerPopup(const QString& manufacturer) = 0;
    // Lists the profiles of the chosen manufacturer again.
    virtual void UpdateProfileList() = 0;

    // The open view, or null.
    static IProfileLibraryView* Open();
    // Registers the open view; null when it closes. A view that is not the
    // registered one unregistering changes nothing.
    static void Register(IProfileLibraryView* view);
    static void Unregister(IProfileLibraryView* view);
};
