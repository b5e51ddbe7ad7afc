// The DIP switch bank: its model, the widget's presses and AddressChanged,
// the off-screen picture and the fixture picture of the rig reports.

#include "platform/graphics/RecordingGraphics.h"
#include "rig/dipswitch/DIPSwitchControl.h"
#include "rig/dipswitch/COffScreenDIPSwitch.h"
#include "rig/dipswitch/DIPSwitchImages.h"
#include "rig/dipswitch/FixtureDIPPicture.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Asks for all ten possible switches whatever the bank's size, so a switch left ON beyond the
// configured count would show up in the text.
QString onSwitches(const DIPSwitchBank& bank)
{
    QStringList on;
    for (int n = 1; n <= 10; ++n)
        if (bank.GetSwitchState(n))
            on << QString::number(n);
    return on.join(',');
}

TEST(DIPSwitchBank, SetsAndReadsTheNumberOnTheAddressSwitches)
{
    // "shown" is the number put in, "on" the switches that end up ON, and "address" the number
    // read back from them. "reported" is the pair given to listeners: the address capped at 512,
    // and whether it was above 512.
    struct Case {
        const char* name;
        int64_t switches, addressSwitches;
        bool allOffIsOne;
        int64_t shown;
        const char* on;
        int64_t address;
        std::pair<int64_t, bool> reported;
    };
    // The number is limited to what the address switches can hold, and counting from one shifts it
    // by one each way. For example, 300 on eight switches becomes 255; counting from one, 299 is
    // limited to 255 and reads back as 256. Nought and negative numbers end as all off, which
    // reads as 0, or as 1 when counting from one.
    const Case cases[] = {
        {"too large for eight", 8, 8, false, 300, "1,2,3,4,5,6,7,8", 255, {255, false}},
        {"too large for eight, counting from one", 8, 8, true, 300, "1,2,3,4,5,6,7,8", 256, {256, false}},
        {"switch ten alone", 10, 10, false, 512, "10", 512, {512, false}},
        {"nine address switches", 9, 9, false, 512, "1,2,3,4,5,6,7,8,9", 511, {511, false}},
        {"ten all on", 10, 10, false, 1023, "1,2,3,4,5,6,7,8,9,10", 1023, {512, true}},
        {"ten all on, counting from one", 10, 10, true, 1024, "1,2,3,4,5,6,7,8,9,10", 1024, {512, true}},
        {"nine all on, counting from one", 9, 9, true, 512, "1,2,3,4,5,6,7,8,9", 512, {512, false}},
        {"one and nought both all off", 9, 9, true, 1, "", 1, {1, false}},
        {"nought counting from one", 9, 9, true, 0, "", 1, {1, false}},
        {"negative", 9, 9, false, -5, "", 0, {0, false}},
        {"option switches stay off", 10, 8, false, 1023, "1,2,3,4,5,6,7,8", 255, {255, false}},
        {"below five address switches", 10, 4, false, 31, "1,2,3,4", 15, {15, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DIPSwitchBank bank(10, 8);
        // The counting mode has to be set before DisplayAddress, since it decides which switches a
        // number turns on: 512 on nine switches turns on all nine in both modes, but reads back as
        // 512 only when counting from one.
        bank.SetAllOffIsOne(c.allOffIsOne);
        bank.ConfigureDIPSwitchControl(c.switches, c.addressSwitches);
        bank.DisplayAddress(c.shown);
        EXPECT_EQ(onSwitches(bank), QString::fromLatin1(c.on));
        EXPECT_EQ(bank.GetSwitchAddress(), c.address);
        EXPECT_EQ(bank.ReportedAddress(), c.reported);
    }
}

TEST(DIPSwitchBank, ValueTextsFollowTheAddressSwitchesAndSmallBanksClearTheirTop)
{
    DIPSwitchBank bank(10, 8);
    bank.ConfigureDIPSwitchControl(10, 9);
    // The text of switch n is 2 to the power n - 1, so switch 9 shows 256. Switch 10 exists here
    // but is not an address switch, so it has no text.
    EXPECT_EQ(bank.DIPValue(1), QStringLiteral("1"));
    EXPECT_EQ(bank.DIPValue(9), QStringLiteral("256"));
    EXPECT_EQ(bank.DIPValue(10), QString());

    // Switch 10 is turned on and the bank then shrinks to nine. The switch must be cleared, and
    // its text stays empty even though ten address switches are asked for, because the bank has
    // only nine.
    bank.SetSwitchState(10, true);
    bank.ConfigureDIPSwitchControl(9, 10);
    EXPECT_EQ(bank.DIPValue(9), QStringLiteral("256"));
    EXPECT_EQ(bank.DIPValue(10), QString());
    EXPECT_FALSE(bank.GetSwitchState(10));

    bank.ConfigureDIPSwitchControl(10, 10);
    bank.ConfigureDIPSwitchControl(10, 5); // five address switches leave the texts alone
    EXPECT_EQ(bank.DIPValue(10), QStringLiteral("512"));

    // A switch set ON past the address switches is an option switch: never counted.
    bank.ConfigureDIPSwitchControl(10, 4);
    bank.DisplayAddress(0);
    bank.SetSwitchState(5, true);
    EXPECT_EQ(bank.GetSwitchAddress(), 0);
    // Switch numbers run from 1 to 10, and a number outside that range reads as off.
    EXPECT_FALSE(bank.GetSwitchState(0));
    EXPECT_FALSE(bank.GetSwitchState(11));
}

class DIPSwitchWidget : public ::testing::Test {
protected:
    DIPSwitchControl bank;
    void SetUp() override
    {
        // At this size the mouse positions in the tests match the bank's own drawing: switch 1 is
        // centred at x = 45, its upper position at y = 53 and its lower one at y = 98.
        bank.resize(547, 146);
        bank.Interactive(true);
        QApplication::processEvents(); // the opening's own AddressChanged
    }
    // Press and release are both sent, since the bank acts on the press but raises MouseUp on the
    // release.
    void press(int x, int y)
    {
        QTest::mousePress(&bank, Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseRelease(&bank, Qt::LeftButton, {}, QPoint(x, y));
    }
};

TEST_F(DIPSwitchWidget, OpensAsEightAddressSwitchesAllOff)
{
    EXPECT_EQ(bank.Bank().NumDIPSwitches(), 8);
    EXPECT_EQ(bank.Bank().NumAddressDIPSwitches(), 8);
    EXPECT_EQ(onSwitches(bank.Bank()), QString());
    EXPECT_EQ(bank.GetSwitchAddress(), 0);
    // No number is displayed again here: the same all-off switches simply read as 1 once counting
    // from one is on.
    bank.SetAllOffIsOne(true);
    EXPECT_EQ(bank.GetSwitchAddress(), 1);
}

TEST_F(DIPSwitchWidget, APressPutsTheSwitchUnderItIntoThatPosition)
{
    QSignalSpy changed(&bank, &DIPSwitchControl::AddressChanged);
    // The upper position is ON and the lower one OFF. A press puts the switch where the mouse is
    // instead of toggling it, so pressing the same place twice gives the same state.
    press(45, 53);
    EXPECT_TRUE(bank.GetSwitchState(1));
    press(45, 98);
    EXPECT_FALSE(bank.GetSwitchState(1));

    // With this setting the two positions swap meaning: the lower one now turns the switch on and
    // the upper one off.
    bank.SetOffIsOn(true);
    press(45, 98);
    EXPECT_TRUE(bank.GetSwitchState(1));
    press(45, 53);
    EXPECT_FALSE(bank.GetSwitchState(1));
    bank.SetOffIsOn(false);

    // The sensitive area is as wide as the 23-pixel knob, 11 pixels to each side of x = 45. So 34
    // and 56 still hit the switch, while 33 and 57 in the next loop miss it.
    for (int x : {34, 56}) {
        bank.DisplayAddress(0);
        press(x, 53);
        EXPECT_TRUE(bank.GetSwitchState(1)) << x;
    }
    for (int x : {33, 57}) {
        bank.DisplayAddress(0);
        press(x, 53);
        EXPECT_EQ(onSwitches(bank.Bank()), QString()) << x;
    }
    // Between the two positions: nothing changes, yet the number is reported.
    bank.DisplayAddress(1);
    // Delivers the AddressChanged still waiting from the calls above, so that after the clear the
    // spy counts only what the next press causes.
    QApplication::processEvents();
    changed.clear();
    press(45, 75);
    EXPECT_EQ(onSwitches(bank.Bank()), QStringLiteral("1"));
    EXPECT_TRUE(changed.isEmpty()); // posted, not sent from the press
    QApplication::processEvents();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toLongLong(), 1);
    EXPECT_FALSE(changed[0][1].toBool());
}

TEST_F(DIPSwitchWidget, ChangesPostOneAddressChangedAndADisplayOnlyBankRaisesNothingOnAPress)
{
    bank.ConfigureDIPSwitchControl(10, 10);
    QSignalSpy changed(&bank, &DIPSwitchControl::AddressChanged);
    QSignalSpy released(&bank, &DIPSwitchControl::MouseUp);
    // Two changes before the event loop runs leave one posted signal. It reads the switches when
    // it is delivered, so it carries 1023, reported as 512 with the flag set, and nothing of the
    // 600.
    bank.DisplayAddress(600);
    bank.DisplayAddress(1023);
    QApplication::processEvents();
    ASSERT_EQ(changed.size(), 1); // both merged, reporting the switches as they stand
    EXPECT_EQ(changed[0][0].toLongLong(), 512);
    EXPECT_TRUE(changed[0][1].toBool());

    changed.clear();
    bank.Interactive(false);
    // Switch 1 is ON from the 1023 above, and this press on its lower position would turn it off
    // in an interactive bank. Here it must stay ON, with only MouseUp raised.
    press(45, 98);
    QApplication::processEvents();
    EXPECT_TRUE(bank.GetSwitchState(1));
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(released.size(), 1);
}

// Each knob is the only filled rectangle drawn for its switch, in switch order, so entry n - 1 of
// the result belongs to switch n.
QList<RecordingGraphics::Op> knobs(const RecordingGraphics& g)
{
    QList<RecordingGraphics::Op> out;
    for (const auto& op : g.OpsNamed(QStringLiteral("FillRect")))
        out << op;
    return out;
}

TEST(COffScreenDIPSwitch, AnUnconfiguredBankShowsTenSwitchesOfWhichEightCount)
{
    COffScreenDIPSwitch bank;
    RecordingGraphics g(552, 151);
    // 5 is 4 + 1, so switches 1 and 3 are ON with their knobs at y = 53, and switch 2 is OFF at y
    // = 98.
    bank.DisplayAddress(5);
    bank.PaintToGraphics(g);
    ASSERT_GE(g.Ops().size(), 2);
    EXPECT_EQ(g.Ops()[0].name, QStringLiteral("ClearRect"));
    EXPECT_EQ(g.Ops()[1].name, QStringLiteral("DrawPicture"));
    EXPECT_EQ(g.Ops()[1].pictureSize, QSize(547, 146));
    EXPECT_TRUE(g.OpsNamed(QStringLiteral("DrawString")).isEmpty()); // no value texts
    const auto k = knobs(g);
    ASSERT_EQ(k.size(), 10);
    // The operation records the top left corner, so half of the 23 by 43 knob is added to get its
    // centre.
    auto centre = [](const RecordingGraphics::Op& op) { return QPointF(op.args[0] + 11.5, op.args[1] + 21.5); };
    const QColor white(255, 255, 255), grey(180, 180, 180);
    EXPECT_EQ(centre(k[0]), QPointF(45, 53));
    EXPECT_EQ(k[0].color, white);
    // The switches stand 51.1 pixels apart, which puts switch 2 at 96.1 and switch 3 at 147.2.
    EXPECT_EQ(centre(k[1]), QPointF(96.1, 98));
    EXPECT_DOUBLE_EQ(centre(k[2]).x(), 147.2);
    EXPECT_DOUBLE_EQ(centre(k[2]).y(), 53);
    // Ten switches are drawn but only eight form the address. The last two are OFF and grey, which
    // tells them apart from the white address switches.
    for (int n : {9, 10}) {
        EXPECT_DOUBLE_EQ(centre(k[n - 1]).y(), 98) << n;
        EXPECT_EQ(k[n - 1].color, grey) << n;
    }
    EXPECT_EQ(k[0].args[2], 23);
    EXPECT_EQ(k[0].args[3], 43);

    // The second paint does not clear again.
    RecordingGraphics again(552, 151);
    bank.PaintToGraphics(again);
    EXPECT_EQ(again.Ops()[0].name, QStringLiteral("DrawPicture"));
}

TEST(COffScreenDIPSwitch, ShowsValuesAndThePlusOneOnlyWhenAsked)
{
    COffScreenDIPSwitch bank;
    bank.SetAllOffIsOne(true);
    bank.ConfigureDIPSwitchControl(9, 9);
    bank.ShowDipValues();
    RecordingGraphics g(552, 151);
    bank.PaintToGraphics(g);
    const auto texts = g.OpsNamed(QStringLiteral("DrawString"));
    // Nine switch values plus the "+1" make ten texts. The extra one needs counting from one to be
    // on.
    ASSERT_EQ(texts.size(), 10);
    EXPECT_EQ(texts[0].text, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(texts[0].args[0], 45 - 3.5); // centred by the fake's 7-pixel advance
    EXPECT_EQ(texts[0].args[1], 20);
    EXPECT_EQ(texts[9].text, QStringLiteral("+1"));
    // Switch 9 is at 453.8, and "+1" is centred half a spacing further on, at 479.35. Two
    // characters of 7 pixels make it 14 wide, so it starts 7 to the left.
    EXPECT_DOUBLE_EQ(texts[9].args[0], 479.35 - 7);
    EXPECT_EQ(texts[0].font, QStringLiteral("Helvetica"));
    EXPECT_EQ(texts[0].size, 11);
}

TEST(COffScreenDIPSwitch, PicturesAre552By151WhateverTheCount)
{
    for (int64_t switches : {4, 8, 10}) {
        COffScreenDIPSwitch bank;
        bank.ConfigureDIPSwitchControl(switches, switches);
        const QImage picture = bank.GetDIPAsPicture(255);
        EXPECT_EQ(picture.size(), QSize(552, 151)) << switches;
        // 255 fits eight or ten switches as it is, while four can hold at most 15. Switch 1 is ON
        // in each of these cases, so the pixel check below works for all three counts.
        EXPECT_EQ(bank.GetSwitchAddress(), switches >= 8 ? 255 : 15) << switches;
        // An ON knob is white in the upper place, the margin beyond the background white.
        EXPECT_EQ(picture.pixelColor(45, 53), QColor(255, 255, 255)) << switches;
        EXPECT_EQ(picture.pixelColor(550, 149), QColor(255, 255, 255)) << switches;
    }
}

TEST(FixtureDIPPicture, DrawsTheProfilesBankOrTheBlankOne)
{
    DIPSwitchProfileControls dip;
    // The type is written in small letters here and as "DIP Switch" in the tests below. Both must
    // be recognised as a DIP switch bank.
    dip.Control_AddressSelectionType = QStringLiteral("dip switch");
    dip.Control_DIP_NumberOfSwitches = 10;
    dip.Control_DIP_NumberOfAddressSwitches = 10;
    // The address itself is shown, since the profile does not ask for a fixture number, so the 16
    // channels play no part. 5 turns on switches 1 and 3.
    const QImage drawn = GetFixtureDIPPicture(&dip, 5, 16);
    EXPECT_EQ(drawn.size(), QSize(552, 151));
    EXPECT_EQ(drawn.pixelColor(45, 53), QColor(255, 255, 255)); // switch 1 ON
    EXPECT_EQ(drawn.pixelColor(96, 98), QColor(255, 255, 255)); // switch 2 OFF

    // A missing profile and one that sets its address through a menu both give the shared blank
    // picture, which has the same size as a drawn one, so the report layout does not shift.
    EXPECT_EQ(GetFixtureDIPPicture(nullptr, 5, 16), DIPSwitchImages::DIP10Blank());
    DIPSwitchProfileControls menu = dip;
    menu.Control_AddressSelectionType = QStringLiteral("Menu");
    EXPECT_EQ(GetFixtureDIPPicture(&menu, 5, 16), DIPSwitchImages::DIP10Blank());
    EXPECT_EQ(DIPSwitchImages::DIP10Blank().size(), QSize(552, 151));
}

TEST(FixtureDIPPicture, AFixtureNumberRoundsHalvesUpAndIsNoughtWithoutChannels)
{
    // The number is the address divided by the channels, rounded to the nearest whole: 8 / 16 is
    // exactly a half and goes up to 1, 17 / 16 gives 1 and 33 / 16 gives 2. A channel count of
    // nought or less gives 0 instead of a division.
    const struct {
        int64_t address, channels, number;
    } cases[] = {{1, 16, 0}, {8, 16, 1}, {17, 16, 1}, {33, 16, 2}, {40, 0, 0}, {40, -2, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DIPFixtureNumber(c.address, c.channels), c.number) << c.address << "/" << c.channels;

    DIPSwitchProfileControls dip;
    dip.Control_AddressSelectionType = QStringLiteral("DIP Switch");
    dip.Control_DIP_IsFixtureNumber = true;
    dip.Control_DIP_NumberOfSwitches = 8;
    dip.Control_DIP_NumberOfAddressSwitches = 8;
    const QImage picture = GetFixtureDIPPicture(&dip, 33, 16); // fixture 2: switch 2 alone
    // Switch 1 is OFF, so its knob is in the lower place, and switch 2 is ON in the upper one. Had
    // the address 33 been shown, switches 1 and 6 would be ON.
    EXPECT_EQ(picture.pixelColor(45, 98), QColor(255, 255, 255));
    EXPECT_EQ(picture.pixelColor(96, 53), QColor(255, 255, 255));
}

TEST(FixtureDIPPicture, WorkersDrawPicturesSideBySide)
{
    DIPSwitchProfileControls dip;
    dip.Control_AddressSelectionType = QStringLiteral("DIP Switch");
    dip.Control_DIP_NumberOfSwitches = 9;
    dip.Control_DIP_NumberOfAddressSwitches = 9;
    // Drawn before any worker starts, so the threads only read it. With nine switches, 77 is 64 +
    // 8 + 4 + 1, so switches 1, 3, 4 and 7 are ON.
    const QImage expected = GetFixtureDIPPicture(&dip, 77, 1);
    // The counter is atomic because all four workers add to it. The comparison with 80, four
    // workers times 20 pictures, waits until they have ended.
    std::atomic<int> same{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 20; ++i)
                if (GetFixtureDIPPicture(&dip, 77, 1) == expected)
                    ++same;
        });
    // The workers hold references to locals of this test, so they must all be joined before it
    // returns.
    for (std::thread& w : workers)
        w.join();
    EXPECT_EQ(same, 80);
}

} // namespace
