#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Lists the errors the last undoable command gathered. Fixed size; closing by
// the OK button or the close box changes nothing.
class dlogCommandError : public QDialog {
    Q_OBJECT
public:
    explicit dlogCommandError(QWidget* parent = nullptr);

    void ShowCommandErrorsDialog(const QString& errorText);
    // Fills the text without showing the dialog (used by ShowCommandErrorsDialog).
    void SetErrorText(const QString& errorText);

    QLabel* Label2;
    QPlainTextEdit* textErrors;
    QPushButton* pushOK;

private:
    void pushOK_Action();
};
