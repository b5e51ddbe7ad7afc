/*
 * Drives the mode parameter editor through its real window and checks which packed name lists
 * reach the profile. A table supplies the stored modes, the mode to open, a script of clicks and
 * keys, and the lists and messages expected at the end. The one parameterised test fills a
 * profile, queues the script on a timer, then opens the window, whose modal loop runs the script.
 * Edits stay in the editor's working lists until Done, so comparing all twenty list columns
 * afterwards shows both what was written and what was left alone.
 */
#include "common/listsheet/ListBoxAltRows.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "profiles/editor/windProfileParameters.h"
#include "records/profiles/CFixtureProfile.h"
#include "support/CaptionFit.h"
#include "support/PlatformDrag.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Modes = QList<std::tuple<int, QString, int64_t, QString>>; // mode, name, channels, packed names

// One row of the table: the profile content to start from, the script to run in the window, and
// the outcome.
struct ParameterCase {
    const char* name;
    Modes modes;
    // The mode number handed to ShowModeEntry, not a row of the menu; it may name a mode that has
    // no entry.
    int64_t open;
    // Runs in the open editor; it closes the window (or the fixture cancels it).
    std::function<void(windProfileParameters*, ScriptedPrompts&)> act;
    // The packed lists expected afterwards, by mode; modes not named keep what they had.
    QMap<int, QString> packed;
    // Prompt messages in the order shown, compared whole, so an empty list also proves that no
    // dialog appeared.
    QStringList messages;
};

void PrintTo(const ParameterCase& c, std::ostream* os) { *os << c.name; }

QStringList names(const ListBoxAltRows* list)
{
    QStringList texts;
    for (int64_t r = 0; r < list->ListCount(); ++r)
        texts << list->Cell(r, 1);
    return texts;
}

// A click in the middle of a cell of the list.
void clickCell(ListBoxAltRows* list, int64_t row, int64_t column)
{
    // Column 0 is hit at its middle, column 1 at 20 pixels past the left column's edge. The y
    // value takes no account of scrolling, so the row has to be in view with the list at its top:
    // row 2 with a height of 20 gives 50.
    const int x = int(column == 0 ? list->WidthActual(0) / 2 : list->WidthActual(0) + 20);
    const int y = int(row * list->RowHeight() + list->RowHeight() / 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(x, y));
}

// Text dropped at the end of the open cell editor, as a drag from another
// program ends there: the name changes without a key.
void dropIntoActiveCell(windProfileParameters* d, const QString& text)
{
    QLineEdit* editor = d->listParameters->ActiveCell();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    QMimeData data;
    data.setText(text);
    PlatformDrag::Over drag(d, &data);
    // Two pixels from the right edge puts the drop point past a short name, so the text is
    // appended: Strobe and Spot A become StrobeSpot A.
    const QPoint end = PlatformDrag::Over::at(editor, QPoint(editor->width() - 2, editor->height() / 2));
    EXPECT_TRUE(drag.MoveTo(end));
    EXPECT_TRUE(drag.Drop(end));
}

