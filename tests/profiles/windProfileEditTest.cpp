/*
 * Works a live windProfileEdit through its widgets and checks what it shows, enables, validates,
 * asks and keeps in memory, and that leaving it does not alter the library. SetUp opens the editor
 * on a new profile; tests on stored data add a library row and replace the window through
 * openForEdit. Child dialogs are modal, so their actions are queued with whenOpen before the click
 * that opens them, and the results are read after that click returns. Messages are collected in
 * prompts, where an unscripted question counts as Cancel. Tables of cases run through
 * parameterised fixtures derived from ProfileEditorTest.
 */
#include "common/listsheet/ListBoxAltRows.h"
#include "db/RecordSet.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/OrvException.h"
#include "profiles/editor/dlogCopyProfileOptions.h"
#include "records/profiles/ProfileCacheTools.h"
#include "profiles/editor/dlogWheelLayout.h"
#include "profiles/editor/windDefaultWheelLoad.h"
#include "profiles/editor/windMenuOption.h"
#include "profiles/editor/windProfileEdit.h"
#include "profiles/editor/windProfileParameters.h"
#include "support/CaptionFit.h"
#include "support/ListCells.h"
#include "support/ProfileLibraryFixture.h"
#include "support/X11Keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <limits>

namespace {

// Base of the editor tests: a shown editor on a new, unnamed profile, with helpers for pages, list
// cells and modal child dialogs.
class ProfileEditorTest : public ProfileLibraryFixture {
protected:
    // Mouse clicks and cell positions need a window that is really on screen, hence the wait. A
    // fatal failure here makes the test framework skip the test body, so no test runs on a window
    // that was not exposed.
    void SetUp() override
    {
        ProfileLibraryFixture::SetUp();
        scoped = std::make_unique<ScopedPrompts>(prompts);
        editor = windProfileEdit::ImplicitInstance();
        editor->PrepareAddProfile();
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    }
    // The editor may already be gone, for example after a failed load; the pointer is then null
    // and the delete does nothing. The window goes before the prompt scope and the library, so
    // both still exist while it is being destroyed.
    void TearDown() override
    {
        delete editor.data();
        scoped.reset();
        ProfileLibraryFixture::TearDown();
    }
    // The editor as the library window opens it on a stored profile: a window
    // built for this one opening, its lists still without rows.
    void openForEdit(std::unique_ptr<CFixtureProfile> profile)
    {
        // While a window lives, ImplicitInstance returns that same one. Deleting it first is what
        // makes the next call build a new window. The profile is moved in, so the editor owns it
        // from then on.
        delete editor.data();
        editor = windProfileEdit::ImplicitInstance();
        editor->PrepareEditProfile(std::move(profile));
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    }

    template <class T>
    T* child(const char* name) const
    {
        // The search covers all descendants and matches both type and object name, so a right name
        // on another widget class fails as well, with the name in the report.
        T* w = editor->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    ListBoxAltRows* list(const char* name) const { return child<ListBoxAltRows>(name); }
    // Stored values plus switch counts and an address type that open without a reset.
    static QList<std::pair<QString, QVariant>> openable(QList<std::pair<QString, QVariant>> values)
    {
        // The three values go in front, so a test's own value for the same field comes after them
        // and takes effect: the control tab test passes 10 switches and sees 10, not 9. The
        // profile type is not supplied here; a test that expects no message has to store a known
        // one itself.
        values.prepend({QStringLiteral("Control_AddressSelectionType"), QStringLiteral("Menu")});
        values.prepend({QStringLiteral("Control_DIP_NumberOfAddressSwitches"), qlonglong(9)});
        values.prepend({QStringLiteral("Control_DIP_NumberOfSwitches"), qlonglong(9)});
        return values;
    }
    // Pages count from 0 in tab order: 2 is Control, 3 Optical, 4 Options, 5 Gobos and 8
    // Bays/Slots. Events are processed so that the page is laid out before a test works out a
    // position in it.
    void showPage(int page)
    {
        editor->TabPanel1->setCurrentIndex(page);
        QApplication::processEvents();
    }

    static QPoint cellPoint(ListBoxAltRows* l, int64_t row, int64_t column, bool checkBox)
    {
        return CellPoint(*l, row, column, checkBox);
    }
    // The check box stands in the last column of the mark lists, so the helper fits lists with
    // different numbers of columns.
    static void clickBox(ListBoxAltRows* l, int64_t row)
    {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cellPoint(l, row, l->ColumnCount() - 1, true));
    }
    // Collects all ticked rows instead of stopping at the first, so two marks at once show up as a
    // list of two.
    static QList<int64_t> marked(ListBoxAltRows* l)
    {
        QList<int64_t> rows;
        for (int64_t r = 0; r < l->ListCount(); ++r)
            if (l->CellCheck(r, l->ColumnCount() - 1))
                rows << r;
        return rows;
    }

    // Runs `act` on the modal dialog of that class once it is open.
    template <class T>
    static void whenOpen(std::function<void(T*)> act)
    {
        // The action is copied into the timer because whenOpen returns before it fires. The caller
        // has to open the dialog straight away: if the event loop ran first, the active modal
        // widget would be the editor itself, the cast would give null and the assertion would
        // fail.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(dialog);
        });
    }
    // Adds an option the way a user does. The action is queued first, since the click on Add does
    // not return until the option dialog has closed.
    void addOption(const QString& name, bool dip)
    {
        whenOpen<windMenuOption>([name, dip](windMenuOption* d) {
            EXPECT_EQ(d->pushDone->text(), QStringLiteral("Add"));
            EXPECT_TRUE(CaptionsFit(d));
            d->editOptionName->setText(name);
            d->ckbxOptionIsDIP->setChecked(dip);
            d->pushDone->click();
        });
        editor->bevlOptionAdd->click();
    }
    // Reads the array behind the list, while optionRows reads what the list shows. The two are
    // compared separately because they may differ as long as the profile has no name.
    QStringList optionNames() const
    {
        QStringList names;
        for (const CProfileOption& o : editor->mOptionArray)
            names << o.Option_Name;
        return names;
    }
    // Joins the two columns of a row, for example "Fan Mode|Menu".
    QStringList optionRows() const
    {
        QStringList rows;
        for (int64_t r = 0; r < editor->listOptions->ListCount(); ++r)
            rows << editor->listOptions->Cell(r, 0) + "|" + editor->listOptions->Cell(r, 1);
        return rows;
    }

    // Held by pointer so that TearDown can end the scope at a chosen moment, after the editor and
    // before the library.
    std::unique_ptr<ScopedPrompts> scoped;
    // Turns null by itself when the window is destroyed, whether by a test or by the editor after
    // a failed load.
    QPointer<windProfileEdit> editor;
};

// Asking for the instance again has to give this very window back, which openForEdit and several
// tests build on.
TEST_F(ProfileEditorTest, WindowIsTheModalEditorWithNineTabsAndDoneLeftOfCancel)
{
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Edit Profile"));
    EXPECT_EQ(editor->size(), QSize(731, 573));
    EXPECT_TRUE(editor->isModal());
    EXPECT_EQ(windProfileEdit::ImplicitInstance(), editor.data());
    QStringList titles;
    for (int i = 0; i < editor->TabPanel1->count(); ++i)
        titles << editor->TabPanel1->tabText(i);
    EXPECT_EQ(titles, (QStringList{"Physical", "Electrical", "Control", "Optical", "Options", "Gobos", "Colours", "Effects",
                                   "Bays/Slots"}));
    EXPECT_EQ(editor->TabPanel1->currentIndex(), 0);
    EXPECT_LT(editor->pushDone->x(), editor->pushCancel->x());
    EXPECT_EQ(editor->pushDone->text(), QStringLiteral("Add"));
    EXPECT_TRUE(CaptionsFit(editor));
    // Every list of the editor has a border and columns the user cannot drag wider.
    for (ListBoxAltRows* list : {editor->listControlModes, editor->listOpticalFrontLens, editor->listOpticalInternalLens,
                                 editor->listOpticalLamps, editor->listOptions}) {
        EXPECT_TRUE(list->HasBorder()) << list->objectName().toStdString();
        EXPECT_FALSE(list->ColumnsResizable()) << list->objectName().toStdString();
    }
    EXPECT_EQ(editor->listOptions->GridLinesVertical(), FwListBox::GridThinDotted);
}

TEST_F(ProfileEditorTest, TheOptionsPageControlsStandAtTheirWindowPlaces)
{
    editor->show();
    editor->TabPanel1->setCurrentIndex(4);
    QApplication::processEvents();
    // Places are measured from the window's corner, not from the page, so mapTo adds up the
    // offsets of the parents between. The numbers fit together: the list ends at 136 + 540 = 676,
    // as does the copy button at 535 + 141, and GroupBox17 starts at the same 136 as the list.
    const struct {
        QWidget* control;
        QRect place;
    } places[] = {
        {editor->listOptions, {136, 151, 540, 282}},        {editor->bevlOptionAdd, {52, 241, 60, 22}},
        {editor->bevlOptionEdit, {52, 275, 60, 22}},        {editor->bevlOptionDelete, {52, 309, 60, 22}},
        {editor->bevlCopyFromProfile, {535, 445, 141, 22}},
    };
    for (const auto& p : places)
        EXPECT_EQ(QRect(p.control->mapTo(editor.data(), QPoint(0, 0)), p.control->size()), p.place)
            << p.control->objectName().toStdString();
    EXPECT_EQ(editor->GroupBox17->mapTo(editor.data(), QPoint(0, 0)).x(), 136);
    EXPECT_TRUE(CaptionsFit(editor));
    editor->hide();
}

TEST_F(ProfileEditorTest, EverySizeBoxHoldsTheSizeListOnceAlsoInANewEditor)
{
    const QStringList sizes = windProfileEdit::WheelSizes();
    ASSERT_EQ(sizes.size(), 14);
    EXPECT_EQ(sizes[11], QStringLiteral("VL3000 Colour (2.039\")"));
    // Three kinds with three wheels give nine boxes, named like "cmboGoboSizeWh1". Comparing the
    // whole list catches a box that was filled twice as well as one left empty. The current text
    // has to stay empty, so filling must not select a size.
    auto check = [&sizes](windProfileEdit* w) {
        for (const char* kind : {"Gobo", "Colour", "Effect"})
            for (int wheel = 1; wheel <= 3; ++wheel) {
                const QString name = QStringLiteral("cmbo%1SizeWh%2").arg(QString::fromLatin1(kind)).arg(wheel);
                auto* box = w->findChild<QComboBox*>(name);
                ASSERT_NE(box, nullptr) << name.toStdString();
                QStringList items;
                for (int i = 0; i < box->count(); ++i)
                    items << box->itemText(i);
                EXPECT_EQ(items, sizes) << name.toStdString();
                EXPECT_TRUE(box->currentText().isEmpty());
            }
    };
    check(editor);
    // A closed editor is not handed out again: the next call has to give another window, with
    // boxes filled from scratch. That window is not held by the fixture, so the test deletes it
    // itself.
    editor->close();
    QApplication::processEvents();
    windProfileEdit* second = windProfileEdit::ImplicitInstance();
    EXPECT_NE(second, editor.data());
    check(second);
    delete second;
}

// A QDialog normally presses its default button on Return and rejects on Escape. Both are ruled
// out here, because either key struck in a text field would end the whole edit.
TEST_F(ProfileEditorTest, ReturnAndEscapePressNothingAlsoInACellEditor)
{
    bool pressed = false;
    QObject::connect(editor->pushDone, &QPushButton::clicked, [&pressed] { pressed = true; });
    QObject::connect(editor->pushCancel, &QPushButton::clicked, [&pressed] { pressed = true; });
    EXPECT_FALSE(editor->pushDone->autoDefault());
    EXPECT_FALSE(editor->pushCancel->autoDefault());
    editor->editName->setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(editor->editName, key);
    showPage(2);
    ListBoxAltRows* modes = list("listControlModes");
    // Return has a meaning inside a cell editor: it takes over the text. The key must stop there
    // and not travel on to the dialog's buttons.
    modes->EditCell(0, 1);
    ASSERT_NE(modes->ActiveCell(), nullptr);
    QTest::keyClicks(modes->ActiveCell(), QStringLiteral("Mode A"));
    QTest::keyClick(modes->ActiveCell(), Qt::Key_Return);
    EXPECT_EQ(modes->Cell(0, 1), QStringLiteral("Mode A"));
    EXPECT_FALSE(pressed);
    EXPECT_TRUE(editor->isVisible());
}

