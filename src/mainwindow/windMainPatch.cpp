// The main window's DMX systems, slot occupancy, patched-fixture list and
// positions list. The state lives in its controller (CRigPatchController);
// the window hands it the show and names its failures.
#include "mainwindow/windMain.h"

#include "commands/CommandHistory.h"
#include "common/modAppGlobals.h"
#include "db/ShowDBQuery.h"
#include "mainwindow/ShowDocumentFiles.h"
#include "platform/runtime/OrvException.h"
#include "records/rig/CPosition.h"
#include "rig/patch/CPatchCache.h"
#include "rig/patch/CPatchSystem.h"
#include "rig/patch/CRigPatchController.h"
#include "rig/view/cntRigData.h"

#include <QPointer>

// ---- Forwarders ---------------------------------------------------------------------

const QStringList& windMain::mDMXSystemArray() const { return mRigPatchController->DMXSystemArray(); }

const std::vector<std::shared_ptr<CPatchSystem>>& windMain::mPatchSystemArray() const
{
    return mRigPatchController->PatchSystemArray();
}

std::shared_ptr<CPatchCache> windMain::mPatchCache() const { return mRigPatchController->PatchCache(); }

std::vector<std::shared_ptr<DMXPatchEntry>>& windMain::mPatchedFixtureArray() const
{
    return mRigPatchController->PatchedFixtureArray();
}

std::vector<std::shared_ptr<CPosition>>& windMain::mPositionsArray() const { return mRigPatchController->PositionsArray(); }

// ---- DMX systems and occupancy ------------------------------------------------------

void windMain::BuildDMXSystemArray()
{
    ShowDBQuery::Renamed("windMain.BuildDMXSystemArray", [&] { mRigPatchController->BuildDMXSystemArray(showDB); });
}

QString windMain::GetDMXSystemName(int64_t system) const { return mRigPatchController->GetDMXSystemName(system); }

int64_t windMain::GetDMXSystemID(const QString& name) const { return mRigPatchController->GetDMXSystemID(name); }

void windMain::LoadPatchedUniverseArray()
{
    ShowDBQuery::Renamed("windMain.LoadPatchedUniverseArray", [&] { mRigPatchController->LoadPatchedUniverseArray(showDB); });
}

// The fixture and the patch-point code do not change the answer.
bool windMain::IsDMXAddressOverlapping(const QString& fixtureUUID, int64_t system, int64_t universe, int64_t address,
                                       int64_t count, int64_t patchPoint) const
{
    (void)fixtureUUID;
    (void)patchPoint;
    return ShowDBQuery::Renamed("windMain.IsDMXAddressOverlapping",
                                [&] { return mRigPatchController->IsDMXAddressOverlapping(system, universe, address, count); });
}

IPatchSystem* windMain::GetPatchSystem(int64_t system) { return mRigPatchController->GetPatchSystem(system); }

IPatchCache* windMain::GetPatchCache() { return mRigPatchController->PatchCache().get(); }

QStringList windMain::PositionNames(bool update)
{
    if (update)
        UpdatePositionsArray(false);
    QStringList names;
    for (const auto& position : mPositionsArray())
        if (position)
            names << position->PositionName;
    return names;
}

std::function<void()> windMain::ListsBeforeStep()
{
    // The systems, their occupancy and the patch cache are read anew from
    // the show, and the views that show them are refreshed. The positions go
    // back to their entries before the step, and the rig view's popup of the
    // selected cell, which the step's refresh filled from them, is filled
    // again.
    return [window = QPointer<windMain>(this), positions = mPositionsArray()] {
        if (!window)
            return;
        try {
            // Another task holding the show refused the step before it ran,
            // and the show shows that task's rows in progress.
            if (window->showDB && !ShowDocumentFiles::BusyWithAnotherTask(*window->showDB)) {
                window->BuildDMXSystemArray();
                window->LoadPatchedUniverseArray();
            }
            window->PopulateSystemsWindow();
            if (window->mViewRigData)
                window->mViewRigData->UpdateDMXAddressColumn();
            if (window->mPositionsArray() != positions) {
                window->mPositionsArray() = positions;
                if (window->mViewRigData)
                    window->mViewRigData->RefreshFixtureList();
            }
        } catch (const OrvException& e) {
            // The refusal is the failure the user is told of.
            modAppGlobals::WriteDebugLog(QStringLiteral("windMain.ListsBeforeStep: ") + e.message(), true);
        }
    };
}

void windMain::SetSystemInPatchedFixtureArray(const QString& uuid, int64_t system)
{
    mRigPatchController->SetSystemInPatchedFixtureArray(uuid, system);
}

void windMain::RemoveFromPatchedFixtureArray(const QString& uuid) { mRigPatchController->RemoveFromPatchedFixtureArray(uuid); }

// ---- Positions ----------------------------------------------------------------------

namespace {

bool metricUnits(const CDocumentPreferencesPtr& preferences) { return preferences ? preferences->UnitsAreMeters : true; }

} // namespace

void windMain::UpdatePositionsArray(bool skipCounts)
{
    const bool metric = metricUnits(mDocPreferences);
    if (!CommandHistory::StepRunning()) {
        mRigPatchController->UpdatePositionsArray(showDB, metric, skipCounts);
        return;
    }
    // A refresh inside a step reads a show the step may have half written: a
    // group that renames a position puts its fixtures back before the list,
    // so the old name would be taken for a new position, and the undo that
    // then gives the list its own entry back would hold it twice. The names
    // are looked up once the show kept the whole step.
    CommandHistory::AfterStep(this, [window = QPointer<windMain>(this)] {
        if (window)
            window->addNamedPositionsAfterStep();
    });
    if (!skipCounts)
        mRigPatchController->CountPositions(showDB, metric);
}

void windMain::addNamedPositionsAfterStep()
{
    const size_t before = mPositionsArray().size();
    mRigPatchController->AddNamedPositions(showDB, metricUnits(mDocPreferences));
    // The popup of the selected cell was filled inside the step.
    if (mPositionsArray().size() != before && mViewRigData)
        mViewRigData->RefreshFixtureList();
}

void windMain::BuildPositionsArray()
{
    ShowDBQuery::Renamed("windMain.BuildPositionsArray",
                         [&] { mRigPatchController->BuildPositionsArray(showDB, metricUnits(mDocPreferences)); });
}

void windMain::SavePositionsArray(QStringList* refusals)
{
    ShowDBQuery::Renamed("windMain.SavePositionsArray", [&] {
        if (mRigPatchController->SavePositionsArray(showDB, refusals))
            MakeShowDocumentDirty();
    });
}
