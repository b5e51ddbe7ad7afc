// Whole entries of the preset documentation view: deleting presets and
// channel entries, splitting a preset, and repairing rows without a key.

#include "presets/documentation/cntPresetDocumentation.h"

#include "commands/CmdAddPresetInfo.h"
#include "commands/CmdGrpSplitPresetInfo.h"
#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "db/ShowDBToolsRepair.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "presets/commands/CmdDeletePresetInfo.h"
#include "presets/commands/CmdEditPresetChannel.h"
#include "presets/commands/CmdGrpAddPresetInfoChannels.h"
#include "presets/commands/CmdGrpDeletePresetInfo.h"
#include "presets/documentation/PresetDocViewSupport.h"
#include "presets/documentation/cntPresetDocumentationHost.h"
#include "presets/reconciliation/dlogReconcileWithConsoleData.h"
#include "presets/reconciliation/dlogReconciliationProgress.h"
#include "records/presets/CPresetData_PresetInfo.h"

using PresetDocViewSupport::relabelled;

namespace {

// The delete confirmation; true only for its Delete button.
bool confirmDelete(const QString& message)
{
    // Any other way out of the dialog, such as Cancel, compares unequal and counts as a refusal,
    // so callers simply return on false.
    Prompts::Dialog d;
    d.icon = Prompts::Icon::Caution;
    d.message = message;
    d.actionCaption = QStringLiteral("Delete");
    d.cancelVisible = true;
    d.alternateVisible = false;
    return Prompts::instance().ShowDialog(d) == Prompts::Button::Action;
}

} // namespace

// A single row gets a prompt naming the preset, several rows one general prompt. Either way the
// deletions are gathered in one group, so one undo brings them all back.
void cntPresetDocumentation::DeleteSelectedPreset()
{
    relabelled(QStringLiteral("DeleteSelectedPreset"), [this] {
        auto selection = listPresets()->GetListSelection();
        const auto rows = selection->SelectedRows;
        if (rows.empty())
            return;
        const std::shared_ptr<SQLiteDatabase> show = db();
        QString error;
        if (rows.size() == 1) {
            ListRow& row = *rows.front();
            // The row's tag holds the UUID of the stored preset. An empty tag means the row has no
            // record behind it to delete, so the user is told and nothing is asked.
            const QString uuid = row.RowTag.toString();
            if (uuid.isEmpty()) {
                Prompts::instance().MsgBox(QStringLiteral("Unable to delete as preset does not really exist"));
                return;
            }
            // The first three cells build the question: cells "A", "12" and "Drums" end it with
            // "A-12 Drums ?".
            if (!confirmDelete(QStringLiteral("Are you sure you want to Delete the Preset\n") + row.CellText(0) + QLatin1Char('-')
                               + row.CellText(1) + QLatin1Char(' ') + row.CellText(2) + QStringLiteral(" ?")))
                return;
            auto group = std::make_shared<CmdGrpDeletePresetInfo>(QStringLiteral("Delete Preset"), uuid);
            // AppendPreset fills the group from the show database. Running it only on success and
            // with at least one command keeps an empty step out of the undo history.
            if (group->AppendPreset(show, uuid, error) && group->CommandCount() > 0)
                CommandHistory::ExecuteCommand(group);
            return;
        }
        if (!confirmDelete(QStringLiteral("Are you sure you want to Delete multiple Presets ?")))
            return;
        auto group = std::make_shared<CmdGrpDeletePresetInfo>(QStringLiteral("Delete Presets"));
        // Rows without a key are passed over silently here, unlike the single case, so one such
        // row does not stop the others from being deleted.
        for (const auto& row : rows)
            if (row && !row->RowTag.toString().isEmpty())
                group->AppendPreset(show, row->RowTag.toString(), error);
        CommandHistory::ExecuteCommand(group);
    });
}

// Each selected row's tag is the UUID of a channel entry. The entries are reloaded from the show
// database and their deletions run as one group.
void cntPresetDocumentation::DeleteSelectedChannel()
{
    relabelled(QStringLiteral("DeleteSelectedChannel"), [this] {
        const auto rows = listChannels()->GetListSelection()->SelectedRows;
        if (rows.empty())
            return;
        QString message;
        // The cell texts are turned into whole numbers for the question, so cells "101" and "2"
        // give "Channel/Fixture 101/2 ?".
        if (rows.size() == 1)
            message = QStringLiteral("Are you sure you want to Delete\nChannel/Fixture %1/%2 ?")
                          .arg(fw::ValInt(rows.front()->CellText(0)))
                          .arg(fw::ValInt(rows.front()->CellText(1)));
        else
            message = QStringLiteral("Are you sure you want to Delete the selected channels ?");
        if (!confirmDelete(message))
            return;
        const std::shared_ptr<SQLiteDatabase> show = db();
        auto group = std::make_shared<CmdGrpAddPresetInfoChannels>(QStringLiteral("Delete Channels"));
        // Bottom row first, so undo puts them back top first.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            // Constructing with a UUID reads the stored record. If the UUID is empty afterwards
            // there was no such row, and the entry gets no delete command.
            auto entry
                = std::make_shared<CPresetData_PresetInfo>((*it)->RowTag.toString(), show, CPresetData_PresetInfo::kTableName);
            if (!entry->UUID.isEmpty())
                group->AppendCommand(std::make_shared<CmdDeletePresetInfo>(entry));
        }
        // Run even when every entry was skipped: its refresh drops the rows no longer stored.
        CommandHistory::ExecuteCommand(group);
    });
}

