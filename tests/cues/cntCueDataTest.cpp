/*
 * Checks how the cue data view shows one cue, a row for each channel, from tracked data that the
 * tests write themselves. add() puts finished records, tracking marks and flags included, into a
 * ChannelData table, and the document gives the view the connection to it; cue names come from the
 * separate show database. Choosing a sequence loads its first cue, and typing a cue, stepping or
 * applying a range loads again. A test that swaps the tracked data must change both data, which
 * add() writes to, and doc.tracked, which the view reads.
 */
#include "ChannelDataShow.h"
#include "FakeConsoleDocument.h"
#include "support/CaptionFit.h"

#include "common/listsheet/IListRowSource.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "cues/dataviews/cntCueData.h"
#include "common/modAppGlobals.h"
#include "cues/tracking/CTrackedCueData.h"
#include "platform/runtime/DebugLog.h"
#include "platform/widgets/FwUpDownArrows.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace channeldata;

namespace {

// One parameter slot of a tracked record.
struct Slot {
    const char* name;
    // The text a cell shows. A level held in value alone leaves the cell empty.
    const char* preset = "";
    bool tracked = false;
    // Bit 1 marks an absolute value and bit 8 an absolute intensity, each shown in red while its
    // own switch is on.
    int64_t flags = 0;
    const char* value = "";
    const char* effectID = "";
    const char* effect = "";
};

// One ChannelData row: a channel in a cue. In a brace list, {1, 101, slots, 0, "2", 1} means cue
// 1, channel 101, fixture 0, part 2 and slot 1 as the dimmer.
struct Record {
    double cue;
    int64_t channel;
    std::vector<Slot> slots;
    int64_t fixture = 0;
    const char* part = "";
    int64_t dimmer = 0;
    const char* sequence = "1";
};

class CueDataView : public ::testing::Test {
protected:
    CueDataView()
    {
        doc.db = show.db;
        doc.tracked = data->Connection();
    }

