/*
 * Drives the profile editor, its wheel load list and editor, the naming dialog and the wheel
 * layout dialog through their real widgets, and checks what a save leaves in the database. A test
 * usually stores its rows, calls open(), arms a callback with whenOpen() and then triggers the
 * modal window, so the callback works inside that window and has to close it before the test goes
 * on. Edits reach the editor when a window is done and the tables when save() runs, after which
 * rows() reads them back with plain SQL. The command history and the profile cache are reached
 * through static calls and outlive a test, so the fixture clears them.
 */
#include "commands/CommandHistory.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/text/FwText.h"
#include "platform/widgets/ImageWell.h"
#include "profiles/editor/dlogRenameDefaultLoad.h"
#include "profiles/editor/dlogWheelLayout.h"
#include "profiles/editor/windDefaultWheelLoad.h"
#include "profiles/editor/windProfileEdit.h"
#include "profiles/editor/windProfileWheelLoad.h"
#include "records/profiles/ProfileCacheTools.h"
#include "support/CaptionFit.h"
#include "support/ListCells.h"
#include "support/ProfileLibraryFixture.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <functional>

namespace {

// Gives the bytes of a picture file in the named format, filled with one colour. The image keeps
// an alpha channel, so a half-transparent colour survives in a PNG; a JPEG has no alpha to keep.
// The buffer writes straight into the returned array.
QByteArray encoded(int width, int height, const char* format, QColor colour = Qt::darkCyan)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The profile editor on a stored profile "Spot 700" of a temporary library,
// with the default loads "Main" and "Alt"; "Alt" is its stored default. Gobo
// wheels 1 and 2, colour wheel 1 and effect wheel 1 are ticked.
class WheelLoadEditorsTest : public ProfileLibraryFixture {
protected:
    // The base fixture comes first because the helpers here write through its database. Main is
    // stored before Alt, and that is the order the list window and the popups show, while loads()
    // sorts by name and gives Alt first. profileExtras() is virtual and may be called here, since
    // the test object is complete by the time SetUp runs, which it would not be in the
    // constructor.
    void SetUp() override
    {
        ProfileLibraryFixture::SetUp();
        scoped = std::make_unique<ScopedPrompts>(prompts);
        // The history is static, so steps left by a test that ran earlier in this process would
        // otherwise still be in it.
        CommandHistory::ClearCommandHistory();
        storeProfile(profileExtras());
        addLoad(QStringLiteral("Main"), {{1, "Acme", "G-101", "Star"}, {2, "Acme", "G-102", "Moon"}});
        addLoad(QStringLiteral("Alt"), {{1, "Rosco", "R-7", "Dots"}});
    }
    void TearDown() override
    {
        // The window goes before the history, the cache and the database it was opened on. A test
        // that never called open() has a null pointer here, and deleting null does nothing.
        delete editor.data();
        CommandHistory::ClearCommandHistory();
        ProfileCacheTools::ClearProfileCache();
        scoped.reset();
        ProfileLibraryFixture::TearDown();
    }

    // Further profile columns for a derived fixture, as pairs of column name and value. They have
    // to come from an override and not from the test body, because SetUp has saved the profile
    // before the body starts.
    virtual QList<std::pair<QString, QVariant>> profileExtras() const { return {}; }
    // Stores the one profile of these tests. The position counts differ from wheel to wheel (gobo
    // 12 and 8, colour 10, effect 5), so the number of rows in the load editor tells which wheel
    // it shows. The default load is kept by name, which is why renaming or deleting Alt later
    // leaves the profile without it.
    void storeProfile(const QList<std::pair<QString, QVariant>>& extra)
    {
        CFixtureProfile profile(db, QStringLiteral("FixtureProfiles"));
        profile.Name = QStringLiteral("Spot 700");
        profile.Manufacturer = QStringLiteral("Acme");
        profile.Type = QStringLiteral("Conventional");
        profile.Control_AddressSelectionType = QStringLiteral("Menu");
        profile.Control_DIP_NumberOfSwitches = 9;
        profile.Control_DIP_NumberOfAddressSwitches = 9;
        profile.Wheel_DefaultLoad = QStringLiteral("Alt");
        QList<std::pair<QString, QVariant>> values{{"Gobo_HasWheel1", true},   {"Gobo_PositionsWheel1", 12},
                                                   {"Gobo_HasWheel2", true},   {"Gobo_PositionsWheel2", 8},
                                                   {"Colour_HasWheel1", true}, {"Colour_PositionsWheel1", 10},
                                                   {"Effect_HasWheel1", true}, {"Effect_PositionsWheel1", 5}};
        // The extras are set after the common values, so a column named in both ends up with the
        // extra's value.
        values << extra;
        for (const auto& [field, value] : values)
            ASSERT_TRUE(profile.SetFieldValue(field, value)) << field.toStdString();
        profile.Save();
        ASSERT_FALSE(profile.Error()) << profile.ErrorMessage().toStdString();
    }
    // One filled position of gobo wheel 1. Positions count from 1 as the columns do: {2, "Acme",
    // "G-102", "Moon"} lands in GoboLoad_Wh1_Pos2_Man, _ID and _Title, and shows in list row 1.
    struct Slot {
        int position;
        const char* man;
        const char* id;
        const char* title;
    };
    // Stores a default load that belongs to the profile by the profile's name. Only gobo wheel 1
    // gets entries; the other wheels and the positions not listed stay as a new record has them.
    // The ASSERT macros return from the function they stand in, so helpers that use them return
    // void.
    void addLoad(const QString& name, const QList<Slot>& goboWheel1)
    {
        CWheelLoad load(db, QStringLiteral("WheelLoad"));
        load.WheelLoad_Name = name;
        load.WheelLoad_ProfileName = QStringLiteral("Spot 700");
        for (const Slot& s : goboWheel1) {
            load.SetGoboManufacturer(QString::fromLatin1(s.man), s.position, 1);
            load.SetGoboID(QString::fromLatin1(s.id), s.position, 1);
            load.SetGoboTitle(QString::fromLatin1(s.title), s.position, 1);
        }
        load.Save();
        ASSERT_FALSE(load.Error()) << load.ErrorMessage().toStdString();
    }
    // Writes a picture column behind the editor's back, so it has to run before open() loads the
    // profile. The column name is put into the SQL text because a parameter can stand for a value
    // but not for a name; the bytes are bound and need no quoting.
    void setBlob(const char* column, const QByteArray& bytes)
    {
        auto statement = db->Prepare(
            QStringLiteral("UPDATE FixtureProfiles SET %1 = ? WHERE Name = 'Spot 700'").arg(QString::fromLatin1(column)));
        ASSERT_TRUE(statement);
        ASSERT_TRUE(statement->SQLExecute({bytes}));
    }
    // Opens the editor on the profile as it is stored now; rows written later are not part of what
    // it was given. Waiting for the window to be exposed lets the mouse and key events that follow
    // reach a window that is really on the screen.
    void open()
    {
        editor = windProfileEdit::ImplicitInstance();
        editor->PrepareEditProfile(ProfileCacheTools::GetProfileForName(QStringLiteral("Spot 700")));
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    }
    // Saves through the editor. When the save is refused, the failure shows the prompts raised so
    // far, which is where the reason would have been told.
    void save() { ASSERT_TRUE(editor->SaveProfile()) << prompts.messages().join('|').toStdString(); }

