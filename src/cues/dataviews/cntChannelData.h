#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class FwUpDownArrows;
class IListRowSource;
class ListRow;
class ListSheet;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QToolButton;
class RecordSet;
class SQLiteDatabase;

// Tracked data of one channel (or one fixture) through one sequence (page 6):
// one grid row per cue, one column per parameter, highlights for absolute
// values, live and redundant moves and effects.
//
// Main thread only. Reaches the show through the current document window
// (IConsoleDataViewDocument); with no show open the operations that need it
// raise NilObjectException. Builds its rows into a private in-memory scratch
// database through CChannelDataBuilder and shows database messages through
// Prompts. Handler failures pass on to the application's unhandled-exception
// handling.
class cntChannelData : public QWidget {
public:
    explicit cntChannelData(QWidget* parent = nullptr);
    ~cntChannelData() override;

    // Prepares the view for a show just created or opened.
    virtual void InitView();
    // The controls that need tracked data, off while it is being built.
    virtual void DisableTrackedCueDataControls();
    virtual void EnableTrackedCueDataControls();
    // The text the main window shows in its general status part for this view.
    virtual QString GetGeneralStatusText();
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}

    // ---- Loads and display ----
    void UpdateCueList_Channel(int64_t channel);
    void UpdateCueList_Fixture(int64_t fixture);
    void UpdateCueList_Filter(int64_t channel);
    void UpdateSequencePopup();
    void UpdateFilterTypePopup();
    void UpdateChannelDataGrid(const std::shared_ptr<RecordSet>& source);
    void BuildChannelDataDBase(RecordSet* rs);
    void DisplayStatus(const QString& text);
    // The simpler builder (plain tracking, "%" absolute values, live moves
    // from the intensity texts) into the same scratch table, from the set's
    // current row on; and the count of lit cues, written to the debug log.
    // Nothing calls them yet.
    void BuildChannelDataDBase1(RecordSet* rs);
    void Debug_ActiveCueCount();

    // ---- Handlers ----
    bool editChannel_KeyDown(QLineEdit* field, const QString& key);
    void popmSequence_Change(QComboBox* popup);
    void bevlChannel_Action(QToolButton* button);
    void bevlFixture_Action(QToolButton* button);
    void popmFilterType_Change(QComboBox* popup);
    void bevlApply_Action(QToolButton* button);
    void arrwChannel_Up(FwUpDownArrows* arrows);
    void arrwChannel_Down(FwUpDownArrows* arrows);
    void chbxShowAllCues_Action(QCheckBox* box);
    void chbxDisplayPresetValues_Action(QCheckBox* box);
    void chbxAbsoluteValues_Action(QCheckBox* box);
    void chbxLiveMoves_Action(QCheckBox* box);
    void chbxRedundantMoves_Action(QCheckBox* box);
    void chbxAbsoluteIntensity_Action(QCheckBox* box);
    void chbxHighlightEfects_Action(QCheckBox* box);
    void chbxShowLabels_Action(QCheckBox* box);
    void chbxShowEffects_Action(QCheckBox* box);
    void scrlGrid_ValueChanged(QScrollBar* bar);
    void listChanView_RequestRowData(ListSheet* sheet, ListRow* row, IListRowSource* records);

    // ---- State read by tests and the status ----
    int64_t CurrentChannel() const { return currentChannel; }
    int64_t CurrentFixture() const { return currentFixture; }
    QString CurrentSequence() const { return currentSequence; }
    int64_t CounterAbsoluteValues() const { return mCounter_AbsoluteValues; }
    int64_t CounterLiveMoves() const { return mCounter_LiveMoves; }
    int64_t CounterRedundantMoves() const { return mCounter_RedundantMoves; }
    int64_t CounterAbsoluteIntensity() const { return mCounter_AbsoluteIntensity; }
    std::shared_ptr<SQLiteDatabase> ChannelDatabase() const { return channelDatabase; }

    // ---- Controls ----
    QLineEdit* editChannel() const { return mEditChannel; }
    QComboBox* popmSequence() const { return mPopmSequence; }
    QLabel* lablSequence() const { return mLablSequence; }
    QToolButton* bevlChannel() const { return mBevlChannel; }
    QToolButton* bevlFixture() const { return mBevlFixture; }
    QGroupBox* GroupBox1() const { return mGroupBox1; }
    QComboBox* popmFilterType() const { return mPopmFilterType; }
    QComboBox* popmFilterData() const { return mPopmFilterData; }
    QToolButton* bevlApply() const { return mBevlApply; }
    QToolButton* bevlClear() const { return mBevlClear; }
    QCheckBox* chbxShowAllCues() const { return mChbxShowAllCues; }
    QCheckBox* chbxDisplayPresetValues() const { return mChbxDisplayPresetValues; }
    FwUpDownArrows* arrwChannel() const { return mArrwChannel; }
    QLabel* textProfileName() const { return mTextProfileName; }
    QLineEdit* editSearch() const { return mEditSearch; }
    QToolButton* bevlSearch() const { return mBevlSearch; }
    QGroupBox* GroupBox2() const { return mGroupBox2; }
    QCheckBox* chbxAbsoluteValues() const { return mChbxAbsoluteValues; }
    QCheckBox* chbxLiveMoves() const { return mChbxLiveMoves; }
    QCheckBox* chbxRedundantMoves() const { return mChbxRedundantMoves; }
    QCheckBox* chbxAbsoluteIntensity() const { return mChbxAbsoluteIntensity; }
    QCheckBox* chbxHighlightEfects() const { return mChbxHighlightEfects; }
    QScrollBar* scrlGrid() const { return mScrlGrid; }
    QCheckBox* chbxShowLabels() const { return mChbxShowLabels; }
    QCheckBox* chbxShowEffects() const { return mChbxShowEffects; }
    ListSheet* listChanView() const { return mListChanView; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Event_Open();
    void Event_Close();
    void createControls();
    void loadTypedNumber();
    int64_t typedNumber() const;
    bool channelMode() const;
    void redrawGrid();

    int64_t currentChannel = 0;
    int64_t currentFixture = 0;
    QString currentSequence;
    std::shared_ptr<SQLiteDatabase> channelDatabase;
    bool mShowAbsoluteValues = false;
    bool mShowLiveMoves = false;
    bool mShowRedundantMoves = false;
    bool mDisplayPresetValues = false;
    int64_t mCounter_AbsoluteValues = 0;
    int64_t mCounter_LiveMoves = 0;
    int64_t mCounter_RedundantMoves = 0;
    bool mDisplayAllCues = false;
    bool mShowAbsoluteIntensity = false;
    int64_t mCounter_AbsoluteIntensity = 0;
    bool mShowLabels = true;
    bool mShowEffects = true;
    bool mHighlightEffects = false;
    QString mGeneralStatusText;

    QLineEdit* mEditChannel = nullptr;
    QComboBox* mPopmSequence = nullptr;
    QLabel* mLablSequence = nullptr;
    QToolButton* mBevlChannel = nullptr;
    QToolButton* mBevlFixture = nullptr;
    QGroupBox* mGroupBox1 = nullptr;
    QComboBox* mPopmFilterType = nullptr;
    QComboBox* mPopmFilterData = nullptr;
    QToolButton* mBevlApply = nullptr;
    QToolButton* mBevlClear = nullptr;
    QCheckBox* mChbxShowAllCues = nullptr;
    QCheckBox* mChbxDisplayPresetValues = nullptr;
    FwUpDownArrows* mArrwChannel = nullptr;
    QLabel* mTextProfileName = nullptr;
    QLineEdit* mEditSearch = nullptr;
    QToolButton* mBevlSearch = nullptr;
    QGroupBox* mGroupBox2 = nullptr;
    QCheckBox* mChbxAbsoluteValues = nullptr;
    QCheckBox* mChbxLiveMoves = nullptr;
    QCheckBox* mChbxRedundantMoves = nullptr;
    QCheckBox* mChbxAbsoluteIntensity = nullptr;
    QCheckBox* mChbxHighlightEfects = nullptr;
    QScrollBar* mScrlGrid = nullptr;
    QCheckBox* mChbxShowLabels = nullptr;
    QCheckBox* mChbxShowEffects = nullptr;
    ListSheet* mListChanView = nullptr;
};
