#pragma once

#include "commands/CommandBase.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/CWheelLoad.h"

#include <QList>
#include <functional>
#include <memory>

// What the adding and the replacing of a library profile share: the profile
// record the editor saved (the editor's own object), the default wheel loads it
// handed on, and the rule that each run writes the profile library in one
// transaction. A store that fails adds its text to the command's error; when a
// run collected any, every write of that run is rolled back, the records the
// command holds are put back as they were before the run (row ids and new
// marks included, so a retry inserts what it inserted before), and the run
// raises a DatabaseException with the collected texts, so the history neither
// keeps a half-done change nor moves the command, and the caller sees
// DidErrorOccur. The open profile library window (IProfileLibraryView) is
// refreshed only after a run that was stored. Main thread only.
class CmdProfileBase : public CommandBase {
public:
    CmdProfileBase(const QString& actionText, std::shared_ptr<CFixtureProfile> profile, QList<CWheelLoad> loads);

    std::shared_ptr<CFixtureProfile> mProfile;
    QList<CWheelLoad> mLoadArray;

protected:
    // Runs `stores` in one transaction on the profile's library. Another program
    // failure inside leaves with the message "<where> - " and its own.
    void runStores(const char* where, const std::function<void()>& stores);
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
    std::unique_ptr<CFixtureProfile> mKeptProfile;
    QList<CWheelLoad> mKeptLoads;
};
