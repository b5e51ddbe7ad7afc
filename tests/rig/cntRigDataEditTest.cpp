/*
 * Checks how edits to selected fixtures reach the database, the grid and the undo history. Text
 * from the edit field is split by RigEditEntry into a plain value, a counted series or a relative
 * change, and the SetSelectionTo methods write it to the selected rows as one undoable command.
 * The tests read results back from the Fixtures table, sorted by UUID, rather than from the grid.
 * Rows inserted or changed by SQL appear in the grid after refresh. Because the selection picks
 * both rows and column, a test selects its cells before each edit unless it follows the selection
 * moving.
 */
#include "RigShowFixture.h"

#include "common/controls/KEPopupMenu.h"
#include "common/listsheet/ListRow.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "records/rig/CFixture.h"
#include "platform/text/FwText.h"
#include "rig/view/RigEditEntry.h"
#include "support/ListClicks.h"
#include "support/X11Keys.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QLocale>

#include <functional>

namespace {

// Three fixtures on one grid, Channel 10/20/30 from the top, each with its
// own text, location and rotation values.
class RigSelectionEdits : public RigShowTest {
protected:
    // The rows go in first, then the column list, and refresh comes last so that the grid shows
    // both.
    void SetUp() override
    {
        RigShowTest::SetUp();
        // A starts with a marker for another field, which edits to Channel have to leave in place.
        add("A", 10, 350, "Position:2");
        add("B", 20, 100, "");
        add("C", 30, 0, "");
        columns("Channel,Unit Number,Location X,Rotation Z,Fixture Type");
        refresh();
    }
    // The unit number u is no number, so a relative edit on it starts from 0. All three share the
    // type Spot.
    void add(const QString& uuid, qint64 channel, double rotation, const QString& changed)
    {
        fixture({"UUID", "Channel", "RotationZ", "UnitNumber", "ChangedFields", "FixtureType"},
                {uuid, channel, rotation, QStringLiteral("u"), changed, QStringLiteral("Spot")});
    }
    // Clears the old selection first. The column is given by its title and matters as much as the
    // rows: the edit field writes to the column that is selected.
    void select(std::initializer_list<int64_t> rows, const QString& column = QStringLiteral("Channel"))
    {
        grid().SelectNone();
        for (int64_t r : rows)
            grid().CellSelected(r, view().GetFixturesListColumnByName(column), true);
    }
    void selectAll(const QString& column = QStringLiteral("Channel")) { select({0, 1, 2}, column); }
    // Reads the stored values in UUID order A, B, C, whatever the grid shows. A query that fails
    // gives an empty list, which then fails the comparison.
    QStringList column(const QString& field)
    {
        auto rs = show().SQLSelect(QStringLiteral("SELECT %1 FROM Fixtures ORDER BY UUID").arg(field));
        QStringList out;
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->FieldText(field);
        return out;
    }
};

TEST_F(RigSelectionEdits, TypedWholeNumberEntriesBecomeOneUndoableEdit)
{
    // A sign after a number counts down the rows: 101+5 gives 101, 106, 111, and without a step it
    // goes by 1. A doubled sign in front changes each value by the number: --5 turns 10 into 5.
    // One minus in front is part of the number, so -5+ counts up from -5. Decimals are cut towards
    // zero, and an entry without a number gives 0, except that ++ alone adds nothing.
    const struct {
        const char* typed;
        QStringList result;
    } cases[] = {
        {"12", {"12", "12", "12"}},       {"-3", {"-3", "-3", "-3"}},     {"101+", {"101", "102", "103"}},
        {"101+5", {"101", "106", "111"}}, {"101-2", {"101", "99", "97"}}, {"101-", {"101", "100", "99"}},
        {"++5", {"15", "25", "35"}},      {"--5", {"5", "15", "25"}},     {"2.7", {"2", "2", "2"}},
        {"-2.7", {"-2", "-2", "-2"}},     {" 1.5+ ", {"1", "2", "3"}},    {"-5+", {"-5", "-4", "-3"}},
        {"+", {"0", "0", "0"}},           {"", {"0", "0", "0"}},          {"++", {"10", "20", "30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Selected again in every pass instead of relying on the selection surviving an edit and
        // its undo.
        selectAll();
        view().ProcessEditTextInteger(QString::fromLatin1(c.typed), QStringLiteral("Channel"), QStringLiteral("Channel"));
        EXPECT_EQ(column("Channel"), c.result);
        // The new marker goes behind the existing Position:2 and stands alone where there was
        // none.
        EXPECT_EQ(column("ChangedFields"), (QStringList{"Position:2,Channel:1", "Channel:1", "Channel:1"}));
        EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Channel cells"));
        CommandHistory::UndoCommand();
        EXPECT_EQ(column("Channel"), (QStringList{"10", "20", "30"}));
        EXPECT_EQ(column("ChangedFields"), (QStringList{"Position:2", "", ""}));
        // One undo must empty the history, which proves that the three cells were written as a
        // single entry.
        EXPECT_FALSE(CommandHistory::CanUndo());
    }
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
}

TEST_F(RigSelectionEdits, TextAndDecimalEntriesCountAndKeepPlainText)
{
    selectAll(QStringLiteral("Unit Number"));
    // The step defaults to 1 for text columns too, giving 12, 13, 14; the u stored before plays no
    // part in a series.
    view().ProcessEditTextString(QStringLiteral("12+"), QStringLiteral("UnitNumber"), QStringLiteral("Unit Number"));
    EXPECT_EQ(column("UnitNumber"), (QStringList{"12", "13", "14"}));
    // Spaces around the entry are dropped and the rest is kept as text.
    view().ProcessEditTextString(QStringLiteral(" 12A "), QStringLiteral("UnitNumber"), QStringLiteral("Unit Number"));
    EXPECT_EQ(column("UnitNumber"), (QStringList{"12A", "12A", "12A"}));
    // A tail without a number steps by nothing: the text itself is stored.
    view().ProcessEditTextString(QStringLiteral("A-B"), QStringLiteral("UnitNumber"), QStringLiteral("Unit Number"));
    EXPECT_EQ(column("UnitNumber"), (QStringList{"A-B", "A-B", "A-B"}));
    // The cells hold A-B, which does not start with a number and so counts as 0: each becomes 0 +
    // 2.5.
    view().ProcessEditTextString(QStringLiteral("++2.5"), QStringLiteral("UnitNumber"), QStringLiteral("Unit Number"));
    EXPECT_EQ(column("UnitNumber"), (QStringList{"2.5", "2.5", "2.5"}));

    selectAll(QStringLiteral("Location X"));
    // Row n gets 1 + n * 2.5, so 1, 3.5 and 6; the entry below then takes 0.5 from each of these.
    view().ProcessEditTextDouble(QStringLiteral("1+2.5"), QStringLiteral("LocationX"), QStringLiteral("Location X"));
    EXPECT_EQ(column("LocationX"), (QStringList{"1", "3.5", "6"}));
    view().ProcessEditTextDouble(QStringLiteral("--0.5"), QStringLiteral("LocationX"), QStringLiteral("Location X"));
    EXPECT_EQ(column("LocationX"), (QStringList{"0.5", "3", "5.5"}));

    select({1}, QStringLiteral("Unit Number"));
    view().ProcessEditTextString(QStringLiteral("7"), QStringLiteral("UnitNumber"), QStringLiteral("Unit Number"));
    // One selected cell gives the singular in the menu text, several give cells.
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Unit Number cell"));
    EXPECT_EQ(cell(1, QStringLiteral("Unit Number")), QStringLiteral("7"));
}

TEST_F(RigSelectionEdits, EditsRefuseWithoutSelectionOrNames)
{
    grid().SelectNone();
    // An empty selection is reported to the user, whereas a missing field name or title, tried
    // below, ends the edit without a message or a history entry.
    view().SetSelectionToIntegerData(5, QStringLiteral("Channel"), QStringLiteral("Channel"), 0, false);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("No fixtures selected.")});
    selectAll();
    prompts.clear();
    view().SetSelectionToStringData(QStringLiteral("x"), QString(), QStringLiteral("Channel"), 0, false);
    view().SetSelectionToDoubleData(1, QStringLiteral("LocationX"), QString(), 0, false);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_FALSE(CommandHistory::CanUndo());
}

// A grid row whose fixture has gone from the show still gets its command in a
// relative edit; that command's failure is reported with the others' edits standing.
TEST_F(RigSelectionEdits, RelativeEditsReportAFixtureWithoutARow)
{
    // The last argument makes the edit relative, and the one before it is the amount added to each
    // fixture's own value: 10 and 30 become 11 and 31, and the text u counts as 0 and becomes 1.
    const struct {
        const char* method;
        const char* field;
        std::function<void(cntRigData&)> edit;
        QStringList result;
    } cases[] = {
        {"text",
         "UnitNumber",
         [](cntRigData& v) { v.SetSelectionToStringData(QStringLiteral("0"), "UnitNumber", "Unit Number", 1, true); },
         {"1", "1"}},
        {"integer",
         "Channel",
         [](cntRigData& v) { v.SetSelectionToIntegerData(0, "Channel", "Channel", 1, true); },
         {"11", "31"}},
        {"double",
         "RotationZ",
         [](cntRigData& v) { v.SetSelectionToDoubleData(0, "RotationZ", "Rotation Z", 1, true); },
         {"351", "1"}},
    };
    QStringList errors;
    // The presenter is shared by everything that uses the history. The replacement refers to the
    // local error list, so the old one has to be put back before this test returns.
    const auto presenter = CommandHistory::ErrorPresenter();
    CommandHistory::SetErrorPresenter([&errors](const QString& text) { errors << text; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        sql(QStringLiteral("DELETE FROM Fixtures"));
        add("A", 10, 350, "");
        add("B", 20, 100, "");
        add("C", 30, 0, "");
        refresh();
        selectAll();
        // Deleted behind the view's back, after the refresh and the selection and without another
        // refresh, so that the grid still has a selected row for B.
        sql(QStringLiteral("DELETE FROM Fixtures WHERE UUID = 'B'"));
        errors.clear();
        c.edit(view());
        EXPECT_EQ(column(QString::fromLatin1(c.field)), c.result);
        // Stops here if the count is wrong, because first() below needs an entry.
        ASSERT_EQ(errors.size(), 1) << errors.join('|').toStdString();
        EXPECT_TRUE(errors.first().contains(QStringLiteral("UUID : B"))) << errors.first().toStdString();
        EXPECT_TRUE(prompts.messages().isEmpty());
    }
    CommandHistory::SetErrorPresenter(presenter);
}

TEST_F(RigSelectionEdits, ReturnInTheEditFieldWritesTheSelectionAndMovesDown)
{
    // The entry counts over the two selected rows only, so C keeps its 30.
    select({0, 1});
    view().editEditField()->setText(QStringLiteral("101+"));
    // Any key but Return is left to the field, and the text stays unwritten.
    EXPECT_FALSE(view().Action_Key_Edit(QStringLiteral("a")));
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_TRUE(view().Action_Key_Edit(QString(QChar(13))));
    EXPECT_EQ(column("Channel"), (QStringList{"101", "102", "30"}));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Channel cells"));

    // A column that takes no typed text leaves the key to the field.
    select({0}, QStringLiteral("Fixture Type"));
    view().editEditField()->setText(QStringLiteral("Wash"));
    EXPECT_FALSE(view().Action_Key_Edit(QString(QChar(13))));
    EXPECT_EQ(column("FixtureType"), (QStringList{"Spot", "Spot", "Spot"}));

    select({0}, QStringLiteral("Rotation Z"));
    // The word Rotate makes the entry relative: 350 + 20 = 370, which wraps to 10. A bare number,
    // as in the next entry, replaces the angle.
    view().editEditField()->setText(QStringLiteral("Rotate 20"));
    EXPECT_TRUE(view().Action_Key_Edit(QString(QChar(13))));
    EXPECT_EQ(column("RotationZ"), (QStringList{"10", "100", "0"}));
    // Return has moved the selection to row 1. The next entry relies on that: without a new
    // select, 45.5 lands on B.
    EXPECT_TRUE(grid().CellSelected(1, view().GetFixturesListColumnByName(QStringLiteral("Rotation Z"))));
    view().editEditField()->setText(QStringLiteral("45.5"));
    EXPECT_TRUE(view().Action_Key_Edit(QString(QChar(13))));
    EXPECT_EQ(column("RotationZ"), (QStringList{"10", "45.5", "0"}));
}

// The edit field as the user reaches it: cells clicked in the grid, the field clicked,
// the entry typed and Return pressed, the arrows moving the selection.
TEST_F(RigSelectionEdits, KeysTypedIntoTheEditFieldWriteTheClickedCells)
{
    window->resize(1200, 800);
    window->show();
    // Mouse and key events need a window that is really on screen, so the test stops if it does
    // not appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ListSheet& sheet = grid();
    const int64_t channel = view().GetFixturesListColumnByName(QStringLiteral("Channel"));
    // Gives a point inside a cell in viewport coordinates: 8 pixels into the column, found by
    // adding up the widths to its left, and halfway down the row. It holds for a grid that is not
    // scrolled.
    auto cell = [&sheet](int64_t row, int64_t column) {
        int64_t left = 0;
        for (int64_t c = 0; c < column; ++c)
            left += sheet.WidthActual(c);
        return QPoint(int(left + 8), int(row * sheet.RowHeight() + sheet.RowHeight() / 2));
    };
    QTest::mouseClick(sheet.viewport(), Qt::LeftButton, Qt::NoModifier, cell(0, channel));
    // Shift extends the selection from the first cell, so rows 0 and 1 are both selected.
    QTest::mouseClick(sheet.viewport(), Qt::LeftButton, Qt::ShiftModifier, cell(1, channel));
    ASSERT_TRUE(grid().CellSelected(0, channel) && grid().CellSelected(1, channel));
    QLineEdit& field = *view().editEditField();
    QTest::mouseClick(&field, Qt::LeftButton);
    // The field shows the clicked cell's value; selecting it makes the typed text replace it
    // rather than add to it.
    field.selectAll();
    X11Keys::Type(&field, "101+");
    // Typing alone must write nothing; the edit is made by Return.
    EXPECT_FALSE(CommandHistory::CanUndo());
    X11Keys::Click(&field, Qt::Key_Return);
    EXPECT_EQ(column("Channel"), (QStringList{"101", "102", "30"}));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Channel cells"));

    // A double-click on the grid opens nothing and writes nothing.
    QTest::mouseDClick(sheet.viewport(), Qt::LeftButton, Qt::NoModifier, cell(2, channel));
    // No modal dialog may be open after the double-click, which does leave row 2 as the selected
    // cell for the arrow keys below.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(column("Channel"), (QStringList{"101", "102", "30"}));
    // Down in the field moves the one selected cell down; Up back.
    ASSERT_TRUE(grid().CellSelected(2, channel));
    // The field was clicked before, yet Up still moves the grid's selection instead of staying in
    // the text.
    X11Keys::Click(&field, Qt::Key_Up);
    EXPECT_TRUE(grid().CellSelected(1, channel));
    EXPECT_FALSE(grid().CellSelected(2, channel));
    X11Keys::Click(&field, Qt::Key_Down);
    EXPECT_TRUE(grid().CellSelected(2, channel));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
}

TEST_F(RigSelectionEdits, ATypedOrientationStaysOnItsRowAndAPositionMovesOn)
{
    // The new column list needs a refresh before its columns can be selected.
    columns("Channel,Orientation,Position");
    refresh();
    select({0}, QStringLiteral("Orientation"));
    view().editEditField()->setText(QStringLiteral("Display US"));
    EXPECT_TRUE(view().Action_Key_Edit(QString(QChar(13))));
    EXPECT_EQ(column("Orientation"), (QStringList{"Display US", "", ""}));
    // The popup beside the field has to follow the typed text, so that both show the same
    // orientation.
    EXPECT_EQ(view().popmEditPopup()->currentText(), QStringLiteral("Display US"));
    EXPECT_TRUE(grid().CellSelected(0, view().GetFixturesListColumnByName(QStringLiteral("Orientation"))));
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Orientation cell"));

    select({0}, QStringLiteral("Position"));
    view().editEditField()->setText(QStringLiteral("Truss 1"));
    EXPECT_TRUE(view().Action_Key_Edit(QString(QChar(13))));
    EXPECT_EQ(column("Position"), (QStringList{"Truss 1", "", ""}));
    EXPECT_TRUE(grid().CellSelected(1, view().GetFixturesListColumnByName(QStringLiteral("Position"))));
}

TEST_F(RigSelectionEdits, RotationAddsTheAngleAndWrapsAbove360)
{
    select({0, 1}, QStringLiteral("Rotation Z"));
    // Row 0 goes from 350 to 370 and wraps to 10, row 1 from 100 to 120; row 2 is not selected and
    // stays at 0.
    view().RotateSelectionByValue(20);
    EXPECT_EQ(column("RotationZ"), (QStringList{"10", "120", "0"}));
    // A rotation names only the column in the menu text, without the word cell or cells that typed
    // edits add.
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Rotation Z"));
    CommandHistory::UndoCommand();
    EXPECT_EQ(column("RotationZ"), (QStringList{"350", "100", "0"}));

    // Wrapping starts above 360, so 300 + 60 stays 360. Beyond that the fraction is dropped as
    // well: 359.5 + 1 = 360.5 gives 0 and 370.75 gives 10. 700 + 100 gives 80, two turns less. A
    // negative sum is left as it is.
    const struct {
        double stored, angle, result;
    } sums[] = {{300, 60, 360}, {359.5, 1, 0}, {360, 0.5, 0}, {370.75, 0, 10}, {700, 100, 80}, {10, -30, -20}};
    for (const auto& s : sums)
        EXPECT_EQ(cntRigData::RotatedAngle(s.stored, s.angle), s.result) << s.stored << " + " << s.angle;

    // Another column selects no axis: an empty entry is still recorded.
    select({0}, QStringLiteral("Channel"));
    view().RotateSelectionByValue(20);
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Channel"));
    EXPECT_EQ(column("RotationZ"), (QStringList{"350", "100", "0"}));
}

TEST_F(RigSelectionEdits, DeletingAsksAndUndoBringsBackIdenticalRows)
{
    // Every column but the table's own row number, which a row written back
    // gets anew and nothing refers to.
    const auto everything = [this] {
        auto rs = show().SQLSelect(QStringLiteral("SELECT * FROM Fixtures ORDER BY UUID"));
        QStringList rows;
        for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
            QStringList values;
            // Fields are numbered from 1, and the loop ends when IdxField finds no further field.
            for (int f = 1; DatabaseField* field = rs->IdxField(f); ++f)
                if (rs->ColumnName(f).compare(QLatin1String("rowID"), Qt::CaseInsensitive) != 0)
                    values << rs->ColumnName(f) + '=' + field->StringValue();
            // Each value carries its column name, so a failed comparison shows which column has
            // changed.
            rows << values.join('|');
        }
        return rows;
    };
    // Rows as the program writes them: every column holds a value.
    for (const char* uuid : {"A", "B", "C"}) {
        CFixture f(QString::fromLatin1(uuid), window->ShowDB(), QStringLiteral("Fixtures"));
        f.Save();
        ASSERT_FALSE(f.Error()) << f.ErrorMessage().toStdString();
    }
    const QStringList before = everything();
    ASSERT_EQ(before.size(), 3);
    selectAll();
    // The answer has to be set before the action is sent, because the dialog is asked and answered
    // during that call.
    prompts.answerDialog(Prompts::Button::Cancel);
    view().UserActionDispatch(QStringLiteral("Delete Selected Fixtures"));
    EXPECT_EQ(prompts.lastDialog().message, QStringLiteral("Are you sure you want to Delete the selected fixtures ?"));
    EXPECT_EQ(prompts.lastDialog().actionCaption, QStringLiteral("Delete"));
    // Cancel must leave both the rows and the history as they were.
    EXPECT_EQ(everything(), before);
    EXPECT_FALSE(CommandHistory::CanUndo());

    prompts.answerDialog(Prompts::Button::Action);
    view().UserActionDispatch(QStringLiteral("Delete Selected Fixtures"));
    EXPECT_TRUE(everything().isEmpty());
    EXPECT_EQ(grid().Rows(), 0);
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Delete Fixtures"));
    // The rows are compared column by column with the copy taken before, so undo has to restore
    // their full contents and not just the UUIDs.
    CommandHistory::UndoCommand();
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(uuids(), (QStringList{"A", "B", "C"}));

    prompts.clear();
    grid().SelectNone();
    view().DeleteSelectedFixtures();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("No fixtures selected.")});
    // The undone deletion is no longer there to undo, and the refused one must not have added an
    // entry.
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(everything(), before);
}

