/*
 * Opens the option dialog windMenuOption from a live windProfileEdit, works its widgets and checks
 * which values reach the editor's mOptionArray and listOptions. A test hands its actions to add or
 * edit, which pass them through run: a zero timer is queued first, the dialog is then opened
 * modally, and the actions run inside the dialog's own event loop. Control returns to the test
 * body once the dialog has closed, so expectations on the stored option stand after the call. The
 * dialog works on the fixture's editor, which therefore has to outlive it.
 */
#include "common/listsheet/ListBoxAltRows.h"
#include "profiles/editor/windMenuOption.h"
#include "profiles/editor/windProfileEdit.h"
#include "support/CaptionFit.h"
#include "support/ProfileLibraryFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

namespace {

// The option editor opened from a profile editor on a new, named profile.
class OptionEditorTest : public ProfileLibraryFixture {
protected:
    // The prompt scope is put in place before the editor exists and dropped after the editor is
    // deleted, so it spans the window's whole life. The name matters too: the editor refills
    // listOptions only while a name is set, and some tests read that list.
    void SetUp() override
    {
        ProfileLibraryFixture::SetUp();
        scoped = std::make_unique<ScopedPrompts>(prompts);
        editor = windProfileEdit::ImplicitInstance();
        editor->PrepareAddProfile();
        editor->editName->setText(QStringLiteral("Spot"));
    }
    void TearDown() override
    {
        delete editor.data();
        scoped.reset();
        ProfileLibraryFixture::TearDown();
    }

    // Runs `act` on the open option editor, then opens it with `open`.
    void run(const std::function<void(windMenuOption*)>& act, const std::function<void(windMenuOption&)>& open)
    {
        // The timer's lambda captures these locals by reference, which holds because open blocks
        // until the dialog is closed. A failed ASSERT inside the lambda leaves just the lambda, so
        // ran staying false is what tells this function that the actions did not run.
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<windMenuOption*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            ran = true;
            act(d);
            if (d->isVisible()) // a failed expectation must not leave the loop waiting
                d->reject();
        });
        windMenuOption window(editor);
        open(window);
        EXPECT_TRUE(ran);
    }
    void add(const std::function<void(windMenuOption*)>& act)
    {
        run(act, [](windMenuOption& w) { w.AddOption(); });
    }
    // The option goes in by reference and Done writes back into it, so an array element passed
    // here has to stay where it is until the dialog has closed.
    void edit(CProfileOption& option, const std::function<void(windMenuOption*)>& act)
    {
        run(act, [&option](windMenuOption& w) { w.EditOption(option); });
    }
    static QList<bool> ticks(windMenuOption* d)
    {
        QList<bool> t;
        for (QCheckBox* c : d->ckbxChoiceIsValue)
            t << c->isChecked();
        return t;
    }
    static QList<bool> enabled(windMenuOption* d)
    {
        QList<bool> t;
        for (QCheckBox* c : d->ckbxChoiceIsValue)
            t << c->isEnabled();
        return t;
    }

    std::unique_ptr<ScopedPrompts> scoped;
    QPointer<windProfileEdit> editor;
};

// One entry per choice box, used for both the ticked and the enabled state: kNone stands for "none
// ticked" as well as "none enabled".
const QList<bool> kNone{false, false, false, false, false, false};
const QList<bool> kAll{true, true, true, true, true, true};

