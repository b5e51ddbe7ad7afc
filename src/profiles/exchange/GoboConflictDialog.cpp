/*
 * Puts two copies of a gobo side by side and returns the user's choice between them as a number.
 * Its constructor is protected, so a derived class supplies the message and the caption for the
 * other copy. ShowGoboConflictDialog fills both sides, preselects one by time stamp, clears the
 * previous answer and then runs the window. pushOK_Action and reject each turn the radio buttons
 * or the check box into returnResult, and mAnswered keeps a later close from overwriting an answer
 * already given.
 */
#include "profiles/exchange/GoboConflictDialog.h"

#include "common/modMessages.h"
#include "db/RecordSet.h"
#include "platform/desktop/DialogOwner.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/ExclusiveButtons.h"
#include "profiles/exchange/GoboConflictSide.h"
#include "profiles/library/LibraryTimeStamp.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

GoboConflictDialog::GoboConflictDialog(const QString& objectName, const QString& message, const QString& otherCaption,
                                       QWidget* parent)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("Gobo Library Conflict"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(600, 522));

    auto centred = [this](const char* name, const QString& text, int top) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(20, top, 560, 20);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    StaticText1 = centred("StaticText1", message, 14);
    StaticText2 = centred("StaticText2", QStringLiteral("Please choose which gobo/colour you wish to have in the library."), 46);

    radoAppLibrary = new QRadioButton(QStringLiteral("Application Library"), this);
    radoAppLibrary->setObjectName(QStringLiteral("radoAppLibrary"));
    radoAppLibrary->setGeometry(55, 78, 200, 20);
    radoShowDoc = new QRadioButton(otherCaption, this);
    radoShowDoc->setObjectName(QStringLiteral("radoShowDoc"));
    radoShowDoc->setGeometry(344, 78, 200, 20);
    // Holds only until the window is shown: ShowGoboConflictDialog sets the choice again from the
    // time stamps.
    radoShowDoc->setChecked(true);
    ExclusiveButtons::Join(this, {radoAppLibrary, radoShowDoc});

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::VLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Line1->setGeometry(290, 78, 20, 392);

    // 55 and 344 are also the left positions of the two radio buttons, so these numbers should
    // change together.
    sideLibrary = std::make_unique<GoboConflictSide>(this, QStringLiteral("Library"), 55);
    sideShow = std::make_unique<GoboConflictSide>(this, QStringLiteral("Show"), 344);

    chbxApplyToAll = new QCheckBox(QStringLiteral("Apply to all conflicts."), this);
    chbxApplyToAll->setObjectName(QStringLiteral("chbxApplyToAll"));
    chbxApplyToAll->setGeometry(20, 482, 280, 20);

    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(408, 478, 80, 20);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(500, 478, 80, 20);
    DialogKeys::Set(this, pushOK, pushCancel);

    setTabOrder(radoAppLibrary, radoShowDoc);
    setTabOrder(radoShowDoc, chbxApplyToAll);
    setTabOrder(chbxApplyToAll, pushOK);
    setTabOrder(pushOK, pushCancel);

    connect(pushOK, &QPushButton::clicked, this, &GoboConflictDialog::pushOK_Action);
    connect(pushCancel, &QPushButton::clicked, this, &GoboConflictDialog::pushCancel_Action);
    // Comes last because Event_Open hands over both buttons, which must exist by then.
    Event_Open();
}

// Defaulted here and not in the header because destroying the unique_ptr members needs the full
// GoboConflictSide type, which the header only declares.
GoboConflictDialog::~GoboConflictDialog() = default;

void GoboConflictDialog::Event_Open() { modMessages::SwapButtonPositions(pushOK, pushCancel); }

// Can be called again on the same window, since the choice, the check box and the answer are all
// set anew before exec.
int GoboConflictDialog::ShowGoboConflictDialog(RecordSet& libraryRow, RecordSet& otherRow)
{
    // A side without a row counts as changed the moment the filling began.
    const double began = LibraryTimeStamp::Now();
    // One reading serves both sides, so two missing rows tie and the other copy is preselected. If
    // only the library row is missing and the other copy has an earlier stamp, "Application
    // Library" is preselected.
    double libraryStamp = began, otherStamp = began;
    sideLibrary->ShowGobo(&libraryRow, libraryStamp);
    sideShow->ShowGobo(&otherRow, otherStamp);
    // Equal times go to the other copy.
    if (libraryStamp > otherStamp)
        radoAppLibrary->setChecked(true);
    else
        radoShowDoc->setChecked(true);
    chbxApplyToAll->setChecked(false);
    // These two resets go together: with mAnswered still true from an earlier question, reject
    // would leave returnResult alone and a Cancel with the box ticked would give 0 instead of 5.
    returnResult = 0;
    mAnswered = false;
    DialogOwner::StandOver(this);
    exec();
    return returnResult;
}

void GoboConflictDialog::pushOK_Action()
{
    const bool all = chbxApplyToAll->isChecked();
    // Ticking the box adds 2 to the plain answer: the library's 2 becomes 4 and the other side's 1
    // becomes 3.
    returnResult = radoAppLibrary->isChecked() ? (all ? 4 : 2) : (all ? 3 : 1);
    mAnswered = true;
    accept();
}

// Goes through reject so that the button and Escape get their result from one place.
void GoboConflictDialog::pushCancel_Action() { reject(); }

// Sets the Cancel result only if no answer has been given yet, 5 with the box ticked and 0
// without. The result must be in place before QDialog::reject ends exec, because
// ShowGoboConflictDialog returns it next.
void GoboConflictDialog::reject()
{
    // Any other close request (the window has no close box) answers as Cancel.
    if (!mAnswered)
        returnResult = chbxApplyToAll->isChecked() ? 5 : 0;
    mAnswered = true;
    QDialog::reject();
}
