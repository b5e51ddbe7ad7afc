#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QColor>
#include <QSize>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class CMA2_EffectLine;
class CPresetUseQueries;
class CRigCheck;
class FGSourceList;
class FGSourceListItem;
using FGSourceListItemPtr = std::shared_ptr<FGSourceListItem>;
class FwProgressBar;
class IPresetDataDocument;
class ListRow;
class ListSheet;
class ListStyle;
class QCheckBox;
class QLabel;
class QMenu;
class QRadioButton;
class QTimer;
class RecordSet;
class SQLiteDatabase;
class Task;
class WindowSplitter;
struct PresetUseContext;

// One cell that the list task posts for the row under construction.
// The list task posts its colours as plain values (HasFontColor, FontColor);
// the view makes the style from its grid on the main thread.
struct CUIRowData {
    int64_t Column = 0;
    QString CellText;
    std::shared_ptr<ListStyle> CellStyle;
    bool HasFontColor = false;
    QColor FontColor;
};
Q_DECLARE_METATYPE(CUIRowData)

// The imported preset data view (page 7): a source list of presets and
// channels, the channel list its background task builds for the picked item,
// and the preset use list below it.
//
// Threads: everything runs on the main thread except a run of taskViewUpdate,
// which works from what DisplayPresetData hands it when it starts (a copy of
// the picked item, a PresetUseContext) and reaches the view only through the
// task's queued messages. Closing the view (CloseView, also from the
// destructor) kills the run and waits for it before the scratch database
// closes. A run that fails ends with its message in a non-fatal error box and
// the list unlocked. Failures of the scratch database go to message boxes.
class cntPresetData : public QWidget {
public:
    explicit cntPresetData(QWidget* parent = nullptr);
    ~cntPresetData() override;

    // The show window the view reads from; the view owns it. Null: a view
    // without a show.
    void SetDocument(std::unique_ptr<IPresetDataDocument> document);

    // ---- Controls ----
    QLabel* lablPresetUseForChannel() const { return mLablPresetUseForChannel; }
    FwProgressBar* progDataProgress() const { return mProgDataProgress; }
    QCheckBox* ckbxShowParameters() const { return mCkbxShowParameters; }
    QLabel* lablProgress() const { return mLablProgress; }
    QRadioButton* radoPresetUseCues() const { return mRadoPresetUseCues; }
    QRadioButton* radoPresetUsePresets() const { return mRadoPresetUsePresets; }
    QRadioButton* radoPresetUseEffects() const { return mRadoPresetUseEffects; }
    WindowSplitter* WindowSplitter1() const { return mWindowSplitter1; }
    ListSheet* listPresetChannel() const { return mListPresetChannel; }
    ListSheet* listPresetUse() const { return mListPresetUse; }
    Task* taskViewUpdate() const { return mTaskViewUpdate.get(); }
    FGSourceList* sourceListPresets() const { return mSourceListPresets; }
    QTimer* timrThreadUpdate() const { return mTimrThreadUpdate; }
    std::shared_ptr<SQLiteDatabase> channelDatabase() const { return mChannelDatabase; }

    // ---- Life cycle ----
    // Prepares the view for a show just created or opened, or for new console data.
    virtual void InitView();
    virtual void AppearanceChanged() {}
    // The view's close: stops a run and waits for it, then closes the scratch database.
    virtual void CloseView();
    // The show window tells when a tracking pass starts and ends.
    virtual void TrackedCueDataBuilding(bool building);

    // ---- Control handlers ----
    void ckbxShowParameters_Action();
    void radoPresetUse_Action();
    void WindowSplitter1_Open();
    bool listPresetChannel_ConstructContextualMenu(QMenu& base, int64_t x, int64_t y);
    bool listPresetChannel_ContextualMenuAction(const QString* itemText);
    void listPresetChannel_SelectionChanged();
    void taskViewUpdate_Run();
    void taskViewUpdate_UpdateUI(const QVariantMap& message);
    void taskViewUpdate_Finished();
    void taskViewUpdate_Failed(const QString& message);
    void taskViewUpdate_Killed();
    void sourceListPresets_SelectedItem(const FGSourceListItemPtr& item);
    bool sourceListPresets_KeyDown(const QString& key);
    void sourceListPresets_KeyUp(const QString& key);
    void ThreadStateCheck();

