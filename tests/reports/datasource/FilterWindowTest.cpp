/*
 * Tests that open the filter window on a small database, work its controls and compare the rows,
 * the conditions behind them and the answer given on OK or Cancel. Most fill the window through
 * Fill and then act on it; those that need the return value of Display or SetupJSON act inside a
 * modal runner, which must be installed before the call. The window edits copies, so several tests
 * hold on to the caller's conditions and check that they stay unchanged. The last group runs the
 * same window from the designer and follows the edit through undo.
 */
#include "FilterWindowFixture.h"

#include "../designer/DesignerFixture.h"
#include "reports/datasource/DataSourceDialogs.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "support/CaptionFit.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>

using namespace filtertest;

namespace {

// Gives the tests below a short suite name; all set-up and helpers come from the base class.
class FilterWindow : public FilterWindowTest {};

// A control's own position is relative to its parent, and some controls sit inside a group box.
// Mapping to the window gives one coordinate system for all of them.
QPoint InWindow(const QWidget* control) { return control->mapTo(control->window(), QPoint(0, 0)); }

} // namespace

// ---- layout ------------------------------------------------------------------------

TEST_F(FilterWindow, AFreshWindowShowsTheEditorInAddMode)
{
    // The window is never filled here, so these are the values set by construction alone. The
    // operator starts at the first entry, "=", whereas Reset later leaves it with no choice at
    // all.
    winDBFilter w;
    EXPECT_EQ(w.windowTitle(), "Data Filter Conditions");
    EXPECT_EQ(w.size(), QSize(600, 400));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(Items(w.pmOperator()),
              (QStringList{"=", "<>", "<", "<=", ">", ">=", "Starts With", "Contains", "Ends With", "Is Null", "Is Not Null"}));
    EXPECT_EQ(w.pmOperator()->currentIndex(), 0);
    EXPECT_EQ(Items(w.pmShow()), (QStringList{"All Report Table Fields", "Report Fields", "All Fields"}));
    EXPECT_EQ(w.pmShow()->currentIndex(), 0);
    EXPECT_EQ(w.pmTableField()->count(), 0);
    EXPECT_TRUE(w.rbAndOr(0)->isChecked());
    EXPECT_FALSE(w.rbAndOr(1)->isChecked());
    EXPECT_EQ(w.rbAndOr(1)->text(), "Or");
    EXPECT_TRUE(w.txtWhereValue()->text().isEmpty());
    EXPECT_TRUE(w.txtWhereValue()->isEnabled());
    EXPECT_EQ(w.pbWhereAddSave()->text(), "Add");
    // The object name is added to the failure text because the loop would otherwise not tell which
    // button was enabled.
    for (QPushButton* button : {w.pbWhereAddSave(), w.pbWhereDelete(), w.btnClearGroupings(), w.btnGroup(), w.btnUngroup()})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_TRUE(w.pbWhereReset()->isEnabled());
    EXPECT_EQ(w.Label3()->text(), "Value:");
    EXPECT_EQ(w.Label5()->text(), "Logic:");
    EXPECT_TRUE(w.Label1()->font().bold());
    EXPECT_TRUE(w.GroupBox1()->font().bold());
    EXPECT_FALSE(w.txtWhereValue()->font().bold());
    EXPECT_FALSE(w.pbWhereReset()->font().bold());
    EXPECT_EQ(w.ccOKCancel1()->pbLeft()->text(), "OK");
    EXPECT_EQ(w.ccOKCancel1()->pbRight()->text(), "Cancel");
    EXPECT_EQ(w.lstWhere()->ListCount(), 0);
    EXPECT_EQ(w.lstWhere()->ColumnCount(), 3);
    EXPECT_EQ(w.lstWhere()->Heading(0), "Dynamic");
    EXPECT_EQ(w.lstWhere()->Heading(1), "Dynamic Edit");
    EXPECT_EQ(w.lstWhere()->Heading(2), "Condition");
    EXPECT_EQ(w.lstWhere()->ColumnWidths(), "10%, 15%, *");
    EXPECT_EQ(w.lstWhere()->ColumnType(0), FwListBox::TypeCheckbox);
    EXPECT_EQ(w.lstWhere()->SelectionType(), 1);
    EXPECT_TRUE(w.lstWhere()->HasBorder());
    EXPECT_FALSE(w.lstWhere()->ColumnsResizable());
    // A header press never sorts.
    for (int64_t column = 0; column < 3; ++column)
        EXPECT_TRUE(w.lstWhere_HeaderPressed(column));
    EXPECT_FALSE(w.lstWhere()->HeadingSorts());
    EXPECT_TRUE(CaptionsFit(&w));
}

TEST_F(FilterWindow, TheControlsFollowTheirLocksDownToTheMinimumSize)
{
    winDBFilter w;
    // Qt holds back resize events for a hidden widget, so the window has to be shown before the
    // positions can follow a new size.
    w.show();
    EXPECT_EQ(InWindow(w.btnGroup()), QPoint(368, 307));
    EXPECT_EQ(InWindow(w.btnUngroup()), QPoint(480, 308));
    EXPECT_EQ(w.ccOKCancel1()->geometry(), QRect(408, 355, 172, 27));
    EXPECT_EQ(InWindow(w.pmTableField()), QPoint(104, 69));
    EXPECT_EQ(InWindow(w.txtWhereValue()), QPoint(281, 103));
    // The window shrinks by 100 across and 34 down. A control locked to the right and bottom moves
    // by exactly that: btnGroup goes from (368, 307) to (268, 273), and the OK/Cancel pair from
    // (408, 355) to (308, 321).
    w.resize(500, 366);
    EXPECT_EQ(InWindow(w.btnGroup()), QPoint(268, 273));
    EXPECT_EQ(InWindow(w.btnUngroup()), QPoint(380, 274));
    EXPECT_EQ(InWindow(w.pbWhereAddSave()), QPoint(395, 135));
    EXPECT_EQ(InWindow(w.pbWhereReset()), QPoint(313, 135));
    EXPECT_EQ(w.ccOKCancel1()->pos(), QPoint(308, 321));
    EXPECT_EQ(InWindow(w.pbWhereDelete()), QPoint(20, 273));
    EXPECT_EQ(InWindow(w.btnClearGroupings()), QPoint(20, 326));
    EXPECT_EQ(w.GroupBox1()->geometry(), QRect(20, 12, 460, 163));
    EXPECT_EQ(w.pmShow()->width(), 361);
    EXPECT_EQ(w.pmTableField()->width(), 361);
    EXPECT_EQ(w.txtWhereValue()->width(), 184);
    EXPECT_EQ(w.lstWhere()->geometry(), QRect(20, 187, 460, 82));
    EXPECT_EQ(InWindow(w.pmOperator()), QPoint(104, 102));
    // A request below the minimum is clamped, not refused: 300 by 200 ends at 500 by 366, the size
    // just tested.
    w.resize(300, 200);
    EXPECT_EQ(w.size(), QSize(500, 366));
}

