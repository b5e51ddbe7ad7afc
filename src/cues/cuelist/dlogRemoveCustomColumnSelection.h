#pragma once

#include <QDialog>
#include <QPointer>

class FwListBox;
class QPushButton;
class dlogCueListColumnSelect;

// Removes stored custom cue list column selections. The chooser's "-"
// creates one per use and hands itself over in DisplayDialog, which lists the
// named slots in slot order and shows the dialog application-modal without
// blocking. Remove frees the first slot of each selected row's name and has
// the chooser rebuild its menu; a row carries the name alone. Remove and
// Cancel close it; Escape does not. It deletes itself once closed.
//
// Main thread only; its handlers run inside the event guard.
class dlogRemoveCustomColumnSelection : public QDialog {
public:
    explicit dlogRemoveCustomColumnSelection(dlogCueListColumnSelect* chooser);
    void DisplayDialog(dlogCueListColumnSelect* chooser);

    // No chooser at a selected row: the nil-object exception.
    void pushRemove_Action();
    void pushCancel_Action();

    FwListBox* listUserSelections() const { return mListUserSelections; }
    QPushButton* pushRemove() const { return mPushRemove; }
    QPushButton* pushCancel() const { return mPushCancel; }

private:
    QPointer<dlogCueListColumnSelect> mParent;
    FwListBox* mListUserSelections = nullptr;
    QPushButton* mPushRemove = nullptr;
    QPushButton* mPushCancel = nullptr;
};