// One option is in the array beforehand, so appending can be told from replacing: the size goes
// from 1 to 2 and the new option sits at index 1. The list count of 2 shows that both options were
// put in the list, although the first was added behind its back.
TEST_F(OptionEditorTest, NewOptionOpensEmptyWithAddLeftOfCancelAndDoneAppendsIt)
{
    editor->mOptionArray.append(CProfileOption());
    editor->mOptionArray[0].Option_Name = QStringLiteral("First");
    add([](windMenuOption* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Option"));
        EXPECT_EQ(d->size(), QSize(788, 305));
        EXPECT_EQ(d->pushDone->text(), QStringLiteral("Add"));
        EXPECT_EQ(d->pushDone->pos(), QPoint(596, 265));
        EXPECT_EQ(d->pushCancel->pos(), QPoint(688, 265));
        EXPECT_TRUE(d->pushDone->isDefault());
        EXPECT_FALSE(d->pushCancel->isDefault());
        EXPECT_TRUE(d->editOptionName->text().isEmpty());
        EXPECT_FALSE(d->ckbxOptionIsDIP->isChecked());
        EXPECT_FALSE(d->textSwitchNumber->isEnabled());
        EXPECT_FALSE(d->editSwitchNumber->isEnabled());
        EXPECT_FALSE(d->ckbxInAddressDIP->isEnabled());
        EXPECT_EQ(ticks(d), kNone);
        EXPECT_EQ(enabled(d), kAll);
        for (QRadioButton* r : d->radoOptionDefault)
            EXPECT_FALSE(r->isChecked());
        EXPECT_TRUE(CaptionsFit(d));
        d->editOptionName->setText(QStringLiteral(" Fan Mode "));
        d->editOptionChoice[0]->setText(QStringLiteral("Auto"));
        d->editOptionChoice[2]->setText(QStringLiteral("Quiet"));
        d->editOptionDesc[2]->setText(QStringLiteral(" low noise"));
        QTest::keyClick(d->editOptionDesc[2], Qt::Key_Return); // Return presses Done
    });
    // Fatal on purpose, since element 1 is read next. Spaces around the texts are kept, and the
    // empty second choice stays empty instead of being closed up: "Quiet" remains at index 2.
    ASSERT_EQ(editor->mOptionArray.size(), 2);
    const CProfileOption& o = editor->mOptionArray[1];
    EXPECT_EQ(o.Option_Name, QStringLiteral(" Fan Mode "));
    EXPECT_EQ(o.Option_Choice[0], QStringLiteral("Auto"));
    EXPECT_TRUE(o.Option_Choice[1].isEmpty());
    EXPECT_EQ(o.Option_Choice[2], QStringLiteral("Quiet"));
    EXPECT_EQ(o.Option_Description[2], QStringLiteral(" low noise"));
    EXPECT_EQ(o.Option_Number, 0);
    EXPECT_EQ(editor->listOptions->ListCount(), 2);
    EXPECT_EQ(editor->listOptions->Cell(1, 0), QStringLiteral(" Fan Mode "));
}

// Three ways out, tried on a new option and on an existing one. The name, flag and default are
// changed before leaving, so a write would show up either in the array size or in the serialised
// text taken beforehand.
TEST_F(OptionEditorTest, CancelEscapeAndTheCloseBoxWriteNothing)
{
    CProfileOption option;
    option.Option_Name = QStringLiteral("Curve");
    option.Option_Choice[0] = QStringLiteral("Linear");
    editor->mOptionArray.append(option);
    const QString before = editor->mOptionArray[0].Serialise();
    const std::function<void(windMenuOption*)> closers[] = {
        [](windMenuOption* d) { d->pushCancel->click(); },
        [](windMenuOption* d) { QTest::keyClick(d->editOptionName, Qt::Key_Escape); },
        [](windMenuOption* d) { d->close(); },
    };
    for (const auto& close : closers) {
        add([&](windMenuOption* d) {
            d->editOptionName->setText(QStringLiteral("New"));
            close(d);
        });
        edit(editor->mOptionArray[0], [&](windMenuOption* d) {
            EXPECT_EQ(d->pushDone->text(), QStringLiteral("Update"));
            d->editOptionName->setText(QStringLiteral("Changed"));
            d->ckbxOptionIsDIP->setChecked(true);
            d->radoOptionDefault[3]->setChecked(true);
            close(d);
        });
    }
    ASSERT_EQ(editor->mOptionArray.size(), 1);
    EXPECT_EQ(editor->mOptionArray[0].Serialise(), before);
}

