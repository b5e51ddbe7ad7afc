/*
 * Shows one camera picture in a dialog and, on Add, passes the full picture to whichever photo
 * view is in front. PreviewCapturedImage stores the picture, name and test-shot flag, then fits
 * the preview and shows the window; pushAdd_Action later works from that stored state. One window
 * is reused, each new picture replacing the last, until it closes and deletes itself.
 */
#include "photos/intake/windDownloadedImage.h"

#include "common/controls/ListBoxGraphics.h"
#include "photos/intake/IDownloadedImageViews.h"
#include "platform/desktop/DialogOwner.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/ImageWell.h"
#include "platform/prompts/Prompts.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

namespace {

// The well shows the picture 6 pixels inside its frame.
constexpr int kWellMargin = 6;

} // namespace

windDownloadedImage* windDownloadedImage::ImplicitInstance()
{
    if (!sInstance)
        sInstance = new windDownloadedImage();
    return sInstance;
}

windDownloadedImage::windDownloadedImage() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("windDownloadedImage"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Camera Downloaded Image"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::MinimiseBox | WindowFrame::MaximiseBox);
    // The size the fixed coordinates below belong to, and the base for resizeEvent: the well's 633
    // by 475 is this size less 40 and 66.
    mLaidOutSize = QSize(673, 541);
    WindowFrame::Resizable(this, mLaidOutSize);
    mImgeDownloadedImage = new ImageWell(this);
    mImgeDownloadedImage->setObjectName(QStringLiteral("imgeDownloadedImage"));
    mImgeDownloadedImage->setGeometry(20, 14, 633, 475);
    // The picture is the first stop of the focus, before Add and Cancel.
    mImgeDownloadedImage->setFocusPolicy(Qt::TabFocus);
    mPushAdd = new QPushButton(QStringLiteral("Add"), this);
    mPushAdd->setObjectName(QStringLiteral("pushAdd"));
    mPushAdd->setGeometry(573, 501, 80, 20);
    mPushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    mPushCancel->setObjectName(QStringLiteral("pushCancel"));
    mPushCancel->setGeometry(481, 501, 80, 20);
    auto* label = new QLabel(QStringLiteral("File Name :"), this);
    label->setObjectName(QStringLiteral("StaticText1"));
    label->setGeometry(26, 501, 74, 20);
    mTextFileName = new QLabel(QStringLiteral("..."), this);
    mTextFileName->setObjectName(QStringLiteral("textFileName"));
    mTextFileName->setGeometry(104, 501, 208, 20);
    connect(mPushAdd, &QPushButton::clicked, this, [this] { pushAdd_Action(); });
    connect(mPushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    DialogKeys::Set(this, mPushAdd, mPushCancel);
}

windDownloadedImage::~windDownloadedImage()
{
    if (sInstance == this)
        sInstance = nullptr;
}

// A null picture leaves the window as it was. A test shot offers only OK, which closes without
// adding anything.
void windDownloadedImage::PreviewCapturedImage(const QImage& picture, const QString& name, bool isTestShot)
{
    if (picture.isNull())
        return;
    mCapturedImage = picture;
    mFileName = name;
    mIsTestShot = isTestShot;
    mPushAdd->setText(isTestShot ? QStringLiteral("OK") : QStringLiteral("Add"));
    mPushCancel->setVisible(!isTestShot);
    mTextFileName->setText(name);
    // Needed before showing, because resizeEvent refits only when the size differs from the last
    // layout.
    fit();
    DialogOwner::StandOver(this);
    show();
}

// Without a registered object the view counts as None, which is why the later branches can use
// views unchecked. The window closes on every path, also after a refusal message.
void windDownloadedImage::pushAdd_Action()
{
    if (!mIsTestShot) {
        IDownloadedImageViews* views = IDownloadedImageViews::Current();
        const auto view = views ? views->ShownView() : IDownloadedImageViews::View::None;
        if (view == IDownloadedImageViews::View::None)
            Prompts::instance().MsgBox(QStringLiteral("Preset Documentation (Presets) or Cue List is not in view."));
        else if (!views->CanAddPhoto(view))
            Prompts::instance().MsgBox(view == IDownloadedImageViews::View::CueList
                                           ? QStringLiteral("Can not add a picture to Cue")
                                           : QStringLiteral("Can not add a picture to Preset/Channel"));
        else
            views->AddCapturedImage(view, mCapturedImage, mFileName);
    }
    close();
}

void windDownloadedImage::fit()
{
    // Always from the full picture, so resizing never wears the preview down.
    mImgeDownloadedImage->SetImage(ListBoxGraphics::SizePicture(mCapturedImage, mImgeDownloadedImage->width() - kWellMargin,
                                                                mImgeDownloadedImage->height() - kWellMargin, true));
}

void windDownloadedImage::showEvent(QShowEvent* event)
{
    // Only the first show swaps the two; a second swap would undo it. In the starting layout Add
    // goes from x 573 to 481 and Cancel the other way.
    if (!mOpened) {
        mOpened = true;
        // Add stands left of Cancel on this platform.
        const QRect add = mPushAdd->geometry();
        mPushAdd->setGeometry(mPushCancel->geometry());
        mPushCancel->setGeometry(add);
    }
    QDialog::showEvent(event);
}

// Growing from 673 by 541 to 773 by 591 gives a difference of 100 and 50: the well becomes 733 by
// 525, Add moves from 481, 501 to 581, 551, and the file name labels only move down by 50.
void windDownloadedImage::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Measured from the size laid out last: a resize made while the window
    // was hidden reaches it later as one event without its old size.
    const QSize delta = event->size() - mLaidOutSize;
    mLaidOutSize = event->size();
    if (delta.isNull())
        return;
    // The well follows every edge; the buttons keep to the right and bottom.
    mImgeDownloadedImage->resize(width() - 40, height() - 66);
    // Moved by the difference instead of to fixed places, so this holds both before and after the
    // swap in showEvent.
    for (QWidget* w : {static_cast<QWidget*>(mPushAdd), static_cast<QWidget*>(mPushCancel)})
        w->move(w->x() + delta.width(), w->y() + delta.height());
    for (QWidget* w : findChildren<QLabel*>())
        w->move(w->x(), w->y() + delta.height());
    fit();
}
