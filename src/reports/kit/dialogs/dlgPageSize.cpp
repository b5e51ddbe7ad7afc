/*
 * Shows two number fields in a modal dialog and hands the numbers back through the caller's
 * variables. Display fills the fields, blocks in exec and then looks only at bSave. The OK handler
 * sets that flag once Validate has passed and the Cancel handler clears it, so the fields are read
 * back on that one path.
 */
#include "reports/kit/dialogs/dlgPageSize.h"

#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/dialogs/ValueDialogParts.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "reports/kit/strings/mStrings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ValueDialogParts;

dlgPageSize::dlgPageSize(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgPageSize"));
    Frame(this, QStringLiteral("Set Page Size"), 268, 208);

    mButtons = new ccOKCancel(this);
    mButtons->setObjectName(QStringLiteral("ccOKCancel1"));
    mButtons->PlaceBottomRight(20);
    mLabel1 = MakeLabel(this, "Label1", QStringLiteral("Set the Page Size Below.  This value is in Points."),
                        QRect(20, 20, 228, 39), true);
    mWidth = MakeField(this, "txtWidth", QRect(172, 71, 61, 22));
    mHeight = MakeField(this, "txtHeight", QRect(172, 105, 61, 22));
    mLabel2 = MakeLabel(this, "Label2", QStringLiteral("Width"), QRect(20, 72, 87, 20));
    mLabel3 = MakeLabel(this, "Label3", QStringLiteral("Height"), QRect(20, 106, 87, 20));

    connect(mButtons, &ccOKCancel::OKClicked, this, [this] { ccOKCancel1_OKClicked(); });
    connect(mButtons, &ccOKCancel::CancelClicked, this, [this] { ccOKCancel1_CancelClicked(); });
    mButtons->OpenStep();
    setTabOrder(mWidth, mHeight);
    setTabOrder(mHeight, mButtons->pbLeft());
    setTabOrder(mButtons->pbLeft(), mButtons->pbRight());
}

bool dlgPageSize::Display(double& width, double& height)
{
    mWidth->setText(Shown(width));
    mHeight->setText(Shown(height));
    // Cleared before the run, so an ending that passes through neither button handler, such as
    // QDialog's own reject on Escape, counts as a cancel.
    bSave = false;
    exec();
    // With one decimal shown, a width of 595.28 left untouched comes back as 595.3 after OK.
    if (bSave) {
        width = Read(mWidth);
        height = Read(mHeight);
    }
    return bSave;
}

bool dlgPageSize::Validate()
{
    // Width is tested first, so when both fields are bad the message and the focus go to it.
    for (QLineEdit* field : {mWidth, mHeight})
        if (IsBlank(field) || Read(field) <= 0) {
            ShowMessageBox(mStrings::Validation_Error(), mStrings::Invalid_Page_Size(), nullptr);
            field->setFocus();
            return false;
        }
    return true;
}

void dlgPageSize::ccOKCancel1_OKClicked()
{
    // Returning without done keeps the dialog open with the typed text.
    if (!Validate())
        return;
    bSave = true;
    done(QDialog::Accepted);
}

void dlgPageSize::ccOKCancel1_CancelClicked()
{
    bSave = false;
    done(QDialog::Rejected);
}
