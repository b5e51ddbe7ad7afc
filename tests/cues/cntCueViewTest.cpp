/*
 * Drives a cue list view and a cue view joined through one host, and checks that the second
 * follows the first. CueViewHost passes list changes on to the cue view, and SetCueList gives the
 * cue view the way back. Loading a list in one fills the other through a shared row container,
 * while the selections stay separate. Edits are saved through the cue list view, undone and redone
 * through the command history, and read back from the cue view's labels. The last tests cover the
 * tick boxes, the layout at several sizes and the progress bars.
 */
#include "CueListViewFixture.h"

#include "commands/CommandHistory.h"
#include "common/preferences/OpenShowPreferences.h"
#include "records/cues/CCueList_CueInfo.h"
#include "cues/cuelist/CuePhotoDisplay.h"
#include "cues/cuelist/cntCueView.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/text/FwTicks.h"
#include "support/CaptionFit.h"
#include "support/ListClicks.h"
#include "support/PictureChecks.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <sqlite3.h>

namespace {

// The colour follows the width, so photos of different slots, 41 and 42 wide for example, also
// differ in picture content.
QByteArray jpeg(int width, int height = 30) { return SolidJpeg(QColor(width % 256, 40, 90), QSize(width, height)); }

// The host that hands the cue list view the cue view, as the main window does.
class CueViewHost : public FakeCueListHost {
public:
    cntCueView* CueView() const override { return view; }
    void SetCueViewSelectedCueList(const QString& sequenceID) override { view->SetSelectedCueList(sequenceID); }
    // Not owned. The fixture sets it before SetHost, since a loaded list is reported straight
    // through it.
    cntCueView* view = nullptr;
};

// The cue list view and the cue view of one show, wired as the main window wires them.
class CueViewTest : public CueListViewTest {
protected:
    CueViewTest()
    {
        // The history is static and shared between tests, so commands left by an earlier one would
        // upset the checks of CanUndo and of the undo text.
        CommandHistory::ClearCommandHistory();
        cueHost.view = &cueView;
        cueHost.cueView = cueView.listViewCueList();
        // The pointers in cueHost are filled before the cue list view gets it; the next line joins
        // the other direction, from cue view to cue list view.
        view.SetHost(&cueHost);
        cueView.SetCueList(&view);
    }
    // Runs before the members are destroyed, so the commands go while the views they were made
    // with still exist.
    ~CueViewTest() override { CommandHistory::ClearCommandHistory(); }

