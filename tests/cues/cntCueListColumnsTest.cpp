/*
 * Tests how a cue list view turns a comma-separated string of column names into grid columns and
 * back. The string, or single calls, gives property keys their positions and widths, and the grid
 * gets its columns only when SetNumColumns or InitView runs. That build also writes back to the
 * keys, hiding those whose position falls outside the grid. Headings depend on a console format
 * which the view asks a callback for. The last tests take the columns through OpenColumns,
 * InitView and CloseColumns, which exchange them with the shared preferences.
 */
#include "common/listsheet/ListSheet.h"
#include "common/preferences/modPreferences.h"
#include "cues/cuelist/cntCueList.h"
#include "platform/runtime/OrvException.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Format 3 heads the name and number columns "Label" and "Cue"; format 4 heads them "Name" and
// "Number".
constexpr int64_t kEos = 3;
constexpr int64_t kGrandMA2 = 4;

class CueListColumns : public ::testing::Test {
protected:
    CueListColumns()
    {
        // The callback reads the member when it is called, so a test can assign format and see the
        // new headings at its next SetNumColumns.
        view.SetConsoleDataFormatSource([this] { return format; });
    }

    ListSheet& grid() { return *view.listCueList(); }
    QStringList widths() { return grid().ColumnWidths().split(QLatin1Char(','), Qt::SkipEmptyParts); }
    QString tag(int64_t column) { return grid().ColumnTag(column).toString(); }
    void showOnly(const std::map<QString, int64_t>& positions)
    {
        // An empty string hides the keys first, so that only the given positions count. The map
        // then hands them over sorted by property name, not by position.
        view.SetCurrentColumnsFromString(QString());
        for (const auto& [property, position] : positions)
            view.SetCueListColumn(property, position);
    }

    int64_t format = kEos;
    cntCueList view;
};

TEST_F(CueListColumns, AStoredListGivesEachNamedKeyTheNextPosition)
{
    struct Case {
        const char* columns;
        std::map<QString, int64_t> shown; // every other key is hidden
    };
    // Names match without regard to case but are not trimmed, so " Cue Number" with its leading
    // space is unknown. Empty and unknown names use up no position, while a repeated name does: in
    // "Cue Number,Name,Cue Number" the last mention wins with 2, Name has 1, and no key is left at
    // 0.
    const Case cases[] = {
        {"Has Info,Has Photo,Cue Number,Name", {{"HasInfo", 0}, {"HasPhoto", 1}, {"CueNumber", 2}, {"Name", 3}}},
        {"name,CUE NUMBER", {{"Name", 0}, {"CueNumber", 1}}},
        {"Name, Cue Number", {{"Name", 0}}},
        {"Name,,Cue Number,", {{"Name", 0}, {"CueNumber", 1}}},
        {"Nmae,Name", {{"Name", 0}}},
        {"Loop Destination,Name", {{"Name", 0}}},
        {"Cue Number,Name,Cue Number", {{"CueNumber", 2}, {"Name", 1}}},
        {"Ind. Fade,Info", {{"IndFade", 0}, {"InfoText", 1}}},
        {"", {}},
    };
    const QStringList all
        = {"AE", "Auto", "CueNumber", "FadeTime", "HasInfo", "HasPhoto", "IndFade", "InfoText", "Name", "Timecode", "Wait"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        // Starts each case from the same layout, so that no result depends on the positions the
        // previous case left.
        view.SetDefaultColumns();
        view.SetCurrentColumnsFromString(QString::fromLatin1(c.columns));
        for (const QString& property : all) {
            const auto found = c.shown.find(property);
            EXPECT_EQ(view.CueListColumn(property), found == c.shown.end() ? -1 : found->second) << property.toStdString();
        }
    }
    // The loop destination belongs to no key and keeps its pair.
    view.SetCueListColumn(QStringLiteral("LoopDestination"), 3);
    view.SetCurrentColumnsFromString(QStringLiteral("Name"));
    EXPECT_EQ(view.CueListColumn(QStringLiteral("LoopDestination")), 3);
    EXPECT_EQ(view.CueListColumnWidth(QStringLiteral("LoopDestination")), 80);
}

TEST_F(CueListColumns, ARestoredListBuildsTaggedColumnsWithTheConsolesHeadings)
{
    view.SetCurrentColumnsFromString(QStringLiteral("Name,,Cue Number,"));
    // Nothing reaches the grid before the set-up.
    EXPECT_EQ(grid().Cols(), 1);
    EXPECT_EQ(tag(0), QString());
    view.SetNumColumns(false);
    ASSERT_EQ(grid().Cols(), 2);
    EXPECT_EQ(tag(0), QStringLiteral("Name"));
    EXPECT_EQ(tag(1), QStringLiteral("Cue Number"));
    EXPECT_EQ(grid().Heading(0), QStringLiteral("Label"));
    EXPECT_EQ(grid().Heading(1), QStringLiteral("Cue"));
    EXPECT_EQ(widths(), QStringList({"150", "60"}));
    // The string is rebuilt from the columns, so the empty entries of the input are gone.
    EXPECT_EQ(view.GetListColumnsAsString(), QStringLiteral("Name,Cue Number"));

    // The same layout after the show's console changed takes the new headings.
    format = kGrandMA2;
    view.SetNumColumns(false);
    EXPECT_EQ(grid().Heading(0), QStringLiteral("Name"));
    EXPECT_EQ(grid().Heading(1), QStringLiteral("Number"));
}

