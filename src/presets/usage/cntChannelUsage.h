#pragma once

#include "cues/tracking/CChannelUsageRow.h"
#include "presets/usage/ChannelUsageRunInput.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class CChannelUsageProcessor;
class FwListBox;
class IChannelUsageDocument;
class KEPopupMenu;
class ListSheet;
class QCheckBox;
class RecordSet;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class ViewAnchors;

// The channel usage view (page 10): which channels and fixtures carry
// intensity in a cue list and cue range, in how many cues, up to which level
// and from which cue, and on request which presets of each family they use.
// "Process" captures the filter and the show's state on the main thread and
// runs a CChannelUsageProcessor on a worker under the modal progress dialog;
// the rows come back whole once the run has ended. A run that fails keeps the
// rows of the run before, and the failure is told through Prompts.
class cntChannelUsage : public QWidget {
public:
    using ProcessorFactory = std::function<std::unique_ptr<CChannelUsageProcessor>(ChannelUsageRunInput)>;

    explicit cntChannelUsage(QWidget* parent = nullptr);
    ~cntChannelUsage() override;

    void SetDocument(std::unique_ptr<IChannelUsageDocument> document);
    IChannelUsageDocument& Document() const { return *mDocument; }
    // Tests hand in a double of the run; null restores the real one.
    void SetProcessorFactory(ProcessorFactory factory);

    // Prepares the view for a show just created or opened.
    virtual void InitView();
    // The controls that need tracked data, off while it is being built.
    virtual void DisableTrackedCueDataControls();
    virtual void EnableTrackedCueDataControls();
    // The text the main window shows in its general status part for this view.
    virtual QString GetGeneralStatusText();
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}

    // The view's actions by name; an unknown name does nothing.
    void UserActionDispatch(const QString& action);
    // Starts a run unless the tracked data are being rebuilt; true when a run ended well.
    bool DisplayData();
    void PopulateChannelList();
    void DisplayPresetUse(const std::shared_ptr<CPresetUseList>& list);
    void Action_ChangePresetUseList();
    void Action_ListSelectionChanged();
    void Action_ClearFilter();
    void SetActSceneEnableState(bool enable);
    // ---- Cue range by act and scene (the show's cue documentation) ----
    // Refill the popups quietly, with no row chosen.
    void BuildActMenu();
    void BuildSceneMenu();
    // The lowest and highest cue of the acts (scenes) that the chosen cue
    // list has, into the cue fields; both empty when there is no such range.
    void GetActCueNumbers(const QString& fromAct, const QString& toAct);
    void GetSceneCueNumbers(const QString& fromAct, const QString& toAct, const QString& fromScene, const QString& toScene);
    bool DoesCueNumberExistInCueList(double cueNumber, const QString& sequenceID) const;
    // The scene text of the first documented cue of that act and scene.
    QString GetActAndSceneNames(const QString& act, const QString& scene) const;
    QString GetActNumber() const;
    QString GetSceneNumber() const;
    QString GetSceneName() const;

    // Opens a used preset row (its active cues become its child rows) or closes it.
    void TogglePresetRow(FwListBox* list, int64_t row);

    bool IsRangeProcessed() const { return mRangeProcessed; }
    // The rows of the last run, for the reports (from 1; null outside).
    int64_t GetNumberOfDisplayedChannels() const { return int64_t(mUsageRows.size()); }
    std::shared_ptr<const CChannelUsageRow> GetChannelRow(int64_t index) const;
    // The processed range, empty (and "All") while the range is not processed.
    QString GetSequence() const;
    QString GetFromCue() const;
    QString GetToCue() const;

    // What a report prints, taken on the main thread when it starts: the
    // rows (never changed once a run has made them) and the range texts.
    struct ReportSnapshot {
        std::vector<std::shared_ptr<const CChannelUsageRow>> rows;
        QString sequence, fromCue, toCue, act, scene, sceneName;
    };
    ReportSnapshot TakeReportSnapshot() const;

    // What the last run was handed (for tests and the reports).
    const ChannelUsageRunInput& LastRunInput() const { return mLastInput; }

    KEPopupMenu* popmCueList() const { return mPopmCueList; }
    QLineEdit* editFromCue() const { return mEditFromCue; }
    QLineEdit* editToCue() const { return mEditToCue; }
    QLineEdit* editFromChannel() const { return mEditFromChannel; }
    QLineEdit* editToChannel() const { return mEditToChannel; }
    KEPopupMenu* popmAct() const { return mPopmAct; }
    KEPopupMenu* popmActTo() const { return mPopmActTo; }
    KEPopupMenu* popmScene() const { return mPopmScene; }
    KEPopupMenu* popmSceneTo() const { return mPopmSceneTo; }
    QLabel* textChannels() const { return mTextChannels; }
    QCheckBox* chbxFixture() const { return mChbxFixture; }
    QCheckBox* chbxIgnoreUnused() const { return mChbxIgnoreUnused; }
    QCheckBox* chbxShowOnlyUnused() const { return mChbxShowOnlyUnused; }
    QCheckBox* chbxPresetCheck() const { return mChbxPresetCheck; }
    QPushButton* bevlClear() const { return mBevlClear; }
    QPushButton* bevlProcess() const { return mBevlProcess; }
    ListSheet* listChannels() const { return mListChannels; }
    QTabWidget* tabpLists() const { return mTabpLists; }
    FwListBox* listAll() const { return mListAll; }
    FwListBox* listPosition() const { return mListPosition; }
    FwListBox* listColour() const { return mListColour; }
    FwListBox* listGoboBeam() const { return mListGoboBeam; }
    QRadioButton* radoListUsed() const { return mRadoListUsed; }
    QRadioButton* radoListUnused() const { return mRadoListUnused; }

    static const QColor kColourUsedButInactive;

