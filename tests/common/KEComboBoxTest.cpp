/*
 * Checks when an editable combo box reports a user change. SetTextNoEvent stores a baseline, and
 * UserChanged is raised for each edit that differs from it and once more when focus leaves with a
 * differing text. Type() and Leave() imitate the user by moving focus between the combo box and a
 * second field.
 */
#include "common/controls/KEComboBox.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ComboFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 100);
        combo = new KEComboBox(&window);
        other = new QLineEdit(&window);
        other->move(0, 50);
        combo->addItems({QStringLiteral("Act 1"), QStringLiteral("Act 2")});
        window.show();
        // Focus only takes effect in an active window, and the tests depend on it for leaving the
        // field.
        QApplication::setActiveWindow(&window);
        combo->SetTextNoEvent(QStringLiteral("Act 1"));
        // Created after the baseline is set, so nothing raised during setup is counted.
        spy = std::make_unique<QSignalSpy>(combo, &KEComboBox::UserChanged);
    }
    void Type(const QString& text)
    {
        combo->setFocus();
        QTest::keyClicks(combo->lineEdit(), text);
    }
    void Leave()
    {
        other->setFocus();
        QCoreApplication::processEvents();
    }
    QWidget window;
    // Owned by window, as is other, which deletes both as its children.
    KEComboBox* combo = nullptr;
    QLineEdit* other = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(ComboFixture, QuietTextIsTheBaselineAndRaisesNothing)
{
    EXPECT_EQ(combo->currentText(), QStringLiteral("Act 1"));
    EXPECT_EQ(combo->OriginalText(), QStringLiteral("Act 1"));
    combo->SetTextNoEvent(QStringLiteral("Act 2"));
    EXPECT_EQ(spy->count(), 0);
}

TEST_F(ComboFixture, EachChangeAwayFromTheBaselineAndLeavingRaiseUserChanged)
{
    Type(QStringLiteral("b"));
    EXPECT_EQ(spy->count(), 1);
    Type(QStringLiteral("c"));
    EXPECT_EQ(spy->count(), 2);
    Leave();
    EXPECT_EQ(spy->count(), 3);
}

TEST_F(ComboFixture, BackToTheBaselineRaisesNothingLetterCaseIgnored)
{
    Type(QStringLiteral("x"));
    ASSERT_EQ(spy->count(), 1);
    // Takes the x off again, so the text equals the baseline and this edit adds no signal.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(spy->count(), 1);
    Leave();
    EXPECT_EQ(spy->count(), 1);

    combo->lineEdit()->selectAll();
    Type(QStringLiteral("act 1"));
    // Halfway through typing, texts such as "ac" differ from the baseline and may raise signals;
    // clearing leaves only the effect of Leave() to be counted.
    spy->clear();
    Leave();
    EXPECT_EQ(spy->count(), 0);
}

TEST_F(ComboFixture, ClearingRowsKeepsTheBaselineAndTheText)
{
    combo->SetTextNoEvent(QStringLiteral("Act 2"));
    combo->setEditText(QStringLiteral("Act 9"));
    spy->clear();
    combo->ClearPopupRows();
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(spy->count(), 0);
    EXPECT_EQ(combo->OriginalText(), QStringLiteral("Act 2"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Act 9"));
    // The combo box needs focus first, or Leave() would take nothing from it. "Act 9" still
    // differs from the baseline "Act 2", hence one signal.
    combo->setFocus();
    Leave();
    EXPECT_EQ(spy->count(), 1);
}

} // namespace
