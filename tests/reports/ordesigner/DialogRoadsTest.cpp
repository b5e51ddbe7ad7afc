#include "DesignerRoads.h"

#include "reports/kit/canvas/ColorCanvas.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "platform/widgets/ImageWell.h"
#include "reports/kit/designer/winImageViewer.h"
#include "reports/kit/dialogs/ScriptArea.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintStyle.h"
#include "reports/kit/styles/PrintKitStyles.h"
#include "reports/kit/styles/StyleDictionary.h"
#include "reports/tbMainORV.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/datasource/ForeignKey.h"
#include "support/X11Keys.h"

#include <QHeaderView>
#include <QStackedWidget>
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/datasource/QueryCondition.h"
#include "reports/parameters/ccDate.h"
#include "reports/parameters/ccDynamicDateTime.h"
#include "reports/kit/document/RKT_DorizaViewer.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

// The designer's dialogs as the user works them, opened from the program's
// designer window: the style editor's segments, colour swatches and buttons,
// the band editor's field list and its group rows dragged into order, the
// constants editor's rows dragged into order, the fields-on-the-right dialog
// with its rows dragged and double-clicked, and the script editor's insert
// menu.

using namespace PAF_PrintKit;

namespace {

using DialogRoads = designerroads::DesignerRoads;

QWidget* Child(QWidget* window, const char* name)
{
    QWidget* child = window->findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_TRUE(child) << name;
    return child;
}

void Click(QWidget* window, const char* name)
{
    if (QWidget* button = Child(window, name))
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(button->width() / 2, button->height() / 2));
}

FwListBox& ListIn(QWidget* window, const char* name) { return *window->findChild<FwListBox*>(QString::fromLatin1(name)); }

// Styles on the toolbar: the Add segment, a name, a text colour picked in the
// swatch, Save, then Done keep a new style; Edit and Delete work on the row
// chosen in the list.
TEST_F(DialogRoads, TheStyleEditorKeepsAStyleMadeWithItsSegmentsAndSwatches)
{
    prompts.answerColor(QColor(200, 10, 20));
    QString sample;
    usersteps::WhenModal editor([&](QWidget* window) {
        Click(window, "segAddEditDelete0");
        auto* name = window->findChild<QLineEdit*>("tfName");
        ASSERT_TRUE(name && name->isVisible());
        QTest::keyClicks(name, "Cue Title");
        Click(window, "cvTextColor");
        EXPECT_EQ(window->findChild<ColorCanvas*>("cvTextColor")->cColor, FwColor(200, 10, 20));
        Click(window, "cbBold");
        Click(window, "btnSave");
        Click(window, "btnDone");
    });
    QTest::mouseClick(w->tbMain1()->widgetForAction(FindToolItemByName(w->tbMain1(), "Styles")), Qt::LeftButton);
    ASSERT_TRUE(editor.done());
    EXPECT_FALSE(editor.leftOpen());
    const auto style = EnsureStyles().Value("Cue Title");
    ASSERT_TRUE(style);
    EXPECT_EQ(style->TextColor, FwColor(200, 10, 20));
    EXPECT_TRUE(style->Bold);
    EXPECT_EQ(prompts.colorsAsked().size(), 1);

    // Edit the row, change nothing but the name, save; then delete it.
    usersteps::WhenModal again([&](QWidget* window) {
        FwListBox& list = ListIn(window, "lst");
        usersteps::ClickRow(list, usersteps::RowOf(list, "Cue Title"));
        Click(window, "segAddEditDelete1");
        auto* name = window->findChild<QLineEdit*>("tfName");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), "Cue Title");
        name->selectAll();
        QTest::keyClicks(name, "Cue Heading");
        Click(window, "btnSave");
        usersteps::ClickRow(list, usersteps::RowOf(list, "Cue Heading"));
        prompts.answerDialog(Prompts::Button::Action);
        Click(window, "segAddEditDelete2");
        Click(window, "btnDone");
    });
    QTest::mouseClick(w->tbMain1()->widgetForAction(FindToolItemByName(w->tbMain1(), "Styles")), Qt::LeftButton);
    ASSERT_TRUE(again.done());
    EXPECT_FALSE(EnsureStyles().Value("Cue Title"));
    EXPECT_FALSE(EnsureStyles().Value("Cue Heading"));
}

