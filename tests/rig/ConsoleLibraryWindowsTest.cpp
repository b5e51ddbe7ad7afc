/*
 * Drives the console editor, the console library window and the library's duplicate-name dialog
 * against a SQLite file, checking both what the widgets show and which rows result. Rows are often
 * inserted by SQL, so an open window sees them only after a reload. Windows are fetched through
 * ImplicitInstance, which hands out shared instances, and a closed window is destroyed only when
 * deferred deletes are flushed; tests therefore flush before relying on a new one. Scripted
 * prompts record messages and supply answers, while modal dialogs are worked from a zero-delay
 * timer queued before the call that opens them.
 */
#include "rig/console/windConsoleEdit.h"
#include "rig/console/windConsoleProfiles.h"

#include "common/listsheet/ListBoxAltRows.h"
#include "db/ControlDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "mainwindow/ConsoleLibraryLinks.h"
#include "mainwindow/MainWindowServices.h"
#include "profiles/library/GetDuplicateProfileNameDlog.h"
#include "support/HeldRead.h"
#include "support/CaptionFit.h"
#include "support/ProfileLibraryFixture.h"
#include "support/X11Keys.h"

#include <QApplication>
#include <QPointer>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A console library in a temporary folder, a profile library beside it, and scripted prompts.
class ConsoleLibraryWindows : public ProfileLibraryFixture {
protected:
    // The new database is registered with ControlDBTools before CreateControlDatabase, which takes
    // no argument and so works on the registered one. If creation fails, the ASSERT leaves before
    // the prompts are installed; GoogleTest then skips the test body but still runs TearDown,
    // where resetting the empty pointer does nothing.
    void SetUp() override
    {
        ProfileLibraryFixture::SetUp();
        control = SQLiteDatabase::create(dir.filePath("ConsoleProfiles.clib"));
        ControlDBTools::SetControlDB(control);
        ASSERT_TRUE(ControlDBTools::CreateControlDatabase());
        scoped = std::make_unique<ScopedPrompts>(prompts);
    }
    // Takes things down in reverse order of use: windows go while the prompts and the database are
    // still in place, then the prompts, then the registration, and only then is the connection
    // closed. Closing the database earlier would leave live windows holding a closed one.
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "windConsoleEdit" || w->objectName() == "windConsoleProfiles"
                || w->objectName() == "GetDuplicateProfileNameDlog")
                w->close();
        // close() may only schedule deletion, and no event loop runs here to carry it out. A null
        // receiver makes this flush the pending deletions of all objects, so no window survives
        // into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scoped.reset();
        ControlDBTools::SetControlDB(nullptr);
        control->Close();
        ProfileLibraryFixture::TearDown();
    }

    // Inserts a row without going through the editor. Tests rely on the fixed values (4096
    // channels, 'Sys', 'U1'), and the columns left out, NetworkOut among them, stay NULL. Names
    // must differ between calls within a test, because the table refuses duplicates.
    void AddConsole(const QString& name, const QByteArray& image = {})
    {
        auto stmt = control->Prepare("INSERT INTO Consoles (Name, Manufacturer, ChannelCount, Protocol_ACN, SystemName, "
                                     "Image, TimeStamp, UUID) VALUES (?, 'Maker', 4096, 1, 'Sys', ?, 12.5, 'U1')");
        ASSERT_TRUE(stmt->SQLExecute({name, image})) << control->ErrorMessage().toStdString();
    }
    // IdxField counts columns from 1, so 1 is the COUNT(*) itself.
    int64_t Count() { return control->SQLSelect("SELECT COUNT(*) FROM Consoles")->IdxField(1)->IntegerValue(); }
    static windConsoleEdit* Editor() { return windConsoleEdit::ImplicitInstance(); }
    // Uses EXPECT because ASSERT works only in functions returning void. A missing child is
    // reported by name, and null goes back to the caller.
    template <class W>
    static W* Find(QWidget* w, const char* name)
    {
        auto* found = w->findChild<W*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // Types into the editor opened for a new console and presses Done.
    void AddThroughEditor(const QString& name, const QString& channels = "1")
    {
        windConsoleEdit* e = Editor();
        e->AddConsole();
        Find<QLineEdit>(e, "editName")->setText(name);
        Find<QLineEdit>(e, "editChannelCount")->setText(channels);
        Find<QPushButton>(e, "pushDone")->click();
    }
    // Returns -999 when the select fails or finds no row. Zero or -1 would be a poor marker, since
    // 0 and negative counts are values the editor can store.
    int64_t ChannelCountOf(const QString& name)
    {
        auto stmt = control->Prepare("SELECT ChannelCount FROM Consoles WHERE Name = ?");
        auto rs = stmt->SQLSelect({name});
        return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->IntegerValue() : -999;
    }

    std::shared_ptr<SQLiteDatabase> control;
    std::unique_ptr<ScopedPrompts> scoped;
};