    void add(const Record& r)
    {
        QString columns = QStringLiteral("Channel,Fixture,CueNumber,CueNumberAsNumeric,Part,SequenceID,NumParameters,"
                                         "DimmerParameterNumber");
        // These eight values match the eight columns above one for one; a column added to one list
        // needs its value at the same place in the other.
        QVariantList values = {qint64(r.channel),           qint64(r.fixture),
                               QString::number(r.cue),      r.cue,
                               QString::fromLatin1(r.part), QString::fromLatin1(r.sequence),
                               qint64(r.slots.size()),      qint64(r.dimmer)};
        int n = 0;
        for (const Slot& s : r.slots) {
            ++n;
            // arg() replaces every %1, so one call numbers all seven columns of the slot: the
            // second slot gives ParameterName2 through ParameterEffect2. The values below follow
            // in the same order.
            columns += QStringLiteral(",ParameterName%1,ParameterPreset%1,ParameterTracked%1,ParameterFlags%1,"
                                      "ParameterValue%1,ParameterEffectID%1,ParameterEffect%1")
                           .arg(n);
            values << QString::fromLatin1(s.name) << QString::fromLatin1(s.preset) << qint64(s.tracked ? 1 : 0) << qint64(s.flags)
                   << QString::fromLatin1(s.value) << QString::fromLatin1(s.effectID) << QString::fromLatin1(s.effect);
        }
        QString marks = QStringLiteral("?");
        // One mark is there already, so the loop starts at 1 and ends with as many marks as
        // values: two slots make 8 + 2 * 7 = 22.
        for (qsizetype i = 1; i < values.size(); ++i)
            marks += QStringLiteral(",?");
        auto db = data->Connection();
        auto stmt = db->Prepare(QStringLiteral("INSERT INTO ChannelData (") + columns + QStringLiteral(") VALUES (") + marks
                                + QLatin1Char(')'));
        ASSERT_TRUE(stmt) << db->ErrorMessage().toStdString();
        ASSERT_TRUE(stmt->SQLExecute(values)) << db->ErrorMessage().toStdString();
    }
    void add(const std::vector<Record>& records)
    {
        for (const Record& r : records)
            add(r);
    }
    void chooseSequence(int index = 0)
    {
        // Several tests call this again after swapping the data or the format, and count on the
        // sequence being loaded anew even though the index is the same.
        view.InitView();
        view.popmSequence()->setCurrentIndex(index);
    }
    void typeCue(const char* text)
    {
        view.editCue()->setText(QString::fromLatin1(text));
        QTest::keyClick(view.editCue(), Qt::Key_Return);
    }
    QStringList headings()
    {
        QStringList out;
        for (int64_t c = 0; c < view.listChanView()->Cols(); ++c)
            out << view.listChanView()->Heading(c);
        return out;
    }
    // Row `i` as painting the grid fills it, scrolled into view first.
    ListRow* fill(int64_t i)
    {
        ListSheet& grid = *view.listChanView();
        grid.ScrollPosition(i);
        ListRow* row = grid.Row(i);
        row->RefreshRowData = true;
        grid.grab();
        EXPECT_FALSE(row->RefreshRowData) << "row " << i << " was not painted";
        return row;
    }
    static QColor fore(ListRow* row, int64_t c)
    {
        auto s = row->CellStyle(c);
        return s && s->HasFontColor ? s->FontColor : QColor();
    }
    static QColor back(ListRow* row, int64_t c)
    {
        auto s = row->CellStyle(c);
        return s && s->HasBackColor ? s->BackColor : QColor();
    }
    QStringList channels()
    {
        QStringList out;
        for (int64_t i = 0; i < view.listChanView()->Rows(); ++i)
            out << fill(i)->CellText(0);
        return out;
    }

    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    Show show;
    // Shared, so that a test can put a new set in its place. The view does not follow by itself:
    // it reads through doc.tracked.
    std::shared_ptr<CTrackedCueData> data = CTrackedCueData::Create();
    FakeConsoleDocument doc;
    cntCueData view;
};

TEST_F(CueDataView, ANewViewShowsNothingAndOffersOnlyAbsoluteValues)
{
    view.show();
    EXPECT_EQ(view.editCue()->text(), QString());
    EXPECT_EQ(view.textCueName()->text(), QStringLiteral("-"));
    EXPECT_EQ(view.listChanView()->Cols(), 1);
    EXPECT_EQ(view.listChanView()->Rows(), 0);
    EXPECT_TRUE(view.listChanView()->HasBorder());
    EXPECT_TRUE(view.listChanView()->ColumnsResizable());
    // Both bars are visible over an empty grid, so they do not depend on there being something to
    // scroll. The check needs show() above, as a child of a hidden window is not visible.
    EXPECT_TRUE(view.listChanView()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(view.listChanView()->verticalScrollBar()->isVisible());
    EXPECT_TRUE(view.chbxAbsoluteValues()->isEnabled());
    for (QCheckBox* c : {view.chbxAbsoluteIntensity(), view.chbxLiveMoves(), view.chbxRedundantMoves()}) {
        EXPECT_FALSE(c->isEnabled());
        EXPECT_FALSE(c->isChecked());
    }
    EXPECT_TRUE(view.chbxShowLabels()->isChecked());
    EXPECT_FALSE(view.chbxShowLabels()->isEnabled());
    EXPECT_TRUE(view.radoRangeChannel()->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{view.GroupBox1(), view.editSearch(), view.bevlSearch()})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_TRUE(CaptionsFit(&view));

    view.DisableTrackedCueDataControls();
    for (QWidget* w :
         std::initializer_list<QWidget*>{view.popmSequence(), view.editCue(), view.arrwChannel(), view.bevlRangeApply()})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(view.chbxAbsoluteValues()->isEnabled());
    view.EnableTrackedCueDataControls();
    EXPECT_TRUE(view.bevlRangeApply()->isEnabled());

    view.InitView();
    EXPECT_TRUE(view.chbxShowLabels()->isEnabled());
}

TEST_F(CueDataView, ColumnsFollowTheConsoleAndThePreferredOrder)
{
    struct Case {
        int64_t format;
        std::vector<Slot> slots;
        QStringList headings;
        int scrollMin, scrollMax;
    };
    // The bar's minimum is the number of fixed columns and its maximum the column count: grandMA2
    // has 4 fixed ones, and 4 + 5 = 9. Preferred names reach their place by exchange, not by
    // shifting: in the second Eos case X, Y, PAN, Z becomes Pan, Y, X, Z, where Pan and X change
    // places and Y stays. The Hog4 case keeps the order of the record.
    const Case cases[] = {
        {kGrandMA2,
         {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}},
         {"Channel", "Fixture", "Fixture Type", "Part", "A", "B", "C", "D", "E"},
         4,
         9},
        {kEos, {}, {"Channel", "Fixture Type", "Part"}, 3, 3},
        {kGrandMA1,
         {{"Pan"}, {"Tilt"}, {"Dim"}, {"Zoom"}},
         {"Channel", "Fixture", "Fixture Type", "Dim", "Pan", "Tilt", "Zoom"},
         3,
         7},
        {kEos, {{"X"}, {"Y"}, {"PAN"}, {"Z"}}, {"Channel", "Fixture Type", "Part", "Pan", "Y", "X", "Z"}, 3, 7},
        {kHog4, {{"X"}, {"Pan"}}, {"Channel", "Fixture Type", "X", "Pan"}, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format);
        data = CTrackedCueData::Create();
        doc.tracked = data->Connection();
        doc.format = c.format;
        add({1, 5, c.slots});
        chooseSequence();
        EXPECT_EQ(headings(), c.headings);
        EXPECT_EQ(view.scrlGrid()->minimum(), c.scrollMin);
        EXPECT_EQ(view.scrlGrid()->maximum(), c.scrollMax);
        for (int64_t col = 0; col < view.listChanView()->Cols(); ++col)
            EXPECT_EQ(view.listChanView()->ColumnWidth(col), 80);
    }
    // A step of the bar hides the parameter columns before it; a step back shows them.
    QScrollBar* bar = view.scrlGrid();
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    // The last case, Hog4, is still loaded, so columns 0 and 1 are fixed and X is column 2. Value
    // 3 hides the parameter columns below 3, which is X alone.
    ASSERT_EQ(bar->value(), 2);
    EXPECT_EQ(view.listChanView()->ColumnWidth(2), 80);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->value(), 3);
    EXPECT_EQ(view.listChanView()->ColumnWidth(2), 0);
    EXPECT_EQ(view.listChanView()->ColumnWidth(3), 80);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(view.listChanView()->ColumnWidth(2), 80);
}