    // ---- Operations ----
    void DisplayPresetData();
    // True while a run of the list task is in progress or its end not yet handled.
    bool IsRunInProgress() const { return mRunActive; }
    void BuildChannelDataDBase(RecordSet* rows, const QString& reference);
    virtual void DisplayPresetUse();
    virtual bool DisplayChannelData_Cues();
    virtual bool DisplayChannelData_Presets();
    virtual bool DisplayChannelData_MA2_Effects();
    virtual void Action_ShowInPresetDoc();
    virtual void TaskRun_UpdatePresetDataView();
    void SetTaskRowData(int64_t column, const QString& text, const std::shared_ptr<ListStyle>& style);
    void UpdatePresetDataListFinished();
    FGSourceListItemPtr GetSourceListSelectedItem() const { return mSourceListSelectedRow; }
    virtual void PopulateTypeList();
    // Builds the source list with one query per preset type and per channel
    // item, the reference the grouped reads of the whole table are held against.
    void SetPerChannelTypeQueries(bool perChannel) { mPerChannelTypeQueries = perChannel; }
    // Fills listPresetUse with the cue rows (listType 0) or nesting presets (1) of `rs`.
    void PopulatePresetUseList(const std::shared_ptr<RecordSet>& rs, int64_t listType, const QString& presetText);
    void PopulatePresetUseList_Effects(const std::vector<std::shared_ptr<CMA2_EffectLine>>& effectLines, const QString& presetID);
    virtual void PopulateChannelListByPreset(const std::shared_ptr<RecordSet>& rows);
    virtual void PopulateChannelListByChannel(const std::shared_ptr<RecordSet>& rows);

    // ---- Use queries (the current run's, or a fresh set on the main thread) ----
    void BuildRigCheckObjectArray();
    void ClearRigCheckObjectArray();
    std::shared_ptr<CRigCheck> IsSequenceInRigCheck(const QString& sequenceID);
    int IsChannelUsedInPreset(int64_t channel, int64_t fixture, const QString& reference, int64_t unused);
    int IsChannelUsedInPresetByPresetID(int64_t channel, int64_t fixture, const QString& presetID);
    int IsChannelUsedInPresetOLD(int64_t number, bool isFixture, const QString& reference);
    int IsNonSelectivePresetUsedByPresetIDMA2(int64_t mode, const QString& presetID, const QString& fixtureType);
    int IsChannelUsedInNestedPresetEOS(int64_t channel, int64_t fixture, const QString& reference, int64_t unused);
    int IsChannelUsedInNestedPresetMA2(int64_t channel, int64_t fixture, const QString& presetID);
    int IsNonSelectivePresetUsedNestedByPresetIDMA2(int64_t mode, const QString& presetID, const QString& fixtureType);
    int IsChannelUsedInNonSelectivePresetByPresetIDMA2(int64_t channel, int64_t fixture, int64_t mode, const QString& presetID,
                                                       const QString& fixtureType);
    int IsChannelUsedInNonSelectivePresetNestedByPresetIDMA2(int64_t channel, int64_t fixture, int64_t mode,
                                                             const QString& presetID, const QString& fixtureType);
    int IsChannelUsedInCueEffectPresetByPresetIDMA2(int64_t channel, int64_t fixture, const QString& presetID);
    int IsNonSelectivePresetUsedInCueEffectPresetByPresetIDMA2(int64_t mode, const QString& presetID, const QString& fixtureType);
    int IsPaletteUsedByPresetIDVx76(const QString& reference, const QString& fixtureType);
    int IsChannelUsedInPaletteByPresetIDVx76(int64_t channel, const QString& reference, const QString& fixtureType);

    // The context a run or display starts from, made now on the main thread.
    PresetUseContext MakeUseContext() const;

    // ---- State ----
    bool mShowParameters() const { return mShowParametersFlag.load(); }
    bool mPresetDataUpdateThreadFinished() const { return mThreadFinished.load(); }
    int64_t mChannelGridClick_X = 0;
    int64_t mChannelGridClick_Y = 0;
    int64_t mChannelGrid_ChannelColumn = 0;
    int64_t mChannelGrid_FixtureColumn = 0;
    int64_t mChannelGrid_PresetTypeColumn = 0;
    int64_t mChannelGrid_PresetIDColumn = 0;
    QStringList mPresetDataListColumnHeader;
    std::vector<int64_t> mPresetDataListColumnWidth;
    int64_t mPresetDataListCols = 0;
    int64_t mProgressMaximum = 0;
    int64_t mProgressValue = 0;

