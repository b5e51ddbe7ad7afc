/*
 * Tests the photo side of the preset documentation view against a show database: showing, adding,
 * removing, editing and zooming the four photo places of a preset or channel row, and storing
 * pictures that arrive from the camera. A test stores its rows with entry(), calls
 * showFirstPreset(), then drives the view through actions, clicks or direct calls. Results are
 * read back from labels, stored columns, whole-table snapshots and the undo menu text. The fixture
 * supplies scripted prompts and recording fakes, so a prompt's answer has to be queued before the
 * action that opens it. Pictures from the camera travel through the global camera control, which
 * TearDown resets.
 */
#include "PhotoTestFiles.h"
#include "commands/PresetCommandsTestSupport.h"
#include "common/ListSheetTestSupport.h"

#include "commands/CommandHistory.h"
#include "common/controls/ListBoxGraphics.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/modAppGlobals.h"
#include "common/preferences/modPreferences.h"
#include "devices/camera/ICameraHost.h"
#include "devices/camera/modCameraControl.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "presets/documentation/IPresetPhotoServices.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "presets/documentation/cntPresetDocumentationHost.h"
#include "support/PictureChecks.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The zoom window's calls, in order.
struct FakeHUD : IPresetPhotoZoomHUD {
    // Tests compare this list as a whole, so the order of the calls counts as well as their
    // arguments. Flags are written as 1 or 0: ShowWindow(true, 1, true) becomes "ShowWindow 1 1
    // 1".
    QStringList log;
    void ShowWindow(bool preset, int64_t n, bool alternate) override
    {
        log << QStringLiteral("ShowWindow %1 %2 %3").arg(preset).arg(n).arg(alternate);
    }
    void Show() override { log << "Show"; }
    void DisplayPhoto(bool preset, int64_t n) override { log << QStringLiteral("DisplayPhoto %1 %2").arg(preset).arg(n); }
    void ClearHighlightSelection() override { log << "Clear"; }
    void UpdateHighlightSelection(int64_t id, bool add) override
    {
        log << QStringLiteral("UpdateHighlightSelection %1 %2").arg(id).arg(add);
    }
    void SetHighlightColour(const QColor& c) override { log << "SetHighlightColour " + c.name(); }
    void EnableHighlight() override { log << "EnableHighlight"; }
    void DisableHighlight() override { log << "DisableHighlight"; }
    void EnableShowSelectedOnly() override { log << "EnableShowSelectedOnly"; }
    void DisableShowSelectedOnly() override { log << "DisableShowSelectedOnly"; }
};

// Camera requests go to camera control's queue; the rest is recorded.
struct FakeServices : IPresetPhotoServices {
    QStringList log;
    FakeHUD hud;
    // ZoomWindow() returns null until CreateZoomWindow() has run once, so a test starts with no
    // zoom window and gets the same recording one from then on.
    bool open = false;
    QStringList selectedButtons;
    // Runs inside EditPresetPhoto, before it returns, so a test can store a changed photo while
    // the view is still in the middle of its edit action. Left empty, the edit request is just
    // logged.
    std::function<void()> onEdit;
    // The camera fires at once: the requests are queued as a triggered shot queues them.
    void CaptureNewPresetChannelImage(const QString& uuid) override { modCameraControl::AddPhotoRequest_Preset_Channel(uuid); }
    void CaptureNewPresetPresetImage(const QString& uuid) override { modCameraControl::AddPhotoRequest_Preset_Preset(uuid); }
    CReferenceImagePtr ReferenceImage(int64_t n) override
    {
        log << QStringLiteral("reference %1").arg(n);
        // The view gets no reference picture and has to cope with null; the logged number is what
        // tests check.
        return nullptr;
    }
    IPresetPhotoZoomHUD* ZoomWindow() override { return open ? &hud : nullptr; }
    IPresetPhotoZoomHUD* CreateZoomWindow() override
    {
        open = true;
        return &hud;
    }
    bool RibbonButtonSelected(const QString& name) override { return selectedButtons.contains(name); }
    void EditPresetPhoto(const QImage& picture, const QString& vector, int64_t ref, const QString& channels,
                         const QString& caption) override
    {
        // The channel list and the caption go in with one arg() call, which fills both markers in
        // a single pass, so a percent sign in the channel list cannot swallow the caption. Channel
        // 2 with caption "photo 30" ends the line with "[2] photo 30".
        log << QStringLiteral("edit %1x%2 %3 %4 [%5] %6")
                   .arg(picture.width())
                   .arg(picture.height())
                   .arg(vector)
                   .arg(ref)
                   .arg(channels, caption);
        if (onEdit)
            onEdit();
    }
    void ShowCopyPhotoDialog(bool toPreset) override { log << QStringLiteral("copy %1").arg(toPreset); }
};

struct Host : IPresetDocumentationHost {
    // Must be set before the view makes its first call, since it is used unchecked. It points at
    // the fixture's own list, so the calls can still be read after the host is gone.
    QStringList* calls = nullptr;
    void ShowCueInCueList(const QString& cue) override { *calls << "show cue " + cue; }
};

const QString kHeader = QStringLiteral("1\r\n640,480\r\n0,0,0\r\n");