// ---- display texts -------------------------------------------------------------------

namespace {

// One row of the table below: a condition, whether its And/Or word is to be shown, and the exact
// text expected.
struct DisplayCase {
    const char* name;
    std::shared_ptr<QueryCondition> condition;
    bool showAndOr;
    QString expected;
};

// GoogleTest finds this through the argument's namespace and prints the case name in a failure,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class DisplayText : public ::testing::TestWithParam<DisplayCase> {};

} // namespace

TEST_P(DisplayText, ShowsTheRuntimeMarkTheAndOrWordAndTheWhereClause)
{
    winDBFilter w;
    // The window has no rows here, so the text depends only on the condition and the flag passed
    // in. The caller decides whether the word appears; the condition does not know its own
    // position.
    EXPECT_EQ(w.GenerateConditionStringForDisplay(*GetParam().condition, GetParam().showAndOr), GetParam().expected);
}

// The parts come in a fixed order: runtime mark, word, opening brackets, clause, closing brackets.
// RuntimeClosesTwo has no leading and two trailing brackets, so it gives the mark, "AND ", the
// clause and "))". A runtime condition shows ^1 in place of its value, still in quotes because the
// type is text. An empty word keeps its space, which is why one case starts with a blank and
// another has two after the mark.
INSTANTIATE_TEST_SUITE_P(
    Conditions, DisplayText,
    ::testing::Values(
        DisplayCase{"FirstRow", Cond("Orders.Status", "=", "Open"), false, "Orders.Status = 'Open'"},
        DisplayCase{"LaterRowOpensABracket", Cond("Orders.Status", "=", "Open", "AND", 1), true, "AND (Orders.Status = 'Open'"},
        DisplayCase{"RuntimeClosesTwo", Cond("Orders.Status", "=", "Open", "AND", 0, 2, true), true,
                    "Runtime Decision: AND Orders.Status = '^1'))"},
        DisplayCase{"RuntimeFirstRow", Cond("Orders.Status", "=", "Open", "OR", 0, 0, true), false,
                    "Runtime Decision: Orders.Status = '^1'"},
        DisplayCase{"RuntimeNullTestHasNoValue", Cond("Orders.Status", "Is Null", "", "AND", 0, 0, true), true,
                    "Runtime Decision: AND Orders.Status Is Null"},
        DisplayCase{"EmptyWordStillTakesItsPlace", Cond("Orders.Status", "=", "Open", ""), true, " Orders.Status = 'Open'"},
        DisplayCase{"EmptyWordAfterTheRuntimeMark", Cond("Orders.Status", "=", "Open", "", 0, 0, true), true,
                    "Runtime Decision:  Orders.Status = '^1'"}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

// ---- opening and result ----------------------------------------------------------------

TEST_F(FilterWindow, DisplayListsCopiesOfTheConditionsInOrder)
{
    // The three conditions differ on purpose: the first hides its word because nothing precedes
    // it, the second is a runtime one, and the third carries a closing bracket.
    const QueryConditionList given{Cond("Orders.Status", "=", "Open", "AND"), Cond("Orders.Total", ">", "5", "OR", 0, 0, true),
                                   Cond("Orders.Status", "<>", "Void", "AND", 0, 1)};
    // The list is const but the conditions it points to are not. The numeric type has to be set
    // before the window is filled, and it is why the second row reads "> ^1" without quotes.
    given[1]->Type = "sqlite|Double";
    const QStringList before = StoredAll(given);
    winDBFilter w;
    Fill(w, given);
    EXPECT_EQ(Rows(w),
              (QStringList{"Orders.Status = 'Open'", "Runtime Decision: OR Orders.Total > ^1", "AND Orders.Status <> 'Void')"}));
    for (int64_t row = 0; row < 3; ++row) {
        // Different pointers with equal JSON prove a copy: edits in the window cannot reach the
        // caller's objects.
        EXPECT_NE(w.ConditionAt(row), given[size_t(row)]);
        EXPECT_EQ(Stored(*w.ConditionAt(row)), before[row]);
        EXPECT_EQ(w.lstWhere()->CellCheck(row, 0), row == 1);
        EXPECT_EQ(w.lstWhere()->Cell(row, 1), " ");
    }
    // The single closing bracket of the third condition is enough to enable this button. Grouping
    // stays disabled while no row is selected.
    EXPECT_TRUE(w.btnClearGroupings()->isEnabled());
    EXPECT_FALSE(w.btnGroup()->isEnabled());
    EXPECT_TRUE(SelectedRows(w).isEmpty());
    EXPECT_EQ(w.pbWhereAddSave()->text(), "Add");

    // OK without a change: the copies, in row order, equal to what was given.
    w.ccOKCancel1()->pbLeft()->click();
    ASSERT_TRUE(w.aroResult);
    ASSERT_EQ(w.aroResult->size(), 3u);
    // The answer holds the window's own condition objects, not a second set of copies, so a change
    // to one after OK shows in the other.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(w.aroResult->at(i), w.ConditionAt(int64_t(i)));
    EXPECT_EQ(StoredAll(*w.aroResult), before);
    ASSERT_TRUE(w.ResultJSON && w.ResultJSON->isArray());
    const QJsonArray stored = w.ResultJSON->toArray();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[2].toObject(), given[2]->SerializeJSON().toJsonObject());
}

TEST_F(FilterWindow, UnbracketedConditionsLeaveClearAllGroupingsDisabled)
{
    // Both conditions have zero brackets on either side, so there is no grouping to clear.
    winDBFilter w;
    Fill(w, {Cond("Orders.Status", "=", "Open"), Cond("Orders.Status", "=", "Shut")});
    EXPECT_FALSE(w.btnClearGroupings()->isEnabled());
}

TEST_F(FilterWindow, OkWithAnEmptyListAnswersAnEmptyArrayStoredAsAnEmptyObject)
{
    winDBFilter w;
    Fill(w, {});
    EXPECT_EQ(w.lstWhere()->ListCount(), 0);
    // The JSON result stays unset until OK, which lets a caller tell "no answer yet" from "an
    // empty filter".
    EXPECT_FALSE(w.ResultJSON);
    w.ccOKCancel1()->pbLeft()->click();
    ASSERT_TRUE(w.aroResult);
    EXPECT_TRUE(w.aroResult->empty());
    // The stored form changes its kind with the content: an array when there are conditions, an
    // empty object when there are none. Code that reads it has to check the kind before
    // converting.
    ASSERT_TRUE(w.ResultJSON && w.ResultJSON->isObject());
    EXPECT_EQ(QJsonDocument(w.ResultJSON->toObject()).toJson(QJsonDocument::Compact), "{}");
}

TEST_F(FilterWindow, CancelAfterAnyEditAnswersNoneAndLeavesTheCallersConditions)
{
    const QueryConditionList given{Cond("Orders.Status", "=", "Open"), Cond("Orders.Status", "=", "Shut"),
                                   Cond("Orders.Status", "=", "Held")};
    const QStringList before = StoredAll(given);
    // Starts with a value so that finding it empty at the end proves Display returned none.
    std::optional<QueryConditionList> answer = QueryConditionList{};
    // The steps cover each kind of edit in turn: update, group, the runtime switch, add and
    // delete. They run inside Display, because its return value is what is being tested.
    winDBFilter::SetModalRunner([&](winDBFilter& w) {
        Select(w, {0});
        w.txtWhereValue()->setText("Closed");
        w.pbWhereAddSave()->click();
        Select(w, {1, 2});
        w.btnGroup()->click();
        w.lstWhere()->CellCheck(2, 0, true);
        w.lstWhere_CellAction(2, 0);
        // With no row selected the button adds instead of updating, so the next click appends a
        // fourth row.
        Select(w, {});
        w.pbWhereAddSave()->click();
        Select(w, {1});
        w.pbWhereDelete()->click();
        // Three rows, one added and one deleted, make three again. Had the Add click alone been
        // ignored, the count would be two.
        EXPECT_EQ(Rows(w).size(), 3);
        w.ccOKCancel1()->pbRight()->click();
    });
    winDBFilter w;
    answer = w.Display(mWrapper, given, {"Orders.Status"});
    EXPECT_FALSE(answer);
    EXPECT_FALSE(w.ResultJSON);
    EXPECT_EQ(StoredAll(given), before);
    // Escape ends the window the same way.
    winDBFilter::SetModalRunner([](winDBFilter& window) { window.reject(); });
    winDBFilter again;
    EXPECT_FALSE(again.Display(mWrapper, given, {}));
}

TEST_F(FilterWindow, SetupJsonShowsPlainTextsAndAnswersTheStoredForm)
{
    // SetupJSON shows its rows differently from Display. The first row keeps its word, giving "AND
    // (Orders.Status = 'Open'", and a runtime condition is reduced to the one word "Runtime".
    const QueryConditionList given{Cond("Orders.Status", "=", "Open", "AND", 1, 0),
                                   Cond("Orders.Status", "=", "Shut", "OR", 0, 1, true)};
    QStringList rows;
    // Starts as true so that a false at the end can only have been set inside the modal run.
    bool clearEnabled = true;
    winDBFilter::SetModalRunner([&](winDBFilter& w) {
        // The rows are recorded before OK is clicked, while the window is still in its modal run.
        rows = Rows(w);
        clearEnabled = w.btnClearGroupings()->isEnabled();
        EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
        w.ccOKCancel1()->pbLeft()->click();
    });
    winDBFilter w;
    w.winParent = nullptr;
    const auto stored = w.SetupJSON(mWrapper, given, {});
    EXPECT_EQ(rows, (QStringList{"AND (Orders.Status = 'Open'", "Runtime"}));
    // Clearing is disabled although both conditions carry a bracket, where Display would have
    // enabled it for the same input.
    EXPECT_FALSE(clearEnabled);
    ASSERT_TRUE(stored && stored->isArray());
    ASSERT_EQ(stored->toArray().size(), 2);
    // The short "Runtime" text is for display only: the stored form still has the field, the
    // value, the word and the brackets.
    EXPECT_EQ(stored->toArray()[1].toObject(), given[1]->SerializeJSON().toJsonObject());

    winDBFilter::SetModalRunner([](winDBFilter& window) { window.ccOKCancel1()->pbRight()->click(); });
    winDBFilter cancelled;
    // Cancel answers no value, while OK on an empty list answers an empty object. A caller must
    // keep the two apart, since the second one means that the filter was emptied.
    EXPECT_FALSE(cancelled.SetupJSON(mWrapper, given, {}));
    winDBFilter::SetModalRunner([](winDBFilter& window) { window.ccOKCancel1()->pbLeft()->click(); });
    winDBFilter empty;
    const auto none = empty.SetupJSON(mWrapper, {}, {});
    ASSERT_TRUE(none);
    EXPECT_EQ(QJsonDocument(none->toObject()).toJson(QJsonDocument::Compact), "{}");
}

TEST_F(FilterWindow, TheFieldSourceDecidesWhichFieldsTheChooserLists)
{
    winDBFilter w;
    Fill(w, {}, {"Orders.Total", "Orders.Date"});
    // The expected names are read from the loaded schema, so the test does not depend on the order
    // in which the schema lists them. The counts below guard against an empty schema: four columns
    // in Orders plus two in Customers make six.
    QStringList orders, all;
    for (const auto& table : mWrapper->ListTablesAndViews())
        for (const auto& field : table->ListFields()) {
            all << field->GetFullName();
            if (table->Name == "Orders")
                orders << field->GetFullName();
        }
    ASSERT_EQ(orders.size(), 4);
    ASSERT_EQ(all.size(), 6);
    // Built by walking the schema names, so the chooser is expected to follow schema order and not
    // the order in which the report's fields were passed.
    QStringList reportOnly;
    for (const QString& name : orders)
        if (name == "Orders.Total" || name == "Orders.Date")
            reportOnly << name;

    // The first source lists every field of the tables the report uses. Both report fields belong
    // to Orders, so all four of its columns appear and none from Customers.
    EXPECT_EQ(Items(w.pmTableField()), orders);
    EXPECT_EQ(w.pmTableField()->currentIndex(), -1);
    ChooseField(w, "Orders.Total");
    EXPECT_EQ(w.pmTableField()->currentText(), "Orders.Total");
    w.pmShow()->setCurrentIndex(1);
    EXPECT_EQ(Items(w.pmTableField()), reportOnly);
    // The same field is still listed, yet nothing stays chosen.
    EXPECT_EQ(w.pmTableField()->currentIndex(), -1);
    w.pmShow()->setCurrentIndex(2);
    EXPECT_EQ(Items(w.pmTableField()), all);
}

TEST_F(FilterWindow, FieldsAreChosenThroughTheSchemaMenuNeverTheChoosersOwnList)
{
    winDBFilter w;
    Fill(w, {}, {"Orders.Status"});
    w.show();
    // Customers is not among the report's tables, so its fields can only be offered once the
    // source is "All Fields".
    w.pmShow()->setCurrentIndex(2);
    MenuItem::Ptr offered;
    MenuItem::SetPopupHandler([&](const MenuItem::Ptr& root) {
        offered = root;
        return root->FindItem("Customers.City");
    });
    w.pmTableField()->showPopup();
    MenuItem::SetPopupHandler({});
    // Stops the test if the handler never ran, because the following lines dereference the menu.
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered, w.mnuAllSchema);
    EXPECT_EQ(offered->Text, "Fields");
    EXPECT_TRUE(offered->Item(0)->IsSeparator());
    EXPECT_EQ(w.pmTableField()->currentText(), "Customers.City");
    EXPECT_FALSE(w.pmTableField()->view()->isVisible());

    // Dismissing the menu, or choosing a table, leaves the choice as it was.
    ChooseField(w, "");
    EXPECT_EQ(w.pmTableField()->currentText(), "Customers.City");
    // Item 0 is the separator, so item 1 is the first table. It is not a field, so picking it must
    // have no effect.
    MenuItem::SetPopupHandler([](const MenuItem::Ptr& root) { return root->Item(1); });
    w.pmTableField()->showPopup();
    EXPECT_EQ(w.pmTableField()->currentText(), "Customers.City");

    // On "Report Fields" the menu holds only the report's own fields.
    w.pmShow()->setCurrentIndex(1);
    MenuItem::SetPopupHandler([&](const MenuItem::Ptr& root) {
        offered = root;
        return nullptr;
    });
    w.pmTableField()->showPopup();
    EXPECT_EQ(offered, w.mnuReportFieldsOnly);
    // A separator and one table make two items, and that table holds only the single field passed
    // to Fill.
    ASSERT_EQ(offered->Count(), 2);
    EXPECT_EQ(offered->Item(1)->Count(), 1);
}

