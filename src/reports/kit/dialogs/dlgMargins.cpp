/*
 * Shows four margins as text, lets the user edit them, and writes them back only after a validated
 * OK. Display fills the fields and blocks in exec; the button handlers end it with done, and bSave
 * carries the outcome across. Any ending other than a valid OK leaves the caller's values
 * untouched.
 */
#include "reports/kit/dialogs/dlgMargins.h"

#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/dialogs/ValueDialogParts.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "reports/kit/strings/mStrings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ValueDialogParts;

dlgMargins::dlgMargins(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgMargins"));
    // Fixing the size first lets PlaceBottomRight work out the bar's position from the final 268
    // by 266.
    Frame(this, QStringLiteral("Set Margins"), 268, 266);

    mLabel1 = MakeLabel(this, "Label1", QStringLiteral("Set the Margins Below.  This value is in Points."),
                        QRect(20, 20, 228, 39), true);
    mLabel2 = MakeLabel(this, "Label2", QStringLiteral("Left Margin"), QRect(20, 72, 140, 20));
    mLeft = MakeField(this, "txtLeft", QRect(172, 71, 61, 22));
    mLabel3 = MakeLabel(this, "Label3", QStringLiteral("Right Margin"), QRect(20, 106, 140, 20));
    mRight = MakeField(this, "txtRight", QRect(172, 105, 61, 22));
    mLabel5 = MakeLabel(this, "Label5", QStringLiteral("Top Margin"), QRect(20, 140, 140, 20));
    mTop = MakeField(this, "txtTop", QRect(172, 139, 61, 22));
    mLabel6 = MakeLabel(this, "Label6", QStringLiteral("Bottom Margin"), QRect(20, 174, 140, 20));
    mBottom = MakeField(this, "txtBottom", QRect(172, 173, 61, 22));
    mButtons = new ccOKCancel(this);
    mButtons->setObjectName(QStringLiteral("ccOKCancel1"));
    mButtons->PlaceBottomRight(20);

    connect(mButtons, &ccOKCancel::OKClicked, this, [this] { ccOKCancel1_OKClicked(); });
    connect(mButtons, &ccOKCancel::CancelClicked, this, [this] { ccOKCancel1_CancelClicked(); });
    // Comes after the connections, so that the handlers are in place before the bar assigns Return
    // and Escape to its buttons.
    mButtons->OpenStep();
    setTabOrder(mLeft, mRight);
    setTabOrder(mRight, mTop);
    setTabOrder(mTop, mBottom);
    setTabOrder(mBottom, mButtons->pbLeft());
    setTabOrder(mButtons->pbLeft(), mButtons->pbRight());
}

bool dlgMargins::Display(double& left, double& right, double& top, double& bottom)
{
    mLeft->setText(Shown(left));
    mRight->setText(Shown(right));
    mTop->setText(Shown(top));
    mBottom->setText(Shown(bottom));
    // Reset before each run, because closing by the close box reaches neither button handler and
    // must count as a cancel.
    bSave = false;
    exec();
    if (!bSave)
        return false;
    left = Read(mLeft);
    right = Read(mRight);
    top = Read(mTop);
    bottom = Read(mBottom);
    return true;
}

bool dlgMargins::Validate()
{
    // Checks in tab order and stops at the first blank field, which gets the focus. Only blankness
    // is refused: a text without a leading number passes and is read as 0.
    for (QLineEdit* field : {mLeft, mRight, mTop, mBottom})
        if (IsBlank(field)) {
            ShowMessageBox(mStrings::Validation_Error(), mStrings::Invalid_Margin(), nullptr);
            field->setFocus();
            return false;
        }
    return true;
}

void dlgMargins::ccOKCancel1_OKClicked()
{
    // A failed check returns without done, so the dialog stays open with the entries as typed.
    if (!Validate())
        return;
    bSave = true;
    done(QDialog::Accepted);
}

void dlgMargins::ccOKCancel1_CancelClicked()
{
    bSave = false;
    done(QDialog::Rejected);
}