// An annotation marking the channels given (curve records).
QString marks(std::initializer_list<int> channels)
{
    QString text = kHeader;
    for (int c : channels) {
        // A record has 24 comma-separated fields, all "0" except field 0, which is "1", and field
        // 19, which holds the channel. marks({5, 7}) therefore gives the header followed by two
        // records, one for each channel.
        QStringList f(24, QStringLiteral("0"));
        f[0] = QStringLiteral("1");
        f[19] = QString::number(c);
        text += f.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return text;
}

// Sets up one view with its fakes for each test. Rows are reached by the UUID that entry()
// returns, and stored values are read back from the database rather than from the view, so a test
// sees what was really saved.
class PresetPhotosTest : public CommandsTest {
public:
    // Makes the current document window hand out the fixture's view, for code that finds the view
    // through the window instead of holding a pointer to it.
    struct DocWindow : FakeWindow {
        IPresetDocumentationView* view = nullptr;
        IPresetDocumentationView* viewPresetDocumentation() override { return view; }
    };

    void SetUp() override
    {
        CommandsTest::SetUp();
        // Column widths live in global preferences. Emptying them keeps widths left by an earlier
        // test from moving the cells that the click tests aim at.
        modPreferences::pPresetDocWinPresetsColWidths.clear();
        modPreferences::pPresetDocWinChannelsColWidths.clear();
        // Installed after the base SetUp, so that the scripted prompts are the ones in force when
        // the view is built and used.
        scoped = std::make_unique<ScopedPrompts>(prompts);
        IDocumentWindow::SetCurrent(&doc);
        view = std::make_unique<cntPresetDocumentation>();
        auto* h = new Host;
        h->calls = &hostCalls;
        view->SetHost(h);
        // The fixture keeps a plain pointer to read the log and set the answers. It never deletes
        // the object itself, and the pointer is not to be used once the view has been reset.
        services = new FakeServices;
        view->SetPhotoServices(services);
        doc.view = view.get();
        resolution(1);
    }
    void TearDown() override
    {
        // The camera host and the clock's counter are local variables of the test body, gone by
        // the time TearDown runs. Camera control has to let go of both before anything can call it
        // again. The view goes next, while the prompts and the show it was built on still exist.
        modCameraControl::SetHost(nullptr);
        modCameraControl::SetClock({});
        modCameraControl::Close();
        view.reset();
        scoped.reset();
        CommandsTest::TearDown();
    }
    void resolution(int64_t r)
    {
        // The number is captured by value because the provider stays installed after this method
        // has returned and is asked again whenever the preferences are needed.
        OpenShowPreferences::SetProvider([r] {
            OpenShowPreferences p;
            p.ImageResolution = r;
            return std::optional<OpenShowPreferences>(p);
        });
    }

    // A stored preset (or channel entry) with photos of the widths given (0: none).
    QString entry(const QString& presetUUID, int64_t channel, std::initializer_list<int> widths,
                  const QString& name = QStringLiteral("Red"), std::vector<QString> vectors = {})
    {
        auto e = newEntry(*this, name, presetUUID);
        e->PresetType = QStringLiteral("Color");
        // Presets and channel entries share one counter, so ID and order follow the order of the
        // calls: the first entry stored in a test has ID "1" and order 1. Tests rely on this when
        // they address list rows by number.
        e->PresetID = QString::number(++presetCount);
        e->PresetOrder = presetCount;
        e->ChannelNumber = channel;
        // The five arrays run in step: index k stands for photo place k + 1 in all of them. More
        // than four widths would run past their ends.
        FwPicture* pictures[] = {&e->Image1, &e->Image2, &e->Image3, &e->Image4};
        QString* captions[] = {&e->Image1Caption, &e->Image2Caption, &e->Image3Caption, &e->Image4Caption};
        QString* vecs[] = {&e->Image1VectorData, &e->Image2VectorData, &e->Image3VectorData, &e->Image4VectorData};
        int64_t* refs[] = {&e->Image1UseReference, &e->Image2UseReference, &e->Image3UseReference, &e->Image4UseReference};
        QString* files[] = {&e->Image1FileName, &e->Image2FileName, &e->Image3FileName, &e->Image4FileName};
        int k = 0;
        for (int w : widths) {
            // A width of 0 leaves its place empty but still uses it up. {10, 0, 30} fills places 1
            // and 3 with captions "photo 10" and "photo 30" and reference numbers 1 and 3, and
            // place 2 keeps its defaults.
            if (w > 0) {
                *pictures[k] = testPhoto(w);
                *captions[k] = QStringLiteral("photo %1").arg(w);
                *refs[k] = k + 1;
                *files[k] = QStringLiteral("file %1").arg(w);
                // Annotations are optional and may be fewer than the photos; places beyond the end
                // of the list get none. One given for an empty place is not stored.
                if (size_t(k) < vectors.size())
                    *vecs[k] = vectors[size_t(k)];
            }
            ++k;
        }
        e->Save();
        EXPECT_FALSE(e->Error()) << e->ErrorMessage().toStdString();
        return e->UUID;
    }
    // Loads the entry afresh on each call, so the bytes come from the stored row and not from
    // pictures the view holds. An empty result means the place is free.
    QByteArray bytes(const QString& uuid, int n) { return loadedEntry(*this, uuid)->ReadImage(n).bytes(); }
    void showFirstPreset()
    {
        // The list has to be filled before a row can be selected, so rows must be stored before
        // this is called. Row 0 is the first preset that entry() stored.
        view->InitView();
        view->listPresets()->SelectRow(0);
    }
    void selectChannels(const std::vector<int64_t>& rows)
    {
        // Clearing first makes the selection exactly the rows given, and an empty list leaves
        // nothing selected. The action is then dispatched by hand, so that the view's own handler
        // picks the photos to show.
        view->listChannels()->SelectNone();
        view->listChannels()->SelectRows(rows);
        view->UserActionDispatch("Channel List Selection Changed", {});
    }
    // The widget is looked up by object name without a null check, so renaming a label in the view
    // crashes the tests that read it instead of failing an expectation.
    QString label(const char* name) { return view->findChild<QLabel*>(name)->text(); }
    // The parameter hides the fixture method of the same name, hence the explicit this.
    QString stored(const QString& uuid, const QString& column) { return this->column(uuid, column, kPresets); }
    int64_t rowCount()
    {
        auto rs = show.db->SQLSelect(QStringLiteral("SELECT count(*) FROM PresetData_PresetInfo"));
        // A failed query gives -1, which cannot be taken for an empty table.
        return rs ? rs->IdxField(1)->IntegerValue() : -1;
    }
    // Writes a plain picture into the fixture's temporary folder under the given name. Tests
    // choose the name with care, because the view stores it as the photo's caption.
    QString writeJpeg(const QString& name, QSize size)
    {
        const QString path = dir.filePath(name);
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::darkRed);
        EXPECT_TRUE(img.save(path, "JPG"));
        return path;
    }

    DocWindow doc;
    // Declared before the guard that installs it. Members are destroyed in reverse order, so the
    // prompts outlive the guard even when TearDown is not reached.
    ScriptedPrompts prompts;
    std::unique_ptr<ScopedPrompts> scoped;
    std::unique_ptr<cntPresetDocumentation> view;
    FakeServices* services = nullptr;
    QStringList hostCalls;
    QTemporaryDir dir;
    int presetCount = 0;
};

// The "(R)" comes from photo 1, which entry() stores with reference number 1. Losing the preset
// resets name, number and description but not this mark, whereas DisplayPresetPhoto(0) does clear
// it, as the next test shows.
TEST_F(PresetPhotosTest, ShowingNoPresetEmptiesThePhotoPaneButLeavesTheReferenceMark)
{
    entry({}, 0, {40});
    showFirstPreset();
    ASSERT_EQ(label("textReferenceState"), "(R)");
    view->ckbxHideIgnored()->click(); // the list is rebuilt with no preset shown
    EXPECT_EQ(view->currentPresetObject(), nullptr);
    EXPECT_EQ(label("textPresetName"), "-");
    EXPECT_EQ(label("textPhotoNumber"), "0/0");
    EXPECT_EQ(label("textPhotoDescription"), "");
    EXPECT_EQ(label("textReferenceState"), "(R)");
}

TEST_F(PresetPhotosTest, ShowsTheFilledPhotosByNumberAndCountsOnlyThose)
{
    const QString p = entry({}, 0, {40, 60});
    showFirstPreset();
    EXPECT_EQ(label("textPhotoNumber"), "1/2");
    EXPECT_EQ(label("textPhotoType"), "Preset");
    EXPECT_EQ(label("textReferenceState"), "(R)");

    // A number past the end is brought back to the last photo in a direct call: 3 of 2 shows photo
    // 2.
    view->DisplayPresetPhoto(3);
    EXPECT_EQ(label("textPhotoNumber"), "2/2");
    EXPECT_EQ(view->currentPhoto(), 2);
    EXPECT_EQ(label("textPhotoDescription"), "photo 60");
    EXPECT_TRUE(services->log.contains("reference 2"));

    // Zero blanks the labels, yet the current place stays 2. What is on show and which place is
    // current are two separate things here.
    view->DisplayPresetPhoto(0);
    EXPECT_EQ(label("textPhotoNumber"), "0/0");
    EXPECT_EQ(label("textPhotoDescription"), "");
    EXPECT_EQ(label("textReferenceState"), "");
    EXPECT_EQ(view->currentPhoto(), 2);

    // The text is cut to a whole number, not rounded: "2.9" means photo 2. The labels stand at 0/0
    // before this, so an ignored action would be noticed.
    view->UserActionDispatch("Display Preset Photo", "2.9");
    EXPECT_EQ(label("textPhotoNumber"), "2/2");
    view->UserActionDispatch("Display First Preset Photo", {});
    // Unlike the direct call, the action does not pull a number into range. "5" leaves photo 1 on
    // show instead of going to the last one, and zero, empty text and plain words do the same.
    for (const char* nothing : {"0", "5", "", "x"}) {
        view->UserActionDispatch("Display Preset Photo", QString::fromLatin1(nothing));
        EXPECT_EQ(label("textPhotoNumber"), "1/2") << nothing;
    }
    view->UserActionDispatch("Display Last Preset Photo", {});
    EXPECT_EQ(label("textPhotoNumber"), "2/2");
    // Stepping stops at the last photo and does not wrap round to the first.
    view->UserActionDispatch("Next Photo", {});
    EXPECT_EQ(label("textPhotoNumber"), "2/2");
    view->UserActionDispatch("Previous Photo", {});
    EXPECT_EQ(label("textPhotoNumber"), "1/2");
}

