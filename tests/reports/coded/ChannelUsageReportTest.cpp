/*
 * Runs the channel usage report on made-up rows and checks where things land on its pages and how
 * they are worded. Rows builds the input, the inherited Run builds the report with the fixture's
 * database and page setup, and Entries or FindText reads positions and styles back from the
 * finished document. Expected positions are points on a portrait page, so a changed margin, header
 * height or entry size in the report shows up here as shifted numbers.
 */
#include "CodeReportTestSupport.h"

#include "cues/tracking/CChannelUsageRow.h"
#include "reports/coded/rptChannelUsage.h"

namespace {

class ChannelUsageTest : public CodeReportTest {
protected:
    // Channel numbers run from 1 without gaps, so an entry's text also tells its place in the
    // flow. Odd channels read UNUSED and even ones 12, so two rows give both kinds.
    static CodeReportInput Rows(int count, int format = 4)
    {
        CodeReportInput input;
        input.consoleDataFormat = format;
        input.channelUsage.sequence = "3";
        input.channelUsage.fromCue = "1";
        input.channelUsage.toCue = "250";
        for (int i = 1; i <= count; ++i) {
            auto row = std::make_shared<CChannelUsageRow>();
            row->Channel = QString::number(i);
            row->intMax = "FL";
            row->IntCues = i % 2 ? "UNUSED" : "12";
            input.channelUsage.rows.push_back(row);
        }
        return input;
    }
    // The channel entries of a page (groups whose first text is a channel).
    static std::vector<PlacedItem> Entries(const RKT_Doriza::PagePtr& page)
    {
        std::vector<PlacedItem> entries;
        for (const RKT_Doriza::ItemPtr& item : page->Items()) {
            auto group = std::dynamic_pointer_cast<RKT_Doriza::GroupItem>(item);
            // Having three items is the whole test for an entry. If the report adds an item to its
            // entries, none are found here; a header group of exactly three items would be counted
            // as one.
            if (!group || group->Items().size() != 3)
                continue;
            const RKT_Doriza::Rect b = group->Bounds();
            entries.push_back({"group",
                               group->Left(),
                               group->Top(),
                               b.Width(),
                               b.Height(),
                               std::dynamic_pointer_cast<RKT_Doriza::TextItem>(group->Item(0))->Text(),
                               {},
                               item});
        }
        return entries;
    }
};

} // namespace

TEST_F(ChannelUsageTest, EntriesFlowInLinesOfSixteenUnderTheHeaderAndNeverReachTheFooter)
{
    const auto document = Run<rptChannelUsage>(Rows(400))->GetDocument();
    ASSERT_TRUE(document);
    ASSERT_GT(document->PageCount(), 1);
    const auto first = document->Page(0);
    const auto entries = Entries(first);
    ASSERT_GE(entries.size(), 17u);
    EXPECT_EQ(entries[0].top, 132);
    EXPECT_EQ(entries[0].left, 68) << "after the label block at 38";
    EXPECT_EQ(entries[15].top, 132);
    EXPECT_EQ(entries[15].left, 68 + 15 * 30);
    EXPECT_EQ(entries[16].top, 132 + 54);
    EXPECT_EQ(entries[16].left, 68);

    // Counting over the whole document catches a row lost or placed twice at a page break: 400
    // rows make 176 + 176 + 48.
    int64_t placed = 0;
    for (int64_t p = 0; p < document->PageCount(); ++p) {
        SCOPED_TRACE(p);
        const auto page = document->Page(p);
        for (const PlacedItem& e : Entries(page)) {
            // An entry may touch 740 but not cross it. The eleventh line starts at 132 + 10 * 54 =
            // 672; a twelfth would start at 726, just 14 above the footer.
            EXPECT_LE(e.top + e.height, 740) << "entry " << e.text.toStdString() << " reaches the footer line";
            ++placed;
        }
        const auto footer = FindText(page, QString("Page %1 / %2").arg(p + 1).arg(document->PageCount()));
        ASSERT_TRUE(footer);
        EXPECT_EQ(footer->top, 740);
        EXPECT_EQ(footer->left, 206);
        EXPECT_EQ(FindText(page, "Channels In Use")->top, 41);
    }
    EXPECT_EQ(placed, 400);
    // 11 lines of 16 on a page.
    EXPECT_EQ(Entries(document->Page(1))[0].text, QString::number(11 * 16 + 1));
}

