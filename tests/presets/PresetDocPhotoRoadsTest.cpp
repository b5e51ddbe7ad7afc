/*
 * Exercises the photo panel of the preset documentation view: dropping pictures on the canvas,
 * stepping through them, switching between preset and channel photos, locking that choice, and
 * editing, copying and resizing. The fixture writes pictures into a temporary folder and sends the
 * drag events itself, and results are read from the database as well as from the panel's labels
 * and buttons. For a dialog, a callback is registered first and then the button or menu that opens
 * it is clicked; where work may finish after that click, the test polls with a time limit.
 */
#include "PhotoTestFiles.h"
#include "PresetDocWindowFixture.h"

#include "photos/annotation/dlogPhotoEdit.h"
#include "photos/copy/dlogCopyPhoto.h"
#include "mainwindow/PhotoWindowLinks.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "photos/resize/dlogResizeImages.h"

#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// One preset with two channel entries, listed and selected by a click.
class PresetDocPhotoRoads : public PresetDocWindowTest {
protected:
    void SetUp() override
    {
        PresetDocWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        red = preset("Color", "12", "Red", 1);
        c101 = channel(red, 101);
        c102 = channel(red, 102);
        refresh();
        clickCell(presets(), 0, 2);
    }

public:
    QString label(const char* name) { return view().findChild<QLabel*>(name)->text(); }
    // Public, like jpeg(), because the payload lambdas of the drop cases call it from outside the
    // class. The QFile closes itself on return, so the caller gets the path of a completely
    // written file.
    QString file(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // Makes a one-colour picture of 120 by 80. Tests that drop two photos pass another colour for
    // the second, so that their stored bytes differ. The format is named outright and does not
    // depend on the file's extension.
    QString jpeg(const QString& name, QColor colour = Qt::darkCyan)
    {
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(picture.save(path, "JPG"));
        return path;
    }
    // The drag a user makes onto the photo canvas: enter, move, drop. Answers
    // whether the canvas took the drop; `entered` whether it accepted the drag.
    bool drag(QMimeData* data, bool* entered = nullptr)
    {
        QWidget* canvas = view().photoCanvas();
        const QPoint at = canvas->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &enter);
        if (entered)
            *entered = enter.isAccepted();
        // Qt delivers no move or drop to a widget that refused the enter event, so a refusal ends
        // the gesture here. The caller's flag is already set by then.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        // The events only point to the data and do not own it, so the caller keeps it alive until
        // this function returns. A temporary from urlTo() is enough, as it lasts to the end of the
        // calling expression.
        QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &drop);
        return drop.isAccepted();
    }

protected:
    QByteArray photoBytes(const QString& uuid, int n)
    {
        // The number picks the column, so 1 reads Image1. The result is empty when there is no
        // such row as well as when the row has no picture.
        auto rs
            = show()->SQLSelect(QStringLiteral("SELECT Image%1 FROM PresetData_PresetInfo WHERE UUID = '%2'").arg(n).arg(uuid));
        return rs && !rs->AfterLastRow() ? rs->IdxField(1)->Value().toByteArray() : QByteArray();
    }

    QTemporaryDir dir;
    QString red, c101, c102;
};

// One thing dropped on the canvas and what must come of it. The payload is a function because its
// files go into the fixture's temporary folder, which does not exist yet when the parameters are
// listed. A null message means that no prompt may appear.
struct DropCase {
    const char* name;
    std::function<std::unique_ptr<QMimeData>(PresetDocPhotoRoads&)> payload;
    bool taken;
    const char* caption;
    const char* message;
};
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class PresetDocPhotoDrop : public PresetDocPhotoRoads, public ::testing::WithParamInterface<DropCase> {};