TEST_F(CueDataView, ReorderingExchangesTwoNames)
{
    view.SetParameterNameArray({"A", "B", "Pan"});
    EXPECT_FALSE(view.ReOrderParameter(QStringLiteral("A"), 3));
    // With case ignored, b is already at 1: that counts as success, and the array keeps its own
    // spelling, B.
    EXPECT_TRUE(view.ReOrderParameter(QStringLiteral("b"), 1));
    EXPECT_EQ(view.ParameterNameArray(), (QStringList{"A", "B", "Pan"}));
    EXPECT_TRUE(view.ReOrderParameter(QStringLiteral("PAN"), 0));
    // Pan was at 2 and changes places with A; B is not shifted. The moved name takes the spelling
    // of the call, PAN, which is why a heading can differ from the name in the data.
    EXPECT_EQ(view.ParameterNameArray(), (QStringList{"PAN", "B", "A"}));
    EXPECT_FALSE(view.ReOrderParameter(QStringLiteral("Zoom"), 0));
    EXPECT_EQ(view.IsParameterInArray(QStringLiteral("a")), 2);
    view.SetParameterNameArray({});
    EXPECT_EQ(view.IsParameterInArray(QStringLiteral("a")), -1);
}

TEST_F(CueDataView, CellsShowMarkersLabelsAndHighlights)
{
    doc.format = kGrandMA2;
    add({1,
         5,
         {{"Pos", "4.2", true, 0, "", "Stomp"},
          {"Col", "4.2", false, 0, "", "7", "Circle"},
          {"Gobo", "4.2", true, 0, "", "7", "Circle"},
          {"Iris", "50", false, 1, "50"},
          {"Zoom", "", false}}});
    view.chbxAbsoluteValues()->setChecked(true);
    chooseSequence();
    ListRow* row = fill(0);
    EXPECT_EQ(row->CellText(4), QStringLiteral("(S) 4.2"));
    EXPECT_EQ(fore(row, 4), QColor(100, 100, 100));
    // Slots 2 and 3 differ in name and tracked mark alone. Untracked, id and effect name stand in
    // the brackets and 4.2 follows without a blank; tracked, the brackets hold the id, the effect
    // name follows and 4.2 is left out.
    EXPECT_EQ(row->CellText(5), QStringLiteral("(EFX: 7 Circle)4.2"));
    EXPECT_EQ(row->CellStyle(5), nullptr);
    EXPECT_EQ(row->CellText(6), QStringLiteral("(EFX: 7) Circle"));
    // An untracked empty slot writes nothing in grandMA2 data.
    EXPECT_EQ(row->CellText(8), QString());
    EXPECT_EQ(row->CellStyle(8), nullptr);
    EXPECT_EQ(back(row, 7), QColor(255, 0, 0));
    EXPECT_EQ(row->CellText(3), QString());

    // Eos: labels, intensity rounding and the grey cue part.
    data = CTrackedCueData::Create();
    doc.tracked = data->Connection();
    doc.format = kEos;
    doc.roundIntensity = true;
    doc.labels.insert(QStringLiteral("FP 3"), QStringLiteral("Front"));
    // The dimmer is slot 1, so 45.6 in Intens is rounded to 46 while the same 45.6 in Tilt is not.
    // Channel 101 is in part 2 and gets a grey number; 102 has no part and does not.
    add({{1, 101, {{"Intens", "45.6", false, 8, "45.6"}, {"Pan", "FP 3"}, {"Tilt", "45.6", true, 1, "45.6"}}, 0, "2", 1},
         {1, 102, {{"Intens", "45.6", false, 8, "45.6"}}, 0, "", 1},
         {1, 103, {{"Intens", "", true, 0, "50"}}, 0, "", 1}});
    chooseSequence();
    row = fill(0);
    EXPECT_EQ(row->CellText(0), QStringLiteral("101"));
    EXPECT_EQ(fore(row, 0), QColor(100, 100, 100));
    EXPECT_EQ(row->CellText(1), QStringLiteral("profile of channel 101"));
    EXPECT_EQ(row->CellText(2), QStringLiteral("2"));
    EXPECT_EQ(row->CellText(3), QStringLiteral("46"));
    EXPECT_EQ(row->CellText(4), QStringLiteral("Front"));
    // A tracked absolute value is grey and never red.
    EXPECT_EQ(row->CellText(5), QStringLiteral("45.6"));
    // Absolute Values is still on from the start of the test and the slot has bit 1, so it is the
    // tracked mark that keeps the red away.
    EXPECT_EQ(back(row, 5), QColor());
    EXPECT_EQ(fore(row, 5), QColor(100, 100, 100));
    // Bit 8 shows only with Absolute Intensity on.
    EXPECT_EQ(back(row, 3), QColor());
    view.chbxAbsoluteIntensity()->setChecked(true);
    EXPECT_EQ(back(fill(0), 3), QColor(255, 0, 0));
    EXPECT_EQ(fore(fill(1), 0), QColor());
    // The cell shows the preset text: a level held only as the value, with
    // no preset, leaves it empty, rounded or not.
    EXPECT_EQ(fill(2)->CellText(3), QString());
    view.chbxShowLabels()->setChecked(false);
    EXPECT_EQ(fill(0)->CellText(4), QStringLiteral("FP 3"));
}

