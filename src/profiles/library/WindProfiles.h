#pragma once

#include "profiles/library/IProfileLibraryView.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

class ListBoxAltRows;
class MenuItem;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class RecordSet;

// The profile library window: the library's profiles of one manufacturer (all of
// them while none is chosen), with New, Edit, Duplicate and Delete. It writes the
// library only through the undoable profile commands, which refresh it while it
// is open. One shared, modeless instance; closing destroys it, and asking
// whether one is open (IProfileLibraryView::Open, IsOpen) never makes one. It
// shows the application menu bar it is given, keeping the Edit menu's Undo and
// Redo in step with the command history. Main thread only.
class WindProfiles : public QMainWindow, public IProfileLibraryView {
    Q_OBJECT
public:
    // The open window, else a new one, built, filled and shown.
    static WindProfiles* ImplicitInstance();
    static bool IsOpen();
    // Closes the open window, if any; never creates one.
    static void CloseIfOpen();
    // The menu bar every new window shows (the main window layer installs the program's).
    static void SetMenuBarSource(std::function<std::shared_ptr<MenuItem>()> source);

    void BuildManufacturerPopup(const QString& manufacturer) override;
    void UpdateProfileList() override;
    void PopulateListbox(RecordSet* rs);
    void UserActionDispatch(const QString& action);
    void Event_EnableMenuItems();

    void Action_NewProfile();
    void Action_EditProfile();
    void Action_DuplicateProfile();
    void Action_DeleteProfile();

    // The menu action of an item of the bar, by item name; null when there is none.
    QAction* MenuAction(const QString& itemName) const;

    QGroupBox* GroupBox1;
    QLabel* lablManufacturer;
    QComboBox* popmManufacturer;
    ListBoxAltRows* listProfiles;
    QPushButton* bevlNew;
    QPushButton* bevlEdit;
    QPushButton* bevlDuplicate;
    QPushButton* bevlDelete;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    WindProfiles();
    ~WindProfiles() override;
    void Event_Open();
    void buildMenuBar();
    void addMenuItems(QMenu* menu, const std::shared_ptr<MenuItem>& parent);
    void refreshMenus();
    void syncMenuActions();
    // Column 0 of every selected row, first to last.
    QStringList selectedNames() const;

    std::shared_ptr<MenuItem> mMenuBar;
    QHash<QString, QAction*> mMenuActions;
};