TEST_F(ConsoleLibraryWindows, ChannelCountKeepsTheLeadingWholeNumber)
{
    // The fraction is dropped, not rounded: "12.9" gives 12 rather than 13, and "-3.7" gives -3
    // rather than the -4 that rounding down would give. Text with no leading number gives 0, and
    // words after the number are ignored.
    const QList<QPair<const char*, int64_t>> cases = {{"12.9", 12}, {"-3.7", -3}, {"abc", 0}, {"", 0}, {"7 universes", 7}};
    int n = 0;
    for (const auto& [text, expected] : cases) {
        // Produces "Desk 1" to "Desk 5". A repeated name would be refused as a duplicate, and the
        // lookup would then read the earlier row's count.
        const QString name = QString("Desk %1").arg(++n);
        AddThroughEditor(name, text);
        EXPECT_EQ(ChannelCountOf(name), expected) << text;
    }
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.messages().join("|").toStdString();
}

TEST_F(ConsoleLibraryWindows, DoneReadsAddOrUpdateAndStandsLeftOfCancel)
{
    windConsoleEdit* e = Editor();
    e->AddConsole();
    auto* done = Find<QPushButton>(e, "pushDone");
    EXPECT_EQ(done->text(), "Add");
    // x() is measured from the button's parent, so the comparison holds only while both buttons
    // share one.
    EXPECT_LT(done->x(), Find<QPushButton>(e, "pushCancel")->x());
    EXPECT_FALSE(done->isDefault());
    EXPECT_TRUE(CaptionsFit(e));
    e->close();

    AddConsole("Desk");
    auto stmt = control->Prepare("SELECT * FROM Consoles WHERE Name = ?");
    windConsoleEdit* edit = Editor();
    // The editor is filled from the record set passed in, and loading an existing row is what
    // turns the button's caption from Add to Update.
    edit->EditConsole(stmt->SQLSelect({"Desk"}));
    EXPECT_EQ(Find<QPushButton>(edit, "pushDone")->text(), "Update");
    EXPECT_EQ(Find<QLineEdit>(edit, "editChannelCount")->text(), "4096");
    EXPECT_EQ(Find<QLineEdit>(edit, "editNetworkOut")->text(), "0"); // NULL shows 0
    EXPECT_TRUE(Find<QCheckBox>(edit, "chbxProtocolACN")->isChecked());
    Find<QLineEdit>(edit, "editChannelCount")->setText("2048");
    Find<QPushButton>(edit, "pushDone")->click();
    EXPECT_EQ(ChannelCountOf("Desk"), 2048);
    auto rest = control->SQLSelect("SELECT SystemName, TimeStamp, UUID FROM Consoles");
    EXPECT_EQ(rest->FieldText("SystemName"), "Sys"); // columns the editor does not own are kept
    EXPECT_EQ(rest->FieldText("UUID"), "U1");
}

