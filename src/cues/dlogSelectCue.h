#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for a cue number to select in the cue list view.
class dlogSelectCue : public QDialog {
public:
    explicit dlogSelectCue(QWidget* parent = nullptr);
    // Shows the dialog modally over `window` with the focus in the cue field;
    // the text typed on OK, empty on Cancel.
    QString ShowDialog(QWidget* window);

    QLineEdit* editCueNumber() const { return mEditCueNumber; }
    QPushButton* pushOK() const { return mPushOK; }
    QPushButton* pushCancel() const { return mPushCancel; }

private:
    QLineEdit* mEditCueNumber = nullptr;
    QPushButton* mPushOK = nullptr;
    QPushButton* mPushCancel = nullptr;
};
