/*
 * Drives a winStyleEditor window against the shared style dictionary of PAF_PrintKit, which the
 * fixture empties and refills with four styles before each test. The tests pick rows in the list,
 * start add, edit or delete through actions 0, 1 and 2, type into the property fields, and then
 * compare both the window and the dictionary. Delete and colour prompts take their answers from a
 * script, so an answer has to be queued before the call that opens the prompt. Save and Cancel end
 * an edit, and the dictionary shows which of the two happened.
 */
#include "support/CaptionFit.h"

#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/canvas/ColorCanvas.h"
#include "reports/kit/canvas/ShapeCanvas.h"
#include "reports/kit/dialogs/winStyleEditor.h"
#include "reports/kit/styles/PrintKitStyles.h"

#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using PAF_PrintKit::PrintStyle;

namespace {

std::shared_ptr<PrintStyle> style(const QString& name, const QString& type = "Text")
{
    auto s = std::make_shared<PrintStyle>();
    s->Name = name;
    s->Type = type;
    return s;
}

// Prepares the shared dictionary and the scripted prompts around each test, and gives the tests a
// way to read the list as the user sees it.
class StyleEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dictionary outlives a single test, so it is emptied first; a style left over from
        // earlier would shift the row numbers and counts the tests rely on.
        PAF_PrintKit::DiscardStyles();
        // The names go in unsorted and in mixed case, and one holds an ampersand, so the list has
        // to do its own ordering and escaping to pass.
        for (const QString& name : {QString("zeta"), QString("Alpha"), QString("A&B"), QString("DefaultStyle")})
            PAF_PrintKit::EnsureStyles().SetValue(name, style(name));
    }
    void TearDown() override { PAF_PrintKit::DiscardStyles(); }

    QStringList Rows(const winStyleEditor& w) const
    {
        QStringList rows;
        for (int64_t r = 0; r < w.lst()->ListCount(); ++r)
            rows << w.lst()->Cell(r, 0);
        return rows;
    }
    // Takes the text as displayed, so "A&B" has to be looked up as "A&&B". Gives -1 when no row
    // matches, and passing that on to ListIndex clears the selection instead of failing.
    int64_t RowOf(const winStyleEditor& w, const QString& text) const { return Rows(w).indexOf(text); }

    // Must stay declared ahead of mScoped, which refers to it: members are built in declaration
    // order and destroyed in reverse.
    ScriptedPrompts mPrompts;
    ScopedPrompts mScoped{mPrompts};
};

} // namespace