TEST_F(ConsoleLibraryWindows, AnEmptyNameOrADuplicateNameWritesNothingAndKeepsTheEditorOpen)
{
    windConsoleEdit* e = Editor();
    e->show();
    e->activateWindow();
    e->AddConsole();
    // Focus is put on another field first, so finding it on the name afterwards proves that the
    // refusal moved it there.
    Find<QLineEdit>(e, "editManufacturer")->setFocus();
    Find<QPushButton>(e, "pushDone")->click();
    EXPECT_EQ(prompts.messages(), QStringList{"You must provide a name for the profile."});
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->focusWidget(), Find<QLineEdit>(e, "editName"));

    // Added directly while the editor is open, so the clash is found by the database's UNIQUE
    // constraint when Done tries to insert. SQLite's own error text is what the prompt shows.
    AddConsole("Desk");
    prompts.clear();
    Find<QLineEdit>(e, "editName")->setText("Desk");
    Find<QLineEdit>(e, "editChannelCount")->setText("5");
    Find<QLineEdit>(e, "editChannelCount")->setFocus();
    Find<QPushButton>(e, "pushDone")->click();
    EXPECT_EQ(e->focusWidget(), Find<QLineEdit>(e, "editName"));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].contains("UNIQUE")) << prompts.messages()[0].toStdString();
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(Find<QLineEdit>(e, "editChannelCount")->text(), "5");

    // The constraint compares case, so "desk" is accepted beside "Desk" and the count goes from 1
    // to 2. The same editor is still usable after two refusals.
    prompts.clear();
    Find<QLineEdit>(e, "editName")->setText("desk");
    Find<QPushButton>(e, "pushDone")->click();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(Count(), 2);
}

TEST_F(ConsoleLibraryWindows, AFailedUpdateIsShownAndTheEditorStaysOpen)
{
    AddConsole("Desk");
    auto stmt = control->Prepare("SELECT * FROM Consoles WHERE Name = ?");
    windConsoleEdit* e = Editor();
    e->EditConsole(stmt->SQLSelect({"Desk"}));
    // query_only makes SQLite refuse writes on this connection while reads go on working. It is
    // set after the row is loaded, and must be turned off again before anything later can write.
    ASSERT_TRUE(control->SQLExecute("PRAGMA query_only = ON"));
    Find<QLineEdit>(e, "editChannelCount")->setText("1");
    Find<QPushButton>(e, "pushDone")->click();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].contains("readonly")) << prompts.messages()[0].toStdString();
    EXPECT_TRUE(e->isVisible());
    ASSERT_TRUE(control->SQLExecute("PRAGMA query_only = OFF"));
    EXPECT_EQ(ChannelCountOf("Desk"), 4096);
}

TEST_F(ConsoleLibraryWindows, TheLibraryListsConsolesAndDuplicatesOneWithItsPicture)
{
    // The length is explicit because the third byte is zero: without it QByteArray would stop
    // after two bytes. With it, 4 raw bytes plus the 7 letters of "picture" make 11, so a copy
    // that treats the image as text would be caught.
    const QByteArray image("\xFF\xD8\x00\x01picture", 11);
    // The apostrophes here and in the copy's name would break a statement that pasted names
    // between single quotes.
    AddConsole("O'Neil's Desk", image);
    windConsoleProfiles* w = windConsoleProfiles::ImplicitInstance();
    EXPECT_TRUE(CaptionsFit(w));
    ASSERT_EQ(w->listConsoles()->ListCount(), 1);
    EXPECT_EQ(w->listConsoles()->Cell(0, 0), "O'Neil's Desk");
    EXPECT_EQ(w->listConsoles()->Heading(1), "Manufacturer");
    EXPECT_TRUE(w->listConsoles()->HasBorder());
    EXPECT_TRUE(w->listConsoles()->ColumnsResizable());

    w->bevlDuplicate_Action(); // nothing selected: nothing asked
    w->listConsoles()->ListIndex(0);
    // bevlDuplicate_Action does not return until its modal dialog closes, so the answer is queued
    // first. The timer fires inside the dialog's own event loop, where activeModalWidget finds it.
    QTimer::singleShot(0, [] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_TRUE(d);
        d->findChild<QLineEdit*>("editNewName")->setText("Copy's Desk");
        d->findChild<QPushButton*>("pushOK")->click();
    });
    w->bevlDuplicate_Action();
    ASSERT_EQ(w->listConsoles()->ListCount(), 2);
    // The copy has the higher ID, so ordering by ID puts the original first and MoveNext reaches
    // the copy.
    auto rs = control->SQLSelect("SELECT * FROM Consoles ORDER BY ID");
    const int64_t firstID = rs->Field("ID")->IntegerValue();
    rs->MoveNext();
    EXPECT_EQ(rs->FieldText("Name"), "Copy's Desk");
    EXPECT_EQ(rs->Field("Image")->BlobValue(), image);
    EXPECT_GT(rs->Field("ID")->IntegerValue(), firstID);
    EXPECT_EQ(rs->Field("ChannelCount")->IntegerValue(), 4096);
    // The image and channel count are carried over, but the source's 12.5 and 'U1' are not: the
    // copy starts with both columns NULL.
    EXPECT_TRUE(rs->Field("TimeStamp")->IsNull());
    EXPECT_TRUE(rs->Field("UUID")->IsNull());
    EXPECT_TRUE(prompts.shown().isEmpty());

    // A second Duplicate gets a fresh name dialog; Cancel adds nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w->listConsoles()->ListIndex(0);
    QTimer::singleShot(0, [] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->findChild<QLineEdit*>("editNewName")->text(), "");
        d->findChild<QPushButton*>("pushCancel")->click();
    });
    w->bevlDuplicate_Action();
    EXPECT_EQ(Count(), 2);
}

