#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class PhotoDisplayCanvas;
class QLabel;
class QPushButton;
class QRadioButton;

// One photo as the fixture zoom shows it; a null picture is an empty slot.
struct FixtureZoomPhoto {
    QImage Picture;
    QString Caption;
    QString VectorData;
};

// What the swap-out view holds of the fixture it shows: the four photo slots
// of the preset and the channel entry's first photo.
struct FixtureZoomPhotos {
    std::array<FixtureZoomPhoto, 4> Preset;
    FixtureZoomPhoto Channel;
};

// The modal "Photo Zoom" dialog of the swap-out view: a preset's photos
// stepped with "<" and ">", or the channel's first photo. A photo number
// handed in is a slot number; stepping goes to the previous or next filled
// slot, and the counter reads the slot's place among the filled ones over
// their count, so an empty slot is never stepped onto. The photos come from
// the source afresh at every display; the dialog changes nothing. Created for
// one use. Main thread only; a failing source passes its exception on.
class dlogPresetDocFixturePhotoZoom : public QDialog {
    Q_OBJECT

public:
    using PhotoSource = std::function<FixtureZoomPhotos()>;

    explicit dlogPresetDocFixturePhotoZoom(PhotoSource source, QWidget* parent = nullptr);

    // Fills the dialog, then shows it modally; returns once it closed.
    void ShowDialog(bool isPreset, int64_t photoNumber);
    // Fills the dialog without showing it.
    void Prepare(bool isPreset, int64_t photoNumber);
    void DrawPhoto(bool isPreset, int64_t photoNumber);
    // Unknown actions are ignored; matching ignores letter case.
    void UserActionDispatch(const QString& action);
    void Action_NextPhoto();
    void Action_PreviousPhoto();
    void Action_ChannelPhoto();
    void Action_PresetPhoto();
    void Action_Done();

    bool IsPresetPhoto() const { return mIsPresetPhoto; }
    int64_t CurrentPhotoNumber() const { return mCurrentPhotoNumber; }
    int64_t NumberOfPhotos() const { return mNumberOfPhotos; }

    PhotoDisplayCanvas* canvPhoto() const { return mCanvPhoto; }
    QPushButton* bevlPrevious() const { return mBevlPrevious; }
    QPushButton* bevlNext() const { return mBevlNext; }
    QLabel* textPhotoNumber() const { return mTextPhotoNumber; }
    QLabel* textDescriptionText() const { return mTextDescriptionText; }
    QRadioButton* radoChannel() const { return mRadoChannel; }
    QRadioButton* radoPreset() const { return mRadoPreset; }
    QPushButton* pushDone() const { return mPushDone; }

private:
    void display(const FixtureZoomPhoto& photo, const QString& numberText);

    PhotoSource mSource;
    bool mIsPresetPhoto = false;
    int64_t mCurrentPhotoNumber = 0;
    int64_t mNumberOfPhotos = 0;
    PhotoDisplayCanvas* mCanvPhoto = nullptr;
    QPushButton* mBevlPrevious = nullptr;
    QLabel* mTextPhotoNumber = nullptr;
    QPushButton* mBevlNext = nullptr;
    QLabel* mTextDescriptionText = nullptr;
    QRadioButton* mRadoChannel = nullptr;
    QRadioButton* mRadoPreset = nullptr;
    QPushButton* mPushDone = nullptr;
};
