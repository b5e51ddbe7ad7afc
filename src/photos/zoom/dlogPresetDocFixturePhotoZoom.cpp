/*
 * Steps through the filled photo slots of a preset, or shows the single channel photo, in a modal
 * dialog of fixed size. Buttons and radio buttons all go through UserActionDispatch, which picks
 * an action by name; the photo actions end in DrawPhoto, the one place that sets the mode, the
 * current number and the count. No photos are kept between calls: each step asks the source again
 * and decides on that fresh copy. Prepare must run before the dialog is shown, as ShowDialog does.
 */
#include "photos/zoom/dlogPresetDocFixturePhotoZoom.h"

#include "common/controls/ListBoxGraphics.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/OrvException.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Gives the counter's total; gaps do not matter, so slots 1, 2 and 4 filled count as 3.
int64_t filledCount(const FixtureZoomPhotos& photos)
{
    int64_t count = 0;
    for (const FixtureZoomPhoto& p : photos.Preset)
        count += p.Picture.isNull() ? 0 : 1;
    return count;
}

bool filled(const FixtureZoomPhotos& photos, int64_t slot)
{
    // Slots count from 1 and the array from 0. The range test comes first, so a number outside 1
    // to 4 is simply not filled and never indexes the array.
    return slot >= 1 && slot <= 4 && !photos.Preset[size_t(slot - 1)].Picture.isNull();
}

} // namespace

dlogPresetDocFixturePhotoZoom::dlogPresetDocFixturePhotoZoom(PhotoSource source, QWidget* parent)
    : QDialog(parent), mSource(std::move(source))
{
    setObjectName(QStringLiteral("dlogPresetDocFixturePhotoZoom"));
    setWindowTitle(QStringLiteral("Photo Zoom"));
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox, WindowFrame::Within::Parent);
    // The size is fixed, so the children can sit at absolute positions and no resize handling is
    // needed.
    WindowFrame::Fixed(this, QSize(759, 544));
    mCanvPhoto = new PhotoDisplayCanvas(this);
    mCanvPhoto->setObjectName(QStringLiteral("canvPhoto"));
    mCanvPhoto->setGeometry(63, 14, 633, 475);
    mBevlPrevious = new QPushButton(QStringLiteral("<"), this);
    mBevlPrevious->setObjectName(QStringLiteral("bevlPrevious"));
    mBevlPrevious->setGeometry(63, 501, 44, 22);
    mTextPhotoNumber = new QLabel(QStringLiteral("0"), this);
    mTextPhotoNumber->setObjectName(QStringLiteral("textPhotoNumber"));
    mTextPhotoNumber->setGeometry(109, 502, 40, 20);
    mTextPhotoNumber->setAlignment(Qt::AlignCenter);
    mBevlNext = new QPushButton(QStringLiteral(">"), this);
    mBevlNext->setObjectName(QStringLiteral("bevlNext"));
    mBevlNext->setGeometry(151, 501, 44, 22);
    auto* heading = new QLabel(QStringLiteral("Description :"), this);
    heading->setObjectName(QStringLiteral("StaticText2"));
    heading->setGeometry(205, 503, 80, 20);
    mTextDescriptionText = new QLabel(this);
    mTextDescriptionText->setObjectName(QStringLiteral("textDescriptionText"));
    mTextDescriptionText->setGeometry(287, 502, 220, 22);
    // The caption is the user's text: "&" and tags show as typed.
    mTextDescriptionText->setTextFormat(Qt::PlainText);
    mRadoChannel = new QRadioButton(QStringLiteral("Channel"), this);
    mRadoChannel->setObjectName(QStringLiteral("radoChannel"));
    mRadoChannel->setGeometry(512, 502, 80, 20);
    mRadoChannel->setEnabled(false);
    mRadoPreset = new QRadioButton(QStringLiteral("Preset"), this);
    mRadoPreset->setObjectName(QStringLiteral("radoPreset"));
    mRadoPreset->setGeometry(594, 502, 70, 20);
    mRadoPreset->setEnabled(false);
    // Checked before the signals are connected, so construction does not trigger a draw and the
    // source is not asked yet.
    mRadoPreset->setChecked(true);
    mPushDone = new QPushButton(QStringLiteral("Done"), this);
    mPushDone->setObjectName(QStringLiteral("pushDone"));
    mPushDone->setGeometry(669, 501, 70, 22);

    connect(mBevlPrevious, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Clicked Previous Photo")); });
    connect(mBevlNext, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Clicked Next Photo")); });
    connect(mPushDone, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Clicked Done")); });
    // The two buttons share a parent and exclude each other, so one choice toggles both. Acting
    // only on the one switched on gives a single draw for each change.
    connect(mRadoChannel, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            UserActionDispatch(QStringLiteral("Channel Photo Selected"));
    });
    connect(mRadoPreset, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            UserActionDispatch(QStringLiteral("Preset Photo Selected"));
    });
    // Done and the close box end it; there is no cancel button for Escape.
    DialogKeys::Set(this, mPushDone, nullptr);
}

void dlogPresetDocFixturePhotoZoom::Prepare(bool isPreset, int64_t photoNumber)
{
    if (!mSource)
        throw NilObjectException(QStringLiteral("dlogPresetDocFixturePhotoZoom.ShowDialog"));
    // If this changes the selection, the toggled signal already draws once with the old current
    // number. The DrawPhoto call at the end then draws the number asked for, and it also covers
    // the case where the selection did not change and no signal came.
    if (isPreset)
        mRadoPreset->setChecked(true);
    else
        mRadoChannel->setChecked(true);
    const FixtureZoomPhotos photos = mSource();
    mRadoPreset->setEnabled(!photos.Preset[0].Picture.isNull());
    mRadoChannel->setEnabled(!photos.Channel.Picture.isNull());
    DrawPhoto(isPreset, photoNumber);
}