// One key that ends a cell edit. keepsText tells whether the typed text stays in the cell, which
// holds for Return, Enter and Tab but not for Escape.
struct EndEditCase {
    Qt::Key key;
    const char* name;
    bool keepsText;
};
// Lets the test framework print a case by its name in place of its raw bytes; the other PrintTo
// functions serve the same end.
void PrintTo(const EndEditCase& c, std::ostream* os) { *os << c.name; }

class EndCellEditTest : public ProfileEditorTest, public ::testing::WithParamInterface<EndEditCase> {};

// Typing after the edit goes to the list, never to the profile's name.
TEST_P(EndCellEditTest, KeyThatEndsACellEditLeavesTheFocusInTheList)
{
    // The application reports a focus widget just for an active window, so the editor is activated
    // and waited for before any focus is compared.
    const EndEditCase c = GetParam();
    editor->editName->setText(QStringLiteral("Spot One"));
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    showPage(2);
    ListBoxAltRows* modes = list("listControlModes");
    QTest::mouseDClick(modes->viewport(), Qt::LeftButton, {}, cellPoint(modes, 0, 1, false));
    ASSERT_NE(modes->ActiveCell(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), modes->ActiveCell());
    X11Keys::Type(modes->ActiveCell(), "Std");
    X11Keys::Click(modes->ActiveCell(), c.key);
    // The editor of the cell has to be gone and the list itself has to hold the focus. The letters
    // that follow are sent to whatever has the focus, so a focus that had jumped to the name field
    // would show as "Spot Onexyz".
    EXPECT_EQ(modes->ActiveCell(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), modes);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    X11Keys::Type(QApplication::focusWidget(), "xyz");
    EXPECT_EQ(editor->editName->text(), QStringLiteral("Spot One"));
    // The cell was empty before the edit, so the discarded text of Escape leaves an empty string.
    EXPECT_EQ(modes->Cell(0, 1), c.keepsText ? QStringLiteral("Std") : QString());
}

// Tab is among the keys because its usual effect, moving to the next widget, has to give way to
// ending the edit.
INSTANTIATE_TEST_SUITE_P(Keys, EndCellEditTest,
                         ::testing::Values(EndEditCase{Qt::Key_Return, "Return", true}, EndEditCase{Qt::Key_Enter, "Enter", true},
                                           EndEditCase{Qt::Key_Tab, "Tab", true}, EndEditCase{Qt::Key_Escape, "Escape", false}));

TEST_F(ProfileEditorTest, CloseBoxCancelsAndLeavesTheLibraryUnchanged)
{
    editor->editName->setText(QStringLiteral("New Profile"));
    int result = -1;
    // Starts at -1, which differs from Rejected, so a dialog that never reported its end would
    // fail the comparison.
    QObject::connect(editor, &QDialog::finished, [&result](int r) { result = r; });
    editor->close();
    EXPECT_EQ(result, int(QDialog::Rejected));
    EXPECT_FALSE(editor->isVisible());
    // Fields of a record set count from 1, so IdxField(1) is the count. It stays 0 although a name
    // had been typed before closing.
    auto rows = db->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM FixtureProfiles"));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->IdxField(1)->IntegerValue(), 0);
}

// A list with check marks and the index of the tab that holds it; the page has to be in front
// before the list can be clicked.
struct MarkListCase {
    const char* list;
    int page;
};
void PrintTo(const MarkListCase& c, std::ostream* os) { *os << c.list; }

class MarkListTest : public ProfileEditorTest, public ::testing::WithParamInterface<MarkListCase> {};

// The mark behaves like a radio button that can be switched off: a click on row 4 takes the mark
// from row 1, and a second click on row 4 leaves none.
TEST_P(MarkListTest, ClickingACheckBoxMovesTheOneMarkAndClickingItAgainClearsIt)
{
    showPage(GetParam().page);
    ListBoxAltRows* l = list(GetParam().list);
    ASSERT_EQ(l->ListCount(), 20);
    EXPECT_EQ(l->ColumnType(l->ColumnCount() - 1), int64_t(FwListBox::TypeCheckbox));
    clickBox(l, 1);
    EXPECT_EQ(marked(l), QList<int64_t>{1});
    clickBox(l, 4);
    EXPECT_EQ(marked(l), QList<int64_t>{4});
    clickBox(l, 4);
    EXPECT_TRUE(marked(l).isEmpty());
    // A click in a text column leaves the mark alone.
    clickBox(l, 6);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cellPoint(l, 2, 1, false));
    EXPECT_EQ(marked(l), QList<int64_t>{6});
}

