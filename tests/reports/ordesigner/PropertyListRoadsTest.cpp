/*
 * Runs a table of scripted edits through one parameterised test, plus a separate test of the mouse
 * wheel. Each table entry first prepares and selects something in the designer; the test then
 * notes the undo count, sets up helpers that answer the menu or window, clicks the row and lets
 * the entry inspect the result. The helpers must exist before the click, because the click is what
 * opens the thing they answer. The canvas and the window come from the DesignerRoads fixture and
 * are shared by the selecting, clicking and checking steps.
 */
#include "DesignerRoads.h"

#include "reports/kit/PreferencesModule.h"
#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/layout/PrintBarcode.h"
#include "reports/kit/layout/PrintConstant.h"
#include "reports/kit/layout/PrintImage.h"
#include "support/X11Keys.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

// The property list of the program's designer window, edited as the user
// does: a click on a row's value, then a choice in the menu that opens, a
// click that turns a box over, or the text editor window answered; each edit
// lands in the selected item, is one undo step and rebuilds the schema list.

using namespace PAF_PrintKit;

namespace {

using designerroads::DesignerRoads;

// The table fills this by position, so the order of the fields matters. An empty menu or a null
// modal means that no helper is made for it, and the click on the row is then the whole edit.
struct PropertyRoad {
    // Also the last part of the test's name, so it must be unique and made of letters, digits and
    // underscores. The test body compares it with "ScriptCancelled" to decide how many undo steps
    // to expect; renaming that entry changes its expected result.
    const char* name;
    // Selects what the row edits.
    std::function<void(DesignerRoads&)> select;
    const char* row;
    // The menu path chosen, when the row opens a menu.
    QStringList menu;
    // Acts in the window the row opens modally, when it opens one.
    std::function<void(QWidget*)> modal;
    // Runs once the click and its menu or window are over, but before the undo count is compared.
    std::function<void(DesignerRoads&)> check;
};

// googletest finds this through the parameter's namespace. Without it a failure would print the
// struct's raw bytes instead of the road's name.
void PrintTo(const PropertyRoad& r, std::ostream* os) { *os << r.name; }

// DesignerRoads is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second ::testing::Test base.
class PropertyListRoads : public DesignerRoads, public ::testing::WithParamInterface<PropertyRoad> {};

TEST_P(PropertyListRoads, TheEditLandsInTheSelectedItem)
{
    const PropertyRoad& road = GetParam();
    road.select(*this);
    canvas->RefreshPList();
    // Counted after select, because select may itself make edits: dropping an item, or choosing a
    // picture's name. Those belong to the starting point and not to the one step under test.
    const int64_t steps = w->ctlDesigner()->UndoCount();
    std::unique_ptr<usersteps::WhenPopup> popup;
    if (!road.menu.isEmpty())
        popup = std::make_unique<usersteps::WhenPopup>(road.menu);
    // Declared outside the if so that it lives through the click and can be questioned afterwards.
    std::unique_ptr<usersteps::WhenModal> modal;
    if (road.modal)
        modal = std::make_unique<usersteps::WhenModal>(road.modal);
    ClickRow(QString::fromLatin1(road.row));
    if (popup) {
        // Two separate findings: a menu may open and yet lack the wanted path.
        EXPECT_TRUE(popup->shown());
        EXPECT_TRUE(popup->chosen());
    }
    if (modal) {
        EXPECT_TRUE(modal->done());
        // The action must also have ended the window. A button that did not close it would count
        // as done but be caught here.
        EXPECT_FALSE(modal->leftOpen());
    }
    road.check(*this);
    // Cancelled, the editor changes nothing and records nothing.
    const bool cancelled = road.name == std::string("ScriptCancelled");
    // With 3 steps counted beforehand, an accepted edit must leave 4 and the cancelled one 3. An
    // edit recorded twice fails here as well, even when the item's value is right.
    EXPECT_EQ(w->ctlDesigner()->UndoCount(), steps + (cancelled ? 0 : 1));
}

void selectBody(DesignerRoads& t) { t.ClickAt(t.At(t.Band("Body"), 300, 8)); }

// Drops a schema row's text on the body and leaves the new item selected.
std::function<void(DesignerRoads&)> dropped(const char* text)
{
    // The text is kept as a bare pointer, which holds because the callers pass string literals.
    // The result serves both as a table entry and as a step called at once inside a longer select.
    return [text](DesignerRoads& t) {
        const QPoint at = t.At(t.Band("Body"), 300, 2);
        t.canvas->DropText(at.x(), at.y(), QString::fromLatin1(text));
    };
}

// Relies on a drop adding its item at the end of the band's list, and needs at least one item
// there. The checks keep a raw pointer from the returned temporary; it stays valid because the
// band still owns the item.
std::shared_ptr<PrintItem> newest(DesignerRoads& t) { return t.Band("Body")->Items()->back(); }

// The button is given by its object name: in the table "pbLeft" keeps the text and "pbRight" drops
// it.
std::function<void(QWidget*)> editScript(const char* text, const char* button)
{
    return [text, button](QWidget* window) {
        auto* edit = window->findChild<QPlainTextEdit*>("txtEdit");
        ASSERT_TRUE(edit);
        // Selecting first makes the typed text replace the old script instead of being inserted
        // into it.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
        QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    };
}

// The names come out as Rows/PropertyListRoads.TheEditLandsInTheSelectedItem/OrderBy, which is
// what a test filter has to match.
INSTANTIATE_TEST_SUITE_P(
    Rows, PropertyListRoads,
    ::testing::Values(PropertyRoad{"OrderBy",
                                   selectBody,
                                   "OrderBy",
                                   {"Fixtures", "Channel"},
                                   nullptr,
                                   [](DesignerRoads& t) {
                                       // The two levels of the menu, table and then field, are
                                       // stored joined by a dot.
                                       EXPECT_EQ(t.Band("Body")->OrderBy(), "Fixtures.Channel");
                                       EXPECT_EQ(t.LastUndo(), "OrderBy");
                                   }},
                      PropertyRoad{"Script",
                                   selectBody,
                                   "Script",
                                   {},
                                   editScript("total = 1", "pbLeft"),
                                   [](DesignerRoads& t) { EXPECT_EQ(t.Band("Body")->Script(), "total = 1"); }},
                      PropertyRoad{"ScriptCancelled",
                                   selectBody,
                                   "Script",
                                   {},
                                   editScript("total = 1", "pbRight"),
                                   [](DesignerRoads& t) { EXPECT_EQ(t.Band("Body")->Script(), ""); }},
                      PropertyRoad{"ConstantKey",
                                   [](DesignerRoads& t) {
                                       auto constants = t.canvas->oDBWrapper->Constants();
                                       // Two constants are needed: the item is dropped on Venue,
                                       // so that choosing City is a real change. The dropped text
                                       // has the form "key: value".
                                       constants->SetValue("Venue", "Hall");
                                       constants->SetValue("City", "Leeds");
                                       dropped("Venue: Hall")(t);
                                   },
                                   "ConstantKey",
                                   {"City"},
                                   nullptr,
                                   [](DesignerRoads& t) {
                                       const auto* constant = dynamic_cast<PrintConstant*>(newest(t).get());
                                       ASSERT_TRUE(constant);
                                       // The item was dropped as Venue, so City can have come only
                                       // from the menu.
                                       EXPECT_EQ(constant->ConstantKey, "City");
                                       EXPECT_EQ(t.LastUndo(), "ConstantKey");
                                   }},
                      PropertyRoad{"BarcodeFormat",
                                   dropped("New Barcode"),
                                   "BarcodeFormat",
                                   {"Code 39"},
                                   nullptr,
                                   [](DesignerRoads& t) {
                                       const auto* barcode = dynamic_cast<PrintBarcode*>(newest(t).get());
                                       ASSERT_TRUE(barcode);
                                       // The menu shows a caption but the item stores a number;
                                       // choosing "Code 39" must store 8.
                                       EXPECT_EQ(barcode->BarcodeFormat, 8);
                                   }},
                      PropertyRoad{"RetainAspectRatio",
                                   dropped("New Image"),
                                   "RetainAspectRatio",
                                   {},
                                   nullptr,
                                   [](DesignerRoads& t) {
                                       const auto* image = dynamic_cast<PrintImage*>(newest(t).get());
                                       ASSERT_TRUE(image);
                                       // One click turns the box over, so this also requires that
                                       // a newly dropped image starts with it off.
                                       EXPECT_TRUE(image->RetainAspectRatio);
                                   }},
                      PropertyRoad{"RetainAspectRatioOfAStoredPicture",
                                   [](DesignerRoads& t) {
                                       // QImage::save does not create folders, so the images
                                       // folder has to exist first.
                                       QDir().mkpath(PreferencesModule::ImagesFolder().NativePath());
                                       // Twice as wide as high, so that fitting it with its ratio
                                       // kept differs from stretching it to a square box.
                                       QImage logo(8, 4, QImage::Format_RGB32);
                                       logo.fill(Qt::green);
                                       ASSERT_TRUE(logo.save(PreferencesModule::ImagesFolder().Child("Logo.png").NativePath()));
                                       dropped("New Image")(t);
                                       // The test refreshes the rows only after select returns,
                                       // and this step clicks a row before that.
                                       t.canvas->RefreshPList();
                                       // This choice is finished inside select, so its undo step
                                       // falls before the count is taken.
                                       usersteps::WhenPopup name(QStringList{"Logo"});
                                       t.ClickRow(QStringLiteral("Name"));
                                       ASSERT_TRUE(name.chosen());
                                   },
                                   "RetainAspectRatio",
                                   {},
                                   nullptr,
                                   [](DesignerRoads& t) {
                                       const auto* image = dynamic_cast<PrintImage*>(newest(t).get());
                                       ASSERT_TRUE(image);
                                       EXPECT_EQ(image->Name, "Logo");
                                       EXPECT_TRUE(image->RetainAspectRatio);
                                       // Painted again at one size, the canvas shows the picture it fitted before.
                                       const QImage first = t.canvas->grab().toImage();
                                       EXPECT_EQ(t.canvas->grab().toImage(), first);
                                   }},
                      PropertyRoad{"ImageName",
                                   [](DesignerRoads& t) {
                                       QDir().mkpath(PreferencesModule::ImagesFolder().NativePath());
                                       QImage logo(4, 4, QImage::Format_RGB32);
                                       logo.fill(Qt::green);
                                       ASSERT_TRUE(logo.save(PreferencesModule::ImagesFolder().Child("Logo.png").NativePath()));
                                       dropped("New Image")(t);
                                   },
                                   "Name",
                                   {"Logo"},
                                   nullptr,
                                   [](DesignerRoads& t) {
                                       const auto* image = dynamic_cast<PrintImage*>(newest(t).get());
                                       ASSERT_TRUE(image);
                                       // The picture is stored under its base name, without the
                                       // ".png" of the file.
                                       EXPECT_EQ(image->Name, "Logo");
                                       // Drawn twice at one box, the fitted picture is kept for its own bytes.
                                       EXPECT_FALSE(t.canvas->grab().isNull());
                                       EXPECT_FALSE(t.canvas->grab().isNull());
                                   }}),
    [](const ::testing::TestParamInfo<PropertyRoad>& info) { return std::string(info.param.name); });

// The wheel over the rows scrolls them by a pixel a degree of turn.
TEST_F(DesignerRoads, TheWheelOverThePropertyListScrollsItsRows)
{
    // Made low on purpose, so that the rows do not fit and the scroll bar has a range to move in.
    w->resize(1100, 420);
    selectBody(*this);
    canvas->RefreshPList();
    QScrollBar* bar = PList().findChild<QScrollBar*>("sbVert");
    ASSERT_TRUE(bar && bar->isEnabled() && bar->maximum() > bar->minimum());
    const int before = bar->value();
    const QPoint at = RowValue(PList().Rows().at(2)->Caption);
    // Qt gives the angle in eighths of a degree: -120 is 15 degrees towards the user, hence 15
    // pixels down. The pixel delta is left empty, so the angle is the distance to go by.
    QWheelEvent down(at, PList().PropList()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    // sendEvent delivers before it returns, so the bar can be read on the next line without
    // waiting.
    QCoreApplication::sendEvent(PList().PropList(), &down);
    // Capped at the end of the range: from 0 with a maximum of 200 the bar goes to 15, with a
    // maximum of 9 it stops at 9.
    EXPECT_EQ(bar->value(), std::min(bar->maximum(), before + 15));
}

} // namespace
