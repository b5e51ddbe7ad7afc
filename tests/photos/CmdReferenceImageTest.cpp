/*
 * Runs the commands that add, delete and edit reference images through CommandHistory and compares
 * the table, the cache, the undo state and the messages shown. The tests read the cache straight
 * after a command without loading it, so a command must bring it up to date itself, after a
 * refusal too. Failures are provoked with SQLite triggers, by deleting rows behind the cache's
 * back or by renaming the table. The history, its error presenter and the current photo views are
 * static state, which the fixture sets up and clears around each test.
 */
#include "commands/CommandHistory.h"
#include "common/observers/IMessageObserver.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/TestShowDocument.h"
#include "photos/reference/CmdReferenceImage.h"
#include "photos/reference/IPhotoViewsRefresh.h"

#include <QImage>

namespace {

struct Views : IPhotoViewsRefresh {
    void RefreshPhotoViews() override { ++refreshes; }
    int refreshes = 0;
};

struct ReferenceCommands : ::testing::Test {
    // The presenter captures this and the views are a member, so neither may stay installed once
    // the fixture is gone. Clearing the history here keeps commands of an earlier test from being
    // undone in this one.
    ReferenceCommands()
    {
        cache->LoadCache();
        IPhotoViewsRefresh::SetCurrent(&views);
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter([this](const QString& text) { errors << text; });
    }
    ~ReferenceCommands() override
    {
        // Runs before the members are destroyed, so the commands in the history are dropped while
        // the cache and the database they work on still exist.
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter({});
        IPhotoViewsRefresh::SetCurrent(nullptr);
    }

    CReferenceImagePtr newImage(int64_t ref, const QString& title)
    {
        auto image = std::make_shared<CReferenceImage>(show.db, CReferenceImage::kTableName);
        image->ImageRefID = ref;
        image->ImageTitle = title;
        QImage pixels(16, 8, QImage::Format_RGB32);
        pixels.fill(Qt::darkRed);
        image->ImageData = FwPicture::fromImage(pixels);
        return image;
    }
    // Adds through a command so that the cache holds the image, then clears the history so that
    // the test's own command is the first one to undo. The result is the cache's record, not the
    // object that was saved, so changing it changes what the cache returns until the next load.
    CReferenceImagePtr stored(int64_t ref, const QString& title)
    {
        CommandHistory::ExecuteCommand(std::make_shared<CmdAddReferenceImage>(newImage(ref, title), cache));
        CommandHistory::ClearCommandHistory();
        return cache->GetImage(ref);
    }
    int64_t rows() const { return show.db->SQLSelect("SELECT COUNT(*) FROM ReferenceImages")->IdxField(1)->IntegerValue(); }

    TestShowDocument show;
    CReferenceImageCachePtr cache = std::make_shared<CReferenceImageCache>();
    Views views;
    QStringList errors;
};

TEST_F(ReferenceCommands, AddingIsUndoneAndRedoneUnderTheSameKeyAndNumber)
{
    auto image = newImage(3, "Truss");
    const QString uuid = image->UUID;
    CommandHistory::ExecuteCommand(std::make_shared<CmdAddReferenceImage>(image, cache));
    EXPECT_EQ(rows(), 1);
    ASSERT_TRUE(cache->GetImage(3));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Reference Image");
    CommandHistory::UndoCommand();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(cache->GetImageCacheUbound(), -1);
    EXPECT_EQ(CommandHistory::RedoMenuText(), "Redo Add Reference Image");
    CommandHistory::RedoCommand();
    ASSERT_TRUE(cache->GetImage(3));
    EXPECT_EQ(cache->GetImage(3)->UUID, uuid);
    EXPECT_EQ(views.refreshes, 3);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
}

TEST_F(ReferenceCommands, UndoingADeletionBringsBackTheWholeImage)
{
    auto image = stored(7, "Stage left");
    // Taken before the deletion, so the check compares the restored picture with what was stored
    // rather than with the object the command was given.
    const QByteArray bytes = image->ImageData.bytes();
    CommandHistory::ExecuteCommand(std::make_shared<CmdDeleteReferenceImage>(image, cache));
    EXPECT_EQ(cache->GetImage(7), nullptr);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Delete Reference Image");
    CommandHistory::UndoCommand();
    auto back = cache->GetImage(7);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->UUID, image->UUID);
    EXPECT_EQ(back->ImageData.bytes(), bytes);
    EXPECT_EQ(back->ImageTitle, "Stage left");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ReferenceCommands, ARefusedAddLeavesNoUndoAndTheDeleteOfAGoneRowAddsNoTextOfItsOwn)
{
    // RAISE(ABORT) makes SQLite refuse the insert with this text, which reaches the presenter
    // followed by a line break.
    show.exec("CREATE TRIGGER refuse BEFORE INSERT ON ReferenceImages BEGIN SELECT RAISE(ABORT, 'no room'); END");
    EXPECT_FALSE(CommandHistory::ExecuteCommand(std::make_shared<CmdAddReferenceImage>(newImage(3, "Truss"), cache)));
    EXPECT_EQ(errors, QStringList{"no room\n"});
    // Refused whole, the add is not recorded: no undo deletes what it never stored.
    EXPECT_FALSE(CommandHistory::CanUndo());
    show.exec("DROP TRIGGER refuse");
    CommandHistory::UndoCommand();
    EXPECT_EQ(errors, QStringList{"no room\n"});
    EXPECT_EQ(rows(), 0);

    // A row already gone is deleted without a word, and its undo stores the image again.
    auto image = stored(7, "Stage left");
    show.exec("DELETE FROM ReferenceImages");
    CommandHistory::ExecuteCommand(std::make_shared<CmdDeleteReferenceImage>(image, cache));
    CommandHistory::UndoCommand();
    // Still just the message of the refused add: neither the delete of the missing row nor its
    // undo added one.
    EXPECT_EQ(errors.size(), 1);
    ASSERT_TRUE(cache->GetImage(7));
    EXPECT_EQ(cache->GetImage(7)->ImageTitle, "Stage left");
}