TEST_F(PresetPhotosTest, APresetPhotoShownByNumberLeavesTheChannelModeToStepIn)
{
    const QString p = entry({}, 0, {40, 60});
    entry(p, 1, {10, 20});
    showFirstPreset();
    selectChannels({0});
    ASSERT_EQ(label("textPhotoType"), "Channel");
    // Asking for a preset photo by number changes the kind of photo on show but not the radio
    // button. The two disagree from here until the next step, and GetCurrentPhoto() follows the
    // kind on show: width 60, not 10 or 20.
    view->UserActionDispatch("Display Preset Photo", "2");
    EXPECT_EQ(label("textPhotoType"), "Preset");
    EXPECT_TRUE(view->findChild<QRadioButton*>("radoPhotoChannel")->isChecked());
    EXPECT_EQ(view->GetCurrentPhoto().width(), 60); // the photo-kind flag wins
    // Stepping goes by the radio button, so it leaves the preset photo and lands on the channel's
    // second photo of two.
    view->UserActionDispatch("Next Photo", {});
    EXPECT_EQ(label("textPhotoType"), "Channel");
    EXPECT_EQ(label("textPhotoNumber"), "2/2");
    EXPECT_EQ(label("textPhotoDescription"), "photo 20");
}

// Showing the entry already shown again keeps its photo slots as they are,
// also when the stored row has changed behind them.
TEST_F(PresetPhotosTest, TheSameEntryShownAgainKeepsItsPhotoSlots)
{
    const QString p = entry({}, 0, {40, 60});
    showFirstPreset();
    ASSERT_EQ(view->presetPhotos().Count(), 2);
    // Written straight to the table, past the view and the command history, so the view has no way
    // of knowing. With a single row stored, no WHERE is needed.
    show.exec("UPDATE PresetData_PresetInfo SET Image2 = NULL, Image1Caption = 'changed'");
    view->DisplayPresetInfo("Color", "1", p);
    EXPECT_EQ(view->presetPhotos().Count(), 2);
    EXPECT_EQ(view->presetPhotos().Slot(1).caption, "photo 40");
    EXPECT_EQ(label("textPhotoNumber"), "1/2");
}

// With no channel selected the channel photos lose their pictures; their
// captions, annotations and reference settings stay.
TEST_F(PresetPhotosTest, DeselectingTheChannelsClearsOnlyTheChannelPictures)
{
    const QString p = entry({}, 0, {40});
    entry(p, 1, {10, 0, 30}, QStringLiteral("Red"), {QStringLiteral("arrow")});
    showFirstPreset();
    selectChannels({0});
    ASSERT_EQ(view->channelPhotos().Count(), 2);
    selectChannels({});
    // The count goes by pictures, so it drops from 2 to 0 while the other data stays. Slots keep
    // their place numbers: the photo of width 30 is found in slot 3, although it was the second of
    // two.
    EXPECT_EQ(view->channelPhotos().Count(), 0);
    EXPECT_EQ(view->channelPhotos().Slot(1).caption, "photo 10");
    EXPECT_EQ(view->channelPhotos().Slot(1).vector, "arrow");
    EXPECT_EQ(view->channelPhotos().Slot(1).refId, 1);
    EXPECT_EQ(view->channelPhotos().Slot(3).caption, "photo 30");
}

// Position and place differ here. The label counts filled places and says 1/1, while
// currentPhoto() gives the place in the row, 2. Code that stores or removes a photo needs the
// place; using the position would hit the empty place 1.
TEST_F(PresetPhotosTest, ALonePhotoInPlaceTwoIsPhotoOneOfOne)
{
    entry({}, 0, {0, 50});
    showFirstPreset();
    EXPECT_EQ(label("textPhotoNumber"), "1/1");
    EXPECT_EQ(view->currentPhoto(), 2); // the place saves and removals use
    EXPECT_FALSE(view->photoCanvas()->Image().isNull());
    EXPECT_TRUE(view->bevlPhotoRemove()->isEnabled());
}

TEST_F(PresetPhotosTest, ACaptionIsShownAsWrittenAndAnUndecodablePhotoKeepsItsBytes)
{
    auto e = newEntry(*this, "Blue");
    e->Image1 = testPhoto(30);
    // The ampersand has to reach the label and come back unchanged, neither doubled nor dropped.
    e->Image1Caption = "Blue & Amber";
    e->Image2 = FwPicture::fromBytes("not a jpeg at all");
    e->Image2Caption = "broken";
    e->Save();
    showFirstPreset();
    EXPECT_EQ(label("textPhotoDescription"), "Blue & Amber");

    // Showing the broken picture is logged once, but it still counts as a photo, so the number
    // reads 2/2.
    DebugLog::Capture log;
    view->UserActionDispatch("Next Photo", {});
    EXPECT_EQ(label("textPhotoNumber"), "2/2");
    EXPECT_EQ(log.lines().size(), 1);
    // Only the caption is meant to change. Saving the picture again from its decoded form would
    // replace the stored bytes with nothing, since they cannot be decoded; comparing them proves
    // that they were left alone.
    view->SetCurrentPhotoData({}, "renamed", 0);
    EXPECT_EQ(bytes(e->UUID, 2), QByteArray("not a jpeg at all"));
    EXPECT_EQ(stored(e->UUID, "Image2Caption"), "renamed");
}

TEST_F(PresetPhotosTest, AddingAFileFillsTheFirstFreePlaceAsOneUndoStep)
{
    const QString p = entry({}, 0, {40, 60});
    showFirstPreset();
    // The answer is queued first because the click runs the whole command, prompt included, before
    // it returns.
    prompts.answerFile(writeJpeg("stage left.jpg", QSize(120, 80)));
    view->bevlPhotoAdd()->click();
    EXPECT_FALSE(bytes(p, 3).isEmpty());
    EXPECT_EQ(stored(p, "Image3Caption"), "stage left.jpg");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Preset Photo");
    EXPECT_EQ(label("textPhotoNumber"), "3/3");

    // Cancelled: nothing, no message.
    prompts.clear();
    view->bevlPhotoAdd()->click();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(view->GetNumberOfPresetPhotos(), 3);
}

// A picture too large to open is one that cannot be read: nothing is added,
// and nothing is said.
TEST_F(PresetPhotosTest, AFullModeTakesNoPictureAndAnOversizedOneIsRefused)
{
    // Four photos leave no free place, so the add and camera buttons are off and a drop is turned
    // away. The second preset has none, so the same buttons come back when its row is selected.
    const QString full = entry({}, 0, {10, 20, 30, 40});
    entry({}, 0, {});
    showFirstPreset();
    EXPECT_FALSE(view->bevlPhotoAdd()->isEnabled());
    EXPECT_FALSE(view->bevlTakePhoto()->isEnabled());
    QMimeData drop;
    drop.setImageData(QImage(50, 40, QImage::Format_RGB32));
    EXPECT_FALSE(view->photoCanvas_DropObject(&drop));

    view->listPresets()->SelectRow(1);
    ASSERT_TRUE(view->bevlPhotoAdd()->isEnabled());
    // At 40000 by 40000 the picture would have 1,600,000,000 pixels, or 6.4 GB at four bytes each,
    // so decoding it cannot be expected to work.
    const QByteArray png = PngClaiming(40000, 40000);
    QFile f(dir.filePath("huge.png"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(png);
    // Closed before the click, so that the view finds the complete file on disk.
    f.close();
    prompts.answerFile(f.fileName());
    view->bevlPhotoAdd()->click();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    EXPECT_EQ(view->GetNumberOfPresetPhotos(), 0);
    EXPECT_FALSE(CommandHistory::CanUndo());

    // A dropped picture file comes with its name; at an unknown resolution, full size.
    resolution(7);
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(writeJpeg("wash.jpg", QSize(160, 90)))});
    EXPECT_TRUE(view->photoCanvas_DropObject(&file));
    // The row's tag holds the entry's UUID, which saves keeping the value that entry() returned.
    const QString second = view->listPresets()->RowTag(1).toString();
    EXPECT_EQ(stored(second, "Image1Caption"), "wash.jpg");
    EXPECT_EQ(loadedEntry(*this, second)->ReadImage(1).image().size(), QSize(160, 90));
    (void)full;
}

