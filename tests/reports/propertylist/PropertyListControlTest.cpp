/*
 * Drives the property list control from outside: rows go in through Update or
 * CheckAndUpdateOrAppend, a recorded paint attaches them, and simulated presses, keys, popup
 * answers and scroll moves act on them. The checks look at the report items behind the rows, the
 * captions raised through PropertyChanged, and the place and visibility of the inline field. Rows
 * are 17 pixels high under a header of the same height, and the pixel values build on that. Tests
 * that expect the field to be visible show the list first, since Qt counts a widget as visible
 * only when its ancestors are. A second fixture puts the list in an active window to see where the
 * keys go.
 */
#include "PropertyListFixture.h"

#include "platform/graphics/RecordingGraphics.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

using namespace pltest;
using namespace PAF_PropertyListKit;

namespace {

class PropertyListControl : public PropertyListTest {
protected:
    void SetUp() override
    {
        PropertyListTest::SetUp();
        list = std::make_unique<PAF_PropertyListCC>();
        list->resize(300, 400);
        // Captions are kept in the order raised, so a test can tell an edit that was announced
        // from one that was dropped.
        list->PropertyChanged = [this](PAF_PropertyListCC*, const QString& caption) { changes << caption; };
    }
    void TearDown() override
    {
        // The list goes before the canvas: its rows hold items whose Designer is a plain pointer
        // to that canvas.
        list.reset();
        PropertyListTest::TearDown();
    }
    // Shows the rows and paints once, as the first paint attaches them.
    void Show(const ListItems& rows)
    {
        list->Update(rows);
        RecordingGraphics g(list->PropList()->width(), list->PropList()->height());
        list->PropList_Paint(g);
    }
    // Presses the value cell of row i.
    void Press(int64_t row) { list->PropList_MouseDown(200, 17 * (row + 1) + 5); }
    // Answers the next popup with the entry the chooser picks (none: dismissed).
    void AnswerPopup(std::function<MenuItem::Ptr(const MenuItem::Ptr&)> choose)
    {
        // The handler is static and answers later popups too until it is replaced. It captures
        // this, so it must not outlive the fixture; the base TearDown clears it.
        MenuItem::SetPopupHandler([this, choose](const MenuItem::Ptr& root) {
            popups << root;
            return choose(root);
        });
    }

    std::unique_ptr<PAF_PropertyListCC> list;
    QStringList changes;
    QList<MenuItem::Ptr> popups;
};

// The false makes the row editable. A test that expects an edit to reach an item must fill in
// PropertyObjects itself.
std::shared_ptr<TextProperty> TextRow(const QString& caption, const QString& value)
{
    return std::make_shared<TextProperty>(caption, value, false);
}

} // namespace