// The value boxes act like a radio group that may also be empty: ticking 2 clears 0, and unticking
// 2 leaves nothing ticked. The DIP box then clears and disables all six, and unticking it enables
// them again without bringing back the tick on 4.
TEST_F(OptionEditorTest, DipSwitchTickDisablesTheValueBoxesAndOnlyOneValueBoxStaysTicked)
{
    add([](windMenuOption* d) {
        d->ckbxChoiceIsValue[0]->setChecked(true);
        d->ckbxChoiceIsValue[2]->setChecked(true);
        EXPECT_EQ(ticks(d), (QList<bool>{false, false, true, false, false, false}));
        d->ckbxChoiceIsValue[2]->setChecked(false);
        EXPECT_EQ(ticks(d), kNone);
        d->ckbxChoiceIsValue[4]->setChecked(true);
        QTest::mouseClick(d->ckbxOptionIsDIP, Qt::LeftButton);
        EXPECT_EQ(ticks(d), kNone);
        EXPECT_EQ(enabled(d), kNone);
        EXPECT_TRUE(d->textSwitchNumber->isEnabled());
        EXPECT_TRUE(d->editSwitchNumber->isEnabled());
        EXPECT_TRUE(d->ckbxInAddressDIP->isEnabled());
        d->editSwitchNumber->setText(QStringLiteral("3a"));
        d->ckbxOptionIsDIP->setChecked(false);
        EXPECT_EQ(enabled(d), kAll);
        EXPECT_EQ(ticks(d), kNone);
        EXPECT_FALSE(d->editSwitchNumber->isEnabled());
        // Unticking the DIP box disables the switch number but leaves its text in the field.
        // Dropping the text is left to Done, as the editing test below shows.
        EXPECT_EQ(d->editSwitchNumber->text(), QStringLiteral("3a"));
        d->radoOptionDefault[1]->setChecked(true);
        d->radoOptionDefault[4]->setChecked(true);
        EXPECT_FALSE(d->radoOptionDefault[1]->isChecked());
        // An action name the dialog does not know must neither close it nor do anything else that
        // hides it.
        d->UserActionDispatch(QStringLiteral("Something else"));
        EXPECT_TRUE(d->isVisible());
        d->pushCancel->click();
    });
}

TEST_F(OptionEditorTest, EditingShowsTheFirstFlagsAndSavesOneDefaultOneValueAndDipFieldsOnlyWhenTicked)
{
    CProfileOption menu;
    menu.Option_Name = QStringLiteral("Mode");
    // Two defaults and two value flags are set, although the dialog can show one of each. The
    // lowest index wins: default 1 over 3, value 1 over 4.
    menu.Option_Default[1] = menu.Option_Default[3] = true;
    menu.Option_IsVariableValue[1] = menu.Option_IsVariableValue[4] = true;
    menu.Option_DIPSwitchNumber = QStringLiteral("7"); // without the DIP flag: lost on saving
    // Neither this number nor the current choice is touched through the dialog, so both have to
    // come out of an edit unchanged, here as 5 and 2.
    menu.Option_Number = 5;
    menu.mNonDB_CurrentChoice = 2;
    CProfileOption dip;
    dip.Option_Name = QStringLiteral("Address");
    dip.Option_IsDIPSwitch = true;
    dip.Option_DIPSwitchNumber = QStringLiteral("3");
    dip.Option_DIPIsInAddressDIP = true;
    dip.Option_IsVariableValue[0] = true;
    editor->mOptionArray = {menu, dip};

    // Done is pressed without a change by the user, so opening and saving alone reduces the flags
    // to the first of each and drops the switch number.
    edit(editor->mOptionArray[0], [](windMenuOption* d) {
        EXPECT_TRUE(d->radoOptionDefault[1]->isChecked());
        EXPECT_EQ(ticks(d), (QList<bool>{false, true, false, false, false, false}));
        EXPECT_FALSE(d->editSwitchNumber->isEnabled());
        EXPECT_TRUE(d->editSwitchNumber->text().isEmpty());
        d->pushDone->click();
    });
    const CProfileOption& m = editor->mOptionArray[0];
    EXPECT_EQ(m.Option_Default, (std::array<bool, 6>{false, true, false, false, false, false}));
    EXPECT_EQ(m.Option_IsVariableValue, (std::array<bool, 6>{false, true, false, false, false, false}));
    EXPECT_TRUE(m.Option_DIPSwitchNumber.isEmpty());
    EXPECT_EQ(m.Option_Number, 5);
    EXPECT_EQ(m.mNonDB_CurrentChoice, 2);

    // The value flag stored at index 0 is not shown, because a DIP option has its value boxes
    // cleared. Unticking the DIP box and saving therefore loses the switch number, the address
    // flag and that value flag together.
    edit(editor->mOptionArray[1], [](windMenuOption* d) {
        EXPECT_TRUE(d->ckbxOptionIsDIP->isChecked());
        EXPECT_TRUE(d->ckbxInAddressDIP->isChecked());
        EXPECT_TRUE(d->ckbxInAddressDIP->isEnabled());
        EXPECT_EQ(d->editSwitchNumber->text(), QStringLiteral("3"));
        EXPECT_EQ(ticks(d), kNone);
        EXPECT_EQ(enabled(d), kNone);
        d->ckbxOptionIsDIP->setChecked(false);
        d->pushDone->click();
    });
    ASSERT_EQ(editor->mOptionArray.size(), 2);
    const CProfileOption& s = editor->mOptionArray[1];
    EXPECT_EQ(s.Option_Name, QStringLiteral("Address"));
    EXPECT_FALSE(s.Option_IsDIPSwitch);
    EXPECT_TRUE(s.Option_DIPSwitchNumber.isEmpty());
    EXPECT_FALSE(s.Option_DIPIsInAddressDIP);
    EXPECT_EQ(s.Option_IsVariableValue, (std::array<bool, 6>{}));
    EXPECT_EQ(editor->listOptions->Cell(1, 1), QStringLiteral("Menu"));
}

} // namespace

