#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Lists the errors the last undoable command gathered. Fixed size; closing by
// the OK button or the close box changes nothing. The application installs
// Present as the command history's error presenter.
class dlogCommandError : public QDialog {
    Q_OBJECT
public:
    explicit dlogCommandError(QWidget* parent = nullptr);

    // Shows the errors in a new modal dialog over the active window.
    static void Present(const QString& errorText);

    void ShowCommandErrorsDialog(const QString& errorText);
    // Fills the text without showing the dialog (used by ShowCommandErrorsDialog).
    void SetErrorText(const QString& errorText);

    QLabel* Label2;
    QPlainTextEdit* textErrors;
    QPushButton* pushOK;

private:
    void pushOK_Action();
};
