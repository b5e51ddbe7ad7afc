#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

class ListBoxAltRows;
class QPushButton;
class RecordSet;

// The console profile library window: every console of the console library by name and
// manufacturer, with New and Edit (through windConsoleEdit), Duplicate and Delete (written
// here, not undoable). One shared, non-modal instance; closing destroys it. Names reach SQL
// only as bound values. A failed write shows the database's message and the list is reloaded
// from the table, so nothing stale stays. Main thread only.
class windConsoleProfiles : public QWidget {
public:
    // The open window, else a new one, shown and filled.
    static windConsoleProfiles* ImplicitInstance();

    void UpdateProfileList();
    void PopulateListbox(RecordSet* rs);

    void bevlNew_Action();
    void bevlEdit_Action();
    void bevlDuplicate_Action();
    void bevlDelete_Action();

    ListBoxAltRows* listConsoles() const { return mListConsoles; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    windConsoleProfiles();
    void Event_Open();
    // The Consoles row of the selected list row; none without a selection or a row.
    std::shared_ptr<RecordSet> selectedConsole() const;

    // The list's heading sort, which a reload keeps: the column last clicked (-1: none).
    void sortRows();
    ListBoxAltRows* mListConsoles = nullptr;
    int64_t mSortColumn = -1;
    bool mSortDescending = false;
};