    // The picked source list item as the run sees it: a copy taken when the
    // run starts, so a source list rebuilt meanwhile never reaches the run.
    struct SourceItem {
        bool valid = false;
        QString name;
        QVariant tag;
        bool hasParent = false;
        QString parentName;
        QVariant parentTag;
        QString grandparentName;
        QVariant grandparentTag;
    };
    // The channel grid's layout as a run prepares it; applied on the main
    // thread when the run has finished.
    struct ListLayout {
        bool prepared = false;
        int64_t cols = 0;
        QStringList headers;
        std::vector<int64_t> widths;
        bool channelColumnsReset = false;
        int64_t channelColumn = 0;
        int64_t fixtureColumn = 0;
        bool presetColumnsReset = false;
        int64_t presetTypeColumn = 0;
        int64_t presetIDColumn = 0;
    };
    const SourceItem& mThreadSelectedRow() const { return mThreadItem; }
    std::shared_ptr<ListRow> mNewListRow() const { return mPendingRow; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The use queries of the run in progress (on its thread), else a fresh set.
    CPresetUseQueries& useQueries();

private:
    void createControls();
    // The one selected row of listPresetChannel, or null.
    std::shared_ptr<ListRow> selectedChannelRow() const;
    // A grandMA2 row's channel and fixture (and fixture type of a global
    // preset listed by preset), by its mode and the picked source list item.
    void ma2Subject(ListRow& row, QString& channel, QString& fixture, QString* fixtureType) const;
    // What a channel row names by console format: its channel, fixture (and type) and the preset reference it holds.
    void channelRowSubject(ListRow& row, int64_t format, QString& channel, QString& fixture, QString* fixtureType,
                           QString& reference) const;
    // The rows of PresetData the picked preset names, on the run's thread.
    std::shared_ptr<RecordSet> selectPickedPreset();
    // The rows of PresetData the picked channel item (or its preset type) stands for.
    std::shared_ptr<RecordSet> selectPickedChannel(bool ofType);
    void postCell(int64_t column, const QString& text, const QColor* fontColor = nullptr);
    void openChannelDatabase();
    void endRun();

    std::unique_ptr<IPresetDataDocument> mDocument;
    QSize mLayoutSize{1056, 753};
    QLabel* mLablPresetUseForChannel = nullptr;
    FwProgressBar* mProgDataProgress = nullptr;
    QCheckBox* mCkbxShowParameters = nullptr;
    QLabel* mLablProgress = nullptr;
    QRadioButton* mRadoPresetUseCues = nullptr;
    QRadioButton* mRadoPresetUsePresets = nullptr;
    QRadioButton* mRadoPresetUseEffects = nullptr;
    WindowSplitter* mWindowSplitter1 = nullptr;
    ListSheet* mListPresetChannel = nullptr;
    ListSheet* mListPresetUse = nullptr;
    FGSourceList* mSourceListPresets = nullptr;
    QTimer* mTimrThreadUpdate = nullptr;

    std::shared_ptr<SQLiteDatabase> mChannelDatabase;
    FGSourceListItemPtr mSourceListSelectedRow;
    SourceItem mThreadItem;
    ListLayout mRunLayout; // the run's thread writes it while the run is in progress
    std::vector<std::pair<QColor, std::shared_ptr<ListStyle>>> mFontStyles;
    std::shared_ptr<ListRow> mPendingRow;
    std::atomic<bool> mShowParametersFlag{false};
    std::atomic<bool> mThreadFinished{true};
    bool mRunActive = false;
    bool mRequestPending = false;
    bool mTrackingBuilding = false;
    bool mViewClosed = false;
    bool mPerChannelTypeQueries = false;
    // The run's queries, made with its context; touched by the run's thread
    // only while the run is in progress.
    std::shared_ptr<CPresetUseQueries> mRunQueries;
    std::shared_ptr<CPresetUseQueries> mMainQueries;
    // Declared last: the task goes (killed and joined) before everything its run reads.
    std::unique_ptr<Task> mTaskViewUpdate;
};
