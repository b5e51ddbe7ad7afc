#pragma once

#include <QWidget>

class FwListBox;
class QPushButton;

// The list of the show's DMX systems with the universes and fixtures that use
// each, and Add (through the naming dialog) and Delete of a system no fixture
// is patched to. The list is a snapshot, rebuilt when the window is displayed,
// after each delete attempt and after a system was added. Deleting writes the
// show at once, without undo. The show window holds the open window and
// closes it with itself; closing destroys it. Main thread only.
class windSystems : public QWidget {
public:
    explicit windSystems(QWidget* parent = nullptr);

    // Fills the list, then shows the window in front.
    void DisplaySystems();
    void PopulateListBox();

    void bevlAdd_Action();
    void bevlDelete_Action();

    FwListBox* listSystems() const { return mList; }
    QPushButton* bevlAdd() const { return mAdd; }
    QPushButton* bevlEdit() const { return mEdit; }
    QPushButton* bevlDelete() const { return mDelete; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Event_Open();

    FwListBox* mList = nullptr;
    QPushButton* mAdd = nullptr;
    QPushButton* mEdit = nullptr;
    QPushButton* mDelete = nullptr;
};