TEST_F(FilterWindow, TheWheelAndTheListsKeysLeaveTheFieldUnchosen)
{
    winDBFilter w;
    Fill(w, {});
    w.show();
    w.pmShow()->setCurrentIndex(2);
    // With an empty list the wheel and the keys would have nothing to move to, and the checks
    // below would pass without proving anything.
    ASSERT_GT(w.pmTableField()->count(), 1);
    // Counts how often the schema menu is asked for. The handler answers null each time, so the
    // menu itself can never choose a field.
    int menus = 0;
    MenuItem::SetPopupHandler([&](const MenuItem::Ptr&) {
        ++menus;
        return nullptr;
    });
    w.pmTableField()->setFocus();
    const QPoint middle = w.pmTableField()->rect().center();
    // One notch in each direction. From index -1 an ordinary combo box would step onto an entry
    // and so choose a field nobody picked.
    for (const int delta : {-120, 120}) {
        QWheelEvent wheel(middle, w.pmTableField()->mapToGlobal(middle), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.pmTableField(), &wheel);
        EXPECT_EQ(w.pmTableField()->currentIndex(), -1) << "wheel " << delta;
    }
    // Besides the movement keys, C and O are the first letters of Customers and Orders, which a
    // combo box would normally use to jump to a matching entry.
    for (const Qt::Key key :
         {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home, Qt::Key_C, Qt::Key_O}) {
        QTest::keyClick(w.pmTableField(), key);
        EXPECT_EQ(w.pmTableField()->currentIndex(), -1) << QKeySequence(key).toString().toStdString();
    }
    EXPECT_EQ(menus, 0);
    EXPECT_FALSE(w.pbWhereAddSave()->isEnabled());
    // The keys that open a list open the schema menu instead.
    QTest::keyClick(w.pmTableField(), Qt::Key_Space);
    QTest::keyClick(w.pmTableField(), Qt::Key_Down, Qt::AltModifier);
    // Space and Alt+Down each open the menu once. Plain Down is among the keys above that do not.
    EXPECT_EQ(menus, 2);
    MenuItem::SetPopupHandler({});
}