TEST_F(ReferenceCommands, AnEditStoresTheWholeRecordAndUndoesToTheStoredState)
{
    auto image = stored(1, "A");
    image->ImageTitle = "B";
    // The command reads the state to go back to from the table when it is made, which is why it is
    // constructed before the SQL below changes the row. Executing it then overwrites the file name
    // with the record's empty one.
    auto edit = std::make_shared<CmdEditReferenceImage>(image, cache);
    // The whole record is stored, the columns it did not change included.
    show.exec("UPDATE ReferenceImages SET ImageFileName = 'elsewhere.png'");
    CommandHistory::ExecuteCommand(edit);
    EXPECT_EQ(cache->GetImage(1)->ImageTitle, "B");
    EXPECT_EQ(cache->GetImage(1)->ImageFileName, "");
    CommandHistory::UndoCommand();
    EXPECT_EQ(cache->GetImage(1)->ImageTitle, "A");
    CommandHistory::RedoCommand();
    EXPECT_EQ(cache->GetImage(1)->ImageTitle, "B");
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ReferenceCommands, ARefusedSaveShowsTheDatabaseMessageAndTheStoredValues)
{
    auto image = stored(1, "A");
    show.exec("CREATE TRIGGER refuse BEFORE UPDATE ON ReferenceImages BEGIN SELECT RAISE(ABORT, 'titles are locked'); END");
    image->ImageTitle = "B";
    CommandHistory::ExecuteCommand(std::make_shared<CmdEditReferenceImage>(image, cache));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("titles are locked")) << errors[0].toStdString();
    // The record was changed in place, so the cache itself held B until the command reloaded it
    // from the table, where the refused update left A.
    EXPECT_EQ(cache->GetImage(1)->ImageTitle, "A");
}

TEST_F(ReferenceCommands, AnEditOfAVanishedRowStoresItAgainAndNeverABlankOne)
{
    // Gone after the command was made: the execution stores the edited image,
    // the undo the image as it was.
    auto image = stored(1, "A");
    image->ImageTitle = "B";
    auto edit = std::make_shared<CmdEditReferenceImage>(image, cache);
    show.exec("DELETE FROM ReferenceImages");
    CommandHistory::ExecuteCommand(edit);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(cache->GetImage(1)->ImageTitle, "B");
    CommandHistory::UndoCommand();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(cache->GetImage(1)->ImageTitle, "A");
    CommandHistory::ClearCommandHistory();

    // Gone before it was made (the add undone while the photo editor was open):
    // the undo takes away the row its execution stored again, rather than
    // adding a blank image under the same UUID; redo stores it once more.
    auto ghost = newImage(5, "ghost");
    // Saved and then removed by plain SQL, so the object is not told that its row is gone and the
    // command finds no old state to keep.
    ghost->Save();
    show.exec("DELETE FROM ReferenceImages WHERE ImageRefID = 5");
    CommandHistory::ExecuteCommand(std::make_shared<CmdEditReferenceImage>(ghost, cache));
    EXPECT_EQ(rows(), 2);
    ASSERT_TRUE(cache->GetImage(5));
    CommandHistory::UndoCommand();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(cache->GetImage(5), nullptr);
    CommandHistory::RedoCommand();
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(cache->GetImage(5)->ImageTitle, "ghost");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
}

