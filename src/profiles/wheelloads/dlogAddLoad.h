#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Adds a wheel load to the show as a copy of one of the profile library's loads for a
// fixture type: manufacturer, fixture type, the load to start from and a name. OK refuses
// a missing fixture type, an empty name and a missing start load, in that order; else the
// load is added as one undoable step. One shared instance; closing destroys it.
class dlogAddLoad : public QDialog {
    Q_OBJECT
public:
    static dlogAddLoad* ImplicitInstance();

    void popmManufacturer_Change();
    void pushOK_Action();
    void pushCancel_Action();
    void popmFixtureType_Change();
    void Event_Open();
    void Action_AddLoad();

    QLabel* StaticText1;
    QLineEdit* editLoadName;
    QLabel* StaticText2;
    QComboBox* popmManufacturer;
    QLabel* StaticText4;
    QComboBox* popmFixtureType;
    QLabel* StaticText3;
    QComboBox* popmCopyLoad;
    QPushButton* pushCancel;
    QPushButton* pushOK;

private:
    dlogAddLoad();
};