TEST_F(FilterWindow, ApplyConditionsWritesTheEditorIntoTheCondition)
{
    // ApplyConditions is called directly, so the test sees what it writes without the list
    // handling done by the Add button.
    winDBFilter w;
    Fill(w, {});
    w.pmShow()->setCurrentIndex(2);
    ChooseField(w, "Orders.Status");
    ChooseOperator(w, "Starts With");
    w.txtWhereValue()->setText("?");

    // An empty list leaves the word as it was.
    const auto fresh = w.ApplyConditions(nullptr);
    // Null asks for a new condition, and only then does a "?" value set the runtime flag.
    EXPECT_TRUE(fresh->bIsRuntime);
    EXPECT_EQ(fresh->Value, "?");
    EXPECT_EQ(fresh->Field, "Orders.Status");
    EXPECT_EQ(fresh->Operator, "Starts With");
    EXPECT_EQ(fresh->Type, "sqlite|String");
    EXPECT_EQ(fresh->AndOr, "");
    // The new condition is only returned; putting it into the list is left to the caller.
    EXPECT_EQ(w.lstWhere()->ListCount(), 0);

    // Given a condition, its run-time flag, brackets and settings stay.
    Fill(w, {Cond("Orders.Total", "=", "1", "AND", 2, 1)});
    auto given = Cond("Customers.Name", "=", "x", "", 3, 4);
    given->sUserLabel = "Which?";
    w.rbAndOr(1)->setChecked(true);
    ChooseField(w, "Orders.Status");
    const auto same = w.ApplyConditions(given);
    EXPECT_EQ(same, given);
    // The value is "?" again, but an existing condition keeps the flag it came with.
    EXPECT_FALSE(given->bIsRuntime);
    EXPECT_EQ(given->Value, "?");
    EXPECT_EQ(given->AndOr, "OR");
    EXPECT_EQ(given->Leading, 3);
    EXPECT_EQ(given->Trailing, 4);
    EXPECT_EQ(given->sUserLabel, "Which?");

    // A field name with a second dot is looked up by its first two parts
    // (Orders has a field Unit); a field the table lacks leaves the type.
    given->Type = "kept";
    w.pmTableField()->addItem("Orders.Unit.Price");
    // The added entry is the last one, so its index is the count less one.
    w.pmTableField()->setCurrentIndex(w.pmTableField()->count() - 1);
    // "Orders.Unit.Price" is looked up as Orders.Unit, a text column, so the type becomes
    // "sqlite|String". "Orders.Price" further down matches no column, so the marker stays.
    w.ApplyConditions(given);
    EXPECT_EQ(given->Field, "Orders.Unit.Price");
    EXPECT_EQ(given->Type, "sqlite|String");
    given->Type = "kept";
    w.pmTableField()->addItem("Orders.Price");
    w.pmTableField()->setCurrentIndex(w.pmTableField()->count() - 1);
    w.ApplyConditions(given);
    EXPECT_EQ(given->Type, "kept");
}