// The rows are added with their number alone, so the cell of the check box was never given a
// value. A click has to work on such a row too, and the mark moves from 0 to 1 to 2.
TEST_P(MarkListTest, AShortListTakesClicksOnEveryRow)
{
    showPage(GetParam().page);
    ListBoxAltRows* l = list(GetParam().list);
    l->DeleteAllRows();
    for (int n = 1; n <= 3; ++n)
        l->AddRow({QString::number(n)});
    for (int64_t r = 0; r < 3; ++r) {
        clickBox(l, r);
        EXPECT_EQ(marked(l), QList<int64_t>{r});
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, MarkListTest,
                         ::testing::Values(MarkListCase{"listControlModes", 2}, MarkListCase{"listOpticalFrontLens", 3},
                                           MarkListCase{"listOpticalInternalLens", 3}, MarkListCase{"listOpticalLamps", 3}));

TEST_F(ProfileEditorTest, FrontAndInternalLensMarksAreIndependent)
{
    showPage(3);
    ListBoxAltRows* front = list("listOpticalFrontLens");
    ListBoxAltRows* internal = list("listOpticalInternalLens");
    // The internal lens is marked first and the front lens is then clicked twice. Clearing the old
    // mark in the front list must not reach into the other list on the same page.
    clickBox(internal, 2);
    clickBox(front, 0);
    clickBox(front, 3);
    EXPECT_EQ(marked(front), QList<int64_t>{3});
    EXPECT_EQ(marked(internal), QList<int64_t>{2});
}

// One cell column to double-click; edits tells whether a text editor is expected to open there.
struct DoubleClickCase {
    const char* list;
    int page;
    int64_t column;
    bool edits;
};
void PrintTo(const DoubleClickCase& c, std::ostream* os) { *os << c.list << " column " << c.column; }

class DoubleClickTest : public ProfileEditorTest, public ::testing::WithParamInterface<DoubleClickCase> {};

// The point of the click is kept, so that the opened editor can be checked to lie under it and not
// over a neighbouring cell. Row 6 is used so that an offset in the row arithmetic would show.
TEST_P(DoubleClickTest, OpensExactlyTheEditableCellUnderThePointer)
{
    const DoubleClickCase c = GetParam();
    showPage(c.page);
    ListBoxAltRows* l = list(c.list);
    const QPoint at = cellPoint(l, 6, c.column, false);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
    if (!c.edits) {
        EXPECT_EQ(l->ActiveCell(), nullptr);
        return;
    }
    ASSERT_NE(l->ActiveCell(), nullptr);
    EXPECT_TRUE(l->ActiveCell()->geometry().contains(at));
    QTest::keyClicks(l->ActiveCell(), QStringLiteral("x"));
    // Closing with true takes over the typed text, which is then read back from the same cell.
    l->CloseActiveCell(true);
    EXPECT_EQ(l->Cell(6, c.column), QStringLiteral("x"));
}

// In the mode list columns 1 and 2 take text, while the row number in 0 and the mark in 3 do not.
// The front lens list has its mark in column 2, so the refusing column differs from list to list.
INSTANTIATE_TEST_SUITE_P(
    Cells, DoubleClickTest,
    ::testing::Values(DoubleClickCase{"listControlModes", 2, 0, false}, DoubleClickCase{"listControlModes", 2, 1, true},
                      DoubleClickCase{"listControlModes", 2, 2, true}, DoubleClickCase{"listControlModes", 2, 3, false},
                      DoubleClickCase{"listOpticalFrontLens", 3, 1, true}, DoubleClickCase{"listOpticalFrontLens", 3, 2, false},
                      DoubleClickCase{"listOpticalInternalLens", 3, 1, true}, DoubleClickCase{"listOpticalLamps", 3, 2, true},
                      DoubleClickCase{"listOpticalLamps", 3, 3, false}));

// Rows count from 0 and the profile's fields from 1: row 0 fills Control_DMXModeChans1, row 4
// Control_DMXModeChans5 and row 7 Control_DMXModeChans8.
TEST_F(ProfileEditorTest, EditParametersRefusesTooManyChannelsAndOpensTheModeEditorOtherwise)
{
    ListBoxAltRows* modes = list("listControlModes");
    modes->Cell(0, 1, QStringLiteral("Basic"));
    modes->Cell(0, 2, QStringLiteral("513"));
    modes->Cell(4, 1, QStringLiteral("Extended"));
    modes->Cell(4, 2, QStringLiteral("24.9"));
    modes->Cell(7, 2, QStringLiteral("1e30"));

    // The rows are copied into the profile before the limit is checked, so name and channels are
    // there even after the refusal. 513 is one more than allowed. The huge value in row 7 ends at
    // the largest 64-bit number instead of wrapping round, and raises no message because row 7 is
    // not the selected one.
    modes->ListIndex(0);
    editor->bevlControl_EditParameters->click();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Number of DMX channels exceeds the maximum of 512.")});
    EXPECT_EQ(editor->mFixtureProfile->Control_DMXModeName1, QStringLiteral("Basic"));
    EXPECT_EQ(editor->mFixtureProfile->Control_DMXModeChans1, 513);
    EXPECT_EQ(editor->mFixtureProfile->Control_DMXModeChans8, std::numeric_limits<int64_t>::max());

    // The timer writes to this local by reference, which holds because the click below returns
    // after the dialog has closed. The start value -1 would remain if no dialog came up.
    int64_t shownMode = -1;
    QTimer::singleShot(0, [&shownMode] {
        auto* dialog = qobject_cast<windProfileParameters*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownMode = dialog->Mode();
        EXPECT_TRUE(CaptionsFit(dialog));
        dialog->pushCancel->click();
    });
    // Row 4 opens mode 5, and "24.9" is cut to 24 channels. Row 0 still holds 513, yet the message
    // count stays at 1, so the limit is applied to the selected mode alone.
    modes->ListIndex(4);
    editor->bevlControl_EditParameters->click();
    EXPECT_EQ(shownMode, 5);
    EXPECT_EQ(editor->mFixtureProfile->Control_DMXModeChans5, 24);
    EXPECT_EQ(editor->mFixtureProfile->Control_DMXModeName5, QStringLiteral("Extended"));
    EXPECT_EQ(prompts.messages().size(), 1);

    // No selection, or a mode without channels: no message and no editor.
    for (int64_t row : {int64_t(-1), int64_t(9)}) {
        // No action is queued for these clicks. A mode editor that did open would have nobody to
        // close it, so the test would hang instead of passing unnoticed.
        modes->ListIndex(row);
        editor->bevlControl_EditParameters->click();
    }
    EXPECT_EQ(prompts.messages().size(), 1);
}

// The three widgets of one row: the check box, the channel field it governs and the label beside
// it.
struct ExternalCase {
    const char* box;
    const char* field;
    const char* label;
};
void PrintTo(const ExternalCase& c, std::ostream* os) { *os << c.box; }

class ExternalChannelsTest : public ProfileEditorTest, public ::testing::WithParamInterface<ExternalCase> {};

// Ticking enables field and label and fills in "1" when the field is empty; unticking empties and
// disables them. A text put into the disabled field survives the next tick, as the "12" at the end
// shows.
TEST_P(ExternalChannelsTest, TickingPutsOneInTheFieldAndUntickingEmptiesIt)
{
    auto* box = child<QCheckBox>(GetParam().box);
    auto* field = child<QLineEdit>(GetParam().field);
    auto* channels = child<QLabel>(GetParam().label);
    EXPECT_FALSE(field->isEnabled());
    box->setChecked(true);
    EXPECT_EQ(field->text(), QStringLiteral("1"));
    EXPECT_TRUE(field->isEnabled());
    EXPECT_TRUE(channels->isEnabled());
    box->setChecked(false);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_FALSE(field->isEnabled());
    EXPECT_FALSE(channels->isEnabled());
    field->setText(QStringLiteral("12"));
    box->setChecked(true);
    EXPECT_EQ(field->text(), QStringLiteral("12"));
}

INSTANTIATE_TEST_SUITE_P(Rows, ExternalChannelsTest,
                         ::testing::Values(ExternalCase{"ckbxExtDimmer", "editExternDimmerChans", "textExternDimmerChans"},
                                           ExternalCase{"ckbxExtColour", "editExternColourChans", "textExternColourChans"},
                                           ExternalCase{"ckbxExtBeam", "editExternBeamChans", "textExternBeamChans"}));

TEST_F(ProfileEditorTest, AddressTypeEnablesTheDIPSwitchGroupWhateverTheCase)
{
    auto* group = child<QGroupBox>("grpbDIPSwitch");
    auto* allOff = child<QCheckBox>("ckbxControlDIPAllOffIsOne");
    EXPECT_FALSE(group->isEnabled());
    // The item's text is changed to lower case before it is selected, so the comparison behind the
    // group has to ignore case. Without the change the test would pass with an exact match as
    // well.
    editor->popmAddressType->setItemText(2, QStringLiteral("dip switch"));
    editor->popmAddressType->setCurrentIndex(2);
    EXPECT_TRUE(group->isEnabled());
    allOff->setChecked(true);
    // Leaving the DIP type disables the group but does not reset what is ticked in it, so
    // switching back and forth loses nothing.
    editor->popmAddressType->setCurrentText(QStringLiteral("Repeater"));
    EXPECT_FALSE(group->isEnabled());
    EXPECT_TRUE(allOff->isChecked());
}

// A new profile starts with both the power field and the supply box enabled. Ticking disables the
// power field and keeps its 1200; unticking then disables the supply box, so the state after one
// round differs from the state at the start.
TEST_F(ProfileEditorTest, RepeaterSupplySwapsFixturePowerAndTheSupplyBox)
{
    editor->editFixturePower->setText(QStringLiteral("1200"));
    EXPECT_TRUE(editor->editFixturePower->isEnabled());
    EXPECT_TRUE(editor->cmboRepeaterPSU->isEnabled());
    editor->chbxUseRepeaterPSU->setChecked(true);
    EXPECT_FALSE(editor->editFixturePower->isEnabled());
    EXPECT_TRUE(editor->cmboRepeaterPSU->isEnabled());
    EXPECT_EQ(editor->editFixturePower->text(), QStringLiteral("1200"));
    editor->chbxUseRepeaterPSU->setChecked(false);
    EXPECT_TRUE(editor->editFixturePower->isEnabled());
    EXPECT_FALSE(editor->cmboRepeaterPSU->isEnabled());
}

// Each named accessor used here returns a reference to the entry that Layout finds by kind and
// wheel, so a value written through one is read back through the other.
TEST_F(ProfileEditorTest, WheelLayoutPropertiesKeepTheirNamesAndRange)
{
    editor->mColourWheel3ViewNote() = QStringLiteral("from the lamp");
    editor->mGoboWheel2OpenPosition() = 4;
    EXPECT_EQ(editor->Layout(windProfileEdit::kColour, 3).ViewNote, QStringLiteral("from the lamp"));
    EXPECT_EQ(editor->Layout(windProfileEdit::kGobo, 2).OpenPosition, 4);
    EXPECT_FALSE(editor->mEffectWheel1Clockwise());
    EXPECT_TRUE(editor->mEffectWheel1Picture().isNull());
    // Wheels count from 1 to 3, and kind 0 is no kind. Both calls leave the range and have to
    // throw instead of returning some other wheel's layout.
    EXPECT_THROW(editor->Layout(0, 1), OutOfBoundsException);
    EXPECT_THROW(editor->Layout(1, 4), OutOfBoundsException);
}

// Adding an option appends to the array at once, but the list is refilled just when the profile
// has a name. The first option is therefore in the array and not in the list, and the second
// brings both into view.
TEST_F(ProfileEditorTest, OptionsAddedBeforeTheNameAreListedOnceNamedAndDeletingAsksFirst)
{
    ASSERT_TRUE(editor->editName->text().isEmpty());
    showPage(4);
    EXPECT_EQ(editor->listOptions->Heading(0), QStringLiteral("Option"));
    EXPECT_EQ(editor->listOptions->Heading(1), QStringLiteral("Type"));
    addOption(QStringLiteral("Fan Mode"), false);
    EXPECT_EQ(optionNames(), QStringList{"Fan Mode"});
    EXPECT_TRUE(optionRows().isEmpty());
    // The next refill with a name shows every option of the array.
    QTest::keyClicks(editor->editName, QStringLiteral("Spot"));
    addOption(QStringLiteral("Address Offset"), true);
    EXPECT_EQ(optionRows(), (QStringList{"Fan Mode|Menu", "Address Offset|DIP Switch"}));

    // Nothing selected: Edit and Delete do nothing and ask nothing.
    editor->bevlOptionEdit->click();
    editor->bevlOptionDelete->click();
    EXPECT_TRUE(prompts.shown().isEmpty());

    editor->listOptions->ListIndex(0);
    editor->bevlOptionDelete->click(); // unscripted: Cancel
    EXPECT_EQ(optionNames(), (QStringList{"Fan Mode", "Address Offset"}));
    // The question is answered by the script and no real dialog appears, so its texts, buttons and
    // icon are read from the record afterwards.
    const Prompts::Dialog asked = prompts.lastDialog();
    EXPECT_EQ(asked.message, QStringLiteral("Are you sure you want to Delete the Option\nFan Mode ?"));
    EXPECT_EQ(asked.explanation, QStringLiteral("You will not be unable to undo this action. "));
    EXPECT_EQ(asked.actionCaption, QStringLiteral("Delete"));
    EXPECT_TRUE(asked.cancelVisible);
    EXPECT_FALSE(asked.alternateVisible);
    EXPECT_EQ(asked.icon, Prompts::Icon::Caution);

    // Scripts the answer before the click that asks. The selection is set again as well, since
    // Delete does nothing without a selected row.
    prompts.answerDialog(Prompts::Button::Action);
    editor->listOptions->ListIndex(0);
    editor->bevlOptionDelete->click();
    EXPECT_EQ(optionNames(), QStringList{"Address Offset"});
    EXPECT_EQ(optionRows(), QStringList{"Address Offset|DIP Switch"});
}

// With the name cleared the list keeps its rows, and a row stands for the
// option at its index in the array, whatever the row still shows.
TEST_F(ProfileEditorTest, WhileUnnamedTheOptionRowsStayAndARowActsOnTheOptionAtItsIndex)
{
    // The name has to be set while the three options are added, so that the list really has three
    // rows to keep later on.
    QTest::keyClicks(editor->editName, QStringLiteral("Spot"));
    for (const char* name : {"One", "Two", "Three"})
        addOption(QString::fromLatin1(name), false);
    showPage(4);
    editor->editName->clear();

    // From here on array and list drift apart: "Four" is added to the array while the list stays
    // at three rows.
    addOption(QStringLiteral("Four"), false);
    editor->listOptions->ListIndex(0);
    whenOpen<windMenuOption>([](windMenuOption* d) {
        EXPECT_EQ(d->editOptionName->text(), QStringLiteral("One"));
        d->editOptionName->setText(QStringLiteral("Uno"));
        d->pushDone->click();
    });
    editor->bevlOptionEdit->click();
    EXPECT_EQ(optionNames(), (QStringList{"Uno", "Two", "Three", "Four"}));
    EXPECT_EQ(optionRows(), (QStringList{"One|Menu", "Two|Menu", "Three|Menu"}));

    // After the deletion the array holds Two, Three, Four under rows that still read One, Two,
    // Three. The array has moved up by one and the rows have not.
    prompts.answerDialog(Prompts::Button::Action);
    editor->listOptions->ListIndex(0);
    editor->bevlOptionDelete->click();
    EXPECT_EQ(optionNames(), (QStringList{"Two", "Three", "Four"}));
    EXPECT_EQ(optionRows(), (QStringList{"One|Menu", "Two|Menu", "Three|Menu"}));

    // Row 1 still shows "Two"; element 1 is now "Three", and that is what is edited and deleted.
    editor->listOptions->ListIndex(1);
    whenOpen<windMenuOption>([](windMenuOption* d) {
        EXPECT_EQ(d->editOptionName->text(), QStringLiteral("Three"));
        d->pushCancel->click();
    });
    editor->bevlOptionEdit->click();
    editor->listOptions->ListIndex(1);
    editor->bevlOptionDelete->click(); // unscripted: Cancel
    EXPECT_EQ(prompts.lastDialog().message, QStringLiteral("Are you sure you want to Delete the Option\nThree ?"));
    EXPECT_EQ(optionNames(), (QStringList{"Two", "Three", "Four"}));

    // Dragging row 2 to the top moves element 2 there.
    ListBoxAltRows* l = editor->listOptions;
    // The drag runs from the middle of row 2 to the middle of row 0. With a row height of 20, for
    // instance, that is from y = 50 to y = 10. It takes a press, a move and a release, and events
    // are then processed before the result is read.
    const int h = int(l->RowHeight());
    QTest::mousePress(l->viewport(), Qt::LeftButton, {}, QPoint(30, 2 * h + h / 2));
    QTest::mouseMove(l->viewport(), QPoint(30, h / 2));
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, QPoint(30, h / 2));
    QApplication::processEvents();
    // Element 2, which was "Four", moves to the front and the other two follow in their old order.
    EXPECT_EQ(optionNames(), (QStringList{"Four", "Two", "Three"}));

    // A row past the array's end stands for no option.
    prompts.answerDialog(Prompts::Button::Action);
    editor->listOptions->ListIndex(0);
    editor->bevlOptionDelete->click();
    // Deleting "Four" leaves two elements, at index 0 and 1. The number of questions is noted so
    // that a click on row 2 can be shown to ask nothing.
    const qsizetype asked = prompts.shown().size();
    editor->listOptions->ListIndex(2);
    editor->bevlOptionDelete->click();
    EXPECT_EQ(prompts.shown().size(), asked);
    EXPECT_EQ(optionNames(), (QStringList{"Two", "Three"}));

    // A refill with the name set puts the rows back on their options.
    QTest::keyClicks(editor->editName, QStringLiteral("Spot"));
    // Adding with a name set rebuilds all rows from the array, which ends the drift: three
    // elements, three rows, in the same order.
    addOption(QStringLiteral("Five"), false);
    EXPECT_EQ(optionRows(), (QStringList{"Two|Menu", "Three|Menu", "Five|Menu"}));
}

TEST_F(ProfileEditorTest, EditingAnOptionChangesItInPlaceAndCancelKeepsIt)
{
    QTest::keyClicks(editor->editName, QStringLiteral("Spot"));
    addOption(QStringLiteral("Fan"), false);
    addOption(QStringLiteral("Curve"), false);
    // Row 1 is selected once for both edits. The second click therefore relies on the selection
    // staying in place through the cancelled one.
    editor->listOptions->ListIndex(1);
    whenOpen<windMenuOption>([](windMenuOption* d) {
        EXPECT_EQ(d->pushDone->text(), QStringLiteral("Update"));
        EXPECT_EQ(d->editOptionName->text(), QStringLiteral("Curve"));
        d->editOptionName->setText(QStringLiteral("Dimmer Curve"));
        d->pushCancel->click();
    });
    editor->bevlOptionEdit->click();
    EXPECT_EQ(optionNames(), (QStringList{"Fan", "Curve"}));
    // The same change is made again and confirmed this time. The option keeps its index, so the
    // order "Fan", "Dimmer Curve" is unchanged and no third option appears.
    whenOpen<windMenuOption>([](windMenuOption* d) {
        d->editOptionName->setText(QStringLiteral("Dimmer Curve"));
        d->pushDone->click();
    });
    editor->bevlOptionEdit->click();
    EXPECT_EQ(optionNames(), (QStringList{"Fan", "Dimmer Curve"}));
    EXPECT_EQ(optionRows(), (QStringList{"Fan|Menu", "Dimmer Curve|Menu"}));
}

// With a name set, the drag moves the array element along with the row: One, Two, Three becomes
// Three, One, Two in both. The drag goes from the middle of row 2 to the middle of row 0.
TEST_F(ProfileEditorTest, DraggingAnOptionRowReordersTheArray)
{
    QTest::keyClicks(editor->editName, QStringLiteral("Spot"));
    for (const char* name : {"One", "Two", "Three"})
        addOption(QString::fromLatin1(name), false);
    showPage(4);
    ListBoxAltRows* l = editor->listOptions;
    const int h = int(l->RowHeight());
    QTest::mousePress(l->viewport(), Qt::LeftButton, {}, QPoint(30, 2 * h + h / 2));
    QTest::mouseMove(l->viewport(), QPoint(30, h / 2));
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, QPoint(30, h / 2));
    EXPECT_EQ(optionNames(), (QStringList{"Three", "One", "Two"}));
    EXPECT_EQ(optionRows(), (QStringList{"Three|Menu", "One|Menu", "Two|Menu"}));
}

