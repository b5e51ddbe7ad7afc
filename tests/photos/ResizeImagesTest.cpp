/*
 * Checks how photos are scaled down and how the change reaches stored cues. The first tests feed
 * sizes to ComputeResizeTarget and pictures to ResizePicture. The CueResize fixture then takes
 * stored cues through ResizeCueObjectImages, CmdResizeCuePhoto and CommandHistory and compares
 * whole database rows before the change, after it, after undo and after redo. The last tests cover
 * photo bytes that move from memory to a file past a limit. Command history, error presenter,
 * current views and memory limit are static state shared between tests, so they are reset to keep
 * one test from disturbing the next.
 */
#include "commands/CommandHistory.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLitePreparedStatement.h"
#include "db/TestShowDocument.h"
#include "photos/resize/CmdResizeCuePhoto.h"
#include "photos/resize/KeptPhotoBytes.h"
#include "photos/reference/IPhotoViewsRefresh.h"
#include "photos/resize/ResizeImages.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace {

using ResizeImages::Settings;
using ResizeImages::Target;

// One input for ComputeResizeTarget with its outcome; an empty expected means the picture is to be
// left as it is.
struct TargetCase {
    const char* name;
    int width, height;
    double factor;
    bool rule;
    std::optional<std::pair<int, int>> expected;
};

// gtest finds this overload by argument-dependent lookup and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class ResizeTarget : public ::testing::TestWithParam<TargetCase> {};

// The minimum of 800x600 is set for every case but counts only where rule is true. has_value is
// asserted first, so expected is dereferenced only when it holds a size.
TEST_P(ResizeTarget, FollowsTheScaleAndTheMinimumRule)
{
    const TargetCase& c = GetParam();
    Settings s;
    s.ScaleFactor = c.factor;
    s.DoNotResizeSmallerThan = c.rule;
    s.MinimumWidth = 800;
    s.MinimumHeight = 600;
    const std::optional<Target> t = ResizeImages::ComputeResizeTarget(c.width, c.height, s);
    ASSERT_EQ(t.has_value(), c.expected.has_value());
    if (t) {
        EXPECT_EQ(t->width, c.expected->first);
        EXPECT_EQ(t->height, c.expected->second);
    }
}

// The plain size is each side times the factor, cut to whole pixels: 1024x768 at 0.9 gives
// 921x691. With the rule, a picture with a side not above its minimum stays unchanged. If the
// plain size is too small, the larger ratio of minimum to side is used: 3000x1000 at 0.25 would be
// 750x250, the ratios are 0.267 and 0.6, and 0.6 gives 1800x600. Cutting can end one pixel short,
// as 1214 becomes 799. A side cut to 0 or a factor of 0 gives no target.
INSTANTIATE_TEST_SUITE_P(ResizeImages, ResizeTarget,
                         ::testing::Values(TargetCase{"Plain25", 4000, 3000, 0.25, false, std::pair{1000, 750}},
                                           TargetCase{"PlainTruncates", 1024, 768, 0.9, false, std::pair{921, 691}},
                                           TargetCase{"RulePlainWhenAbove", 4000, 3000, 0.25, true, std::pair{1000, 750}},
                                           TargetCase{"RuleFitsTie", 4000, 3000, 0.1, true, std::pair{800, 600}},
                                           TargetCase{"RuleHeightRatioWins", 3000, 1000, 0.25, true, std::pair{1800, 600}},
                                           TargetCase{"RuleWide", 6000, 4000, 0.1, true, std::pair{900, 600}},
                                           TargetCase{"RuleExactlyMinimum", 800, 600, 0.5, true, std::nullopt},
                                           TargetCase{"RuleOneSideNotLarger", 1000, 500, 0.5, true, std::nullopt},
                                           TargetCase{"RuleJustAbove", 801, 601, 0.5, true, std::pair{800, 600}},
                                           TargetCase{"RuleStrictComparison", 1600, 1200, 0.5, true, std::pair{800, 600}},
                                           TargetCase{"RuleTruncationOneShort", 1214, 913, 0.1, true, std::pair{799, 601}},
                                           TargetCase{"TinyStaysUnchanged", 9, 9, 0.1, false, std::nullopt},
                                           TargetCase{"NoFactor", 4000, 3000, 0.0, false, std::nullopt}));