// A duplicate the console library refuses (read-only, or another program's
// read of the file) is shown and keeps the name dialog open with the typed
// name; OK once the library takes writes stores the copy once.
TEST_F(ConsoleLibraryWindows, ARefusedDuplicateKeepsTheNameDialogOpenForOKAgain)
{
    AddConsole("Desk");
    windConsoleProfiles* w = windConsoleProfiles::ImplicitInstance();
    for (const bool heldRead : {false, true}) {
        SCOPED_TRACE(heldRead ? "held read" : "read-only");
        // Removes the "Copy" row left by the first pass, so both passes start from one row. The
        // list is reloaded because it does not see a delete made by SQL.
        ASSERT_TRUE(control->SQLExecute("DELETE FROM Consoles WHERE Name <> 'Desk'"));
        w->UpdateProfileList();
        prompts.clear();
        // Declared outside the timer's lambda so that the lambda can release the read while the
        // dialog is still open.
        std::unique_ptr<HeldRead> read;
        if (heldRead) {
            read = std::make_unique<HeldRead>(*control);
        } else {
            ASSERT_TRUE(control->SQLExecute("PRAGMA query_only = ON"));
        }
        // These starting values fail the checks below if the timer never reaches the dialog.
        bool openAfterRefusal = false;
        QString kept;
        int64_t countMeanwhile = -1;
        // Both OK clicks happen in one callback. The first is refused and returns with the dialog
        // open, its state is captured, the obstacle is lifted, and the second click stores the
        // copy and lets bevlDuplicate_Action return. Counting works in between because neither
        // obstacle stops reads.
        QTimer::singleShot(0, [&] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_TRUE(d);
            auto* name = d->findChild<QLineEdit*>("editNewName");
            name->setText("Copy");
            d->findChild<QPushButton*>("pushOK")->click();
            openAfterRefusal = d->isVisible();
            kept = name->text();
            countMeanwhile = Count();
            if (heldRead) {
                read.reset();
            } else {
                ASSERT_TRUE(control->SQLExecute("PRAGMA query_only = OFF"));
            }
            d->findChild<QPushButton*>("pushOK")->click();
        });
        w->listConsoles()->ListIndex(0);
        w->bevlDuplicate_Action();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(openAfterRefusal);
        EXPECT_EQ(kept, "Copy");
        EXPECT_EQ(countMeanwhile, 1);
        // Exactly one message: the refusal is reported once and the successful retry says nothing.
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_TRUE(prompts.messages()[0].contains(heldRead ? "database is locked" : "readonly"))
            << prompts.messages()[0].toStdString();
        EXPECT_EQ(Count(), 2);
        EXPECT_EQ(ChannelCountOf("Copy"), 4096);
        EXPECT_EQ(w->listConsoles()->ListCount(), 2);
    }
}

