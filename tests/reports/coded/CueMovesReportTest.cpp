/*
 * Fills a small cue list and a table of tracked channel levels, runs the intensity cue moves
 * report over both and compares the pages with expected texts. Cues go into the show database,
 * while levels go into a separate tracked connection that the report receives through its input
 * together with the sequence to print. Most tests flatten the finished document into a list of
 * strings, so that page breaks, captions and section lines can be compared in one go. Rows have to
 * be inserted before the report runs, since it builds the whole document in that run.
 */
#include "CodeReportTestSupport.h"

#include "cues/tracking/CTrackedCueData.h"
#include "db/SQLiteDatabase.h"
#include "reports/coded/CChannelCueMoves.h"
#include "reports/coded/rptIntenCueMoves.h"
#include "support/StatementTrace.h"

#include <QLocale>

namespace {

class CueMovesTest : public CodeReportTest {
protected:
    // The default locale is fixed to C because the tokens write channel numbers through it: under
    // en_US, channel 1001 would read "1,001" and the expected texts would depend on the machine.
    void SetUp() override
    {
        CodeReportTest::SetUp();
        QLocale::setDefault(QLocale::c());
        tracked = CTrackedCueData::Create();
        input.cueMovesSequence = "1";
        input.trackedCueData = tracked->Connection();
    }
    void TearDown() override
    {
        tracked->Close();
        CodeReportTest::TearDown();
    }
    void AddCue(const QString& cue, double numeric, const QString& part = "", const ColumnValues& values = {})
    {
        // The rows belong to sequence "1", the same one SetUp puts into the input. A row of
        // another sequence has to be inserted by other means.
        ColumnValues all{{"SequenceID", "1"}, {"CueNumber", cue}, {"CueNumberAsNumeric", numeric}, {"Part", part}};
        all.append(values);
        Insert(show, "CueList", all);
    }
    // The part is a QVariant so that a test can store NULL as well as an empty string. Both stand
    // for the cue itself, not for one of its parts.
    void AddLevel(const QString& cue, const QVariant& part, int channel, double level, const QString& sequence = "1")
    {
        Insert(
            tracked->Connection(), "ChannelData",
            {{"SequenceID", sequence}, {"CueNumber", cue}, {"Part", part}, {"Channel", channel}, {"DimmerLevelTracked", level}});
    }
    // What the pages say, in order: "Cue: n" for a caption (italic ones with
    // a "/i"), and per section line its label or "+" and its tokens.
    static QStringList Walk(const RKT_Doriza::DocumentPtr& document)
    {
        QStringList lines;
        for (int64_t p = 0; p < document->PageCount(); ++p) {
            for (const RKT_Doriza::ItemPtr& item : document->Page(p)->Items()) {
                // Only groups carry report lines. The page header is skipped by its field name and
                // the footer, further down, by its text "Page ...".
                auto group = std::dynamic_pointer_cast<RKT_Doriza::GroupItem>(item);
                if (!group || group->FieldName() == "PageHeader")
                    continue;
                auto first = std::dynamic_pointer_cast<RKT_Doriza::TextItem>(group->Item(0));
                if (!first || first->Text().startsWith("Page "))
                    continue;
                if (first->Text().startsWith("Cue: ")) {
                    lines << first->Text() + (first->Style()->TextItalic() ? "/i" : "");
                    continue;
                }
                QStringList words;
                for (const RKT_Doriza::ItemPtr& child : group->Items())
                    words << std::dynamic_pointer_cast<RKT_Doriza::TextItem>(child)->Text();
                // A line that does not begin with a section label continues the line before it, so
                // it gets a "+" in the label's place, as in "+ 11/50 12/50".
                if (!QStringList{"Up", "Down", "Track"}.contains(words.first()))
                    words.prepend("+");
                lines << words.join(' ');
            }
            // The mark closes each page, which makes the place of a page break part of the
            // comparison. A document without pages gives an empty list.
            lines << "--";
        }
        return lines;
    }

    std::shared_ptr<CTrackedCueData> tracked;
    CodeReportInput input;
};

} // namespace

