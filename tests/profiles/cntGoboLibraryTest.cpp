/*
 * Drives the gobo library pane inside its wheel load view and compares popups, list, notice, entry
 * window and undo with a library database. A test puts rows into the database, calls InitView to
 * fill the pane, and then acts as a user would, by clicks, keys or named actions. Choosing a
 * catalogue refills the categories and the list, which category and search narrow further. Rows
 * changed straight in the database are picked up by a refresh. Deletes go through the command
 * history, which is program-wide and therefore cleared around each test.
 */
#include "LibraryTestSupport.h"

#include "commands/CommandHistory.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "common/strings/modCopyrightNotices.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/runtime/DebugLog.h"
#include "platform/widgets/DragData.h"
#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "profiles/gobos/cntGoboLibrary.h"
#include "profiles/wheelloads/cntWheelLoad.h"
#include "profiles/gobos/windGoboEntry.h"
#include "support/CaptionFit.h"
#include "support/PictureChecks.h"

#include <QToolButton>
#include <QApplication>
#include <QBuffer>
#include <QPointer>
#include <QPushButton>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

namespace {

QByteArray Jpeg(int width, int height) { return SolidJpeg(Qt::darkGreen, QSize(width, height)); }

// The pane inside a wheel load view of a registered show, over the fixture's library.
struct GoboLibraryPane : LibraryExchangeFixture, IWheelLoadDocument {
    // The pane reference points into the view, so the view has to be declared first.
    cntWheelLoad view;
    cntGoboLibrary& pane = *view.viewGoboLibrary();
    // Errors the command history presents land here; tests expect it empty unless they provoke
    // one.
    QStringList shownErrors;

    void SetUp() override
    {
        // The base goes first because it provides the library. The rest binds this fixture to
        // program-wide state: it becomes the current document, and its list receives the errors.
        LibraryExchangeFixture::SetUp();
        IWheelLoadDocument::SetCurrent(this);
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter([this](const QString& text) { shownErrors << text; });
    }
    void TearDown() override
    {
        // The history goes first, so no command left by a test can run in the next. The presenter
        // must be dropped because it captures this fixture, which is about to go.
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter({});
        IWheelLoadDocument::SetCurrent(nullptr);
        LibraryExchangeFixture::TearDown();
    }
    // The interface is const but hands out a view that can be changed, hence the cast.
    cntWheelLoad* viewWheelLoad() const override { return const_cast<cntWheelLoad*>(&view); }
    void UpdateGoboInShowDB(const QString&, const QString&) override {}

