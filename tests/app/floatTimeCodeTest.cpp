#include "app/floatTimeCode.h"

#include "devices/modMSC_MIDI.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Hands the MIDI input the eight quarter frames of one timecode.
void ReceiveTimecode(int hours, int minutes, int seconds, int frames)
{
    const int pieces[]
        = {frames & 15, frames >> 4, seconds & 15, seconds >> 4, minutes & 15, minutes >> 4, hours & 15, hours >> 4};
    for (int piece = 0; piece < 8; ++piece) {
        QByteArray message;
        message.append(char(0xF1));
        message.append(char((piece << 4) | pieces[piece]));
        modMSC_MIDI::FeedBlock(message, modMSC_MIDI::Feeder::MidiPort);
    }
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
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<floatTimeCode*>(w))
                window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modMSC_MIDI::ResetForTests();
    }
};

TEST_F(TimeCodeWindowTest, ShowsZerosUntilItsFirstTickAndAFixedFrameRateLine)
{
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
    EXPECT_TRUE(CaptionsFit(window));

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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(secondTimer->isActive());
    ReceiveTimecode(0, 0, 7, 0);
    static_cast<void>(QTest::qWaitFor([&] { return second->lablSeconds()->text() == QStringLiteral("7"); }, 2000));
    EXPECT_EQ(second->lablSeconds()->text(), QStringLiteral("7"));
}

} // namespace
