#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

class FwUpDownArrows;
class IListRowSource;
class ListRow;
class ListSheet;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;
class RecordSet;
class SQLiteDatabase;

// Tracked data of all channels in one cue (page 5): one grid row per tracked
// record of the cue, fixed identity columns by console, then one column per
// parameter name of the sequence in the console's preferred order.
//
// Main thread only. Reads the main window's in-memory tracked cue data and
// the show through the current document window (IConsoleDataViewDocument);
// with no show open the operations that need it raise NilObjectException.
// The grid draws from one materialised snapshot per update, the same one the
// flag counts read, and the view keeps the tracked database it read so that
// a tracking rebuild makes it read again. Handler failures pass on to the
// application's unhandled-exception handling.
class cntCueData : public QWidget {
public:
    explicit cntCueData(QWidget* parent = nullptr);
    ~cntCueData() override;

    // Prepares the view for a show just created or opened.
    virtual void InitView();
    // The controls that need tracked data, off while it is being built; on
    // again, the view reads the rebuilt data.
    virtual void DisableTrackedCueDataControls();
    virtual void EnableTrackedCueDataControls();
    // The text the main window shows in its general status part for this view.
    virtual QString GetGeneralStatusText();
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}

    // ---- Grid, lists and status ----
    void UpdateSequencePopup();
    void UpdateFilterTypePopup();
    void UpdateChannelDataGrid();
    void DisplayStatus(const QString& text);
    void BuildCueNumberArray();
    double GetNextCueNumber(double cue) const;
    double GetPreviousCueNumber(double cue) const;
    void BuildParameterNameArray();
    int64_t IsParameterInArray(const QString& name) const;
    QString GetCueTitle(double cue);
    void GetFlagCounts(RecordSet* rs);
    bool ReOrderParameter(const QString& name, int64_t place);

    // ---- Handlers ----
    bool editCue_KeyDown(QLineEdit* field, const QString& key);
    void popmSequence_Change(QComboBox* popup);
    void popmFilterType_Change(QComboBox* popup);
    void bevlApply_Action(QToolButton* button);
    void arrwChannel_Up(FwUpDownArrows* arrows);
    void arrwChannel_Down(FwUpDownArrows* arrows);
    void chbxAbsoluteValues_Action(QCheckBox* box);
    void chbxLiveMoves_Action(QCheckBox* box);
    void chbxRedundantMoves_Action(QCheckBox* box);
    void chbxAbsoluteIntensity_Action(QCheckBox* box);
    void bevlRangeApply_Action(QPushButton* button);
    void scrlGrid_ValueChanged(QScrollBar* bar);
    void chbxShowLabels_Action(QCheckBox* box);
    void listChanView_RequestRowData(ListSheet* sheet, ListRow* row, IListRowSource* records);

    // ---- State read by tests ----
    double CurrentCue() const { return currentCue; }
    QString CurrentSequence() const { return currentSequence; }
    const std::vector<double>& CueNumberArray() const { return mCueNumberArray; }
    const QStringList& ParameterNameArray() const { return mParameterNameArray; }
    // Tests set the list the ordering works on.
    void SetParameterNameArray(const QStringList& names) { mParameterNameArray = names; }
    int64_t CounterAbsoluteValues() const { return mCounter_AbsoluteValues; }
    int64_t CounterLiveMoves() const { return mCounter_LiveMoves; }
    int64_t CounterRedundantMoves() const { return mCounter_RedundantMoves; }
    int64_t CounterAbsoluteIntensity() const { return mCounter_AbsoluteIntensity; }

    // ---- Controls ----
    QLineEdit* editCue() const { return mEditCue; }
    QComboBox* popmSequence() const { return mPopmSequence; }
    QLabel* lablSequence() const { return mLablSequence; }
    QGroupBox* GroupBox1() const { return mGroupBox1; }
    QComboBox* popmFilterType() const { return mPopmFilterType; }
    QComboBox* popmFilterData() const { return mPopmFilterData; }
    QToolButton* bevlApply() const { return mBevlApply; }
    QToolButton* bevlClear() const { return mBevlClear; }
    FwUpDownArrows* arrwChannel() const { return mArrwChannel; }
    QLabel* textCueName() const { return mTextCueName; }
    QLineEdit* editSearch() const { return mEditSearch; }
    QToolButton* bevlSearch() const { return mBevlSearch; }
    QGroupBox* GroupBox2() const { return mGroupBox2; }
    QCheckBox* chbxAbsoluteValues() const { return mChbxAbsoluteValues; }
    QCheckBox* chbxLiveMoves() const { return mChbxLiveMoves; }
    QCheckBox* chbxRedundantMoves() const { return mChbxRedundantMoves; }
    QCheckBox* chbxAbsoluteIntensity() const { return mChbxAbsoluteIntensity; }
    QGroupBox* GroupBox3() const { return mGroupBox3; }
    QRadioButton* radoRangeChannel() const { return mRadoRangeChannel; }
    QRadioButton* radoRangeFixture() const { return mRadoRangeFixture; }
    QLineEdit* editRangeFrom() const { return mEditRangeFrom; }
    QLineEdit* editRangeTo() const { return mEditRangeTo; }
    QPushButton* bevlRangeApply() const { return mBevlRangeApply; }
    QScrollBar* scrlGrid() const { return mScrlGrid; }
    QCheckBox* chbxShowLabels() const { return mChbxShowLabels; }
    ListSheet* listChanView() const { return mListChanView; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    int64_t firstParameterColumn(int64_t format) const;
    std::shared_ptr<SQLiteDatabase> trackedDatabase();

    double currentCue = 0;
    QString currentSequence;
    bool mShowAbsoluteValues = false;
    bool mShowLiveMoves = false;
    bool mShowRedundantMoves = false;
    int64_t mCounter_AbsoluteValues = 0;
    int64_t mCounter_LiveMoves = 0;
    int64_t mCounter_RedundantMoves = 0;
    bool mShowAbsoluteIntensity = false;
    int64_t mCounter_AbsoluteIntensity = 0;
    std::vector<double> mCueNumberArray;
    QStringList mParameterNameArray;
    bool mRangeIsFixture = false;
    int64_t mRangeFrom = 0;
    int64_t mRangeTo = 0;
    bool mShowLabels = true;
    QString mGeneralStatusText;

    QLineEdit* mEditCue = nullptr;
    QComboBox* mPopmSequence = nullptr;
    QLabel* mLablSequence = nullptr;
    QGroupBox* mGroupBox1 = nullptr;
    QComboBox* mPopmFilterType = nullptr;
    QComboBox* mPopmFilterData = nullptr;
    QToolButton* mBevlApply = nullptr;
    QToolButton* mBevlClear = nullptr;
    FwUpDownArrows* mArrwChannel = nullptr;
    QLabel* mTextCueName = nullptr;
    QLineEdit* mEditSearch = nullptr;
    QToolButton* mBevlSearch = nullptr;
    QGroupBox* mGroupBox2 = nullptr;
    QCheckBox* mChbxAbsoluteValues = nullptr;
    QCheckBox* mChbxLiveMoves = nullptr;
    QCheckBox* mChbxRedundantMoves = nullptr;
    QCheckBox* mChbxAbsoluteIntensity = nullptr;
    QGroupBox* mGroupBox3 = nullptr;
    QRadioButton* mRadoRangeChannel = nullptr;
    QRadioButton* mRadoRangeFixture = nullptr;
    QLineEdit* mEditRangeFrom = nullptr;
    QLineEdit* mEditRangeTo = nullptr;
    QPushButton* mBevlRangeApply = nullptr;
    QScrollBar* mScrlGrid = nullptr;
    QCheckBox* mChbxShowLabels = nullptr;
    ListSheet* mListChanView = nullptr;
};
