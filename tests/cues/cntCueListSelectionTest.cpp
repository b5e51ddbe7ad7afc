/*
 * Exercises how a cue list view turns a request text into a selected row, and what the row, cue
 * and lookup actions make of that selection. Most tests store rows, load a list with
 * UpdateCueList, run an action and read back row tags, which hold cue number, comma and part.
 * TimedCueList logs timer starts and info displays in one list, so their order can be compared
 * too. Later tests use the fixture's plain view and change the host's format or tracked database
 * between calls.
 */
#include "CueListViewFixture.h"

#include "cues/CCueList_Cue.h"
#include "platform/runtime/OrvException.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace {

// Records the running-cue timer's starts and the selection handling, in order.
class TimedCueList : public cntCueList {
public:
    void TriggerCueTimer(const QString& cueNumber) override
    {
        events.append(QStringLiteral("timer ") + cueNumber);
        cntCueList::TriggerCueTimer(cueNumber);
    }
    void DisplayCueInfo() override
    {
        // The count is taken before the base method runs, so "display 1" shows that the one info
        // record was already in place when the display was asked for.
        events.append(QStringLiteral("display ") + QString::number(mCurrentInfoObjects.size()));
        cntCueList::DisplayCueInfo();
    }
    QStringList events;
};

class CueListSelection : public CueListViewTest {
protected:
    CueListSelection() { attach(timed); }
    ListSheet& timedGrid() { return *timed.listCueList(); }
    QString timedSelection()
    {
        const auto rows = timedGrid().GetListSelection();
        // No selected row and several selected rows both give an empty text, so a non-empty result
        // also proves that exactly one row is selected.
        return rows->RowCount() == 1 ? rows->GetFirstSelectedRow()->RowTag.toString() : QString();
    }
    TimedCueList timed;
};

// The request is normalised and the stored text is not: "05" and "5.0" both become 5 and match
// "5," in list 1, while in list 2 the stored "5.0," is found neither by "5" nor by "5.0".
TEST_F(CueListSelection, ACueIsFoundByItsNormalisedNumberAmongTheStoredTexts)
{
    addCues("1", {"3,", "5,", "7,"});
    addCues("2", {"4,", "5.0,", "6,"});
    struct Case {
        const char* list;
        const char* request;
        const char* selected; // empty: nothing selected
    };
    const Case cases[] = {
        {"1", "5", "5,"}, {"1", "05", "5,"}, {"1", "5.0", "5,"}, {"2", "5", ""},
        {"2", "5.0", ""}, {"1", "8", ""},    {"1", "", ""},      {"1", "abc", ""}, // cue 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.request);
        timed.UpdateCueList(QString::fromLatin1(c.list));
        timed.Action_SelectCue(QString::fromLatin1(c.request), false);
        EXPECT_EQ(timedSelection(), QString::fromLatin1(c.selected));
        EXPECT_TRUE(timed.events.filter(QStringLiteral("timer")).isEmpty());
    }
}

TEST_F(CueListSelection, AGoStartsTheTimerBeforeTheRowIsSelectedAndTheCueViewFollowsByRowNumber)
{
    addCues("1", {"10,", "12,", "12,1", "13,"});
    // Four bare rows without cue texts: row 1 can be selected here by its position, not by a
    // search for cue 12.
    ListSheet cueView;
    cueView.Cols(1);
    for (int i = 0; i < 4; ++i) {
        auto row = std::make_shared<ListRow>(&cueView);
        row->MakeCells(1);
        cueView.AppendRow(row);
    }
    host.cueView = &cueView;
    timed.UpdateCueList(QStringLiteral("1"));
    timed.Action_SelectCue(QStringLiteral("12"), true);
    // The comparison is exact, so loading the list must have logged nothing, and the timer gets
    // the requested "12", not the stored "12,".
    EXPECT_EQ(timed.events, QStringList({"timer 12", "display 1"}));
    EXPECT_EQ(timedSelection(), QStringLiteral("12,"));
    EXPECT_EQ(cueView.GetListSelection()->FirstSelectedRow(), 1);
    EXPECT_TRUE(timed.timrCueTimer()->isActive());
    EXPECT_EQ(timed.mCueTimer_CueNumber, QStringLiteral("12"));
}

