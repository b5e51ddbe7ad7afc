/*
 * Edits property rows and checks three results: the values written to the report items, the undo
 * steps recorded on the canvas, and the captions raised through PropertyChanged. The fixture owns
 * one list; Built makes fresh rows for some items and sets that list as the row's Parent, so an
 * Update reaches the handler that fills `changes`. Undo steps and captions pile up through a test,
 * so a later expectation counts the earlier edits as well.
 */
#include "PropertyListFixture.h"

using namespace pltest;
using namespace PAF_PropertyListKit;

namespace {

// A list that counts its PropertyChanged events.
class PropertyWriteBack : public PropertyListTest {
protected:
    void SetUp() override
    {
        // The base comes up first and goes down last, so the list exists only inside the base's
        // lifetime. The handler captures the fixture and appends captions in the order raised,
        // repeats included.
        PropertyListTest::SetUp();
        list = std::make_unique<PAF_PropertyListCC>();
        list->PropertyChanged = [this](PAF_PropertyListCC*, const QString& caption) { changes << caption; };
    }
    void TearDown() override
    {
        list.reset();
        PropertyListTest::TearDown();
    }
    // The row of that caption in the list built for the items, attached to the list.
    ListItemPtr Built(const ItemList& items, const QString& caption,
                      const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& source = {})
    {
        // New rows are built on each call. A test that sets an item directly therefore asks again,
        // and the new row starts from the item's present value.
        const ListItems rows = BuildPropertyList(items, source);
        ListItemPtr row = Row(rows, caption);
        if (row)
            row->Parent = list.get();
        return row;
    }
    QStringList UndoNames() const
    {
        QStringList names;
        for (const auto& entry : canvas->aroUndo)
            names << entry->Action;
        return names;
    }

    std::unique_ptr<PAF_PropertyListCC> list;
    QStringList changes;
};

} // namespace

TEST_F(PropertyWriteBack, OneEditWritesEverySelectedItemWithOneUndoStepAndOneEvent)
{
    const auto body = AddBand("Body");
    const std::shared_ptr<PrintText> a = Add<PrintText>(body, "A"), b = Add<PrintField>(body, "B"),
                                     c = Add<PrintConstant>(body, "C");
    for (const auto& item : {a, b, c})
        item->TextSize = 10;
    const ListItemPtr size = Built({a, b, c}, "TextSize");
    size->Update(QString("12"));
    for (const auto& item : {a, b, c})
        EXPECT_EQ(item->TextSize, 12);
    EXPECT_EQ(UndoNames(), QStringList{"TextSize"});
    EXPECT_EQ(changes, QStringList{"TextSize"});

    // The same text again changes nothing.
    size->Update(QString("12"));
    // Both counts stay at 1, so an equal value is noticed before a step is recorded or an event
    // raised.
    EXPECT_EQ(UndoNames().size(), 1);
    EXPECT_EQ(changes.size(), 1);

    // The several-items TextSize accepts a blank and writes 0.
    size->Update(QString());
    EXPECT_EQ(a->TextSize, 0);
    EXPECT_EQ(c->TextSize, 0);
}

// A change of case alone is an edit: "Title" becomes "title" with its own step and event. A blank
// TextSize for one item is refused instead: the item keeps 10 and the row shows "10" again,
// whereas the row for several items takes the blank as 0.
TEST_F(PropertyWriteBack, TextRowsCompareExactlyAndRefuseBlanksWhereNotAllowed)
{
    const auto body = AddBand("Body");
    auto text = Add<PrintText>(body, "T");
    text->Data = "Title";
    const ListItemPtr data = Built({text}, "Data");
    data->Update(QString("title"));
    EXPECT_EQ(text->Data, "title");
    EXPECT_EQ(UndoNames(), QStringList{"Data"});
    EXPECT_EQ(changes, QStringList{"Data"});

    text->TextSize = 10;
    const ListItemPtr size = Built({text}, "TextSize");
    size->Update(QString());
    EXPECT_EQ(text->TextSize, 10);
    EXPECT_EQ(size->Value.toString(), "10");
    EXPECT_EQ(changes.size(), 1);

    // Text that is no number writes 0, as one undoable step.
    const ListItemPtr left = Built({text}, "Left");
    left->Update(QString("abc"));
    EXPECT_EQ(text->Left, 0);
    text->Left = 4;
    Built({text}, "Left")->Update(QString("12.75"));
    EXPECT_EQ(text->Left, 12.75);
    // TextSize holds whole numbers and drops the fraction, 14.9 giving 14 where rounding would
    // give 15; Left above keeps 12.75.
    Built({text}, "TextSize")->Update(QString("14.9"));
    EXPECT_EQ(text->TextSize, 14);
}