TEST_F(StyleEditorTest, OpensOnTheSortedListWithDefaultStyleSelected)
{
    winStyleEditor w;
    w.show();
    EXPECT_EQ(w.windowTitle().toStdString(), "Style Editor");
    // The dictionary name "A&B" is listed with its ampersand doubled, and it sorts ahead of
    // "Alpha" because '&' comes before any letter.
    EXPECT_EQ(Rows(w), (QStringList{"A&&B", "Alpha", "DefaultStyle", "zeta"}));
    // Row 2 is DefaultStyle in the sorted list, although it was the last of the four to be added.
    EXPECT_EQ(w.lst()->ListIndex(), 2);
    EXPECT_FALSE(w.cvsControls()->isHidden());
    EXPECT_EQ(w.tfName()->text().toStdString(), "DefaultStyle");
    // Viewing: the property controls are shown disabled.
    EXPECT_FALSE(w.tfName()->isEnabled());
    EXPECT_TRUE(w.btnSave()->isHidden());
    EXPECT_TRUE(w.btnDone()->isEnabled());
    EXPECT_FALSE(w.lblLabel(22)->isEnabled());
    EXPECT_TRUE(w.lblLabel(18)->isEnabled());
    EXPECT_TRUE(CaptionsFit(&w));

    // Escape and Return press nothing and close nothing.
    QTest::keyClick(&w, Qt::Key_Escape);
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(StyleEditorTest, SeveralSelectedRowsHideThePanelAndLeaveOnlyDelete)
{
    winStyleEditor w;
    // An index of -1 clears the selection the window opened with. With no row selected there is
    // nothing to edit or delete, so segments 1 and 2 are both disabled.
    w.lst()->ListIndex(-1);
    EXPECT_TRUE(w.cvsControls()->isHidden());
    EXPECT_FALSE(w.segment(1)->isEnabled());
    EXPECT_FALSE(w.segment(2)->isEnabled());
    w.lst()->Selected(0, true);
    w.lst()->Selected(1, true);
    // Editing needs exactly one style, deleting accepts several, and adding does not depend on the
    // selection. The segment numbers match the action numbers passed to segAddEditDelete_Action.
    EXPECT_FALSE(w.segment(1)->isEnabled());
    EXPECT_TRUE(w.segment(2)->isEnabled());
    EXPECT_TRUE(w.segment(0)->isEnabled());
    EXPECT_TRUE(w.cvsControls()->isHidden());
}

TEST_F(StyleEditorTest, LoadingAStyleShowsItsValuesByPatternAndItsPage)
{
    winStyleEditor w;
    // The type is lower case here and upper case for the text style below, because the match with
    // the two buttons ignores case.
    auto s = style("Box", "shape");
    s->TextSize = 0;
    s->LineWidth = 1;
    s->CornerWidth = 0;
    s->CornerHeight = 2.5;
    w.LoadStyle(s);
    // A text size of 0 is shown as a blank field, while the shape measures show one decimal and no
    // leading zero: 1 becomes "1.0" and 0 becomes ".0".
    EXPECT_EQ(w.tfSize()->text().toStdString(), "");
    EXPECT_EQ(w.tfLineWidth()->text().toStdString(), "1.0");
    EXPECT_EQ(w.tfCornerWidth()->text().toStdString(), ".0");
    EXPECT_EQ(w.tfCornerHeight()->text().toStdString(), "2.5");
    EXPECT_TRUE(w.RbShape()->isChecked());
    EXPECT_EQ(w.PagePanel1()->currentIndex(), 1);

    auto t = style("Heading", "TEXT");
    t->TextAlign = "right";
    t->FillColor = FwColor(10, 20, 30);
    w.LoadStyle(t);
    EXPECT_TRUE(w.rbText()->isChecked());
    EXPECT_FALSE(w.RbShape()->isChecked());
    EXPECT_EQ(w.PagePanel1()->currentIndex(), 0);
    // style() sets no TextSize, so 12 is what a fresh PrintStyle brings along.
    EXPECT_EQ(w.tfSize()->text().toStdString(), "12");
    EXPECT_EQ(w.taSample()->toPlainText(), winStyleEditor::SampleText());
    EXPECT_EQ(w.taSample()->alignment(), Qt::AlignRight);
    EXPECT_EQ(w.cvFillColorShape()->cColor.ToInteger(), FwColor(10, 20, 30).ToInteger());
    // The shape sample is four new-shape borders inside its canvas, whatever width is typed.
    ASSERT_TRUE(w.cvShapeSample()->oSample);
    EXPECT_EQ(w.cvShapeSample()->oSample->Width, w.cvShapeSample()->width() - 4);

    // A type that is neither clears both buttons and keeps the page.
    w.LoadStyle(style("Odd", "Other"));
    EXPECT_FALSE(w.rbText()->isChecked());
    EXPECT_FALSE(w.RbShape()->isChecked());
    // Page 0 is left over from the Heading style loaded just before.
    EXPECT_EQ(w.PagePanel1()->currentIndex(), 0);
    EXPECT_THROW(w.LoadStyle(nullptr), NilObjectException);
}

TEST_F(StyleEditorTest, SavingARenamedStyleMovesItsEntry)
{
    // Added before the window is built, so that the list already holds it when RowOf looks for it.
    PAF_PrintKit::EnsureStyles().SetValue("Title", style("Title"));
    winStyleEditor w;
    w.lst()->ListIndex(RowOf(w, "Title"));
    // Keeps the very object the dictionary holds, so that the checks after the save can tell an
    // edit in place from a replacement by a copy.
    const auto edited = PAF_PrintKit::dStyles()->Value("Title");
    w.segAddEditDelete_Action(1);
    EXPECT_TRUE(w.tfName()->isEnabled());
    // While an edit is open, neither Done nor the list can be used, so the selection cannot move
    // away from the style being changed.
    EXPECT_FALSE(w.btnDone()->isEnabled());
    EXPECT_FALSE(w.lst()->isEnabled());
    w.tfName()->setText("Heading");
    w.tfSize()->setText("9.9");
    w.btnSave()->click();
    EXPECT_FALSE(PAF_PrintKit::dStyles()->HasKey("Title"));
    ASSERT_TRUE(PAF_PrintKit::dStyles()->HasKey("Heading"));
    EXPECT_EQ(PAF_PrintKit::dStyles()->Value("Heading"), edited);
    // The typed 9.9 is cut to a whole number, not rounded to 10.
    EXPECT_EQ(edited->TextSize, 9);
    EXPECT_EQ(edited->Type.toStdString(), "Text");
    EXPECT_TRUE(Rows(w).contains("Heading"));
    EXPECT_FALSE(Rows(w).contains("Title"));
    EXPECT_TRUE(w.lst()->isEnabled());
    EXPECT_EQ(w.tfSize()->text().toStdString(), "12"); // reset after the save

    // A new style saved under another's name replaces it: one entry, the saved style.
    w.segAddEditDelete_Action(0);
    EXPECT_EQ(w.tfName()->text().toStdString(), "");
    w.tfName()->setText("Alpha");
    w.RbShape()->setChecked(true);
    w.Handle_Save();
    // Looked up in lower case although it was saved as "Alpha": dictionary keys ignore case.
    const auto alpha = PAF_PrintKit::dStyles()->Value("alpha");
    ASSERT_TRUE(alpha);
    // The entry is now the newly added object rather than the seeded Alpha, which the saved style
    // has pushed out.
    EXPECT_EQ(alpha, w.oSelectedStyle);
    EXPECT_EQ(alpha->Type.toStdString(), "Shape");
    EXPECT_EQ(Rows(w).count("Alpha"), 1);

    // Cancel leaves the style as it was.
    w.lst()->ListIndex(RowOf(w, "Heading"));
    w.Handle_Edit();
    w.tfName()->setText("Changed");
    w.btnCancel()->click();
    // The edited object is still the one in the dictionary, so an unchanged Name shows that typed
    // text reaches a style on saving, not while typing.
    EXPECT_EQ(edited->Name.toStdString(), "Heading");
    EXPECT_TRUE(PAF_PrintKit::dStyles()->HasKey("Heading"));
}

TEST_F(StyleEditorTest, ASaveOrARefusedDeleteDropsTheSelectionAndHidesThePanel)
{
    winStyleEditor w;
    // isVisible() is true only when the window itself is on screen, so the panel checks here need
    // show(). The tests that use isHidden() can do without it.
    w.show();
    ASSERT_TRUE(w.cvsControls()->isVisible());
    w.segAddEditDelete_Action(0);
    w.tfName()->setText("Box");
    w.Handle_Save();
    EXPECT_EQ(w.lst()->ListIndex(), -1);
    EXPECT_FALSE(w.cvsControls()->isVisible());
    EXPECT_FALSE(w.segment(1)->isEnabled());
    EXPECT_FALSE(w.segment(2)->isEnabled());

    w.lst()->ListIndex(RowOf(w, "Box"));
    ASSERT_TRUE(w.cvsControls()->isVisible());
    // Queued first, because the delete action asks its question before it returns.
    mPrompts.answerDialog(Prompts::Button::Cancel);
    w.segAddEditDelete_Action(2);
    // Refusing keeps the style but still drops the selection, so the panel goes away and editing
    // is disabled until a row is picked again.
    EXPECT_TRUE(PAF_PrintKit::dStyles()->HasKey("Box"));
    EXPECT_FALSE(w.cvsControls()->isVisible());
    EXPECT_FALSE(w.segment(1)->isEnabled());
}

TEST_F(StyleEditorTest, DeleteAsksOnceForAllSelectedRows)
{
    winStyleEditor w;
    // The window opens with row 2 selected; clearing that first leaves rows 0, 1 and 2 as exactly
    // the ones chosen here.
    w.lst()->ListIndex(-1);
    for (int64_t r : {0, 1, 2})
        w.lst()->Selected(r, true);
    mPrompts.answerDialog(Prompts::Button::Cancel);
    w.segAddEditDelete_Action(2);
    EXPECT_EQ(PAF_PrintKit::dStyles()->Count(), 4);
    EXPECT_EQ(w.lst()->ListIndex(), -1);

    // The refused delete cleared the selection, so the same rows have to be selected again.
    for (int64_t r : {0, 1, 2})
        w.lst()->Selected(r, true);
    mPrompts.answerDialog(Prompts::Button::Action);
    w.segAddEditDelete_Action(2);
    // Rows 0 to 2 were A&&B, Alpha and DefaultStyle, so a row with an escaped name is matched to
    // its dictionary key, and DefaultStyle can be deleted like the others.
    EXPECT_EQ(Rows(w), QStringList{"zeta"});
    EXPECT_EQ(PAF_PrintKit::dStyles()->Keys(), QStringList{"zeta"});
    // Two delete actions on three rows each gave two prompts, so the question is asked per action
    // and not per row.
    ASSERT_EQ(mPrompts.shown().size(), 2);
    const Prompts::Dialog asked = mPrompts.lastDialog();
    EXPECT_EQ(asked.message.toStdString(), "Are you sure you want to delete this style?");
    EXPECT_EQ(asked.explanation.toStdString(), "Report items using removed styles will revert to the default style. Are you "
                                               "sure you wish to delete the selected style?");
    EXPECT_EQ(asked.actionCaption.toStdString(), "Delete");
    EXPECT_EQ(asked.cancelCaption.toStdString(), "Cancel");
    EXPECT_EQ(asked.icon, Prompts::Icon::Question);
}

TEST_F(StyleEditorTest, TheShapeMeasuresTakeDigitsAndPointsOnly)
{
    winStyleEditor w;
    w.show();
    w.Handle_Add();
    // The line width field is on the shape page, which this button brings up; a field on a page
    // that is not showing could not take the focus.
    w.RbShape()->setChecked(true);
    w.tfLineWidth()->clear();
    w.tfLineWidth()->setFocus();
    QTest::keyClick(w.tfLineWidth(), Qt::Key_7);
    QTest::keyClick(w.tfLineWidth(), Qt::Key_A);
    // Backspace is swallowed along with the letter. If only the letter were dropped, Backspace
    // would erase the 7 and the field would end as ".5".
    QTest::keyClick(w.tfLineWidth(), Qt::Key_Backspace);
    QTest::keyClick(w.tfLineWidth(), Qt::Key_Period);
    QTest::keyClick(w.tfLineWidth(), Qt::Key_5);
    EXPECT_EQ(w.tfLineWidth()->text().toStdString(), "7.5");
    // Tab is consumed like any other key: the next digit still lands in the same field.
    QTest::keyClick(w.tfLineWidth(), Qt::Key_Tab);
    QTest::keyClick(w.tfLineWidth(), Qt::Key_Backtab);
    // Neither Tab nor Backtab moved the focus, so the 2 typed next extends "7.5" to "7.52".
    ASSERT_EQ(w.focusWidget(), w.tfLineWidth());
    QTest::keyClick(w.focusWidget(), Qt::Key_2);
    EXPECT_EQ(w.tfLineWidth()->text().toStdString(), "7.52");
    // The size field has no such filter.
    w.tfSize()->clear();
    QTest::keyClicks(w.tfSize(), "14");
    QTest::keyClick(w.tfSize(), Qt::Key_Backspace);
    EXPECT_EQ(w.tfSize()->text().toStdString(), "1");
}

TEST_F(StyleEditorTest, AColourPickRefreshesTheSwatchAndTheSamples)
{
    winStyleEditor w;
    w.Handle_Add();
    mPrompts.answerColor(QColor(200, 0, 0));
    w.cvTextColor()->Press(3, 3);
    EXPECT_EQ(w.cvTextColor()->cColor.ToInteger(), FwColor(200, 0, 0).ToInteger());
    EXPECT_EQ(w.taSample()->palette().color(QPalette::Text), QColor(200, 0, 0));
    ASSERT_EQ(mPrompts.colorsAsked().size(), 1);
    EXPECT_EQ(mPrompts.colorsAsked()[0].title.toStdString(), "Select a Color");
    // Cancelled: the colour stays.
    w.cvLineColor()->Press(1, 1);
    EXPECT_EQ(w.cvLineColor()->cColor.ToInteger(), FwColor(0, 0, 0).ToInteger());
}