// ---- editing ---------------------------------------------------------------------------

TEST_F(FilterWindow, TheNullTestsNeedNoValue)
{
    winDBFilter w;
    Fill(w, {});
    // Text is entered first so that the clearing by the null test can be seen.
    w.txtWhereValue()->setText("Open");
    ChooseOperator(w, "Is Null");
    EXPECT_TRUE(w.txtWhereValue()->text().isEmpty());
    EXPECT_FALSE(w.txtWhereValue()->isEnabled());
    // No field is chosen yet, and that alone keeps Add disabled. Choosing one below enables it
    // without any value.
    EXPECT_FALSE(w.pbWhereAddSave()->isEnabled());
    ChooseField(w, "Orders.Status");
    EXPECT_TRUE(w.pbWhereAddSave()->isEnabled());
    w.pbWhereAddSave()->click();
    EXPECT_EQ(Rows(w), QStringList{"Orders.Status Is Null"});
    // The first row shows no word, yet the stored condition has one. ApplyConditions leaves the
    // word blank for an empty list, so adding the row fills it in.
    EXPECT_EQ(w.ConditionAt(0)->AndOr, "AND");

    // Another operator brings the value back, empty, and Add waits for one.
    ChooseOperator(w, "=");
    EXPECT_TRUE(w.txtWhereValue()->isEnabled());
    EXPECT_FALSE(w.pbWhereAddSave()->isEnabled());
    // Two blanks count as a value: the text is tested for being empty and is not trimmed, so a
    // filter on blanks stays possible.
    w.txtWhereValue()->setText("  ");
    EXPECT_TRUE(w.pbWhereAddSave()->isEnabled());
}

TEST_F(FilterWindow, AddingAQuestionMarkMakesARuntimeConditionUpdatingDoesNot)
{
    winDBFilter w;
    // The existing row gives the added condition something to follow, so its "OR" is both stored
    // and shown.
    Fill(w, {Cond("Orders.Status", "=", "Open")});
    ChooseField(w, "Orders.Status");
    ChooseOperator(w, "=");
    w.txtWhereValue()->setText("?");
    w.rbAndOr(1)->setChecked(true);
    w.pbWhereAddSave()->click();
    ASSERT_EQ(w.lstWhere()->ListCount(), 2);
    EXPECT_TRUE(w.lstWhere()->CellCheck(1, 0));
    EXPECT_TRUE(w.ConditionAt(1)->bIsRuntime);
    EXPECT_EQ(Rows(w)[1], "Runtime Decision: OR Orders.Status = '^1'");
    // Add mode stays with the editor as it was: Add again appends an equal condition.
    EXPECT_TRUE(SelectedRows(w).isEmpty());
    EXPECT_EQ(w.pbWhereAddSave()->text(), "Add");
    EXPECT_EQ(w.txtWhereValue()->text(), "?");
    w.pbWhereAddSave()->click();
    ASSERT_EQ(w.lstWhere()->ListCount(), 3);
    // The stored forms are compared, not the pointers: each Add makes a condition of its own, with
    // the same content.
    EXPECT_EQ(Stored(*w.ConditionAt(2)), Stored(*w.ConditionAt(1)));

    // Updating takes "?" as plain text. The runtime flag of an existing row is changed through its
    // box in the first column, not through its value.
    Select(w, {0});
    w.txtWhereValue()->setText("?");
    w.pbWhereAddSave()->click();
    EXPECT_FALSE(w.ConditionAt(0)->bIsRuntime);
    EXPECT_FALSE(w.lstWhere()->CellCheck(0, 0));
    EXPECT_EQ(w.ConditionAt(0)->Value, "?");
}

