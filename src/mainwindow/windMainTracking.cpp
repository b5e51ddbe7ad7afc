// The window's tracked cue data. The state lives in its controller
// (CTrackedCueDataController); the window keeps what shows it: the timer
// that polls a pass, the status bar's progress and the tool buttons and views
// that wait for tracked data.

#include "mainwindow/windMain.h"

#include "cues/tracking/CTrackedCueDataController.h"
#include "cues/dataviews/cntChannelData.h"
#include "cues/dataviews/cntCueData.h"
#include "cues/tracking/CTrackedCueDataThread.h"
#include "db/ShowDBQuery.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/RibbonCanvas.h"
#include "platform/widgets/StatusBar.h"
#include "platform/runtime/WorkerThread.h"
#include "presets/usage/cntChannelUsage.h"
#include "presets/data/cntPresetData.h"

#include <QTimer>
#include <algorithm>
#include <iterator>

// -------------------------------------------------------------------
// Forwarders
// -------------------------------------------------------------------

std::shared_ptr<SQLiteDatabase> windMain::mTrackedCueData() const { return mTrackedCueDataController->Database(); }

std::vector<std::shared_ptr<CCueList>> windMain::mainConsoleData_CueListArray() const
{
    return mTrackedCueDataController->CueLists();
}

std::vector<std::shared_ptr<CTrackedCueList>> windMain::mainConsoleData_TrackedCueLists() const
{
    return mTrackedCueDataController->TrackedCueLists();
}

bool windMain::IsTrackedCueDataThreadRunning() const { return mTrackedCueDataController->IsPassRegistered(); }

void windMain::SetTrackedCueDataProgressPercent(int64_t percent) { mTrackedCueDataController->SetProgressPercent(percent); }

void windMain::SetTrackedCueDataProgressErrorMsg(const QString& message)
{
    mTrackedCueDataController->SetProgressErrorMsg(message);
}

int64_t windMain::TrackedCueDataProgressPercent() const { return mTrackedCueDataController->ProgressPercent(); }

QString windMain::TrackedCueDataProgressErrorMsg() const { return mTrackedCueDataController->ProgressErrorMsg(); }

// -------------------------------------------------------------------
// Database
// -------------------------------------------------------------------

void windMain::CreateTrackedCueDataDB()
{
    ShowDBQuery::Renamed("windMain.CreateTrackedCueDataDB", [&] {
        // A pass still writing into the old database ends first; the caller
        // starts the next one right after.
        if (IsTrackedCueDataThreadRunning()) {
            mTimrTrackedCueData->stop();
            auto pass = mTrackedCueDataController->TakePass();
            stopWorker(pass);
            StatusBar_SetProgressStatus(QString(), 0);
            EnableTrackedCueDataAffectedToolbarItems();
            RefreshMenus();
        }
        mTrackedCueDataController->CreateDatabase();
    });
}

// -------------------------------------------------------------------
// Build control
// -------------------------------------------------------------------

void windMain::BuildTrackedCueDataDB() { StartTrackedCueDataThread(); }

void windMain::StartTrackedCueDataThread()
{
    StartTrackedCueDataThread(mTrackedCueDataController->MakePass(showDB, ConsoleIdentity()));
}

void windMain::StartTrackedCueDataThread(std::shared_ptr<WorkerThread> thread)
{
    if (!thread)
        return;
    // One pass at a time: the one before ends before the new one starts.
    if (auto before = mTrackedCueDataController->Pass(); before && before != thread) {
        auto pass = mTrackedCueDataController->TakePass();
        stopWorker(pass);
    }
    // The error the pass before left is not this pass's to report. Its last
    // percent stands until this pass reports one.
    mTrackedCueDataController->SetProgressErrorMsg(QString());
    mTrackedCueDataController->RegisterPass(std::move(thread));
    DisableTrackedCueDataAffectedToolbarItems();
    mTrackedCueDataController->StartPass();
    mTimrTrackedCueData->start();
    RefreshMenus();
}

