/*
 * Drives the parameter setup dialog from its construction to what it stores in a condition. Some
 * tests set moQueryCondition and call Load on a dialog that is not shown, while others use
 * RunModal, whose first lambda works the open dialog and whose second opens it through Display.
 * Choosing an interface type shows the matching panel and refills it from the condition. Edits
 * stay in the controls until OK writes them, so the stored values are checked after the modal run
 * has ended.
 */
#include "SetupDialogSupport.h"

#include "platform/runtime/OrvException.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/parameters/ParameterSetupDialogs.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using PAF_DatabaseKit::QueryCondition;

TEST_F(SetupDialogTest, IsBuiltWithItsControlsInPlaceAndNoPanelShown)
{
    dlgDynamicParametersSetup d;
    EXPECT_EQ(d.windowTitle(), "Dynamic Parameter Setup");
    EXPECT_EQ(d.size(), QSize(600, 416));
    // Equal minimum and maximum sizes are what make the dialog impossible to resize.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(d.ccOKCancel1()->geometry(), QRect(408, 369, 172, 27));
    EXPECT_EQ(d.lblFieldName()->geometry(), QRect(132, 20, 157, 20));
    EXPECT_EQ(d.lblDataType()->geometry(), QRect(432, 20, 157, 20));
    EXPECT_EQ(d.GroupBox1()->geometry(), QRect(20, 61, 560, 296));
    EXPECT_EQ(d.GroupBox1()->title(), "Runtime Data:");
    // These controls sit inside the group box and its panels, so geometry() would be relative to
    // their parent. Mapping to the dialog puts them all in one coordinate system.
    auto inWindow = [&](const QWidget* w) { return QRect(w->mapTo(&d, QPoint(0, 0)), w->size()); };
    EXPECT_EQ(inWindow(d.txtUserLabel()), QRect(152, 87, 408, 22));
    EXPECT_EQ(inWindow(d.pmInterfaceType()), QRect(152, 120, 228, 20));
    EXPECT_EQ(inWindow(d.txtMinValue()), QRect(154, 157, 273, 22));
    // The user list starts below the 416 pixel high window, and the query fields below start at
    // negative coordinates. Their panels wait outside the visible area until a type is chosen,
    // then move to (38, 153), as later tests check.
    EXPECT_EQ(inWindow(d.lstUserValues()), QRect(47, 493, 462, 189));
    EXPECT_EQ(inWindow(d.btnAdd()), QRect(521, 602, 22, 22));
    EXPECT_EQ(inWindow(d.btnRemove()), QRect(521, 636, 22, 22));
    EXPECT_EQ(inWindow(d.txtQuery()), QRect(-141, -213, 419, 66));
    EXPECT_EQ(inWindow(d.chkOptionalSelect()), QRect(-141, -99, 312, 20));
    EXPECT_EQ(d.txtUserLabel()->toolTip(), "This is the label the user will see at runtime");
    for (QLineEdit* f : {d.txtUserLabel(), d.txtMinValue(), d.txtMaxValue()})
        EXPECT_EQ(f->maxLength(), 100);
    EXPECT_EQ(d.lblInstructions1()->text(),
              "The SQL query must bring back exactly two fields:  Text, and Tag.\nText is the value displayed to the user.\n"
              "Tag is the value placed in the filter.");
    EXPECT_EQ(d.chkOptionalSelect()->text(), "Optional Selection");
    EXPECT_TRUE(d.findChild<QLabel*>("Label1")->font().bold());
    EXPECT_FALSE(d.txtUserLabel()->font().bold());
    EXPECT_FALSE(d.lblFieldName()->font().bold());

    ASSERT_EQ(d.pmInterfaceType()->count(), 3);
    // The popup has three entries but none is chosen, so a condition without a type can be told
    // from one set to Default.
    EXPECT_EQ(d.pmInterfaceType()->currentIndex(), -1);
    const char* const texts[] = {"Default", "User Supplied List", "Query List"};
    // The tag, not the caption, is what chooseType looks up and what ends up in sInterfaceType:
    // "Query List" is stored as "Query".
    const char* const tags[] = {"Default", "User", "Query"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.pmInterfaceType()->itemText(i), texts[i]);
        EXPECT_EQ(d.pmInterfaceType()->itemData(i).toString(), tags[i]);
    }
    EXPECT_EQ(d.lstUserValues()->Heading(0), "Row");
    EXPECT_EQ(d.lstUserValues()->Heading(1), "Tag");
    EXPECT_EQ(d.lstUserValues()->ColumnCount(), 2);
    EXPECT_TRUE(d.lstUserValues()->HasBorder());
    EXPECT_FALSE(d.lstUserValues()->ColumnsResizable());
    // The dialog has not been shown, so isVisible() would be false for every child. isHidden()
    // reports the panel's own state and still means something here.
    EXPECT_TRUE(d.cvsMinMax()->isHidden());
    EXPECT_TRUE(d.cvsUserList()->isHidden());
    EXPECT_TRUE(d.cvsQuery()->isHidden());
    EXPECT_FALSE(d.btnRemove()->isEnabled());
    EXPECT_TRUE(d.btnAdd()->isEnabled());
    EXPECT_FALSE(d.btnAdd()->icon().isNull());
    EXPECT_FALSE(d.btnRemove()->icon().isNull());

    // Every page's captions fit, each shown in turn.
    auto c = condition("sqlite|DateTime", "Default");
    // Load reads the condition from this field, so it has to be set first. The pair fills the
    // controls without entering a modal loop.
    d.moQueryCondition = c;
    d.Load();
    EXPECT_TRUE(CaptionsFit(&d));
    chooseType(d, "User");
    EXPECT_TRUE(CaptionsFit(&d));
    chooseType(d, "Query");
    EXPECT_TRUE(CaptionsFit(&d));
}

