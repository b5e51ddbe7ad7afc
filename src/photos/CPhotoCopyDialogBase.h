#pragma once

#include "photos/CopyPhotoSourceReads.h"
#include "photos/IPhotoSlotTarget.h"

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CCueList_CueInfo;
class FwUpDownArrows;
class PhotoDisplayCanvas;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What both photo copy dialogs share: the staged photos of one source and
// their preview, the cue and chosen-preset sources, and the OK and Cancel
// buttons. A dialog adds its own sources and destinations around it.
class CPhotoCopyDialogBase : public QDialog {
public:
    // The photos of the source, by place 1 to 4; an empty picture is an
    // empty place. The bytes stay as the show holds them: a copy is never
    // re-encoded.
    using Staged = CopySlot;

    // Where a test works the open dialog; by default it runs modally.
    std::function<void(CPhotoCopyDialogBase&)> mRunModal;

    // Every control event arrives here as its action string.
    virtual void UserActionDispatch(const QString& action) { dispatch(action); }

    void DisplayPhoto(int64_t n);
    void UpdatePhotoControls();
    void Action_DisplayNextPhoto();
    void Action_DisplayPrevPhoto();
    void Action_DisplayPhoto();

    // The documentation of one cue part; null when the show holds none. An
    // empty part is the cue itself, kept as "0" by a grandMA2 show.
    std::shared_ptr<CCueList_CueInfo> GetInfoObject(const QString& sequence, const QString& cueNumber, const QString& part) const;
    void BuildSequencePopup();
    void BuildPresetPopup();
    void Action_DisplayCue();
    void Action_DisplayNextCue();
    void Action_DisplayPreviousCue();
    void Action_DisplayChosenPreset();

    // The step targets among the tracked cue numbers; 0 is no step.
    static double FindNextCue(const std::vector<double>& cues, double current);
    static double FindPreviousCue(const std::vector<double>& cues, double current);

    const Staged& StagedPhoto(int64_t n) const { return mStaged[size_t(n - 1)]; }
    const QString& Notes() const { return mNotes; }
    int64_t NumPhotos() const { return mNumPhotos; }
    int64_t CurrentPhoto() const { return mCurrentPhoto; }
    bool DialogConfirmed() const { return mDialogConfirmed; }
    const QString& CopySourceText() const { return mCopySourceText; }

    QComboBox* popmSrcPreset = nullptr;
    QLineEdit* textSrcCue = nullptr;
    FwUpDownArrows* updnCue = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* popmSrcSequence = nullptr;
    QGroupBox* grpbCopy = nullptr;
    PhotoDisplayCanvas* canvPhoto = nullptr;
    QPushButton* bevlPrev = nullptr;
    QPushButton* bevlNext = nullptr;
    QLabel* lablCount = nullptr;
    QLabel* lablDescription = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QCheckBox* ckbxDataPhoto = nullptr;
    QCheckBox* ckbxDataDrawing = nullptr;
    QCheckBox* ckbxDataDescription = nullptr;
    QPushButton* pushOK = nullptr;
    QPushButton* pushCancel = nullptr;

protected:
    CPhotoCopyDialogBase(CopyPhotoSources sources, QWidget* parent);

    // The "Copy" box at its place in the dialog, with the preview and the
    // three part choices laid out inside it as both dialogs have them.
    void buildCopyBox(QRect at);
    // OK and Cancel, created at their layout places and then exchanged so
    // that OK stands left of Cancel.
    void buildButtons(QRect ok, QRect cancel);
    // The event wiring both dialogs share; the action strings are the same.
    void connectSharedControls();
    void dispatch(const QString& action);

    // Fills the whole staged set and shows its lowest filled place.
    void stage(const std::array<Staged, 4>& photos, const QString& notes);
    void stageNothing();
    void runModal();
    void confirmChoices();

    // The chosen parts of the photo on show; empty parts for what is not
    // ticked and for no photo on show.
    Staged chosenParts() const;
    // Add New: the ticked parts of the photo on show into the target's first
    // free place, then the target's action with that place; `full` is said
    // when no place is free.
    void addChosenTo(IPhotoSlotTarget& target, const QString& action, const QString& full);
    // Merge: the ticked parts into place `photoNumber`, never an empty picture
    // over the place's photo (a drawing may be cleared on purpose).
    void mergeChosenInto(IPhotoSlotTarget& target, int64_t photoNumber, const QString& action);

    void keyPressEvent(QKeyEvent* event) override;

    static QPushButton* plainButton(QWidget* parent, const char* name, const QString& text, QRect at);

    CopyPhotoSources mSources;
    std::array<Staged, 4> mStaged;
    QString mNotes;
    int64_t mNumPhotos = 0;
    int64_t mCurrentPhoto = 0;
    bool mDialogConfirmed = false;
    bool mCopyPhoto = false;
    bool mCopyDrawing = false;
    bool mCopyCaption = false;
    QString mCopySourceText;

private:
    int64_t filledAbove(int64_t n) const;
    int64_t filledBelow(int64_t n) const;
    void stepCue(double target);
};
