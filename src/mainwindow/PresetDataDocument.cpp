/*
 * Passes the preset data view's questions and commands on to the main window. Nothing is cached,
 * so each answer reflects the window's state at the time of the call. Commands for the preset
 * documentation go through its view, looked up each time.
 */
#include "mainwindow/PresetDataDocument.h"

#include "cues/tracking/CTrackedCueDataController.h"
#include "mainwindow/windMain.h"
#include "presets/documentation/cntPresetDocumentation.h"

// Like the other getters, this uses the window without a null check.
int64_t PresetDataDocument::GetConsoleDataFormat() const { return mWindow->GetConsoleDataFormat(); }

std::shared_ptr<SQLiteDatabase> PresetDataDocument::ShowDB() const { return mWindow->ShowDB(); }

std::shared_ptr<CTrackedCueData> PresetDataDocument::TrackedCueData() const { return mWindow->TrackedCueDataController().Data(); }

std::shared_ptr<CDocumentPreferences> PresetDataDocument::DocumentPreferences() const { return mWindow->mDocumentPreferences(); }

QStringList PresetDataDocument::PresetTypeArray() const { return mWindow->ConsoleDataPresetTypes(); }

bool PresetDataDocument::IsTrackedCueDataBuilding() const { return mWindow->IsTrackedCueDataThreadRunning(); }

void PresetDataDocument::UserActionDispatch(const QString& action, const QString& parameter)
{
    mWindow->UserActionDispatch(action, parameter);
}

void PresetDataDocument::PresetDocUserActionDispatch(const QString& action, const QString& parameter)
{
    // The view may not exist; the action is then dropped without an error.
    if (cntPresetDocumentation* view = mWindow->PresetDocumentationView())
        view->UserActionDispatch(action, parameter);
}

void PresetDataDocument::PresetDocSelectPresetByTypeAndID(const QString& presetType, const QString& presetID)
{
    // Without a view the selection request is dropped too.
    if (cntPresetDocumentation* view = mWindow->PresetDocumentationView())
        view->SelectPresetByTypeAndID(presetType, presetID);
}