// The tab key walks the focus order. The six "Default" radio buttons are one
// exclusive group of Qt: the tab key stops at the group once, at its first
// button whichever is on, and the arrow keys move within it.
TEST_F(OptionEditorTest, TheTabKeyWalksTheFocusOrderAndStopsOnceAtTheDefaultGroup)
{
    // Tab wraps round at the end of the chain, so the walk needs its limit of 30 steps. Names are
    // recorded before the key is sent, which puts the starting field first in the list.
    const auto walk = [](windMenuOption* d) {
        QApplication::setActiveWindow(d);
        d->editOptionName->setFocus();
        QStringList order;
        for (int i = 0; i < 30 && d->focusWidget(); ++i) {
            order << d->focusWidget()->objectName();
            QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
        }
        return order;
    };
    // The name and six pairs of choice and description make 1 + 2 * 6 = 13 stops. The next eight
    // are one stop for the radio group, six value boxes and the DIP box, hence mid(13, 8) below.
    QStringList expected{"editOptionName"};
    for (int n = 1; n <= 6; ++n)
        expected << QString("editOptionChoice%1").arg(n) << QString("editOptionDesc%1").arg(n);
    const QStringList choices = [] {
        QStringList c;
        for (int n = 1; n <= 6; ++n)
            c << QString("ckbxChoiceIsValue%1").arg(n);
        return c;
    }();
    add([&](windMenuOption* d) {
        const QStringList order = walk(d);
        EXPECT_EQ(order.mid(0, 13).join(' '), expected.join(' '));
        EXPECT_EQ(order.mid(13, 8).join(' '), (QStringList{"radoOptionDefault1"} + choices).join(' ') + " ckbxOptionIsDIP")
            << order.join(' ').toStdString();
    });
    // With button 4 of the group on, the tab key still enters at button 1. Down from index 3 then
    // moves both the focus and the choice to index 4.
    add([&](windMenuOption* d) {
        d->radoOptionDefault[3]->setChecked(true);
        const QStringList order = walk(d);
        EXPECT_EQ(order.mid(13, 7).join(' '), (QStringList{"radoOptionDefault1"} + choices).join(' '))
            << order.join(' ').toStdString();
        // The arrow keys move the choice within the group.
        d->radoOptionDefault[3]->setFocus();
        QTest::keyClick(d->radoOptionDefault[3], Qt::Key_Down);
        EXPECT_EQ(d->focusWidget(), d->radoOptionDefault[4]);
        EXPECT_TRUE(d->radoOptionDefault[4]->isChecked());
        EXPECT_FALSE(d->radoOptionDefault[3]->isChecked());
    });
}
