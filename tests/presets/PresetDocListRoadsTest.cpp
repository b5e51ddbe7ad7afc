/*
 * Drives the preset and channel lists of the documentation view with mouse, key and menu events,
 * and checks the outcome in the stored rows, in the cells and in the undo history. The shared
 * set-up stores two presets and three channel entries, lists them and clicks the first preset,
 * which fills the channel list. Menu choices are arranged before the click that opens the menu,
 * and where a test writes rows by direct SQL it makes the list concerned load again before looking
 * at it.
 */
#include "PresetDocWindowFixture.h"

#include "cues/cuelist/cntCueList.h"
#include "photos/zoom/windPresetPhotoZoom.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

// Two presets, the first with three channel entries, listed and the first selected by a click.
class PresetDocListRoads : public PresetDocWindowTest {
protected:
    void SetUp() override
    {
        PresetDocWindowTest::SetUp();
        // Red carries cue 7, which the cue list test looks for later, while Blue is given neither
        // a cue nor a set here.
        red = preset("Color", "12", "Red", 1, 0, "Act 1", "7");
        blue = preset("Color", "13", "Blue", 2);
        c101 = channel(red, 101);
        c102 = channel(red, 102, 5, true);
        c103 = channel(red, 103);
        refresh();
        clickCell(presets(), 0, 2);
        // A fatal failure in SetUp makes googletest skip the test body, so no test clicks at
        // channel rows that are not there.
        ASSERT_EQ(channels().Rows(), 3);
    }
    // Sends the context menu request a right click gives, at the middle of a cell.
    static void rightClick(ListSheet& list, int64_t row, int64_t column)
    {
        // The request carries the point in viewport and in screen coordinates. It is sent
        // directly, so the list has handled it when this function returns.
        const QPoint at = cellPoint(list, row, column);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list.viewport()->mapToGlobal(at));
        QApplication::sendEvent(list.viewport(), &event);
    }
    QString red, blue, c101, c102, c103;
};

struct CellEdit {
    int column;
    const char* typed;
    const char* storedColumn;
    const char* stored;
};
void PrintTo(const CellEdit& c, std::ostream* os) { *os << "column " << c.column << " " << c.typed; }

class PresetDocPresetCellEdit : public PresetDocListRoads, public ::testing::WithParamInterface<CellEdit> {};

TEST_P(PresetDocPresetCellEdit, TypingIntoACellStoresItAsOneUndoStep)
{
    const CellEdit& c = GetParam();
    // Read before typing because the starting value differs by case, "Red" for the name and "7"
    // for the cue, and the undo must bring back just that.
    const QString before = stored(red, QString::fromLatin1(c.storedColumn));
    typeIntoCell(presets(), 0, c.column, QString::fromLatin1(c.typed));
    EXPECT_EQ(stored(red, QString::fromLatin1(c.storedColumn)), QString::fromLatin1(c.stored));
    EXPECT_EQ(presets().Cell(0, c.column), QString::fromLatin1(c.typed));
    EXPECT_EQ(stored(blue, QStringLiteral("PresetName")), "Blue") << "only the edited preset changes";
    // A single undo has to suffice for the whole text: the eight characters of "Deep Red" go back
    // to "Red" in one step.
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(red, QString::fromLatin1(c.storedColumn)), before);
}

INSTANTIATE_TEST_SUITE_P(PresetList, PresetDocPresetCellEdit,
                         ::testing::Values(CellEdit{0, "Beam", "PresetType", "Beam"}, CellEdit{1, "21", "PresetID", "21"},
                                           CellEdit{2, "Deep Red", "PresetName", "Deep Red"}, CellEdit{3, "9", "Cue", "9"},
                                           CellEdit{4, "Act 2", "Scenery", "Act 2"}));

TEST_F(PresetDocListRoads, ThePriorityCellsMenuStoresTheChosenPriority)
{
    auto seen = ChooseInNextMenu(QStringLiteral("Tidy Focus"));
    QTest::mouseClick(presets().viewport(), Qt::LeftButton, {}, cellPoint(presets(), 0, 5, 6));
    ASSERT_TRUE(seen->shown);
    EXPECT_TRUE(seen->chosen) << seen->offered.join(',').toStdString();
    EXPECT_TRUE(seen->offered.contains("Urgent"));
    // The database holds the priority as a number and the cell shows its text: "Tidy Focus" is
    // stored as 2, and the untouched preset stays at 0.
    EXPECT_EQ(stored(red, "Priority"), "2");
    EXPECT_EQ(presets().Cell(0, 5), "Tidy Focus");
    EXPECT_EQ(stored(blue, "Priority"), "0");

    // Dismissing the menu changes nothing.
    auto dismissed = ChooseInNextMenu(QString());
    QTest::mouseClick(presets().viewport(), Qt::LeftButton, {}, cellPoint(presets(), 0, 5, 6));
    EXPECT_TRUE(dismissed->shown);
    EXPECT_EQ(stored(red, "Priority"), "2");
}