// Bands: a click on a table's triangle lists its fields; a double click on a
// field adds a group on it around the body; OK records the one step.
TEST_F(DialogRoads, TheBandEditorAddsAGroupForADoubleClickedField)
{
    const size_t bands = canvas->aroBands.size();
    usersteps::WhenModal editor([&](QWidget* window) {
        FwListBox& fields = ListIn(window, "lbFields");
        const int64_t table = usersteps::RowOf(fields, "Fixtures");
        usersteps::ToggleFolder(fields, table);
        ASSERT_TRUE(fields.Expanded(table));
        FwListBox& groups = ListIn(window, "lbGroups");
        const int64_t rows = groups.ListCount();
        usersteps::DoubleClickRow(fields, usersteps::RowOf(fields, "Channel"));
        EXPECT_EQ(groups.ListCount(), rows + 2); // the group's header and footer
        Click(window, "pbLeft");
    });
    usersteps::ChooseFromMenuBar(w, *w->Menus(), "ReportMenu", "ReportBands");
    ASSERT_TRUE(editor.done());
    EXPECT_FALSE(editor.leftOpen());
    EXPECT_EQ(canvas->aroBands.size(), bands + 2);
    QStringList groupBy;
    for (const auto& band : canvas->aroBands)
        if (!band->GroupBy.isEmpty())
            groupBy << band->GroupBy;
    EXPECT_EQ(groupBy, (QStringList{"Fixtures.Channel", "Fixtures.Channel"}));
}

// Manage Constants: a row dragged below the other keeps the new order on OK.
TEST_F(DialogRoads, TheConstantsEditorKeepsTheOrderTheRowsWereDraggedInto)
{
    auto constants = canvas->oDBWrapper->Constants();
    constants->Remove("TEST TITLE");
    constants->SetValue("Venue", "Hall");
    constants->SetValue("City", "Leeds");
    usersteps::WhenModal editor([&](QWidget* window) {
        FwListBox& list = ListIn(window, "lst");
        ASSERT_EQ(list.ListCount(), 2);
        usersteps::DragRowTo(list, 0, 1);
        EXPECT_EQ(list.Cell(0, 0), "City");
        Click(window, "pbLeft");
    });
    usersteps::ChooseFromMenuBar(w, *w->Menus(), "ReportMenu", "ReportConstants_Editor");
    ASSERT_TRUE(editor.done());
    const auto edited = w->ctlDesigner()->oDBWrapper->Constants();
    ASSERT_EQ(edited->Count(), 2);
    EXPECT_EQ(edited->Key(0), "City");
    EXPECT_EQ(edited->Key(1), "Venue");
}

// "Create Multiple Fields on Right": a field dragged from the left list to
// the right one, another double-clicked across, one double-clicked away
// again; OK places the ones left beside the field.
TEST_F(DialogRoads, FieldsOnTheRightAreTheOnesDraggedOrDoubleClickedAcross)
{
    const auto body = Band("Body");
    const auto field = ItemsOf<PrintField>(body).front();
    ClickAt(At(body, 10, 6));
    usersteps::WhenModal dialog([&](QWidget* window) {
        FwListBox& fields = ListIn(window, "lbFields");
        FwListBox& dupes = ListIn(window, "lbDupes");
        const int64_t channel = usersteps::RowOf(fields, "Fixtures.Channel");
        usersteps::ClickRow(fields, channel);
        std::unique_ptr<QMimeData> drag = fields.DragData(channel);
        ASSERT_TRUE(drag);
        ASSERT_TRUE(usersteps::Drop(dupes.viewport(), *drag, QPoint(30, 10)));
        usersteps::DoubleClickRow(fields, usersteps::RowOf(fields, "Fixtures.FixtureType"));
        usersteps::DoubleClickRow(fields, usersteps::RowOf(fields, "Fixtures.UUID"));
        ASSERT_EQ(dupes.ListCount(), 3);
        usersteps::DoubleClickRow(dupes, 2);
        EXPECT_EQ(dupes.ListCount(), 2);
        Click(window, "pbLeft");
    });
    usersteps::WhenPopup popup({"Create Multiple Fields on Right"});
    usersteps::RightClick(canvas, At(body, 10, 6));
    ASSERT_TRUE(popup.chosen());
    ASSERT_TRUE(dialog.done());
    QStringList added;
    for (const auto& item : ItemsOf<PrintField>(body))
        if (item != field)
            added << item->Data;
    EXPECT_EQ(added, (QStringList{"Fixtures.Channel", "Fixtures.FixtureType"}));
}

