#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CSystem;
class FwListBox;
class QLabel;
class QPushButton;

// The show's DMX systems, added, deleted (when no fixture uses them) and
// renamed on a working copy; OK stores the copy as one undo step, Cancel drops
// it. A new dialog for every opening. Main thread only.
class dlogSystems : public QDialog {
public:
    explicit dlogSystems(QWidget* parent = nullptr);
    ~dlogSystems() override;

    static QString kLANG_Systems();
    static QString kLANG_New_System();

    // Fills the list, then shows the dialog modally within `parent`.
    void ShowSystemsDialog(QWidget* parent);
    void UserActionDispatch(const QString& action);
    void PopulateListBox();
    // Opens the editor of the Name cell under the last click.
    void Action_DoubleClicked_Cell();
    void listSystems_CellLostFocus(int64_t row, int64_t column);
    // Whether a row other than `row` shows exactly this name.
    bool DoesNameExist(const QString& name, int64_t row) const;

    void Action_AddSystem();
    void Action_DeleteSystem();
    // False when the show refused the save: the dialog then stays open with
    // its edits, for OK to store them once the show is free.
    bool Action_SaveSystems();
    // The lowest number no listed or added system holds; 0 when none is free.
    int64_t GetSystemID() const;

    bool mDataChanged = false;
    // The systems as read, then the ones added; deleted ones keep their entry
    // and lose only their row, whose Name cell tag holds the entry's index.
    std::vector<std::shared_ptr<CSystem>> mDlogSystemArray;
    std::array<bool, 12> mUsedSystemIDs{};

    QLabel* Label1 = nullptr;
    FwListBox* listSystems = nullptr;
    QPushButton* bevlAdd = nullptr;
    QPushButton* bevlDelete = nullptr;
    QPushButton* pushOK = nullptr;
    QPushButton* pushCancel = nullptr;

private:
    void Event_Open();
    void appendRow(const CSystem& system, int64_t universes, int64_t fixtures, int64_t index);
    CSystem* systemOfRow(int64_t row) const;
};
