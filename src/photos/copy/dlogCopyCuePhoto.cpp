/*
 * Moves one photo's ticked parts into the selected cue, taking them from that cue, another cue or
 * a preset. Selecting a source sends an action string to UserActionDispatch, whose handler enables
 * the fields that source needs and stages four photos in the base class. ShowDialog stages the
 * selected cue first, runs the dialog, and writes only when mDialogConfirmed is set afterwards.
 * The destination is carried across the closing dialog in mCopyDestination.
 */
#include "photos/copy/dlogCopyCuePhoto.h"

#include "photos/copy/ICuePhotoTarget.h"
#include "platform/widgets/FwUpDownArrows.h"
#include "platform/prompts/Prompts.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/cues/CuePhotoSlots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A radio button and its branch in UserActionDispatch meet only through equal text, so both must
// use the same constant.
const QString kSelectedSourceCurrentCue = QStringLiteral("Selected Source Current Cue");
const QString kSelectedSourcePreset = QStringLiteral("Selected Source Chosen Preset");
const QString kSelectedSourceCue = QStringLiteral("Selected Source Cue");
const QString kDialogConfirmed = QStringLiteral("Dialog Confirmed");
const QString kDialogCancelled = QStringLiteral("Dialog Cancelled");

} // namespace

dlogCopyCuePhoto::dlogCopyCuePhoto(CopyPhotoSources sources, ICuePhotoTarget* target, QWidget* parent)
    : CPhotoCopyDialogBase(std::move(sources), parent), mTarget(target)
{
    setObjectName(QStringLiteral("dlogCopyCuePhoto"));
    setWindowTitle(QStringLiteral("Copy Image"));

    radoSrcCurrentCue = buildSourceBox(405, "radoSrcCurrentCue", QStringLiteral("Current Cue"));
    buildCueSource(104);

    buildCopyBox(QRect(325, 14, 265, 405));

    grpbDestination = new QGroupBox(QStringLiteral("Cue Image Destination"), this);
    grpbDestination->setObjectName(QStringLiteral("grpbDestination"));
    grpbDestination->setGeometry(602, 14, 221, 405);
    // The point repeats the group box's top left corner because the rectangle is in dialog
    // coordinates; move the box and both must follow.
    buildPhotoChoices(grpbDestination, QPoint(602, 14), QRect(612, 38, 198, 20), 100);

    buildButtons();

    sendWhenSelected(radoSrcCurrentCue, kSelectedSourceCurrentCue);
    sendWhenSelected(radoSrcChosenPreset, kSelectedSourcePreset);
    sendWhenSelected(radoSrcCue, kSelectedSourceCue);
    connectSharedControls();
}

void dlogCopyCuePhoto::ShowDialog()
{
    BuildSequencePopup();
    BuildPresetPopup();
    // Called directly, so a source is staged and mCopySourceText is set even when the user never
    // clicks a source button.
    Action_SourceCurrentCue();
    EnableDestinationPhotos();
    runModal();
    if (!mDialogConfirmed)
        return;
    // 0 stands for a new photo, 1 to 4 for merging into that place.
    if (mCopyDestination == 0)
        CopyToCue();
    else
        MergeToCue();
}

void dlogCopyCuePhoto::UserActionDispatch(const QString& action)
{
    if (action == kDialogConfirmed)
        Action_Confirm();
    else if (action == kDialogCancelled)
        Action_Cancel();
    else if (action == kSelectedSourceCurrentCue)
        Action_SourceCurrentCue();
    else if (action == kSelectedSourcePreset)
        Action_SourceChosenPreset();
    else if (action == kSelectedSourceCue)
        Action_SourceCue();
    else
        dispatch(action);
}

void dlogCopyCuePhoto::Action_Confirm()
{
    confirmChoices();
    // Places count from 1: with radoDstPhoto[2] checked the result is 3. With nothing checked the
    // member keeps its value, initially 0, which means add.
    if (radoDstAddNew->isChecked())
        mCopyDestination = 0;
    else
        for (int k = 0; k < 4; ++k)
            if (radoDstPhoto[k]->isChecked()) {
                mCopyDestination = k + 1;
                break;
            }
    done(QDialog::Accepted);
}

