/*
 * Runs its children as one step and then redraws what their channel entries affect in the
 * documentation view.
 */
#include "presets/commands/CmdGrpAddPresetInfoChannels.h"

#include "commands/IPresetDocumentationView.h"
#include "presets/commands/PresetDocViews.h"

CmdGrpAddPresetInfoChannels::CmdGrpAddPresetInfoChannels(const QString& actionText) : CommandGroupBase(actionText) {}

// Shared by both directions: it asks the view to show its state again and passes on nothing about
// the change.
void CmdGrpAddPresetInfoChannels::Refresh()
{
    if (IPresetDocumentationView* view = PresetDocViews::Presets(QStringLiteral("CmdGrpAddPresetInfoChannels"))) {
        view->DisplayChannelsForCurrentlySelectedPreset();
        view->RefreshListPresetFocusState();
    }
}

void CmdGrpAddPresetInfoChannels::Execute()
{
    RunChildrenThen(true, [this] { Refresh(); });
}

void CmdGrpAddPresetInfoChannels::Unexecute()
{
    RunChildrenThen(false, [this] { Refresh(); });
}