TEST_F(ProfileEditorTest, CopyingOptionsReplacesThemWithOnePerNonEmptyLine)
{
    CProfileOption a, b;
    a.Option_Name = QStringLiteral("Strobe Mode");
    b.Option_Name = QStringLiteral("Pan Invert");
    b.Option_IsDIPSwitch = true;
    // Options are stored one per line with a carriage return as the separator. The doubled ones
    // give the lines a, empty, b, empty and an empty end, of which two become options.
    const QString text = a.Serialise() + "\r\r" + b.Serialise() + "\r\r";
    addProfile(QStringLiteral("Spot 700"), QStringLiteral("Acme"), {{QStringLiteral("Options_ProfileOptions"), text}});
    addProfile(QStringLiteral("Wash 300"), QStringLiteral("Acme"));
    QTest::keyClicks(editor->editName, QStringLiteral("Spot"));
    addOption(QStringLiteral("Old"), false);

    // Queues the choice for the next opening of the copy dialog. The manufacturer is set first,
    // because that choice is what fills the list of fixture types.
    auto choose = [](const char* profile, bool ok) {
        whenOpen<dlogCopyProfileOptions>([profile, ok](dlogCopyProfileOptions* d) {
            EXPECT_TRUE(CaptionsFit(d));
            // Its layout gives it no title: the title bar shows the program's name.
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Orvane"));
            d->popmManufacturer->setCurrentText(QStringLiteral("Acme"));
            d->popmFixtureType->setCurrentText(QString::fromLatin1(profile));
            (ok ? d->pushOK : d->pushCancel)->click();
        });
    };
    choose("Spot 700", false);
    editor->bevlCopyFromProfile->click();
    EXPECT_EQ(optionNames(), QStringList{"Old"});
    choose("Wash 300", true); // no options stored: nothing changes
    editor->bevlCopyFromProfile->click();
    EXPECT_EQ(optionNames(), QStringList{"Old"});
    // "Old" is gone afterwards: the copied options take the place of the existing ones and are not
    // added to them. The list is refilled with them because the profile has a name.
    choose("Spot 700", true);
    editor->bevlCopyFromProfile->click();
    EXPECT_EQ(optionNames(), (QStringList{"Strobe Mode", "Pan Invert"}));
    EXPECT_EQ(optionRows(), (QStringList{"Strobe Mode|Menu", "Pan Invert|DIP Switch"}));
}

TEST_F(ProfileEditorTest, TheCopyOptionsCloseBoxChangesNothingAndNoTypeChosenCopiesNothing)
{
    CProfileOption a;
    a.Option_Name = QStringLiteral("Strobe Mode");
    addProfile(QStringLiteral("Spot 700"), QStringLiteral("Acme"),
               {{QStringLiteral("Options_ProfileOptions"), a.Serialise() + "\r"}});
    addOption(QStringLiteral("Old"), false);
    // Two endings that must copy nothing: a full choice left by the close box, and OK with a
    // manufacturer but no type. In the second the type list holds one entry and still has no row
    // selected, so a single entry is not chosen on the user's behalf.
    const std::function<void(dlogCopyProfileOptions*)> endings[] = {
        [](dlogCopyProfileOptions* d) {
            d->popmManufacturer->setCurrentText(QStringLiteral("Acme"));
            d->popmFixtureType->setCurrentText(QStringLiteral("Spot 700"));
            d->close();
        },
        [](dlogCopyProfileOptions* d) {
            EXPECT_EQ(d->popmManufacturer->currentIndex(), -1);
            d->popmManufacturer->setCurrentText(QStringLiteral("Acme"));
            EXPECT_EQ(d->popmFixtureType->count(), 1);
            EXPECT_EQ(d->popmFixtureType->currentIndex(), -1);
            d->pushOK->click();
        },
    };
    for (const auto& end : endings) {
        whenOpen<dlogCopyProfileOptions>(end);
        // The same editor serves both endings, so the first must leave the option in place for the
        // second.
        editor->bevlCopyFromProfile->click();
        EXPECT_EQ(optionNames(), QStringList{"Old"});
    }
}

TEST_F(ProfileEditorTest, BayAndFrostBoxesEnableTheirControlsAndKeepTheirTexts)
{
    auto* type1 = child<QComboBox>("cmboBayType1");
    auto* type2 = child<QComboBox>("cmboBayType2");
    EXPECT_EQ(type1->currentText(), QStringLiteral("Front Bay"));
    EXPECT_TRUE(type2->currentText().isEmpty());
    EXPECT_EQ(type2->count(), 8);
    EXPECT_EQ(child<QComboBox>("cmboBayOptionalD2")->count(), 6);
    // Widget names end in the bay number, as in "cmboBayType1". The name is built in a temporary
    // that lives until the end of the full expression, long enough for the lookup by its character
    // pointer.
    for (int bay = 1; bay <= 2; ++bay) {
        QList<QWidget*> controls;
        for (const char* name :
             {"textBayType", "cmboBayType", "textBayDef", "cmboBayDefault", "textBayOptA", "cmboBayOptionalA", "textBayOptB",
              "cmboBayOptionalB", "textBayOptC", "cmboBayOptionalC", "textBayOptD", "cmboBayOptionalD"})
            controls << child<QWidget>((QByteArray(name) + QByteArray::number(bay)).constData());
        auto* box = child<QCheckBox>(QByteArray("chbxHasBay" + QByteArray::number(bay)).constData());
        // All twelve controls start disabled and follow the box of their own bay. Names of failing
        // widgets are printed, since the loop alone would not tell which one it was.
        for (QWidget* w : controls)
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        box->setChecked(true);
        for (QWidget* w : controls)
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        box->setChecked(false);
        EXPECT_FALSE(controls.last()->isEnabled());
    }
    // The first bay's type was preset and has come through ticking and unticking without being
    // cleared.
    EXPECT_EQ(type1->currentText(), QStringLiteral("Front Bay"));
    auto* frost = child<QComboBox>("cmboFrostFilter");
    // The filter is chosen while its box is still disabled. Ticking and unticking change the
    // enabled state and leave the chosen text alone.
    frost->setCurrentIndex(1);
    editor->chbxHasFrost->setChecked(true);
    EXPECT_TRUE(frost->isEnabled());
    EXPECT_TRUE(child<QLabel>("textFrostFitted")->isEnabled());
    editor->chbxHasFrost->setChecked(false);
    EXPECT_FALSE(frost->isEnabled());
    EXPECT_EQ(frost->currentText(), QStringLiteral("R119 Rezov Hamburg Frost"));
}

// Returns the texts in row order, so that content, order and repeated entries are compared in one
// go.
QStringList popupItems(const QComboBox* popup)
{
    QStringList items;
    for (int i = 0; i < popup->count(); ++i)
        items << popup->itemText(i);
    return items;
}

// Adds wheel loads to the editor fixture, for the tests on the wheel, bay and load controls.
class WheelPagesTest : public ProfileEditorTest {
protected:
    // Puts the named loads straight into the array and rebuilds the popups from it. Row 0 is
    // "None", row n stands for load n - 1, and "Edit..." comes last. Setting the gobo popup to row
    // 0 brings the other two along, so a test starts with all three on "None".
    void setLoads(const QStringList& names)
    {
        editor->mWheelLoadArray.clear();
        for (const QString& name : names) {
            CWheelLoad load;
            load.WheelLoad_Name = name;
            editor->mWheelLoadArray.append(load);
        }
        editor->BuildWheelLoadPopup();
        editor->popmGoboLoad->setCurrentIndex(0);
    }
    // The order is gobo, colour, effect.
    QList<int> loadRows() const
    {
        return {editor->popmGoboLoad->currentIndex(), editor->popmColourLoad->currentIndex(),
                editor->popmEffectLoad->currentIndex()};
    }
};

// Two loads share the name "Rock", so following by text could not tell row 1 from row 2. Choosing
// row 2 in one popup has to give row 2 in all three.
TEST_F(WheelPagesTest, LoadPopupsHoldNoneTheLoadsAndEditAndFollowEachOtherByRow)
{
    for (QComboBox* p : {editor->popmGoboLoad, editor->popmColourLoad, editor->popmEffectLoad})
        EXPECT_EQ(popupItems(p), (QStringList{"None", "Edit..."}));
    setLoads({"Rock", "Rock", "Ballet"});
    EXPECT_EQ(popupItems(editor->popmEffectLoad), (QStringList{"None", "Rock", "Rock", "Ballet", "Edit..."}));
    editor->popmColourLoad->setCurrentIndex(2);
    EXPECT_EQ(loadRows(), (QList<int>{2, 2, 2}));
    editor->popmEffectLoad->setCurrentIndex(3);
    EXPECT_EQ(loadRows(), (QList<int>{3, 3, 3}));
    editor->popmGoboLoad->setCurrentIndex(1);
    EXPECT_EQ(loadRows(), (QList<int>{1, 1, 1}));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// With one load the rows are "None", "Rock" and "Edit...", so row 2 is the command. A load is
// chosen beforehand, so that the return of all three popups to row 0 can be seen.
TEST_F(WheelPagesTest, EditWithoutANameAsksForOneAndPutsAllPopupsOnNone)
{
    setLoads({"Rock"});
    editor->popmGoboLoad->setCurrentIndex(1);
    editor->popmColourLoad->setCurrentIndex(2);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("You must name the fixture profile first.")});
    EXPECT_EQ(loadRows(), (QList<int>{0, 0, 0}));

    // A load named like the command acts as the command; "None" is looked up as the last row of that text.
    setLoads({"Edit...", "None"});
    // The rows are now "None", "Edit...", "None", "Edit...". Row 1 is a load, yet its text
    // triggers the command and the message appears again. The way back to "None" ends on row 2.
    editor->popmEffectLoad->setCurrentIndex(1);
    EXPECT_EQ(prompts.messages().size(), 2);
    EXPECT_EQ(loadRows(), (QList<int>{2, 2, 2}));
}

// One way to leave the load window. selectInList is the row chosen in the window's own list, with
// -1 for none, and expectedRow is the row that the three popups show afterwards.
struct WayOutCase {
    const char* name;
    std::function<void(windDefaultWheelLoad*)> leave;
    int selectInList;
    int expectedRow;
};
void PrintTo(const WayOutCase& c, std::ostream* os) { *os << c.name; }

class LoadWindowWayOutTest : public WheelPagesTest, public ::testing::WithParamInterface<WayOutCase> {};

TEST_P(LoadWindowWayOutTest, NoPopupIsLeftOnEditAndTheThreeAgree)
{
    const WayOutCase c = GetParam();
    // The name is set so that "Edit..." opens the window instead of asking for a name.
    editor->editName->setText(QStringLiteral("Spot 700"));
    setLoads({"Rock", "Ballet"});
    // The window is told which page it was opened from, 2 for the colour popup, and receives both
    // loads. Its list has no "None" row, so row 1 there is popup row 2.
    whenOpen<windDefaultWheelLoad>([c](windDefaultWheelLoad* w) {
        EXPECT_TRUE(CaptionsFit(w));
        EXPECT_EQ(w->mWheelType, 2);
        EXPECT_EQ(w->mLoadArray.size(), 2);
        w->listLoads->ListIndex(c.selectInList);
        c.leave(w);
    });
    editor->popmColourLoad->setCurrentIndex(3); // "Edit..."
    EXPECT_EQ(loadRows(), (QList<int>{c.expectedRow, c.expectedRow, c.expectedRow}));
    EXPECT_EQ(editor->mWheelLoadArray.size(), 2);
}

// A load selected in the window counts however the window is left: Done and Cancel both end on row
// 2. Without a selection all ways lead back to "None", and no popup stays on the command.
INSTANTIATE_TEST_SUITE_P(
    WaysOut, LoadWindowWayOutTest,
    ::testing::Values(WayOutCase{"Done", [](windDefaultWheelLoad* w) { w->pushDone->click(); }, -1, 0},
                      WayOutCase{"Cancel", [](windDefaultWheelLoad* w) { w->pushCancel->click(); }, -1, 0},
                      WayOutCase{"CloseBox", [](windDefaultWheelLoad* w) { w->close(); }, -1, 0},
                      WayOutCase{"DoneWithALoadChosen", [](windDefaultWheelLoad* w) { w->pushDone->click(); }, 1, 2},
                      WayOutCase{"CancelWithALoadChosen", [](windDefaultWheelLoad* w) { w->pushCancel->click(); }, 1, 2}),
    [](const ::testing::TestParamInfo<WayOutCase>& info) { return std::string(info.param.name); });