void dlogCopyCuePhoto::Action_Cancel() { done(QDialog::Rejected); }

void dlogCopyCuePhoto::setSourceControls(bool cue, bool preset)
{
    textSrcCue->setEnabled(cue);
    updnCue->setEnabled(cue);
    popmSrcSequence->setEnabled(cue);
    popmSrcPreset->setEnabled(preset);
    for (QCheckBox* box : {ckbxDataPhoto, ckbxDataDrawing, ckbxDataDescription})
        box->setEnabled(true);
}

void dlogCopyCuePhoto::Action_SourceCurrentCue()
{
    setSourceControls(false, false);
    mCopySourceText = QStringLiteral("Cue");
    DisplayCurrentCue();
}

void dlogCopyCuePhoto::DisplayCurrentCue()
{
    const std::shared_ptr<CCueList_CueInfo> info = mTarget ? mTarget->GetFirstCurrentInfoObject() : nullptr;
    if (!info) {
        stageNothing();
        return;
    }
    std::array<Staged, 4> photos;
    for (size_t k = 0; k < 4; ++k) {
        const CuePhotoSlot& place = kCuePhotoSlots[k];
        // The order is bytes, drawing, caption. The last two are both strings, so swapping them
        // would still compile and mix up the data.
        photos[k] = {((*info).*place.picture).bytes(), (*info).*place.vectorData, (*info).*place.caption};
    }
    // The second argument carries channel notes in the preset dialog; a cue has none to pass.
    stage(photos, QString());
}

void dlogCopyCuePhoto::Action_SourceCue()
{
    setSourceControls(true, false);
    mCopySourceText = QStringLiteral("Cue");
    // Qt ignores setFocus on a disabled widget, so the field has to be enabled first.
    textSrcCue->setFocus();
    Action_DisplayCue();
}

void dlogCopyCuePhoto::Action_SourceChosenPreset()
{
    setSourceControls(false, true);
    mCopySourceText = QStringLiteral("Preset");
    Action_DisplayChosenPreset();
}

void dlogCopyCuePhoto::EnableDestinationPhotos()
{
    const std::shared_ptr<CCueList_CueInfo> info = mTarget ? mTarget->GetFirstCurrentInfoObject() : nullptr;
    for (size_t k = 0; k < 4; ++k) {
        if (!info)
            radoDstPhoto[k]->setEnabled(false);
        else if (!((*info).*kCuePhotoSlots[k].picture).bytes().isEmpty())
            radoDstPhoto[k]->setEnabled(true);
    }
}

bool dlogCopyCuePhoto::haveDestination() const
{
    // With no cue to copy into (none selected, or the dialog's cues no longer
    // selected) the copy stops: nothing is stored and nothing is said.
    return mTarget && mTarget->GetFirstCurrentInfoObject();
}

void dlogCopyCuePhoto::CopyToCue()
{
    // A new place needs picture bytes; a drawing or description alone is not added.
    if (chosenParts().photo.isEmpty())
        return;
    if (!haveDestination())
        return;
    // With a preset as source the action reads "Copy Preset Image To Cue".
    addChosenTo(*mTarget, QStringLiteral("Copy ") + mCopySourceText + QStringLiteral(" Image To Cue"),
                QStringLiteral("You can not add any more Cue photos to this Cue."));
}

void dlogCopyCuePhoto::MergeToCue()
{
    // ShowDialog sends 0 to CopyToCue, but this method is public and checks the range itself.
    const int64_t d = mCopyDestination;
    // With no photo on show the ticked parts are empty: a drawing or caption
    // is cleared, the photo itself is kept.
    if (d < 1 || d > 4)
        return;
    if (!haveDestination())
        return;
    mergeChosenInto(*mTarget, d, QStringLiteral("Copy ") + mCopySourceText + QStringLiteral(" Image To Cue"));
}