// The alias follows the new name in both cases. Data follows only if it equalled the old name,
// ignoring case: "price" matches "Price" and becomes "Cost", while "Total" does not match and
// stays.
TEST_F(PropertyWriteBack, AFieldNameKeepsAliasAndMatchingDataInStep)
{
    const auto body = AddBand("Body");
    auto field = Add<PrintField>(body, "F");
    field->FieldName = "Price";
    field->Data = "price";
    auto other = Add<PrintField>(body, "G");
    other->FieldName = "Price";
    other->Data = "Total";
    const ListItemPtr name = Built({field}, "FieldName");
    name->Update(QString("Cost"));
    EXPECT_EQ(field->FieldName, "Cost");
    EXPECT_EQ(field->Alias, "Cost");
    EXPECT_EQ(field->Data, "Cost");
    Built({other}, "FieldName")->Update(QString("Cost"));
    EXPECT_EQ(other->Alias, "Cost");
    EXPECT_EQ(other->Data, "Total");
}

TEST_F(PropertyWriteBack, AChoiceStoresItsNumberAndShowsItsText)
{
    const auto body = AddBand("Body");
    auto text = Add<PrintText>(body, "T");
    const ListItemPtr alignment = Built({text}, "Alignment");
    // The edit carries the choice's number. The item stores 2, and the row turns it into the text
    // "Center" for display.
    alignment->Update(QVariant(qlonglong(2)));
    EXPECT_EQ(text->Alignment, 2);
    EXPECT_EQ(alignment->Value.toString(), "Center");

    const ListItemPtr visible = Built({text}, "Visible");
    visible->Update(false);
    EXPECT_FALSE(text->Visible);

    const ListItemPtr colour = Built({text}, "ForeColor");
    colour->Update(QColor(255, 0, 0));
    EXPECT_EQ(text->ForeColor, FwColor(255, 0, 0));
    EXPECT_EQ(changes, (QStringList{"Alignment", "Visible", "ForeColor"}));
    colour->Update(QColor(255, 0, 0));
    EXPECT_EQ(changes.size(), 3);
}

TEST_F(PropertyWriteBack, PositionRowsMoveTheItemsButNeverTheBandsWhileHeightSizesBoth)
{
    const auto header = AddBand("Header");
    const auto body = AddBand("Body");
    const auto a = Add<PrintRect>(body), b = Add<PrintRect>(body);
    // The band is part of the edited selection, so its Top is noted first to show that the 5
    // reached the two rectangles alone.
    const double bodyTop = body->Top;
    const ListItemPtr top = Built({body, a, b}, "Top");
    top->Update(QString("5"));
    EXPECT_EQ(a->Top, 5);
    EXPECT_EQ(b->Top, 5);
    EXPECT_EQ(body->Top, bodyTop);
    EXPECT_EQ(canvas->aroBands, (BandList{header, body}));
    Built({body, a, b}, "Width")->Update(QString("30"));
    EXPECT_EQ(a->Width, 30);
    // Says something only while the band's own width differs from 30.
    EXPECT_NE(body->Width, 30);
    // The height the user types is every selected object's, bands included.
    Built({body, a, b}, "Height")->Update(QString("20"));
    EXPECT_EQ(a->Height, 20);
    EXPECT_EQ(b->Height, 20);
    EXPECT_EQ(body->Height, 20);
    EXPECT_EQ(UndoNames().back(), "Height");
    // The lock is every object's, bands included.
    Built({body, a, b}, "Locked")->Update(true);
    EXPECT_TRUE(body->Locked);
    EXPECT_TRUE(b->Locked);
}

// After the refusal the item is "Title" again while the row still holds the typed "Subtitle", so
// the row's Value is no proof of what the item stores.
TEST_F(PropertyWriteBack, ARefusedUidStaysTheOldNameAfterItsMessage)
{
    const auto body = AddBand("Body");
    auto a = Add<PrintText>(body, "Title");
    Add<PrintText>(body, "Subtitle");
    const ListItemPtr uid = Built({a}, "UID");
    uid->Update(QString("Subtitle"));
    EXPECT_EQ(a->UID(), "Title");
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_EQ(prompts.lastDialog().message, "UID is not Unique");
    EXPECT_EQ(prompts.lastDialog().explanation, "That UID is not unique.  Reverting to the old UID.");
    EXPECT_EQ(UndoNames(), QStringList{"UID"});   // the refused edit still records its step
    EXPECT_EQ(uid->Value.toString(), "Subtitle"); // until the list is refilled
}