void dlogPresetDocFixturePhotoZoom::ShowDialog(bool isPreset, int64_t photoNumber)
{
    Prepare(isPreset, photoNumber);
    // Blocks until the dialog closes, for example through Action_Done.
    exec();
}

void dlogPresetDocFixturePhotoZoom::display(const FixtureZoomPhoto& photo, const QString& numberText)
{
    mCanvPhoto->SetImage(ListBoxGraphics::SizePicture(photo.Picture, mCanvPhoto->width(), mCanvPhoto->height(), true),
                         photo.VectorData);
    mTextDescriptionText->setText(photo.Caption);
    mTextPhotoNumber->setText(numberText);
}

void dlogPresetDocFixturePhotoZoom::DrawPhoto(bool isPreset, int64_t photoNumber)
{
    if (!mSource)
        throw NilObjectException(QStringLiteral("dlogPresetDocFixturePhotoZoom.DrawPhoto"));
    // Fetched before any member changes, so an exception from the source leaves mode, number and
    // count as they were.
    const FixtureZoomPhotos photos = mSource();
    mIsPresetPhoto = isPreset;
    if (!isPreset) {
        mNumberOfPhotos = 1;
        display(photos.Channel, QStringLiteral("1"));
        // The number is kept though the channel has only one photo: going from preset slot 3 to
        // Channel and back to Preset draws slot 3 again.
        mCurrentPhotoNumber = photoNumber;
        mBevlNext->setEnabled(false);
        mBevlPrevious->setEnabled(false);
        return;
    }
    // Stays 0 if the number turns out to be unusable below; Next then starts its search at slot 1.
    mCurrentPhotoNumber = 0;
    mNumberOfPhotos = filledCount(photos);
    // A filled slot is shown wherever it lies; with no gaps between the slots
    // this is the plain "beyond the count shows the first" rule.
    if (!filled(photos, photoNumber) && mNumberOfPhotos < photoNumber)
        photoNumber = 1;
    // Reached with 0 or a negative number: the canvas and texts keep what they showed.
    if (photoNumber < 1 || photoNumber > 4)
        return;
    int64_t place = photoNumber;
    // The counter shows the place among the filled slots, not the slot number: with 1, 2 and 4
    // filled, slot 4 reads "3/3".
    if (filled(photos, photoNumber)) {
        place = 0;
        for (int64_t slot = 1; slot <= photoNumber; ++slot)
            place += filled(photos, slot) ? 1 : 0;
    }
    display(photos.Preset[size_t(photoNumber - 1)], QString::number(place) + QLatin1Char('/') + QString::number(mNumberOfPhotos));
    mCurrentPhotoNumber = photoNumber;
    mBevlPrevious->setEnabled(true);
    mBevlNext->setEnabled(true);
}

void dlogPresetDocFixturePhotoZoom::UserActionDispatch(const QString& action)
{
    struct Entry {
        const char* action;
        void (dlogPresetDocFixturePhotoZoom::*run)();
    };
    // Pairs each action name with its member function; a new action needs a row here as well as
    // its method. The names must match the strings sent by the connections in the constructor.
    static const Entry kTable[] = {
        {"Clicked Previous Photo", &dlogPresetDocFixturePhotoZoom::Action_PreviousPhoto},
        {"Clicked Next Photo", &dlogPresetDocFixturePhotoZoom::Action_NextPhoto},
        {"Clicked Done", &dlogPresetDocFixturePhotoZoom::Action_Done},
        {"Channel Photo Selected", &dlogPresetDocFixturePhotoZoom::Action_ChannelPhoto},
        {"Preset Photo Selected", &dlogPresetDocFixturePhotoZoom::Action_PresetPhoto},
    };
    for (const Entry& e : kTable) {
        if (action.compare(QLatin1String(e.action), Qt::CaseInsensitive) == 0) {
            (this->*e.run)();
            return;
        }
    }
}

void dlogPresetDocFixturePhotoZoom::Action_NextPhoto()
{
    if (!mIsPresetPhoto || !mSource)
        return;
    const FixtureZoomPhotos photos = mSource();
    // Skips gaps: from slot 2 with 1, 2 and 4 filled it goes to 4. There is no wrap-around, so at
    // the last filled slot the click does nothing.
    for (int64_t slot = mCurrentPhotoNumber + 1; slot <= 4; ++slot) {
        if (filled(photos, slot)) {
            DrawPhoto(true, slot);
            return;
        }
    }
}

void dlogPresetDocFixturePhotoZoom::Action_PreviousPhoto()
{
    if (!mIsPresetPhoto || !mSource)
        return;
    const FixtureZoomPhotos photos = mSource();
    // Searches downwards from the slot before the current one, starting no higher than 4. From
    // slot 4 with 3 empty it lands on 2; from the first filled slot, or with a current number of
    // 0, nothing changes.
    for (int64_t slot = std::min<int64_t>(mCurrentPhotoNumber - 1, 4); slot >= 1; --slot) {
        if (filled(photos, slot)) {
            DrawPhoto(true, slot);
            return;
        }
    }
}

void dlogPresetDocFixturePhotoZoom::Action_ChannelPhoto() { DrawPhoto(false, mCurrentPhotoNumber); }

void dlogPresetDocFixturePhotoZoom::Action_PresetPhoto() { DrawPhoto(true, mCurrentPhotoNumber); }

// Ends the exec call in ShowDialog, which then returns to its caller.
void dlogPresetDocFixturePhotoZoom::Action_Done() { accept(); }
