/*
 * Runs one parameterized test over a table of menu entries, each row holding what to prepare,
 * which entry to choose and what must follow. For each row the program is started and a show
 * window opened, the row's ribbon tab is clicked if it is not the rig page, and the row's own
 * preparation runs. The entry is then chosen with the mouse, and the titles of the windows and the
 * texts of the prompts are compared with the row, in order. Last, the row's check looks at the
 * show, its files, the clipboard or static settings. Answers to dialogs and prompts are queued
 * during the preparation, because the choice itself may not return until they have been dealt
 * with. Settings that are static in the program outlive a single test, so they are put back around
 * each one.
 */
#include "InstalledFixture.h"

#include "commands/CommandHistory.h"
#include "devices/camera/modCameraControl.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "photos/resize/ResizeImages.h"
#include "platform/desktop/SystemLinks.h"
#include "platform/graphics/FwPicture.h"
#include "platform/widgets/RibbonCanvas.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "rig/view/cntRigData.h"
#include "support/ListCells.h"
#include "support/MenuChoice.h"
#include "support/ModalWindows.h"
#include "support/TestFiles.h"
#include "support/UserInput.h"
#include "support/PictureChecks.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QStandardPaths>
#include <QImageReader>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

// Every entry of the menu bar chosen as the user chooses it, in the program
// as main() installs it: the mouse opens the menu in the show window's menu
// bar (which brings the entries' enabling up to date) and clicks the entry.
// A row says what the user meets then: the windows that come up, by title,
// the prompts, and what the show or the files hold afterwards.

namespace {

// The ribbon's tabs, by which the user brings up the main window's pages.
constexpr int kRigTab = 0;
// The page the select-all row uses to show that the entry can be chosen yet brings up no window or
// prompt where there is no list.
constexpr int kWheelLoadsTab = 1;
constexpr int kPresetDocumentationTab = 2;
constexpr int kCueListTab = 3;

// A picture of one colour is enough, since the photo rows compare only pixel sizes, read back with
// sizeOf.
QByteArray jpeg(int width, int height) { return SolidJpeg(Qt::darkCyan, QSize(width, height)); }

// Takes the bytes by value because QBuffer wants a pointer to an array it may change. The size
// comes from the image reader without the picture being decoded into pixels first; bytes that are
// no readable image give an invalid QSize, which equals none of the expected sizes.
QSize sizeOf(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

// The console data manager's columns.
constexpr int kRigCheckColumn = 2;
// A double click on this cell opens an edit field inside the list, unlike the check and delete
// columns, which take a plain click.
constexpr int kFromCueColumn = 3;
constexpr int kDeleteColumn = 5;

// Three fixtures, channels 1 to 3.
void threeFixtures(const std::shared_ptr<SQLiteDatabase>& db)
{
    // The UUIDs come back as the row tags that selectedRows collects, so the grid rows can compare
    // with F1, F2 and F3. The channel equals the row index plus one: index 1 is fixture F2 with
    // channel 2. A failed assertion here leaves only this function, not the test that called it.
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("INSERT INTO Fixtures (UUID, Channel) VALUES ('F1', 1), ('F2', 2), ('F3', 3)")));
}

// Two colour presets with a 400 x 300 photo each.
void twoPresetPhotos(const std::shared_ptr<SQLiteDatabase>& db)
{
    // The ID is stored both as text and as a number. With "1" and "2" the two orders agree, so
    // list row 0 is preset 1 and row 1 is preset 2, which the rows that click a preset rely on.
    for (const char* id : {"1", "2"}) {
        CPresetData_PresetInfo preset(db, CPresetData_PresetInfo::kTableName);
        preset.PresetType = QStringLiteral("Colour");
        preset.PresetID = QString::fromLatin1(id);
        preset.PresetIDAsNumeric = QString::fromLatin1(id).toDouble();
        // 400 x 300 is larger than what a resize leaves, 300 x 225, so a resized photo can be told
        // from an untouched one. Both sizes are 4:3, since 300 * 3 / 4 = 225.
        preset.Image1 = FwPicture::fromBytes(jpeg(400, 300));
        preset.Save();
    }
}

// Two cues of sequence 1 with a 400 x 300 photo each.
void twoCuePhotos(const std::shared_ptr<SQLiteDatabase>& db)
{
    // The cue list and the photos are in two tables, so both are filled. The same sequence ID and
    // cue numbers are used in each; the cue list rows give the page something to click, and the
    // info records below carry the pictures.
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, Part, UUID) VALUES "
                                              "('1', 1, '1', '', 'C1'), ('1', 1, '2', '', 'C2')")));
    // The numbers match the cue list rows inserted above. A cue number that differed between the
    // two tables would leave a clicked cue without its photo.
    for (const char* number : {"1", "2"}) {
        CCueList_CueInfo cue(db, CCueList_CueInfo::kTableName);
        cue.SequenceID = QStringLiteral("1");
        cue.CueNumber = QString::fromLatin1(number);
        cue.CueNumberAsNumeric = QString::fromLatin1(number).toDouble();
        cue.Image1 = FwPicture::fromBytes(jpeg(400, 300));
        cue.Save();
    }
}

// The sizes of the photos in slot 1 of a table, in the order of the rows' key.
QList<QSize> photoSizes(windMain& w, const QString& table, const QString& key)
{
    // Reads the photos from the open show's database, not from the page, so the result is what a
    // resize really stored. A query that fails gives no record set and thus an empty list, which
    // differs from every expected pair of sizes.
    QList<QSize> sizes;
    auto rs = w.ShowDB()->SQLSelect(QStringLiteral("SELECT Image1 FROM %1 ORDER BY %2").arg(table, key));
    // Fields count from 1, so index 1 is the first column selected, the photo.
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        sizes << sizeOf(rs->IdxField(1)->BlobValue());
    return sizes;
}

// A list of the page shown (other pages hold lists of the same name).
ListSheet* listOf(windMain& w, const char* name)
{
    // Searches below the page in front only, so the tab has to be chosen first. The result is null
    // when that page has no list of the name; clickRow turns this into a failure and selectedRows
    // into an empty list.
    return w.pageMain()->currentWidget()->findChild<ListSheet*>(QString::fromLatin1(name));
}

// A click on a cell of one of the show window's lists, as the user picks a row.
void clickRow(windMain& w, const char* list, int64_t row, int64_t column = 0)
{
    // Both checks come before the click, because a cell point for a missing list or row would mean
    // nothing. Rows count from 0, so a list of two rows takes 0 and 1. The assertions end this
    // function alone; a caller goes on, and its later expectations then fail as well.
    ListSheet* sheet = listOf(w, list);
    ASSERT_TRUE(sheet) << list;
    ASSERT_GT(sheet->Rows(), row) << list;
    // The click goes to the viewport, the child widget that receives the mouse events of a
    // scrolling view, and not to the list itself.
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, {}, CellPoint(*sheet, row, column));
}

// The rig grid's columns: a channel cell is edited in the edit field, which
// takes the focus; a fixture type is chosen from the popup, the grid keeps it.
constexpr int kChannelColumn = 0;
// The grid rows for select all and deselect all click this column, so that the menu entry acts on
// the grid. A click on the channel column would put the focus in the edit field, and the same
// entry would then act on the field's text.
constexpr int kFixtureTypeColumn = 1;

// The tags of the list's selected rows, in row order.
QStringList selectedRows(ListSheet* sheet)
{
    // A missing list gives an empty result, the same as a list with no selected row.
    QStringList out;
    if (!sheet)
        return out;
    // The selection is handed over as an owned object and is held here until its rows have been
    // walked.
    const std::unique_ptr<ListSelection> selection = sheet->GetListSelection();
    for (const auto& row : selection->SelectedRows)
        out << row->RowTag.toString();
    return out;
}

