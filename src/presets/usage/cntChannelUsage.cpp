/*
 * Lets the user choose a cue list, cue range and channel range, runs the usage processor over them
 * on a worker thread behind a progress dialog, and shows the resulting rows with the presets of
 * the selected one. The controls send named actions to UserActionDispatch. "Process" goes through
 * DisplayData to StartThread, which captures the input, waits for the thread and hands the rows to
 * PopulateChannelList. Each sheet row carries its preset lists in its tag, from where the
 * selection brings them to the four list boxes. mRangeProcessed decides whether the report getters
 * give the last run's filter or their defaults.
 */
#include "presets/usage/cntChannelUsage.h"

#include "common/controls/KEPopupMenu.h"
#include "common/listsheet/ListDrawingLock.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "cues/tracking/CTrackedCueList.h"
#include "cues/tracking/IChannelUsagePass.h"
#include "cues/tracking/ProgressReport.h"
#include "cues/tracking/dlogChannelUsageProgressThreaded.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "platform/graphics/FwGraphics.h"
#include "platform/widgets/FwListBox.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "platform/runtime/WorkerThread.h"
#include "presets/usage/CChannelUsageProcessor.h"
#include "presets/usage/IChannelUsageDocument.h"
#include "platform/widgets/ViewAnchors.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

// Lets a QVariant hold the shared pointer: PopulateChannelList stores it in RowTag and
// firstSelectedUse takes it out again. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::shared_ptr<CPresetUseList>)

const QColor cntChannelUsage::kColourUsedButInactive(180, 180, 180);

namespace {

// The view's own design size; the main window stretches it to its page, and
// the anchors below keep every control's distances to the edges it is held at.
const QSize kDesignSize(970, 627);
// The size of the preset group, against which its tab panel and radio buttons are held.
const QSize kPresetsDesignSize(286, 593);

// A preset-use list box: grey text for the cells tagged True (used only
// while the channel is dark). A used preset is a folder row whose hidden
// column 1 holds its active cues, one entry per ";"-separated field; opening
// it adds one child row per field.
class PresetUseListBox : public FwListBox {
public:
    using FwListBox::FwListBox;

protected:
    bool Event_CellTextPaint(FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y) override
    {
        // The tag is set by DisplayPresetUse on a folder whose ActiveCueCount is 0.
        g.ForeColor(CellTag(row, column).toBool() ? cntChannelUsage::kColourUsedButInactive : palette().color(QPalette::Text));
        g.DrawString(Cell(row, column), double(x), double(y));
        return true;
    }
    void Event_ExpandRow(int64_t row) override
    {
        FwListBox::Event_ExpandRow(row);
        const QString cues = Cell(row, 1);
        // Splitting an empty text still yields one empty field, so without this test a preset with
        // no cues would open to a blank child row.
        if (cues.isEmpty())
            return;
        // "1;2.5;7" adds three child rows, one for each cue.
        for (const QString& cue : cues.split(QLatin1Char(';'))) {
            AddRow({QString()});
            Cell(LastIndex(), 0, cue);
        }
    }
};

// The act popup fills itself just before it opens.
class ActPopup : public KEPopupMenu {
public:
    using KEPopupMenu::KEPopupMenu;
    std::function<void()> beforeShow;
    void showPopup() override
    {
        // The hook runs before the base class opens the popup, so the rows it fills in are the
        // ones the user sees.
        if (beforeShow)
            beforeShow();
        KEPopupMenu::showPopup();
    }
};

// One run on its own thread: the processor, its result and the progress
// the dialog shows.
class ChannelUsageThread : public WorkerThread, public IChannelUsagePass {
public:
    // `cancel` must be the same flag as the one in the processor's input, or CancelThread would
    // raise a flag that the run does not read.
    ChannelUsageThread(std::unique_ptr<CChannelUsageProcessor> processor, std::shared_ptr<ProgressReport> progress,
                       std::shared_ptr<std::atomic<bool>> cancel)
        : mProcessor(std::move(processor)), mProgress(std::move(progress)), mCancel(std::move(cancel))
    {}
    // Waits here because Run uses the members below: they are destroyed before the base class
    // destructor runs, so waiting there would be too late.
    ~ChannelUsageThread() override { StopAndWait(); }

