#pragma once

#include "photos/copy/CPhotoCopyDialogBase.h"

class IPresetPhotoTarget;
class QGroupBox;
class QRadioButton;

// "Copy Image/Info" of the preset documentation: copies a photo of the
// current preset, another preset, a channel, a fixture or a cue into the
// current preset, as a new photo or over parts of one it has. The dialog
// stores nothing itself: after OK it fills the view's photo places and hands
// the view the action that stores them.
class dlogCopyPhoto : public CPhotoCopyDialogBase {
public:
    dlogCopyPhoto(CopyPhotoSources sources, IPresetPhotoTarget* target, QWidget* parent = nullptr);

    // Prepares the sources, selects the destination of the view's photo mode
    // (the preset's photos when true), runs the dialog and writes the copy
    // after OK.
    void ShowDialog(bool toPreset);
    void UserActionDispatch(const QString& action) override;
    void Action_Confirm();
    void Action_Cancel();

    void Action_SourcePreset();
    void DisplayCurrentPreset();
    void Action_SourceChosenPreset();
    void Action_SourceChannel();
    void Action_SourceFixture();
    void Action_DisplayChannel();
    void Action_DisplayFixture();
    void Action_SourceCue();

    void Action_DestinationPreset();
    void Action_DestinationChannels();
    void EnableDestinationPhotos();
    void CopyToPreset();
    void MergeToPreset();
    // The notes and the photo on show into every selected channel entry, the
    // photo into each entry's first free place (an entry without one keeps its
    // photos); one undoable step for all of them.
    void CopyToChannels();

    int64_t CopyDestination() const { return mCopyDestination; }
    int64_t CopyDestinationPhotoNumber() const { return mCopyDestinationPhotoNumber; }
    bool CopyNotes() const { return mCopyNotes; }

    QRadioButton* radoSrcPreset = nullptr;
    QRadioButton* radoSrcChannel = nullptr;
    QLineEdit* textSrcChannel = nullptr;
    QRadioButton* radoSrcFixture = nullptr;
    QLineEdit* textSrcFixture = nullptr;
    QCheckBox* ckbxDataNotes = nullptr;
    QGroupBox* grpbDestination = nullptr;
    QRadioButton* radoDstPreset = nullptr;
    QRadioButton* radoDstChannels = nullptr;
    QGroupBox* GroupBox1 = nullptr;

private:
    enum class Source { Preset, ChosenPreset, Channel, Fixture, Cue };
    void setSourceControls(Source source);
    // Stages the first listed entry whose cell in `column` is `number`
    // exactly; nothing staged when none is.
    void displayListed(const QString& number, int64_t column);
    // False, after saying so, when no preset is on show to copy into.
    bool haveDestination() const;

    IPresetPhotoTarget* mTarget;
    bool mCopyNotes = false;
    int64_t mCopyDestination = 0;
    int64_t mCopyDestinationPhotoNumber = 0;
};
