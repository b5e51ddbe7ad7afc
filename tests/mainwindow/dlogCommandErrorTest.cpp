/*
 * Builds the error dialog without showing it, finds its child widgets by object name and checks
 * captions, fixed size and text handling. A renamed child makes the lookup return null, and the
 * ASSERT lines end the test before such a pointer is used.
 */
#include "mainwindow/dlogCommandError.h"
#include "support/CaptionFit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(dlogCommandErrorTest, LayoutAndText)
{
    dlogCommandError d;
    EXPECT_EQ(d.windowTitle(), "Command Errors");
    EXPECT_EQ(d.size(), QSize(498, 400));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    auto* label = d.findChild<QLabel*>("Label2");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "The following errors occurred while try to complete the last command.");
    auto* text = d.findChild<QPlainTextEdit*>("textErrors");
    auto* ok = d.findChild<QPushButton*>("pushOK");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(398, 360, 80, 20));
    EXPECT_TRUE(CaptionsFit(&d));
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    d.SetErrorText("one\r\ntwo\r\n");
    EXPECT_EQ(text->toPlainText(), "one\ntwo\n");
    // A second call replaces the earlier text instead of adding to it.
    d.SetErrorText("");
    EXPECT_EQ(text->toPlainText(), "");
}

} // namespace
