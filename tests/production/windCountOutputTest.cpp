// The "Equipment Count" window: its field choices, Count and Save.

#include "ProductionShowTest.h"

#include "commands/IDocumentWindow.h"
#include "common/diagnostics/DebugMenuItem.h"
#include "db/SQLitePreparedStatement.h"
#include "production/modEquipmentCount.h"
#include "platform/runtime/DebugLog.h"
#include "production/windCountOutput.h"
#include "support/CaptionFit.h"
#include "support/FilePermissions.h"
#include "support/FileSizeLimit.h"
#include "platform/files/FolderItem.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cerrno>

namespace {

// Drives the count window as a user would and checks its text area, the messages shown and the
// bytes of saved files. Rows are inserted into the open show, a popup label is turned into a
// column, the count passes through modEquipmentCount's static item list into the text area, and
// Save writes that text to the chosen file. The prompts object takes the place of message boxes
// and file choosers: an answer must be queued with answerFile before the save that uses it, and
// messages gather until cleared. The popups are filled when a window is built, so tests that
// rename a user column build a second window.
class CountWindowTest : public ProductionShowTest {
protected:
    QTemporaryDir files;
    // Turns null if the window is destroyed during a test, so the delete in TearDown can't free it
    // twice.
    QPointer<windCountOutput> count;