TEST_F(FilterWindow, SelectingARowLoadsItAndUpdateRewritesItInPlace)
{
    // The word is in lower case on purpose: loading the row must still check the "Or" button.
    auto bracketed = Cond("Orders.Total", "<", "9", "or", 1, 2, true);
    bracketed->Type = "sqlite|Double";
    bracketed->sUserLabel = "Below?";
    winDBFilter w;
    Fill(w, {Cond("Orders.Status", "=", "Open"), bracketed}, {"Orders.Total"});
    Select(w, {1});
    EXPECT_EQ(w.pbWhereAddSave()->text(), "Update");
    EXPECT_TRUE(w.pbWhereDelete()->isEnabled());
    EXPECT_TRUE(w.rbAndOr(1)->isChecked());
    EXPECT_EQ(w.pmTableField()->currentText(), "Orders.Total");
    EXPECT_EQ(w.pmOperator()->currentText(), "<");
    EXPECT_EQ(w.txtWhereValue()->text(), "9");
    EXPECT_TRUE(w.pbWhereAddSave()->isEnabled());

    // Keeps the object from before the update, so the comparison after the click can show that the
    // row was rewritten in place and not replaced.
    const auto object = w.ConditionAt(1);
    ChooseOperator(w, ">=");
    w.txtWhereValue()->setText("12");
    w.rbAndOr(0)->setChecked(true);
    w.pbWhereAddSave()->click();
    EXPECT_EQ(w.ConditionAt(1), object);
    EXPECT_EQ(object->Operator, ">=");
    EXPECT_EQ(object->Value, "12");
    EXPECT_EQ(object->AndOr, "AND");
    // The editor has no controls for brackets, the runtime flag or the label, so Update must carry
    // them over from the condition.
    EXPECT_EQ(object->Leading, 1);
    EXPECT_EQ(object->Trailing, 2);
    EXPECT_TRUE(object->bIsRuntime);
    EXPECT_EQ(object->sUserLabel, "Below?");
    // Traced: runtime mark, "AND ", one opening bracket, the numeric value as an unquoted ^1, then
    // two closing brackets.
    EXPECT_EQ(Rows(w)[1], "Runtime Decision: AND (Orders.Total >= ^1))");
    // Update keeps the selection, so a second click would change the same row again. Add, by
    // contrast, leaves no row selected.
    EXPECT_EQ(SelectedRows(w), QList<int64_t>{1});
    EXPECT_EQ(w.pbWhereAddSave()->text(), "Update");

    // Reset: Add mode with an empty editor.
    w.pbWhereReset()->click();
    EXPECT_TRUE(SelectedRows(w).isEmpty());
    EXPECT_EQ(w.pbWhereAddSave()->text(), "Add");
    EXPECT_FALSE(w.pbWhereAddSave()->isEnabled());
    EXPECT_FALSE(w.pbWhereDelete()->isEnabled());
    EXPECT_TRUE(w.rbAndOr(0)->isChecked());
    EXPECT_EQ(w.pmTableField()->currentIndex(), -1);
    // After Reset even the operator is unset, so a user has to choose a field and an operator
    // again before adding.
    EXPECT_EQ(w.pmOperator()->currentIndex(), -1);
    EXPECT_TRUE(w.txtWhereValue()->text().isEmpty());
    EXPECT_TRUE(w.txtWhereValue()->isEnabled());
}

TEST_F(FilterWindow, ALoadedFieldOutsideTheSourceIsLookedUpInAllFieldsAndAnUnknownOneIsNeverOverwritten)
{
    winDBFilter w;
    // The three fields are one inside the report's source, one found only in the whole schema, and
    // one that is in no table.
    Fill(w, {Cond("Orders.Status", "=", "Open"), Cond("Customers.City", "<>", "Oslo"), Cond("Gone.Field", "=", "x")},
         {"Orders.Status"});
    // The switch to "All Fields" checked below would mean nothing if the window had started there.
    ASSERT_NE(w.pmShow()->currentIndex(), 2);
    Select(w, {0});
    EXPECT_EQ(w.pmTableField()->currentText(), "Orders.Status");

    // A field outside the chosen source: the source switches to "All Fields",
    // and Update keeps the condition's own field.
    Select(w, {1});
    EXPECT_EQ(w.pmShow()->currentText(), "All Fields");
    EXPECT_EQ(w.pmTableField()->currentText(), "Customers.City");
    EXPECT_EQ(w.txtWhereValue()->text(), "Oslo");
    // A click on a disabled button does nothing, and the field check after it would then pass
    // without an update having run.
    ASSERT_TRUE(w.pbWhereAddSave()->isEnabled());
    w.pbWhereAddSave()->click();
    EXPECT_EQ(w.ConditionAt(1)->Field, "Customers.City");

    // A field the schema does not hold gets no row, and Update waits for one,
    // so the shown field is never written into the condition.
    Select(w, {2});
    // The previous row's field must not stay in the chooser, or Update would write Customers.City
    // over Gone.Field. Having no choice is what disables the button.
    EXPECT_EQ(w.pmTableField()->currentIndex(), -1);
    EXPECT_EQ(w.txtWhereValue()->text(), "x");
    EXPECT_FALSE(w.pbWhereAddSave()->isEnabled());
    EXPECT_EQ(w.ConditionAt(2)->Field, "Gone.Field");
    // Loading a known field after the unknown one has to bring back both the choice and the
    // button.
    Select(w, {0});
    EXPECT_EQ(w.pmTableField()->currentText(), "Orders.Status");
    EXPECT_TRUE(w.pbWhereAddSave()->isEnabled());
}

