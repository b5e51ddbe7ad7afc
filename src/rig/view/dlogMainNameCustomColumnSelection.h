#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class dlogRigDataColumnSelect;

// Asks for the name of a new custom rig data column selection. The rig
// chooser's "+" takes the shared instance, which is visible and
// application-modal from its construction and does not block: its OK hands
// the name, exactly as typed, to the chooser that opened it
// (AddUserCustomColumnSelection), which stores it. The dialog never makes a
// chooser of its own: with that chooser gone, OK stores nothing. Cancel,
// Escape and the close box store nothing. A closed dialog is deleted and not
// handed out again, so every opening starts with an empty name.
//
// Main thread only; its handlers run inside the event guard.
class dlogMainNameCustomColumnSelection : public QDialog {
public:
    // The open naming dialog, else a new one for `chooser`.
    static dlogMainNameCustomColumnSelection* ImplicitInstance(dlogRigDataColumnSelect* chooser);

    // OK left of Cancel.
    void Event_Open();
    // Hides OK, hands the name to the chooser, closes.
    void pushOK_Action();
    void pushCancel_Action();

    QLabel* StaticText1() const { return mStaticText1; }
    QLineEdit* editName() const { return mEditName; }
    QPushButton* pushOK() const { return mPushOK; }
    QPushButton* pushCancel() const { return mPushCancel; }

protected:
    void done(int result) override;

private:
    explicit dlogMainNameCustomColumnSelection(dlogRigDataColumnSelect* chooser);

    QPointer<dlogRigDataColumnSelect> mChooser;
    QLabel* mStaticText1 = nullptr;
    QLineEdit* mEditName = nullptr;
    QPushButton* mPushOK = nullptr;
    QPushButton* mPushCancel = nullptr;
};
