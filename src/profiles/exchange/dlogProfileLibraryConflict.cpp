/*
 * Asks which version of a fixture profile to keep and turns the buttons into an answer code. One
 * instance serves conflict after conflict, so each call first resets what the previous one left,
 * then blocks in exec(). The handlers for OK, Cancel and the close box leave their code in
 * returnResult, which the call hands back once the dialog has ended.
 */
#include "profiles/exchange/dlogProfileLibraryConflict.h"

#include "common/modMessages.h"
#include "db/RecordSet.h"
#include "platform/desktop/DialogOwner.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/ExclusiveButtons.h"
#include "profiles/library/LibraryTimeStamp.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A count above zero is not enough: a set walked past its end still has rows but no current one to
// read.
bool hasRow(RecordSet& rs) { return rs.RecordCount() > 0 && !rs.AfterLastRow(); }

// A row without the field counts as 0.0, so against any positive stamp the other side is the newer
// one.
double stamp(RecordSet& rs)
{
    DatabaseField* f = rs.Field(QStringLiteral("TimeStamp"));
    return f ? f->DoubleValue() : 0.0;
}

} // namespace

dlogProfileLibraryConflict::dlogProfileLibraryConflict(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogProfileLibraryConflict"));
    setWindowTitle(QStringLiteral("Fixture Profile Library Conflict"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(600, 281));
    // Each label is a child of the dialog, so Qt deletes it along with the dialog.
    auto label = [this](const char* name, const QString& caption, const QRect& place, bool centred) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(place);
        if (centred)
            l->setAlignment(Qt::AlignCenter);
        return l;
    };
    StaticText2 = label("StaticText2",
                        QStringLiteral("The show has a fixture profile that is already in the Applications fixture profile "
                                       "library."),
                        QRect(20, 14, 560, 20), true);
    StaticText1 = label("StaticText1", QStringLiteral("Please choose which fixture profile you wish to have in the library."),
                        QRect(20, 46, 560, 20), true);
    textManfacturer = label("textManfacturer", QStringLiteral("Untitled"), QRect(199, 78, 191, 20), true);
    textFixture = label("textFixture", QStringLiteral("Untitled"), QRect(199, 110, 191, 20), true);

    radoAppLibrary = new QRadioButton(QStringLiteral("Application Library"), this);
    radoAppLibrary->setObjectName(QStringLiteral("radoAppLibrary"));
    radoAppLibrary->setGeometry(55, 159, 200, 20);
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::VLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Line1->setGeometry(290, 159, 20, 71);
    radoShowDoc = new QRadioButton(QStringLiteral("Show Document"), this);
    radoShowDoc->setObjectName(QStringLiteral("radoShowDoc"));
    radoShowDoc->setGeometry(344, 159, 200, 20);
    // Only a starting state: each ShowProfileConflictDialog() call checks one of the two buttons
    // anew.
    radoShowDoc->setChecked(true);
    ExclusiveButtons::Join(this, {radoAppLibrary, radoShowDoc});

    StaticText4 = label("StaticText4", QStringLiteral("Time Stamp :"), QRect(20, 191, 86, 20), false);
    textTimeStampLibrary = label("textTimeStampLibrary", QString(), QRect(110, 191, 178, 20), false);
    StaticText3 = label("StaticText3", QStringLiteral("Time Stamp :"), QRect(312, 191, 86, 20), false);
    textTimeStampShow = label("textTimeStampShow", QString(), QRect(402, 191, 178, 20), false);

    chbxApplyToAll = new QCheckBox(QStringLiteral("Apply to all conflicts."), this);
    chbxApplyToAll->setObjectName(QStringLiteral("chbxApplyToAll"));
    chbxApplyToAll->setGeometry(20, 241, 280, 20);

    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(408, 237, 80, 20);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(500, 237, 80, 20);
    DialogKeys::Set(this, pushOK, pushCancel);

    // Each call places its second widget after its first, so the pairs chain into one order: show,
    // library, OK, Cancel, check box.
    setTabOrder(radoShowDoc, radoAppLibrary);
    setTabOrder(radoAppLibrary, pushOK);
    setTabOrder(pushOK, pushCancel);
    setTabOrder(pushCancel, chbxApplyToAll);

    connect(pushOK, &QPushButton::clicked, this, &dlogProfileLibraryConflict::pushOK_Action);
    connect(pushCancel, &QPushButton::clicked, this, &dlogProfileLibraryConflict::pushCancel_Action);
    // Comes last because it hands over both buttons, which must exist and have their geometry by
    // then.
    Event_Open();
}