TEST_F(PresetPhotosTest, RemovingAPresetPhotoMovesTheLaterOnesUpAndUndoRestores)
{
    const QString p = entry({}, 0, {20, 30, 40});
    showFirstPreset();
    // Kept as raw bytes, so that the later comparisons notice a photo that was decoded and encoded
    // again, even if it looks the same.
    const QByteArray first = bytes(p, 1), third = bytes(p, 3);
    // A snapshot covers the whole preset table, so comparing two of them also catches changes to
    // rows or columns the test did not think of.
    const QStringList before = snapshot(kPresets);
    view->UserActionDispatch("Display Preset Photo", "2");
    prompts.answerDialog(Prompts::Button::Action);
    view->bevlPhotoRemove()->click();
    EXPECT_EQ(prompts.lastDialog().message, "Are you sure you want to Delete the Preset photo\nphoto 30 ?");
    EXPECT_EQ(prompts.lastDialog().actionCaption, "Delete");
    // Removing place 2 of {20, 30, 40} moves photo 40 up with its caption and its reference number
    // 3. Place 3 is emptied and its reference number goes back to 0, so nothing of the old photo
    // stays behind.
    EXPECT_EQ(bytes(p, 2), third);
    EXPECT_EQ(stored(p, "Image2Caption"), "photo 40");
    EXPECT_EQ(stored(p, "Image2UseReference"), "3");
    EXPECT_TRUE(bytes(p, 3).isEmpty());
    EXPECT_EQ(stored(p, "Image3UseReference"), "0");
    // The number on show stays 2 and now names the photo that moved up.
    EXPECT_EQ(label("textPhotoNumber"), "2/2");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Delete Preset Photo");

    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot(kPresets), before);
    EXPECT_EQ(view->GetNumberOfPresetPhotos(), 3);

    // Cancel changes nothing; a caption edit leaves every photo byte for byte.
    prompts.answerDialog(Prompts::Button::Cancel);
    view->UserActionDispatch("Remove Preset Photo", {});
    EXPECT_EQ(snapshot(kPresets), before);
    view->UserActionDispatch("Display Preset Photo", "1");
    // The arguments are annotation, caption and reference number. There is none for the picture,
    // so an edit of this kind has no reason to touch the stored bytes.
    view->SetCurrentPhotoData("", "new caption", 0);
    EXPECT_EQ(bytes(p, 1), first);
    EXPECT_EQ(bytes(p, 3), third);
    EXPECT_EQ(stored(p, "Image1Caption"), "new caption");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Preset Photo");
}

// Each entry loses its own last photo: a its third, b its first, while c has none and is passed
// over. The whole action is one command, so a single undo has to bring back the complete table.
TEST_F(PresetPhotosTest, RemovingTheLastPhotoOfSeveralChannelsIsOneStep)
{
    const QString p = entry({}, 0, {});
    const QString a = entry(p, 1, {10, 20, 30});
    const QString b = entry(p, 2, {15});
    const QString c = entry(p, 3, {});
    auto ea = loadedEntry(*this, a);
    showFirstPreset();
    const QStringList before = snapshot(kPresets);
    selectChannels({0, 1, 2});
    prompts.answerDialog(Prompts::Button::Action);
    view->UserActionDispatch("Remove Multiple Channel Photos", {});
    EXPECT_EQ(prompts.lastDialog().explanation, "The last photo for each selected channel will be deleted. ");
    EXPECT_TRUE(bytes(a, 3).isEmpty());
    EXPECT_EQ(stored(a, "Image3FileName"), "");
    EXPECT_FALSE(bytes(a, 2).isEmpty());
    EXPECT_TRUE(bytes(b, 1).isEmpty());
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Delete Multiple Channel Photos");
    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot(kPresets), before);
    (void)c;
}

// Removing photo 1 of {10, 20, 30} moves the second photo's bytes into place 1. The number on show
// stays 1, now out of 2, with the caption "photo 20".
TEST_F(PresetPhotosTest, AChannelPhotoIsRemovedFromItsOwnEntryOnly)
{
    const QString p = entry({}, 0, {50});
    const QString a = entry(p, 1, {10, 20, 30});
    showFirstPreset();
    selectChannels({0});
    EXPECT_EQ(label("textPhotoType"), "Channel");
    EXPECT_EQ(label("textPhotoNumber"), "1/3");
    const QByteArray second = bytes(a, 2);
    prompts.answerDialog(Prompts::Button::Action);
    view->UserActionDispatch("Remove Channel Photo", {});
    EXPECT_EQ(bytes(a, 1), second);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Delete Channel Photo");
    // The selection and channel mode survive the rebuild of the rows.
    EXPECT_EQ(view->listChannels()->GetListSelection()->RowCount(), 1);
    EXPECT_EQ(label("textPhotoNumber"), "1/2");
    EXPECT_EQ(label("textPhotoDescription"), "photo 20");
}

TEST_F(PresetPhotosTest, TheRefreshesAfterACommandRedrawOnlyThePhotoModeShown)
{
    const QString p = entry({}, 0, {20, 30});
    const QString a = entry(p, 1, {10});
    showFirstPreset();
    view->UserActionDispatch("Display Preset Photo", "2");
    // The change bypasses the view, so the new caption can reach the label only through the
    // refresh that follows.
    show.exec("UPDATE PresetData_PresetInfo SET Image2Caption = 'resized' WHERE UUID = '" + p + "'");
    view->RefreshPresetInfo_CurrentPreset();
    EXPECT_EQ(label("textPhotoNumber"), "2/2"); // the photo shown stays shown
    EXPECT_EQ(label("textPhotoDescription"), "resized");

    // In channel mode the preset refresh leaves the photo area alone, and the
    // channel refresh shows the selected entry's stored photo.
    selectChannels({0});
    ASSERT_EQ(label("textPhotoType"), "Channel");
    // A refresh for the preset must not switch the photo area back to preset photos while the user
    // is looking at a channel's photo.
    view->RefreshPresetInfo_CurrentPreset();
    EXPECT_EQ(label("textPhotoType"), "Channel");
    EXPECT_EQ(label("textPhotoDescription"), "photo 10");
    show.exec("UPDATE PresetData_PresetInfo SET Image1Caption = 'small' WHERE UUID = '" + a + "'");
    view->RefreshChannelInfo_CurrentPreset();
    EXPECT_EQ(label("textPhotoDescription"), "small");
    EXPECT_EQ(view->listChannels()->GetListSelection()->RowCount(), 1);
}

