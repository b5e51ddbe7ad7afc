/*
 * Tests the command that stores edits to a cue's documentation, text and photos alike. On
 * construction the command copies the record and compares it with the stored row, which settles
 * both the columns it writes and what undo may do. Running and undoing then write just those
 * columns, unless the row has vanished and has to be stored again. Tests change the table between
 * these steps to show which values the command holds itself. Grouped commands form one undo step
 * in the shared history.
 */
#include "commands/CommandHistory.h"
#include "records/cues/CCueList_CueInfo.h"
#include "cues/commands/CmdEditCueInfo.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/TestShowDocument.h"

#include <QImage>

namespace {

QByteArray jpeg(int width, QColor colour)
{
    QImage img(width, 10, QImage::Format_RGB32);
    img.fill(colour);
    // The encoded bytes pass through fromBytes once more, as in storedCue, so results can be
    // compared byte for byte with a stored photo.
    return FwPicture::fromBytes(FwPicture::fromImage(img).bytes()).bytes();
}

class CueInfoCommands : public ::testing::Test {
protected:
    CueInfoCommands() { CommandHistory::ClearCommandHistory(); }
    ~CueInfoCommands() override { CommandHistory::ClearCommandHistory(); }

    // A stored cue documentation with four photos.
    std::shared_ptr<CCueList_CueInfo> storedCue(const char* cue, const char* notes)
    {
        auto info = std::make_shared<CCueList_CueInfo>(show.db, CCueList_CueInfo::kTableName);
        info->SequenceID = "1";
        info->CueNumber = cue;
        info->Notes = notes;
        // Four widths and colours give four different byte strings, so a photo written to the
        // wrong slot would show up.
        info->Image1 = FwPicture::fromBytes(jpeg(20, Qt::red));
        info->Image2 = FwPicture::fromBytes(jpeg(21, Qt::green));
        info->Image3 = FwPicture::fromBytes(jpeg(22, Qt::blue));
        info->Image4 = FwPicture::fromBytes(jpeg(23, Qt::gray));
        info->Image2Caption = "two";
        info->Save();
        EXPECT_FALSE(info->Error()) << info->ErrorMessage().toStdString();
        // The reloaded record is returned, so later edits start from what the table really holds.
        return std::make_shared<CCueList_CueInfo>(info->GetUUID(), show.db, CCueList_CueInfo::kTableName);
    }
    QString text(const QString& sql)
    {
        auto rs = show.db->SQLSelect(sql);
        return rs && !rs->AfterLastRow() ? rs->IdxField(1)->StringValue() : QStringLiteral("<none>");
    }
    int64_t rows() { return text("SELECT COUNT(*) FROM CueList_CueInfo").toLongLong(); }
    QByteArray photo(const QString& uuid, int slot)
    {
        auto rs = show.db->SQLSelect(QStringLiteral("SELECT Image%1 FROM CueList_CueInfo WHERE UUID = '%2'").arg(slot).arg(uuid));
        // An empty result means the row exists without a photo; the marker means there is no row.
        return rs && !rs->AfterLastRow() ? rs->IdxField(1)->BlobValue() : QByteArray("<none>");
    }

