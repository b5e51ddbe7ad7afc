#include "platform/desktop/DialogKeys.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A dialog with OK, Cancel, a line field and a multi-line field; counts the
// presses of its two buttons.
struct KeyDialog {
    KeyDialog()
    {
        ok = new QPushButton(QStringLiteral("OK"), &dialog);
        cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
        line = new QLineEdit(&dialog);
        text = new QPlainTextEdit(&dialog);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okPresses; });
        QObject::connect(cancel, &QPushButton::clicked, [this] { ++cancelPresses; });
    }

    void show(QWidget* focus)
    {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        focus->setFocus();
    }

    QDialog dialog;
    QPushButton* ok;
    QPushButton* cancel;
    QLineEdit* line;
    QPlainTextEdit* text;
    int okPresses = 0;
    int cancelPresses = 0;
};

TEST(DialogKeys, ReturnPressesTheDefaultButtonAndEscapeTheCancelButton)
{
    KeyDialog d;
    DialogKeys::Set(&d.dialog, d.ok, d.cancel);
    d.show(d.line);
    QTest::keyClick(d.line, Qt::Key_Return);
    QTest::keyClick(d.line, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(d.line, Qt::Key_Escape);
    EXPECT_EQ(d.okPresses, 2);
    EXPECT_EQ(d.cancelPresses, 1);
    EXPECT_TRUE(d.dialog.isVisible()) << "the buttons' own handlers decide whether the dialog closes";
    EXPECT_TRUE(d.ok->isDefault());
}

TEST(DialogKeys, AWindowWithoutTheButtonOrWithItDisabledIgnoresTheKey)
{
    KeyDialog d;
    DialogKeys::Set(&d.dialog, nullptr, nullptr);
    d.show(d.line);
    QTest::keyClick(d.line, Qt::Key_Escape);
    QTest::keyClick(d.line, Qt::Key_Return);
    EXPECT_TRUE(d.dialog.isVisible()) << "Escape does not reject a dialog without a cancel button";
    EXPECT_EQ(d.okPresses + d.cancelPresses, 0);

    DialogKeys::Set(&d.dialog, d.ok, d.cancel);
    d.ok->setEnabled(false);
    d.cancel->hide();
    QTest::keyClick(d.line, Qt::Key_Return);
    QTest::keyClick(d.line, Qt::Key_Escape);
    EXPECT_EQ(d.okPresses + d.cancelPresses, 0);
    EXPECT_TRUE(d.dialog.isVisible());
}

TEST(DialogKeys, AFocusedButtonOrAMultiLineFieldDoesNotTakeReturnFromTheDefaultButton)
{
    KeyDialog d;
    DialogKeys::Set(&d.dialog, d.ok, d.cancel);
    d.show(d.cancel);
    QTest::keyClick(d.cancel, Qt::Key_Return);
    EXPECT_EQ(d.okPresses, 1);
    EXPECT_EQ(d.cancelPresses, 0);

    d.text->setFocus();
    QTest::keyClick(d.text, Qt::Key_Return);
    EXPECT_EQ(d.okPresses, 1) << "the field keeps its line break";
    EXPECT_EQ(d.text->toPlainText(), QStringLiteral("\n"));
}

TEST(DialogKeys, KeysWithModifiersAreLeftToTheWindow)
{
    KeyDialog d;
    DialogKeys::Set(&d.dialog, d.ok, d.cancel);
    d.show(d.line);
    QTest::keyClick(d.line, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(d.okPresses, 0);
}

} // namespace