    // The base class goes first, because the window's constructor reads the user column names from
    // the open show. TearDown runs the other way round and removes the window before the show.
    void SetUp() override
    {
        ProductionShowTest::SetUp();
        count = new windCountOutput();
    }
    void TearDown() override
    {
        delete count.data();
        modEquipmentCount::ClearCountItems();
        ProductionShowTest::TearDown();
    }
    void fixture(const QString& type, const QString& position, int slots)
    {
        auto insert = show().Prepare("INSERT INTO Fixtures (FixtureType, Position, NumDMXChans) VALUES (?,?,?)");
        ASSERT_TRUE(insert && insert->SQLExecute({type, position, slots})) << show().ErrorMessage().toStdString();
    }
    // findText compares whole texts and heeds letter case. It gives -1 for a missing row, which
    // would quietly clear the choice, so the helper stops before setting it.
    static void choose(QComboBox* popup, const QString& text)
    {
        const int row = popup->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        popup->setCurrentIndex(row);
    }
    static QStringList rows(const QComboBox* popup)
    {
        QStringList texts;
        for (int i = 0; i < popup->count(); ++i)
            texts << popup->itemText(i);
        return texts;
    }
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        // The marker keeps a missing file apart from an empty one; without it, a check for empty
        // content would pass when nothing was written.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(CountWindowTest, TheWindowAsLaidOut)
{
    count->show();
    EXPECT_EQ(count->windowTitle(), "Equipment Count");
    EXPECT_EQ(count->size(), QSize(660, 534));
    EXPECT_EQ(count->textOutput()->geometry(), QRect(20, 52, 620, 430));
    EXPECT_EQ(count->pushSave()->geometry(), QRect(560, 494, 80, 20));
    EXPECT_EQ(count->lablCount()->text(), "Count :");
    EXPECT_EQ(count->lablBreakdown()->text(), "Breakdown by :");
    EXPECT_TRUE(CaptionsFit(count));
    // Black on white; a selection is not drawn while the area lacks the focus.
    const QPalette text = count->textOutput()->palette();
    EXPECT_EQ(text.color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(text.color(QPalette::Inactive, QPalette::Highlight), text.color(QPalette::Inactive, QPalette::Base));
    EXPECT_EQ(text.color(QPalette::Inactive, QPalette::HighlightedText), text.color(QPalette::Inactive, QPalette::Text));
    // The output area and Save follow the window's lower right corner.
    count->resize(800, 600);
    // The window grew by 140 across and 66 down. The area is stretched by that, 620 + 140 = 760
    // and 430 + 66 = 496, while Save keeps its size and moves from 560, 494 to 700, 560.
    EXPECT_EQ(count->textOutput()->geometry(), QRect(20, 52, 760, 496));
    EXPECT_EQ(count->pushSave()->pos(), QPoint(700, 560));
    EXPECT_EQ(count->bevlCount()->pos(), QPoint(580, 19));
}

TEST_F(CountWindowTest, ThePopupsOfferTheRigFieldsWithNothingChosen)
{
    const QStringList countRows = rows(count->popmCount());
    ASSERT_EQ(countRows.size(), 54);
    EXPECT_EQ(countRows.first(), "Accessory");
    EXPECT_EQ(countRows.mid(48), (QStringList{"User 1", "User 2", "User 3", "User 4", "User 5", "User 6"}));
    const QStringList breakdownRows = rows(count->popmBreakdown());
    // One row more than the count popup, for None in front; the rows after it have to match in
    // order.
    ASSERT_EQ(breakdownRows.size(), 55);
    EXPECT_EQ(breakdownRows.first(), "None");
    EXPECT_EQ(breakdownRows.mid(1), countRows);
    EXPECT_EQ(count->popmCount()->currentIndex(), -1);
    EXPECT_EQ(count->popmBreakdown()->currentIndex(), -1);
    // Renamed user columns show by their names.
    window->mDocumentPreferences()->User3ColumnName = "Dimmer Rack";
    windCountOutput renamed;
    // The fixed labels fill rows 0 to 47, so user column 3 is at 48 + 2 = 50.
    EXPECT_EQ(rows(renamed.popmCount()).at(50), "Dimmer Rack");
}

TEST_F(CountWindowTest, CountShowsTheCountAndReplacesEdits)
{
    fixture("Spot", "Truss 1", 20);
    fixture("Wash", "Truss 2", 16);
    fixture("Spot", "Truss 1", 20);
    // Text already in the area shows that a count replaces it and doesn't append.
    count->textOutput()->setPlainText("typed");
    // Nothing chosen: nothing counted.
    count->bevlCount()->click();
    EXPECT_EQ(count->textOutput()->toPlainText(), "");
    choose(count->popmCount(), "Position");
    choose(count->popmBreakdown(), "None");
    count->bevlCount()->click();
    EXPECT_EQ(count->textOutput()->toPlainText(), "2\tTruss 1\n\n1\tTruss 2\n\n");
    choose(count->popmCount(), "DMX Slots");
    choose(count->popmBreakdown(), "Position");
    count->bevlCount()->click();
    // The two spots on Truss 1 give 20 + 20 = 40 and the wash 16, so the total is 56.
    EXPECT_EQ(count->textOutput()->toPlainText(), "56\tDMX Slots\n\t40\tTruss 1\n\t16\tTruss 2\n\n");
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
}

TEST_F(CountWindowTest, AUserColumnCountsByItsNameAtCountTime)
{
    sql("INSERT INTO Fixtures (UserField3, Channel) VALUES ('A', '7'), ('A', '8')");
    choose(count->popmCount(), "User 3");
    count->bevlCount()->click();
    EXPECT_EQ(count->textOutput()->toPlainText(), "2\tA\n\n");
    // Renamed after the window opened: the old name matches no field.
    window->mDocumentPreferences()->User3ColumnName = "Rack";
    // The popup still says User 3, but the label is looked up at the click against the present
    // names, where that column is now Rack.
    count->bevlCount()->click();
    EXPECT_EQ(count->textOutput()->toPlainText(), "");
    // A user column named after a field counts that field.
    window->mDocumentPreferences()->User1ColumnName = "channel";
    windCountOutput renamed;
    choose(renamed.popmCount(), "channel");
    renamed.bevlCount()->click();
    // Both rows leave UserField1 unset, so counting the user column itself would give no text; 7
    // and 8 can only come from Channel.
    EXPECT_EQ(renamed.textOutput()->toPlainText(), "1\t7\n\n1\t8\n\n");
}

// A query the show refuses is logged and counts nothing; the user is not told.
// With no count field chosen the query names no column and fails alike.
TEST_F(CountWindowTest, AFailedCountIsLoggedAndLeavesTheOutputEmpty)
{
    fixture("Spot", "Truss 1", 20);
    // Each entry pairs a name for the trace with the step that makes the next count fail. The
    // renamed column stays renamed for the second entry, which does no harm because the first
    // count there uses Fixture Type.
    const std::vector<std::pair<const char*, std::function<void()>>> roads = {
        {"a column the rig lacks", [&] { sql("ALTER TABLE Fixtures RENAME COLUMN Position TO Place"); }},
        {"no count field chosen", [&] { count->popmCount()->setCurrentIndex(-1); }},
    };
    for (const auto& [road, spoil] : roads) {
        SCOPED_TRACE(road);
        // A good count comes first to fill the area, so the empty text checked later must come
        // from the failed one.
        choose(count->popmCount(), "Fixture Type");
        count->bevlCount()->click();
        ASSERT_FALSE(count->textOutput()->toPlainText().isEmpty());
        choose(count->popmCount(), "Position");
        // Runs after Position is chosen, since choosing it later would undo the cleared selection
        // of the second entry.
        spoil();
        DebugLog::Capture log;
        count->bevlCount()->click();
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
        EXPECT_EQ(count->textOutput()->toPlainText(), "");
        EXPECT_TRUE(log.contains("ERROR SQLSelect : ")) << log.lines().join('|').toStdString();
    }
}

TEST_F(CountWindowTest, WithoutAShowCountSaysSoAndChangesNothing)
{
    window->close();
    settle();
    ASSERT_EQ(IDocumentWindow::Current(), nullptr);
    windCountOutput alone;
    EXPECT_EQ(rows(alone.popmCount()).mid(48), (QStringList{"User 1", "User 2", "User 3", "User 4", "User 5", "User 6"}));
    alone.textOutput()->setPlainText("kept");
    choose(alone.popmCount(), "Position");
    alone.bevlCount()->click();
    EXPECT_EQ(prompts.messages(), QStringList{"No show document is open."});
    // Unlike a failed query, which empties the area, a count without a show leaves the text alone.
    EXPECT_EQ(alone.textOutput()->toPlainText(), "kept");
}

TEST_F(CountWindowTest, SaveWritesThePlatformsLineEndsInUtf8)
{
    const QString path = files.filePath("Equipment Count.txt");
    prompts.answerFile(path);
    // CR, LF and CR LF each become the platform's LF.
    count->SaveOutput(QString::fromUtf8("a\rb\nc\r\nä"));
    // CR LF counts as one line end, so the text has three breaks and not four. The last letter
    // takes two bytes in UTF-8, and no byte order mark comes first.
    EXPECT_EQ(contents(path), QByteArray("a\nb\nc\n\xC3\xA4"));
    ASSERT_EQ(prompts.savesAsked().size(), 1);
    EXPECT_EQ(prompts.savesAsked().first().title, "Save Text File");
    EXPECT_EQ(prompts.savesAsked().first().suggestedName, "Equipment Count.txt");
    // Save writes the area as the user left it; an existing file is replaced.
    count->textOutput()->setPlainText("typed");
    prompts.answerFile(path);
    count->pushSave()->click();
    EXPECT_EQ(contents(path), "typed");
    // An empty text gives an empty file; a cancelled chooser writes nothing.
    prompts.answerFile(path);
    // The queued path serves this save alone. The next call finds no answer left, which acts as a
    // cancelled chooser.
    count->SaveOutput(QString());
    EXPECT_EQ(contents(path), "");
    count->SaveOutput("not written");
    EXPECT_EQ(contents(path), "");
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(CountWindowTest, AFileThatCannotBeDeletedKeepsItsContent)
{
    const QString folder = files.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/count.txt";
    writeFile(path, "old");
    // Deleting a file needs write permission on its folder, not on the file, so the folder is the
    // one that is locked.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString seen = WithFilePermissionsBinding([&] {
        prompts.answerFile(path);
        count->SaveOutput("new");
        return prompts.messages().join('|');
    });
    // Write permission is given back so that the temporary directory can be removed after the
    // test.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(seen, "Save Text File - Overwrite File error :" + QString::number(FolderItem::AccessDenied));
    EXPECT_EQ(contents(path), "old");

    // A folder with something in it where the file should be cannot be deleted either.
    prompts.clear();
    const QString taken = files.filePath("taken.txt");
    // The subfolder matters: an empty folder of that name would be deleted and replaced by the
    // file.
    ASSERT_TRUE(QDir().mkpath(taken + "/inside"));
    prompts.answerFile(taken);
    count->SaveOutput("new");
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().first(), "Save Text File - Overwrite File error :" + QString::number(ENOTEMPTY));
    EXPECT_TRUE(QFileInfo(taken + "/inside").isDir());
}

// The new file takes the place of what is there: a read-only file in a folder
// that allows it is replaced, and so is an empty folder of that name.
TEST_F(CountWindowTest, SaveReplacesTheFileThere)
{
    const QString readOnly = files.filePath("read-only.txt");
    writeFile(readOnly, "old");
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    const QString seen = WithFilePermissionsBinding([&] {
        prompts.answerFile(readOnly);
        count->SaveOutput("new");
        return prompts.messages().join('|') + "|" + QString::fromLatin1(contents(readOnly));
    });
    // Messages stand before the bar and the file's content after it, so this means no message and
    // the new text.
    EXPECT_EQ(seen, "|new");

    const QString folder = files.filePath("empty.txt");
    ASSERT_TRUE(QDir().mkpath(folder));
    prompts.answerFile(folder);
    count->SaveOutput("new");
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    EXPECT_EQ(contents(folder), "new");
}

// A write that fails (a full disk) is told and leaves the file that was there;
// the same save with room stores the whole text.
TEST_F(CountWindowTest, AFailedWriteIsToldAndLeavesTheOldFile)
{
    const QString path = files.filePath("count.txt");
    writeFile(path, "old");
    prompts.answerFile(path);
    {
        // The limit ends with this block, so the later save of the same text has room. The 100000
        // bytes are far over 1024, which makes the write fail partway.
        FileSizeLimit limit(1024);
        // Without a working limit the save would succeed and the checks below would say nothing
        // about a failed write.
        ASSERT_TRUE(limit.Active());
        count->SaveOutput(QString(100000, QLatin1Char('x')));
    }
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith("Exception occured during save.\n"))
        << prompts.messages().first().toStdString();
    EXPECT_EQ(contents(path), "old");
    // Hidden files are listed as well, so a partly written or temporary file left in the folder
    // would show up.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"count.txt"});
    prompts.clear();
    prompts.answerFile(path);
    count->SaveOutput(QString(100000, QLatin1Char('x')));
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(contents(path), QByteArray(100000, 'x'));

