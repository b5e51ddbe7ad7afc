/*
 * Sets up a show with reference images and one cue row, builds commands from a table of factories
 * and passes each to RefusedSteps::Check with each refusal sequence. The fixture holds what the
 * factories share: the database, the image cache, a copy of an image whose row is deleted, and the
 * errors the history reports. A last test takes the same path through the reference images window.
 * The history is reached through static calls and outlives a test, so the fixture clears it at
 * both ends.
 */
#include "commands/CommandHistory.h"
#include "db/TestShowDocument.h"
#include "photos/reference/CmdReferenceImage.h"
#include "photos/reference/IPhotoViewsRefresh.h"
#include "photos/reference/windReferenceImages.h"
#include "photos/resize/CmdResizeCuePhoto.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/widgets/FwListBox.h"
#include "records/cues/CCueList_CueInfo.h"
#include "support/RefusedSteps.h"

#include <QImage>
#include <QPushButton>
#include <ostream>

// The reference image and cue photo resize commands run through the history
// against a write the show refuses, a commit it refuses, and a step rolled
// back and then refused: after each undo and redo the table, pictures
// included, holds what it held before the command or after it.

namespace {

using RefusedSteps::Refusal;

FwPicture picture(QColor colour)
{
    QImage pixels(16, 8, QImage::Format_RGB32);
    pixels.fill(colour);
    return FwPicture::fromImage(pixels);
}

class PhotoSteps : public ::testing::Test {
public:
    PhotoSteps()
    {
        CommandHistory::ClearCommandHistory();
        // The presenter captures this fixture, so the destructor has to replace it before the
        // error list goes away.
        CommandHistory::SetErrorPresenter([this](const QString& text) { errors << text; });
        for (int64_t ref : {1, 2}) {
            CReferenceImage image(show.db, CReferenceImage::kTableName);
            image.ImageRefID = ref;
            image.ImageTitle = QStringLiteral("Image %1").arg(ref);
            image.ImageData = picture(Qt::darkRed);
            image.Save();
            EXPECT_FALSE(image.Error()) << image.ErrorMessage().toStdString();
        }
        // The two pictures differ in their last byte, so a command that mixed up Image1 and Image2
        // would show in the table comparison.
        show.exec("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Part, Image1, Image2, UUID) "
                  "VALUES ('1', '1', '', X'FFD8FF01', X'FFD8FF02', 'INFO1')");
        cache->LoadCache();
        // An image the window still lists whose row went meanwhile.
        gone = std::make_shared<CReferenceImage>(*cache->GetImage(2));
        show.exec("DELETE FROM ReferenceImages WHERE ImageRefID = 2");
        cache->LoadCache();
    }
    ~PhotoSteps() override
    {
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter({});
    }

