/*
 * Shows one cue photo at a time, scaled to the canvas, above a 30 pixel bar holding the paging
 * buttons and the head-up line. DisplayCuePhoto takes each photo in: it stores the info, then
 * derives picture, text and button visibility from it. A click changes nothing here; it sends an
 * action name through the sink, and the window pages only when DisplayCuePhoto is called again.
 */
#include "photos/windCuePhotoZoom.h"

#include "common/ListBoxGraphics.h"
#include "photos/PhotoDisplayCanvas.h"
#include "platform/AppResources.h"

#include <QLabel>
#include <QPushButton>

windCuePhotoZoom::windCuePhotoZoom(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("windCuePhotoZoom"));
    setWindowTitle(QStringLiteral("Cue Photo Zoom"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt holds back the resize event of a hidden widget until it is shown, so this cannot reach
    // layoutControls while the child pointers are still null.
    resize(1024, 768);
    mCanvas = new PhotoDisplayCanvas(this);
    mCanvas->setObjectName(QStringLiteral("canvPhoto"));
    mHUD = new QLabel(this);
    mHUD->setObjectName(QStringLiteral("textHUD"));
    // The caption is the user's text: a "&" or a tag is shown as typed.
    mHUD->setTextFormat(Qt::PlainText);
    mPrevious = new QPushButton(QStringLiteral("<"), this);
    mPrevious->setObjectName(QStringLiteral("bevlPrevious"));
    mNext = new QPushButton(QStringLiteral(">"), this);
    mNext->setObjectName(QStringLiteral("bevlNext"));
    connect(mPrevious, &QPushButton::clicked, this, [this] { send("Display Previous Cue Photo"); });
    connect(mNext, &QPushButton::clicked, this, [this] { send("Display Next Cue Photo"); });
    // An empty info starts the window with the no-image picture. It has to follow the creation of
    // all four children, since it touches each of them.
    DisplayCuePhoto(CHUDPhotoZoomInfo());
    layoutControls();
}

void windCuePhotoZoom::send(const char* action)
{
    // Calling an empty std::function would throw, so a click without a sink does nothing.
    if (mActionSink)
        mActionSink(QString::fromLatin1(action));
}

void windCuePhotoZoom::Show()
{
    show();
    raise();
    activateWindow();
}

void windCuePhotoZoom::HidePhotoAnnotations() { mCanvas->HideVectorObjects(); }

void windCuePhotoZoom::ShowPhotoAnnotations() { mCanvas->ShowVectorObjects(); }

QString windCuePhotoZoom::HUDCaption(const QString& caption)
{
    // 38 characters pass whole; 39 become the first 35 plus three dots, so the result never
    // exceeds 38.
    return caption.size() > 38 ? caption.left(35) + QStringLiteral("...") : caption;
}

QString windCuePhotoZoom::HUDText() const
{
    return QStringLiteral("Cue List: ") + mInfo.CueList + QStringLiteral("   Cue: ") + mInfo.CueNumber + QStringLiteral("   ")
           + HUDCaption(mInfo.Caption) + QStringLiteral("   ") + QString::number(mInfo.PhotoNumber) + QLatin1Char('/')
           + QString::number(mInfo.PhotoCount);
}

void windCuePhotoZoom::DisplayCuePhoto(const CHUDPhotoZoomInfo& info)
{
    mInfo = info;
    if (info.Photo.isNull())
        mCanvas->SetImage(ListBoxGraphics::SizePicture(AppResources::Picture(QStringLiteral("Preset_Cue_NoImage"), true),
                                                       mCanvas->width(), mCanvas->height(), true),
                          QString());
    else
        mCanvas->SetImage(ListBoxGraphics::SizePicture(info.Photo, mCanvas->width(), mCanvas->height(), true), info.VectorData);
    mHUD->setText(HUDText());
    // Photo 1 of 3 offers only next, 2 of 3 both, 3 of 3 only previous; a count of 0 hides both.
    mPrevious->setVisible(info.PhotoCount > 0 && info.PhotoNumber >= 2);
    mNext->setVisible(info.PhotoCount > 0 && info.PhotoNumber < info.PhotoCount);
}

void windCuePhotoZoom::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void windCuePhotoZoom::layoutControls()
{
    const int bar = 30;
    // At 1024 x 768 the canvas gets 1024 x 738 and the controls start at y 742. The lower bound of
    // 0 keeps a very small window from giving a negative size.
    mCanvas->setGeometry(0, 0, width(), std::max(0, height() - bar));
    mPrevious->setGeometry(8, height() - bar + 4, 40, 22);
    mNext->setGeometry(56, height() - bar + 4, 40, 22);
    mHUD->setGeometry(104, height() - bar + 4, std::max(0, width() - 112), 22);
}
