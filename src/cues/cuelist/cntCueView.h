#pragma once

#include "platform/graphics/FwPicture.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class CCueList_CueInfo;
class ListSheet;
class PhotoDisplayCanvas;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class cntCueList;

// The cue view (page 13): a read-only second presentation of the cue list
// view's cues. Its list shares the cue list view's row store (the same row
// objects, so cells, Auto check states and selection flags are one), and its
// panel shows the last selected cue's documentation, its photos one at a time
// and the running cue's progress. It never writes the show: Auto check boxes
// are handed to the cue list view, which makes them undoable commands.
//
// Main thread only. Operations catch a failure, put "cntCueView.<operation>"
// into its message and raise it again; the resize handlers, the redraws and
// the control handlers let failures pass.
class cntCueView : public QWidget {
    Q_OBJECT

public:
    explicit cntCueView(QWidget* parent = nullptr);
    ~cntCueView() override;

    // The cue list view whose grid this view mirrors; not owned.
    void SetCueList(cntCueList* cueList);

    // Mirrors the grid (rows, column count, widths, headings, tags).
    virtual void InitView();
    // "Cue List Selection Changed", the two photo steps, and the four Auto
    // actions, which go on to the cue list view; other texts are ignored.
    virtual void UserActionDispatch(const QString& action, const QString& parameter);
    // Shows the last selected row's cue; no selected row empties the panel.
    virtual void Action_SelectionChanged();
    // The cue list shown: its name as the title ("No Cue List Selected" for
    // none), the grid mirrored again and no row selected.
    virtual void SetSelectedCueList(const QString& sequenceID);
    QString SelectedCueList() const { return mSelectedCueList; }
    // Deselects every row; as the rows are shared, the cue list view's too.
    virtual void ClearSelection();
    // Shows a record (null: an empty panel) at a photo; 0 asks for the first.
    virtual void DisplayCueInfo(const std::shared_ptr<CCueList_CueInfo>& info, int64_t photoNumber);
    // Shows slot n, limited to the photo count; outside 1-4 or without photos the placeholder.
    virtual void DisplayPhoto(int64_t photoNumber);
    virtual void SetPhotoControlState();
    virtual void Action_DisplayNextPhoto();
    virtual void Action_DisplayPreviousPhoto();
    // Shows the record again at a photo, only when it is the record shown.
    virtual void RefreshCueInfo(const CCueList_CueInfo* info, int64_t photoNumber);
    // Redraws the list with the Auto boxes the cue list grid shows.
    virtual void RefreshGridCueAutoPhotoFlag();
    // The running cue's progress, in ticks, as the cue list view's bar has it.
    virtual void SetCueProgressMaximum(int64_t maximum);
    virtual void SetCueProgressValue(int64_t value);
    virtual void RefreshCueProgress();
    virtual void RefreshListFromParent();

    // The slots holding a photo; photos keep their bytes and are decoded at the canvas's size when shown.
    int64_t PhotoCount() const;
    std::shared_ptr<CCueList_CueInfo> CurrentCueInfo() const { return mCurrentCueInfo; }

    int64_t mCurrentPhotoNumber = 1;

    ListSheet* listViewCueList() const { return mListViewCueList; }
    PhotoDisplayCanvas* photoCanvas() const { return mPhotoCanvas; }
    QGroupBox* grpbCueInfo() const { return mGrpbCueInfo; }
    QProgressBar* progCueTime() const { return mProgCueTime; }
    QPushButton* bevlPhotoPrev() const { return mBevlPhotoPrev; }
    QPushButton* bevlPhotoNext() const { return mBevlPhotoNext; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Fits the photo canvas into the room left of the panel and above the list.
    void Event_Resized();
    void bevlPhotoPrev_Action();
    void bevlPhotoNext_Action();
    void listViewCueList_SelectionChanged();
    void listViewCueList_CellCheckboxChanged(int64_t row, int64_t column);

private:
    struct PhotoSlot {
        FwPicture picture;
        QString caption;
        QString vectorData;
    };
    std::shared_ptr<CCueList_CueInfo> GetInfoObject(const QString& sequenceID, const QString& cueNumber, const QString& part);
    void createControls();
    void layoutControls();
    void showNoPhoto();
    QLabel* label(const char* name) const;
    QSize photoBox() const;

    QPointer<cntCueList> mCueList;
    QString mSelectedCueList;
    std::shared_ptr<CCueList_CueInfo> mCurrentCueInfo;
    std::array<PhotoSlot, 4> mPhotoSlots;

    PhotoDisplayCanvas* mPhotoCanvas = nullptr;
    QGroupBox* mGrpbCueInfo = nullptr;
    QProgressBar* mProgCueTime = nullptr;
    QPushButton* mBevlPhotoPrev = nullptr;
    QPushButton* mBevlPhotoNext = nullptr;
    ListSheet* mListViewCueList = nullptr;
};