    // Reads a whole result into maps keyed by column name, so a check can name the column it
    // means. It returns a value and so cannot use ASSERT: a failed query is reported by EXPECT,
    // and the null record set then skips the loop and gives an empty list.
    QList<QVariantMap> rows(const QString& sql) const
    {
        QList<QVariantMap> result;
        auto rs = db->SQLSelect(sql);
        EXPECT_TRUE(rs) << db->ErrorMessage().toStdString();
        for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
            QVariantMap row;
            // Columns of a record set are counted from 1, up to and including ColumnCount().
            for (int i = 1; i <= rs->ColumnCount(); ++i)
                row.insert(rs->ColumnName(i), rs->IdxField(i)->Value());
            result << row;
        }
        return result;
    }
    // Sorted by name, not by the order of storing: with the two loads of the fixture, row 0 is Alt
    // and row 1 is Main, and a copy called "Main 2" comes third. Tests that use value(1) for Main
    // rely on this; a missing row gives an empty map there and the comparison fails.
    QList<QVariantMap> loads() const { return rows(QStringLiteral("SELECT * FROM WheelLoad ORDER BY WheelLoad_Name")); }
    QVariantMap profileRow() const { return rows(QStringLiteral("SELECT * FROM FixtureProfiles")).value(0); }
    QStringList loadNames() const
    {
        QStringList names;
        for (const QVariantMap& row : loads())
            names << row["WheelLoad_Name"].toString();
        return names;
    }

    // Runs `act` on the modal window of that class once it is open.
    template <class T>
    static void whenOpen(std::function<void(T*)> act)
    {
        // The opening call blocks in the modal window's own event loop, so this has to be armed
        // before it: the zero timer fires once that loop runs. The act must close the window, or
        // the opening call does not return. A window of another class, or none, makes the cast
        // null and fails the test.
        QTimer::singleShot(0, [act] {
            auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            act(window);
        });
    }
    // The load list from a popup's "Edit..." item.
    void openList(QComboBox* popup, std::function<void(windDefaultWheelLoad*)> act)
    {
        // Armed first, because choosing the popup's last item opens the list and does not come
        // back until the list is closed. When openList() returns, the popups already show the
        // outcome.
        whenOpen<windDefaultWheelLoad>(std::move(act));
        popup->setCurrentIndex(popup->count() - 1);
    }
    // The load editor from a button of the list window, the row `row` selected first.
    static void editLoad(windDefaultWheelLoad* w, QPushButton* button, int64_t row,
                         std::function<void(windProfileWheelLoad*)> act)
    {
        // The same order as in openList(): the callback is armed, then the click blocks until the
        // load editor closes. Row -1 selects nothing, which is what the tests pass with the New
        // button.
        whenOpen<windProfileWheelLoad>(std::move(act));
        w->listLoads->ListIndex(row);
        button->click();
    }
    // The texts of one column from top to bottom, as the list shows them after any sort. Column 0
    // holds the load names in the list window and the position numbers in the load editor.
    static QStringList listRows(FwListBox* list, int64_t column = 0)
    {
        QStringList texts;
        for (int64_t r = 0; r < list->ListCount(); ++r)
            texts << list->Cell(r, column);
        return texts;
    }
    // The chosen rows of the gobo, colour and effect popups. Row 0 is None, the loads follow in
    // stored order and "Edit..." is last, so {2, 2, 2} means Alt is chosen in each, and {0, 0, 0}
    // means that no default is left.
    QList<int> popupRows() const
    {
        return {editor->popmGoboLoad->currentIndex(), editor->popmColourLoad->currentIndex(),
                editor->popmEffectLoad->currentIndex()};
    }
    static QPoint cellPoint(FwListBox* l, int64_t row, int64_t column) { return CellPoint(*l, row, column); }
    // Clicks the middle of a heading, away from the section edges, where a press would start
    // resizing the column. A section that starts at 100 and is 60 wide is clicked at x = 130. The
    // event goes to the header's viewport, since that is the widget that takes the mouse.
    static void clickHeading(FwListBox* l, int64_t column)
    {
        QHeaderView* header = l->Header();
        const int x = header->sectionViewportPosition(int(column)) + header->sectionSize(int(column)) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }

    std::unique_ptr<ScopedPrompts> scoped;
    // Turns null by itself when the window is destroyed, so TearDown never deletes it a second
    // time.
    QPointer<windProfileEdit> editor;
};

// The popup decides only which wheel type the list window starts from, not which loads it lists:
// opened from the colour popup it still shows the loads that have only gobo entries.
TEST_F(WheelLoadEditorsTest, TheListWindowListsEveryLoadWhicheverPopupOpensIt)
{
    open();
    openList(editor->popmColourLoad, [](windDefaultWheelLoad* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Default Wheel Loads"));
        EXPECT_EQ(w->size(), QSize(400, 267));
        EXPECT_TRUE(CaptionsFit(w));
        // The type travels from the popup through the list window into the load editor: type 2
        // presses the colour button there and gives the 10 rows of Colour_PositionsWheel1.
        EXPECT_EQ(w->mWheelType, 2);
        EXPECT_EQ(w->listLoads->Heading(0), QStringLiteral("Load"));
        EXPECT_TRUE(w->listLoads->ColumnsResizable());
        EXPECT_EQ(listRows(w->listLoads), (QStringList{"Main", "Alt"}));
        EXPECT_EQ(w->listLoads->ListIndex(), -1);
        editLoad(w, w->bevlEdit, 1, [](windProfileWheelLoad* d) {
            EXPECT_TRUE(d->bevlColour->isChecked());
            EXPECT_FALSE(d->bevlGobo->isChecked() || d->bevlEffect->isChecked());
            EXPECT_TRUE(d->bevlGobo->isEnabled() && d->bevlColour->isEnabled() && d->bevlEffect->isEnabled());
            EXPECT_EQ(d->listPositions->ListCount(), 10);
            d->pushCancel->click();
        });
        w->pushDone->click();
    });
    EXPECT_EQ(popupRows(), (QList<int>{2, 2, 2}));

    // Without a load the editor refuses at once. It does not open, so no callback is armed and the
    // call cannot block.
    windProfileWheelLoad loadEditor(nullptr, editor);
    EXPECT_FALSE(loadEditor.ShowEditLoad(nullptr, 1));
    EXPECT_FALSE(loadEditor.isVisible());
}