    QStringList popup(QComboBox* box) const
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    // The listed titles, sorted (the query asks for no order).
    QStringList listed() const
    {
        QStringList out;
        for (int64_t r = 0; r < pane.listLibrary->ListCount(); ++r)
            out << pane.listLibrary->Cell(r, 2);
        out.sort();
        return out;
    }
    void chooseCategory(const QString& text)
    {
        // findText gives the first match, so with two rows called "None" this can only choose the
        // one for gobos without a category.
        const int i = pane.popmCatagory->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        pane.popmCatagory->setCurrentIndex(i);
    }
    int64_t rowOf(const QString& title) const
    {
        for (int64_t r = 0; r < pane.listLibrary->ListCount(); ++r)
            if (pane.listLibrary->Cell(r, 2) == title)
                return r;
        // Also the result for a gobo that is in the library but hidden by the chosen catalogue,
        // category or search, since only listed rows are looked at.
        return -1;
    }
};

TEST_F(GoboLibraryPane, CategoriesWithTheNoCategoryRowFirst)
{
    addLibraryGobo({"Empty cat", "A", {"1"}, 1, ""});
    addLibraryGobo({"Null cat", "A", {"2"}, 1, ""});
    // Gobos with an empty category and with a NULL one have to fall under the same row of the
    // popup.
    ASSERT_TRUE(library->SQLExecute("UPDATE GoboLib SET Catagory = NULL WHERE Title = 'Null cat'"));
    addLibraryGobo({"Broken", "A", {"3"}, 1, "Breakup"});
    addLibraryGobo({"Named None", "A", {"4"}, 1, "None"});
    addLibraryGobo({"Other maker", "B", {"5"}, 1, ""});

    pane.InitView();
    EXPECT_EQ(popup(pane.popmLibrary), (QStringList{"A", "B"}));
    EXPECT_EQ(pane.popmLibrary->currentText(), "A");
    // The first "None" stands for gobos without a category; the last is the real category of
    // "Named None".
    EXPECT_EQ(popup(pane.popmCatagory), (QStringList{"None", "Breakup", "None"}));
    EXPECT_EQ(pane.popmCatagory->currentIndex(), 0);
    EXPECT_EQ(listed(), (QStringList{"Empty cat", "Null cat"}));

    chooseCategory("Breakup");
    EXPECT_EQ(listed(), QStringList{"Broken"});
    // A real category named "None" is a category like any other.
    pane.popmCatagory->setCurrentIndex(2);
    EXPECT_EQ(listed(), QStringList{"Named None"});

    // "All" lists every library's gobos of the category.
    pane.popmCatagory->setCurrentIndex(0);
    // This adds the row and selects it, which refills the rest of the pane. The category popup is
    // then empty, and the list holds the gobos without a category from both A and B, so "Broken"
    // and "Named None" stay out.
    pane.AddManufacturerToLibraryListPopup("All");
    EXPECT_EQ(popup(pane.popmLibrary).last(), "All");
    EXPECT_EQ(pane.popmLibrary->currentText(), "All");
    EXPECT_TRUE(pane.popmCatagory->count() == 0);
    EXPECT_EQ(listed(), (QStringList{"Empty cat", "Null cat", "Other maker"}));
    EXPECT_TRUE(CaptionsFit(&pane));
}

TEST_F(GoboLibraryPane, AnEmptyLibraryKeepsTheInitialNotice)
{
    const QString initial = pane.lablCopyright->text();
    // The first label is more than the plain Martin notice, which a line break follows here. It is
    // compared whole below to show that InitView on an empty library leaves it alone.
    EXPECT_TRUE(initial.startsWith(modCopyrightNotices::kCopyright_Martin_Gobo_Library() + "\r\n"));
    pane.InitView();
    EXPECT_EQ(pane.popmLibrary->count(), 0);
    EXPECT_EQ(pane.popmCatagory->count(), 0);
    EXPECT_EQ(pane.listLibrary->ListCount(), 0);
    EXPECT_EQ(pane.lablCopyright->text(), initial);
}

// The entry window's Add puts the gobo's catalogue ("Rosco", category
// "Breakup") into the pane's popup; a catalogue that becomes the selected one
// rebuilds the categories, the notice and the list, also in a popup that had
// no row before.
TEST_F(GoboLibraryPane, AddingAGoboSelectsItsCatalogueAndShowsItsCategoryAndNotice)
{
    struct Case {
        const char* what;
        std::vector<Gobo> stored;
        QStringList catalogues;
        QStringList listed;
    };
    // The rows differ in what is selected before the add: nothing, Apollo alone, Apollo with Rosco
    // listed, and Rosco itself. Where Apollo was selected, the add has to move the selection;
    // where Rosco was, the popup stays as it is and the list must still gain "Dots".
    const Case cases[] = {
        {"the first gobo of an empty library", {}, {"Rosco"}, {"Dots"}},
        {"a new catalogue beside another", {{"Other", "Apollo", {"1"}, 1}}, {"Apollo", "Rosco"}, {"Dots"}},
        {"a listed catalogue not selected",
         {{"Other", "Apollo", {"1"}, 1}, {"Old", "Rosco", {"2"}, 1, "Breakup"}},
         {"Apollo", "Rosco"},
         {"Dots", "Old"}},
        {"the selected catalogue", {{"Old", "Rosco", {"2"}, 1, "Breakup"}}, {"Rosco"}, {"Dots", "Old"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pane outlives each case, so the library is emptied and InitView run again to start
        // from the case's own rows.
        ASSERT_TRUE(library->SQLExecute("DELETE FROM GoboLib"));
        for (const Gobo& g : c.stored)
            addLibraryGobo(g);
        view.InitView();

        view.UserActionDispatch("Add Gobo");
        QPointer<windGoboEntry> entry;
        // The action hands back no window, so it is looked for among the top-level ones. The
        // guarded pointer turns null once that window is deleted, which the check after closing
        // relies on.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<windGoboEntry*>(w); e && e->isVisible())
                entry = e;
        ASSERT_TRUE(entry);
        QTest::keyClicks(entry->editTitle, "Dots");
        QTest::keyClicks(entry->cmboManufacturer->lineEdit(), "Rosco");
        QTest::keyClicks(entry->editCatagory, "Breakup");
        QTest::mouseClick(entry->pushDone, Qt::LeftButton);
        // The closed window is deleted by a posted event, which is sent by hand because no event
        // loop runs here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(entry.isNull());

        EXPECT_EQ(popup(pane.popmLibrary), c.catalogues);
        EXPECT_EQ(pane.popmLibrary->currentText().toStdString(), "Rosco");
        EXPECT_EQ(popup(pane.popmCatagory), QStringList{"Breakup"});
        EXPECT_EQ(pane.popmCatagory->currentText().toStdString(), "Breakup");
        EXPECT_EQ(listed(), c.listed);
        EXPECT_EQ(pane.lablCopyright->text().toStdString(), modCopyrightNotices::kCopyright_Rosco_Gobo_Library().toStdString());
    }
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

TEST_F(GoboLibraryPane, TheListHasABorderAndResizableColumnsAndTheSearchButtonItsPicture)
{
    EXPECT_TRUE(pane.listLibrary->HasBorder());
    EXPECT_EQ(pane.listLibrary->GridLinesHorizontal(), FwListBox::GridThinDotted);
    EXPECT_EQ(pane.listLibrary->GridLinesVertical(), FwListBox::GridThinSolid);
    EXPECT_TRUE(pane.listLibrary->ColumnsResizable());
    EXPECT_FALSE(pane.bevlSearch->icon().pixmap(16, 16).isNull());
    EXPECT_EQ(pane.bevlSearch->size(), QSize(22, 22));
}

TEST_F(GoboLibraryPane, AListShorterThanThePaneIsPaintedBelowItsLastRow)
{
    // No gobo was added, so the rows painted are all ones that the list does not have.
    pane.InitView();
    pane.resize(483, 733);
    // The list paints the backgrounds of rows it does not have; the thumbnail hook must
    // not ask those for their pictures.
    EXPECT_NO_THROW(pane.listLibrary->grab());
}

TEST_F(GoboLibraryPane, TheNoticeFollowsTheLibrary)
{
    struct Notice {
        const char* library;
        QString notice;
    };
    const Notice notices[] = {
        {"Rosco", modCopyrightNotices::kCopyright_Rosco_Gobo_Library()},
        {"DHA", modCopyrightNotices::kCopyright_Rosco_Gobo_Library()},
        {"Martin", modCopyrightNotices::kCopyright_Martin_Gobo_Library()},
        {"Vari-Lite", modCopyrightNotices::kCopyright_Varilite_Gobo_Library()},
        {"Robe", QString::fromUtf8("\u00a9 ROBE Lighting s. r. o. All Rights Reserved.")},
        {"Unknown Maker", "Images are Copyright of respective manfacturer."},
    };
    for (const Notice& n : notices)
        addLibraryGobo({QString("G ") + n.library, n.library, {"1"}, 1});
    pane.InitView();
    for (const Notice& n : notices) {
        pane.AddManufacturerToLibraryListPopup(n.library);
        EXPECT_EQ(pane.lablCopyright->text(), n.notice) << n.library;
        EXPECT_EQ(listed(), QStringList{QString("G ") + n.library});
    }
}

TEST_F(GoboLibraryPane, SearchRunsOnReturnOrTheSearchButtonOnly)
{
    // "12" is in the reference of "Leaves" and in the title of "Stars 12", so the result shows
    // which of the two a number searches.
    addLibraryGobo({"Leaves", "A", {"R-1234"}, 1});
    addLibraryGobo({"O'Neil Dots", "A", {"R-99"}, 1});
    addLibraryGobo({"Stars 12", "A", {"R-5"}, 1});
    pane.InitView();
    ASSERT_EQ(listed().size(), 3);

    QTest::keyClicks(pane.editSearch, "12");
    EXPECT_EQ(listed().size(), 3); // typing alone changes nothing
    QTest::keyClick(pane.editSearch, Qt::Key_Tab);
    EXPECT_EQ(listed().size(), 3);
    QTest::keyClick(pane.editSearch, Qt::Key_Return);
    EXPECT_EQ(listed(), QStringList{"Leaves"}); // digits search the first reference

    // Case does not matter in a title search, and the apostrophe has to reach the query as part of
    // the text, not end a string in it.
    pane.editSearch->setText("o'neil");
    QTest::keyClick(pane.editSearch, Qt::Key_Return);
    EXPECT_EQ(listed(), QStringList{"O'Neil Dots"});

    // The search button filters exactly as Return does.
    pane.editSearch->setText("Stars");
    QTest::mouseClick(pane.bevlSearch, Qt::LeftButton);
    EXPECT_EQ(listed(), QStringList{"Stars 12"});
}

TEST_F(GoboLibraryPane, RowsCarryTheUUIDThumbnailAndDragOneGoboItem)
{
    addLibraryGobo({"Pictured", "A", {"1"}, 1, "", Jpeg(400, 200)});
    // Starts as a JPEG does but cannot be decoded: the row is listed all the same, with a null
    // thumbnail and nothing in the log.
    addLibraryGobo({"Unreadable", "A", {"2"}, 1, "", QByteArray("\xff\xd8 not a picture")});
    // A large stored picture is a picture all the same.
    addLibraryGobo({"Large", "A", {"3"}, 1, "", Jpeg(400, 200) + QByteArray(17 * 1024 * 1024, '\0')});
    DebugLog::Capture log;
    pane.InitView();
    const int64_t pictured = rowOf("Pictured");
    const int64_t unreadable = rowOf("Unreadable");
    ASSERT_GE(pictured, 0);
    ASSERT_GE(unreadable, 0);
    // Column 0 is the UUID, which the fixture makes from title and table name; 1 carries the
    // thumbnail as its tag, 2 is the title, 3 the maker and 4 the first reference.
    EXPECT_EQ(pane.listLibrary->Cell(pictured, 0), "Pictured-GoboLib");
    EXPECT_EQ(pane.listLibrary->Cell(pictured, 3), "A");
    EXPECT_EQ(pane.listLibrary->Cell(pictured, 4), "1");
    EXPECT_EQ(pane.listLibrary->CellTag(pictured, 1).value<QImage>().size(), QSize(50, 50));
    EXPECT_TRUE(pane.listLibrary->CellTag(unreadable, 1).value<QImage>().isNull());
    EXPECT_EQ(pane.listLibrary->CellTag(rowOf("Large"), 1).value<QImage>().size(), QSize(50, 50));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("|").toStdString();

    std::unique_ptr<QMimeData> drag(pane.GoboDragData(pictured));
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->formats(), QStringList{DragData::kGoboMimeType});
    EXPECT_EQ(DragData::GoboUUID(drag.get()), "Pictured-GoboLib");
    // The drag carries the gobo's own format alone, so a target that takes text, pictures or files
    // finds nothing to accept.
    EXPECT_FALSE(drag->hasText() || drag->hasImage() || drag->hasUrls());
    EXPECT_EQ(pane.GoboDragData(-1), nullptr);
}

TEST_F(GoboLibraryPane, ARefreshShowsAPictureChangedInTheLibraryFile)
{
    auto jpegOf = [](QColor colour) {
        QImage picture(60, 60, QImage::Format_RGB32);
        picture.fill(colour);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPG");
        return jpeg;
    };
    addLibraryGobo({"Changing", "A", {"1"}, 1, "", jpegOf(Qt::black)});
    pane.InitView();
    // The middle of the 50 by 50 thumbnail. JPEG does not keep colours exactly, so the checks use
    // limits: red below 40 for black, above 200 for red.
    auto shownRed = [this] { return qRed(pane.listLibrary->CellTag(0, 1).value<QImage>().pixel(25, 25)); };
    EXPECT_LT(shownRed(), 40);
    // Written by another show window, or another program: the time stamp stays as it was.
    auto update = library->Prepare("UPDATE GoboLib SET Image = ?");
    ASSERT_TRUE(update->SQLExecute({jpegOf(Qt::red)}));
    // UUID and time stamp are unchanged, so a thumbnail kept under them would still be black; the
    // refresh has to notice the new picture itself.
    pane.UserActionDispatch("Command UpdateLibrayList");
    EXPECT_GT(shownRed(), 200);
}

TEST_F(GoboLibraryPane, AddAndEditOpenTheEntryWindow)
{
    addLibraryGobo({"First", "A", {"1"}, 1});
    addLibraryGobo({"Second", "A", {"2"}, 1});
    view.InitView(); // fills the pane
    EXPECT_EQ(listed(), (QStringList{"First", "Second"}));
    // Visible windows alone count, because a closed one stays among the top-level widgets until
    // its deletion is delivered; the second check for a single window depends on this.
    auto openWindows = [] {
        QList<windGoboEntry*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<windGoboEntry*>(w); e && e->isVisible())
                out << e;
        return out;
    };
    pane.UserActionDispatch("Edit Gobo"); // nothing selected
    EXPECT_TRUE(openWindows().isEmpty());
    pane.listLibrary->ListIndex(rowOf("Second"));
    pane.UserActionDispatch("Edit Gobo");
    ASSERT_EQ(openWindows().size(), 1);
    EXPECT_EQ(openWindows()[0]->editTitle->text(), "Second");
    EXPECT_EQ(openWindows()[0]->pushDone->text(), "Update");
    openWindows()[0]->close();
    // Small letters work as well as "Add Gobo" does, so action names are matched without regard to
    // case.
    view.UserActionDispatch("add gobo"); // the wheel load view hands it on
    ASSERT_EQ(openWindows().size(), 1);
    EXPECT_EQ(openWindows()[0]->pushDone->text(), "Add");
    openWindows()[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(GoboLibraryPane, DeleteAsksAndUndoBringsTheSameGoboBack)
{
    addLibraryGobo({"Keep", "A", {"1"}, 1});
    addLibraryGobo({"Doomed", "A", {"2"}, 1, "", Jpeg(20, 20)});
    // The rowid tells a row that was kept from one that was inserted anew.
    const QString rowid = "SELECT rowid FROM GoboLib WHERE UUID = 'Doomed-GoboLib'";
    const QString firstRowID = value(*library, rowid);
    pane.InitView();
    ScopedPrompts scoped(prompts);

    pane.UserActionDispatch("Delete Gobo"); // nothing selected: nothing asked
    EXPECT_TRUE(prompts.shown().isEmpty());

    pane.listLibrary->ListIndex(rowOf("Doomed"));
    // The answer is queued before the action, because the dialog is answered while the action
    // runs.
    prompts.answerDialog(Prompts::Button::Cancel);
    pane.UserActionDispatch("Delete Gobo");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastDialog().message, "Are you sure you want to delete the selected gobo ?");
    EXPECT_EQ(prompts.lastDialog().actionCaption, "Delete");
    EXPECT_TRUE(prompts.lastDialog().cancelVisible);
    // Cancel removes nothing and records no command, so the undo caption names none.
    EXPECT_EQ(libraryGobos().size(), 2);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo");

    prompts.answerDialog(Prompts::Button::Action);
    // The row is still selected after the cancelled attempt, so it needs no choosing again.
    pane.UserActionDispatch("Delete Gobo");
    EXPECT_EQ(listed(), QStringList{"Keep"});
    EXPECT_EQ(value(*library, rowid), "<none>");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Delete Gobo");

    CommandHistory::UndoCommand();
    EXPECT_EQ(listed(), (QStringList{"Doomed", "Keep"}));
    EXPECT_NE(value(*library, rowid), "<none>");
    // Undo inserts the gobo as a new row: UUID and picture are the same but the rowid is not, so a
    // rowid must not be held across a delete.
    EXPECT_NE(value(*library, rowid), firstRowID);
    EXPECT_EQ(value(*library, "SELECT hex(Image) FROM GoboLib WHERE UUID = 'Doomed-GoboLib'"),
              QString::fromLatin1(Jpeg(20, 20).toHex().toUpper()));
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

// A listed gobo whose row cannot be read when it is deleted (another show window's pane
// deleted it, or the library cannot answer): the delete removes nothing, and its undo
// puts no blank gobo into the library; once the gobo is there again, redo deletes it
// and undo brings it back.
TEST_F(GoboLibraryPane, UndoOfADeleteThatFoundNoGoboAddsNone)
{
    struct Case {
        const char* name;
        const char* away;  // makes the row unreadable after the list showed it
        const char* back;  // makes it readable again
        const char* error; // what the delete tells
    };
    // The first case removes the row for good, as another window would. The second hides the whole
    // table by renaming it, so reading fails with an error, and then renames it back.
    const Case cases[] = {
        {"gone", "DELETE FROM GoboLib WHERE Title = 'Doomed'", nullptr, nullptr},
        {"unreadable", "ALTER TABLE GoboLib RENAME TO Away", "ALTER TABLE Away RENAME TO GoboLib", "no such table"},
    };
    ScopedPrompts scoped(prompts);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandHistory::ClearCommandHistory();
        shownErrors.clear();
        ASSERT_TRUE(library->SQLExecute("DELETE FROM GoboLib"));
        addLibraryGobo({"Keep", "A", {"1"}, 1});
        addLibraryGobo({"Doomed", "A", {"2"}, 1, "", Jpeg(20, 20)});
        // As the program stores them, so a gobo put back reads the same.
        ASSERT_TRUE(library->SQLExecute("UPDATE GoboLib SET IsFullField = 0, IsAColour = 0, IsSquare = 0"));
        // Read while the table is in place and complete: this is the state the last undo has to
        // restore.
        const QStringList whole = rowsByUUID(*library, "GoboLib");
        pane.InitView();
        pane.listLibrary->ListIndex(rowOf("Doomed"));
        ASSERT_TRUE(library->SQLExecute(c.away));
        // What the library must hold after the delete and after its undo. With the table back that
        // is all of it; with the row gone it is "Keep" alone, read after the removal.
        const QStringList held = c.back ? whole : rowsByUUID(*library, "GoboLib");

        prompts.answerDialog(Prompts::Button::Action);
        pane.UserActionDispatch("Delete Gobo");
        if (c.back) {
            // The table returns before the comparison, which could not read it otherwise; the
            // delete has already run without it.
            ASSERT_TRUE(library->SQLExecute(c.back));
        }
        EXPECT_EQ(rowsByUUID(*library, "GoboLib"), held);
        // The delete is recorded even though it removed nothing, so undo and redo both have a
        // command to act on.
        EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Delete Gobo");
        CommandHistory::UndoCommand();
        EXPECT_EQ(rowsByUUID(*library, "GoboLib"), held);
        EXPECT_EQ(CommandHistory::RedoMenuText(), "Redo Delete Gobo");
        if (!c.back) {
            // its own undo, in the other window
            addLibraryGobo({"Doomed", "A", {"2"}, 1, "", Jpeg(20, 20)});
            // The flags have to match those of the first copy, or the last comparison with the
            // whole library would differ.
            ASSERT_TRUE(library->SQLExecute("UPDATE GoboLib SET IsFullField = 0, IsAColour = 0, IsSquare = 0"));
        }
        // The gobo can be read now, so the command that removed nothing before deletes it, and the
        // undo that follows has a full row to put back.
        CommandHistory::RedoCommand();
        EXPECT_EQ(listed(), QStringList{"Keep"});
        CommandHistory::UndoCommand();
        EXPECT_EQ(rowsByUUID(*library, "GoboLib"), whole);
        EXPECT_EQ(listed(), (QStringList{"Doomed", "Keep"}));
        if (c.error) {
            // A failed read is told to the user, while a row that is simply gone raises no error.
            ASSERT_FALSE(shownErrors.isEmpty());
            EXPECT_TRUE(shownErrors[0].contains(c.error)) << shownErrors[0].toStdString();
        } else {
            EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
        }
    }
}

// The rows' titles in the list's order.
QStringList titlesInOrder(const ListBoxAltRows& list)
{
    // Not sorted, unlike listed(), because the order is what is checked.
    QStringList out;
    for (int64_t r = 0; r < list.ListCount(); ++r)
        out << list.Cell(r, 2);
    return out;
}

// Once the user has sorted the list by a heading, every refill keeps that sort.
TEST_F(GoboLibraryPane, AHeadingClickSortsTheListAndEveryRefillKeepsIt)
{
    for (const char* title : {"Stars", "Lines", "Flame 12", "O'Neil"})
        addLibraryGobo({title, "Acme", {"1"}, 1});
    // In a category of its own, so it stays out of the lists below until "Breakup" is chosen.
    addLibraryGobo({"Dots", "Acme", {"2"}, 1, "Breakup"});
    ScopedPrompts scoped(prompts);
    // The view is shown at a definite size because the heading click below needs laid-out columns.
    view.resize(1200, 700);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    pane.InitView();
    ListBoxAltRows& list = *pane.listLibrary;
    ASSERT_EQ(titlesInOrder(list), (QStringList{"Stars", "Lines", "Flame 12", "O'Neil"})); // query order
    QHeaderView* header = list.Header();
    // The middle of the title column's heading, in the header viewport's coordinates, away from
    // the edges where a press would resize the column.
    const QPoint title(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    const QStringList sorted{"Flame 12", "Lines", "O'Neil", "Stars"};
    ASSERT_EQ(titlesInOrder(list), sorted);

    // Each refill ends on the same four rows, so the one sorted list checks them all. They run in
    // turn on the same pane, so each has to leave category and search as it found them.
    const struct {
        const char* name;
        std::function<void()> refill;
    } refills[] = {
        {"UpdateLibrayList", [&] { pane.UserActionDispatch("Command UpdateLibrayList"); }},
        {"DeleteThenUndo",
         [&] {
             list.ListIndex(rowOf("Lines"));
             prompts.answerDialog(Prompts::Button::Action);
             pane.UserActionDispatch("Delete Gobo");
             EXPECT_EQ(titlesInOrder(list), (QStringList{"Flame 12", "O'Neil", "Stars"}));
             CommandHistory::UndoCommand();
         }},
        {"CategoryAndBack",
         [&] {
             chooseCategory("Breakup");
             EXPECT_EQ(titlesInOrder(list), QStringList{"Dots"});
             pane.popmCatagory->setCurrentIndex(0);
         }},
        {"SearchOnReturn",
         [&] {
             // "n" is in "Lines" and, ignoring case, in "O'Neil", but not in "Stars" or "Flame
             // 12". The empty search afterwards lists all four again.
             pane.editSearch->setText("n");
             QTest::keyClick(pane.editSearch, Qt::Key_Return);
             EXPECT_EQ(titlesInOrder(list), (QStringList{"Lines", "O'Neil"}));
             pane.editSearch->clear();
             QTest::keyClick(pane.editSearch, Qt::Key_Return);
         }},
    };
    for (const auto& r : refills) {
        SCOPED_TRACE(r.name);
        r.refill();
        EXPECT_EQ(titlesInOrder(list), sorted);
    }

    // A second click on the same heading turns the order round, and a refill keeps that too.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    const QStringList reversed{"Stars", "O'Neil", "Lines", "Flame 12"};
    EXPECT_EQ(titlesInOrder(list), reversed);
    pane.UserActionDispatch("Command UpdateLibrayList");
    EXPECT_EQ(titlesInOrder(list), reversed);
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

} // namespace
