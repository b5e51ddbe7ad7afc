/*
 * Checks that a row chosen by code through SetListIndexNoEvent stays silent, while a key press or
 * the base class's setCurrentIndex raises UserChanged.
 */
#include "common/controls/KEPopupMenu.h"
#include "platform/runtime/OrvException.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PopupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        popup.addItems({QStringLiteral("Bay 1"), QStringLiteral("Bay 2"), QStringLiteral("Bay 3")});
        popup.SetListIndexNoEvent(0);
        popup.show();
    }
    KEPopupMenu popup;
};

TEST_F(PopupFixture, QuietSelectionRaisesNothingAndTheNextUserChoiceOnce)
{
    QSignalSpy spy(&popup, &KEPopupMenu::UserChanged);
    popup.SetListIndexNoEvent(2);
    EXPECT_EQ(popup.currentIndex(), 2);
    EXPECT_EQ(spy.count(), 0);
    popup.setFocus();
    // From row 2 the key moves to row 1, one change and so one signal.
    QTest::keyClick(&popup, Qt::Key_Up); // the user picks the row above
    EXPECT_EQ(popup.currentIndex(), 1);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(PopupFixture, SettingTheRowThroughTheBaseCountsAsAChange)
{
    QSignalSpy spy(&popup, &KEPopupMenu::UserChanged);
    popup.setCurrentIndex(1);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(PopupFixture, AFailedQuietSelectionLeavesUserChangesReported)
{
    QSignalSpy spy(&popup, &KEPopupMenu::UserChanged);
    // The valid rows are 0 to 2. The throw must leave row 0 selected and also end the silence, or
    // the change that follows would go unreported.
    EXPECT_THROW(popup.SetListIndexNoEvent(7), OutOfBoundsException);
    EXPECT_EQ(popup.currentIndex(), 0);
    popup.setCurrentIndex(2);
    EXPECT_EQ(spy.count(), 1);
}

} // namespace