// New, edit and delete work on the list window's own state until Done. Cancel drops all three, and
// the later save must write the two loads back with the UUIDs they had.
TEST_F(WheelLoadEditorsTest, CancelAfterNewEditAndDeleteKeepsTheLoadsAsTheyWere)
{
    open();
    const QList<QVariantMap> before = loads();
    // Queued before the window opens, because the question for the deletion comes up while the
    // callback is still running and takes its answer from the script.
    prompts.answerDialog(Prompts::Button::Action);
    openList(editor->popmGoboLoad, [](windDefaultWheelLoad* w) {
        editLoad(w, w->bevlNew, -1, [](windProfileWheelLoad* d) {
            d->editLoadName->setText(QStringLiteral("Third"));
            d->pushDone->click();
        });
        editLoad(w, w->bevlEdit, 0, [](windProfileWheelLoad* d) {
            d->editLoadName->setText(QStringLiteral("Renamed"));
            d->listPositions->Cell(0, 3, QStringLiteral("Changed"));
            d->pushDone->click();
        });
        w->listLoads->ListIndex(1);
        w->bevlDelete->click();
        // Step by step: Main, Alt; then Main, Alt, Third after New; then Renamed, Alt, Third after
        // the edit of row 0; deleting row 1 takes Alt out and leaves these two.
        EXPECT_EQ(listRows(w->listLoads), (QStringList{"Renamed", "Third"}));
        w->pushCancel->click();
    });
    EXPECT_EQ(popupRows(), (QList<int>{2, 2, 2}));
    save();
    const QList<QVariantMap> after = loads();
    ASSERT_EQ(after.size(), 2);
    // The UUID shows that these are the same rows and not new ones with the same names. The title
    // of position 1 is the cell the cancelled edit had changed.
    for (int i = 0; i < 2; ++i)
        for (const char* column : {"UUID", "WheelLoad_Name", "GoboLoad_Wh1_Pos1_Title", "GoboLoad_Wh1_Pos2_ID"})
            EXPECT_EQ(after[i][column], before[i][column]) << column;
}

// A sort moves the rows away from the stored order, so a row number alone no longer finds the
// load. Row 0 shows Alt after the sort although Main was stored first, and Edit has to open Alt.
TEST_F(WheelLoadEditorsTest, AfterAHeadingSortEditOpensTheShownLoadAndSelectsItsRowAgain)
{
    open();
    openList(editor->popmGoboLoad, [](windDefaultWheelLoad* w) {
        clickHeading(w->listLoads, 0);
        ASSERT_EQ(listRows(w->listLoads), (QStringList{"Alt", "Main"}));
        editLoad(w, w->bevlEdit, 0, [](windProfileWheelLoad* d) {
            EXPECT_EQ(d->editLoadName->text(), QStringLiteral("Alt"));
            EXPECT_EQ(d->listPositions->Cell(0, 3), QStringLiteral("Dots"));
            d->editLoadName->setText(QStringLiteral("Zed"));
            d->pushDone->click();
        });
        EXPECT_EQ(listRows(w->listLoads), (QStringList{"Main", "Zed"}));
        // The renamed load sorts behind Main, and the selection follows it from row 0 to row 1
        // instead of staying on the old row number.
        EXPECT_EQ(w->listLoads->ListIndex(), 1);
        // Cancelled, the edit leaves the load as it was and still selects its row.
        editLoad(w, w->bevlEdit, 0, [](windProfileWheelLoad* d) {
            EXPECT_EQ(d->editLoadName->text(), QStringLiteral("Main"));
            d->editLoadName->setText(QStringLiteral("Aaa"));
            d->pushCancel->click();
        });
        EXPECT_EQ(listRows(w->listLoads), (QStringList{"Main", "Zed"}));
        EXPECT_EQ(w->listLoads->ListIndex(), 0);
        w->pushDone->click();
    });
    // The stored default was renamed away.
    EXPECT_EQ(popupRows(), (QList<int>{0, 0, 0}));
}

