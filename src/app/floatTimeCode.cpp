/*
 * Shows the current MIDI time code in a small floating window. A timer polls modMSC_MIDI and
 * copies the hours, minutes, seconds and frames into their labels. The constructor already shows
 * the window, but polling starts only with ShowDialog and stops when the window closes.
 */
#include "app/floatTimeCode.h"

#include "platform/desktop/WindowFrame.h"
#include "devices/modMSC_MIDI.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

namespace {

// A tick every 35 ms gives about 28 updates a second.
constexpr int kRefreshMs = 35;
constexpr int kNumberTextSize = 24;

// The layout's text size counts points at 72 dpi: pixels on this screen. The
// line box of the program's font at 24 px is taller than the 24-px field, but
// centred there the digits and colons themselves fall inside it.
QFont numberFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(kNumberTextSize);
    return font;
}

// Large labels get the number font and centring; the others keep the default font and alignment.
// The text is forced to black whatever the application's palette.
QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text, bool large)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setWordWrap(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    if (large) {
        label->setFont(numberFont());
        label->setAlignment(Qt::AlignCenter);
    }
    return label;
}

} // namespace

floatTimeCode::floatTimeCode(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("floatTimeCode"));
    // Closing destroys the window, its labels and its timer, so a pointer to it must not be used
    // after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Time Code"));
    WindowFrame::Apply(this, WindowFrame::Kind::Floating, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(282, 83));
    WindowFrame::PlaceStaggered(this);

    const QString zero = QStringLiteral("00");
    const QString colon = QStringLiteral(":");
    // The number fields are 35 wide and start every 69 pixels, at 20, 89, 158 and 227, with a
    // 10-wide colon centred in each gap. The last field ends at 262, leaving the same margin of 20
    // in the 282-wide window.
    mHours = makeLabel(this, "lablHours", QRect(20, 14, 35, 24), zero, true);
    mMinutes = makeLabel(this, "lablMinutes", QRect(89, 14, 35, 24), zero, true);
    mLabel3 = makeLabel(this, "Label3", QRect(67, 14, 10, 24), colon, true);
    mLabel4 = makeLabel(this, "Label4", QRect(136, 14, 10, 24), colon, true);
    mSeconds = makeLabel(this, "lablSeconds", QRect(158, 14, 35, 24), zero, true);
    mLabel6 = makeLabel(this, "Label6", QRect(205, 14, 10, 24), colon, true);
    mFrames = makeLabel(this, "lablFrames", QRect(227, 14, 35, 24), zero, true);
    mFrameRate = makeLabel(this, "lablFrameRate", QRect(20, 50, 100, 20), QStringLiteral("? FPS"), false);

    mRefresh = new QTimer(this);
    mRefresh->setObjectName(QStringLiteral("timrRefresh"));
    mRefresh->setInterval(kRefreshMs);
    // The timer is a child of the window, so it cannot fire after the window is gone.
    connect(mRefresh, &QTimer::timeout, this, [this] { timrRefresh_Action(); });
    show();
}

void floatTimeCode::timrRefresh_Action() { Action_TimerRefresh(); }

void floatTimeCode::Action_TimerRefresh()
{
    // Taken once per tick, so that all four fields come from the same reading.
    const modMSC_MIDI::TimeCode tc = modMSC_MIDI::CurrentTimeCode();
    mHours->setText(QString::number(tc.hours));
    mMinutes->setText(QString::number(tc.minutes));
    mSeconds->setText(QString::number(tc.seconds));
    mFrames->setText(QString::number(tc.frames));
}

// Use this rather than show, which would leave the digits standing still. Calling it again merely
// restarts the timer's interval.
void floatTimeCode::ShowDialog()
{
    show();
    mRefresh->start();
}

void floatTimeCode::Event_Close() { mRefresh->stop(); }

// Polling stops before the base class handles the close.
void floatTimeCode::closeEvent(QCloseEvent* event)
{
    Event_Close();
    QWidget::closeEvent(event);
}
