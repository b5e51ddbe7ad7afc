/*
 * Exercises the annotation canvas model without a window: selection, dragging, stacking, channel
 * groups, copy and paste, and picking by point. Objects, their attribute records and the selection
 * are tied together by index, so an operation that reorders or removes objects has to keep all
 * three in step. Picking goes through a hit map, which must be rebuilt after a shape is put
 * straight into the layer. Most checks identify an object by the x position it was given at the
 * start.
 */
#include "photos/annotation/AnnotationModel.h"
#include "platform/graphics/StringShape.h"

#include <QFont>
#include <QFontMetricsF>
#include <ostream>

namespace {

using Ids = std::vector<int64_t>;

// `n` small rectangles in a row, object i at x = 20 + 40 i, with channel ids.
void addRects(AnnotationModel& m, int n, const std::vector<int64_t>& channels = {})
{
    // X and Y are the centre, so object 0 spans 10 to 30 and object 1 spans 50 to 70. Without a
    // given channel, object i gets 100 + i, which keeps the objects out of each other's groups.
    for (int i = 0; i < n; ++i) {
        auto r = std::make_unique<RectShape>();
        r->X = 20 + 40 * i;
        r->Y = 20;
        r->Width = 20;
        r->Height = 20;
        r->Fill = 100;
        m.Layer().Append(std::move(r), {false, false, 0, AnnotationKind::kObjectTypeRect,
                                        size_t(i) < channels.size() ? channels[size_t(i)] : int64_t(100 + i)});
    }
    // The rectangles went into the layer without passing through the model, so the map does not
    // know them yet.
    m.UpdateHitTestMap();
}

void select(AnnotationModel& m, const Ids& ids)
{
    // Extending toggles, so the old selection is cleared first; an id already selected would
    // otherwise drop out. The order of `ids` becomes the selection order.
    m.ClearSelection();
    for (int64_t id : ids)
        m.UpdateSelection(id, true);
}

// The objects' x positions as their original index (see addRects).
Ids order(const AnnotationModel& m)
{
    // Works only while the objects keep the x they were given: x = 140 gives (140 - 20) / 40 = 3.
    Ids out;
    for (int64_t i = 0; i < m.Count(); ++i)
        out.push_back(int64_t((m.Layer().Objects.Item(i)->X - 20) / 40));
    return out;
}

TEST(AnnotationModelTest, ANewCanvasHasTheOpenedDefaultsAndAnEmptyMap)
{
    AnnotationModel m;
    EXPECT_EQ(m.GetFontSize(), 20);
    EXPECT_EQ(m.GetForeColour(), FwColor(0, 0, 0));
    EXPECT_EQ(m.GetFillColour(), FwColor(255, 255, 255));
    EXPECT_EQ(m.mCurrentLineWeight, 1);
    EXPECT_EQ(m.mCurrentFillOpacity, 0);
    EXPECT_EQ(m.GetArrowSize(), 20);
    EXPECT_FALSE(m.GetArrowStart());
    EXPECT_EQ(m.SelectedObjectID(), -1);
    // Samples the canvas on a coarse grid, which is enough to show that no object is registered.
    for (int x = 0; x < m.Width(); x += 7)
        for (int y = 0; y < m.Height(); y += 5)
            ASSERT_EQ(m.HitAt(x, y), -1);
    EXPECT_EQ(m.HitAt(-1, 0), -1);
    // The canvas is 633 wide, so the last column is 632.
    EXPECT_EQ(m.HitAt(633, 10), -1);
    EXPECT_EQ(m.GetVectorObjectsAsString(), "1\r\n633,475\r\n0,0,False\r\n");
}

TEST(AnnotationModelTest, LineWeightIsHeldToOneToFifty)
{
    AnnotationModel m;
    // A value out of range on either side becomes 50, not the nearer bound: 0 and -3 give 50 as
    // well.
    for (auto [given, stored] : std::vector<std::pair<int64_t, int64_t>>{{0, 50}, {-3, 50}, {51, 50}, {50, 50}, {1, 1}, {7, 7}}) {
        EXPECT_FALSE(m.SetLineWeight(given)); // nothing current or selected: no repaint
        EXPECT_EQ(m.mCurrentLineWeight, stored) << given;
    }
}

TEST(AnnotationModelTest, SettersTreatTextsAndOtherShapesApart)
{
    AnnotationModel m;
    m.AddText("Cue 1", 100, 100, 1);
    addRects(m, 1);
    select(m, {0, 1});
    EXPECT_TRUE(m.SetFillOpacity(0));
    auto* text = dynamic_cast<StringShape*>(m.Layer().Objects.Item(0));
    auto* rect = m.Layer().Objects.Item(1);
    // Fill opacity and fill colour pass a text by. Its letters are drawn with its fill, so the
    // foreground colour goes there, while on other shapes it goes to the border.
    EXPECT_EQ(text->Fill, 100);
    EXPECT_EQ(rect->Fill, 0);
    m.SetFillColour(FwColor(1, 2, 3));
    EXPECT_EQ(rect->FillColor, FwColor(1, 2, 3));
    EXPECT_EQ(text->FillColor, FwColor(0, 0, 0));
    m.SetForeColour(FwColor(9, 9, 9));
    EXPECT_EQ(text->FillColor, FwColor(9, 9, 9));
    EXPECT_EQ(rect->BorderColor, FwColor(9, 9, 9));
    EXPECT_TRUE(m.SetFontSize(30));
    EXPECT_EQ(text->TextSize, 30);
}

struct SelectionCase {
    const char* name;
    int64_t index;
    bool extend;
    Ids expected;
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class Selecting : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(Selecting, FromTwoAndFive)
{
    AnnotationModel m;
    addRects(m, 8);
    select(m, {2, 5});
    m.UpdateSelection(GetParam().index, GetParam().extend);
    EXPECT_EQ(m.SelectedObjects(), GetParam().expected);
}

// Eight objects have indexes 0 to 7, so 8 is the first one past the end and is ignored. A negative
// index means empty canvas and clears the selection even when extending.
INSTANTIATE_TEST_SUITE_P(Cases, Selecting,
                         ::testing::Values(SelectionCase{"plain_on_a_selected_one_keeps_all", 5, false, {2, 5}},
                                           SelectionCase{"plain_on_another_takes_it_alone", 7, false, {7}},
                                           SelectionCase{"extend_toggles_out", 5, true, {2}},
                                           SelectionCase{"extend_appends", 7, true, {2, 5, 7}},
                                           SelectionCase{"negative_empties", -1, true, {}},
                                           SelectionCase{"past_the_objects_changes_nothing", 8, true, {2, 5}},
                                           SelectionCase{"past_the_objects_plain_too", 8, false, {2, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnnotationModelTest, DraggingKeepsTheTruncatedGrabOffsetAndRotationAddsUp)
{
    AnnotationModel m;
    addRects(m, 2);
    m.Layer().Objects.Item(0)->X = 10.7;
    select(m, {0});
    // The press at x = 20 is 9.3 from the object's 10.7, and the offset is kept as 9. Moving to 25
    // therefore gives 25 - 9 = 16.
    m.SetSelectedObjectsDifArray(20, 20);
    m.MoveSelectedObjectXY(25, 20);
    EXPECT_EQ(m.Layer().Objects.Item(0)->X, 16);
    // The factor turns degrees into radians, and the angle is added to the object's rotation,
    // which was 0.
    m.RotateSelectedObjects(30 * 0.0174532925);
    EXPECT_DOUBLE_EQ(m.Layer().Objects.Item(0)->Rotation, 0.523598775);

    // Offsets belong to the list as it stood at the press: an object selected
    // since has none and stays put, and positions never read past them.
    m.UpdateSelection(1, true);
    m.MoveSelectedObjectXY(40, 20);
    // The offset of the press is still in use: 40 - 9 = 31.
    EXPECT_EQ(m.Layer().Objects.Item(0)->X, 31);
    EXPECT_EQ(m.Layer().Objects.Item(1)->X, 60);
    m.SelectAll(); // [1, 0]: only the first entry has an offset
    m.MoveSelectedObjectXY(50, 20);
    // Offsets go by place in the selection, not by object. Object 1 now stands first and takes the
    // offset 9, giving 50 - 9 = 41, while object 0 in second place has none and stays.
    EXPECT_EQ(m.Layer().Objects.Item(1)->X, 41);
    EXPECT_EQ(m.Layer().Objects.Item(0)->X, 31);
}

TEST(AnnotationModelTest, SelectAllGoesFromTheTopAndNamesEachIndexOnce)
{
    AnnotationModel m;
    addRects(m, 3, {7, 8, 7});
    m.SetSelectedObjectID(1);
    m.SelectAll();
    EXPECT_EQ(m.SelectedObjects(), (Ids{2, 1, 0}));
    EXPECT_EQ(m.SelectedObjectID(), -1);
    m.SetGroupByChannelID(true);
    m.SelectAll();
    // Object 2 brings in object 0, which shares channel 7, before the walk reaches object 1.
    // Object 0 is not added again when its own turn comes.
    EXPECT_EQ(m.SelectedObjects(), (Ids{2, 0, 1}));
    m.ClearSelection();
    EXPECT_TRUE(m.SelectedObjects().empty());
    EXPECT_EQ(m.SelectedObjectID(), -1);
}

TEST(AnnotationModelTest, StackingMovesKeepRecordsWithTheirObjects)
{
    AnnotationModel top, bottom;
    for (AnnotationModel* m : {&top, &bottom}) {
        addRects(*m, 8);
        // Selected against the layer order on purpose, to show which order the moved objects end
        // up in.
        select(*m, {5, 2});
    }
    top.MoveSelectedObjectsToTop();
    // The selected objects are put on top in selection order, so 2, selected last, lies highest.
    // The selection then names their new indexes.
    EXPECT_EQ(order(top), (Ids{0, 1, 3, 4, 6, 7, 5, 2}));
    EXPECT_EQ(top.SelectedObjects(), (Ids{6, 7}));
    EXPECT_EQ(top.SelectedObjectID(), -1);
    bottom.MoveSelectedObjectsToBottom();
    // At the bottom the object selected last is the lowest: 2 lies under 5.
    EXPECT_EQ(order(bottom), (Ids{2, 5, 0, 1, 3, 4, 6, 7}));
    EXPECT_EQ(bottom.SelectedObjects(), (Ids{0, 1}));
    // Each channel was 100 plus the original index, so this fails if an object moves without its
    // attribute record.
    for (AnnotationModel* m : {&top, &bottom})
        for (int64_t i = 0; i < 8; ++i)
            EXPECT_EQ(m->Layer().Attributes[size_t(i)].mAssociatedIdentifier, 100 + order(*m)[size_t(i)]);

    AnnotationModel none;
    addRects(none, 3);
    none.MoveSelectedObjectsToTop();
    none.MoveSelectedObjectsToBottom();
    EXPECT_EQ(order(none), (Ids{0, 1, 2}));
}

TEST(AnnotationModelTest, ChannelGroupsJoinAndLeaveTogether)
{
    AnnotationModel m;
    addRects(m, 7, {0, 12, 0, 0, 12, 0, 12});
    select(m, {2, 5});
    m.AddGroupByChannelID(4);
    // Channel 12 belongs to objects 1, 4 and 6. They are added behind the existing selection in
    // layer order, whichever member is named.
    EXPECT_EQ(m.SelectedObjects(), (Ids{2, 5, 1, 4, 6}));
    m.RemoveGroupByChannelID(6);
    EXPECT_EQ(m.SelectedObjects(), (Ids{2, 5}));
    // Index 7 is past the last object, so neither call changes anything.
    m.AddGroupByChannelID(7);
    m.RemoveGroupByChannelID(7);
    EXPECT_EQ(m.SelectedObjects(), (Ids{2, 5}));

    m.SetGroupByChannelID(true);
    m.UpdateSelection(1, false);
    EXPECT_EQ(m.SelectedObjects(), (Ids{1, 4, 6}));
    // In group mode a toggle acts on the whole channel: extending on 4 removes 1 and 6 too.
    m.UpdateSelection(4, true);
    EXPECT_TRUE(m.SelectedObjects().empty());
}

TEST(AnnotationModelTest, CopyWritesSelectedRecordsInLayerOrderAndPasteSelectsWhatCame)
{
    AnnotationModel m;
    addRects(m, 4);
    EXPECT_TRUE(m.GetSelectedVectorObjectsAsString().isEmpty());
    // Selected as 3, 0 but written as 0, 3, at x = 20 and 140, so a paste keeps the stacking of
    // the copied objects.
    select(m, {3, 0});
    const QStringList lines = m.GetSelectedVectorObjectsAsString().split("\r\n");
    // Two records, and the empty string behind the last CRLF.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("3,20,20,"));
    EXPECT_TRUE(lines[1].startsWith("3,140,20,"));

    AnnotationModel two;
    addRects(two, 2);
    select(two, {0, 1});
    const QString copied = two.GetSelectedVectorObjectsAsString();
    EXPECT_EQ(two.Paste(copied), 2);
    EXPECT_EQ(two.Count(), 4);
    // Pasted objects join the selection that was there, and the last one pasted becomes the
    // current object.
    EXPECT_EQ(two.SelectedObjects(), (Ids{0, 1, 2, 3}));
    EXPECT_EQ(two.SelectedObjectID(), 3);

    const QStringList records = copied.split("\r\n");
    AnnotationModel other;
    // The record of kind 4 between the two is passed over and not counted.
    EXPECT_EQ(other.Paste(records[0] + "\r\n4,1,1\r\n" + records[1] + "\r\n"), 2);
    EXPECT_EQ(other.Count(), 2);

    AnnotationModel empty;
    EXPECT_EQ(empty.Paste("7,1\r\n"), 0);
    EXPECT_EQ(empty.SelectedObjectID(), -1);
    EXPECT_TRUE(empty.SelectedObjects().empty());
}

TEST(AnnotationModelTest, AddedPoolsAndTextsTakeTheCurrentSettings)
{
    AnnotationModel m;
    m.SetForeColour(FwColor(10, 20, 30));
    m.SetLineWeight(3);
    m.AddPool(100, 25, 50, 40, 12);
    // The first two arguments are the size, 100 by 25, and the next two the position, 50 and 40.
    // The fill colour is the foreground colour, not the white default, but at the default opacity
    // 0. Entry 3 is the first record after the header.
    EXPECT_EQ(m.GetVectorObjectsAsString().split("\r\n")[3], "2,50,40,100,10,20,30,3,0,10,20,30,0,1,100,25,0,False,False,12");
    m.SetGroupByChannelID(true);
    m.AddText("12", 50, 30, 12);
    // Joins before its record exists: alone, though the pool shares its channel.
    EXPECT_EQ(m.SelectedObjects(), (Ids{0, 1}));
    m.SetLineWeight(9);
    EXPECT_EQ(m.Layer().Objects.Item(0)->BorderWidth, 9); // selected objects follow
    EXPECT_EQ(m.Layer().Attributes[1].mObjectType, AnnotationKind::kObjectTypeText);
}

TEST(AnnotationModelTest, AHorizontalLineIsPickedOnlyNearItsAxis)
{
    AnnotationModel m;
    auto line = std::make_unique<CurveShape>();
    line->X = 10;
    line->Y = 100;
    line->X2 = 200;
    line->Y2 = 100;
    line->BorderWidth = 2;
    m.Layer().Append(std::move(line), {false, false, 0, AnnotationKind::kObjectTypeLine, 0});
    m.UpdateHitTestMap();
    EXPECT_EQ(m.HitAt(100, 101), 0);
    EXPECT_EQ(m.HitAt(100, 104), -1);
    // Unlike HitAt, this call also selects what it finds, and a miss clears the selection.
    EXPECT_EQ(m.TestHitMap(100, 100, false), 0);
    EXPECT_EQ(m.SelectedObjectID(), 0);
    EXPECT_EQ(m.SelectedObjects(), Ids{0});
    EXPECT_EQ(m.TestHitMap(300, 300, false), -1);
    EXPECT_TRUE(m.SelectedObjects().empty());
}

TEST(AnnotationModelTest, TheTopmostObjectWinsAndATextIsPickedByItsWholeBox)
{
    AnnotationModel m;
    addRects(m, 1);
    auto over = std::make_unique<RectShape>();
    over->X = 25;
    over->Y = 20;
    over->Width = 10;
    over->Height = 10;
    over->Fill = 100;
    m.Layer().Append(std::move(over), {});
    // The rectangle put straight into the layer is picked without a separate rebuild after this
    // call.
    m.AddText("WIDE TEXT", 300, 200, 0);
    // Both rectangles cover this point, and the one appended later wins. At x = 13 only the first
    // is there, since the second spans 20 to 30.
    EXPECT_EQ(m.HitAt(25, 20), 1);
    EXPECT_EQ(m.HitAt(13, 20), 0);
    // A text's Y is the bottom of its box: a point 5 above it hits, one 5 below misses.
    EXPECT_EQ(m.HitAt(300, 195), 2);
    EXPECT_EQ(m.HitAt(300, 205), -1);
}

TEST(AnnotationModelTest, ATextsBoxIsAsHighAsTheTextWrappedAcrossTheCanvas)
{
    AnnotationModel m;
    m.AddText("SHORT", 100, 100, 0);
    // One line of text, too wide for the canvas: wrapped at its width it takes more lines.
    m.AddText(QStringLiteral("LONG WORDS ").repeated(12).trimmed(), 316, 400, 0);
    // Repeats the face, size and weight of the canvas text, so the line height is measured with
    // the fonts of the machine running the test and is not a fixed number.
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSizeF(20);
    font.setBold(true);
    const double line = QFontMetricsF(font).height();
    EXPECT_EQ(m.HitAt(100, int(100 - line / 2)), 0);
    EXPECT_EQ(m.HitAt(100, int(100 - line - 4)), -1);
    EXPECT_EQ(m.HitAt(316, int(400 - line / 2)), 1);
    // The same height above the anchor misses the short text but hits this one, because wrapping
    // makes its box taller than one line.
    EXPECT_EQ(m.HitAt(316, int(400 - line - 4)), 1);
    EXPECT_EQ(m.HitAt(316, 405), -1);
}

TEST(AnnotationModelTest, NothingReachesObjectsThatAreGone)
{
    AnnotationModel m;
    addRects(m, 3);
    select(m, {0, 2});
    m.SetSelectedObjectID(2);
    m.SetSelectedObjectsDifArray(5, 5);
    // Selection, current object and drag offsets all named objects that are now gone. The calls
    // below would use stale indexes if any of these had been left behind.
    m.ClearVectorObjects();
    EXPECT_TRUE(m.SelectedObjects().empty());
    EXPECT_EQ(m.SelectedObject(), nullptr);
    EXPECT_EQ(m.TestHitMap(20, 20, true), -1);
    m.MoveSelectedObjectsToTop();
    m.MoveSelectedObjectXY(10, 10);
    m.SetForeColour(FwColor(1, 1, 1));
    m.DeleteSelected();
    EXPECT_EQ(m.Count(), 0);

    addRects(m, 3);
    select(m, {1});
    m.DeleteSelected();
    EXPECT_EQ(order(m), (Ids{0, 2}));
    // x = 60 was the centre of the deleted object, so its area must have left the hit map as well.
    EXPECT_EQ(m.HitAt(60, 20), -1);
}

} // namespace
