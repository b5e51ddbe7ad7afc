#pragma once

#include "commands/IPresetDocumentationView.h"
#include "common/observers/IMessageObserver.h"
#include "presets/reconciliation/CReconcileDialogState.h"
#include "presets/documentation/PresetDocEdits.h"
#include "presets/documentation/PresetOrdering.h"
#include "presets/documentation/PresetPhotoPanel.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CmdGrpEditPresetOrder;
class CPresetData_PresetInfo;
class FirstUsedCueFinder;
class IPresetDocumentationHost;
class IMessageSubject;
class RecordSet;
class IPresetPhotoServices;
class PhotoDisplayCanvas;
class QMimeData;
class KECheckBox;
class KEComboBox;
class KEPopupMenu;
class ListRow;
class ListSheet;
class ListStyle;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class SQLiteDatabase;
class WindowSplitter;

// The preset documentation page of the show window: the preset list on the
// left (in the stored PresetOrder, narrowed by the filter controls), the
// photos and information of the selected preset in the middle and its channel
// entries on the right.
//
// Everything that drives the view arrives as an action string through
// UserActionDispatch (its own controls send them too); show data changes only
// through undoable commands, which call back through IPresetDocumentationView.
// An exception escaping an action is raised again with the message
// "cntPresetDocumentation.UserActionDispatch inActionString= … inParameter= …".
// The show comes from ShowDBTools::GetShowDB and the document window from
// IDocumentWindow::Current(); the window's ribbon, console and cue list are
// reached through the host it installs. Main thread only.
//
// The information editors (notes, set, focus cue, unused, editable cells) and
// the photo pane belong to their own parts of the program: their actions are
// recognised here and reach Action_ methods that do nothing yet.
class cntPresetDocumentation : public QWidget, public IPresetDocumentationView, public IMessageObserver {
public:
    static constexpr int kDesignWidth = 1206;
    static constexpr int kDesignHeight = 657;

    explicit cntPresetDocumentation(QWidget* parent = nullptr);
    ~cntPresetDocumentation() override;

    // The window's services; the view owns the host. Null: a window without them.
    void SetHost(IPresetDocumentationHost* host);
    IPresetDocumentationHost& Host() const;

