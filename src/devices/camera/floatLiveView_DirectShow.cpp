/*
 * Keeps a floating window with a black background, a canvas and a settings button, and paints the
 * current picture from modDirectShow. The canvas stores no picture but fetches one at each paint.
 * A resize lays out both children again and reports the canvas size to modDirectShow. Closing ends
 * the device connection but normally only hides the window.
 */
#include "devices/camera/floatLiveView_DirectShow.h"

#include "devices/camera/modDirectShow.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/EventGuard.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int kButtonBandHeight = 20;

class LiveViewCanvas : public QWidget {
public:
    explicit LiveViewCanvas(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("canvLiveView"));
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        setFocusPolicy(Qt::NoFocus);
    }
    static QPointF position(const QSize& canvas, const QSize& picture)
    {
        // This is the picture's top left corner. A 320 x 180 picture on a 320 x 240 canvas goes to
        // (0, 30); one wider than the canvas gets a negative x and is cropped equally on both
        // sides.
        return {(canvas.width() - picture.width()) / 2.0, (canvas.height() - picture.height()) / 2.0};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QImage picture = modDirectShow::LiveViewPicture();
        // With nothing painted, the window's black background shows through.
        if (picture.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(position(size(), picture.size()), picture);
    }
};

} // namespace

floatLiveView_DirectShow::floatLiveView_DirectShow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("floatLiveView_DirectShow"));
    setWindowTitle(QStringLiteral("Direct Show Live View"));
    WindowFrame::Apply(this, WindowFrame::Kind::Floating, WindowFrame::CloseBox);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    mCanvLiveView = new LiveViewCanvas(this);
    mCanvLiveView->setGeometry(0, 0, 320, 240);
    mBevlSettings = new QPushButton(QStringLiteral("Video Settings"), this);
    mBevlSettings->setObjectName(QStringLiteral("bevlSettings"));
    mBevlSettings->setFocusPolicy(Qt::NoFocus);
    QFont small = mBevlSettings->font();
    small.setPointSize(10);
    mBevlSettings->setFont(small);
    // Wide and high enough for its caption in the platform's button style.
    mBevlSettings->setGeometry(7, 241, 100, 18);
    connect(mBevlSettings, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("floatLiveView_DirectShow.bevlSettings_Action"),
                                [] { modDirectShow::ShowVideoSettings(); }));
    WindowFrame::Resizable(this, QSize(320, 260), QSize(320, 240));
}

QPointF floatLiveView_DirectShow::PicturePosition() const
{
    return LiveViewCanvas::position(mCanvLiveView->size(), modDirectShow::LiveViewPicture().size());
}

void floatLiveView_DirectShow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mCanvLiveView->setGeometry(0, 0, width(), height() - kButtonBandHeight);
    // At a height of 260 the canvas ends at 240 and the 18-pixel button covers 241 to 258, inside
    // the band kept free for it.
    mBevlSettings->move(7, height() - 19);
    // Comes after setGeometry(), so the size passed on is the new one.
    modDirectShow::SetLiveViewSize(mCanvLiveView->width(), mCanvLiveView->height());
}

void floatLiveView_DirectShow::closeEvent(QCloseEvent* event)
{
    EventGuard::Run(QStringLiteral("floatLiveView_DirectShow.CancelClose"), [] { modDirectShow::DisconnectCurrentDevice(); });
    // While the application is being destroyed the close must go through, as no later connection
    // will need the window.
    if (QCoreApplication::closingDown()) {
        event->accept();
        return;
    }
    // The window serves the next connection; without a running capture it
    // would only show a stale picture.
    event->ignore();
    hide();
}
