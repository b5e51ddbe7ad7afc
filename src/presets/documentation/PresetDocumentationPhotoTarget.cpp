/*
 * Gives photo code access to the preset shown in a documentation view and to its channel list. The
 * preset's UUID is remembered at construction, and later requests for the preset object or the
 * selected channels yield nothing once the view shows another preset. Channel edits leave as one
 * command group through CommandHistory, while edits to the preset's own photos are passed on to
 * the view.
 */
#include "presets/documentation/PresetDocumentationPhotoTarget.h"

#include "commands/CommandHistory.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "presets/commands/CmdEditPresetChannel.h"
#include "presets/commands/CmdGrpEditPresetInfo.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "records/presets/CPresetData_PresetInfo.h"

PresetDocumentationPhotoTarget::PresetDocumentationPhotoTarget(cntPresetDocumentation& view) : mView(view)
{
    if (const auto preset = mView.currentPresetObject())
        mPresetUUID = preset->UUID;
}

// An empty remembered UUID never matches, so a target made while no preset was shown stays without
// one.
bool PresetDocumentationPhotoTarget::stillShown() const
{
    const auto preset = mView.currentPresetObject();
    return preset && !mPresetUUID.isEmpty() && preset->UUID == mPresetUUID;
}

std::shared_ptr<CPresetData_PresetInfo> PresetDocumentationPhotoTarget::GetCurrentPresetObject() const
{
    return stillShown() ? mView.currentPresetObject() : nullptr;
}

int64_t PresetDocumentationPhotoTarget::ChannelRowCount() const
{
    const ListSheet* list = mView.listChannels();
    return list ? list->Rows() : 0;
}

QString PresetDocumentationPhotoTarget::ChannelCell(int64_t row, int64_t column) const
{
    const ListSheet* list = mView.listChannels();
    return list ? list->Cell(row, column) : QString();
}

QByteArray PresetDocumentationPhotoTarget::ChannelPicture(int64_t row, int64_t photoNumber) const
{
    const ListSheet* list = mView.listChannels();
    if (!list || photoNumber < 1 || photoNumber > 4)
        return {};
    // Photo n has its picture in cell 4n + 4 and its reference three cells further: photo 1 uses 8
    // and 11, photo 4 uses 20 and 23.
    const int64_t cell = 4 * photoNumber + 4;
    // The list reads a row's pictures only once the row is selected; until
    // then the entry's own record holds them. A photo's reference cell is
    // filled exactly when the photo has a picture.
    const QVariant kept = list->CellTag(row, cell);
    if (kept.isValid())
        return kept.toByteArray();
    if (list->Cell(row, cell + 3).isEmpty())
        return {};
    const auto preset = mView.currentPresetObject();
    if (!preset || !preset->Database())
        return {};
    // The row tag holds the channel entry's UUID, so the record can be loaded without selecting
    // the row.
    CPresetData_PresetInfo entry(list->RowTag(row).toString(), preset->Database(), CPresetData_PresetInfo::kTableName);
    return entry.ReadImage(int(photoNumber)).bytes();
}

// Empty once the view has moved to another preset, so that UUIDs from a different channel list are
// not returned. Rows with an empty tag carry no UUID and are left out.
QStringList PresetDocumentationPhotoTarget::SelectedChannelUUIDs() const
{
    QStringList uuids;
    ListSheet* list = mView.listChannels();
    if (!list || !stillShown())
        return uuids;
    const std::unique_ptr<ListSelection> selection = list->GetListSelection();
    for (const std::shared_ptr<ListRow>& row : selection->SelectedRows)
        if (row && !row->RowTag.toString().isEmpty())
            uuids << row->RowTag.toString();
    return uuids;
}

// Edits without an entry are skipped, and a group that ends up with no commands is not executed.
void PresetDocumentationPhotoTarget::EditChannelEntries(const QString& actionText, const std::vector<ChannelEntryEdit>& edits)
{
    auto group = std::make_shared<CmdGrpEditPresetInfo>(actionText);
    for (const ChannelEntryEdit& edit : edits) {
        if (!edit.entry)
            continue;
        group->AppendCommand(std::make_shared<CmdEditPresetChannel>(edit.entry, edit.columns, edit.entry->Database()));
        group->SetPresetUUID(edit.entry->PresetUUID);
    }
    if (group->CommandCount() > 0)
        CommandHistory::ExecuteCommand(group);
}

int64_t PresetDocumentationPhotoTarget::AddPhoto(const FwPicture& picture, const QString& caption, const QString& vectorData,
                                                 bool scale)
{
    const int64_t n = mView.AddPhoto(picture.image(), caption, vectorData, scale);
    // AddPhoto gets the decoded image. For an unscaled photo the picture's own bytes are then set
    // under the returned number; with scale they are held back, since they belong to the unscaled
    // picture. A number of 0 or less skips this step.
    if (n > 0 && !scale)
        mView.SetPhotoData_Photo(n, picture.bytes());
    return n;
}

void PresetDocumentationPhotoTarget::SetPhotoData_Photo(int64_t photoNumber, const QByteArray& jpeg)
{
    mView.SetPhotoData_Photo(photoNumber, jpeg);
}

void PresetDocumentationPhotoTarget::SetPhotoData_Vector(int64_t photoNumber, const QString& vectorData)
{
    mView.SetPhotoData_Vector(photoNumber, vectorData);
}

void PresetDocumentationPhotoTarget::SetPhotoData_Caption(int64_t photoNumber, const QString& caption)
{
    mView.SetPhotoData_Caption(photoNumber, caption);
}

void PresetDocumentationPhotoTarget::UserActionDispatch(const QString& action, const QString& parameter)
{
    mView.UserActionDispatch(action, parameter);
}
