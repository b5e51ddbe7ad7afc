#pragma once

#include "photos/reference/CReferenceImageCache.h"
#include "photos/copy/CopyPhotoSourceReads.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class FwUpDownArrows;
class PhotoDisplayCanvas;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SQLiteDatabase;

// "Copy Image": a new reference image made from a photo the show holds, of a
// preset entry, a cue or another reference image. The user steps through the
// chosen item's photos and ticks what the new image receives (picture,
// annotation, description); the preview shows just that. It stores nothing:
// ShowDialog hands the new, unsaved image to the caller.
class dlogCopyReferencePhoto : public QDialog {
public:
    using Slot = CopySlot;

    explicit dlogCopyReferencePhoto(CopyPhotoSources sources, QWidget* parent = nullptr);

    // Prepares the three sources, runs the dialog and answers the new image
    // after OK, null after Cancel.
    CReferenceImagePtr ShowDialog();
    // Where a test works the open dialog; by default it runs modally.
    std::function<void(dlogCopyReferencePhoto&)> mRunModal;

    void UserActionDispatch(const QString& action);
    void Action_Confirm();
    void Action_Cancel();

    void BuildSequencePopup();
    void Action_SourceChosenCue();
    void Action_DisplayCue();
    void Action_DisplayNextCue();
    void Action_DisplayPreviousCue();
    // The documentation of the cue, photos read; null when none is stored.
    std::optional<std::array<Slot, 4>> GetInfoObject(const QString& sequenceID, const QString& cueNumber,
                                                     const QString& part) const;
    void DisplayPhoto(int64_t slot);
    void UpdatePhotoControls();
    void Action_DisplayNextPhoto();
    void Action_DisplayPrevPhoto();
    void Action_DisplayPhoto();

    void BuildPresetPopup();
    void Action_SourceChosenPreset();
    void Action_DisplayChosenPreset();
    void BuildReferencePopUp();
    void Action_SourceChosenReference();
    void Action_DisplayChosenReference();
    CReferenceImagePtr CreateReferenceImage() const;

    const Slot& PhotoSlot(int64_t n) const { return mSlots[size_t(n - 1)]; }
    int64_t NumPhotos() const { return mNumPhotos; }
    int64_t CurrentPhoto() const { return mCurrentPhoto; }
    bool DialogConfirmed() const { return mDialogConfirmed; }

    QGroupBox* grpbSource = nullptr;
    QRadioButton* radoSrcReference = nullptr;
    QComboBox* popmSrcReference = nullptr;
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
    QPushButton* pushOK = nullptr;
    QPushButton* pushCancel = nullptr;

private:
    void setSourceControls(bool reference, bool preset, bool cue);
    void loadSlots(const std::array<Slot, 4>& slots);
    void clearSlots();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CopyPhotoSources mSources;
    std::array<Slot, 4> mSlots;
    int64_t mNumPhotos = 0;
    int64_t mCurrentPhoto = 1;
    bool mCopyPhoto = false;
    bool mCopyDrawing = false;
    bool mCopyCaption = false;
    bool mDialogConfirmed = false;
};