TEST_F(CueDataView, ARecordWithMoreSlotsThanNamesKeepsEveryCell)
{
    // Channel 6 has an unnamed slot, so its Pan sits in slot 4 of a
    // sequence with three names.
    add({{1, 5, {{"Pan", "P 1"}, {"Tilt", "T 1"}}}, {1, 6, {{"Tilt", "T 2"}, {""}, {"Zoom", "Z 2"}, {"Pan", "P 2"}}}});
    chooseSequence();
    EXPECT_EQ(headings().mid(3), (QStringList{"Pan", "Tilt", "Zoom"}));
    ListRow* row = fill(1);
    // Cells go by name, not by slot: slot 4 of channel 6 is Pan and belongs in column 3. A loop
    // over as many slots as there are names would stop at slot 3, Zoom, and leave this cell empty.
    EXPECT_EQ(row->CellText(3), QStringLiteral("P 2"));
    EXPECT_EQ(row->CellText(4), QStringLiteral("T 2"));
    EXPECT_EQ(row->CellText(5), QStringLiteral("Z 2"));
}

TEST_F(CueDataView, TypingAndSteppingMoveThroughTheSequencesCues)
{
    show.cueList({1, 2, 10});
    show.db->SQLExecute(QStringLiteral("UPDATE CueList SET Name = 'Opening' WHERE CueNumberAsNumeric = 2"));
    // The records are out of order and hold cue 2 twice, so the array has to be sorted by number
    // with duplicates dropped; sorted as text, 10 would come before 2.
    add({{10, 5, {{"Pan"}}}, {2, 5, {{"Pan"}}}, {1, 5, {{"Pan"}}}, {2, 6, {{"Pan"}}}});
    chooseSequence();
    EXPECT_EQ(view.CueNumberArray(), (std::vector<double>{1, 2, 10}));
    EXPECT_EQ(view.CurrentCue(), 1);
    EXPECT_EQ(view.editCue()->text(), QStringLiteral("1"));
    EXPECT_EQ(view.listChanView()->Rows(), 1);

    typeCue("5");
    EXPECT_EQ(doc.status, QStringLiteral("No data for cue."));
    EXPECT_EQ(view.listChanView()->Rows(), 0);
    // Cue 5 is current although the sequence does not have it. With no place in the array to step
    // from, Up stays at 5 instead of going to 10.
    Q_EMIT view.arrwChannel()->Up();
    EXPECT_EQ(view.CurrentCue(), 5);

    typeCue("2");
    EXPECT_EQ(view.textCueName()->text(), QStringLiteral("Opening"));
    EXPECT_EQ(view.listChanView()->Rows(), 2);
    EXPECT_EQ(doc.status, QStringLiteral("2 Channels for this cue."));
    Q_EMIT view.arrwChannel()->Up();
    EXPECT_EQ(view.editCue()->text(), QStringLiteral("10"));
    EXPECT_EQ(view.textCueName()->text(), QString());
    Q_EMIT view.arrwChannel()->Up();
    EXPECT_EQ(view.CurrentCue(), 10);
    // Steps stop at the ends: from 10, the first Down reaches 2, the second 1, and the third
    // changes nothing.
    Q_EMIT view.arrwChannel()->Down();
    Q_EMIT view.arrwChannel()->Down();
    Q_EMIT view.arrwChannel()->Down();
    EXPECT_EQ(view.CurrentCue(), 1);
    // A number that is not in the array comes back unchanged. Being close to 2 is not enough, even
    // at a ten-millionth off; taken for 2, it would have given 10.
    EXPECT_EQ(view.GetNextCueNumber(2.0000001), 2.0000001);
}

