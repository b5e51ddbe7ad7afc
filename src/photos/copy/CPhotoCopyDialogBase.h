#pragma once

#include "photos/copy/CopyPhotoSourceReads.h"
#include "photos/copy/IPhotoSlotTarget.h"

#include <QByteArray>
#include <QDialog>
#include <QRect>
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
class QRadioButton;

// What both photo copy dialogs share: the staged photos of one source and
// their preview, the cue and chosen-preset sources, the Add New and Photo 1
// to 4 choices and the OK and Cancel buttons, built at the same places in
// both. A dialog adds its own sources and destinations around them.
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

    QGroupBox* grpbSource = nullptr;
    QRadioButton* radoSrcChosenPreset = nullptr;
    QComboBox* popmSrcPreset = nullptr;
    QRadioButton* radoSrcCue = nullptr;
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
    QRadioButton* radoDstAddNew = nullptr;
    QRadioButton* radoDstPhoto[4] = {};
    QPushButton* pushOK = nullptr;
    QPushButton* pushCancel = nullptr;

protected:
    CPhotoCopyDialogBase(CopyPhotoSources sources, QWidget* parent);

    // A control of the dialog placed at `at` in dialog coordinates, inside
    // `parent`, whose own top left corner is `origin`.
    template <class W>
    static W* placed(QWidget* parent, const char* name, const QString& text, QPoint origin, QRect at);

    // The "Source" box, `height` tall, with its first choice (the current
    // cue or preset, selected) and the chosen-preset choice with its popup;
    // the first choice is returned. A dialog adds its own choices below them.
    QRadioButton* buildSourceBox(int height, const char* currentName, const QString& currentText);
    // The cue choice in row `top` of the source box, its field and arrows
    // beside it and the sequence popup on the row below.
    void buildCueSource(int top);
    // The "Copy" box at its place in the dialog, with the preview and the
    // three part choices laid out inside it as both dialogs have them.
    void buildCopyBox(QRect at);
    // "Add New" (selected) at `addNew` and "Photo 1" to "Photo 4" (disabled)
    // in the rows below it, `photoWidth` wide, inside `box`.
    void buildPhotoChoices(QWidget* box, QPoint origin, QRect addNew, int photoWidth);
    // OK and Cancel, created at their layout places and then exchanged so
    // that OK stands left of Cancel.
    void buildButtons();
    // A radio button's action goes out only for the button that became
    // selected, never for the one that lost it.
    void sendWhenSelected(QRadioButton* button, const QString& action);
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

    static QPushButton* plainButton(QWidget* parent, const char* name, const QString& text, QRect at);
    static void setControlText(QWidget* control, const QString& text);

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

template <class W>
W* CPhotoCopyDialogBase::placed(QWidget* parent, const char* name, const QString& text, QPoint origin, QRect at)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    setControlText(w, text);
    w->setGeometry(at.translated(-origin));
    return w;
}