TEST_P(PresetDocPhotoDrop, APictureDroppedOnThePhotoIsStoredAsThePresetsNextPhoto)
{
    const DropCase& c = GetParam();
    std::unique_ptr<QMimeData> data = c.payload(*this);
    EXPECT_EQ(drag(data.get()), c.taken);
    // Both outcomes share these checks. A taken drop leaves bytes in Image1 and "1/1"; a refused
    // one leaves no bytes, "0/0" and an undo menu with nothing to name.
    EXPECT_EQ(photoBytes(red, 1).isEmpty(), !c.taken);
    EXPECT_EQ(stored(red, "Image1Caption"), QString::fromLatin1(c.caption));
    EXPECT_EQ(label("textPhotoNumber"), c.taken ? "1/1" : "0/0");
    EXPECT_EQ(prompts.messages(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList());
    EXPECT_EQ(CommandHistory::UndoMenuText(), c.taken ? QStringLiteral("Undo Add Preset Photo") : QStringLiteral("Undo"));
}

std::unique_ptr<QMimeData> urlTo(const QString& path)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

// A dropped file's name becomes the caption, while bare picture data has no name and leaves it
// empty. A picture extension alone is not enough: broken.png holds plain text and is refused like
// notes.txt. The last picture would come to 40000 times 40000, or 1.6 billion pixels.
INSTANTIATE_TEST_SUITE_P(
    PhotoCanvas, PresetDocPhotoDrop,
    ::testing::Values(DropCase{"a JPEG file", [](PresetDocPhotoRoads& t) { return urlTo(t.jpeg("stage left.jpg")); }, true,
                               "stage left.jpg", nullptr},
                      DropCase{"a picture",
                               [](PresetDocPhotoRoads&) {
                                   auto data = std::make_unique<QMimeData>();
                                   QImage picture(60, 40, QImage::Format_RGB32);
                                   picture.fill(Qt::red);
                                   data->setImageData(picture);
                                   return data;
                               },
                               true, "", nullptr},
                      DropCase{"a text file", [](PresetDocPhotoRoads& t) { return urlTo(t.file("notes.txt", "not a picture")); },
                               false, "", nullptr},
                      DropCase{"a file named as a picture that is none",
                               [](PresetDocPhotoRoads& t) { return urlTo(t.file("broken.png", "not a picture")); }, false, "",
                               nullptr},
                      DropCase{"a picture too large to open",
                               [](PresetDocPhotoRoads& t) { return urlTo(t.file("huge.png", PngClaiming(40000, 40000))); }, false,
                               "", nullptr}));

TEST_F(PresetDocPhotoRoads, ADropInChannelModeGoesToTheSelectedChannelOnly)
{
    clickCell(channels(), 1, 0);
    QTest::mouseClick(view().radoPhotoChannel(), Qt::LeftButton);
    ASSERT_TRUE(view().radoPhotoChannel()->isChecked());
    EXPECT_TRUE(drag(urlTo(jpeg("key.jpg")).get()));
    EXPECT_EQ(stored(c102, "Image1Caption"), "key.jpg");
    EXPECT_FALSE(photoBytes(c102, 1).isEmpty());
    EXPECT_TRUE(photoBytes(c101, 1).isEmpty());
    EXPECT_TRUE(photoBytes(red, 1).isEmpty()) << "the preset keeps its photos";
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Channel Photo");
    EXPECT_EQ(label("textPhotoType"), "Channel");
    EXPECT_EQ(label("textPhotoDescription"), "key.jpg");
}

TEST_F(PresetDocPhotoRoads, ADragIsRefusedOnceThePresetsFourPhotosAreTaken)
{
    for (const char* name : {"1.jpg", "2.jpg", "3.jpg", "4.jpg"})
        ASSERT_TRUE(drag(urlTo(jpeg(QString::fromLatin1(name))).get())) << name;
    EXPECT_EQ(label("textPhotoNumber"), "4/4");
    ASSERT_FALSE(view().bevlPhotoAdd()->isEnabled());
    // Starts as true so that the false checked below can only come from the refused enter event.
    bool entered = true;
    EXPECT_FALSE(drag(urlTo(jpeg("5.jpg")).get(), &entered));
    EXPECT_FALSE(entered);
    EXPECT_EQ(stored(red, "Image4Caption"), "4.jpg");
    EXPECT_EQ(label("textPhotoNumber"), "4/4");
}

TEST_F(PresetDocPhotoRoads, ClickingTheLockTogglesItAndItHoldsThePhotoMode)
{
    // Channel 102 gets a photo of its own.
    clickCell(channels(), 1, 0);
    QTest::mouseClick(view().radoPhotoChannel(), Qt::LeftButton);
    ASSERT_TRUE(drag(urlTo(jpeg("key.jpg")).get()));
    // Back to preset photos before locking, because the lock is to hold this mode although channel
    // 102 now has a photo that would otherwise switch it.
    QTest::mouseClick(view().radoPhotoPreset(), Qt::LeftButton);
    ASSERT_TRUE(view().radoPhotoPreset()->isChecked());

    QLabel* lock = view().canvLock();
    ASSERT_TRUE(lock->isEnabled());
    EXPECT_EQ(lock->property("icon").toString(), "Icon_Unlock");
    QTest::mouseClick(lock, Qt::LeftButton);
    EXPECT_EQ(lock->property("icon").toString(), "Icon_Lock");
    // Row 1 is already selected, so the test leaves it and returns to cause a new selection. The
    // same two clicks after unlocking switch to the channel photo, which shows that the lock made
    // the difference.
    clickCell(channels(), 0, 0);
    clickCell(channels(), 1, 0);
    EXPECT_TRUE(view().radoPhotoPreset()->isChecked()) << "locked, the preset photos stay on show";
    EXPECT_EQ(label("textPhotoType"), "Preset");

    QTest::mouseClick(lock, Qt::LeftButton);
    EXPECT_EQ(lock->property("icon").toString(), "Icon_Unlock");
    clickCell(channels(), 0, 0);
    clickCell(channels(), 1, 0);
    EXPECT_TRUE(view().radoPhotoChannel()->isChecked()) << "unlocked, a channel with a photo shows its own";
    EXPECT_EQ(label("textPhotoDescription"), "key.jpg");
}

TEST_F(PresetDocPhotoRoads, TheStepButtonsWalkThePresetsPhotos)
{
    ASSERT_TRUE(drag(urlTo(jpeg("one.jpg")).get()));
    ASSERT_TRUE(drag(urlTo(jpeg("two.jpg", Qt::yellow)).get()));
    // A newly dropped photo becomes the one shown, so the walk starts at the end: 2/2, back to 1/2
    // where the back button turns off, then forward to 2/2.
    EXPECT_EQ(label("textPhotoNumber"), "2/2");
    ASSERT_TRUE(view().bevlPhotoPrev()->isEnabled());
    QTest::mouseClick(view().bevlPhotoPrev(), Qt::LeftButton);
    EXPECT_EQ(label("textPhotoNumber"), "1/2");
    EXPECT_EQ(label("textPhotoDescription"), "one.jpg");
    EXPECT_FALSE(view().bevlPhotoPrev()->isEnabled());
    QTest::mouseClick(view().bevlPhotoNext(), Qt::LeftButton);
    EXPECT_EQ(label("textPhotoNumber"), "2/2");
    EXPECT_EQ(label("textPhotoDescription"), "two.jpg");
}

TEST_F(PresetDocPhotoRoads, EditOpensThePhotoEditorOnTheShownPhotoAndItsDoneStoresTheCaption)
{
    ASSERT_TRUE(drag(urlTo(jpeg("one.jpg")).get()));
    auto came = WhenModal<dlogPhotoEdit>([](dlogPhotoEdit& d) {
        auto* caption = d.findChild<QLineEdit*>("editDescription");
        ASSERT_TRUE(caption);
        caption->selectAll();
        QTest::keyClicks(caption, "Key light");
        QTest::mouseClick(d.findChild<QPushButton*>("pushDone"), Qt::LeftButton);
    });
    QTest::mouseClick(view().bevlPhotoEdit(), Qt::LeftButton);
    // The editor may still be at work after the click has returned, so both the dialog and the
    // stored caption are waited for, 5 and 2 seconds at most.
    ASSERT_TRUE(QTest::qWaitFor([&] { return *came; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored(red, "Image1Caption") == "Key light"; }, 2000))
        << stored(red, "Image1Caption").toStdString();
    EXPECT_EQ(label("textPhotoDescription"), "Key light");
}

TEST_F(PresetDocPhotoRoads, EditOnAChannelWithoutItsOwnPhotoSaysSo)
{
    clickCell(channels(), 0, 0);
    QTest::mouseClick(view().radoPhotoChannel(), Qt::LeftButton);
    ASSERT_TRUE(view().bevlPhotoEdit()->isEnabled());
    QTest::mouseClick(view().bevlPhotoEdit(), Qt::LeftButton);
    EXPECT_EQ(prompts.messages(), QStringList{"Channel does not have it's own picture to edit."});
}

// The destination is the object name of the radio button to pick, the slot is the number of the
// image column that must receive the copy, and photos is the count afterwards. Overwriting photo 2
// of 2 leaves two; adding puts the copy in slot 3 and makes three.
struct CopyCase {
    const char* destination;
    int slot;
    int photos;
};
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.destination; }

