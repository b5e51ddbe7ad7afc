/*
 * Sends a photo copy either straight to the list view, when one cue is selected, or into the
 * record of each selected cue. For several cues, AddPhoto and the setters only collect the values
 * in members; nothing is stored until UserActionDispatch builds one command group from them and
 * executes it. The dispatch must therefore come last. Each public operation first compares the
 * selection with the one taken in the constructor and does nothing when they differ.
 */
#include "cues/cuelist/CueListPhotoTarget.h"

#include "commands/CommandHistory.h"
#include "cues/commands/CmdEditCueInfo.h"
#include "cues/cuelist/cntCueList.h"
#include "platform/text/FwText.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/cues/CuePhotoSlots.h"

namespace {

// Places count from 1, and 0 means that all four are taken. Only the picture bytes decide, so a
// place holding just a caption counts as free.
int64_t firstFreePlace(const CCueList_CueInfo& info)
{
    for (size_t k = 0; k < 4; ++k)
        if ((info.*kCuePhotoSlots[k].picture).bytes().isEmpty())
            return int64_t(k + 1);
    return 0;
}

// The cue's record as the show holds it now: the list's copies may predate
// an earlier step, and writing one back would undo that step's photos. A
// cue not documented yet has no row: the list's new record is all there is.
std::shared_ptr<CCueList_CueInfo> stored(const std::shared_ptr<CCueList_CueInfo>& selected)
{
    // Without a database there is nothing to read again, so the list's own object is used.
    if (!selected || !selected->Database())
        return selected;
    auto fresh = std::make_shared<CCueList_CueInfo>(selected->GetUUID(), selected->Database(), CCueList_CueInfo::kTableName);
    return fresh->Error() ? selected : fresh;
}

} // namespace

// selectedCues() reads mView, so mView must stay declared before mCues.
CueListPhotoTarget::CueListPhotoTarget(cntCueList& view) : mView(view), mCues(selectedCues()) {}

QStringList CueListPhotoTarget::selectedCues() const
{
    QStringList cues;
    // A cue is named by sequence, number and part, such as "2/12.5/0". The order counts too: the
    // same cues in another order no longer equal mCues.
    for (const auto& info : mView.GetSelectedCueInfoObjects())
        if (info)
            cues << info->SequenceID + QLatin1Char('/') + info->CueNumber + QLatin1Char('/') + info->Part;
    return cues;
}

bool CueListPhotoTarget::severalSelected() const { return mView.GetSelectedCueInfoObjects().size() > 1; }

std::shared_ptr<CCueList_CueInfo> CueListPhotoTarget::GetFirstCurrentInfoObject() const
{
    if (!stillSelected())
        return nullptr;
    // With several cues selected the list keeps their records without photos.
    return severalSelected() ? stored(mView.GetFirstCurrentInfoObject()) : mView.GetFirstCurrentInfoObject();
}

int64_t CueListPhotoTarget::AddPhoto(const FwPicture& picture, const QString& caption, const QString& vectorData, bool scale)
{
    if (!stillSelected())
        return 0;
    if (!severalSelected())
        return mView.AddPhoto(picture, caption, vectorData, scale);
    mAdd = true;
    mPicture = picture;
    mCaption = caption;
    mVector = vectorData;
    // The 1 only says that at least one cue has room. It is not the place that will be used, which
    // the dispatch picks for each cue.
    for (const auto& selected : mView.GetSelectedCueInfoObjects())
        if (const auto info = stored(selected); info && firstFreePlace(*info) > 0)
            return 1;
    return 0;
}

void CueListPhotoTarget::SetPhotoData_Photo(int64_t photoNumber, const QByteArray& jpeg)
{
    if (!stillSelected())
        return;
    if (!severalSelected())
        return mView.SetPhotoData_Photo(photoNumber, jpeg);
    // The place number is not needed here, as the dispatch determines the place; this picture
    // replaces one given to AddPhoto.
    mPicture = FwPicture::fromBytes(jpeg);
}

void CueListPhotoTarget::SetPhotoData_Vector(int64_t photoNumber, const QString& vectorData)
{
    if (!stillSelected())
        return;
    if (!severalSelected())
        return mView.SetPhotoData_Vector(photoNumber, vectorData);
    mVector = vectorData;
}

void CueListPhotoTarget::SetPhotoData_Caption(int64_t photoNumber, const QString& caption)
{
    if (!stillSelected())
        return;
    if (!severalSelected())
        return mView.SetPhotoData_Caption(photoNumber, caption);
    mCaption = caption;
}

void CueListPhotoTarget::UserActionDispatch(const QString& action, const QString& parameter)
{
    if (!stillSelected())
        return;
    if (!severalSelected())
        return mView.UserActionDispatch(action, parameter);
    auto group = std::make_shared<CmdGrpEditCueInfo>(action);
    for (const auto& selected : mView.GetSelectedCueInfoObjects()) {
        const auto info = stored(selected);
        if (!info)
            continue;
        // A new photo goes to place 2 in a cue whose first place is taken and to place 1 in an
        // empty one. Otherwise the parameter names one place for all cues.
        const int64_t place = mAdd ? firstFreePlace(*info) : fw::ValInt(parameter);
        // Skips a cue without a free place and keeps the slot index below within 0 to 3.
        if (place < 1 || place > 4)
            continue;
        const CuePhotoSlot& f = kCuePhotoSlots[size_t(place - 1)];
        // A value that was never set leaves the stored one alone, whereas an empty caption that
        // was set overwrites it.
        if (mPicture)
            (*info).*f.picture = *mPicture;
        if (mCaption)
            (*info).*f.caption = *mCaption;
        if (mVector)
            (*info).*f.vectorData = *mVector;
        if (mAdd)
            (*info).*f.reference = 0;
        auto edit = std::make_shared<CmdEditCueInfo>(*info, &mView);
        edit->SetPhotoNumber(place);
        group->AppendCommand(edit);
    }
    // When no cue could take the photo, no empty group is executed.
    if (group->CommandCount() > 0)
        CommandHistory::ExecuteCommand(group);
}
