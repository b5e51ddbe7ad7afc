/*
 * Small modal form that creates or edits one CProfileOption on behalf of a profile editor.
 * AddOption and EditOption both go through run, which loads the form, sets the confirm button's
 * caption and waits for the user; only after a confirmed run does writeInto copy the form back and
 * the editor refresh its list. The option is therefore untouched while the dialog is open.
 */
#include "profiles/windMenuOption.h"

#include "common/modMessages.h"
#include "platform/OrvException.h"
#include "profiles/windProfileEdit.h"
#include "records/CProfileOption.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

windMenuOption::windMenuOption(windProfileEdit* editor) : QDialog(editor), mEditor(editor)
{
    setObjectName(QStringLiteral("windMenuOption"));
    setWindowTitle(QStringLiteral("Profile Option"));
    setFixedSize(380, 130);
    setModal(true);
    auto* caption = new QLabel(QStringLiteral("Option :"), this);
    caption->setObjectName(QStringLiteral("StaticText1"));
    caption->setGeometry(20, 20, 70, 20);
    editOptionName = new QLineEdit(this);
    editOptionName->setObjectName(QStringLiteral("editOptionName"));
    editOptionName->setGeometry(95, 18, 265, 22);
    chbxIsDIPSwitch = new QCheckBox(QStringLiteral("Set by DIP switch"), this);
    chbxIsDIPSwitch->setObjectName(QStringLiteral("chbxIsDIPSwitch"));
    chbxIsDIPSwitch->setGeometry(95, 50, 200, 20);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(190, 92, 80, 26);
    // Turns off the auto-default that buttons in a QDialog get, so that Enter in the name field
    // does not press Cancel.
    pushCancel->setAutoDefault(false);
    pushConfirm = new QPushButton(QStringLiteral("Add"), this);
    pushConfirm->setObjectName(QStringLiteral("pushConfirm"));
    pushConfirm->setGeometry(280, 92, 80, 26);
    pushConfirm->setAutoDefault(false);
    connect(pushConfirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(pushCancel, &QPushButton::clicked, this, &QDialog::reject);
    modMessages::SwapButtonPositions(pushConfirm, pushCancel);
}

// Returns true only if the user confirmed and the editor still exists. mEditor is tested before
// the form is shown and again after exec returns, since && evaluates its right side last; callers
// may use mEditor without a test of their own after true.
bool windMenuOption::run(const CProfileOption& shown, const QString& confirmCaption)
{
    if (!mEditor)
        throw NilObjectException(QStringLiteral("windMenuOption: no profile editor"));
    pushConfirm->setText(confirmCaption);
    editOptionName->setText(shown.Option_Name);
    chbxIsDIPSwitch->setChecked(shown.Option_IsDIPSwitch);
    // The editor may have closed while this dialog was open.
    return exec() == QDialog::Accepted && mEditor;
}

// Overwrites just the name and the DIP switch flag, so whatever else an edited option holds is
// kept. The name is stored as typed, even when empty.
void windMenuOption::writeInto(CProfileOption& option) const
{
    option.Option_Name = editOptionName->text();
    option.Option_IsDIPSwitch = chbxIsDIPSwitch->isChecked();
}

void windMenuOption::AddOption()
{
    // A default-constructed option supplies the initial form contents and, on Cancel, is simply
    // discarded.
    CProfileOption option;
    if (!run(option, QStringLiteral("Add")))
        return;
    writeInto(option);
    mEditor->mOptionArray.append(option);
    mEditor->UpdateOptionsList();
}

// The reference is held for as long as the dialog is open and written afterwards, so the caller's
// option must stay alive and in place until this returns.
void windMenuOption::EditOption(CProfileOption& option)
{
    if (!run(option, QStringLiteral("Update")))
        return;
    writeInto(option);
    mEditor->UpdateOptionsList();
}