class PresetDocPhotoCopy : public PresetDocPhotoRoads, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(PresetDocPhotoCopy, CopyingTheShownPhotoStoresItWhereTheDialogSays)
{
    const CopyCase& c = GetParam();
    ASSERT_TRUE(drag(urlTo(jpeg("one.jpg")).get()));
    ASSERT_TRUE(drag(urlTo(jpeg("two.jpg", Qt::yellow)).get()));
    // The second drop left photo 2 on show. Stepping back makes photo 1 the one that is copied.
    QTest::mouseClick(view().bevlPhotoPrev(), Qt::LeftButton);
    const QByteArray first = photoBytes(red, 1);
    auto came = WhenModal<dlogCopyPhoto>([&](dlogCopyPhoto& d) {
        clickBox(d.findChild<QRadioButton*>(QString::fromLatin1(c.destination)));
        QTest::mouseClick(d.findChild<QPushButton*>("pushOK"), Qt::LeftButton);
    });
    QTest::mouseClick(view().bevlCopyPhoto(), Qt::LeftButton);
    ASSERT_TRUE(*came);
    EXPECT_EQ(photoBytes(red, c.slot), first) << "the bytes of the copied photo, as stored";
    EXPECT_EQ(stored(red, QStringLiteral("Image%1Caption").arg(c.slot)), "one.jpg");
    EXPECT_EQ(view().GetNumberOfPresetPhotos(), c.photos);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Copy Preset Image To Preset");
    CommandHistory::UndoCommand();
    // These two checks serve both cases: after an overwrite the first proves that the old caption
    // is back, after an add the second proves that the new photo is gone.
    EXPECT_EQ(stored(red, "Image2Caption"), "two.jpg");
    EXPECT_TRUE(photoBytes(red, 3).isEmpty());
}