TEST_F(ChannelUsageTest, UnusedChannelsShowTheirCueCountSmall)
{
    const auto page = Run<rptChannelUsage>(Rows(2))->GetDocument()->Page(0);
    const auto unused = FindText(page, "UNUSED");
    ASSERT_TRUE(unused);
    EXPECT_EQ(unused->style->TextSize(), 7);
    EXPECT_EQ(unused->top, 132 + 23);
    const auto used = FindText(page, "12");
    ASSERT_TRUE(used);
    EXPECT_EQ(used->style->TextSize(), 9);
    EXPECT_EQ(used->style->TextAlign(), int(RKT_Doriza::TextAlignment::Center));
    for (const char* caption : {"Ch", "Lvl", "Q's"})
        EXPECT_EQ(FindText(page, caption)->left, 38) << caption;
}

TEST_F(ChannelUsageTest, TheCueLineIsWordedForTheConsoleAndTheRange)
{
    // The format picks the leading word: 1 and 4 give Seq, 6 gives Stack, and 0, 2 and 3 give
    // List. An end cue of "0" turns the range into All even when a start cue is set, as with "5"
    // to "0".
    const struct {
        int format;
        QString from, to, sequence, line;
    } cases[] = {
        {4, "1", "250", "3", "Seq : 3, Cues : 1 To : 250"}, {1, "1", "9", "12", "Seq : 12, Cues : 1 To : 9"},
        {6, "5", "0", "1", "Stack : 1, Cues : All"},        {3, "0", "0", "1", "List : 1, Cues : All"},
        {2, "2", "4", "A", "List : A, Cues : 2 To : 4"},    {0, "", "", "All", "List : All, Cues : All"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        CodeReportInput input = Rows(1, c.format);
        input.channelUsage.fromCue = c.from;
        input.channelUsage.toCue = c.to;
        input.channelUsage.sequence = c.sequence;
        const auto line = FindText(Run<rptChannelUsage>(input)->GetDocument()->Page(0), c.line);
        ASSERT_TRUE(line);
        // "Seq : 3, Cues : 1 To : 250" has 26 characters and gets size 9; "Seq : 12, Cues : 1 To :
        // 9" has exactly 25 and keeps 12.
        EXPECT_EQ(line->style->TextSize(), c.line.size() > 25 ? 9 : 12);
    }
}

TEST_F(ChannelUsageTest, TheHeaderShowsTheShowTheImportFileTheActAndTheScene)
{
    // The title and import file come from the show database, not from the input, so this row has
    // to exist before Run.
    Insert(show, "ProductionInfo", {{"ProductionTitle", "Tosca"}, {"ProductionImportFileName", "tosca.asc"}});
    CodeReportInput input = Rows(1);
    input.channelUsage.act = "1 To: 2";
    input.channelUsage.scene = "3";
    const auto report = Run<rptChannelUsage>(input);
    const auto page = report->GetDocument()->Page(0);
    const QStringList texts = Texts(page);
    for (const char* text : {"Tosca", "tosca.asc", "1 To: 2", "3", "Show Name", "Import File", "Act", "Scene"})
        EXPECT_TRUE(texts.contains(text)) << text;
    EXPECT_TRUE(texts.contains("Ch = Channel          Lvl = Maximum Level         Q's = Number of Active Cues"));
    const auto header = report->CreatePageHeader(0);
    EXPECT_EQ(header->Bounds().Height(), 74);
    // The page width of 612 less two margins of 18 and a further 40.
    EXPECT_EQ(header->Bounds().Width(), 536);
    EXPECT_EQ(report->CreateChannelHeader()->Bounds().Height(), 35);
}

TEST_F(ChannelUsageTest, NoRowsOrNoPageSetupGiveNoPages)
{
    EXPECT_EQ(Run<rptChannelUsage>(Rows(0))->GetDocument()->PageCount(), 0);
    // Built directly because Run would set a page setup. No rows gives a document without pages,
    // while no page setup gives no document at all.
    rptChannelUsage report(database, Rows(3));
    report.CreateReport();
    EXPECT_FALSE(report.GetDocument());
    EXPECT_EQ(report.GetPageWidth(), 0);
}

TEST_F(ChannelUsageTest, AFullLastLineLeavesALabelBlockThatCountsInEveryFooter)
{
    // 11 full lines fill the page; the label block of the next line goes on a page of its own.
    const auto document = Run<rptChannelUsage>(Rows(11 * 16))->GetDocument();
    ASSERT_EQ(document->PageCount(), 2);
    EXPECT_TRUE(Entries(document->Page(1)).empty());
    EXPECT_TRUE(FindText(document->Page(1), "Ch"));
    // The first page's footer already counts the label-only page, so the total is not settled
    // until the last page exists.
    EXPECT_TRUE(FindText(document->Page(0), "Page 1 / 2"));
}