// A minimum of 0 gives that side the ratio 0, so the other side decides. 4000x3000 at 0.1 would be
// 400x300; 300 is below 600, so 600/3000 = 0.2 is used and gives 800x600. The third member of
// Target is the factor really applied.
TEST(ResizeImages, AZeroMinimumLeavesOnlyTheOtherSidesTest)
{
    Settings s;
    s.ScaleFactor = 0.1;
    s.DoNotResizeSmallerThan = true;
    s.MinimumWidth = 0;
    s.MinimumHeight = 600;
    EXPECT_EQ(ResizeImages::ComputeResizeTarget(4000, 3000, s), (Target{800, 600, 0.2}));
    s.MinimumWidth = 800;
    s.MinimumHeight = 0;
    EXPECT_EQ(ResizeImages::ComputeResizeTarget(4000, 3000, s), (Target{800, 600, 0.2}));
    // With both minimums at 0 the plain 400x300 is large enough, so the wanted factor 0.1 stands.
    s.MinimumWidth = 0;
    EXPECT_EQ(ResizeImages::ComputeResizeTarget(4000, 3000, s), (Target{400, 300, 0.1}));
}

QByteArray jpeg(int w, int h, QColor colour = Qt::darkCyan)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return FwPicture::fromImage(img).bytes();
}

// Asks the image reader for the size instead of decoding the picture. QBuffer wants a non-const
// array, hence the copy.
QSize sizeOf(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer b(&copy);
    b.open(QIODevice::ReadOnly);
    return QImageReader(&b).size();
}

// Everything but the factor keeps the defaults of Settings, so a test that needs the minimum rule
// switches it on itself.
Settings half()
{
    Settings s;
    s.ScaleFactor = 0.5;
    return s;
}

TEST(ResizeImages, PicturesOutsideTheRuleOrUnreadableStayByteIdentical)
{
    Settings rule = half();
    rule.DoNotResizeSmallerThan = true;
    // The minimums are left at the defaults of Settings, so this refusal depends on them: 800x600
    // must not be larger than they allow.
    FwPicture small = FwPicture::fromBytes(jpeg(800, 600));
    const QByteArray before = small.bytes();
    EXPECT_FALSE(ResizeImages::ResizePicture(small, rule));
    EXPECT_EQ(small.bytes(), before);

    FwPicture none;
    EXPECT_FALSE(ResizeImages::ResizePicture(none, rule));
    // The data begins with the bytes of a JPEG start but holds no picture. The rule is off here,
    // so the refusal comes from the unreadable data and not from a size.
    FwPicture corrupt = FwPicture::fromBytes(QByteArray("\xff\xd8\xff garbage", 12));
    EXPECT_FALSE(ResizeImages::ResizePicture(corrupt, half()));

    // The counterpart to the refusals: the same settings do resize a readable picture, 400x300 to
    // 200x150.
    FwPicture big = FwPicture::fromBytes(jpeg(400, 300));
    EXPECT_TRUE(ResizeImages::ResizePicture(big, half()));
    EXPECT_EQ(sizeOf(big.bytes()), QSize(200, 150));
}

// Takes the place of the photo views and counts how often they are told to refresh.
struct Views : IPhotoViewsRefresh {
    void RefreshPhotoViews() override { ++refreshes; }
    int refreshes = 0;
};

struct CueResize : ::testing::Test {
    CueResize()
    {
        // The history is static and could carry commands over from an earlier test. The members
        // are already built when this body runs, so pointers to them can be handed out.
        IPhotoViewsRefresh::SetCurrent(&views);
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter([this](const QString& text) { errors << text; });
    }
    ~CueResize() override
    {
        // The presenter captures this and the current views point to a member, so both are taken
        // away here, while the members still exist.
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter({});
        IPhotoViewsRefresh::SetCurrent(nullptr);
    }
    // Saves a cue with a small Image1 and a larger Image2 and returns its UUID. A minimum set
    // between the two sizes lets one slot change while the other stays.
    QString storedCue(const QString& number)
    {
        CCueList_CueInfo cue(show.db, CCueList_CueInfo::kTableName);
        cue.SequenceID = "1";
        cue.CueNumber = number;
        cue.Image1 = FwPicture::fromBytes(jpeg(64, 48, Qt::red));
        cue.Image2 = FwPicture::fromBytes(jpeg(400, 300));
        cue.Image1Caption = "front";
        cue.Image2Caption = "side";
        cue.Save();
        EXPECT_FALSE(cue.Error()) << cue.ErrorMessage().toStdString();
        return cue.UUID;
    }
    // Turns every column into hex text, so comparing two results finds a change in any of them,
    // binary photos included. Columns count from 1, and a null record set gives an empty list.
    QStringList row(const QString& uuid)
    {
        auto rs = show.db->Prepare("SELECT * FROM CueList_CueInfo WHERE UUID = ?")->SQLSelect({uuid});
        QStringList out;
        for (int i = 1; rs && i <= rs->ColumnCount(); ++i)
            out << QString::fromLatin1(rs->IdxField(i)->BlobValue().toHex());
        return out;
    }