TEST_F(CueListSelection, TheWalkStartsAtTheSelectedCueOnlyWhenTheWantedCueLiesBeyondIt)
{
    // Cue 8 stands above the selected cue 3, out of order.
    addCues("1", {"1,", "8,", "2,", "4,", "3,", "9,"});
    timed.UpdateCueList(QStringLiteral("1"));
    // Row 4 is cue 3. Cue 8 is greater, so the walk runs down from row 4, does not meet row 1, and
    // the old selection stays. Cue 9 is found at row 5. Cue 2 is less than the selected 9, so the
    // walk starts at the top and finds row 2.
    timedGrid().SelectRow(4);
    timed.Action_SelectCue(QStringLiteral("8"), false);
    EXPECT_EQ(timedSelection(), QStringLiteral("3,"));
    timed.Action_SelectCue(QStringLiteral("9"), false);
    EXPECT_EQ(timedSelection(), QStringLiteral("9,"));
    timed.Action_SelectCue(QStringLiteral("2"), false);
    EXPECT_EQ(timedSelection(), QStringLiteral("2,"));
}

TEST_F(CueListSelection, ASequenceQualifiedCueSwitchesToItsListWhenAnotherIsShown)
{
    // Cue 12.5 stands at row 1 of both lists, so the row tag alone cannot tell them apart; the
    // checks of mSelectedCueList do.
    addCues("1", {"12,", "12.5,"});
    addCues("2", {"11,", "12.5,"});
    timed.UpdateCueList(QStringLiteral("1"));
    // The panel last showed a cue of list 2; the list shown still decides.
    timed.currentCueList = QStringLiteral("2");
    timed.Action_SelectCue(QStringLiteral("2.12.5"), false);
    EXPECT_EQ(timed.mSelectedCueList, QStringLiteral("2"));
    EXPECT_EQ(timedSelection(), QStringLiteral("12.5,"));
    EXPECT_EQ(host.cueViewList, QStringLiteral("2"));
    // "1.2.3.4" names list 1, cue 2.3.
    timed.Action_SelectCue(QStringLiteral("1.12.5.9"), false);
    EXPECT_EQ(timed.mSelectedCueList, QStringLiteral("1"));
    EXPECT_EQ(timedSelection(), QStringLiteral("12.5,"));
    // ".12.5" names the list with an empty identifier: none is shown, and
    // cue 12.5 is not sought in list 1.
    timed.Action_SelectCue(QStringLiteral(".12.5"), false);
    EXPECT_EQ(timed.mSelectedCueList, QString());
    EXPECT_EQ(timedGrid().Rows(), 0);
    EXPECT_EQ(timedSelection(), QString());
}

TEST_F(CueListSelection, AListAndCueGoActsOnlyOnTheListShownUnlessItMaySwitch)
{
    addCues("1", {"11,", "12,"});
    addCues("2", {"12,", "13,"});
    struct Case {
        const char* text;
        bool switchList;
        const char* list;     // shown afterwards
        const char* selected; // empty: nothing selected
        bool timer;
    };
    // The text is list, backslash, cue. An empty list part means the list shown, a text without a
    // backslash does nothing, and an empty cue part still switches the list but selects no cue and
    // starts no timer.
    const Case cases[] = {
        {"2\\12", false, "1", "", false},  {"1\\12", false, "1", "12,", true}, {"2\\12", true, "2", "12,", true},
        {"\\12", false, "1", "12,", true}, {"12", false, "1", "", false},      {"2\\", true, "2", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        timed.UpdateCueList(QStringLiteral("1"));
        timedGrid().SelectNone();
        timed.events.clear();
        timed.Action_SelectCueListCue(QString::fromLatin1(c.text), true, c.switchList);
        EXPECT_EQ(timed.mSelectedCueList, QString::fromLatin1(c.list));
        EXPECT_EQ(timedSelection(), QString::fromLatin1(c.selected));
        EXPECT_EQ(!timed.events.filter(QStringLiteral("timer")).isEmpty(), c.timer);
    }
}

TEST_F(CueListSelection, SwitchingToAListWithoutCuesLeavesAnEmptyGrid)
{
    addCues("1", {"1,"});
    timed.UpdateCueList(QStringLiteral("1"));
    // List 7 has no stored cues. The switch still takes place and list 1's rows go, but the view
    // ends with no list selected, not with "7".
    timed.Action_SelectCueListCue(QStringLiteral("7\\1"), false, true);
    EXPECT_EQ(timedGrid().Rows(), 0);
    EXPECT_EQ(timed.mSelectedCueList, QString());
    EXPECT_EQ(timed.textListTitle()->text(), QStringLiteral("No Cue List Selected"));
}

TEST_F(CueListSelection, AFailureNamesTheOperation)
{
    addCues("1", {"1,"});
    cntCueList orphan; // outside a show window: it cannot reach the cue view
    orphan.SetConsoleDataFormatSource([] { return int64_t(3); });
    orphan.SetNumColumns(false);
    orphan.UpdateCueList(QStringLiteral("1"));
    try {
        orphan.Action_SelectCue(QStringLiteral("1"), false);
        FAIL() << "no failure";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("cntCueList.Action_SelectCue"));
    }
    try {
        orphan.Action_SelectCueListCue(QStringLiteral("1\\1"), false, true);
        FAIL() << "no failure";
    } catch (const OrvException& e) {
        // The whole text is compared, and it is not the name of the method called, so a message
        // derived from the method name would fail here.
        EXPECT_EQ(e.message(), QStringLiteral("cntCueList.Action_SelectCueCueList"));
    }
}

