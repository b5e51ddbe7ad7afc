/*
 * Tests the colour moves report against move data held in memory. The fixture installs a maker
 * through IScrollerMoveData::SetMaker, so a report run asks it for data and gets the FakeMoveData
 * that the test has filled. Tests then read the pages back through MoveCells and FindText, or call
 * the finished report's CreateChanHeader and GetGroupedChannelString directly. The maker outlives
 * a single test unless it is put back, which TearDown does. Data and page width have to be set
 * before Run, as the pages are laid out there.
 */
#include "CodeReportTestSupport.h"

#include "platform/runtime/DebugLog.h"
#include "reports/coded/rptScrollerMoves.h"

#include <map>

namespace {

// Move data of a test: channels with their groups, cues and the moves set.
class FakeMoveData : public IScrollerMoveData {
public:
    // The two flags are independent, so a test can set both and see which one the report lets win.
    struct Move {
        QString text;
        bool absolute = false;
        bool live = false;
    };
    QStringList channels;
    std::vector<int64_t> groupOf; // 1-based
    // By channel like groupOf, but the vector itself starts at 0: channel 4 is used[3]. A channel
    // past its end counts as unused.
    std::vector<bool> used;
    QStringList cues;
    QStringList groupNames;
    // Keyed by cue first and channel second, both counted from 1. A pair that is not in the map
    // means no move.
    std::map<std::pair<int64_t, int64_t>, Move> moves;

    int64_t GetChannelCount() const override { return channels.size(); }
    int64_t GetCueCount() const override { return cues.size(); }
    // QStringList::value gives an empty string for an index outside the list, so a number past the
    // end does no harm.
    QString GetChannelNumber(int64_t channel) const override { return channels.value(channel - 1); }
    QString GetCueNumber(int64_t cue) const override { return cues.value(cue - 1); }
    QString GetCueChannelParameterData(int64_t cue, int64_t channel) const override { return move(cue, channel).text; }
    bool IsChannelUsed(int64_t channel) const override { return size_t(channel) <= used.size() && used[channel - 1]; }
    bool IsCueChannelParameterDataAbsolute(int64_t cue, int64_t channel) const override { return move(cue, channel).absolute; }
    bool IsCueChannelParameterDataLiveMove(int64_t cue, int64_t channel) const override { return move(cue, channel).live; }
    int64_t GetGroupIndexForChannelIndex(int64_t channel) const override
    {
        // Channels count from 1 here. One past the end of the list reports -1, the value for a
        // channel without a group.
        return size_t(channel) <= groupOf.size() ? groupOf[channel - 1] : -1;
    }
    QString GetGroupName(int64_t group) const override { return groupNames.value(group - 1); }