TEST_F(WheelPagesTest, HasWheelBoxesEnableTheirWheelsControls)
{
    // The first index is the kind, 0 for gobo, 1 for colour and 2 for effect. The second is the
    // wheel counted from 0, so [0][1] belongs to the widgets ending in Wh2.
    editor->chbxHasWheel[0][1]->setChecked(true);
    for (const char* name : {"editGoboPositionsWh2", "cmboGoboSizeWh2", "bevlGoboLayoutWh2", "chbxGobo2IsBayItem",
                             "radoGoboFixedWh2", "radoGoboRotatingWh2"})
        EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
    // The bay item popup hangs on its own check box, not on the wheel's. Ticking the wheel enables
    // that box, and ticking the box enables the popup.
    EXPECT_FALSE(child<QWidget>("popmGobo2BayItem")->isEnabled());
    child<QCheckBox>("chbxGobo2IsBayItem")->setChecked(true);
    EXPECT_TRUE(child<QWidget>("popmGobo2BayItem")->isEnabled());
    // Unticking the wheel disables the bay item box but keeps its tick, and so the popup that
    // follows this tick stays enabled. The choice between fixed and rotating is kept as well.
    editor->chbxHasWheel[0][1]->setChecked(false);
    EXPECT_FALSE(child<QWidget>("chbxGobo2IsBayItem")->isEnabled());
    EXPECT_TRUE(child<QCheckBox>("chbxGobo2IsBayItem")->isChecked());
    EXPECT_TRUE(child<QWidget>("popmGobo2BayItem")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>("radoGoboRotatingWh2")->isChecked());

    // Wheel 3 must not enable anything that belongs to wheel 2.
    child<QCheckBox>("chbxColourHasWh3")->setChecked(true);
    EXPECT_TRUE(child<QWidget>("chbxColourIsScroller3")->isEnabled());
    EXPECT_FALSE(child<QWidget>("chbxColourIsScroller2")->isEnabled());
}

// Ticking animation overwrites the 12 positions with 1 and disables both the field and the layout
// button. The 12 is not remembered: after unticking, the field still reads 1.
TEST_F(WheelPagesTest, AnAnimationWheelHasOnePositionAndNoLayout)
{
    auto* has = child<QCheckBox>("chbxEffectHasWh2");
    auto* animation = child<QCheckBox>("chbxEffectIsAnimation2");
    auto* positions = child<QLineEdit>("editEffectPositionsWh2");
    auto* layout = child<QPushButton>("bevlEffectLayoutWh2");
    has->setChecked(true);
    positions->setText(QStringLiteral("12"));
    animation->setChecked(true);
    EXPECT_EQ(positions->text(), QStringLiteral("1"));
    EXPECT_FALSE(positions->isEnabled());
    EXPECT_FALSE(layout->isEnabled());
    // Ticking the wheel again enables all its controls, including the two that animation had
    // disabled, although the animation box is still ticked.
    has->setChecked(false);
    has->setChecked(true);
    EXPECT_TRUE(positions->isEnabled());
    EXPECT_TRUE(layout->isEnabled());
    animation->setChecked(false);
    EXPECT_EQ(positions->text(), QStringLiteral("1"));
    EXPECT_TRUE(layout->isEnabled());
}

// The two pages carry a box each for the same setting. Each direction is tried once, since one box
// could follow the other without the reverse being true.
TEST_F(WheelPagesTest, NumberingFromZeroIsOneSettingOnBothPages)
{
    editor->chbxGoboNumFromZero->setChecked(true);
    EXPECT_TRUE(editor->chbxColourNumFromZero->isChecked());
    editor->chbxColourNumFromZero->setChecked(false);
    EXPECT_FALSE(editor->chbxGoboNumFromZero->isChecked());
}

// The offer comes from the default and optional modules of both bays, bay 1 first. "Iris module"
// stands in both and is listed once.
TEST_F(WheelPagesTest, BayItemPopupsOfferBothBaysModulesOnceAndKeepTheirChoice)
{
    child<QComboBox>("cmboBayDefault1")->setCurrentText(QStringLiteral("Iris module"));
    child<QComboBox>("cmboBayOptionalB1")->setCurrentText(QStringLiteral("Rotating gobo module"));
    child<QComboBox>("cmboBayDefault2")->setCurrentText(QStringLiteral("Iris module"));
    child<QComboBox>("cmboBayOptionalA2")->setCurrentText(QStringLiteral("Shutter module"));
    // Bringing the gobo page to the front is what rebuilds the popups. A change on the bays page
    // therefore becomes visible after switching back.
    showPage(5);
    const QStringList expected{"Iris module", "Rotating gobo module", "Shutter module"};
    for (int w = 0; w < 3; ++w) {
        EXPECT_EQ(popupItems(editor->popmGoboBayItem[size_t(w)]), expected);
        EXPECT_EQ(editor->popmGoboBayItem[size_t(w)]->currentIndex(), -1);
    }
    // Wheel 1 takes "Shutter module" from row 2 and wheel 2 takes "Rotating gobo module" from row
    // 1, which is then removed from its bay. The choice is kept by text: wheel 1 follows its
    // module to row 1, while wheel 2 is left with nothing selected.
    editor->popmGoboBayItem[0]->setCurrentIndex(2);
    editor->popmGoboBayItem[1]->setCurrentIndex(1);
    showPage(8);
    child<QComboBox>("cmboBayOptionalB1")->setCurrentText(QString());
    showPage(5);
    EXPECT_EQ(popupItems(editor->popmGoboBayItem[0]), (QStringList{"Iris module", "Shutter module"}));
    EXPECT_EQ(editor->popmGoboBayItem[0]->currentText(), QStringLiteral("Shutter module"));
    EXPECT_EQ(editor->popmGoboBayItem[1]->currentIndex(), -1);
}

TEST_F(WheelPagesTest, LayoutDialogShowsTheWheelsLayoutAndWritesItBackOnlyOnDone)
{
    // Kind 1, wheel index 2 is colour wheel 3. Its layout button works once the wheel is ticked.
    editor->chbxHasWheel[1][2]->setChecked(true);
    // A number of 2 is shown as a ticked "last position" box, and Done writes a ticked box back as
    // 1. The number is thus normalised even though the user does not touch the box.
    editor->mColourWheel3OpenPositionNumber() = 2;
    editor->mColourWheel3CentreToPosition() = 80;
    // The explicit length of 17 takes in the zero that ends the literal, so the picture has to
    // travel as raw bytes and not as text cut at the first zero.
    editor->mColourWheel3Picture() = FwPicture::fromBytes(QByteArray("\xff\xd8 picture bytes", 17));
    auto open = [this](std::function<void(dlogWheelLayout*)> act) {
        whenOpen<dlogWheelLayout>(act);
        child<QPushButton>("bevlColourLayoutWh3")->click();
    };
    // The cancelled round comes first. The clockwise tick must be absent from the editor
    // afterwards, and the untouched opening position stays at 0, which the dialog shows as the
    // top.
    open([](dlogWheelLayout* d) {
        EXPECT_TRUE(CaptionsFit(d));
        EXPECT_TRUE(d->radoOpenTop->isChecked());
        EXPECT_TRUE(d->ckbxOpenIsLastPosition->isChecked());
        EXPECT_EQ(d->editWheelToGobo->text(), QStringLiteral("80"));
        d->ckbxClockwise->setChecked(true);
        d->pushCancel->click();
    });
    EXPECT_FALSE(editor->mColourWheel3Clockwise());
    EXPECT_EQ(editor->mColourWheel3OpenPosition(), 0);
    open([](dlogWheelLayout* d) {
        d->ckbxClockwise->setChecked(true);
        d->radoOpenLeft->setChecked(true);
        // The number is read from the front of the text and its fraction is cut, so "95.7px" is
        // stored as 95.
        d->editWheelToGobo->setText(QStringLiteral("95.7px"));
        d->editViewNote->setText(QStringLiteral("from the front"));
        d->pushDone->click();
    });
    EXPECT_TRUE(editor->mColourWheel3Clockwise());
    // Left is stored as 1. The picture has no field in this test's actions and has to come back
    // unchanged, and the layout of wheel 2 must not have been written.
    EXPECT_EQ(editor->mColourWheel3OpenPosition(), 1);
    EXPECT_EQ(editor->mColourWheel3OpenPositionNumber(), 1);
    EXPECT_EQ(editor->mColourWheel3CentreToPosition(), 95);
    EXPECT_EQ(editor->mColourWheel3ViewNote(), QStringLiteral("from the front"));
    EXPECT_EQ(editor->mColourWheel3Picture().bytes(), QByteArray("\xff\xd8 picture bytes", 17));
    EXPECT_FALSE(editor->mColourWheel2Clockwise());
}

TEST_F(WheelPagesTest, EditingAProfileCarriesItsLayoutsAndOptionsAndCancelLeavesTheLibraryRowAsItWas)
{
    CProfileOption option;
    option.Option_Name = QStringLiteral("Fan Mode");
    addProfile(QStringLiteral("Spot 700"), QStringLiteral("Acme"),
               {{QStringLiteral("Gobo_HasWheel2"), true},
                {QStringLiteral("Gobo_OpenPosition2"), qlonglong(2)},
                {QStringLiteral("Gobo_ViewNote2"), QStringLiteral("from the lamp")},
                {QStringLiteral("Gobo_ClockwiseWheel2"), true},
                {QStringLiteral("Options_ProfileOptions"), option.Serialise() + "\r"}});
    // The picture goes in as a blob literal through SQL, so that the editor later has to read real
    // binary data from the row.
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("UPDATE FixtureProfiles SET Gobo_WheelImage2 = x'FFD8FFE000104A46' "
                                              "WHERE Name = 'Spot 700'")));
    // Takes all columns of the row by index, counted from 1, so the comparison at the end also
    // covers fields that the test does not name.
    auto snapshot = [this] {
        QList<QVariant> values;
        auto rs = db->SQLSelect(QStringLiteral("SELECT * FROM FixtureProfiles WHERE Name = 'Spot 700'"));
        EXPECT_TRUE(rs && rs->RecordCount() == 1);
        for (int i = 1; rs && i <= rs->ColumnCount(); ++i)
            values << rs->IdxField(i)->Value();
        return values;
    };
    const QList<QVariant> before = snapshot();

    // The values of wheel 2 come from the stored row into the layout that the accessors read, and
    // the stored option appears in the list because the profile has a name.
    openForEdit(ProfileCacheTools::GetProfileForName(QStringLiteral("Spot 700")));
    EXPECT_EQ(editor->pushDone->text(), QStringLiteral("Update"));
    EXPECT_TRUE(editor->isProfileEdit);
    EXPECT_EQ(editor->editName->text(), QStringLiteral("Spot 700"));
    EXPECT_EQ(editor->mGoboWheel2OpenPosition(), 2);
    EXPECT_TRUE(editor->mGoboWheel2Clockwise());
    EXPECT_EQ(editor->mGoboWheel2ViewNote(), QStringLiteral("from the lamp"));
    EXPECT_EQ(editor->mGoboWheel2Picture().bytes(), QByteArray::fromHex("FFD8FFE000104A46"));
    EXPECT_EQ(optionRows(), QStringList{"Fan Mode|Menu"});

    editor->chbxHasWheel[0][1]->setChecked(true);
    // The stored position 2 is shown as right, and bottom is written back as 4. Done in this
    // dialog changes the editor's copy alone.
    whenOpen<dlogWheelLayout>([](dlogWheelLayout* d) {
        EXPECT_TRUE(d->radoOpenRight->isChecked());
        d->radoOpenBottom->setChecked(true);
        d->editViewNote->setText(QStringLiteral("changed"));
        d->pushDone->click();
    });
    child<QPushButton>("bevlGoboLayoutWh2")->click();
    EXPECT_EQ(editor->mGoboWheel2OpenPosition(), 4);
    // Cancel on the editor discards the layout accepted a moment before, so the row compares
    // equal, column by column, to the values read at the start.
    editor->pushCancel->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(WheelPagesTest, AnEditedProfileGoesBackToItsStoredDefaultLoadAfterTheLoadWindow)
{
    // The profile is built in memory, since the stored default load is all that this test needs
    // from it.
    auto profile = std::make_unique<CFixtureProfile>(db, QStringLiteral("FixtureProfiles"));
    profile->Name = QStringLiteral("Spot 700");
    profile->Wheel_DefaultLoad = QStringLiteral("ballet");
    openForEdit(std::move(profile));
    // The loads are put in after the editor is opened, because preparing an editor reads the wheel
    // loads itself.
    setLoads({"Rock", "Ballet", "Ballet"});
    editor->popmEffectLoad->setCurrentIndex(1);
    whenOpen<windDefaultWheelLoad>([](windDefaultWheelLoad* w) {
        w->listLoads->ListIndex(0);
        w->pushCancel->click();
    });
    // The rows are "None", "Rock", "Ballet", "Ballet" and "Edit...". For an edited profile the
    // stored default decides, not the row picked in the window: "ballet" matches without regard to
    // case, and the later of the two equal names wins, which is row 3.
    editor->popmGoboLoad->setCurrentIndex(4); // "Edit..."
    EXPECT_EQ(loadRows(), (QList<int>{3, 3, 3}));
}

