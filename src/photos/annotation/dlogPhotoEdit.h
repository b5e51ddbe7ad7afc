#pragma once

#include "photos/reference/CReferenceImage.h"
#include "photos/reference/CReferenceImageCache.h"
#include "platform/menus/MenuHandlerTable.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>
#include <memory>

class BoxClass;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;
class QWidget;

// Where a cue, preset or channel photo's edit goes. The opener pins it to the
// photo being edited (its records and slot), so a view that moved on to
// another photo meanwhile never receives the edit. Main thread only.
class IPhotoEditTarget {
public:
    virtual ~IPhotoEditTarget() = default;
    // Stores the edit as one undoable change; false when the show refused it
    // (the editor then stays open with the edit, for Done once the show is free).
    virtual bool SetPhotoData(const QString& vectorData, const QString& caption, int64_t referenceID) = 0;
    // Shows the photo again, after the editor has closed.
    virtual void RefreshPhotoDisplay() {}
};
using PhotoEditTargetPtr = std::shared_ptr<IPhotoEditTarget>;

// What the editor reaches of the open show: its reference images (may be
// null: then none are listed and a photo keeps its stored tie) and the text
// in which the show's editors remember their tool settings from one Done to
// the next (may be null: nothing is remembered).
struct PhotoEditContext {
    CReferenceImageCachePtr ReferenceImages;
    std::shared_ptr<QString> ControlState;
};

// The photo editor: one photo with its drawing on the annotation canvas, the
// tools and style controls beside it, the photo adjustment below, and the
// description. Done hands the drawing text, the description and the reference
// ID to the target pinned at entry (cue, preset or channel photo), or stores
// an edited copy of a reference image through the undo history; Cancel,
// Escape and the close box deliver nothing and forget the tool settings.
// Showing a value in a control never edits the drawing: style boxes act only
// on the user's choice, and "..." (several objects selected) is no channel.
// A new editor is made for each edit, window-modal, shown with open().
// Main thread only.
class dlogPhotoEdit : public QDialog {
    Q_OBJECT

public:
    // Answers false when the show refused the store.
    using Commit = std::function<bool(const QString& vectorData, const QString& caption, int64_t referenceID)>;

    explicit dlogPhotoEdit(QWidget* parent = nullptr, PhotoEditContext context = DefaultContext());

    // The context editors get unless their opener gives one: the open show's,
    // as the main window registers it.
    static PhotoEditContext DefaultContext();
    static void SetDefaultContext(std::function<PhotoEditContext()> provider);

    void EditCuePhoto(const QImage& picture, const QString& vectorData, int64_t referenceID, const QString& channels,
                      const QString& caption, PhotoEditTargetPtr target);
    // The same with a commit function that stores and refreshes itself.
    void EditCuePhoto(const QImage& picture, const QString& vectorData, int64_t referenceID, const QString& channels,
                      const QString& caption, Commit commit);
    void EditPresetPhoto(const QImage& picture, const QString& vectorData, int64_t referenceID, const QString& channels,
                         const QString& caption, PhotoEditTargetPtr target);
    // Edits a copy of the image; Done stores the copy through the undo history.
    void EditReferencePhoto(const CReferenceImagePtr& image);

    void UserActionDispatch(const QString& action);
    void UpdateChannelPopUp();
    void RefreshControlsState();
    void Action_CommitEdits();
    void BuildRefImagePopup(int64_t referenceID);
    void Action_ReferenceImageChange();
    void ShowDimensions();
    void SaveControlsState();
    void RestoreControlState();

    // ---- Handlers
    void ToolButton_Action(QToolButton* button, int64_t mode);
    void bevlClear_Action();
    void pushDone_Action() { UserActionDispatch(QStringLiteral("User Clicked Done")); }
    void pushCancel_Action() { UserActionDispatch(QStringLiteral("User Clicked Cancel")); }
    void cmboBorderWeight_Change();
    void popmFill_Change();
    void cmboArrowSize_Change();
    void bevlArrowStart_Action();
    void bevlArrowEnd_Action();
    void cmboFontSize_Change();
    void bevlAddChannels_Action();
    void popmChannel_Change();
    void bevlMove_Action(int item);
    void chbxGroupByChanID_Action();
    void ForeColorTrigger_MouseDown();
    void FillColorTrigger_MouseDown();
    void slidBrightness_ValueChanged();
    void slidContrast_ValueChanged();
    void ckbxGreyscale_Action();
    void bevlAdjustReset_Action();

