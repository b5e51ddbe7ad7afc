#include "CueListViewFixture.h"

#include "cues/dlogCueListColumnSelect.h"
#include "cues/dlogSelectCue.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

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
        QTimer::singleShot(0, &dialog, [&] {
            dialog.editCueNumber()->setText(QStringLiteral("12.5"));
            (c.ok ? dialog.pushOK() : dialog.pushCancel())->click();
        });
        EXPECT_EQ(dialog.ShowDialog(nullptr), QString::fromLatin1(c.answer));
    }
}

class ColumnChooser : public CueListViewTest {};

TEST_F(ColumnChooser, OKShowsTheListedKeysInOrderAndReloadsTheList)
{
    addCues("1", {"1,", "2,"});
    view.UpdateCueList(QStringLiteral("1"));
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
    EXPECT_EQ(grid().CellText(1, 0), QString()); // the rows were filled again for the new columns
    EXPECT_EQ(grid().CellText(1, 1), QStringLiteral("2"));
}

} // namespace
