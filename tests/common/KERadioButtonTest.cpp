/*
 * Checks the signals of radio buttons that exclude each other because they share a parent.
 * UserAction follows every change of value, so choosing one button also raises it on the one that
 * is switched off, while SetValueNoEvent stays silent.
 */
#include "common/controls/KERadioButton.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(KERadioButton, QuietValueRaisesNothingAndTheNextClickOnce)
{
    QWidget group;
    auto* channel = new KERadioButton(QStringLiteral("Channel"), &group);
    auto* preset = new KERadioButton(QStringLiteral("Preset"), &group);
    // Children start at the same position, so without the move the two buttons would overlap and a
    // click could land on the wrong one.
    preset->move(0, 30);
    group.show();
    QSignalSpy channelSpy(channel, &KERadioButton::UserAction);
    QSignalSpy presetSpy(preset, &KERadioButton::UserAction);
    channel->SetValueNoEvent(true);
    EXPECT_TRUE(channel->isChecked());
    EXPECT_EQ(channelSpy.count(), 0);
    QTest::mouseClick(preset, Qt::LeftButton, Qt::NoModifier, QPoint(5, preset->height() / 2));
    EXPECT_TRUE(preset->isChecked());
    EXPECT_EQ(presetSpy.count(), 1);
    EXPECT_EQ(channelSpy.count(), 1); // the other button of the group changed too
}

TEST(KERadioButton, AClickOrSpaceOnTheChosenButtonKeepsItOnAndRaisesNothing)
{
    QWidget group;
    auto* channel = new KERadioButton(QStringLiteral("Channel"), &group);
    auto* preset = new KERadioButton(QStringLiteral("Preset"), &group);
    preset->move(0, 30);
    preset->SetValueNoEvent(true);
    group.show();
    QSignalSpy channelSpy(channel, &KERadioButton::UserAction);
    QSignalSpy presetSpy(preset, &KERadioButton::UserAction);
    // Neither the click nor the key can switch off the chosen button of an exclusive group, so no
    // value changes and nothing is raised.
    QTest::mouseClick(preset, Qt::LeftButton, Qt::NoModifier, QPoint(5, preset->height() / 2));
    preset->setFocus();
    QTest::keyClick(preset, Qt::Key_Space);
    EXPECT_TRUE(preset->isChecked());
    EXPECT_FALSE(channel->isChecked());
    EXPECT_EQ(presetSpy.count(), 0);
    EXPECT_EQ(channelSpy.count(), 0);
    // Set through the base, the value changes as the user's would.
    channel->setChecked(true);
    EXPECT_EQ(channelSpy.count(), 1);
    // preset loses its mark to channel, which counts as a change of its own.
    EXPECT_EQ(presetSpy.count(), 1);
}

} // namespace