dlogProfileLibraryConflict* dlogProfileLibraryConflict::ImplicitInstance()
{
    // The dialog has no parent to delete it; should it be destroyed anyway, the QPointer turns
    // null and the next call builds another.
    static QPointer<dlogProfileLibraryConflict> instance;
    if (!instance)
        instance = new dlogProfileLibraryConflict();
    return instance;
}

void dlogProfileLibraryConflict::Event_Open() { modMessages::SwapButtonPositions(pushOK, pushCancel); }

int dlogProfileLibraryConflict::ShowProfileConflictDialog(RecordSet& libraryRow, RecordSet& showRow)
{
    // Checked before any field is read, since both stamps and names come from the current row of
    // each set.
    const bool hasLibrary = hasRow(libraryRow);
    const bool hasShow = hasRow(showRow);
    textTimeStampLibrary->setText(hasLibrary ? LibraryTimeStamp::ShortDateLongTime(stamp(libraryRow)) : QString());
    if (hasShow) {
        textManfacturer->setText(showRow.FieldText(QStringLiteral("Manufacturer")));
        textFixture->setText(showRow.FieldText(QStringLiteral("Name")));
        textTimeStampShow->setText(LibraryTimeStamp::ShortDateLongTime(stamp(showRow)));
    } else {
        // The instance is kept between conflicts: without a show row the labels go back to
        // their laid-out text instead of naming the profile of an earlier conflict.
        textManfacturer->setText(QStringLiteral("Untitled"));
        textFixture->setText(QStringLiteral("Untitled"));
        textTimeStampShow->clear();
    }
    // A copy without a row counts as saved the moment the filling began; equal times go to
    // the show's copy.
    const double began = LibraryTimeStamp::Now();
    const double libraryStamp = hasLibrary ? stamp(libraryRow) : began;
    const double showStamp = hasShow ? stamp(showRow) : began;
    if (libraryStamp > showStamp)
        radoAppLibrary->setChecked(true);
    else
        radoShowDoc->setChecked(true);
    // A tick left from an earlier conflict would turn a plain 1 into 3 and silently settle all
    // later ones.
    chbxApplyToAll->setChecked(false);
    // Starts as Cancel's answer, so a dialog that ends without passing through a handler changes
    // nothing.
    returnResult = 0;
    DialogOwner::StandOver(this);
    // The return value of exec() is not used: it tells accepted from rejected, but not which
    // version was chosen or whether the box was ticked.
    exec();
    return returnResult;
}

void dlogProfileLibraryConflict::pushOK_Action()
{
    const bool all = chbxApplyToAll->isChecked();
    // The tick adds 2 to the choice: the library gives 2 or 4, the show 1 or 3. On 3 and 4
    // ProcessShowProfileDatabase stops asking and reuses the choice.
    returnResult = radoAppLibrary->isChecked() ? (all ? 4 : 2) : (all ? 3 : 1);
    accept();
}

// The answer is worked out in reject(), where mClosedByBox is false on this path, so a ticked box
// counts.
void dlogProfileLibraryConflict::pushCancel_Action() { reject(); }

void dlogProfileLibraryConflict::reject()
{
    // With 5 the caller skips all remaining conflicts; with 0 it skips this one and asks again at
    // the next.
    returnResult = !mClosedByBox && chbxApplyToAll->isChecked() ? 5 : 0;
    QDialog::reject();
}

void dlogProfileLibraryConflict::closeEvent(QCloseEvent* event)
{
    // QDialog::closeEvent() calls reject() while the dialog is visible, so the flag must be set
    // before it and cleared after. Left set on this reused instance, it would make a later Cancel
    // with the box ticked answer 0 instead of 5.
    mClosedByBox = true;
    QDialog::closeEvent(event);
    mClosedByBox = false;
}