// One way to leave the list window without pressing one of its buttons. The name becomes part of
// the test's name, so it holds only letters.
struct WayOutCase {
    const char* name;
    std::function<void(windDefaultWheelLoad*)> leave;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. Failure messages then name the case and do not dump the struct's bytes.
void PrintTo(const WayOutCase& c, std::ostream* os) { *os << c.name; }

// The parameter interface is added as a second base because the fixture already derives from a
// test class of its own.
class ListWayOutTest : public WheelLoadEditorsTest, public ::testing::WithParamInterface<WayOutCase> {};

// "Edit..." was the popup's chosen row when the window opened, and it must not stay chosen or be
// saved as a load name. Row 0, Main, is selected on the way out to show that a selection in the
// list does not change the default either.
TEST_P(ListWayOutTest, LeavesNoPopupOnEditAndTheStoredDefaultChosen)
{
    open();
    openList(editor->popmEffectLoad, [](windDefaultWheelLoad* w) {
        w->listLoads->ListIndex(0);
        GetParam().leave(w);
    });
    EXPECT_EQ(popupRows(), (QList<int>{2, 2, 2}));
    save();
    EXPECT_EQ(profileRow()["Wheel_DefaultLoad"], QStringLiteral("Alt"));
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, ListWayOutTest,
    ::testing::Values(WayOutCase{"CloseBox", [](windDefaultWheelLoad* w) { w->close(); }},
                      WayOutCase{"Escape", [](windDefaultWheelLoad* w) { QTest::keyClick(w, Qt::Key_Escape); }},
                      WayOutCase{"Return", [](windDefaultWheelLoad* w) { QTest::keyClick(w, Qt::Key_Return); }}),
    [](const ::testing::TestParamInfo<WayOutCase>& info) { return std::string(info.param.name); });

// Deletes the default load twice, refusing the question first and agreeing to it next, and then
// presses Delete with nothing selected. The two queued answers are used up in that order.
TEST_F(WheelLoadEditorsTest, DeletingTheStoredDefaultAsksFirstAndDoneThenStoresNone)
{
    open();
    prompts.answerDialog(Prompts::Button::Cancel);
    prompts.answerDialog(Prompts::Button::Action);
    openList(editor->popmEffectLoad, [](windDefaultWheelLoad* w) {
        w->listLoads->ListIndex(1);
        w->bevlDelete->click();
        EXPECT_EQ(listRows(w->listLoads), (QStringList{"Main", "Alt"}));
        w->listLoads->ListIndex(1);
        w->UserActionDispatch(QStringLiteral("delete LOAD")); // action texts ignore letter case
        EXPECT_EQ(listRows(w->listLoads), QStringList{"Main"});
        EXPECT_EQ(w->listLoads->ListIndex(), -1);
        w->bevlDelete->click(); // nothing selected: nothing asked
        w->pushDone->click();
    });
    const Prompts::Dialog asked = prompts.lastDialog();
    // Exactly two messages for three attempts: the third had no selected row and asked nothing.
    // The wording is compared as the program shows it, line break included.
    EXPECT_EQ(prompts.messages(), QStringList(2, QStringLiteral("Are you sure you want to Delete the Gobo load\nAlt ?")));
    EXPECT_EQ(asked.explanation, QStringLiteral("You will not be unable to undo this action. "));
    EXPECT_EQ(asked.actionCaption, QStringLiteral("Delete"));
    EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
    EXPECT_TRUE(asked.cancelVisible);
    EXPECT_FALSE(asked.alternateVisible);
    EXPECT_EQ(popupRows(), (QList<int>{0, 0, 0}));
    // None, Main and "Edit..." are left of the four rows the popup had with both loads.
    EXPECT_EQ(editor->popmGoboLoad->count(), 3);
    save();
    // The name of the popup's first row is stored as text when no default is left; the column is
    // not emptied.
    EXPECT_EQ(profileRow()["Wheel_DefaultLoad"], QStringLiteral("None"));
    EXPECT_EQ(loadNames(), QStringList{"Main"});
}

// A name typed for a new load, the messages Done is to show for it, and whether the load is taken.
// A case that is accepted expects no message at all.
struct NewNameCase {
    const char* name;
    QString typed;
    QStringList messages;
    bool accepted;
};
void PrintTo(const NewNameCase& c, std::ostream* os) { *os << c.name; }

class NewLoadNameTest : public WheelLoadEditorsTest, public ::testing::WithParamInterface<NewNameCase> {};

// A refused name keeps the load editor open and adds nothing to the list, an accepted one closes
// it and adds a third load. The case is captured by reference, which works because openList()
// returns only after both windows are closed.
TEST_P(NewLoadNameTest, DoneChecksTheNameOfANewLoad)
{
    const NewNameCase c = GetParam();
    open();
    openList(editor->popmGoboLoad, [&c](windDefaultWheelLoad* w) {
        editLoad(w, w->bevlNew, -1, [&c](windProfileWheelLoad* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Untitled"));
            EXPECT_EQ(d->size(), QSize(498, 412));
            EXPECT_TRUE(CaptionsFit(d));
            EXPECT_EQ(d->focusWidget(), d->editLoadName);
            d->editLoadName->setText(c.typed);
            d->pushDone->click();
            EXPECT_EQ(d->isVisible(), !c.accepted);
            // After a refusal the window is still modal, so it has to be closed here for the click
            // on New to return.
            if (d->isVisible())
                d->close();
        });
        EXPECT_EQ(w->listLoads->ListCount(), c.accepted ? 3 : 2);
        EXPECT_EQ(w->listLoads->ListIndex(), -1);
        w->pushDone->click();
    });
    EXPECT_EQ(prompts.messages(), c.messages);
    save();
    EXPECT_EQ(loads().size(), c.accepted ? 3 : 2);
}

// The expected text has to match the program's message to the letter, its spelling included. Three
// cases share it.
const QStringList kTaken{"A wheel load already exists with than name.\nTry a different name."};
// Names are compared without regard to letter case, so MAIN collides with the stored Main. "none"
// and "EDIT..." are refused as well although no load has these names: they are fixed rows of the
// popups, which tell loads apart by name.
INSTANTIATE_TEST_SUITE_P(Names, NewLoadNameTest,
                         ::testing::Values(NewNameCase{"Empty", "", {"You must enter a name for the load."}, false},
                                           NewNameCase{"TakenInOtherLetters", "MAIN", kTaken, false},
                                           NewNameCase{"ThePopupsNone", "none", kTaken, false},
                                           NewNameCase{"ThePopupsEdit", "EDIT...", kTaken, false},
                                           NewNameCase{"Free", "Third", {}, true}),
                         [](const ::testing::TestParamInfo<NewNameCase>& info) { return std::string(info.param.name); });

// Walks the cell editor of the position list by mouse and keyboard and then closes the window by
// its close box, so none of the typed text may reach the stored load.
TEST_F(WheelLoadEditorsTest, CellsEditByClickTabAndReturnAndNeitherEscapeNorAHeadingActs)
{
    open();
    openList(editor->popmGoboLoad, [](windDefaultWheelLoad* w) {
        editLoad(w, w->bevlEdit, 0, [](windProfileWheelLoad* d) {
            ListBoxAltRows* list = d->listPositions;
            ASSERT_EQ(list->ListCount(), 12);
            EXPECT_EQ(list->Heading(1), QStringLiteral("Catalog"));
            EXPECT_TRUE(list->HasBorder());
            EXPECT_EQ(list->EvenRowBackColor, QColor(255, 255, 255));
            EXPECT_EQ(list->OddRowBackColor, QColor(235, 235, 245));
            EXPECT_TRUE(list->ColumnsResizable());
            // Column 0 holds the position number and opens no cell editor; the title in column 3
            // does.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cellPoint(list, 1, 0));
            EXPECT_EQ(list->ActiveCell(), nullptr);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cellPoint(list, 0, 3));
            ASSERT_NE(list->ActiveCell(), nullptr);
            EXPECT_EQ(list->ActiveCell()->text(), QStringLiteral("Star"));
            list->ActiveCell()->setText(QStringLiteral("Star 2"));
            // Tab stores the typed title and moves on from the last column to a manufacturer cell.
            // Both filled positions of Main have Acme there.
            QTest::keyClick(list->ActiveCell(), Qt::Key_Tab);
            ASSERT_NE(list->ActiveCell(), nullptr);
            EXPECT_EQ(list->ActiveCell()->text(), QStringLiteral("Acme"));
            EXPECT_EQ(list->Cell(0, 3), QStringLiteral("Star 2"));
            list->Cell(11, 1, QStringLiteral("last"));
            list->EditCell(11, 1);
            // Row 11 is the last of the 12. Return moves on from it to a cell with Acme, and only
            // the two top rows hold that, so the editor has gone round to the top. Its text is
            // selected, so typing would replace it.
            QTest::keyClick(list->ActiveCell(), Qt::Key_Return);
            ASSERT_NE(list->ActiveCell(), nullptr);
            EXPECT_EQ(list->ActiveCell()->text(), QStringLiteral("Acme"));
            EXPECT_EQ(list->ActiveCell()->selectedText(), QStringLiteral("Acme"));
            EXPECT_TRUE(d->isVisible());
            QTest::keyClick(d, Qt::Key_Escape);
            EXPECT_TRUE(d->isVisible());
            clickHeading(list, 0);
            clickHeading(list, 0);
            // Two clicks, so that neither sort direction can hide. Sorted as text, the numbers
            // would start 1, 10, 11 upwards or 9, 8, 7 downwards.
            EXPECT_EQ(listRows(list).mid(0, 3), (QStringList{"1", "2", "3"}));
            d->close(); // the close box: the load stays as it was
        });
        EXPECT_EQ(listRows(w->listLoads), (QStringList{"Main", "Alt"}));
        w->pushDone->click();
    });
    save();
    EXPECT_EQ(loads().value(1)["GoboLoad_Wh1_Pos1_Title"], QStringLiteral("Star"));
}

