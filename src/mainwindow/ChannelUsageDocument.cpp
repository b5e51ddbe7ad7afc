/*
 * Answers what the channel usage view asks by putting each question to the show window at the
 * moment of the call. Nothing is kept here, so two calls can differ when the window's state
 * changed between them. The methods use mWindow without a null check, so they need a live window.
 */
#include "mainwindow/ChannelUsageDocument.h"

#include "commands/CDocumentPreferences.h"
#include "cues/tracking/CTrackedCueDataController.h"
#include "mainwindow/windMain.h"

std::shared_ptr<SQLiteDatabase> ChannelUsageDocument::ShowDB() const { return mWindow->ShowDB(); }

int64_t ChannelUsageDocument::GetConsoleDataFormat() const { return mWindow->GetConsoleDataFormat(); }

QString ChannelUsageDocument::GetConsoleControlType() const { return mWindow->GetConsoleControlType(); }

QStringList ChannelUsageDocument::ConsoleDataSequences() const { return mWindow->ConsoleDataSequences(); }

std::shared_ptr<CTrackedCueData> ChannelUsageDocument::TrackedCueData() const
{
    return mWindow->TrackedCueDataController().Data();
}

std::vector<std::shared_ptr<CTrackedCueList>> ChannelUsageDocument::TrackedCueLists() const
{
    return mWindow->mainConsoleData_TrackedCueLists();
}

bool ChannelUsageDocument::RigCheckIgnore() const
{
    // Without a preferences object the answer is false, the same as with the flag switched off.
    auto preferences = mWindow->mDocumentPreferences();
    return preferences && preferences->RigCheckIgnore;
}

bool ChannelUsageDocument::IsTrackedCueDataBuilding() const { return mWindow->IsTrackedCueDataThreadRunning(); }

void ChannelUsageDocument::StatusBar_SetGeneralStatus(const QString& text) { mWindow->StatusBar_SetGeneralStatus(text); }