    // Cue `cue` of list 1 documented with `photos` photos captioned "Pk".
    std::shared_ptr<CCueList_CueInfo> document(const char* cue, int photos, const char* part = "")
    {
        auto info = std::make_shared<CCueList_CueInfo>(doc.db, CCueList_CueInfo::kTableName);
        info->SequenceID = "1";
        info->CueNumber = cue;
        info->Part = part;
        info->ActNumber = "2";
        info->SceneNumber = "3";
        info->SceneText = "Garden";
        info->Scenery = "Forest";
        info->Notes = "dark";
        for (int k = 1; k <= photos; ++k) {
            info->SetFieldValue(QStringLiteral("Image%1").arg(k), jpeg(40 + k));
            info->SetFieldValue(QStringLiteral("Image%1Caption").arg(k), QStringLiteral("P%1").arg(k));
        }
        info->Save();
        EXPECT_FALSE(info->Error()) << info->ErrorMessage().toStdString();
        return info;
    }
    QString label(const char* name) { return cueView.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    QLabel* labelWidget(const char* name) { return cueView.findChild<QLabel*>(QString::fromLatin1(name)); }

    CueViewHost cueHost;
    cntCueView cueView;
};

TEST_F(CueViewTest, ALoadedCueListTitlesTheViewAndSharesTheGridsRows)
{
    addCues("3", {"1,", "2,", "2,1", "3,"});
    view.UserActionDispatch("Select CueList", "3");
    EXPECT_EQ(label("lablListTitle"), "3");
    EXPECT_EQ(cueView.SelectedCueList(), "3");
    ListSheet& mirror = *cueView.listViewCueList();
    // Both grids hold the same container, not equal copies, so a change of the rows in one is a
    // change in both.
    EXPECT_EQ(mirror.GetListRowDataContainer(), grid().GetListRowDataContainer());
    EXPECT_EQ(mirror.Rows(), 4);
    ASSERT_EQ(mirror.Cols(), grid().Cols());
    for (int64_t c = 0; c < grid().Cols(); ++c) {
        EXPECT_EQ(mirror.Heading(c), grid().Heading(c));
        EXPECT_EQ(mirror.ColumnTag(c), grid().ColumnTag(c));
    }
    EXPECT_EQ(mirror.GetListSelection()->RowCount(), 0);

    view.UserActionDispatch("Select CueList", "none such");
    EXPECT_EQ(label("lablListTitle"), "No Cue List Selected");
    EXPECT_EQ(cueView.SelectedCueList(), "");
}

TEST_F(CueViewTest, TheCueListHasABorderResizableColumnsAndSelectsSeveralRows)
{
    ListSheet& list = *cueView.listViewCueList();
    EXPECT_TRUE(list.HasBorder());
    EXPECT_TRUE(list.ColumnsResizable());
    EXPECT_EQ(list.SelectionType(), 1);
    EXPECT_EQ(list.RowHeight(), 18);
    EXPECT_TRUE(list.HasHorizontalScrollbar());
    EXPECT_TRUE(list.HasVerticalScrollbar());
}

TEST_F(CueViewTest, EachSelectedRowIsLookedUpInOrderTheLastStaysAndAStoredPartZeroIsNotTheWholeCue)
{
    addCues("1", {"4,", "5,", "6,"});
    document("4", 0);
    document("6", 2);
    document("5", 1, "0");
    view.UpdateCueList("1");
    // The cue numbers of the documentation lookups, in the order they run.
    struct Lookups {
        QStringList cues;
    } lookups;
    // The trace sees each statement as it starts. sqlite3_expanded_sql fills in bound values,
    // which lets the pattern read the cue number, and its result must be released with
    // sqlite3_free. The pattern depends on the order of SequenceID and CueNumber in the query
    // text.
    sqlite3_trace_v2(
        doc.db->Handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* context, void* statement, void*) {
            char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
            const QString text = QString::fromUtf8(sql);
            sqlite3_free(sql);
            static const QRegularExpression lookup("FROM CueList_CueInfo WHERE SequenceID = '1' AND CueNumber = '([^']*)'");
            if (const auto m = lookup.match(text); m.hasMatch())
                static_cast<Lookups*>(context)->cues << m.captured(1);
            return 0;
        },
        &lookups);
    cueView.listViewCueList()->SelectRows({0, 2});
    // Tracing ends here, because the callback writes to a local and the later selections must not
    // add to the expected 4 and 6.
    sqlite3_trace_v2(doc.db->Handle(), 0, nullptr, nullptr);
    EXPECT_EQ(lookups.cues, (QStringList{"4", "6"}));
    EXPECT_EQ(label("lablCue"), "6");
    EXPECT_EQ(label("lablSet"), "Forest");
    EXPECT_EQ(label("lablPhotoNumber"), "1/2");
    EXPECT_EQ(label("lablPhotoDescription"), "P1");

    // The cue view finds only a stored part '': cue 5's row is part "0".
    cueView.listViewCueList()->SelectRow(1);
    ASSERT_TRUE(cueView.CurrentCueInfo());
    // The record shown for cue 5 is a blank new one carrying the cue number. The count of 3 below
    // is that of the three documented cues, so showing it stored nothing.
    EXPECT_TRUE(cueView.CurrentCueInfo()->IsNew());
    EXPECT_EQ(label("lablCue"), "5");
    EXPECT_EQ(label("lablNotes"), "");
    EXPECT_EQ(label("lablPhotoNumber"), "0/0");
    auto rows = doc.db->SQLSelect("SELECT COUNT(*) FROM CueList_CueInfo");
    EXPECT_EQ(rows->IdxField(1)->IntegerValue(), 3);