    // Appends to the lists, so it is meant to be called once on new data; tests then overwrite
    // what they want different. All channels start out used and in group 1.
    void Fill(int channelCount, int cueCount)
    {
        for (int i = 1; i <= channelCount; ++i) {
            channels << QString::number(i);
            groupOf.push_back(1);
            used.push_back(true);
        }
        for (int c = 1; c <= cueCount; ++c)
            cues << QString::number(c);
        groupNames << "G1: All";
    }

private:
    Move move(int64_t cue, int64_t channel) const
    {
        // Looks up with find, since operator[] would insert an entry and cannot be used in a const
        // method.
        const auto it = moves.find({cue, channel});
        return it == moves.end() ? Move{} : it->second;
    }
};

class ColourMovesTest : public CodeReportTest {
protected:
    void SetUp() override
    {
        CodeReportTest::SetUp();
        data = std::make_shared<FakeMoveData>();
        // SetMaker hands back the maker it replaces, which is kept for TearDown. The lambda
        // returns the shared data object itself, so later changes to it in a test are seen by the
        // report.
        previous
            = IScrollerMoveData::SetMaker([this](const std::shared_ptr<SQLiteDatabase>& showDB, const CodeReportInput& made) {
                  // Records the options the maker was called with; an empty list afterwards shows
                  // that it was not called.
                  madeWith = {made.scrollerMoveCueList, made.scrollerMoveGroups.join(',')};
                  EXPECT_EQ(showDB, show);
                  return data;
              });
        input.scrollerMoveCueList = "1";
        input.scrollerMoveGroups = {"uuid-a"};
    }
    void TearDown() override
    {
        // The installed maker captures this, so it must be gone before the fixture is destroyed or
        // a later report would call into a dead object.
        IScrollerMoveData::SetMaker(previous);
        CodeReportTest::TearDown();
    }
    void PrintableWidth(double width)
    {
        // Solves the report's own sum, page width less both side margins less 40, for the margin.
        // A width of 540 gives (612 - 540 - 40) / 2 = 16 on each side.
        const double margin = (612 - width - 40) / 2;
        setup->SetPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(margin, 18, margin, 18),
                                         QPageLayout::Point));
    }
    // The move cells of a page: groups of three items (box, text, lower box).
    static std::vector<PlacedItem> MoveCells(const RKT_Doriza::PagePtr& page)
    {
        std::vector<PlacedItem> cells;
        for (const RKT_Doriza::ItemPtr& item : page->Items()) {
            auto group = std::dynamic_pointer_cast<RKT_Doriza::GroupItem>(item);
            if (!group || group->Items().size() != 3)
                continue;
            // In a move cell the text is the second item, drawn over the first box. The group is
            // kept in the result so that a test can still reach that box and its fill.
            const auto text = std::dynamic_pointer_cast<RKT_Doriza::TextItem>(group->Item(1));
            PlacedItem cell{"group",      group->Left(), group->Top(), group->Bounds().Width(), group->Bounds().Height(),
                            text->Text(), text->Style(), item};
            cells.push_back(cell);
        }
        return cells;
    }

    std::shared_ptr<FakeMoveData> data;
    IScrollerMoveData::Maker previous;
    CodeReportInput input;
    QStringList madeWith;
};

} // namespace

TEST_F(ColourMovesTest, ChannelsAreCutIntoBlocksAndCuesIntoPagesOfNineteenRows)
{
    data->Fill(25, 40);
    const auto report = Run<rptScrollerMoves>(input);
    EXPECT_EQ(madeWith, (QStringList{"1", "uuid-a"}));
    const auto document = report->GetDocument();
    ASSERT_EQ(document->PageCount(), 9);
    // 25 channels split into blocks of 9, 9 and 7, and 40 cues into 19, 19 and 2 rows. All cue
    // pages of one block come before the next block starts.
    const int expectedCells[] = {9 * 19, 9 * 19, 9 * 2, 9 * 19, 9 * 19, 9 * 2, 7 * 19, 7 * 19, 7 * 2};
    for (int64_t p = 0; p < 9; ++p) {
        SCOPED_TRACE(p);
        const auto page = document->Page(p);
        EXPECT_EQ(int(MoveCells(page).size()), expectedCells[p]);
        const auto footer = FindText(page, QString("Page %1 / 9").arg(p + 1));
        ASSERT_TRUE(footer);
        EXPECT_EQ(footer->left, 206);
        EXPECT_EQ(footer->top, 740);
        const auto legend = FindText(page, "= Live colour change");
        ASSERT_TRUE(legend);
        EXPECT_EQ(legend->left, 459);
        EXPECT_EQ(legend->top, 740);
    }
    const auto firstPage = document->Page(0);
    const auto cells = MoveCells(firstPage);
    // The first 49 points hold the cue label. With 536 printable, 49 + 9 * 49 = 490 fits and a
    // tenth channel would need 539.
    EXPECT_EQ(cells[0].left, 38 + 49);
    EXPECT_EQ(cells[1].left, 38 + 98);
    EXPECT_EQ(cells[0].top, 141);
    // Cells are listed row by row, so index 9 starts the second row, 30 lower. Cells are 31 high,
    // so neighbouring rows share an edge. The nineteenth row ends at 141 + 18 * 30 + 31 = 712; a
    // twentieth would end at 742, past the footer at 740.
    EXPECT_EQ(cells[9].top, 171);
    EXPECT_EQ(FindText(firstPage, "1>9")->top, 96 + 3) << "the block header under the page header";
    EXPECT_TRUE(FindText(document->Page(1), "1>9")) << "repeated on each page of its block";
    EXPECT_TRUE(FindText(document->Page(6), "19>25"));
    // The legend swatch: the only page-level rectangle.
    int swatches = 0;
    // Goes through the page's own items, not Placed, which would also descend into the groups and
    // count the boxes of the cells.
    for (const RKT_Doriza::ItemPtr& item : firstPage->Items())
        if (auto rect = std::dynamic_pointer_cast<RKT_Doriza::RectItem>(item)) {
            ++swatches;
            EXPECT_EQ(rect->Bounds().Left(), 404);
            EXPECT_EQ(rect->Bounds().Top(), 740);
            EXPECT_EQ(rect->Style()->FillColor(), FwColor(0xFF, 0xFF, 0));
        }
    EXPECT_EQ(swatches, 1);
}