struct ChannelTick {
    int column;
    const char* storedColumn;
    const char* before;
    const char* after;
};
void PrintTo(const ChannelTick& c, std::ostream* os) { *os << c.storedColumn; }

class PresetDocChannelTick : public PresetDocListRoads, public ::testing::WithParamInterface<ChannelTick> {};

TEST_P(PresetDocChannelTick, ClickingTheTickBoxOfAChannelStoresTheFlagForThatChannel)
{
    const ChannelTick& c = GetParam();
    // Taking half the column width off the middle of the cell and adding 6 lands six pixels inside
    // the left edge, where the tick box is. In a column 60 wide with its middle at 100, that is
    // 100 - 30 + 6 = 76, the cell starting at 70.
    const QPoint box(cellPoint(channels(), 1, c.column).x() - int(channels().WidthActual(c.column)) / 2 + 6,
                     cellPoint(channels(), 1, c.column).y());
    ASSERT_EQ(stored(c102, QString::fromLatin1(c.storedColumn)), QString::fromLatin1(c.before));
    QTest::mouseClick(channels().viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(stored(c102, QString::fromLatin1(c.storedColumn)), QString::fromLatin1(c.after));
    EXPECT_EQ(stored(c101, QString::fromLatin1(c.storedColumn)), "0") << "the other channels keep theirs";
    EXPECT_EQ(stored(c103, QString::fromLatin1(c.storedColumn)), "0");
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(c102, QString::fromLatin1(c.storedColumn)), QString::fromLatin1(c.before));
}

// Channel 102 starts focused and without the auto flag.
INSTANTIATE_TEST_SUITE_P(ChannelList, PresetDocChannelTick,
                         ::testing::Values(ChannelTick{5, "IsFocused", "1", "0"}, ChannelTick{6, "AutoPhotograph", "0", "1"}));

TEST_F(PresetDocListRoads, TheCueCellsContextMenuShowsTheCueInTheCueList)
{
    ASSERT_TRUE(show()->SQLExecute(QStringLiteral(
        "INSERT INTO CueList (SequenceID, CueNumber, Part, UUID) VALUES ('1', '5', '', 'CUE5'), ('1', '7', '', 'CUE7')")));
    // The cues went straight into the database, so the list is loaded again here to have a row for
    // cue 7. Cue 5 is there too, so simply selecting the first row would not pass.
    window->viewCueList()->UpdateCueList(QStringLiteral("1"));

    // Only the cue column offers the item, and only on a cell with a cue.
    auto none = ChooseInNextMenu(QString(), 300);
    rightClick(presets(), 0, 2);
    QTest::qWait(350);
    EXPECT_FALSE(none->shown) << "no menu on the name column";

    auto seen = ChooseInNextMenu(QStringLiteral("Show in Cue List"));
    rightClick(presets(), 0, 3);
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->offered, QStringList{"Show in Cue List"});
    EXPECT_EQ(window->CurrentPage(), 4) << "the cue list page is shown";
    ListSheet* cues = window->viewCueList()->listCueList();
    auto selection = cues->GetListSelection();
    ASSERT_EQ(selection->RowCount(), 1);
    EXPECT_EQ(selection->GetFirstSelectedRow()->RowTag.toString().toStdString(), "7,") << "cue 7 without a part";
}