// From the preset's own first photo: onto its second, or into a new third place.
INSTANTIATE_TEST_SUITE_P(CopyDialog, PresetDocPhotoCopy,
                         ::testing::Values(CopyCase{"radoDstPhoto2", 2, 2}, CopyCase{"radoDstAddNew", 3, 3}));

TEST_F(PresetDocPhotoRoads, ACancelledCopyStoresNothing)
{
    auto came = WhenModal<dlogCopyPhoto>([&](dlogCopyPhoto& d) { d.reject(); });
    QTest::mouseClick(view().bevlCopyPhoto(), Qt::LeftButton);
    EXPECT_TRUE(*came);
    EXPECT_TRUE(photoBytes(red, 1).isEmpty());
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(PresetDocPhotoRoads, ResizeImagesOfTheSelectedPresetsLeavesTheOthersWhole)
{
    PhotoWindowLinks::Install();
    const QString blue = preset("Color", "13", "Blue", 2);
    const QString green = preset("Color", "14", "Green", 3);
    QImage big(400, 300, QImage::Format_RGB32);
    big.fill(Qt::magenta);
    for (const QString& uuid : {red, blue, green}) {
        // Saved through the record and not through the view, so the refresh below is needed before
        // the presets are selected. Each photo starts 400 wide.
        auto e = std::make_shared<CPresetData_PresetInfo>(uuid, show(), CPresetData_PresetInfo::kTableName);
        e->Image1 = FwPicture::fromImage(big);
        e->Save();
    }
    refresh();
    clickCell(presets(), 0, 2);
    clickCell(presets(), 2, 2, Qt::ControlModifier);
    auto came = WhenModal<dlogResizeImages>([](dlogResizeImages& d) {
        clickBox(d.findChild<QRadioButton*>("radoSelected"));
        EXPECT_TRUE(choose(d.findChild<QComboBox*>("popmScaleBy"), "50%"));
        QTest::mouseClick(d.findChild<QPushButton*>("pushOK"), Qt::LeftButton);
    });
    clickEditMenu("EditResizeImages");
    ASSERT_TRUE(*came);
    // Measures the photo as stored. Missing or unreadable bytes give a null image of width 0, so
    // polling simply goes on.
    auto width = [&](const QString& uuid) { return QImage::fromData(photoBytes(uuid, 1)).width(); };
    // Half of 400 is 200. The resize may still be running when the dialog has closed, hence the
    // wait of up to ten seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return width(red) == 200; }, 10000)) << width(red);
    EXPECT_EQ(width(green), 200);
    EXPECT_EQ(width(blue), 400) << "the preset not selected keeps its size";
}

TEST_F(PresetDocPhotoRoads, ResizingAllPresetImagesLeavesAnEmptyPhotoPanelOff)
{
    PhotoWindowLinks::Install();
    QImage big(400, 300, QImage::Format_RGB32);
    big.fill(Qt::magenta);
    auto e = std::make_shared<CPresetData_PresetInfo>(red, show(), CPresetData_PresetInfo::kTableName);
    e->Image1 = FwPicture::fromImage(big);
    e->Save();
    refresh();
    // A filter that no preset matches empties the list and the panels.
    ASSERT_TRUE(choose(view().popmPresetFilter(), "Preset Name"));
    QTest::keyClicks(view().cmboPresetFilter()->lineEdit(), "Nobody");
    ASSERT_TRUE(listedNames().isEmpty());
    ASSERT_EQ(label("lablDisplayedPresetCount"), "No Presets to display.");
    auto buttons = [&] {
        return QList<bool>{view().bevlCopyPhoto()->isEnabled(), view().bevlPhotoAdd()->isEnabled(),
                           view().bevlTakePhoto()->isEnabled()};
    };
    ASSERT_EQ(buttons(), (QList<bool>{false, false, false}));

    auto came = WhenModal<dlogResizeImages>([](dlogResizeImages& d) {
        clickBox(d.findChild<QRadioButton*>("radoAll"));
        EXPECT_TRUE(choose(d.findChild<QComboBox*>("popmScaleBy"), "50%"));
        QTest::mouseClick(d.findChild<QPushButton*>("pushOK"), Qt::LeftButton);
    });
    clickEditMenu("EditResizeImages");
    ASSERT_TRUE(*came);
    // The filter hides the preset from the list, but the choice of all images still covers it: its
    // stored photo shrinks from 400 to 200.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QImage::fromData(photoBytes(red, 1)).width() == 200; }, 10000));
    // Gives updates that follow the resize time to reach the panel. Read at once, the buttons
    // could be off merely because nothing had arrived yet.
    QTest::qWait(100);
    EXPECT_EQ(buttons(), (QList<bool>{false, false, false})) << "Copy, + and the camera stay off with no preset shown";
    EXPECT_EQ(label("textPhotoNumber"), "0/0");
}

} // namespace
