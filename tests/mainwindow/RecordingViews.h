/*
 * Subclasses of the main window's views that let a test see which view was asked to do what. Some
 * overrides only log the request, some log it and then run the base behaviour, and others return a
 * fixed or test-set answer without logging. The log and the focus answers are shared by all the
 * views, and MainWindowTestScope resets both when it installs the views.
 */
#pragma once

#include "cues/dataviews/cntChannelData.h"
#include "cues/dataviews/cntCueData.h"
#include "cues/cuelist/cntCueList.h"
#include "presets/usage/cntChannelUsage.h"
#include "presets/consoleviews/cntEffectData.h"
#include "presets/consoleviews/cntImportLog.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "presets/swapout/cntSwapOut.h"
#include "profiles/wheelloads/cntWheelLoad.h"
#include "reports/cntReportPreview.h"
#include "rig/view/cntRigData.h"

#include <QStringList>

// Every request a recording view receives, as "viewName: action" (and
// " | parameter" when one is given), in order.
QStringList& ViewCalls();
// The entry begins with the view's object name, as in "viewCueList: Select CueList | Main".
void RecordCall(const QWidget* view, const QString& action, const QString& parameter = QString());

// Focus answers of the recording views' grids.
struct GridFocus {
    bool rig = false;
    bool cueList = false;
    bool presetChannels = false;
    bool presetPresets = false;
};
// One instance serves all the views. Tests change it through the reference, and the next
// MainWindowTestScope sets it back to all false.
GridFocus& Focus();

// None of these overrides calls the base, so a request leaves a log entry and the real fixture
// list stays as it was.
class RecordingRigData : public cntRigData {
public:
    using cntRigData::cntRigData;
    void UserActionDispatch(const QString& action) override { RecordCall(this, action); }
    QString GetGeneralStatusText() override { return QStringLiteral("rig status"); }
    bool DoesFixtureGridHaveFocus() const override { return Focus().rig; }
    void UpdateFixtureList() override { RecordCall(this, QStringLiteral("UpdateFixtureList")); }
    void ClearChangedFieldMarkers() override { RecordCall(this, QStringLiteral("ClearChangedFieldMarkers")); }
    void AppearanceChanged() override { RecordCall(this, QStringLiteral("AppearanceChanged")); }
};

class RecordingWheelLoad : public cntWheelLoad {
public:
    using cntWheelLoad::cntWheelLoad;
    void UserActionDispatch(const QString& action) override { RecordCall(this, action); }
};

// The second using-declaration keeps the base's other UserActionDispatch overloads visible; the
// two-argument override would hide them otherwise.
class RecordingPresetDocumentation : public cntPresetDocumentation {
public:
    using cntPresetDocumentation::cntPresetDocumentation;
    using cntPresetDocumentation::UserActionDispatch;
    void UserActionDispatch(const QString& action, const QString& parameter) override { RecordCall(this, action, parameter); }
    void SelectPresetByTypeAndID(const QString& presetType, const QString& presetID) override
    {
        // Type and ID are joined into one parameter: CP and 1 are logged as "CP/1".
        RecordCall(this, QStringLiteral("SelectPresetByTypeAndID"), presetType + QLatin1Char('/') + presetID);
    }
    bool DoesGridChannelsHaveFocus() const override { return Focus().presetChannels; }
    bool DoesGridPresetsHaveFocus() const override { return Focus().presetPresets; }
};

// Requests end in the log; the base action is not run.
class RecordingSwapOut : public cntSwapOut {
public:
    using cntSwapOut::cntSwapOut;
    void UserActionDispatch(const QString& action, const QString& parameter) override { RecordCall(this, action, parameter); }
};

class RecordingCueList : public cntCueList {
public:
    using cntCueList::cntCueList;
    void UserActionDispatch(const QString& action, const QString& parameter) override
    {
        RecordCall(this, action, parameter);
        // The base still runs, so the view keeps its real state and the ribbon can follow it, as
        // the cue parts button does. Logging first keeps this entry ahead of any that the base
        // action may cause.
        cntCueList::UserActionDispatch(action, parameter);
    }
    bool DoesCueListGridHaveFocus() const override { return Focus().cueList; }
};

// Only the status text is replaced. The cue data, channel data and channel usage views each return
// a different text, so a test can tell which one supplied it.
class RecordingCueData : public cntCueData {
public:
    using cntCueData::cntCueData;
    QString GetGeneralStatusText() override { return QStringLiteral("cue data status"); }
};

class RecordingChannelData : public cntChannelData {
public:
    using cntChannelData::cntChannelData;
    QString GetGeneralStatusText() override { return QStringLiteral("channel data status"); }
};

class RecordingChannelUsage : public cntChannelUsage {
public:
    using cntChannelUsage::cntChannelUsage;
    QString GetGeneralStatusText() override { return QStringLiteral("channel usage status"); }
};

class RecordingImportLog : public cntImportLog {
public:
    using cntImportLog::cntImportLog;
    // Logs the request and still displays the log, unlike the overrides that stop at recording.
    void DisplayLog() override
    {
        RecordCall(this, QStringLiteral("DisplayLog"));
        cntImportLog::DisplayLog();
    }
};

// Neither override reaches the base, so no report action runs and the report list is not
// refreshed.
class RecordingReportPreview : public cntReportPreview {
public:
    using cntReportPreview::cntReportPreview;
    void UserActionDispatch(const QString& action) override { RecordCall(this, action); }
    void RefreshReportList() override { RecordCall(this, QStringLiteral("RefreshReportList")); }
};

class RecordingEffectData : public cntEffectData {
public:
    using cntEffectData::cntEffectData;
    // The column is really hidden as well; the entry only shows that the request arrived.
    void HideUsageColumn() override
    {
        RecordCall(this, QStringLiteral("HideUsageColumn"));
        cntEffectData::HideUsageColumn();
    }
};

// Installs the recording views for every window made while it lives, and
// resets the program-wide state the main window touches.
class MainWindowTestScope {
public:
    // In a fixture, declare the scope ahead of the window. Members are destroyed in reverse order,
    // so the window is then gone before the destructor resets the services.
    MainWindowTestScope();
    ~MainWindowTestScope();
    // The destructor of a copy would reset the shared state while the first scope was still in
    // use.
    MainWindowTestScope(const MainWindowTestScope&) = delete;
    MainWindowTestScope& operator=(const MainWindowTestScope&) = delete;
};