// The field exists from construction, before there are rows. It is a single widget that is moved
// over whichever row is being edited.
TEST_F(PropertyListControl, TheInlineFieldIsHiddenBlackOnWhiteAtTenPoints)
{
    QLineEdit* entry = list->TextEntry();
    EXPECT_FALSE(entry->isVisible());
    EXPECT_TRUE(entry->hasFrame());
    EXPECT_EQ(entry->font().pointSize(), 10);
    EXPECT_EQ(entry->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(entry->palette().color(QPalette::Text), QColor(Qt::black));
}

// Two rows under the header cover y 17 to 33 and 34 to 50, so 16 and 51 are the first misses on
// either side. Across, 146 is the first pixel of the value column at width 300.
TEST_F(PropertyListControl, PressesCountOnlyOnTheValueCellsOfRows)
{
    Show({TextRow("Left", "1"), TextRow("Top", "2")});
    EXPECT_TRUE(list->ValidateClick(146, 17));
    EXPECT_FALSE(list->ValidateClick(145, 17));
    EXPECT_FALSE(list->ValidateClick(200, 16));
    EXPECT_FALSE(list->ValidateClick(200, 0));
    EXPECT_TRUE(list->ValidateClick(200, 50));
    EXPECT_FALSE(list->ValidateClick(200, 51));
    // An odd width must not shift the edge: half of 301 is 150.5, yet 146 still counts.
    list->resize(301, 400);
    EXPECT_TRUE(list->ValidateClick(146, 17));
    // 34 / 17 - 1 = 1, the first pixel of the second row. The press on the caption column after it
    // would mean row 0, so an unchanged 1 shows that it was ignored.
    list->PropList_MouseDown(200, 34);
    EXPECT_EQ(list->miCurrentRow, 1);
    list->PropList_MouseDown(100, 17);
    EXPECT_EQ(list->miCurrentRow, 1);
}

TEST_F(PropertyListControl, AnEmptyListShowsNoSelectionInGrey)
{
    list->Update(std::nullopt);
    RecordingGraphics g(300, 400);
    list->PropList_Paint(g);
    bool found = false;
    for (const auto& op : g.OpsNamed("DrawString"))
        if (op.text == "No Selection") {
            found = true;
            EXPECT_EQ(op.args[1], 150);
            // The text is centred by its measured width: 12 characters of 7 pixels are 84, which
            // leaves 108 on the left of a 300-pixel canvas.
            EXPECT_EQ(op.args[0], (300 - 7 * 12) / 2.0);
            EXPECT_EQ(op.color, QColor(0x88, 0x88, 0x88));
        }
    EXPECT_TRUE(found);
    QStringList header;
    for (const auto& op : g.OpsNamed("DrawString"))
        header << op.text;
    EXPECT_TRUE(header.contains("Property"));
    EXPECT_TRUE(header.contains("Value"));
}

// The limit case: a header and three rows are 4 * 17 = 68 pixels, exactly the height of the
// control, and that is already enough to bring the bar in.
TEST_F(PropertyListControl, TheScrollBarComesIntoViewWhenTheRowsFillTheControl)
{
    list->resize(300, 17 * 4);
    Show({TextRow("A", "1"), TextRow("B", "2"), TextRow("C", "3")});
    EXPECT_EQ(list->miListHeight, 68);
    EXPECT_EQ(list->sbVert()->x(), 300 - 15);
    EXPECT_TRUE(list->sbVert()->isEnabled());
    // The bar counts the bottom edge of the view, not its top: its minimum is the control's height
    // and its maximum the list's height. Here both are 68, so the bar is enabled with nothing to
    // scroll.
    EXPECT_EQ(list->sbVert()->minimum(), 68);
    EXPECT_EQ(list->sbVert()->maximum(), 68);
    EXPECT_EQ(list->PropList()->width(), 285);

    Show({TextRow("A", "1")});
    // When not needed, the bar is parked 12 pixels beyond the right edge rather than hidden, and
    // the canvas takes back the 15 pixels it had given up.
    EXPECT_EQ(list->sbVert()->x(), 300 + 12);
    EXPECT_FALSE(list->sbVert()->isEnabled());
    EXPECT_EQ(list->sbVert()->maximum(), 0);
    EXPECT_EQ(list->PropList()->width(), 300);
    EXPECT_EQ(list->PropList()->y(), 0);
    EXPECT_EQ(list->miOffset, 0);
}

TEST_F(PropertyListControl, ScrollingMovesTheCanvasUnderAStillHeader)
{
    list->resize(300, 100);
    ListItems rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back(TextRow(QString("R%1").arg(i), "x"));
    Show(rows);
    list->sbVert()->setValue(list->sbVert()->maximum());
    // Ten rows and the header are 11 * 17 = 187 pixels in a view of 100. At the maximum the offset
    // is the bar's value less the view height, 87, and the canvas moves up by as much.
    EXPECT_EQ(list->miOffset, 187 - 100);
    EXPECT_EQ(list->PropList()->y(), -87);
    RecordingGraphics g(285, 187);
    list->PropList_Paint(g);
    bool header = false;
    // The header is painted at the offset so that it seems to stand still: its baseline is 87 plus
    // the ascent of 12. The rows hold only "x", so "Value" can come from the header alone.
    for (const auto& op : g.OpsNamed("DrawString"))
        if (op.text == "Value")
            header = op.args[1] == 87 + 12;
    EXPECT_TRUE(header);
    // The same number of rows keeps the place; another number goes back to the top.
    list->Update(rows);
    EXPECT_EQ(list->miOffset, 87);
    // Nine rows still make 170 pixels, more than the view, so the return to the top comes from the
    // changed row count and not from a range that has become too short.
    rows.pop_back();
    list->Update(rows);
    EXPECT_EQ(list->sbVert()->value(), list->sbVert()->minimum());
}

// Captions match without regard to case, so "left" joins "Left". Unequal values (10 and 20) blank
// the merged row, while equal ones (5 and 5) stay. The objects are added in order, so an edit of
// the row can reach them all.
TEST_F(PropertyListControl, MergingARowOfTheSameCaptionJoinsItsObject)
{
    const auto body = AddBand("Body");
    const auto a = Add<PrintRect>(body), b = Add<PrintRect>(body), c = Add<PrintRect>(body);
    auto left1 = TextRow("Left", "10");
    left1->PropertyObjects = {a};
    auto left2 = TextRow("left", "20");
    left2->PropertyObjects = {b};
    auto top = TextRow("Top", "5");
    top->PropertyObjects = {c};
    list->CheckAndUpdateOrAppend(left1);
    list->CheckAndUpdateOrAppend(left2);
    list->CheckAndUpdateOrAppend(top);
    ASSERT_EQ(list->Items.size(), 2u);
    EXPECT_EQ(list->Items[0]->Value.toString(), "");
    EXPECT_EQ(list->Items[0]->PropertyObjects, (ItemList{a, b}));
    auto top2 = TextRow("Top", "5");
    top2->PropertyObjects = {a};
    list->CheckAndUpdateOrAppend(top2);
    EXPECT_EQ(list->Items[1]->Value.toString(), "5");
}

// The rows hold the values the item starts with where the outcome depends on them: Visible is true
// on both sides, so one press must turn it off.
TEST_F(PropertyListControl, PressingEditsEachRowKind)
{
    const auto body = AddBand("Body");
    auto text = Add<PrintText>(body, "T");
    text->Visible = true;
    auto visible = std::make_shared<CheckboxProperty>("Visible", true);
    visible->PropertyObjects = {text};
    auto fill = std::make_shared<ColorProperty>("FillColor", QColor(255, 255, 255));
    fill->PropertyObjects = {text};
    auto fonts = MenuItem::Make();
    // The tag 0 is there to tell a zero tag from no tag: it must be stored as "0", while the entry
    // without a tag stores its text.
    fonts->Append(MenuItem::Make("Zero", 0));
    fonts->Append(MenuItem::Make("Plain"));
    auto menu = std::make_shared<MenuProperty>("Data", QString("x"), fonts);
    menu->PropertyObjects = {text};
    Show({visible, fill, menu, std::make_shared<SectionProperty>("Font")});

    Press(0);
    EXPECT_FALSE(text->Visible);
    EXPECT_EQ(changes, QStringList{"Visible"});

    // An answer of nothing stands for a dismissed colour dialog. The dialog is still asked for,
    // but no change is raised, so the count stays at 1.
    prompts.answerColor(std::nullopt);
    Press(1);
    EXPECT_EQ(changes.size(), 1);
    ASSERT_EQ(prompts.colorsAsked().size(), 1);
    EXPECT_EQ(prompts.colorsAsked()[0].title, "Select a Color");
    prompts.answerColor(QColor(0, 0, 255));
    Press(1);
    EXPECT_EQ(text->FillColor, FwColor(0, 0, 255));

    AnswerPopup([](const MenuItem::Ptr& root) { return root->Item(0); });
    Press(2);
    EXPECT_EQ(text->Data, "0");
    AnswerPopup([](const MenuItem::Ptr& root) { return root->Item(1); });
    Press(2);
    EXPECT_EQ(text->Data, "Plain");
    // A null entry means the menu was dismissed. The final list of changes has "Data" twice, once
    // for each of the two picks and not for this one.
    AnswerPopup([](const MenuItem::Ptr&) { return nullptr; });
    Press(2);
    EXPECT_EQ(text->Data, "Plain");

    Press(3); // a section only redraws
    EXPECT_EQ(list->miCurrentRow, 3);
    EXPECT_EQ(changes, (QStringList{"Visible", "FillColor", "Data", "Data"}));
}

TEST_F(PropertyListControl, ChoiceAndDateMenusHandOnTheirTags)
{
    const auto body = AddBand("Footer");
    auto text = Add<PrintText>(body, "T");
    // The second choice has tag 2 at index 1, so storing 2 proves that the tag is written to the
    // item and not the position. The row itself keeps the name, "Center".
    auto alignment = std::make_shared<EnumProperty>("Alignment", QString("Default"),
                                                    std::make_shared<const Choices>(Choices{{0, "Default"}, {2, "Center"}}));
    alignment->PropertyObjects = {text};
    auto format = std::make_shared<DateProperty>("Format", QString(), false);
    format->PropertyObjects = {text};
    auto empty = std::make_shared<EnumProperty>("BorderType", QString("Top"), std::make_shared<const Choices>());
    empty->PropertyObjects = {text};
    Show({alignment, format, empty});

    AnswerPopup([](const MenuItem::Ptr& root) { return root->Item(1); });
    Press(0);
    EXPECT_EQ(text->Alignment, 2);
    EXPECT_EQ(alignment->Value.toString(), "Center");

    QStringList tags;
    int separators = 0;
    // The chooser walks the whole menu while it is open, collecting tags and the separator, then
    // picks by tag. It captures locals by reference, which holds because it is replaced within
    // this test.
    AnswerPopup([&](const MenuItem::Ptr& root) {
        MenuItem::Ptr pick;
        for (const auto& entry : root->Children()) {
            if (entry->Text == "-") {
                ++separators;
                tags << "-";
                continue;
            }
            tags << entry->Tag.toString();
            // An entry reads as its tag, three spaces, then a sample in braces. Only the tag is
            // stored in the item, never the sample.
            EXPECT_TRUE(entry->Text.startsWith(entry->Tag.toString() + "   {")) << entry->Text.toStdString();
            EXPECT_TRUE(entry->Text.endsWith("}"));
            if (entry->Tag.toString() == "TS_DorizAhort")
                pick = entry;
        }
        return pick;
    });
    Press(1);
    EXPECT_EQ(tags,
              (QStringList{"SQL_Date", "SQL_Time", "SQL_Timestamp", "-", "TS_FullMedium", "TS_FullShort", "D_FullNone",
                           "TS_LongMedium", "TS_LongShort", "D_LongNone", "TS_MediumMedium", "TS_MediumShort", "D_MediumNone",
                           "TS_ShortMedium", "TS_DorizAhort", "D_ShortNone", "T_NoneMedium", "T_NoneShort"}));
    EXPECT_EQ(separators, 1);
    EXPECT_EQ(text->Format, "TS_DorizAhort");
    // The SQL date sample is the day the list opened.
    EXPECT_EQ(list->m_mnuDateFormats->Item(0)->Text, "SQL_Date   {" + QDate::currentDate().toString("yyyy-MM-dd") + "}");

    // The separator stores nothing; an empty choice offers one blank entry.
    AnswerPopup([](const MenuItem::Ptr& root) { return root->Item(3); });
    Press(1);
    EXPECT_EQ(text->Format, "TS_DorizAhort");
    AnswerPopup([](const MenuItem::Ptr& root) {
        EXPECT_EQ(root->Count(), 1);
        return root->Item(0);
    });
    Press(2);
    EXPECT_EQ(text->BorderType, 0);
}

// Three ways to edit a text row: a text area opens the window at once, a single line opens the
// inline field, and Shift sends a single line to the window as well.
TEST_F(PropertyListControl, LongTextsAndShiftPressesOpenTheEditorWindow)
{
    const auto body = AddBand("Body");
    auto text = Add<PrintText>(body, "T");
    text->Data = "old";
    auto data = std::make_shared<TextProperty>("Data", QString("old"), false);
    data->IsTextArea = true;
    data->PropertyObjects = {text};
    auto uid = TextRow("UID", "T");
    uid->PropertyObjects = {text};
    auto fixed = std::make_shared<TextProperty>("BandType", QString("Body"), true);
    QStringList opened;
    // The editor gets the value and the caption and returns the new text. Returning the same value
    // acts as a cancel, so UID raises no change.
    list->SetTextEditor([&](const QString& value, const QString& name) {
        opened << name + "=" + value;
        return name == "Data" ? QString("new") : value;
    });
    list->show();
    Show({data, uid, fixed});

    Press(0);
    EXPECT_EQ(text->Data, "new");
    Press(1); // single line, no Shift: inline
    EXPECT_TRUE(list->TextEntry()->isVisible());
    EXPECT_EQ(list->TextEntry()->text(), "T");
    EXPECT_EQ(list->TextEntry()->selectedText(), "T");
    // The source stays set for the rest of the test, so the read-only row below is pressed with
    // Shift held and still opens nothing. The base TearDown resets it.
    PAF_PropertyListCC::SetShiftKeySource([] { return true; });
    Press(1);
    EXPECT_FALSE(list->TextEntry()->isVisible());
    Press(2); // read-only: nothing
    EXPECT_EQ(opened, (QStringList{"Data=old", "UID=T"}));
    EXPECT_EQ(changes, QStringList{"Data"}); // the cancelled UID edit changed nothing
}

// Between the two editable rows at index 0 and 9 stands one row of each kind Tab must pass over,
// including a read-only text and a text area.
TEST_F(PropertyListControl, TabCommitsAndMovesToTheNextInlineTextRowOnly)
{
    const auto body = AddBand("Body");
    auto rect = Add<PrintRect>(body, "R");
    auto left = TextRow("Left", "0");
    auto area = TextRow("Script", "s");
    area->IsTextArea = true;
    auto readOnly = std::make_shared<TextProperty>("BandType", QString("Body"), true);
    auto top = TextRow("Top", "0");
    for (const auto& row : ListItems{left, top})
        row->PropertyObjects = {rect};
    const ListItems rows{left,
                         std::make_shared<SectionProperty>("Position"),
                         std::make_shared<MenuProperty>("TextFont", QString(), MenuItem::Make()),
                         std::make_shared<ColorProperty>("FillColor", QColor()),
                         std::make_shared<CheckboxProperty>("Locked", false),
                         std::make_shared<EnumProperty>("Alignment", QString(), std::make_shared<const Choices>()),
                         std::make_shared<DateProperty>("Format", QString(), false),
                         readOnly,
                         area,
                         top};
    list->show();
    Show(rows);
    Press(0);
    list->TextEntry()->setText("12");
    QTest::keyClick(list->TextEntry(), Qt::Key_Tab);
    EXPECT_EQ(rect->Left, 12);
    // Tab commits, hides the field and moves the row index at once; the field comes back only
    // after a short delay, hence the wait. A check straight after the key would find it hidden.
    EXPECT_FALSE(list->TextEntry()->isVisible());
    EXPECT_EQ(list->miCurrentRow, 9);
    QTest::qWait(80);
    ASSERT_TRUE(list->TextEntry()->isVisible());
    // Row 9 starts at 17 * 10 = 170, and the field sits 2 pixels above its row's top.
    EXPECT_EQ(list->TextEntry()->y(), 17 * 10 - 2);

    // Return with an unchanged text raises nothing and keeps the field.
    changes.clear();
    QTest::keyClick(list->TextEntry(), Qt::Key_Return);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_TRUE(list->TextEntry()->isVisible());

    // Tab on the last editable row commits, hides and consumes the key.
    list->TextEntry()->setText("7");
    EXPECT_TRUE(list->TextEntry_KeyDown(QString(QChar(9))));
    EXPECT_EQ(rect->Top, 7);
    EXPECT_FALSE(list->TextEntry()->isVisible());
    // Waits out the same delay to show that no return of the field was left pending when Tab found
    // no further row.
    QTest::qWait(80);
    EXPECT_FALSE(list->TextEntry()->isVisible());
    EXPECT_EQ(list->miCurrentRow, 9);
    EXPECT_FALSE(list->TextEntry_KeyDown("a"));
}

// Between Tab and the field's delayed return the rows may be replaced, so the index can point to
// another row. The return must go by the row found there then, not by the one Tab had chosen.
TEST_F(PropertyListControl, AfterARebuildTheFieldComesBackOnlyOverATextRowAtTheTabbedIndex)
{
    const auto body = AddBand("Body");
    auto rect = Add<PrintRect>(body, "R");
    const auto built = [&] { return BuildPropertyList({rect}, {}); };
    // Tabs from "Left" (row 4) to "Top" (row 5), then rebuilds the list with
    // `inserted` at row 5 before the field comes back.
    const auto tabAndRebuild = [&](const ListItemPtr& inserted) {
        // Each call starts from a freshly built list, so the row inserted by the former call is
        // gone and "Left" is at index 4 again.
        Show(built());
        Press(4);
        EXPECT_TRUE(list->TextEntry()->isVisible());
        list->TextEntry()->setText("3");
        QTest::keyClick(list->TextEntry(), Qt::Key_Tab);
        EXPECT_EQ(list->miCurrentRow, 5);
        ListItems rebuilt = built();
        inserted->PropertyObjects = {rect};
        // Pushes "Top" down to index 6 while the current index stays 5, so the field has to deal
        // with the new row.
        rebuilt.insert(rebuilt.begin() + 5, inserted);
        Show(rebuilt);
        QTest::qWait(80);
        EXPECT_EQ(list->miCurrentRow, 5);
    };
    list->show();

    // A check box now at the index: no field, nothing written into it.
    tabAndRebuild(std::make_shared<CheckboxProperty>("Locked", false));
    EXPECT_EQ(rect->Left, 3);
    EXPECT_FALSE(list->TextEntry()->isVisible());
    EXPECT_FALSE(rect->Locked);

    // A text row now at the index: the field edits that row, not "Top".
    tabAndRebuild(TextRow("Width", "100"));
    ASSERT_TRUE(list->TextEntry()->isVisible());
    EXPECT_EQ(list->TextEntry()->text(), "100");
    EXPECT_EQ(list->TextEntry()->y(), 17 * 6 - 2);
    // Return keeps the field open, so the text set further down goes into a live edit of this same
    // row.
    list->TextEntry()->setText("9");
    QTest::keyClick(list->TextEntry(), Qt::Key_Return);
    EXPECT_EQ(rect->Width, 9);
    EXPECT_EQ(rect->Top, 0);

    // Replacing the rows drops an uncommitted edit.
    list->TextEntry()->setText("44");
    Show(built());
    EXPECT_FALSE(list->TextEntry()->isVisible());
    EXPECT_EQ(rect->Width, 9);
}

// The list in a window beside another control that can hold the keys (the
// design canvas's place), with enough rows to bring in the scroll bar.
class PropertyListInWindow : public PropertyListControl {
protected:
    // The list joins the window before the window is shown, so it appears along with it. 22 rows
    // and the header make 23 * 17 = 391 pixels in a height of 200, which enables the scroll bar.
    void SetUp() override
    {
        PropertyListControl::SetUp();
        window = std::make_unique<QWidget>();
        window->resize(500, 200);
        other = new QLineEdit(window.get());
        other->setGeometry(0, 0, 150, 20);
        list->setParent(window.get());
        list->setGeometry(160, 0, 300, 200);
        ListItems rows{TextRow("Left", "1"), std::make_shared<CheckboxProperty>("Locked", false)};
        for (int i = 0; i < 20; ++i)
            rows.push_back(TextRow(QString("Row%1").arg(i), "x"));
        Show(rows);
        window->show();
        window->activateWindow();
        // A widget has the focus only while its window is active. Without this wait the focus
        // checks would depend on timing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        other->setFocus();
        ASSERT_TRUE(other->hasFocus());
    }
    void TearDown() override
    {
        // The list stays the fixture's.
        list->setParent(nullptr);
        // Takes `other` along as its child. Were the list still a child, it would be deleted here
        // and again by its unique_ptr.
        window.reset();
        PropertyListControl::TearDown();
    }
    std::unique_ptr<QWidget> window;
    QLineEdit* other = nullptr;
};

// The list takes the keys away from the other control without keeping them, so that typing after a
// press cannot change something elsewhere in the window.
TEST_F(PropertyListInWindow, APressOnTheListLeavesNoControlOfTheWindowWithTheKeys)
{
    // A press off the value cells and one on a check box: neither shows a field.
    for (const QPoint at : {QPoint(20, 17 + 5), QPoint(200, 34 + 5)}) {
        // The focus is given back for each point, as the first press has already taken it away.
        other->setFocus();
        QTest::mouseClick(list->PropList(), Qt::LeftButton, {}, at);
        EXPECT_FALSE(other->hasFocus());
        EXPECT_EQ(QApplication::focusWidget(), nullptr);
    }
}

TEST_F(PropertyListInWindow, AClickOnTheScrollBarTakesTheKeysSoTheArrowsScrollTheList)
{
    QScrollBar* bar = list->sbVert();
    ASSERT_TRUE(bar->isEnabled());
    const int start = bar->value();
    // A click in the groove below the slider moves one page, 20; the arrow key afterwards moves a
    // single step, 1. The point is kept 20 pixels off the end to stay clear of it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 20));
    EXPECT_EQ(bar->value(), start + 20);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    // The key goes to whichever widget holds the focus, as a real key would, so the step proves
    // that the click moved the focus to the bar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(bar->value(), start + 21);
    EXPECT_TRUE(other->text().isEmpty());
}