void windMain::CheckTrackedCueDataThread()
{
    if (!IsTrackedCueDataThreadRunning()) {
        mTimrTrackedCueData->stop();
        return;
    }
    const int64_t percent = TrackedCueDataProgressPercent();
    StatusBar_SetProgressStatus(QStringLiteral("Loading Tracked CueData ") + QString::number(percent) + QStringLiteral("%"),
                                percent);
    if (!mTrackedCueDataController->ReleaseEndedPass())
        return;
    mTimrTrackedCueData->stop();
    StatusBar_SetProgressStatus(QString(), 0);
    EnableTrackedCueDataAffectedToolbarItems();
    RefreshMenus();
    // However the pass ended, what went wrong is told once, now that it is over.
    if (const QString message = TrackedCueDataProgressErrorMsg(); !message.isEmpty())
        Prompts::instance().MsgBox(message);
}

// The ribbon setters read whether a build is registered, so disabling and
// enabling differ only in what the views are told. An area not on screen is
// brought up to date by the page change that shows it.
void windMain::refreshTrackedCueDataAffectedItems(bool building)
{
    const int page = CurrentPage();
    if (page == 2 || page == 3)
        SetPresetDocToolbar(mViewPresetState);
    static const int consoleDataPages[] = {5, 6, 7, 8, 9, 10, 11, 14, 15};
    if (std::find(std::begin(consoleDataPages), std::end(consoleDataPages), page) != std::end(consoleDataPages))
        SetConsoleDataToolbar(mViewConsoleDataState);
    if (building) {
        mViewChannelUsage->DisableTrackedCueDataControls();
        mViewChannelData->DisableTrackedCueDataControls();
        mViewCueData->DisableTrackedCueDataControls();
        mViewPresetData->TrackedCueDataBuilding(true);
    } else {
        mViewChannelUsage->EnableTrackedCueDataControls();
        mViewChannelData->EnableTrackedCueDataControls();
        mViewCueData->EnableTrackedCueDataControls();
        mViewPresetData->TrackedCueDataBuilding(false);
    }
    mRibbMain->Redisplay();
}

void windMain::DisableTrackedCueDataAffectedToolbarItems() { refreshTrackedCueDataAffectedItems(true); }

void windMain::EnableTrackedCueDataAffectedToolbarItems() { refreshTrackedCueDataAffectedItems(false); }

// -------------------------------------------------------------------
// Sequence cue lists
// -------------------------------------------------------------------

void windMain::BuildSequenceCueLists()
{
    ShowDBQuery::Renamed("windMain.BuildSequenceCueLists", [&] { mTrackedCueDataController->BuildSequenceCueLists(showDB); });
}

std::shared_ptr<CCueList> windMain::GetSequenceCueListArray(const QString& sequenceID) const
{
    return mTrackedCueDataController->GetSequenceCueList(sequenceID);
}

std::shared_ptr<CTrackedCueList> windMain::GetSequenceTrackedCueListArray(const QString& sequenceID) const
{
    return mTrackedCueDataController->GetSequenceTrackedCueList(sequenceID);
}

// -------------------------------------------------------------------
// Column lists
// -------------------------------------------------------------------

QString windMain::GetSQLColumnsForTrackedChannelFixture(int64_t channel, int64_t fixture) const
{
    return mTrackedCueDataController->ColumnsForTrackedChannelFixture(channel, fixture);
}

QString windMain::GetSQLCueDataColumnsForChannelFixture(int64_t channel, int64_t fixture) const
{
    if (!showDB)
        throw NilObjectException(QStringLiteral("windMain.GetSQLCueDataColumnsForChannelFixture"));
    return CTrackedCueDataController::CueDataColumnsForChannelFixture(showDB, channel, fixture);
}

int64_t windMain::GetSQLNumParametersForTrackedChannelFixture(int64_t channel, int64_t fixture) const
{
    return mTrackedCueDataController->NumParametersForTrackedChannelFixture(channel, fixture);
}

int64_t windMain::GetSQLMaxParametersForTrackedCueData() const
{
    return mTrackedCueDataController->MaxParametersForTrackedCueData();
}

QString windMain::GetSQLColumnsForTrackedParameters(int64_t count)
{
    return CTrackedCueDataController::ColumnsForTrackedParameters(count);
}

QString windMain::GetSQLMaxParameterColumnsForTrackedCueData() const
{
    return mTrackedCueDataController->MaxParameterColumnsForTrackedCueData();
}
