#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a new name of one wheel load of the show. OK refuses an empty name and a name
// another load of the show already has (letter case counts there); the name the dialog
// opened with, in any letter case, is accepted without that test. It changes no data
// itself: a caller's store step, run on an accepted OK before the dialog closes, keeps it
// open with the typed name when the show refused the step.
// One shared instance; closing destroys it. Main thread only.
class dlogRenameLoad : public QDialog {
    Q_OBJECT
public:
    static dlogRenameLoad* ImplicitInstance();

    void pushOK_Action();
    void pushCancel_Action();
    // The caller's step for an accepted name: false when the show refused it.
    using StoreName = std::function<bool(const QString&)>;
    // Shows the dialog modal to the parent; the accepted name, untrimmed, or empty text
    // after Cancel, Escape or the close box. With a store step, OK closes only once
    // the step has stored the name.
    QString ShowRenameLoadDialog(QWidget* parent, const QString& currentName, StoreName store = {});

    QString returnString;
    QString originalName;
    StoreName storeName;

    QLabel* textTitle = nullptr;
    QLineEdit* editName = nullptr;
    QPushButton* pushCancel = nullptr;
    QPushButton* pushOK = nullptr;

private:
    dlogRenameLoad();
};