// The rig page's filter field, clicked into and typed into.
QLineEdit* typeIntoFilter(windMain& w, const char* text)
{
    // Looks in the whole window, not just the page in front. A combo box that cannot be edited has
    // no line edit, so both cases, no box and no field, end in null, which callers assert against.
    auto* combo = w.findChild<QComboBox*>(QStringLiteral("combFilterItem"));
    QLineEdit* field = combo ? combo->lineEdit() : nullptr;
    if (!field)
        return nullptr;
    // The click gives the field the focus, which the Edit entries need to act on it. With an empty
    // text nothing is typed and only the focus moves, which is how the paste row uses it. After
    // typing nothing is selected, so the cut, copy and delete rows first choose Select All.
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, QString::fromLatin1(text));
    return field;
}

// Declared ahead because the two types need each other: the callbacks in a row take the test
// class, and the test class is parameterized by the row.
class MenuBarRoads;

// Every field but the first two has a default, so a row states only what is special about it. The
// rows use designated initializers, which C++ accepts only in the order of declaration; a field
// moved here has to move in the rows too. A row with just a name and an entry still checks
// something: the entry can be chosen and brings up no window and no prompt.
struct ItemRow {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores only, as GoogleTest demands.
    const char* name;
    // The action's internal name, the one MenuAction also takes, and not the text shown in the
    // menu. Texts such as that of Undo change with the state of the show.
    const char* item;
    // Any tab but the rig's is clicked before the row's preparation runs, so the preparation can
    // already use the lists of that page.
    int tab = kRigTab;
    // A show saved under "Saved.orv" is on disk before the show window opens.
    bool savedShow = false;
    // What a show on disk holds, written into it before the program opens it;
    // when given, that show is opened with Load Show instead of a new one.
    std::function<void(const std::shared_ptr<SQLiteDatabase>&)> stored = {};
    // Whether the entry can be chosen in the menu as it opens.
    bool choosable = true;
    // The show's data and the user's answers, before the choice.
    std::function<void(MenuBarRoads&, windMain&, WindowCloser&)> before = {};
    // The titles of the windows that come up, in order. Closing a show takes
    // the console profile library window, made and filled, and closes it.
    QStringList windows = {};
    // The texts of the prompts (messages, questions, file choosers' titles), in order.
    QStringList prompts = {};
    // What the program holds afterwards; the show's window is the current one.
    std::function<void(MenuBarRoads&, windMain&)> after = {};
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it,
// listings and failure messages would show the raw bytes of the struct.
void PrintTo(const ItemRow& row, std::ostream* os) { *os << row.name; }

// The callbacks in the table are plain lambdas and not members, so they reach the show folder, the
// scripted prompts and the program through the public wrappers. Setup and teardown also put back
// what the program keeps in static state, so that the rows can run in any order or alone.
class MenuBarRoads : public InstalledFixture, public ::testing::WithParamInterface<ItemRow> {
public:
    QString path(const QString& name) const { return showPath(name); }
    // Answers are queued here before the choice. A prompt for which nothing was queued counts as
    // cancelled, which the rows named Cancelled use by queuing nothing.
    ScriptedPrompts& scripted() { return prompts; }
    App& program() { return app; }
    // Addresses the program asked to have opened, in order. The opener set up below collects them,
    // so no browser starts during the test.
    QStringList urls;

    // Writes into the show that is open already, whereas a row's stored function fills the file
    // before the program opens it. The rows that click a cell of a show window's list use the
    // latter, so that the list has its rows when the page comes up. A failing statement ends only
    // this function.
    void sql(windMain& w, const QString& statement) { ASSERT_TRUE(w.ShowDB()->SQLExecute(statement)) << statement.toStdString(); }
    // Chooses an entry before the row's own choice, as the user did earlier.
    void choose(windMain& w, const char* item) { ASSERT_TRUE(ChooseFromMenuBar(w, QString::fromLatin1(item))) << item; }

protected:
    void SetUp() override
    {
        AppTestFixture::SetUp();
        // The rows that expect 300 x 225 never set a size in the resize dialog; they depend on the
        // settings this reset leaves.
        ResizeImages::ResetSettings();
        // Returning true tells the program that the address was opened, so it takes the path of
        // success. The lambda holds a pointer to this test object and must not outlive it.
        SystemLinks::SetOpener([this](const QUrl& url) {
            urls << url.toString();
            return true;
        });
    }
    void TearDown() override
    {
        // The show is closed first, while the opener and the scripted prompts are still in place
        // for anything that closing it sets off.
        closeDocument();
        // Drops the lambda that points to this object, which is destroyed right after the
        // teardown.
        SystemLinks::SetOpener({});
        // The camera script row leaves the script trigger as the connection, a static setting that
        // the next test would otherwise start with.
        modCameraControl::SystemActionDispatch(QStringLiteral("SET_CONNECTION"), modCameraControl::kCONNECTION_NONE);
        ResizeImages::ResetSettings();
        // The history is static as well. A step left in it could enable Undo or Redo in a later
        // test, where the rows for the empty history expect both to be disabled.
        CommandHistory::ClearCommandHistory();
        AppTestFixture::TearDown();
    }

