/*
 * Drives the photo zoom dialog through its buttons and actions and checks the number text, the
 * caption, the picture and which controls are enabled. photos() builds four preset slots and a
 * channel photo, and Dialog hands them over through a callback, so a test can change the data
 * while the dialog exists. The tests open with Prepare or ShowDialog, which take the mode and the
 * opening number, and the step and mode actions then work from that state.
 */
#include "photos/zoom/dlogPresetDocFixturePhotoZoom.h"

#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/runtime/OrvException.h"
#include "support/CaptionFit.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

QImage solid(QColor c)
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

// Preset slots filled where `slots` says, each caption naming its slot; the
// channel photo when `channel` is set.
FixtureZoomPhotos photos(std::initializer_list<int> slots, bool channel = true)
{
    // Captions go into all four slots, filled or not, so an empty slot still has text to show.
    // That is why a dialog without photos can read "1/0" with the caption "slot 1".
    FixtureZoomPhotos p;
    for (int s = 1; s <= 4; ++s)
        p.Preset[size_t(s - 1)].Caption = QStringLiteral("slot %1").arg(s);
    // The red value is ten times the slot number, so one pixel tells which slot was drawn: slot 3
    // gives qRgb(30, 0, 0).
    for (int s : slots)
        p.Preset[size_t(s - 1)].Picture = solid(QColor(10 * s, 0, 0));
    if (channel) {
        p.Channel.Picture = solid(Qt::green);
        p.Channel.Caption = QStringLiteral("channel");
    }
    return p;
}

// The callback captures this and returns a copy of data at the time of the call. data is declared
// before dialog so that it is built first and destroyed last, and a Dialog must stay where it was
// built because the callback holds its address.
struct Dialog {
    explicit Dialog(FixtureZoomPhotos held) : data(std::move(held)), dialog([this] { return data; }) {}
    QString number() const { return dialog.textPhotoNumber()->text(); }
    QString caption() const { return dialog.textDescriptionText()->text(); }
    FixtureZoomPhotos data;
    dlogPresetDocFixturePhotoZoom dialog;
};

TEST(dlogPresetDocFixturePhotoZoom, ThreePresetPhotosStepBothWaysAndStopAtTheEnds)
{
    Dialog d(photos({1, 2, 3}));
    d.dialog.Prepare(true, 1);
    EXPECT_TRUE(CaptionsFit(&d.dialog));
    EXPECT_EQ(d.number(), QStringLiteral("1/3"));
    QStringList seen;
    // Three clicks on three photos starting from the first: the last click finds no further photo
    // and stays at 3/3 instead of wrapping round to 1/3.
    for (int i = 0; i < 3; ++i) {
        d.dialog.bevlNext()->click();
        seen << d.number();
    }
    EXPECT_EQ(seen, QStringList({"2/3", "3/3", "3/3"}));
    EXPECT_EQ(d.caption(), QStringLiteral("slot 3"));
    d.dialog.show();
    QTest::mouseClick(d.dialog.bevlPrevious(), Qt::LeftButton);
    EXPECT_EQ(d.number(), QStringLiteral("2/3"));
    // Two steps back from 2/3: the first reaches 1/3 and the second has to stay there. The action
    // string takes the same path as the button.
    for (int i = 0; i < 2; ++i)
        d.dialog.UserActionDispatch(QStringLiteral("clicked previous photo"));
    EXPECT_EQ(d.number(), QStringLiteral("1/3"));
    EXPECT_EQ(d.dialog.CurrentPhotoNumber(), 1);
}

TEST(dlogPresetDocFixturePhotoZoom, StepsSkipEmptySlotsAndAHandedSlotIsShownWhereItLies)
{
    // The text counts filled slots while CurrentPhotoNumber() gives the slot itself. With slots 1
    // and 3 filled, one step on reads "2/2" and the current number is 3.
    Dialog d(photos({1, 3}));
    d.dialog.Prepare(true, 1);
    d.dialog.Action_NextPhoto();
    EXPECT_EQ(d.number(), QStringLiteral("2/2"));
    EXPECT_EQ(d.caption(), QStringLiteral("slot 3"));
    EXPECT_EQ(d.dialog.canvPhoto()->Image().pixel(0, 0), qRgb(30, 0, 0));
    d.dialog.Action_NextPhoto();
    EXPECT_EQ(d.dialog.CurrentPhotoNumber(), 3);
    d.dialog.Action_PreviousPhoto();
    EXPECT_EQ(d.number(), QStringLiteral("1/2"));

    Dialog e(photos({1, 3}));
    // The opening number is a slot when that slot is filled: 3 is greater than the count of two,
    // yet slot 3 is shown as 2/2 rather than falling back to the first photo.
    e.dialog.Prepare(true, 3);
    EXPECT_EQ(e.number(), QStringLiteral("2/2"));
}

