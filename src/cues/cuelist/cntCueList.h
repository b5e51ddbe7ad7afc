#pragma once

#include "platform/graphics/FwPicture.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CCueList_Cue;
class KEComboBox;
class PhotoDisplayCanvas;
class QGroupBox;
class QLineEdit;
class QMimeData;
class QPlainTextEdit;
class QPushButton;
class WindowSplitter;
class CCueList_CueInfo;
class ICueListHost;
class ListSheet;
class QLabel;
class QProgressBar;
class QTimer;

// The cue list view (page 4): one cue list (sequence) of the open show in the
// grid listCueList, a row per cue or cue part, each tagged "cue,part" from its
// CueList row. Everything that drives it (its controls, the main window, remote
// inputs, scripts) goes through UserActionDispatch; rows are found by their
// tags, never by cells, so any column choice works.
//
// Main thread only. Operations catch a failure, put "cntCueList.<operation>"
// into its message and raise it again; the dispatcher names the action and
// its parameter. While no show is open (no host) reaching the show raises the
// nil-object exception.
class cntCueList : public QWidget {
    friend struct cntCueListActions;

public:
    // Reads the open show's console data format afresh at every call.
    using FormatSource = std::function<int64_t()>;

    explicit cntCueList(QWidget* parent = nullptr);
    ~cntCueList() override;
    void SetConsoleDataFormatSource(FormatSource source) { mFormatSource = std::move(source); }
    // The open show's main window; null while no show is open. Not owned.
    void SetHost(ICueListHost* host) { mHost = host; }
    ICueListHost* Host() const { return mHost; }
    // Prepares the view for a show just created or opened.
    virtual void InitView();
    // The view's own string commands; the parameter is empty unless the
    // action names one.
    virtual void UserActionDispatch(const QString& action, const QString& parameter);
    // The dispatcher's action strings, in the order they are tested.
    static QStringList ActionStrings();
    virtual bool GetHideCueParts() const { return mHideCueParts; }
    virtual bool GetHidePhotoDrawing() const { return mHidePhotoDrawing; }
    virtual bool DoesCueListGridHaveFocus() const { return mGridCueListHasFocus; }
    // Every cue-list column property with its width when the view is created,
    // in the column keys' order.
    static const QList<QPair<QString, int>>& DefaultColumnWidths();
    // The heading of a column key's column for the show's console; a text
    // outside the key set comes back as passed, without reading the show.
    QString GetConsoleSpecificColumnName(const QString& key) const;
    // The consoles whose data fill a column key's column ("EOS/MA3", "ALL");
    // empty for a text outside the key set.
    QString GetConsoleSpecificColumnType(const QString& key) const;
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}

    // ---- Columns ----
    // Reads a stored column list: every key hidden, then each field equal to
    // a key (ignoring case, not trimmed) takes the next position; a key named
    // again keeps its first place. The grid changes at the next SetNumColumns.
    virtual void SetCurrentColumnsFromString(const QString& columns);
    // The layout used when no column list is stored.
    virtual void SetDefaultColumns();
    // Builds the grid's columns from the positions: heading, tag, cell kind
    // and width; defaultWidths first writes each shown key's default width
    // into its width property. A position outside the grid becomes -1.
    virtual void SetNumColumns(bool defaultWidths);
    // The grid's column tags in grid order, joined by ",".
    virtual QString GetListColumnsAsString() const;
    // Restores the stored column list (or the default layout) and hands the
    // stored widths text to the grid; no column is built here.
    virtual void OpenColumns();
    // Stores the column list and widths for the next start.
    virtual void CloseColumns();

    // The position property CueListColumn_<property> and the width property
    // CueListColumn_<property>_Width; an unknown name reads -1 and writes nothing.
    int64_t CueListColumn(const QString& property) const;
    void SetCueListColumn(const QString& property, int64_t position);
    int64_t CueListColumnWidth(const QString& property) const;
    void SetCueListColumnWidth(const QString& property, int64_t width);

    // ---- Grid filling ----
    // Shows one sequence: its CueList rows (only the main rows while parts are
    // hidden), its name as the title and in mSelectedCueList; a sequence
    // without rows leaves an empty grid, "No Cue List Selected" and an empty
    // mSelectedCueList. The documentation of the list shown before is let go first.
    virtual void UpdateCueList(const QString& sequenceID);
    // One grid row per CueList row of `rows` (read from its current row to its
    // end), tagged "cue,part", with the displayed columns filled. Null: an empty grid.
    virtual void PopulateListSheet(const std::shared_ptr<class RecordSet>& rows);

    // ---- Selection by cue number ----
    // Selects the row of a cue named "12.5" or "2.12.5" (list 2, switched to
    // when another list is shown), in both grids; `timer` starts the cue's
    // running-cue timer first.
    virtual void Action_SelectCue(const QString& cueText, bool timer);
    // As Action_SelectCue for "2\12.5" and "2.12.5"; a list that is not shown
    // is switched to only with `switchList`, else nothing happens.
    virtual void Action_SelectCueListCue(const QString& cueText, bool timer, bool switchList);
    // The channels on in the current cue, from the tracked cue data: "101,12,7/305"
    // (channel, or channel "/" fixture); empty without a current cue or data.
    virtual QString GetChannelsOnInCue() const;

    // ---- Row navigation ----
    virtual void Action_SelectFirstCue();
    virtual void Action_SelectLastCue();
    // The row below the last selected row; nothing at the end or with no selection.
    virtual void Action_SelectNextCueRow();
    // The row above the first selected row; nothing at the top or with no selection.
    virtual void Action_SelectPreviousCueRow();
    // The first row below the last selected one whose cue number is greater.
    virtual void Action_SelectNextCue();
    // The nearest main row (part "0" or empty) above the last selected row
    // whose cue number is smaller, compared by numeric value.
    virtual void Action_SelectPreviousCue();
    // Whether the last selected row is the grid's last row (true for an empty grid).
    virtual bool IsLastCueRowSelected();
    // The CueList record of the last selected row; null when none. Eos and
    // grandMA2 shows match the part too (an empty part matches a stored NULL).
    virtual std::unique_ptr<CCueList_Cue> GetSelectedCue();

    // ---- Cue documentation, photos and the running-cue timer ----
    // The cue documentation code completes these; the bodies here are what a
    // view without that part does.
    virtual std::shared_ptr<CCueList_CueInfo> GetInfoObject(const QString& sequenceID, const QString& cueNumber,
                                                            const QString& part);
    // Fills the panel from the held records: none empties the fields and
    // photos, one shows its cue and photo 1, several leave the fields empty
    // for a shared edit and lock the photo buttons.
    virtual void DisplayCueInfo();
    // Empties the fields and locks the panel (a cue list was loaded).
    virtual void DisableCueInfo();
    // Unlocks fields and labels for one cue; the photo buttons follow its photos.
    virtual void EnableCueInfo();
    // Unlocks fields and labels for several cues and locks every photo button.
    virtual void EnableCueInfoMultiple();
    // Refills the set combo box's list from the window's set list.
    virtual void BuildSceneComboBox();
    // The placeholder picture in the photo display; no slot or label changes.
    virtual void DIsplayNoPhoto();
    // The documentation of a cue was removed (the undo of the edit that made
    // it): a selected row of that cue shows the panel empty again, and the
    // held record of that cue is empty again, so what is typed next is stored.
    virtual void RefreshCueInfoNoInfo(const QString& sequenceID, const QString& cueNumber, const QString& part);
    // The panel's fields, photos and labels empty for the rows selected now:
    // after an undo over several cues no cue holds what the fields showed.
    void ShowNoCueInfo();
    // Store a field of the panel into every selected cue whose value differs
    // (letter case ignored), as one undoable group. With several cues selected
    // a field the user has not edited since the panel was filled is not
    // applied, so leaving an empty field never blanks the cues.
    virtual void Action_SaveCueSet();
    virtual void Action_SaveCueNotes();
    virtual void Action_SaveCueScene();
    virtual void Action_SaveCueActNumber();
    virtual void Action_SaveCueSceneNumber();
    // Shows a cue's documentation again in the first grid row of its cue and
    // part (the record's own keys; without a record the three texts, and its
    // cells are emptied): the two icons and the five documentation columns.
    // Another sequence than the one shown changes nothing.
    virtual void RefreshListCueInfo(const CCueList_CueInfo* info, const QString& sequenceID, const QString& cueNumber,
                                    const QString& part);
    // Reloads the current records from the show and shows them again.
    virtual void RefreshCurrentCueInfo(int64_t photoNumber);
    // A cue record as a step left it: the held record of its UUID becomes a
    // copy of it, the panel shows it when it is the only one held, and the
    // window's cue view is handed it. Nothing for null.
    virtual void RefreshCueInfo(const CCueList_CueInfo* info, int64_t photoNumber);
    // Hands a written cue record to the window's cue view, which shows it
    // again when it shows that record, whatever this view has selected.
    virtual void RefreshCueViewInfo(const CCueList_CueInfo* info, int64_t photoNumber);
    // The first held record, or null.
    virtual std::shared_ptr<CCueList_CueInfo> GetFirstCurrentInfoObject() const;
    // Copies of the held records: a worker or another view never shares the view's own.
    // With several cues held the copies carry no photos (mPhotosLeftStored).
    virtual std::vector<std::shared_ptr<CCueList_CueInfo>> GetSelectedCueInfoObjects() const;
    // Stores a script's record as it is, as one undoable "Script SaveCueInfo"
    // step, also when it equals what is stored; nothing for null.
    virtual void ScriptAction_SaveCueInfo(const std::shared_ptr<CCueList_CueInfo>& info);
    // The one current cue's captions as the slots hold them (the zoom dialog
    // may have changed them), stored as "Edit Cue Photo Description" when
    // they differ; nothing with no or several current cues.
    virtual void Action_SaveCuePhotoCaption();
    // Flag or unflag the selected cues (part rows skipped) for automatic
    // photos, as one undoable step; cues already so make no command.
    virtual void Action_SetSelectionAutoPhoto_True();
    virtual void Action_SetSelectionAutoPhoto_False();
    // The same for the one cue of a row tag "cue,part"; nothing for an empty tag.
    virtual void Action_SetAutoPhoto_True(const QString& rowTag);
    virtual void Action_SetAutoPhoto_False(const QString& rowTag);
    // A cue's stored auto-photo record, or a new unstored one (flag off). An
    // empty part finds a stored part "" or "0".
    virtual std::shared_ptr<class CCueList_AutoPhoto> GetAutoPhotoObject(const QString& sequenceID, const QString& cueNumber,
                                                                         const QString& part);
    // Shows a cue's flag again in its Auto cells: the record's, or cleared
    // without one (the cue is then named by the texts). Another sequence
    // than the one shown changes nothing.
    virtual void RefreshListCueAutoPhotoFlag(const class CCueList_AutoPhoto* record, const QString& sequenceID,
                                             const QString& cueNumber, const QString& part);
    // Asks for an image file and adds it as the next photo, "Add Cue Photo".
    virtual void Action_AddPhoto();
    // A picture or a picture file dropped on the photo: added as the cue's next photo
    // (an empty caption for picture data, the file's name for a file), one undo step.
    // Nothing while the add button is off or all four photos are taken.
    void photoCanvas_DropObject(const QMimeData* data);
    // The local JPEG, PNG or BMP file that a drag carries, or empty text.
    static QString PhotoDropFile(const QMimeData* data);
    // Asks, then removes the photo shown; the later photos move down.
    virtual void Action_RemoveCuePhoto();
    // The remote form: removes the photo shown without asking.
    virtual void Action_RemoveCuePhotoNoConfirm();
    // Asks the camera for a picture while the take button is enabled.
    virtual void Action_TakeCuePhoto();
    // Asks the camera for a photo of a cue flagged for automatic photos.
    virtual void Action_TakeSpecifiedCuePhoto(const QString& sequenceID, const QString& cueNumber);
    // A photo asked for a cue arrives: it goes into the first empty slot of
    // that cue's stored documentation (part "0" on grandMA2) as "Add Auto
    // Captured Cue Photo", whatever cue is shown; nothing for a full cue, no
    // picture, or once the show is closed. A picture the camera already
    // decoded at the show's resolution is stored as it is, not scaled twice.
    // False only when all four slots of the cue are taken.
    virtual bool AddCapturedImageSpecifiedCue(const QImage& picture, const QString& photoName, const QString& sequenceID,
                                              const QString& cueNumber, bool atShowResolution = false);
    // Stores one record's photo change as one undoable step; nothing for null or a number outside 1-4.
    // False when the show refused the store.
    virtual bool SaveCuePhoto_Info(const std::shared_ptr<CCueList_CueInfo>& info, int64_t photoNumber, const QString& actionName);
    // Fill one slot in memory (1-4; others ignored); nothing is stored or drawn.
    virtual void SetPhotoData_Photo(int64_t photoNumber, const QByteArray& jpeg);
    virtual void SetPhotoData_Vector(int64_t photoNumber, const QString& vectorData);
    virtual void SetPhotoData_Caption(int64_t photoNumber, const QString& caption);
    int64_t GetPhotoCountForSelectedCue() const { return PhotoCount(); }
    // The picture of the photo shown; null when none.
    virtual FwPicture GetCurrentPhoto() const;
    // A resized picture for the photo shown, stored as "Resize Cue Photo"; an
    // encoded photo is stored as it is, never encoded a second time.
    void SetResizedCurrentPhotoData(const FwPicture& picture);
    // Step through the cue's photos; no wrap at either end.
    virtual void Action_DisplayNextPhoto();
    virtual void Action_DisplayPreviousPhoto();
    virtual void Action_DisplayPhoto(const QString& photoNumber);
    // Opens the cue photo zoom window (or brings it forward) at the photo shown.
    virtual void ShowCuePhotoZoomWindow();
    // Hands an open zoom window the photo the panel shows; never opens one.
    virtual void UpdateCuePhotoZoomWindow(const QImage& picture, const QString& vectorData, const QString& caption,
                                          int64_t photoNumber, int64_t photoCount);
    virtual void UpdateCuePhotoZoomWindowNoPhoto();
    // Opens the photo editor on the photo shown. Its Done stores into the cue
    // and slot it was opened for, also when another cue is shown by then.
    virtual void Action_EditCuePhoto();
    virtual void Action_CopyCuePhoto();
    // Stores the four slots into the one current cue's record as one undoable
    // step named `actionName`, showing `photoNumber` afterwards. Nothing with
    // no or several current cues (their slots are empty), or a number
    // outside 1-4. False when the show refused the store.
    virtual bool SaveCuePhoto(int64_t photoNumber, const QString& actionName);
    // Puts a photo into the first empty slot (scaled to the show's image
    // resolution with `scale`); the slot number, 0 when all four are taken.
    // The slots change in memory only.
    virtual int64_t AddPhoto(const FwPicture& picture, const QString& caption, const QString& vectorData, bool scale);
    // A picture from a camera or a watched folder: added and stored as
    // "Add Captured Cue Photo"; nothing when the cue is full, and "Can not
    // add a picture to Cue" while the add button is disabled.
    // False only when the photo found no free place (it is not stored).
    virtual bool AddCapturedImage(const QImage& picture, const QString& caption);
    // The photo editor's results for the slot shown, stored as "Edit Cue Photo";
    // false when the show refused the store.
    virtual bool SetCurrentPhotoData(const QString& vectorData, const QString& caption, int64_t referenceID);
    // Shows slot n (limited to the photo count) with its caption, counter and
    // reference marker; outside 1-4 or without photos the placeholder.
    virtual void DisplayPhoto(int64_t photoNumber);
    // The number of slots holding a photo.
    int64_t PhotoCount() const;
    // Shows the modal cue photo zoom dialog at a photo and returns when it closes.
    virtual void ShowCuePhotoZoomDialog(int64_t photoNumber);
    // Switches the annotation drawing of the view's photo display.
    virtual void SetPhotoCanvasAnnotations(bool show);
    // Shows the current photo again at the photo display's size.
    virtual void RefreshPhotoDisplay();
    // Sets the eight photo buttons from the photo count and the photo shown.
    virtual void SetPhotoControlState();
    // Warns when the "Auto" column is hidden or may lie beyond the grid's width.
    virtual void CheckAutoPhotoColumn();
    // Starts the running-cue timer for a cue of the shown list, for the
    // running time its rows give on the show's console; a cue without a row,
    // or a Whole Hog 2 show, leaves the timer as it is. A cue still running
    // with auto photo on has its photo asked for first.
    virtual void TriggerCueTimer(const QString& cueNumber);
    // Resets the timer and runs it for `durationTicks` (sixtieths of a second).
    void StartCueTimer(int64_t durationTicks);
    // The followed cue's time is up: its automatic photo is asked for.
    virtual void CueTimer_Completed();
    // Stops or resumes the timer when `cueNumber` is empty, "0" or the timed
    // cue. A stopped cue keeps its scheduled end: once that has passed it is
    // over, and resume does nothing.
    virtual void CueTimer_Stop(const QString& cueNumber);
    virtual void CueTimer_Resume(const QString& cueNumber);
    // True until the timed cue's end tick has passed, stopped or not.
    bool CueTimer_IsRunning() const;
    QString mCueTimer_CueNumber;
    QString mCueTimer_SequenceID;

    // ---- Events ----
    // A key the grid passes on: "z"/"Z" opens the zoom window while its button
    // is enabled, the space bar takes a photo; true when the key was consumed.
    virtual bool Event_KeyDown(const QString& key);
    // The main window was activated: the photo buttons are set again for the
    // cue shown. With several cues current they stay locked: those cues share
    // no photo places, and an unlocked Add or Take would lose its picture.
    virtual void Event_Activate();
    // Nothing to refresh: the view keeps no list of cue lists.
    virtual void UpdateCueListList() {}
    // An "Auto" check box of the grid changed: the flag of that row's cue, or
    // of every selected cue when several are selected, follows the cell.
    void listCueList_CellCheckboxChanged(int64_t row, int64_t column);
    // Fits the photo display into its frame at the photos' aspect ratio.
    void spltVertical_SplitterMoved();

    // ---- Dispatch helpers ----
    // Opens the select-cue dialog and selects the cue typed, if any.
    virtual void Action_ShowSelectCueDialog();

    // ---- State ----
    // One photo slot of the cue shown. The picture keeps the bytes it was
    // loaded with; only a picture that entered the slot is newly encoded.
    struct PhotoSlot {
        FwPicture picture;
        QString caption;
        QString vectorData;
        int64_t referenceID = 0;
    };
    std::array<PhotoSlot, 4> mPhotoSlots;
    QString mSelectedCueList;
    QString currentCueList;
    QString currentCueNumber;
    QString currentPartNumber;
    int64_t currentPhoto = 0; // no slot before a photo is shown
    bool mAutoPhoto = false;
    bool mGridCueListHasFocus = false;
    std::vector<std::shared_ptr<CCueList_CueInfo>> mCurrentInfoObjects;

    // ---- Controls ----
    ListSheet* listCueList() const { return mListCueList; }
    QLabel* textListTitle() const { return mTextListTitle; }
    QGroupBox* groupCueInfo() const { return mGroupCueInfo; }
    QGroupBox* imgePhoto() const { return mImgePhoto; }
    PhotoDisplayCanvas* photoCanvas() const { return mPhotoCanvas; }
    WindowSplitter* spltHorizontal() const { return mSpltHorizontal; }
    WindowSplitter* spltVertical() const { return mSpltVertical; }
    QPlainTextEdit* editNotes() const { return mEditNotes; }
    QLineEdit* editSceneText() const { return mEditSceneText; }
    QLineEdit* editActNumber() const { return mEditActNumber; }
    QLineEdit* editSceneNumber() const { return mEditSceneNumber; }
    KEComboBox* cmboSet() const { return mCmboSet; }
    QPushButton* bevlPhotoZoom() const { return mBevlPhotoZoom; }
    QPushButton* bevlPhotoCopy() const { return mBevlPhotoCopy; }
    QProgressBar* progCueTime() const { return mProgCueTime; }
    QTimer* timrCueTimer() const { return mTimrCueTimer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The select-cue dialog's answer: the cue number typed, or empty on Cancel.
    virtual QString askCueNumber();
    // The column chooser, modal over the main window; it applies its choice itself.
    virtual void Action_SetColumns();
    virtual void Action_SelectionChanged();
    virtual void Action_SelectAll();
    virtual void Action_DeselectAll();
    // The show's window; raises the nil-object exception naming `who` while no show is open.
    ICueListHost& host(const char* who) const;
    // The grid's row tags in row order.
    QStringList rowTags() const;
    // Selects row `row` in the cue view's grid too (nothing beyond its rows).
    void selectInCueView(int64_t row);
    void listCueList_SelectionChanged();
    void createControls();
    void resizeEvent(QResizeEvent* event) override;
    // The main window's activation (which Qt hands down to its visible
    // children as WindowActivate) reaches Event_Activate.
    bool event(QEvent* event) override;
    // Return in a field or a focus-out: the field's save action.
    void fieldFinished(QObject* field, bool focusOut);
    // The panel's text fields, in the order of mFieldEdited.
    enum Field { FieldSet, FieldNotes, FieldScene, FieldActNumber, FieldSceneNumber, FieldCount };
    void saveField(Field field, const char* who);
    // Stores what the user typed and has not stored yet, before the panel is emptied.
    void commitEditedFields();
    // Hides or shows the photo annotations here and in the cue photo zoom window.
    void setPhotoAnnotations(bool show);
    void setAutoPhoto(const std::vector<std::pair<QString, QString>>& cues, bool flag, const QString& action);
    std::vector<std::pair<QString, QString>> selectedWholeCues() const;
    // The slots from the one current record, or all empty.
    void fillPhotoSlots(const CCueList_CueInfo* info);
    // DisplayCueInfo's fill; the set list is rebuilt only when asked.
    void showCueInfo(bool buildSets);
    // The one held record in the panel again, at `photoNumber` (0: the photo shown now).
    void showHeldAgain(int64_t photoNumber);
    QPushButton* photoButton(const char* name) const;
    // Empties the shown slot and moves the later photos down one place; the slot
    // freed at the end keeps its caption text when `keepFreedCaption` is set.
    void removeCurrentPhoto(const char* who, bool keepFreedCaption);
    // GetInfoObject's lookup; without `withPhotos` a stored record comes
    // without its photos (a selection of several cues shows none).
    std::shared_ptr<CCueList_CueInfo> lookupInfo(const QString& sequenceID, const QString& cueNumber, const QString& part,
                                                 bool withPhotos);
    // Where the photo editor's results go: the cue and slot it was opened for.
    struct PhotoTarget {
        QString uuid, sequenceID, cueNumber, part;
        int64_t slot = 0;
    };
    bool commitEditedPhoto(const PhotoTarget& target, const QString& vectorData, const QString& caption, int64_t referenceID);
    // Enables or disables the named controls, in that order.
    void setEnabled(std::initializer_list<const char*> names, bool enabled);
    // One tick of the running-cue timer: the progress of the timed cue.
    void CueTimer_Action();

    // Raises NilObjectException while no show supplies a format.
    int64_t consoleDataFormat(const char* who) const;

    FormatSource mFormatSource;
    ICueListHost* mHost = nullptr;
    ListSheet* mListCueList = nullptr;
    QLabel* mTextListTitle = nullptr;
    QGroupBox* mGroupSelectedCueList = nullptr;
    QGroupBox* mGroupCueInfo = nullptr;
    QGroupBox* mImgePhoto = nullptr;
    PhotoDisplayCanvas* mPhotoCanvas = nullptr;
    WindowSplitter* mSpltHorizontal = nullptr;
    WindowSplitter* mSpltVertical = nullptr;
    QPlainTextEdit* mEditNotes = nullptr;
    // The cue whose notes editNotes shows (sequence, cue and part).
    QString mNotesShownFor;
    QLineEdit* mEditSceneText = nullptr;
    QLineEdit* mEditActNumber = nullptr;
    QLineEdit* mEditSceneNumber = nullptr;
    KEComboBox* mCmboSet = nullptr;
    QPushButton* mBevlPhotoZoom = nullptr;
    QPushButton* mBevlPhotoCopy = nullptr;
    QTimer* mDownloadTimer = nullptr;
    bool mFieldEdited[FieldCount] = {};
    // The size the controls were last laid out for; a resize moves them by the difference.
    QSize mLayoutSize;
    QProgressBar* mProgCueTime = nullptr;
    QTimer* mTimrCueTimer = nullptr;
    // The timer's run is the pause switch; these say when the timed cue began and ends.
    int64_t mCueTimer_Start = 0;
    int64_t mCueTimer_End = 0;
    // Per column key in key order, then the loop destination's pair.
    std::vector<int64_t> mColumnPositions;
    std::vector<int64_t> mColumnWidths;
    bool mHideCueParts = false;
    bool mHidePhotoDrawing = false;
};
