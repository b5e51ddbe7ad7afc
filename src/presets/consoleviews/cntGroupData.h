#pragma once

#include <QWidget>

class ListSheet;
class ViewAnchors;

// The console groups view (page 14): one row per group of table Groups in
// the order of their numeric twins, with its channels and fixtures in the
// notation of the show's console, and for Vx76 shows its mode, rules and
// arrangement. It only reads the current document's show; with no show open,
// or when the select fails (logged as the show's selects log it), the list
// stays empty. Main thread only.
class cntGroupData : public QWidget {
public:
    explicit cntGroupData(QWidget* parent = nullptr);
    // Sets the column model for the show's format and refills the list.
    virtual void InitView();
    void PopulateList();
    virtual void AppearanceChanged() {}
    ListSheet* listGroups() const { return mListGroups; }

private:
    // Writes the two open lines of the debug log.
    void Event_Open();

    ListSheet* mListGroups;
    ViewAnchors* mAnchors;
};
