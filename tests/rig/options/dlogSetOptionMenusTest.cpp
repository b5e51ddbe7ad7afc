// The fixture option menus dialog, opened from the rig data view on a real
// show: its rows, picks, typed values, reset, and the one undoable save.

#include "rig/RigShowFixture.h"

#include "common/listsheet/ListStyle.h"
#include "db/RecordSet.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "platform/text/FwTicks.h"
#include "rig/options/dlogSetOptionMenus.h"
#include "support/CaptionFit.h"
#include "support/HeldRead.h"
#include "support/OneProfileLibrary.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

// Drives a modal dialog from inside its own event loop, then compares the stored option texts with
// the expected ones. The profile built here goes into a one-profile library, and the fixtures name
// that profile as their type. A test hands a lambda to withDialog, which selects rows, queues the
// lambda and dispatches the menu action; the lambda picks and types in the list, then ends the
// dialog with a button or leaves that to the helper. Afterwards states() reads the option texts
// back from the show in channel order. Choice numbers are 1-based here and in the stored text, and
// 0 as a choice argument sets no flag.
CProfileOption option(const QString& name, const QStringList& choices, int defaultChoice, int typedChoice = 0)
{
    CProfileOption o;
    o.Option_Name = name;
    for (int i = 0; i < choices.size(); ++i) {
        o.Option_Choice[size_t(i)] = choices[i];
        o.Option_Description[size_t(i)] = name + QStringLiteral(" is ") + choices[i];
    }
    if (defaultChoice > 0)
        o.Option_Default[size_t(defaultChoice - 1)] = true;
    if (typedChoice > 0)
        o.Option_IsVariableValue[size_t(typedChoice - 1)] = true;
    return o;
}

DatabaseRecord menuProfile()
{
    // Fan Mode defaults to choice 2 and takes a typed value on choice 3. Start Address has a
    // single choice that is both default and typed. Odd has a choice named "Set Value" without the
    // typed-value flag, which separates the caption from the flag.
    const QList<CProfileOption> options{option("Fan Mode", {"Auto", "Quiet", "Speed"}, 2, 3), option("Display", {"On", "Off"}, 1),
                                        option("Start Address", {"Address"}, 1, 1), option("Odd", {"Plain", "Set Value"}, 1)};
    DatabaseRecord r;
    r.Column("Name", "Menu");
    r.Column("UUID", "LIB-MENU");
    r.Column("Options_ProfileOptions", CProfileOption::BuildOptionsText(options));
    r.DoubleColumn("TimeStamp", 10);
    return r;
}

// A stored item is the option name in brackets, the choice number, an optional colon with the
// typed value, the closing tag and a line end. Here choice 3 (Speed) carries the typed value 80.
const QString kFan = QStringLiteral("[Fan Mode]3:80[/Fan Mode]\r\n");

class MenuOptions : public RigShowTest {
protected:
    std::unique_ptr<OneProfileLibrary> library;