    // The canvas's handlers of the Edit menu's select all, copy, paste and
    // deselect all, by item name (the canvas takes their keys itself).
    const MenuHandlerTable& MenuHandlers() const { return mMenuHandlers; }

    QString Channels() const { return mChannelList; }
    int64_t CurrentReferenceImageID() const { return mCurrentReferenceImageID; }
    BoxClass* mainCanvas() const { return mMainCanvas; }
    QLineEdit* editDescription() const { return mEditDescription; }
    QPushButton* pushDone() const { return mPushDone; }
    QPushButton* pushCancel() const { return mPushCancel; }

protected:
    // Closing, by any of Done, Cancel, Escape or the close box, closes the canvas too.
    void done(int result) override;

private:
    void createControls();
    void chooseColour(bool line);
    void loadPhoto(bool preset, const QImage& picture, const QString& vectorData, int64_t referenceID, const QString& channels,
                   const QString& caption, PhotoEditTargetPtr target);
    template <class T>
    T* make(const char* name, QWidget* group, int x, int y, int w, int h);

    PhotoEditContext mContext;
    MenuHandlerTable mMenuHandlers;
    QImage mSourcePicture;
    QString mSourceVectorData;
    QString mChannelList;
    QString mDescrition;
    bool mIsPresetPhoto = false;
    bool mIsReferencePhoto = false;
    CReferenceImagePtr mImageObject;
    int64_t mCurrentReferenceImageID = 0;
    PhotoEditTargetPtr mTarget;

    BoxClass* mMainCanvas = nullptr;
    QToolButton* mBevlSelect = nullptr;
    QToolButton* mBevlLine = nullptr;
    QToolButton* mBevlCircle = nullptr;
    QToolButton* mBevlRect = nullptr;
    QToolButton* mBevlRotate = nullptr;
    QToolButton* mBevlText = nullptr;
    // The seven drawing tools, in mode order from Select.
    std::array<QToolButton*, 7> mToolButtons{};
    QToolButton* mBevlFreeHand = nullptr;
    QToolButton* mBevlMove = nullptr;
    QToolButton* mBevlArrowStart = nullptr;
    QToolButton* mBevlArrowEnd = nullptr;
    QPushButton* mBevlClear = nullptr;
    QPushButton* mPushDone = nullptr;
    QPushButton* mPushCancel = nullptr;
    QPushButton* mBevlAdjustReset = nullptr;
    QPushButton* mBevlAddChannels = nullptr;
    QGroupBox* mGrpbPhotoAdjust = nullptr;
    QGroupBox* mGrpbChannelID = nullptr;
    QSlider* mSlidBrightness = nullptr;
    QSlider* mSlidContrast = nullptr;
    QLabel* mTextBrightness = nullptr;
    QLabel* mTextContrast = nullptr;
    QCheckBox* mCkbxGreyscale = nullptr;
    QCheckBox* mChbxGroupByChanID = nullptr;
    QComboBox* mCmboBorderWeight = nullptr;
    QComboBox* mPopmFill = nullptr;
    QComboBox* mCmboArrowSize = nullptr;
    QComboBox* mCmboFontSize = nullptr;
    QComboBox* mPopmChannel = nullptr;
    QComboBox* mPopmRefImage = nullptr;
    QWidget* mForeColorTrigger = nullptr;
    QWidget* mFillColorTrigger = nullptr;
    QLabel* mLablGroupByChannelID = nullptr;
    QLabel* mLablImageDimensions = nullptr;
    QLabel* mLablRefImage = nullptr;
    QLineEdit* mEditDescription = nullptr;
};
