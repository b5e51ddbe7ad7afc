#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a cue number to select in the cue list view. It hands back exactly
// what was typed, spaces included; it neither checks nor looks anything up.
class dlogSelectCue : public QDialog {
public:
    explicit dlogSelectCue(QWidget* parent = nullptr);
    // Shows the dialog modally over `window` with the focus in the cue field;
    // the text typed on OK, empty on Cancel, Escape or the close box.
    QString ShowDialog(QWidget* window);

    QLabel* Label1() const { return mLabel1; }
    QLineEdit* textCue() const { return mTextCue; }
    QLineEdit* editCueNumber() const { return mTextCue; }
    QPushButton* pushOK() const { return mPushOK; }
    QPushButton* pushCancel() const { return mPushCancel; }

private:
    void pushOK_Action();
    void pushCancel_Action();

    QString mCueString;
    QLabel* mLabel1 = nullptr;
    QLineEdit* mTextCue = nullptr;
    QPushButton* mPushOK = nullptr;
    QPushButton* mPushCancel = nullptr;
};