TEST_F(FilterWindow, AnOperatorThePopupLacksStaysTheConditionsOwnUntilTheUserPicksAnother)
{
    winDBFilter w;
    Fill(w, {Cond("Orders.Status", "<>", "Open"), Cond("Orders.Status", "IN", "('A','B')")});
    Select(w, {0});
    EXPECT_EQ(w.pmOperator()->currentText(), "<>");
    // The operator of the row chosen before must not be written over "IN".
    Select(w, {1});
    EXPECT_EQ(w.pmOperator()->currentIndex(), -1);
    // With no entry chosen, the placeholder shows the condition's own operator, and Update then
    // leaves that operator in place.
    EXPECT_EQ(w.pmOperator()->placeholderText(), "IN");
    EXPECT_EQ(w.txtWhereValue()->text(), "('A','B')");
    w.pbWhereAddSave()->click();
    EXPECT_EQ(w.ConditionAt(1)->Operator, "IN");
    // A pick of the user's own replaces it.
    Select(w, {1});
    w.pmOperator()->setCurrentIndex(w.pmOperator()->findText("="));
    // Picking an entry clears the placeholder, so from here the popup's text is what Update
    // writes.
    EXPECT_TRUE(w.pmOperator()->placeholderText().isEmpty());
    w.pbWhereAddSave()->click();
    EXPECT_EQ(w.ConditionAt(1)->Operator, "=");
}

TEST_F(FilterWindow, DeleteRemovesTheLowestSelectedRowAndClearsTheEditor)
{
    winDBFilter w;
    Fill(w, {Cond("Orders.Status", "=", "A", "AND", 1, 0), Cond("Orders.Status", "=", "B", "AND", 0, 1),
             Cond("Orders.Status", "=", "C", "OR")});
    // Two rows are selected but one click removes only row 0, leaving B and C. Deleting several
    // rows takes a new selection and click for each.
    Select(w, {0, 2});
    w.pbWhereDelete()->click();
    ASSERT_EQ(w.lstWhere()->ListCount(), 2);
    EXPECT_EQ(w.ConditionAt(0)->Value, "B");
    EXPECT_EQ(w.ConditionAt(1)->Value, "C");
    // No confirmation, no rebalancing: row B keeps its closing bracket.
    EXPECT_TRUE(mPrompts.shown().isEmpty());
    EXPECT_EQ(w.ConditionAt(0)->Trailing, 1);
    EXPECT_EQ(w.ConditionAt(0)->AndOr, "AND");
    EXPECT_TRUE(SelectedRows(w).isEmpty());
    EXPECT_FALSE(w.pbWhereDelete()->isEnabled());
    EXPECT_EQ(w.pbWhereAddSave()->text(), "Add");
    EXPECT_TRUE(w.txtWhereValue()->text().isEmpty());
    // A's opening bracket went with its row and B's closing bracket is left alone, so there is
    // still a grouping to clear.
    EXPECT_TRUE(w.btnClearGroupings()->isEnabled());
}

TEST_F(FilterWindow, TheDynamicBoxSwitchesTheRuntimeFlagButNeverForAnInCondition)
{
    winDBFilter w;
    Fill(w, {Cond("Orders.Status", "=", "Open"), Cond("Orders.Status", "IN", "('A','B')")});
    // The box is ticked first and the action called second, because the action takes the new state
    // from the box.
    w.lstWhere()->CellCheck(0, 0, true);
    w.lstWhere_CellAction(0, 0);
    EXPECT_TRUE(w.ConditionAt(0)->bIsRuntime);
    w.lstWhere()->CellCheck(0, 0, false);
    w.lstWhere_CellAction(0, 0);
    EXPECT_FALSE(w.ConditionAt(0)->bIsRuntime);
    EXPECT_TRUE(mPrompts.shown().isEmpty());

    w.lstWhere()->CellCheck(1, 0, true);
    w.lstWhere_CellAction(1, 0);
    // Asserted, since the next lines index the first prompt. The two switches on the "=" row above
    // showed none.
    ASSERT_EQ(mPrompts.shown().size(), 1);
    EXPECT_EQ(mPrompts.shown()[0].dialog.message, "Validation Error");
    EXPECT_EQ(mPrompts.shown()[0].dialog.explanation,
              "The IN clause cannot currently be used dynamicly.  This will be enabled in a future version.");
    EXPECT_FALSE(w.ConditionAt(1)->bIsRuntime);
    // The refusal also takes the tick back; otherwise the box would show a runtime condition while
    // the flag says it is not one.
    EXPECT_FALSE(w.lstWhere()->CellCheck(1, 0));

    // Other columns are not the switch.
    w.lstWhere()->CellCheck(0, 0, true);
    // Column 2 is the condition text. The box in column 0 is ticked, yet an action on another
    // column must not copy that state into the flag.
    w.lstWhere_CellAction(0, 2);
    EXPECT_FALSE(w.ConditionAt(0)->bIsRuntime);
}