// "Create Multiple Fields on Right" acts on the field its menu opened on,
// whatever the canvas hears while the field dialog is up: the pointer leaving
// it, moving off the page or onto another field forgets or changes the item
// under the pointer, never the one the command was chosen for.
struct MeanwhileRow {
    const char* name;
    // Delivered to the canvas while the dialog runs (by the dialog's own timer).
    std::function<void(DialogRoads&)> deliver;
};

void PrintTo(const MeanwhileRow& row, std::ostream* os) { *os << row.name; }

class FieldsOnTheRightMeanwhile : public DialogRoads, public ::testing::WithParamInterface<MeanwhileRow> {};

void MoveOverCanvas(DialogRoads& t, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(t.canvas->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(t.canvas, &move);
}

TEST_P(FieldsOnTheRightMeanwhile, TheCopiesStandBesideTheFieldTheMenuOpenedOn)
{
    const auto body = Band("Body");
    const auto field = ItemsOf<PrintField>(body).front();
    const QPoint other = At(body, 300, 2);
    canvas->DropText(other.x(), other.y(), "Fixtures.UUID");
    ASSERT_EQ(ItemsOf<PrintField>(body).size(), 2u);
    const auto beside = ItemsOf<PrintField>(body).back();
    ClickAt(At(body, 10, 6));
    ASSERT_EQ(canvas->SelectedItems(), ItemList{field});
    bool modal = false;
    usersteps::WhenModal dialog([&](QWidget* window) {
        modal = window->isModal();
        FwListBox& fields = ListIn(window, "lbFields");
        usersteps::DoubleClickRow(fields, usersteps::RowOf(fields, "Fixtures.Channel"));
        usersteps::DoubleClickRow(fields, usersteps::RowOf(fields, "Fixtures.FixtureType"));
        GetParam().deliver(*this);
        EXPECT_NE(canvas->oHoverOverItem, field) << "the canvas heard it";
        Click(window, "pbLeft");
    });
    ASSERT_TRUE(ContextChoose(At(body, 10, 6), {"Create Multiple Fields on Right"}));
    ASSERT_TRUE(dialog.done());
    EXPECT_TRUE(modal);
    QStringList added;
    double left = std::trunc(field->Right() + 5);
    for (const auto& item : ItemsOf<PrintField>(body)) {
        if (item == field || item == beside)
            continue;
        added << item->Data;
        EXPECT_EQ(item->Left, left) << item->Data.toStdString();
        EXPECT_EQ(item->Top, field->Top) << item->Data.toStdString();
        left = std::trunc(item->Right() + 5);
    }
    EXPECT_EQ(added, (QStringList{"Fixtures.Channel", "Fixtures.FixtureType"}));
    EXPECT_EQ(LastUndo(), "Duplicate");
}

INSTANTIATE_TEST_SUITE_P(WhileTheDialogRuns, FieldsOnTheRightMeanwhile,
                         ::testing::Values(MeanwhileRow{"ALeave",
                                                        [](DialogRoads& t) {
                                                            QEvent leave(QEvent::Leave);
                                                            QApplication::sendEvent(t.canvas, &leave);
                                                        }},
                                           MeanwhileRow{"AMoveOffThePage",
                                                        [](DialogRoads& t) { MoveOverCanvas(t, QPoint(2, 2)); }},
                                           MeanwhileRow{"AMoveOntoAnotherField",
                                                        [](DialogRoads& t) { MoveOverCanvas(t, t.At(t.Band("Body"), 305, 8)); }}),
                         [](const ::testing::TestParamInfo<MeanwhileRow>& info) { return std::string(info.param.name); });

// The script editor's right-click menu inserts the chosen command.
TEST_F(DialogRoads, TheScriptEditorsMenuInsertsTheChosenCommand)
{
    ClickAt(At(Band("Body"), 300, 8));
    canvas->RefreshPList();
    usersteps::WhenModal editor([&](QWidget* window) {
        auto* area = window->findChild<ScriptArea*>();
        ASSERT_TRUE(area);
        usersteps::WhenPopup popup({"Commands", "Get Row Counter"});
        usersteps::RightClick(area->viewport(), QPoint(20, 10));
        EXPECT_TRUE(popup.chosen());
        EXPECT_EQ(area->toPlainText(), "SC_GetCounter");
        Click(window, "pbLeft");
    });
    ClickRow("Script");
    ASSERT_TRUE(editor.done());
    EXPECT_EQ(Band("Body")->Script(), "SC_GetCounter");
}

// Tools > Manage Stored Images: the Add segment stores a picture file under
// the name typed, the Delete segment (answered "Delete") removes it.
TEST_F(DialogRoads, TheStoredImagesWindowAddsAndDeletesThroughItsSegments)
{
    const QString picture = dir.filePath("gobo.png");
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture));
    usersteps::ChooseFromMenuBar(w, *w->Menus(), "ToolsMenu", "ToolsStoredImages");
    QWidget* viewer = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "winImageViewer" && top->isVisible())
            viewer = top;
    ASSERT_TRUE(viewer);
    FwListBox& list = ListIn(viewer, "lst");

    prompts.answerFile(picture);
    prompts.answerText("Gobo Wash");
    Click(viewer, "segAdd");
    const QString stored = PreferencesModule::ImagesFolder().Child("Gobo Wash.png").NativePath();
    EXPECT_TRUE(QFile::exists(stored));
    ASSERT_EQ(list.ListCount(), 1);
    EXPECT_EQ(list.Cell(0, 0), "Gobo Wash.png");

    usersteps::ClickRow(list, 0);
    prompts.answerDialog(Prompts::Button::Cancel); // the button captioned "Delete"
    Click(viewer, "segDelete");
    EXPECT_FALSE(QFile::exists(stored));
    EXPECT_EQ(list.ListCount(), 0);
    viewer->close();
}

