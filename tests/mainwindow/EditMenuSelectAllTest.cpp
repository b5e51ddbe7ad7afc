#include "app/App.h"
#include "commands/CommandHistory.h"
#include "common/controls/KEPopupMenu.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/preferences/modPreferences.h"
#include "cues/cuelist/cntCueList.h"
#include "cues/cuelist/cntCueView.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/windMain.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/text/FwTicks.h"
#include "platform/widgets/RibbonCanvas.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "rig/view/cntRigData.h"
#include "support/ShowWindowFixture.h"
#include "support/X11Keys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// How the user gives the command: the Edit menu opened from the window's menu
// bar, or its key chord typed into the focused list.
enum class Road { Menu, Keys };

struct SelectCase {
    const char* view;
    const char* item;
    const char* rows;    // the selected rows afterwards
    const char* follows; // what the view shows, or what an edit then writes
};

void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.view << " " << c.item; }
void PrintTo(Road road, std::ostream* os) { *os << (road == Road::Menu ? "from the menu bar" : "by its key chord"); }

// A new show's window on screen, as start-up builds it, with three fixtures,
// three cues of sequence 1 and two presets, the first with three channels.
class ShowWindowOnScreen : public ShowWindowTest {
protected:
    void SetUp() override
    {
        ShowWindowTest::SetUp();
        ASSERT_TRUE(window);
        window->resize(1400, 900);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));

        for (int i = 1; i <= 3; ++i) {
            sql(QStringLiteral("INSERT INTO Fixtures (UUID, Channel, Mounting, ChangedFields) VALUES ('F%1', %1, 'Truss', '')")
                    .arg(i));
            sql(QStringLiteral("INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, Part, UUID) "
                               "VALUES ('1', 1, '%1', '', 'C%1')")
                    .arg(i));
        }
        cntRigData& rig = *window->RigDataView();
        rig.SetCurrentColumnsFromString(QStringLiteral("Channel,Mounting"));
        rig.SetNumColumns(false);
        window->LoadPatchedUniverseArray();
        rig.UpdateFixtureList();
        window->viewCueList()->UpdateCueList(QStringLiteral("1"));
        const QString red = preset(QStringLiteral("Red"), 1);
        preset(QStringLiteral("Blue"), 2);
        for (int64_t n : {101, 102, 103})
            channel(red, n);
        window->PresetDocumentationView()->UpdatePresetList();
        // A list takes a click within half a second of the program's start
        // as the second click of a double click, which opens a cell's editor.
        while (FwTicks::Ticks() <= 30)
            QTest::qWait(20);
    }
    void TearDown() override
    {
        ShowWindowTest::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void sql(const QString& text) { ASSERT_TRUE(window->ShowDB()->SQLExecute(text)) << text.toStdString(); }
    QString stored(const QString& select)
    {
        QStringList out;
        for (auto rs = window->ShowDB()->SQLSelect(select); rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->IdxField(1)->StringValue();
        return out.join(',');
    }
    QString preset(const QString& name, int64_t order)
    {
        CPresetData_PresetInfo e(window->ShowDB(), CPresetData_PresetInfo::kTableName);
        e.PresetType = QStringLiteral("Color");
        e.PresetID = QString::number(order);
        e.PresetName = name;
        e.PresetOrder = order;
        e.Save();
        return e.UUID;
    }
    void channel(const QString& presetUUID, int64_t number)
    {
        CPresetData_PresetInfo e(window->ShowDB(), CPresetData_PresetInfo::kTableName);
        e.IsChannelEntry = true;
        e.PresetUUID = presetUUID;
        e.ChannelNumber = number;
        e.Save();
    }

    static void clickCell(ListSheet& list, int64_t row, int64_t column, Qt::KeyboardModifiers keys = {})
    {
        int left = 0;
        for (int64_t c = 0; c < column; ++c)
            left += int(list.WidthActual(c));
        const QPoint at(left + int(list.WidthActual(column)) / 2,
                        int((row - list.ScrollPosition()) * list.RowHeight() + list.RowHeight() / 2));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, keys, at);
    }
    static QString selectedRows(ListSheet& list)
    {
        QStringList rows;
        const auto selection = list.GetListSelection();
        for (const auto& r : selection->SelectedRows)
            rows << QString::number(r->RowIndex);
        return rows.join(',');
    }

    // Shows the view's page and clicks its second row, as the user starts;
    // the list clicked.
    ListSheet* start(const QString& view)
    {
        ListSheet* list = nullptr;
        int64_t column = 0;
        if (view == QLatin1String("rig data")) {
            clickTab(QStringLiteral("RigData"));
            list = window->RigDataView()->listFixture();
            // A column edited through the popup, so the grid keeps the focus.
            column = window->RigDataView()->GetFixturesListColumnByName(QStringLiteral("Mounting"));
        } else if (view == QLatin1String("cue list") || view == QLatin1String("cue view")) {
            clickTab(QStringLiteral("CueList"));
            if (view == QLatin1String("cue view")) {
                EXPECT_TRUE(clickRibbon(QStringLiteral("CueView")));
                list = window->viewCueListView()->listViewCueList();
            } else {
                list = window->viewCueList()->listCueList();
            }
        } else {
            clickTab(QStringLiteral("PresetDocumentation"));
            cntPresetDocumentation* doc = window->PresetDocumentationView();
            list = doc->listPresets();
            column = 2;
            if (view == QLatin1String("channel list")) {
                // The first preset's channels.
                clickCell(*list, 0, column);
                list = doc->listChannels();
                column = 0;
            }
        }
        clickCell(*list, 1, column);
        return list;
    }
    // What the user meets after the command: the panes that follow the
    // selection, or where an edit then goes.
    QString follows(const QString& view)
    {
        if (view == QLatin1String("rig data"))
            return window->RigDataView()->popmEditPopup()->isEnabled() ? QStringLiteral("popup on") : QStringLiteral("popup off");
        if (view == QLatin1String("cue list"))
            return notesGoTo();
        if (view == QLatin1String("cue view"))
            return QStringLiteral("cue ") + window->viewCueListView()->findChild<QLabel*>(QStringLiteral("lablCue"))->text();
        const char* label = view == QLatin1String("preset list") ? "textPresetName" : "textChannel";
        return window->PresetDocumentationView()->findChild<QLabel*>(QLatin1String(label))->text();
    }

    // Types into the cue list's notes and leaves the field, which stores
    // them; the cues that then hold them.
    QString notesGoTo()
    {
        cntCueList* cues = window->viewCueList();
        cues->editNotes()->setFocus();
        QTest::keyClicks(cues->editNotes(), "Haze");
        cues->listCueList()->setFocus();
        return QStringLiteral("notes of ")
               + stored(QStringLiteral("SELECT CueNumber FROM CueList_CueInfo WHERE Notes = 'Haze' ORDER BY CueNumber"));
    }

    // Opens Edit in the menu bar and clicks the item. While the menu is open
    // the window works its items out again, as any refresh does: the open
    // menu must not have made the list look unfocused.
    void chooseFromMenuBar(const char* item)
    {
        QMenuBar* bar = window->menuBar();
        auto* menu = window->findChild<QMenu*>(QStringLiteral("EditMenu"));
        QAction* action = window->MenuAction(QString::fromLatin1(item));
        ASSERT_TRUE(menu && action);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        window->RefreshMenus();
        ASSERT_TRUE(action->isEnabled()) << item << " in the open menu";
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        EXPECT_FALSE(menu->isVisible());
    }
};

