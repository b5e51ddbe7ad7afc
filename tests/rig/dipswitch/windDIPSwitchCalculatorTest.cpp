// The DIP switch calculator: the field and the bank follow each other.

#include "app/AppUtilityWindows.h"
#include "app/AppWindows.h"
#include "rig/dipswitch/DIPSwitchControl.h"
#include "rig/dipswitch/windDIPSwitchCalculator.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Opens the calculator through the application's window registry for each test and drives it by
// keys, clicks and control changes. Nearly every step is followed by processEvents, because the
// bank posts its AddressChanged and the field is rewritten only when that signal arrives.
class Calculator : public ::testing::Test {
protected:
    // Turns null by itself when the window is destroyed. TearDown relies on that, as does the test
    // that closes the window itself.
    QPointer<windDIPSwitchCalculator> window;

    void SetUp() override
    {
        AppUtilityWindows::Install();
        ASSERT_TRUE(AppWindows::Open(QStringLiteral("windDIPSwitchCalculator")).toBool());
        window = windDIPSwitchCalculator::ImplicitInstance();
        ASSERT_TRUE(window->isVisible());
        QApplication::processEvents();
    }
    void TearDown() override
    {
        if (window)
            window->close();
        // Closing only schedules the deletion of the window, and processEvents alone may leave a
        // deferred delete waiting. Sending it explicitly makes sure the window is gone before
        // ResetAll and the next test.
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppWindows::ResetAll();
    }
    QLineEdit& field() { return *window->editValue; }
    DIPSwitchControl& bank() { return *window->DIPSwitchControl1; }
    // The keys go through the field's real key handling, so the window takes the change as typed.
    // Text set with insert() does not count as typed.
    void type(const QString& keys)
    {
        QTest::keyClicks(&field(), keys);
        QApplication::processEvents();
    }
    void clear()
    {
        field().selectAll();
        QTest::keyClick(&field(), Qt::Key_Delete);
        QApplication::processEvents();
    }
    bool red() { return field().palette().color(QPalette::Text) == QColor(255, 0, 0); }
    // Asks for all ten switches even if the bank has fewer, so one left ON outside the bank would
    // be noticed.
    QString onSwitches()
    {
        QStringList on;
        for (int n = 1; n <= 10; ++n)
            if (bank().GetSwitchState(n))
                on << QString::number(n);
        return on.join(',');
    }
};

TEST_F(Calculator, OpensWithNineAddressSwitchesAndAnEmptyField)
{
    EXPECT_TRUE(CaptionsFit(window));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("DIP Switch Calculator"));
    EXPECT_EQ(bank().Bank().NumDIPSwitches(), 9);
    EXPECT_EQ(bank().Bank().NumAddressDIPSwitches(), 9);
    EXPECT_FALSE(bank().Bank().ShowDIPValues());
    EXPECT_EQ(field().text(), QString());
    EXPECT_EQ(onSwitches(), QString());
    // A second Open succeeds but must bring back the same window instead of making another.
    EXPECT_EQ(AppWindows::Open(QStringLiteral("windDIPSwitchCalculator")).toBool(), true);
    EXPECT_EQ(windDIPSwitchCalculator::ImplicitInstance(), window.data());
}

TEST_F(Calculator, TypedDigitsShowOnTheBankAndAnOverlargeNumberComesBackAsTheBanksOwn)
{
    // The keys add up in the field, so the bank has to show 2, then 25, then 256.
    for (const auto& [key, number] : {std::pair{"2", 2}, {"5", 25}, {"6", 256}}) {
        type(QString::fromLatin1(key));
        EXPECT_EQ(bank().GetSwitchAddress(), number) << key;
        EXPECT_FALSE(red()) << key;
    }
    EXPECT_EQ(field().text(), QStringLiteral("256"));
    type(QStringLiteral("7")); // three digits at most
    EXPECT_EQ(field().text(), QStringLiteral("256"));

    clear();
    // 600 is more than nine switches can hold, so all nine go ON. The bank then reports 511, and
    // that replaces the typed text.
    type(QStringLiteral("600"));
    EXPECT_EQ(onSwitches(), QStringLiteral("1,2,3,4,5,6,7,8,9"));
    EXPECT_EQ(field().text(), QStringLiteral("511"));
    EXPECT_FALSE(red());

    clear();
    type(QStringLiteral("a-.x"));
    EXPECT_EQ(field().text(), QString());
    EXPECT_EQ(onSwitches(), QString());
}