    cueView.listViewCueList()->SelectNone();
    cueView.UserActionDispatch("Cue List Selection Changed", "");
    EXPECT_FALSE(cueView.CurrentCueInfo());
    EXPECT_EQ(label("lablCue"), "");
    EXPECT_EQ(label("lablPhotoNumber"), "0/0");
}

TEST_F(CueViewTest, ThePhotoCounterAndButtonsFollowThePhotosShown)
{
    struct Case {
        int photos;
        int64_t asked;
        const char* counter;
        bool previous, next;
    };
    // A requested number is brought into range: 0 of 3 becomes 1, 4 of 2 becomes 2. Without photos
    // the counter is 0/0 with both buttons off. Photo 2 of 3 has a neighbour on both sides, so
    // both are on.
    const Case cases[] = {
        {3, 0, "1/3", false, true},  {2, 4, "2/2", true, false}, {1, 1, "1/1", false, false},
        {0, 1, "0/0", false, false}, {3, 2, "2/3", true, true},
    };
    for (const Case& c : cases) {
        auto info = std::make_shared<CCueList_CueInfo>(doc.db, CCueList_CueInfo::kTableName);
        for (int k = 1; k <= c.photos; ++k)
            info->SetFieldValue(QStringLiteral("Image%1").arg(k), jpeg(40 + k));
        cueView.DisplayCueInfo(info, c.asked);
        EXPECT_EQ(label("lablPhotoNumber"), c.counter) << c.photos << " " << c.asked;
        EXPECT_EQ(cueView.bevlPhotoPrev()->isEnabled(), c.previous) << c.photos << " " << c.asked;
        EXPECT_EQ(cueView.bevlPhotoNext()->isEnabled(), c.next) << c.photos << " " << c.asked;
    }
    // No wrap at either end; a gap in the slots is a photo without picture.
    auto gap = std::make_shared<CCueList_CueInfo>(doc.db, CCueList_CueInfo::kTableName);
    // Two filled slots make the count 2, but photo 2 is slot 2, which is empty: no picture, and
    // its caption is held back.
    gap->Image1 = FwPicture::fromBytes(jpeg(41));
    gap->Image3 = FwPicture::fromBytes(jpeg(43));
    gap->Image2Caption = "stale";
    cueView.show();
    cueView.DisplayCueInfo(gap, 0);
    // At the first photo the Previous button is disabled and takes no click, so the action is sent
    // directly to show that it does not wrap; the same goes for Next at the end.
    cueView.UserActionDispatch("Display Previous Cue Photo", "");
    EXPECT_EQ(label("lablPhotoNumber"), "1/2");
    QTest::mouseClick(cueView.bevlPhotoNext(), Qt::LeftButton);
    EXPECT_EQ(label("lablPhotoNumber"), "2/2");
    QTest::mouseClick(cueView.bevlPhotoPrev(), Qt::LeftButton);
    EXPECT_EQ(label("lablPhotoNumber"), "1/2");
    QTest::mouseClick(cueView.bevlPhotoNext(), Qt::LeftButton);
    EXPECT_EQ(label("lablPhotoNumber"), "2/2");
    EXPECT_EQ(label("lablPhotoDescription"), "");
    EXPECT_TRUE(cueView.photoCanvas()->Image().isNull());
    cueView.UserActionDispatch("Display Next Cue Photo", "ignored");
    EXPECT_EQ(cueView.mCurrentPhotoNumber, 2);

    // Emptied, the view keeps the photo number it had.
    cueView.DisplayCueInfo(nullptr, 0);
    EXPECT_EQ(label("lablPhotoNumber"), "0/0");
    EXPECT_EQ(cueView.mCurrentPhotoNumber, 2);
    EXPECT_FALSE(cueView.photoCanvas()->Image().isNull()); // the placeholder
}

TEST_F(CueViewTest, AnEditOfTheCueShownIsShownAgainAndOtherCuesLeaveItAlone)
{
    addCues("1", {"1,", "2,"});
    document("1", 1);
    view.UpdateCueList("1");
    grid().SelectRow(0);
    cueView.listViewCueList()->SelectRow(0);
    ASSERT_EQ(label("lablNotes"), "dark");
    view.editNotes()->setPlainText("bright");
    view.UserActionDispatch("Save Cue Notes Text", "");
    EXPECT_EQ(label("lablNotes"), "bright");
    EXPECT_EQ(label("lablPhotoNumber"), "1/1");
    CommandHistory::UndoCommand();
    EXPECT_EQ(label("lablNotes"), "dark");

    CCueList_CueInfo other(doc.db, CCueList_CueInfo::kTableName);
    other.Notes = "elsewhere";
    cueView.RefreshCueInfo(&other, 1);
    EXPECT_EQ(label("lablNotes"), "dark");
}

TEST_F(CueViewTest, ACueShownBeforeItIsDocumentedShowsItsFirstSaveAndItsUndo)
{
    QTemporaryDir dir;
    const QString photo = dir.filePath("wing.png");
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(photo));
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    // Photos are taken at their full size, as a show's preferences may ask.
    struct Preferences {
        // The destructor puts the previous provider back, also when an ASSERT leaves the test
        // early.
        OpenShowPreferences::Provider previous = OpenShowPreferences::SetProvider([] {
            OpenShowPreferences p;
            p.ImageResolution = 1;
            return std::optional<OpenShowPreferences>(p);
        });
        ~Preferences() { OpenShowPreferences::SetProvider(previous); }
    } preferences;

