/*
 * Shows a console command line in a label with a rounded frame painted over it, both in one state
 * colour. SetCommandLine derives the blind state from the text, recolours the label and requests a
 * repaint; the frame widget asks the window for the colour each time it paints. Geometry is fixed
 * for the default size and stretched by resizeEvent.
 */
#include "devices/osc/floatEOSConsole.h"

#include "platform/desktop/WindowFrame.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <algorithm>

namespace {

constexpr QSize kDefaultSize(600, 84);
constexpr QRect kLabelRect(40, 32, 520, 20);
constexpr QRect kCanvasRect(20, 20, 560, 45);

// Draws only the frame, so the label it lies over stays readable.
class FrameCanvas : public QWidget {
public:
    // The reference to the window stays valid because the canvas is created as its child. Mouse
    // events pass through to what lies below, and without a system background the label is not
    // erased.
    FrameCanvas(floatEOSConsole& window, QWidget* parent) : QWidget(parent), mWindow(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPen pen(mWindow.StateColour());
        pen.setWidth(2);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the outline: inset by half its width so the
        // whole line lies inside the canvas.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 2.5, 2.5);
    }

private:
    floatEOSConsole& mWindow;
};

} // namespace

floatEOSConsole::floatEOSConsole(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("floatEOSConsole"));
    setWindowTitle(QStringLiteral("EOS Console"));
    // Qt deletes the window after a close, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    WindowFrame::Apply(this, WindowFrame::Kind::Floating,
                       WindowFrame::CloseBox | WindowFrame::MinimiseBox | WindowFrame::MaximiseBox);
    WindowFrame::Resizable(this, kDefaultSize);
    WindowFrame::PlaceStaggered(this);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(75, 75, 75));
    setPalette(background);
    setAutoFillBackground(true);

    mCmdLine = new QLabel(this);
    mCmdLine->setObjectName(QStringLiteral("lablCmdLine"));
    mCmdLine->setGeometry(kLabelRect);
    mCmdLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Characters such as "<" in a command line appear literally instead of being taken for markup.
    mCmdLine->setTextFormat(Qt::PlainText);
    mCmdLine->setWordWrap(false);
    mCmdLine->setTextInteractionFlags(Qt::NoTextInteraction);
    mCmdLine->setAutoFillBackground(true);
    QPalette text = mCmdLine->palette();
    text.setColor(QPalette::WindowText, Qt::white);
    mCmdLine->setPalette(text);

    // Created after the label, so it is stacked above it.
    mCanvas = new FrameCanvas(*this, this);
    mCanvas->setObjectName(QStringLiteral("Canvas1"));
    mCanvas->setGeometry(kCanvasRect);
}

void floatEOSConsole::SetCommandLine(const QString& text)
{
    // Set first, since StateColour reads it for both the label and the frame.
    mBlind = text.contains(QLatin1String("BLIND"), Qt::CaseInsensitive);
    QPalette colour = mCmdLine->palette();
    colour.setColor(QPalette::WindowText, StateColour());
    mCmdLine->setPalette(colour);
    mCmdLine->setText(text);
    mCanvas->update();
}

void floatEOSConsole::Event_Close()
{
    if (mCloseHandler)
        mCloseHandler();
}

void floatEOSConsole::closeEvent(QCloseEvent* event)
{
    // The handler runs while the window still exists; its deletion follows the close event.
    Event_Close();
    QWidget::closeEvent(event);
}

void floatEOSConsole::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Narrower or lower than the default, the controls shrink to nothing
    // rather than turn inside out.
    const int extraWidth = std::max(width() - kDefaultSize.width(), -kLabelRect.width());
    // A window 800 wide gives +200 and a label of 720. At 50 wide, -550 is held at -520, so the
    // label is 0 wide and the frame 40.
    const int extraHeight = std::max(height() - kDefaultSize.height(), -kCanvasRect.height());
    mCmdLine->setGeometry(kLabelRect.adjusted(0, 0, extraWidth, 0));
    mCanvas->setGeometry(kCanvasRect.adjusted(0, 0, extraWidth, extraHeight));
}
