/*
 * Drives the database viewer window through its two popups against a fake host, and checks the
 * status text, the list and the connection it holds. Choosing a database fills the table popup,
 * and choosing a table then fills the list and the status line, so the tests make their choices in
 * that order. The fixture supplies a show database with a filled, an empty and an oddly named
 * table. The last test leaves the window out and walks the list's row source directly to count the
 * pages it reads.
 */
#include "DiagnosticsFakeHost.h"

#include "common/diagnostics/DbaseViewerSource.h"
#include "common/listsheet/ListSheet.h"
#include "common/diagnostics/windDbaseViewer.h"
#include "platform/runtime/DebugLog.h"
#include "support/CaptionFit.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The fixture's host and viewer are made anew for each test. The viewer is held by a QPointer,
// which does not own it but turns null once the window is deleted.
class DbaseViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.show->SQLExecute(QStringLiteral("CREATE TABLE Full (A, B, C)")));
        ASSERT_TRUE(host.show->SQLExecute(QStringLiteral("CREATE TABLE Empty (X, Y)")));
        // Inside a quoted SQL name a doubled quote stands for one, so this table is called we"ird
        // name, as the popup later lists it.
        ASSERT_TRUE(host.show->SQLExecute(QStringLiteral("CREATE TABLE \"we\"\"ird name\" (Q)")));
        ASSERT_TRUE(host.show->SQLExecute(QStringLiteral("INSERT INTO \"we\"\"ird name\" VALUES ('odd')")));
        fillFull(3);
    }
    void TearDown() override
    {
        // The window may be gone already, in which case the QPointer is null.
        if (viewer)
            viewer->close();
        // No event loop runs between tests, so deletions queued with deleteLater are delivered
        // here by hand. That must happen before the fixture, and with it the host, is destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void fillFull(int rows)
    {
        // Emptying the table first makes a repeated call leave exactly the given number of rows.
        // With r = 2 the insert reads VALUES (2, 'b2', NULL), as arg replaces both places of %1.
        ASSERT_TRUE(host.show->SQLExecute(QStringLiteral("DELETE FROM Full")));
        for (int r = 1; r <= rows; ++r)
            ASSERT_TRUE(host.show->SQLExecute(QStringLiteral("INSERT INTO Full VALUES (%1, 'b%1', NULL)").arg(r)));
    }
    void choose(QComboBox* popup, const QString& text)
    {
        // Selects by text, as a user would. Setting the index that is already current emits no
        // change signal, so choosing the same entry twice in a row does not make the viewer
        // reload. A text that is not found fails the test but returns from this helper only.
        const int index = popup->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        popup->setCurrentIndex(index);
    }
    QStringList tables() const
    {
        QStringList names;
        for (int i = 0; i < viewer->popmTable()->count(); ++i)
            names << viewer->popmTable()->itemText(i);
        return names;
    }
    QString status() const { return viewer->lablStatus()->text(); }

    DiagnosticsFakeHost host;
    QPointer<windDbaseViewer> viewer = new windDbaseViewer;
};