    void SetUp() override
    {
        RigShowTest::SetUp();
        // The clock moves on a second per pick, as a user's picks are apart: two presses
        // within half a second would make a double-click.
        FwTicks::SetSource([] { return pickClock(); });
        library = std::make_unique<OneProfileLibrary>(menuProfile());
        // Three starting points: a typed value, a plain choice away from its default, and an empty
        // text that leaves each option at its default. They land on channels 1 to 3, so row n of
        // the grid is fixture Fn.
        const char* states[] = {"[Fan Mode]3:80[/Fan Mode]\r\n", "[Display]2[/Display]\r\n", ""};
        for (int i = 0; i < 3; ++i)
            fixture({"UUID", "Channel", "FixtureType", "FixtureOptionState", "ChangedFields"},
                    {QStringLiteral("F%1").arg(i), i + 1, "Menu", QString::fromLatin1(states[i]), QString()});
        columns("Channel,Fixture Options");
        refresh();
    }
    void TearDown() override
    {
        // The base fixture comes down while the library still exists. The tick source is set
        // through a static call, so it is put back here and the pick clock does not carry over
        // into other tests.
        RigShowTest::TearDown();
        library.reset();
        FwTicks::SetSource({});
    }
    static int64_t& pickClock()
    {
        // The static keeps its value from one test to the next, so the clock runs forward through
        // the whole program. It is returned by reference so that pick() can advance it.
        static int64_t ticks = 1000;
        return ticks;
    }
    // Opens the dialog on the rows and runs `work` in it; false when it did not open.
    bool withDialog(std::initializer_list<int64_t> rows, const std::function<void(dlogSetOptionMenus&)>& work)
    {
        grid().SelectNone();
        // The selection is cleared first because each call with true adds its row to those already
        // selected. The rows end up selected in the order the test lists them.
        for (int64_t r : rows)
            grid().CellSelected(r, 0, true);
        bool opened = false;
        // The timer is a local object, so if the action returns without opening a dialog, the
        // timer dies with this function and its lambda cannot run later on dead references.
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = dynamic_cast<dlogSetOptionMenus*>(QApplication::activeModalWidget());
            // Another modal widget, or none, leaves opened at false, and the test's ASSERT_TRUE on
            // the return value then fails.
            if (!dialog)
                return;
            opened = true;
            work(*dialog);
            // The dispatch below returns only when the dialog ends, so work that leaves it open
            // would hang the test. A failed ASSERT inside the lambda merely returns from the
            // lambda, and this line closes the dialog in that case too.
            if (dialog->isVisible())
                dialog->reject();
        });
        // Started before the dispatch, because the dispatch blocks in the dialog's event loop and
        // it is that loop which fires the timer.
        timer.start(0);
        view().UserActionDispatch(QStringLiteral("Set Fixture Options"));
        return opened;
    }
    QStringList states()
    {
        QStringList out;
        // Ordering by channel makes index i of the result fixture Fi. A null record set gives an
        // empty list, which then fails the comparison in the test.
        auto rs = show().SQLSelect(QStringLiteral("SELECT FixtureOptionState FROM Fixtures ORDER BY Channel"));
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->FieldText(QStringLiteral("FixtureOptionState"));
        return out;
    }
    // A press on the popup mark at the right end of the row's value cell, and a click on
    // the item of that caption in the menu that opens.
    static void pick(dlogSetOptionMenus& d, int64_t row, const QString& caption)
    {
        // Advanced before the press, so that the press already reads the later time.
        pickClock() += 60;
        ListSheet& list = *d.listOptions;
        // A failed ASSERT here leaves pick() but not the test that called it; the failure is still
        // recorded.
        ASSERT_TRUE(list.CellMenu(row, 2)) << row;
        int64_t right = 0;
        // The widths of columns 0 to 2 add up to the right edge of the value cell: 0 + 430 + 80 =
        // 510 with the laid-out widths. The mark is taken half a row height left of that edge, in
        // the middle of the row. The sum counts from the list's top left, so it holds while the
        // list is not scrolled.
        for (int64_t c = 0; c <= 2; ++c)
            right += list.WidthActual(c);
        const QPoint mark(int(right - list.RowHeight() / 2), int(row * list.RowHeight() + list.RowHeight() / 2));
        bool picked = false;
        // Queued before the press, since the press does not return until the menu it opens has
        // closed. The lambda then runs in the menu's own event loop.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                if (!picked && a->text() == caption) {
                    // Set before the click, so a later entry with the same caption is not clicked
                    // as well.
                    picked = true;
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
                }
            // Without a matching entry the menu has to be closed by hand; otherwise the press
            // would stay blocked and the assertion below would not be reached.
            if (!picked)
                menu->close();
        });
        // The press opens the menu; its release is the menu's, as the click on the item ends it.
        QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, mark);
        ASSERT_TRUE(picked) << caption.toStdString();
    }
    // "Set Value" and the typed text, ended as by Return.
    static void type(dlogSetOptionMenus& d, int64_t row, const QString& text)
    {
        pick(d, row, QStringLiteral("Set Value"));
        // Choosing the entry has to leave an editor open in the list; the next line writes through
        // that pointer.
        ASSERT_TRUE(d.listOptions->ActiveCell());
        d.listOptions->ActiveCell()->setText(text);
        d.listOptions->CloseActiveCell(true);
    }
    static bool changed(dlogSetOptionMenus& d, int64_t row)
    {
        // Counts how many of the three visible cells are both bold and magenta; a cell without a
        // style counts as 0. A row is styled as a whole, so a count of 1 or 2 fails the test
        // instead of passing for either answer.
        int styled = 0;
        for (int64_t c = 1; c <= 3; ++c) {
            auto s = d.listOptions->CellStyle(row, c);
            styled += s && s->FontBold && s->HasFontColor && s->FontColor == QColor(255, 0, 255);
        }
        EXPECT_TRUE(styled == 0 || styled == 3) << "row " << row;
        return styled == 3;
    }
    static QStringList rowTexts(dlogSetOptionMenus& d, int64_t row)
    {
        // The order is hidden index, option name, shown value, description of the choice.
        QStringList out;
        for (int64_t c = 0; c < 4; ++c)
            out << d.listOptions->CellText(row, c);
        return out;
    }
};

