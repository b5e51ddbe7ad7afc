/*
 * Drives the dialog that copies a wheel load from the fixture profile library into the show. The
 * fixture registers itself as the current wheel load document and supplies the view, while prompts
 * and command errors are collected in lists that the tests compare. The tests fill the dialog's
 * controls and click its buttons, then look at the show's WheelLoad table and the undo history. A
 * closed dialog lives on until deferred deletes are delivered, so they are flushed before a test
 * asks whether it is gone.
 */
#include "LibraryTestSupport.h"

#include "commands/CommandHistory.h"
#include "db/SQLitePreparedStatement.h"
#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "profiles/wheelloads/cntWheelLoad.h"
#include "profiles/wheelloads/dlogAddLoad.h"
#include "records/profiles/CWheelLoad.h"
#include "support/CaptionFit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <memory>

namespace {

struct AddLoad : LibraryExchangeFixture, IWheelLoadDocument {
    using LibraryExchangeFixture::prompts;
    cntWheelLoad view;
    std::unique_ptr<ScopedPrompts> scoped;
    QStringList shownErrors;
    QString libraryLoadUUID;

    void SetUp() override
    {
        LibraryExchangeFixture::SetUp();
        IWheelLoadDocument::SetCurrent(this);
        CommandHistory::ClearCommandHistory();
        // The presenter is held statically and captures this fixture, so TearDown has to replace
        // it before the fixture dies.
        CommandHistory::SetErrorPresenter([this](const QString& text) { shownErrors << text; });
        scoped = std::make_unique<ScopedPrompts>(prompts);
        // Two manufacturers over three profiles: "A & B" has two fixture types and "Zed" one. The
        // apostrophe and the ampersand check that such names come through queries and popups
        // unchanged.
        auto insert = profiles->Prepare("INSERT INTO FixtureProfiles (UUID, Name, Manufacturer) VALUES (?, ?, ?)");
        ASSERT_TRUE(insert->SQLExecute({"P1", "Spot's", "A & B"}));
        ASSERT_TRUE(insert->SQLExecute({"P2", "Bare", "A & B"}));
        ASSERT_TRUE(insert->SQLExecute({"P3", "Other", "Zed"}));
        // The one library load belongs to "Spot's", which leaves "Bare" as a fixture type with
        // nothing to copy.
        CWheelLoad load(profiles, "WheelLoad");
        load.WheelLoad_Name = "Default";
        load.WheelLoad_ProfileName = "Spot's";
        load.WheelLoad_ProfileRowID = 42;
        load.GoboLoad_Wh1_NumPositions = 6;
        load.SetGoboTitle("Dots", 3, 1);
        load.Save();
        ASSERT_FALSE(load.Error()) << load.ErrorMessage().toStdString();
        libraryLoadUUID = load.GetUUID();
    }
    void TearDown() override
    {
        scoped.reset();
        // Dialogs that a test left waiting for deletion go here, while the document and its view
        // are still registered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter({});
        IWheelLoadDocument::SetCurrent(nullptr);
        LibraryExchangeFixture::TearDown();
    }
    // The member is const inside a const method, so the cast gives back the writable view that the
    // interface asks for. The fixture object itself is not const.
    cntWheelLoad* viewWheelLoad() const override { return const_cast<cntWheelLoad*>(&view); }
    void UpdateGoboInShowDB(const QString&, const QString&) override {}
};

TEST_F(AddLoad, RefusesMissingEntriesInOrderThenAddsACopyOfTheLibraryLoad)
{
    QPointer<dlogAddLoad> d = dlogAddLoad::ImplicitInstance();
    EXPECT_EQ(d->windowTitle(), "Add Load");
    EXPECT_EQ(d->popmManufacturer->count(), 2);
    EXPECT_EQ(d->popmManufacturer->itemText(0), "A & B");
    EXPECT_EQ(d->popmManufacturer->currentIndex(), -1);
    EXPECT_TRUE(CaptionsFit(d));

    // With a name but no fixture type, the fixture type message comes first. The later clicks each
    // clear one obstacle, so the three messages also prove the order of the checks.
    d->editLoadName->setText("New");
    d->pushOK->click();
    d->popmManufacturer->setCurrentIndex(0);
    EXPECT_EQ(d->popmFixtureType->count(), 2);
    // "Bare" has no library load, so the copy popup stays empty and the last check still has
    // something to refuse.
    d->popmFixtureType->setCurrentIndex(d->popmFixtureType->findText("Bare"));
    EXPECT_EQ(d->popmCopyLoad->count(), 0);
    d->editLoadName->setText("");
    d->pushOK->click();
    // Two blanks count as a name: this click gets past the name check and stops at the missing
    // load. The same blanks are stored untrimmed further down.
    d->editLoadName->setText("  ");
    d->pushOK->click();
    EXPECT_EQ(prompts.messages(), (QStringList{"You must select a fixture type.", "You must provide a name for your wheel load.",
                                               "No wheel load selected to copy from."}));
    EXPECT_FALSE(d.isNull());

    d->popmFixtureType->setCurrentIndex(d->popmFixtureType->findText("Spot's"));
    ASSERT_EQ(d->popmCopyLoad->count(), 1);
    EXPECT_EQ(d->popmCopyLoad->currentIndex(), -1);
    d->popmCopyLoad->setCurrentIndex(0);
    d->pushOK->click();
    // The accepted dialog has only asked to be deleted, and the guarded pointer turns null once
    // that event is delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Load");
    auto rs = show.db->SQLSelect("SELECT UUID FROM WheelLoad");
    ASSERT_TRUE(rs && rs->RecordCount() == 1);
    // Read back from the show by UUID, so the checks see what was stored and not what the dialog
    // held. Fields of a row count from 1.
    CWheelLoad added(rs->IdxField(1)->StringValue(), show.db, "WheelLoad");
    // The copy needs a UUID of its own, while the profile name, row ID 42 and gobo title are
    // carried over.
    EXPECT_NE(added.GetUUID(), libraryLoadUUID);
    EXPECT_EQ(added.WheelLoad_Name, "  ");
    EXPECT_EQ(added.WheelLoad_ProfileName, "Spot's");
    EXPECT_EQ(added.WheelLoad_ProfileRowID, 42);
    EXPECT_EQ(added.GetGoboTitle(3, 1), "Dots");
    EXPECT_EQ(value(*profiles, "SELECT COUNT(*) FROM WheelLoad"), "1"); // the library keeps its load
    CommandHistory::UndoCommand();
    EXPECT_EQ(value(*show.db, "SELECT COUNT(*) FROM WheelLoad"), "0");
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

// OK on a load that the show refuses, by another program's read on the file
// across the commit or by a trigger refusing the insert, keeps the dialog open
// with its choices, adds nothing and leaves no step; OK once the file is free
// adds the load once.
TEST_F(AddLoad, ALoadTheShowRefusesKeepsTheDialogOpenForOKAgain)
{
    for (const bool heldRead : {true, false}) {
        SCOPED_TRACE(heldRead ? "held read" : "trigger");
        CommandHistory::ClearCommandHistory();
        shownErrors.clear();
        // The first pass ends with a redo that leaves its load in the show, so the second has to
        // start from an empty table and history.
        ASSERT_TRUE(show.db->SQLExecute("DELETE FROM WheelLoad"));
        QPointer<dlogAddLoad> d = dlogAddLoad::ImplicitInstance();
        d->popmManufacturer->setCurrentIndex(0);
        d->popmFixtureType->setCurrentIndex(d->popmFixtureType->findText("Spot's"));
        d->popmCopyLoad->setCurrentIndex(0);
        d->editLoadName->setText("Kept");
        {
            // Declared in this inner block so that the read ends with it, before OK is pressed
            // again.
            std::unique_ptr<HeldRead> reader;
            if (heldRead) {
                reader = std::make_unique<HeldRead>(*show.db);
            } else {
                ASSERT_TRUE(show.db->SQLExecute(
                    "CREATE TRIGGER refuse BEFORE INSERT ON WheelLoad BEGIN SELECT RAISE(ABORT, 'refused'); END"));
            }
            d->pushOK->click();
            if (!heldRead) {
                ASSERT_TRUE(show.db->SQLExecute("DROP TRIGGER refuse"));
            }
        }
        // Had the refused OK closed the dialog, this would destroy it and the next check would
        // fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(d.isNull());
        ASSERT_EQ(shownErrors.size(), 1);
        EXPECT_TRUE(shownErrors[0].contains(heldRead ? "The change could not be saved." : "refused"))
            << shownErrors[0].toStdString();
        EXPECT_EQ(value(*show.db, "SELECT COUNT(*) FROM WheelLoad"), "0");
        EXPECT_FALSE(CommandHistory::CanUndo());
        EXPECT_EQ(d->editLoadName->text(), "Kept");

        d->pushOK->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(d.isNull());
        EXPECT_EQ(value(*show.db, "SELECT WheelLoad_Name FROM WheelLoad"), "Kept");
        EXPECT_EQ(value(*show.db, "SELECT COUNT(*) FROM WheelLoad"), "1");
        // One undo empties both the table and the history, so the refused try left no step below
        // the successful one.
        CommandHistory::UndoCommand();
        EXPECT_EQ(value(*show.db, "SELECT COUNT(*) FROM WheelLoad"), "0");
        EXPECT_FALSE(CommandHistory::CanUndo());
        CommandHistory::RedoCommand();
        EXPECT_EQ(value(*show.db, "SELECT COUNT(*) FROM WheelLoad"), "1");
    }
}

TEST_F(AddLoad, TheViewOpensTheDialogForItsAction)
{
    // The trailing blank makes this another action, while the capitals used below still match.
    view.UserActionDispatch("Add Load "); // not its action
    EXPECT_TRUE(dlogAddLoad::ImplicitInstance()->isHidden());
    bool shown = false;
    // The dispatch does not return until the dialog closes, so the look at it and the click on
    // Cancel are queued beforehand and run inside the dialog's event loop.
    QTimer::singleShot(0, [&shown] {
        dlogAddLoad* d = dlogAddLoad::ImplicitInstance();
        shown = d->isVisible();
        d->pushCancel->click();
    });
    view.UserActionDispatch("ADD LOAD");
    EXPECT_TRUE(shown);
}

TEST_F(AddLoad, CancelAddsNothing)
{
    QPointer<dlogAddLoad> d = dlogAddLoad::ImplicitInstance();
    d->editLoadName->setText("Never");
    d->pushCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
    // The bare caption means that no command is waiting to be undone.
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo");
    EXPECT_EQ(value(*show.db, "SELECT COUNT(*) FROM WheelLoad"), "0");
}

} // namespace