TEST_F(PresetPhotosTest, AChannelEditKeepsTheChannelPhotoShownAndThePhotosFollowTheFirstSelectedRow)
{
    const QString p = entry({}, 0, {});
    const QString a = entry(p, 1, {10, 20, 30});
    entry(p, 2, {15});
    showFirstPreset();
    selectChannels({0});
    ASSERT_EQ(label("textPhotoType"), "Channel");
    view->UserActionDispatch("Display Channel Photo", "3");
    ASSERT_EQ(label("textPhotoNumber"), "3/3");

    // A note edit, its undo and its redo leave photo 3 of 3 on show.
    view->UserActionDispatch("Save Channel Notes", "Iris");
    EXPECT_EQ(stored(a, "Notes"), "Iris");
    // Step 0 looks at the edit, step 1 at its undo and step 2 at its redo. The command for the
    // next look runs at the end of each pass, so the cell in column 3 reads "Iris", empty, "Iris".
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(label("textPhotoNumber"), "3/3") << step;
        EXPECT_EQ(label("textPhotoDescription"), "photo 30") << step;
        EXPECT_EQ(view->listChannels()->Cell(0, 3), step == 1 ? "" : "Iris") << step;
        if (step == 0)
            CommandHistory::UndoCommand();
        else if (step == 1)
            CommandHistory::RedoCommand();
    }

    // Two rows selected in channel photo mode: the photos are the first row's.
    view->SetPhotoLock(true);
    // The order in which the rows are named does not matter. Row 0 comes first in the list, so its
    // three photos are taken and not the single one of row 1.
    selectChannels({1, 0});
    ASSERT_TRUE(view->radoPhotoChannel()->isChecked());
    view->RefreshChannelInfo_CurrentPreset();
    EXPECT_EQ(view->channelPhotos().Count(), 3);
    // With none selected the photos stay as they were.
    view->listChannels()->SelectNone();
    // The selection was cleared without dispatching the change action, so the handler that empties
    // the channel pictures has not run. The refresh must not do that job itself.
    view->RefreshChannelInfo(p, 0);
    EXPECT_EQ(view->channelPhotos().Count(), 3);
    EXPECT_EQ(view->channelPhotos().Slot(3).caption, "photo 30");
}

// What the user does to edit a channel's note or focus cue: a press on the
// selected row, which runs the channel selection again, then a double click
// that opens the cell's editor, and Return.
TEST_F(PresetPhotosTest, ADoubleClickEditOfTheSelectedChannelRowSavesTheCellAndKeepsThePhotoThePressShowed)
{
    const QString p = entry({}, 0, {});
    const QString a = entry(p, 1, {10, 20, 30});
    TestTicks ticks; // presses far apart unless a double click is made
    // Real mouse events need a visible window, wide enough for the clicked columns to be laid out
    // inside it.
    view->resize(1400, 900);
    view->show();
    showFirstPreset();
    ListSheet* channels = view->listChannels();
    ClickCell(*channels, 0, 0);
    ASSERT_EQ(label("textPhotoNumber"), "1/3");

    struct Case {
        int column;
        const char* typed;
        const char* field;
        const char* undo;
    };
    // Both cases go through the same steps on columns 3 and 4 and differ in the stored field and
    // the undo text. The second starts from the row as the first left it.
    for (const Case& c :
         {Case{3, "Iris", "Notes", "Undo Edit Channel Note"}, Case{4, "12.5", "Cue", "Undo Edit Channel Focus Cue"}}) {
        SCOPED_TRACE(c.field);
        view->UserActionDispatch("Display Channel Photo", "3");
        ASSERT_EQ(label("textPhotoNumber"), "3/3");
        // A press that leaves the selection as it was is still a selection
        // change, and a handled change starts at the channel's first photo.
        ClickCell(*channels, 0, c.column);
        EXPECT_EQ(label("textPhotoNumber"), "1/3");

        view->UserActionDispatch("Display Channel Photo", "3");
        // A step of 5 puts the two presses close enough together to count as a double click. It
        // goes back to 100 at once, so that the first press of the next case does not join up with
        // these.
        ticks.step = 5;
        ClickCell(*channels, 0, c.column);
        ClickCell(*channels, 0, c.column);
        ticks.step = 100;
        QLineEdit* editor = channels->ActiveCell();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(label("textPhotoNumber"), "1/3");
        // The editor's text is saved through the command, which leaves the
        // photo on show where it is.
        view->UserActionDispatch("Display Channel Photo", "3");
        // Selecting the old text makes the typed characters replace it instead of being added to
        // it.
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(stored(a, c.field), c.typed);
        EXPECT_EQ(channels->Cell(0, c.column), c.typed);
        EXPECT_EQ(CommandHistory::UndoMenuText(), c.undo);
        EXPECT_EQ(label("textPhotoNumber"), "3/3");
        EXPECT_EQ(channels->GetListSelection()->RowCount(), 1);
    }
}

// A channel's own focus cue emptied in its cell goes back to the focus cue of
// the preset entry on show.
TEST_F(PresetPhotosTest, AChannelFocusCueEmptiedInItsCellTakesTheShownPresetsCue)
{
    const QString p = entry({}, 0, {});
    const QString a = entry(p, 1, {});
    // The cue is stored both as text and as a number. The preset gets 7 and the channel 12.5 of
    // its own, marked as channel-specific, so that falling back changes all three columns.
    show.exec(QStringLiteral("UPDATE PresetData_PresetInfo SET Cue = '7', CueAsNumeric = 7 WHERE UUID = '%1'").arg(p));
    show.exec(QStringLiteral("UPDATE PresetData_PresetInfo SET Cue = '12.5', CueAsNumeric = 12.5, CueIsChannelSpecific = 1 "
                             "WHERE UUID = '%1'")
                  .arg(a));
    TestTicks ticks;
    view->resize(1400, 900);
    view->show();
    showFirstPreset();
    ListSheet* channels = view->listChannels();
    ClickCell(*channels, 0, 0);
    ticks.step = 5;
    ClickCell(*channels, 0, 4);
    ClickCell(*channels, 0, 4);
    ticks.step = 100;
    QLineEdit* editor = channels->ActiveCell();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Return);
    // The row has to take over the preset's 7 in both forms and lose its channel-specific mark.
    // Joining the three columns checks them together and shows all of them on failure.
    EXPECT_EQ(stored(a, "Cue") + "|" + stored(a, "CueAsNumeric") + "|" + stored(a, "CueIsChannelSpecific"), "7|7|0");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Channel Focus Cue");
}

// The selection mixes the three situations: a has place 2 free, b is full and c is empty. A full
// entry is passed over without stopping the others, so b keeps "photo 40" in place 4.
TEST_F(PresetPhotosTest, AddingToSeveralChannelsFillsEachOwnFreePlace)
{
    const QString p = entry({}, 0, {});
    const QString a = entry(p, 1, {10});
    const QString b = entry(p, 2, {10, 20, 30, 40});
    const QString c = entry(p, 3, {});
    showFirstPreset();
    selectChannels({0, 1, 2});
    view->UserActionDispatch("Set Channel Photo Mode", {});
    ASSERT_TRUE(view->radoPhotoChannel()->isChecked());
    const QStringList before = snapshot(kPresets);

    prompts.answerFile(writeJpeg("key.jpg", QSize(80, 60)));
    view->bevlPhotoAdd_Action();
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Channel Photos");
    EXPECT_EQ(stored(a, "Image2Caption"), "key.jpg");
    EXPECT_EQ(stored(c, "Image1Caption"), "key.jpg");
    EXPECT_EQ(stored(b, "Image4Caption"), "photo 40");
    CommandHistory::UndoCommand();
    EXPECT_EQ(snapshot(kPresets), before);

    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    // Runs after the undo, so the same places are free again: place 2 of a and place 1 of c.
    view->AddCapturedImage(picture, "IMG_1.jpg");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Captured Channel Photos");
    EXPECT_EQ(stored(a, "Image2Caption"), "IMG_1.jpg");
    EXPECT_EQ(stored(a, "Image2FileName"), "IMG_1.jpg");
    EXPECT_EQ(stored(c, "Image1FileName"), "IMG_1.jpg");
    EXPECT_EQ(bytes(a, 2), bytes(c, 1));                       // encoded once
    EXPECT_TRUE(view->AddCapturedImage(picture, "IMG_1.jpg")); // a, c still have room
    // An entry whose four places are taken keeps nothing.
    selectChannels({1});
    const QStringList full = snapshot(kPresets);
    // True means that at least one selected entry had room. With b alone selected nobody has, so
    // the answer is false and no row changes.
    EXPECT_FALSE(view->AddCapturedImage(picture, "IMG_2.jpg"));
    EXPECT_EQ(snapshot(kPresets), full);
}