// Tools > Manage Stored Images opens with the first picture shown, and the program places it:
// X11 without a window manager would open it in the screen's corner, over the show window's
// menus and over the one opened before.
TEST_F(DialogRoads, TheStoredImagesWindowOpensPlacedWithItsFirstPictureShown)
{
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString stored = PreferencesModule::ImagesFolder().Child("Backdrop.png").NativePath();
    ASSERT_TRUE(image.save(stored));
    usersteps::ChooseFromMenuBar(w, *w->Menus(), "ToolsMenu", "ToolsStoredImages");
    winImageViewer* viewer = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* v = dynamic_cast<winImageViewer*>(top); v && v->isVisible())
            viewer = v;
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->lst->ListIndex(), 0);
    ASSERT_TRUE(viewer->imgDisplay->HasImage());
    EXPECT_EQ(viewer->imgDisplay->image().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(viewer->testAttribute(Qt::WA_Moved));
    viewer->close();
    QFile::remove(stored);
}

// Whether the cell shows anything clearly darker than a white background.
bool CellDrawn(FwListBox& list, int64_t row, int column)
{
    const QImage shown = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int64_t h = list.RowHeight();
    const int top = int((row - list.ScrollPosition()) * h);
    for (int x = 0; x < shown.width(); ++x) {
        if (list.ColumnFromXY(x, top + h / 2 + list.HeaderHeight()) != column)
            continue;
        for (int y = top; y < top + h && y < shown.height(); ++y)
            if (qGray(shown.pixel(x, y)) < 200)
                return true;
    }
    return false;
}

// Filter Data: the conditions list keeps its order when its header is
// clicked, and draws each row's Edit button.
TEST_F(DialogRoads, TheFilterListIgnoresAHeaderClickAndDrawsItsEditButtons)
{
    QList<std::shared_ptr<PAF_DatabaseKit::QueryCondition>> conditions;
    for (const char* value : {"300", "100"}) {
        auto c = std::make_shared<PAF_DatabaseKit::QueryCondition>();
        c->Field = "Fixtures.Channel";
        c->Operator = ">";
        c->Type = "sqlite|Integer";
        c->Value = QString::fromLatin1(value);
        conditions << c;
    }
    w->ctlDesigner()->oDBWrapper->oDBInfo->aroQueryConditions = {conditions[0], conditions[1]};
    usersteps::WhenModal filter([&](QWidget* window) {
        FwListBox& list = ListIn(window, "lstWhere");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_EQ(list.ListCount(), 2);
        const QString first = list.Cell(0, 2), second = list.Cell(1, 2);
        QHeaderView* header = list.Header();
        ASSERT_TRUE(header);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionPosition(2) + 10, header->height() / 2));
        EXPECT_EQ(list.Cell(0, 2), first);
        EXPECT_EQ(list.Cell(1, 2), second);
        EXPECT_TRUE(CellDrawn(list, 0, 1));
        X11Keys::Click(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
    });
    usersteps::ChooseFromMenuBar(w, *w->Menus(), "ReportMenu", "ReportFilterData");
    ASSERT_TRUE(filter.done());
    EXPECT_FALSE(filter.leftOpen());
}