private:
    // The filter and the show's state for one run.
    ChannelUsageRunInput captureInput() const;
    void StartThread();
    void setHeadings();
    void setCueRange(const std::shared_ptr<RecordSet>& rows);

    std::unique_ptr<IChannelUsageDocument> mDocument;
    ProcessorFactory mFactory;
    ChannelUsageRunInput mLastInput;
    std::vector<std::shared_ptr<CChannelUsageRow>> mUsageRows;
    int64_t mThreadUnusedCount = 0;
    bool mRangeProcessed = false;
    bool mLastRunOK = false;
    QString mGeneralStatusText;
    QString mFromAct, mToAct, mFromScene, mToScene, mFromSceneName, mToSceneName;

    KEPopupMenu* mPopmCueList;
    QLabel* mLablCueFrom;
    QLineEdit* mEditFromCue;
    QLabel* mLablCueTo;
    QLineEdit* mEditToCue;
    QLabel* mLablAct;
    KEPopupMenu* mPopmAct;
    QLabel* mLablActTo;
    KEPopupMenu* mPopmActTo;
    QLabel* mLablScene;
    KEPopupMenu* mPopmScene;
    QLabel* mLablSceneTo;
    KEPopupMenu* mPopmSceneTo;
    QLineEdit* mEditFromChannel;
    QLineEdit* mEditToChannel;
    QLabel* mTextChannels;
    QCheckBox* mChbxFixture;
    QPushButton* mBevlClear;
    QTabWidget* mTabpLists;
    FwListBox* mListAll;
    FwListBox* mListPosition;
    FwListBox* mListColour;
    FwListBox* mListGoboBeam;
    QRadioButton* mRadoListUsed;
    QRadioButton* mRadoListUnused;
    QCheckBox* mChbxShowOnlyUnused;
    QCheckBox* mChbxIgnoreUnused;
    QCheckBox* mChbxPresetCheck;
    QPushButton* mBevlProcess;
    ListSheet* mListChannels;
    ViewAnchors* mAnchors;
};
