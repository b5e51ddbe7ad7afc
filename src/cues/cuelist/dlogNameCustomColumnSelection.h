#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class dlogCueListColumnSelect;

// Asks for the name of a new custom cue list column selection. The chooser's
// "+" creates one per use; it shows itself application-modal at once and does
// not block: its OK hands the name, exactly as typed, to the chooser it was
// built for (AddUserCustomColumnSelection), which stores it. Cancel, Escape
// and the close box store nothing. It deletes itself once closed.
//
// Main thread only; its handlers run inside the event guard.
class dlogNameCustomColumnSelection : public QDialog {
public:
    explicit dlogNameCustomColumnSelection(dlogCueListColumnSelect* chooser);
    // Names the chooser the name goes to; shows nothing.
    void ShowDialog(dlogCueListColumnSelect* chooser);

    // Hides, hands the name to the chooser, closes; no chooser: the nil-object exception.
    void pushOK_Action();
    void pushCancel_Action();

    QLabel* StaticText1() const { return mStaticText1; }
    QLineEdit* editName() const { return mEditName; }
    QPushButton* pushOK() const { return mPushOK; }
    QPushButton* pushCancel() const { return mPushCancel; }

private:
    QPointer<dlogCueListColumnSelect> mParent;
    QLabel* mStaticText1 = nullptr;
    QLineEdit* mEditName = nullptr;
    QPushButton* mPushOK = nullptr;
    QPushButton* mPushCancel = nullptr;
};
