/*
 * Builds the dialog that asks which changes an update from the console patch may make, and runs
 * that update while the dialog is still on screen. A click on either button goes through its small
 * action method to UserActionDispatch, which chooses the outcome by the action's text. For OK,
 * DoUpdate turns ticks into row options and hands them to the callback given to the constructor;
 * the dialog is accepted only if the answer is true. Cancel rejects without calling it.
 */
#include "rig/console/dlogUpdateRigFromConsole.h"

#include "common/strings/modGlobalLanguageStrings.h"
#include "common/modMessages.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace {

// The boxes stand at window positions; inside a group box they sit relative to it.
QCheckBox* box(QGroupBox* group, const char* name, const char* caption, int left, int top)
{
    auto* check = new QCheckBox(QString::fromLatin1(caption), group);
    check->setObjectName(QString::fromLatin1(name));
    // Qt places a child from its parent's corner, so the group's own position is taken off: 34, 31
    // in a group at 20, 14 becomes 14, 17. The group must have its geometry before its first box
    // is made.
    check->setGeometry(left - group->x(), top - group->y(), 178, 20);
    return check;
}

} // namespace

dlogUpdateRigFromConsole::dlogUpdateRigFromConsole(Update update, QWidget* parent) : QDialog(parent), mUpdate(std::move(update))
{
    setObjectName(QStringLiteral("dlogUpdateRigFromConsole"));
    setWindowTitle(QStringLiteral("Update Rig Data from Console Patch"));
    // No title-bar buttons: only OK and Cancel end the dialog.
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Resizable(this, QSize(247, 281));

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(20, 14, 207, 86);
    ckbxAddChannels = box(GroupBox1, "ckbxAddChannels", "Add Channels", 34, 31);
    ckbxRemoveChannels = box(GroupBox1, "ckbxRemoveChannels", "Remove Channels", 34, 63);
    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(20, 112, 207, 117);
    ckbxUpdateFixtureTypes = box(GroupBox2, "ckbxUpdateFixtureTypes", "Update Fixture Types", 34, 130);
    ckbxUpdateDMXAddress = box(GroupBox2, "ckbxUpdateDMXAddress", "Update DMX Address", 34, 162);
    ckbxUpdateLocation = box(GroupBox2, "ckbxUpdateLocation", "Update Location", 34, 194);

    pushOK = new QPushButton(modGlobalLanguageStrings::kGlobalLang_OK(), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(147, 241, 80, 20);
    pushCancel = new QPushButton(modGlobalLanguageStrings::kGlobalLang_Cancel(), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(55, 241, 80, 20);
    DialogKeys::Set(this, pushOK, pushCancel);
    connect(pushOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    // Comes last because it hands on both buttons, which must exist and have their places by then.
    Event_Open();
}

void dlogUpdateRigFromConsole::Event_Open() { SwapButtonPositions(pushOK, pushCancel); }

// exec returns only once the dialog has ended, so an accepted update has already run by then.
void dlogUpdateRigFromConsole::ShowDialog() { exec(); }

void dlogUpdateRigFromConsole::UserActionDispatch(const QString& action)
{
    if (action == QStringLiteral("User Clicked OK")) {
        // A false answer skips done, so the ticks stay as they are and OK can be pressed again.
        if (DoUpdate())
            done(QDialog::Accepted);
    } else if (action == QStringLiteral("User Clicked Cancel")) {
        done(QDialog::Rejected);
    }
}

void dlogUpdateRigFromConsole::pushOK_Action() { UserActionDispatch(QStringLiteral("User Clicked OK")); }

void dlogUpdateRigFromConsole::pushCancel_Action() { UserActionDispatch(QStringLiteral("User Clicked Cancel")); }

bool dlogUpdateRigFromConsole::DoUpdate()
{
    CRigUpdateFromPatch::RowOptions options;
    options.AddChannels = ckbxAddChannels->isChecked();
    options.UpdateFixtureTypes = ckbxUpdateFixtureTypes->isChecked();
    options.UpdateDMXAddress = ckbxUpdateDMXAddress->isChecked();
    // An empty callback counts as success: OK then simply closes the dialog.
    return !mUpdate || mUpdate(options);
}