// Moves the selected channel entries of the shown preset into a new preset copied from it. With
// channels 1, 2 and 3 and a selection of 2 and 3, the shown preset keeps 1 and the copy takes 2
// and 3.
void cntPresetDocumentation::Action_SplitPreset()
{
    relabelled(QStringLiteral("Action_SplitPreset"), [this] {
        if (AreMultiplePresetsSelected()) {
            Prompts::instance().MsgBox(QStringLiteral("You can only split a single preset, not multiple presets."));
            return;
        }
        if (!AreAnyPresetsSelected()) {
            Prompts::instance().MsgBox(QStringLiteral("No preset selected to split."));
            return;
        }
        if (!AreAnyChannelsSelected()) {
            Prompts::instance().MsgBox(QStringLiteral("No channels selected in preset."));
            return;
        }
        // Channels can be listed while no stored preset stands behind the view, and then there is
        // nothing to copy.
        if (!mCurrentPresetObject || mCurrentPresetObject->UUID.isEmpty())
            return;
        const std::shared_ptr<SQLiteDatabase> show = db();
        // A fresh load rather than the view's own object, so that turning the copy into a new
        // record leaves mCurrentPresetObject as it is.
        auto copy
            = std::make_shared<CPresetData_PresetInfo>(mCurrentPresetObject->UUID, show, CPresetData_PresetInfo::kTableName);
        if (copy->UUID.isEmpty())
            return; // the shown preset is no longer stored
        // The new entry carries the source's photos too.
        copy->ReadAllImages();
        // Must come after the photos are read and before any use of copy->UUID below, which from
        // here on names the new preset.
        copy->MakeNew();
        auto group = std::make_shared<CmdGrpSplitPresetInfo>(QStringLiteral("Split Preset"));
        group->SetPresetUUID(copy->UUID);
        // The new preset is added ahead of the channel edits, so it exists by the time entries
        // point to it.
        group->AppendCommand(std::make_shared<CmdAddPresetInfo>(copy));
        // A copy: the selection object is a temporary.
        const auto selectedChannels = listChannels()->GetListSelection()->SelectedRows;
        for (const auto& row : selectedChannels) {
            auto entry
                = std::make_shared<CPresetData_PresetInfo>(row->RowTag.toString(), show, CPresetData_PresetInfo::kTableName);
            if (entry->UUID.isEmpty())
                continue;
            // Only the owner changes. The entry keeps its own UUID and its other data, so it is
            // moved and not duplicated.
            entry->PresetUUID = copy->UUID;
            group->AppendCommand(std::make_shared<CmdEditPresetChannel>(entry));
        }
        CommandHistory::ExecuteCommand(group);
    });
}

void cntPresetDocumentation::RepairPresets()
{
    const int64_t repaired = ShowDBTools::RepairPresetInfoUUIDs();
    if (repaired > 0) {
        // The repair is no undo step: the show must still be saved to keep it.
        if (IDocumentWindow* doc = IDocumentWindow::Current())
            doc->MakeShowDocumentDirty();
        // The list is rebuilt before the message box opens, so the repaired rows are already in
        // place behind it.
        UpdatePresetList();
        Prompts::instance().MsgBox(QString::number(repaired) + QStringLiteral(" Presets were repaired."));
    } else {
        Prompts::instance().MsgBox(QStringLiteral("No Presets were repaired."));
    }
}

// Runs in two stages: an options dialog fills mReconcileDialogState, then a progress dialog
// reconciles the presets that this state selects.
void cntPresetDocumentation::Action_ReconcileWithConsoleData()
{
    QWidget* parent = Host().DialogParent() ? Host().DialogParent() : window();
    // The record outlives each showing so the dialog offers the last choices;
    // only its confirmation is the new showing's own.
    mReconcileDialogState.DialogConfirmed = false;
    {
        // The inner block destroys the options dialog before the progress dialog is created on the
        // same parent.
        dlogReconcileWithConsoleData options(parent);
        options.ShowDialog(mReconcileDialogState);
    }
    if (!mReconcileDialogState.DialogConfirmed)
        return;
    dlogReconciliationProgress progress(parent);
    // The SelectedPresets choice is resolved to preset objects only now, after confirmation, so a
    // cancelled dialog loads none.
    progress.RunReconciliation(mReconcileDialogState, GetPresetListPresetObjects(mReconcileDialogState.SelectedPresets));
}
