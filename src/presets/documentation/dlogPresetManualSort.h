#pragma once

#include <QDialog>
#include <QString>

class FwListBox;
class QComboBox;
class QLabel;
class QPushButton;

// The stored order of the documented presets put by hand: the list shows
// every preset entry sorted by a key and up to two further keys, rows are
// dragged into place, and OK numbers them 1, 2, 3 … from the top as one
// undoable group that writes PresetOrder only. Unused presets show grey. A
// row the show refuses is shown by the history and OK still closes; only a
// failure raised by the save leaves the dialog open. Main thread.
class dlogPresetManualSort : public QDialog {
public:
    explicit dlogPresetManualSort(QWidget* parent = nullptr);

    // Fills the list from the sort name and shows the dialog modally.
    void ShowDialog(const QString& sortName);
    void UserActionDispatch(const QString& action);
    // Refills the list in the keys' order (the direction popups give each key's direction).
    void PopulatePresetList(const QString& sortBy, const QString& subSort1, const QString& subSort2);
    // Numbers the rows as shown, as one undo step; raises on a failure.
    // False when the show refused the order: the dialog then stays open with
    // the rows as arranged, for OK to store them once the show is free.
    bool Action_SavePresetOrder();

    // The ORDER BY list of the keys: terms only from the fixed key table, no
    // blank after the commas; a sort-by key without a column orders by
    // PresetOrder. `descending` per key; with `priorityReverse` the Priority
    // key turns round.
    static QString OrderByFor(const QString& sortBy, const QString& subSort1, const QString& subSort2, const bool descending[3],
                              bool priorityReverse);

    FwListBox* listPresets() const { return mListPresets; }

private:
    FwListBox* mListPresets = nullptr;
    QComboBox* mPopmSortBy = nullptr;
    QComboBox* mPopmSubSort1 = nullptr;
    QComboBox* mPopmSubSort2 = nullptr;
    QComboBox* mPopmSortByDirection = nullptr;
    QComboBox* mPopmSubSortDirection1 = nullptr;
    QComboBox* mPopmSubSortDirection2 = nullptr;
    QPushButton* mPushOK = nullptr;
    QPushButton* mPushCancel = nullptr;
};