// The library window's New and Edit buttons open the editor; Cancel writes nothing.
TEST_F(ConsoleLibraryWindows, NewAndEditOpenTheEditorAndOnlyItsDoneWrites)
{
    windConsoleProfiles* w = windConsoleProfiles::ImplicitInstance();
    w->show();
    auto button = [w](const char* name) { return Find<QPushButton>(w, name); };
    QTest::mouseClick(button("bevlNew"), Qt::LeftButton);
    // A QPointer turns null when the editor is deleted, so the check after Cancel can accept
    // either a destroyed or a hidden editor without touching freed memory.
    QPointer<windConsoleEdit> e = Editor();
    ASSERT_TRUE(e->isVisible());
    EXPECT_EQ(Find<QPushButton>(e, "pushDone")->text(), "Add");
    X11Keys::Type(Find<QLineEdit>(e, "editName"), "Desk");
    QTest::mouseClick(Find<QPushButton>(e, "pushCancel"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(e.isNull() || !e->isVisible());
    EXPECT_EQ(Count(), 0);

    QTest::mouseClick(button("bevlNew"), Qt::LeftButton);
    e = Editor();
    EXPECT_EQ(Find<QLineEdit>(e, "editName")->text(), "");
    X11Keys::Type(Find<QLineEdit>(e, "editName"), "Desk");
    X11Keys::Type(Find<QLineEdit>(e, "editChannelCount"), "512");
    QTest::mouseClick(Find<QPushButton>(e, "pushDone"), Qt::LeftButton);
    EXPECT_EQ(ChannelCountOf("Desk"), 512);
    // No reload is called here, so the editor's Done must have refreshed the library list itself.
    ASSERT_EQ(w->listConsoles()->ListCount(), 1);

    // Edit with no row selected opens nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseClick(button("bevlEdit"), Qt::LeftButton);
    // Scans the top-level widgets instead of calling Editor(), which would create an editor when
    // none exists.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->objectName() == "windConsoleEdit" && top->isVisible());
    w->listConsoles()->ListIndex(0);
    QTest::mouseClick(button("bevlEdit"), Qt::LeftButton);
    e = Editor();
    EXPECT_EQ(Find<QPushButton>(e, "pushDone")->text(), "Update");
    EXPECT_EQ(Find<QLineEdit>(e, "editChannelCount")->text(), "512");
    // The field already holds "512"; selecting it makes the typed digits replace that text instead
    // of joining it.
    Find<QLineEdit>(e, "editChannelCount")->selectAll();
    X11Keys::Type(Find<QLineEdit>(e, "editChannelCount"), "1024");
    QTest::mouseClick(Find<QPushButton>(e, "pushDone"), Qt::LeftButton);
    EXPECT_EQ(ChannelCountOf("Desk"), 1024);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.messages().join("|").toStdString();
}

TEST_F(ConsoleLibraryWindows, AHeadingSortLastsAcrossReloads)
{
    AddConsole("b desk");
    AddConsole("A desk");
    windConsoleProfiles* w = windConsoleProfiles::ImplicitInstance();
    EXPECT_EQ(w->listConsoles()->Cell(0, 0), "b desk"); // table order until a heading is clicked
    // Emits the header's signal directly in place of a mouse click on the heading.
    Q_EMIT w->listConsoles()->headerPressed(0);
    EXPECT_EQ(w->listConsoles()->Cell(0, 0), "A desk");
    AddConsole("C desk");
    w->UpdateProfileList();
    // Sorting ignores case, giving "A desk", "b desk", "C desk". A plain byte order would put the
    // lower-case "b desk" last.
    EXPECT_EQ(w->listConsoles()->Cell(2, 0), "C desk");
    // A second press on the same heading reverses the order.
    Q_EMIT w->listConsoles()->headerPressed(0);
    EXPECT_EQ(w->listConsoles()->Cell(0, 0), "C desk");
}

TEST_F(ConsoleLibraryWindows, EscapeAndTheCloseBoxWriteNothingAndTheNextEditorIsFresh)
{
    // Pass 0 uses reject(), which is what Escape calls in a QDialog; pass 1 closes the window.
    // Both must destroy the editor, and each pass closes the fresh one it fetched so that the next
    // starts with none.
    for (int way = 0; way < 2; ++way) {
        QPointer<windConsoleEdit> e = Editor();
        e->AddConsole();
        Find<QLineEdit>(e, "editName")->setText("Typed");
        if (way == 0)
            e->reject();
        else
            e->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(e.isNull()) << way;
        EXPECT_EQ(Count(), 0);
        EXPECT_EQ(Find<QLineEdit>(Editor(), "editName")->text(), "") << way;
        Editor()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ConsoleLibraryWindows, DeleteAsksWithTheNameAndOnlyDeleteRemovesTheRow)
{
    AddConsole("O'Neil's Desk");
    windConsoleProfiles* w = windConsoleProfiles::ImplicitInstance();
    w->listConsoles()->ListIndex(0);
    // The answer is set before the action, because the confirmation is asked and answered within
    // that call.
    prompts.answerDialog(Prompts::Button::Cancel);
    w->bevlDelete_Action();
    EXPECT_EQ(prompts.lastDialog().message, "Are you sure you want to Delete the console\nO'Neil's Desk ?");
    EXPECT_EQ(prompts.lastDialog().actionCaption, "Delete");
    EXPECT_EQ(prompts.lastDialog().explanation, "You will not be unable to undo this action. ");
    EXPECT_EQ(Count(), 1);

    // The row is still selected after the Cancel, so this second attempt gets as far as the
    // database. The refused delete must leave both the row and the list entry.
    ASSERT_TRUE(control->SQLExecute("PRAGMA query_only = ON"));
    prompts.answerDialog(Prompts::Button::Action);
    w->bevlDelete_Action();
    EXPECT_TRUE(prompts.messages().last().contains("readonly")) << prompts.messages().last().toStdString();
    ASSERT_TRUE(control->SQLExecute("PRAGMA query_only = OFF"));
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(w->listConsoles()->ListCount(), 1);

    w->listConsoles()->ListIndex(0);
    prompts.answerDialog(Prompts::Button::Action);
    w->bevlDelete_Action();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(w->listConsoles()->ListCount(), 0);
}

// The close step takes the library window, made and filled when none is open,
// and closes it: no library window is left either way.
TEST_F(ConsoleLibraryWindows, TheMainWindowsCloseStepLeavesNoLibraryWindow)
{
    MainWindowServices::Reset();
    int earlier = 0;
    MainWindowServices::Current().CloseSharedLibraryWindows = [&] { ++earlier; };
    // Installed twice on purpose: the single earlier call and single shown window checked below
    // show that a repeated Install does not stack a second close step.
    ConsoleLibraryLinks::Install();
    ConsoleLibraryLinks::Install();
    // Flushes deferred deletes, then counts visible library windows, each match adding 1. Asking
    // ImplicitInstance instead would create the very window being looked for.
    const auto libraryWindows = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int n = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            n += top->objectName() == "windConsoleProfiles" && top->isVisible();
        return n;
    };

    // A filter on the application sees events sent to every widget, so it catches a window that is
    // opened and closed within one call and leaves nothing to find afterwards. Returning false
    // lets each event continue to its target.
    struct Shown : QObject {
        int count = 0;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            count += e->type() == QEvent::Show && o->objectName() == "windConsoleProfiles";
            return false;
        }
    } shown;
    qApp->installEventFilter(&shown);
    MainWindowServices::Current().CloseSharedLibraryWindows();
    // Removed before the second half, whose window is opened by the test itself and must not be
    // counted.
    qApp->removeEventFilter(&shown);
    EXPECT_EQ(earlier, 1);
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(libraryWindows(), 0);

    QPointer<windConsoleProfiles> w = windConsoleProfiles::ImplicitInstance();
    ASSERT_EQ(libraryWindows(), 1);
    MainWindowServices::Current().CloseSharedLibraryWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(libraryWindows(), 0);
    // The handler set before Install still runs on each close, so the installed step adds to it
    // rather than replacing it.
    EXPECT_EQ(earlier, 2);
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    // The stored handler holds a reference to the local counter, so it must be dropped before this
    // test returns.
    MainWindowServices::Reset();
}

} // namespace