    TestShowDocument show;
    CReferenceImageCachePtr cache = std::make_shared<CReferenceImageCache>();
    CReferenceImagePtr gone;
    QStringList errors;
};

// One command as its window builds it, built afresh for each run.
struct PhotoStep {
    // Holds a name, the table, the kind of statement the command writes and the kind its undo
    // writes. The last two tell the checker which write to refuse in each direction.
    RefusedSteps::Step step;
    std::function<CommandPtr(PhotoSteps&)> make;
};
// GoogleTest finds this overload by argument type and prints the step's name in failures instead
// of raw bytes.
void PrintTo(const PhotoStep& s, std::ostream* os) { *os << s.step.name; }

// GoogleTest asks for this list when it registers the tests, before a fixture exists. That is why
// the entries hold functions that receive the fixture later and not finished commands.
std::vector<PhotoStep> photoSteps()
{
    const QString images = CReferenceImage::kTableName;
    return {
        {{"AddReferenceImage", images, "INSERT", "DELETE"},
         [](PhotoSteps& t) -> CommandPtr {
             auto image = std::make_shared<CReferenceImage>(t.show.db, CReferenceImage::kTableName);
             // The same image each time, so every run compares alike; still new,
             // as the window's new image is.
             image->SetUUID("IMAGE-3");
             image->UUID = "IMAGE-3";
             image->SetRowID(-1);
             image->ImageRefID = 3;
             image->ImageTitle = "Truss";
             image->ImageData = picture(Qt::blue);
             return std::make_shared<CmdAddReferenceImage>(image, t.cache);
         }},
        {{"DeleteReferenceImage", images, "DELETE", "INSERT"},
         [](PhotoSteps& t) -> CommandPtr {
             // Loading again takes the image from the table as it now stands, not as an earlier
             // run left it in the cache.
             t.cache->LoadCache();
             return std::make_shared<CmdDeleteReferenceImage>(t.cache->GetImage(1), t.cache);
         }},
        {{"RenameReferenceImage", images, "UPDATE", "UPDATE"},
         [](PhotoSteps& t) -> CommandPtr {
             // The title is changed on the image itself before the command is built, so the reload
             // keeps an earlier "Renamed" from becoming the starting state.
             t.cache->LoadCache();
             auto image = t.cache->GetImage(1);
             image->ImageTitle = "Renamed";
             return std::make_shared<CmdEditReferenceImage>(image, t.cache);
         }},
        {{"RenameGoneReferenceImage", images, "INSERT", "DELETE"},
         [](PhotoSteps& t) -> CommandPtr {
             // A copy leaves the fixture's image with its old title. With no row left to update,
             // saving the edit inserts one, and undo has to delete it, hence the INSERT and DELETE
             // pair above.
             auto image = std::make_shared<CReferenceImage>(*t.gone);
             image->ImageTitle = "Renamed";
             return std::make_shared<CmdEditReferenceImage>(image, t.cache);
         }},
        {{"ResizeCuePhotos", CCueList_CueInfo::kTableName, "UPDATE", "UPDATE"},
         [](PhotoSteps& t) -> CommandPtr {
             auto group = std::make_shared<CmdGrpResizeCuePhoto>("Resize cue images");
             ResizeImages::ChangedPhotos changed;
             // These bytes differ from both stored pictures, so the update really changes the row
             // and undo has something to restore.
             changed[1] = QByteArray("\xFF\xD8\xFF\x22", 4);
             QString error;
             auto command = CmdResizeCuePhoto::Create("INFO1", changed, t.show.db, error);
             EXPECT_TRUE(command) << error.toStdString();
             group->AppendCommand(command);
             return group;
         }},
    };
}

class PhotoRefusedSteps : public PhotoSteps, public ::testing::WithParamInterface<std::tuple<PhotoStep, RefusedSteps::Seq>> {};

TEST_P(PhotoRefusedSteps, UndoAndRedoLeaveTheStoreAsBeforeOrAfterTheCommand)
{
    const auto& [c, seq] = GetParam();
    // The command is passed as a function so that the checker can build it when it needs it,
    // against this fixture's show.
    RefusedSteps::Check(
        *show.db, c.step, seq, [&] { return c.make(*this); }, errors);
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, PhotoRefusedSteps,
                         ::testing::Combine(::testing::ValuesIn(photoSteps()), ::testing::ValuesIn(RefusedSteps::Sequences())),
                         [](const auto& info) {
                             // Names must be unique across the product of commands and sequences,
                             // so both go into the name.
                             return RefusedSteps::Name(std::get<0>(info.param).step, std::get<1>(info.param));
                         });

// The user's road: "+" adds a picture file in the reference images window,
// and the Edit menu's undo meets a commit the disk refuses.
TEST_F(PhotoSteps, AnImageWhoseUndoWasRolledBackIsRemovedByTheNextUndoAndStoredOnceByRedo)
{
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    QTemporaryDir dir;
    const QString file = dir.filePath("truss.png");
    ASSERT_TRUE(picture(Qt::blue).image().save(file, "PNG"));
    windReferenceImages window(cache);
    // Answers the question about the kind of image in code, so that the click goes straight on to
    // the file prompt answered below.
    window.mAskAddKind = [](windReferenceImages&) { return int64_t(1); };
    window.ShowReferenceImageWindow();
    auto images = [&] { return RefusedSteps::Dump(*show.db, CReferenceImage::kTableName); };
    const auto before = images();
    prompts.answerFile(file);
    window.bevlAdd->click();
    const auto after = images();
    ASSERT_EQ(after.size(), 2u);
    ASSERT_EQ(window.listImages->ListCount(), 2);

    // Undoing an added image deletes its row, so DELETE is the statement to name here. The refusal
    // hits the commit, after the delete has run, and the rollback has to bring the row back.
    RefusedSteps::Refuse(*show.db, Refusal::Commit, CReferenceImage::kTableName, "DELETE");
    CommandHistory::UndoCommand();
    RefusedSteps::Lift(*show.db);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().startsWith("The change could not be saved.")) << errors.first().toStdString();
    EXPECT_EQ(images(), after);

    // The failed undo must leave the step on the undo side of the history. Otherwise this call
    // would find nothing to undo and the image would stay.
    CommandHistory::UndoCommand();
    EXPECT_EQ(images(), before) << "the image the show still held is removed";
    EXPECT_EQ(window.listImages->ListCount(), 1);
    CommandHistory::RedoCommand();
    // Equal dumps mean redo restored the row with its old identity; a new UUID or a second row
    // would differ.
    EXPECT_EQ(images(), after) << "stored once, under its own UUID";
    EXPECT_EQ(window.listImages->ListCount(), 2);
    EXPECT_EQ(errors.size(), 1);
}

} // namespace