// The counts are taken from the fields, cut to whole numbers and written into all loads. "9.8"
// gives 9, the unticked wheel gives 0 despite its 12, "-3" gives 0 and "5" gives 5.
TEST_F(WheelPagesTest, WheelLoadsCountThePositionsOfTickedWheelsOnly)
{
    setLoads({"Rock", "Ballet"});
    editor->chbxHasWheel[0][0]->setChecked(true);
    editor->editPositions[0][0]->setText(QStringLiteral("9.8"));
    editor->editPositions[0][1]->setText(QStringLiteral("12")); // wheel not ticked
    editor->chbxHasWheel[1][2]->setChecked(true);
    editor->editPositions[1][2]->setText(QStringLiteral("-3"));
    editor->chbxHasWheel[2][1]->setChecked(true);
    editor->editPositions[2][1]->setText(QStringLiteral("5"));
    editor->UpdateWheelLoads();
    for (const CWheelLoad& load : editor->mWheelLoadArray) {
        EXPECT_EQ(load.GoboLoad_Wh1_NumPositions, 9);
        EXPECT_EQ(load.GoboLoad_Wh2_NumPositions, 0);
        EXPECT_EQ(load.ColourLoad_Wh3_NumPositions, 0);
        EXPECT_EQ(load.EffectLoad_Wh2_NumPositions, 5);
    }
}

// The modules of two bays and the popup rows expected from them. The lists may be shorter than
// five entries; value() returns an empty text for the missing ones, which then clears the box.
struct BayItemsCase {
    const char* name;
    QStringList bay1; // default, A, B, C, D
    QStringList bay2;
    QStringList expected;
};
void PrintTo(const BayItemsCase& c, std::ostream* os) { *os << c.name; }

class BayItemsTest : public WheelPagesTest, public ::testing::WithParamInterface<BayItemsCase> {};

TEST_P(BayItemsTest, BayItemPopupsListTheModulesOfBothBays)
{
    const BayItemsCase c = GetParam();
    for (int r = 0; r < 5; ++r) {
        // Index 0 of a bay holds its type, so the five module boxes start at 1, hence r + 1.
        editor->cmboBay[0][size_t(r + 1)]->setCurrentText(c.bay1.value(r));
        editor->cmboBay[1][size_t(r + 1)]->setCurrentText(c.bay2.value(r));
    }
    // Called directly here, without changing the page. None of the popups may select an item by
    // itself, even when there is just one.
    editor->BuildBayPopup();
    for (QComboBox* popup : editor->popmGoboBayItem) {
        EXPECT_EQ(popupItems(popup), c.expected);
        EXPECT_EQ(popup->currentIndex(), -1);
    }
}

// Repeats are treated differently by where they occur: within bay 1 "Blank module" is listed
// twice, while a module of bay 2 is dropped when bay 1 has it. That comparison ignores case, and
// the spelling of bay 1 is the one shown.
INSTANTIATE_TEST_SUITE_P(
    Bays, BayItemsTest,
    ::testing::Values(BayItemsCase{"AllEmpty", {}, {}, {}},
                      BayItemsCase{
                          "BayOneOnly",
                          {"Shutter module", "Iris module", "Fixed gobo module", "Rotating gobo module", "Blank module"},
                          {},
                          {"Shutter module", "Iris module", "Fixed gobo module", "Rotating gobo module", "Blank module"}},
                      BayItemsCase{"TwiceInOneBay", {"Blank module", "", "Blank module"}, {}, {"Blank module", "Blank module"}},
                      BayItemsCase{"BayTwoRepeatsBayOne",
                                   {"Iris module", "", "Rotating gobo module"},
                                   {"iris module", "Shutter module"},
                                   {"Iris module", "Rotating gobo module", "Shutter module"}}),
    [](const ::testing::TestParamInfo<BayItemsCase>& info) { return std::string(info.param.name); });

TEST_F(ProfileEditorTest, AFailingHandlerReachesTheUnhandledExceptionHandling)
{
    QStringList reported;
    // The handler writes to a local by reference, so the previous one has to be put back before
    // the test ends.
    EventGuard::Handler previous = EventGuard::SetUnhandledExceptionHandler([&reported](const EventGuard::UnhandledError& e) {
        reported << e.where + "|" + e.typeName;
        return true;
    });
    // This window was never prepared and has no profile, so the button's handler fails on a
    // missing object. The error has to arrive at the handler with the class and method it came
    // from, and not leave the click as an exception.
    windProfileEdit unprepared;
    unprepared.bevlControl_EditParameters->click();
    EventGuard::SetUnhandledExceptionHandler(previous);
    EXPECT_EQ(reported, QStringList{"windProfileEdit.bevlControl_EditParameters_Action|NilObjectException"});
}

TEST_F(ProfileEditorTest, ANewProfileOpensWithAddNumberedListsNoneLoadsAndConventional)
{
    EXPECT_EQ(editor->pushDone->text(), QStringLiteral("Add"));
    EXPECT_FALSE(editor->isProfileEdit);
    // The number column counts from 1, so row 0 shows "1" and row 19 shows "20". The text cells
    // start empty.
    for (const char* name : {"listControlModes", "listOpticalFrontLens", "listOpticalInternalLens", "listOpticalLamps"}) {
        ListBoxAltRows* l = list(name);
        ASSERT_EQ(l->ListCount(), 20) << name;
        EXPECT_EQ(l->Cell(0, 0), QStringLiteral("1")) << name;
        EXPECT_EQ(l->Cell(19, 0), QStringLiteral("20")) << name;
        EXPECT_EQ(l->Cell(19, 1), QString()) << name;
    }
    // Without loads the popups hold two rows, "None" and the command, with "None" chosen.
    for (QComboBox* load : {editor->popmGoboLoad, editor->popmColourLoad, editor->popmEffectLoad}) {
        ASSERT_EQ(load->count(), 2);
        EXPECT_EQ(load->itemText(1), QStringLiteral("Edit..."));
        EXPECT_EQ(load->currentText(), QStringLiteral("None"));
    }
    EXPECT_EQ(editor->popmType->currentText(), QStringLiteral("Conventional"));
    EXPECT_TRUE(editor->editName->text().isEmpty());
}

TEST_F(ProfileEditorTest, EditingShowsTheGeneralElectricalAndPhysicalFields)
{
    // "led" has to select the entry "LED", so the type is matched without regard to case. A
    // negative lamp power is shown as stored, and a supply that is free text appears in its box
    // unchanged.
    addProfile(QStringLiteral("Spot A"), QStringLiteral("Acme"),
               openable({{QStringLiteral("Type"), QStringLiteral("led")},
                         {QStringLiteral("Electrical_FixturePower"), qlonglong(1200)},
                         {QStringLiteral("Electrical_LampPower"), qlonglong(-5)},
                         {QStringLiteral("Electrical_UseRepeaterPSU"), true},
                         {QStringLiteral("Electrical_RepeaterPSUType"), QStringLiteral("Home-made supply")},
                         {QStringLiteral("Electrical_DeriveLampPowerFromLampChoice"), true}}));
    // The two weights are not conversions of each other, so the test would notice if one field
    // were worked out from the other instead of being read.
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("UPDATE FixtureProfiles SET Physical_Weight_Metric = 12.5, "
                                              "Physical_Weight_Imperial = 40 WHERE Name = 'Spot A'")));
    openForEdit(ProfileCacheTools::GetProfileForName(QStringLiteral("Spot A")));
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(editor->pushDone->text(), QStringLiteral("Update"));
    EXPECT_EQ(editor->editManufacturer->text(), QStringLiteral("Acme"));
    EXPECT_EQ(editor->popmType->currentText(), QStringLiteral("LED"));
    EXPECT_EQ(editor->editWeightMetric->text(), QStringLiteral("12.5"));
    EXPECT_EQ(editor->editWeightImperial->text(), QStringLiteral("40"));
    EXPECT_EQ(editor->editFixturePower->text(), QStringLiteral("1200"));
    EXPECT_EQ(editor->editLampPower->text(), QStringLiteral("-5"));
    EXPECT_TRUE(editor->chbxUseRepeaterPSU->isChecked());
    // Loading the tick has the same effect as clicking it: the fixture power is shown but
    // disabled.
    EXPECT_FALSE(editor->editFixturePower->isEnabled());
    EXPECT_FALSE(editor->chbxRemoteBallastDimmer->isChecked());
    EXPECT_EQ(editor->cmboRepeaterPSU->currentText(), QStringLiteral("Home-made supply"));
    EXPECT_TRUE(editor->chbxDeriveLampPower->isChecked());
    EXPECT_TRUE(editor->mWheelLoadArray.isEmpty());
    EXPECT_EQ(list("listControlModes")->ListCount(), 20);
}

TEST_F(ProfileEditorTest, AnUnknownTypeIsResetToConventionalWithAMessageAndTheRecordKeepsIt)
{
    // An empty type and an unknown one are treated alike. The names "Odd " and "Odd Laser" keep
    // the two rows apart in the library.
    for (const QString& type : {QString(), QStringLiteral("Laser")}) {
        const QString name = QStringLiteral("Odd ") + type;
        addProfile(name, QStringLiteral("Acme"), openable({{QStringLiteral("Type"), type}}));
        // A new set of prompts per round, nested inside the fixture's own scope, so each round
        // compares just its own message.
        ScriptedPrompts answers;
        ScopedPrompts scope(answers);
        windProfileEdit* w = windProfileEdit::ImplicitInstance();
        w->PrepareEditProfile(ProfileCacheTools::GetProfileForName(name));
        EXPECT_EQ(answers.messages(), QStringList{"Profile Type contains an invalid entry. Reset to 'Conventional'."})
            << type.toStdString();
        EXPECT_EQ(w->popmType->currentText(), QStringLiteral("Conventional"));
        // The reset concerns the popup. The record in the editor keeps the stored type until
        // something writes the popup back.
        EXPECT_EQ(w->mFixtureProfile->Type, type);
    }
}

TEST_F(ProfileEditorTest, AFailedLoadDestroysTheEditorAndTheNextOpeningIsFresh)
{
    // A second pointer to the window, since editor is given the new window later and could no
    // longer show that the old one has been destroyed.
    QPointer<windProfileEdit> failed = editor.data();
    auto profile = std::make_unique<CFixtureProfile>(db, QStringLiteral("FixtureProfiles"));
    profile->Name = QStringLiteral("Spot A");
    // Without a profile library the wheel loads cannot be read.
    ProfileDBTools::SetProfileDB(nullptr);
    EXPECT_ANY_THROW(failed->PrepareEditProfile(std::move(profile)));
    // The library is put back before anything is checked, because the second half of the test and
    // the teardown work with it.
    ProfileDBTools::SetProfileDB(db);
    EXPECT_FALSE(failed->isVisible());
    // The window is destroyed through a deferred delete event, which would otherwise wait for the
    // event loop. Sending just that kind of event makes the deletion happen here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(failed.isNull());

    addProfile(QStringLiteral("Spot B"), QStringLiteral("Acme"));
    // With the old window gone this builds a new one. Twenty rows per list show that it was filled
    // once, with nothing left over from the failed attempt.
    editor = windProfileEdit::ImplicitInstance();
    editor->PrepareEditProfile(ProfileCacheTools::GetProfileForName(QStringLiteral("Spot B")));
    EXPECT_EQ(editor->editName->text(), QStringLiteral("Spot B"));
    EXPECT_EQ(list("listControlModes")->ListCount(), 20);
    EXPECT_EQ(list("listOpticalLamps")->ListCount(), 20);
}

// One wrong entry each: a wheel's positions (kind 0 to 2, wheel 0 to 2) or a
// DMX mode's channel count (row); an empty message means the entries pass.
struct EntryCase {
    // Used for more than printing: a label that starts with "unticked" makes the test leave the
    // wheel's box unticked.
    const char* label;
    // -1 means that the case sets no wheel; modeRow uses the same value for a case without a mode.
    int kind;
    int wheel;
    const char* positions;
    int modeRow;
    const char* channels;
    const char* message;
    // The tab expected in front afterwards, which is 0 for entries that pass, as no tab change may
    // happen then.
    int tab;
};
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.label; }