    // A folder that is not there: the file cannot be made.
    prompts.clear();
    prompts.answerFile(files.filePath("gone/count.txt"));
    count->SaveOutput("new");
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith("Exception occured during save.\n"))
        << prompts.messages().first().toStdString();
    // The save must not create the missing folder on its own.
    EXPECT_FALSE(QFileInfo::exists(files.filePath("gone")));
}

TEST_F(CountWindowTest, BothMenuItemsOpenAnotherWindowEachTime)
{
    const auto countWindows = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += dynamic_cast<windCountOutput*>(w) && w->isVisible() && !w->testAttribute(Qt::WA_WState_Hidden) ? 1 : 0;
        return n;
    };
    // Only the difference is checked, so windows that are already visible don't matter. The
    // fixture's own window is never shown here and isn't counted.
    const int before = countWindows();
    window->Menu_UtilitiesRigDataCounting();
    window->Menu_UtilitiesRigDataCounting();
    DebugMenuItem item;
    // The tag tells the debug item which window to open, so it is set before the action runs. With
    // the two menu calls above, that makes three new windows.
    item.Tag = QStringLiteral("Counting");
    item.Event_Action();
    EXPECT_EQ(countWindows(), before + 3);
    // Closes the windows opened here but skips the fixture's own, which TearDown deletes.
    // topLevelWidgets returns a list of its own, so closing a window doesn't disturb the loop.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = dynamic_cast<windCountOutput*>(w); c && c != count)
            c->close();
    settle();
}

} // namespace
