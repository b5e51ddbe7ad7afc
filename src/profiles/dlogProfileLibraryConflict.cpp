/*
 * Shows both versions of one profile and turns the user's choice into a number from 0 to 5.
 * ShowProfileConflictDialog fills the labels, preselects the newer version and runs the modal
 * loop; the OK and Cancel handlers leave the answer in returnResult, which it then returns. One
 * shared instance can serve a series of conflicts, so the choice and the answer are set afresh on
 * entry.
 */
#include "profiles/dlogProfileLibraryConflict.h"

#include "common/modMessages.h"
#include "db/RecordSet.h"
#include "profiles/LibraryTimeStamp.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Reads the current row without moving the cursor. An empty record set, a cursor past the last row
// or a null from Field all give empty text, so the labels can be filled without further checks.
QString text(RecordSet& rs, const char* column)
{
    DatabaseField* f = rs.RecordCount() > 0 && !rs.AfterLastRow() ? rs.Field(QString::fromLatin1(column)) : nullptr;
    return f ? f->StringValue() : QString();
}

// As above for the time stamp, with 0.0 standing for a missing row or column; in a comparison that
// makes the absent side older than one with a positive stamp.
double stamp(RecordSet& rs)
{
    DatabaseField* f = rs.RecordCount() > 0 && !rs.AfterLastRow() ? rs.Field(QStringLiteral("TimeStamp")) : nullptr;
    return f ? f->DoubleValue() : 0.0;
}

} // namespace

dlogProfileLibraryConflict::dlogProfileLibraryConflict(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogProfileLibraryConflict"));
    setWindowTitle(QStringLiteral("Fixture Profile Library Conflict"));
    setFixedSize(460, 250);
    setModal(true);
    auto label = [this](const char* name, const QString& caption, int y) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(20, y, 420, 20);
        return l;
    };
    labelMessage = label("labelMessage",
                         QStringLiteral("The show and the Application Library hold different versions of this profile."), 10);
    labelManufacturer = label("labelManufacturer", QString(), 40);
    labelName = label("labelName", QString(), 62);
    labelShowTimeStamp = label("labelShowTimeStamp", QString(), 92);
    labelLibraryTimeStamp = label("labelLibraryTimeStamp", QString(), 114);

    radioShowDocument = new QRadioButton(QStringLiteral("Show Document"), this);
    radioShowDocument->setObjectName(QStringLiteral("radioShowDocument"));
    radioShowDocument->setGeometry(20, 146, 200, 20);
    radioApplicationLibrary = new QRadioButton(QStringLiteral("Application Library"), this);
    radioApplicationLibrary->setObjectName(QStringLiteral("radioApplicationLibrary"));
    radioApplicationLibrary->setGeometry(240, 146, 200, 20);
    chbxApplyToAll = new QCheckBox(QStringLiteral("Apply to all conflicts."), this);
    chbxApplyToAll->setObjectName(QStringLiteral("chbxApplyToAll"));
    chbxApplyToAll->setGeometry(20, 180, 200, 20);

    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(360, 212, 80, 24);
    pushOK->setDefault(true);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(268, 212, 80, 24);
    pushCancel->setAutoDefault(false);
    connect(pushOK, &QPushButton::clicked, this, &dlogProfileLibraryConflict::pushOK_Action);
    connect(pushCancel, &QPushButton::clicked, this, &dlogProfileLibraryConflict::pushCancel_Action);
    Event_Open();
}

dlogProfileLibraryConflict* dlogProfileLibraryConflict::ImplicitInstance()
{
    static QPointer<dlogProfileLibraryConflict> instance;
    // QPointer turns null when the dialog is deleted elsewhere, so the next call builds a new one
    // instead of returning a dangling pointer.
    if (!instance)
        instance = new dlogProfileLibraryConflict();
    return instance;
}

void dlogProfileLibraryConflict::Event_Open() { modMessages::SwapButtonPositions(pushOK, pushCancel); }

int dlogProfileLibraryConflict::ShowProfileConflictDialog(RecordSet& libraryRow, RecordSet& showRow)
{
    labelManufacturer->setText(text(showRow, "Manufacturer"));
    labelName->setText(text(showRow, "Name"));
    labelShowTimeStamp->setText(QStringLiteral("Show Document - ") + LibraryTimeStamp::ShortDateLongTime(stamp(showRow)));
    labelLibraryTimeStamp->setText(QStringLiteral("Application Library - ")
                                   + LibraryTimeStamp::ShortDateLongTime(stamp(libraryRow)));
    // A tie goes to the show: stamps 10.0 and 10.0 check Show Document, while 10.0 in the show
    // against 10.5 in the library checks Application Library.
    if (stamp(showRow) < stamp(libraryRow))
        radioApplicationLibrary->setChecked(true);
    else
        radioShowDocument->setChecked(true);
    chbxApplyToAll->setChecked(false);
    returnResult = 0;
    exec();
    return returnResult;
}

void dlogProfileLibraryConflict::pushOK_Action()
{
    const bool all = chbxApplyToAll->isChecked();
    // Ticking the box adds 2 to the plain answer: 1 becomes 3, 2 becomes 4. One of the two radios
    // was checked before exec and they exclude one another, so if it is not the show it is the
    // library.
    returnResult = radioShowDocument->isChecked() ? (all ? 3 : 1) : (all ? 4 : 2);
    accept();
}

void dlogProfileLibraryConflict::pushCancel_Action()
{
    returnResult = chbxApplyToAll->isChecked() ? 5 : 0;
    reject();
}