    bool CheckThread() override { return IsDone(); }
    // Raises the flag and returns at once; the thread ends later, when the run next reads the
    // flag.
    void CancelThread() override { mCancel->store(true); }
    // Moves the result out, so call it once, and after Wait: until then the worker may still be
    // writing mResult.
    ChannelUsageResult TakeResult() { return std::move(mResult); }

protected:
    void Run() override { mResult = mProcessor->Run(mProgress.get()); }
    QString WorkerName() const override { return QStringLiteral("cntChannelUsage.processDataThread"); }

private:
    std::unique_ptr<CChannelUsageProcessor> mProcessor;
    std::shared_ptr<ProgressReport> mProgress;
    std::shared_ptr<std::atomic<bool>> mCancel;
    ChannelUsageResult mResult;
};

// The dialog holds the pass by a shared pointer; the view owns the thread.
class PassView : public IChannelUsagePass {
public:
    explicit PassView(ChannelUsageThread* thread) : mThread(thread) {}
    bool CheckThread() override { return mThread->CheckThread(); }
    void CancelThread() override { mThread->CancelThread(); }

private:
    // Not owned: it points to the thread object on StartThread's stack and is valid just as long
    // as that object lives.
    ChannelUsageThread* mThread;
};

// The parent widget owns the label and deletes it, so callers keep a plain pointer or none.
QLabel* label(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    return l;
}

template <class T>
T* control(QWidget* parent, const char* name, QRect geometry)
{
    // T needs a constructor taking just the parent, which then owns the control.
    auto* c = new T(parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(geometry);
    return c;
}

// The whole-number part of a channel field; 0 when it holds no number.
int64_t channelNumber(const QString& text) { return int64_t(fw::Val(text)); }

} // namespace

// Starts with a default document, so mDocument is set before setHeadings asks it for the format
// below, and the view works before SetDocument is called.
cntChannelUsage::cntChannelUsage(QWidget* parent)
    : QWidget(parent), mDocument(std::make_unique<IChannelUsageDocument>()), mAnchors(new ViewAnchors(this))
{
    setObjectName(QStringLiteral("cntChannelUsage"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    // The geometries below are laid out for this size, and the anchors measure their edge
    // distances against it.
    resize(kDesignSize);

    // The controls in the order they are made. The filter group's three rows:
    // the cue list with the acts and Clear; the cue range with the scenes
    // under the acts; the channel range with Fixture under the act labels.
    constexpr int kRow1 = 22, kRow2 = 54, kRow3 = 86, kRowHeight = 22;
    constexpr int kActLabels = 302, kActs = 352, kToLabels = 425, kActsTo = 457;
    auto* filter = control<QGroupBox>(this, "GroupBox1", QRect(15, 14, 632, 123));
    filter->setTitle(QStringLiteral("Filter"));
    label(filter, "StaticText1", QStringLiteral("Cue List : "), QRect(10, kRow1, 62, kRowHeight));
    mPopmCueList = control<KEPopupMenu>(filter, "popmCueList", QRect(74, kRow1, 216, kRowHeight));
    mLablCueFrom = label(filter, "lablCueFrom", QStringLiteral("Cues : "), QRect(10, kRow2, 62, kRowHeight));
    mEditFromCue = control<QLineEdit>(filter, "editFromCue", QRect(74, kRow2, 80, kRowHeight));
    mLablCueTo = label(filter, "lablCueTo", QStringLiteral("To : "), QRect(160, kRow2, 30, kRowHeight));
    mEditToCue = control<QLineEdit>(filter, "editToCue", QRect(190, kRow2, 80, kRowHeight));
    mLablAct = label(filter, "lablAct", QStringLiteral("Act : "), QRect(kActLabels, kRow1, 48, kRowHeight));
    auto* act = control<ActPopup>(filter, "popmAct", QRect(kActs, kRow1, 65, kRowHeight));
    // The first act popup alone has the hook; BuildActMenu fills the "To" popup at the same time.
    act->beforeShow = [this] { BuildActMenu(); };
    mPopmAct = act;
    mPopmScene = control<KEPopupMenu>(filter, "popmScene", QRect(kActs, kRow2, 65, kRowHeight));
    mLablScene = label(filter, "lablScene", QStringLiteral("Scene : "), QRect(kActLabels, kRow2, 48, kRowHeight));
    mEditToChannel = control<QLineEdit>(filter, "editToChannel", QRect(190, kRow3, 80, kRowHeight));
    label(filter, "StaticText9", QStringLiteral("To : "), QRect(160, kRow3, 30, kRowHeight));
    mEditFromChannel = control<QLineEdit>(filter, "editFromChannel", QRect(74, kRow3, 80, kRowHeight));
    mTextChannels = label(filter, "textChannels", QStringLiteral("Channels :"), QRect(10, kRow3, 62, kRowHeight));
    mChbxFixture = control<QCheckBox>(filter, "chbxFixture", QRect(kActLabels, kRow3, 100, kRowHeight));
    mChbxFixture->setText(QStringLiteral("Fixture"));
    mLablActTo = label(filter, "lablActTo", QStringLiteral("To :"), QRect(kToLabels, kRow1, 30, kRowHeight));
    mPopmActTo = control<KEPopupMenu>(filter, "popmActTo", QRect(kActsTo, kRow1, 65, kRowHeight));
    mLablSceneTo = label(filter, "lablSceneTo", QStringLiteral("To :"), QRect(kToLabels, kRow2, 30, kRowHeight));
    mPopmSceneTo = control<KEPopupMenu>(filter, "popmSceneTo", QRect(kActsTo, kRow2, 65, kRowHeight));
    mBevlClear = control<QPushButton>(filter, "bevlClear", QRect(542, kRow1, 80, kRowHeight));
    mBevlClear->setText(QStringLiteral("Clear"));

    // The right column: the preset lists on their tabs, the two radio buttons below.
    auto* presets = control<QGroupBox>(this, "GroupBox2", QRect(664, 14, 286, 593));
    presets->setTitle(QStringLiteral("Presets/Palettes"));
    mTabpLists = control<QTabWidget>(presets, "tabpLists", QRect(6, 20, 273, 491));
    // All four boxes are set up alike. With a column count of 1, the cues that DisplayPresetUse
    // puts in column 1 stay out of sight.
    auto makeList = [&](const char* name) {
        auto* list = new PresetUseListBox(mTabpLists);
        list->setObjectName(QLatin1String(name));
        list->ColumnCount(1);
        list->HasHeading(false);
        list->Hierarchical(true);
        list->HasVerticalScrollbar(true);
        return list;
    };
    mListPosition = makeList("listPosition");
    mListColour = makeList("listColour");
    mListGoboBeam = makeList("listGoboBeam");
    mListAll = makeList("listAll");
    // The tab order All, Position, Colour, Gobo must match the captions in InitView, which are set
    // by tab index. The order in which the lists are made above differs and has no bearing on it.
    mTabpLists->addTab(mListAll, QStringLiteral("All"));
    mTabpLists->addTab(mListPosition, QStringLiteral("Position"));
    mTabpLists->addTab(mListColour, QStringLiteral("Colour"));
    mTabpLists->addTab(mListGoboBeam, QStringLiteral("Gobo"));
    mRadoListUsed = control<QRadioButton>(presets, "radoListUsed", QRect(10, 521, 150, 20));
    mRadoListUsed->setText(QStringLiteral("List Used"));
    // Checked before its signal is connected, so building the view dispatches no action.
    mRadoListUsed->setChecked(true);
    mRadoListUnused = control<QRadioButton>(presets, "radoListUnused", QRect(10, 545, 150, 20));
    mRadoListUnused->setText(QStringLiteral("List Unused"));

    auto* options = control<QGroupBox>(this, "grpbProcessingOptions", QRect(15, 149, 539, 53));
    options->setTitle(QStringLiteral("Processing Options"));
    mChbxShowOnlyUnused = control<QCheckBox>(options, "chbxShowOnlyUnused", QRect(10, 22, 160, 20));
    mChbxShowOnlyUnused->setText(QStringLiteral("Show Only Unused"));
    mChbxIgnoreUnused = control<QCheckBox>(options, "chbxIgnoreUnused", QRect(180, 22, 160, 20));
    mChbxIgnoreUnused->setText(QStringLiteral("Ignore Unused"));
    mChbxPresetCheck = control<QCheckBox>(options, "chbxPresetCheck", QRect(350, 22, 160, 20));
    mChbxPresetCheck->setText(QStringLiteral("Preset Check"));
    mBevlProcess = control<QPushButton>(this, "bevlProcess", QRect(575, 165, 72, 22));
    mBevlProcess->setText(QStringLiteral("Process"));

    mListChannels = control<ListSheet>(this, "listChannels", QRect(15, 214, 632, 393));
    // Six fixed columns and four preset columns; setHeadings and PopulateChannelList both count on
    // the preset columns starting at 6.
    mListChannels->Cols(10);
    mListChannels->HasHeading(true);
    mListChannels->AllowCellSelection = false;
    mListChannels->RowHeight(16);
    mListChannels->HasHorizontalScrollbar(true);
    mListChannels->HasVerticalScrollbar(true);
    mListChannels->EvenBackColor = QColor(255, 255, 255);
    mListChannels->OddBackColor = QColor(222, 224, 244);
    mListChannels->BorderColor = QColor(191, 191, 191);
    mListChannels->OutOfBoundsColor = QColor(180, 180, 180);
    mListChannels->SelectionColor = QColor(235, 181, 98);
    mListChannels->SystemBackgroundColors = true;
    setHeadings();

    // The left column follows the view's width, the list its height too; the
    // right column keeps its width at the right edge and its contents
    // together at its own left and bottom edges.
    const int leftTopRight = ViewAnchors::kLeft | ViewAnchors::kTop | ViewAnchors::kRight;
    mAnchors->Hold(filter, leftTopRight, kDesignSize);
    mAnchors->Hold(options, leftTopRight, kDesignSize);
    mAnchors->Hold(mBevlProcess, ViewAnchors::kTop | ViewAnchors::kRight, kDesignSize);
    mAnchors->Hold(mListChannels, ViewAnchors::kAll, kDesignSize);
    mAnchors->Hold(presets, ViewAnchors::kTop | ViewAnchors::kRight | ViewAnchors::kBottom, kDesignSize);
    // These three are children of the preset group, so their distances are measured against the
    // group's design size, not the view's.
    mAnchors->Hold(mTabpLists, ViewAnchors::kLeft | ViewAnchors::kTop | ViewAnchors::kBottom, kPresetsDesignSize);
    mAnchors->Hold(mRadoListUsed, ViewAnchors::kLeft | ViewAnchors::kBottom, kPresetsDesignSize);
    mAnchors->Hold(mRadoListUnused, ViewAnchors::kLeft | ViewAnchors::kBottom, kPresetsDesignSize);

    connect(mPopmCueList, &KEPopupMenu::UserChanged, this,
            [this] { UserActionDispatch(QStringLiteral("Popup Cue List Changed")); });
    connect(mPopmAct, &KEPopupMenu::UserChanged, this, [this] { UserActionDispatch(QStringLiteral("Popup Act Changed")); });
    connect(mPopmActTo, &KEPopupMenu::UserChanged, this, [this] { UserActionDispatch(QStringLiteral("Popup Act To Changed")); });
    connect(mPopmScene, &KEPopupMenu::UserChanged, this, [this] { UserActionDispatch(QStringLiteral("Popup Scene Changed")); });
    connect(mPopmSceneTo, &KEPopupMenu::UserChanged, this,
            [this] { UserActionDispatch(QStringLiteral("Popup Scene To Changed")); });
    // textChanged also fires when code sets the text, so a range filled in by setCueRange marks
    // the last run as out of date just as typing does.
    connect(mEditFromCue, &QLineEdit::textChanged, this, [this] { mRangeProcessed = false; });
    connect(mEditToCue, &QLineEdit::textChanged, this, [this] { mRangeProcessed = false; });
    // Changes the caption alone; whether the numbers mean channels or fixtures is read from the
    // box when a run starts.
    connect(mChbxFixture, &QCheckBox::toggled, this,
            [this](bool on) { mTextChannels->setText(on ? QStringLiteral("Fixtures :") : QStringLiteral("Channels :")); });
    connect(mBevlClear, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Clear Filter")); });
    connect(mBevlProcess, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Process")); });
    // One connection serves both buttons: they exclude each other within their group box, so
    // choosing "List Unused" switches this one off and fires toggled.
    connect(mRadoListUsed, &QRadioButton::toggled, this,
            [this] { UserActionDispatch(QStringLiteral("Changed Preset Use List")); });
    mListChannels->SelectionChanged = [this](ListSheet*) { UserActionDispatch(QStringLiteral("List Selection Changed")); };

    // Matches the state for "All": acts, scenes and cues stay disabled until a single cue list is
    // chosen.
    SetActSceneEnableState(false);
}

cntChannelUsage::~cntChannelUsage() = default;

// A null document is replaced by the default one, so the rest of the view uses mDocument without
// testing it.
void cntChannelUsage::SetDocument(std::unique_ptr<IChannelUsageDocument> document)
{
    mDocument = document ? std::move(document) : std::make_unique<IChannelUsageDocument>();
}

void cntChannelUsage::SetProcessorFactory(ProcessorFactory factory) { mFactory = std::move(factory); }

QString cntChannelUsage::GetGeneralStatusText() { return mGeneralStatusText; }

// Blocks new runs alone; the filter and the rows already listed stay usable.
void cntChannelUsage::DisableTrackedCueDataControls() { mBevlProcess->setEnabled(false); }

void cntChannelUsage::EnableTrackedCueDataControls() { mBevlProcess->setEnabled(true); }

// ---------------------------------------------------------------------------
// Initialisation and dispatch
// ---------------------------------------------------------------------------

void cntChannelUsage::setHeadings()
{
    static const char* const kFixed[] = {"Channel", "Fixture", "Fixture Type", "I Cues", "I Max", "1st Cue"};
    for (int c = 0; c < 6; ++c)
        mListChannels->Heading(c, QLatin1String(kFixed[c]));
    QStringList presets;
    // The format comes from the document, so the headings must be set again once a document is
    // installed; InitView and PopulateChannelList both do so.
    switch (mDocument->GetConsoleDataFormat()) {
    case 3: presets = {"Presets", "F Palettes", "C Palettes", "B Palettes"}; break;
    default: presets = {"All", "Position", "Colour", "Gobo"}; break;
    }
    for (int c = 0; c < 4; ++c)
        mListChannels->Heading(6 + c, presets.at(c));
}

// Reads the cue lists and the console format from the document, so call it after SetDocument and
// again when either has changed.
void cntChannelUsage::InitView()
{
    {
        // Filling the popup would otherwise raise change signals for half-built contents.
        const QSignalBlocker block(mPopmCueList);
        mPopmCueList->clear();
        mPopmCueList->addItem(QStringLiteral("All"));
        for (const QString& sequence : mDocument->ConsoleDataSequences())
            mPopmCueList->addItem(sequence);
        // The last "All" row: a sequence of that name is selected and read as every list.
        int all = 0;
        for (int row = 0; row < mPopmCueList->count(); ++row)
            if (fw::TextEquals(mPopmCueList->itemText(row), QStringLiteral("All")))
                all = row;
        mPopmCueList->setCurrentIndex(all);
    }
    // The signals were blocked while filling, so the action is sent once by hand to bring the act,
    // scene and cue controls in line with the selected list.
    UserActionDispatch(QStringLiteral("Popup Cue List Changed"));
    mListChannels->Cols(10);
    setHeadings();
    const int64_t format = mDocument->GetConsoleDataFormat();
    QStringList captions;
    // The captions go by tab index: the second is "Focus" for format 3, "--" for format 6 and
    // "Position" for the rest.
    if (format == 3)
        captions = {"Presets", "Focus", "Colour", "Beam"};
    else if (format == 6)
        captions = {"Presets", "--", "Color", "Beam"};
    else
        captions = {"All", "Position", "Colour", "Gobo"};
    for (int t = 0; t < 4; ++t)
        mTabpLists->setTabText(t, captions.at(t));
}

// Single entry point for the user's actions. The branches that change the list, acts, scenes or
// whole filter clear mRangeProcessed, so the report getters stop giving the last run's range until
// the next successful "Process".
void cntChannelUsage::UserActionDispatch(const QString& action)
{
    auto is = [&](const char* name) { return fw::TextEquals(action, QLatin1String(name)); };
    if (is("Popup Act Changed") || is("Popup Act To Changed")) {
        // The scenes are rebuilt first because those listed belong to the acts chosen before; the
        // cue range is then taken from the acts alone.
        BuildSceneMenu();
        GetActCueNumbers(mPopmAct->currentText(), mPopmActTo->currentText());
        mRangeProcessed = false;
    } else if (is("Popup Scene Changed") || is("Popup Scene To Changed")) {
        GetSceneCueNumbers(mPopmAct->currentText(), mPopmActTo->currentText(), mPopmScene->currentText(),
                           mPopmSceneTo->currentText());
        mRangeProcessed = false;
    } else if (is("Popup Cue List Changed")) {
        // Acts and scenes are turned into cue numbers by checking them against one sequence, so
        // they are open only when the popup names a single list.
        SetActSceneEnableState(!fw::TextEquals(mPopmCueList->currentText(), QStringLiteral("All")));
        mRangeProcessed = false;
    } else if (is("Process")) {
        // A run that failed leaves the range unprocessed.
        mRangeProcessed = DisplayData();
    } else if (is("Changed Preset Use List")) {
        Action_ChangePresetUseList();
    } else if (is("Clear Filter")) {
        Action_ClearFilter();
    } else if (is("List Selection Changed")) {
        Action_ListSelectionChanged();
    }
}

void cntChannelUsage::SetActSceneEnableState(bool enable)
{
    // Disabling also empties the fields, so a run over "All" carries no cue range left from an
    // earlier list. Enabling leaves the contents as they are.
    if (!enable) {
        mEditFromCue->clear();
        mEditToCue->clear();
        for (KEPopupMenu* popup : {mPopmAct, mPopmActTo, mPopmScene, mPopmSceneTo}) {
            const QSignalBlocker block(popup);
            popup->clear();
        }
    }
    // The list needs its type spelled out, since the labels, popups and line edits share no
    // deducible pointer type.
    for (QWidget* w :
         std::initializer_list<QWidget*>{mLablAct, mLablActTo, mLablScene, mLablSceneTo, mPopmAct, mPopmActTo, mPopmScene,
                                         mPopmSceneTo, mLablCueFrom, mEditFromCue, mLablCueTo, mEditToCue})
        w->setEnabled(enable);
}

void cntChannelUsage::Action_ClearFilter()
{
    // The popup is empty until InitView has run. Row 0 is the "All" that InitView adds first. The
    // Fixture box and the processing options keep their state.
    if (mPopmCueList->count() > 0) {
        mPopmCueList->setCurrentIndex(0);
        SetActSceneEnableState(false);
    }
    mEditFromChannel->clear();
    mEditToChannel->clear();
    mRangeProcessed = false;
}

// ---------------------------------------------------------------------------
// The run
// ---------------------------------------------------------------------------

ChannelUsageRunInput cntChannelUsage::captureInput() const
{
    // The widgets are read here, on the main thread, into plain values, so later edits in the view
    // do not reach a run that has started.
    ChannelUsageRunInput in;
    in.showDB = mDocument->ShowDB();
    in.trackedData = mDocument->TrackedCueData();
    const auto lists = mDocument->TrackedCueLists();
    // Copies the pointers, not the lists, and makes them point to const, so the run holds the list
    // objects but cannot change them through these pointers.
    in.trackedCueLists = std::make_shared<std::vector<std::shared_ptr<const CTrackedCueList>>>(lists.begin(), lists.end());
    in.consoleDataFormat = mDocument->GetConsoleDataFormat();
    in.consoleControlType = mDocument->GetConsoleControlType();
    in.rigCheckIgnore = mDocument->RigCheckIgnore();

    in.fromChanFix = channelNumber(mEditFromChannel->text());
    in.toChanFix = channelNumber(mEditToChannel->text());
    // A lone first number means that one channel: 5 and an empty "To" give 5 to 5. An empty "From"
    // with 9 stays 0 to 9.
    if (in.fromChanFix > 0 && in.toChanFix == 0)
        in.toChanFix = in.fromChanFix;
    in.fromCue = fw::Val(mEditFromCue->text());
    in.toCue = fw::Val(mEditToCue->text());
    in.cueList = mPopmCueList->currentText();
    in.ignoreUnused = mChbxIgnoreUnused->isChecked();
    in.showOnlyUnused = mChbxShowOnlyUnused->isChecked();
    in.presetCheck = mChbxPresetCheck->isChecked();
    in.fixture = mChbxFixture->isChecked();
    return in;
}

namespace {

// Null means either no database, which logs nothing, or a failed prepare or select, which writes a
// log line. Callers treat both as no rows. The values bind to the question marks in order.
std::shared_ptr<RecordSet> boundSelect(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql, const QVariantList& values)
{
    if (!db)
        return nullptr;
    auto stmt = db->Prepare(sql);
    auto rs = stmt ? stmt->SQLSelect(values) : nullptr;
    if (!rs)
        ShowDBQuery::LogSelectError(*db, sql);
    return rs;
}

void fillQuietly(KEPopupMenu* popup, const QStringList& rows)
{
    const QSignalBlocker block(popup);
    popup->clear();
    popup->addItems(rows);
    // Leaves nothing chosen, so currentText is empty, which the range methods read as no act or no
    // scene. With the signals blocked, refilling does not start a range update.
    popup->setCurrentIndex(-1);
}

// The column's non-empty values after an empty row; no rows without a result.
QStringList menuRows(const std::shared_ptr<RecordSet>& rs, const QString& column)
{
    QStringList rows;
    if (!rs || rs->RecordCount() < 1)
        return rows;
    // The leading empty row lets the user take a choice back. Stored values of empty text, "1" and
    // "2" give the rows empty, "1", "2": the stored empty one is skipped, so it is not listed
    // twice.
    rows << QString();
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        DatabaseField* f = rs->Field(column);
        const QString value = f ? f->StringValue() : QString();
        if (!value.isEmpty())
            rows << value;
    }
    return rows;
}

} // namespace

// Runs each time the first act popup is about to open. Both popups are refilled and lose their
// selection. The acts are those of the whole show; the chosen cue list comes into play later, in
// setCueRange.
void cntChannelUsage::BuildActMenu()
{
    const QStringList rows
        = menuRows(boundSelect(mDocument->ShowDB(), QStringLiteral("SELECT DISTINCT ActNumber FROM CueList_CueInfo"), {}),
                   QStringLiteral("ActNumber"));
    fillQuietly(mPopmAct, rows);
    fillQuietly(mPopmActTo, rows);
}

void cntChannelUsage::BuildSceneMenu()
{
    QStringList rows;
    const QString act = mPopmAct->currentText();
    const QString actTo = mPopmActTo->currentText();
    // Scenes are offered for a single act alone: act 2 with "To" empty or also 2 lists the scenes
    // of act 2, while acts 1 to 3 leave both scene popups empty.
    if (actTo.isEmpty() || actTo == act)
        rows
            = menuRows(boundSelect(mDocument->ShowDB(),
                                   QStringLiteral("SELECT DISTINCT SceneNumber FROM CueList_CueInfo WHERE ActNumber = ?"), {act}),
                       QStringLiteral("SceneNumber"));
    fillQuietly(mPopmScene, rows);
    fillQuietly(mPopmSceneTo, rows);
}

// The act and scene queries do not filter by sequence, so setCueRange uses this to drop cue
// numbers that the chosen list does not have. The comparison is for exact equality of the stored
// number.
bool cntChannelUsage::DoesCueNumberExistInCueList(double cueNumber, const QString& sequenceID) const
{
    // A select that fails answers False without a log line.
    const auto db = mDocument->ShowDB();
    auto stmt = db ? db->Prepare(
                    QStringLiteral("SELECT CueNumberAsNumeric FROM CueList WHERE SequenceID = ? AND CueNumberAsNumeric = ?"))
                   : nullptr;
    auto rs = stmt ? stmt->SQLSelect({sequenceID, cueNumber}) : nullptr;
    return rs && rs->RecordCount() > 0;
}

// Fills the cue fields with the lowest and highest cue of `rows` that the chosen list has; null
// rows empty both. Cues 0, 1.5, 3 and 8, with 8 not in the list, give 1.5 to 3. It runs one lookup
// query per row.
void cntChannelUsage::setCueRange(const std::shared_ptr<RecordSet>& rows)
{
    double lowest = 0;
    double highest = 0;
    const QString sequence = mPopmCueList->currentText();
    if (rows)
        for (; !rows->AfterLastRow(); rows->MoveNext()) {
            DatabaseField* f = rows->Field(QStringLiteral("CueNumberAsNumeric"));
            const double n = f ? f->DoubleValue() : 0;
            if (!DoesCueNumberExistInCueList(n, sequence))
                continue;
            // Zero stands for "none found yet", so a cue numbered 0 does not become the lower end.
            if (lowest == 0 && n > 0)
                lowest = n;
            if (n < lowest)
                lowest = n;
            if (n > highest)
                highest = n;
        }
    // Both ends must be above zero, or both fields are emptied; a half-filled range cannot result.
    const bool range = lowest > 0 && highest > 0 && highest >= lowest;
    mEditFromCue->setText(range ? fw::Str(lowest) : QString());
    mEditToCue->setText(range ? fw::Str(highest) : QString());
}

// Two acts take every cue between them, both ends included; a first act alone takes just its own
// cues. Without a first act no query runs, the rows stay null and setCueRange empties the cue
// fields.
void cntChannelUsage::GetActCueNumbers(const QString& fromAct, const QString& toAct)
{
    const QString head = QStringLiteral("SELECT CueNumberAsNumeric FROM CueList_CueInfo WHERE ");
    const QString tail = QStringLiteral(" ORDER BY CueNumberAsNumeric");
    std::shared_ptr<RecordSet> rows;
    if (!fromAct.isEmpty() && !toAct.isEmpty())
        rows = boundSelect(mDocument->ShowDB(), head + QStringLiteral("ActNumber >= ? AND ActNumber <= ?") + tail,
                           {fromAct, toAct});
    else if (!fromAct.isEmpty())
        rows = boundSelect(mDocument->ShowDB(), head + QStringLiteral("ActNumber = ?") + tail, {fromAct});
    setCueRange(rows);
}

void cntChannelUsage::GetSceneCueNumbers(const QString& fromAct, const QString& toAct, const QString& fromScene,
                                         const QString& toScene)
{
    // Scenes are sought within acts, so with no first act the range is emptied, whatever the scene
    // popups hold.
    if (fromAct.isEmpty()) {
        setCueRange(nullptr);
        return;
    }
    QString where;
    QVariantList values;
    // Each piece of the condition adds its values right beside it, because they are bound by
    // position: act values first, then scene values.
    if (toAct.isEmpty()) {
        where = QStringLiteral("ActNumber = ?");
        values << fromAct;
    } else {
        where = QStringLiteral("ActNumber >= ? AND ActNumber <= ?");
        values << fromAct << toAct;
    }
    // A first scene alone must match exactly and two scenes form an inclusive range. Without a
    // first scene no scene condition is added, so clearing it brings back the cues of the whole
    // act choice, even when the "To" scene is set.
    if (!fromScene.isEmpty() && toScene.isEmpty()) {
        where += QStringLiteral(" AND SceneNumber = ?");
        values << fromScene;
    } else if (!fromScene.isEmpty()) {
        where += QStringLiteral(" AND SceneNumber >= ? AND SceneNumber <= ?");
        values << fromScene << toScene;
    }
    setCueRange(boundSelect(mDocument->ShowDB(),
                            QStringLiteral("SELECT CueNumberAsNumeric FROM CueList_CueInfo WHERE ") + where
                                + QStringLiteral(" ORDER BY CueNumberAsNumeric"),
                            values));
}

QString cntChannelUsage::GetActAndSceneNames(const QString& act, const QString& scene) const
{
    if (act.isEmpty() || scene.isEmpty())
        return {};
    // Takes the text from the scene's row with the lowest cue number. When that row holds no text,
    // the name is empty, even if a later cue of the scene has one.
    auto rs = boundSelect(mDocument->ShowDB(),
                          QStringLiteral("SELECT SceneText FROM CueList_CueInfo WHERE ActNumber = ? AND SceneNumber = ? "
                                         "ORDER BY CueNumberAsNumeric LIMIT 1"),
                          {act, scene});
    DatabaseField* f = rs && rs->RecordCount() > 0 ? rs->Field(QStringLiteral("SceneText")) : nullptr;
    return f ? f->StringValue() : QString();
}

QString cntChannelUsage::GetActNumber() const
{
    // The acts are those StartThread noted for the last run, not what the popups show now. Acts 1
    // and 3 give "1 To: 3", act 1 alone gives "1".
    if (!mRangeProcessed)
        return {};
    return mToAct.isEmpty() ? mFromAct : mFromAct + QStringLiteral(" To: ") + mToAct;
}

QString cntChannelUsage::GetSceneNumber() const
{
    if (!mRangeProcessed)
        return {};
    return mToScene.isEmpty() ? mFromScene : mFromScene + QStringLiteral(" To : ") + mToScene;
}

QString cntChannelUsage::GetSceneName() const
{
    if (!mRangeProcessed)
        return {};
    // A range within one scene, or between scenes of the same name, shows the name once.
    return mToSceneName.isEmpty() || fw::TextEquals(mToSceneName, mFromSceneName)
               ? mFromSceneName
               : mFromSceneName + QStringLiteral(" To : ") + mToSceneName;
}

bool cntChannelUsage::DisplayData()
{
    if (mDocument->IsTrackedCueDataBuilding())
        return true; // nothing runs, and nothing failed
    mGeneralStatusText = QStringLiteral("Processing...");
    mDocument->StatusBar_SetGeneralStatus(mGeneralStatusText);
    // Returns after the thread has ended, so mLastRunOK is settled when it is read on the next
    // line.
    StartThread();
    return mLastRunOK;
}

// Runs one pass from start to finish on the main thread: capture the input, start the worker, show
// the dialog, wait, then take over the result. The rows of the run before stay in place until the
// new result is in.
void cntChannelUsage::StartThread()
{
    // Cleared first, so the early return after an error reports failure; it is set again once the
    // result has been taken.
    mLastRunOK = false;
    mLastInput = captureInput();
    // Noted now because the popups can change after the run, while the reports have to name the
    // range that was processed.
    mFromAct = mPopmAct->currentText();
    mToAct = mPopmActTo->currentText();
    mFromScene = mPopmScene->currentText();
    mToScene = mPopmSceneTo->currentText();
    mFromSceneName = GetActAndSceneNames(mFromAct, mFromScene);
    mToSceneName = GetActAndSceneNames(mToAct, mToScene);
    // The copy shares the cancel flag through its shared pointer: the processor's input and the
    // thread below get the same flag, so raising it in the thread reaches the run.
    ChannelUsageRunInput input = mLastInput;
    // An installed factory replaces the standard processor; both are given the same input.
    auto processor = mFactory ? mFactory(input) : std::make_unique<CChannelUsageProcessor>(input);
    dlogChannelUsageProgressThreaded dialog(window());
    ChannelUsageThread thread(std::move(processor), dialog.Progress(), input.cancel);
    thread.Start();
    dialog.ShowDialog(std::make_shared<PassView>(&thread));
    // The result is read below, so the worker must have ended first, however the dialog came to
    // close.
    thread.Wait();
    // On an error the status text is emptied, so "Processing..." does not stay behind, and neither
    // the stored rows nor the sheet are touched.
    if (thread.GetState() == WorkerThread::State::EndedWithError) {
        mGeneralStatusText.clear();
        mDocument->StatusBar_SetGeneralStatus(mGeneralStatusText);
        // Shown here under the run's own name: handed on as unhandled, the
        // failure would close the show and end the program.
        Prompts::instance().MsgBox(QStringLiteral("cntChannelUsage.processDataThread.Run"));
        return;
    }
    ChannelUsageResult result = thread.TakeResult();
    mUsageRows = std::move(result.rows);
    mThreadUnusedCount = result.unusedCount;
    mLastRunOK = true;
    PopulateChannelList();
}

// ---------------------------------------------------------------------------
// Display
// ---------------------------------------------------------------------------

void cntChannelUsage::PopulateChannelList()
{
    auto red = mListChannels->CreateStyle();
    red->HasFontColor = true;
    red->FontColor = QColor(255, 0, 0);
    // Empties the preset boxes, since the row whose presets they show is about to be deleted.
    DisplayPresetUse(nullptr);
    setHeadings();
    // Replaces the four headings that setHeadings has just written; it has no case of its own for
    // format 6.
    if (mDocument->GetConsoleDataFormat() == 6) {
        static const char* const kVx76[] = {"Presets", "--", "Colors", "Beams"};
        for (int c = 0; c < 4; ++c)
            mListChannels->Heading(6 + c, QLatin1String(kVx76[c]));
    }
    {
        // Held for this block alone, so the lock is released before the status text is set.
        ListDrawingLock lock(mListChannels);
        mListChannels->DeleteAllRows();
        mListChannels->ScrollPosition(0);
        // A run that asked for the unused rows alone shows them whatever
        // "Ignore Unused" says: that option gives way to it.
        const bool ignoreUnused = mChbxIgnoreUnused->isChecked() && !mLastInput.showOnlyUnused;
        for (const auto& usage : mUsageRows) {
            const int64_t intensity = int64_t(fw::Val(usage->IntCues));
            // A channel counts as unused when its number of intensity cues is below 1. A skipped
            // row stays in mUsageRows, so a row's place in the sheet can differ from its place
            // there; with rows 1 to 3 and the second skipped, the third stands second.
            if (intensity < 1 && ignoreUnused)
                continue;
            auto row = std::make_shared<ListRow>(mListChannels);
            const QString cells[]
                = {usage->Channel,  usage->Fixture,    usage->FixtureType,    usage->IntCues,       usage->intMax,
                   usage->FirstCue, usage->AllPresets, usage->PositonPresets, usage->ColourPresets, usage->GoboPresets};
            for (int c = 0; c < 10; ++c)
                row->CellText(c, cells[c]);
            if (intensity == 0)
                row->CellStyle(3, red);
            // The row keeps the preset lists with it, so a selection finds them without going
            // through the row's position.
            row->RowTag = QVariant::fromValue(usage->PresetUseList);
            mListChannels->AppendRow(row);
        }
    }
    mGeneralStatusText = mThreadUnusedCount > 0
                             ? QStringLiteral("Found ") + QString::number(mThreadUnusedCount)
                                   + QStringLiteral(" channels/fixtures which have no intensity within the ranges set.")
                             : QString();
    mDocument->StatusBar_SetGeneralStatus(mGeneralStatusText);
}

// Refills the four boxes from one channel's lists; null leaves them empty. The boxes and the
// arrays below are both in the order All, Position, Colour, Gobo and must stay so, as they are
// paired by index.
void cntChannelUsage::DisplayPresetUse(const std::shared_ptr<CPresetUseList>& list)
{
    FwListBox* boxes[] = {mListAll, mListPosition, mListColour, mListGoboBeam};
    for (FwListBox* box : boxes) {
        box->DeleteAllRows();
        box->ScrollPosition(0);
    }
    if (!list)
        return;
    const bool used = mRadoListUsed->isChecked();
    // The first index is 0 for the unused lists and 1 for the used ones, as chosen by the radio
    // button.
    const std::vector<CPresetUsePtr>* arrays[2][4] = {
        {&list->UnusedAllPresetList, &list->UnusedPositionPresetList, &list->UnusedColourPresetList, &list->UnusedGoboPresetList},
        {&list->UsedAllPresetList, &list->UsedPositionPresetList, &list->UsedColourPresetList, &list->UsedGoboPresetList}};
    for (int b = 0; b < 4; ++b) {
        FwListBox* box = boxes[b];
        for (const CPresetUsePtr& use : *arrays[used ? 1 : 0][b]) {
            // An unused preset has no cues to open, so it becomes a plain row and not a folder.
            if (!used) {
                box->AddRow({use->PresetText});
                continue;
            }
            box->AddFolder(use->PresetText);
            const int64_t row = box->LastIndex();
            // Column 1 is never shown: it keeps the cues for opening the row.
            box->Cell(row, 1, use->ActiveInCues);
            // Makes Event_CellTextPaint draw the preset's name in grey: it is used, but in no
            // active cue.
            if (use->ActiveCueCount == 0)
                box->CellTag(row, 0, true);
        }
    }
}

void cntChannelUsage::TogglePresetRow(FwListBox* list, int64_t row)
{
    // Valid rows run from 0 to ListCount() - 1. A cue row is not a folder, so toggling one does
    // nothing.
    if (!list || row < 0 || row >= list->ListCount() || !list->RowIsFolder(row))
        return;
    list->Expanded(row, !list->Expanded(row));
}

namespace {

std::shared_ptr<CPresetUseList> firstSelectedUse(ListSheet* sheet, bool& any)
{
    auto selection = sheet->GetListSelection();
    auto row = selection ? selection->GetFirstSelectedRow() : nullptr;
    // Tells apart two cases that both return null: no row selected, and a selected row without
    // preset lists.
    any = row != nullptr;
    return row ? row->RowTag.value<std::shared_ptr<CPresetUseList>>() : nullptr;
}

} // namespace

void cntChannelUsage::Action_ChangePresetUseList()
{
    bool any = false;
    // With no row selected this passes null and so empties the boxes, unlike a change of
    // selection.
    DisplayPresetUse(firstSelectedUse(mListChannels, any));
}

void cntChannelUsage::Action_ListSelectionChanged()
{
    bool any = false;
    auto use = firstSelectedUse(mListChannels, any);
    // When the selection becomes empty the boxes keep the presets shown last. A selected row
    // without lists still empties them.
    if (any)
        DisplayPresetUse(use);
}

std::shared_ptr<const CChannelUsageRow> cntChannelUsage::GetChannelRow(int64_t index) const
{
    // Rows are numbered from 1: index 1 is the first element, and with 20 rows index 20 is the
    // last. 0 and 21 give null.
    if (index < 1 || index > int64_t(mUsageRows.size()))
        return nullptr;
    return mUsageRows[size_t(index - 1)];
}

// Gathers what the reports need in one go. The rows are shared, not copied, so they stay alive in
// the snapshot after a later run replaces mUsageRows. The range texts come from the getters and so
// are defaults when the range is unprocessed.
cntChannelUsage::ReportSnapshot cntChannelUsage::TakeReportSnapshot() const
{
    ReportSnapshot snapshot;
    // The rows as the reports read the view: its count, then each row by number.
    for (int64_t i = 1; i <= GetNumberOfDisplayedChannels(); ++i)
        snapshot.rows.push_back(GetChannelRow(i));
    snapshot.sequence = GetSequence();
    snapshot.fromCue = GetFromCue();
    snapshot.toCue = GetToCue();
    snapshot.act = GetActNumber();
    snapshot.scene = GetSceneNumber();
    snapshot.sceneName = GetSceneName();
    return snapshot;
}

// Gives the list of the last run's input, not the popup's present choice, and "All" once the
// filter has changed since.
QString cntChannelUsage::GetSequence() const { return mRangeProcessed ? mLastInput.cueList : QStringLiteral("All"); }

// After a run without a cue range this is the text of 0; empty text means that the range is
// unprocessed.
QString cntChannelUsage::GetFromCue() const { return mRangeProcessed ? fw::Str(mLastInput.fromCue) : QString(); }

QString cntChannelUsage::GetToCue() const { return mRangeProcessed ? fw::Str(mLastInput.toCue) : QString(); }