TEST_F(CueDataView, TheRangeLimitsTheRowsOnlyWhenApplied)
{
    // Fixtures 99 to 107 sit on channels 9 to 17, so the two units give different rows for the
    // same range.
    for (int64_t f = 99; f <= 107; ++f)
        add({1, f - 90, {{"Pan"}}, f});
    chooseSequence();
    EXPECT_EQ(view.listChanView()->Rows(), 9);

    struct Case {
        const char* from;
        const char* to;
        bool fixture;
        int64_t rows;
    };
    // A range that ends before it starts, an empty one and one starting at 0 limit nothing; 0 to
    // 10 would otherwise leave channels 9 and 10. Limits are used as whole numbers: 11.9 to 13.7
    // gives 3 rows, where the fractions would let through 12 and 13 alone.
    const Case cases[] = {
        {"10", "5", false, 9},   {"", "", false, 9},         {"0", "10", false, 9},
        {"101", "105", true, 5}, {"11.9", "13.7", false, 3}, {"101", "105", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << (c.fixture ? " fixtures" : " channels"));
        view.editRangeFrom()->setText(QString::fromLatin1(c.from));
        view.editRangeTo()->setText(QString::fromLatin1(c.to));
        (c.fixture ? view.radoRangeFixture() : view.radoRangeChannel())->setChecked(true);
        view.bevlRangeApply()->click();
        EXPECT_EQ(view.listChanView()->Rows(), c.rows);
    }
    // The choice of unit acts only through Apply.
    view.radoRangeFixture()->setChecked(true);
    EXPECT_EQ(view.listChanView()->Rows(), 0);
    view.bevlRangeApply()->click();
    EXPECT_EQ(view.listChanView()->Rows(), 5);
    view.radoRangeChannel()->setChecked(true);
    EXPECT_EQ(view.listChanView()->Rows(), 5);
}

