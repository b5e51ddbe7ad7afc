#pragma once

#include "commands/CommandBase.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/CWheelLoad.h"

#include <QList>
#include <functional>
#include <memory>

// What the adding and the replacing of a library profile share: the profile
// record the editor saved (the editor's own object), the default wheel loads it
// handed on, and the rule that each step writes the profile library in one
// transaction. A store that fails adds its text to the command's error and the
// step goes on; when a step collected any, every write of that step is rolled
// back and the records the command holds are put back as they were before it
// (row ids and new marks included, so a retry inserts what it inserted before):
// a half-written profile would leave loads under a name with no profile row, or
// beside another profile of that name. The step then ends as a stored one does,
// with its refresh, which shows the library window the profile as the library
// still holds it, and the history shows its error text. A rolled-back undo or
// redo stays where it was in the history, to be done again; a rolled-back first
// run is not recorded. A step that asks for the state the library still holds
// writes nothing and only refreshes, since the opposite writes would run on
// rows the rolled-back step never changed (an edit's undo would delete the
// stored loads). The error text is never cleared. Main thread only.
class CmdProfileBase : public CommandBase {
public:
    CmdProfileBase(const QString& actionText, std::shared_ptr<CFixtureProfile> profile, QList<CWheelLoad> loads);

    bool StepRolledBack() const override { return mRolledBack; }

    std::shared_ptr<CFixtureProfile> mProfile;
    QList<CWheelLoad> mLoadArray;

protected:
    // One step, to the executed state (`executes`) or back from it: `stores` in
    // one transaction on the profile's library when the command holds a profile
    // and the library does not hold that state already, then `finish`, the
    // step's refresh. A program failure inside leaves at once, its message
    // replaced by `where` ("<Class>.<Method>").
    void runStep(const char* where, bool executes, const std::function<void()>& stores, const std::function<void()>& finish);
    // The text a step is told with when the library refuses its commit (or
    // its begin): the words the step gives a failed write of its profile,
    // then the library's message. The add and delete steps give the message
    // alone, as for their own writes.
    virtual QString refusedCommitText(bool executes, const QString& message) const;
    // The records a run may change, kept before it and put back after a failed one.
    virtual void keepRecords();
    virtual void restoreRecords();
    // The open library window, refreshed; nothing when none is open.
    static void refreshView(const QString& manufacturer, bool rebuildPopup);
    // Adds prefix + the record's error text when its last operation failed.
    void noteFailure(const KE_ActiveRecord_Base& record, const QString& prefix = QString());
    // Gives each load the profile's name and row and saves it.
    void saveLoads(QList<CWheelLoad>& loads, CFixtureProfile& profile, const QString& prefix);
    void deleteLoads(QList<CWheelLoad>& loads, const QString& prefix);
    // The library profile cache refills from the rows just written.
    static void resetProfileCache();

private:
    // True when the step's writes were stored, false when it was rolled back
    // (or had no library to write to).
    bool runStores(const QString& where, bool executes, const std::function<void()>& stores);

    // Whether the library holds what Execute writes: only a stored step changes it.
    bool mApplied = false;
    // Whether the library refused the last step and it was rolled back.
    bool mRolledBack = false;

    std::unique_ptr<CFixtureProfile> mKeptProfile;
    QList<CWheelLoad> mKeptLoads;
};
