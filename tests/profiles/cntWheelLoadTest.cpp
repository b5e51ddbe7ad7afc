/*
 * Drives a cntWheelLoad view against freshly filled show, profile and gobo library databases and
 * checks what it lists, draws, stores and records for undo. A typical test stores loads with
 * load() or spot(), calls DisplayLoads(), selects a heading through choose(), acts on the view,
 * and then compares the list with the stored row and with CommandHistory. The fixture doubles as
 * the current IWheelLoadDocument, so it has to be registered before the view is built and outlive
 * it. The command history, the current document, the profile cache and the splitter preferences
 * are shared by the whole process, which is why setup and teardown reset them. The last tests
 * measure pixel geometry: the bars are 14 wide and keep fixed rooms around the columns.
 */
#include "LibraryTestSupport.h"

#include "commands/CommandHistory.h"
#include "common/preferences/modPreferences.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/runtime/DebugLog.h"
#include "platform/widgets/DragData.h"
#include "platform/widgets/FGSourceList.h"
#include "platform/widgets/WindowSplitter.h"
#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "profiles/wheelloads/WheelCanvas.h"
#include "profiles/wheelloads/WheelPositionList.h"
#include "profiles/gobos/cntGoboLibrary.h"
#include "profiles/wheelloads/cntWheelLoad.h"
#include "profiles/wheelloads/dlogNameCopyLoad.h"
#include "profiles/wheelloads/dlogRenameLoad.h"
#include "records/profiles/CWheelLoad.h"
#include "records/profiles/ProfileCacheTools.h"
#include "support/CaptionFit.h"
#include "support/PictureChecks.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<QString, QString>>; // size, reference of pairs 1, 2, ...

// The tests tell one picture from another by its size alone, such as 40x30 against 20x10, so the
// size matters more than the colour here.
QByteArray jpeg(const QSize& size, const QColor& colour) { return SolidJpeg(colour, size); }

// A show with loads of the library profile "Spot A" (gobo wheel 1 of 8 positions sized
// "size m", wheel 2 of 4 sized "M size", a colour wheel of 4), whose default load holds
// X/X1 at gobo position 7. The window around the view is this fixture.
struct WheelLoadView : LibraryExchangeFixture, IWheelLoadDocument {
    // Held by pointer so that TearDown can destroy the view while the document, the prompts and
    // the databases it works with still stand.
    std::unique_ptr<cntWheelLoad> view;
    std::unique_ptr<ScopedPrompts> scoped;
    // Filled by the error presenter that SetUp installs. Tests expect it empty after ordinary
    // edits and holding exactly one text after a refused one.
    QStringList shownErrors;
    // One "maker/reference" entry per call of AddGoboToShowDB, duplicates kept, so that count()
    // can tell a gobo copied once from one copied twice.
    QStringList addedGobos;

    // Order matters: the base fixture opens the databases first, the profiles and the default load
    // go in before the profile cache is built, and the view comes last, so that it starts with the
    // document, the history and the library in place.
    void SetUp() override
    {
        LibraryExchangeFixture::SetUp();
        IWheelLoadDocument::SetCurrent(this);
        // The history is static, so a step left by an earlier test would make the CanUndo() checks
        // true before anything was edited.
        CommandHistory::ClearCommandHistory();
        // The presenter captures this fixture, and therefore TearDown has to replace it before the
        // fixture dies.
        CommandHistory::SetErrorPresenter([this](const QString& text) { shownErrors << text; });
        scoped = std::make_unique<ScopedPrompts>(prompts);
        // Columns and values pair up by position: 1, 8, 'size m' and 'front' belong to gobo wheel
        // 1, then 1, 4 and 'M size' to gobo wheel 2, then 1 and 4 to the colour wheel. The closing
        // 450 and 3 reach the drawing as goboDistanceFromCentre and openOrientation.
        profile("Spot A", "Default",
                "Gobo_HasWheel1, Gobo_PositionsWheel1, Gobo_SizeWheel1, Gobo_ViewNote1, Gobo_HasWheel2, "
                "Gobo_PositionsWheel2, Gobo_SizeWheel2, Colour_HasWheel1, Colour_PositionsWheel1, "
                "Gobo_CentreToPositionPixels1, Gobo_OpenPosition1",
                "1, 8, 'size m', 'front', 1, 4, 'M size', 1, 4, 450, 3");
        // Its default load name is empty, which the test of a profile without a default load
        // relies on.
        profile("Spot B", "", "Gobo_HasWheel1, Gobo_PositionsWheel1", "1, 8");
        // The default load is a row of the profile database, not of the show. Its name has to
        // equal the Wheel_DefaultLoad given to "Spot A" above, and its profile name has to be
        // "Spot A".
        exec(*profiles, "INSERT INTO WheelLoad (UUID, WheelLoad_Name, WheelLoad_ProfileName, GoboLoad_Wh1_NumPositions, "
                        "GoboLoad_Wh1_Pos7_Man, GoboLoad_Wh1_Pos7_ID) VALUES ('DEF', 'Default', 'Spot A', 8, 'X', 'X1')");
        ProfileCacheTools::CreateProfileCache();
        view = std::make_unique<cntWheelLoad>();
    }
    // Undoes SetUp roughly backwards, with the view first, since it may still use the document,
    // the prompts and the history while it is destroyed.
    void TearDown() override
    {
        view.reset();
        scoped.reset();
        // Objects given to deleteLater() normally wait for an event loop. Sending the deferred
        // deletes here ends them before the databases close in the base TearDown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CommandHistory::ClearCommandHistory();
        // Drops the lambda that holds a pointer to this fixture; an error reported after this test
        // would otherwise write into a dead shownErrors.
        CommandHistory::SetErrorPresenter({});
        IWheelLoadDocument::SetCurrent(nullptr);
        ProfileCacheTools::ClearProfileCache();
        LibraryExchangeFixture::TearDown();
    }
    // Null while the view's constructor runs, because the pointer is assigned after it returns,
    // and null again from the reset() in TearDown on.
    cntWheelLoad* viewWheelLoad() const override { return view.get(); }
    void UpdateGoboInShowDB(const QString&, const QString&) override {}
    // Records the call instead of copying a gobo into a show; the flag is ignored.
    void AddGoboToShowDB(const QString& manufacturer, const QString& reference, bool) override
    {
        addedGobos << manufacturer + "/" + reference;
    }

    // Runs one statement with its values bound in order. A failure ends this helper only, since a
    // fatal assertion returns from the function it stands in, and the calling test goes on.
    static void exec(SQLiteDatabase& db, const QString& sql, const QVariantList& values = {})
    {
        // Preparing can fail as well as executing, so the statement pointer is tested before it is
        // used and the database's own message is printed.
        auto stmt = db.Prepare(sql);
        ASSERT_TRUE(stmt && stmt->SQLExecute(values)) << sql.toStdString() << ": " << db.ErrorMessage().toStdString();
    }
    // The columns and values are pasted into the SQL text, so both lists need the same length and
    // order, and texts need their own quotes. The name and the default load are bound instead.
    void profile(const QString& name, const QString& defaultLoad, const QString& columns, const QString& values)
    {
        // ?1 stands twice, which makes the profile's UUID the same text as its name.
        exec(*profiles,
             "INSERT INTO FixtureProfiles (UUID, Name, Manufacturer, Wheel_DefaultLoad, " + columns
                 + ") VALUES (?1, ?1, 'Acme', ?2, " + values + ")",
             {name, defaultLoad});
    }
    // A show load of that name and profile; `fill` sets its counts and positions.
    QString load(const QString& name, const QString& profileName, const std::function<void(CWheelLoad&)>& fill)
    {
        // The record is built on the show's database and filled in memory. Name and profile are
        // set before `fill` runs, so `fill` could still replace them.
        CWheelLoad l(show.db, "WheelLoad");
        l.WheelLoad_Name = name;
        l.WheelLoad_ProfileName = profileName;
        fill(l);
        l.Save();
        // A non-fatal check is used because a fatal one cannot stand in a function that returns a
        // value. The UUID is returned even when the save failed.
        EXPECT_FALSE(l.Error()) << l.ErrorMessage().toStdString();
        return l.GetUUID();
    }
    // The usual load: gobo wheel 1 with 8 positions G1..G8 of maker "M", wheel 2 of 4.
    QString spot()
    {
        // Each position is distinct, G1 with "Title 1" up to G8 with "Title 8", so a moved or
        // overwritten row shows in the stored texts. Wheel 2 gets a count but no gobos.
        return load("Spot A", "Spot A", [](CWheelLoad& l) {
            l.GoboLoad_Wh1_NumPositions = 8;
            l.GoboLoad_Wh2_NumPositions = 4;
            for (int p = 1; p <= 8; ++p) {
                // The setters take the position before the wheel: p runs from 1 to 8 and the
                // closing 1 is gobo wheel 1.
                l.SetGoboManufacturer("M", p, 1);
                l.SetGoboID("G" + QString::number(p), p, 1);
                l.SetGoboTitle("Title " + QString::number(p), p, 1);
            }
        });
    }
    // Adds one gobo to the library. The pairs give its sizes with the reference of each, and a
    // missing image or pair leaves that part of the record empty.
    void gobo(const QString& uuid, const QString& manufacturer, const QString& title, const Pairs& pairs,
              const QByteArray& image = {}, bool square = true)
    {
        DatabaseRecord r;
        r.Column("UUID", uuid);
        r.Column("Title", title);
        r.Column("Manufacturer", manufacturer);
        // The columns count from 1 while the vector counts from 0: {{"L", "R1"}, {"m", "R2"}}
        // fills Size1 and Reference1 with L and R1, and Size2 and Reference2 with m and R2.
        for (size_t n = 0; n < pairs.size(); ++n) {
            r.Column("Size" + QString::number(n + 1), pairs[n].first);
            r.Column("Reference" + QString::number(n + 1), pairs[n].second);
        }
        r.Column("IsSquare", square ? "1" : "0");
        // A fixed stamp, so that a test can choose whether a later change brings a newer one
        // (2000) or keeps the old.
        r.DoubleColumn("TimeStamp", 1000);
        r.BlobColumn("Image", image);
        ASSERT_TRUE(library->InsertRecord("GoboLib", r)) << library->ErrorMessage().toStdString();
    }