TEST_F(ColourMovesTest, CellsShowTheirKindOfMove)
{
    data->Fill(4, 1);
    data->cues = QStringList{"12 P2"};
    data->used[3] = false;
    data->moves[{1, 1}] = {"R1", true, true};
    data->moves[{1, 2}] = {"L2", false, true};
    // Has both flags set and sits on the channel marked unused above, so it shows that the grey of
    // an unused channel takes precedence over the kind of move.
    data->moves[{1, 4}] = {"U4", true, true};
    const auto page = Run<rptScrollerMoves>(input)->GetDocument()->Page(0);
    EXPECT_TRUE(FindText(page, "12 P2")) << "the row label is the cue's label";
    const auto cells = MoveCells(page);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].text, "R1");
    EXPECT_TRUE(cells[0].style->TextItalic()) << "absolute wins over live";
    auto boxFill = [](const PlacedItem& cell) {
        return std::dynamic_pointer_cast<RKT_Doriza::GroupItem>(cell.item)->Item(0)->Style()->FillColor();
    };
    EXPECT_EQ(boxFill(cells[0]).Alpha(), 255) << "an absolute move keeps an unfilled box";
    EXPECT_EQ(boxFill(cells[1]), FwColor(0xFF, 0xFF, 0));
    // Channel 3 has no move in the map but still gets a cell, which keeps the grid complete.
    EXPECT_EQ(cells[2].text, "");
    EXPECT_EQ(cells[2].style->TextColor(), FwColor(0, 0, 0));
    EXPECT_FALSE(cells[2].style->TextItalic());
    EXPECT_EQ(cells[3].text, "U4");
    EXPECT_EQ(cells[3].style->TextColor(), FwColor(0xAA, 0xAA, 0xAA)) << "an unused channel looks unused whatever it holds";
    EXPECT_EQ(cells[0].height, 31);
}

TEST_F(ColourMovesTest, ABlockHoldsTheColumnsThatFitThePrintableWidth)
{
    data->Fill(25, 1);
    PrintableWidth(540);
    const auto report = Run<rptScrollerMoves>(input);
    ASSERT_EQ(report->GetPrintableWidth(), 540);
    int64_t last = 0;
    // The last argument is an output: the last channel that fitted in the block. Here 49 + 10 * 49
    // = 539 fits in 540, so a block from 1 ends at 10, while one from 21 stops at the channel
    // count, 25.
    report->CreateChanHeader(25, 1, last);
    EXPECT_EQ(last, 10);
    report->CreateChanHeader(25, 21, last);
    EXPECT_EQ(last, 25);
    EXPECT_EQ(report->GetDocument()->PageCount(), 3);

    PrintableWidth(60);
    // A new run is needed because the printable width is taken from the setup when a run starts.
    const auto narrow = Run<rptScrollerMoves>(input);
    narrow->CreateChanHeader(25, 4, last);
    EXPECT_EQ(last, 4) << "one column whatever the width";
}