// The load editor reads the position counts and the numbering from the profile editor's fields as
// they stand, not from the stored profile. The test changes these fields while the load editor is
// open and presses a wheel button to make it look again. The same press first writes the shown
// wheel into the edited load.
TEST_F(WheelLoadEditorsTest, PositionRowsFollowTheProfileEditorsCountsAndNumbering)
{
    open();
    editor->chbxGoboNumFromZero->setChecked(true);
    // The first index is the kind and the second the wheel, both from 0, so this is gobo wheel 2.
    // Its stored count of 8 is replaced by 12 in the field only.
    editor->editPositions[0][1]->setText(QStringLiteral("12"));
    openList(editor->popmGoboLoad, [this](windDefaultWheelLoad* w) {
        editLoad(w, w->bevlEdit, 0, [this](windProfileWheelLoad* d) {
            ListBoxAltRows* list = d->listPositions;
            EXPECT_EQ(listRows(list, 3).mid(0, 2), (QStringList{"Star", "Moon"}));
            // Typed into a cell still open: the wheel buttons take no focus from it.
            list->EditCell(0, 3);
            // The result is Typed and not StarTyped, because the cell opens with its text
            // selected.
            QTest::keyClicks(list->ActiveCell(), QStringLiteral("Typed"));
            d->bevlWheel2->click();
            EXPECT_TRUE(d->bevlWheel2->isChecked());
            EXPECT_FALSE(d->bevlWheel1->isChecked());
            QStringList numbers;
            for (int n = 0; n < 12; ++n)
                numbers << QString::number(n);
            // Numbering from zero changes only the labels, here 0 to 11. The row labelled 0 is
            // still position 1 in the load, as the check of GetGoboManufacturer(1, 2) shows
            // further down.
            EXPECT_EQ(listRows(list), numbers);
            list->Cell(0, 1, QStringLiteral("First"));
            editor->editPositions[0][1]->setText(QStringLiteral("25"));
            d->bevlWheel1->click();
            EXPECT_EQ(d->mEditLoad->GetGoboManufacturer(1, 2), QStringLiteral("First"));
            EXPECT_EQ(listRows(list, 3).mid(0, 2), (QStringList{"Typed", "Moon"}));
            d->bevlWheel2->click();
            // The list stops at 20 rows although the field says 25. The load keeps the full 25 as
            // its count, so the limit is one of the list and not of the stored number.
            EXPECT_EQ(list->ListCount(), 20);
            d->bevlWheel2->click(); // the button already down writes and shows the wheel again
            EXPECT_TRUE(d->bevlWheel2->isChecked());
            EXPECT_EQ(d->mEditLoad->GoboLoad_Wh2_NumPositions, 25);
            editor->editPositions[0][1]->setText(QStringLiteral("-3"));
            d->bevlWheel2->click();
            // A negative count gives an empty list and is stored in the load as it is. The entries
            // of wheel 2 are not lost with their rows: "First" is still saved for position 1 at
            // the end.
            EXPECT_EQ(list->ListCount(), 0);
            EXPECT_EQ(d->mEditLoad->GoboLoad_Wh2_NumPositions, -3);
            d->bevlWheel1->click();
            EXPECT_EQ(list->Cell(0, 0), QStringLiteral("0"));
            d->pushDone->click();
        });
        w->pushDone->click();
    });
    save();
    const QVariantMap main = loads().value(1);
    EXPECT_EQ(main["WheelLoad_Name"], QStringLiteral("Main"));
    EXPECT_EQ(main["GoboLoad_Wh1_Pos1_Title"], QStringLiteral("Typed"));
    EXPECT_EQ(main["GoboLoad_Wh1_Pos2_Title"], QStringLiteral("Moon"));
    EXPECT_EQ(main["GoboLoad_Wh2_Pos1_Man"], QStringLiteral("First"));
}

// Which buttons can be pressed depends on the ticks in the profile editor. The effect popup is
// used to open the load editor although no effect wheel is ticked, which gives a type without any
// wheel to show.
TEST_F(WheelLoadEditorsTest, TypeAndWheelButtonsFollowTheTickedWheels)
{
    open();
    for (const auto& kind : editor->chbxHasWheel)
        for (QCheckBox* has : kind)
            has->setChecked(false);
    // Kinds are counted from 0 here and from 1 in mWheelType: index 1 in this array is the colour
    // kind, which the load editor calls type 2.
    editor->chbxHasWheel[1][0]->setChecked(true);
    editor->chbxHasWheel[1][1]->setChecked(true);
    editor->chbxEffectIsAnimation[0]->setChecked(true);
    openList(editor->popmEffectLoad, [](windDefaultWheelLoad* w) {
        editLoad(w, w->bevlEdit, 0, [](windProfileWheelLoad* d) {
            EXPECT_FALSE(d->bevlGobo->isEnabled());
            EXPECT_TRUE(d->bevlColour->isEnabled());
            EXPECT_FALSE(d->bevlEffect->isEnabled());
            // The button shows the type the window was opened for, even though that type has no
            // wheel and the button itself is disabled.
            EXPECT_TRUE(d->bevlEffect->isChecked());
            // The animation tick changes the caption of that one wheel, and only while the effect
            // type is shown; the colour type puts "Wheel 1" back below.
            EXPECT_EQ(d->bevlWheel1->text(), QStringLiteral("Animation 1"));
            EXPECT_EQ(d->bevlWheel2->text(), QStringLiteral("Wheel 2"));
            EXPECT_FALSE(d->bevlWheel1->isEnabled());
            EXPECT_FALSE(d->bevlWheel1->isChecked());
            EXPECT_EQ(d->listPositions->ListCount(), 1);
            d->bevlColour->click();
            EXPECT_EQ(d->mWheelType, 2);
            EXPECT_TRUE(d->bevlColour->isChecked());
            EXPECT_FALSE(d->bevlEffect->isChecked());
            EXPECT_EQ(d->bevlWheel1->text(), QStringLiteral("Wheel 1"));
            EXPECT_TRUE(d->bevlWheel1->isEnabled() && d->bevlWheel1->isChecked());
            EXPECT_TRUE(d->bevlWheel2->isEnabled());
            EXPECT_FALSE(d->bevlWheel3->isEnabled());
            EXPECT_EQ(d->listPositions->ListCount(), 10);
            d->bevlColour->click(); // a second click leaves it down
            EXPECT_TRUE(d->bevlColour->isChecked());
            QTest::mouseClick(d->bevlWheel2, Qt::LeftButton);
            QTest::mouseClick(d->bevlWheel2, Qt::LeftButton);
            EXPECT_TRUE(d->bevlWheel2->isChecked()) << "a second click leaves the wheel down";
            EXPECT_FALSE(d->bevlWheel1->isChecked());
            // A type without a first wheel leaves no wheel pressed, the pressed one included.
            d->UserActionDispatch(QStringLiteral("View Effect Wheels"));
            for (QToolButton* wheel : {d->bevlWheel1, d->bevlWheel2, d->bevlWheel3})
                EXPECT_FALSE(wheel->isChecked()) << wheel->objectName().toStdString();
            EXPECT_FALSE(d->bevlColour->isChecked());
            d->pushCancel->click();
        });
        w->pushCancel->click();
    });
}

