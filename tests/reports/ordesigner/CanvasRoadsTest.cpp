#include "DesignerRoads.h"

#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintText.h"
#include "reports/kit/PreferencesModule.h"

#include <QImage>
#include <QLabel>
#include <QUrl>

// The design canvas and the schema list of the program's designer window,
// worked with the pointer as the platform delivers it: moves that enter and
// leave, presses, drags and releases, right clicks that open the context
// menu, rows dragged from the list and dropped on the canvas, and double
// clicks on the list.

using namespace orvdesignertest;
using namespace PAF_PrintKit;
using designerroads::kStrip;

namespace {

using CanvasRoads = designerroads::DesignerRoads;

// ---- pointer ----------------------------------------------------------------------------

TEST_F(CanvasRoads, ThePointerShowsPageAndBandCoordinatesAndLeavingForgetsTheBand)
{
    const auto body = Band("Body");
    const QPoint at = At(body, 130, 6);
    usersteps::MoveTo(canvas, at);
    const int pageX = int(body->Left + 130), pageY = int(body->Top + kStrip * body->Index + 6);
    EXPECT_EQ(w->lblLoadStatus()->text(), QString("(%1, %2)").arg(pageX).arg(pageY));
    EXPECT_EQ(w->lblBandCoordinates()->text(), " Band: Body  (130, 6)");
    EXPECT_EQ(canvas->oMouseInBand, body);

    // Over the field the hover is the field; leaving the canvas forgets both.
    QTest::mouseMove(canvas, At(body, 10, 6));
    EXPECT_TRUE(std::dynamic_pointer_cast<PrintField>(canvas->oHoverOverItem));
    QTest::mouseMove(w->lblLoadStatus(), QPoint(5, 5));
    EXPECT_FALSE(canvas->oMouseInBand);
    EXPECT_FALSE(canvas->oHoverOverItem);
}

TEST_F(CanvasRoads, DraggingABandBarResizesTheBandAndMovesTheBandsBelow)
{
    const auto header = Band("Header");
    const auto body = Band("Body");
    const double height = header->Height, bodyTop = body->Top;
    const int64_t steps = w->ctlDesigner()->UndoCount();
    Drag(Bar(header), Bar(header) + QPoint(0, 12));
    EXPECT_EQ(header->Height, height + 12);
    EXPECT_EQ(body->Top, bodyTop + 12);
    EXPECT_EQ(w->ctlDesigner()->UndoCount(), steps + 1);
    EXPECT_EQ(LastUndo(), "Resize Band");

    // One step up past the band's minimum height is refused whole.
    canvas->AdjustBands();
    usersteps::MoveTo(canvas, Bar(header));
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, Bar(header));
    QTest::mouseMove(canvas, Bar(header) - QPoint(0, 200));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, Bar(header) - QPoint(0, 200));
    EXPECT_EQ(header->Height, height + 12);
}

TEST_F(CanvasRoads, ADeletedFieldUndoneBackToTheOpenedTemplateStillAsksBeforeClosing)
{
    const QByteArray before = Bytes(w->DocumentFile().NativePath());
    ClickAt(At(Band("Body"), 10, 6));
    ASSERT_TRUE(ItemsOf<PrintField>(Band("Body")).front()->Selected);
    QTest::keyClick(canvas, Qt::Key_Delete);
    ASSERT_TRUE(ItemsOf<PrintField>(Band("Body")).empty());
    usersteps::ChooseFromMenuBar(w, *w->Menus(), "EditMenu", "EditUndo");
    EXPECT_EQ(ItemsOf<PrintField>(Band("Body")).size(), 1u);
    EXPECT_EQ(w->ctlDesigner()->UndoCount(), 0) << "only the opened state is left";
    EXPECT_TRUE(w->ContentsChanged());

    prompts.answerDialog(Prompts::Button::Alternate);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(prompts.lastDialog().message, "Do you want to save changes to Rig.orv_report before closing?");
    EXPECT_EQ(Bytes(w->DocumentFile().NativePath()), before);
}

