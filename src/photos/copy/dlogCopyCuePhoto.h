#pragma once

#include "photos/copy/CPhotoCopyDialogBase.h"

class ICuePhotoTarget;
class QGroupBox;
class QRadioButton;

// "Copy Image" of the cue list: copies a photo of the current cue, another
// cue or a preset into the selected cue, as a new photo or over parts of one
// it has. The dialog stores nothing itself: after OK it fills the cue list's
// photo places and hands the list the action that stores them.
class dlogCopyCuePhoto : public CPhotoCopyDialogBase {
public:
    dlogCopyCuePhoto(CopyPhotoSources sources, ICuePhotoTarget* target, QWidget* parent = nullptr);

    // Prepares the sources, runs the dialog and writes the copy after OK.
    void ShowDialog();
    void UserActionDispatch(const QString& action) override;
    void Action_Confirm();
    void Action_Cancel();

    void Action_SourceCurrentCue();
    void DisplayCurrentCue();
    void Action_SourceCue();
    void Action_SourceChosenPreset();

    void EnableDestinationPhotos();
    void CopyToCue();
    void MergeToCue();

    int64_t CopyDestination() const { return mCopyDestination; }

    QRadioButton* radoSrcCurrentCue = nullptr;
    QGroupBox* grpbDestination = nullptr;

private:
    void setSourceControls(bool cue, bool preset);
    // False, after saying so, when there is no cue to copy into.
    bool haveDestination() const;

    ICuePhotoTarget* mTarget;
    int64_t mCopyDestination = 0;
};
