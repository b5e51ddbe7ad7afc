#pragma once

#include "platform/menus/MenuHandlerTable.h"
#include "rig/patch/DMXSlotMap.h"

#include <QDialog>
#include <cstdint>

class ListBoxAltRows;
class ListSheet;
class QGroupBox;
class QLabel;
class QPushButton;
class QSplitter;
class RecordSet;

// The show's DMX universes with their system, device, output and slot use,
// and one universe shown slot by slot. Universes are added (through the edit
// dialog) and deleted straight in the show, without undo; every add or remove
// action marks the show changed. A new dialog for every opening. Main thread
// only.
class dlogUniverses : public QDialog {
public:
    explicit dlogUniverses(QWidget* parent = nullptr);

    void UserActionDispatch(const QString& action);
    void UpdateUniverseList();
    void PopulateListbox(RecordSet* rs);
    // Rebuilds the slot view; system or universe 0 or less leaves it empty.
    void PopulateUniverseView(int64_t system, int64_t universe);
    // The slots the whole rig needs.
    int64_t CountTotalRigDMXSlots() const;

    void Action_AddUniverse();
    void Action_DeleteSelectedUniverse();
    bool listUniverses_CellClick(int64_t row, int64_t column);

    // The slot map of the universe last summed up.
    void ClearAddressArray() { mAddressArray.Clear(); }
    void PatchInAddressArray(int64_t first, int64_t count) { mAddressArray.Patch(first, count); }
    int64_t CountPatchedAddresses() const { return mAddressArray.CountOccupied(); }
    void GetLargestFreeAddressBlock(int64_t& start, int64_t& length) const { mAddressArray.LargestFreeBlock(start, length); }

    QLabel* Label1 = nullptr;
    ListBoxAltRows* listUniverses = nullptr;
    QSplitter* spltHorizontal = nullptr;
    QGroupBox* grpbUniverseView = nullptr;
    ListSheet* listUniverseView = nullptr;
    QPushButton* bevlAdd = nullptr;
    QPushButton* bevlRemove = nullptr;
    QPushButton* bevlEdit = nullptr;
    QLabel* lablTotalSlots = nullptr;
    QPushButton* pushClose = nullptr;

    // The menu items the dialog answers itself: Select All and Deselect All
    // of the slot view.
    const MenuHandlerTable& MenuHandlers() const { return mMenuHandlers; }

private:
    void Event_Open();
    DMXSlotMap mAddressArray;
    MenuHandlerTable mMenuHandlers;
};