TEST_F(CanvasRoads, ARubberBandSelectsTheItemsItTouchesAndGoesAtTheRelease)
{
    const auto body = Band("Body");
    const auto field = ItemsOf<PrintField>(body).front();
    const int64_t steps = w->ctlDesigner()->UndoCount();
    usersteps::MoveTo(canvas, At(body, 200, 10));
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, At(body, 200, 10));
    QTest::mouseMove(canvas, At(body, 150, 8));
    EXPECT_TRUE(canvas->SelectionRectItem);
    EXPECT_FALSE(field->Selected);
    QTest::mouseMove(canvas, At(body, 50, 4));
    EXPECT_TRUE(field->Selected);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, At(body, 50, 4));
    EXPECT_FALSE(canvas->SelectionRectItem);
    // An item is selected: the band under the pointer is not.
    EXPECT_EQ(canvas->SelectedItems(), ItemList{field});
    EXPECT_EQ(w->ctlDesigner()->UndoCount(), steps);
}

// ---- context menu -----------------------------------------------------------------------

struct MenuChoice {
    const char* name;
    // Where the right click goes, after which selection.
    std::function<QPoint(CanvasRoads&)> prepare;
    QStringList path;
    std::function<void(CanvasRoads&)> check;
};

void PrintTo(const MenuChoice& c, std::ostream* os) { *os << c.name; }

class CanvasMenuRoads : public CanvasRoads, public ::testing::WithParamInterface<MenuChoice> {};

TEST_P(CanvasMenuRoads, TheChosenEntryActsWhereTheMenuOpened)
{
    const MenuChoice& choice = GetParam();
    const QPoint at = choice.prepare(*this);
    ASSERT_TRUE(ContextChoose(at, choice.path)) << choice.path.join(" > ").toStdString();
    choice.check(*this);
}

INSTANTIATE_TEST_SUITE_P(Entries, CanvasMenuRoads,
                         ::testing::Values(
                             // A click on the empty part of the body selects its band; its menu adds there.
                             MenuChoice{"AddPicture",
                                        [](CanvasRoads& t) {
                                            t.ClickAt(t.At(t.Band("Body"), 300, 8));
                                            return t.At(t.Band("Body"), 300, 8);
                                        },
                                        {"Add Picture"},
                                        [](CanvasRoads& t) {
                                            const auto images = t.ItemsOf<PrintImage>(t.Band("Body"));
                                            ASSERT_EQ(images.size(), 1u);
                                            EXPECT_EQ(images.front()->Left, 300);
                                            EXPECT_TRUE(images.front()->Selected);
                                            EXPECT_EQ(t.LastUndo(), "Add Picture");
                                        }},
                             MenuChoice{"LabelAbove",
                                        [](CanvasRoads& t) {
                                            t.ClickAt(t.At(t.Band("Body"), 10, 6));
                                            return t.At(t.Band("Body"), 10, 6);
                                        },
                                        {"Create Field Label Above"},
                                        [](CanvasRoads& t) {
                                            const auto body = t.Band("Body");
                                            const auto field = t.ItemsOf<PrintField>(body).front();
                                            const auto labels = t.ItemsOf<PrintText>(body);
                                            std::vector<std::shared_ptr<PrintText>> plain;
                                            for (const auto& label : labels)
                                                if (!std::dynamic_pointer_cast<PrintField>(label))
                                                    plain.push_back(label);
                                            ASSERT_EQ(plain.size(), 1u);
                                            EXPECT_EQ(plain.front()->Data, field->Alias);
                                            EXPECT_TRUE(plain.front()->Bold);
                                            // Nothing keeps a label above a field at the band's top inside the band.
                                            EXPECT_EQ(plain.front()->Top, field->Top - plain.front()->Height - 4);
                                            EXPECT_LT(plain.front()->Top, 0);
                                        }},
                             // The field is behind a rectangle drawn over it: Move Forward brings it in front.
                             MenuChoice{"MoveForward",
                                        [](CanvasRoads& t) {
                                            const auto body = t.Band("Body");
                                            t.canvas->DropText(t.At(body, 300, 2).x(), t.At(body, 300, 2).y(), "New Rect");
                                            const auto field = t.ItemsOf<PrintField>(body).front();
                                            t.ClickAt(t.At(body, 10, 6));
                                            EXPECT_TRUE(field->Selected);
                                            return t.At(body, 10, 6);
                                        },
                                        {"Move Forward"},
                                        [](CanvasRoads& t) {
                                            const auto body = t.Band("Body");
                                            EXPECT_TRUE(std::dynamic_pointer_cast<PrintField>(body->Items()->back()));
                                            EXPECT_EQ(t.LastUndo(), "Move Forward");
                                        }},
                             // A rubber band over a field and a text: the several-objects menu lines them up.
                             MenuChoice{"AlignRightEdges",
                                        [](CanvasRoads& t) {
                                            const auto body = t.Band("Body");
                                            const QPoint text = t.At(body, 150, 2);
                                            t.canvas->DropText(text.x(), text.y(), "New Text");
                                            t.Drag(t.At(body, 320, 12), t.At(body, 5, 3));
                                            EXPECT_EQ(t.canvas->SelectedItems().size(), 2u);
                                            return t.At(body, 10, 6);
                                        },
                                        {"Align Right Edges"},
                                        [](CanvasRoads& t) {
                                            const auto& items = *t.Band("Body")->Items();
                                            ASSERT_EQ(items.size(), 2u);
                                            EXPECT_EQ(items[0]->Right(), items[1]->Right());
                                            EXPECT_EQ(t.LastUndo(), "Align Right Edges");
                                        }}),
                         [](const ::testing::TestParamInfo<MenuChoice>& info) { return std::string(info.param.name); });

