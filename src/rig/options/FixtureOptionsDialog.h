#pragma once

#include "records/profiles/CProfileOption.h"

#include <QDialog>
#include <vector>

class CFixtureProfile;
class RecordSet;

// What the two "Configure Fixture Options" dialogs share: they work on their
// own copies of a profile's options, start from the option state of the
// first fixture handed in, and write one state text into every fixture as one
// undoable "Change Fixture Options" when the user commits (also without a
// change). Each dialog shows and edits the options its own way.
//
// Modal within its parent, holding the program's ModalWorkGuard while shown.
// Main thread only; the caller keeps the profile and the rows alive and
// closes the rows afterwards.
class FixtureOptionsDialog : public QDialog {
public:
    using QDialog::QDialog;

    // "User Committed", "User Cancelled" or "Reset To Defaults"; anything
    // else does nothing.
    virtual void UserActionDispatch(const QString& action);
    // False when the show refused the save: the dialog then stays open with
    // its choices, for Done to store them once the show is free.
    bool Action_SaveFixtureOptions();
    QString BuildOptionString() const;
    const std::vector<CProfileOption>& Options() const { return mOptionArray; }

    void pushDone_Action();
    void pushCancel_Action();
    void bevlDefaults_Action();

protected:
    // Does nothing without a profile or rows; otherwise builds and shows the
    // options and runs the dialog modally within the parent.
    void ShowFor(QWidget* parent, const CFixtureProfile* profile, RecordSet* fixtures);
    // The profile's options with the first fixture's state applied.
    virtual void BuildOptionArray();
    virtual void DisplayOptionData() = 0;
    // Puts every option back to its profile default choice; typed values
    // stay when `keepTypedValues`.
    void ResetOptionsToDefaults(bool keepTypedValues);
    virtual void ResetToDefaults() = 0;

    RecordSet* mChannelRS = nullptr;
    const CFixtureProfile* mProfileObject = nullptr;
    std::vector<CProfileOption> mOptionArray;
};
