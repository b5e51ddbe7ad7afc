#pragma once

#include <QDialog>
#include <memory>

class GoboConflictSide;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class RecordSet;

// The gobo conflict question shared by the import and the show reconciliation: the
// library's gobo beside the other one, a choice between them, "Apply to all
// conflicts." and OK / Cancel. It writes to neither database. The window has no
// close box: OK or Cancel (Escape) answers.
class GoboConflictDialog : public QDialog {
    Q_OBJECT
public:
    ~GoboConflictDialog() override;

    // OK with the other side: 1 (3 with the box ticked); with "Application Library":
    // 2 (4); Cancel: 0 (5). The newer copy is preselected, equal times the other one; a
    // side without a row shows nothing and counts as changed when the filling began.
    int ShowGoboConflictDialog(RecordSet& libraryRow, RecordSet& otherRow);

    QLabel* StaticText1;
    QLabel* StaticText2;
    QRadioButton* radoAppLibrary;
    QRadioButton* radoShowDoc;
    QFrame* Line1;
    std::unique_ptr<GoboConflictSide> sideLibrary;
    std::unique_ptr<GoboConflictSide> sideShow;
    QCheckBox* chbxApplyToAll;
    QPushButton* pushCancel;
    QPushButton* pushOK;
    int returnResult = 0;

    void reject() override;

protected:
    GoboConflictDialog(const QString& objectName, const QString& message, const QString& otherCaption, QWidget* parent);

private:
    void Event_Open();
    void pushOK_Action();
    void pushCancel_Action();
    bool mAnswered = false;
};
