#pragma once

#include <QDialog>

class KEPopupMenu;
class QLabel;
class QLineEdit;
class QPushButton;
class dlogUniverses;

// Adds one universe, named by its number or letters, to a system of the show,
// without undo. A new dialog for every add; it never shows or changes a
// stored universe. Main thread only.
class dlogUniverseEdit : public QDialog {
public:
    explicit dlogUniverseEdit(QWidget* parent = nullptr);

    // Shows the dialog modally within `parent`, whose list is reloaded after a store.
    void DisplayDialog(dlogUniverses* parent);

    void pushDone_Action();
    void pushCancel_Action();

    dlogUniverses* mParent = nullptr;
    QLabel* StaticText1 = nullptr;
    QLineEdit* editName = nullptr;
    QLabel* StaticText2 = nullptr;
    KEPopupMenu* popmSystem = nullptr;
    QLabel* StaticText3 = nullptr;
    KEPopupMenu* popmDevice = nullptr;
    QLabel* StaticText4 = nullptr;
    KEPopupMenu* popmOutput = nullptr;
    QPushButton* pushCancel = nullptr;
    QPushButton* pushDone = nullptr;

private:
    void Event_Open();
};