TEST_F(PresetDocListRoads, TheChannelFocusCueContextMenuShowsThatCue)
{
    ASSERT_TRUE(show()->SQLExecute(
        QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, Part, UUID) VALUES ('1', '5', '', 'CUE5')")));
    window->viewCueList()->UpdateCueList(QStringLiteral("1"));
    // Gives channel 103 a cue of its own, 5, while the preset has 7, so the test can tell the
    // channel's cue from the preset's.
    ASSERT_TRUE(show()->SQLExecute(
        QStringLiteral("UPDATE PresetData_PresetInfo SET Cue = '5', CueIsChannelSpecific = 1 WHERE UUID = '%1'").arg(c103)));
    // Going to the other preset and back loads the channel list again, so that it shows the cue
    // just written.
    clickCell(presets(), 1, 2);
    clickCell(presets(), 0, 2);
    ASSERT_EQ(channels().Cell(2, 4), "5");
    auto seen = ChooseInNextMenu(QStringLiteral("Show in Cue List"));
    rightClick(channels(), 2, 4);
    ASSERT_TRUE(seen->chosen);
    EXPECT_EQ(window->CurrentPage(), 4);
    EXPECT_EQ(window->viewCueList()->listCueList()->GetListSelection()->GetFirstSelectedRow()->RowTag.toString().toStdString(),
              "5,");
}

TEST_F(PresetDocListRoads, TheEditMenusSelectAllAndDeselectAllActOnTheFocusedList)
{
    // The preset list has the focus from the click.
    clickEditMenu("EditSelectAll");
    EXPECT_EQ(selectedRows(presets()), (std::vector<int64_t>{0, 1}));
    EXPECT_EQ(view().findChild<QLabel*>("textPresetName")->text(), "Multiple Presets Selected");
    clickEditMenu("EditDeselectAll");
    EXPECT_TRUE(selectedRows(presets()).empty());

    clickCell(presets(), 0, 2);
    clickCell(channels(), 0, 0);
    ASSERT_TRUE(channels().hasFocus());
    clickEditMenu("EditSelectAll");
    EXPECT_EQ(selectedRows(channels()), (std::vector<int64_t>{0, 1, 2}));
    EXPECT_EQ(selectedRows(presets()), std::vector<int64_t>{0}) << "the preset list keeps its selection";
    const QString shown = view().findChild<QLabel*>("textChannel")->text();
    clickEditMenu("EditDeselectAll");
    EXPECT_TRUE(selectedRows(channels()).empty());
    // Deselect All tells the view nothing: its pane still shows what it showed.
    EXPECT_EQ(view().findChild<QLabel*>("textChannel")->text(), shown);
}

// The preset photo zoom window over the view's channel grid, as the main window would hold it.
struct ZoomOverView : IPresetPhotoZoomSource {
    explicit ZoomOverView(cntPresetDocumentation& view) : mView(view) {}
    // The zoom window gets the view's own channel list; the other answers here are empty, false or
    // null, and the actions do nothing.
    ListSheet* ChannelGrid() override { return mView.listChannels(); }
    PresetZoomSlot PresetPhoto(int64_t) const override { return {}; }
    bool GetFollowConsole() const override { return false; }
    CReferenceImagePtr GetReferenceImage(int64_t) const override { return nullptr; }
    void Action_SetPhotoModePreset() override {}
    void Action_SetPhotoModeChannel() override {}
    void DisplayPresetPhoto(int64_t) override {}
    void DisplayChannelPhoto(int64_t, int64_t) override {}
    cntPresetDocumentation& mView;
};

TEST_F(PresetDocListRoads, TheChannelMovesMakeTheSameMoveInTheOpenPresetPhotoZoomWindow)
{
    // Without a zoom window the moves are the view's alone.
    view().UserActionDispatch(QStringLiteral("Select Last Channel"), QString());
    ASSERT_EQ(selectedRows(channels()), std::vector<int64_t>{2});

    ZoomOverView source(view());
    // The window is given a function that returns the source on demand. The source is captured by
    // reference and has to stay alive as long as the window may ask for it.
    auto* zoom = new windPresetPhotoZoom([&source]() -> IPresetPhotoZoomSource* { return &source; }, nullptr);
    // The window has no parent to delete it, so closing it at the end of the test is what frees
    // it.
    zoom->setAttribute(Qt::WA_DeleteOnClose);
    zoom->BuildChannelList();
    window->SetPresetPhotoZoomWindow(zoom);
    ListSheet& zoomed = *zoom->listZoomChannels();
    ASSERT_EQ(zoomed.Rows(), 3);

    struct Step {
        const char* action;
        const char* parameter;
        std::vector<int64_t> inView, inZoom;
    };
    // The zoom window is told whether or not the view's selection moved: at the
    // end of the list only the zoom window's own selection steps on.
    zoomed.SelectRows({0});
    // The view starts on row 2 and the zoom window on row 0. The first step finds the view at the
    // end, so it stays on 2 while the zoom window goes from 0 to 1. Select First brings both to 0,
    // and from there they agree, also when Select Previous has nowhere to go. Channel 102 is row
    // 1.
    for (const Step& s : {Step{"Select Next Channel", "", {2}, {1}}, Step{"Select First Channel", "", {0}, {0}},
                          Step{"Select Next Channel", "", {1}, {1}}, Step{"Select Previous Channel", "", {0}, {0}},
                          Step{"Select Previous Channel", "", {0}, {0}}, Step{"Select Last Channel", "", {2}, {2}},
                          Step{"Select Channel", "102", {1}, {1}}}) {
        view().UserActionDispatch(QString::fromLatin1(s.action), QString::fromLatin1(s.parameter));
        EXPECT_EQ(selectedRows(channels()), s.inView) << s.action;
        EXPECT_EQ(selectedRows(zoomed), s.inZoom) << s.action;
    }

    // Select all and deselect all stay the view's own.
    view().UserActionDispatch(QStringLiteral("Select All Channels"), QString());
    // Row 1 is left over from the last step, Select Channel 102.
    EXPECT_EQ(selectedRows(zoomed), std::vector<int64_t>{1});
    zoom->close();
}

} // namespace