class EntryValidationTest : public ProfileEditorTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryValidationTest, TheFirstWrongEntryIsShownWithItsTab)
{
    const EntryCase& c = GetParam();
    // Starts on the first tab, so that a jump to the tab with the entry can be told from staying
    // put.
    showPage(0);
    if (c.kind >= 0) {
        // An unticked wheel's field is disabled and takes no focus, but is checked all the same.
        editor->chbxHasWheel[size_t(c.kind)][size_t(c.wheel)]->setChecked(!QByteArray(c.label).startsWith("unticked"));
        editor->editPositions[size_t(c.kind)][size_t(c.wheel)]->setText(QString::fromLatin1(c.positions));
    }
    if (c.modeRow >= 0)
        list("listControlModes")->Cell(c.modeRow, 2, QString::fromLatin1(c.channels));
    editor->editName->setText(QStringLiteral("New Spot"));
    const bool passes = QString::fromLatin1(c.message).isEmpty();
    EXPECT_EQ(editor->EntryIsValid(), passes);
    if (passes) {
        EXPECT_TRUE(prompts.shown().isEmpty());
        EXPECT_EQ(editor->TabPanel1->currentIndex(), 0);
        return;
    }
    EXPECT_EQ(prompts.messages(), QStringList{QString::fromLatin1(c.message)});
    EXPECT_EQ(editor->TabPanel1->currentIndex(), c.tab);
    if (c.kind >= 0) {
        // The whole text is selected, ready to be typed over. The focus is expected exactly when
        // the field is enabled, which covers ticked and unticked wheels with one line.
        QLineEdit* field = editor->editPositions[size_t(c.kind)][size_t(c.wheel)];
        EXPECT_EQ(field->hasFocus(), field->isEnabled());
        EXPECT_EQ(field->selectedText(), field->text());
    } else {
        // For a mode the list row is selected instead of a text field, counted from 0.
        EXPECT_EQ(list("listControlModes")->ListIndex(), c.modeRow);
    }
}

// The limits are 20 for gobo and effect wheels, 32 for colour wheels and 512 for modes, each
// passing at the limit. Positions are compared with their fraction, so 20.5 fails, while channels
// are cut first, so 512.9 counts as 512. Text after a number is ignored, and "many" counts as
// nothing and passes.
INSTANTIATE_TEST_SUITE_P(
    Entries, EntryValidationTest,
    ::testing::Values(EntryCase{"gobo 20", 0, 0, "20", -1, "", "", 0},
                      EntryCase{"gobo 21", 0, 0, "21", -1, "", "Gobo wheel 1 has more than 20 positions.", 5},
                      EntryCase{"gobo 20.5", 0, 0, "20.5", -1, "", "Gobo wheel 1 has more than 20 positions.", 5},
                      EntryCase{"gobo 25 pos", 0, 0, "25 pos", -1, "", "Gobo wheel 1 has more than 20 positions.", 5},
                      EntryCase{"unticked gobo 3", 0, 2, "21", -1, "", "Gobo wheel 3 has more than 20 positions.", 5},
                      EntryCase{"gobo not a number", 0, 1, "many", -1, "", "", 0},
                      EntryCase{"colour 32", 1, 0, "32", -1, "", "", 0},
                      EntryCase{"colour 33", 1, 1, "33", -1, "", "Colour wheel 2 has more than 32 positions.", 6},
                      EntryCase{"effect 21", 2, 2, "21", -1, "", "Effect wheel 3 has more than 20 positions.", 7},
                      EntryCase{"mode 512", -1, 0, "", 2, "512", "", 0}, EntryCase{"mode 512.9", -1, 0, "", 2, "512.9", "", 0},
                      EntryCase{"mode 3 at 513", -1, 0, "", 2, "513", "DMX mode 3 has more than 512 channels.", 2}));

TEST_F(ProfileEditorTest, OnlyTheFirstWrongEntryIsReportedAndAWheelComesBeforeAMode)
{
    ListBoxAltRows* modes = list("listControlModes");
    // Rows 2 and 6 are both over the limit. The check stops at the first, reports it as mode 3 and
    // selects its row.
    modes->Cell(2, 2, QStringLiteral("600"));
    modes->Cell(6, 2, QStringLiteral("700"));
    EXPECT_FALSE(editor->EntryIsValid());
    EXPECT_EQ(prompts.messages(), QStringList{"DMX mode 3 has more than 512 channels."});
    EXPECT_EQ(modes->ListIndex(), 2);

    // Now a colour wheel, a gobo wheel and two modes are over their limits at once. Gobo wheel 3
    // is named, so the kinds are gone through in order, gobo before colour, and wheels come before
    // modes. The wheels were not ticked, which makes no difference.
    editor->editPositions[1][0]->setText(QStringLiteral("40"));
    editor->editPositions[0][2]->setText(QStringLiteral("30"));
    EXPECT_FALSE(editor->EntryIsValid());
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("Gobo wheel 3 has more than 20 positions."));
}

TEST_F(ProfileEditorTest, ATakenNameIsRefusedAndAnUnchangedNameInOtherCasePasses)
{
    addProfile(QStringLiteral("Spot A"), QStringLiteral("Acme"), openable({{QStringLiteral("Type"), QStringLiteral("LED")}}));
    addProfile(QStringLiteral("Spot B"), QStringLiteral("Acme"));
    openForEdit(ProfileCacheTools::GetProfileForName(QStringLiteral("Spot A")));
    showPage(0);
    // The focus is moved away first, so that finding it on the name field afterwards shows that
    // the check put it there.
    editor->pushCancel->setFocus();
    editor->editName->setText(QStringLiteral("Spot B"));
    EXPECT_FALSE(editor->EntryIsValid());
    EXPECT_EQ(prompts.messages(), QStringList{"Profile name is already used.\nPlease choose another name."});
    // The window the load hid is not active, so the focus is the one it will show with.
    EXPECT_EQ(editor->focusWidget(), editor->editName);
    EXPECT_EQ(editor->editName->selectedText(), QStringLiteral("Spot B"));
    EXPECT_EQ(editor->TabPanel1->currentIndex(), 0);

    // The first name is the profile's own in other letters and the second is free. The own name
    // must not count as taken, and the message count of 1 confirms that neither raised a question.
    for (const char* name : {"SPOT A", "Spot C"}) {
        editor->editName->setText(QString::fromLatin1(name));
        EXPECT_TRUE(editor->EntryIsValid()) << name;
    }
    EXPECT_EQ(prompts.messages().size(), 1);
}

TEST_F(ProfileEditorTest, DoneWithoutANameAsksForOneAndStoresNothing)
{
    // The name is set and then cleared, so the field has been through a change and is empty again
    // when Done is pressed.
    editor->editName->setText(QStringLiteral("Other"));
    editor->editName->setText(QString());
    editor->pushCancel->setFocus();
    editor->pushDone->click();
    EXPECT_EQ(prompts.messages(), QStringList{"You must provide a name for the profile."});
    EXPECT_TRUE(editor->editName->hasFocus());
    EXPECT_TRUE(editor->isVisible());
    // The refusal leaves the window open, and no row may have been written before the name was
    // checked.
    auto rows = db->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM FixtureProfiles"));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->IdxField(1)->IntegerValue(), 0);
}

TEST_F(ProfileEditorTest, EditingShowsTheControlTabAsStored)
{
    // Holds several odd but storable values: two default modes, a channel count of -1, an external
    // colour count of 0 and a dimmer count without its flag. None of them may raise a message or
    // be corrected on opening.
    addProfile(QStringLiteral("Spot A"), QStringLiteral("Acme"),
               openable({{QStringLiteral("Type"), QStringLiteral("LED")},
                         {QStringLiteral("Control_DMXModeName1"), QStringLiteral("Standard")},
                         {QStringLiteral("Control_DMXModeChans1"), qlonglong(16)},
                         {QStringLiteral("Control_DMXModeDefault1"), true},
                         {QStringLiteral("Control_DMXModeChans3"), qlonglong(-1)},
                         {QStringLiteral("Control_DMXModeDefault5"), true},
                         {QStringLiteral("Control_HasExternalColour"), true},
                         {QStringLiteral("Control_NumExternalColourChans"), qlonglong(0)},
                         {QStringLiteral("Control_NumExternalDimmerChans"), qlonglong(4)},
                         {QStringLiteral("Control_DIP_OFFIsON"), true},
                         {QStringLiteral("Control_DIP_NumberOfSwitches"), qlonglong(10)},
                         {QStringLiteral("Control_AddressSelectionType"), QStringLiteral("dip switch")}}));
    openForEdit(ProfileCacheTools::GetProfileForName(QStringLiteral("Spot A")));
    EXPECT_TRUE(prompts.shown().isEmpty());
    ListBoxAltRows* modes = list("listControlModes");
    ASSERT_EQ(modes->ListCount(), 20);
    // Slot 20 was not given any values and shows an empty name and "0" channels.
    EXPECT_EQ(QStringList({modes->Cell(0, 0), modes->Cell(0, 1), modes->Cell(0, 2)}), QStringList({"1", "Standard", "16"}));
    EXPECT_EQ(modes->Cell(2, 2), QStringLiteral("-1"));
    EXPECT_EQ(QStringList({modes->Cell(19, 0), modes->Cell(19, 1), modes->Cell(19, 2)}), QStringList({"20", "", "0"}));
    // Modes 1 and 5 are both marked. The rule of a single mark belongs to clicking; loading shows
    // what the row holds.
    EXPECT_EQ(marked(modes), (QList<int64_t>{0, 4}));
    EXPECT_TRUE(editor->ckbxExtColour->isChecked());
    // The stored 0 stays, although ticking the box by hand would put a "1" into an empty field.
    // The dimmer's 4 is not shown, because its flag is not set.
    EXPECT_EQ(editor->editExternColourChans->text(), QStringLiteral("0"));
    EXPECT_TRUE(editor->editExternColourChans->isEnabled());
    EXPECT_TRUE(editor->textExternColourChans->isEnabled());
    EXPECT_FALSE(editor->ckbxExtDimmer->isChecked());
    EXPECT_TRUE(editor->editExternDimmerChans->text().isEmpty());
    EXPECT_FALSE(editor->editExternDimmerChans->isEnabled());
    EXPECT_FALSE(editor->textExternDimmerChans->isEnabled());
    EXPECT_TRUE(editor->ckbxControlDIPOffIsON->isChecked());
    EXPECT_FALSE(editor->ckbxControlIsFixtureNum->isChecked());
    // The 10 passed by the test overrides the 9 that openable puts in, and "dip switch" selects
    // the entry in the popup's own spelling and enables the group.
    EXPECT_EQ(editor->popmControlNumDIPSwitch->currentText(), QStringLiteral("10"));
    EXPECT_EQ(editor->popmAddressType->currentText(), QStringLiteral("DIP Switch"));
    EXPECT_TRUE(editor->grpbDIPSwitch->isEnabled());
}

TEST_F(ProfileEditorTest, SwitchCountsNeverStoredAreResetByTheDialogAndThenTheBox)
{
    // An older library row holds no value at all in the two counts.
    addProfile(QStringLiteral("Spot N"), QStringLiteral("Acme"),
               {{QStringLiteral("Type"), QStringLiteral("LED")},
                {QStringLiteral("Control_AddressSelectionType"), QStringLiteral("DIP Switch")}});
    // Checks the starting point itself: both columns have to hold NULL and not 0, otherwise the
    // test would cover the same ground as the one with invalid counts.
    auto kinds = db->SQLSelect(QStringLiteral("SELECT typeof(Control_DIP_NumberOfSwitches) || "
                                              "typeof(Control_DIP_NumberOfAddressSwitches) FROM FixtureProfiles"));
    ASSERT_TRUE(kinds);
    ASSERT_EQ(kinds->IdxField(1)->StringValue(), QStringLiteral("nullnull"));
    openForEdit(ProfileCacheTools::GetProfileForName(QStringLiteral("Spot N")));
    // Fatal, since both entries are read by index. The two counts are reported by different means,
    // first a dialog and then a message box, and the kind of each is compared.
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown().at(0).kind, ScriptedPrompts::Shown::Kind::Dialog);
    EXPECT_EQ(prompts.shown().at(0).text, QStringLiteral("Number of DIP Switches entry contains an invalid entry."));
    EXPECT_EQ(prompts.shown().at(1).kind, ScriptedPrompts::Shown::Kind::MsgBox);
    EXPECT_EQ(prompts.shown().at(1).text,
              QStringLiteral("Number of Address Switches entry contains an invalid entry. Reset to '9'."));
    // The address type was stored properly, so the resets of the two counts must not keep the
    // group from being enabled.
    EXPECT_TRUE(editor->grpbDIPSwitch->isEnabled());
}