TEST_F(FilterWindow, ClickingTheEditCellOfATickedRowOpensTheParameterSetup)
{
    QVariantList opened;
    // Stands in for the parameter dialog. It gets the condition as a shared pointer and edits it
    // directly, so its change reaches the window's row without being handed back.
    ReportKitDialogs::SetFactory("dlgDynamicParametersSetup", [&](QWidget*, const QVariantList& args) {
        opened = args;
        args.value(0).value<std::shared_ptr<QueryCondition>>()->sUserLabel = "Status?";
        return QVariant(true);
    });
    winDBFilter w;
    Fill(w, {Cond("Orders.Status", "=", "Open", "AND", 0, 0, true), Cond("Orders.Status", "=", "Shut")});
    // The clicks below need real column widths and row heights, so the window is shown first.
    w.show();
    FilterConditionList* list = w.lstWhere();
    const auto cellCentre = [&](int64_t row, int64_t column) {
        // Coordinates are relative to the viewport, so the header is not counted. With row height
        // h, the centre of row 1 lies at h + h/2.
        return QPoint(int(list->ColumnLeft(column) + list->WidthActual(column) / 2),
                      int(row * list->RowHeight() + list->RowHeight() / 2));
    };
    // The unticked row's cell just selects the row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cellCentre(1, 1));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(SelectedRows(w), QList<int64_t>{1});

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cellCentre(0, 1));
    // The arguments are the row's condition followed by the database wrapper. The size is asserted
    // because both are read by position.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].value<std::shared_ptr<QueryCondition>>(), w.ConditionAt(0));
    EXPECT_EQ(opened[1].value<std::shared_ptr<PAF_DatabaseKit::DBWrapper>>(), mWrapper);
    EXPECT_EQ(w.ConditionAt(0)->sUserLabel, "Status?");
    // Row 1 was selected by the earlier click, so opening the setup cleared that selection and put
    // the editor back in Add mode.
    EXPECT_TRUE(SelectedRows(w).isEmpty());
    EXPECT_EQ(w.pbWhereAddSave()->text(), "Add");
    EXPECT_TRUE(w.ConditionAt(0)->bIsRuntime);

    // A click on the second row's box ticks it and makes that condition a run-time one.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(int(list->ColumnLeft(0) + 6), cellCentre(1, 0).y()));
    EXPECT_TRUE(list->CellCheck(1, 0));
    EXPECT_TRUE(w.ConditionAt(1)->bIsRuntime);
}

// ---- the dialog table and the designer ------------------------------------------------------

TEST_F(FilterWindow, TheTableEntryAnswersTheListOnOkAndNothingOnCancel)
{
    // Has to come before the requests, which reach the window through the dialog table filled
    // here.
    InstallDataSourceDialogs();
    const QueryConditionList given{Cond("Orders.Status", "=", "Open")};
    winDBFilter::SetModalRunner([](winDBFilter& w) { w.ccOKCancel1()->pbLeft()->click(); });
    const auto answer = RequestDataFilter(nullptr, mWrapper, given, {"Orders.Status"});
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->size(), 1u);
    EXPECT_EQ(Stored(*answer->front()), Stored(*given.front()));
    winDBFilter::SetModalRunner([](winDBFilter& w) { w.ccOKCancel1()->pbRight()->click(); });
    EXPECT_FALSE(RequestDataFilter(nullptr, mWrapper, given, {}));
    // Without a database wrapper the answer is none, the same as after Cancel, so a caller cannot
    // tell the two apart.
    EXPECT_FALSE(RequestDataFilter(nullptr, nullptr, given, {}));
}

// Runs the window from a real designer. It does not derive from FilterWindowTest, so it installs
// the dialogs and clears the modal runner itself.
class FilterFromDesigner : public designertest::DesignerFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the steps after it use the designer, and the
        // connection has to exist before a condition is put into its database info.
        DesignerFixture::SetUp();
        InstallDataSourceDialogs();
        ConnectTo(MakeShowData());
        auto condition = Cond("Fixtures.Position", "=", "Truss 1");
        Conditions() = {condition};
    }
    void TearDown() override
    {
        winDBFilter::SetModalRunner({});
        DesignerFixture::TearDown();
    }
    // Returns the live list, not a copy, so a test that calls it again after an edit or an undo
    // sees the current state.
    QueryConditionList& Conditions() { return designer->oDBWrapper->oDBInfo->aroQueryConditions; }
    static void EditValue(winDBFilter& w, const QString& value)
    {
        // The report places no field: the condition's field is under "All Fields".
        w.pmShow()->setCurrentIndex(2);
        // Choosing the row loads it into the editor and turns the button to "Update". Without it
        // the click would not change the existing condition.
        w.lstWhere()->ListIndex(0);
        w.txtWhereValue()->setText(value);
        w.pbWhereAddSave()->click();
    }
};

TEST_F(FilterFromDesigner, CancelLeavesTheConditionAndOkCanBeUndone)
{
    // Keeps the object alive beyond its time in the list, so the test can check later that it was
    // never modified.
    const auto original = Conditions().front();
    winDBFilter::SetModalRunner([](winDBFilter& w) {
        EditValue(w, "Truss 9");
        w.ccOKCancel1()->pbRight()->click();
    });
    const int64_t steps = designer->UndoCount();
    designer->EditDataFilter();
    // The same pointer and the same undo count show that Cancel neither replaced the list nor
    // recorded a step.
    EXPECT_EQ(Conditions().front(), original);
    EXPECT_EQ(original->Value, "Truss 1");
    EXPECT_EQ(designer->UndoCount(), steps);

    winDBFilter::SetModalRunner([](winDBFilter& w) {
        EditValue(w, "Truss 2");
        w.ccOKCancel1()->pbLeft()->click();
    });
    designer->EditDataFilter();
    // Undo steps are numbered from one, so the count is also the number of the latest step.
    EXPECT_EQ(designer->UndoText(designer->UndoCount()), "Change Data Filter");
    ASSERT_EQ(Conditions().size(), 1u);
    EXPECT_EQ(Conditions().front()->Value, "Truss 2");
    // OK replaces the list with the edited copies and leaves the old object as it was, which is
    // how undo can bring back "Truss 1".
    EXPECT_EQ(original->Value, "Truss 1");
    designer->Undo();
    ASSERT_EQ(Conditions().size(), 1u);
    EXPECT_EQ(Conditions().front()->Value, "Truss 1");
}
