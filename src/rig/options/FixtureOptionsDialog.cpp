/*
 * Runs the course that the option dialogs share: load, show, edit, then save or drop. ShowFor
 * fills mOptionArray from the profile and a fixture's state, has the derived class display it, and
 * blocks in exec. The buttons all pass through UserActionDispatch, where a commit closes the
 * dialog only once the save has gone through.
 */
#include "rig/options/FixtureOptionsDialog.h"

#include "commands/CommandHistory.h"
#include "db/RecordSet.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "records/profiles/CFixtureProfile.h"
#include "rig/options/CmdGrpSaveFixtureOptions.h"
#include "rig/options/FixtureOptionState.h"

void FixtureOptionsDialog::ShowFor(QWidget* parent, const CFixtureProfile* profile, RecordSet* fixtures)
{
    mProfileObject = profile;
    mChannelRS = fixtures;
    if (!mProfileObject || !mChannelRS)
        return;
    if (parent && parent != parentWidget())
        setParent(parent, windowFlags());
    BuildOptionArray();
    DisplayOptionData();
    // Closing or replacing the show under the open dialog would pull its rows away.
    ModalWorkGuard hold;
    exec();
}

void FixtureOptionsDialog::BuildOptionArray()
{
    QString state;
    // One row's state stands for the whole set, so committing gives that starting point to the
    // other fixtures even where theirs differed.
    if (mChannelRS && mChannelRS->RecordCount() > 0)
        state = mChannelRS->FieldText(QStringLiteral("FixtureOptionState"));
    if (mProfileObject)
        for (CProfileOption& option : FixtureOptionState::BuildProfileOptionsArray(mProfileObject->Options_ProfileOptions))
            mOptionArray.push_back(std::move(option));
    FixtureOptionState::SetUpFromState(mOptionArray, state);
}

void FixtureOptionsDialog::ResetOptionsToDefaults(bool keepTypedValues)
{
    FixtureOptionState::ResetToDefaults(mOptionArray, keepTypedValues);
    DisplayOptionData();
}

QString FixtureOptionsDialog::BuildOptionString() const { return FixtureOptionState::BuildOptionString(mOptionArray); }

bool FixtureOptionsDialog::Action_SaveFixtureOptions()
{
    const QString state = BuildOptionString();
    if (auto group = CmdGrpSaveFixtureOptions::ForRows(mChannelRS, state))
        return CommandHistory::ExecuteCommand(group);
    // With no rows there is nothing to store, which counts as success and lets the dialog close.
    return true;
}

void FixtureOptionsDialog::UserActionDispatch(const QString& action)
{
    if (action == QLatin1String("User Committed")) {
        if (Action_SaveFixtureOptions())
            accept();
    } else if (action == QLatin1String("User Cancelled")) {
        reject();
    } else if (action == QLatin1String("Reset To Defaults")) {
        ResetToDefaults();
    }
}

void FixtureOptionsDialog::pushDone_Action() { UserActionDispatch(QStringLiteral("User Committed")); }
void FixtureOptionsDialog::pushCancel_Action() { UserActionDispatch(QStringLiteral("User Cancelled")); }
void FixtureOptionsDialog::bevlDefaults_Action() { UserActionDispatch(QStringLiteral("Reset To Defaults")); }