    TestShowDocument show;
    Views views;
    QStringList errors;
};

TEST_F(CueResize, ChangesOnlyTheResizedSlotAndUndoRestoresTheBytes)
{
    const QString a = storedCue("1"), b = storedCue("2");
    const QStringList beforeA = row(a), beforeB = row(b);
    Settings s = half();
    s.DoNotResizeSmallerThan = true;
    // Image1 with 64x48 is not above 100x60 and stays. Image2 halves from 400x300 to 200x150,
    // which is still above both minimums.
    s.MinimumWidth = 100;
    s.MinimumHeight = 60;

    auto group = std::make_shared<CmdGrpResizeCuePhoto>("Resize cue images");
    for (const QString& uuid : {a, b}) {
        // The record is loaded into an object of its own, its slots are resized, and the changed
        // bytes go to the command. The array counts from 0, so index 1 is Image2.
        CCueList_CueInfo copy(uuid, show.db, CCueList_CueInfo::kTableName);
        const ResizeImages::ChangedPhotos changed = ResizeImages::ResizeCueObjectImages(copy, s);
        EXPECT_FALSE(changed[0]) << "64x48 is below the minimum";
        ASSERT_TRUE(changed[1]);
        QString error;
        auto command = CmdResizeCuePhoto::Create(uuid, changed, show.db, error);
        ASSERT_NE(command, nullptr) << error.toStdString();
        // The command names just the changed column, so running it leaves the rest of the row
        // alone.
        EXPECT_EQ(command->Columns(), QStringList{"Image2"});
        group->AppendCommand(command);
    }
    CommandHistory::ExecuteCommand(group);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Resize cue images");
    CCueList_CueInfo after(a, show.db, CCueList_CueInfo::kTableName);
    EXPECT_EQ(sizeOf(after.Image2.bytes()), QSize(200, 150));
    const QStringList resizedA = row(a);
    ASSERT_EQ(resizedA.size(), beforeA.size());
    int differing = 0;
    for (int i = 0; i < beforeA.size(); ++i)
        differing += resizedA[i] != beforeA[i];
    EXPECT_EQ(differing, 1) << "Image2 alone changes";
    // The group holds two commands, yet the views are refreshed once for the whole run.
    EXPECT_EQ(views.refreshes, 1);

    CommandHistory::UndoCommand();
    EXPECT_EQ(row(a), beforeA);
    EXPECT_EQ(row(b), beforeB);
    // Redo must bring back exactly the bytes of the first run.
    CommandHistory::RedoCommand();
    EXPECT_EQ(row(a), resizedA);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
}

TEST_F(CueResize, NoCommandWithoutAReadableOldStateAndAGoneRowIsReported)
{
    ResizeImages::ChangedPhotos changed;
    QString error;
    // Without a change there is neither a command nor an error text, so a caller has to look at
    // error to tell this null from a failure.
    EXPECT_EQ(CmdResizeCuePhoto::Create("NOPE", changed, show.db, error), nullptr);
    EXPECT_TRUE(error.isEmpty()) << "nothing changed is no failure";
    // With a changed third slot there is something to write, so the missing row now matters and is
    // reported.
    changed[2] = jpeg(10, 10);
    EXPECT_EQ(CmdResizeCuePhoto::Create("NOPE", changed, show.db, error), nullptr);
    EXPECT_EQ(error, "CmdResizeCuePhoto - the cue NOPE could not be read: no such row");

    const QString a = storedCue("1");
    auto command = CmdResizeCuePhoto::Create(a, changed, show.db, error);
    ASSERT_NE(command, nullptr);
    // The row goes away between Create and Execute, so the command has to notice this when it
    // runs.
    show.exec("DELETE FROM CueList_CueInfo");
    command->Execute();
    EXPECT_TRUE(command->DidErrorOccur());
    EXPECT_TRUE(command->GetErrorMsg().contains("is no longer in the show")) << command->GetErrorMsg().toStdString();
    // Nothing clears the error: the texts of later runs add up.
    command->Unexecute();
    command->Execute();
    EXPECT_TRUE(command->DidErrorOccur());
    // The runs were Execute, Unexecute, Execute, which makes two texts about writing and one about
    // restoring.
    EXPECT_EQ(command->GetErrorMsg().count("photos are not written."), 2) << command->GetErrorMsg().toStdString();
    EXPECT_EQ(command->GetErrorMsg().count("photos are not restored."), 1) << command->GetErrorMsg().toStdString();
}