// Runs the dialog modally because the walk skips widgets that are not visible, and nothing is
// visible before the dialog is shown.
TEST_F(SetupDialogTest, TabGoesFromTheButtonsThroughTheShownFieldsOfTheGroupAndPage)
{
    auto c = condition("sqlite|Integer", "Default");
    dlgDynamicParametersSetup d;
    QStringList order;
    RunModal(
        d,
        [&] {
            // Follows Qt's focus chain, which is a ring, from the OK button until it comes round
            // again. The do-while lets the starting button be listed before the end condition is
            // tested. Widgets on hidden panels stay in the chain, so the filter has to drop them.
            auto tabOrder = [&] {
                QStringList names;
                QWidget* w = d.ccOKCancel1()->pbLeft();
                do {
                    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
                        names << w->objectName();
                    w = w->nextInFocusChain();
                } while (w != d.ccOKCancel1()->pbLeft());
                return names;
            };
            EXPECT_EQ(tabOrder(),
                      (QStringList{"pbLeft", "pbRight", "txtUserLabel", "txtMinValue", "txtMaxValue", "pmInterfaceType"}));
            chooseType(d, "User");
            // btnRemove is missing from this page because no row is selected, which leaves it
            // disabled.
            EXPECT_EQ(tabOrder(),
                      (QStringList{"pbLeft", "pbRight", "txtUserLabel", "pmInterfaceType", "lstUserValues", "btnAdd"}));
            chooseType(d, "Query");
            EXPECT_EQ(tabOrder(),
                      (QStringList{"pbLeft", "pbRight", "txtUserLabel", "pmInterfaceType", "txtQuery", "chkOptionalSelect"}));
            clickCancel(d);
        },
        [&] { d.Display(c); });
}