    // ---- Life cycle ----
    virtual void InitView();
    // The show's console was made anew (an import changed the console): a
    // view that InitView registered on a console follows this one; a view
    // that started without a console stays without one.
    void ConsoleReplaced(IMessageSubject* console);
    void Event_Open();
    void Event_Close();
    void Event_Activate();
    bool Event_KeyDown(const QString& key);
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}
    // Ends a pending edit of a field before the window asks to save: a
    // changed focus cue or note still being typed is stored as if left.
    virtual void commitPendingEdits();

    // ---- Dispatch ----
    void UserActionDispatch(const QString& action) override { UserActionDispatch(action, QString()); }
    virtual void UserActionDispatch(const QString& action, const QString& parameter);
    void NotificationReceived(const QString& key, const QVariant& value) override;

    // ---- IPresetDocumentationView ----
    void RefreshPresetList_PriorityColumn() override;
    void UpdatePresetList() override;
    void SelectPreset(const QString& uuid) override;
    std::vector<PresetListRowValues> SelectedPresetRows() const override;
    void RefreshListPresets() override;
    void SetListPresetsLockDrawing(bool lock) override;
    void DisplayChannelsForCurrentlySelectedPreset() override;
    void RefreshPresetInfo_CurrentPreset() override;
    void RefreshChannelInfo_CurrentPreset() override;
    void RefreshChannelInfo(const QString& presetUUID, int64_t photoNumber) override;
    // A command wrote the displayed preset: the record is read again and the
    // control shows the written value, its change handling held back.
    void RefreshPresetSetText(const QString& uuid, const QString& text) override;
    void RefreshPresetNotesText(const QString& uuid, const QString& text) override;
    void RefreshPresetUnusedFlag(const QString& uuid, bool unused) override;
    void RefreshPresetFocusCueText(const QString& uuid, const QString& text) override;
    void RefreshListPresetFocusState() override;
    void SetListPresetFocusState(const QString& uuid) override;
    void SetListPresetRow(const CPresetData_PresetInfo& entry) override;
    void SetListPresetUnusedFlag(const QString& uuid, bool unused) override;
    void BuildSortPopupMenu(const QString& sortName) override;
    void SetPresetFilter(const QString& filterType, const QString& filter, int64_t match) override;

    // ---- List building and filters ----
    void DisplayFocussedCount(const QString& text);
    int64_t GetFocusState(const QString& presetUUID) const;
    void BuildFilter_None();
    void BuildFilter_PresetType();
    void BuildFilter_PresetName();
    void BuildFilter_Set();
    void BuildFilter_Focussed();
    void BuildFilter_Priority();
    // The presets of the show in focus state 2, 1 or 0, under the wait
    // cursor, as the list text "('uuid','uuid')" (every quote inside
    // doubled, so the text is safe to paste into a query); empty when none is.
    QString PresetFilterFocussed_Full() const;
    QString PresetFilterFocussed_Partial() const;
    QString PresetFilterFocussed_None() const;
    void SortPresetList();
    void Action_SortBy(const QString& text);
    void Action_FilterBy(const QString& text);
    void Action_SetPresetFilter(const QString& text);

    // ---- Orderings ----
    void Action_OrderBySet();
    void Action_OrderByPresetID();
    void Action_OrderByPresetType();
    void Action_OrderByFocusCue();
    void Action_OrderByFocussed();
    void Action_OrderByPriority();
    void Action_OrderByUserSort();
    void Action_EditOrderManually();
    void Action_AddUserSort();
    void Action_RemoveUserSort();
    // The order number for a new preset entry: the largest PresetOrder of the
    // preset entries + 1, never below 1. Reads only; any thread.
    static int64_t GetNewPresetOrderNumber(const std::shared_ptr<SQLiteDatabase>& db);

    // ---- Selection ----
    void DisplaySelectedPreset();
    void DisplayNoPreset();
    void DisplayPresetInfo(const QString& presetType, const QString& presetID, const QString& uuid);
    void DisplayChannelsForPreset(const QString& presetUUID);
    void Action_PresetListSelectionChange();
    void Action_ChannelListSelectionChange();
    void InhibitChannelSelectionChangeEvent(bool inhibit);
    void Action_SelectAll();
    void Action_DeselectAll();
    void Action_SelectFirstPreset();
    void Action_SelectLastPreset();
    void Action_SelectNextPreset();
    void Action_SelectPreviousPreset();
    void Action_SelectAllPresets();
    void Action_DeselectAllPresets();
    void Action_SelectFirstChannel();
    void Action_SelectLastChannel();
    void Action_SelectNextChannel();
    void Action_SelectPreviousChannel();
    void Action_SelectAllChannels();
    void Action_DeselectAllChannels();
    void Action_SelectPreset(const QString& reference);
    void Action_SelectChannelFixture(int64_t channel, int64_t fixture);
    void Action_SelectChannelList(const QString& list);
    virtual void SelectPresetByTypeAndID(const QString& presetType, const QString& presetID);
    int64_t GetNumberOfSelectedChannels() const;
    int64_t GetNumberOfSelectedPresets() const;
    bool AreMultiplePresetsSelected() const;
    bool AreMultipleChannelsSelected() const;
    bool AreAnyPresetsSelected() const;
    bool AreAnyChannelsSelected() const;
    bool IsFirstPresetSelected() const;
    bool IsLastPresetSelected() const;
    bool IsFirstChannelSelected() const;
    bool IsLastChannelSelected() const;
    virtual bool DoesGridChannelsHaveFocus() const { return mListChannelsHasFocus; }
    virtual bool DoesGridPresetsHaveFocus() const { return mListPresetsHasFocus; }
    bool GetFollowConsole() const { return mFollowConsole; }
    // Fresh records of the listed (or selected) presets; unused ones only
    // when the reconciliation marked them.
    std::vector<std::shared_ptr<CPresetData_PresetInfo>> GetPresetListPresetObjects(bool selectedOnly) const;
    std::vector<std::shared_ptr<CPresetData_PresetInfo>> GetSelectedPresetObjects() const;

    // ---- Information edits ----
    // One undo step built from the stored rows (PresetDocEdits): a preset
    // field on the displayed preset, or on every selected one when several
    // are; the notes and unused flag from their controls; a channel field on
    // the selected channel entries. Nothing changed: no step.
    void Action_SavePresetField(PresetDocEdits::Field field, const QString& value);
    void Action_SavePresetNotes();
    void Action_SavePresetUnusedFlag();
    void Action_SaveChannelField(PresetDocEdits::ChannelField field, const QString& value);

    // ---- Information panel ----
    // The Set names of the show's cues and preset entries for cmboSet, each
    // name once. The list is read again only after the show was written.
    void BuildSceneryCombo();
    // The preset entries' own Set names, in the order the query gives them.
    void BuildSceneryCombo1();
    // The panel's handlers: each sends its action string, or nothing. The
    // focus cue and notes send on leaving only when their text was changed.
    bool cmboSet_KeyDown(const QString& key);
    void cmboSet_UserChanged();
    void cmboFocusCue_LostFocus();
    bool cmboFocusCue_KeyDown(const QString& key);
    void editNotes_LostFocus();
    // Before the panel shows another preset or none: what the user typed into
    // the notes or focus cue and has not left yet is stored for the preset it
    // was typed for, whatever the lists select by now.
    void storeTypedInfo();
    // "channel" or "channel/fixture" of the single selected channel row;
    // empty (and the channel label "-") otherwise.
    QString GetCurrentChannelChannel();
    // The stored rows of the selected preset's selected channel entry; null
    // when the query fails (logged).
    std::shared_ptr<RecordSet> GetSelectedChannel() const;

    // ---- Focus marks and check boxes (no undo step) ----
    // The selected preset rows' focus ticks from the channel list's Focused
    // boxes; "No Preset selected." without a selected preset.
    void SetPresetFocusState();
    // Clears every stored focused flag in one transaction, then every tick and
    // Focused box shown.
    void ClearAllFocusedFlags();
    // Ticks or clears the box on every selected channel row, when more than
    // one is selected; nothing is stored.
    void SetChannelSelectionFocusCheckbox(bool value);
    void SetChannelSelectionAutoCheckbox(bool value);

    // ---- First-used cues ----
    // True when the show has a main show cue list; otherwise the user is told
    // so, and the caller changes nothing.
    bool IsMainShowSequenceSet();
    // True when tracked cue data are built and no pass is building them;
    // otherwise the user is told so, and the caller changes nothing.
    bool IsTrackedCueDataAvailable();
    // The first cue of the main show cue list using the displayed preset on
    // that channel or fixture while it is on; empty when there is none.
    QString GetPresetFirstUsedCue(int64_t channel, int64_t fixture);
    // The same for a channel entry, by the entry's own preset type, ID and name.
    QString GetPresetFirstUsedCueForChannelObject(const CPresetData_PresetInfo* entry);
    // Each sets focus cues from first use as one undo step; the guards above
    // come first.
    void Action_EditChannelFocusCueFirstUsed();
    void Action_EditSelectedPresetChannelsFocusCueFirstUsed();
    void Action_EditSelectedPresetsChannelsFirstCueUsed();
    void Action_EditAllPresetsFocusCueFirstUsed();
    void Action_EditAllPresetsChannelFocusCueFirstUsed();

    // ---- Whole entries ----
    // Each asks first and is one undo step: the selected presets with their
    // channel entries, or the selected channel entries.
    void DeleteSelectedPreset();
    void DeleteSelectedChannel();
    // Moves the selected channel entries into a new copy of the shown preset.
    void Action_SplitPreset();
    // Gives rows without a UUID one; no undo step, so the show is marked changed.
    void RepairPresets();
    // Asks for the reconciliation's options, offering the last choices
    // again, and runs it over the listed (or selected) presets once confirmed.
    void Action_ReconcileWithConsoleData();
    const CReconcileDialogState& ReconcileDialogState() const { return mReconcileDialogState; }

    // ---- Photo pane (cntPresetDocumentationPhotos.cpp) ----
    // The panel shows one photo of the displayed preset (preset mode) or of
    // the one selected channel entry (channel mode). Displays, stepping and
    // the counter go over the filled places; currentPhoto and
    // currentChannelPhoto are the place positions saves and removals use.
    // Photo changes reach the show only as undo steps, writing only the
    // photo columns that changed.
    void SetPhotoServices(IPresetPhotoServices* services);
    IPresetPhotoServices& PhotoServices() const { return *mPhotoServices; }
    virtual void DisplayPresetPhoto(int64_t photoNumber);
    virtual void DisplayChannelPhoto(int64_t channelPhoto, int64_t presetPhoto);
    virtual void SetPhotoModeToChannel();
    virtual void UpdateZoomPhotoWindow();
    virtual void SetPhotoControlState();
    int64_t AddPhoto(const QImage& picture, const QString& caption, const QString& vectorData, bool scaleToShowResolution);
    int64_t AddChannelPhoto(const QImage& picture, const QString& caption, const QString& vectorData, bool scaleToShowResolution);
    bool SetCurrentPhotoData(const QString& vectorData, const QString& caption, int64_t referenceImage) override;
    // Names the photo an edit of the shown one would write (mode, entries and
    // place); an editor compares it at Done, so it never writes another photo.
    QString CurrentPhotoKey() const;
    void RefreshPhotoDisplay() override;
    int64_t GetNumberOfPresetPhotos() const { return mPresetPhotos.Count(); }
    int64_t CountChannelPhotos() const { return mChannelPhotos.Count(); }
    void Action_TogglePhotoLock();
    void EnablePhotoLock(bool enable);
    void Action_PhotoModeLock();
    void Action_PhotoModeUnlock();
    void SetPhotoData_Photo(int64_t index, const QByteArray& data);
    void SetPhotoData_Caption(int64_t index, const QString& caption);
    void SetPhotoData_Vector(int64_t index, const QString& vectorData);
    void Action_SetPhotoModePreset();
    void Action_SetPhotoModeChannel();
    // The picture of the photo shown; null when none is.
    QImage GetCurrentPhoto() const;
    // The same photo as stored, still encoded (a resize reads its size first).
    FwPicture GetCurrentPhotoData() const;
    void SetResizedCurrentPhotoData(const QImage& picture);
    // An encoded photo is stored as it is, never encoded a second time.
    void SetResizedCurrentPhotoData(const FwPicture& picture);
    void Action_DisplayPresetPhoto(const QString& number);
    void Action_DisplayChannelPhoto(const QString& number);
    void Action_ShowCuePhoto(const QString& cue);
    void Action_PhotoNext();
    void Action_PhotoPrevious();
    // Storing and removal; a store answers false when the show refused it.
    bool SavePresetPhoto(int64_t photoNumber, const QString& actionName);
    void RefreshPresetPhoto(const QString& uuid, int64_t photoNumber) override;
    void Action_RemovePresetPhoto();
    void Action_RemovePresetPhotoNoConfirm();
    bool SaveChannelPhoto(int64_t photoNumber, const QString& actionName);
    void RefreshChannelPhoto(const QString& uuid, int64_t photoNumber) override;
    void Action_RemoveChannelPhoto();
    void Action_RemoveChannelPhotoNoConfirm();
    void Action_RemoveMultipleChannelPhotos();
    // Intake.
    // False when none of the selected entries had a free photo place.
    bool AddAndSaveChannelPhoto(const QImage& picture, const QString& name);
    bool AddCapturedImage(const QImage& picture, const QString& caption) override;
    void bevlPhotoAdd_Action();
    // A drop on the canvas; true when a picture was taken in.
    bool photoCanvas_DropObject(const QMimeData* data);
    void radoPhotoPreset_Action();
    void radoPhotoChannel_Action();
    // Camera.
    void Action_TakePhoto();
    void Action_TakeChannelPhoto();
    void Action_TakePresetPhoto();
    bool AddCapturedPresetChannelImage(const FwPicture& picture, const QString& name, const QString& uuid) override;
    bool AddCapturedPresetPresetImage(const FwPicture& picture, const QString& name, const QString& uuid) override;
    // Zoom window, editing and copying.
    void Action_ZoomPhotoWindow(bool alternate);
    void Action_EditPhoto();
    void Action_CopyPhoto();
    // The image column: own photos as "CHAN(n)", else the preset photos marking the channel.
    static bool IsChannelInVectorData(int64_t channel, const QString& vectorData);
    QString ChannelIsInPhotos(int64_t channel) const;
    void UpdateImageColumn();
    const PhotoSet& presetPhotos() const { return mPresetPhotos; }
    const PhotoSet& channelPhotos() const { return mChannelPhotos; }
    bool photoDisplayIsPreset() const { return mPhotoDisplayIsPreset; }
    // While locked, a channel selection change keeps the photo mode the radio buttons show.
    bool photoLock() const { return mPhotoLock; }
    void SetPhotoLock(bool locked) { mPhotoLock = locked; }
    // The preset photo shown in preset mode.
    int64_t currentPhoto() const { return mCurrentPhoto; }
    void SetCurrentPhoto(int64_t photo) { mCurrentPhoto = photo; }
    // The channels the photo canvas highlights. A negative channel empties the
    // list; otherwise `add` false makes it that channel alone and true adds the
    // channel, or takes it out when it is there already.
    void UpdateHighlightSelection(int64_t channel, bool add);
    void ClearHighlightSelection() { mHighlightedChannels.clear(); }
    const QList<int64_t>& highlightedChannels() const { return mHighlightedChannels; }

    // ---- Focus flags ----
    void Action_ClearAllFocusedFlags();
    void Action_ClearPresetFocusedFlags();
    void Action_SetChannelFocusedFlag(bool focused);

    // ---- Highlight colour ----
    static QImage CreateHighlightColourIcon(const QColor& colour);
    void UpdateHighlightColour(const QColor& colour);
    void HighlightColorPicker_ColorSelected(const QColor& colour);
    // The photo canvas's highlight colour.
    QColor HighlightColour() const;

    // ---- Panes ----
    // Fits the photo canvas into the photo frame at the photo format's ratio.
    void FitPhotoCanvas();
    int spltHorizontal1Position() const;
    void SetSplitterPosition(int position);

    // ---- Context menus ----
    bool ConstructContextualMenu(ListSheet* sender, QMenu& base, int64_t x, int64_t y);
    bool ContextualMenuAction(const QString& text, const QVariant& tag);

    // ---- Controls (also found by object name) ----
    QLabel* textPhotoDescription() const { return mTextPhotoDescription; }
    QPushButton* bevlPhotoEdit() const { return mBevlPhotoEdit; }
    QPushButton* bevlPhotoPrev() const { return mBevlPhotoPrev; }
    QPushButton* bevlPhotoZoom() const { return mBevlPhotoZoom; }
    QPushButton* bevlPhotoNext() const { return mBevlPhotoNext; }
    QPushButton* bevlPhotoAdd() const { return mBevlPhotoAdd; }
    QPushButton* bevlPhotoRemove() const { return mBevlPhotoRemove; }
    QLabel* textPhotoNumber() const { return mTextPhotoNumber; }
    QPushButton* bevlTakePhoto() const { return mBevlTakePhoto; }
    QGroupBox* gboxPreset() const { return mGboxPreset; }
    QLabel* textPresetName() const { return mTextPresetName; }
    QGroupBox* gboxChannel() const { return mGboxChannel; }
    QLabel* textChannel() const { return mTextChannel; }
    QGroupBox* imgePhoto() const { return mImgePhoto; }
    PhotoDisplayCanvas* photoCanvas() const { return mPhotoCanvas; }
    QWidget* pwhlPhotoProgress() const { return mPwhlPhotoProgress; }
    QLabel* textPhotoType() const { return mTextPhotoType; }
    QPushButton* bevlCopyPhoto() const { return mBevlCopyPhoto; }
    QGroupBox* gboxPresetInfo() const { return mGboxPresetInfo; }
    KEComboBox* cmboSet() const { return mCmboSet; }
    QComboBox* cmboFocusCue() const { return mCmboFocusCue; }
    KECheckBox* ckbxUnused() const { return mCkbxUnused; }
    QPlainTextEdit* editNotes() const { return mEditNotes; }
    QRadioButton* radoPhotoPreset() const { return mRadoPhotoPreset; }
    QRadioButton* radoPhotoChannel() const { return mRadoPhotoChannel; }
    WindowSplitter* spltHorizontal1() const { return mSpltHorizontal1; }
    QLabel* canvLock() const { return mCanvLock; }
    QGroupBox* grpbSortFilter() const { return mGrpbSortFilter; }
    KEPopupMenu* popmPresetSort() const { return mPopmPresetSort; }
    QPushButton* bevlPresetResort() const { return mBevlPresetResort; }
    QComboBox* popmPresetFilter() const { return mPopmPresetFilter; }
    QComboBox* cmboPresetFilter() const { return mCmboPresetFilter; }
    QPushButton* bevlAddUserOrder() const { return mBevlAddUserOrder; }
    QPushButton* bevlRemoveUserOrder() const { return mBevlRemoveUserOrder; }
    QComboBox* popmFilterMatch() const { return mPopmFilterMatch; }
    QCheckBox* ckbxHideIgnored() const { return mCkbxHideIgnored; }
    QLabel* lablDisplayedPresetCount() const { return mLablDisplayedPresetCount; }
    WindowSplitter* spltVertical() const { return mSpltVertical; }
    WindowSplitter* spltHorizontal2() const { return mSpltHorizontal2; }
    QLabel* textReferenceState() const { return mTextReferenceState; }
    ListSheet* listPresets() const { return mListPresets; }
    ListSheet* listChannels() const { return mListChannels; }
    QLabel* lablFocussedPresetCount() const { return mLablFocussedPresetCount; }

    // ---- State (read by tests and the other parts of the view) ----
    QString currentPresetSort() const { return mCurrentPresetSort; }
    QString previousPresetSort() const { return mPreviousPresetSort; }
    QString currentPresetFilterType() const { return mCurrentPresetFilterType; }
    QString currentPresetFilter() const { return mCurrentPresetFilter; }
    int64_t currentPresetFilterMatch() const { return mCurrentPresetFilterMatch; }
    bool currentPresetHideIgnored() const { return mCurrentPresetHideIgnored; }
    int64_t mFocussedCount() const { return mFocussedCountValue; }
    QString mPresetChannelList() const { return mPresetChannelListText; }
    const std::shared_ptr<CPresetData_PresetInfo>& currentPresetObject() const { return mCurrentPresetObject; }
    const std::vector<std::shared_ptr<CPresetData_PresetInfo>>& currentChannelObjects() const { return mCurrentChannelObjects; }
    int64_t currentChannelPhoto() const { return mCurrentChannelPhoto; }
    bool mInhibitChannelSelectionChange() const { return mInhibitChannelSelection; }
    // The focus flags that the lists' focus events keep.
    void SetListFocus(bool presets, bool channels);

    // The shared pictures of the focus states (compared by identity).
    static std::shared_ptr<QImage> GreenTick();
    static std::shared_ptr<QImage> GreyTick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The window coming to the front runs Event_Activate.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CReconcileDialogState mReconcileDialogState;
    struct Anchored {
        QPointer<QWidget> widget;
        bool left, top, right, bottom;
    };
    void createControls();
    void wireHandlers();
    void anchor(QWidget* w, const char* anchors);
    void applyAnchors(QWidget* parent, int dw, int dh);
    void openSplitters();
    void restoreSplitter(WindowSplitter* splitter, int stored);
    std::shared_ptr<SQLiteDatabase> db() const;
    void runOrdering(int kind);
    QString presetFilterFocussed(int64_t state, const QString& name) const;
    // Hands a renumbering to the history; a refused one puts the sorts back.
    void executeOrdering(const std::shared_ptr<CmdGrpEditPresetOrder>& group);
    void filterTypeChanged();
    void filterComboRowChosen();
    void filterTextChanged();
    void filterMatchChanged();
    void hideIgnoredChanged();
    void sortPopupChanged();
    int64_t rowOfTag(ListSheet* list, const QString& uuid) const;
    void setRowStyles(ListSheet* list, int64_t row, const std::shared_ptr<ListStyle>& style,
                      std::initializer_list<int64_t> columns);
    void applyPriorityCell(int64_t row, int64_t priority);
    // After a pick from the Priority cell menu of row `row` (the preset
    // `uuid`): true when the row still shows that preset and the show holds
    // the picked priority for it, so the list may write the item's text;
    // otherwise the row is shown as stored and the answer is false.
    bool showsPickedPriority(int64_t row, const QString& uuid, const QString& picked);
    void moveSelection(ListSheet* list, bool next);
    void showPresetTitle(const QString& type, const QString& id, const QString& name);
    void setPresetEditorsEnabled(bool enabled);
    // Fills the channel photo fields from a channel row's photo cells and
    // returns the number of photos; a photo's bytes are read once, into the
    // cell's tag, the first time they are needed.
    int fillChannelPhotos(ListRow& row, int64_t rowIndex);
    // fillChannelPhotos, then the first photo becomes the current one.
    void loadChannelPhotos(ListRow& row, int64_t rowIndex);
    PresetDocEdits::Context editContext() const;
    // Reads the displayed preset again when it is the one of that UUID; false when it is not.
    bool reloadDisplayedPreset(const QString& uuid);
    static void executeEdit(const std::shared_ptr<Command>& command);
    void wireInfoHandlers();
    // The finder over the show's tracked cue data (null without them); with
    // `indexed` it reads the main show cue list once for many entries.
    std::shared_ptr<FirstUsedCueFinder> makeFirstUsedCueFinder(bool indexed) const;
    // Gives a channel entry its first-used cue, or its preset's cue when none.
    void applyFirstUsedCue(CPresetData_PresetInfo& entry, const QString& cue, const CPresetData_PresetInfo* preset) const;
    void editChannelsFocusCueFirstUsed(const QStringList& channelUUIDs, const QString& name);
    // The finder an action over many entries has built; null between actions.
    std::shared_ptr<FirstUsedCueFinder> mFirstUsedCueFinder;
    // The Set list as last read, the connection and its change count then.
    QStringList mSceneryCache;
    const void* mSceneryCacheHandle = nullptr;
    int64_t mSceneryCacheStamp = -1;
    // Photo pane helpers (cntPresetDocumentationPhotos.cpp).
    void wirePhotoHandlers();
    void showPhotoSlot(const PhotoSlot& slot, int64_t ordinal, int64_t count);
    void showNoPhoto(bool fitted);
    // The empty photo pane with the reference mark left as it stands: showing no
    // preset leaves the mark alone.
    void showNoPhotoKeepingReferenceMark(bool fitted);
    void showChannelPlaceholder();
    void showLockIcon();
    bool photoPresetMode() const;
    bool currentPhotoIsPreset() const;
    int64_t selectedChannelCount() const;
    void addToMode(const QImage& picture, const QString& caption, const QString& presetAction, const QString& channelAction);
    std::shared_ptr<CPresetData_PresetInfo> freshEntry(const QString& uuid) const;
    void photoAction(const QString& action, const QString& parameter);
    // The channel rows selected before a rebuild, selected again after it.
    QStringList selectedChannelUUIDs() const;
    void reselectChannels(const QStringList& uuids);

    std::unique_ptr<IPresetDocumentationHost> mHost;
    QHash<QWidget*, std::vector<Anchored>> mAnchored;
    QHash<QWidget*, QSize> mAnchorSizes;
    // The size the anchored controls are laid out for.
    QSize mLaidOutSize;

    // Controls, in order of creation.
    QLabel* mTextPhotoDescription = nullptr;
    QPushButton* mBevlPhotoEdit = nullptr;
    QPushButton* mBevlPhotoPrev = nullptr;
    QPushButton* mBevlPhotoZoom = nullptr;
    QPushButton* mBevlPhotoNext = nullptr;
    QPushButton* mBevlPhotoAdd = nullptr;
    QPushButton* mBevlPhotoRemove = nullptr;
    QLabel* mTextPhotoNumber = nullptr;
    QPushButton* mBevlTakePhoto = nullptr;
    QGroupBox* mGboxPreset = nullptr;
    QLabel* mTextPresetName = nullptr;
    QGroupBox* mGboxChannel = nullptr;
    QLabel* mTextChannel = nullptr;
    QGroupBox* mImgePhoto = nullptr;
    PhotoDisplayCanvas* mPhotoCanvas = nullptr;
    QWidget* mPwhlPhotoProgress = nullptr;
    QLabel* mTextPhotoType = nullptr;
    QPushButton* mBevlCopyPhoto = nullptr;
    QGroupBox* mGboxPresetInfo = nullptr;
    QLabel* mStaticText5 = nullptr;
    QLabel* mStaticText6 = nullptr;
    KEComboBox* mCmboSet = nullptr;
    QComboBox* mCmboFocusCue = nullptr;
    QLabel* mStaticText7 = nullptr;
    KECheckBox* mCkbxUnused = nullptr;
    QPlainTextEdit* mEditNotes = nullptr;
    QRadioButton* mRadoPhotoPreset = nullptr;
    QRadioButton* mRadoPhotoChannel = nullptr;
    WindowSplitter* mSpltHorizontal1 = nullptr;
    QLabel* mCanvLock = nullptr;
    QGroupBox* mGrpbSortFilter = nullptr;
    QLabel* mLabel1 = nullptr;
    KEPopupMenu* mPopmPresetSort = nullptr;
    QPushButton* mBevlPresetResort = nullptr;
    QLabel* mLabel2 = nullptr;
    QComboBox* mPopmPresetFilter = nullptr;
    QComboBox* mCmboPresetFilter = nullptr;
    QPushButton* mBevlAddUserOrder = nullptr;
    QPushButton* mBevlRemoveUserOrder = nullptr;
    QComboBox* mPopmFilterMatch = nullptr;
    QCheckBox* mCkbxHideIgnored = nullptr;
    QLabel* mLablDisplayedPresetCount = nullptr;
    WindowSplitter* mSpltVertical = nullptr;
    WindowSplitter* mSpltHorizontal2 = nullptr;
    QLabel* mTextReferenceState = nullptr;
    ListSheet* mListPresets = nullptr;
    ListSheet* mListChannels = nullptr;
    QLabel* mLablFocussedPresetCount = nullptr;
    QObject* mHighlightColorPicker = nullptr;

    // Current preset and its channel entries.
    std::shared_ptr<CPresetData_PresetInfo> mCurrentPresetObject;
    std::vector<std::shared_ptr<CPresetData_PresetInfo>> mCurrentChannelObjects;
    QString mCurrentPresetType, mCurrentPresetID, mCurrentPresetName;
    QString mPresetChannelListText;

    // Sort and filter state.
    QString mCurrentPresetSort = QStringLiteral("Preset Type");
    QString mPreviousPresetSort;
    // While a choice in the sort popup runs: the two sorts as they stood before it.
    std::optional<PresetOrdering::Sorts> mSortsBeforeChoice;
    QString mCurrentPresetFilterType = QStringLiteral("None");
    QString mCurrentPresetFilter;
    int64_t mCurrentPresetFilterMatch = 0;
    QString mPreviousPresetFilterType;
    QString mPreviousPresetFilter;
    int64_t mPreviousPresetFilterMatch = 0;
    bool mCurrentPresetHideIgnored = false;
    int64_t mFocussedCountValue = 0;

    // Focus, selection and follow-console flags.
    bool mListPresetsHasFocus = false;
    bool mListChannelsHasFocus = false;
    bool mInhibitChannelSelection = false;
    bool mFollowConsole = false;
    // InitView registered the view on the show's console: kept after that console has gone.
    bool mOnConsole = false;
    // The user typed into the notes or the focus cue since the panel last showed the record.
    bool mNotesTyped = false;
    bool mFocusCueTyped = false;

    // Photo pane state.
    bool mPhotoLock = false;
    QList<int64_t> mHighlightedChannels;
    int64_t mCurrentPhoto = 0;
    int64_t mCurrentChannelPhoto = 0;
    PhotoSet mPresetPhotos;
    PhotoSet mChannelPhotos;
    bool mPhotoDisplayIsPreset = false;
    PresetPhotoPanel::Lock mLockState;
    std::unique_ptr<IPresetPhotoServices> mPhotoServices;
    QObject* mPhotoEvents = nullptr;

    bool mOpened = false;
};