// Switching the kind writes the shown rows into the edited load before the list is filled for the
// other kind. The list has 12 rows for the gobo wheel and 5 for the effect wheel, so a row count
// tells that the switch really took place in each direction.
TEST_F(WheelLoadEditorsTest, AnEditIsKeptWhenTheKindButtonsSwitchAwayAndBack)
{
    open();
    openList(editor->popmGoboLoad, [](windDefaultWheelLoad* w) {
        // Looked up by name, so the test does not depend on the order of the list.
        const int64_t main = listRows(w->listLoads).indexOf(QStringLiteral("Main"));
        editLoad(w, w->bevlEdit, main, [](windProfileWheelLoad* d) {
            ASSERT_TRUE(d->bevlGobo->isChecked());
            d->listPositions->Cell(1, 3, QStringLiteral("Half Moon"));
            QTest::mouseClick(d->bevlEffect, Qt::LeftButton);
            EXPECT_TRUE(d->bevlEffect->isChecked());
            EXPECT_FALSE(d->bevlGobo->isChecked());
            EXPECT_EQ(d->listPositions->ListCount(), 5);
            QTest::mouseClick(d->bevlGobo, Qt::LeftButton);
            EXPECT_TRUE(d->bevlGobo->isChecked());
            EXPECT_FALSE(d->bevlEffect->isChecked());
            EXPECT_EQ(d->listPositions->ListCount(), 12);
            EXPECT_EQ(d->listPositions->Cell(1, 3), QStringLiteral("Half Moon"));
            d->pushDone->click();
        });
        w->pushDone->click();
    });
    save();
    EXPECT_EQ(loads().value(1)["WheelLoad_Name"], QStringLiteral("Main"));
    EXPECT_EQ(loads().value(1)["GoboLoad_Wh1_Pos2_Title"], QStringLiteral("Half Moon"));
}

// The copy's name is asked for first, and the dialog stays open until the name is one it accepts.
// The first OK finds the field empty, the second finds "main", which is Main in other letters, and
// Return then accepts "Main 2".
TEST_F(WheelLoadEditorsTest, TheNamingDialogChecksTheCopysNameAndTheCopyIsANewLoad)
{
    open();
    openList(editor->popmGoboLoad, [this](windDefaultWheelLoad* w) {
        whenOpen<dlogRenameDefaultLoad>([](dlogRenameDefaultLoad* r) {
            EXPECT_EQ(r->windowTitle(), QStringLiteral("Rename Load"));
            EXPECT_TRUE(CaptionsFit(r));
            EXPECT_EQ(r->pushOK->x(), 108);
            EXPECT_EQ(r->pushCancel->x(), 200);
            r->pushOK->click();
            r->editName->setText(QStringLiteral("main"));
            r->pushOK->click();
            EXPECT_TRUE(r->isVisible());
            r->editName->setText(QStringLiteral("Main 2"));
            QTest::keyClick(r->editName, Qt::Key_Return);
        });
        w->listLoads->ListIndex(0);
        w->bevlDuplicate->click();
        EXPECT_EQ(listRows(w->listLoads), (QStringList{"Main", "Alt", "Main 2"}));
        // The new copy is selected, which makes it the source of the second Duplicate. That one is
        // given up with Escape and adds no row.
        EXPECT_EQ(w->listLoads->ListIndex(), 2);
        EXPECT_EQ(prompts.messages(),
                  (QStringList{"Please provide a name.", "Gobo load name already exists.\nPlease try another name."}));
        whenOpen<dlogRenameDefaultLoad>([](dlogRenameDefaultLoad* r) {
            r->editName->setText(QStringLiteral("Other"));
            QTest::keyClick(r->editName, Qt::Key_Escape);
        });
        w->bevlDuplicate->click();
        EXPECT_EQ(w->listLoads->ListCount(), 3);
        w->pushDone->click();
    });
    save();
    const QList<QVariantMap> stored = loads();
    ASSERT_EQ(stored.size(), 3);
    const QVariantMap& main = stored[1];
    const QVariantMap& copy = stored[2];
    EXPECT_EQ(copy["WheelLoad_Name"], QStringLiteral("Main 2"));
    EXPECT_NE(copy["UUID"], main["UUID"]);
    // 32 characters are the hexadecimal digits of a UUID without its dashes; with them it would be
    // 36.
    EXPECT_EQ(copy["UUID"].toString().size(), 32);
    for (const char* column : {"GoboLoad_Wh1_Pos1_Man", "GoboLoad_Wh1_Pos1_ID", "GoboLoad_Wh1_Pos2_Title"})
        EXPECT_EQ(copy[column], main[column]) << column;
}

// One wheel layout: what the profile stores first, what is done in the dialog
// for gobo wheel 1, and what the save then stores.
struct LayoutCase {
    const char* name;
    QList<std::pair<QString, QVariant>> stored;
    // When set, the same 40 by 40 JPEG is put into both the wheel picture and the position mask
    // before the editor opens.
    bool storedPicture;
    // Works in the open dialog and has to leave it closed. The prompts are passed in so that a
    // case can queue the file a Choose button gets; the folder is the temporary one of the test.
    std::function<void(dlogWheelLayout*, ScriptedPrompts&, const QString& folder)> act;
    // Gets the profile row as read after the save, with the bytes stored beforehand to tell a kept
    // picture from a new one.
    std::function<void(const QVariantMap& row, const QByteArray& storedPicture, const QString& folder)> check;
    QStringList messages;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// Hands the case's columns to SetUp, which stores them with the profile. GoogleTest sets the
// parameter before it builds the fixture, so GetParam() can be used that early.
class WheelLayoutTest : public WheelLoadEditorsTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    QList<std::pair<QString, QVariant>> profileExtras() const override { return GetParam().stored; }
};