class EditMenuSelection : public ShowWindowOnScreen, public ::testing::WithParamInterface<std::tuple<SelectCase, Road>> {};

TEST_P(EditMenuSelection, TheCommandActsOnTheClickedListAndTheViewFollows)
{
    const auto& [c, road] = GetParam();
    ListSheet* list = start(QString::fromLatin1(c.view));
    ASSERT_TRUE(list->hasFocus());
    if (road == Road::Menu) {
        chooseFromMenuBar(c.item);
    } else {
        const bool deselect = QLatin1String(c.item) == QLatin1String("EditDeselectAll");
        X11Keys::Click(list, Qt::Key_A, Qt::ControlModifier | (deselect ? Qt::ShiftModifier : Qt::NoModifier));
    }
    EXPECT_EQ(selectedRows(*list).toStdString(), c.rows);
    EXPECT_EQ(follows(QString::fromLatin1(c.view)).toStdString(), c.follows);
}

// Deselect All tells the view nothing: each keeps showing the row clicked
// before, and the cue list's notes still go into the cue its panel shows.
// Select All tells only the views whose editors write into the selection.
const SelectCase kCases[] = {
    // Every cell of the grid: several columns take no editor.
    {"rig data", "EditSelectAll", "0,1,2", "popup off"},
    {"rig data", "EditDeselectAll", "", "popup on"},
    // The panel keeps the cue clicked, not the editor of several cues.
    {"cue list", "EditSelectAll", "0,1,2", "notes of 2"},
    {"cue list", "EditDeselectAll", "", "notes of 2"},
    {"preset list", "EditSelectAll", "0,1", "Multiple Presets Selected"},
    {"preset list", "EditDeselectAll", "", "Color(2)  - Blue"},
    {"channel list", "EditSelectAll", "0,1,2", "Multiple Channels."},
    {"channel list", "EditDeselectAll", "", "102 () - "},
    // The cue view's panel keeps the cue clicked.
    {"cue view", "EditSelectAll", "0,1,2", "cue 2"},
};