const ParameterCase kCases[] = {
    {"TabAndReturnMoveDownWrappingAndNeverClose",
     {{2, "Std", 3, "Dimmer;Pan;Tilt"}},
     2,
     [](windProfileParameters* d, ScriptedPrompts&) {
         EXPECT_EQ(names(d->listParameters), (QStringList{"Dimmer", "Pan", "Tilt"}));
         EXPECT_EQ(d->listParameters->Cell(2, 0), QStringLiteral("3"));
         EXPECT_FALSE(d->listParameters->ColumnsResizable());
         EXPECT_EQ(d->listParameters->GridLinesVertical(), FwListBox::GridThinDotted);
         EXPECT_EQ(d->listParameters->EvenRowBackColor, QColor(255, 255, 255));
         EXPECT_EQ(d->listParameters->OddRowBackColor, QColor(235, 235, 245));
         clickCell(d->listParameters, 1, 0);
         EXPECT_EQ(d->listParameters->ActiveCell(), nullptr); // channel numbers are never edited
         // Row 2 is the last of three, so Tab has to wrap to row 0 and open its editor there.
         clickCell(d->listParameters, 2, 1);
         ASSERT_TRUE(d->listParameters->ActiveCell());
         QTest::keyClick(d->listParameters->ActiveCell(), Qt::Key_Tab);
         QLineEdit* top = d->listParameters->ActiveCell();
         ASSERT_TRUE(top);
         EXPECT_EQ(top->text(), QStringLiteral("Dimmer"));
         EXPECT_EQ(top->selectedText(), QStringLiteral("Dimmer"));
         // The reopened name is fully selected, so typing replaces Dimmer. The semicolon separates
         // names in the packed list and a typed one is dropped, which leaves Intensity.
         QTest::keyClicks(top, QStringLiteral("Int;ensity"));
         QTest::keyClick(top, Qt::Key_Return);
         EXPECT_TRUE(d->isVisible());
         EXPECT_EQ(d->listParameters->ActiveCell()->text(), QStringLiteral("Pan"));
         Q_EMIT d->listParameters->Header()->sectionClicked(1);
         EXPECT_EQ(names(d->listParameters), (QStringList{"Intensity", "Pan", "Tilt"}));
         d->pushDone->click();
     },
     {{2, "Intensity;Pan;Tilt"}},
     {}},
    {"DoneWithoutEditsKeepsTheTextAndOneKeyStoresOneNamePerChannel",
     {{1, "Basic", 4, "Dimmer;Pan"}, {3, "Spare", 2, "A;B;C;D"}},
     1,
     [](windProfileParameters* d, ScriptedPrompts&) {
         // Four channels but two stored names give two blank rows. Done without an edit must keep
         // the text as it was, so Dimmer;Pan gains no trailing separators and mode 3 keeps four
         // names for its two channels.
         EXPECT_EQ(names(d->listParameters), (QStringList{"Dimmer", "Pan", "", ""}));
         d->pushDone->click();
     },
     {{1, "Dimmer;Pan"}, {3, "A;B;C;D"}},
     {}},
    {"AKeyInACellStoresEveryChannel",
     {{1, "Basic", 4, "Dimmer;Pan"}},
     1,
     [](windProfileParameters* d, ScriptedPrompts&) {
         clickCell(d->listParameters, 0, 1);
         // The Right key alters no text, yet a key in a cell counts as an edit: the list is then
         // packed with one entry per channel, so four channels give Dimmer;Pan;; with three
         // separators.
         QTest::keyClick(d->listParameters->ActiveCell(), Qt::Key_Right);
         d->pushDone->click();
     },
     {{1, "Dimmer;Pan;;"}},
     {}},
    {"APastedSeparatorIsStoredAsABlank",
     {{1, "Basic", 2, "Dimmer;Pan"}},
     1,
     [](windProfileParameters* d, ScriptedPrompts&) {
         clickCell(d->listParameters, 0, 1);
         QTest::keyClick(d->listParameters->ActiveCell(), Qt::Key_End);
         // Here the semicolon arrives without being typed. It has to become a blank when packed,
         // or two channels would yield three names.
         d->listParameters->ActiveCell()->setText(QStringLiteral("Red;Green"));
         d->pushDone->click();
     },
     {{1, "Red Green;Pan"}},
     {}},
    {"ATextDroppedIntoACellIsStoredAtDone",
     {{1, "Basic", 4, "Dimmer;Pan;Tilt;Strobe"}},
     1,
     [](windProfileParameters* d, ScriptedPrompts&) {
         clickCell(d->listParameters, 3, 1);
         dropIntoActiveCell(d, QStringLiteral("Spot A"));
         EXPECT_EQ(d->listParameters->ActiveCell()->text(), QStringLiteral("StrobeSpot A"));
         QTest::mouseClick(d->pushDone, Qt::LeftButton);
     },
     {{1, "Dimmer;Pan;Tilt;StrobeSpot A"}},
     {}},
    {"ATextDroppedIntoACellIsKeptAcrossAModeChange",
     {{1, "Basic", 2, "Dimmer;Pan"}, {2, "Ext", 2, "c;d"}},
     1,
     [](windProfileParameters* d, ScriptedPrompts&) {
         clickCell(d->listParameters, 0, 1);
         dropIntoActiveCell(d, QStringLiteral(" 2"));
         // Leaving mode 1 has to collect the open cell, although no key was pressed in it, and
         // coming back shows the collected name. Mode 2 is only visited, so its c;d stays as
         // stored.
         d->popmMode->setCurrentIndex(1);
         d->popmMode->setCurrentIndex(0);
         EXPECT_EQ(names(d->listParameters), (QStringList{"Dimmer 2", "Pan"}));
         QTest::mouseClick(d->pushDone, Qt::LeftButton);
     },
     {{1, "Dimmer 2;Pan"}, {2, "c;d"}},
     {}},
    {"CopyingFillsOnlyTheRowsTheModeHasAfterAsking",
     {{1, "Basic", 6, "a;b;c;d;e;f"}, {2, "Small", 4, "w;x;y;z"}},
     2,
     [](windProfileParameters* d, ScriptedPrompts& prompts) {
         d->popmCopyMode->setCurrentIndex(0);
         d->bevlCopyMode->click(); // unscripted: Cancel
         EXPECT_EQ(names(d->listParameters), (QStringList{"w", "x", "y", "z"}));
         EXPECT_FALSE(d->ListChanged());
         const Prompts::Dialog asked = prompts.lastDialog();
         EXPECT_EQ(asked.message, QStringLiteral("Are you sure you want to Copy from\nBasic ?"));
         EXPECT_EQ(asked.explanation, QStringLiteral("You will not be unable to undo this action. "));
         EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
         EXPECT_TRUE(asked.cancelVisible);
         // Scripts the answer for the next dialog. The source has six names and the open mode four
         // rows, so a to d are copied and e and f are left out.
         prompts.answerDialog(Prompts::Button::Action);
         d->bevlCopyMode->click();
         EXPECT_EQ(names(d->listParameters), (QStringList{"a", "b", "c", "d"}));
         d->pushDone->click();
     },
     {{1, "a;b;c;d;e;f"}, {2, "a;b;c;d"}},
     {"Are you sure you want to Copy from\nBasic ?", "Are you sure you want to Copy from\nBasic ?"}},
    {"AModeWithoutChannelsRefusesTheCopy",
     {{1, "Basic", 3, "a;b;c"}, {2, "Empty", 0, ""}},
     2,
     [](windProfileParameters* d, ScriptedPrompts& prompts) {
         EXPECT_EQ(d->listParameters->ListCount(), 0);
         d->bevlCopyMode->click(); // no source chosen: nothing
         EXPECT_TRUE(prompts.shown().isEmpty());
         d->popmCopyMode->setCurrentIndex(0);
         d->bevlCopyMode->click();
         d->pushCancel->click();
     },
     {},
     {"This mode has no number of channels specified."}},
    {"TheMenusHoldTheNamedModesTaggedByNumber",
     {{1, "Basic", 2, ""}, {3, "Extended", 3, "x"}},
     3,
     [](windProfileParameters* d, ScriptedPrompts&) {
         for (QComboBox* menu : {d->popmMode, d->popmCopyMode}) {
             ASSERT_EQ(menu->count(), 2);
             EXPECT_EQ(menu->itemText(1), QStringLiteral("Extended"));
             // The item data carries the mode number because it differs from the row: modes 1 and
             // 3 are named, so row 1 stands for mode 3.
             EXPECT_EQ(menu->itemData(0).toLongLong(), 1);
             EXPECT_EQ(menu->itemData(1).toLongLong(), 3);
         }
         EXPECT_EQ(d->popmMode->currentIndex(), 1);
         EXPECT_EQ(d->popmCopyMode->currentIndex(), -1);
         EXPECT_EQ(d->Mode(), 3);
         d->BuildModeMenus(2); // an unnamed mode selects the first row
         EXPECT_EQ(d->popmMode->currentIndex(), 0);
         d->pushCancel->click();
     },
     {},
     {}},
    {"AnUnnamedRequestedModeShowsTheModeTheMenuShows",
     {{4, "Only", 2, "p;q"}},
     1,
     [](windProfileParameters* d, ScriptedPrompts&) {
         // Mode 1 was asked for but has no name and so no menu entry. The editor has to follow the
         // menu to mode 4, or the list would belong to a mode the user does not see.
         EXPECT_EQ(d->Mode(), 4);
         EXPECT_EQ(names(d->listParameters), (QStringList{"p", "q"}));
         d->pushCancel->click();
     },
     {},
     {}},
    {"AHugeStoredCountShowsAtMost512Rows",
     {{1, "Huge", 99999999, "a"}},
     1,
     [](windProfileParameters* d, ScriptedPrompts&) {
         EXPECT_EQ(d->listParameters->ListCount(), 512);
         EXPECT_EQ(d->listParameters->Cell(511, 0), QStringLiteral("512"));
         d->pushCancel->click();
     },
     {},
     {}},
    {"CancelAfterEditsAndModeChangesLeavesEveryListUnchanged",
     {{1, "Basic", 2, "a;b"}, {2, "Ext", 3, "c;d;e"}},
     1,
     [](windProfileParameters* d, ScriptedPrompts& prompts) {
         clickCell(d->listParameters, 0, 1);
         QTest::keyClicks(d->listParameters->ActiveCell(), QStringLiteral("zz"));
         d->popmMode->setCurrentIndex(1);
         EXPECT_EQ(names(d->listParameters), (QStringList{"c", "d", "e"}));
         d->popmMode->setCurrentIndex(0);
         // The typed zz replaced a in the working list and survives the visit to mode 2. Neither
         // it nor the confirmed copy that follows may reach the profile, since Escape ends the
         // window as Cancel.
         EXPECT_EQ(names(d->listParameters), (QStringList{"zz", "b"}));
         d->popmCopyMode->setCurrentIndex(1);
         prompts.answerDialog(Prompts::Button::Action);
         d->bevlCopyMode->click();
         QTest::keyClick(d, Qt::Key_Escape);
     },
     {},
     {"Are you sure you want to Copy from\nExt ?"}},
    {"TheCloseBoxIsCancel",
     {{1, "Basic", 2, "a;b"}},
     1,
     [](windProfileParameters* d, ScriptedPrompts&) {
         clickCell(d->listParameters, 1, 1);
         QTest::keyClicks(d->listParameters->ActiveCell(), QStringLiteral("typed"));
         d->popmMode->setCurrentIndex(1);
         EXPECT_TRUE(d->close());
     },
     {},
     {}},
};

