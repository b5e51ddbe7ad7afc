/*
 * Drives the cue selection dialog through its modal run and the column chooser against a real cue
 * list view. The selection dialog is answered from a timer queued before ShowDialog, while the
 * chooser is never shown: its action is called directly and the effect is read from the view and
 * its grid.
 */
#include "CueListViewFixture.h"

#include "cues/cuelist/dlogCueListColumnSelect.h"
#include "cues/cuelist/dlogSelectCue.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

TEST(SelectCueDialog, AnswersTheCueTypedOnOKAndNothingOnCancel)
{
    struct Case {
        bool ok;
        const char* answer;
    };
    for (const Case& c : {Case{true, "12.5"}, Case{false, ""}}) {
        dlogSelectCue dialog;
        EXPECT_TRUE(CaptionsFit(&dialog));
        // Queued before ShowDialog blocks, so it fires inside the dialog's own event loop; queued
        // afterwards, it would not run until the dialog had closed.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.editCueNumber()->setText(QStringLiteral("12.5"));
            (c.ok ? dialog.pushOK() : dialog.pushCancel())->click();
        });
        EXPECT_EQ(dialog.ShowDialog(nullptr), QString::fromLatin1(c.answer));
    }
}

TEST(SelectCueDialog, StandsAsLaidOutAndAnswersExactlyWhatWasTyped)
{
    dlogSelectCue layout;
    EXPECT_EQ(layout.windowTitle(), QStringLiteral("Select Cue"));
    EXPECT_EQ(layout.pushOK()->x(), 29);
    EXPECT_EQ(layout.pushCancel()->x(), 121);
    EXPECT_EQ(layout.textCue()->geometry(), QRect(61, 46, 98, 22));
    // Each way of closing gets a fresh dialog, and the text is typed in all three, so an empty
    // answer comes from the closing and not from an empty field.
    struct Case {
        const char* name;
        std::function<void(dlogSelectCue&)> close;
        const char* answer;
    } cases[] = {
        {"Return", [](dlogSelectCue& d) { QTest::keyClick(d.textCue(), Qt::Key_Return); }, " 12 "},
        {"Escape", [](dlogSelectCue& d) { QTest::keyClick(d.textCue(), Qt::Key_Escape); }, ""},
        {"close box", [](dlogSelectCue& d) { d.close(); }, ""},
    };
    for (const auto& c : cases) {
        dlogSelectCue dialog;
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_EQ(dialog.textCue()->text(), QString()) << c.name;
            EXPECT_EQ(dialog.focusWidget(), dialog.textCue()) << c.name;
            dialog.textCue()->setText(QStringLiteral(" 12 "));
            c.close(dialog);
        });
        // The blanks around 12 come back too: trimming is left to the caller.
        EXPECT_EQ(dialog.ShowDialog(nullptr), QString::fromLatin1(c.answer)) << c.name;
    }
}

class ColumnChooser : public CueListViewTest {};

TEST_F(ColumnChooser, OKShowsTheListedKeysInOrderAndReloadsTheList)
{
    addCues("1", {"1,", "2,"});
    view.UpdateCueList(QStringLiteral("1"));
    // A width of 10 differs from the default, so the 150 checked below shows that the default
    // widths were applied.
    view.SetCueListColumnWidth(QStringLiteral("Name"), 10);
    dlogCueListColumnSelect dialog(&view);
    EXPECT_TRUE(CaptionsFit(&dialog));
    EXPECT_EQ(dialog.DisplayedColumns().size(), 47);
    // A text that names no key takes no column.
    dialog.SetDisplayedColumns({"Name", "Nonsense", "Cue Number"});
    dialog.chbxDefaultWidths()->setChecked(true);
    dialog.Action_OK();
    EXPECT_EQ(view.GetListColumnsAsString(), QStringLiteral("Name,Cue Number"));
    EXPECT_EQ(view.CueListColumn(QStringLiteral("HasInfo")), -1);
    EXPECT_EQ(view.CueListColumnWidth(QStringLiteral("Name")), 150);
    // Name is now column 0 and cue 2 has no name, so its cell is empty while the cue number stands
    // in column 1.
    EXPECT_EQ(grid().CellText(1, 0), QString()); // the rows were filled again for the new columns
    EXPECT_EQ(grid().CellText(1, 1), QStringLiteral("2"));
}

} // namespace