TEST_F(CueResize, UUIDListsCoverPresetsWithTheirChannelsInChannelOrder)
{
    // An entry with a parent is saved as a channel of that preset, one without a parent as a
    // preset of its own.
    auto preset = [&](const QString& name, const QString& parent = {}, int channel = 0) {
        CPresetData_PresetInfo e(show.db, CPresetData_PresetInfo::kTableName);
        e.PresetName = name;
        e.IsChannelEntry = !parent.isEmpty();
        e.PresetUUID = parent;
        e.ChannelNumber = channel;
        e.Save();
        return e.UUID;
    };
    const QString a = preset("A");
    // Saved in the order 3, 1, 2, so a list in order of saving would fail. The channels must
    // follow their own preset, before the next one.
    const QString ch3 = preset("A-3", a, 3), ch1 = preset("A-1", a, 1), ch2 = preset("A-2", a, 2);
    const QString b = preset("B");
    QStringList out;
    QString error;
    ASSERT_TRUE(ResizeImages::PrepareAllPresetUUIDList(*show.db, true, out, error)) << error.toStdString();
    EXPECT_EQ(out, (QStringList{a, ch1, ch2, ch3, b}));
    out.clear();
    ASSERT_TRUE(ResizeImages::PrepareAllPresetUUIDList(*show.db, false, out, error));
    EXPECT_EQ(out, (QStringList{a, b}));

    // A closed connection must give false and a text, so that a failed read cannot pass for a show
    // without cues.
    show.db->Close();
    out.clear();
    EXPECT_FALSE(ResizeImages::PrepareAllCueUUIDList(*show.db, out, error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace

namespace {

TEST(KeptPhotoBytes, PastTheLimitBytesGoToTheFileAndComeBackExactly)
{
    // Other objects may still hold bytes, so the limit is set relative to the current use. small
    // takes 600 of the 1000 left; big would raise that to 1200 and goes to the file, so the count
    // stays at before + 600.
    const int64_t before = KeptPhotoBytes::MemoryInUse();
    KeptPhotoBytes::SetMemoryLimit(before + 1000);
    {
        KeptPhotoBytes small(QByteArray(600, 'a'));
        KeptPhotoBytes big(QByteArray(600, 'b'));
        KeptPhotoBytes none{QByteArray()};
        EXPECT_FALSE(small.OnDisk());
        EXPECT_TRUE(big.OnDisk());
        EXPECT_EQ(KeptPhotoBytes::MemoryInUse(), before + 600);
        EXPECT_EQ(small.Bytes(), QByteArray(600, 'a'));
        EXPECT_EQ(big.Bytes(), QByteArray(600, 'b'));
        // A null array comes back as a present value that is itself null, not as a missing result.
        ASSERT_TRUE(none.Bytes().has_value());
        EXPECT_TRUE(none.Bytes()->isNull());
    }
    // The block has ended and destroyed the three objects, so the memory they counted must be
    // given back.
    EXPECT_EQ(KeptPhotoBytes::MemoryInUse(), before);
    KeptPhotoBytes::SetMemoryLimit(256LL * 1024 * 1024);
}

TEST_F(CueResize, UndoOfBytesKeptOnDiskRestoresThemExactly)
{
    // With the limit at what is already in use, further bytes kept while the command is created go
    // past it.
    KeptPhotoBytes::SetMemoryLimit(KeptPhotoBytes::MemoryInUse());
    const QString a = storedCue("1");
    const QStringList before = row(a);
    CCueList_CueInfo copy(a, show.db, CCueList_CueInfo::kTableName);
    QString error;
    // The minimum rule is off, so both stored photos shrink: 64x48 to 32x24 and 400x300 to
    // 200x150.
    auto command = CmdResizeCuePhoto::Create(a, ResizeImages::ResizeCueObjectImages(copy, half()), show.db, error);
    // Raised before the assertion, because a failing ASSERT leaves the test at once and the tight
    // limit would stay in force for later tests.
    KeptPhotoBytes::SetMemoryLimit(256LL * 1024 * 1024);
    ASSERT_NE(command, nullptr) << error.toStdString();
    command->Execute();
    EXPECT_NE(row(a), before);
    command->Unexecute();
    EXPECT_EQ(row(a), before);
    EXPECT_FALSE(command->DidErrorOccur()) << command->GetErrorMsg().toStdString();
}

} // namespace