// Camera control's side of the window: requested photos go to the view, an
// unasked one is only noted.
struct CameraHost : ICameraHost {
    // Set by the test before the host is handed to camera control, because the two preset methods
    // use it unchecked.
    cntPresetDocumentation* view = nullptr;
    QStringList unrequested;
    void SetCameraStatusMessage(const QString&) override {}
    void SetCameraState(bool) override {}
    Page ShownPage() const override { return Page::PresetDocumentation; }
    bool CanAddPhoto(Page) const override { return true; }
    bool AddCapturedImageSpecifiedCue(const QImage&, const QString&, const QString&, const QString&) override { return true; }
    // The view's answer is passed back unchanged, so camera control learns whether the picture was
    // really stored.
    bool AddCapturedPresetPresetImage(const FwPicture& picture, const QString& name, const QString& uuid) override
    {
        return view->AddCapturedPresetPresetImage(picture, name, uuid);
    }
    bool AddCapturedPresetChannelImage(const FwPicture& picture, const QString& name, const QString& uuid) override
    {
        return view->AddCapturedPresetChannelImage(picture, name, uuid);
    }
    bool AddCapturedImage(Page, const FwPicture&, const QString& name) override
    {
        // Noted and reported as taken, so a test can tell from this list that a picture was
        // matched to no request.
        unrequested << name;
        return true;
    }
    void PreviewCapturedImage(const QImage&, const QString&, bool) override {}
};

QImage cameraShot()
{
    // The odd size of 64 by 48 is compared later to show that a picture was stored unscaled. The
    // fill matters because a new QImage holds undefined pixels.
    QImage shot(64, 48, QImage::Format_RGB32);
    shot.fill(Qt::gray);
    return shot;
}

TEST_F(PresetPhotosTest, ARequestedCameraPhotoLandsInItsEntryWhateverIsShownLater)
{
    const QString p = entry({}, 0, {});
    entry({}, 0, {}, "Other");
    const QString a = entry(p, 1, {10});
    CameraHost host;
    host.view = view.get();
    modCameraControl::SetHost(&host);
    // Seconds on a clock of the test's own. The lambda reads the variable by reference, so adding
    // to it moves the time on for camera control.
    double now = 1000;
    modCameraControl::SetClock([&] { return now; });
    showFirstPreset();
    selectChannels({0});
    view->UserActionDispatch("Take Channel Photo", {});
    // Another preset is on show when the picture arrives. It must still go to the entry that
    // asked, which the request remembers by UUID.
    view->listPresets()->SelectRow(1);
    // One second inside the 30 seconds after which a request is dropped.
    now += 29;
    modCameraControl::SystemAction_PictureCaptured(cameraShot());
    const QString caption = stored(a, "Image2Caption");
    EXPECT_TRUE(caption.startsWith("Image_")) << caption.toStdString();
    EXPECT_EQ(stored(a, "Image2FileName"), caption);
    EXPECT_EQ(loadedEntry(*this, a)->ReadImage(2).image().size(), QSize(64, 48)); // unscaled
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Preset Channel Photo");

    // The entry removed before the picture arrives: nothing is stored.
    view->listPresets()->SelectRow(0);
    selectChannels({0});
    view->UserActionDispatch("Take Channel Photo", {});
    show.exec("DELETE FROM PresetData_PresetInfo WHERE UUID = '" + a + "'");
    // Counted after the delete, so that a save which wrongly put the row back would raise the
    // number.
    const int64_t rows = rowCount();
    const qsizetype messagesBefore = prompts.messages().size();
    DebugLog::Capture log;
    modCameraControl::SystemAction_PictureCaptured(cameraShot());
    EXPECT_EQ(rowCount(), rows);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
    EXPECT_EQ(prompts.messages().size(), messagesBefore) << "dropped without a message";

    // A preset photo request.
    view->UserActionDispatch("Take Preset Photo", {});
    modCameraControl::SystemAction_PictureCaptured(cameraShot());
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Preset Preset Photo");
    EXPECT_TRUE(stored(p, "Image1Caption").startsWith("Image_"));
}

TEST_F(PresetPhotosTest, ACameraFileIsStoredWithItsOwnBytesUntilTheEntryIsFull)
{
    const QString p = entry({}, 0, {0, 30});
    const QString a = entry(p, 1, {20, 0, 20});
    showFirstPreset();
    QByteArray camera;
    QBuffer buffer(&camera);
    buffer.open(QIODevice::WriteOnly);
    // An uncommon quality setting makes it very unlikely that a picture encoded again would match
    // these bytes by chance.
    cameraShot().save(&buffer, "JPG", 40);
    const FwPicture shot = FwPicture::fromBytes(camera);
    struct Case {
        const QString& uuid;
        bool channel;
        int firstFree;
        int freeSlots;
    };
    // The preset {0, 30} has places 1, 3 and 4 free and takes three pictures. The channel entry
    // {20, 0, 20} has places 2 and 4 free and takes two. Both end with a camera picture in place
    // 4, and the next attempt has to fail without changing a row.
    for (const Case& c : {Case{p, false, 1, 3}, Case{a, true, 2, 2}}) {
        const auto add = [&] {
            return c.channel ? view->AddCapturedPresetChannelImage(shot, "IMG_0001.JPG", c.uuid)
                             : view->AddCapturedPresetPresetImage(shot, "IMG_0001.JPG", c.uuid);
        };
        for (int i = 0; i < c.freeSlots; ++i)
            EXPECT_TRUE(add()) << i;
        EXPECT_EQ(bytes(c.uuid, c.firstFree), camera) << "the camera's bytes, not a re-encoded copy";
        EXPECT_EQ(bytes(c.uuid, 4), camera);
        const QStringList before = snapshot(kPresets);
        EXPECT_FALSE(add()) << "all four taken";
        EXPECT_EQ(snapshot(kPresets), before);
    }
}

TEST_F(PresetPhotosTest, AWatchFolderFileIsStoredAsAPictureTextWhateverItsFormat)
{
    const QString p = entry({}, 0, {});
    const QString a = entry(p, 1, {});
    CameraHost host;
    host.view = view.get();
    modCameraControl::SetHost(&host);
    showFirstPreset();
    selectChannels({0});
    struct Case {
        const char* format;
        int slot;
        bool ownBytes;
    };
    for (const Case& c : {Case{"JPG", 1, true}, Case{"PNG", 2, false}, Case{"BMP", 3, false}}) {
        SCOPED_TRACE(c.format);
        // The name ends in .jpg in all three cases, whatever the content, so the file's kind can
        // only be told from its bytes.
        const QString path = dir.filePath(QStringLiteral("IMG_%1.jpg").arg(c.slot));
        ASSERT_TRUE(cameraShot().save(path, c.format));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray arrived = file.readAll();
        // One request covers one picture, so each pass asks again. Each file then lands in the
        // next free place, which is why the slots run 1, 2, 3.
        view->UserActionDispatch("Take Channel Photo", {});
        modCameraControl::SystemAction_WatchFolderFileAdded(path);
        const QByteArray kept = bytes(a, c.slot);
        // The JPEG is kept byte for byte, while PNG and BMP are converted and so differ from the
        // file. In both cases the result must decode to the original size.
        EXPECT_EQ(kept == arrived, c.ownBytes);
        EXPECT_EQ(ListBoxGraphics::StringToPicture(kept).size(), QSize(64, 48));
        EXPECT_EQ(stored(a, QStringLiteral("Image%1Caption").arg(c.slot)), QFileInfo(path).fileName());
    }
}

