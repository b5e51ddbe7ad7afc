/*
 * Drives the channel data view through its own controls and reads back the grid, the status text
 * and the counters. A test adds cue rows to a small show database, which the fixture hands to a
 * fake console document, then chooses a sequence, types a channel number and presses Return. Grid
 * cells get their text while they are painted, so they are read after a forced repaint. Two tests
 * at the end pass a record set straight to BuildChannelDataDBase1 and look into the scratch table
 * it fills.
 */
#include "ChannelDataShow.h"
#include "FakeConsoleDocument.h"
#include "support/CaptionFit.h"

#include "common/listsheet/IListRowSource.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "cues/dataviews/cntChannelData.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/FwUpDownArrows.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace channeldata;

namespace {

class ChannelDataView : public ::testing::Test {
protected:
    ChannelDataView()
    {
        doc.db = show.db;
        show.cueList({1, 2, 3});
    }

    // Chooses the show's first sequence the way the user does.
    void chooseSequence()
    {
        // InitView fills the popup and leaves it at -1, so index 0 is a change. QComboBox emits
        // nothing when it is set to the index it already has, and then the view would not learn of
        // the choice.
        view.InitView();
        view.popmSequence()->setCurrentIndex(0);
    }
    // Return is what loads the channel; setting the text alone leaves the current channel as it
    // was. The sequence is chosen first so that the load has one to look in.
    void load(int64_t channel)
    {
        chooseSequence();
        view.editChannel()->setText(QString::number(channel));
        QTest::keyClick(view.editChannel(), Qt::Key_Return);
    }
    // Row `i` as painting the grid fills it, scrolled into view first.
    ListRow* fill(int64_t i)
    {
        ListSheet& grid = *view.listChanView();
        grid.ScrollPosition(i);
        ListRow* row = grid.Row(i);
        // Painting the row clears this flag, so setting it forces fresh text and also proves the
        // paint: if it is still set after grab(), which draws at once, the row was outside the
        // drawn area and its cells are old.
        row->RefreshRowData = true;
        grid.grab();
        EXPECT_FALSE(row->RefreshRowData) << "row " << i << " was not painted";
        return row;
    }
    // An invalid QColor stands for a cell without a style or without a background of its own, so
    // comparing with QColor() checks that nothing is highlighted.
    static QColor back(ListRow* row, int64_t c)
    {
        auto s = row->CellStyle(c);
        return s && s->HasBackColor ? s->BackColor : QColor();
    }
    static QColor fore(ListRow* row, int64_t c)
    {
        auto s = row->CellStyle(c);
        return s && s->HasFontColor ? s->FontColor : QColor();
    }

