/*
 * Clicks through the program's own preset documentation view and checks what its channel label
 * reads once channels are deleted and once that deletion is undone. The fixture writes one preset
 * and three channels into the show's database, opens the view and selects the preset. The
 * parameterised test then selects rows, lets the scripted prompts confirm the deletion, and
 * compares the row count, the selection and the label after each step.
 */
#include "NewShowWindowTest.h"

#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "commands/CommandHistory.h"
#include "db/SQLiteDatabase.h"
#include "presets/documentation/cntPresetDocumentation.h"

#include <QLabel>
#include <QtTest/QTest>
#include <ostream>

namespace {

// The show window with the program's own preset documentation view, showing
// preset CP 1 "Wash" with channels 101, 102 and 103.
class PresetDocumentationWindow : public NewShowWindowTest {
protected:
    void SetUp() override
    {
        // Comes before the base SetUp, so that the window is made without the recording views,
        // whose dispatch only logs the action.
        windMain::SetViewFactory({});
        NewShowWindowTest::SetUp();
        sql("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, PresetName, PresetOrder) "
            "VALUES ('P1', 0, 'CP', '1', 'Wash', 1)");
        // Both %1 markers take the same number: 101 gives the row C101 with ChannelNumber 101.
        // PresetUUID ties it to the preset row P1.
        for (int channel : {101, 102, 103})
            sql(QStringLiteral("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetUUID, PresetType, PresetID, "
                               "ChannelNumber, FixtureNumber, FixtureType) VALUES ('C%1', 1, 'P1', 'CP', '1', %1, 0, 'Spot')")
                    .arg(channel));
        view = window->PresetDocumentationView();
        ASSERT_TRUE(view);
        window->UserActionDispatch(QStringLiteral("Change View to PresetDocumentation"));
        view->InitView();
        ASSERT_EQ(view->listPresets()->ListCount(), 1);
        // Selecting the preset is what fills the channel list, hence the count of three only after
        // this click.
        click(view->listPresets(), 0);
        ASSERT_EQ(view->listChannels()->ListCount(), 3);
    }
    // A failed ASSERT returns from this helper alone; SetUp carries on to its own checks.
    void sql(const QString& text) { ASSERT_TRUE(window->ShowDB()->SQLExecute(text)) << text.toStdString(); }
    // A click on the row, with Control to add it to the selection.
    static void click(ListSheet* list, int64_t row, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        // The middle of the row, counted from the top of an unscrolled list: at a row height of
        // 20, row 2 is clicked at y = 50.
        const QPoint at(20, int(row * list->RowHeight() + list->RowHeight() / 2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, at);
    }

    cntPresetDocumentation* view = nullptr;
};

struct DeleteCase {
    const char* name;
    std::vector<int64_t> rows;
    const char* shownBefore;
    int left;
    const char* firstLeft; // the label once the first row left is clicked
};
// GoogleTest finds this overload by argument lookup and prints the case's name in place of its raw
// bytes.
void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

class DeleteChannels : public PresetDocumentationWindow, public ::testing::WithParamInterface<DeleteCase> {};

// The refilled list selects no channel, and the label says so, after the
// deletion and after its undo alike.
TEST_P(DeleteChannels, LeaveTheChannelLabelNamingNoChannel)
{
    const DeleteCase c = GetParam();
    // The first click goes without Control and starts a new selection; later ones add to it.
    for (size_t i = 0; i < c.rows.size(); ++i)
        click(view->listChannels(), c.rows[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    ASSERT_EQ(view->textChannel()->text(), QString::fromLatin1(c.shownBefore));
    // The answer has to be waiting before the dispatch, which asks for confirmation while it runs.
    prompts.answerDialog(Prompts::Button::Action);
    window->UserActionDispatch(QStringLiteral("Toolbutton DeleteChannels"));
    ASSERT_EQ(view->listChannels()->ListCount(), c.left);
    EXPECT_EQ(view->listChannels()->GetListSelection()->RowCount(), 0);
    EXPECT_EQ(view->textChannel()->text(), QStringLiteral("-"));

    // Puts a channel back into the label, so that the "-" checked after the undo cannot be left
    // over from the deletion.
    click(view->listChannels(), 0);
    ASSERT_EQ(view->textChannel()->text(), QString::fromLatin1(c.firstLeft));
    CommandHistory::UndoCommand();
    ASSERT_EQ(view->listChannels()->ListCount(), 3);
    EXPECT_EQ(view->textChannel()->text(), QStringLiteral("-"));
}

// In TwoChannels, rows 0 and 1 are 101 and 102, so 103 is the one left and moves up to row 0.
INSTANTIATE_TEST_SUITE_P(Selections, DeleteChannels,
                         ::testing::Values(DeleteCase{"OneChannel", {0}, "101 () - Spot", 2, "102 () - Spot"},
                                           DeleteCase{"TwoChannels", {0, 1}, "Multiple Channels.", 1, "103 () - Spot"}));

} // namespace