TEST_F(CueListViewTest, RowMovesLeaveOneRowSelectedAndNeverWrap)
{
    addCues("1", {"1,", "2,", "3,", "4,", "5,", "5,1", "5,2", "6,0", "7,", "9,"});
    view.UpdateCueList(QStringLiteral("1"));
    struct Case {
        std::vector<int64_t> selected;
        const char* action;
        std::vector<int64_t> after;
    };
    // Row 4 is cue 5, rows 5 and 6 its parts, row 7 is "6,0". From {2, 5, 6} a move down starts at
    // the last selected row and a move up at the first. From row 5, Next Cue passes part row 6 and
    // lands on 7, while Next Cue Row lands on 6. With nothing selected, next and previous do
    // nothing, but first and last still work.
    const Case cases[] = {
        {{2, 5, 6}, "Select Next Cue Row", {7}}, {{2, 5, 6}, "Select Previous Cue Row", {1}},
        {{2, 5, 6}, "Select Next Cue", {7}},     {{5}, "Select Next Cue", {7}},
        {{5}, "Select Next Cue Row", {6}},       {{0}, "Select Next Cue", {1}},
        {{9}, "Select Next Cue Row", {9}},       {{9}, "Select Next Cue", {9}},
        {{0}, "Select Previous Cue Row", {0}},   {{}, "Select Next Cue Row", {}},
        {{}, "Select Previous Cue Row", {}},     {{}, "Select Next Cue", {}},
        {{}, "Select First Cue", {0}},           {{}, "Select Last Cue Row", {9}},
        {{3, 4}, "Select First Cue Row", {0}},   {{1}, "Select Last Cue", {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " from " + std::to_string(c.selected.size()) + " rows");
        grid().SelectNone();
        grid().SelectRows(c.selected);
        view.UserActionDispatch(QString::fromLatin1(c.action), QString());
        EXPECT_EQ(selectedRows(), c.after);
    }
}

TEST_F(CueListViewTest, PreviousCueLandsOnTheMainRowOfTheNearestEarlierCue)
{
    struct Case {
        QStringList rows;
        const char* from;
        const char* selected; // the from row stays selected when nothing qualifies
    };
    // A main row has an empty part or part 0. From "5,1" the row "5,0" is passed over as the same
    // cue and "4,1" as a part, giving "4,0". From "4,1" its own main row is no earlier cue, so
    // nothing moves. Cue 3 with parts alone has no main row to land on. The pair 9 and 10 would
    // fail if numbers were compared as text.
    const Case cases[] = {
        {{"4,0", "4,1", "5,0", "5,1"}, "5,1", "4,0"},
        {{"4,0", "4,1", "5,0", "5,1"}, "5,0", "4,0"},
        {{"4,0", "4,1", "5,0", "5,1"}, "4,1", "4,1"},
        {{"4,", "5,"}, "5,", "4,"},
        {{"9,", "10,"}, "10,", "9,"},
        {{"3,1", "3,2", "4,"}, "4,", "4,"},
        {{"4,"}, "4,", "4,"},
    };
    int list = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.join(QLatin1Char(' ')).toStdString() + " from " + c.from);
        const QString id = QString::number(++list);
        addCues(id, c.rows);
        view.UpdateCueList(id);
        grid().SelectRow(c.rows.indexOf(QString::fromLatin1(c.from)));
        view.UserActionDispatch(QStringLiteral("Select Previous Cue"), QString());
        EXPECT_EQ(selectedTag(), QString::fromLatin1(c.selected));
    }
    // Nothing selected: nothing happens.
    grid().SelectNone();
    view.Action_SelectPreviousCue();
    EXPECT_TRUE(selectedRows().empty());
}

