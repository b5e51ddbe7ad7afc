#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a new name of one wheel load of the show. OK refuses an empty name and a name
// another load of the show already has (letter case counts there); the name the dialog
// opened with, in any letter case, is accepted without that test. It changes no data.
// One shared instance; closing destroys it. Main thread only.
class dlogRenameLoad : public QDialog {
    Q_OBJECT
public:
    static dlogRenameLoad* ImplicitInstance();

    void pushOK_Action();
    void pushCancel_Action();
    // Shows the dialog modal to the parent; the accepted name, untrimmed, or empty text
    // after Cancel, Escape or the close box.
    QString ShowRenameLoadDialog(QWidget* parent, const QString& currentName);

    QString returnString;
    QString originalName;

    QLabel* textTitle = nullptr;
    QLineEdit* editName = nullptr;
    QPushButton* pushCancel = nullptr;
    QPushButton* pushOK = nullptr;

private:
    dlogRenameLoad();
};