// The condition's type is spelled "default" in lower case. The popup still finds its entry, and OK
// writes the popup's own spelling, "Default", back to the condition.
TEST_F(SetupDialogTest, ADateConditionOpensOnItsBoundsAndOKStoresThemAsTyped)
{
    auto c = condition("sqlite|Date", "default");
    c->sMin = "2024-01-01";
    c->sUserLabel = "Show date";
    dlgDynamicParametersSetup d;
    RunModal(
        d,
        [&] {
            EXPECT_EQ(d.lblFieldName()->text(), "cues.fade");
            // Only the part of "sqlite|Date" after the bar is displayed.
            EXPECT_EQ(d.lblDataType()->text(), "Date");
            EXPECT_EQ(d.pmInterfaceType()->currentData().toString(), "Default");
            EXPECT_TRUE(d.cvsMinMax()->isVisible());
            EXPECT_EQ(d.cvsMinMax()->mapTo(&d, QPoint(0, 0)), QPoint(38, 153));
            // The minimum field was at x 154 before any type was shown and is at 152 now, because
            // showing the panel moves it to x 38.
            EXPECT_EQ(d.txtMinValue()->mapTo(&d, QPoint(0, 0)).x(), 152);
            EXPECT_FALSE(d.cvsUserList()->isVisible());
            EXPECT_FALSE(d.cvsQuery()->isVisible());
            EXPECT_EQ(d.lblInstructions()->text(), "Date value.  Leave blank for no value.");
            EXPECT_EQ(d.txtMinValue()->text(), "2024-01-01");
            EXPECT_EQ(d.txtUserLabel()->text(), "Show date");
            d.txtMaxValue()->setText("2024-12-31");
            clickOK(d);
        },
        [&] { d.Display(c); });
    EXPECT_TRUE(d.WasSaved());
    EXPECT_TRUE(refusals().isEmpty());
    const QByteArray stored = json(*c);
    EXPECT_TRUE(stored.contains("\"interfacetype\":\"Default\"")) << stored.constData();
    // Matching both keys in one string relies on the compact JSON having no spaces and on max
    // directly following min.
    EXPECT_TRUE(stored.contains("\"min\":\"2024-01-01\",\"max\":\"2024-12-31\"")) << stored.constData();
    EXPECT_TRUE(stored.contains("\"userlabel\":\"Show date\"")) << stored.constData();
}

TEST_F(SetupDialogTest, TheInstructionAndPanelFollowTheDataTypeAndOtherTypesKeepTheirBounds)
{
    struct Case {
        const char* type;
        const char* instruction; // nullptr: no panel, bounds left as stored
        const char* min;         // typed, and stored as typed
        const char* max;
    };
    // The second part of the type picks the instruction, whatever its case: "date" acts as Date,
    // and Timestamp shares the DateTime text even with a third part behind it. A plain "sqlite"
    // has no second part and gets no panel. The typed bounds keep their spaces, as in " 7", and an
    // Integer maximum of "12.5" is accepted.
    const Case cases[] = {
        {"sqlite|Integer", "Integer value.  Leave blank for no value.", " 7", "12.5"},
        {"sqlite|Double", "Double value.  Leave blank for no value.", "-0.5", ""},
        {"sqlite|date", "Date value.  Leave blank for no value.", "2024-03-01", "   "},
        {"sqlite|DateTime", "DateTime value in SQLDateTime format.  Leave blank for no value.", "2024-03-01 10:00:00", ""},
        {"odbc|Timestamp|mssql", "DateTime value in SQLDateTime format.  Leave blank for no value.", "", "2024-03-31 23:59:59"},
        {"sqlite|Boolean", nullptr, "", ""},
        {"sqlite|String", nullptr, "", ""},
        {"sqlite|Byte", nullptr, "", ""},
        {"sqlite|Blob", nullptr, "", ""},
        {"sqlite", nullptr, "", ""},
    };
    for (const Case& k : cases) {
        auto c = condition(QString::fromLatin1(k.type), "Default");
        c->sMin = "stored min";
        c->sMax = "stored max";
        dlgDynamicParametersSetup d;
        RunModal(
            d,
            [&] {
                EXPECT_EQ(d.cvsMinMax()->isVisible(), k.instruction != nullptr) << k.type;
                if (k.instruction) {
                    EXPECT_EQ(d.lblInstructions()->text(), k.instruction) << k.type;
                    EXPECT_EQ(d.txtMinValue()->text(), "stored min") << k.type;
                }
                // Hidden fields count for nothing.
                d.txtMinValue()->setText(QString::fromLatin1(k.min));
                d.txtMaxValue()->setText(QString::fromLatin1(k.max));
                clickOK(d);
            },
            [&] { d.Display(c); });
        // The refusals are joined into the failure message, so a case that did not save shows
        // which validation stopped it.
        EXPECT_TRUE(d.WasSaved()) << k.type << " " << refusals().join("|").toStdString();
        EXPECT_EQ(c->sInterfaceType, "Default") << k.type;
        // With sqlite|Boolean the hidden fields are emptied, yet "stored min" and "stored max"
        // survive. With sqlite|Double the visible maximum is emptied, and that blank does replace
        // "stored max".
        EXPECT_EQ(c->sMin, k.instruction ? QString::fromLatin1(k.min) : QString("stored min")) << k.type;
        EXPECT_EQ(c->sMax, k.instruction ? QString::fromLatin1(k.max) : QString("stored max")) << k.type;
    }
}