    struct Case {
        const char* name;
        std::function<void()> save;
        const char* label;
        const char* shown;
        const char* emptied;
    };
    const Case cases[] = {
        {"notes",
         [&] {
             view.editNotes()->setPlainText("N6 notes");
             view.UserActionDispatch("Save Cue Notes Text", "");
         },
         "lablNotes", "N6 notes", ""},
        {"act",
         [&] {
             view.editActNumber()->setText("A1");
             view.UserActionDispatch("Save Cue Act Number Text", "");
         },
         "lablAct", "A1", ""},
        {"photo",
         [&] {
             prompts.answerFile(photo);
             view.UserActionDispatch("Add Cue Photo", "");
         },
         "lablPhotoNumber", "1/1", "0/0"},
    };
    addCues("1", {"5,", "6,"});
    view.UpdateCueList("1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cue view shows the undocumented cue first; the cue list view makes its own record to save.
        cueView.listViewCueList()->SelectRow(1);
        // Also proves that the undo of the case before left no stored row: otherwise the cue would
        // load as a documented one.
        ASSERT_TRUE(cueView.CurrentCueInfo() && cueView.CurrentCueInfo()->IsNew());
        // Moving away and back makes the cue list view take up cue 6 anew, so each case starts
        // from a record of its own.
        grid().SelectRow(0);
        grid().SelectRow(1);
        c.save();
        EXPECT_EQ(label(c.label), c.shown);
        EXPECT_EQ(label("lablCue"), "6");
        // The save created the row, so its undo deletes it: the count goes back to 0 and the label
        // to its empty value, 0/0 for the photo counter.
        CommandHistory::UndoCommand();
        EXPECT_EQ(label(c.label), c.emptied);
        auto rows = doc.db->SQLSelect("SELECT COUNT(*) FROM CueList_CueInfo");
        EXPECT_EQ(rows->IdxField(1)->IntegerValue(), 0);
        // Off cue 6 again, so that the next case's selection of row 1 is a change and loads the
        // cue.
        cueView.listViewCueList()->SelectRow(0);
    }
    // Another cue's first save leaves the cue shown alone.
    cueView.listViewCueList()->SelectRow(1);
    // Cue 5 is edited while the cue view shows cue 6. Both are undocumented, so being new is not
    // enough for a match.
    grid().SelectRow(0);
    view.editNotes()->setPlainText("N5");
    view.UserActionDispatch("Save Cue Notes Text", "");
    EXPECT_EQ(label("lablCue"), "6");
    EXPECT_EQ(label("lablNotes"), "");
}