TEST_F(CueListViewTest, TheLastRowTestLooksAtTheLastSelectedRowOnly)
{
    EXPECT_TRUE(view.IsLastCueRowSelected()); // empty grid
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten.append(QString::number(i) + QLatin1Char(','));
    addCues("1", ten);
    view.UpdateCueList(QStringLiteral("1"));
    // Rows exist but none is selected, which gives false, unlike the empty grid above. Of ten rows
    // the last is row 9, so {2, 9} passes and {2, 7} does not.
    EXPECT_FALSE(view.IsLastCueRowSelected());
    grid().SelectRows({2, 9});
    EXPECT_TRUE(view.IsLastCueRowSelected());
    grid().SelectRows({2, 7});
    EXPECT_FALSE(view.IsLastCueRowSelected());
}

TEST_F(CueListViewTest, TheSelectedCueIsLookedUpWithItsPartOnlyForEosAndGrandMA2)
{
    addCue("1", "12", "NULL", "Name", "'no part'");
    addCue("1", "12", "3", "Name", "'part 3'");
    addCue("1", "13", "", "Name", "'thirteen'");
    view.UpdateCueList(QStringLiteral("1"));
    struct Case {
        int64_t format;
        int64_t row;
        const char* name; // empty: none
    };
    // Formats 3 and 4 look up cue and part, where a NULL part counts as no part. Formats 1 and 7
    // ignore the part, so row 1, part 3 of cue 12, gives the first stored row, "no part".
    const Case cases[] = {{3, 0, "no part"}, {4, 1, "part 3"}, {3, 2, "thirteen"}, {1, 1, "no part"}, {7, 1, "no part"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.format) + " row " + std::to_string(c.row));
        host.format = c.format;
        grid().SelectRow(c.row);
        const auto cue = view.GetSelectedCue();
        ASSERT_TRUE(cue);
        EXPECT_EQ(cue->Name, QString::fromLatin1(c.name));
    }
    grid().SelectNone();
    EXPECT_FALSE(view.GetSelectedCue());
    view.UpdateCueList(QStringLiteral("none"));
    EXPECT_FALSE(view.GetSelectedCue());
}

TEST_F(CueListViewTest, ChannelsOnInTheCurrentCueComeFromTheTrackedData)
{
    EXPECT_EQ(view.GetChannelsOnInCue(), QString()); // no current cue
    view.currentCueList = QStringLiteral("1");
    view.currentCueNumber = QStringLiteral("5");
    EXPECT_EQ(view.GetChannelsOnInCue(), QString()); // no tracked data yet
    host.tracked = SQLiteDatabase::create();
    ASSERT_TRUE(host.tracked->CreateDatabase());
    ASSERT_TRUE(host.tracked->SQLExecute(
        QStringLiteral("CREATE TABLE ChannelData (SequenceID TEXT, CueNumber TEXT, Part TEXT, Channel INTEGER, "
                       "Fixture INTEGER, DimmerLevelTracked DOUBLE)")));
    EXPECT_EQ(view.GetChannelsOnInCue(), QString());
    // Level 0, list 2 and cue 6 drop out; part 1 of cue 5 counts; the second 101 is not repeated.
    // A channel equal to its fixture, or with fixture 0, is written alone (101, 12), the other as
    // channel/fixture, 7/305.
    ASSERT_TRUE(host.tracked->SQLExecute(
        QStringLiteral("INSERT INTO ChannelData VALUES ('1','5','',101,101,50), ('1','5','1',12,0,10), ('1','5','',7,305,100), "
                       "('1','5','',8,8,0), ('2','5','',9,9,100), ('1','6','',10,10,100), ('1','5','',101,101,60)")));
    EXPECT_EQ(view.GetChannelsOnInCue(), QStringLiteral("101,12,7/305"));
}

} // namespace
