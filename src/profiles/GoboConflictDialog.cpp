/*
 * Puts two gobo records side by side and returns the user's choice as a number. The constructor
 * builds the controls once; each ShowGoboConflictDialog call fills both sides from the current
 * rows, preselects the newer gobo and blocks until the dialog closes. The button actions pass the
 * answer back through returnResult, which they set before closing.
 */
#include "profiles/GoboConflictDialog.h"

#include "common/modMessages.h"
#include "db/RecordSet.h"
#include "profiles/GoboConflictSide.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// The derived dialogs supply the object name, the message and the caption of the other side; the
// rest is the same for all of them.
GoboConflictDialog::GoboConflictDialog(const QString& objectName, const QString& message, const QString& otherCaption,
                                       QWidget* parent)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("Gobo Library Conflict"));
    setFixedSize(500, 480);
    setModal(true);

    labelMessage = new QLabel(message, this);
    labelMessage->setObjectName(QStringLiteral("labelMessage"));
    labelMessage->setGeometry(20, 10, 460, 20);
    labelChoose = new QLabel(QStringLiteral("Please choose which gobo/colour you wish to have in the library."), this);
    labelChoose->setObjectName(QStringLiteral("labelChoose"));
    labelChoose->setGeometry(20, 32, 460, 20);

    sideApplication = new GoboConflictSide(this);
    sideApplication->setObjectName(QStringLiteral("sideApplication"));
    sideApplication->move(20, 60);
    sideOther = new GoboConflictSide(this);
    sideOther->setObjectName(QStringLiteral("sideOther"));
    sideOther->move(260, 60);

    radioApplicationLibrary = new QRadioButton(QStringLiteral("Application Library"), this);
    radioApplicationLibrary->setObjectName(QStringLiteral("radioApplicationLibrary"));
    radioApplicationLibrary->setGeometry(20, 396, 220, 20);
    // Radio buttons with the same parent exclude each other, so pushOK_Action needs to test just
    // this one.
    radioOther = new QRadioButton(otherCaption, this);
    radioOther->setObjectName(QStringLiteral("radioOther"));
    radioOther->setGeometry(260, 396, 220, 20);

    chbxApplyToAll = new QCheckBox(QStringLiteral("Apply to all conflicts."), this);
    chbxApplyToAll->setObjectName(QStringLiteral("chbxApplyToAll"));
    chbxApplyToAll->setGeometry(20, 440, 200, 20);

    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(400, 440, 80, 24);
    pushOK->setDefault(true);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(308, 440, 80, 24);
    pushCancel->setAutoDefault(false);

    connect(pushOK, &QPushButton::clicked, this, &GoboConflictDialog::pushOK_Action);
    connect(pushCancel, &QPushButton::clicked, this, &GoboConflictDialog::pushCancel_Action);
    // Runs last because it hands over both buttons, which must exist and have their places by
    // then.
    Event_Open();
}

void GoboConflictDialog::Event_Open() { modMessages::SwapButtonPositions(pushOK, pushCancel); }

int GoboConflictDialog::ShowGoboConflictDialog(RecordSet& libraryRow, RecordSet& otherRow)
{
    sideApplication->ShowGobo(&libraryRow);
    sideOther->ShowGobo(&otherRow);
    // A record set without a current row, or without the field, counts as time 0 and so as the
    // oldest.
    auto stamp = [](RecordSet& rs) {
        DatabaseField* f = rs.RecordCount() > 0 && !rs.AfterLastRow() ? rs.Field(QStringLiteral("TimeStamp")) : nullptr;
        return f ? f->DoubleValue() : 0.0;
    };
    // The library wins only when strictly newer: stamps 200 and 100 preselect it, while 100 and
    // 100 preselect the other gobo.
    if (stamp(libraryRow) > stamp(otherRow))
        radioApplicationLibrary->setChecked(true);
    else
        radioOther->setChecked(true);
    // The dialog can be shown again for the next conflict, so the tick and the answer of the
    // previous one are cleared.
    chbxApplyToAll->setChecked(false);
    returnResult = 0;
    exec();
    return returnResult;
}

void GoboConflictDialog::pushOK_Action()
{
    const bool all = chbxApplyToAll->isChecked();
    // Ticking the box adds 2 to the single answer: the other gobo gives 1 or 3, the library's
    // gives 2 or 4.
    returnResult = radioOther->isChecked() ? (all ? 3 : 1) : (all ? 4 : 2);
    accept();
}

void GoboConflictDialog::pushCancel_Action()
{
    returnResult = chbxApplyToAll->isChecked() ? 5 : 0;
    reject();
}
