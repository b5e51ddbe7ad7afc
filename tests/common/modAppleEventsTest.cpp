/*
 * Checks that the Apple event and AppleScript calls do nothing on this platform: sending answers
 * false, running a script gives an empty text, and SendVx76AppleEvent, which returns nothing to
 * check, must simply not throw.
 */
#include "common/modAppleEvents.h"

#include <gtest/gtest.h>

namespace {

TEST(modAppleEvents, NothingIsSentOnThisPlatform)
{
    const QString empty;
    EXPECT_FALSE(modAppleEvents::SendAppleEvent(empty, empty, empty, empty));
    EXPECT_FALSE(modAppleEvents::SendAppleEvent(QStringLiteral("misc"), QStringLiteral("dosc"),
                                                QStringLiteral("com.example.target"), QStringLiteral("payload")));
    EXPECT_EQ(modAppleEvents::RunAppleScript(QStringLiteral("tell application \"X\" to activate")), QString());
    EXPECT_EQ(modAppleEvents::RunAppleScript(QString()), QString());
    EXPECT_NO_THROW(modAppleEvents::SendVx76AppleEvent(QStringLiteral("patch 1 @ 1")));
}

} // namespace