TEST(dlogPresetDocFixturePhotoZoom, OpeningNumbersOutsideThePhotosFollowTheBounds)
{
    struct Case {
        std::initializer_list<int> slots;
        int64_t number;
        const char* text;
        const char* caption;
        bool stepsEnabled;
    };
    const Case cases[] = {
        {{1, 2}, 4, "1/2", "slot 1", true}, // beyond the count: the first photo
        {{}, 1, "1/0", "slot 1", true},     // nothing filled: slot 1 stays empty
        {{1, 2}, 0, "0", "", true},         // no preset shown: nothing drawn
    };
    for (const Case& c : cases) {
        Dialog d(photos(c.slots));
        // Number 0 gives a plain "0" without a count and an empty caption, and in all three cases
        // the next button stays enabled.
        d.dialog.Prepare(true, c.number);
        EXPECT_EQ(d.number(), QString::fromLatin1(c.text)) << c.number;
        EXPECT_EQ(d.caption(), QString::fromLatin1(c.caption)) << c.number;
        EXPECT_EQ(d.dialog.bevlNext()->isEnabled(), c.stepsEnabled);
    }
    Dialog empty(photos({}));
    empty.dialog.Prepare(true, 1);
    EXPECT_TRUE(empty.dialog.canvPhoto()->Image().isNull());
    // The preset radio stays checked although it is disabled, because the mode is still preset; a
    // step with nothing filled leaves 1/0 as it is.
    EXPECT_FALSE(empty.dialog.radoPreset()->isEnabled());
    EXPECT_TRUE(empty.dialog.radoPreset()->isChecked());
    empty.dialog.Action_NextPhoto();
    EXPECT_EQ(empty.number(), QStringLiteral("1/0"));
}

TEST(dlogPresetDocFixturePhotoZoom, ChannelModeShowsTheChannelPhotoAndTheRadiosSwitchBack)
{
    Dialog d(photos({1, 2, 3}));
    d.dialog.Prepare(false, 3);
    EXPECT_FALSE(d.dialog.IsPresetPhoto());
    EXPECT_EQ(d.number(), QStringLiteral("1"));
    EXPECT_EQ(d.caption(), QStringLiteral("channel"));
    EXPECT_FALSE(d.dialog.bevlNext()->isEnabled());
    EXPECT_FALSE(d.dialog.bevlPrevious()->isEnabled());
    EXPECT_TRUE(d.dialog.radoChannel()->isChecked());
    // Called directly, so the disabled button does not shield it: the action itself has to ignore
    // a step in channel mode.
    d.dialog.Action_NextPhoto();
    EXPECT_EQ(d.number(), QStringLiteral("1"));

    // The preset number given to Prepare survives channel mode, so switching back lands on slot 3
    // and not on the first photo.
    d.dialog.radoPreset()->click();
    EXPECT_EQ(d.number(), QStringLiteral("3/3"));
    EXPECT_TRUE(d.dialog.bevlNext()->isEnabled());
    d.dialog.radoChannel()->click();
    EXPECT_EQ(d.caption(), QStringLiteral("channel"));
    d.dialog.radoPreset()->click();
    EXPECT_EQ(d.caption(), QStringLiteral("slot 3"));

    // The photos are read afresh: a preset now holding one photo shows its first.
    Dialog f(photos({1, 2, 3}));
    // The remembered number 3 points at a slot that is empty once data is replaced, so the switch
    // to preset mode falls back to photo 1 of 1.
    f.dialog.Prepare(false, 3);
    f.data = photos({1});
    f.dialog.Action_PresetPhoto();
    EXPECT_EQ(f.number(), QStringLiteral("1/1"));
}

TEST(dlogPresetDocFixturePhotoZoom, EachRadioIsEnabledOnlyWhenItsFirstPhotoExists)
{
    Dialog noChannel(photos({1}, false));
    noChannel.dialog.Prepare(true, 1);
    EXPECT_FALSE(noChannel.dialog.radoChannel()->isEnabled());
    EXPECT_TRUE(noChannel.dialog.radoPreset()->isEnabled());
    // The preset radio depends on slot 1 alone. Slot 2 is filled and is the one opened here, and
    // the radio is still disabled.
    Dialog noFirst(photos({2}, true));
    noFirst.dialog.Prepare(true, 2);
    EXPECT_FALSE(noFirst.dialog.radoPreset()->isEnabled());
    EXPECT_TRUE(noFirst.dialog.radoChannel()->isEnabled());
}

TEST(dlogPresetDocFixturePhotoZoom, ReturnClosesTheDialogAndAMissingSourceIsANilObject)
{
    Dialog d(photos({1}));
    // Queued before ShowDialog because that call returns only once the dialog is closed; the key
    // press is delivered by the event loop running inside it.
    QTimer::singleShot(0, &d.dialog, [&] { QTest::keyClick(&d.dialog, Qt::Key_Return); });
    d.dialog.ShowDialog(true, 1);
    EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(d.dialog.windowTitle(), QStringLiteral("Photo Zoom"));

    // Building the dialog without a source is allowed; the exception comes when Prepare first
    // needs the photos.
    dlogPresetDocFixturePhotoZoom none(nullptr);
    EXPECT_THROW(none.Prepare(true, 1), NilObjectException);
}

} // namespace
