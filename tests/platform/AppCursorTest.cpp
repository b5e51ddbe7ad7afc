/*
 * Checks that AppCursor keeps at most one level of its own on Qt's stack of override cursors,
 * however often a cursor is set, and leaves levels pushed by others alone. Qt's stack is shared by
 * the whole application, so the fixture clears it after each test.
 */
#include "platform/desktop/AppCursor.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Leaves Qt's override stack as each test found it.
class AppCursorTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // AppCursor gives up its own level first; the loop then pops what the test pushed
        // directly.
        AppCursor::SetStandard();
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
};

TEST_F(AppCursorTest, ASecondCursorReplacesTheFirstAndOneStandardRemovesIt)
{
    AppCursor::Set(QCursor(Qt::CrossCursor));
    AppCursor::Set(QCursor(Qt::PointingHandCursor));
    ASSERT_TRUE(AppCursor::Current().has_value());
    EXPECT_EQ(AppCursor::Current()->shape(), Qt::PointingHandCursor);
    AppCursor::SetStandard();
    EXPECT_FALSE(AppCursor::Current().has_value());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(AppCursorTest, AWaitCursorSetElsewhereIsNeverPopped)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    AppCursor::SetStandard(); // nothing of ours is shown
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);

    AppCursor::Set(QCursor(Qt::CrossCursor));
    AppCursor::SetStandard();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
}

TEST_F(AppCursorTest, OurLevelRemovedBehindOurBackIsNotShownAsCurrent)
{
    AppCursor::Set(QCursor(Qt::CrossCursor));
    // Pops the level straight through Qt, so AppCursor has to notice the loss itself and still
    // accept a new cursor afterwards.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_FALSE(AppCursor::Current().has_value());
    AppCursor::Set(QCursor(Qt::IBeamCursor));
    EXPECT_EQ(AppCursor::Current()->shape(), Qt::IBeamCursor);
}

} // namespace