TEST_F(CueMovesTest, ChannelsAreListedAsGoingUpDownOrTrackingFromCueToCue)
{
    AddCue("1", 1);
    AddCue("2", 2);
    AddCue("2", 2, "1");
    AddCue("3", 3);
    // Channel 1 goes 50, 30, 99.7, 5 and so lands under Up, Down, Up and Down. Channel 2 has a row
    // in cue 1 only; later cues without a row for it keep it at full under Track.
    AddLevel("1", QVariant(), 1, 50);
    AddLevel("1", QVariant(), 2, 100);
    AddLevel("1", QVariant(), 9, 0); // never lit: not reported
    AddLevel("2", QVariant(), 1, 30);
    AddLevel("2", "1", 1, 99.7);
    AddLevel("3", "", 1, 5);
    // Same cue number but another sequence: if the report did not filter by sequence, "3/80" would
    // turn up under cue 1.
    AddLevel("1", QVariant(), 3, 80, "other sequence");

    const auto document = Run<rptIntenCueMoves>(input)->GetDocument();
    ASSERT_TRUE(document);
    EXPECT_EQ(Walk(document), (QStringList{"Cue: 1", "Up 1/50 2/FL", "Down", "Track", //
                                           "Cue: 2", "Up", "Down 1/30", "Track 2/FL", //
                                           "Cue: 2", "Up 1/100", "Down",              // a part: no Track
                                           "Cue: 3", "Up", "Down 1/05", "Track 2/FL", "--"}));
    // The text first occurs in the Up line of cue 1, so this is the colour of rising channels.
    // "1/30" occurs only under Down and gives the colour of falling ones.
    const auto up = FindText(document->Page(0), "2/FL");
    ASSERT_TRUE(up);
    EXPECT_EQ(up->style->TextColor(), FwColor(0, 0, 0xFF));
    EXPECT_EQ(up->style->TextAlign(), int(RKT_Doriza::TextAlignment::Right));
    EXPECT_EQ(FindText(document->Page(0), "1/30")->style->TextColor(), FwColor(0, 0xFF, 0));
    EXPECT_EQ(FindText(document->Page(0), "Page 1 / 1")->top, 740);
}

TEST_F(CueMovesTest, LevelTextsRoundToTwoDigitsAndOnlyAFullLevelIsFL)
{
    // The level is rounded for printing, but FL depends on the unrounded value: 99.7 prints as 100
    // and is still not full. Two digits are a minimum, so 5 becomes 05 while 100 keeps three.
    const struct {
        int64_t channel;
        double level;
        const char* text;
    } cases[] = {{1, 100, "1/FL"}, {1, 99.7, "1/100"}, {12, 5, "12/05"}, {3, 0, "3/00"}, {4, 50.4, "4/50"}, {1234, 7, "1234/07"}};
    for (const auto& c : cases)
        EXPECT_EQ(rptIntenCueMoves::TokenText(c.channel, c.level), c.text);
}

TEST_F(CueMovesTest, ChannelNumbersAreWrittenAsTheUsersLocaleWritesThem)
{
    // A QLocale built without arguments copies the current default. The default is shared by the
    // whole process, so it is put back after the loop.
    const QLocale before;
    const struct {
        const char* locale;
        const char* text;
    } cases[] = {{"en_US", "1,001/50"}, {"de_DE", "1.001/50"}, {"C", "1001/50"}};
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(rptIntenCueMoves::TokenText(1001, 50), c.text) << c.locale;
        EXPECT_EQ(rptIntenCueMoves::TokenText(12, 100), "12/FL") << c.locale;
    }
    QLocale::setDefault(before);
}

TEST_F(CueMovesTest, TokensWrapUnderTheFirstTokenWithinThePrintableWidth)
{
    AddCue("1", 1);
    // With a label of 40 and tokens of 47, ten tokens end at 510 and fit into 536. An eleventh
    // would end at 557, so channels 11 and 12 move to the next line.
    for (int channel = 1; channel <= 12; ++channel)
        AddLevel("1", QVariant(), channel, 50);
    const auto document = Run<rptIntenCueMoves>(input)->GetDocument();
    // 536 wide: the label and ten tokens of 47 fit a line.
    const QStringList walk = Walk(document);
    // Stops the test before the list is indexed if the tokens were not wrapped at all.
    ASSERT_GE(walk.size(), 3);
    EXPECT_EQ(walk[1].count('/'), 10);
    EXPECT_EQ(walk[2], "+ 11/50 12/50");
    const auto wrapped = FindText(document->Page(0), "11/50");
    EXPECT_EQ(wrapped->left, 38 + 40);
    EXPECT_EQ(wrapped->top, FindText(document->Page(0), "1/50")->top + 14 + 5);
}

TEST_F(CueMovesTest, ABreakInsideASectionRepeatsTheCaptionItalicBeyondUp)
{
    // A page of 200 points: after the header there is room for a caption and
    // the "Up" line only.
    setup->SetPageLayout(QPageLayout(QPageSize(QSizeF(612, 200), QPageSize::Point), QPageLayout::Portrait,
                                     QMarginsF(18, 18, 18, 18), QPageLayout::Point));
    AddCue("1", 1);
    AddLevel("1", QVariant(), 1, 50);
    const auto document = Run<rptIntenCueMoves>(input)->GetDocument();
    // Down and Track each find no room and open a page of their own. The caption is upright where
    // the cue begins and italic where it is repeated.
    EXPECT_EQ(Walk(document), (QStringList{"Cue: 1", "Up 1/50", "--", "Cue: 1/i", "Down", "--", "Cue: 1/i", "Track", "--"}));
    EXPECT_TRUE(FindText(document->Page(2), "Page 3 / 3"));
}

