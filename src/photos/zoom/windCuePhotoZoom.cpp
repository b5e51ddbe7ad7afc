#include "photos/zoom/windCuePhotoZoom.h"

#include "common/controls/ListBoxGraphics.h"
#include "photos/display/PhotoDisplayCanvasHUD.h"
#include "platform/desktop/ScreenTools.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/files/AppResources.h"
#include "platform/runtime/OrvException.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QResizeEvent>
#include <cmath>

namespace {

// The placeholder is decoded once for the program's run and shared.
const QImage& noImage()
{
    static const QImage picture = AppResources::Picture(QStringLiteral("Preset_Cue_NoImage"), true);
    return picture;
}

QImage fitted(const QImage& picture, QSize box) { return ListBoxGraphics::SizePicture(picture, box.width(), box.height(), true); }

} // namespace

windCuePhotoZoom::windCuePhotoZoom(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("windCuePhotoZoom"));
    setWindowTitle(QStringLiteral("Cue Photo Zoom"));
    setAttribute(Qt::WA_DeleteOnClose);
    WindowFrame::Apply(this, WindowFrame::Kind::Document,
                       WindowFrame::CloseBox | WindowFrame::MinimiseBox | WindowFrame::MaximiseBox);
    WindowFrame::Resizable(this, QSize(kDesignWidth, kDesignHeight), QSize(kDesignWidth, kDesignHeight));
    WindowFrame::PlaceStaggered(this);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    mCanvas = new PhotoDisplayCanvasHUD(this);
    mCanvas->setObjectName(QStringLiteral("photoCanvas"));
    mCanvas->setGeometry(0, 0, kDesignWidth, kDesignHeight);
    mCanvas->ShowCueHUD = true;
    mNoImage = noImage();
    connect(mCanvas, &PhotoDisplayCanvasHUD::EnterFullScreen, this, [this] { Action_EnterFullScreen(); });
    connect(mCanvas, &PhotoDisplayCanvasHUD::ExitFullScreen, this, [this] { Action_ExitFullScreen(); });
    connect(mCanvas, &PhotoDisplayCanvasHUD::NextPhoto, this, [this] { send("Display Next Cue Photo"); });
    connect(mCanvas, &PhotoDisplayCanvasHUD::PrevPhoto, this, [this] { send("Display Previous Cue Photo"); });
}

void windCuePhotoZoom::send(const char* action)
{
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

QString windCuePhotoZoom::HUDCaption(const QString& caption) { return PhotoDisplayCanvasHUD::CondenseString(caption, 38); }

QString windCuePhotoZoom::HUDText() const
{
    return mCanvas->CueListText() + QLatin1Char(' ') + mCanvas->CueNumberText() + QLatin1Char(' ')
           + HUDCaption(mCanvas->CaptionText()) + QLatin1Char(' ') + mCanvas->PhotoCountText();
}

void windCuePhotoZoom::fitPhoto()
{
    const QSize box = mCanvas->size();
    if (mHasInfo && !mInfo.Photo.isNull())
        mCanvas->SetImage(fitted(mInfo.Photo, box), mInfo.VectorData);
    else
        mCanvas->SetImage(fitted(mNoImage, box), QString());
}

void windCuePhotoZoom::DisplayCuePhoto(const CHUDPhotoZoomInfo& info)
{
    try {
        mInfo = info;
        mHasInfo = true;
        mCanvas->UpdateCueHUD(mInfo, false);
        fitPhoto();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("windCueView.DisplayCuePhoto"));
        throw;
    }
}

void windCuePhotoZoom::RefreshPhoto()
{
    try {
        fitPhoto();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("windCueView.RefreshPhoto"));
        throw;
    }
}

QRect windCuePhotoZoom::CanvasGeometry(QSize content)
{
    const int w = content.width();
    const int h = content.height();
    if (w <= 0 || h <= 0)
        return {0, 0, std::max(0, w), std::max(0, h)};
    int cw = w;
    int ch = h;
    if (double(w) / double(h) > kCanvasAspect)
        cw = int(std::trunc(double(h) * kCanvasAspect));
    else
        ch = int(std::trunc(double(w) / kCanvasAspect));
    const int left = cw < w ? (w - cw) / 2 : 0;
    const int top = ch < h ? (h - ch) / 2 : 0;
    return {left, top, cw, ch};
}

void windCuePhotoZoom::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The first showing of a new window is no resize: the canvas keeps its
    // laid-out place. That is told by the canvas, not by the event's old size,
    // which Qt also leaves unset for a resize made while the window was hidden.
    const QRect laidOut(0, 0, kDesignWidth, kDesignHeight);
    if (event->size() == laidOut.size() && mCanvas->geometry() == laidOut)
        return;
    mCanvas->setGeometry(CanvasGeometry(event->size()));
    // Every step of a resize is fitted from the full photo.
    RefreshPhoto();
}

void windCuePhotoZoom::Action_EnterFullScreen()
{
    if (isFullScreen())
        return;
    // Only the menu bar depends on the screen: the window goes full screen on
    // whichever screen it stands.
    if (ScreenTools::IsWindowOnMainScreen(this))
        setMenuBarVisible(false);
    showFullScreen();
}

void windCuePhotoZoom::Action_ExitFullScreen()
{
    if (!isFullScreen())
        return;
    // Shown again even when it was never hidden.
    setMenuBarVisible(true);
    showNormal();
}

void windCuePhotoZoom::setMenuBarVisible(bool visible)
{
    // The program's menus are the main window's, so this window usually has
    // no menu bar of its own to hide.
    if (auto* bar = findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
        bar->setVisible(visible);
}

bool windCuePhotoZoom::Event_KeyDown(int key)
{
    switch (key) {
    case Qt::Key_Down: send("Select Next Cue Row"); return true;
    case Qt::Key_Right: send("Display Next Cue Photo"); return true;
    case Qt::Key_Up: send("Select Previous Cue Row"); return true;
    case Qt::Key_Left: send("Display Previous Cue Photo"); return true;
    case Qt::Key_Escape:
        mCanvas->ClearFullScreenFlag();
        Action_ExitFullScreen();
        return true;
    default: return false;
    }
}

void windCuePhotoZoom::keyPressEvent(QKeyEvent* event)
{
    if (Event_KeyDown(event->key()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}