TEST_F(SetupDialogTest, UserListRowsAreAddedEditedWithTabAndSavedInOrder)
{
    auto c = condition("sqlite|String", "User");
    dlgDynamicParametersSetup d;
    RunModal(
        d,
        [&] {
            AlternatingList* list = d.lstUserValues();
            ASSERT_TRUE(d.cvsUserList()->isVisible());
            EXPECT_EQ(d.cvsUserList()->mapTo(&d, QPoint(0, 0)), QPoint(38, 153));
            EXPECT_EQ(list->ListCount(), 0);
            // A real mouse click tests the button's wiring; the later additions call btnAdd_Action
            // directly. Either way the new row's text cell opens for editing at once.
            QTest::mouseClick(d.btnAdd(), Qt::LeftButton);
            ASSERT_EQ(list->ListCount(), 1);
            EXPECT_EQ(list->Cell(0, 0), "New User Value");
            EXPECT_EQ(list->Cell(0, 1), "New User Tag");
            EXPECT_EQ(editing(list), std::make_pair(int64_t(0), int64_t(0)));
            // One row: Tab and Shift+Tab alternate its two cells.
            QTest::keyClick(list->ActiveCell(), Qt::Key_Tab);
            EXPECT_EQ(editing(list), std::make_pair(int64_t(0), int64_t(1)));
            QTest::keyClick(list->ActiveCell(), Qt::Key_Tab);
            EXPECT_EQ(editing(list), std::make_pair(int64_t(0), int64_t(0)));

            d.btnAdd_Action();
            d.btnAdd_Action();
            ASSERT_EQ(list->ListCount(), 3);
            EXPECT_EQ(editing(list), std::make_pair(int64_t(2), int64_t(0)));
            // Text put into the editor reaches the list only when the edit ends. Tab ends it
            // before opening the next cell, which is why Cell(2, 0) already reads "C" afterwards.
            list->ActiveCell()->setText("C");
            QTest::keyClick(list->ActiveCell(), Qt::Key_Tab);
            EXPECT_EQ(editing(list), std::make_pair(int64_t(2), int64_t(1)));
            EXPECT_EQ(list->Cell(2, 0), "C");
            list->ActiveCell()->setText("c");
            // Tab in the last tag wraps to the first text, once.
            QTest::keyClick(list->ActiveCell(), Qt::Key_Tab);
            EXPECT_EQ(editing(list), std::make_pair(int64_t(0), int64_t(0)));
            // Shift+Tab in the first text wraps to the last tag.
            QTest::keyClick(list->ActiveCell(), Qt::Key_Tab, Qt::ShiftModifier);
            // Going backwards from the first text, the three steps visit (2, 1), (2, 0) and (1,
            // 1), so a step left of column 0 lands on the previous row's tag.
            EXPECT_EQ(editing(list), std::make_pair(int64_t(2), int64_t(1)));
            // Qt commonly reports Shift+Tab as Key_Backtab, so both that key and Key_Tab with
            // Shift must step back.
            QTest::keyClick(list->ActiveCell(), Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(editing(list), std::make_pair(int64_t(2), int64_t(0)));
            QTest::keyClick(list->ActiveCell(), Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(editing(list), std::make_pair(int64_t(1), int64_t(1)));
            // Other keys stay with the list; the handler never consumes one.
            EXPECT_FALSE(d.lstUserValues_CellKeyDown(1, 1, QStringLiteral("a")));
            EXPECT_FALSE(d.lstUserValues_CellKeyDown(1, 1, QString(QChar(13))));
            EXPECT_EQ(editing(list), std::make_pair(int64_t(1), int64_t(1)));
            list->ActiveCell()->setText("b");
            QTest::keyClick(list->ActiveCell(), Qt::Key_Return);
            EXPECT_EQ(editing(list), std::make_pair(int64_t(-1), int64_t(-1)));
            // Return ends the edit only; it does not press OK as well.
            EXPECT_TRUE(d.isVisible());
            EXPECT_FALSE(d.WasSaved());
            // Escape drops the edit and leaves the dialog open too.
            list->EditCell(0, 1);
            list->ActiveCell()->setText("dropped");
            QTest::keyClick(list->ActiveCell(), Qt::Key_Escape);
            EXPECT_EQ(editing(list), std::make_pair(int64_t(-1), int64_t(-1)));
            EXPECT_EQ(list->Cell(0, 1), "New User Tag");
            EXPECT_TRUE(d.isVisible());
            // Setting cells directly needs no editor. Only three are set this way: "b", "C" and
            // "c" were typed above and committed by Return or Tab, so the saved list proves those
            // commits too.
            list->Cell(0, 0, "A");
            list->Cell(0, 1, "a");
            list->Cell(1, 0, "B");
            clickOK(d);
        },
        [&] { d.Display(c); });
    ASSERT_TRUE(d.WasSaved()) << refusals().join("|").toStdString();
    ASSERT_EQ(c->aroUserValues.size(), 3u);
    const char* const expected[3][2] = {{"A", "a"}, {"B", "b"}, {"C", "c"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(c->aroUserValues[i].Left.toString(), expected[i][0]);
        EXPECT_EQ(c->aroUserValues[i].Right.toString(), expected[i][1]);
    }
    // The JSON names the pair's Left as UserText and its Right as UserTag.
    EXPECT_TRUE(json(*c).contains("\"userlist\":[{\"UserText\":\"A\",\"UserTag\":\"a\"}"));
}

TEST_F(SetupDialogTest, RemoveTakesOutTheSelectedRowAndTheButtonFollowsTheSelection)
{
    auto c = condition("sqlite|String", "User");
    c->aroUserValues = {{"A", "a"}, {"B", "b"}, {"C", "c"}};
    dlgDynamicParametersSetup d;
    d.moQueryCondition = c;
    d.Load();
    AlternatingList* list = d.lstUserValues();
    ASSERT_EQ(list->ListCount(), 3);
    EXPECT_FALSE(d.btnRemove()->isEnabled());
    // Calling the action directly bypasses the disabled button, so the handler itself has to cope
    // with having no selection.
    d.btnRemove_Action(); // nothing selected
    EXPECT_EQ(list->ListCount(), 3);
    list->ListIndex(1);
    EXPECT_TRUE(d.btnRemove()->isEnabled());
    d.btnRemove()->click();
    ASSERT_EQ(list->ListCount(), 2);
    // Removing index 1 moves "C" up from index 2 into its place.
    EXPECT_EQ(list->Cell(1, 0), "C");
    // Whether the list keeps a selection after a removal is left open; the rule tested is that the
    // button is enabled exactly when a row is selected.
    EXPECT_EQ(d.btnRemove()->isEnabled(), list->ListIndex() != -1);

    // Away to another type and back: the stored rows come back.
    chooseType(d, "Query");
    EXPECT_FALSE(d.cvsUserList()->isVisible() && !d.cvsUserList()->isHidden());
    EXPECT_FALSE(d.cvsQuery()->isHidden());
    chooseType(d, "User");
    // The removal changed just the list control. The condition still holds all three rows, because
    // OK was not pressed, and the page is refilled from it.
    EXPECT_EQ(list->ListCount(), 3);
    EXPECT_TRUE(d.cvsQuery()->isHidden());
    EXPECT_FALSE(d.btnRemove()->isEnabled());
}

// Switches pages back and forth before saving, to show which drafts survive a change of type and
// which stored fields a save as Query leaves alone.
TEST_F(SetupDialogTest, UserToQueryWritesTheQueryAndKeepsTheUserListAndTheOptionalFlag)
{
    auto c = condition("sqlite|String", "User");
    c->aroUserValues = {{"A", "a"}};
    c->sMin = "x";
    dlgDynamicParametersSetup d;
    RunModal(
        d,
        [&] {
            chooseType(d, "Query");
            EXPECT_EQ(d.cvsQuery()->mapTo(&d, QPoint(0, 0)), QPoint(38, 153));
            d.txtQuery()->setPlainText("SELECT name, id FROM t");
            d.chkOptionalSelect()->setChecked(true);
            chooseType(d, "Default"); // a String shows no bounds
            EXPECT_TRUE(d.cvsQuery()->isHidden());
            EXPECT_TRUE(d.cvsMinMax()->isHidden());
            chooseType(d, "Query"); // refilled from the condition
            // The condition's own query is still empty, so the text typed before leaving the page
            // is gone and has to be entered again.
            EXPECT_EQ(d.txtQuery()->toPlainText(), "");
            d.txtQuery()->setPlainText("SELECT name, id FROM t");
            clickOK(d);
        },
        [&] { d.Display(c); });
    ASSERT_TRUE(d.WasSaved()) << refusals().join("|").toStdString();
    EXPECT_EQ(c->sInterfaceType, "Query");
    EXPECT_EQ(c->sQuery, "SELECT name, id FROM t");
    // The box was ticked before the detour through Default and not again afterwards, so changing
    // the type must not reset it, unlike the query text.
    EXPECT_TRUE(c->bOptionalSelect);
    // The user list and the minimum belong to other pages, and saving a query leaves both as they
    // were, so switching the type back later finds them.
    ASSERT_EQ(c->aroUserValues.size(), 1u);
    EXPECT_EQ(c->aroUserValues[0].Left.toString(), "A");
    EXPECT_EQ(c->sMin, "x");
}

TEST_F(SetupDialogTest, TheQueryTakesAStyledPasteSavesItsPlainTextAndHidesItsSelectionUnfocused)
{
    auto c = condition("sqlite|String", "Query");
    dlgDynamicParametersSetup d;
    // Looks for the selection as painted, by searching the rendered viewport for a pixel of
    // exactly the active highlight colour. The cursor's selection cannot answer this, since it
    // remains when the highlight is hidden.
    auto highlighted = [&] {
        const QColor mark = d.txtQuery()->palette().color(QPalette::Active, QPalette::Highlight);
        const QImage image = d.txtQuery()->viewport()->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == mark)
                    return true;
        return false;
    };
    RunModal(
        d,
        [&] {
            // The clipboard takes ownership of this object, so it must be allocated with new and
            // not deleted here.
            auto* styled = new QMimeData;
            styled->setHtml("<b>SELECT</b> name, <i>id</i> FROM t");
            styled->setText("SELECT name, id FROM t");
            QApplication::clipboard()->setMimeData(styled);
            d.activateWindow();
            // A widget gets keyboard focus only in an active window, so the focus checks below
            // depend on this wait.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            d.txtQuery()->setFocus();
            ASSERT_TRUE(d.txtQuery()->hasFocus());
            d.txtQuery()->paste();
            EXPECT_EQ(d.txtQuery()->toPlainText(), "SELECT name, id FROM t");
            bool bold = false;
            // The first begin() gives the document's first block and the second that block's runs
            // of equal formatting. One bold run is enough to show that the paste kept its style.
            for (auto it = d.txtQuery()->document()->begin().begin(); !it.atEnd(); ++it)
                bold = bold || it.fragment().charFormat().fontWeight() == QFont::Bold;
            EXPECT_TRUE(bold);

            d.txtQuery()->selectAll();
            EXPECT_TRUE(highlighted());
            d.txtUserLabel()->setFocus();
            // Lets pending focus and paint events run before the viewport is grabbed again.
            QApplication::processEvents();
            ASSERT_FALSE(d.txtQuery()->hasFocus());
            EXPECT_TRUE(d.txtQuery()->textCursor().hasSelection());
            EXPECT_FALSE(highlighted());
            clickOK(d);
        },
        [&] { d.Display(c); });
    ASSERT_TRUE(d.WasSaved()) << refusals().join("|").toStdString();
    EXPECT_EQ(c->sQuery, "SELECT name, id FROM t");
}

TEST_F(SetupDialogTest, CancelEscapeAndTheCloseBoxLeaveTheConditionByteForByte)
{
    // Each round leaves the dialog another way: 0 presses Cancel, 1 sends Escape and 2 closes the
    // window. Condition and dialog are made anew, so no round inherits another's edits.
    for (int how = 0; how < 3; ++how) {
        auto c = condition("sqlite|Integer", "Default");
        c->sMin = "1";
        c->aroUserValues = {{"A", "a"}};
        c->sQuery = "SELECT a, b FROM t";
        // Taken before the dialog opens. Comparing the whole serialized condition catches a change
        // in whichever stored field it happens, not just in those edited below.
        const QByteArray before = json(*c);
        dlgDynamicParametersSetup d;
        RunModal(
            d,
            [&] {
                d.txtUserLabel()->setText("changed");
                d.txtMinValue()->setText("5");
                d.chkOptionalSelect()->setChecked(true);
                // Visits the other pages as well, so that changing the type is itself shown to
                // write nothing to the condition.
                chooseType(d, "User");
                d.btnAdd_Action();
                chooseType(d, "Query");
                d.txtQuery()->setPlainText("SELECT x FROM y");
                if (how == 0)
                    clickCancel(d);
                else if (how == 1)
                    QTest::keyClick(d.txtUserLabel(), Qt::Key_Escape);
                else
                    d.close();
            },
            [&] { d.Display(c); });
        EXPECT_FALSE(d.WasSaved()) << how;
        EXPECT_EQ(json(*c), before) << how;
    }
}

TEST_F(SetupDialogTest, ANewConditionOpensWithNoTypeAndTheTableEntryAnswersWhetherItSaved)
{
    InstallParameterSetupDialog();
    auto c = condition("sqlite|Integer");
    bool checked = false;
    // The entry makes its own dialog: act on it once it is up.
    QTimer::singleShot(0, [&] {
        // Open creates the dialog itself, so the active modal widget is the way to reach it. Open
        // blocks until the dialog closes, which is why this code is queued beforehand and runs
        // inside the modal loop.
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        auto* setup = static_cast<dlgDynamicParametersSetup*>(d);
        EXPECT_EQ(setup->pmInterfaceType()->currentIndex(), -1);
        EXPECT_TRUE(setup->cvsMinMax()->isHidden());
        EXPECT_TRUE(setup->cvsUserList()->isHidden());
        EXPECT_TRUE(setup->cvsQuery()->isHidden());
        EXPECT_EQ(setup->txtUserLabel()->text(), "");
        EXPECT_FALSE(setup->chkOptionalSelect()->isChecked());
        // A failed ASSERT leaves just this lambda, and the test would go on. The flag shows that
        // the checks above were really reached.
        checked = true;
        clickOK(*setup); // refused: no type
        // A refused OK leaves the dialog open, so the same run can choose a type and press OK
        // again. Exactly one refusal is expected in the end.
        EXPECT_TRUE(setup->isVisible());
        chooseType(*setup, "Default");
        setup->txtMinValue()->setText("1");
        clickOK(*setup);
    });
    const QVariant answer = ReportKitDialogs::Open("dlgDynamicParametersSetup", nullptr, {QVariant::fromValue(c), QVariant()});
    EXPECT_TRUE(checked);
    EXPECT_EQ(answer, QVariant(true));
    EXPECT_EQ(refusals(), QStringList{"You must have an interface type."});
    EXPECT_EQ(c->sInterfaceType, "Default");
    EXPECT_EQ(c->sMin, "1");

    // The condition now has its type and minimum from the first run, so the false answer below
    // comes from cancelling.
    QTimer::singleShot(0, [&] { clickCancel(*static_cast<dlgDynamicParametersSetup*>(QApplication::activeModalWidget())); });
    EXPECT_EQ(ReportKitDialogs::Open("dlgDynamicParametersSetup", nullptr, {QVariant::fromValue(c)}), QVariant(false));
    // No action is queued for this call or the next: without arguments, or with a null condition,
    // the entry has to answer false without waiting for a user.
    EXPECT_EQ(ReportKitDialogs::Open("dlgDynamicParametersSetup", nullptr, {}), QVariant(false));
    EXPECT_EQ(
        ReportKitDialogs::Open("dlgDynamicParametersSetup", nullptr, {QVariant::fromValue(std::shared_ptr<QueryCondition>())}),
        QVariant(false));
    // The factory table is reached through static calls and outlives this test, so the entry is
    // emptied again.
    ReportKitDialogs::SetFactory("dlgDynamicParametersSetup", {});

    dlgDynamicParametersSetup direct;
    // Called directly, Display throws on a null condition where the table entry answers false, and
    // it does so before the dialog is shown.
    EXPECT_THROW(direct.Display(nullptr), NilObjectException);
    EXPECT_FALSE(direct.isVisible());
}
