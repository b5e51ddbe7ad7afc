/*
 * Covers the group display from the stored channel text to the filled grid. The table tests build
 * a Channel_List, let CGroup deserialise it and compare the cell text for a given console format.
 * The view tests insert rows into Groups, call InitView and read headings and columns back from
 * the list, with DebugLog::Capture showing what was logged on the way. The console format is read
 * again at each InitView and decides both the columns and the notation.
 */
#include "ConsoleViewsFixture.h"
#include "common/listsheet/ListSheet.h"
#include "platform/runtime/DebugLog.h"
#include "presets/consoleviews/cntGroupData.h"
#include "presets/consoleviews/cntGroupDataText.h"
#include "records/console/CGroup.h"
#include "support/CaptionFit.h"

namespace {

// Collects the captions into one list, so that a single comparison covers their number, order and
// text.
QStringList headings(ListSheet* list)
{
    QStringList h;
    for (int64_t c = 0; c < list->Cols(); ++c)
        h << list->Heading(c);
    return h;
}

QStringList column(ListSheet* list, int64_t col)
{
    QStringList texts;
    for (int64_t r = 0; r < list->ListCount(); ++r)
        texts << list->Cell(r, col);
    return texts;
}

// A Channel_List text: one line per division, entries after TABs, each line ended by CR.
QString channelList(const std::vector<QStringList>& divisions)
{
    // Divisions are numbered from 1: {k7and9} becomes "Division:1", TAB, "C7", TAB, "C9", CR. No
    // divisions give an empty text without any CR.
    QString text;
    for (size_t d = 0; d < divisions.size(); ++d)
        text += QStringLiteral("Division:%1\t").arg(d + 1) + divisions[d].join(QLatin1Char('\t')) + QChar(13);
    return text;
}

struct CellCase {
    const char* name;
    int64_t format;
    std::vector<QStringList> divisions;
    const char* text;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class GroupCellTable : public ::testing::TestWithParam<CellCase> {};

TEST_P(GroupCellTable, WritesTheDivisionsInTheConsolesNotation)
{
    CGroup group;
    group.Channel_List = channelList(GetParam().divisions);
    // Has to follow the assignment, since the divisions come from the text set just above.
    group.Deserialise();
    EXPECT_EQ(GroupCellText(GetParam().format, group), QString::fromUtf8(GetParam().text));
}

const QStringList k1to4{"C1", "C2", "C3", "C4"};
const QStringList k7and9{"C7", "C9"};
const QStringList k1to5{"C1", "C2", "C3", "C4", "C5"};
const QStringList k6to10{"C6", "C7", "C8", "C9", "C10"};

// Neighbouring numbers join into a run, so 1 to 4 is "1>4" while 7 and 9 stay apart. Format 6
// brackets each division, even a single one, and leaves a space after it. Format 3 uses round
// brackets when there are several divisions and none for one. Format 4 writes the first division
// alone.
INSTANTIATE_TEST_SUITE_P(Formats, GroupCellTable,
                         ::testing::Values(CellCase{"Vx76TwoParts", 6, {k1to4, k7and9}, "[1>4] [7 9] "},
                                           CellCase{"Vx76OnePart", 6, {k7and9}, "[7 9] "}, CellCase{"Vx76NoChannels", 6, {}, ""},
                                           CellCase{"EosTwoParts", 3, {k1to5, k6to10}, "(1>5) (6>10) "},
                                           CellCase{"EosOnePart", 3, {k1to5}, "1>5"},
                                           CellCase{"OtherConsoleShowsDivisionOne", 4, {k1to4, k7and9}, "1>4"}));

TEST(GroupCellText, AHugeDivisionNumberIsCappedWithoutALogLine)
{
    CGroup group;
    group.GroupID = QStringLiteral("9");
    group.Channel_List = QStringLiteral("Division:100000000\tC1") + QChar(13);
    group.Deserialise();
    // Capturing starts after Deserialise, so just the lines logged while the text is made are
    // looked at.
    DebugLog::Capture log;
    const QString text = GroupCellText(6, group);
    EXPECT_TRUE(log.lines().isEmpty());
    // Three characters for each kept division leave room for its brackets and space but no number:
    // C1 sits in a division beyond the cap and is not written.
    EXPECT_EQ(text.size(), 3 * kMaxGroupDivisions);
}

class GroupDataView : public ConsoleViewsTest {
protected:
    // The number is stored beside the text ID because the list is ordered by it. The UUID is made
    // from the ID, so different IDs give different ones.
    void AddGroup(const QString& id, double numeric, const QString& name, const QString& list, const QString& mode = {})
    {
        Exec(QStringLiteral(
                 "INSERT INTO Groups (GroupID, GroupIDAsNumeric, GroupName, Channel_List, Mode, Rule, Arrangement, UUID) "
                 "VALUES (?, ?, ?, ?, ?, 'r', 'a', ?)"),
             {id, numeric, name, list, mode, QStringLiteral("G") + id});
    }
};

TEST_F(GroupDataView, OpensWithThreeColumnsAndLogsTheirCount)
{
    // Has to exist before the view, whose constructor writes these lines.
    DebugLog::Capture log;
    cntGroupData view;
    EXPECT_EQ(log.lines(), (QStringList{"View Open Cols:3", "View Open ColumnCount:3"}));
    EXPECT_EQ(view.listGroups()->Cols(), 3);
    EXPECT_TRUE(view.listGroups()->HasBorder());
    EXPECT_TRUE(view.listGroups()->ColumnsResizable());
    EXPECT_TRUE(CaptionsFit(&view));
}

TEST_F(GroupDataView, ListsGroupsInNumericOrderWithTheColumnsOfTheFormat)
{
    cntGroupData view;
    // Inserted out of order on purpose. Sorted as text, "10" would come before "2"; by number the
    // order is 1, 1.5, 2, 10.
    AddGroup(QStringLiteral("10"), 10, QStringLiteral("ten"), channelList({k1to4}));
    AddGroup(QStringLiteral("2"), 2, QStringLiteral("two"), channelList({k1to4, k7and9}), QStringLiteral("m"));
    AddGroup(QStringLiteral("1.5"), 1.5, QStringLiteral("half"), QString());
    AddGroup(QStringLiteral("1"), 1, QStringLiteral("one"), channelList({k7and9}));
    doc.format = 6;
    view.InitView();
    EXPECT_EQ(headings(view.listGroups()), (QStringList{"Number", "Name", "Channels/Fixtures", "Mode", "Rules", "Arrangement"}));
    EXPECT_EQ(column(view.listGroups(), 0), (QStringList{"1", "1.5", "2", "10"}));
    EXPECT_EQ(column(view.listGroups(), 2), (QStringList{"[7 9] ", "", "[1>4] [7 9] ", "[1>4] "}));
    EXPECT_EQ(view.listGroups()->Cell(2, 3), QStringLiteral("m"));

    // The second InitView has to replace rows and columns alike: the three extra headings go, the
    // brackets go, and group 2 shows its first division alone.
    doc.format = 4;
    view.InitView();
    EXPECT_EQ(headings(view.listGroups()), (QStringList{"Number", "Name", "Channels/Fixtures"}));
    EXPECT_EQ(column(view.listGroups(), 2), (QStringList{"7 9", "", "1>4", "1>4"}));
}

TEST_F(GroupDataView, AGroupThatCannotBeLoadedEndsTheListThereAndLogsNothing)
{
    cntGroupData view;
    AddGroup(QStringLiteral("1"), 1, QStringLiteral("First"), channelList({k1to4}));
    AddGroup(QStringLiteral("3"), 3, QStringLiteral("Third"), channelList({k7and9}));
    // The NULL UUID keeps this group from loading. Its number puts it between the other two, so
    // the list ends after "First" and "Third" is not reached, although it could be loaded.
    Exec(QStringLiteral("INSERT INTO Groups (GroupID, GroupIDAsNumeric, GroupName, UUID) VALUES ('2', 2, 'Broken', NULL)"));
    DebugLog::Capture log;
    view.InitView();
    EXPECT_EQ(column(view.listGroups(), 1), (QStringList{"First"}));
    EXPECT_TRUE(log.lines().isEmpty());
    // Drawing has to be released on this early end too, or the list would stay frozen.
    EXPECT_FALSE(view.listGroups()->LockDrawing());
}

TEST_F(GroupDataView, AShowWithoutTheGroupsTableLogsTheSelectAndListsNothing)
{
    cntGroupData view;
    // Dropped after the view is built, so the one logged line comes from InitView's own select.
    Exec(QStringLiteral("DROP TABLE Groups"));
    DebugLog::Capture log;
    view.InitView();
    EXPECT_EQ(view.listGroups()->ListCount(), 0);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("ERROR SQLSelect : SELECT * FROM Groups")));
}

} // namespace