TEST_F(DbaseViewerTest, OpensWithNothingChosen)
{
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Database Viewer"));
    EXPECT_EQ(viewer->size(), QSize(641, 400));
    EXPECT_TRUE(CaptionsFit(viewer.data()));
    ASSERT_EQ(viewer->popmDatabase()->count(), 2);
    EXPECT_EQ(viewer->popmDatabase()->itemText(0), QStringLiteral("showDB"));
    EXPECT_EQ(viewer->popmDatabase()->itemText(1), QStringLiteral("mTrackedCueData"));
    EXPECT_EQ(viewer->popmDatabase()->currentIndex(), -1);
    EXPECT_EQ(viewer->popmTable()->count(), 0);
    EXPECT_EQ(viewer->mDatabase(), nullptr);
    EXPECT_EQ(status(), QStringLiteral("No records."));
    EXPECT_EQ(viewer->listDatabase()->Cols(), 3);
    EXPECT_EQ(viewer->listDatabase()->Rows(), 0);
    // Listing the two database names has left no entry in the fake host's record of calls.
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(DbaseViewerTest, EachDatabaseChoiceListsItsTablesWithNoneChosen)
{
    choose(viewer->popmDatabase(), QStringLiteral("showDB"));
    EXPECT_EQ(tables(), (QStringList{"Full", "Empty", "we\"ird name"}));
    EXPECT_EQ(viewer->popmTable()->currentIndex(), -1);
    EXPECT_EQ(viewer->listDatabase()->Rows(), 0);
    // A show without tracked cue data has no connection to give.
    choose(viewer->popmDatabase(), QStringLiteral("mTrackedCueData"));
    EXPECT_EQ(viewer->mDatabase(), nullptr);
    EXPECT_TRUE(tables().isEmpty());
    // The tracked data appears while its entry is already the current one. The test therefore goes
    // to showDB and back, so that the popup signals a change and the viewer asks the host again.
    host.tracked = SQLiteDatabase::create();
    ASSERT_TRUE(host.tracked->CreateDatabase());
    ASSERT_TRUE(host.tracked->SQLExecute(QStringLiteral("CREATE TABLE ChannelData (Channel)")));
    choose(viewer->popmDatabase(), QStringLiteral("showDB"));
    choose(viewer->popmDatabase(), QStringLiteral("mTrackedCueData"));
    EXPECT_EQ(tables(), QStringList{"ChannelData"});
}

TEST_F(DbaseViewerTest, WithNoShowOpenTheChoiceTakesNoConnection)
{
    host.open = false;
    choose(viewer->popmDatabase(), QStringLiteral("showDB"));
    EXPECT_EQ(viewer->mDatabase(), nullptr);
    EXPECT_EQ(viewer->popmTable()->count(), 0);
    // The probe also has to cope with a null connection: it leaves the status as it was.
    viewer->DB_Test();
    EXPECT_EQ(status(), QStringLiteral("No records."));
}

TEST_F(DbaseViewerTest, ATableShowsItsRowsCountAndFieldNames)
{
    choose(viewer->popmDatabase(), QStringLiteral("showDB"));
    choose(viewer->popmTable(), QStringLiteral("Full"));
    EXPECT_EQ(status(), QStringLiteral("3 records in table."));
    ListSheet* list = viewer->listDatabase();
    ASSERT_EQ(list->Cols(), 3);
    EXPECT_EQ(list->Heading(0), QStringLiteral("A"));
    EXPECT_EQ(list->Heading(2), QStringLiteral("C"));
    EXPECT_EQ(list->ColumnWidth(1), 50);
    ASSERT_EQ(list->Rows(), 3);
    // Rendering the list with grab makes it paint its rows before the cell texts are read.
    list->grab();
    EXPECT_EQ(list->CellText(1, 1), QStringLiteral("b2"));
    EXPECT_EQ(list->CellText(2, 0), QStringLiteral("3"));
    EXPECT_EQ(list->CellText(2, 2), QString()); // NULL

    // The table changes underneath while the popup stays on Full, so the menu action is called
    // directly; choosing Full again would signal nothing. The status uses the plural even for one
    // record.
    fillFull(1);
    viewer->Action_TableMenuChanged();
    EXPECT_EQ(status(), QStringLiteral("1 records in table."));

    // A name with a space and a double quote.
    choose(viewer->popmTable(), QStringLiteral("we\"ird name"));
    EXPECT_EQ(status(), QStringLiteral("1 records in table."));
    list->grab();
    EXPECT_EQ(list->Heading(0), QStringLiteral("Q"));
    EXPECT_EQ(list->CellText(0, 0), QStringLiteral("odd"));

    // An empty table empties the list and keeps the earlier headings.
    choose(viewer->popmTable(), QStringLiteral("Empty"));
    EXPECT_EQ(status(), QStringLiteral("No records in table."));
    EXPECT_EQ(list->Rows(), 0);
    // Heading and column count still come from the oddly named table with its single field Q,
    // although Empty has the two fields X and Y.
    EXPECT_EQ(list->Heading(0), QStringLiteral("Q"));
    EXPECT_EQ(list->Cols(), 1);

    // Anything else is no action of the viewer.
    viewer->UserActionDispatch(QStringLiteral("Table Menu Changed "), QStringLiteral("Full"));
    EXPECT_EQ(status(), QStringLiteral("No records in table."));
}

// The viewer's Edit menu items are the list's own: its rows take one selection at a time,
// so Select All keeps the one chosen, and Deselect All clears it; both count as handled.
TEST_F(DbaseViewerTest, TheListAnswersTheSelectAllItemsOfItsWindow)
{
    choose(viewer->popmDatabase(), QStringLiteral("showDB"));
    choose(viewer->popmTable(), QStringLiteral("Full"));
    ListSheet* list = viewer->listDatabase();
    ASSERT_EQ(list->Rows(), 3);
    // Counts selected rows by adding up the answers for the single rows.
    auto selected = [list] {
        int n = 0;
        for (int64_t r = 0; r < list->Rows(); ++r)
            n += list->Selected(r);
        return n;
    };
    list->ListIndex(1);
    const MenuHandlerTable& menus = viewer->MenuHandlers();
    EXPECT_TRUE(menus.Run(QStringLiteral("EditSelectAll")));
    EXPECT_EQ(selected(), 1);
    EXPECT_TRUE(list->Selected(1));
    // The lower-case spelling reaches its handler too, and clearing the selection also resets the
    // current row to -1.
    EXPECT_TRUE(menus.Run(QStringLiteral("editdeselectall")));
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_FALSE(menus.Has(QStringLiteral("EditCopy")));
}

TEST_F(DbaseViewerTest, OnlyTheFirst254FieldsAreShown)
{
    QStringList columns;
    QStringList values;
    // Each value equals the number in its column's name, so a shifted column would show: index 253
    // must hold c254 with the value 254.
    for (int c = 1; c <= 300; ++c) {
        columns << QStringLiteral("c%1").arg(c);
        values << QString::number(c);
    }
    ASSERT_TRUE(host.show->SQLExecute(QStringLiteral("CREATE TABLE Wide (") + columns.join(',') + QStringLiteral(")")));
    ASSERT_TRUE(host.show->SQLExecute(QStringLiteral("INSERT INTO Wide VALUES (") + values.join(',') + QStringLiteral(")")));
    choose(viewer->popmDatabase(), QStringLiteral("showDB"));
    choose(viewer->popmTable(), QStringLiteral("Wide"));
    ListSheet* list = viewer->listDatabase();
    EXPECT_EQ(list->Cols(), 254);
    EXPECT_EQ(list->Heading(253), QStringLiteral("c254"));
    list->grab();
    EXPECT_EQ(list->CellText(0, 253), QStringLiteral("254"));
}

TEST_F(DbaseViewerTest, AClosedShowsConnectionAnswersWithItsError)
{
    choose(viewer->popmDatabase(), QStringLiteral("showDB"));
    // The connection is closed after the viewer has taken it, so the failure comes up when the
    // table is read and not when the database is chosen.
    host.show->Close();
    choose(viewer->popmTable(), QStringLiteral("Full"));
    EXPECT_TRUE(status().startsWith(QStringLiteral("Database Error: "))) << status().toStdString();
    // The prefix "Database Error: " is 16 characters long. What follows must be a nonzero error
    // number, a space and some message; text that is not a number would convert to 0 and fail.
    const QStringList parts = status().mid(16).split(QLatin1Char(' '));
    EXPECT_NE(parts.value(0).toLongLong(), 0) << status().toStdString();
    EXPECT_GT(parts.size(), 1);
}

TEST_F(DbaseViewerTest, TheProbeEndsAtTheFirstShortAnswer)
{
    choose(viewer->popmDatabase(), QStringLiteral("showDB"));
    viewer->DB_Test(); // no table: only the rows go
    EXPECT_EQ(status(), QStringLiteral("No records."));
    choose(viewer->popmTable(), QStringLiteral("Empty"));
    {
        // The capture is confined to this block, so the later one starts with an empty log. The
        // Refresh button leads to the same probe as DB_Test.
        DebugLog::Capture log;
        QTest::mouseClick(viewer->pushRefresh(), Qt::LeftButton);
        EXPECT_EQ(log.lines(), QStringList{QStringLiteral("SQL Trying 204773 records.")});
    }
    EXPECT_EQ(status(), QStringLiteral("Fail at 204773 records."));
    choose(viewer->popmTable(), QStringLiteral("Full"));
    ASSERT_EQ(viewer->listDatabase()->Rows(), 3);
    DebugLog::Capture log;
    viewer->DB_Test();
    // Three rows fall short of the first request just as none did, so the probe again logs one
    // attempt and gives up. It also empties the list, which held three rows before.
    EXPECT_EQ(log.lines().size(), 1);
    EXPECT_EQ(status(), QStringLiteral("Fail at 204773 records."));
    EXPECT_EQ(viewer->listDatabase()->Rows(), 0);
}

TEST(DbaseViewerSource, RowsAreReadAPageAtATimeAsTheyAreAsked)
{
    DiagnosticsFakeHost host;
    // The recursive query yields 0 to 1999 in order, so a row's value equals its position and the
    // walk can be checked against it.
    ASSERT_TRUE(host.show->SQLExecute(
        QStringLiteral("CREATE TABLE T (N); WITH RECURSIVE s(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM s WHERE n < 1999) "
                       "INSERT INTO T SELECT n FROM s")));
    auto db = host.Database(QStringLiteral("showDB"));
    const QString table = DbaseViewerSource::QuoteIdentifier(QStringLiteral("T"));
    EXPECT_EQ(table, QStringLiteral("\"T\""));
    EXPECT_EQ(DbaseViewerSource::QuoteIdentifier(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    // The source is given the row count and the rows of page 0, so the first page has been
    // selected before the walk begins.
    DbaseViewerSource source(db, table, 2000, {QStringLiteral("N")}, db->Select(DbaseViewerSource::PageSQL(table, 0)).rows);
    // The sheet's walk: from the first row, step by step; only the row the
    // walk stops on has its page read.
    auto walkTo = [&source](int64_t n) {
        source.MoveFirst();
        for (int64_t i = 0; i < n && !source.EndOfRows(); ++i)
            source.MoveNext();
        return !source.EndOfRows();
    };
    // The stops lie on both sides of a page border, 255 and 256, then on the last row, then
    // backwards. At 256 rows a page, 1999 falls in page 7 and 1000 in page 3. Coming back to row 0
    // adds no read to the four.
    for (int64_t n : {int64_t(0), int64_t(255), int64_t(256), int64_t(1999), int64_t(1000), int64_t(0)}) {
        ASSERT_TRUE(walkTo(n)) << n;
        EXPECT_EQ(source.Field(0).toString(), QString::number(n));
    }
    EXPECT_EQ(source.PagesRead(), 4); // pages 0, 1, 7 and 3
    // The last row is 1999, so 2000 steps end past it, where a field gives an invalid QVariant.
    EXPECT_FALSE(walkTo(2000));
    EXPECT_FALSE(source.Field(0).isValid());
}

} // namespace
