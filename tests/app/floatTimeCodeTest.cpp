/*
 * Feeds MIDI timecode to modMSC_MIDI and checks what floatTimeCode windows show of it. The
 * received time is state of modMSC_MIDI, not of a window: a window copies it into its labels at a
 * tick, so a later window can show a time received earlier. The fixture resets that state before
 * and after each test and deletes the windows still open. Ticks come from the running timer or
 * from a direct call of Action_TimerRefresh.
 */
#include "app/floatTimeCode.h"

#include "devices/modMSC_MIDI.h"
#include "platform/graphics/AppFonts.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Hands the MIDI input the eight quarter frames of one timecode.
void ReceiveTimecode(int hours, int minutes, int seconds, int frames)
{
    // Each number is split into its low and high four bits, frames first and hours last. For
    // 23:59:10:29 the pieces are 13, 1, 10, 0, 11, 3, 7, 1. The last piece also has room for the
    // frame rate code, which stays 0 for hours up to 23.
    const int pieces[]
        = {frames & 15, frames >> 4, seconds & 15, seconds >> 4, minutes & 15, minutes >> 4, hours & 15, hours >> 4};
    for (int piece = 0; piece < 8; ++piece) {
        QByteArray message;
        message.append(char(0xF1));
        // The piece's number goes in the high four bits and its value in the low four: hours 23
        // are sent as 0x67 and 0x71.
        message.append(char((piece << 4) | pieces[piece]));
        modMSC_MIDI::FeedBlock(message, modMSC_MIDI::Feeder::MidiPort);
    }
}

// The dark pixels a label paints for its text.
int Ink(QLabel* label)
{
    // grab() renders the label even when it was never shown, so the window can stay hidden.
    const QImage image = label->grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

QStringList Numbers(const floatTimeCode& w)
{
    return {w.lablHours()->text(), w.lablMinutes()->text(), w.lablSeconds()->text(), w.lablFrames()->text()};
}

class TimeCodeWindowTest : public ::testing::Test {
protected:
    void SetUp() override { modMSC_MIDI::ResetForTests(); }
    void TearDown() override
    {
        // A test that stops at a failed assertion leaves its windows open. Closing only schedules
        // their deletion, so the pointers in this list stay valid through the loop, and the
        // deferred deletes are then sent by hand.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<floatTimeCode*>(w))
                window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modMSC_MIDI::ResetForTests();
    }
};

TEST_F(TimeCodeWindowTest, ShowsZerosUntilItsFirstTickAndAFixedFrameRateLine)
{
    // The time arrives before the window exists, so the zeros below prove that building it reads
    // nothing.
    ReceiveTimecode(1, 2, 3, 4);
    auto* window = new floatTimeCode();
    EXPECT_EQ(window->windowTitle(), "Time Code");
    EXPECT_EQ(window->size(), QSize(282, 83));
    EXPECT_TRUE(window->windowFlags() & Qt::Tool);
    EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->timrRefresh()->isActive());
    EXPECT_EQ(Numbers(*window), (QStringList{"00", "00", "00", "00"}));
    EXPECT_EQ(window->Label3()->text() + window->Label4()->text() + window->Label6()->text(), ":::");
    EXPECT_EQ(window->lablFrameRate()->text(), "? FPS");
    EXPECT_EQ(window->lablMinutes()->geometry(), QRect(89, 14, 35, 24));
    EXPECT_EQ(window->lablFrames()->geometry(), QRect(227, 14, 35, 24));
    EXPECT_TRUE(CaptionsFit(window->lablFrameRate()));

    window->ShowDialog();
    EXPECT_TRUE(window->timrRefresh()->isActive());
    EXPECT_EQ(window->timrRefresh()->interval(), 35);
    static_cast<void>(QTest::qWaitFor([&] { return window->lablHours()->text() == QStringLiteral("1"); }, 2000));
    EXPECT_EQ(window->lablHours()->text(), QStringLiteral("1"));
    EXPECT_EQ(Numbers(*window), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(window->lablFrameRate()->text(), "? FPS");
}

TEST_F(TimeCodeWindowTest, EachTickWritesTheLatestValuesAsPlainNumbers)
{
    floatTimeCode window;
    window.Action_TimerRefresh();
    EXPECT_EQ(Numbers(window), (QStringList{"0", "0", "0", "0"}));
    ReceiveTimecode(23, 59, 10, 29);
    window.Action_TimerRefresh();
    EXPECT_EQ(Numbers(window), (QStringList{"23", "59", "10", "29"}));
    // The handler is called directly because close() would schedule a delete of this stack object.
    window.Event_Close();
    EXPECT_FALSE(window.timrRefresh()->isActive());
    // Closing leaves the received values to the next window.
    floatTimeCode later;
    later.Action_TimerRefresh();
    EXPECT_EQ(Numbers(later), (QStringList{"23", "59", "10", "29"}));
}

TEST_F(TimeCodeWindowTest, ClosingOneOfTwoWindowsStopsOnlyItsOwnTimer)
{
    QPointer<floatTimeCode> first = new floatTimeCode();
    QPointer<floatTimeCode> second = new floatTimeCode();
    first->ShowDialog();
    second->ShowDialog();
    QTimer* secondTimer = second->timrRefresh();
    first->close();
    // Without this the first window would still exist, and the check would not cover its
    // destruction.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(secondTimer->isActive());
    ReceiveTimecode(0, 0, 7, 0);
    static_cast<void>(QTest::qWaitFor([&] { return second->lablSeconds()->text() == QStringLiteral("7"); }, 2000));
    EXPECT_EQ(second->lablSeconds()->text(), QStringLiteral("7"));
}

// The first line is in the System font at 24 px, and its digits and colons
// show whole in their 24-px fields: a label as tall as the text needs paints
// the same ink.
TEST_F(TimeCodeWindowTest, TheTimeIsInTheSystemFontAt24PxWithNothingCut)
{
    floatTimeCode window;
    const std::vector<std::pair<QLabel*, QString>> cases = {
        {window.lablHours(), "00"}, {window.lablMinutes(), "59"}, {window.lablSeconds(), "48"}, {window.lablFrames(), "29"},
        {window.Label3(), ":"},     {window.Label4(), ":"},       {window.Label6(), ":"},
    };
    for (const auto& [label, text] : cases) {
        SCOPED_TRACE(label->objectName().toStdString() + " " + text.toStdString());
        EXPECT_EQ(label->font().family(), AppFonts::SystemFamily());
        EXPECT_EQ(label->font().pixelSize(), 24);
        EXPECT_EQ(label->height(), 24);
        label->setText(text);
        QLabel tall(text);
        tall.setFont(label->font());
        tall.setAlignment(label->alignment());
        tall.setPalette(label->palette());
        tall.resize(label->width(), 80);
        // Two blank labels would also match, so the tall one must have ink.
        EXPECT_GT(Ink(&tall), 0);
        EXPECT_EQ(Ink(label), Ink(&tall));
    }
    EXPECT_NE(window.lablFrameRate()->font().pixelSize(), 24);
}

} // namespace