TEST_F(Calculator, AboveFiveHundredAndTwelveTheFieldSaysSoInRed)
{
    window->popmControlNumDIPSwitch->setCurrentText(QStringLiteral("10"));
    window->popmControlNumDIPisAddress->setCurrentText(QStringLiteral("10"));
    EXPECT_EQ(bank().Bank().NumAddressDIPSwitches(), 10);
    // Ten switches can hold 999, so the bank keeps it. What it reports is capped at 512 with the
    // flag set, and the field shows that in red.
    type(QStringLiteral("999"));
    EXPECT_EQ(field().text(), QStringLiteral("512"));
    EXPECT_TRUE(red());
    EXPECT_EQ(bank().GetSwitchAddress(), 999);

    // A press that stays above keeps "512"; going below shows the number in black.
    QTest::mouseClick(&bank(), Qt::LeftButton, {}, QPoint(45, 98));
    QApplication::processEvents();
    EXPECT_EQ(field().text(), QStringLiteral("512"));
    // 999 turned on switches 1, 2, 3 and 6 to 10. The first press took away switch 1 and left 998,
    // still above 512. This one turns off switch 10, and 998 - 512 gives 486.
    QTest::mouseClick(&bank(), Qt::LeftButton, {}, QPoint(504, 98));
    QApplication::processEvents();
    EXPECT_EQ(field().text(), QStringLiteral("486"));
    EXPECT_FALSE(red());
}

TEST_F(Calculator, AllOffIsOneWritesWhatTheSwitchesGive)
{
    // No switch is ON, but all off now counts as 1, and the bank reports that into the empty
    // field.
    window->ckbxControlDIPAllOffIsOne->setChecked(true);
    QApplication::processEvents();
    EXPECT_EQ(field().text(), QStringLiteral("1"));
    EXPECT_EQ(onSwitches(), QString());
    // The field's number is kept and the switches follow it this time: 1 now needs switch 1 ON,
    // where before it meant all off.
    window->ckbxControlDIPAllOffIsOne->setChecked(false);
    QApplication::processEvents();
    EXPECT_EQ(field().text(), QStringLiteral("1"));
    EXPECT_EQ(onSwitches(), QStringLiteral("1"));

    // Off is On redraws the bank and leaves the field alone.
    window->ckbxOffIsOn->setChecked(true);
    QApplication::processEvents();
    EXPECT_TRUE(bank().Bank().OffIsOn());
    EXPECT_EQ(field().text(), QStringLiteral("1"));
    // Clicks near the left edge, on the mark itself, so the hit does not depend on how long the
    // caption is.
    auto clickMark = [](QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2)); };
    clickMark(window->ckbxShowValues);
    EXPECT_TRUE(bank().Bank().ShowDIPValues());
    // The switch values are drawn only while the box is ticked.
    const QImage shown = bank().GetCanvasAsPicture();
    // Both pictures must have the bank's size, so that the inequality at the end comes from the
    // drawn values and not from different dimensions.
    EXPECT_EQ(shown.size(), bank().size());
    clickMark(window->ckbxShowValues);
    EXPECT_FALSE(bank().Bank().ShowDIPValues());
    const QImage hidden = bank().GetCanvasAsPicture();
    EXPECT_EQ(hidden.size(), bank().size());
    EXPECT_NE(shown, hidden);
}