TEST_F(CueListColumns, FixedHeadingsAndCheckBoxCells)
{
    view.SetCurrentColumnsFromString(QStringLiteral("Has Info,Has Photo,Auto,Cue Number,Name,Fade Time"));
    format = kGrandMA2;
    // Passing true also sets the shown columns to their default widths.
    view.SetNumColumns(true);
    EXPECT_EQ(grid().Heading(0), QStringLiteral(" "));
    EXPECT_EQ(grid().Heading(1), QStringLiteral(" "));
    EXPECT_EQ(grid().Heading(2), QStringLiteral("Auto"));
    EXPECT_EQ(grid().Heading(5), QStringLiteral("Fade"));
    EXPECT_EQ(grid().ColumnType(2), ListSheet::TypeCheckbox);
    for (int64_t c : {0, 1, 3, 4, 5})
        EXPECT_EQ(grid().ColumnType(c), ListSheet::TypeNormal) << c;
    EXPECT_EQ(widths(), QStringList({"24", "24", "40", "60", "150", "70"}));
}

TEST_F(CueListColumns, DefaultWidthsResetOnlyTheShownKeys)
{
    // These keys start with widths 60, 100 and 40, and their defaults are 60, 300 and 30, so a
    // reset can be told from a width that was merely kept.
    view.SetCurrentColumnsFromString(QStringLiteral("Preheat,External Links,MIB"));
    view.SetCueListColumnWidth(QStringLiteral("Preheat"), 10);
    // Path is not in the shown list, so the reset further down must leave its 17 alone.
    view.SetCueListColumnWidth(QStringLiteral("Path"), 17);
    view.SetNumColumns(false);
    EXPECT_EQ(widths(), QStringList({"10", "100", "40"}));
    view.SetNumColumns(true);
    EXPECT_EQ(widths(), QStringList({"60", "300", "30"}));
    EXPECT_EQ(view.CueListColumnWidth(QStringLiteral("Preheat")), 60);
    EXPECT_EQ(view.CueListColumnWidth(QStringLiteral("ExternalLinks")), 300);
    EXPECT_EQ(view.CueListColumnWidth(QStringLiteral("Path")), 17);
    // A build without the reset keeps the widths the reset stored in the keys.
    view.SetNumColumns(false);
    EXPECT_EQ(widths(), QStringList({"60", "300", "30"}));
}

TEST_F(CueListColumns, PositionsOutsideTheGridAreHiddenAndAColumnNoKeyNamesKeepsItsSetUp)
{
    view.SetCurrentColumnsFromString(QStringLiteral("Wait,Auto,Curve"));
    view.SetNumColumns(false);
    grid().ColumnWidth(1, 55);
    // Two keys have a position of zero or more, so the grid gets two columns, 0 and 1. Name at 2
    // falls outside and becomes hidden, and column 1 has no key to set it up again.
    showOnly({{"CueNumber", 0}, {"Name", 2}, {"Block", -7}});
    view.SetNumColumns(false);
    ASSERT_EQ(grid().Cols(), 2);
    EXPECT_EQ(tag(0), QStringLiteral("Cue Number"));
    EXPECT_EQ(view.CueListColumn(QStringLiteral("Name")), -1);
    EXPECT_EQ(view.CueListColumn(QStringLiteral("Block")), -1);
    EXPECT_EQ(grid().Heading(1), QStringLiteral("Auto"));
    EXPECT_EQ(grid().ColumnType(1), ListSheet::TypeCheckbox);
    EXPECT_EQ(grid().ColumnWidth(1), 55);
    // Auto is hidden as a key but still listed, because the string comes from the tags left on the
    // grid's columns.
    EXPECT_EQ(view.GetListColumnsAsString(), QStringLiteral("Cue Number,Auto"));

    // A key named twice keeps its last place, so the first is left as it was.
    view.SetCurrentColumnsFromString(QStringLiteral("Cue Number,Name,Cue Number"));
    // Two distinct keys make two columns, so Cue Number at position 2 is hidden. Column 0 keeps
    // the tag it got from the build before.
    view.SetNumColumns(false);
    EXPECT_EQ(view.CueListColumn(QStringLiteral("CueNumber")), -1);
    EXPECT_EQ(view.GetListColumnsAsString(), QStringLiteral("Cue Number,Name"));
    EXPECT_EQ(grid().Heading(1), QStringLiteral("Label"));
}