// ---- the schema list ---------------------------------------------------------------------

struct ListRow {
    const char* caption;
    // What lands in the body: the item's kind and, for a field, its data.
    std::function<bool(const PrintItem&)> is;
};

void PrintTo(const ListRow& r, std::ostream* os) { *os << r.caption; }

class ListRoads : public CanvasRoads, public ::testing::WithParamInterface<ListRow> {};

// A row dragged from the list and dropped on the body adds its item at the
// drop point; a double click adds it to the body.
TEST_P(ListRoads, ARowDroppedOrDoubleClickedAddsItsItemToTheBody)
{
    const ListRow& r = GetParam();
    const auto body = Band("Body");
    OpenFolders({"Objects", "Tables", "Fixtures"});
    const int64_t row = RowOf(r.caption);
    const size_t before = body->Items()->size();

    std::unique_ptr<QMimeData> data = List().DragData(row);
    ASSERT_TRUE(data);
    ASSERT_TRUE(DropOnCanvas(*data, At(body, 250, 4)));
    ASSERT_EQ(body->Items()->size(), before + 1);
    const auto dropped = body->Items()->back();
    EXPECT_TRUE(r.is(*dropped));
    EXPECT_EQ(dropped->Left, 250);
    // Kept inside the band: an item taller than the room below the point rises.
    EXPECT_EQ(dropped->Top, std::min(4.0, body->Height - dropped->Height));
    EXPECT_TRUE(dropped->Selected);

    usersteps::DoubleClickRow(List(), row);
    ASSERT_EQ(body->Items()->size(), before + 2);
    EXPECT_TRUE(r.is(*body->Items()->back()));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ListRoads,
    ::testing::Values(ListRow{"Line", [](const PrintItem& i) { return dynamic_cast<const PrintLine*>(&i) != nullptr; }},
                      ListRow{"Image", [](const PrintItem& i) { return dynamic_cast<const PrintImage*>(&i) != nullptr; }},
                      ListRow{"Channel",
                              [](const PrintItem& i) {
                                  const auto* field = dynamic_cast<const PrintField*>(&i);
                                  return field && field->Data == "Fixtures.Channel";
                              }}),
    [](const ::testing::TestParamInfo<ListRow>& info) { return std::string(info.param.caption); });

// A picture file dropped from outside is stored among the report images and
// placed; a drag that carries neither text nor a file is refused at once.
TEST_F(CanvasRoads, APictureFileDroppedIsStoredAndPlacedAndOtherDragsAreRefused)
{
    const auto body = Band("Body");
    const QString picture = dir.filePath("Gobo.png");
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));

    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(picture)});
    ASSERT_TRUE(DropOnCanvas(file, At(body, 220, 3)));
    const auto images = ItemsOf<PrintImage>(body);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images.front()->Name, "Gobo");
    EXPECT_TRUE(QFile::exists(PreferencesModule::ImagesFolder().Child("Gobo.png").NativePath()));

    const size_t items = body->Items()->size();
    QMimeData colour;
    colour.setColorData(QColor(Qt::blue));
    EXPECT_FALSE(DropOnCanvas(colour, At(body, 220, 3)));
    EXPECT_EQ(body->Items()->size(), items);
}

} // namespace