TEST_F(CueViewTest, AnUndoOfACueNoLongerSelectedInTheCueListStillReachesTheCueViewShowingIt)
{
    addCues("1", {"1,", "2,"});
    document("1", 1);
    view.UpdateCueList("1");
    grid().SelectRow(0);
    view.editNotes()->setPlainText("bright");
    view.UserActionDispatch("Save Cue Notes Text", "");
    grid().SelectRow(1);
    cueView.listViewCueList()->SelectRow(0);
    ASSERT_EQ(label("lablNotes"), "bright");
    // Makes sure that the cue list view now holds cue 2, so the undo below has to reach the cue
    // view by the record changed, not by the cue list's selection.
    ASSERT_EQ(view.GetFirstCurrentInfoObject()->CueNumber, "2");
    CommandHistory::UndoCommand();
    EXPECT_EQ(label("lablNotes"), "dark");
    CommandHistory::RedoCommand();
    EXPECT_EQ(label("lablNotes"), "bright");
}

// Where the cue list view stands when the cue view shows a cue whose first
// documentation is undone: the undo deletes the row, and the cue view must not
// keep showing what was typed.
struct FirstEditRow {
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores.
    const char* name;
    int64_t heldRow;      // the grid row selected in the cue list view at the undo
    bool several = false; // the edit went to the cue and another one as one step
};

// GoogleTest finds this by argument type and prints the row's name in place of its raw bytes.
void PrintTo(const FirstEditRow& row, std::ostream* os) { *os << row.name; }

class CueViewFirstEdit : public CueViewTest, public ::testing::WithParamInterface<FirstEditRow> {};

TEST_P(CueViewFirstEdit, UndoingTheEditThatMadeTheRowEmptiesTheCueViewAndRedoShowsItAgain)
{
    const FirstEditRow& row = GetParam();
    addCues("1", {"1,", "2,", "3,"});
    view.UpdateCueList("1");
    view.show();
    cueView.show();
    ClickCell(grid(), 0, 0);
    if (row.several)
        ClickCell(grid(), 1, 0, Qt::ControlModifier);
    view.editNotes()->setPlainText("first notes");
    view.UserActionDispatch("Save Cue Notes Text", "");
    // A plain click replaces the selection, so a group edit of cues 1 and 2 ends with just row 2,
    // cue 3, held here.
    ClickCell(grid(), row.heldRow, 0);
    ClickCell(*cueView.listViewCueList(), 0, 0);
    ASSERT_EQ(label("lablNotes"), "first notes");
    const QString uuid = cueView.CurrentCueInfo()->GetUUID();

    CommandHistory::UndoCommand();
    auto stored = doc.db->SQLSelect("SELECT COUNT(*) FROM CueList_CueInfo WHERE CueNumber = '1'");
    ASSERT_TRUE(stored && !stored->AfterLastRow());
    EXPECT_EQ(stored->IdxField(1)->IntegerValue(), 0);
    EXPECT_EQ(label("lablNotes"), "");
    ASSERT_TRUE(cueView.CurrentCueInfo());
    // The row is gone from the table, but the cue view keeps a record with the same identity and
    // cue number, emptied of its notes, and the redo brings the notes back.
    EXPECT_EQ(cueView.CurrentCueInfo()->GetUUID(), uuid);
    EXPECT_EQ(cueView.CurrentCueInfo()->CueNumber, "1");

    CommandHistory::RedoCommand();
    EXPECT_EQ(label("lablNotes"), "first notes");
}

const FirstEditRow kFirstEdits[] = {
    {.name = "TheCueListHoldsTheSameCue", .heldRow = 0},
    {.name = "TheCueListHoldsAnotherCue", .heldRow = 2},
    {.name = "TheEditWasOneOfAGroup", .heldRow = 2, .several = true},
};