TEST_F(ProfileEditorTest, InvalidSwitchCountsAndAddressTypeAreResetInOrderAndTheRecordKeepsThem)
{
    // 0 is no valid number of switches. 10 is accepted as a number of switches in the control tab
    // test but is too high for the address switches, so the two counts have ranges of their own.
    addProfile(QStringLiteral("Spot A"), QStringLiteral("Acme"),
               {{QStringLiteral("Type"), QStringLiteral("LED")},
                {QStringLiteral("Control_DIP_NumberOfSwitches"), qlonglong(0)},
                {QStringLiteral("Control_DIP_NumberOfAddressSwitches"), qlonglong(10)},
                {QStringLiteral("Control_AddressSelectionType"), QString()}});
    openForEdit(ProfileCacheTools::GetProfileForName(QStringLiteral("Spot A")));
    EXPECT_EQ(prompts.messages(), QStringList({"Number of DIP Switches entry contains an invalid entry.",
                                               "Number of Address Switches entry contains an invalid entry. Reset to '9'.",
                                               "Address entry contains an invalid entry. Reset to 'Menu'."}));
    EXPECT_EQ(prompts.shown().first().kind, ScriptedPrompts::Shown::Kind::Dialog);
    // For the first count the reset is announced in the explanation and not in the message, so the
    // full dialog is looked at. It offers no Cancel, as there is nothing to choose.
    const Prompts::Dialog dialog = prompts.lastDialog();
    EXPECT_EQ(dialog.explanation, QStringLiteral("Reset to '9'."));
    EXPECT_EQ(dialog.icon, Prompts::Icon::Caution);
    EXPECT_FALSE(dialog.cancelVisible);
    EXPECT_EQ(dialog.parent, editor.data());
    // All three popups show their replacements, and "Menu" leaves the DIP group disabled. The
    // record keeps the 0, since the reset concerns the window alone.
    EXPECT_EQ(editor->popmControlNumDIPSwitch->currentText(), QStringLiteral("9"));
    EXPECT_EQ(editor->popmControlNumDIPisAddress->currentText(), QStringLiteral("9"));
    EXPECT_EQ(editor->popmAddressType->currentText(), QStringLiteral("Menu"));
    EXPECT_FALSE(editor->grpbDIPSwitch->isEnabled());
    EXPECT_EQ(editor->mFixtureProfile->Control_DIP_NumberOfSwitches, 0);
}

TEST_F(ProfileEditorTest, EditingShowsTheLensAndLampSlotsInSlotOrderAndTheLampSourceAsStored)
{
    // The slots are filled with gaps, so a loader that closed them up would put names into the
    // wrong rows. Slot 20 is used to check the last row as well.
    addProfile(QStringLiteral("Spot A"), QStringLiteral("Acme"),
               openable({{QStringLiteral("Type"), QStringLiteral("LED")},
                         {QStringLiteral("Optical_FrontLensName1"), QStringLiteral("Zoom")},
                         {QStringLiteral("Optical_FrontLensName5"), QStringLiteral(" Wide ")},
                         {QStringLiteral("Optical_FrontLensDefault3"), true},
                         {QStringLiteral("Optical_FrontLensDefault7"), true},
                         {QStringLiteral("Optical_InternalLensName20"), QStringLiteral("Last")},
                         {QStringLiteral("Optical_LampName2"), QStringLiteral("MSR 575")},
                         {QStringLiteral("Optical_LampWatts2"), qlonglong(575)},
                         {QStringLiteral("Optical_LampWatts4"), qlonglong(-250)},
                         {QStringLiteral("Optical_LampDefault2"), true},
                         {QStringLiteral("Optical_LampType"), QStringLiteral("Plasma")}}));
    openForEdit(ProfileCacheTools::GetProfileForName(QStringLiteral("Spot A")));
    ListBoxAltRows* front = list("listOpticalFrontLens");
    ListBoxAltRows* internal = list("listOpticalInternalLens");
    ListBoxAltRows* lamps = list("listOpticalLamps");
    for (ListBoxAltRows* l : {front, internal, lamps}) {
        ASSERT_EQ(l->ListCount(), 20);
        EXPECT_EQ(l->Cell(19, 0), QStringLiteral("20"));
    }
    // Slot n is row n - 1: "Zoom" from slot 1 is in row 0 and " Wide " from slot 5 in row 4, with
    // its spaces. The defaults 3 and 7 give the marks 2 and 6, both kept.
    EXPECT_EQ(QStringList({front->Cell(0, 1), front->Cell(3, 1), front->Cell(4, 1)}), QStringList({"Zoom", "", " Wide "}));
    EXPECT_EQ(marked(front), (QList<int64_t>{2, 6}));
    EXPECT_EQ(internal->Cell(19, 1), QStringLiteral("Last"));
    EXPECT_TRUE(marked(internal).isEmpty());
    // The wattage is shown for slots without a name too, negative or not, and an unset one reads
    // "0".
    EXPECT_EQ(QStringList({lamps->Cell(1, 1), lamps->Cell(1, 2), lamps->Cell(3, 2), lamps->Cell(0, 2)}),
              QStringList({"MSR 575", "575", "-250", "0"}));
    EXPECT_EQ(marked(lamps), QList<int64_t>{1});
    EXPECT_EQ(editor->cmboLampSource->currentText(), QStringLiteral("Plasma"));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(ProfileEditorTest, EditingShowsFlaggedWheelsAndLeavesUnflaggedOnesAsNew)
{
    // Gobo wheel 1 is flagged but has no type name, wheel 2 is flagged with "fixed", and wheel 3
    // has values without a flag. The animation wheel is stored with 8 positions, although ticking
    // the box by hand would make it 1.
    addProfile(QStringLiteral("Spot A"), QStringLiteral("Acme"),
               openable({{QStringLiteral("Type"), QStringLiteral("LED")},
                         {QStringLiteral("Gobo_HasWheel1"), true},
                         {QStringLiteral("Gobo_PositionsWheel1"), qlonglong(9)},
                         {QStringLiteral("Gobo_SizeWheel1"), QStringLiteral("Own size")},
                         {QStringLiteral("Gobo_Name1"), QString()},
                         {QStringLiteral("Gobo_ViewNote1"), QStringLiteral("front")},
                         {QStringLiteral("Gobo_IsBayItem1"), true},
                         {QStringLiteral("Gobo_HasWheel2"), true},
                         {QStringLiteral("Gobo_Name2"), QStringLiteral("fixed")},
                         {QStringLiteral("Gobo_ViewNote3"), QStringLiteral("unflagged")},
                         {QStringLiteral("Gobo_OpenPosition3"), qlonglong(3)},
                         {QStringLiteral("Colour_HasWheel1"), true},
                         {QStringLiteral("Colour_IsScroller1"), true},
                         {QStringLiteral("Effect_HasWheel1"), true},
                         {QStringLiteral("Effect_IsAnimationWheel1"), true},
                         {QStringLiteral("Effect_PositionsWheel1"), qlonglong(8)},
                         {QStringLiteral("Wheel_DefaultLoad"), QString()}}));
    openForEdit(ProfileCacheTools::GetProfileForName(QStringLiteral("Spot A")));
    EXPECT_EQ(editor->editPositions[0][0]->text(), QStringLiteral("9"));
    EXPECT_TRUE(editor->editPositions[0][0]->isEnabled());
    EXPECT_EQ(editor->cmboSize[0][0]->currentText(), QStringLiteral("Own size"));
    // An empty type name selects neither of the two radio buttons, while "fixed" selects its
    // button without regard to case.
    EXPECT_FALSE(editor->radoGoboFixed[0]->isChecked());
    EXPECT_FALSE(editor->radoGoboRotating[0]->isChecked());
    EXPECT_TRUE(editor->chbxGoboIsBayItem[0]->isChecked());
    EXPECT_EQ(editor->mGoboWheel1ViewNote(), QStringLiteral("front"));
    EXPECT_TRUE(editor->radoGoboFixed[1]->isChecked());
    // The flag decides: without it the stored note and position of wheel 3 are not taken over, and
    // its controls stay as on a new profile.
    EXPECT_FALSE(editor->chbxHasWheel[0][2]->isChecked());
    EXPECT_FALSE(editor->editPositions[0][2]->isEnabled());
    EXPECT_TRUE(editor->editPositions[0][2]->text().isEmpty());
    EXPECT_TRUE(editor->mGoboWheel3ViewNote().isEmpty());
    EXPECT_EQ(editor->mGoboWheel3OpenPosition(), 0);
    EXPECT_TRUE(editor->chbxColourIsScroller[0]->isChecked());
    EXPECT_TRUE(editor->chbxEffectIsAnimation[0]->isChecked());
    // The stored 8 survives loading, yet the field is disabled like after ticking animation by
    // hand.
    EXPECT_EQ(editor->editPositions[2][0]->text(), QStringLiteral("8"));
    EXPECT_FALSE(editor->editPositions[2][0]->isEnabled());
    for (QComboBox* load : {editor->popmGoboLoad, editor->popmColourLoad, editor->popmEffectLoad})
        EXPECT_EQ(load->currentIndex(), -1);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(ProfileEditorTest, EditingShowsNumberingFrostBaysAndTheGoboBayItems)
{
    // Bay 1 and gobo wheel 2 carry their flags. Bay 2, the frost box and the bay item of wheel 3
    // have values without one, to show which of them are displayed all the same.
    addProfile(QStringLiteral("Spot A"), QStringLiteral("Acme"),
               openable({{QStringLiteral("Type"), QStringLiteral("LED")},
                         {QStringLiteral("Wheel_NumberFromZero"), true},
                         {QStringLiteral("Frost_FittedWith"), QStringLiteral("R119 Rezov Hamburg Frost")},
                         {QStringLiteral("Bay_HasBay1"), true},
                         {QStringLiteral("Bay_Type1"), QStringLiteral("Module bay")},
                         {QStringLiteral("Bay_DefaultItem1"), QStringLiteral("Static gobo module")},
                         {QStringLiteral("Bay_OptionalItemA1"), QStringLiteral("Rotating gobo module")},
                         {QStringLiteral("Bay_Type2"), QStringLiteral("not fitted")},
                         {QStringLiteral("Gobo_HasWheel2"), true},
                         {QStringLiteral("Gobo_IsBayItem2"), true},
                         {QStringLiteral("Gobo_BayItem2"), QStringLiteral("rotating GOBO module")},
                         {QStringLiteral("Gobo_HasWheel3"), true},
                         {QStringLiteral("Gobo_BayItem3"), QStringLiteral("Static gobo module")},
                         {QStringLiteral("Options_NumberOfDIPSwitches"), QStringLiteral("eight")}}));
    openForEdit(ProfileCacheTools::GetProfileForName(QStringLiteral("Spot A")));
    EXPECT_TRUE(editor->chbxGoboNumFromZero->isChecked());
    EXPECT_TRUE(editor->chbxColourNumFromZero->isChecked());
    // The filter's name is shown even though its box is unticked. A bay without its flag is
    // treated otherwise: the stored type of bay 2 does not appear in its box.
    EXPECT_FALSE(editor->chbxHasFrost->isChecked());
    EXPECT_EQ(editor->cmboFrostFilter->currentText(), QStringLiteral("R119 Rezov Hamburg Frost"));
    EXPECT_TRUE(editor->cmboBay[0][0]->isEnabled());
    EXPECT_EQ(editor->cmboBay[0][0]->currentText(), QStringLiteral("Module bay"));
    EXPECT_EQ(editor->cmboBay[0][2]->currentText(), QStringLiteral("Rotating gobo module"));
    EXPECT_NE(editor->cmboBay[1][0]->currentText(), QStringLiteral("not fitted"));
    // The popup offers the modules of bay 1, so the bays have to be loaded before the item can be
    // found. The match ignores case and shows the spelling used in the bay.
    EXPECT_EQ(editor->popmGoboBayItem[1]->currentText(), QStringLiteral("Rotating gobo module"));
    // An unticked bay-item box keeps its popup on no row, even for a stored item it offers.
    EXPECT_EQ(editor->popmGoboBayItem[2]->currentIndex(), -1);
    // This count is free text, so a word is shown as it was stored and raises no message.
    EXPECT_EQ(editor->editOptionNumDIPSwitches->text(), QStringLiteral("eight"));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

} // namespace