// Relationships: a relation entered by hand is drawn in italics.
TEST_F(DialogRoads, TheRelationsListDrawsAHandEnteredRelation)
{
    auto key = std::make_shared<PAF_DatabaseKit::ForeignKey>();
    key->Table = "Fixtures";
    key->Column = "Channel";
    key->ForeignTable = "Fixtures";
    key->ForeignColumn = "Channel";
    key->ManualEntry = true;
    w->ctlDesigner()->oDBWrapper->ForeignKeysAppend(key);
    usersteps::WhenModal relations([&](QWidget* window) {
        FwListBox& list = ListIn(window, "lbRelations");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_GE(list.ListCount(), 1);
        EXPECT_TRUE(CellDrawn(list, list.ListCount() - 1, 0));
        X11Keys::Click(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
    });
    usersteps::ChooseFromMenuBar(w, *w->Menus(), "ReportMenu", "ReportRelations");
    ASSERT_TRUE(relations.done());
}

// A run whose filter asks for a date: the prompt's calendar steps back a
// year and on a month and a year with its buttons, is drawn as it goes, and
// the day clicked is the answer the run takes; cancelled, it ends the run.
TEST_F(DialogRoads, TheDatePromptsCalendarStepsWithItsButtonsAndTakesTheClickedDay)
{
    auto asked = std::make_shared<PAF_DatabaseKit::QueryCondition>();
    asked->Field = "Fixtures.Channel";
    asked->Operator = ">";
    asked->Type = "sqlite|Date";
    asked->Value = "2024-03-15";
    asked->Tag = asked->Value;
    asked->bIsRuntime = true;
    asked->sInterfaceType = "Default";
    asked->sUserLabel = "Performance";
    w->ctlDesigner()->oDBWrapper->oDBInfo->aroQueryConditions = {asked};

    QStringList months;
    usersteps::WhenModal prompt([&](QWidget* window) {
        auto* row = window->findChild<ccDynamicDateTime*>();
        ASSERT_TRUE(row);
        ccDate* picker = row->ccDate1();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        months << picker->lblMonth()->text();
        for (QWidget* button : {picker->lblYear_Prev(), picker->lblMonth_Next(), picker->lblYaer_Next()}) {
            QTest::mouseClick(button, Qt::LeftButton);
            months << picker->lblMonth()->text();
        }
        // What the user sees is drawn: the buttons' pictures and the day cells.
        EXPECT_FALSE(window->grab().isNull());
        // The grid's cell for the 10th of the shown month: nine after its first.
        ccDateLC* tenth = picker->LC(picker->PreviousMonth() + 9);
        ASSERT_TRUE(tenth);
        QTest::mouseClick(tenth, Qt::LeftButton);
        Click(window, "pbLeft");
    });
    usersteps::ChooseFromMenuBar(w, *w->Menus(), "ReportMenu", "ReportRun");
    ASSERT_TRUE(prompt.done());
    EXPECT_EQ(months, (QStringList{"Mars 2024", "Mars 2023", "Avril 2023", "Avril 2024"}));
    EXPECT_EQ(asked->Tag.toDateTime().date(), QDate(2024, 4, 10));
    EXPECT_TRUE(previewtest::WaitFor([this] { return !w->pwStatus()->isVisible(); }, 20000));

    // Cancelled, the prompt ends the run: the design is shown again, the wheel gone.
    usersteps::WhenModal cancel([](QWidget* window) { Click(window, "pbRight"); });
    usersteps::ChooseFromMenuBar(w, *w->Menus(), "ReportMenu", "ReportRun");
    ASSERT_TRUE(cancel.done());
    EXPECT_TRUE(usersteps::Until([this] { return w->ppView()->currentIndex() == 0; }));
    EXPECT_FALSE(w->pwStatus()->isVisible());
}

} // namespace