    TestShowDocument show;
};

TEST_F(CueInfoCommands, ANewRowIsInsertedRemovedByUndoAndBroughtBackUnderItsUUID)
{
    CCueList_CueInfo info(show.db, CCueList_CueInfo::kTableName);
    info.SequenceID = "1";
    info.CueNumber = "5";
    info.CueNumberAsNumeric = 5;
    info.ActNumber = "2";
    auto group = std::make_shared<CmdGrpEditCueInfo>("Edit Cue Act Number");
    auto edit = std::make_shared<CmdEditCueInfo>(info, nullptr);
    // The state is fixed when the command is built. NoRow is what allows undo to delete the row
    // later.
    EXPECT_EQ(edit->Old(), CmdEditCueInfo::OldState::NoRow);
    group->AppendCommand(edit);
    info.ActNumber = "later"; // the command keeps its own copy
    CommandHistory::ExecuteCommand(group);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Cue Act Number");
    // Part is an empty string, not NULL, or the whole joined text would be NULL. The numeric cue
    // number is stored as a real and reads 5.0.
    EXPECT_EQ(text("SELECT CueNumber || '/' || Part || '/' || ActNumber || '/' || CueNumberAsNumeric FROM CueList_CueInfo"),
              "5//2/5.0");
    CommandHistory::UndoCommand();
    EXPECT_EQ(rows(), 0);
    CommandHistory::RedoCommand();
    EXPECT_EQ(text("SELECT UUID FROM CueList_CueInfo"), info.GetUUID());
    EXPECT_EQ(text("SELECT ActNumber FROM CueList_CueInfo"), "2");
}

TEST_F(CueInfoCommands, AnEditWritesOnlyWhatDiffersAndLeavesPhotosByteIdentical)
{
    auto info = storedCue("5", "old");
    const QByteArray image1 = photo(info->GetUUID(), 1);
    info->Notes = "new";
    info->Image2Caption = "renamed";
    // Built before the photo is changed below, so the comparison finds two differing columns and
    // no photo among them.
    CmdEditCueInfo edit(*info, nullptr);
    EXPECT_EQ(edit.Columns(), (QStringList{"Notes", "Image2Caption"}));
    // The photos change behind the command's back: it must not write them back.
    show.exec("UPDATE CueList_CueInfo SET Image3 = X'FFD8FF00'");
    edit.Execute();
    EXPECT_FALSE(edit.DidErrorOccur()) << edit.GetErrorMsg().toStdString();
    EXPECT_EQ(text("SELECT Notes || '/' || Image2Caption FROM CueList_CueInfo"), "new/renamed");
    EXPECT_EQ(photo(info->GetUUID(), 1), image1);
    // The length is given because the last byte is zero, where a plain C string would end.
    EXPECT_EQ(photo(info->GetUUID(), 3), QByteArray("\xFF\xD8\xFF\x00", 4));
    edit.Unexecute();
    EXPECT_EQ(text("SELECT Notes || '/' || Image2Caption FROM CueList_CueInfo"), "old/two");
    EXPECT_EQ(photo(info->GetUUID(), 3), QByteArray("\xFF\xD8\xFF\x00", 4));
}

TEST_F(CueInfoCommands, AChangedPhotoIsTheOnlyPhotoTheCommandKeepsAndWrites)
{
    auto info = storedCue("5", "n");
    const QByteArray before = photo(info->GetUUID(), 2);
    const QByteArray after = jpeg(40, Qt::yellow);
    info->Image2 = FwPicture::fromBytes(after);
    // An empty picture counts as a change too: it clears slot 4, and undo has to bring the old
    // photo back.
    info->Image4 = FwPicture();
    CmdEditCueInfo edit(*info, nullptr);
    EXPECT_EQ(edit.Columns(), (QStringList{"Image2", "Image4"}));
    edit.Execute();
    EXPECT_EQ(photo(info->GetUUID(), 2), after);
    EXPECT_EQ(photo(info->GetUUID(), 4), QByteArray());
    edit.Unexecute();
    EXPECT_EQ(photo(info->GetUUID(), 2), before);
    // Encoding the same image again yields the same bytes, so the original need not be kept.
    EXPECT_EQ(photo(info->GetUUID(), 4), jpeg(23, Qt::gray));
}

TEST_F(CueInfoCommands, AnUnreadOldStateIsNeverDeletedOnUndo)
{
    CCueList_CueInfo info(show.db, CCueList_CueInfo::kTableName);
    info.CueNumber = "7";
    info.Notes = "typed";
    // Hiding the table makes only the constructor's read fail; it is back in place before the
    // command runs.
    show.exec("ALTER TABLE CueList_CueInfo RENAME TO Hidden");
    CmdEditCueInfo edit(info, nullptr);
    show.exec("ALTER TABLE Hidden RENAME TO CueList_CueInfo");
    // Unread is kept apart from NoRow. With NoRow undo deletes the row, but after a failed read an
    // older row may exist, and deleting it would lose data.
    EXPECT_EQ(edit.Old(), CmdEditCueInfo::OldState::Unread);
    EXPECT_EQ(edit.GetErrorMsg(), "no such table: CueList_CueInfo\n") << "the database's message alone";
    edit.Execute();
    EXPECT_EQ(text("SELECT Notes FROM CueList_CueInfo"), "typed");
    edit.Unexecute(); // writes nothing, and says nothing of its own
    // The failed read stays the command's error, told once.
    EXPECT_TRUE(edit.DidErrorOccur());
    EXPECT_EQ(edit.GetErrorMsg(), "no such table: CueList_CueInfo\n");
    // The row written by Execute is still there after the undo.
    EXPECT_EQ(rows(), 1);
}

TEST_F(CueInfoCommands, ARowRemovedMeanwhileIsStoredAgainByTheNextStep)
{
    auto info = storedCue("5", "old");
    info->Notes = "new";
    CmdEditCueInfo edit(*info, nullptr);
    show.exec("DELETE FROM CueList_CueInfo");
    // The command changes Notes alone, but with no row left to update it stores the full text
    // record, including sequence, cue number and caption.
    edit.Execute();
    EXPECT_FALSE(edit.DidErrorOccur()) << edit.GetErrorMsg().toStdString();
    const QString row = "SELECT UUID || '/' || SequenceID || '/' || CueNumber || '/' || Notes || '/' || Image2Caption "
                        "FROM CueList_CueInfo";
    EXPECT_EQ(text(row), info->GetUUID() + "/1/5/new/two");
    // The photos went with the row; the step holds none of its own.
    EXPECT_EQ(photo(info->GetUUID(), 1), QByteArray());
    show.exec("DELETE FROM CueList_CueInfo");
    // The old state was a real row, so undo stores it again with the old notes instead of leaving
    // the table empty.
    edit.Unexecute();
    EXPECT_EQ(text(row), info->GetUUID() + "/1/5/old/two");
    edit.Execute();
    // The row is present this time, so it is updated and not inserted twice.
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(text(row), info->GetUUID() + "/1/5/new/two");
}

TEST_F(CueInfoCommands, AGroupOfSeveralCuesIsOneStepThatUndoesEachCue)
{
    auto a = storedCue("1", "a");
    auto b = storedCue("2", "b");
    auto group = std::make_shared<CmdGrpEditCueInfo>("Edit Cue Set");
    for (const auto& info : {a, b}) {
        info->Scenery = "Forest";
        group->AppendCommand(std::make_shared<CmdEditCueInfo>(*info, nullptr));
    }
    CommandHistory::ExecuteCommand(group);
    EXPECT_EQ(text("SELECT group_concat(Scenery) FROM CueList_CueInfo"), "Forest,Forest");
    CommandHistory::UndoCommand();
    // The fixture starts with an empty history, so one undo using it up proves that both cues
    // shared a single step.
    EXPECT_FALSE(CommandHistory::CanUndo());
    // Both rows survive the undo with an empty scenery, which is what they were stored with.
    EXPECT_EQ(text("SELECT COUNT(*) FROM CueList_CueInfo WHERE Scenery = ''"), "2");
    EXPECT_EQ(text("SELECT group_concat(Notes) FROM CueList_CueInfo"), "a,b");
}

} // namespace
