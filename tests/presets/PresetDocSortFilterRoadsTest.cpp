/*
 * Tests how the preset list is ordered and narrowed: the sort popup, the manual order dialog,
 * saved user orders and the filter boxes. A sort writes new numbers to the show while a filter
 * changes the listing alone, so tests compare the stored order and the listed names separately.
 * Modal dialogs are handled by a callback that must be registered with WhenModal before the click
 * or choice that opens them. The last suite takes a column away from the show and checks what a
 * failing list query leaves on screen and in the log.
 */
#include "PresetDocWindowFixture.h"

#include "common/controls/KEPopupMenu.h"
#include "presets/documentation/dlogAddUserSort.h"
#include "presets/documentation/dlogPresetManualSort.h"
#include "platform/runtime/DebugLog.h"
#include "platform/widgets/FwListBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

// Three presets whose keys put them in a different order for each sort:
// stored A, B, C.
class PresetDocSortFilterRoads : public PresetDocWindowTest {
protected:
    void SetUp() override
    {
        PresetDocWindowTest::SetUp();
        // The keys are picked so that each sort has its own result: by type B, A, C, by ID B, C,
        // A, by priority counting down (3, 2, 1) A, C, B.
        a = preset("Color", "3", "A", 1, 3, "S1", "2");
        // Focus cue 10 tells number order from text order: as numbers the cues run 1, 2, 10, which
        // is C, A, B, while as text 10 would come before 2.
        b = preset("Beam", "1", "B", 2, 1, "S2", "10");
        c = preset("Gobo", "2", "C", 3, 2, "S1", "1");
        refresh();
    }
    QString a, b, c;
};

// An item of the sort popup and the order of names it must lead to.
struct SortRow {
    const char* item;
    QStringList order;
};
void PrintTo(const SortRow& row, std::ostream* os) { *os << row.item; }

class PresetDocSortChoice : public PresetDocSortFilterRoads, public ::testing::WithParamInterface<SortRow> {};