TEST_F(MenuOptions, ShowsTheFirstFixturesOptionsAndDoneGivesEveryFixtureThemAsEdited)
{
    // The dialog takes its rows from F0, the first one selected: Fan Mode shows 80, while Display
    // shows On although F1 has it at choice 2.
    ASSERT_TRUE(withDialog({0, 1, 2}, [](dlogSetOptionMenus& d) {
        EXPECT_TRUE(CaptionsFit(&d));
        EXPECT_TRUE(ModalWorkGuard::IsHeld());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Configure Fixture Options"));
        EXPECT_EQ(d.pushDone->x(), 598);
        EXPECT_EQ(d.pushCancel->x(), 690);
        // A framed list whose columns the user may widen, scroll bars shown as needed.
        EXPECT_EQ(d.listOptions->geometry(), QRect(-1, 0, 792, 348));
        EXPECT_TRUE(d.listOptions->HasBorder());
        EXPECT_TRUE(d.listOptions->ColumnsResizable());
        EXPECT_TRUE(d.listOptions->HasHorizontalScrollbar());
        EXPECT_TRUE(d.listOptions->HasVerticalScrollbar());
        // The index column is hidden; the others take their laid-out widths.
        for (const auto& [column, width] : {std::pair{0, 0}, {1, 430}, {2, 80}, {3, 260}})
            EXPECT_EQ(d.listOptions->WidthActual(column), width) << "column " << column;
        ASSERT_EQ(d.listOptions->Rows(), 4);
        EXPECT_EQ(rowTexts(d, 0), (QStringList{"0", "Fan Mode", "80", "Fan Mode is Speed"}));
        EXPECT_EQ(rowTexts(d, 1), (QStringList{"1", "Display", "On", "Display is On"}));
        EXPECT_EQ(rowTexts(d, 2), (QStringList{"2", "Start Address", "Address", "Start Address is Address"}));
        EXPECT_TRUE(changed(d, 0));
        EXPECT_FALSE(changed(d, 1));
        EXPECT_EQ(d.listOptions->ColumnWidth(0), 0);
        QStringList captions;
        // Each entry carries its choice number as data. The choice with a typed value appears as
        // "Set Value" in place of its own name Speed, yet keeps number 3.
        for (QAction* a : d.listOptions->CellMenu(0, 2)->actions())
            captions << a->text() + QLatin1Char('=') + a->data().toString();
        EXPECT_EQ(captions, (QStringList{"Auto=1", "Quiet=2", "Set Value=3"}));

        pick(d, 1, QStringLiteral("Off"));
        EXPECT_EQ(rowTexts(d, 1), (QStringList{"1", "Display", "Off", "Display is Off"}));
        EXPECT_TRUE(changed(d, 1));
        pick(d, 1, QStringLiteral("On")); // back at the default
        EXPECT_FALSE(changed(d, 1));
        // Leaves Display on Off, so the text saved by Done has an item for it.
        pick(d, 1, QStringLiteral("Off"));
        d.pushDone->click();
    }));
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
    // Options at their default are left out of the text, so Start Address and Odd do not appear.
    const QString edited = kFan + QStringLiteral("[Display]2[/Display]\r\n");
    EXPECT_EQ(states(), QStringList(3, edited));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Change Fixture Options"));
    // A single undo has to bring back three different texts, which shows that the save of all
    // three fixtures was one step. CanUndo below confirms that nothing else was recorded.
    CommandHistory::UndoCommand();
    EXPECT_EQ(states(), (QStringList{kFan, "[Display]2[/Display]\r\n", ""}));
    EXPECT_EQ(cell(2, "Fixture Options"), QStringLiteral("Default"));
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(MenuOptions, DoneWithoutAChangeAddsAStepAndCancelOrTheCloseBoxNone)
{
    // F1 comes first here, so Fan Mode starts at its default Quiet and picking Auto is a real
    // change that Cancel has to drop.
    ASSERT_TRUE(withDialog({1, 2}, [](dlogSetOptionMenus& d) {
        pick(d, 0, QStringLiteral("Auto"));
        d.pushCancel->click();
    }));
    EXPECT_FALSE(CommandHistory::CanUndo());
    ASSERT_TRUE(withDialog({1, 2}, [](dlogSetOptionMenus& d) {
        pick(d, 0, QStringLiteral("Auto"));
        d.close();
    }));
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(states(), (QStringList{kFan, "[Display]2[/Display]\r\n", ""}));

    // Nothing is picked, yet Done still writes the first fixture's options to the whole selection:
    // F2 goes from empty to F1's text, and a step is recorded.
    ASSERT_TRUE(withDialog({1, 2}, [](dlogSetOptionMenus& d) { d.pushDone->click(); }));
    EXPECT_TRUE(CommandHistory::CanUndo());
    EXPECT_EQ(states(), (QStringList{kFan, "[Display]2[/Display]\r\n", "[Display]2[/Display]\r\n"}));
}

// Done on a save that another program's read on the show file holds back
// keeps the dialog open with the picks and stores nothing; Done once the file
// is free stores them as one step.
TEST_F(MenuOptions, ASaveTheShowRefusesKeepsTheDialogOpenForDoneAgain)
{
    CommandHistory::SetErrorPresenter({});
    // Taken before the dialog opens, to compare with both the refused save and the undo at the
    // end.
    const QStringList before = states();
    ASSERT_TRUE(withDialog({0, 1}, [&](dlogSetOptionMenus& d) {
        pick(d, 1, QStringLiteral("Off"));
        {
            // The read is held for this inner block only. Its end frees the show file before the
            // second Done.
            HeldRead reader(show());
            d.pushDone->click();
        }
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(states(), before);
        EXPECT_FALSE(CommandHistory::CanUndo());
        EXPECT_EQ(rowTexts(d, 1), (QStringList{"1", "Display", "Off", "Display is Off"}));
        d.pushDone->click();
        EXPECT_FALSE(d.isVisible());
    }));
    // One message in all: the refused save reported itself once and the later successful one added
    // none.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith("The change could not be saved.")) << prompts.messages()[0].toStdString();
    const QString edited = kFan + QStringLiteral("[Display]2[/Display]\r\n");
    // F2 was not selected and keeps its empty text.
    EXPECT_EQ(states(), (QStringList{edited, edited, ""}));
    CommandHistory::UndoCommand();
    EXPECT_EQ(states(), before);
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(MenuOptions, AChoiceTheProfileLacksShowsChoiceOneChangedAndResetClearsEveryStyle)
{
    // Display has two choices, so 9 matches none of them. Start Address sits on its default choice
    // but carries a typed 7. The items follow each other without a line end, which the dialog
    // reads just as well.
    sql(QStringLiteral("UPDATE Fixtures SET FixtureOptionState = '[Display]9[/Display][Start Address]1:7[/Start Address]' "
                       "WHERE Channel = 1"));
    const QStringList before = states();
    ASSERT_TRUE(withDialog({0}, [](dlogSetOptionMenus& d) {
        EXPECT_EQ(rowTexts(d, 1), (QStringList{"1", "Display", "On", "Display is On"}));
        // The row shows On, which is the default, but still counts as changed because the stored
        // choice is not the default. Start Address counts as changed through its typed value
        // alone.
        EXPECT_TRUE(changed(d, 1));
        EXPECT_TRUE(changed(d, 2));
        // Holding the shared pointer keeps the menu alive through the reset. The comparison below
        // can then match only if the cell kept that very menu, not a new one at a reused address.
        const std::shared_ptr<QMenu> menu = d.listOptions->CellMenu(1, 2);
        d.bevlDefaults->click();
        for (int64_t r = 0; r < d.listOptions->Rows(); ++r)
            EXPECT_FALSE(changed(d, r)) << r;
        EXPECT_EQ(rowTexts(d, 2), (QStringList{"2", "Start Address", "Address", "Start Address is Address"}));
        EXPECT_EQ(d.listOptions->CellMenu(1, 2), menu);
        // With each option back at its default there is nothing to write, so the text is empty.
        EXPECT_EQ(d.BuildOptionString(), QString());
        d.pushCancel->click();
    }));
    // Cancel leaves the stored text as it was, including the choice 9 that the dialog could not
    // show.
    EXPECT_EQ(states(), before);
}

TEST_F(MenuOptions, TypedValuesAreTakenUnlessTheyHoldATagReadInPlaceOfAnItemsOwn)
{
    // F2 has an empty text, so each option starts at its default and any change comes from the
    // typing below.
    ASSERT_TRUE(withDialog({2}, [this](dlogSetOptionMenus& d) {
        // The comparison with the default's text ignores letter case, so the row stays unchanged
        // and the cell goes back from editor to plain cell.
        type(d, 2, QStringLiteral("ADDRESS")); // the default's own text
        EXPECT_FALSE(changed(d, 2));
        EXPECT_EQ(d.listOptions->CellType(2, 2), ListSheet::TypeDefault);
        type(d, 2, QStringLiteral("101"));
        EXPECT_TRUE(changed(d, 2));
        EXPECT_EQ(d.listOptions->CellText(2, 2), QStringLiteral("101"));

        // The value holds Fan Mode's own closing tag in another letter case, which could be read
        // as the end of the item. It is refused, the message spells the tag as the option does,
        // and the row shows Quiet as before.
        type(d, 0, QStringLiteral("80[/fan mode]"));
        EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Option values cannot contain the option tag [/Fan Mode].")});
        EXPECT_EQ(rowTexts(d, 0), (QStringList{"0", "Fan Mode", "Quiet", "Fan Mode is Quiet"}));
        EXPECT_FALSE(changed(d, 0));
        EXPECT_EQ(d.listOptions->CellType(0, 2), ListSheet::TypeDefault);

        // Brackets alone are accepted; the message count stays at 1 from the refusal above.
        type(d, 0, QStringLiteral("9[x]"));
        EXPECT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(rowTexts(d, 0), (QStringList{"0", "Fan Mode", "9[x]", "Fan Mode is Speed"}));

        // An entry reading "Set Value" opens the value editor, in any letter
        // case, also for a choice of that name that takes no typed value:
        // the typed text shows, and only the choice is stored.
        type(d, 3, QStringLiteral("typed"));
        EXPECT_EQ(rowTexts(d, 3), (QStringList{"3", "Odd", "typed", "Odd is Set Value"}));
        EXPECT_TRUE(changed(d, 3));
        d.pushDone->click();
    }));
    // Items follow the order of the profile. Display is missing because it stayed at its default,
    // and Odd has its choice number without the typed text.
    EXPECT_EQ(states()[2], QStringLiteral("[Fan Mode]3:9[x][/Fan Mode]\r\n[Start Address]1:101[/Start Address]\r\n"
                                          "[Odd]2[/Odd]\r\n"));
}

} // namespace