TEST_F(PresetPhotosTest, ACameraPhotoOfAStaleRequestOrAnotherShowGoesNowhereItWasNotMeantFor)
{
    const QString p = entry({}, 0, {});
    const QString a = entry(p, 1, {});
    CameraHost host;
    host.view = view.get();
    modCameraControl::SetHost(&host);
    double now = 1000;
    modCameraControl::SetClock([&] { return now; });
    showFirstPreset();
    selectChannels({0});

    // Older than 30 seconds: dropped, and the picture counts as unasked for.
    view->UserActionDispatch("Take Channel Photo", {});
    // The request is now 31 seconds old, one past the limit.
    now += 31;
    {
        DebugLog::Capture log;
        modCameraControl::SystemAction_PictureCaptured(cameraShot());
        EXPECT_TRUE(log.lines().contains("Photo Request Timed Out.")) << log.lines().join('|').toStdString();
    }
    EXPECT_EQ(host.unrequested.size(), 1);
    EXPECT_TRUE(bytes(a, 1).isEmpty());

    // Asked in this show, delivered while another is open: neither gets it.
    view->UserActionDispatch("Take Channel Photo", {});
    {
        // While this second show exists it is the current one, although the request names an entry
        // of the first.
        TestShowDocument other(true, QStringLiteral("Other"));
        ScopedPrompts answering(prompts); // the other show's creation put its own service back
        const qsizetype messagesBefore = prompts.messages().size();
        DebugLog::Capture log;
        modCameraControl::SystemAction_PictureCaptured(cameraShot());
        EXPECT_EQ(log.lines().size(), 1);
        EXPECT_EQ(prompts.messages().size(), messagesBefore) << "dropped without a message";
        auto rs = other.db->SQLSelect(QStringLiteral("SELECT count(*) FROM PresetData_PresetInfo"));
        EXPECT_EQ(rs->IdxField(1)->IntegerValue(), 0);
    }
    // The second show has been destroyed at the end of the block, so the database tools are
    // pointed back at the fixture's show before its rows are read.
    ShowDBTools::SetShowDBProvider(&show);
    EXPECT_TRUE(bytes(a, 1).isEmpty());
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(PresetPhotosTest, TheImageColumnNamesOwnPhotosOrThePresetPhotosThatMarkTheChannel)
{
    // Photo 1 also holds an object that marks no channel (channel 0).
    const QString p = entry({}, 0, {10, 20, 30}, "Red", {marks({5, 7, 0}), marks({7}), marks({5})});
    // The entry's own first photo alone decides whether it shows CHAN(n).
    const struct {
        int64_t channel;
        std::initializer_list<int> photos;
        // Expected text of column 7. Preset photos 1 and 3 mark channel 5, giving "1,3"; photos 1
        // and 2 mark channel 7, giving "1,2". In CHAN(n) the number is the last filled place, not
        // the count: two photos in places 1 and 3 give CHAN(3). Channel 11 has just a fourth photo
        // and no mark, so its cell is empty.
        QString shown;
    } cases[] = {
        {0, {}, "1"}, // no channel: looked up as channel 0
        {5, {}, "1,3"},
        {6, {11, 12}, "CHAN(2)"},
        {7, {0, 13}, "1,2"}, // a photo 2 without a photo 1
        {8, {14, 0, 15}, "CHAN(3)"},
        {9, {16, 17, 18, 19}, "CHAN(4)"},
        {11, {0, 0, 0, 21}, ""},
    };
    for (const auto& c : cases)
        entry(p, c.channel, c.photos);
    showFirstPreset();
    ListSheet* l = view->listChannels();
    ASSERT_EQ(l->Rows(), int64_t(std::size(cases)));
    QMap<QString, QString> shown;
    // Rows are matched by channel text rather than position, so the test does not depend on how
    // the list sorts them. The entry without a channel has an empty cell and so an empty key.
    for (int64_t r = 0; r < l->Rows(); ++r)
        shown[l->Cell(r, 0)] = l->Cell(r, 7);
    for (const auto& c : cases)
        EXPECT_EQ(shown.value(c.channel > 0 ? QString::number(c.channel) : QString()), c.shown) << c.channel;
    EXPECT_EQ(view->ChannelIsInPhotos(7), "1,2");
    EXPECT_TRUE(cntPresetDocumentation::IsChannelInVectorData(5, marks({5})));
}

TEST_F(PresetPhotosTest, TheZoomWindowGetsEverySelectedRowsChannelAndThePhotoLast)
{
    const QString p = entry({}, 0, {10, 20});
    entry(p, 12, {});
    entry(p, 12, {});
    entry(p, 14, {});
    showFirstPreset();
    view->UserActionDispatch("Alt Zoom Photo", {});
    EXPECT_EQ(services->hud.log, QStringList{"ShowWindow 1 1 1"}); // no highlighting until the next update
    // This one button is down and the highlight button is not, hence DisableHighlight together
    // with EnableShowSelectedOnly further down.
    services->selectedButtons = {"HideOthers"};
    selectChannels({0, 1, 2});
    // Emptied after the selection change, so that calls made by its handler do not mix with those
    // of the update under test.
    services->hud.log.clear();
    view->UpdateZoomPhotoWindow();
    // Channel 12 goes twice, in row order: the window toggles it off again.
    EXPECT_EQ(services->hud.log,
              (QStringList{"Clear", "UpdateHighlightSelection 12 1", "UpdateHighlightSelection 12 1",
                           "UpdateHighlightSelection 14 1", "SetHighlightColour " + view->HighlightColour().name(),
                           "DisableHighlight", "EnableShowSelectedOnly", "DisplayPhoto 1 1"}));
    // A row whose channel cell is empty passes channel 0.
    view->listChannels()->CellText(2, 0, QString());
    services->hud.log.clear();
    view->UpdateZoomPhotoWindow();
    EXPECT_EQ(services->hud.log.mid(1, 3),
              (QStringList{"UpdateHighlightSelection 12 1", "UpdateHighlightSelection 12 1", "UpdateHighlightSelection 0 1"}));
    services->hud.log.clear();
    // The window already exists, so it is merely brought up again, with no new ShowWindow call.
    view->UserActionDispatch("Zoom Photo", {});
    EXPECT_EQ(services->hud.log, QStringList{"Show"});
}

TEST_F(PresetPhotosTest, EditingAChannelPhotoNeedsOneOfItsOwn)
{
    const QString p = entry({}, 0, {10});
    const QString a = entry(p, 1, {});
    const QString b = entry(p, 2, {30});
    showFirstPreset();
    // With the lock on, the panel stays on channel photos even when the selected channel has none
    // or no channel is selected.
    view->SetPhotoLock(true);
    view->UserActionDispatch("Set Channel Photo Mode", {});
    // A selected channel without a photo of its own, and no channel selected at all.
    for (const std::vector<int64_t>& rows : {std::vector<int64_t>{0}, std::vector<int64_t>{}}) {
        selectChannels(rows);
        prompts.clear();
        view->UserActionDispatch("Edit Photo", {});
        EXPECT_EQ(prompts.messages(), QStringList{"Channel does not have it's own picture to edit."}) << rows.size();
        EXPECT_FALSE(services->log.join(" ").contains("edit"));
    }

    selectChannels({1});
    // Plays the part of the editor's Done button: the changed photo is stored and the display
    // refreshed while the view's edit action is still running.
    services->onEdit = [this] {
        view->SetCurrentPhotoData(marks({2}), "edited", 0);
        view->RefreshPhotoDisplay();
    };
    view->UserActionDispatch("Edit Photo", {});
    EXPECT_TRUE(services->log.last().endsWith("[2] photo 30"));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Channel Photo");
    EXPECT_EQ(stored(b, "Image1Caption"), "edited");
    EXPECT_EQ(label("textPhotoDescription"), "edited");
    (void)a;
}

// The photo number still names a place once its photo is gone (the channel's
// last one removed with the panel locked on channel photos; a preset without
// photos shown after another preset's second one). The editor does not open on
// that empty place: its Done would close as if it stored the drawing and the
// description, as an undo step, while nothing of them is kept or shown again.
TEST_F(PresetPhotosTest, EditPhotoOpensNoEditorOnAnEmptyPlace)
{
    const struct {
        const char* road;
        // Brings the view to the empty place. The fixture is passed in because these lambdas
        // capture nothing, and an ASSERT inside one leaves just the lambda, so the loop below
        // carries on after a failure there.
        std::function<void(PresetPhotosTest&)> reach;
        QStringList messages;
    } cases[] = {
        {"channel, its last photo removed",
         [](PresetPhotosTest& t) {
             const QString p = t.entry({}, 0, {10});
             t.entry(p, 1, {30});
             t.showFirstPreset();
             t.view->SetPhotoLock(true);
             t.view->UserActionDispatch("Set Channel Photo Mode", {});
             t.selectChannels({0});
             ASSERT_EQ(t.label("textPhotoNumber"), "1/1");
             t.view->UserActionDispatch("Remove Displayed Channel Photo", {});
             ASSERT_EQ(t.stored(t.view->listChannels()->RowTag(0).toString(), "Image1Caption"), "");
             ASSERT_TRUE(t.view->bevlPhotoEdit()->isEnabled()) << "one channel is selected";
         },
         {"Channel does not have it's own picture to edit."}},
        {"preset without photos",
         [](PresetPhotosTest& t) {
             t.entry({}, 0, {10, 20}, QStringLiteral("Red"));
             t.entry({}, 0, {}, QStringLiteral("Blue"));
             t.showFirstPreset();
             t.view->DisplayPresetPhoto(2);
             t.view->listPresets()->SelectRow(1);
             ASSERT_EQ(t.label("textPhotoNumber"), "0/0");
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        show.exec("DELETE FROM PresetData_PresetInfo");
        CommandHistory::ClearCommandHistory();
        c.reach(*this);
        // Taken after the setup, which may itself have left an undo step. The text has to be the
        // same after the refused edit.
        const QString undo = CommandHistory::UndoMenuText();
        prompts.clear();
        services->log.clear();
        view->UserActionDispatch("Edit Photo", {});
        EXPECT_EQ(prompts.messages().join('|').toStdString(), c.messages.join('|').toStdString());
        EXPECT_FALSE(services->log.join(" ").contains("edit")) << services->log.join(" | ").toStdString();
        EXPECT_EQ(CommandHistory::UndoMenuText(), undo);
        view->SetPhotoLock(false);
    }
}

TEST_F(PresetPhotosTest, AChannelPhotoChangeWithSeveralEntriesSelectedGivesEachTheViewsFourPhotos)
{
    const struct {
        const char* action;
        std::function<void(cntPresetDocumentation&)> run;
        // Taken from the first entry's photos {10, 20}, since those are on show. The second
        // entry's own photo 15 does not appear in any case, because it is overwritten.
        QStringList captions; // of every selected entry afterwards
    } cases[] = {
        {"Edit", [](cntPresetDocumentation& v) { v.SetCurrentPhotoData(marks({2}), "edited", 0); }, {"edited", "photo 20"}},
        {"Resize", [](cntPresetDocumentation& v) { v.SetResizedCurrentPhotoData(testPhoto(5)); }, {"photo 10", "photo 20"}},
        {"Delete",
         [](cntPresetDocumentation& v) { v.UserActionDispatch("Remove Displayed Channel Photo", {}); },
         {"photo 20", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // Rows and history are emptied for each case, as all of them run on the same view and
        // show.
        show.exec("DELETE FROM PresetData_PresetInfo");
        CommandHistory::ClearCommandHistory();
        const QString p = entry({}, 0, {});
        const QString a = entry(p, 1, {10, 20});
        const QString b = entry(p, 2, {15});
        showFirstPreset();
        // The first entry's photos on show, then the second entry selected with it.
        view->SetPhotoLock(true);
        view->UserActionDispatch("Set Channel Photo Mode", {});
        selectChannels({0});
        // Selecting the second row as well leaves the first entry's photos loaded, which the two
        // assertions below confirm before the command runs.
        selectChannels({0, 1});
        ASSERT_EQ(view->channelPhotos().Slot(1).caption, "photo 10");
        ASSERT_EQ(label("textPhotoNumber"), "1/2");
        const QStringList before = snapshot(kPresets);
        c.run(*view);
        EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo %1 Channel Photos").arg(c.action));
        for (const QString& uuid : {a, b}) {
            EXPECT_EQ((QStringList{stored(uuid, "Image1Caption"), stored(uuid, "Image2Caption")}), c.captions);
            // All four places are compared with those of a, so an empty place has to be empty in b
            // too. Just one undo step may cover both rows.
            for (int n = 1; n <= 4; ++n)
                EXPECT_EQ(bytes(uuid, n), bytes(a, n)) << n;
        }
        CommandHistory::UndoCommand();
        EXPECT_EQ(snapshot(kPresets), before);
        // The view outlives the case, and the next one has to start unlocked as this one did.
        view->SetPhotoLock(false);
    }
}

TEST_F(PresetPhotosTest, TheLockAndTheCueListLinkAnswerTheirActions)
{
    entry({}, 0, {10});
    showFirstPreset();
    QLabel* lock = view->canvLock();
    // The padlock named and the picture drawn go together.
    auto shows = [&](const QString& name) {
        // Checks the icon's recorded name and its pixels, so a name changed without the picture,
        // or the reverse, fails.
        return lock->property("icon").toString() == name && SamePixels(lock->pixmap().toImage(), ShippedFile(name));
    };
    EXPECT_TRUE(lock->isEnabled());
    EXPECT_TRUE(shows("Icon_Unlock"));
    view->UserActionDispatch("Toggle Photo Lock", {});
    EXPECT_TRUE(view->photoLock());
    EXPECT_TRUE(shows("Icon_Lock"));
    view->UserActionDispatch("Toggle Photo Lock", {});
    EXPECT_FALSE(view->photoLock());
    EXPECT_TRUE(shows("Icon_Unlock"));
    view->UserActionDispatch("Photo Mode Lock", {});
    // Enabling the padlock makes it usable but does not close it: photoLock() is still false.
    view->EnablePhotoLock(true);
    EXPECT_FALSE(view->photoLock());
    // Disabled while open, so the grey picture is that of the open padlock.
    view->EnablePhotoLock(false);
    EXPECT_TRUE(shows("Icon_Unlock_Disabled"));

    view->Action_ShowCuePhoto("12");
    EXPECT_EQ(hostCalls, QStringList{"show cue 12"});
    view->UserActionDispatch("Preset Doc Copy Image", {});
    // The 1 is the dialog's toPreset flag, set because the view is showing a preset photo.
    EXPECT_EQ(services->log.last(), "copy 1");
}

} // namespace