TEST_F(PropertyWriteBack, ARowWithoutObjectsOrCanvasRaisesTheEventButRecordsNoStep)
{
    // A row made by hand, with no PropertyObjects: the new text still lands in Value and the event
    // still goes out through Parent.
    TextProperty lonely("Data", QString("x"), false);
    lonely.Parent = list.get();
    lonely.Update(QString("y"));
    EXPECT_EQ(lonely.Value.toString(), "y");
    EXPECT_EQ(changes, QStringList{"Data"});

    // The first object has no canvas, the second has: the step comes before the second.
    auto loose = std::make_shared<PrintText>();
    const auto body = AddBand("Body");
    auto placed = Add<PrintText>(body, "P");
    TextProperty data("Data", QString(), false);
    data.Parent = list.get();
    data.PropertyObjects = {loose, placed};
    data.Update(QString("z"));
    EXPECT_EQ(loose->Data, "z");
    EXPECT_EQ(placed->Data, "z");
    // A single step for the two Update calls in this test: the row without objects recorded none,
    // and `loose` did not cause one of its own.
    EXPECT_EQ(UndoNames(), QStringList{"Data"});
    // The snapshot was taken before the canvas's item was written.
    ASSERT_EQ(canvas->aroUndo.back()->Bands.size(), canvas->aroBands.size());
    // Body is the sole band and `placed` its sole item, so back and front reach the copy of
    // `placed`. Its empty Data is the text from before "z".
    const auto& snapshotItems = *canvas->aroUndo.back()->Bands.back()->Items();
    EXPECT_EQ(static_cast<const PrintText&>(*snapshotItems.front()).Data, "");
}

// On the canvas, a field's name or aggregate written from the list brings its
// shown text and alias into line; a field not selected keeps its own.
TEST_F(PropertyWriteBack, ANameOrAggregateEditOnTheCanvasBringsTheAliasInLine)
{
    const auto body = AddBand("Body");
    auto field = Add<PrintField>(body, "F");
    field->FieldName = "Orders.Label";
    field->Data = "shown";
    // Selection changes the rule: "shown" does not match the old name and would stay put in an
    // unselected field, as "Total" does in the earlier test, yet the first step replaces it.
    field->Selected = true;
    auto other = Add<PrintField>(body, "G");
    other->FieldName = "Orders.Label";
    other->Data = "other";
    struct Step {
        const char* caption;
        QVariant value;
        const char* data;
        const char* alias;
    };
    // The steps build on one another. The name goes to both texts, "count" wraps the alias as
    // count(Orders.Name) and leaves Data bare, and a blank aggregate unwraps it again.
    const Step steps[] = {
        {"FieldName", QString("Orders.Name"), "Orders.Name", "Orders.Name"},
        {"Aggregate", QString("count"), "Orders.Name", "count(Orders.Name)"},
        {"Aggregate", QString(), "Orders.Name", "Orders.Name"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.caption);
        const ListItemPtr row = Built({field}, step.caption);
        ASSERT_TRUE(row);
        row->Update(step.value);
        EXPECT_EQ(field->Data, step.data);
        EXPECT_EQ(field->Alias, step.alias);
    }
    EXPECT_EQ(other->Data, "other");
}

TEST_F(PropertyWriteBack, AHandSetLineOrFillLeavesTheNamedStyleButCornersKeepIt)
{
    struct Case {
        const char* caption;
        QVariant value;
        bool styleKept;
    };
    const Case cases[] = {
        {"LineColor", QColor(255, 0, 0), false}, {"LineWidth", QString("3"), false},   {"FillColor", QColor(0, 0, 255), false},
        {"CornerWidth", QString("4"), true},     {"CornerHeight", QString("4"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Each case starts with new items, since a style blanked by the previous case would hide
        // the result.
        canvas->aroBands.clear();
        const auto body = AddBand("Body");
        const auto rect = Add<PrintRect>(body, "R"), other = Add<PrintRect>(body, "Other");
        const auto oval = Add<PrintOval>(body, "O");
        for (const auto& item : {rect, other})
            item->DorizaStyle = "Frame";
        oval->DorizaStyle = "Frame";
        rect->Selected = true;
        oval->Selected = true;
        // One row standing for a rectangle and an oval, as a selection of both edits them.
        const ListItemPtr row = Built({rect}, c.caption);
        ASSERT_TRUE(row);
        row->PropertyObjects.push_back(oval);
        row->Update(c.value);
        EXPECT_EQ(rect->DorizaStyle.isEmpty(), !c.styleKept);
        // An oval has no corners: a corner edit leaves it untouched.
        EXPECT_EQ(oval->DorizaStyle.isEmpty(), !c.styleKept);
        // Only the selection leaves its style.
        EXPECT_EQ(other->DorizaStyle, "Frame");
    }
}