TEST_F(CueListColumns, KeysSharingAPositionLeaveItToTheLaterKey)
{
    // Three shown keys make three columns although they fill only two positions, so column 2 stays
    // without a tag.
    showOnly({{"HasInfo", 0}, {"Timecode", 0}, {"CueNumber", 1}});
    view.SetNumColumns(false);
    ASSERT_EQ(grid().Cols(), 3);
    EXPECT_EQ(tag(0), QStringLiteral("Timecode"));
    EXPECT_EQ(grid().Heading(0), QStringLiteral("Timecode"));
    EXPECT_EQ(widths().first(), QStringLiteral("60"));
    EXPECT_EQ(tag(1), QStringLiteral("Cue Number"));
    EXPECT_EQ(tag(2), QString());
}

TEST_F(CueListColumns, ANewViewShowsTheDefaultLayoutAndAnEmptyListHidesEverything)
{
    view.SetNumColumns(false);
    EXPECT_EQ(grid().Cols(), 47);
    EXPECT_TRUE(view.GetListColumnsAsString().startsWith(QStringLiteral("Has Info,Has Photo,Auto,Cue Number,Name,")));
    EXPECT_TRUE(view.GetListColumnsAsString().endsWith(QStringLiteral(",Info Notes,Info Scene,Info Set")));

    view.SetCurrentColumnsFromString(QStringLiteral("Has Info,Has Photo,Cue Number,Name,Fade Time"));
    view.SetNumColumns(false);
    EXPECT_EQ(view.GetListColumnsAsString(), QStringLiteral("Has Info,Has Photo,Cue Number,Name,Fade Time"));

    view.SetCurrentColumnsFromString(QString());
    view.SetNumColumns(false);
    EXPECT_EQ(grid().Cols(), 0);
    EXPECT_EQ(view.GetListColumnsAsString(), QString());
}

TEST_F(CueListColumns, AFailedHeadingLookupIsRaisedUnderTheSetUpsName)
{
    // This view has no console format source, so looking up the heading for Name fails.
    cntCueList noShow;
    noShow.SetCurrentColumnsFromString(QStringLiteral("Name"));
    try {
        noShow.SetNumColumns(false);
        FAIL() << "no show supplies a console";
    } catch (const NilObjectException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("cntCueList.SetNumColumns"));
    }
    // The failed build leaves the column count as it was before the call.
    EXPECT_EQ(noShow.listCueList()->Cols(), 1);
}

} // namespace

namespace {

// The stored column preferences, put back after each test.
class CueListStoredColumns : public CueListColumns {
protected:
    // The preferences are static and outlive a test, so they are copied before its body runs and
    // restored by the destructor, even when an ASSERT ends the test early.
    CueListStoredColumns() : savedColumns(modPreferences::pCueListColumns), savedWidths(modPreferences::pCueListColWidths) {}
    ~CueListStoredColumns() override
    {
        modPreferences::pCueListColumns = savedColumns;
        modPreferences::pCueListColWidths = savedWidths;
    }
    QString savedColumns;
    QString savedWidths;
};

TEST_F(CueListStoredColumns, AFirstStartWithoutPreferencesShowsTheDefaultLayout)
{
    modPreferences::pCueListColumns = QString();
    modPreferences::pCueListColWidths = QString();
    // This layout must give way: with no stored columns, OpenColumns returns to the default one.
    view.SetCurrentColumnsFromString(QStringLiteral("Name"));
    view.OpenColumns();
    view.InitView();
    ASSERT_EQ(grid().Cols(), 47);
    // Every column has its key's initial width, though no widths were stored.
    EXPECT_EQ(widths().mid(0, 6), QStringList({"24", "24", "40", "60", "150", "60"}));
    EXPECT_EQ(widths().size(), 47);
}

TEST_F(CueListStoredColumns, EachBuildOfTheColumnsGivesThemTheWidthsOfTheirKeys)
{
    modPreferences::pCueListColumns = QStringLiteral("Cue Number,Name,Fade Time");
    modPreferences::pCueListColWidths = QString();
    view.OpenColumns();
    EXPECT_EQ(grid().Cols(), 1); // nothing is built before InitView
    view.InitView();
    ASSERT_EQ(widths(), QStringList({"60", "150", "70"}));
    // Changes the grid alone; the Name key still holds 150.
    grid().ColumnWidths(QStringLiteral("60,222,70")); // as a drag leaves it
    // Stores the widths as the grid has them, which is why 222 is saved.
    view.CloseColumns();
    EXPECT_EQ(modPreferences::pCueListColumns, QStringLiteral("Cue Number,Name,Fade Time"));
    EXPECT_EQ(modPreferences::pCueListColWidths, QStringLiteral("60,222,70"));
    // Building again takes the widths from the keys, so the dragged 222 goes back to 150.
    view.InitView();
    EXPECT_EQ(widths(), QStringList({"60", "150", "70"}));

    // The stored widths reach the grid when it opens; its columns are then
    // built with their keys' widths.
    cntCueList reopened;
    reopened.SetConsoleDataFormatSource([] { return kEos; });
    reopened.OpenColumns();
    EXPECT_EQ(reopened.listCueList()->ColumnWidths(), QStringLiteral("60,222,70"));
    EXPECT_EQ(reopened.CueListColumnWidth(QStringLiteral("Name")), 150);
    reopened.InitView();
    EXPECT_EQ(reopened.listCueList()->ColumnWidths(), QStringLiteral("60,150,70"));
}

} // namespace