TEST_F(Calculator, AFewerSwitchBankShowsTheLargestNumberItHolds)
{
    type(QStringLiteral("300"));
    // Six address switches hold at most 63, so the 300 in the field is cut down to that and
    // written back.
    window->popmControlNumDIPisAddress->setCurrentText(QStringLiteral("6"));
    QApplication::processEvents();
    EXPECT_EQ(field().text(), QStringLiteral("63"));
    window->popmControlNumDIPSwitch->setCurrentText(QStringLiteral("8"));
    // The two counts are kept as chosen, even when there are more address switches than switches.
    window->popmControlNumDIPisAddress->setCurrentText(QStringLiteral("10"));
    QApplication::processEvents();
    EXPECT_EQ(bank().Bank().NumDIPSwitches(), 8);
    EXPECT_EQ(bank().Bank().NumAddressDIPSwitches(), 10);
}

TEST_F(Calculator, OnlyDigitBackspaceAndDeleteKeysReachTheField)
{
    type(QStringLiteral("12"));
    QTest::keyClick(&field(), Qt::Key_Left); // swallowed: the cursor stays at the end
    field().setFocus();
    QTest::keyClick(&field(), Qt::Key_Tab); // swallowed: the focus stays in the field
    EXPECT_EQ(window->focusWidget(), &field());
    type(QStringLiteral("3"));
    EXPECT_EQ(field().text(), QStringLiteral("123"));
    EXPECT_EQ(bank().GetSwitchAddress(), 123);
    QTest::keyClick(&field(), Qt::Key_Backspace);
    QApplication::processEvents();
    EXPECT_EQ(bank().GetSwitchAddress(), 12);

    // The paste key is swallowed too.
    QApplication::clipboard()->setText(QStringLiteral("300"));
    // The field is emptied first, so any pasted digits would show.
    clear();
    QTest::keyClick(&field(), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(field().text(), QString());
    EXPECT_EQ(onSwitches(), QString());
}

TEST_F(Calculator, TextWithoutAKeyReachesTheBankOnlyAfterAKeyThatChangedNothing)
{
    type(QStringLiteral("5"));
    // insert() changes the text without a key press, so the bank keeps the 5 that was typed.
    field().insert(QStringLiteral("4")); // a paste from the field's menu
    QApplication::processEvents();
    EXPECT_EQ(field().text(), QStringLiteral("54"));
    EXPECT_EQ(bank().GetSwitchAddress(), 5);
    // The window's own write into the field stays there too.
    window->DIPSwitchControl1_AddressChanged(7, false);
    EXPECT_EQ(field().text(), QStringLiteral("7"));
    EXPECT_EQ(bank().GetSwitchAddress(), 5);

    // Backspace in an empty field changes nothing and leaves the key flag set:
    // the next change, a paste, is applied as if typed, and only that one.
    field().clear();
    QTest::keyClick(&field(), Qt::Key_Backspace);
    field().insert(QStringLiteral("44"));
    QApplication::processEvents();
    EXPECT_EQ(bank().GetSwitchAddress(), 44);
    // The flag was used up by the 44 before, so the field now holds another digit but the bank
    // stays at 44.
    field().insert(QStringLiteral("1"));
    QApplication::processEvents();
    EXPECT_EQ(bank().GetSwitchAddress(), 44);
}

TEST_F(Calculator, ClosingAndReopeningStartsFromTheDefaults)
{
    type(QStringLiteral("12"));
    window->ckbxOffIsOn->setChecked(true);
    window->close();
    // The window has to be destroyed, not just hidden, or the next Open could bring back the old
    // controls with their values.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    ASSERT_TRUE(AppWindows::Open(QStringLiteral("windDIPSwitchCalculator")).toBool());
    window = windDIPSwitchCalculator::ImplicitInstance();
    QApplication::processEvents();
    EXPECT_EQ(field().text(), QString());
    EXPECT_FALSE(window->ckbxOffIsOn->isChecked());
}

} // namespace