    // The show window as the user gets it: the program started, New Show in
    // the launch window.
    windMain* openShow()
    {
        // The program is started before any show is written, and the files are made before the
        // launch window is used, so that they are on disk when a show is opened. The result may be
        // null; the test asserts on it before going on.
        start();
        if (GetParam().savedShow) {
            makeSavedShow(QStringLiteral("Saved.orv"));
            prompts.clear();
        }
        // An empty path stands for New Show. With a stored function the path names the file it has
        // filled, and the launch window loads that one instead.
        const QString stored = GetParam().stored ? storedShow(QStringLiteral("Stored.orv"), {}, GetParam().stored) : QString();
        windMain* window = openFromLaunchWindow(stored);
        // Prompts met while the show was being opened do not belong to the row, so they are
        // forgotten.
        prompts.clear();
        return window;
    }
};

// The steps follow a fixed order: open the show, turn to the page, prepare, forget what the
// preparation brought up, choose, compare. Most comparisons are expectations and not assertions,
// so a failing row reports its windows, its prompts and its data together.
TEST_P(MenuBarRoads, ChosenEntryMeetsTheUserWithItsWindowsPromptsAndData)
{
    const ItemRow& row = GetParam();
    windMain* window = openShow();
    ASSERT_TRUE(window);
    if (row.tab != kRigTab) {
        RibbonCanvas* ribbon = window->ribbMain();
        // The tab's index need not be the page's index, so the test only requires that the page
        // changed. A click that missed fails here and not later, as a puzzling result of the menu
        // entry.
        const int page = window->pageMain()->currentIndex();
        QTest::mouseClick(ribbon, Qt::LeftButton, {}, ribbon->TabRect(row.tab).center());
        ASSERT_NE(window->pageMain()->currentIndex(), page);
    }
    // Created once the show window is open, so the windows of the start are left out of the titles
    // compared below.
    ShownWindows shown;
    {
        // Lives until the row's last check has run, so the windows it deals with are handled for
        // the whole of the choice. The row's preparation tells it, by title, what to do in a
        // dialog; a dialog without such an answer is simply closed.
        WindowCloser closer;
        if (row.before)
            row.before(*this, *window, closer);
        // Only what the choice itself brings up is compared. The preparation may have saved the
        // show or chosen other entries, with prompts and windows of their own. Answers it has
        // queued but not yet used have to survive this clearing, since the choice is what uses
        // them.
        prompts.clear();
        shown.shown.clear();
        // An entry that is disabled or hidden makes this false. The comparisons below still run
        // then, and show that nothing came up.
        EXPECT_EQ(ChooseFromMenuBar(*window, QString::fromLatin1(row.item)), row.choosable);
        // Runs the event loop for a moment, so that windows and prompts the entry only scheduled
        // are counted too.
        QTest::qWait(50);
        // Order and repeats both count: deleting two kinds of console data has to show "Deleting
        // Data" twice. Comparing the lists as text makes a failure readable.
        EXPECT_EQ(text(shown.titles()), text(row.windows));
        QStringList asked;
        for (const ScriptedPrompts::Shown& s : prompts.shown())
            asked << s.text;
        EXPECT_EQ(text(asked), text(row.prompts));
        // The windows the choice left open are still there.
        if (row.after) {
            // Uses the program's current show window and not the pointer from the start. New Show,
            // Load Show and the clean-up close the old window and bring up another, so the old
            // pointer may no longer be valid here.
            ASSERT_TRUE(app.mDocument);
            row.after(*this, *app.mDocument);
        }
    }
}

// Each row becomes one test with its own start of the program, so rows do not build on one
// another. Where an entry acts only on some pages, a second row on another page checks that it
// cannot be chosen there.
const ItemRow kItems[] = {
    // ---- File ----
    {.name = "NewShowReplacesTheOpenShow",
     .item = "FileNewShow",
     .windows = {"Console Profiles", "Untitled"},
     .after = [](MenuBarRoads&, windMain& w) { EXPECT_TRUE(w.isVisible()); }},
    {.name = "OpenShowOpensTheChosenFile",
     .item = "FileOpenShow",
     .savedShow = true,
     .before = [](MenuBarRoads& t, windMain&, WindowCloser&) { t.scripted().answerFile(t.path("Saved.orv")); },
     .windows = {"Console Profiles", "Load Show", "Saved"},
     .prompts = {"Select a Show Document"},
     .after = [](MenuBarRoads&, windMain& w) { EXPECT_EQ(w.windowTitle(), QStringLiteral("Saved")); }},
    {.name = "ImportShowAsksForTheShowToImportFrom",
     .item = "FileImportShow",
     .prompts = {"Select a Show Document to Import From"}},
    {.name = "ImportShowTakesTheChosenPartsOfTheOtherShow",
     .item = "FileImportShow",
     .savedShow = true,
     .before =
         [](MenuBarRoads& t, windMain&, WindowCloser& closer) {
             // Fills the saved show over a connection of its own. It is the source of the import,
             // while the untitled show that is open receives the data.
             auto other = SQLiteDatabase::create(t.path("Saved.orv"));
             ASSERT_TRUE(other->Connect());
             ASSERT_TRUE(
                 other->SQLExecute(QStringLiteral("INSERT INTO Fixtures (UUID, Channel, Purpose) VALUES ('F7', 7, 'Key')")));
             // Closed before the choice, so the import meets a finished file that no other
             // connection holds.
             other->Close();
             t.scripted().answerFile(t.path("Saved.orv"));
             // Only registers the answer; the function runs later, when the dialog with this title
             // comes up during the choice. It ticks the rig data alone, which is enough to bring
             // in the fixture.
             closer.answer(QStringLiteral("Document Import"), [](QWidget* dialog) {
                 Tick(dialog, "ckbxRigData");
                 ClickButton(dialog, "pushOK");
             });
         },
     // The import ends with the clean-up, which reopens the show.
     .windows = {"Document Import", "Console Profiles", "Deleting Data", "Load Show", "Untitled"},
     .prompts = {"Select a Show Document to Import From"},
     .after =
         [](MenuBarRoads& t, windMain& w) {
             // The column helper returns a single column, so the query joins the two values into
             // one string: channel 7 and purpose Key give "7 Key". The untitled show had no
             // fixtures, so this one row has to come from the other file.
             EXPECT_EQ(t.column(w, "SELECT Channel || ' ' || Purpose FROM Fixtures"), QStringList{"7 Key"});
             // The import ends by reopening the show, and the changed mark has to survive that.
             EXPECT_TRUE(w.ContentsChanged());
         }},
    {.name = "ImportShowOfAChangedShowAsksToSaveFirst",
     .item = "FileImportShow",
     .before = [](MenuBarRoads&, windMain& w, WindowCloser&) { w.SetContentsChanged(true); },
     .prompts = {"You must save your document before you can import from another show document."}},
    {.name = "SaveOfANewShowSavesAs",
     .item = "FileSaveShow",
     .before = [](MenuBarRoads& t, windMain&, WindowCloser&) { t.scripted().answerFile(t.path("New.orv")); },
     .prompts = {"Save Show As."},
     .after =
         [](MenuBarRoads& t, windMain& w) {
             // Three signs of a finished save: the file exists, the title has become the file name
             // without its extension, and the changed mark is gone.
             EXPECT_TRUE(QFileInfo::exists(t.path("New.orv")));
             EXPECT_EQ(w.windowTitle(), QStringLiteral("New"));
             EXPECT_FALSE(w.ContentsChanged());
         }},
    {.name = "SaveOfASavedShowWritesItsFileWithoutAsking",
     .item = "FileSaveShow",
     .before =
         [](MenuBarRoads& t, windMain& w, WindowCloser&) {
             // The first save gives the show a file and uses up the queued answer. Its prompt is
             // cleared before the choice, so the empty prompt list of this row really means that
             // the second save asked nothing.
             t.scripted().answerFile(t.path("Kept.orv"));
             ASSERT_TRUE(w.DoFileSaveAs());
             t.sql(w, "INSERT INTO Fixtures (UUID, Channel, Purpose) VALUES ('F9', 9, 'Key Light')");
             // The row was inserted by plain SQL, so the mark is set by hand, as an edit would
             // leave it.
             w.SetContentsChanged(true);
         },
     .after =
         [](MenuBarRoads& t, windMain& w) {
             EXPECT_FALSE(w.ContentsChanged());
             // Reads the file through a second connection. The show window's own database would
             // hold the new row even if nothing had been written to the file.
             auto saved = SQLiteDatabase::create(t.path("Kept.orv"));
             ASSERT_TRUE(saved->Connect());
             auto rs = saved->SQLSelect(QStringLiteral("SELECT Purpose FROM Fixtures"));
             ASSERT_TRUE(rs && !rs->AfterLastRow());
             EXPECT_EQ(rs->IdxField(1)->StringValue(), QStringLiteral("Key Light"));
         }},
    {.name = "SaveOfAShowWhoseFileWentSavesAs",
     .item = "FileSaveShow",
     .before =
         [](MenuBarRoads& t, windMain& w, WindowCloser&) {
             t.scripted().answerFile(t.path("Gone.orv"));
             ASSERT_TRUE(w.DoFileSaveAs());
             // The show still knows the name Gone.orv, but the file is no longer there, so Save
             // has to ask for a name. The second answer is queued only now, after the first save
             // has taken its own.
             ASSERT_TRUE(QFile::remove(t.path("Gone.orv")));
             t.scripted().answerFile(t.path("Again.orv"));
         },
     .prompts = {"Save Show As."},
     .after = [](MenuBarRoads& t, windMain&) { EXPECT_TRUE(QFileInfo::exists(t.path("Again.orv"))); }},
    {.name = "SaveAsWritesTheShowUnderTheChosenName",
     .item = "FileSaveAsShow",
     .before = [](MenuBarRoads& t, windMain&, WindowCloser&) { t.scripted().answerFile(t.path("Other.orv")); },
     .prompts = {"Save Show As."},
     .after =
         [](MenuBarRoads& t, windMain& w) {
             // Connecting alone would say little about the content. The query on the fixtures
             // table succeeds only if the tables were written, and it does so with no fixtures in
             // the show.
             auto saved = SQLiteDatabase::create(t.path("Other.orv"));
             ASSERT_TRUE(saved->Connect());
             EXPECT_TRUE(saved->SQLSelect(QStringLiteral("SELECT * FROM Fixtures")));
             EXPECT_EQ(w.windowTitle(), QStringLiteral("Other"));
         }},
    {.name = "SaveAsCancelledWritesNothing",
     .item = "FileSaveAsShow",
     .prompts = {"Save Show As."},
     .after =
         [](MenuBarRoads& t, windMain& w) {
             EXPECT_EQ(w.windowTitle(), QStringLiteral("Untitled"));
             // The name x is used just to get at the folder of the shows; no such file is made.
             // The folder has to be empty, so not even a partly written file may be left after the
             // cancel.
             EXPECT_TRUE(QDir(QFileInfo(t.path("x")).absolutePath()).entryList(QDir::Files).isEmpty());
         }},
    {.name = "CleanUpReopensTheShowMarkedChanged",
     .item = "FileRebuildShowDocument",
     .before = [](MenuBarRoads& t, windMain&, WindowCloser&) { t.scripted().answerDialog(Prompts::Button::Action); },
     .windows = {"Console Profiles", "Deleting Data", "Load Show", "Untitled"},
     .prompts = {"Are you sure you want to Rebuild the show document...\nUntitled.orv ?\nThis will remove deleted data from the "
                 "show document and rebuild database."},
     .after = [](MenuBarRoads&, windMain& w) { EXPECT_TRUE(w.ContentsChanged()); }},
    {.name = "CleanUpCancelledKeepsTheShow",
     .item = "FileRebuildShowDocument",
     .prompts = {"Are you sure you want to Rebuild the show document...\nUntitled.orv ?\nThis will remove deleted data from the "
                 "show document and rebuild database."},
     .after = [](MenuBarRoads&, windMain& w) { EXPECT_FALSE(w.ContentsChanged()); }},
    {.name = "ImportTextFileAsksForTheFileInTheDocumentsFolder",
     .item = "ImportTextFile",
     .prompts = {"Select a delimited Text file"},
     .after =
         [](MenuBarRoads& t, windMain&) {
             // Asserted first, because last() must not be called on an empty list.
             ASSERT_FALSE(t.scripted().opensAsked().isEmpty());
             EXPECT_EQ(t.scripted().opensAsked().last().initialFolder, QStringLiteral("/Documents"));
         }},
    {.name = "ImportTextFileMapsTheFileAndAddsItsFixtures",
     .item = "ImportTextFile",
     .before =
         [](MenuBarRoads& t, windMain&, WindowCloser& closer) {
             // One header line and two fixtures. The header names match the fields that the check
             // reads back.
             TestFiles::Write(t.path("rig.csv"), "Channel,Position,Purpose\n101,Truss 1,Key\n102,Truss 1,Fill\n");
             t.scripted().answerFile(t.path("rig.csv"));
             closer.answer(QStringLiteral("Import Rig CSV"), [](QWidget* dialog) {
                 ClickButton(dialog, "bevlSuggeted");
                 // Without this tick the header line would count as data, and the check expects
                 // exactly two fixtures. The mapping and the tick both come before the import
                 // button, which ends the dialog.
                 Tick(dialog, "ckbxIgnoreFirstRecord");
                 ClickButton(dialog, "pushImport");
             });
         },
     .windows = {"Import Rig CSV", "Text Import Progress"},
     .prompts = {"Select a delimited Text file"},
     .after =
         [](MenuBarRoads& t, windMain& w) {
             // Sorted by channel, because SQL promises no order otherwise and the lists are
             // compared item by item.
             EXPECT_EQ(t.column(w, "SELECT Channel || ' ' || Position || ' ' || Purpose FROM Fixtures ORDER BY Channel"),
                       (QStringList{"101 Truss 1 Key", "102 Truss 1 Fill"}));
         }},
    {.name = "ImportLightwrightAsksForTheFile", .item = "ImportLightwrightv5", .prompts = {"Select a Lightwright Text file"}},
    {.name = "ImportVx76HasNoCommand", .item = "ImportVx76"},
    {.name = "ImportGoboLibraryAsksForTheLibrary", .item = "ImportGoboLibrary", .prompts = {"Select a Gobo Library"}},
    {.name = "ImportProfileLibraryIsNeverEnabled", .item = "ImportProfileLibrary", .choosable = false},
    {.name = "ImportConsoleLibraryIsNeverEnabled", .item = "ImportConsoleLibrary", .choosable = false},
    {.name = "ImportGrandMA1OpensItsImport", .item = "ImportConsoleDataGrandMA", .windows = {"GrandMA Data Import"}},
    {.name = "ImportGrandMA2OpensItsFileChoice", .item = "ImportConsoleDataGrandMA2", .windows = {"Import grandMA2 XML Files"}},
    {.name = "ImportGrandMA3OpensItsFileChoice", .item = "ImportConsoleDataGrandMA3", .windows = {"Import grandMA3 XML Files"}},
    {.name = "ImportASCIIIsHidden", .item = "ImportConsoleDataASCII", .choosable = false},
    {.name = "ImportEOSAsksForTheFile", .item = "ImportConsoleDataEOSCSV", .prompts = {"Select a EOS .csv file"}},
    {.name = "ImportVx76XMLAsksForTheFile", .item = "ImportConsoleDataVx76", .prompts = {"Select a Vx76 XML file"}},
    {.name = "ImportWholeHog2AsksForTheFile",
     .item = "ImportConsoleDataWholeHog2",
     .prompts = {"Select a Whole Hog 2 .TXT file"}},
    {.name = "ImportHog4AsksForTheFile", .item = "ImportConsoleDataHog4XML", .prompts = {"Select a Hog4 XML file"}},
    {.name = "ImportCueListTextAsksForTheFile",
     .item = "ImportConsoleDataCueListCSV",
     .prompts = {"Select a delimited Text file"}},
    {.name = "ImportCueListTextOpensTheFieldMapping",
     .item = "ImportConsoleDataCueListCSV",
     .before =
         [](MenuBarRoads& t, windMain&, WindowCloser&) {
             // Only the opening of the mapping window is checked. No answer is registered for it,
             // so it is closed again without an import.
             TestFiles::Write(t.path("cues.csv"), "Cue,Label\n1,Opening\n");
             t.scripted().answerFile(t.path("cues.csv"));
         },
     .windows = {"Import Cue List CSV"},
     .prompts = {"Select a delimited Text file"}},
    {.name = "ExportTextFileOpensTheExport", .item = "ExportTextFile", .windows = {"Rig Text Export"}},
    {.name = "ExportTextFileWritesTheFieldsChosenInItsDialog",
     .item = "ExportTextFile",
     .before =
         [](MenuBarRoads& t, windMain& w, WindowCloser& closer) {
             // One fixture with two filled fields: the exported file then has one line of names
             // and one of values.
             t.sql(w, "INSERT INTO Fixtures (UUID, Channel, FixtureType) VALUES ('F1', 5, 'Spot')");
             t.scripted().answerFile(t.path("all.csv"));
             closer.answer(QStringLiteral("Rig Text Export"), [](QWidget* dialog) {
                 // All fields are added and the names asked for before OK, which leads to the file
                 // chooser answered above.
                 ClickButton(dialog, "bevlAddAll");
                 Tick(dialog, "ckbxIncludeFieldNames");
                 ClickButton(dialog, "pushOK");
             });
         },
     .windows = {"Rig Text Export"},
     .prompts = {"Text Export"},
     .after =
         [](MenuBarRoads& t, windMain&) {
             QFile file(t.path("all.csv"));
             ASSERT_TRUE(file.open(QIODevice::ReadOnly));
             // The last line ends with a line break too, so splitting leaves an empty piece at the
             // end, which is skipped. Header and fixture remain, two lines.
             const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
             // Has to stop the check when it fails, since both lines are read by index below.
             ASSERT_EQ(lines.size(), 2) << text(lines);
             const QStringList names = lines[0].split(QLatin1Char(','));
             for (const char* name : {"Channel", "Fixture Type", "Fixture Power", "Lamp Power", "Weight"})
                 EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
             const QStringList values = lines[1].split(QLatin1Char(','));
             // The values are looked up by the position of their names, so the test does not
             // depend on the order of the columns. This works only if both lines have the same
             // number of fields, hence the assertion.
             ASSERT_EQ(values.size(), names.size());
             EXPECT_EQ(values[names.indexOf(QStringLiteral("Channel"))], QStringLiteral("5"));
             EXPECT_EQ(values[names.indexOf(QStringLiteral("Fixture Type"))], QStringLiteral("Spot"));
         }},
    {.name = "ExportLightwrightWritesTheTwelveColumnsByTab",
     .item = "ExportLightwright5",
     .before =
         [](MenuBarRoads& t, windMain& w, WindowCloser&) {
             // Traced into the file: universe 2 and address 17 become "2/17", system 1 becomes
             // "A", and the fields that are not set stay empty between their tabs. Twelve columns
             // give eleven tabs in the data line, the first of them after the empty Lightwright
             // ID.
             t.sql(w, "INSERT INTO Fixtures (UUID, Channel, Position, Purpose, DMXSystem, DMXUniverse, DMXAddress) "
                      "VALUES ('F1', 101, 'Truss 1', 'Key', 1, 2, 17)");
             t.scripted().answerFile(t.path("rig.txt"));
         },
     .prompts = {"Text Export"},
     .after =
         [](MenuBarRoads& t, windMain&) {
             QFile file(t.path("rig.txt"));
             // Opened without the text flag, so the line ends arrive as they are in the file and
             // the difference between them can be checked.
             ASSERT_TRUE(file.open(QIODevice::ReadOnly));
             // The header line ends as every header does; the data lines with LF alone.
             EXPECT_EQ(file.readAll().toStdString(),
                       "Lightwright ID\tChannel\tPosition\tUnit Number\tFixture Type\tPurpose\tDMX Universe/Address "
                       "Formatted\tAccessory\tMulticore\tMulticore Way\tSystem\tDevice Type\r\n"
                       "\t101\tTruss 1\t\t\tKey\t2/17\t\t\t\tA\t\n");
         }},
    {.name = "ExportPhotosWritesTheTickedPhotoIntoTheChosenFolder",
     .item = "ExportPhotos",
     .stored = twoPresetPhotos,
     .before =
         [](MenuBarRoads& t, windMain&, WindowCloser& closer) {
             // The folder is made beforehand, as the folder chooser is answered with one that
             // exists.
             QDir().mkpath(t.path("photos"));
             t.scripted().answerFile(t.path("photos"));
             closer.answer(QStringLiteral("Export Photos"), [](QWidget* dialog) {
                 // The kind of photo is chosen first, because that loads the preset photos into
                 // the list; only then is there a first row to tick. One of the two presets is
                 // ticked, and the single file expected names its type, its ID and the photo slot.
                 Tick(dialog, "radoPresets");
                 ClickCell(dialog, "listImages", 0, 0, true);
                 ClickButton(dialog, "pushExport");
             });
         },
     .windows = {"Export Photos", "Loading Preset Photos", "Exporting Preset Photos"},
     .prompts = {"Select Folder"},
     .after
     = [](MenuBarRoads& t,
          windMain&) { EXPECT_EQ(QDir(t.path("photos")).entryList(QDir::Files), QStringList{"Type_Colour_ID_1_Image_1.jpg"}); }},
    {.name = "ExportPhotosOpensTheExport", .item = "ExportPhotos", .windows = {"Export Photos"}},
    {.name = "PageSetupOpensThePageSetup", .item = "FilePageSetup", .windows = {"Page Setup"}},
    {.name = "PrintHasNoCommand", .item = "FilePrint"},
    {.name = "PreferencesOpensTheShowsPreferences", .item = "FilePreferences", .windows = {"Preferences"}},
    {.name = "AboutOpensTheAboutBoxWhichItsOKCloses",
     .item = "FileAbout",
     .before =
         [](MenuBarRoads&, windMain&, WindowCloser& closer) {
             closer.answer(QStringLiteral("About"), [](QWidget* about) {
                 ClickButton(about, "pushOK");
                 // Checked inside the answer, directly after the click, so it is the OK button
                 // that closed the box and not the closer.
                 EXPECT_FALSE(about->isVisible());
             });
         },
     .windows = {"About"}},

    // ---- Edit ----
    {.name = "UndoWithAnEmptyHistoryIsDisabled", .item = "EditUndo", .choosable = false},
    {.name = "RedoWithAnEmptyHistoryIsDisabled", .item = "EditRedo", .choosable = false},
    {.name = "ClearReconciliationStateIsOneUndoableStep",
     .item = "EditMenuClearReconciliationState",
     .before =
         [](MenuBarRoads& t, windMain& w, WindowCloser&) {
             // The preset starts with state 2, so the 0 found afterwards has to come from the
             // command.
             t.sql(w, "INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, "
                      "Reconcilliation_PresetState) VALUES ('P1', 0, 'Colour', '1', 2)");
         },
     .after =
         [](MenuBarRoads& t, windMain& w) {
             EXPECT_EQ(t.column(w, "SELECT Reconcilliation_PresetState FROM PresetData_PresetInfo"), QStringList{"0"});
             // The menu text names the step that Undo would take back, which shows that the
             // command went into the history.
             EXPECT_EQ(w.MenuAction(QStringLiteral("EditUndo"))->text(), QStringLiteral("Undo Clear Reconciliation State"));
         }},
    {.name = "UndoTakesBackTheLastStep",
     .item = "EditUndo",
     .before =
         [](MenuBarRoads& t, windMain& w, WindowCloser&) {
             t.sql(w, "INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, "
                      "Reconcilliation_PresetState) VALUES ('P1', 0, 'Colour', '1', 2)");
             // The undo row needs a step to take back, so the command is chosen through the menu
             // first. The state goes from 2 to 0 here and back to 2 with the undo.
             t.choose(w, "EditMenuClearReconciliationState");
         },
     .after =
         [](MenuBarRoads& t, windMain& w) {
             EXPECT_EQ(t.column(w, "SELECT Reconcilliation_PresetState FROM PresetData_PresetInfo"), QStringList{"2"});
             EXPECT_EQ(w.MenuAction(QStringLiteral("EditRedo"))->text(), QStringLiteral("Redo Clear Reconciliation State"));
         }},
    {.name = "RedoMakesTheUndoneStepAgain",
     .item = "EditRedo",
     .before =
         [](MenuBarRoads& t, windMain& w, WindowCloser&) {
             t.sql(w, "INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, "
                      "Reconcilliation_PresetState) VALUES ('P1', 0, 'Colour', '1', 2)");
             // The state runs 2, 0, 2 before the choice, and the redo makes it 0 again. Each step
             // goes through the menu, as the history is filled by commands and not by the plain
             // SQL above.
             t.choose(w, "EditMenuClearReconciliationState");
             t.choose(w, "EditUndo");
         },
     .after =
         [](MenuBarRoads& t, windMain& w) {
             EXPECT_EQ(t.column(w, "SELECT Reconcilliation_PresetState FROM PresetData_PresetInfo"), QStringList{"0"});
         }},
    {.name = "ShowHideChangedFieldFlagsTurnsTheMarkersOff",
     .item = "EditShowHideChangedFieldFlags",
     .after =
         [](MenuBarRoads&, windMain& w) {
             // The markers are on when the program starts, so choosing the entry once turns them
             // off.
             EXPECT_FALSE(modPreferences::pShowChangedFieldMarkers);
             // The text is brought up to date by a refresh of the menus, which normally happens
             // when a menu is opened. It then offers the opposite action.
             w.RefreshMenus();
             EXPECT_EQ(w.MenuAction(QStringLiteral("EditShowHideChangedFieldFlags"))->text(),
                       QStringLiteral("Show Changed Field Flags"));
         }},
    {.name = "ShowHideChangedFieldFlagsOnlyOnTheRigPage",
     .item = "EditShowHideChangedFieldFlags",
     .tab = kPresetDocumentationTab,
     .choosable = false},
    {.name = "ClearChangedFieldFlagsClearsEveryFixturesRecord",
     .item = "EditMenuClearChangedFieldFlags",
     .before =
         [](MenuBarRoads& t, windMain& w, WindowCloser&) {
             // Two fixtures with different fields marked, so that clearing just one fixture, or
             // just one field, would be noticed.
             t.sql(w, "INSERT INTO Fixtures (UUID, Channel, ChangedFields) VALUES ('F1', 1, 'Position'), ('F2', 2, "
                      "'Purpose')");
             t.scripted().answerDialog(Prompts::Button::Action);
         },
     .prompts = {"Are you sure you want to clear the changed field flags ? "},
     .after =
         [](MenuBarRoads& t, windMain& w) {
             // Two empty strings, not an empty list: the flags are gone and both fixtures are
             // still there. The command also leaves nothing to undo.
             EXPECT_EQ(t.column(w, "SELECT ChangedFields FROM Fixtures"), (QStringList{"", ""}));
             EXPECT_FALSE(CommandHistory::CanUndo());
         }},
    {.name = "ClearChangedFieldFlagsCancelledKeepsThem",
     .item = "EditMenuClearChangedFieldFlags",
     .before
     = [](MenuBarRoads& t, windMain& w,
          WindowCloser&) { t.sql(w, "INSERT INTO Fixtures (UUID, Channel, ChangedFields) VALUES ('F1', 1, 'Position')"); },
     .prompts = {"Are you sure you want to clear the changed field flags ? "},
     .after = [](MenuBarRoads& t,
                 windMain& w) { EXPECT_EQ(t.column(w, "SELECT ChangedFields FROM Fixtures"), QStringList{"Position"}); }},
    {.name = "ClearChangedFieldFlagsOnlyOnTheRigPage",
     .item = "EditMenuClearChangedFieldFlags",
     .tab = kCueListTab,
     .choosable = false},
    {.name = "SplitPresetWithoutASelectedPresetSaysSo",
     .item = "EditSplitPreset",
     .tab = kPresetDocumentationTab,
     .prompts = {"No preset selected to split."}},
    {.name = "SplitPresetOnlyOnThePresetPage", .item = "EditSplitPreset", .choosable = false},
    {.name = "ResizeImagesOfAllCuesResizesTheirPhotos",
     .item = "EditResizeImages",
     .tab = kCueListTab,
     .before =
         [](MenuBarRoads&, windMain& w, WindowCloser& closer) {
             // Only the photo record is saved, without a row in the cue list. A resize of all cues
             // therefore has to find its photos in the table and not among the rows shown on the
             // page.
             CCueList_CueInfo cue(w.ShowDB(), CCueList_CueInfo::kTableName);
             cue.SequenceID = QStringLiteral("1");
             cue.CueNumber = QStringLiteral("1");
             cue.Image1 = FwPicture::fromBytes(jpeg(400, 300));
             cue.Save();
             closer.answer(QStringLiteral("Resize Images"), [](QWidget* dialog) {
                 Tick(dialog, "radoAll");
                 QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pushOK")), Qt::LeftButton);
             });
             // The row expects the progress window as well, so the closer is told to wait for it.
             closer.waitFor(QStringLiteral("Image Resize"));
         },
     .windows = {"Resize Images", "Image Resize"},
     .after =
         [](MenuBarRoads&, windMain& w) {
             // The record's UUID is not known to the test, so it is looked up. The cue is then
             // loaded afresh, and its photo has the stored size: 400 x 300 scaled by 0.75 gives
             // 300 x 225.
             auto rs = w.ShowDB()->SQLSelect(QStringLiteral("SELECT UUID FROM CueList_CueInfo"));
             ASSERT_TRUE(rs && !rs->AfterLastRow());
             CCueList_CueInfo cue(rs->IdxField(1)->StringValue(), w.ShowDB(), CCueList_CueInfo::kTableName);
             EXPECT_EQ(sizeOf(cue.Image1.bytes()), QSize(300, 225));
         }},
    {.name = "SelectAllInTheFocusedFixtureGridSelectsEveryFixture",
     .item = "EditSelectAll",
     .stored = threeFixtures,
     .before = [](MenuBarRoads&, windMain& w, WindowCloser&) { clickRow(w, "listFixture", 1, kFixtureTypeColumn); },
     .after =
         [](MenuBarRoads&, windMain& w) {
             // One row was clicked in the preparation, so a selection of all three can only come
             // from the menu entry.
             EXPECT_EQ(selectedRows(listOf(w, "listFixture")), (QStringList{"F1", "F2", "F3"}));
         }},
    {.name = "DeselectAllInTheFocusedFixtureGridSelectsNone",
     .item = "EditDeselectAll",
     .stored = threeFixtures,
     .before = [](MenuBarRoads&, windMain& w, WindowCloser&) { clickRow(w, "listFixture", 1, kFixtureTypeColumn); },
     .after = [](MenuBarRoads&, windMain& w) { EXPECT_EQ(selectedRows(listOf(w, "listFixture")), QStringList()); }},
    {.name = "CopyOfAChannelCellCopiesItsValueFromTheEditField",
     .item = "EditCopy",
     .stored = threeFixtures,
     .before =
         [](MenuBarRoads&, windMain& w, WindowCloser&) {
             // The clipboard is shared by the whole application, and a text left from elsewhere
             // could pass for the copied one.
             QGuiApplication::clipboard()->clear();
             // Row index 1 is the fixture with channel 2, so "2" is what the clipboard has to
             // hold. The row selects no text itself before it copies.
             clickRow(w, "listFixture", 1, kChannelColumn);
         },
     .after = [](MenuBarRoads&, windMain&) { EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2")); }},
    {.name = "DeselectAllWithoutTheGridFocusedIsDisabled",
     .item = "EditDeselectAll",
     .stored = threeFixtures,
     .choosable = false},
    {.name = "SelectAllInAFocusedFieldSelectsItsText",
     .item = "EditSelectAll",
     .before = [](MenuBarRoads&, windMain& w, WindowCloser&) { ASSERT_TRUE(typeIntoFilter(w, "Truss")); },
     .after =
         [](MenuBarRoads&, windMain& w) {
             // The text was typed and not selected, so a selection covering the whole word is the
             // work of the entry.
             EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("combFilterItem"))->lineEdit()->selectedText(),
                       QStringLiteral("Truss"));
         }},
    {.name = "CutTakesTheFieldsSelectedText",
     .item = "EditCut",
     .before =
         [](MenuBarRoads& t, windMain& w, WindowCloser&) {
             ASSERT_TRUE(typeIntoFilter(w, "Truss"));
             // Cut needs a selection, and typing leaves none.
             t.choose(w, "EditSelectAll");
         },
     .after =
         [](MenuBarRoads&, windMain& w) {
             EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Truss"));
             // An empty and a null QString compare as equal, so the field may return either.
             EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("combFilterItem"))->lineEdit()->text(), QString());
         }},
    {.name = "CopyCopiesTheFieldsSelectedText",
     .item = "EditCopy",
     .before =
         [](MenuBarRoads& t, windMain& w, WindowCloser&) {
             ASSERT_TRUE(typeIntoFilter(w, "Boom"));
             t.choose(w, "EditSelectAll");
         },
     .after =
         [](MenuBarRoads&, windMain& w) {
             EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Boom"));
             // The counterpart to the cut: the clipboard has the word, and the field keeps it.
             EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("combFilterItem"))->lineEdit()->text(), QStringLiteral("Boom"));
         }},
    {.name = "PastePutsTheCopiedTextIntoTheField",
     .item = "EditPaste",
     .before =
         [](MenuBarRoads&, windMain& w, WindowCloser&) {
             QGuiApplication::clipboard()->setText(QStringLiteral("Pipe"));
             // Nothing is typed; the call only puts the focus into the empty field, so that Paste
             // has a target.
             ASSERT_TRUE(typeIntoFilter(w, ""));
         },
     .after =
         [](MenuBarRoads&, windMain& w) {
             EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("combFilterItem"))->lineEdit()->text(), QStringLiteral("Pipe"));
         }},
    {.name = "DeleteRemovesTheFieldsSelectedText",
     .item = "EditClear",
     .before =
         [](MenuBarRoads& t, windMain& w, WindowCloser&) {
             // A known text is put on the clipboard first. Finding it unchanged afterwards shows
             // that Delete, unlike Cut, leaves the clipboard alone.
             QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
             ASSERT_TRUE(typeIntoFilter(w, "Truss"));
             t.choose(w, "EditSelectAll");
         },
     .after =
         [](MenuBarRoads&, windMain& w) {
             EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("combFilterItem"))->lineEdit()->text(), QString());
             EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
         }},
    {.name = "ResizeTheCurrentlyViewedCuePhoto",
     .item = "EditResizeImages",
     .tab = kCueListTab,
     .stored = twoCuePhotos,
     .before =
         [](MenuBarRoads&, windMain& w, WindowCloser& closer) {
             // The second cue is brought into view, and the dialog is confirmed with the choice it
             // opens with. Just the second photo changes, so the sizes come out as 400 x 300 and
             // then 300 x 225.
             clickRow(w, "listCueList", 1);
             closer.answer(QStringLiteral("Resize Images"), [](QWidget* dialog) { ClickButton(dialog, "pushOK"); });
         },
     // The one photo is done before the progress window would show.
     .windows = {"Resize Images"},
     .after =
         [](MenuBarRoads&, windMain& w) {
             EXPECT_EQ(photoSizes(w, "CueList_CueInfo", "CueNumber"), (QList<QSize>{QSize(400, 300), QSize(300, 225)}));
         }},
    {.name = "ResizeTheSelectedCuesPhotos",
     .item = "EditResizeImages",
     .tab = kCueListTab,
     .stored = twoCuePhotos,
     .before =
         [](MenuBarRoads&, windMain& w, WindowCloser& closer) {
             // The first cue this time, with the selected rows chosen in the dialog, so the
             // expected sizes are the other way round from those of the currently viewed cue.
             clickRow(w, "listCueList", 0);
             closer.answer(QStringLiteral("Resize Images"), [](QWidget* dialog) {
                 Tick(dialog, "radoSelected");
                 ClickButton(dialog, "pushOK");
             });
             closer.waitFor(QStringLiteral("Image Resize"));
         },
     .windows = {"Resize Images", "Image Resize"},
     .after =
         [](MenuBarRoads&, windMain& w) {
             EXPECT_EQ(photoSizes(w, "CueList_CueInfo", "CueNumber"), (QList<QSize>{QSize(300, 225), QSize(400, 300)}));
             // A resize of selected cues can be undone, in contrast to the resize of all presets.
             EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Resize cue images"));
         }},
    {.name = "ResizeTheSelectedPresetsPhotos",
     .item = "EditResizeImages",
     .tab = kPresetDocumentationTab,
     .stored = twoPresetPhotos,
     .before =
         [](MenuBarRoads&, windMain& w, WindowCloser& closer) {
             // Picks the second preset, so the first photo has to keep its 400 x 300. Had the
             // command ignored the selection, both would come back smaller.
             clickRow(w, "listPresets", 1);
             closer.answer(QStringLiteral("Resize Images"), [](QWidget* dialog) {
                 Tick(dialog, "radoSelected");
                 ClickButton(dialog, "pushOK");
             });
             closer.waitFor(QStringLiteral("Image Resize"));
         },
     .windows = {"Resize Images", "Image Resize"},
     .after =
         [](MenuBarRoads&, windMain& w) {
             EXPECT_EQ(photoSizes(w, "PresetData_PresetInfo", "PresetID"), (QList<QSize>{QSize(400, 300), QSize(300, 225)}));
         }},
    {.name = "ResizeAllPresetPhotosWarnsAndMarksTheShowChanged",
     .item = "EditResizeImages",
     .tab = kPresetDocumentationTab,
     .stored = twoPresetPhotos,
     .before =
         [](MenuBarRoads&, windMain& w, WindowCloser& closer) {
             // The mark is cleared first, so that the mark found afterwards comes from the resize.
             // The warning needs no queued answer: it only informs, and the resize goes on after
             // it.
             w.SetContentsChanged(false);
             closer.answer(QStringLiteral("Resize Images"), [](QWidget* dialog) {
                 Tick(dialog, "radoAll");
                 ClickButton(dialog, "pushOK");
             });
             closer.waitFor(QStringLiteral("Image Resize"));
         },
     .windows = {"Resize Images", "Image Resize"},
     .prompts = {"It will not be possible to undo a resize of all Preset photos. Ensure you have a backup of the show "
                 "document first."},
     .after =
         [](MenuBarRoads&, windMain& w) {
             EXPECT_EQ(photoSizes(w, "PresetData_PresetInfo", "PresetID"), (QList<QSize>{QSize(300, 225), QSize(300, 225)}));
             EXPECT_TRUE(w.ContentsChanged());
             // Matches the warning's text: the resize leaves no step in the history, and the
             // changed mark is the only trace that the show has to be saved.
             EXPECT_FALSE(CommandHistory::CanUndo());
         }},
    {.name = "ResizeImagesOfPresetsOpensItsChoice",
     .item = "EditResizeImages",
     .tab = kPresetDocumentationTab,
     .windows = {"Resize Images"}},
    {.name = "ResizeImagesNotOnTheRigPage", .item = "EditResizeImages", .choosable = false},
    {.name = "AddFixturesOpensTheAddWindow", .item = "EditAddFixtures", .windows = {"Add Fixtures"}},
    {.name = "AddFixturesOnlyOnTheRigPage", .item = "EditAddFixtures", .tab = kCueListTab, .choosable = false},
    {.name = "LocationRotationOpensItsDialog", .item = "EditLocation_Rotation", .windows = {"Modify Location"}},
    {.name = "LocationRotationOnlyOnTheRigPage",
     .item = "EditLocation_Rotation",
     .tab = kPresetDocumentationTab,
     .choosable = false},
    {.name = "SelectAllOnAPageWithoutAListChangesNothing", .item = "EditSelectAll", .tab = kWheelLoadsTab},

    // ---- Show, Setup, Manage ----
    {.name = "ProductionOpensTheProductionInformation", .item = "ShowProduction", .windows = {"Production Information"}},
    {.name = "CameraOpensTheCameraSetup", .item = "SetupCamera", .windows = {"Camera Setup"}},
    {.name = "CameraScriptTriggerOffersTheLoadedScripts",
     .item = "SetupCamera",
     .before =
         [](MenuBarRoads& t, windMain&, WindowCloser& closer) {
             // The folder, the script and the loading of the scripts come before the choice,
             // because the dialog offers the scripts the program has already loaded.
             QDir().mkpath(t.program().ScriptsFolder());
             TestFiles::Write(t.program().ScriptsFolder() + QStringLiteral("/Snap.lua"), "MessageDialog('snap')");
             t.program().LoadScripts();
             closer.answer(QStringLiteral("Camera Setup"), [](QWidget* dialog) {
                 // The connection is chosen first and the script after it, as the script belongs
                 // to this kind of connection. The script popup has to hold exactly the one file
                 // written above.
                 ChoosePopupEntry(dialog, "popmCameraConnection", modCameraControl::kCONNECTION_SCRIPT_TRIGGER);
                 EXPECT_EQ(PopupEntries(dialog, "popmScript"), QStringList{"Snap.lua"});
                 ChoosePopupEntry(dialog, "popmScript", QStringLiteral("Snap.lua"));
                 ClickButton(dialog, "pushOK");
             });
         },
     .windows = {"Camera Setup"},
     .after =
         [](MenuBarRoads&, windMain&) {
             // OK has to bring both choices out of the dialog: the connection type in the camera
             // module and the script's file name in the preferences.
             EXPECT_EQ(modCameraControl::GetConnectionType(), modCameraControl::kCONNECTION_SCRIPT_TRIGGER);
             EXPECT_EQ(modPreferences::pCameraTriggerScript, QStringLiteral("Snap.lua"));
         }},
    {.name = "ImageWatchFolderOpensItsWindow", .item = "SetupImageWatchFolder", .windows = {"Image Watch Folder"}},
    {.name = "MSCOpensItsSetup", .item = "SetupMSC", .windows = {"Configure MIDI Show Control"}},
    {.name = "OSCOpensItsSetup", .item = "SetupOSC", .windows = {"OSC Setup"}},
    {.name = "FixtureProfileLibraryOpensTheLibrary", .item = "ManageFixtureProfileLibrary", .windows = {"Fixture Profiles"}},
    {.name = "PositionsOpensTheirList", .item = "ManagePositions", .windows = {"Positions"}},
    {.name = "SystemsOpensTheirList", .item = "ManageSystems", .windows = {"Systems"}},
    {.name = "UniversesOpensTheirList", .item = "ManageUniverses", .windows = {"Universes"}},
    {.name = "FixtureTypesOpensTheirList", .item = "ManageFixtureTypes", .windows = {"Manage Fixture Types"}},
    {.name = "ConsoleDataDeletesTheTickedCueListOnceConfirmed",
     .item = "ManageConsoleData",
     .before =
         [](MenuBarRoads& t, windMain& w, WindowCloser& closer) {
             // Two cues of the same sequence make one line in the dialog, cue list A. Ticking that
             // line has to remove both.
             t.sql(w, "INSERT INTO CueList (SequenceID, CueNumber, SequenceIndex) VALUES ('A', '1', 1), ('A', '2', 1)");
             t.scripted().answerDialog(Prompts::Button::Action);
             closer.answer(QStringLiteral("Manage Console Data"), [](QWidget* dialog) {
                 ClickCell(dialog, "listData", 0, kDeleteColumn, true);
                 ClickButton(dialog, "pushOK");
             });
         },
     .windows = {"Manage Console Data", "Deleting Data", "Updating Console Data Views..."},
     .prompts = {"Are you sure you want to Delete the Cue List\nA ?"},
     .after = [](MenuBarRoads& t, windMain& w) { EXPECT_EQ(t.column(w, "SELECT CueNumber FROM CueList"), QStringList()); }},
    {.name = "ConsoleDataDeletesTheTickedCueDataAndPresetData",
     .item = "ManageConsoleData",
     .before =
         [](MenuBarRoads& t, windMain& w, WindowCloser& closer) {
             t.sql(w, "INSERT INTO CueData (SequenceID, CueNumber, SequenceIndex) VALUES ('B', '1', 1)");
             t.sql(w, "INSERT INTO PresetData (PresetType) VALUES ('Colour')");
             t.scripted().answerDialog(Prompts::Button::Action);
             // One answer for each question, since the two ticked lines are confirmed separately.
             // The questions come in the order of the lines.
             t.scripted().answerDialog(Prompts::Button::Action);
             // The list: Cue Data B, then Preset Data Colour.
             closer.answer(QStringLiteral("Manage Console Data"), [](QWidget* dialog) {
                 ClickCell(dialog, "listData", 0, kDeleteColumn, true);
                 ClickCell(dialog, "listData", 1, kDeleteColumn, true);
                 ClickButton(dialog, "pushOK");
             });
         },
     .windows = {"Manage Console Data", "Deleting Data", "Deleting Data", "Updating Console Data Views..."},
     .prompts
     = {"Are you sure you want to Delete the Cue Data\nB ?", "Are you sure you want to Delete the Preset Data\nColour ?"},
     .after =
         [](MenuBarRoads& t, windMain& w) {
             // A count always gives one row, so "0" also shows that the table itself is still
             // there and can be read.
             EXPECT_EQ(t.column(w, "SELECT COUNT(*) FROM CueData"), QStringList{"0"});
             EXPECT_EQ(t.column(w, "SELECT COUNT(*) FROM PresetData"), QStringList{"0"});
         }},
    {.name = "ConsoleDataCancelKeepsTheTickedCueList",
     .item = "ManageConsoleData",
     .before =
         [](MenuBarRoads& t, windMain& w, WindowCloser& closer) {
             t.sql(w, "INSERT INTO CueList (SequenceID, CueNumber, SequenceIndex) VALUES ('A', '1', 1)");
             closer.answer(QStringLiteral("Manage Console Data"), [](QWidget* dialog) {
                 // The same tick as in the deleting rows, but this row expects no question. The
                 // confirmation therefore belongs to OK and not to the tick, and Cancel leaves
                 // without asking.
                 ClickCell(dialog, "listData", 0, kDeleteColumn, true);
                 ClickButton(dialog, "pushCancel");
             });
         },
     .windows = {"Manage Console Data"},
     .after = [](MenuBarRoads& t, windMain& w) { EXPECT_EQ(t.column(w, "SELECT CueNumber FROM CueList"), QStringList{"1"}); }},
    {.name = "ConsoleDataRangeTypedIntoTheListIsStored",
     .item = "ManageConsoleData",
     .before =
         [](MenuBarRoads& t, windMain& w, WindowCloser& closer) {
             t.sql(w, "INSERT INTO CueList (SequenceID, CueNumber, SequenceIndex) VALUES ('A', '1', 1)");
             closer.answer(QStringLiteral("Manage Console Data"), [](QWidget* dialog) {
                 // The rig check is ticked before its range is typed, so the line takes part in
                 // the check when OK stores it.
                 ClickCell(dialog, "listData", 0, kRigCheckColumn, true);
                 auto* box = dialog->findChild<FwListBox*>(QStringLiteral("listData"));
                 QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, CellPoint(*box, 0, kFromCueColumn));
                 // The edit field is looked for only after the double click, which is what brings
                 // it up. It has to be visible as well, as the keys are meant for a field the user
                 // can see.
                 QLineEdit* field = box->findChild<QLineEdit*>();
                 ASSERT_TRUE(field && field->isVisible());
                 QTest::keyClicks(field, QStringLiteral("5"));
                 // Return finishes the edit, so the typed 5 is in the list before OK reads it.
                 QTest::keyClick(field, Qt::Key_Return);
                 ClickButton(dialog, "pushOK");
             });
         },
     .windows = {"Manage Console Data"},
     .after =
         [](MenuBarRoads& t, windMain& w) {
             // Only the start of the range was typed, so the end is stored as 0. The query filters
             // on both values and returns the sequence they were stored for.
             EXPECT_EQ(t.column(w, "SELECT SequenceID FROM RigCheck WHERE FromCue = 5 AND ToCue = 0"), QStringList{"A"});
         }},
    {.name = "ReferenceImagesIsNeverEnabled", .item = "ManageReferenceImages", .choosable = false},

    // ---- Console, Reports, Utilities, Help ----
    {.name = "MA2TerminalOpensTheTerminal", .item = "ConsoleMA2Terminal", .windows = {"grandMA2 Telnet Terminal"}},
    {.name = "EOSOpensTheConsoleWindow", .item = "ConsoleEOS", .windows = {"EOS Console"}},
    {.name = "ManageReportTemplatesOpensTheManager", .item = "ReportsManageTemplates", .windows = {"Manage Reports"}},
    {.name = "RefreshReportListListsTheShowsTemplates",
     .item = "ReportsRefreshReportList",
     .before = [](MenuBarRoads& t, windMain& w,
                  WindowCloser&) { t.sql(w, "INSERT INTO ReportTemplates (Template_Name, UUID) VALUES ('Focus Sheet', 'R1')"); },
     .after = [](MenuBarRoads&,
                 windMain& w) { EXPECT_TRUE(PopupEntries(&w, "popmReport").contains(QStringLiteral("Show - Focus Sheet"))); }},
    {.name = "MA2TerminalChosenAgainBringsUpTheSameWindow",
     .item = "ConsoleMA2Terminal",
     .before = [](MenuBarRoads& t, windMain& w, WindowCloser&) { t.choose(w, "ConsoleMA2Terminal"); },
     .after =
         [](MenuBarRoads&, windMain&) {
             // Counts the visible windows with the title, each match adding 1. The row also
             // expects no window title from the second choice: the terminal opened in the
             // preparation was forgotten, and no new one may come up.
             int terminals = 0;
             for (QWidget* window : QApplication::topLevelWidgets())
                 terminals += window->isVisible() && window->windowTitle() == QLatin1String("grandMA2 Telnet Terminal");
             EXPECT_EQ(terminals, 1);
         }},
    {.name = "RigDataCountingOpensTheCount", .item = "UtilitiesRigDataCounting", .windows = {"Equipment Count"}},
    {.name = "DIPSwitchCalculatorOpensTheCalculator",
     .item = "UtilitiesDIPSwitchCalculator",
     .windows = {"DIP Switch Calculator"}},
    {.name = "OnlineUserGuideOpensTheGuideInTheBrowser",
     .item = "HelpMenuItem1",
     .after = [](MenuBarRoads& t,
                 windMain&) { EXPECT_EQ(t.urls, QStringList{"https://help.kelm.com/manuals/kelm/orv/14/en/topic/orvane"}); }},
    {.name = "CheckForUpdatesSaysWhatItFound",
     .item = "HelpMenuHelpCheckForUpdates",
     .prompts = {"Unable to connect to the Orvane website."}},
};

// Names each test after its row instead of its index, so that a single entry can be picked with a
// filter and keeps its name when rows are added or moved.
INSTANTIATE_TEST_SUITE_P(Program, MenuBarRoads, ::testing::ValuesIn(kItems),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