TEST_F(CueDataView, TheStatusCountsTheFlagsOfTheCue)
{
    std::vector<Slot> slots;
    // The slots share names, so a count of names or columns would come to far less; the view has
    // to count slots.
    for (int i = 0; i < 12; ++i)
        slots.push_back({"A", "x", false, 1});
    for (int i = 0; i < 5; ++i)
        slots.push_back({"B", "x", false, 8});
    slots.push_back({"C", "x", false, 3});  // counted once, as absolute
    slots.push_back({"D", "x", false, 16}); // counted nowhere
    add({1, 5, slots});
    view.chbxAbsoluteValues()->setChecked(true);
    view.chbxAbsoluteIntensity()->setChecked(true);
    chooseSequence();
    EXPECT_EQ(view.CounterAbsoluteValues(), 13);
    EXPECT_EQ(view.CounterAbsoluteIntensity(), 5);
    EXPECT_EQ(view.CounterLiveMoves(), 0);
    // The status adds both kinds while both switches are on: 12 slots with flag 1 and the one with
    // 3 make 13, and 13 + 5 = 18.
    EXPECT_EQ(doc.status, QStringLiteral("18 Absolute parameters for this cue."));
    view.chbxAbsoluteIntensity()->setChecked(false);
    EXPECT_EQ(doc.status, QStringLiteral("13 Absolute parameters for this cue."));
    view.chbxAbsoluteValues()->setChecked(false);
    EXPECT_FALSE(view.chbxAbsoluteIntensity()->isEnabled());

    data = CTrackedCueData::Create();
    doc.tracked = data->Connection();
    for (int64_t ch = 1; ch <= 40; ++ch)
        add({1, ch, {{"Pan"}}});
    chooseSequence();
    EXPECT_EQ(view.GetGeneralStatusText(), QStringLiteral("40 Channels for this cue."));
}

TEST_F(CueDataView, ATrackingRebuildLeavesTheGridAsItWasUntilTheNextChoice)
{
    add({1, 5, {{"Pan"}}});
    chooseSequence();
    EXPECT_EQ(view.listChanView()->Rows(), 1);
    doc.status = QStringLiteral("No Errors.");
    view.DisableTrackedCueDataControls();
    auto rebuilt = CTrackedCueData::Create();
    // add() writes to data, so it has to be the new set before the records go in. The document
    // keeps the old connection until the new set is filled.
    data = rebuilt;
    add({{1, 5, {{"Pan"}}}, {1, 6, {{"Pan"}}}});
    doc.tracked = rebuilt->Connection();
    view.EnableTrackedCueDataControls();
    for (QWidget* w :
         std::initializer_list<QWidget*>{view.popmSequence(), view.editCue(), view.arrwChannel(), view.bevlRangeApply()})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // The grid keeps its rows and the status line what another page wrote.
    EXPECT_EQ(view.listChanView()->Rows(), 1);
    EXPECT_EQ(fill(0)->CellText(0), QStringLiteral("5"));
    EXPECT_EQ(doc.status, QStringLiteral("No Errors."));
    // The same cue number again: the load must not be skipped because cue 1 is already current, or
    // the new channel 6 would not appear.
    typeCue("1");
    EXPECT_EQ(view.listChanView()->Rows(), 2);
    // No tracked data at all: an empty grid, not a failure.
    doc.tracked = nullptr;
    typeCue("1");
    EXPECT_EQ(view.listChanView()->Rows(), 0);
    EXPECT_EQ(doc.status, QStringLiteral("No data for cue."));
}

TEST_F(CueDataView, TrackedDataThatCannotBeReadShowsNoDataAndLogsNothing)
{
    add({1, 5, {{"Pan"}}});
    auto empty = SQLiteDatabase::create();
    ASSERT_TRUE(empty->CreateDatabase());
    doc.tracked = empty; // no ChannelData table: every select fails to prepare
    // The flag is global, so it is saved here and put back before the checks. It has to be on
    // during the calls, or an empty log would prove nothing.
    const bool logging = modAppGlobals::DebugLogEnabled;
    modAppGlobals::DebugLogEnabled = true;
    DebugLog::Capture log;
    chooseSequence();
    typeCue("1");
    Q_EMIT view.arrwChannel()->Up();
    modAppGlobals::DebugLogEnabled = logging;
    EXPECT_EQ(view.listChanView()->Rows(), 0);
    EXPECT_EQ(doc.status, QStringLiteral("No data for cue."));
    EXPECT_EQ(view.editCue()->text(), QStringLiteral("1"));
    EXPECT_EQ(log.lines(), QStringList());
}

} // namespace
