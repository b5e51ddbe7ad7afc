#pragma once

#include "common/observers/IMessageObserver.h"
#include "photos/reference/CReferenceImage.h"
#include "photos/zoom/IPresetPhotoZoomSource.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class KERadioButton;
class ListSheet;
class PhotoDisplayCanvas;
class QLabel;
class QPushButton;
class WindowSplitter;
class IMessageSubject;

// The preset photo zoom window: one photo of the preset documentation large,
// either a slot of the preset the view shows or a photo of the one channel
// selected in the window's own channel list, with that list (a snapshot of
// the view's channel grid) beside it behind a splitter. Selecting channels
// shows the channel's photo and highlights the selected channels' drawing;
// the console's channel selection is followed while the view follows it.
//
// A photo number handed in is a slot number; "<" and ">" step to the previous
// or next filled slot, so an empty slot is never stepped onto. The view is
// reached through the source lookup afresh at every use; without a view the
// operations that need one do nothing. The window registers with the console
// it is given and removes itself when it closes; it is deleted on close, so a
// holder's QPointer clears itself. Main thread only; a failing step passes its
// exception on, renamed where the operation says so.
class windPresetPhotoZoom : public QWidget, public IMessageObserver {
    Q_OBJECT

public:
    using SourceLookup = std::function<IPresetPhotoZoomSource*()>;

    static constexpr double kCanvasAspect = 1.33263158;
    static constexpr int kDesignWidth = 819;
    static constexpr int kDesignHeight = 486;

    // `console` may be empty (a show without a console model).
    windPresetPhotoZoom(SourceLookup source, std::shared_ptr<IMessageSubject> console, QWidget* parent = nullptr);
    ~windPresetPhotoZoom() override;

    void ShowWindow(bool isPreset, int64_t photoNumber, bool keepBounds);
    // Matching ignores letter case; numbers are read as leading numbers.
    void UserActionDispatch(const QString& action, const QString& parameter);
    void NotificationReceived(const QString& key, const QVariant& value) override;

    void BuildChannelList();
    void DisplayPhoto(bool isPreset, int64_t photoNumber);
    void DrawPhoto(bool isPreset, int64_t photoNumber);
    void UpdatePhotoDisplay(bool isPreset, int64_t photoNumber);
    void UpdatePhotoDisplay_NoImage();
    void CopySelectionBackToChannelGrid();

    // The canvas's size for the room left of the splitter and above the buttons.
    static QSize CanvasFit(int availableWidth, int availableHeight);

    bool IsPresetPhoto() const { return mIsPresetPhoto; }
    int64_t CurrentPhotoNumber() const { return currentPhotoNumber; }
    int64_t CurrentChannelPhotoNumber() const { return currentChannelPhotoNumber; }
    int64_t NumberOfPhotos() const { return numberOfPhotos; }
    int64_t NumberOfChannelPhotos() const { return numberOfChannelPhotos; }

    PhotoDisplayCanvas* canvPhoto() const { return mCanvPhoto; }
    QPushButton* bevlPrevious() const { return mBevlPrevious; }
    QPushButton* bevlNext() const { return mBevlNext; }
    QLabel* textPhotoNumber() const { return mTextPhotoNumber; }
    QLabel* textDescriptionText() const { return mTextDescriptionText; }
    KERadioButton* radoChannelImage() const { return mRadoChannelImage; }
    KERadioButton* radoPresetImage() const { return mRadoPresetImage; }
    WindowSplitter* spltHoriz() const { return mSpltHoriz; }
    ListSheet* listZoomChannels() const { return mListZoomChannels; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct ChannelPhoto {
        QByteArray Picture;
        QString Caption;
        QString VectorData;
        int64_t ReferenceID = 0;
    };

    IPresetPhotoZoomSource* source() const { return mSource ? mSource() : nullptr; }
    void layoutControls();
    void fitCanvas();
    void RefreshPhoto();
    void SetPhotoControlState();
    void SaveWindowState();
    void detach();
    bool presetFilled(int64_t slot) const;
    bool channelFilled(int64_t slot) const;

    void Action_Done();
    void Action_SetToChannelImage();
    void Action_SetToPresetImage();
    void Action_SetChannelPhotoMode();
    void Action_SetPresetPhotoMode();
    void Action_DisplayNextPresetImage();
    void Action_DisplayPreviousPresetImage();
    void Action_ChannelSelectionChanged();
    void Action_SelectFirstChannel();
    void Action_SelectNextChannel();
    void Action_SelectLastChannel();
    void Action_SelectPreviousChannel();
    void Action_DeselectAllChannels();
    void Action_SelectChannelFixture(int64_t channel, int64_t fixture);
    void Action_SelectChannelList(const QString& list);

    SourceLookup mSource;
    std::weak_ptr<IMessageSubject> mConsole;
    bool mDetached = false;

    int64_t currentPhotoNumber = 0;
    int64_t numberOfPhotos = 0;
    bool mIsPresetPhoto = false;
    int64_t currentChannelPhotoNumber = 0;
    int64_t numberOfChannelPhotos = 0;
    std::array<ChannelPhoto, 4> mChannel;
    // The preset slots as last counted, for stepping between filled slots.
    std::array<bool, 4> mPresetFilled{};
    QImage mCurrentPhoto;
    QString mCurrentVectorData;
    CReferenceImagePtr mCurrentReferenceObject;
    QImage mNoImage;
    // Distance of the splitter's left edge from the window's right edge.
    int mSplitterFromRight = 0;

    PhotoDisplayCanvas* mCanvPhoto = nullptr;
    QPushButton* mBevlPrevious = nullptr;
    QPushButton* mBevlNext = nullptr;
    QLabel* mTextPhotoNumber = nullptr;
    QLabel* mStaticText2 = nullptr;
    QPushButton* mPushDone = nullptr;
    QLabel* mTextDescriptionText = nullptr;
    KERadioButton* mRadoChannelImage = nullptr;
    KERadioButton* mRadoPresetImage = nullptr;
    WindowSplitter* mSpltHoriz = nullptr;
    ListSheet* mListZoomChannels = nullptr;
};
