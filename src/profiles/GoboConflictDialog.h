#pragma once

#include <QDialog>

class GoboConflictSide;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class RecordSet;

// The gobo conflict question shared by the import and the show reconciliation: the
// library's gobo beside the other one, a choice between them, "Apply to all
// conflicts." and OK / Cancel. It writes to neither database.
class GoboConflictDialog : public QDialog {
    Q_OBJECT
public:
    // OK with the other side: 1 (3 with the box ticked); with "Application Library":
    // 2 (4); Cancel or the close box: 0 (5).
    int ShowGoboConflictDialog(RecordSet& libraryRow, RecordSet& otherRow);

    QLabel* labelMessage;
    QLabel* labelChoose;
    GoboConflictSide* sideApplication;
    GoboConflictSide* sideOther;
    QRadioButton* radioApplicationLibrary;
    QRadioButton* radioOther;
    QCheckBox* chbxApplyToAll;
    QPushButton* pushOK;
    QPushButton* pushCancel;
    int returnResult = 0;

protected:
    GoboConflictDialog(const QString& objectName, const QString& message, const QString& otherCaption, QWidget* parent);

private:
    void Event_Open();
    void pushOK_Action();
    void pushCancel_Action();
};