TEST_F(CueMovesTest, CaptionsShowTheCueColumnsAsTheyAreStored)
{
    // The three cues cover the forms of the time: both values give "5/3", an empty fade time keeps
    // the slash as in "/3", and without an outfade time the slash goes too. "4.50" keeps its last
    // zero, so the stored text is not turned into a number.
    AddCue("1", 1, "", {{"Name", "Opening"}, {"FadeTime", "5"}, {"OutfadeTime", "3"}, {"Follow", ""}});
    AddCue("2", 2, "", {{"FadeTime", ""}, {"OutfadeTime", "3"}, {"Follow", "F2"}});
    AddCue("3", 3, "", {{"FadeTime", "4.50"}});
    const auto report = Run<rptIntenCueMoves>(input);
    const QStringList texts = Texts(report->GetDocument()->Page(0));
    for (const char* text : {"Time: 5/3", "Time: /3", "Fw/Hg: ", "Fw/Hg: F2", "Time: 4.50", "Opening", "Part: "})
        EXPECT_TRUE(texts.contains(text)) << text;
    EXPECT_EQ(Texts(report->GetDocument()->Page(0)).filter("Intensity Cue Moves").size(), 1);
    EXPECT_TRUE(texts.contains("1")) << "the cue list of the options in the header";
    EXPECT_FALSE(report->CreateCueHeader(nullptr, false));
    // The date follows the system's locale and not the C default set in SetUp, so the expected
    // text has to be made the same way.
    EXPECT_EQ(Texts(report->GetDocument()->Page(0))
                  .filter(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat))
                  .size(),
              1);
    // The footer takes page number and page count as arguments, which allows four-digit numbers to
    // be checked without laying out a thousand pages.
    const auto footer = report->CreateFooter(1000, 1200);
    EXPECT_EQ(std::dynamic_pointer_cast<RKT_Doriza::TextItem>(footer->Item(0))->Text(), "Page 1000 / 1200");
}

TEST_F(CueMovesTest, WithoutTrackedDataEveryCueStillGetsItsCaptionAndEmptySections)
{
    AddCue("1", 1);
    AddCue("1", 1, "2");
    // Captions come from the show database alone, so they survive without tracked levels. The part
    // still has no Track line, as in a run with levels.
    input.trackedCueData = nullptr;
    EXPECT_EQ(Walk(Run<rptIntenCueMoves>(input)->GetDocument()),
              (QStringList{"Cue: 1", "Up", "Down", "Track", "Cue: 1", "Up", "Down", "--"}));
}

TEST_F(CueMovesTest, NoSequenceOrAnEmptyCueListGivesNoPages)
{
    AddCue("1", 1);
    // The cleared sequence and the unknown "99" both end with a document of zero pages, not with a
    // missing document.
    CodeReportInput none = input;
    none.cueMovesSequence.clear();
    EXPECT_EQ(Run<rptIntenCueMoves>(none)->GetDocument()->PageCount(), 0);
    none.cueMovesSequence = "99";
    EXPECT_EQ(Run<rptIntenCueMoves>(none)->GetDocument()->PageCount(), 0);
}

TEST_F(CueMovesTest, EachCuesLevelRowsAreFoundThroughAnIndex)
{
    // A statement the report runs once per cue that scans the tracked table
    // makes a show of a thousand cues take minutes.
    for (int cue = 1; cue <= 3; ++cue) {
        AddCue(QString::number(cue), cue);
        AddCue(QString::number(cue), cue, "1");
        AddLevel(QString::number(cue), QVariant(), 1, 10 * cue);
    }
    // Three cues with one part each make six captions, enough for a statement run per cue to show
    // up as repeated on the tracked connection.
    const auto perCue = RepeatedStatements(*tracked->Connection(), [&] { Run<rptIntenCueMoves>(input); });
    for (const TracedStatement& s : perCue)
        EXPECT_FALSE(s.Scans()) << s.Describe();
    // The count also guards the loop above it, which would pass without checking anything if no
    // repeated statement had been traced.
    EXPECT_EQ(perCue.size(), 1u);
}

TEST(ChannelCueMovesTest, ANewRecordHoldsNoLevelAndIsTracked)
{
    const CChannelCueMoves record;
    EXPECT_EQ(record.Level, 0.0);
    EXPECT_TRUE(record.Tracked);
}