// Writes a file and gives its path. The QFile closes as it goes out of scope, so the content is
// complete on disk before the path is used.
QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder + "/" + name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The order is fixed: the pictures go into the row before the editor reads it, the callback is
// armed before the layout button opens the dialog, and the row is checked only after save().
// Leaving the dialog changes the editor's profile at most, never the table.
TEST_P(WheelLayoutTest, TheDialogShowsAndWritesBackTheWheelsLayout)
{
    const LayoutCase c = GetParam();
    const QByteArray stored = encoded(40, 40, "JPEG");
    if (c.storedPicture) {
        setBlob("Gobo_WheelImage1", stored);
        setBlob("Gobo_PositionMask1", stored);
    }
    open();
    const QString folder = dir.path();
    whenOpen<dlogWheelLayout>([this, &c, folder](dlogWheelLayout* d) {
        EXPECT_EQ(d->mWheelType, 1);
        EXPECT_EQ(d->mWheelNumber, 1);
        c.act(d, prompts, folder);
    });
    // Indexes 0 and 0 are the button of gobo wheel 1, which the dialog receives as type 1 and
    // number 1.
    editor->bevlLayout[0][0]->click();
    EXPECT_EQ(prompts.messages(), c.messages);
    save();
    c.check(profileRow(), stored, folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WheelLayoutTest,
    ::testing::Values(LayoutCase{"AWheelNeverLaidOut",
                                 {},
                                 false,
                                 [](dlogWheelLayout* d, ScriptedPrompts&, const QString&) {
                                     EXPECT_EQ(d->windowTitle(), QStringLiteral("Wheel Layout"));
                                     EXPECT_EQ(d->size(), QSize(614, 587));
                                     EXPECT_TRUE(CaptionsFit(d));
                                     EXPECT_EQ(d->pushDone->x(), 422);
                                     EXPECT_EQ(d->pushCancel->x(), 514);
                                     // The stored side is still 0 here, which belongs to no
                                     // button, so Top is shown. Done then writes 3, so a wheel
                                     // that was never laid out gets a side by merely being
                                     // confirmed.
                                     EXPECT_TRUE(d->radoOpenTop->isChecked());
                                     EXPECT_EQ(d->editWheelToGobo->text(), QStringLiteral("0"));
                                     EXPECT_FALSE(d->imgeWheel->HasImage() || d->imgeMask->HasImage());
                                     d->pushDone->click();
                                 },
                                 [](const QVariantMap& row, const QByteArray&, const QString&) {
                                     EXPECT_EQ(row["Gobo_OpenPosition1"], qlonglong(3));
                                     EXPECT_EQ(row["Gobo_CentreToPositionPixels1"], qlonglong(0));
                                     EXPECT_TRUE(row["Gobo_WheelImage1"].toByteArray().isEmpty());
                                 },
                                 {}},
                      LayoutCase{"AStoredSideOfFiveOpensOnTop",
                                 {{"Gobo_OpenPosition1", 5}, {"Gobo_CentreToPositionPixels1", -12}},
                                 false,
                                 [](dlogWheelLayout* d, ScriptedPrompts&, const QString&) {
                                     // The side is stored as a number: 1 is left, 3 is top and 4
                                     // is bottom. Five matches no button and opens as Top, and
                                     // Done replaces it by 3.
                                     EXPECT_TRUE(d->radoOpenTop->isChecked());
                                     EXPECT_EQ(d->editWheelToGobo->text(), QStringLiteral("-12"));
                                     // The distance is stored as a whole number with the fraction
                                     // cut off: 12.9 becomes 12 and is not rounded to 13. Return
                                     // in the note field acts as Done.
                                     d->editWheelToGobo->setText(QStringLiteral("12.9"));
                                     QTest::keyClick(d->editViewNote, Qt::Key_Return);
                                 },
                                 [](const QVariantMap& row, const QByteArray&, const QString&) {
                                     EXPECT_EQ(row["Gobo_OpenPosition1"], qlonglong(3));
                                     EXPECT_EQ(row["Gobo_CentreToPositionPixels1"], qlonglong(12));
                                 },
                                 {}},
                      LayoutCase{"BottomAndANegativeDistance",
                                 {{"Gobo_OpenPosition1", 1}, {"Gobo_OpenPositionNumber1", 2}},
                                 false,
                                 [](dlogWheelLayout* d, ScriptedPrompts&, const QString&) {
                                     EXPECT_TRUE(d->radoOpenLeft->isChecked());
                                     // A stored 2 shows as ticked and is written back as 1, since
                                     // a tick box can only give yes or no.
                                     EXPECT_TRUE(d->ckbxOpenIsLastPosition->isChecked());
                                     d->radoOpenBottom->setChecked(true);
                                     d->editWheelToGobo->setText(QStringLiteral("-3.7"));
                                     d->editPositionOffsetAngles->setText(QStringLiteral(" 0,30 "));
                                     d->pushDone->click();
                                 },
                                 [](const QVariantMap& row, const QByteArray&, const QString&) {
                                     EXPECT_EQ(row["Gobo_OpenPosition1"], qlonglong(4));
                                     EXPECT_EQ(row["Gobo_OpenPositionNumber1"], qlonglong(1));
                                     // -3.7 is cut towards zero and gives -3; rounding down would
                                     // give -4.
                                     EXPECT_EQ(row["Gobo_CentreToPositionPixels1"], qlonglong(-3));
                                     // The angles are kept as typed, with the blanks at both ends.
                                     EXPECT_EQ(row["Gobo_PositionOffsetAngles1"], QStringLiteral(" 0,30 "));
                                 },
                                 {}},
                      LayoutCase{"AChosenJpegIsStoredAsItsFileIs",
                                 {},
                                 true,
                                 [](dlogWheelLayout* d, ScriptedPrompts& p, const QString& folder) {
                                     // The wheel picture is shown at 312 by 312 whatever its own
                                     // size, here enlarged from 40 by 40. What is shown and what
                                     // is stored are kept apart: mWheelPicture below holds the
                                     // chosen 400 by 300.
                                     EXPECT_EQ(d->imgeWheel->image().size(), QSize(312, 312));
                                     p.answerFile(writeFile(folder, "wheel.jpg", encoded(400, 300, "JPEG", Qt::red)));
                                     d->bevlWheelChoose->click();
                                     EXPECT_EQ(d->imgeWheel->image().size(), QSize(312, 312));
                                     EXPECT_EQ(d->mWheelPicture.image().size(), QSize(400, 300));
                                     p.answerFile(writeFile(folder, "mask.jpg", encoded(300, 150, "JPEG")));
                                     d->bevlMaskChoose->click();
                                     // The mask is fitted to a width of 132 with its proportions
                                     // kept: 150 * 132 / 300 = 66. A smaller one is enlarged, so
                                     // 66 by 66 becomes 132 by 132.
                                     EXPECT_EQ(d->imgeMask->image().size(), QSize(132, 66));
                                     p.answerFile(writeFile(folder, "small.jpg", encoded(66, 66, "JPEG")));
                                     d->bevlMaskChoose->click();
                                     EXPECT_EQ(d->imgeMask->image().size(), QSize(132, 132));
                                     d->bevlMaskChoose->click(); // cancelled: the mask stays
                                     EXPECT_EQ(d->imgeMask->image().size(), QSize(132, 132));
                                     d->pushDone->click();
                                 },
                                 [](const QVariantMap& row, const QByteArray&, const QString& folder) {
                                     // The bytes must equal the file's. Decoding the JPEG and
                                     // encoding it again would change them and cost quality with
                                     // each save.
                                     EXPECT_EQ(row["Gobo_WheelImage1"].toByteArray(), fileBytes(folder + "/wheel.jpg"));
                                     EXPECT_EQ(row["Gobo_PositionMask1"].toByteArray(), fileBytes(folder + "/small.jpg"));
                                 },
                                 {}},
                      LayoutCase{"APngMaskIsStoredAsJpeg",
                                 {},
                                 false,
                                 [](dlogWheelLayout* d, ScriptedPrompts& p, const QString& folder) {
                                     p.answerFile(writeFile(folder, "mask.png", encoded(50, 20, "PNG", QColor(0, 0, 255, 128))));
                                     d->bevlMaskChoose->click();
                                     // 20 * 132 / 50 is 52.8, and the fraction is dropped.
                                     EXPECT_EQ(d->imgeMask->image().size(), QSize(132, 52));
                                     d->pushDone->click();
                                 },
                                 [](const QVariantMap& row, const QByteArray&, const QString&) {
                                     const QByteArray bytes = row["Gobo_PositionMask1"].toByteArray();
                                     // A JPEG stream starts with these two bytes, so the PNG was
                                     // converted and not stored as it came. Its size stays 50 by
                                     // 20 and not that of the scaled display.
                                     EXPECT_TRUE(bytes.startsWith("\xff\xd8"));
                                     EXPECT_EQ(QImage::fromData(bytes).size(), QSize(50, 20));
                                 },
                                 {}},
                      // A file gone changes nothing; one that gives no picture leaves none.
                      LayoutCase{"AFileThatIsNoPictureLeavesNoPicture",
                                 {},
                                 true,
                                 [](dlogWheelLayout* d, ScriptedPrompts& p, const QString& folder) {
                                     // No file of that name was written, so nothing can be read
                                     // and the old picture stays. The next file can be read but
                                     // does not decode, and that one does empty the picture.
                                     p.answerFile(folder + "/missing.jpg");
                                     d->bevlWheelChoose->click();
                                     EXPECT_TRUE(d->imgeWheel->HasImage());
                                     p.answerFile(writeFile(folder, "notes.jpg", "just some text"));
                                     d->bevlWheelChoose->click();
                                     EXPECT_FALSE(d->imgeWheel->HasImage());
                                     d->pushDone->click();
                                 },
                                 [](const QVariantMap& row, const QByteArray& stored, const QString&) {
                                     EXPECT_TRUE(row["Gobo_WheelImage1"].toByteArray().isEmpty());
                                     EXPECT_EQ(row["Gobo_PositionMask1"].toByteArray(), stored);
                                 },
                                 {}},
                      LayoutCase{"ClearThenCancelWritesNothing",
                                 {{"Gobo_ClockwiseWheel1", true}},
                                 true,
                                 [](dlogWheelLayout* d, ScriptedPrompts&, const QString&) {
                                     EXPECT_TRUE(d->ckbxClockwise->isChecked());
                                     d->bevlWheelClear->click();
                                     EXPECT_FALSE(d->imgeWheel->HasImage());
                                     QTest::mouseClick(d->bevlMaskClear, Qt::LeftButton);
                                     EXPECT_FALSE(d->imgeMask->HasImage());
                                     d->ckbxClockwise->setChecked(false);
                                     d->radoOpenRight->setChecked(true);
                                     QTest::keyClick(d, Qt::Key_Escape);
                                 },
                                 [](const QVariantMap& row, const QByteArray& stored, const QString&) {
                                     EXPECT_EQ(row["Gobo_WheelImage1"].toByteArray(), stored);
                                     EXPECT_EQ(row["Gobo_PositionMask1"].toByteArray(), stored);
                                     EXPECT_EQ(row["Gobo_ClockwiseWheel1"], qlonglong(1));
                                     // Still the 0 of a profile without a layout: neither the
                                     // chosen Right nor the Top that the dialog shows for it was
                                     // written.
                                     EXPECT_EQ(row["Gobo_OpenPosition1"], qlonglong(0));
                                 },
                                 {}},
                      LayoutCase{"ClearThenDoneDropsThePictureAndTheMask",
                                 {},
                                 true,
                                 [](dlogWheelLayout* d, ScriptedPrompts&, const QString&) {
                                     EXPECT_TRUE(d->imgeMask->HasImage());
                                     d->bevlWheelClear->click();
                                     QTest::mouseClick(d->bevlMaskClear, Qt::LeftButton);
                                     EXPECT_FALSE(d->imgeMask->HasImage());
                                     d->pushDone->click();
                                 },
                                 [](const QVariantMap& row, const QByteArray&, const QString&) {
                                     EXPECT_TRUE(row["Gobo_WheelImage1"].toByteArray().isEmpty());
                                     EXPECT_TRUE(row["Gobo_PositionMask1"].toByteArray().isEmpty());
                                 },
                                 {}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// Kind 0 is no wheel, so the dialog opens with empty fields. Done must not write the typed 7
// anywhere, and the 40 set beforehand in the editor shows whether gobo wheel 1 was taken by
// mistake.
TEST_F(WheelLoadEditorsTest, ALayoutDialogForNoWheelFillsAndWritesNothing)
{
    open();
    editor->mGoboWheel1CentreToPosition() = 40;
    dlogWheelLayout dialog(editor);
    whenOpen<dlogWheelLayout>([](dlogWheelLayout* d) {
        EXPECT_EQ(d->editWheelToGobo->text(), QString());
        d->editWheelToGobo->setText(QStringLiteral("7"));
        d->pushDone->click();
    });
    dialog.EditWheel(0, 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(editor->mGoboWheel1CentreToPosition(), 40);
}

} // namespace

namespace {

// Calls the drawing directly, without opening the dialog. The cases that must not draw come first,
// because drawing changes the dialog's own picture and the comparison with the editor's would fail
// from then on.
TEST_F(WheelLoadEditorsTest, GuidesAreDrawnIntoTheDialogsPictureOfGoboWheelOneOnly)
{
    open();
    QImage white(200, 100, QImage::Format_RGB32);
    white.fill(Qt::white);
    editor->mGoboWheel1Picture() = FwPicture::fromImage(white);
    dlogWheelLayout dialog(editor);
    dialog.mWheelPicture = editor->mGoboWheel1Picture();
    dialog.editWheelToGobo->setText(QStringLiteral("40"));
    // Wide limits, so that a line blended with the white around it still counts as red. Pure white
    // fails because its green and blue are 255.
    auto isRed = [](QRgb c) { return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90; };

    // Another kind with wheel 1, and the gobo kind with wheel 2: each differs from gobo wheel 1 in
    // one value only, so both parts of the condition are tried.
    for (const auto& [kind, wheel] : {std::pair{2, 1}, std::pair{1, 2}}) {
        dialog.DrawWheelPicture(kind, wheel);
        EXPECT_EQ(dialog.mWheelPicture, editor->mGoboWheel1Picture()) << kind << "/" << wheel;
    }
    dialog.mDrawGuides = false;
    dialog.DrawWheelPicture(1, 1);
    EXPECT_EQ(dialog.mWheelPicture, editor->mGoboWheel1Picture());

    dialog.mDrawGuides = true;
    dialog.DrawWheelPicture(1, 1);
    const QImage drawn = dialog.mWheelPicture.image();
    ASSERT_EQ(drawn.size(), QSize(200, 100));
    // The middle of a 200 by 100 picture is (100, 50). The mark there reaches 25 pixels to the
    // right and down but not 35, and the distance of 40 puts red at x = 100 - 40 = 60.
    EXPECT_TRUE(isRed(drawn.pixel(100, 50)));
    EXPECT_TRUE(isRed(drawn.pixel(125, 50)));
    EXPECT_TRUE(isRed(drawn.pixel(100, 75)));
    EXPECT_FALSE(isRed(drawn.pixel(135, 50)));
    EXPECT_TRUE(isRed(drawn.pixel(60, 50)));
    EXPECT_FALSE(isRed(drawn.pixel(5, 5)));
    EXPECT_EQ(dialog.imgeWheel->image().size(), QSize(312, 312));
    // The guides belong to the dialog's copy. If they got into the editor's picture, the next save
    // would store them as part of the wheel.
    EXPECT_GT(qGreen(editor->mGoboWheel1Picture().image().pixel(100, 50)), 240);
}

} // namespace