INSTANTIATE_TEST_SUITE_P(Views, EditMenuSelection,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(Road::Menu, Road::Keys)));

struct CueViewCase {
    const char* gesture; // made in the cue view, after cue 1 was clicked in the list
    const char* rows;    // the rows the list shows selected on coming back
    const char* notes;   // where notes then typed in the list go
};

void PrintTo(const CueViewCase& c, std::ostream* os) { *os << c.gesture; }

class CueViewSelection : public ShowWindowOnScreen, public ::testing::WithParamInterface<CueViewCase> {};

// The two views share one selection: back in the list, its cue information is
// that of the rows it shows selected, so an edit goes into those cues only.
TEST_P(CueViewSelection, BackInTheListAnEditGoesIntoTheCuesSelectedInTheCueView)
{
    const CueViewCase& c = GetParam();
    clickTab(QStringLiteral("CueList"));
    ListSheet* grid = window->viewCueList()->listCueList();
    clickCell(*grid, 0, 0);
    clickRibbon(QStringLiteral("CueView"));
    ListSheet* list = window->viewCueListView()->listViewCueList();
    clickCell(*list, 1, 0);
    const QString gesture = QString::fromLatin1(c.gesture);
    if (gesture == QLatin1String("shift-click"))
        clickCell(*list, 2, 0, Qt::ShiftModifier);
    else if (gesture == QLatin1String("select all"))
        X11Keys::Click(list, Qt::Key_A, Qt::ControlModifier);
    else if (gesture == QLatin1String("deselect all"))
        X11Keys::Click(list, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    else if (gesture == QLatin1String("ctrl-click"))
        clickCell(*list, 1, 0, Qt::ControlModifier);
    clickRibbon(QStringLiteral("ListView"));
    ASSERT_EQ(window->CurrentPage(), 4);
    EXPECT_EQ(selectedRows(*grid).toStdString(), c.rows);
    EXPECT_EQ(notesGoTo().toStdString(), c.notes);
}

INSTANTIATE_TEST_SUITE_P(Gestures, CueViewSelection,
                         ::testing::Values(CueViewCase{"click", "1", "notes of 2"},
                                           CueViewCase{"shift-click", "1,2", "notes of 2,3"},
                                           CueViewCase{"select all", "0,1,2", "notes of 1,2,3"},
                                           // The Edit menu's Deselect All serves no list on the cue view's page.
                                           CueViewCase{"deselect all", "1", "notes of 2"},
                                           // As in the list itself: no cue is selected, so none is written.
                                           CueViewCase{"ctrl-click", "", "notes of "}));

// The rows' texts are drawn from the selection the two lists share, as their backgrounds are.
TEST_F(ShowWindowOnScreen, RowsDeselectedInTheListAreDrawnUnselectedInTheCueView)
{
    clickTab(QStringLiteral("CueList"));
    clickRibbon(QStringLiteral("CueView"));
    ListSheet* list = window->viewCueListView()->listViewCueList();
    clickCell(*list, 1, 0);
    X11Keys::Click(list, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(selectedRows(*list).toStdString(), "0,1,2");
    clickRibbon(QStringLiteral("ListView"));
    ListSheet* grid = window->viewCueList()->listCueList();
    clickCell(*grid, 0, 0);
    X11Keys::Click(grid, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(selectedRows(*grid).toStdString(), "");
    clickRibbon(QStringLiteral("CueView"));
    ASSERT_TRUE(list->isVisible());

    const QImage drawn = list->viewport()->grab().toImage();
    const QColor text = list->palette().color(QPalette::Text);
    const int width = drawn.width();
    for (int64_t row = 0; row < 3; ++row) {
        int inTextColour = 0;
        const int top = int(row * list->RowHeight());
        for (int y = top; y < top + int(list->RowHeight()); ++y)
            for (int x = 0; x < width; ++x) {
                const QColor c = drawn.pixelColor(x, y);
                inTextColour
                    += std::abs(c.red() - text.red()) + std::abs(c.green() - text.green()) + std::abs(c.blue() - text.blue())
                       < 90;
            }
        EXPECT_GT(inTextColour, 5) << "cue " << row + 1 << " is written in the unselected text colour";
    }
}

} // namespace