TEST_F(ReferenceCommands, EachRunShowsTheMessagesOfEveryEarlierRunToo)
{
    auto image = stored(1, "A");
    image->ImageTitle = "B";
    CommandHistory::ExecuteCommand(std::make_shared<CmdEditReferenceImage>(image, cache));
    ASSERT_TRUE(errors.isEmpty());
    show.exec("CREATE TRIGGER refuse BEFORE UPDATE ON ReferenceImages BEGIN SELECT RAISE(ABORT, 'titles are locked'); END");
    // The refused undo stays the next undo, and is refused again.
    CommandHistory::UndoCommand();
    CommandHistory::UndoCommand();
    CommandHistory::UndoCommand();
    EXPECT_FALSE(CommandHistory::CanRedo());
    ASSERT_EQ(errors.size(), 3);
    // A command keeps its messages between runs, so the first text holds one copy, the second two
    // and the third three.
    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(errors[run].count("titles are locked"), run + 1) << errors[run].toStdString();

    // A delete refused on execution is told once and leaves the edit the next undo.
    errors.clear();
    show.exec("DROP TRIGGER refuse");
    show.exec("CREATE TRIGGER keep BEFORE DELETE ON ReferenceImages BEGIN SELECT RAISE(ABORT, 'rows are kept'); END");
    // Compared at the end: had the refused delete been recorded, the menu would name it instead of
    // the edit.
    const QString caption = CommandHistory::UndoMenuText();
    CommandHistory::ExecuteCommand(std::make_shared<CmdDeleteReferenceImage>(cache->GetImage(1), cache));
    EXPECT_EQ(rows(), 1);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].count("rows are kept"), 1) << errors[0].toStdString();
    EXPECT_EQ(CommandHistory::UndoMenuText(), caption);
}

TEST_F(ReferenceCommands, AnEditWhoseOldStateCannotBeReadIsStillWrittenAndItsUndoWritesNothing)
{
    auto image = stored(1, "A");
    image->ImageTitle = "B";
    // With the table renamed, the constructor's read of the old state fails. The name is restored
    // before the execution, so the write itself succeeds although the message from the
    // construction is shown.
    show.exec("ALTER TABLE ReferenceImages RENAME TO Elsewhere");
    auto edit = std::make_shared<CmdEditReferenceImage>(image, cache);
    show.exec("ALTER TABLE Elsewhere RENAME TO ReferenceImages");
    CommandHistory::ExecuteCommand(edit);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "no such table: ReferenceImages\n");
    EXPECT_EQ(cache->GetImage(1)->ImageTitle, "B");
    // Without an old state there is nothing to write back: B stays and no blank image takes its
    // place.
    CommandHistory::UndoCommand();
    EXPECT_EQ(cache->GetImage(1)->ImageTitle, "B");
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[1], "no such table: ReferenceImages\n")
        << "the read's failure, kept from the construction, and nothing more";
}

TEST_F(ReferenceCommands, DisplaySwitchesSurviveReloadsAndTheUndoOfAnotherEdit)
{
    auto image = stored(1, "A");
    stored(2, "other");
    // The switches are not stored in the table, so this edit tests what the command passes to the
    // cache. Undoing the other edit and one more reload must leave the picture off; the last undo
    // puts it back on.
    image->ImageDisplayPicture = false;
    CommandHistory::ExecuteCommand(std::make_shared<CmdEditReferenceImage>(image, cache));
    auto other = cache->GetImage(2);
    other->ImageTitle = "changed";
    CommandHistory::ExecuteCommand(std::make_shared<CmdEditReferenceImage>(other, cache));
    CommandHistory::UndoCommand();
    cache->LoadCache();
    EXPECT_FALSE(cache->GetImage(1)->ImageDisplayPicture);
    EXPECT_TRUE(cache->GetImage(1)->ImageDisplayAnnotation);
    CommandHistory::UndoCommand();
    EXPECT_TRUE(cache->GetImage(1)->ImageDisplayPicture);
}

TEST_F(ReferenceCommands, ACommandWithoutARecordDoesNothing)
{
    const int before = views.refreshes;
    for (CommandPtr c : std::vector<CommandPtr>{std::make_shared<CmdAddReferenceImage>(nullptr, cache),
                                                std::make_shared<CmdDeleteReferenceImage>(nullptr, cache),
                                                std::make_shared<CmdEditReferenceImage>(nullptr, cache)}) {
        // Called directly, past the history, to check the commands themselves: both directions
        // must do nothing without a record, not even refresh the views.
        c->Execute();
        c->Unexecute();
        EXPECT_FALSE(c->DidErrorOccur());
    }
    EXPECT_EQ(views.refreshes, before);
}

} // namespace