    // Selects the heading of that kind under the load row of that text.
    void choose(const QString& loadRow, const QString& kind = "Gobo")
    {
        // The rows are searched by their shown text, which is the load name with the profile in
        // parentheses, as in "Spot A (Spot A)". Selecting the item is what makes the view take up
        // that load and kind.
        const auto section = view->sourceListLoads()->GetSection("LOAD");
        ASSERT_TRUE(section);
        for (size_t i = 0; i < section->ChildCount(); ++i) {
            auto row = section->Child(i);
            if (row->Name != loadRow)
                continue;
            // An empty kind selects the load's own row, which leaves the view without a current
            // load.
            if (kind.isEmpty())
                return view->sourceListLoads()->SelectItem(row);
            for (size_t k = 0; k < row->ChildCount(); ++k)
                if (row->Child(k)->Name == kind)
                    return view->sourceListLoads()->SelectItem(row->Child(k));
        }
        // Also reached when the load is listed but has no heading of that kind, since headings
        // exist just for kinds the load fills.
        FAIL() << "no " << kind.toStdString() << " under " << loadRow.toStdString();
    }
    QString stored(const QString& column)
    {
        return value(*show.db, "SELECT " + column + " FROM WheelLoad WHERE WheelLoad_Name = 'Spot A'");
    }
    // Column texts of the list's rows, "|" between columns.
    static QStringList rows(const WheelPositionList& list)
    {
        // Reads the cells of the list, not the database, so a comparison with stored() shows
        // whether view and show agree. Position 3 of the usual load reads "3|M|G3|Title 3".
        QStringList out;
        for (int64_t r = 0; r < list.ListCount(); ++r)
            out << list.Cell(r, 0) + "|" + list.Cell(r, 1) + "|" + list.Cell(r, 2) + "|" + list.Cell(r, 3);
        return out;
    }
    // The mark of each row's columns 1 to 3: "b" bold, "i" italic, "-" plain.
    static QString marks(const WheelPositionList& list)
    {
        // One letter per row, in list order, so the index in the text is the position less one.
        // Bold is asked first and would win over italic.
        QString out;
        for (int64_t r = 0; r < list.ListCount(); ++r)
            out += list.CellBold(r, 1) ? "b" : list.CellItalic(r, 1) ? "i" : "-";
        return out;
    }
    static void key(WheelPositionList& list, Qt::Key k)
    {
        // The key goes to the open cell editor, not to the list, so a cell has to be open; without
        // one the helper stops here rather than pass a null widget on.
        ASSERT_TRUE(list.ActiveCell());
        QTest::keyClick(list.ActiveCell(), k);
    }
};

TEST_F(WheelLoadView, TheLoadListIsInByteOrderWithAHeadingPerFilledKind)
{
    // Gobo wheel 2 and effect wheel 3 are filled but not the first wheels, so a heading must come
    // from a count on whichever wheel of its kind.
    load("alpha", "Spot A", [](CWheelLoad& l) {
        l.GoboLoad_Wh2_NumPositions = 3;
        l.EffectLoad_Wh3_NumPositions = 1;
    });
    // No counts at all: this load is expected with no heading under it.
    load("Zeta", "Spot B", [](CWheelLoad&) {});
    // The animation flag alone, with no position count, has to be enough for the Effect heading.
    load("beta", "", [](CWheelLoad& l) { l.EffectLoad_HasAnimation = true; });
    load("gamma", "Spot A", [](CWheelLoad& l) { l.ColourLoad_Wh1_NumPositions = 2; });
    // Every row is listed from its own columns: one without a UUID, and one sharing
    // another load's UUID.
    exec(*show.db, "INSERT INTO WheelLoad (UUID, WheelLoad_Name) VALUES ('', 'orphan')");
    // "delta" takes the UUID of "alpha". A list that looked its loads up by UUID would show
    // "alpha" twice or drop one of the two.
    exec(*show.db,
         "INSERT INTO WheelLoad (UUID, WheelLoad_Name) SELECT UUID, 'delta' FROM WheelLoad WHERE WheelLoad_Name = 'alpha'");
    // Capturing starts after the inserts, so any line found belongs to DisplayLoads().
    DebugLog::Capture log;
    view->DisplayLoads();
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
    const auto section = view->sourceListLoads()->GetSection("LOAD");
    ASSERT_TRUE(section);
    QStringList tree;
    for (size_t i = 0; i < section->ChildCount(); ++i) {
        auto row = section->Child(i);
        QString line = row->Name + ":";
        for (size_t k = 0; k < row->ChildCount(); ++k) {
            line += " " + row->Child(k)->Name;
            // A heading carries the same tag as the load row above it, which ties both to one
            // load.
            EXPECT_EQ(row->Child(k)->Tag.toString(), row->Tag.toString());
        }
        tree << line;
    }
    // Byte order puts the capital of "Zeta" before the small letters of "alpha". A load without a
    // profile still shows its empty parentheses.
    EXPECT_EQ(tree, (QStringList{"Zeta (Spot B):", "alpha (Spot A): Gobo Effect", "beta (): Effect",
                                 "delta ():", "gamma (Spot A): Colour", "orphan ():"}));
    // Fatal, because the next lines index the array. Its order is that of the rows, so index 3 is
    // "delta".
    ASSERT_EQ(view->loadArray().size(), 6u);
    EXPECT_EQ(view->loadArray()[3]->WheelLoad_Name, "delta");
    EXPECT_EQ(view->loadArray()[3]->GetUUID(), view->loadArray()[1]->GetUUID());
    // Each heading shows its kind's icon; the load rows show none.
    QTreeWidgetItem* shown = view->sourceListLoads()->topLevelItem(0);
    ASSERT_TRUE(shown);
    for (int i = 0; i < shown->childCount(); ++i) {
        EXPECT_TRUE(shown->child(i)->icon(0).isNull()) << i;
        for (int k = 0; k < shown->child(i)->childCount(); ++k)
            EXPECT_FALSE(shown->child(i)->child(k)->icon(0).isNull()) << shown->child(i)->child(k)->text(0).toStdString();
    }
    EXPECT_EQ(view->loadArray().size(), 6u);
    // Listing the loads selects none of them; a test has to choose a heading before it can edit.
    EXPECT_EQ(view->currentLoad(), nullptr);
    EXPECT_EQ(view->sourceListLoads()->GetSelectedItem(), nullptr);
    // A rebuild shows the section open and every load folded, also one the user had opened.
    shown->child(1)->setExpanded(true);
    view->DisplayLoads();
    // Fetched again because the rebuild may have replaced the items, which would leave the earlier
    // pointer dangling.
    shown = view->sourceListLoads()->topLevelItem(0);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isExpanded());
    for (int i = 0; i < shown->childCount(); ++i)
        EXPECT_FALSE(shown->child(i)->isExpanded()) << shown->child(i)->text(0).toStdString();
}

TEST_F(WheelLoadView, PositionsAreMarkedAgainstTheProfilesDefaultLoad)
{
    load("Spot A", "Spot A", [](CWheelLoad& l) {
        l.GoboLoad_Wh1_NumPositions = 8;
        // The same gobo X/X1 stands at two positions, of which neither is its place in the default
        // load, to tell the first occurrence from the later one.
        for (int p : {3, 5}) {
            l.SetGoboManufacturer("X", p, 1);
            l.SetGoboID("X1", p, 1);
        }
        l.SetGoboTitle("Dots", 3, 1);
    });
    view->DisplayLoads();
    choose("Spot A (Spot A)");
    // Choosing the Gobo heading gives type 1, and the first tab gives wheel 1.
    EXPECT_EQ(view->currentType(), 1);
    EXPECT_EQ(view->currentWheel(), 1);
    EXPECT_EQ(view->wheelSize(1), "size m");
    EXPECT_EQ(view->wheelSize(2), "M size");
    EXPECT_EQ(view->textViewNote()->text(), "front");
    const WheelPositionList& list = *view->listWheel1();
    ASSERT_EQ(list.ListCount(), 8);
    // Index 2 is position 3, the one with a title.
    EXPECT_EQ(rows(list)[2], "3|X|X1|Dots");
    EXPECT_EQ(list.Cell(7, 0), "8");
    // Item X stands at 7 in the default load: at 3 it is first on the wheel (italic), at 5
    // it differs (bold), and the empty position 7 differs from X.
    EXPECT_EQ(marks(list), "--i-b-b-");

    // With another tab the current wheel follows; a load's own row empties every list.
    view->tabpLoad()->setCurrentIndex(1);
    // Tabs count from 0 and wheels from 1, so tab index 1 is wheel 2. The load has no count for
    // that wheel and the profile no note, hence the empty list and text.
    EXPECT_EQ(view->currentWheel(), 2);
    EXPECT_EQ(view->listWheel2()->ListCount(), 0);
    EXPECT_EQ(view->textViewNote()->text(), "");
    choose("Spot A (Spot A)", "");
    EXPECT_EQ(view->currentLoad(), nullptr);
    EXPECT_EQ(view->listWheel1()->ListCount(), 0);
    // The view is not on screen in this test, so isVisible() would be false in any case;
    // isVisibleTo() asks whether the canvas itself was hidden.
    EXPECT_FALSE(view->whcvWheel()->isVisibleTo(view.get()));
}

TEST_F(WheelLoadView, WithoutADefaultLoadTheListIsEmptyAndASaveChangesNoPosition)
{
    // The load has eight positions and a gobo of its own, so the empty list below can come from
    // nothing but the missing default load.
    load("Spot B", "Spot B", [](CWheelLoad& l) {
        l.GoboLoad_Wh1_NumPositions = 8;
        l.SetGoboManufacturer("M", 1, 1);
        l.SetGoboID("G1", 1, 1);
    });
    view->DisplayLoads();
    choose("Spot B (Spot B)");
    EXPECT_EQ(view->currentWheel(), 1);
    EXPECT_EQ(view->listWheel1()->ListCount(), 0);
    // Saving with no rows must not read the empty list as eight cleared positions. It still
    // records a step, but M/G1 has to stay in the show.
    view->SaveWheelList();
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Load");
    EXPECT_EQ(value(*show.db, "SELECT GoboLoad_Wh1_Pos1_Man || '/' || GoboLoad_Wh1_Pos1_ID FROM WheelLoad "
                              "WHERE WheelLoad_Name = 'Spot B'"),
              "M/G1");
}