    // The order of these members matters: scoped is built from prompts, and destruction runs in
    // reverse, so the view goes before the document and the show.
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    Show show;
    FakeConsoleDocument doc;
    cntChannelData view;
};

TEST_F(ChannelDataView, ANewViewShowsNothingAndHidesTheFilterAndSearch)
{
    // isVisible() is false for a child of a window that is not shown, so without this the scroll
    // bar check further down would pass whatever the policy did.
    view.show();
    EXPECT_EQ(view.editChannel()->text(), QString());
    EXPECT_TRUE(view.bevlChannel()->isChecked());
    EXPECT_FALSE(view.bevlFixture()->isChecked());
    EXPECT_EQ(view.textProfileName()->text(), QStringLiteral("-"));
    EXPECT_EQ(view.listChanView()->Cols(), 1);
    EXPECT_EQ(view.listChanView()->Rows(), 0);
    EXPECT_TRUE(view.listChanView()->HasBorder());
    EXPECT_TRUE(view.listChanView()->ColumnsResizable());
    // Scroll bars come only when the grid needs them.
    EXPECT_EQ(view.listChanView()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_FALSE(view.listChanView()->horizontalScrollBar()->isVisible());
    EXPECT_EQ(view.scrlGrid()->minimum(), 1);
    EXPECT_EQ(view.scrlGrid()->maximum(), 1);
    EXPECT_EQ(view.scrlGrid()->value(), 1);
    for (QCheckBox* c : {view.chbxShowLabels(), view.chbxShowEffects()}) {
        EXPECT_TRUE(c->isChecked());
        EXPECT_FALSE(c->isEnabled());
    }
    for (QCheckBox* c : {view.chbxAbsoluteIntensity(), view.chbxHighlightEfects()}) {
        EXPECT_FALSE(c->isChecked());
        EXPECT_FALSE(c->isEnabled());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{view.GroupBox1(), view.editSearch(), view.bevlSearch()})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(view.GetGeneralStatusText(), QString());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(CaptionsFit(&view));

    // The grid and the bar follow the view's size; the rest stays put.
    view.resize(1329, 611);
    // The grid ends at 171 + 420 = 591, four pixels above the bar, and the bar ends at 595 + 16 =
    // 611, the bottom of the view. The bar starts at -1 and is 1331 wide, so it runs one pixel
    // past both sides.
    EXPECT_EQ(view.listChanView()->geometry(), QRect(0, 171, 1329, 420));
    EXPECT_EQ(view.scrlGrid()->geometry(), QRect(-1, 595, 1331, 16));
    EXPECT_EQ(view.editChannel()->geometry(), QRect(20, 15, 98, 32));
}

TEST_F(ChannelDataView, TheStatusCountsWhatTheSwitchesHighlight)
{
    // Channel 5, dark throughout: Tilt changes in every cue (a redundant
    // move in all but the last), Pan is absolute in the first three.
    std::vector<double> cues = {1, 2, 3, 4, 5, 6};
    show.cueList({4, 5, 6});
    for (double n : cues) {
        const QByteArray tilt = "T " + QByteArray::number(n);
        Cue c{n, {{"Dim"}, {"Tilt", "", "x"}, {"Pan", n <= 3 ? "P 1" : ""}}, 0, 1};
        c.params[1].preset = tilt.constData();
        show.add(c);
    }
    view.chbxAbsoluteValues()->setChecked(true);
    view.chbxLiveMoves()->setChecked(true);
    view.chbxRedundantMoves()->setChecked(true);
    load(5);
    EXPECT_EQ(view.CounterAbsoluteValues(), 3);
    EXPECT_EQ(view.CounterLiveMoves(), 0);
    EXPECT_EQ(view.CounterRedundantMoves(), 5);
    // The comparison is exact, down to the two blanks before Redundant. A count of 0 is still
    // named while its switch is on.
    const QString all = QStringLiteral("3 Absolute, 0 Live moving, 5  Redundant moving parameters for this channel.");
    EXPECT_EQ(view.GetGeneralStatusText(), all);
    EXPECT_EQ(doc.status, all);

    view.chbxLiveMoves()->setChecked(false);
    EXPECT_EQ(view.GetGeneralStatusText(), QStringLiteral("3 Absolute, 5  Redundant moving parameters for this channel."));
    view.chbxRedundantMoves()->setChecked(false);
    EXPECT_EQ(view.GetGeneralStatusText(), QStringLiteral("3 Absolute parameters for this channel."));
    // Switching Absolute Values off also switches Absolute Intensity off.
    view.chbxAbsoluteIntensity()->setChecked(true);
    view.chbxAbsoluteValues()->setChecked(false);
    EXPECT_FALSE(view.chbxAbsoluteIntensity()->isChecked());
    EXPECT_FALSE(view.chbxAbsoluteIntensity()->isEnabled());
    // With no highlight left on, the text falls back to the number of cues loaded, here 6.
    EXPECT_EQ(view.GetGeneralStatusText(), QStringLiteral("6 Cues for this channel."));
}

TEST_F(ChannelDataView, TheSelectionControlsRestWhileTrackingRuns)
{
    QWidget* const controls[]
        = {view.popmSequence(), view.editChannel(), view.arrwChannel(), view.bevlChannel(), view.bevlFixture()};
    view.DisableTrackedCueDataControls();
    for (QWidget* w : controls)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(view.chbxShowAllCues()->isEnabled());
    EXPECT_TRUE(view.chbxAbsoluteValues()->isEnabled());
    view.EnableTrackedCueDataControls();
    for (QWidget* w : controls)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(ChannelDataView, TheNumberFieldLoadsItsLeadingNumber)
{
    // The last field is the channel: cue 1 belongs to channel 12 and cue 2 to channel 1, so a
    // single row with the profile of channel 12 shows that the text was read as 12.
    show.add({{1, {{"Pan", "P 1"}}, 0, 0, "", 12}, {2, {{"Pan"}}, 0, 0, "", 1}});
    chooseSequence();
    view.editChannel()->setText(QStringLiteral("12abc"));
    QTest::keyClick(view.editChannel(), Qt::Key_Return);
    EXPECT_EQ(view.CurrentChannel(), 12);
    EXPECT_EQ(view.editChannel()->text(), QStringLiteral("12abc"));
    EXPECT_EQ(view.listChanView()->Rows(), 1);
    EXPECT_EQ(view.textProfileName()->text(), QStringLiteral("profile of channel 12"));

    view.editChannel()->setText(QStringLiteral("-3"));
    // Enter, the keypad key, has to work just as Return does. A negative number becomes the
    // current channel, but the grid and profile name stay with channel 12, unlike channel 40
    // below, which empties the grid.
    QTest::keyClick(view.editChannel(), Qt::Key_Enter);
    EXPECT_EQ(view.CurrentChannel(), -3);
    EXPECT_EQ(view.textProfileName()->text(), QStringLiteral("profile of channel 12"));
    EXPECT_EQ(view.listChanView()->Rows(), 1);

    // Other keys reach the field.
    QTest::keyClick(view.editChannel(), Qt::Key_7);
    EXPECT_EQ(view.editChannel()->text(), QStringLiteral("-37"));

    // A channel without rows empties the grid.
    view.editChannel()->setText(QStringLiteral("40"));
    QTest::keyClick(view.editChannel(), Qt::Key_Return);
    EXPECT_EQ(view.listChanView()->Rows(), 0);
    EXPECT_EQ(doc.status, QStringLiteral("No data for channel."));
}

TEST_F(ChannelDataView, ALoadTheShowCannotReadLeavesTheGridAndStatusAndLogsNothing)
{
    show.add({{1, {{"Pan", "P 1"}}, 0, 0, "", 12}});
    load(12);
    ASSERT_EQ(view.listChanView()->Rows(), 1);
    const QString status = doc.status;
    // Renaming the table makes the next select fail while the connection stays open. A failed read
    // must not look like an empty result: the row and status of channel 12 stay, instead of No
    // data for channel.
    ASSERT_TRUE(show.db->SQLExecute(QStringLiteral("ALTER TABLE CueData RENAME TO CueDataGone")));
    DebugLog::Capture log;
    view.editChannel()->setText(QStringLiteral("40"));
    QTest::keyClick(view.editChannel(), Qt::Key_Return);
    EXPECT_EQ(view.listChanView()->Rows(), 1);
    EXPECT_EQ(doc.status, status);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(ChannelDataView, UpOnANewViewLoadsChannelOneAndTheFixtureButtonSwitchesUnits)
{
    // The row counts tell which load ran: channel 1 has 2 cues, fixture 12 (channel 3) has 1, and
    // fixture 11 (channel 2) has 3.
    show.add({{1, {{"Pan", "P 1"}}, 0, 0, "", 1},
              {2, {{"Pan"}}, 0, 0, "", 1},
              {1, {{"Pan"}}, 0, 0, "", 3, 12},
              {1, {{"Pan"}}, 0, 0, "", 2, 11},
              {2, {{"Pan"}}, 0, 0, "", 2, 11},
              {3, {{"Pan"}}, 0, 0, "", 2, 11}});
    chooseSequence();
    view.show();
    QWidget* up = view.arrwChannel()->findChild<QWidget*>(QStringLiteral("up"));
    QWidget* down = view.arrwChannel()->findChild<QWidget*>(QStringLiteral("down"));
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(view.CurrentChannel(), 1);
    EXPECT_EQ(view.editChannel()->text(), QStringLiteral("1"));
    EXPECT_EQ(view.listChanView()->Rows(), 2);

    view.editChannel()->setText(QStringLiteral("12"));
    // The button does two things: it changes the unit and loads the number in the field as a
    // fixture. The channel is kept apart from it, so CurrentChannel is still 1 afterwards.
    QTest::mouseClick(view.bevlFixture(), Qt::LeftButton);
    EXPECT_FALSE(view.bevlChannel()->isChecked());
    EXPECT_EQ(view.CurrentFixture(), 12);
    EXPECT_EQ(view.CurrentChannel(), 1);
    EXPECT_EQ(view.listChanView()->Rows(), 1);
    EXPECT_EQ(view.textProfileName()->text(), QStringLiteral("profile of fixture 12"));

    // Down steps to the fixture before; Channel takes the number shown as a channel.
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(view.CurrentFixture(), 11);
    EXPECT_EQ(view.editChannel()->text(), QStringLiteral("11"));
    EXPECT_EQ(view.listChanView()->Rows(), 3);
    QTest::mouseClick(view.bevlChannel(), Qt::LeftButton);
    EXPECT_TRUE(view.bevlChannel()->isChecked());
    EXPECT_FALSE(view.bevlFixture()->isChecked());
    EXPECT_EQ(view.CurrentChannel(), 11);
    EXPECT_EQ(view.textProfileName()->text(), QStringLiteral("profile of channel 11"));
    // Channel 10 has no rows in this show, so a channel step goes by number and not by the data
    // present. The fixture number stays at 11, as the unit is now Channel.
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(view.CurrentChannel(), 10);
    EXPECT_EQ(view.editChannel()->text(), QStringLiteral("10"));
    EXPECT_EQ(view.CurrentFixture(), 11);
}

TEST_F(ChannelDataView, ShowAllCuesAddsTheCuesTheChannelHasNoDataFor)
{
    // The cue list holds cues 1 to 3.
    show.add({{1, {{"Pan", "P 1"}}}, {3, {{"Pan", "P 2"}}}});
    load(5);
    ASSERT_EQ(view.listChanView()->Rows(), 2);
    view.show();
    QCheckBox* all = view.chbxShowAllCues();
    // QCheckBox takes a click on its indicator or caption, and the middle of a wide box can miss
    // both; x = 6 near the left edge hits the indicator.
    QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(6, all->height() / 2));
    ASSERT_TRUE(all->isChecked());
    EXPECT_EQ(view.listChanView()->Rows(), 3);
    EXPECT_EQ(fill(1)->CellText(0), QStringLiteral("2"));
    QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(6, all->height() / 2));
    EXPECT_EQ(view.listChanView()->Rows(), 2);
}

TEST_F(ChannelDataView, TheGridHasAColumnPerParameterAndTheBarHidesColumns)
{
    std::vector<Param> ten;
    for (const char* n : {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"})
        ten.push_back({n, "x"});
    show.add({1, ten});
    load(5);
    ListSheet& grid = *view.listChanView();
    ASSERT_EQ(grid.Cols(), 12);
    EXPECT_EQ(grid.Heading(0), QStringLiteral("Cue"));
    EXPECT_EQ(grid.Heading(1), QStringLiteral("Part"));
    EXPECT_EQ(grid.Heading(2), QStringLiteral("P1"));
    EXPECT_EQ(grid.Heading(11), QStringLiteral("P10"));
    for (int64_t c = 0; c < 12; ++c)
        EXPECT_EQ(grid.ColumnWidth(c), 80) << c;
    // The minimum is one more than the number of fixed columns (Cue and Part), and the maximum is
    // the column count, 2 + 10 = 12.
    EXPECT_EQ(view.scrlGrid()->minimum(), 3);
    EXPECT_EQ(view.scrlGrid()->maximum(), 12);
    // Value 5 gives width 0 to columns 3 and 4, those from 3 up to but not including 5. Column 2,
    // P1, keeps its width.
    view.scrlGrid()->setValue(5);
    EXPECT_EQ(grid.ColumnWidth(2), 80);
    EXPECT_EQ(grid.ColumnWidth(3), 0);
    EXPECT_EQ(grid.ColumnWidth(4), 0);
    EXPECT_EQ(grid.ColumnWidth(5), 80);

    // Other consoles have no Part column.
    doc.format = kGrandMA1;
    // The same rows have to be loaded again for the new format to show. One fixed column fewer
    // gives 1 + 10 = 11 columns, and the bar now starts at 2.
    load(5);
    EXPECT_EQ(grid.Cols(), 11);
    EXPECT_EQ(grid.Heading(1), QStringLiteral("P1"));
    EXPECT_EQ(view.scrlGrid()->minimum(), 2);
}

TEST_F(ChannelDataView, CellsShowTheirValueRoundedAndHighlighted)
{
    doc.roundIntensity = true;
    // The fourth field, 1, makes the first parameter the dimmer, which is why its 49.6 is rounded
    // to 50 while the same 49.6 in Pan is not. The third field is the level, 0 in cue 1 and 50 in
    // cue 2.
    show.add({{1, {{"Dim", "", "49.6"}, {"Pan", "P 1", "49.6"}, {"Tilt", "T 1"}}, 0, 1},
              {2, {{"Dim", "", "49.6"}, {"Pan", "P 2", "20"}, {"Tilt"}}, 50, 1, "2"}});
    view.chbxDisplayPresetValues()->setChecked(true);
    view.chbxAbsoluteValues()->setChecked(true);
    view.chbxLiveMoves()->setChecked(true);
    load(5);
    ListRow* first = fill(0);
    EXPECT_EQ(first->CellText(2), QStringLiteral("50"));
    EXPECT_EQ(first->CellText(3), QStringLiteral("49.6"));
    // Tilt T 1 with no value is absolute in Eos data.
    EXPECT_EQ(back(first, 4), QColor(255, 0, 0));
    EXPECT_EQ(fore(first, 0), QColor());
    ListRow* second = fill(1);
    // A part of a cue draws its cue number in grey; a tracked cell is grey
    // and never highlighted.
    EXPECT_EQ(fore(second, 0), QColor(100, 100, 100));
    EXPECT_EQ(second->CellText(1), QStringLiteral("2"));
    EXPECT_EQ(fore(second, 4), QColor(100, 100, 100));
    EXPECT_EQ(back(second, 4), QColor());
    // Pan changed while the channel came up: a live move.
    EXPECT_EQ(back(second, 3), QColor(0, 255, 255));
    EXPECT_EQ(view.CounterLiveMoves(), 1);
}

TEST_F(ChannelDataView, EffectsShowPinkAndCarryInGreyAndLabelsReplaceEosReferences)
{
    doc.format = kGrandMA2;
    // Cue 2 has an empty Pos, so what its cell shows is carried over from cue 1, effect and preset
    // alike. The part number 0 leaves the Part cell empty.
    show.add({{1, {{"Pos", "Position 3", "", "3", "Circle", "12"}}, 50, 0, "0"}, {2, {{"Pos"}}, 50, 0, "0"}});
    view.InitView();
    // InitView enables these by console, effects here for grandMA2 and labels further down for
    // Eos, which is why it runs again after the format changes.
    EXPECT_TRUE(view.chbxShowEffects()->isEnabled());
    EXPECT_TRUE(view.chbxHighlightEfects()->isEnabled());
    EXPECT_FALSE(view.chbxShowLabels()->isEnabled());
    view.chbxHighlightEfects()->setChecked(true);
    load(5);
    ListRow* first = fill(0);
    EXPECT_EQ(first->CellText(2), QStringLiteral("(EFX: 12 Circle) Position 3"));
    EXPECT_EQ(back(first, 2), QColor(255, 0, 127));
    EXPECT_EQ(first->CellText(1), QString());
    ListRow* second = fill(1);
    EXPECT_EQ(second->CellText(2), QStringLiteral("(EFX: 12 Circle) Position 3"));
    EXPECT_EQ(fore(second, 2), QColor(100, 100, 100));
    view.chbxShowEffects()->setChecked(false);
    EXPECT_EQ(fill(0)->CellText(2), QStringLiteral("Position 3"));

    doc.format = kEos;
    doc.labels.insert(QStringLiteral("Position 3"), QStringLiteral("Centre"));
    view.InitView();
    EXPECT_TRUE(view.chbxShowLabels()->isEnabled());
    load(5);
    EXPECT_EQ(fill(0)->CellText(2), QStringLiteral("Centre"));
    view.chbxShowLabels()->setChecked(false);
    EXPECT_EQ(fill(0)->CellText(2), QStringLiteral("Position 3"));
}

TEST_F(ChannelDataView, AFailedInsertIsShownOnceAfterTheBuild)
{
    // The last field numbers the first parameter, so cue 2 writes to parameter 101 and cue 3 to
    // 120, for which the scratch table has no columns. Both inserts fail, but one message appears,
    // about the first, and cue 1 keeps its row.
    show.add({{1, {{"Pan"}}}, {2, {{"P"}}, 0, 0, "", 5, 0, "1", 101}, {3, {{"P"}}, 0, 0, "", 5, 0, "1", 120}});
    load(5);
    EXPECT_EQ(prompts.messages(),
              QStringList{"ChannelData Insert error.\ntable ChannelData has no column named ParameterName101"});
    EXPECT_EQ(view.listChanView()->Rows(), 1);
}

TEST_F(ChannelDataView, InitViewFillsThePopupsOnceAndChoosesNothing)
{
    doc.sequences = {QStringLiteral("1"), QStringLiteral("SUBS")};
    view.InitView();
    view.InitView();
    EXPECT_EQ(view.popmSequence()->count(), 2);
    EXPECT_EQ(view.popmSequence()->currentIndex(), -1);
    EXPECT_EQ(view.CurrentSequence(), QString());
    IDocumentWindow::SetCurrent(nullptr);
    EXPECT_THROW(view.InitView(), NilObjectException);
    IDocumentWindow::SetCurrent(&doc);
}

TEST_F(ChannelDataView, AFailedLoadReachesTheUnhandledErrorHandlingUnderItsName)
{
    std::vector<EventGuard::UnhandledError> errors;
    EventGuard::SetUnhandledExceptionHandler([&](const EventGuard::UnhandledError& e) {
        errors.push_back(e);
        return true;
    });
    // Choose the sequence while there is still a document: InitView itself throws without one, and
    // the error would then arise here and not in the key handler.
    chooseSequence();
    IDocumentWindow::SetCurrent(nullptr);
    view.editChannel()->setText(QStringLiteral("5"));
    QTest::keyClick(view.editChannel(), Qt::Key_Return);
    IDocumentWindow::SetCurrent(&doc);
    // Take the handler off before the ASSERT, which returns from the test when it fails. Left
    // installed, it would write to errors after that vector is gone.
    EventGuard::SetUnhandledExceptionHandler({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].where, QStringLiteral("cntChannelData.editChannel_KeyDown"));
    EXPECT_EQ(errors[0].typeName, QStringLiteral("NilObjectException"));
    EXPECT_EQ(errors[0].message, QStringLiteral("cntChannelData.UpdateCueList_Channel"));
}

TEST_F(ChannelDataView, TheSimplerBuilderFillsTheScratchTableAndTheCountIsLogged)
{
    show.add({{1, {{"Dim", "0"}, {"Pan", "P 1"}}, 0, 1},
              {2, {{"Dim", "Full"}, {"Pan", "P 2"}}, 0, 1},
              {3, {{"Dim", "Full"}, {"Pan", "50%"}}, 0, 1},
              {4, {{"P"}}, 0, 0, "", 5, 0, "1", 101},
              {5, {{"Dim", "Full"}, {"Pan", "P 3"}}, 0, 1}});
    chooseSequence();
    // There is no Return here, so the number is not taken over: the current channel stays 0, as
    // the logged line shows.
    view.editChannel()->setText(QStringLiteral("5"));
    // The cue data carries a 101st parameter only in a select that adds it;
    // the scratch table has no column for it.
    auto rs = show.db->SQLSelect(QStringLiteral("SELECT *, 'P' AS ParameterName101, '' AS ParameterValue101, "
                                                "'' AS ParameterPreset101 FROM CueData ORDER BY CueNumberAsNumeric"));
    ASSERT_TRUE(rs);
    view.BuildChannelDataDBase1(rs.get());
    SQLiteDatabase& scratch = *view.ChannelDatabase();
    // Cue 4 is missing because its insert failed, and cue 5 is there because the walk went on
    // after it.
    EXPECT_EQ(column(scratch, QStringLiteral("CueNumber")), (QStringList{"1", "2", "3", "5"}));
    // These are Pan's flags for cues 1, 2, 3 and 5. Cue 2 gets 2, a live move, as Pan goes to P 2
    // while Dim goes from 0 to Full; cue 3 gets 1 for the absolute 50%. The two counters match
    // these two flags.
    EXPECT_EQ(column(scratch, QStringLiteral("ParameterFlags2")), (QStringList{"0", "2", "1", "0"}));
    EXPECT_EQ(column(scratch, QStringLiteral("ParameterEffectText2")), (QStringList{"", "", "", ""}));
    EXPECT_EQ(view.CounterLiveMoves(), 1);
    EXPECT_EQ(view.CounterAbsoluteValues(), 1);
    EXPECT_EQ(prompts.messages(),
              QStringList{"ChannelData Insert error.\ntable ChannelData has no column named ParameterName101"});

    DebugLog::Capture log;
    view.Debug_ActiveCueCount();
    // "Dim" is the intensity; "Full" reads as no number, so no cue is lit.
    EXPECT_EQ(log.lines(), QStringList{"Channel : 0 Seq : 1 Active Cues : 0"});
}

TEST_F(ChannelDataView, TheSimplerBuilderStopsAtAFailureKeepingTheRowsAndCountsBeforeIt)
{
    show.add({{1, {{"Dim", "0"}, {"Pan", "P 1"}}, 0, 1},
              {2, {{"Dim", "Full"}, {"Pan", "P 2"}}, 0, 1},
              {3, {{"Dim", "Full"}, {"Pan", "50%"}}, 0, 1},
              {4, {{"P"}}, 0, 0, "", 5, 0, "1", 101},
              {5, {{"Dim", "Full"}, {"Pan", "P 3"}}, 0, 1}});
    chooseSequence();
    SQLiteDatabase& scratch = *view.ChannelDatabase();
    // Cue 4 names a parameter the cue data has no column for.
    auto rs = show.rows(5);
    // This set lacks the columns of parameter 101, so reading cue 4 throws. That differs from a
    // refused insert, which is shown in a message and skipped: the walk ends here, cue 5 is not
    // reached and no prompt appears.
    EXPECT_THROW(view.BuildChannelDataDBase1(rs.get()), NilObjectException);
    EXPECT_EQ(column(scratch, QStringLiteral("CueNumber")), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(view.CounterLiveMoves(), 1);
    EXPECT_EQ(view.CounterAbsoluteValues(), 1);
    EXPECT_TRUE(prompts.messages().isEmpty());

    // A set the caller left on its second row: the walk starts there and
    // judges the move against the row before it in the set.
    rs = show.rows(5);
    rs->MoveNext();
    EXPECT_THROW(view.BuildChannelDataDBase1(rs.get()), NilObjectException);
    // The table holds 2 and 3 without the earlier 1, 2, 3, and the live count is 1 and not 2, so a
    // build starts from an empty table and fresh counters.
    EXPECT_EQ(column(scratch, QStringLiteral("CueNumber")), (QStringList{"2", "3"}));
    EXPECT_EQ(column(scratch, QStringLiteral("ParameterFlags2")), (QStringList{"2", "1"}));
    EXPECT_EQ(view.CounterLiveMoves(), 1);
}

} // namespace
