/*
 * Checks that a value set quietly raises no UserAction and that later changes are reported again.
 */
#include "common/controls/KECheckBox.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(KECheckBox, QuietValueRaisesNothingAndTheNextClickOnce)
{
    KECheckBox box(QStringLiteral("Unused"));
    box.show();
    QSignalSpy spy(&box, &KECheckBox::UserAction);
    box.SetValueNoEvent(true);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(spy.count(), 0);
    // Clicks near the left edge, where the indicator sits, halfway down the box.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box.height() / 2));
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(spy.count(), 1);
    box.setChecked(true); // through the base: a change like any other
    EXPECT_EQ(spy.count(), 2);
}

} // namespace