TEST_F(ColourMovesTest, GroupCellsSpanTheirChannelsAndChannelListsFoldRuns)
{
    data->Fill(5, 1);
    data->groupOf = {1, 1, 1, 2, 2};
    data->groupNames = {"G1: Left", "G2: Right"};
    const auto report = Run<rptScrollerMoves>(input);
    int64_t last = 0;
    const auto header = report->CreateChanHeader(5, 1, last);
    EXPECT_EQ(header->Bounds().Height(), 46);
    std::vector<PlacedItem> items;
    CollectPlaced(header, 0, 0, items);
    std::vector<std::pair<double, double>> groupCells;
    for (const PlacedItem& p : items)
        if (p.kind == "text" && p.text.startsWith("G"))
            groupCells.push_back({p.left, p.width});
    // A group cell is 49 per channel plus 1 to overlap its neighbour: three channels give 148 and
    // two give 99. The second cell starts at 49 + 3 * 49 = 196.
    EXPECT_EQ(groupCells, (std::vector<std::pair<double, double>>{{49, 148}, {196, 99}}));

    // Neighbours that differ by one fold into first>last, rising or falling, so 10, 9 becomes
    // 10>9. A gap starts a new part, and a channel on its own stays a plain number.
    const struct {
        QStringList channels;
        QString folded;
    } cases[] = {{{"1", "2", "3", "5", "7", "8", "10", "9"}, "1>3, 5, 7>8, 10>9"},
                 {{"5"}, "5"},
                 {{"3", "2", "1"}, "3>1"},
                 {{"1", "2", "4"}, "1>2, 4"}};
    for (const auto& c : cases) {
        // Swapping the list under the finished report works because the report still holds this
        // same data object.
        data->channels = c.channels;
        EXPECT_EQ(report->GetGroupedChannelString(1, c.channels.size()), c.folded);
    }
    // A range whose first channel lies after its last gives an empty string.
    EXPECT_EQ(report->GetGroupedChannelString(3, 2), "");

    data->channels = {"1", "2"};
    data->groupOf = {1, -1};
    const auto ungrouped = report->CreateChanHeader(2, 1, last);
    // CollectPlaced appends, so the items of the earlier header have to go first.
    items.clear();
    CollectPlaced(ungrouped, 0, 0, items);
    const auto empty
        = std::count_if(items.begin(), items.end(), [](const PlacedItem& p) { return p.kind == "text" && p.text.isEmpty(); });
    EXPECT_EQ(empty, 1) << "a channel without a group gets an empty group cell";
}

TEST_F(ColourMovesTest, NoGroupNoCueListOrNoChannelsGiveNoPages)
{
    data->Fill(3, 3);
    CodeReportInput none = input;
    none.scrollerMoveGroups.clear();
    EXPECT_EQ(Run<rptScrollerMoves>(none)->GetDocument()->PageCount(), 0);
    // Starts again from the full input, so that just the cue list is missing this time.
    none = input;
    none.scrollerMoveCueList.clear();
    EXPECT_EQ(Run<rptScrollerMoves>(none)->GetDocument()->PageCount(), 0);
    // Has to come before the next run, which has both options and does call the maker.
    EXPECT_TRUE(madeWith.isEmpty()) << "no move data is built without options";

    data->channels.clear();
    EXPECT_EQ(Run<rptScrollerMoves>(input)->GetDocument()->PageCount(), 0);

    // With no maker installed the report reads the show's own move data, of
    // which this empty show has none.
    IScrollerMoveData::SetMaker({});
    madeWith.clear();
    // Started before the run, so that anything logged while reading the empty show would be
    // caught.
    DebugLog::Capture capture;
    EXPECT_EQ(Run<rptScrollerMoves>(input)->GetDocument()->PageCount(), 0);
    EXPECT_TRUE(madeWith.isEmpty());
    EXPECT_EQ(capture.lines(), QStringList());
}

TEST_F(ColourMovesTest, ACueListWithoutCuesStillGivesEachBlockAPage)
{
    data->Fill(12, 0);
    const auto document = Run<rptScrollerMoves>(input)->GetDocument();
    // 12 channels make blocks of 9 and 3. Without cues there are no rows to fill a page, yet both
    // blocks get their header and legend.
    ASSERT_EQ(document->PageCount(), 2);
    EXPECT_TRUE(FindText(document->Page(1), "Colour Moves"));
    EXPECT_TRUE(FindText(document->Page(1), "= Live colour change"));
}