// The menu's clearing saves fixture by fixture outside the history: a save the
// show refuses keeps that fixture's flags and the others are cleared all the
// same; a row without a UUID loads nothing and is left as it is.
TEST_F(RigSelectionEdits, ClearingChangedFieldsSavesEachFixtureOutsideTheHistory)
{
    // Gives all three fixtures a Channel marker and leaves one history entry behind, which the
    // clearing must not disturb.
    selectAll();
    view().SetSelectionToIntegerData(5, QStringLiteral("Channel"), QStringLiteral("Channel"), 0, false);
    // The row without a UUID, added straight to the table.
    fixture({"UUID", "ChangedFields"}, {QVariant(), QStringLiteral("Channel:1")});
    // Makes the database refuse any update of B, which stands for a save that fails in the middle
    // of the run.
    sql(QStringLiteral("CREATE TRIGGER keep_b BEFORE UPDATE ON Fixtures WHEN OLD.UUID = 'B' "
                       "BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    // Reset here so that the check further down shows that the clearing itself marks the show as
    // changed.
    window->SetContentsChanged(false);
    prompts.answerDialog(Prompts::Button::Action);
    window->Menu_EditClearChangedFieldFlags();
    EXPECT_EQ(prompts.lastDialog().actionCaption, QStringLiteral("Clear"));
    // SQLite sorts NULL first, so the row without a UUID leads the list and keeps its marker. Then
    // come A cleared, B kept by the trigger, and C cleared.
    EXPECT_EQ(column("ChangedFields"), (QStringList{"Channel:1", "", "Channel:1", ""}));
    // The menu still names the earlier edit, so the clearing added no entry of its own.
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Edit Channel cells"));
    EXPECT_TRUE(window->ContentsChanged());
    EXPECT_EQ(grid().Rows(), 4);
    ListRow* row = nullptr;
    // There are four rows now, so A is looked up by its UUID rather than taken to be row 0.
    const int64_t a = view().GetFixturesListRowForDB_UUID(QStringLiteral("A"), row);
    EXPECT_EQ(grid().CellMarker(a, view().GetFixturesListColumnByName(QStringLiteral("Channel"))), nullptr);
    // The question is the only message, so the refused save of B was not reported through a
    // prompt.
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Are you sure you want to clear the changed field flags ? ")});
}

TEST_F(RigSelectionEdits, SameTypeAnswersForTheSelectionOnly)
{
    // With nothing selected the answer is no, not yes for want of a difference.
    EXPECT_FALSE(view().IsSelectionSameFixtureType());
    selectAll();
    EXPECT_TRUE(view().IsSelectionSameFixtureType());
    // The table is changed without a refresh and the answer follows, so the types come from the
    // database and not from the grid's text.
    sql(QStringLiteral("UPDATE Fixtures SET FixtureType = 'Wash' WHERE UUID = 'C'"));
    EXPECT_FALSE(view().IsSelectionSameFixtureType());
    select({0, 1});
    EXPECT_TRUE(view().IsSelectionSameFixtureType());
    // Empty types are equal to each other and count as the same type.
    sql(QStringLiteral("UPDATE Fixtures SET FixtureType = ''"));
    EXPECT_TRUE(view().IsSelectionSameFixtureType());
    sql(QStringLiteral("DELETE FROM Fixtures"));
    // The selected rows are still in the grid but have no records, which gives no, like an empty
    // selection.
    EXPECT_FALSE(view().IsSelectionSameFixtureType());
}

TEST_F(RigSelectionEdits, ARelativeTextEditReadsAPeriodAndWritesTheUsersCommaUnderACommaLocale)
{
    // A default-constructed QLocale takes on the current default, which is kept here for putting
    // back.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Restores the locale when the test is left, by an early return too. The default locale is
    // shared by the whole program, so other tests would otherwise run with the German one.
    struct Restore {
        QLocale locale;
        ~Restore() { QLocale::setDefault(locale); }
    } restore{before};
    // One value with a period, one whole number and one with a letter behind it; the leading
    // number is what counts, so 7A is read as 7.
    sql(QStringLiteral("UPDATE Fixtures SET UnitNumber = CASE UUID WHEN 'A' THEN '1.5' WHEN 'B' THEN '12' ELSE '7A' END"));
    selectAll(QStringLiteral("Unit Number"));
    // Typed steps use the user's comma; the results, relative or a series, are
    // written with it too, and the next relative edit reads them back.
    const struct {
        // The steps build on each other: 1.5, 12 and 7A plus 0,5 give 2, 12,5 and 7,5, and the
        // next entry starts from those. The last one is a series and ignores what was stored.
        const char* typed;
        QStringList result;
    } steps[] = {
        {"++0,5", {"2", "12,5", "7,5"}},
        {"++1", {"3", "13,5", "8,5"}},
        {"--0,25", {"2,75", "13,25", "8,25"}},
        {"1,5+", {"1,5", "2,5", "3,5"}},
    };
    for (const auto& s : steps) {
        view().ProcessEditTextString(QString::fromLatin1(s.typed), QStringLiteral("UnitNumber"), QStringLiteral("Unit Number"));
        EXPECT_EQ(column("UnitNumber"), s.result) << s.typed;
    }
    // Takes back the series alone, so the values of the third step return with their commas.
    CommandHistory::UndoCommand();
    EXPECT_EQ(column("UnitNumber"), (QStringList{"2,75", "13,25", "8,25"}));
}

// A number typed with a comma into a text column is kept as typed; a relative
// edit reads it with either separator, whatever the user's locale.
TEST_F(RigSelectionEdits, ARelativeTextEditReadsAStoredCommaOrPeriodInAnyLocale)
{
    const QLocale before;
    struct Restore {
        QLocale locale;
        ~Restore() { QLocale::setDefault(locale); }
    } restore{before};
    // One is added to the stored number. Reading stops at the first character that does not fit,
    // so 1.5,2 counts as 1.5 and gives 2.5, and 12A gives 13.
    const struct {
        const char* stored;
        const char* result;
    } cases[] = {
        {"2,5", "3.5"}, {"2.5", "3.5"}, {"-0,25", "0.75"}, {"7", "8"}, {"1.5,2", "2.5"}, {"12A", "13"},
    };
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        for (const auto& c : cases) {
            SCOPED_TRACE(locale.name().toStdString() + " " + c.stored);
            // The stored text is typed in first and goes through the same edit as the relative
            // entry, so the test covers keeping it as well as reading it.
            for (const char* typed : {c.stored, "++1"}) {
                // Needed in each pass, because Return moves the selection down a row.
                select({0}, QStringLiteral("Unit Number"));
                view().editEditField()->setText(QString::fromLatin1(typed));
                EXPECT_TRUE(view().Action_Key_Edit(QString(QChar(13))));
            }
            // Written back with the user's own separator.
            EXPECT_EQ(column("UnitNumber").first().toStdString(),
                      QString::fromLatin1(c.result).replace(QLatin1Char('.'), locale.decimalPoint()).toStdString());
        }
    }
}

// The grid shows every decimal with a period, so a cell's own text, Return
// pressed on it, must write back the value shown; the user's own separator
// reads too. Cells are clicked on the grid, the entry typed and Return sent as
// X11 delivers them, under a comma and a period locale.
TEST_F(RigSelectionEdits, TypedDecimalsReadThePeriodTheGridShowsAndTheUsersSeparator)
{
    const QLocale before;
    struct Restore {
        QLocale locale;
        ~Restore() { QLocale::setDefault(locale); }
    } restore{before};
    window->resize(1200, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Under a period locale a typed comma ends the number: 1,5+0,5 counts as start 1 and step 0,
    // hence 1 1 1, and Rotate 12,5 turns by 12. A period is read under both locales.
    const struct {
        const char* column;
        const char* field;
        const char* typed; // null: the field is left showing the top cell
        const char* comma; // the stored values top to bottom, under a comma locale
        const char* period;
    } cases[] = {
        {"Location X", "LocationX", nullptr, "1.5 1.5 1.5", "1.5 1.5 1.5"},
        {"Location X", "LocationX", "1.5+0.5", "1.5 2 2.5", "1.5 2 2.5"},
        {"Location X", "LocationX", "1,5+0,5", "1.5 2 2.5", "1 1 1"},
        {"Location X", "LocationX", "++0.5", "2 2.5 3", "2 2.5 3"},
        {"Location X", "LocationX", "--0,5", "1 1.5 2", "1.5 2 2.5"},
        {"Unit Number", "UnitNumber", "1.5+1", "1.5 2.5 3.5", "1.5 2.5 3.5"},
        {"Unit Number", "UnitNumber", "++0.5", "2 3 4", "2 3 4"},
        {"Rotation Z", "RotationZ", "45.5", "45.5 45.5 45.5", "45.5 45.5 45.5"},
        {"Rotation Z", "RotationZ", "45,5", "45.5 45.5 45.5", "45 45 45"},
        // Past 360 a turn wraps to whole degrees (350 + 12.5 gives 2).
        {"Rotation Z", "RotationZ", "Rotate 12.5", "2 112.5 12.5", "2 112.5 12.5"},
        {"Rotation Z", "RotationZ", "Rotate 12,5", "2 112.5 12.5", "2 112 12"},
    };
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        const bool comma = locale.decimalPoint() == QLatin1String(",");
        for (const auto& c : cases) {
            SCOPED_TRACE(locale.name().toStdString() + " " + c.column + " " + (c.typed ? c.typed : "(as shown)"));
            // Each pass starts from the same stored values, since the edit before it has changed
            // them.
            sql(QStringLiteral("UPDATE Fixtures SET LocationX = CASE UUID WHEN 'A' THEN 1.5 WHEN 'B' THEN 2 ELSE 2.5 END, "
                               "UnitNumber = CASE UUID WHEN 'A' THEN '1.5' WHEN 'B' THEN '2.5' ELSE '3.5' END, "
                               "RotationZ = CASE UUID WHEN 'A' THEN 350 WHEN 'B' THEN 100 ELSE 0 END"));
            refresh();
            const int64_t at = view().GetFixturesListColumnByName(QString::fromLatin1(c.column));
            ASSERT_GE(at, 0);
            ClickCell(grid(), 0, at);
            // Shift takes the selection from row 0 to row 2, so all three fixtures are edited.
            ClickCell(grid(), 2, at, Qt::ShiftModifier);
            QLineEdit& field = *view().editEditField();
            // The field has to show the top cell's own text, because the case without typed text
            // presses Return on exactly that.
            ASSERT_EQ(field.text(), grid().CellText(0, at));
            if (c.typed) {
                QTest::mouseClick(&field, Qt::LeftButton);
                field.selectAll();
                X11Keys::Type(&field, c.typed);
            }
            X11Keys::Click(&field, Qt::Key_Return);
            // A text column holds a written number with the user's separator.
            QStringList stored;
            // Commas become periods and the text goes through a number and back, so that text
            // columns and number columns can be compared with the same expected strings.
            for (const QString& v : column(QString::fromLatin1(c.field)))
                stored << fw::Str(QString(v).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
            EXPECT_EQ(stored.join(' ').toStdString(), comma ? c.comma : c.period);
        }
    }
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
}

// Two fixtures sharing DMX slots in system 1, with a second system to move to.
class RigDMXColumnRebuild : public RigShowTest {
protected:
    // The second system is inserted by SQL, so BuildDMXSystemArray is called for the window to
    // take it in. With 16 slots from 1 and 16 from 10, the two fixtures overlap in slots 10 to 16.
    void SetUp() override
    {
        RigShowTest::SetUp();
        sql(QStringLiteral("INSERT INTO Systems (System_Number, System_Name) VALUES (2, 'Tower')"));
        window->BuildDMXSystemArray();
        patched(QStringLiteral("A"), 1, 1, 1, 16, 1);
        patched(QStringLiteral("B"), 1, 1, 10, 16, 2);
        columns("Channel,System,DMX Mode,Unit Number,Address");
        refresh();
    }
    // A rebuilt list drops the selection: each edit selects its rows again.
    void select(std::initializer_list<int64_t> rows)
    {
        grid().SelectNone();
        for (int64_t r : rows)
            grid().CellSelected(r, view().GetFixturesListColumnByName(QStringLiteral("Channel")), true);
    }
    // Takes the overlap marks off, so that only a rebuild of the column brings them back.
    void dropMarks()
    {
        // A null style removes the red mark from the cell while the stored addresses still
        // overlap.
        for (int64_t r : {0, 1})
            grid().CellStyle(r, view().GetFixturesListColumnByName(QStringLiteral("Address")), nullptr);
    }
    // An overlap marks both fixtures, so one red row is not enough.
    bool marked() { return red(0, QStringLiteral("Address")) && red(1, QStringLiteral("Address")); }
};

TEST_F(RigDMXColumnRebuild, SystemAndDMXModeEditsRebuildTheAddressColumnWhenDoneUndoneAndRedone)
{
    // If the marks were missing from the start, the checks for columns that are not rebuilt would
    // prove nothing.
    ASSERT_TRUE(marked());
    const struct {
        const char* title;
        std::function<void(cntRigData&)> edit;
        // True if the edit must bring the marks back. The System case writes 1, which both
        // fixtures already have, so the overlap remains and the marks return through the rebuild
        // alone. Unit Number and Channel have no bearing on addresses and must leave the column as
        // it is.
        bool rebuilt;
    } cases[] = {
        {"DMX Mode",
         [](cntRigData& v) {
             v.SetSelectionToStringData(QStringLiteral("Basic"), QStringLiteral("DMXProfile"), QStringLiteral("DMX Mode"), 0,
                                        false);
         },
         true},
        {"System",
         [](cntRigData& v) { v.SetSelectionToIntegerData(1, QStringLiteral("DMXSystem"), QStringLiteral("System"), 0, false); },
         true},
        {"Unit Number",
         [](cntRigData& v) {
             v.SetSelectionToStringData(QStringLiteral("4"), QStringLiteral("UnitNumber"), QStringLiteral("Unit Number"), 0,
                                        false);
         },
         false},
        {"Channel",
         [](cntRigData& v) { v.SetSelectionToIntegerData(5, QStringLiteral("Channel"), QStringLiteral("Channel"), 1, false); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        select({0, 1});
        dropMarks();
        c.edit(view());
        // Makes sure that the edit is the latest history entry, since undo and redo below act on
        // whatever is on top.
        ASSERT_EQ(CommandHistory::UndoMenuText(), "Undo Edit " + QString::fromLatin1(c.title) + " cells");
        EXPECT_EQ(marked(), c.rebuilt) << "done";
        // Removed again before undo and before redo, so that each step has to rebuild the column
        // by itself.
        dropMarks();
        CommandHistory::UndoCommand();
        EXPECT_EQ(marked(), c.rebuilt) << "undone";
        dropMarks();
        CommandHistory::RedoCommand();
        EXPECT_EQ(marked(), c.rebuilt) << "redone";
        // Takes the redone edit back, so the next case starts with the original data.
        CommandHistory::UndoCommand();
    }

    // Moving one fixture to another system ends the overlap; undo brings it back.
    select({1});
    view().SetSelectionToIntegerData(2, QStringLiteral("DMXSystem"), QStringLiteral("System"), 0, false);
    // The fixture that was not edited has to lose its mark too, as there is nothing left for it to
    // overlap with.
    EXPECT_FALSE(red(0, QStringLiteral("Address")));
    EXPECT_FALSE(red(1, QStringLiteral("Address")));
    CommandHistory::UndoCommand();
    EXPECT_TRUE(marked());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
}

TEST(RigEditEntry, MarksAndPiecesOfTypedText)
{
    // A doubled sign in front sets add or subtract, and a sign behind some text sets up or down,
    // with the text before it as start and the rest as tail. A single sign in front belongs to the
    // number: -5- has start -5 and counts down, and +7 stays whole in the tail. The split takes no
    // account of exponents, so 1e-3 becomes 1e and 3.
    const struct {
        const char* typed;
        bool add, subtract, up, down;
        const char* start;
        const char* tail;
    } cases[] = {
        {"12", false, false, false, false, "", "12"},   {"++5", true, false, false, false, "", "5"},
        {"--5", false, true, false, false, "", "5"},    {"101+5", false, false, true, false, "101", "5"},
        {"101-", false, false, false, true, "101", ""}, {"-5-", false, false, false, true, "-5", ""},
        {"1e-3", false, false, false, true, "1e", "3"}, {" +7 ", false, false, false, false, "", "+7"},
    };
    for (const auto& c : cases) {
        const RigEditEntry::Entry e = RigEditEntry::Parse(QString::fromLatin1(c.typed));
        EXPECT_EQ(e.add, c.add) << c.typed;
        EXPECT_EQ(e.subtract, c.subtract) << c.typed;
        EXPECT_EQ(e.countUp, c.up) << c.typed;
        EXPECT_EQ(e.countDown, c.down) << c.typed;
        EXPECT_EQ(e.startText, QString::fromLatin1(c.start)) << c.typed;
        EXPECT_EQ(e.tail, QString::fromLatin1(c.tail)) << c.typed;
    }
}

TEST(RigChangedFields, RecordingAndReadingMarkers)
{
    // Names are compared whole, so DMXAddress is not found inside IntensityDMXAddress and is added
    // at the end. A known field gets its new number in place, without regard to case but with the
    // new spelling, and empty entries stay where they are.
    const struct {
        const char* field;
        const char* before;
        int64_t who;
        const char* after;
    } records[] = {
        {"Channel", "", 1, "Channel:1"},
        {"DMXAddress", "IntensityDMXAddress:2", 1, "IntensityDMXAddress:2,DMXAddress:1"},
        {"Position", "Position:1,Channel:1", 4, "Position:4,Channel:1"},
        {"channel", "A:1,,Channel:2", 3, "A:1,,channel:3"},
    };
    for (const auto& r : records) {
        QString text = QString::fromLatin1(r.before);
        IRigDataView* rig = nullptr;
        cntRigData view;
        rig = &view;
        // Called through the interface, which changes the given text directly instead of returning
        // a new one.
        rig->FieldChanged(QString::fromLatin1(r.field), text, r.who);
        EXPECT_EQ(text, QString::fromLatin1(r.after)) << r.field << " on " << r.before;
    }
    // PositionOrder comes first but is a different field, so the answer is 3 and not 2.
    EXPECT_EQ(cntRigData::WhoChangedField(QStringLiteral("PositionOrder:2,Position:3"), QStringLiteral("Position")), 3);
    EXPECT_EQ(cntRigData::WhoChangedField(QString(), QStringLiteral("Position")), 0);
    // A name without a number gives 0, just like a field that is not listed.
    EXPECT_EQ(cntRigData::WhoChangedField(QStringLiteral("Position"), QStringLiteral("Position")), 0);
    // The whole number at the front counts and the rest is dropped, so 3.9x gives 3.
    EXPECT_EQ(cntRigData::WhoChangedField(QStringLiteral("Position:3.9x"), QStringLiteral("Position")), 3);
    EXPECT_FALSE(cntRigData::IsFieldChanged(QStringLiteral("PositionOrder:1"), QStringLiteral("Position")));
    EXPECT_TRUE(cntRigData::IsFieldChanged(QStringLiteral("PositionOrder:1,Position:3"), QStringLiteral("Position")));
}

} // namespace
