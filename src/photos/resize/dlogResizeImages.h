#pragma once

#include "photos/resize/ResizeImages.h"

#include <QDialog>
#include <functional>
#include <memory>

class KEPopupMenu;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SQLiteDatabase;

// The choice of a resize run: which photos, by how much, and the minimum-size
// rule. OK copies the choice into ResizeImages and builds the run's list; a
// list that cannot be built keeps the dialog open with the message and
// leaves the saved settings as they were. Cancel and the close box change
// nothing. The choice is remembered for the program's run.
class dlogResizeImages : public QDialog {
public:
    struct Context {
        std::shared_ptr<SQLiteDatabase> db;
        // The UUIDs of the view's selected presets or cues.
        std::function<QStringList()> selectedPresets;
        std::function<QStringList()> selectedCues;
    };

    explicit dlogResizeImages(Context context, QWidget* parent = nullptr);

    // Prepares the controls for the kind of photos and shows the dialog
    // modally; true when the user confirmed.
    bool ShowDialog(ResizeImages::eModifyImageType imageType);
    // The preparation of ShowDialog without showing (tests drive the dialog).
    void Prepare(ResizeImages::eModifyImageType imageType);
    bool Confirmed() const { return mDialogConfirmed; }

    void UserActionDispatch(const QString& action);
    void RefreshControls();
    void SetScalePopup(double factor);

private:
    bool SetResizeSettings();

    Context mContext;
    bool mDialogConfirmed = false;
    ResizeImages::eModifyImageType mModifyImageType = ResizeImages::eModifyImageType::PresetImages;

    QComboBox* mPopmScaleBy = nullptr;
    QRadioButton* mRadoCurrentlyViewed = nullptr;
    QRadioButton* mRadoSelected = nullptr;
    QCheckBox* mCkbxSelectedChannels = nullptr;
    QRadioButton* mRadoAll = nullptr;
    QCheckBox* mCkbxAllChannels = nullptr;
    QGroupBox* mGrpbOptions = nullptr;
    QCheckBox* mCkbxDoNotResizeSmallerThan = nullptr;
    QLabel* mLablWidth = nullptr;
    QLineEdit* mTextWidth = nullptr;
    QLabel* mLablHeight = nullptr;
    QLineEdit* mTextHeight = nullptr;
    QPushButton* mPushOK = nullptr;
    QPushButton* mPushCancel = nullptr;
};