class ParameterEditorTable : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(ParameterEditorTable, EditsTheWorkingListsAndWritesThemOnlyAtDone)
{
    const ParameterCase& c = GetParam();
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    CFixtureProfile profile;
    // Fills all twenty lists with a distinct text first, so a write to a mode the case does not
    // mention shows up as a difference.
    for (int k = 1; k <= 20; ++k)
        profile.SetFieldValue(QStringLiteral("Control_DMXModeParameterList%1").arg(k), QStringLiteral("kept %1").arg(k));
    for (const auto& [mode, name, channels, packed] : c.modes) {
        profile.SetFieldValue(QStringLiteral("Control_DMXModeName%1").arg(mode), name);
        profile.SetFieldValue(QStringLiteral("Control_DMXModeChans%1").arg(mode), qlonglong(channels));
        profile.SetFieldValue(QStringLiteral("Control_DMXModeParameterList%1").arg(mode), packed);
    }
    // A copy taken before the editor runs, since ShowModeEntry receives the profile itself and
    // Done writes into it.
    CFixtureProfile before = profile;
    bool ran = false;
    // Queued before the window opens, because ShowModeEntry does not return until the window
    // closes; the timer fires inside its event loop. The captured locals outlive that loop.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<windProfileParameters*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        ran = true;
        EXPECT_TRUE(CaptionsFit(d));
        EXPECT_LT(d->pushDone->x(), d->pushCancel->x());
        // A default button could take the Return key, which in this window belongs to the cell
        // editor.
        EXPECT_FALSE(d->pushDone->isDefault());
        c.act(d, prompts);
        // An assertion that fails inside the script returns early and leaves the window open;
        // without this reject the test would hang in the modal loop.
        if (d->isVisible())
            d->reject();
    });
    windProfileParameters window;
    window.ShowModeEntry(c.open, profile);
    // Assertions in the lambda leave only the lambda, so this flag catches a run in which the
    // window was never found.
    EXPECT_TRUE(ran);
    for (int k = 1; k <= 20; ++k) {
        const QString column = QStringLiteral("Control_DMXModeParameterList%1").arg(k);
        const QString expected = c.packed.contains(k) ? c.packed.value(k) : before.GetFieldValue(column).toString();
        EXPECT_EQ(profile.GetFieldValue(column).toString(), expected) << "mode " << k;
    }
    EXPECT_EQ(prompts.messages(), c.messages);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParameterEditorTable, ::testing::ValuesIn(kCases));

} // namespace