// The record stores 20 gobo positions: a count of 25 lists 25 rows, the last
// five with their numbers only and plain, and a save stores nothing for them but
// still copies their gobos into the show.
TEST_F(WheelLoadView, APositionCountAboveTheRecordsPositionsListsEveryCountedRow)
{
    // Position 20 is filled as the last one the record can hold, next to the five rows that have
    // no place in it.
    load("Spot A", "Spot A", [](CWheelLoad& l) {
        l.GoboLoad_Wh1_NumPositions = 25;
        l.SetGoboManufacturer("M", 20, 1);
        l.SetGoboID("G20", 20, 1);
    });
    view->DisplayLoads();
    choose("Spot A (Spot A)");
    WheelPositionList& list = *view->listWheel1();
    ASSERT_EQ(list.ListCount(), 25);
    EXPECT_EQ(rows(list)[19], "20|M|G20|");
    for (int r = 20; r < 25; ++r)
        EXPECT_EQ(rows(list)[r], QString::number(r + 1) + "|||");
    // The pieces add up to 25 rows: eight with a bold position 7, where the default load has X and
    // this one nothing, then eleven plain for 9 to 19, a bold 20, and five plain for 21 to 25.
    EXPECT_EQ(marks(list), QString("------b-") + QString(11, '-') + "b" + QString(5, '-'));
    // Row 21 is position 22, two past the last storable one.
    list.Cell(21, 1, "M");
    list.Cell(21, 2, "G22");
    view->SaveWheelList();
    EXPECT_EQ(stored("GoboLoad_Wh1_Pos20_ID"), "G20");
    // The save fills the list again from the record, so the typed M/G22 is gone from the row
    // although its gobo was handed to the document.
    EXPECT_EQ(rows(list)[21], "22|||");
    EXPECT_TRUE(addedGobos.contains("M/G22")) << addedGobos.join("|").toStdString();
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

TEST_F(WheelLoadView, ReturnInNumberFillsTheTitleAsOneEditThatUndoRestores)
{
    spot();
    // The pair has a reference but no size, which fits whatever size the wheel asks for.
    gobo("U1", "M", "Stars", {{"", "R100"}});
    view->DisplayLoads();
    choose("Spot A (Spot A)");
    WheelPositionList& list = *view->listWheel1();
    // Row 2 and column 2 open the Number cell of position 3; the columns are Pos, Catalogue,
    // Number and Title.
    list.CellClick(&list, 2, 2, 0, 0);
    ASSERT_TRUE(list.ActiveCell());
    // Setting the text sends no key events, so the Return that follows is the sole trigger of the
    // lookup and the save.
    list.ActiveCell()->setText("R100");
    key(list, Qt::Key_Return);
    // Number and title are read together: the typed R100 and the title the library gives for
    // M/R100 must both be in the show.
    EXPECT_EQ(stored("GoboLoad_Wh1_Pos3_ID || '/' || GoboLoad_Wh1_Pos3_Title"), "R100/Stars");
    EXPECT_EQ(rows(list)[2], "3|M|R100|Stars");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Load");
    EXPECT_EQ(addedGobos.count("M/R100"), 1);
    // The edit goes on in the next row, its whole text selected.
    ASSERT_TRUE(list.ActiveCell());
    // Position 4 is next, so its number G4 is what the new editor holds.
    EXPECT_EQ(list.ActiveCell()->selectedText(), "G4");

    CommandHistory::UndoCommand();
    EXPECT_EQ(stored("GoboLoad_Wh1_Pos3_ID || '/' || GoboLoad_Wh1_Pos3_Title"), "G3/Title 3");
    EXPECT_EQ(rows(list)[2], "3|M|G3|Title 3");
    // Nothing is left to undo after one step, so the typed number and the title filled in for it
    // were stored as a single edit.
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

// A gobo library that cannot be read leaves the title as it stands, and the number typed is
// stored all the same: the next load shows it.
TEST_F(WheelLoadView, ReturnInNumberStoresTheNumberWhenTheLibraryCannotBeRead)
{
    spot();
    view->DisplayLoads();
    choose("Spot A (Spot A)");
    // With the table renamed away the lookup itself fails, which is a different case from a
    // library that answers but has no such gobo.
    ASSERT_TRUE(library->SQLExecute("ALTER TABLE GoboLib RENAME TO Away"));
    WheelPositionList& list = *view->listWheel1();
    list.CellClick(&list, 2, 2, 0, 0);
    ASSERT_TRUE(list.ActiveCell());
    list.ActiveCell()->setText("R100");
    key(list, Qt::Key_Return);
    // Put back right after the key press, so the checks and the teardown meet an ordinary library.
    ASSERT_TRUE(library->SQLExecute("ALTER TABLE Away RENAME TO GoboLib"));
    // Title 3 belongs to the old number G3. It stays, because a failed read tells nothing about
    // the new number's title.
    EXPECT_EQ(stored("GoboLoad_Wh1_Pos3_ID || '/' || GoboLoad_Wh1_Pos3_Title"), "R100/Title 3");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Load");
    choose("Spot A (Spot A)");
    EXPECT_EQ(rows(*view->listWheel1())[2], "3|M|R100|Title 3");
}

TEST_F(WheelLoadView, ReturnInTitleLooksTheNumberUpAndAnUnknownTitleClearsIt)
{
    spot();
    gobo("U1", "M", "Stars", {{"", "R100"}});
    view->DisplayLoads();
    choose("Spot A (Spot A)");
    WheelPositionList& list = *view->listWheel1();
    // The steps build on each other: "Stars" first brings in R100, then "Nope" has to clear that
    // number, as it would otherwise name a gobo the title does not match.
    struct Step {
        const char* title;
        const char* stored; // ID/Title of position 3 afterwards
    } const steps[] = {{"Stars", "R100/Stars"}, {"Nope", "/Nope"}};
    for (const Step& s : steps) {
        list.CellClick(&list, 2, 3, 0, 0);
        ASSERT_TRUE(list.ActiveCell());
        list.ActiveCell()->setText(QString::fromLatin1(s.title));
        key(list, Qt::Key_Return);
        EXPECT_EQ(stored("GoboLoad_Wh1_Pos3_ID || '/' || GoboLoad_Wh1_Pos3_Title"), s.stored) << s.title;
        EXPECT_EQ(list.Cell(2, 2) + "/" + list.Cell(2, 3), s.stored) << s.title;
    }
    // Return has opened the cell in the next row. It is closed before the undo, so that no editor
    // stands over the row being restored.
    list.CloseActiveCell(false);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Load");
    CommandHistory::UndoCommand();
    // One undo goes back to the result of the first step, not to G3, so each Return made its own
    // step.
    EXPECT_EQ(stored("GoboLoad_Wh1_Pos3_ID || '/' || GoboLoad_Wh1_Pos3_Title"), "R100/Stars");

    // A click on a heading never sorts the positions.
    const QStringList before = rows(list);
    // A header view takes its mouse input through its viewport, so the clicks go there and their x
    // is worked out in viewport coordinates.
    QHeaderView* header = list.Header();
    for (int column : {3, 1}) {
        // The middle of the heading is used because a press near its edge could start a column
        // resize instead of a click.
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
        EXPECT_EQ(rows(list), before) << column;
    }
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

TEST_F(WheelLoadView, TheSizeOfAWheelIsTheLibraryProfilesSizeTextOfThatKindAndWheel)
{
    // Changed after the cache and the view were made, so GetSize() has to answer with what the
    // library holds now. Kind 2 reads the Colour columns and kind 3 the Effect columns.
    exec(*profiles, "UPDATE FixtureProfiles SET Colour_SizeWheel1 = 'c1', Effect_SizeWheel3 = 'e3' WHERE Name = 'Spot A'");
    struct Case {
        const char* profile;
        int kind, wheel;
        const char* size;
    } const cases[] = {{"Spot A", 1, 1, "size m"}, {"Spot A", 1, 2, "M size"}, {"Spot A", 2, 1, "c1"}, {"Spot A", 3, 3, "e3"},
                       {"Spot A", 4, 1, ""},       {"Spot A", 1, 0, ""},       {"Nowhere", 1, 1, ""},  {"spot a", 1, 1, ""}};
    // The last five cases give an empty text: kind 4, wheel 0, an unlisted profile and "spot a",
    // whose letter case differs, have no size to find. For the others the kind picks the column
    // group and the wheel its number, so 1/2 reads Gobo_SizeWheel2.
    for (const Case& c : cases)
        EXPECT_EQ(view->GetSize(c.profile, c.kind, c.wheel), c.size) << c.profile << " " << c.kind << "/" << c.wheel;
}

TEST_F(WheelLoadView, TabAndReturnMoveTheOpenCellAndOnlyNumberOrTitleSave)
{
    spot();
    view->DisplayLoads();
    choose("Spot A (Spot A)");
    WheelPositionList& list = *view->listWheel1();
    // Each step names the cell to open, the key, and the cell expected to be open afterwards; rows
    // and columns count from 0.
    struct Step {
        int row, column;
        Qt::Key key;
        int nextRow, nextColumn;
    } const steps[] = {
        {1, 3, Qt::Key_Tab, 1, 1},    // from Title back to Catalogue
        {1, 1, Qt::Key_Tab, 1, 2},    // Catalogue to Number
        {1, 1, Qt::Key_Return, 2, 1}, // Catalogue: next row, nothing saved
        {7, 1, Qt::Key_Return, 0, 1}, // from the last row to the first
    };
    for (const Step& s : steps) {
        // Each step opens its own cell first, so the outcome does not hang on where the step
        // before ended.
        list.CellClick(&list, s.row, s.column, 0, 0);
        key(list, s.key);
        QLineEdit* editor = list.ActiveCell();
        ASSERT_TRUE(editor) << s.row << "," << s.column;
        EXPECT_EQ(editor->text(), list.Cell(s.nextRow, s.nextColumn)) << s.row << "," << s.column;
        // The new cell's text comes fully selected, so that typing replaces it.
        EXPECT_EQ(editor->selectedText(), editor->text());
    }
    // Closed before the history is read. None of the keys above was a Return in Number or Title,
    // so no step may exist.
    list.CloseActiveCell(false);
    // A click on "Pos" opens nothing.
    list.CellClick(&list, 0, 0, 0, 0);
    EXPECT_FALSE(list.ActiveCell());
    EXPECT_FALSE(CommandHistory::CanUndo());
}

// Every save records one "Edit Load", changed or not; only the save of pending
// edits (before the show's save question) leaves an unchanged list alone.
TEST_F(WheelLoadView, EverySaveRecordsOneEditAndOnlyPendingEditsSkipAnUnchangedList)
{
    spot();
    view->DisplayLoads();
    choose("Spot A (Spot A)");
    // Nothing was changed since the list was filled, so this save has to compare and leave the
    // history empty.
    view->SavePendingEdits();
    EXPECT_FALSE(CommandHistory::CanUndo());
    view->SaveWheelList();
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Load");
    CommandHistory::UndoCommand();
    EXPECT_FALSE(CommandHistory::CanUndo());

    // Writes the cell directly, with no editor and no key, so the change is pending until
    // something saves it.
    view->listWheel1()->Cell(0, 3, "");
    view->SavePendingEdits();
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Load");
    EXPECT_EQ(stored("GoboLoad_Wh1_Pos1_Title"), "");
    // The neighbouring position shows that the save of a cleared title wrote that title and did
    // not shift or empty others.
    EXPECT_EQ(stored("GoboLoad_Wh1_Pos2_Title"), "Title 2");
}

TEST_F(WheelLoadView, AReorderIsSavedOnceAfterItsDelay)
{
    spot();
    view->DisplayLoads();
    choose("Spot A (Spot A)");
    WheelPositionList& list = *view->listWheel1();
    // The list's own reorder: the handler hears it first, then the list moves the row.
    ASSERT_FALSE(list.DragReorderRows(&list, 2, -1));
    // Takes row 0 out and puts it in at index 2, which turns G1 G2 G3 G4 into G2 G3 G1 G4.
    list.MoveRow(0, 2);
    // Still within the delay, so neither the show nor the history may have changed.
    QTest::qWait(100);
    EXPECT_EQ(stored("GoboLoad_Wh1_Pos1_ID"), "G1");
    EXPECT_FALSE(CommandHistory::CanUndo());
    // The moved row keeps its old number until the save renumbers the list.
    EXPECT_EQ(list.Cell(2, 0), "1");
    // Polls for the first step rather than waiting a fixed time; two seconds leave room for a slow
    // machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return CommandHistory::CanUndo(); }, 2000));
    EXPECT_EQ(stored("GoboLoad_Wh1_Pos1_ID || GoboLoad_Wh1_Pos2_ID || GoboLoad_Wh1_Pos3_ID || GoboLoad_Wh1_Pos4_ID"), "G2G3G1G4");
    // After the save the numbers run 1, 2, 3 again while maker, number and title have moved along
    // with their row.
    EXPECT_EQ(rows(list).mid(0, 3), (QStringList{"1|M|G2|Title 2", "2|M|G3|Title 3", "3|M|G1|Title 1"}));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Load");
    CommandHistory::UndoCommand();
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(stored("GoboLoad_Wh1_Pos1_ID"), "G1");
}

TEST_F(WheelLoadView, ATabSwitchWithinTheDelayStillSavesTheReorder)
{
    spot();
    view->DisplayLoads();
    choose("Spot A (Spot A)");
    WheelPositionList& list = *view->listWheel1();
    ASSERT_FALSE(list.DragReorderRows(&list, 1, -1));
    list.MoveRow(0, 1);
    // Leaving the tab has to store the waiting reorder at once, since the list that holds the new
    // order is about to lose its place to wheel 2.
    view->tabpLoad()->setCurrentIndex(1);
    EXPECT_FALSE(view->timrReorderRow()->isActive());
    // Stored already without any waiting, and on wheel 1 although wheel 2 is now the current one.
    EXPECT_EQ(stored("GoboLoad_Wh1_Pos1_ID || GoboLoad_Wh1_Pos2_ID"), "G2G1");
    EXPECT_EQ(view->currentWheel(), 2);
    // Gives a timer that was still armed time to fire. One undo must then empty the history.
    QTest::qWait(250);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Load");
    CommandHistory::UndoCommand();
    EXPECT_FALSE(CommandHistory::CanUndo()); // the timer did not save it a second time
}

TEST_F(WheelLoadView, ClosingSavesAWaitingReorderThenLetsGoOfTheLoads)
{
    spot();
    view->DisplayLoads();
    choose("Spot A (Spot A)");
    WheelPositionList& list = *view->listWheel1();
    // Announces the reorder to the view's handler, which arms the timer; a false answer leaves the
    // move itself to the list.
    ASSERT_FALSE(list.DragReorderRows(&list, 7, -1));
    list.MoveRow(0, 7);
    // Closing has to save first and drop the loads afterwards, because the save needs the current
    // load. G1 went from the first row to the last, hence position 8.
    view->Event_Close();
    EXPECT_EQ(stored("GoboLoad_Wh1_Pos8_ID"), "G1");
    EXPECT_TRUE(view->loadArray().empty());
    QTest::qWait(250);
    // The undo runs with the view's loads already gone, and it must find a single step: the timer
    // may not have added another during the wait.
    CommandHistory::UndoCommand();
    EXPECT_FALSE(CommandHistory::CanUndo());
}

// The timer's action always works on the wheel shown when it fires, and a rebuild
// of the load list leaves the armed timer running.
TEST_F(WheelLoadView, TheReorderTimerWorksOnTheWheelShownWhenItFires)
{
    spot();
    view->DisplayLoads();
    choose("Spot A (Spot A)");
    DebugLog::Capture log;
    WheelPositionList& list = *view->listWheel1();
    ASSERT_FALSE(list.DragReorderRows(&list, 1, -1));
    list.MoveRow(0, 1);
    // Fills wheel 2 directly and not through its tab, so the tab's own save of a waiting reorder
    // is bypassed and the timer stays armed.
    view->PopulateWheelList(2);
    ASSERT_TRUE(view->timrReorderRow()->isActive());
    // The timer fires with wheel 2 shown, so the step it records is a save of wheel 2 and the new
    // order of wheel 1 is never stored.
    EXPECT_TRUE(QTest::qWaitFor([&] { return CommandHistory::CanUndo(); }, 2000));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Load");
    EXPECT_EQ(view->currentWheel(), 2);
    EXPECT_EQ(stored("GoboLoad_Wh1_Pos1_ID || GoboLoad_Wh1_Pos2_ID"), "G1G2"); // wheel 1 as it was stored
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("|").toStdString();

    // The second half needs an empty history, because it checks that the timer then adds no step
    // at all.
    CommandHistory::ClearCommandHistory();
    choose("Spot A (Spot A)");
    view->tabpLoad()->setCurrentIndex(0);
    ASSERT_FALSE(list.DragReorderRows(&list, 1, -1));
    list.MoveRow(0, 1);
    view->UserActionDispatch("Command Display Load List");
    EXPECT_TRUE(view->timrReorderRow()->isActive());
    // The wait is for the timer to go idle, since this time no step will appear that could be
    // waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->timrReorderRow()->isActive(); }, 2000));
    EXPECT_FALSE(CommandHistory::CanUndo()); // no load is shown after the rebuild: nothing to store
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("|").toStdString();
}

TEST_F(WheelLoadView, AGoboDropFillsTheHighlightedPositionButNeverTheOpenOne)
{
    spot();
    // Wheel 1 asks for "size m", which pair 1 with L does not fit and pair 2 with m does, so R2 is
    // the reference expected below.
    gobo("U1", "Rosco", "Stars", {{"L", "R1"}, {"m", "R2"}});
    gobo("U2", "Rosco", "Odd size", Pairs(10, {"XL", "R9"})); // every size filled, none fits
    view->DisplayLoads();
    choose("Spot A (Spot A)");
    WheelCanvas& canvas = *view->whcvWheel();
    // Position 1 is the open one, a place without a gobo, which the first drop aims at.
    EXPECT_EQ(canvas.renderer.description.openPositionNumber, 1);
    // The test keeps ownership of the drag data and hands out the bare pointer, so the same data
    // can be dropped twice.
    std::unique_ptr<QMimeData> drag(DragData::MakeGoboData("U1"));
    canvas.HighlightPosition(1);
    canvas.DropData(drag.get());
    EXPECT_FALSE(CommandHistory::CanUndo());
    // The highlight is cleared even though the drop was turned down, so it cannot serve as the
    // target of a later drop.
    EXPECT_EQ(canvas.GetHighlightPosition(), 0);

    // The drop takes its target from the highlighted position, so the highlight has to be set
    // again before this second drop.
    canvas.HighlightPosition(3);
    canvas.DropData(drag.get());
    EXPECT_EQ(stored("GoboLoad_Wh1_Pos3_Man || '/' || GoboLoad_Wh1_Pos3_ID || '/' || GoboLoad_Wh1_Pos3_Title"), "Rosco/R2/Stars");
    EXPECT_EQ(view->listWheel1()->Cell(2, 0), "3");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Load");

    // A gobo the library does not know, or one whose ten sizes are all filled and none
    // fits, changes nothing and logs nothing.
    CommandHistory::ClearCommandHistory();
    DebugLog::Capture log;
    view->SetGoboFromLibraryUUID("NOPE", 4);
    view->SetGoboFromLibraryUUID("U2", 4);
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(stored("GoboLoad_Wh1_Pos4_ID"), "G4");
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("|").toStdString();

    // Without a fitting size the first size-less pair is taken, its reference empty too.
    gobo("U3", "Rosco", "Ring", {{"XL", "R9"}});
    // The one filled pair is XL and does not fit. Pair 2 has no size and is taken, and its
    // reference is empty as well: maker and title are stored with nothing between them.
    view->SetGoboFromLibraryUUID("U3", 5);
    EXPECT_EQ(stored("GoboLoad_Wh1_Pos5_Man || '/' || GoboLoad_Wh1_Pos5_ID || '/' || GoboLoad_Wh1_Pos5_Title"), "Rosco//Ring");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Load");

    // On wheel 2 the size "M size" also takes pair 2.
    view->tabpLoad()->setCurrentIndex(1);
    // Pair 2 is sized with a small m while wheel 2 says "M size", so the match does not depend on
    // letter case.
    view->SetGoboFromLibraryUUID("U1", 2);
    EXPECT_EQ(stored("GoboLoad_Wh2_Pos2_ID"), "R2");
}

TEST_F(WheelLoadView, TheWheelIsSetUpFromTheLibraryProfileWithEachPositionsPicture)
{
    // Three situations in one load: position 1 names a square gobo, position 2 one that is not
    // square, and position 3 a reference without a maker that the library does not hold.
    load("Spot A", "Spot A", [](CWheelLoad& l) {
        l.GoboLoad_Wh1_NumPositions = 8;
        l.SetGoboManufacturer("Rosco", 1, 1);
        l.SetGoboID("A1", 1, 1);
        l.SetGoboManufacturer("Rosco", 2, 1);
        l.SetGoboID("B1", 2, 1);
        l.SetGoboID("none", 3, 1);
    });
    gobo("SQ", "Rosco", "Square", {{"M", "A1"}, {"", "A2"}}, jpeg({40, 30}, Qt::red), true);
    gobo("OV", "Rosco", "Oval", {{"M", "B1"}}, jpeg({100, 80}, Qt::white), false);
    view->DisplayLoads();
    // Ticked before the load is chosen, so the very first drawing has to take the setting over.
    view->ckbxShowPositionNumbers()->setChecked(true);
    choose("Spot A (Spot A)");
    // A reference into the canvas, so the checks read what the renderer holds and not a copy.
    const WheelDescription& d = view->whcvWheel()->renderer.description;
    EXPECT_TRUE(view->whcvWheel()->isVisibleTo(view.get()));
    EXPECT_FALSE(view->progWheel()->isVisibleTo(view.get()));
    EXPECT_EQ(d.numberOfPositions, 8);
    // 450 and 3 are the Gobo_CentreToPositionPixels1 and Gobo_OpenPosition1 values given to "Spot
    // A" in SetUp.
    EXPECT_EQ(d.goboDistanceFromCentre, 450);
    EXPECT_EQ(d.openOrientation, 3);
    EXPECT_FALSE(d.isAnimationWheel);
    EXPECT_TRUE(d.showPositionNumbers);
    EXPECT_EQ(d.slots[0].picture.size(), QSize(40, 30));
    // Not square: the picture inside the oval inset by 5, black around it.
    const QImage& oval = d.slots[1].picture;
    ASSERT_EQ(oval.size(), QSize(100, 80));
    // The picture is all white, so a black corner can come only from the mask: (2, 2) lies outside
    // an oval that begins 5 pixels in. The centre at (50, 40) is tested with a margin because JPEG
    // does not keep colours exactly.
    EXPECT_EQ(QColor(oval.pixel(2, 2)), QColor(Qt::black));
    EXPECT_GT(qRed(oval.pixel(50, 40)), 200);
    // An unknown gobo leaves the slot without a picture and does not stop the rest of the wheel.
    EXPECT_TRUE(d.slots[2].picture.isNull());

    // A load whose profile the library does not have hides the drawing.
    load("Lost", "Nowhere", [](CWheelLoad& l) { l.GoboLoad_Wh1_NumPositions = 2; });
    view->DisplayLoads();
    choose("Lost (Nowhere)");
    EXPECT_FALSE(view->whcvWheel()->isVisibleTo(view.get()));
    EXPECT_FALSE(view->progWheel()->isVisibleTo(view.get()));
}

TEST_F(WheelLoadView, TheBusyWheelIsPaintedBeforeTheWheelIsWorkedOut)
{
    load("Spot A", "Spot A", [](CWheelLoad& l) { l.GoboLoad_Wh1_NumPositions = 8; });
    view->resize(1200, 800);
    view->show();
    // Paint events reach a widget only once its window is on screen, so the test cannot start
    // counting before that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    view->DisplayLoads();
    choose("Spot A (Spot A)");
    // Not const, because the test plants a marker value in it further down.
    WheelDescription& d = view->whcvWheel()->renderer.description;
    ASSERT_TRUE(view->whcvWheel()->isVisible());
    ASSERT_EQ(d.numberOfPositions, 8);

    // The position count each paint of the busy wheel finds on the canvas.
    struct PaintWatch : QObject {
        WheelDescription* description = nullptr;
        std::vector<int> seen;
        // Notes the count at the moment of a paint and then lets the event through, so the busy
        // wheel still paints itself.
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                seen.push_back(description->numberOfPositions);
            return QObject::eventFilter(watched, event);
        }
    } watch;
    watch.description = &d;
    view->progWheel()->installEventFilter(&watch);
    // No real wheel has -1 positions. A paint that finds -1 came before ShowWheel() worked the
    // description out; one that finds 8 came after.
    d.numberOfPositions = -1;
    view->ShowWheel();
    view->progWheel()->removeEventFilter(&watch);
    ASSERT_FALSE(watch.seen.empty());
    // The first paint is the one that counts: it has to happen while the old description is still
    // in place.
    EXPECT_EQ(watch.seen.front(), -1);
    EXPECT_EQ(d.numberOfPositions, 8);
    EXPECT_FALSE(view->progWheel()->isVisible());
}

TEST_F(WheelLoadView, ALibraryChangeShowsAtTheNextDrawing)
{
    // Position 2 names A2, which the library does not have yet; a gobo for it is added later.
    load("Spot A", "Spot A", [](CWheelLoad& l) {
        l.GoboLoad_Wh1_NumPositions = 8;
        l.SetGoboManufacturer("Rosco", 1, 1);
        l.SetGoboID("A1", 1, 1);
        l.SetGoboManufacturer("Rosco", 2, 1);
        l.SetGoboID("A2", 2, 1);
    });
    // Stored with time stamp 1000, so the update to 2000 below counts as newer.
    gobo("G1", "Rosco", "One", {{"", "A1"}}, jpeg({40, 30}, Qt::red));
    view->DisplayLoads();
    choose("Spot A (Spot A)");
    const WheelDescription& d = view->whcvWheel()->renderer.description;
    EXPECT_EQ(d.slots[0].picture.size(), QSize(40, 30));
    EXPECT_TRUE(d.slots[1].picture.isNull());
    // A new picture under a new time stamp, and a gobo for the empty position.
    exec(*library, "UPDATE GoboLib SET Image = ?1, TimeStamp = 2000 WHERE UUID = 'G1'", {jpeg({20, 10}, Qt::blue)});
    gobo("G2", "Rosco", "Two", {{"", "A2"}}, jpeg({16, 16}, Qt::green));
    // The stored load did not change, so redrawing alone has to bring in the replaced picture and
    // the new gobo.
    view->ShowWheel();
    EXPECT_EQ(d.slots[0].picture.size(), QSize(20, 10));
    EXPECT_EQ(d.slots[1].picture.size(), QSize(16, 16));
    // A picture already drawn once must not stay when its gobo leaves the library.
    exec(*library, "DELETE FROM GoboLib WHERE UUID = 'G2'");
    view->ShowWheel();
    EXPECT_TRUE(d.slots[1].picture.isNull());

    // Another program's changes, with no new time stamp: a size that no longer fits the
    // wheel's "size m" takes the picture away, a new picture shows at once.
    gobo("G3", "Rosco", "Three", {{"m", "A2"}}, jpeg({16, 16}, Qt::green));
    view->ShowWheel();
    ASSERT_EQ(d.slots[1].picture.size(), QSize(16, 16));
    // A second connection to the same file stands in for the other program, so the view's own
    // connection does not make these changes itself.
    auto other = SQLiteDatabase::create(library->DatabaseFile());
    ASSERT_TRUE(other->Connect());
    // XL does not fit "size m", so A2 no longer answers for position 2 although the gobo and its
    // picture are still there.
    exec(*other, "UPDATE GoboLib SET Size1 = 'XL' WHERE UUID = 'G3'");
    exec(*other, "UPDATE GoboLib SET Image = ?1 WHERE UUID = 'G1'", {jpeg({30, 12}, Qt::blue)});
    view->ShowWheel();
    EXPECT_TRUE(d.slots[1].picture.isNull());
    // The stamp of G1 is still 2000. The new size 30x12 shows that the drawing does not rely on
    // the stamp alone to notice a change.
    EXPECT_EQ(d.slots[0].picture.size(), QSize(30, 12));
}

TEST_F(WheelLoadView, TheDraggedOutPictureIsNamedAfterLoadKindAndWheelInsideThePrivateFolder)
{
    EXPECT_EQ(view->WriteWheelPictureFile(), ""); // no load shown
    load("Spot A", "Spot A", [](CWheelLoad& l) { l.ColourLoad_Wh1_NumPositions = 4; });
    // Taken literally, this name would lead out of the folder; the file is still expected directly
    // inside it.
    load("../x", "Spot A", [](CWheelLoad& l) { l.GoboLoad_Wh1_NumPositions = 8; });
    view->DisplayLoads();
    choose("Spot A (Spot A)", "Colour");
    // Tab index 1 gives the 2 in the file name. The wheel has no positions in this load, and a
    // picture is written all the same.
    view->tabpLoad()->setCurrentIndex(1);
    const QString path = view->WriteWheelPictureFile();
    EXPECT_EQ(QFileInfo(path).fileName(), "Spot A- Colour Wheel 2.jpg");
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(DragData::PrivateTempFolder()).absoluteFilePath());
    EXPECT_EQ(QImageReader(path).size(), QSize(1500, 1500));
    // With the last argument true the kind text becomes "Animation Wheel" and the number follows
    // without a space, unlike "Colour Wheel 2".
    EXPECT_EQ(WheelCanvas::WheelFileName("Spot A", 3, 1, true), "Spot A- Animation Wheel1.jpg");
    choose("../x (Spot A)");
    const QString cleaned = view->WriteWheelPictureFile();
    ASSERT_FALSE(cleaned.isEmpty());
    EXPECT_EQ(QFileInfo(cleaned).absolutePath(), QFileInfo(DragData::PrivateTempFolder()).absoluteFilePath());
    // The private folder outlives this test, so both files are removed by hand.
    QFile::remove(path);
    QFile::remove(cleaned);
}

TEST_F(WheelLoadView, DeleteAsksThenRemovesTheSelectedLoadAndUndoBringsItBack)
{
    const QString uuid = spot();
    view->DisplayLoads();
    // Without a selected load the action has to end before it asks anything.
    view->UserActionDispatch("Delete Load"); // nothing selected
    EXPECT_TRUE(prompts.shown().isEmpty());
    choose("Spot A (Spot A)");
    // The answer is set before the action runs, because the question is asked and answered within
    // that one call.
    prompts.answerDialog(Prompts::Button::Cancel);
    // In small letters on purpose: action names are matched without regard to case.
    view->UserActionDispatch("delete load");
    const Prompts::Dialog asked = prompts.lastDialog();
    EXPECT_EQ(asked.message, "Are you sure you want to Delete wheel load :\nSpot A ?");
    EXPECT_EQ(asked.actionCaption, "Delete");
    EXPECT_TRUE(asked.cancelVisible);
    EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
    // Cancel leaves the stored row and also the selection, so the second try needs no new
    // choose().
    EXPECT_EQ(stored("UUID"), uuid);
    EXPECT_NE(view->currentLoad(), nullptr);

    prompts.answerDialog(Prompts::Button::Action);
    view->UserActionDispatch("Delete Load");
    EXPECT_EQ(stored("UUID"), "<none>");
    EXPECT_EQ(view->currentLoad(), nullptr);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Delete Load");
    CommandHistory::UndoCommand();
    // The row comes back under its old UUID and with its positions, not as a new load of the same
    // name.
    EXPECT_EQ(stored("UUID || GoboLoad_Wh1_Pos5_Title"), uuid + "Title 5");
    EXPECT_EQ(view->loadArray().size(), 1u);
}

TEST_F(WheelLoadView, RenameStoresANewNameButAChangeOfLetterCaseOnlyIsNone)
{
    spot();
    view->DisplayLoads();
    choose("Spot A (Spot A)");
    auto rename = [this](const QString& name) {
        // The dialog is modal and blocks the action that opens it, so the typing is queued
        // beforehand and runs inside the dialog's own event loop.
        QTimer::singleShot(0, [name] {
            dlogRenameLoad* d = dlogRenameLoad::ImplicitInstance();
            d->editName->setText(name);
            d->pushOK->click();
        });
        view->UserActionDispatch("Rename Load");
        // Lets a closed dialog that waits for deletion go, so the next rename starts with a dialog
        // of its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    rename("SPOT A"); // letter case only: no step
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(stored("WheelLoad_Name"), "Spot A");
    rename("Spot B");
    // Read without a name in the query, since stored() looks for "Spot A", which no longer exists
    // at this point.
    EXPECT_EQ(value(*show.db, "SELECT WheelLoad_Name FROM WheelLoad"), "Spot B");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Rename Load");
    choose("Spot B (Spot A)");
    rename("Spot B"); // unchanged: no step
    // A single undo has to empty the history; a step recorded for the unchanged name would be left
    // behind.
    CommandHistory::UndoCommand();
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(stored("WheelLoad_Name"), "Spot A");
}

// A position edit or a rename the show refuses, by a trigger or by another
// program's read of the file: the refusal is told, the view shows what the show
// holds, and the next ordinary edit stores itself alone, not the refused one.
TEST_F(WheelLoadView, AStepTheShowRefusesLeavesTheViewAsStoredAndTheNextEditStoresOnlyItself)
{
    struct Case {
        const char* what;
        bool heldRead; // else a trigger refuses the update
    };
    const Case cases[] = {{"trigger", false}, {"held read", true}};
    // The refused rename leaves its dialog open; Cancel then gives it up.
    auto rename = [this](const QString& name) {
        // Queued before the action for the same reason as any modal dialog here. After the refused
        // OK the dialog has to be visible still, and Cancel then ends it, otherwise the action
        // would not return.
        QTimer::singleShot(0, [name] {
            dlogRenameLoad* d = dlogRenameLoad::ImplicitInstance();
            d->editName->setText(name);
            d->pushOK->click();
            EXPECT_TRUE(d->isVisible());
            d->pushCancel->click();
        });
        view->UserActionDispatch("Rename Load");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    auto names = [this] {
        QStringList out;
        for (const auto& l : view->loadArray())
            out << l->WheelLoad_Name;
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases start from an empty table and an empty history, since a step kept from the
        // first case would refer to a row that is gone.
        exec(*show.db, "DELETE FROM WheelLoad");
        CommandHistory::ClearCommandHistory();
        spot();
        view->DisplayLoads();
        choose("Spot A (Spot A)");
        // Runs one step while the show refuses writes and then checks that exactly one error was
        // told. The obstacle is gone before the checks, so they read an ordinary database.
        const auto refused = [&](const std::function<void()>& step) {
            shownErrors.clear();
            {
                // Lives in the inner block so that the read ends at its closing brace. It is
                // created in one of the two cases only, hence the pointer.
                std::unique_ptr<HeldRead> read;
                if (c.heldRead)
                    read = std::make_unique<HeldRead>(*show.db);
                else
                    exec(*show.db, "CREATE TRIGGER refuse BEFORE UPDATE ON WheelLoad BEGIN SELECT RAISE(ABORT, 'refused'); END");
                step();
                if (!c.heldRead)
                    exec(*show.db, "DROP TRIGGER refuse");
            }
            // Two texts would mean the refusal was told twice, none that it was swallowed.
            ASSERT_EQ(shownErrors.size(), 1);
            EXPECT_TRUE(shownErrors[0].contains(c.heldRead ? "database is locked" : "refused")) << shownErrors[0].toStdString();
        };

        refused([&] {
            view->listWheel1()->Cell(0, 3, "Refused");
            view->SaveWheelList();
        });
        EXPECT_EQ(stored("GoboLoad_Wh1_Pos1_Title"), "Title 1");
        EXPECT_EQ(view->listWheel1()->Cell(0, 3), "Title 1");
        // Database, list and the load in memory are compared one by one. If the refused title
        // stayed in memory, the next save of this load would store it unnoticed.
        EXPECT_EQ(view->currentLoad()->SlotText(CWheelLoad::Kind::Gobo, 1, 1, CWheelLoad::Item::Title), "Title 1");
        view->listWheel1()->Cell(1, 3, "Next");
        view->SaveWheelList();
        // Position 2 has the new title and position 1 its old one, so the accepted save carried
        // nothing over from the refused one.
        EXPECT_EQ(stored("GoboLoad_Wh1_Pos1_Title || '|' || GoboLoad_Wh1_Pos2_Title"), "Title 1|Next");

        // The same check for the name: the view's own loads must not keep "Renamed" once the show
        // has turned it down.
        refused([&] { rename("Renamed"); });
        EXPECT_EQ(value(*show.db, "SELECT WheelLoad_Name FROM WheelLoad"), "Spot A");
        EXPECT_EQ(names(), QStringList{"Spot A"});
        choose("Spot A (Spot A)");
        view->listWheel1()->Cell(2, 3, "Third");
        view->SaveWheelList();
        // Name and title are read from one row: an ordinary edit writes the load, and a leftover
        // "Renamed" would have gone in with it.
        EXPECT_EQ(value(*show.db, "SELECT WheelLoad_Name || '|' || GoboLoad_Wh1_Pos3_Title FROM WheelLoad"), "Spot A|Third");
    }
}

// A rename or a copy the show refuses, by a trigger or by another program's
// read of the file: the refusal is told, the dialog stays open with what was
// entered while the view shows what the show holds, and OK once the show is
// free stores it once, as one step that Undo and Redo take back and forth.
TEST_F(WheelLoadView, ARenameOrCopyTheShowRefusesKeepsItsDialogOpenAndOKOnceFreeStoresItOnce)
{
    // One way to the dialog per entry, with what it writes and what the show should hold after the
    // second OK.
    struct Road {
        const char* what;
        const char* action;    // the view's action that opens the dialog
        const char* refusedOp; // the write a trigger refuses
        bool otherType;        // the copy is made for another fixture type
        const char* stored;    // the loads once OK went in, "name/fixture type"
    };
    // A rename changes a row and is stopped by a trigger on UPDATE; a copy adds one and needs a
    // trigger on INSERT. With both kinds of refusal this makes six runs.
    const Road roads[] = {
        {"rename", "Rename Load", "UPDATE", false, "Renamed/Spot A"},
        {"copy", "Copy Load", "INSERT", false, "Copied/Spot A|Spot A/Spot A"},
        {"copy for another fixture type", "Copy Load", "INSERT", true, "Copied/Spot B|Spot A/Spot A"},
    };
    // The loads are sorted by their text in the inner query, to give one comparable string such as
    // "Copied/Spot B|Spot A/Spot A".
    auto stored = [this] {
        return value(*show.db, "SELECT group_concat(l, '|') FROM (SELECT WheelLoad_Name || '/' || WheelLoad_ProfileName AS l "
                               "FROM WheelLoad ORDER BY l)");
    };
    // The same form built from the view's loads, sorted and joined alike, so view and show can be
    // compared directly.
    auto shown = [this] {
        QStringList out;
        for (const auto& l : view->loadArray())
            out << l->WheelLoad_Name + "/" + l->WheelLoad_ProfileName;
        out.sort();
        return out.join('|');
    };
    for (const Road& road : roads)
        for (const bool heldRead : {false, true}) {
            SCOPED_TRACE(std::string(road.what) + (heldRead ? ", held read" : ", trigger"));
            exec(*show.db, "DELETE FROM WheelLoad");
            CommandHistory::ClearCommandHistory();
            spot();
            view->DisplayLoads();
            choose("Spot A (Spot A)");
            shownErrors.clear();
            const QString before = stored();
            const QString typed = QString(road.action) == "Rename Load" ? "Renamed" : "Copied";
            // Declared outside the timer's lambda because it has to hold from before the dialog
            // opens until the lambda releases it between the two clicks on OK.
            std::unique_ptr<HeldRead> read;
            if (heldRead)
                read = std::make_unique<HeldRead>(*show.db);
            else
                exec(*show.db, QString("CREATE TRIGGER refuse BEFORE %1 ON WheelLoad BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                   .arg(road.refusedOp));
            // Filled while the dialog is open and checked after it has closed, so a failed check
            // cannot leave the dialog standing.
            bool openAfterRefusal = false;
            QString keptName, keptType, storedMeanwhile, shownMeanwhile;
            // Capturing by reference works because the action below does not return before the
            // dialog is closed, so these variables are still alive.
            QTimer::singleShot(0, [&] {
                // Rename and copy use different dialog classes, so the controls are found by their
                // object names in whatever dialog is on top.
                auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                ASSERT_TRUE(d);
                auto* name = d->findChild<QLineEdit*>("editName");
                auto* ok = d->findChild<QPushButton*>("pushOK");
                name->setText(typed);
                // Null in a dialog without a fixture type box, which is why it is tested before
                // its text is read further down.
                auto* type = d->findChild<QComboBox*>("popmFixtureType");
                // The order counts: the change is switched on first, then the maker is picked, and
                // only then is "Spot B" looked up in the type box.
                if (road.otherType) {
                    d->findChild<QCheckBox*>("ckbxChangeFixtureType")->setChecked(true);
                    auto* maker = d->findChild<QComboBox*>("popmManufacturer");
                    maker->setCurrentIndex(maker->findText("Acme"));
                    type->setCurrentIndex(type->findText("Spot B"));
                }
                ok->click();
                openAfterRefusal = d->isVisible();
                keptName = name->text();
                keptType = type ? type->currentText() : QString();
                // Taken between the two clicks, where neither the show nor the view may hold the
                // new name.
                storedMeanwhile = stored();
                shownMeanwhile = shown();
                // The show is freed while the dialog stays open, so the second OK works with what
                // was entered before.
                if (heldRead)
                    read.reset();
                else
                    exec(*show.db, "DROP TRIGGER refuse");
                ok->click();
                // Should the second OK fail too, the dialog is closed by force, since the action
                // would otherwise wait for it without end. The checks below then report the
                // failure.
                if (d->isVisible())
                    d->reject();
            });
            view->UserActionDispatch(road.action);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(openAfterRefusal);
            EXPECT_EQ(keptName, typed);
            EXPECT_EQ(keptType, road.otherType ? "Spot B" : "");
            EXPECT_EQ(storedMeanwhile, before);
            EXPECT_EQ(shownMeanwhile, before);
            // One error from the first OK; the second must add none.
            ASSERT_EQ(shownErrors.size(), 1);
            EXPECT_TRUE(shownErrors[0].contains(heldRead ? "database is locked" : "refused")) << shownErrors[0].toStdString();

            EXPECT_EQ(stored(), road.stored);
            EXPECT_EQ(shown(), road.stored);
            EXPECT_EQ(CommandHistory::UndoMenuText(), QString("Undo ") + (typed == "Renamed" ? "Rename Load" : "Copy Load"));
            // Undo, redo and undo again must swing between exactly two states. After the first
            // undo the history has to be empty, so the refused try cannot have recorded a step of
            // its own.
            CommandHistory::UndoCommand();
            EXPECT_EQ(stored(), before);
            EXPECT_FALSE(CommandHistory::CanUndo()) << "the refused try left a step behind";
            CommandHistory::RedoCommand();
            EXPECT_EQ(stored(), road.stored);
            CommandHistory::UndoCommand();
            EXPECT_EQ(stored(), before);
            EXPECT_EQ(shownErrors.size(), 1);
        }
}

TEST_F(WheelLoadView, CopyOpensTheNamingDialogOnTheLoadOfTheSelectedHeading)
{
    spot();
    view->DisplayLoads();
    // No answer is queued for this call, so a dialog opened here would block the test.
    view->UserActionDispatch("Copy Load"); // nothing selected: no dialog
    choose("Spot A (Spot A)");
    QString offered;
    QTimer::singleShot(0, [&offered] {
        // The cast also proves that the copy action opens the naming dialog and not some other
        // one.
        auto* d = qobject_cast<dlogNameCopyLoad*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        offered = d->editName->text();
        d->editName->setText("Spot copy");
        d->pushOK->click();
    });
    view->UserActionDispatch("Copy Load");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(offered, "Spot A");
    // The last position is read to show that the copy took the gobos along and not just the name
    // and profile.
    EXPECT_EQ(value(*show.db, "SELECT GoboLoad_Wh1_Pos8_ID FROM WheelLoad WHERE WheelLoad_Name = 'Spot copy'"), "G8");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Copy Load");
}

TEST_F(WheelLoadView, RefreshStringsReloadOnlyWhatIsShown)
{
    spot();
    view->DisplayLoads();
    // With no load selected the refresh has nothing to read and must leave the list empty.
    view->UserActionDispatch("Command Display Wheel List"); // no load: nothing to fill
    EXPECT_EQ(view->listWheel1()->ListCount(), 0);
    choose("Spot A (Spot A)");
    // Changed behind the view's back, so only a fresh read can bring the new title into the list.
    exec(*show.db, "UPDATE WheelLoad SET GoboLoad_Wh1_Pos1_Title = 'Changed'");
    view->UserActionDispatch("command display wheel list");
    EXPECT_EQ(view->listWheel1()->Cell(0, 3), "Changed");
    load("Another", "Spot A", [](CWheelLoad&) {});
    view->UserActionDispatch("Command Display Load List");
    EXPECT_EQ(view->loadArray().size(), 2u);
    // Rebuilding the load list gives up the selection, whereas refreshing the wheel list above
    // kept it.
    EXPECT_EQ(view->currentLoad(), nullptr);
}

TEST_F(WheelLoadView, TheWheelColumnAndThePositionListsSitWhereTheyAreLaidOut)
{
    view->show();
    // The controls sit inside nested containers, so their own geometry would be relative to those;
    // mapping to the view makes the numbers comparable.
    auto inView = [this](QWidget* w) { return QRect(w->mapTo(view.get(), QPoint(0, 0)), w->size()); };
    EXPECT_EQ(inView(view->ckbxShowPositionNumbers()), QRect(479, 47, 399, 20));
    EXPECT_EQ(inView(view->whcvWheel()), QRect(479, 85, 400, 400));
    EXPECT_EQ(inView(view->textViewNote()), QRect(479, 492, 400, 20));
    // The three lists sit on different tabs, so each tab is brought to the front before its list
    // is measured. All three must cover the same rectangle.
    for (int w = 1; w <= 3; ++w) {
        view->tabpLoad()->setCurrentIndex(w - 1);
        WheelPositionList* list = view->listWheel(w);
        EXPECT_EQ(inView(list), QRect(40, 374, 373, 323)) << w;
        EXPECT_TRUE(list->HasBorder()) << w;
        EXPECT_TRUE(list->ColumnsResizable()) << w;
    }
    // No wheel shown: the canvas is hidden but the check box and the note keep their places.
    EXPECT_FALSE(view->whcvWheel()->isVisible());
    EXPECT_EQ(inView(view->textViewNote()), QRect(479, 492, 400, 20));
    // A wider wheel column stretches what is anchored at both sides.
    view->gboxWheel()->resize(515, 503);
    // The column runs from 471 to 885 and is thus 415 wide. At 515 it gains 100 pixels, which the
    // canvas and the note take up in width, from 400 to 500; their places and the canvas height
    // stay.
    EXPECT_EQ(inView(view->whcvWheel()), QRect(479, 85, 500, 400));
    EXPECT_EQ(inView(view->textViewNote()), QRect(479, 492, 500, 20));
    view->tabpLoad()->resize(413, 445);
    // The panel's extra height goes to the list, from 323 to 373, while its width stays at 373.
    EXPECT_EQ(inView(view->listWheel(3)), QRect(40, 374, 373, 373));
}

TEST_F(WheelLoadView, TheTabPanelAndTheGoboLibraryFollowTheViewsSize)
{
    view->show();
    const QRect tabs = view->tabpLoad()->geometry();
    const QRect library = view->viewGoboLibrary()->geometry();
    const QRect wheel = view->gboxWheel()->geometry();
    // The designed size is 1392 by 733, so this adds 100 in width and 50 in height. The tab panel
    // takes just the height, the library both, and the wheel column neither.
    view->resize(1492, 783);
    EXPECT_EQ(view->tabpLoad()->geometry(), tabs.adjusted(0, 0, 0, 50));
    EXPECT_EQ(view->viewGoboLibrary()->geometry(), library.adjusted(0, 0, 100, 50));
    EXPECT_EQ(view->gboxWheel()->geometry(), wheel);
    // Passing through a size too small for them leaves nothing behind.
    view->resize(200, 100);
    // The height stops at 0 instead of turning negative. Coming back to the designed size has to
    // restore the exact places, so the clamped values may not serve as the base of the next
    // resize.
    EXPECT_EQ(view->tabpLoad()->height(), 0);
    view->resize(1392, 733);
    EXPECT_EQ(view->tabpLoad()->geometry(), tabs);
    EXPECT_EQ(view->viewGoboLibrary()->geometry(), library);
}

TEST_F(WheelLoadView, ANarrowViewKeepsTheWholeGoboLibraryInsideWithItsCaptionsWhole)
{
    view->show();
    cntGoboLibrary* library = view->viewGoboLibrary();
    WindowSplitter* left = view->spltHorizontal1();
    WindowSplitter* bar = view->spltHorizontal2();
    const QRect designed = library->geometry();
    const QRect wheel = view->gboxWheel()->geometry();
    // The bar before the library moves left first, the wheel column giving way down to its
    // room of 400; then both bars, the left column giving way down to its room of 300. The
    // page of the narrowest main window (801) cannot hold all three whole. The library
    // stands 19 pixels after the bar's left edge.
    const int least = library->minimumWidth();
    // Wide enough to push the bars at 1100, narrow enough to stand whole at 992.
    ASSERT_GT(least, 1100 - 19 - 890);
    // 714 is the leftmost place of the library's bar: 300 for the left column, 14 for its bar and
    // 400 for the wheel column. The two checks keep the least width between 192 and 259, so the
    // expected places below hold.
    ASSERT_LE(least, 992 - 19 - 714);
    // at1 and at2 are the left edges of the two bars. With a least width of 230, a view of 1100
    // puts the second at 1100 - 230 - 19 = 851 and the first 414 before it, at 437. At 1200 there
    // are 291 pixels after the bar, so nothing is pushed.
    const struct {
        int width;
        int at1, at2;
        bool whole;
    } cases[] = {
        {1200, 445, 890, true},
        {1100, 1100 - least - 19 - 414, 1100 - least - 19, true},
        {992, 992 - least - 19 - 414, 992 - least - 19, true},
        {801, 300, 714, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        view->resize(c.width, 600);
        QCoreApplication::processEvents();
        EXPECT_EQ(left->x(), c.at1);
        EXPECT_EQ(bar->x(), c.at2);
        EXPECT_GE(bar->x() - (left->x() + 14), 400);
        // The right edge of a QRect is its last pixel, hence the width less one. At 801 the
        // library keeps its least width and runs past the view's edge.
        EXPECT_EQ(library->geometry().right() == c.width - 1, c.whole);
        EXPECT_GE(library->width(), library->minimumWidth());
        // The columns still follow the bars.
        EXPECT_EQ(view->gboxWheel()->geometry().left(), left->x() + 14 + 12);
        EXPECT_EQ(view->gboxWheel()->geometry().right(), bar->x() - 5);
        EXPECT_EQ(library->x(), bar->x() + 14 + 5);
        // The places stored are the ones the user gave the bars.
        EXPECT_EQ(view->spltHorizontal1Position(), 445);
        // Shown and stored places differ here on purpose: a push by a narrow view must not
        // overwrite what the user chose.
        EXPECT_EQ(view->spltHorizontal2Position(), 890);
        for (const char* name : {"StaticText1", "StaticText12", "StaticText11"}) {
            const auto* label = library->findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_TRUE(label) << name;
            // Compares the drawn width of the text with the room inside the label, which catches a
            // caption cut off by the narrow library.
            EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
                << name << " " << label->text().toStdString();
        }
    }
    // Wide again, the bars return to 445 and 890, which works because those places were kept while
    // the bars were pushed.
    view->resize(1392, 733);
    EXPECT_EQ(left->x(), 445);
    EXPECT_EQ(bar->x(), 890);
    EXPECT_EQ(library->geometry(), designed);
    EXPECT_EQ(view->gboxWheel()->geometry(), wheel);
}

TEST_F(WheelLoadView, BarsDraggedInANarrowViewStayWhereTheyWerePut)
{
    view->show();
    view->resize(992, 600);
    WindowSplitter* left = view->spltHorizontal1();
    WindowSplitter* bar = view->spltHorizontal2();
    // The pushed places depend on the library's least width, so they are read from the view and
    // not written as numbers.
    const int pushed1 = left->x(), pushed2 = bar->x();
    // Grips the bar at x 7, the middle of its 14 pixels, and moves by the given distance in one
    // step.
    auto drag = [](WindowSplitter* splitter, int by) {
        QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(7, 100));
        QTest::mouseMove(splitter, QPoint(7 + by, 100));
        QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(7 + by, 100));
    };
    // The wheel column is at its room already: the library's bar goes left only as far as
    // the left column's bar went.
    drag(bar, -50);
    EXPECT_EQ(bar->x(), pushed2);
    drag(left, -20);
    // With the left bar 20 further left, the wheel column has 20 pixels to spare. The drag asks
    // for 50 and gets 20.
    drag(bar, -50);
    EXPECT_EQ(left->x(), pushed1 - 20);
    EXPECT_EQ(bar->x(), pushed2 - 20);
    // A drag, unlike a push, does change the stored places, and it stores where the bars really
    // stand.
    EXPECT_EQ(view->spltHorizontal1Position(), pushed1 - 20);
    EXPECT_EQ(view->spltHorizontal2Position(), pushed2 - 20);
    // With room for the old places again, the bars must stay where the drags put them and not go
    // back to 445 and 890.
    view->resize(1392, 733);
    EXPECT_EQ(left->x(), pushed1 - 20);
    EXPECT_EQ(bar->x(), pushed2 - 20);
    EXPECT_EQ(view->viewGoboLibrary()->geometry().right(), 1391);
}

// The splitter places the preferences give, and the rooms the bars keep.
struct SplitterPlaces : WheelLoadView {
    // Read when the fixture is constructed, before a test writes its own values, so that TearDown
    // can put the preferences back for the tests that follow.
    int saved[3] = {int(modPreferences::pLoadspltVertical1), int(modPreferences::pLoadspltHorizontal1),
                    int(modPreferences::pLoadspltHorizontal2)};
    void TearDown() override
    {
        modPreferences::pLoadspltVertical1 = saved[0];
        modPreferences::pLoadspltHorizontal1 = saved[1];
        modPreferences::pLoadspltHorizontal2 = saved[2];
        WheelLoadView::TearDown();
    }
    // Stores three places, builds a new view on a page of that width and returns the places it
    // took, as "vertical/horizontal1/horizontal2". The preferences have to be set before
    // InitView().
    QString placesOnAPage(int pageWidth, int vertical, int horizontal1, int horizontal2)
    {
        modPreferences::pLoadspltVertical1 = vertical;
        modPreferences::pLoadspltHorizontal1 = horizontal1;
        modPreferences::pLoadspltHorizontal2 = horizontal2;
        // Declared before the view on purpose: the view is destroyed first and leaves its parent,
        // so the page does not try to delete a child that lives on the stack.
        QWidget page;
        page.resize(pageWidth, 700);
        cntWheelLoad v(&page);
        v.InitView();
        return QString("%1/%2/%3")
            .arg(v.spltVertical1Position())
            .arg(v.spltHorizontal1Position())
            .arg(v.spltHorizontal2Position());
    }
};

TEST_F(SplitterPlaces, StoredPlacesAndFallbacks)
{
    // Zero stands for no stored place. The fallbacks depend on the page: 300 and 700 at a width of
    // 900, 445 and 890 at 1200.
    EXPECT_EQ(placesOnAPage(900, 0, 0, 0), "100/300/700");
    EXPECT_EQ(placesOnAPage(1200, 0, 0, 0), "100/445/890");
    EXPECT_EQ(placesOnAPage(900, 10, 500, 950), "100/500/950");
    // Together with the line before it this marks the limit for the vertical place: 10 is replaced
    // by 100, 11 is kept.
    EXPECT_EQ(placesOnAPage(900, 11, 500, 950), "11/500/950");
    // Places stored while the bars could cross, or squeeze the wheel column between them.
    EXPECT_EQ(placesOnAPage(900, 10, 994, 890), "100/476/890");
    // The second bar at 470 would leave the first at 470 - 414 = 56, below its least place of 300.
    // The first goes to 300 and the second to 300 + 14 + 400 = 714.
    EXPECT_EQ(placesOnAPage(900, 10, 460, 470), "100/300/714");
    EXPECT_EQ(placesOnAPage(1200, 10, 0, 300), "100/300/714");
    EXPECT_EQ(placesOnAPage(900, 10, 2000, 0), "100/300/714");
    // A place stored in a wider window stays the user's; the page shows the library whole.
    EXPECT_EQ(placesOnAPage(1200, 10, 100, 5000), "100/300/5000");
}

TEST_F(SplitterPlaces, DraggedColumnBarsNeverCrossAndKeepTheWheelColumn)
{
    cntWheelLoad& v = *view;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    // The limits written out: the first bar stops at 476 or 300, the second at 859 or 1078. A bar
    // is stopped by its neighbour's room and does not push the neighbour along.
    const struct {
        const char* bar;
        int drag;
        int at1, at2;
    } cases[] = {
        {"spltHorizontal1", 1000, 890 - 14 - 400, 890},
        {"spltHorizontal1", -1000, 300, 890},
        {"spltHorizontal2", -1000, 445, 445 + 14 + 400},
        {"spltHorizontal2", 1000, 445, 1392 - 300 - 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bar << " by " << c.drag);
        // Every case starts from the same places, so the bar that is not dragged has a known
        // position.
        v.SetSplitterPositions(100, 445, 890);
        auto* bar = v.findChild<WindowSplitter*>(QString::fromLatin1(c.bar));
        ASSERT_TRUE(bar);
        const QPoint grip(7, 100);
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        // Half the distance already lies past the limit in each case, so the second move tries to
        // pull a bar that has been stopped.
        QTest::mouseMove(bar, grip + QPoint(c.drag / 2, 0));
        QTest::mouseMove(bar, grip + QPoint(c.drag, 0));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(c.drag, 0));
        EXPECT_EQ(v.spltHorizontal1Position(), c.at1);
        EXPECT_EQ(v.spltHorizontal2Position(), c.at2);
        // The wheel column between the bars and the library after them follow.
        EXPECT_GE(v.spltHorizontal2()->x() - (v.spltHorizontal1()->x() + 14), 400);
        EXPECT_EQ(v.gboxWheel()->geometry().left(), c.at1 + 14 + 12);
        EXPECT_EQ(v.gboxWheel()->geometry().right(), c.at2 - 5);
        EXPECT_EQ(v.viewGoboLibrary()->x(), c.at2 + 14 + 5);
        // The 300 kept free after the second bar is the library's room, the counterpart of the 300
        // kept for the left column.
        EXPECT_GE(v.width() - (v.spltHorizontal2()->x() + 14), 300);
    }
}

TEST_F(SplitterPlaces, BarsKeepTheirRoomsAndThePlacesAreWhatIsStored)
{
    cntWheelLoad& v = *view;
    EXPECT_TRUE(CaptionsFit(&v));
    // Far more than the bar can go, so it ends at its limit: from 445 it stops at 300.
    v.spltHorizontal1()->MoveBy(-1000);
    EXPECT_EQ(v.spltHorizontal1Position(), 300);
    v.spltHorizontal2()->MoveBy(-1000);
    // This limit follows from the step before: with the first bar at 300, the second can come as
    // far as 714. With the first still at 445 it would stop at 859.
    EXPECT_EQ(v.spltHorizontal2Position(), 300 + 14 + 400);
    v.spltHorizontal2()->MoveBy(2000);
    EXPECT_EQ(v.spltHorizontal2Position(), v.width() - 300 - 14);
    // The controls follow the bars.
    EXPECT_EQ(v.gboxWheel()->geometry().left(), 300 + 14 + 12);
    EXPECT_EQ(v.viewGoboLibrary()->geometry().left(), v.spltHorizontal2Position() + 14 + 5);
    // 900 - 460 - 14 leaves 426 for the wheel column, more than the 400 it needs, so the three
    // places are taken exactly as given.
    v.SetSplitterPositions(200, 460, 900);
    EXPECT_EQ(
        QString("%1/%2/%3").arg(v.spltVertical1Position()).arg(v.spltHorizontal1Position()).arg(v.spltHorizontal2Position()),
        "200/460/900");
    // The vertical place governs the tab panel, which begins 8 pixels below it.
    EXPECT_EQ(v.tabpLoad()->geometry().top(), 200 + 8);
}

} // namespace