TEST_P(PresetDocSortChoice, RenumbersTheStoredOrderAndUndoBringsBackTheOldNumbersAndSort)
{
    const SortRow& row = GetParam();
    // The popup has to start on Custom, because that is the sort undo must bring back at the end.
    ASSERT_EQ(view().popmPresetSort()->currentText(), "Custom");
    ASSERT_TRUE(choose(view().popmPresetSort(), QString::fromLatin1(row.item)));
    EXPECT_EQ(storedOrder(), row.order);
    EXPECT_EQ(listedNames(), row.order);
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Order by ") + row.item);
    // The button removes saved user orders, so it stays disabled for a built-in sort.
    EXPECT_FALSE(view().bevlRemoveUserOrder()->isEnabled());

    // A single undo has to restore three things: the stored numbers, the listing and the popup's
    // text.
    CommandHistory::UndoCommand();
    EXPECT_EQ(storedOrder(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(listedNames(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(view().popmPresetSort()->currentText(), "Custom");
}

// Priority counts down while "Reverse Priority" is off, as a new show has it.
INSTANTIATE_TEST_SUITE_P(SortPopup, PresetDocSortChoice,
                         ::testing::Values(SortRow{"Preset Type", {"B", "A", "C"}}, SortRow{"Preset ID", {"B", "C", "A"}},
                                           SortRow{"Focus Cue", {"C", "A", "B"}}, SortRow{"Priority", {"A", "C", "B"}}));

TEST_F(PresetDocSortFilterRoads, ReSortRunsTheChosenSortAgainOnTheChangedData)
{
    ASSERT_TRUE(choose(view().popmPresetSort(), "Preset ID"));
    ASSERT_EQ(storedOrder(), (QStringList{"B", "C", "A"}));
    // The sort by ID reads the numeric column, not the ID's text. B goes from 1 to 9 there while
    // its text stays "1", so the order becomes C (2), A (3), B (9).
    ASSERT_TRUE(
        show()->SQLExecute(QStringLiteral("UPDATE PresetData_PresetInfo SET PresetIDAsNumeric = 9 WHERE UUID = '%1'").arg(b)));
    QTest::mouseClick(view().bevlPresetResort(), Qt::LeftButton);
    EXPECT_EQ(storedOrder(), (QStringList{"C", "A", "B"}));
    EXPECT_EQ(listedNames(), (QStringList{"C", "A", "B"}));
}

// Drags a row of a list box onto another with the mouse, as a user reorders.
void dragRow(FwListBox& list, int64_t from, int64_t to)
{
    const int h = int(list.RowHeight());
    const QPoint start(40, int(from) * h + h / 2);
    const QPoint end(40, int(to) * h + h / 2);
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, start);
    // The move is built by hand so that it reports the left button as held down, which makes it a
    // drag. sendEvent() delivers it at once, before the release.
    QMouseEvent move(QEvent::MouseMove, QPointF(end), list.viewport()->mapToGlobal(QPointF(end)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &move);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, end);
}

TEST_F(PresetDocSortFilterRoads, CustomOpensTheManualOrderWhereDraggedRowsAreStoredOnOK)
{
    // B is marked unused and the sort by type then puts it on row 0, so the dialog's first row is
    // the grey one and the second is a used preset.
    ASSERT_TRUE(show()->SQLExecute(QStringLiteral("UPDATE PresetData_PresetInfo SET PresetUnused = 1 WHERE UUID = '%1'").arg(b)));
    ASSERT_TRUE(choose(view().popmPresetSort(), "Preset Type"));
    ASSERT_EQ(storedOrder(), (QStringList{"B", "A", "C"}));

    QStringList shown;
    // Holds the darkest grey value found in each of the first two rows, starting from white, 255.
    // The darkest pixel belongs to the text and so tells grey writing from black.
    int greyest[2] = {255, 255};
    // Registered before the choice below, which opens the dialog and does not return until it is
    // closed. The flag it returns shows afterwards whether the dialog came at all.
    auto came = WhenModal<dlogPresetManualSort>([&](dlogPresetManualSort& d) {
        FwListBox& list = *d.listPresets();
        for (int64_t r = 0; r < list.ListCount(); ++r)
            shown << list.Cell(r, 2);
        // The unused preset's row is written in grey, the others in black.
        const QImage picture = list.viewport()->grab().toImage();
        for (int r = 0; r < 2; ++r)
            for (int y = r * int(list.RowHeight()); y < (r + 1) * int(list.RowHeight()); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    greyest[r] = std::min(greyest[r], qGray(picture.pixel(x, y)));
        // Dragging the first row onto the third turns B, A, C into A, C, B, which OK then stores.
        dragRow(list, 0, 2);
        QTest::mouseClick(d.findChild<QPushButton*>("pushOK"), Qt::LeftButton);
    });
    ASSERT_TRUE(choose(view().popmPresetSort(), "Custom"));
    ASSERT_TRUE(*came);
    EXPECT_EQ(shown, (QStringList{"B", "A", "C"})) << "the dialog opens in the stored order";
    EXPECT_GE(greyest[0], 100) << "the unused preset's text is grey";
    EXPECT_LT(greyest[1], 60) << "a used preset's text is black";
    EXPECT_EQ(storedOrder(), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(listedNames(), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Custom Order");

    // Re-Sort with Custom opens the dialog again; Cancel changes nothing.
    auto again = WhenModal<dlogPresetManualSort>(
        [](dlogPresetManualSort& d) { QTest::mouseClick(d.findChild<QPushButton*>("pushCancel"), Qt::LeftButton); });
    // The popup already shows Custom, so the button is what brings the dialog up a second time.
    QTest::mouseClick(view().bevlPresetResort(), Qt::LeftButton);
    EXPECT_TRUE(*again);
    EXPECT_EQ(storedOrder(), (QStringList{"A", "C", "B"}));
}

TEST_F(PresetDocSortFilterRoads, SavingAUserSortStoresTheOrderAndSelectsItsName)
{
    // The sort by cue gives C, A, B, and this is the order that will be saved under a name.
    ASSERT_TRUE(choose(view().popmPresetSort(), "Focus Cue"));
    ASSERT_TRUE(view().bevlAddUserOrder()->isEnabled());

    // Cancel saves nothing and leaves the sort as it was.
    auto cancelled = WhenModal<dlogAddUserSort>([](dlogAddUserSort& d) {
        // A name is typed even though the dialog is cancelled, so that nothing being saved cannot
        // be put down to an empty name.
        QTest::keyClicks(d.findChild<QLineEdit*>("textName"), "Act 1");
        QTest::mouseClick(d.findChild<QPushButton*>("pushCancel"), Qt::LeftButton);
    });
    QTest::mouseClick(view().bevlAddUserOrder(), Qt::LeftButton);
    ASSERT_TRUE(*cancelled);
    auto none = show()->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM PresetOrder"));
    EXPECT_EQ(none->IdxField(1)->IntegerValue(), 0);
    EXPECT_EQ(view().popmPresetSort()->currentText(), "Focus Cue");

    auto saved = WhenModal<dlogAddUserSort>([](dlogAddUserSort& d) {
        QTest::keyClicks(d.findChild<QLineEdit*>("textName"), "Act 1");
        QTest::mouseClick(d.findChild<QPushButton*>("pushOK"), Qt::LeftButton);
    });
    QTest::mouseClick(view().bevlAddUserOrder(), Qt::LeftButton);
    ASSERT_TRUE(*saved);
    auto rs = show()->SQLSelect(QStringLiteral("SELECT Name, PresetList FROM PresetOrder"));
    ASSERT_TRUE(rs && !rs->AfterLastRow());
    EXPECT_EQ(rs->IdxField(1)->StringValue(), "Act 1");
    // The order is stored as UUIDs in sequence, each followed by a carriage return, the last one
    // too.
    EXPECT_EQ(rs->IdxField(2)->StringValue(), c + "\r" + a + "\r" + b + "\r");
    EXPECT_EQ(view().popmPresetSort()->currentText(), "Act 1");
    EXPECT_TRUE(view().bevlRemoveUserOrder()->isEnabled());
    EXPECT_EQ(storedOrder(), (QStringList{"C", "A", "B"})) << "saving renumbers nothing";

    // "-" asks, then deletes the order and goes back to Custom.
    prompts.answerDialog(Prompts::Button::Action);
    QTest::mouseClick(view().bevlRemoveUserOrder(), Qt::LeftButton);
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_EQ(prompts.shown().back().dialog.message, "Are you sure you want to delete the user order : Act 1 ?");
    auto gone = show()->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM PresetOrder"));
    EXPECT_EQ(gone->IdxField(1)->IntegerValue(), 0);
    EXPECT_EQ(view().popmPresetSort()->currentText(), "Custom");
    EXPECT_FALSE(view().bevlRemoveUserOrder()->isEnabled());
}

// A filter type, a row of the second box and the names that remain listed.
struct FilterRowCase {
    const char* type;
    const char* row;
    QStringList listed;
};
void PrintTo(const FilterRowCase& c, std::ostream* os) { *os << c.type << " " << c.row; }

class PresetDocFilterRow : public PresetDocSortFilterRoads, public ::testing::WithParamInterface<FilterRowCase> {};

TEST_P(PresetDocFilterRow, ChoosingARowOfTheFilterListNarrowsTheList)
{
    // "Tidy Focus" is the row for priority 2, which C alone has. No preset is focused here, so
    // "Not" keeps all three.
    const FilterRowCase& c = GetParam();
    // The type comes first, since the rows offered by the second box depend on it.
    ASSERT_TRUE(choose(view().popmPresetFilter(), QString::fromLatin1(c.type)));
    ASSERT_TRUE(choose(view().cmboPresetFilter(), QString::fromLatin1(c.row)));
    EXPECT_EQ(listedNames(), c.listed);
    EXPECT_EQ(storedOrder(), (QStringList{"A", "B", "C"})) << "filtering renumbers nothing";
}

// A priority row filters on its number, whatever its name; the other types on the row's text.
INSTANTIATE_TEST_SUITE_P(FilterCombo, PresetDocFilterRow,
                         ::testing::Values(FilterRowCase{"Preset Type", "Beam", {"B"}}, FilterRowCase{"Preset Name", "C", {"C"}},
                                           FilterRowCase{"Set", "S1", {"A", "C"}}, FilterRowCase{"Priority", "Tidy Focus", {"C"}},
                                           FilterRowCase{"Focussed", "Not", {"A", "B", "C"}}));

// Two steps taken on a show whose list query can no longer work, and whether the failure shows up
// in the log.
struct BrokenListCase {
    const char* name;
    // The user's steps once the show has lost a column the list reads: the filter type, then
    // the last choice, whose rebuild is the one watched.
    std::function<bool(cntPresetDocumentation&)> before;
    // Returns whether the choice could be made, so that the test stops if the step itself did not
    // work.
    std::function<bool(cntPresetDocumentation&)> last;
    bool logged; // a query with nothing bound is logged; a bound one is not
};
void PrintTo(const BrokenListCase& c, std::ostream* os) { *os << c.name; }

class PresetDocBrokenList : public PresetDocSortFilterRoads, public ::testing::WithParamInterface<BrokenListCase> {};

TEST_P(PresetDocBrokenList, AListQueryThatFailsListsNothingAndAPlainOneIsLogged)
{
    const BrokenListCase& c = GetParam();
    // Three presets are listed at first, so the empty list later on comes from the failing query.
    ASSERT_EQ(listedNames().size(), 3);
    // A show written by another version may lack a column the list reads.
    ASSERT_TRUE(show()->SQLExecute(
        QStringLiteral("ALTER TABLE PresetData_PresetInfo RENAME COLUMN Reconcilliation_PresetState TO Gone")));
    ASSERT_TRUE(c.before(view()));
    // The capture starts after the first step, so that an error logged by that step's own rebuild
    // is not counted for the last choice.
    DebugLog::Capture log;
    ASSERT_TRUE(c.last(view()));

    auto text = [&](const char* name) { return view().findChild<QLabel*>(name)->text(); };
    EXPECT_TRUE(listedNames().isEmpty());
    EXPECT_EQ(text("lablDisplayedPresetCount"), "No Presets to display.");
    EXPECT_EQ(text("lablFocussedPresetCount"), "-");
    EXPECT_EQ(text("textPresetName"), "-");
    EXPECT_TRUE(prompts.shown().isEmpty()) << "nothing is asked of the user";
    // Keeps just the lines in which the list's own query failed over the renamed column, so other
    // log output cannot affect the result.
    QStringList failed;
    for (const QString& line : log.lines())
        if (line.startsWith("ERROR SQLSelect : SELECT UUID, PresetType") && line.contains("Reconcilliation_PresetState"))
            failed << line;
    // Checks both ways: a line must be there if one is expected, and must be missing if not. The
    // whole log is printed on failure.
    EXPECT_EQ(failed.isEmpty(), !c.logged) << log.lines().join('\n').toStdString();
}

// The choice of Beam is passed as a bound value, so its failure is not logged; the other two cases
// bind nothing and are. The first case needs no filter, so its first step does nothing, and since
// clicking the box gives no result to pass on, it returns true itself.
INSTANTIATE_TEST_SUITE_P(
    FilterCombo, PresetDocBrokenList,
    ::testing::Values(
        BrokenListCase{"hide ignored, no filter", [](cntPresetDocumentation&) { return true; },
                       [](cntPresetDocumentation& v) {
                           PresetDocWindowTest::clickBox(v.findChild<QCheckBox*>("ckbxHideIgnored"));
                           return true;
                       },
                       true},
        BrokenListCase{"preset type Beam",
                       [](cntPresetDocumentation& v) { return PresetDocWindowTest::choose(v.popmPresetFilter(), "Preset Type"); },
                       [](cntPresetDocumentation& v) { return PresetDocWindowTest::choose(v.cmboPresetFilter(), "Beam"); },
                       false},
        BrokenListCase{"focussed Not",
                       [](cntPresetDocumentation& v) { return PresetDocWindowTest::choose(v.popmPresetFilter(), "Focussed"); },
                       [](cntPresetDocumentation& v) { return PresetDocWindowTest::choose(v.cmboPresetFilter(), "Not"); },
                       true}));

} // namespace
