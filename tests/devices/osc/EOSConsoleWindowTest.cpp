/*
 * Checks the Eos console window: its opening layout, the colours that follow the command line,
 * resizing and closing. SetCommandLine is the single input; from its text the window derives the
 * blind state, the text colour and the frame colour, which must agree. The frame is painted, not a
 * property, so its colour is read from a grabbed image of the canvas.
 */
#include "devices/osc/floatEOSConsole.h"
#include "support/CaptionFit.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QColor TextColour(const floatEOSConsole& window) { return window.lablCmdLine()->palette().color(QPalette::WindowText); }

// The frame's colour where its left edge crosses the canvas's middle.
QColor FrameColour(const floatEOSConsole& window)
{
    // One pixel in from the left, at half height, the sample meets the vertical edge and keeps
    // clear of the corners and the middle.
    const QImage image = window.Canvas1()->grab().toImage();
    return image.pixelColor(1, image.height() / 2);
}

} // namespace

TEST(EOSConsoleWindow, OpensEmptyAndOrangeAtItsSize)
{
    floatEOSConsole window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("EOS Console"));
    EXPECT_EQ(window.size(), QSize(600, 84));
    EXPECT_EQ(window.minimumSize(), QSize(64, 64));
    EXPECT_EQ(window.lablCmdLine()->geometry(), QRect(40, 32, 520, 20));
    EXPECT_EQ(window.Canvas1()->geometry(), QRect(20, 20, 560, 45));
    EXPECT_FALSE(window.State_Blind());
    EXPECT_TRUE(window.lablCmdLine()->text().isEmpty());
    // The empty label starts white although the frame is already orange; the first command line
    // gives both the same colour.
    EXPECT_EQ(TextColour(window), QColor(Qt::white));
    EXPECT_EQ(FrameColour(window), QColor(255, 140, 0));
    window.SetCommandLine(QStringLiteral("LIVE : Cmd: Chan 1 Thru 10 Full #"));
    EXPECT_TRUE(CaptionsFit(&window));
}

TEST(EOSConsoleWindow, BlindAnywhereInAnyCaseTurnsTheLineBlue)
{
    const QColor blue(0, 140, 255);
    const QColor orange(255, 140, 0);
    const struct {
        const char* text;
        bool blind;
    } cases[] = {
        {"blind: Chan 1", true},
        {"BLIND : Cmd: Chan 1", true},
        {"LIVE : Cmd: Record BlInD #", true},
        {"LIVE : Cmd: Chan 1", false},
        {"", false},
        {"BLIN D", false},
    };
    floatEOSConsole window;
    window.show();
    for (const auto& c : cases) {
        // Each line after one of the other mode, so a colour left behind shows.
        window.SetCommandLine(c.blind ? QStringLiteral("live") : QStringLiteral("blind"));
        window.SetCommandLine(QString::fromLatin1(c.text));
        EXPECT_EQ(window.State_Blind(), c.blind) << c.text;
        EXPECT_EQ(window.lablCmdLine()->text(), QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(TextColour(window), c.blind ? blue : orange) << c.text;
        EXPECT_EQ(FrameColour(window), c.blind ? blue : orange) << c.text;
    }
}

TEST(EOSConsoleWindow, WidensBothControlsAndHeightensOnlyTheFrame)
{
    floatEOSConsole window;
    window.show();
    window.resize(800, 124);
    // From 600 by 84 the window grows by 200 and 40: the label goes from 520 to 720 wide, the
    // canvas from 560 to 760 and from 45 to 85 high.
    EXPECT_EQ(window.lablCmdLine()->geometry(), QRect(40, 32, 720, 20));
    EXPECT_EQ(window.Canvas1()->geometry(), QRect(20, 20, 760, 85));
    const QImage frame = window.Canvas1()->grab().toImage();
    EXPECT_EQ(frame.pixelColor(frame.width() - 2, frame.height() / 2), QColor(255, 140, 0));
    EXPECT_EQ(frame.pixelColor(frame.width() / 2, frame.height() - 2), QColor(255, 140, 0));
    // The label leaves 80 pixels of the width free, so at 64 a plain subtraction would give -16.
    window.resize(64, 64);
    EXPECT_GE(window.lablCmdLine()->width(), 0);
    EXPECT_GE(window.Canvas1()->height(), 0);
}

TEST(EOSConsoleWindow, ClosingTellsItsKeeperAtOnce)
{
    // The window deletes itself after closing, so it lives on the heap and a QPointer shows when
    // it is gone.
    QPointer<floatEOSConsole> window = new floatEOSConsole();
    int closes = 0;
    window->SetCloseHandler([&] { ++closes; });
    window->show();
    window->close();
    EXPECT_EQ(closes, 1);
    // The handler was counted before this point, so it ran inside close() and not with the
    // deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}
