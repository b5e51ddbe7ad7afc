/*
 * Pages through the cue list view's photo slots in a modal window. ShowDialog draws the first
 * photo and then blocks in exec, while "<" and ">" call DrawPhoto again with the neighbouring
 * number. DrawPhoto is the only place that sets currentPhotoNumber and numberOfPhotos, and both
 * step handlers decide by these two values, so a draw has to come before any step.
 */
#include "cues/cuelist/dlogCuePhotoZoom.h"

#include "cues/cuelist/CuePhotoDisplay.h"
#include "cues/cuelist/cntCueList.h"

#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/OrvException.h"

#include <QLabel>
#include <QPushButton>

dlogCuePhotoZoom::dlogCuePhotoZoom(QWidget* parent, cntCueList* cueList) : QDialog(parent), mCueList(cueList)
{
    setObjectName(QStringLiteral("dlogCuePhotoZoom"));
    setWindowTitle(QStringLiteral("Untitled"));
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    // The widgets below are placed by absolute coordinates, not by a layout, so they fit this size
    // only.
    WindowFrame::Fixed(this, QSize(673, 544));
    mCanvPhoto = new PhotoDisplayCanvas(this);
    mCanvPhoto->setObjectName(QStringLiteral("canvPhoto"));
    mCanvPhoto->setGeometry(20, 14, 633, 475);
    mCanvPhoto->setFocusPolicy(Qt::NoFocus);
    mBevlPrevious = new QPushButton(QStringLiteral("<"), this);
    mBevlPrevious->setObjectName(QStringLiteral("bevlPrevious"));
    mBevlPrevious->setGeometry(20, 501, 44, 22);
    mBevlNext = new QPushButton(QStringLiteral(">"), this);
    mBevlNext->setObjectName(QStringLiteral("bevlNext"));
    mBevlNext->setGeometry(108, 501, 44, 22);
    mTextPhotoNumber = new QLabel(QStringLiteral("0"), this);
    mTextPhotoNumber->setObjectName(QStringLiteral("textPhotoNumber"));
    mTextPhotoNumber->setGeometry(76, 501, 20, 20);
    mTextPhotoNumber->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(QStringLiteral("Description :"), this);
    title->setObjectName(QStringLiteral("StaticText2"));
    title->setGeometry(164, 503, 85, 20);
    mTextDescription = new QLabel(this);
    mTextDescription->setObjectName(QStringLiteral("textDescription"));
    mTextDescription->setGeometry(254, 502, 207, 22);
    // The caption is the user's text: "&" and tags show as typed.
    mTextDescription->setTextFormat(Qt::PlainText);
    mPushDone = new QPushButton(QStringLiteral("Done"), this);
    mPushDone->setObjectName(QStringLiteral("pushDone"));
    mPushDone->setGeometry(573, 501, 80, 20);
    // No cancel button: Escape leaves the dialog open; Done or the close box end it.
    DialogKeys::Set(this, mPushDone, nullptr);
    connect(mBevlPrevious, &QPushButton::clicked, this, [this] { bevlPrevious_Action(); });
    connect(mBevlNext, &QPushButton::clicked, this, [this] { bevlNext_Action(); });
    connect(mPushDone, &QPushButton::clicked, this, [this] { pushDone_Action(); });
}

void dlogCuePhotoZoom::ShowDialog(int64_t photoNumber)
{
    // Drawing comes first, so the window opens with its photo in place and a missing view raises
    // its exception before the modal loop starts.
    DrawPhoto(photoNumber);
    exec();
}

void dlogCuePhotoZoom::DrawPhoto(int64_t photoNumber)
{
    // Both values are reset before anything can end the draw early. After a number out of range no
    // slot counts as current: "<" then does nothing, and ">" goes to slot 1 if there is any photo.
    currentPhotoNumber = 0;
    numberOfPhotos = 0;
    // The pointer is a QPointer, so it also turns null when the view is destroyed while the dialog
    // exists.
    if (!mCueList)
        throw NilObjectException(QStringLiteral("dlogCuePhotoZoom.DrawPhoto"));
    for (const auto& slot : mCueList->mPhotoSlots)
        numberOfPhotos += slot.picture.isNull() ? 0 : 1;
    // Leaves before the widgets are touched, so the canvas, caption and number keep what they last
    // showed.
    if (photoNumber < 1 || photoNumber > 4)
        return;
    // Photo numbers count from 1 and the slots from 0: photo 4 is slot index 3.
    const auto& slot = mCueList->mPhotoSlots[size_t(photoNumber - 1)];
    mCanvPhoto->SetImage(CuePhotoDisplay::Fitted(slot.picture, mCanvPhoto->size()), slot.vectorData);
    mTextDescription->setText(slot.caption);
    mTextPhotoNumber->setText(QString::number(photoNumber));
    currentPhotoNumber = photoNumber;
}

void dlogCuePhotoZoom::bevlPrevious_Action()
{
    if (currentPhotoNumber > 1)
        DrawPhoto(currentPhotoNumber - 1);
}

void dlogCuePhotoZoom::bevlNext_Action()
{
    // The bound is the count taken at the last draw. With numberOfPhotos at 3, photo 2 steps on to
    // 3, and at photo 3 the test 4 <= 3 fails.
    if (currentPhotoNumber + 1 <= numberOfPhotos)
        DrawPhoto(currentPhotoNumber + 1);
}

void dlogCuePhotoZoom::pushDone_Action() { accept(); }
