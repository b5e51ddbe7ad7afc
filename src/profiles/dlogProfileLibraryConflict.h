#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class RecordSet;

// "Fixture Profile Library Conflict": one profile whose library and show versions
// differ, with both time stamps, and the choice of the version to keep.
class dlogProfileLibraryConflict : public QDialog {
    Q_OBJECT
public:
    explicit dlogProfileLibraryConflict(QWidget* parent = nullptr);
    static dlogProfileLibraryConflict* ImplicitInstance();

    // OK with "Show Document": 1 (3 with "Apply to all conflicts."); with
    // "Application Library": 2 (4); Cancel or the close box: 0 (5).
    int ShowProfileConflictDialog(RecordSet& libraryRow, RecordSet& showRow);

    QLabel* labelMessage;
    QLabel* labelManufacturer;
    QLabel* labelName;
    QLabel* labelShowTimeStamp;
    QLabel* labelLibraryTimeStamp;
    QRadioButton* radioShowDocument;
    QRadioButton* radioApplicationLibrary;
    QCheckBox* chbxApplyToAll;
    QPushButton* pushOK;
    QPushButton* pushCancel;
    int returnResult = 0;

private:
    void Event_Open();
    void pushOK_Action();
    void pushCancel_Action();
};