INSTANTIATE_TEST_SUITE_P(CueView, CueViewFirstEdit, ::testing::ValuesIn(kFirstEdits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CueViewTest, AutoCheckBoxesGoToTheCueListViewAndFollowTheGrid)
{
    view.SetCurrentColumnsFromString("Cue Number,Auto");
    view.SetNumColumns(false);
    addCues("1", {"1,", "2,", "3,"});
    view.UpdateCueList("1");
    ListSheet& mirror = *cueView.listViewCueList();
    const int64_t autoColumn = view.CueListColumn("Auto");
    ASSERT_EQ(autoColumn, 1);
    // Sets the box and reports the change by hand, which allows ticks that a click could not make,
    // such as checking a box already checked or one in column 0.
    const auto tick = [&](int64_t row, int64_t column, bool on) {
        mirror.CellCheckState(row, column, on ? ListSheet::Checked : ListSheet::Unchecked);
        mirror.CellCheckboxChanged(&mirror, row, column, on);
    };
    cueView.show();
    // A click on a row's box flags its cue.
    ClickCellBox(mirror, 1, autoColumn);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Change Cue Auto Photo Flag");
    auto flags = doc.db->SQLSelect("SELECT CueNumber, AutoPhoto FROM CueList_AutoPhoto");
    ASSERT_TRUE(flags && !flags->AfterLastRow());
    EXPECT_EQ(flags->IdxField(1)->StringValue(), "2");

    // Several rows: the whole selection, whichever row was ticked.
    ClickCell(mirror, 2, 0);
    // The plain click on row 2 and the shift click on row 0 select rows 0 to 2. Row 1 is flagged
    // already, and the one command for the selection checks the other two as well.
    ClickCellBox(mirror, 0, autoColumn, Qt::ShiftModifier);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Change Selection Auto Photo Flag");
    for (int64_t row = 0; row < 3; ++row)
        EXPECT_EQ(grid().CellCheckState(row, autoColumn), ListSheet::Checked) << row;

    // A tick on a cue already flagged makes no command.
    mirror.SelectRow(2);
    CommandHistory::ClearCommandHistory();
    tick(2, autoColumn, true);
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(grid().CellCheckState(2, autoColumn), ListSheet::Checked);

    // A column that is not "Auto" forwards nothing.
    tick(0, 0, true);
    EXPECT_FALSE(CommandHistory::CanUndo());

    // A box changed in the cue list grid, and its undo, show in the cue view's list.
    view.show();
    // One row is selected first, since a tick inside a larger selection changes all of its rows.
    grid().SelectRow(0);
    ClickCellBox(grid(), 0, autoColumn);
    ASSERT_EQ(grid().CellCheckState(0, autoColumn), ListSheet::Unchecked);
    // The qualified call reads the state through FwListBox's own CellState and bypasses any
    // override in ListSheet.
    EXPECT_EQ(mirror.FwListBox::CellState(0, autoColumn), ListSheet::Unchecked);
    EXPECT_EQ(mirror.FwListBox::CellState(1, autoColumn), ListSheet::Checked);
    CommandHistory::UndoCommand();
    EXPECT_EQ(mirror.FwListBox::CellState(0, autoColumn), ListSheet::Checked);
}

TEST_F(CueViewTest, APartRowHasNoAutoBoxInEitherList)
{
    view.SetCurrentColumnsFromString("Cue Number,Auto");
    view.SetNumColumns(false);
    addCues("1", {"5,", "5,1"});
    view.UpdateCueList("1");
    ListSheet& mirror = *cueView.listViewCueList();
    const int64_t autoColumn = view.CueListColumn("Auto");
    ASSERT_EQ(mirror.Rows(), 2);
    for (ListSheet* list : {&grid(), &mirror}) {
        // Row 0 is cue 5 itself and has the box; row 1 is its part 1 and has none, in the grid and
        // in its mirror.
        EXPECT_EQ(list->CellType(0, autoColumn), ListSheet::TypeCheckbox) << list->objectName().toStdString();
        EXPECT_NE(list->CellType(1, autoColumn), ListSheet::TypeCheckbox) << list->objectName().toStdString();
    }
    // Loading the list again keeps it so.
    view.UpdateCueList("1");
    EXPECT_NE(mirror.CellType(1, autoColumn), ListSheet::TypeCheckbox);

    cueView.show();
    ClickCellBox(mirror, 1, autoColumn);
    EXPECT_FALSE(CommandHistory::CanUndo());
    auto flags = doc.db->SQLSelect("SELECT COUNT(*) FROM CueList_AutoPhoto");
    EXPECT_EQ(flags->IdxField(1)->IntegerValue(), 0);
    EXPECT_EQ(mirror.CellCheckState(1, autoColumn), ListSheet::Unchecked);
}

TEST_F(CueViewTest, ThePhotoFitsTheRoomLeftOfThePanelAndAboveTheList)
{
    struct Case {
        QSize view;
        QSize canvas;
    };
    cueView.show();
    // The four sizes agree with a 4:3 picture fitted into a room of width - 352 by height - 166.
    // 938x606 leaves 586x440: the width decides, and 586 * 3 / 4 = 439.5 is cut to 439. 801x461
    // leaves 449x295: the height decides, and 295 * 4 / 3 = 393.3 is cut to 393.
    for (const Case& c : {Case{{1329, 611}, {593, 445}}, Case{{938, 606}, {586, 439}}, Case{{801, 461}, {393, 295}},
                          Case{{1000, 700}, {648, 486}}}) {
        cueView.resize(c.view);
        EXPECT_EQ(cueView.photoCanvas()->size(), c.canvas) << c.view.width() << "x" << c.view.height();
        EXPECT_EQ(cueView.photoCanvas()->pos(), QPoint(20, 22));
    }
    // 100 wider and taller: the panel, the photo row and the list move; the list keeps its height.
    cueView.resize(938, 606);
    const QRect group = cueView.grpbCueInfo()->geometry();
    const QRect list = cueView.listViewCueList()->geometry();
    const QRect notes = labelWidget("lablNotes")->geometry();
    const QRect progress = cueView.progCueTime()->geometry();
    const QRect next = cueView.bevlPhotoNext()->geometry();
    cueView.resize(1038, 706);
    // adjusted adds to left, top, right and bottom in turn. The panel moves right at the same
    // width and grows by 100 in height; the list moves down and grows wider.
    EXPECT_EQ(cueView.grpbCueInfo()->geometry(), group.adjusted(100, 0, 100, 100));
    EXPECT_EQ(cueView.listViewCueList()->geometry(), list.adjusted(0, 100, 100, 100));
    EXPECT_EQ(labelWidget("lablNotes")->geometry(), notes.adjusted(0, 0, 0, 100));
    // A pure shift: the bar keeps its size and moves down, while the Next button moves right as
    // well.
    EXPECT_EQ(cueView.progCueTime()->geometry(), progress.translated(0, 100));
    EXPECT_EQ(cueView.bevlPhotoNext()->geometry(), next.translated(100, 100));
    EXPECT_FALSE(labelWidget("lablSceneNumber")->isEnabled());
    cueView.resize(1329, 611);
    EXPECT_TRUE(CaptionsFit(&cueView));
}

TEST_F(CueViewTest, TheCueTimerDrivesBothProgressBars)
{
    struct TickingView : cntCueList {
        using cntCueList::CueTimer_Action;
    } ticking;
    ticking.SetHost(&cueHost);
    int64_t now = 1000;
    // Set before the timer starts, so that the start and the ticks read the same hand-moved time.
    FwTicks::SetSource([&] { return now; });
    EXPECT_EQ(cueView.progCueTime()->maximum(), 100);
    EXPECT_EQ(cueView.progCueTime()->value(), 0);
    ticking.StartCueTimer(600);
    EXPECT_EQ(cueView.progCueTime()->maximum(), 600);
    EXPECT_EQ(cueView.progCueTime()->value(), 0);
    now += 240;
    ticking.CueTimer_Action();
    EXPECT_EQ(cueView.progCueTime()->value(), 240);
    // 840 ticks have passed since the start, more than the cue's 600; the bar stops at its
    // maximum.
    now += 600;
    ticking.CueTimer_Action();
    EXPECT_EQ(cueView.progCueTime()->value(), 600);

    // A cue without time is full on both bars at the next tick.
    ticking.StartCueTimer(0);
    now += 1;
    ticking.CueTimer_Action();
    // A length of 0 gives the bar a maximum of 1, so that 1 of 1 can be shown as full.
    EXPECT_EQ(cueView.progCueTime()->maximum(), 1);
    EXPECT_EQ(cueView.progCueTime()->value(), 1);
    EXPECT_EQ(ticking.progCueTime()->value(), 1);
    // The source refers to the local now, so it is removed before the test ends.
    FwTicks::SetSource({});
}

} // namespace
