/*
 * Edits one option text for a whole set of fixtures. ShowFor fills the controls, lends the rows to
 * the dialog through mChannelRS and blocks until it closes; Done builds a command group from those
 * rows and the text and runs it through the command history before closing. The rows are held only
 * while ShowFor runs.
 */
#include "rig/FixtureOptionsDialog.h"

#include "commands/CommandHistory.h"
#include "common/modMessages.h"
#include "db/RecordSet.h"
#include "records/CFixtureProfile.h"
#include "rig/CmdGrpSaveFixtureOptions.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FixtureOptionsDialog::FixtureOptionsDialog(QWidget* parent, const QString& name, const QString& title) : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(400, 120);

    labelFixtureType = new QLabel(this);
    labelFixtureType->setObjectName(QStringLiteral("labelFixtureType"));
    labelFixtureType->setGeometry(20, 14, 360, 20);
    editOptionState = new QLineEdit(this);
    editOptionState->setObjectName(QStringLiteral("editOptionState"));
    editOptionState->setGeometry(20, 44, 360, 22);
    pushDone = new QPushButton(QStringLiteral("Done"), this);
    pushDone->setObjectName(QStringLiteral("pushDone"));
    pushDone->setGeometry(300, 80, 80, 20);
    pushDone->setDefault(true);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(208, 80, 80, 20);
    connect(pushDone, &QPushButton::clicked, this, [this] { pushDone_Action(); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    SwapButtonPositions(pushDone, pushCancel);
}

void FixtureOptionsDialog::ShowFor(QWidget* parent, const CFixtureProfile* profile, RecordSet* fixtures)
{
    if (!profile || !fixtures)
        return;
    // Qt's setParent with only a parent resets the window flags, which would embed the dialog in
    // the parent as a plain child; handing the present flags back keeps it a window of its own.
    if (parent && parent != parentWidget())
        setParent(parent, windowFlags());
    mChannelRS = fixtures;
    labelFixtureType->setText(profile->Name);
    // Every fixture takes the first one's state as the user leaves it.
    editOptionState->setText(fixtures->RecordCount() > 0 ? fixtures->FieldText(QStringLiteral("FixtureOptionState")) : QString());
    exec();
    // The rows belong to the caller and may go once this returns, so the pointer is dropped.
    mChannelRS = nullptr;
}

void FixtureOptionsDialog::Action_SaveFixtureOptions()
{
    // A null group means there is nothing to write, and then no command reaches the history.
    if (auto group = CmdGrpSaveFixtureOptions::ForRows(mChannelRS, editOptionState->text()))
        CommandHistory::ExecuteCommand(group);
}

void FixtureOptionsDialog::pushDone_Action()
{
    Action_SaveFixtureOptions();
    accept();
}

void FixtureOptionsDialog::pushCancel_Action() { reject(); }
