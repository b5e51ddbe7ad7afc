#pragma once

#include <QDialog>

class QCheckBox;
class QFrame;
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
    // "Application Library": 2 (4); Cancel: 0 (5); the close box: 0. The newer copy is
    // preselected, equal times the show's; a side without a row is disabled and never
    // preselected.
    int ShowProfileConflictDialog(RecordSet& libraryRow, RecordSet& showRow);

    QLabel* StaticText2;
    QLabel* StaticText1;
    QLabel* textManfacturer;
    QLabel* textFixture;
    QRadioButton* radoAppLibrary;
    QFrame* Line1;
    QRadioButton* radoShowDoc;
    QLabel* StaticText4;
    QLabel* textTimeStampLibrary;
    QLabel* StaticText3;
    QLabel* textTimeStampShow;
    QCheckBox* chbxApplyToAll;
    QPushButton* pushCancel;
    QPushButton* pushOK;
    int returnResult = 0;

    // Cancel's answer; the close box answers 0.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Event_Open();
    void pushOK_Action();
    void pushCancel_Action();
    bool mClosedByBox = false;
};
