#pragma once

#include <QDialog>
#include <QPointer>

class FwListBox;
class QPushButton;
class dlogRigDataColumnSelect;

// Removes stored custom rig data column selections. The rig chooser's "-"
// takes the shared instance, hidden until DisplayDialog lists the named slots
// in slot order and shows it modally; the call returns once it has closed.
// Remove frees the first slot of each selected row's name (a row carries the
// name alone) and has the chooser that opened it rebuild its menu; with that
// chooser gone the slot is still freed. Remove and Cancel close it; Escape
// does not. A closed dialog is deleted and not handed out again.
//
// Main thread only; its handlers run inside the event guard.
class dlogMainRemoveCustomColumnSelection : public QDialog {
public:
    // The open removal dialog, else a new hidden one for `chooser`.
    static dlogMainRemoveCustomColumnSelection* ImplicitInstance(dlogRigDataColumnSelect* chooser);

    // Fills the list and shows the dialog until it closes; the dialog is
    // gone when this returns.
    void DisplayDialog();
    // Remove left of Cancel.
    void Event_Open();
    void pushRemove_Action();
    void pushCancel_Action();

    FwListBox* listUserSelections() const { return mListUserSelections; }
    QPushButton* pushRemove() const { return mPushRemove; }
    QPushButton* pushCancel() const { return mPushCancel; }

protected:
    void done(int result) override;

private:
    explicit dlogMainRemoveCustomColumnSelection(dlogRigDataColumnSelect* chooser);

    QPointer<dlogRigDataColumnSelect> mChooser;
    FwListBox* mListUserSelections = nullptr;
    QPushButton* mPushRemove = nullptr;
    QPushButton* mPushCancel = nullptr;
};
