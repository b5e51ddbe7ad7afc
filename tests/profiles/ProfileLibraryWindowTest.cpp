/*
 * Exercises the profile library window and the four commands behind it (add, edit, delete,
 * duplicate) against a real SQLite library. A typical test stores rows through the record classes,
 * drives the window's buttons or hands a command to CommandHistory, then reads the tables back
 * with plain SQL and compares them with a snapshot taken earlier. Modal dialogs block the click
 * that opens them, so their answers are queued on zero-delay timers before that click. The command
 * history, the menu handlers, the registered view and the show sync are shared by the whole
 * process, so what a test installs there has to be taken out again before the objects it refers to
 * die. The parameterised suite near the end runs the four commands through refused runs and
 * refused undos and checks that undo and redo still reach both states.
 */
#include "commands/CommandHistory.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "db/RecordSet.h"
#include "db/SQLitePreparedStatement.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/ProfileLibraryLinks.h"
#include "platform/menus/MenuHandlerTable.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/text/FwText.h"
#include "profiles/library/CmdAddProfile.h"
#include "profiles/library/CmdDeleteProfile.h"
#include "profiles/library/CmdDuplicateProfile.h"
#include "profiles/library/CmdEditProfile.h"
#include "profiles/library/GetDuplicateProfileNameDlog.h"
#include "profiles/library/IProfileLibraryView.h"
#include "profiles/library/IShowProfileSync.h"
#include "profiles/library/ProfileWheelLoads.h"
#include "profiles/library/WindProfiles.h"
#include "profiles/editor/windProfileEdit.h"
#include "records/profiles/ProfileCacheTools.h"
#include "support/CaptionFit.h"
#include "support/HeldRead.h"
#include "support/ProfileLibraryFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <map>
#include <ostream>

namespace {

using Row = QVariantMap;

// Records which profiles the open show was asked to bring up to date.
struct RecordingShowSync : IShowProfileSync {
    // Names in the order they arrive, repeats kept, so a test can compare the exact sequence: an
    // edit from Spot A to Spot B followed by its undo gives "Spot B", "Spot A".
    QStringList names;
    void UpdateProfileInShow(const QString& name) override { names << name; }
};

// A temporary library with the program's menu bar, an empty history and the
// command errors collected instead of shown.
class ProfileLibraryTest : public ProfileLibraryFixture {
protected:
    void SetUp() override
    {
        // The base goes first because the steps after it build on what it sets up; TearDown runs
        // the other way round and leaves the base for last.
        ProfileLibraryFixture::SetUp();
        scoped = std::make_unique<ScopedPrompts>(prompts);
        CommandHistory::ClearCommandHistory();
        // The presenter captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed, or a later failure would write into a dead list.
        CommandHistory::SetErrorPresenter([this](const QString& text) { commandErrors << text; });
        WindProfiles::SetMenuBarSource([] { return MenuBar1::ImplicitInstance(); });
    }
    void TearDown() override
    {
        WindProfiles::CloseIfOpen();
        // Closing leaves the window's deletion as a posted event, and no event loop runs between
        // tests. Delivering it here destroys the window while the library is still there, so the
        // next test gets a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WindProfiles::SetMenuBarSource({});
        IShowProfileSync::Register(nullptr);
        CommandHistory::SetErrorPresenter({});
        CommandHistory::ClearCommandHistory();
        ProfileCacheTools::ClearProfileCache();
        scoped.reset();
        ProfileLibraryFixture::TearDown();
    }

    // A profile written through its record, with `loads` default wheel loads bound to it.
    void addStored(const QString& name, const QString& manufacturer, int loads = 0)
    {
        // The profile is saved before its loads because they store its row id, which it gets from
        // Save. A failed ASSERT leaves this helper but not the calling test, which then goes on
        // with fewer rows.
        CFixtureProfile profile(db, QStringLiteral("FixtureProfiles"));
        profile.Name = name;
        profile.Manufacturer = manufacturer;
        profile.Type = QStringLiteral("Moving Rezov ( Head )");
        profile.Control_DMXModeName1 = QStringLiteral("Basic");
        profile.Control_DMXModeChans1 = 16;
        profile.Save();
        ASSERT_FALSE(profile.Error()) << profile.ErrorMessage().toStdString();
        // Numbering starts at 1, so loads = 3 gives "Load 1" to "Load 3". Each load carries both
        // the profile's name, by which the tests find it, and its row id, which they check as the
        // link.
        for (int i = 1; i <= loads; ++i) {
            CWheelLoad load(db, QStringLiteral("WheelLoad"));
            load.WheelLoad_Name = QStringLiteral("Load %1").arg(i);
            load.WheelLoad_ProfileName = name;
            load.WheelLoad_ProfileRowID = profile.GetRowID();
            load.Save();
            ASSERT_FALSE(load.Error()) << load.ErrorMessage().toStdString();
        }
    }
    QList<Row> rows(const QString& sql, const QVariantList& values = {}) const
    {
        // A statement that can't be prepared is reported as a test failure and gives an empty
        // list, so callers that index the result check its size first or read it with value().
        QList<Row> result;
        auto statement = db->Prepare(sql);
        EXPECT_TRUE(statement) << db->ErrorMessage().toStdString();
        auto rs = statement ? statement->SQLSelect(values) : nullptr;
        // Columns count from 1 here, unlike the list box's cells. The map's keys are
        // case-sensitive and sorted, and a second column with the same name replaces the first.
        for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
            Row row;
            for (int i = 1; i <= rs->ColumnCount(); ++i)
                row.insert(rs->ColumnName(i), rs->IdxField(i)->Value());
            result << row;
        }
        return result;
    }
    QList<Row> profile(const QString& name) const
    {
        // The row id is asked for under the fixed alias RowID because the map looks keys up by
        // exact case; tests read it as value("RowID") to check the loads' links.
        return rows(QStringLiteral("SELECT rowid AS RowID, * FROM FixtureProfiles WHERE Name = ?"), {name});
    }
    QList<Row> loads(const QString& profileName) const
    {
        // Ordering by load name gives two calls the same sequence even when the rows were deleted
        // and inserted again, so lists of UUIDs taken before and after an undo can be compared
        // directly.
        return rows(QStringLiteral("SELECT * FROM WheelLoad WHERE WheelLoad_ProfileName = ? ORDER BY WheelLoad_Name"),
                    {profileName});
    }
    // A row as one readable line of its non-null columns, without its row id
    // (a row put back by undo is a new row with the same contents).
    static std::string text(const Row& r)
    {
        // Values are cut to 40 characters, so two rows that differ only further on give the same
        // line. WheelLoad_ProfileRowID does stay in the line, which means a load pointing at
        // another profile row counts as a change.
        QStringList cells;
        for (auto it = r.begin(); it != r.end(); ++it)
            if (!it.value().isNull() && it.key().compare(QLatin1String("rowid"), Qt::CaseInsensitive) != 0)
                cells << it.key() + "=" + it.value().toString().left(40);
        return cells.join(QLatin1Char(' ')).toStdString();
    }
    // The columns in which two rows differ, with both values.
    static std::string differences(const Row& a, const Row& b)
    {
        // Walks the columns of the first row, so a column found only in the second is not
        // reported; the callers pass rows of the same query. Values are compared whole and only
        // shortened for the text. A renamed profile gives "Name: Spot A / Spot B".
        QStringList out;
        for (auto it = a.begin(); it != a.end(); ++it)
            if (b.value(it.key()) != it.value())
                out << it.key() + ": " + it.value().toString().left(40) + " / " + b.value(it.key()).toString().left(40);
        return out.join(QStringLiteral("; ")).toStdString();
    }
    // Everything the library holds, one line per row, to compare before and after.
    std::vector<std::string> library() const
    {
        // Sorting by UUID rather than by row id keeps the lines in place when an undo inserts a
        // row again under a new row id.
        std::vector<std::string> lines;
        for (const Row& r : rows(QStringLiteral("SELECT * FROM FixtureProfiles ORDER BY UUID"))
                                + rows(QStringLiteral("SELECT * FROM WheelLoad ORDER BY UUID")))
            lines.push_back(text(r));
        return lines;
    }
    static QStringList listed(WindProfiles* w)
    {
        // Reads column 0, the one headed Model, from top to bottom, so comparing the result also
        // checks the order shown.
        QStringList names;
        for (int64_t r = 0; r < w->listProfiles->ListCount(); ++r)
            names << w->listProfiles->Cell(r, 0);
        return names;
    }
    static QStringList popupRows(WindProfiles* w)
    {
        QStringList texts;
        for (int i = 0; i < w->popmManufacturer->count(); ++i)
            texts << w->popmManufacturer->itemText(i);
        return texts;
    }
    static void select(WindProfiles* w, const QString& name)
    {
        // Does nothing when the name is not in the list, which leaves the earlier selection
        // standing; the profile therefore has to be listed under the chosen manufacturer first.
        for (int64_t r = 0; r < w->listProfiles->ListCount(); ++r)
            if (w->listProfiles->Cell(r, 0) == name)
                w->listProfiles->ListIndex(r);
    }
    // Answers the duplicate name dialog with `name` once it is open.
    static void nameDuplicate(const QString& name)
    {
        // The timer fires inside the dialog's own event loop, so this has to be called before the
        // click that opens the dialog. Called afterwards it would be too late, since that click
        // does not return until the dialog has closed.
        QTimer::singleShot(0, [name] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_TRUE(d);
            d->findChild<QLineEdit*>("editNewName")->setText(name);
            d->findChild<QPushButton*>("pushOK")->click();
        });
    }
    // With query_only on, SQLite answers reads on this connection but refuses writes with a
    // "readonly" error, so the window can still refresh while a command's writes fail.
    void readOnly(bool on) { ASSERT_TRUE(db->SQLExecute(on ? "PRAGMA query_only = 1" : "PRAGMA query_only = 0")); }

    // Held by pointer so that its lifetime runs from SetUp to TearDown, where it is released
    // before the base fixture takes down the rest.
    std::unique_ptr<ScopedPrompts> scoped;
    // One entry for each text the history hands to its presenter; tests that provoke several
    // failures clear it in between.
    QStringList commandErrors;
};

// The rows go in unsorted, so the expected orders come from the window and not from the inserts.
// "O'Neil" and "B&W" carry characters that would break a query glued together from text or be
// taken for a shortcut mark in a caption, and "All" is a manufacturer like the others.
TEST_F(ProfileLibraryTest, ListsOneManufacturerByNameAndKeepsTheChoiceAcrossRefills)
{
    addStored("Wash", "O'Neil");
    addStored("Zoom", "B&W");
    addStored("Beam", "B&W");
    addStored("Spot B", "Acme");
    addStored("Spot A", "Acme");
    addStored("Anything", "All");
    WindProfiles* w = WindProfiles::ImplicitInstance();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Fixture Profiles"));
    EXPECT_TRUE(CaptionsFit(w));
    EXPECT_EQ(w->listProfiles->Heading(0), QStringLiteral("Model"));
    EXPECT_EQ(w->listProfiles->Heading(1), QStringLiteral("Manufacturer"));
    EXPECT_EQ(w->listProfiles->Heading(2), QStringLiteral("Type"));
    EXPECT_TRUE(w->listProfiles->HasBorder());
    EXPECT_TRUE(w->listProfiles->ColumnsResizable());
    // The popup is sorted and names each manufacturer once, although Acme and B&W own two profiles
    // apiece. The indexes used below follow from it: 0 Acme, 1 All, 2 B&W, 3 O'Neil.
    EXPECT_EQ(popupRows(w), (QStringList{"Acme", "All", "B&W", "O'Neil"}));
    EXPECT_EQ(w->popmManufacturer->currentText(), QStringLiteral("Acme"));
    EXPECT_EQ(listed(w), (QStringList{"Spot A", "Spot B"}));
    EXPECT_EQ(w->listProfiles->Cell(0, 2), QStringLiteral("Moving Rezov ( Head )"));

    w->popmManufacturer->setCurrentIndex(2);
    EXPECT_EQ(listed(w), (QStringList{"Beam", "Zoom"}));
    // An empty argument means "keep the present choice": the rebuild goes back to B&W instead of
    // falling to the first row.
    w->BuildManufacturerPopup(QString());
    EXPECT_EQ(w->popmManufacturer->currentText(), QStringLiteral("B&W"));
    EXPECT_EQ(listed(w), (QStringList{"Beam", "Zoom"}));
    w->popmManufacturer->setCurrentIndex(3);
    EXPECT_EQ(listed(w), QStringList{"Wash"});
    // Index 1 is the manufacturer named "All". It lists its single profile, not the whole library,
    // which is shown when nothing is chosen.
    w->popmManufacturer->setCurrentIndex(1);
    EXPECT_EQ(listed(w), QStringList{"Anything"});

    // A manufacturer the library no longer holds: nothing chosen, every profile listed.
    w->BuildManufacturerPopup(QStringLiteral("Gone Ltd"));
    EXPECT_EQ(w->popmManufacturer->currentIndex(), -1);
    EXPECT_EQ(w->listProfiles->ListCount(), 6);

    // Asking again brings the same window with its state.
    EXPECT_EQ(WindProfiles::ImplicitInstance(), w);
    EXPECT_EQ(w->listProfiles->ListCount(), 6);
    // An action name the window does not know has to leave the list as it was.
    w->UserActionDispatch(QStringLiteral("Something else"));
    EXPECT_EQ(w->listProfiles->ListCount(), 6);
}

// Sorting by name would put "A spot" first and sorting by manufacturer puts "b spot" first, so the
// expected order tells which column was used.
TEST_F(ProfileLibraryTest, AHeadingClickSortsAndEveryRefillSortsAgain)
{
    addStored("b spot", "Acme");
    addStored("A spot", "Other");
    WindProfiles* w = WindProfiles::ImplicitInstance();
    // "Gone" matches no manufacturer, so nothing is chosen and the list holds both profiles, which
    // a sort by manufacturer needs to show an effect.
    w->BuildManufacturerPopup(QStringLiteral("Gone"));
    ASSERT_EQ(w->listProfiles->ListCount(), 2);
    // Raises the header's signal directly instead of simulating a mouse click. Section 1 is the
    // Manufacturer column, giving Acme before Other.
    Q_EMIT w->listProfiles->Header()->sectionClicked(1);
    EXPECT_EQ(listed(w), (QStringList{"b spot", "A spot"}));
    // Beta sorts between Acme and Other, so the new row lands in the middle only if the refill
    // applies the chosen sort again; appended unsorted, it would come last.
    addStored("c spot", "Beta");
    w->UpdateProfileList();
    EXPECT_EQ(listed(w), (QStringList{"b spot", "c spot", "A spot"}));
    EXPECT_EQ(w->listProfiles->ListIndex(), -1);
}

// With nothing selected, Edit and Delete stay clickable but have to return without a dialog. No
// answer is queued here, so an editor opened by the click would leave the test waiting in its
// event loop.
TEST_F(ProfileLibraryTest, AnEmptyLibraryShowsNothingAndTheButtonsStayEnabled)
{
    WindProfiles* w = WindProfiles::ImplicitInstance();
    EXPECT_EQ(w->popmManufacturer->count(), 0);
    EXPECT_EQ(w->listProfiles->ListCount(), 0);
    for (QPushButton* b : {w->bevlNew, w->bevlEdit, w->bevlDuplicate, w->bevlDelete})
        EXPECT_TRUE(b->isEnabled());
    w->bevlDelete->click();
    w->bevlEdit->click();
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(ProfileLibraryTest, TheEditMenuFollowsTheHistoryAndADeleteIsUndoneWithItsLoads)
{
    addStored("Spot A", "Acme", 3);
    const auto before = library();
    // The UUID is the identity an undo has to bring back. The row id may change, which is why the
    // loads' links are compared with the restored row further down.
    const QVariant uuid = profile("Spot A").value(0).value("UUID");
    // The application's Edit menu handler, as start-up installs it.
    MenuHandlerTable::Application().Add(QStringLiteral("EditUndo"), [] {
        CommandHistory::UndoCommand();
        return true;
    });
    // Taken before the delete, in load-name order, to be compared one by one with the list read
    // after the undo.
    const QStringList loadUUIDs = [&] {
        QStringList ids;
        for (const Row& r : loads("Spot A"))
            ids << r.value("UUID").toString();
        return ids;
    }();
    WindProfiles* w = WindProfiles::ImplicitInstance();
    QAction* undo = w->MenuAction("EditUndo");
    QAction* redo = w->MenuAction("EditRedo");
    ASSERT_TRUE(undo && redo);
    // The user opens the Edit menu, which sets its items as it shows.
    undo->setText(QString());
    // The menu is reached as the parent of its action. popup() returns at once, unlike exec(), and
    // makes the menu announce that it is about to show, which is when the items get their text and
    // state; hiding it straight away leaves them set.
    auto* edit = qobject_cast<QMenu*>(undo->parent());
    ASSERT_TRUE(edit);
    edit->popup(w->mapToGlobal(QPoint(10, 10)));
    edit->hide();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("Can't Undo"));
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(redo->text(), QStringLiteral("Can't Redo"));

    select(w, "Spot A");
    w->bevlDelete->click(); // unscripted: Cancel
    ASSERT_EQ(prompts.shown().size(), 1);
    const Prompts::Dialog asked = prompts.lastDialog();
    EXPECT_EQ(asked.message, QStringLiteral("Are you sure you want to Delete the profile\nSpot A ?"));
    EXPECT_EQ(asked.actionCaption, QStringLiteral("Delete"));
    EXPECT_TRUE(asked.cancelVisible);
    EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
    // The cancelled delete must change nothing, neither in the tables nor in the selection, which
    // is still on row 0.
    EXPECT_EQ(library(), before);
    EXPECT_EQ(w->listProfiles->ListIndex(), 0);

    // The answer is scripted before the click because the question is asked and answered during
    // it.
    prompts.answerDialog(Prompts::Button::Action);
    w->bevlDelete->click();
    EXPECT_TRUE(profile("Spot A").isEmpty());
    EXPECT_TRUE(loads("Spot A").isEmpty());
    EXPECT_TRUE(listed(w).isEmpty());
    EXPECT_EQ(popupRows(w), QStringList{"Acme"}); // the popup is not rebuilt by a delete
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("Undo Delete Profile"));

    undo->trigger();
    const QList<Row> back = profile("Spot A");
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(listed(w), QStringList{"Spot A"});
    QStringList backIDs;
    for (const Row& r : loads("Spot A")) {
        backIDs << r.value("UUID").toString();
        // The profile may have come back under a new row id. Loads that kept the old number would
        // point at no row, or at another profile's.
        EXPECT_EQ(r.value("WheelLoad_ProfileRowID"), back[0].value("RowID"));
    }
    EXPECT_EQ(backIDs, loadUUIDs);
    EXPECT_EQ(back[0].value("UUID"), uuid);
    EXPECT_EQ(redo->text(), QStringLiteral("Redo Delete Profile"));
    EXPECT_TRUE(commandErrors.isEmpty());
    // The handler table belongs to the application and outlives this test, so the entry added
    // above is taken out by hand.
    MenuHandlerTable::Application().Remove(QStringLiteral("EditUndo"));
}

// A delete touches a profile and its loads. When the library refuses it, neither may be gone, one
// error is told, and the history must not offer an undo for something that never happened.
TEST_F(ProfileLibraryTest, AReadOnlyLibraryRefusesTheDeleteWholeAndLeavesNoStep)
{
    addStored("Spot A", "Acme", 2);
    WindProfiles* w = WindProfiles::ImplicitInstance();
    addStored("Spot B", "Acme"); // not listed yet: the step's refresh lists it
    const auto before = library();
    select(w, "Spot A");
    // Writes are switched off only now, after the rows are stored and the profile is selected, so
    // that the refusal falls on the delete alone.
    readOnly(true);
    prompts.answerDialog(Prompts::Button::Action);
    w->bevlDelete->click();
    readOnly(false);
    ASSERT_EQ(commandErrors.size(), 1);
    EXPECT_TRUE(commandErrors[0].contains(QStringLiteral("readonly"), Qt::CaseInsensitive)) << commandErrors[0].toStdString();
    EXPECT_EQ(library(), before);
    EXPECT_EQ(listed(w), (QStringList{"Spot A", "Spot B"}));
    // The library still holds the rows: nothing of the delete is left to undo.
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo"));

    // Deleted again once the library takes writes.
    commandErrors.clear();
    select(w, "Spot A");
    prompts.answerDialog(Prompts::Button::Action);
    w->bevlDelete->click();
    EXPECT_TRUE(commandErrors.isEmpty()) << commandErrors.join('|').toStdString();
    EXPECT_TRUE(profile("Spot A").isEmpty());
    EXPECT_TRUE(loads("Spot A").isEmpty());
    EXPECT_EQ(listed(w), QStringList{"Spot B"});
    // Undoing the second, stored delete shows that the refused first one left nothing behind in
    // the history: one undo brings the profile and both loads back.
    CommandHistory::UndoCommand();
    const QList<Row> back = profile("Spot A");
    ASSERT_EQ(back.size(), 1);
    ASSERT_EQ(loads("Spot A").size(), 2);
    for (const Row& r : loads("Spot A"))
        EXPECT_EQ(r.value("WheelLoad_ProfileRowID"), back[0].value("RowID"));
}

// A library window whose refreshes fail, or that counts them.
struct ScriptedLibraryView : IProfileLibraryView {
    // Looked at after the call is noted, so calls also lists the refreshes that went on to throw.
    bool fail = false;
    // "popup " is followed by the manufacturer passed in, so a refresh that names none is recorded
    // as "popup " with its trailing space; "list" stands for a refill of the list.
    QStringList calls;
    void BuildManufacturerPopup(const QString& manufacturer) override
    {
        calls << QStringLiteral("popup ") + manufacturer;
        if (fail)
            throw DatabaseException(QStringLiteral("popup query failed"));
    }
    void UpdateProfileList() override
    {
        calls << QStringLiteral("list");
        if (fail)
            throw DatabaseException(QStringLiteral("list query failed"));
    }
};

// Separates two kinds of failure. A library refusal is told with the library's message, while an
// exception from the program itself is told as just the class and method, leaves DidErrorOccur
// false and records no step.
TEST_F(ProfileLibraryTest, AProgramFailureEndsTheStepWithTheClassAndMethodAsItsWholeMessage)
{
    // Registered in place of a window, so the commands' refreshes go to this object. It lives on
    // the stack and has to be unregistered before the test returns.
    ScriptedLibraryView view;
    IProfileLibraryView::Register(&view);
    DebugLog::Capture log;

    // A failure in the refresh: the delete is stored, the cache reset is not reached.
    addStored("Spot A", "Acme", 1);
    // The cache is filled beforehand so that Spot A still being in it after the failed refresh
    // proves the command ended before its cache reset.
    ProfileCacheTools::CreateProfileCache();
    ASSERT_TRUE(ProfileCacheTools::GetCachedProfile(QStringLiteral("Spot A")));
    auto doomed = std::shared_ptr<CFixtureProfile>(ProfileCacheTools::GetProfileForName("Spot A"));
    // The command takes its loads by value, so the records behind the returned pointers are copied
    // into a list.
    QList<CWheelLoad> doomedLoads;
    for (const auto& load : ProfileWheelLoads::GetProfileWheelLoads(QStringLiteral("Spot A")))
        doomedLoads << *load;
    view.fail = true;
    auto del = std::make_shared<CmdDeleteProfile>(doomed, doomedLoads);
    CommandHistory::ExecuteCommand(del);
    EXPECT_EQ(commandErrors, QStringList{QStringLiteral("CmdDeleteProfile.Execute") + fw::EndOfLine()});
    // The writes were already stored when the refresh threw, so the profile and its load are gone
    // although the step is not offered for undo.
    EXPECT_TRUE(profile("Spot A").isEmpty());
    EXPECT_TRUE(loads("Spot A").isEmpty());
    EXPECT_TRUE(ProfileCacheTools::GetCachedProfile(QStringLiteral("Spot A")));
    EXPECT_FALSE(del->DidErrorOccur());
    EXPECT_FALSE(CommandHistory::CanUndo());

    // A failure among the writes: what the step wrote is rolled back and the
    // records are as they were, so nothing of the new profile is left.
    view.fail = false;
    view.calls.clear();
    addStored("Spot B", "Acme", 1);
    // Opened again by UUID, this load is a record the library already holds and belongs to Spot B.
    // That gives it earlier values for a failed add to put back.
    CWheelLoad stored(ProfileWheelLoads::GetProfileWheelLoads(QStringLiteral("Spot B")).front()->GetUUID(), db,
                      QStringLiteral("WheelLoad"));
    // The load's record still uses the old column name, so from here on storing a load fails
    // whatever its contents.
    ASSERT_TRUE(db->SQLExecute("ALTER TABLE WheelLoad RENAME COLUMN WheelLoad_Name TO Renamed_Name"));
    // The snapshot follows the rename because its lines contain the column names; one taken
    // earlier would differ by the new name alone.
    const auto before = library();
    auto record = std::make_shared<CFixtureProfile>(db, QStringLiteral("FixtureProfiles"));
    record->Name = QStringLiteral("Spot N");
    commandErrors.clear();
    auto add = std::make_shared<CmdAddProfile>(record, QList<CWheelLoad>{stored});
    CommandHistory::ExecuteCommand(add);
    EXPECT_EQ(commandErrors, QStringList{QStringLiteral("CmdAddProfile.Execute") + fw::EndOfLine()});
    EXPECT_EQ(library(), before);
    EXPECT_TRUE(record->IsNew());
    // -1 is the row id of a record that has not been stored. Together with IsNew() it shows that
    // the failed add did not leave the record believing it has a row.
    EXPECT_EQ(record->GetRowID(), -1);
    // The add would have moved this load to Spot N; the failure has to bring back the owner's name
    // it came with.
    EXPECT_EQ(add->mLoadArray[0].WheelLoad_ProfileName, QStringLiteral("Spot B"));
    EXPECT_FALSE(add->DidErrorOccur());
    // The step failed among its writes, before it got to any refresh.
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('|').toStdString();
    IProfileLibraryView::Register(nullptr);
}

// A command built on a null profile has to survive both directions: no write, no call to the show,
// no error, just its refreshes.
TEST_F(ProfileLibraryTest, WithoutAProfileAStepWritesNothingAndOnlyRefreshes)
{
    addStored("Spot A", "Acme", 1);
    const auto before = library();
    ScriptedLibraryView view;
    IProfileLibraryView::Register(&view);
    RecordingShowSync show;
    IShowProfileSync::Register(&show);
    // Beside each command stand the refreshes expected from one Execute followed by one Unexecute.
    // For the delete that is "list" on the way forward and "popup " on the way back; for the
    // duplicate it is the reverse.
    const std::vector<std::pair<CommandPtr, QStringList>> cases = {
        {std::make_shared<CmdAddProfile>(nullptr, QList<CWheelLoad>{}), {"popup ", "popup "}},
        {std::make_shared<CmdDeleteProfile>(nullptr, QList<CWheelLoad>{}), {"list", "popup "}},
        {std::make_shared<CmdEditProfile>(nullptr, QList<CWheelLoad>{}), {"popup ", "popup "}},
        {std::make_shared<CmdDuplicateProfile>(nullptr, QList<CWheelLoad>{}), {"popup ", "list"}},
    };
    for (const auto& [command, refreshes] : cases) {
        SCOPED_TRACE(command->GetCommandActionString().toStdString());
        view.calls.clear();
        // Called directly instead of through the history, so no step is recorded and the pair can
        // be checked by itself.
        command->Execute();
        command->Unexecute();
        EXPECT_EQ(view.calls, refreshes);
        EXPECT_FALSE(command->DidErrorOccur());
        EXPECT_EQ(library(), before);
    }
    EXPECT_TRUE(show.names.isEmpty());
    IProfileLibraryView::Register(nullptr);
}

// A duplicate has to match its source in everything but identity. Undo must remove exactly what
// was added, and redo must bring back the same UUIDs, since later steps may refer to them.
TEST_F(ProfileLibraryTest, DuplicatingCopiesEveryColumnAndTheLoadsUnderNewUUIDsAndUndoRemovesThem)
{
    addStored("Spot A", "Acme", 3);
    const auto source = library();
    WindProfiles* w = WindProfiles::ImplicitInstance();
    select(w, "Spot A");
    nameDuplicate("Spot A copy");
    w->bevlDuplicate->click();
    EXPECT_TRUE(commandErrors.isEmpty());
    EXPECT_EQ(listed(w), (QStringList{"Spot A", "Spot A copy"}));
    // The refresh after the step refills the list and leaves no row selected, so the test selects
    // again before its next click.
    EXPECT_EQ(w->listProfiles->ListIndex(), -1);

    const QList<Row> original = profile("Spot A");
    QList<Row> copy = profile("Spot A copy");
    ASSERT_EQ(copy.size(), 1);
    Row a = original[0], b = copy[0];
    EXPECT_NE(a.value("UUID"), b.value("UUID"));
    EXPECT_NE(a.value("RowID"), b.value("RowID"));
    // These columns differ by design and are removed before the comparison. Both spellings of the
    // row id are listed because the map's keys are case-sensitive and the query may deliver it
    // under either.
    for (const char* differs : {"UUID", "RowID", "rowID", "Name"}) {
        a.remove(differs);
        b.remove(differs);
    }
    EXPECT_EQ(differences(a, b), "");
    const QList<Row> copied = loads("Spot A copy");
    ASSERT_EQ(copied.size(), 3);
    // Sets, because only membership matters: no copied load may share a UUID with a load of the
    // source, and the redo has to produce the same set again.
    QSet<QString> copiedIDs;
    for (const Row& r : copied) {
        EXPECT_EQ(r.value("WheelLoad_ProfileRowID"), copy[0].value("RowID"));
        copiedIDs << r.value("UUID").toString();
    }
    for (const Row& r : loads("Spot A"))
        EXPECT_FALSE(copiedIDs.contains(r.value("UUID").toString()));
    EXPECT_EQ(loads("Spot A").size(), 3);

    CommandHistory::UndoCommand();
    EXPECT_EQ(library(), source);
    EXPECT_EQ(listed(w), QStringList{"Spot A"});
    CommandHistory::RedoCommand();
    const QList<Row> again = profile("Spot A copy");
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again[0].value("UUID"), copy[0].value("UUID"));
    // The redo inserts a new row for the profile, so its loads have to be linked to the new row id
    // and not to the one the first run gave out.
    EXPECT_NE(again[0].value("RowID"), copy[0].value("RowID"));
    QSet<QString> againIDs;
    for (const Row& r : loads("Spot A copy")) {
        EXPECT_EQ(r.value("WheelLoad_ProfileRowID"), again[0].value("RowID"));
        againIDs << r.value("UUID").toString();
    }
    EXPECT_EQ(againIDs, copiedIDs);

    // Cancel copies nothing but still refreshes the list.
    select(w, "Spot A");
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->findChild<QPushButton*>("pushCancel")->click(); });
    w->bevlDuplicate->click();
    // One source and the one copy that the redo above put back; a cancelled dialog must not add a
    // third.
    EXPECT_EQ(profile("Spot A").size() + profile("Spot A copy").size(), 2);
    EXPECT_EQ(w->listProfiles->ListIndex(), -1);
}

// Run and undo are refused in turn, and the text has to say which of the two failed and for which
// profile, "Profile Save" for the run and "Profile Delete" for the undo.
TEST_F(ProfileLibraryTest, AReadOnlyLibraryRefusesADuplicateAndItsUndoNamingWhatFailed)
{
    addStored("Spot A", "Acme", 2);
    const auto before = library();
    WindProfiles* w = WindProfiles::ImplicitInstance();
    select(w, "Spot A");
    readOnly(true);
    nameDuplicate("Spot A copy");
    w->bevlDuplicate->click();
    ASSERT_EQ(commandErrors.size(), 1);
    EXPECT_TRUE(commandErrors[0].startsWith(QStringLiteral("Cmd Duplicate - Profile Save : Spot A copy Error : ")))
        << commandErrors[0].toStdString();
    EXPECT_EQ(library(), before);
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo"));

    // With writes allowed again the same clicks build a new command, which gets stored and so
    // gives the undo below something to refuse.
    readOnly(false);
    select(w, "Spot A");
    nameDuplicate("Spot A copy");
    w->bevlDuplicate->click();
    ASSERT_EQ(profile("Spot A copy").size(), 1);
    readOnly(true);
    commandErrors.clear();
    CommandHistory::UndoCommand();
    ASSERT_EQ(commandErrors.size(), 1);
    EXPECT_TRUE(commandErrors[0].contains(QStringLiteral("Cmd Duplicate - Profile Delete : Spot A copy Error : ")))
        << commandErrors[0].toStdString();
    // The refused undo takes nothing away: the copy and both its loads are still stored.
    EXPECT_EQ(profile("Spot A copy").size(), 1);
    EXPECT_EQ(loads("Spot A copy").size(), 2);
    readOnly(false);
}

TEST_F(ProfileLibraryTest, RenamingMovesTheLoadsAndUndoBringsBackTheOldNameWithItsLoads)
{
    addStored("Spot A", "Acme", 2);
    const auto before = library();
    // The edit works on a record taken from the library and changed in memory; the command is
    // given this changed record and finds the stored version for its undo itself.
    auto edited = std::shared_ptr<CFixtureProfile>(ProfileCacheTools::GetProfileForName("Spot A"));
    ASSERT_TRUE(edited);
    edited->Name = QStringLiteral("Spot B");
    edited->Manufacturer = QStringLiteral("Beta");
    // The list passed to the command is the complete set of loads the profile is to have
    // afterwards. It holds one new load, so the two stored ones are to be dropped, which leaves 1
    // under Spot B and 0 under Spot A.
    QList<CWheelLoad> kept;
    CWheelLoad added(db, QStringLiteral("WheelLoad"));
    added.WheelLoad_Name = QStringLiteral("New load");
    kept << added;
    WindProfiles* w = WindProfiles::ImplicitInstance();
    RecordingShowSync show;
    IShowProfileSync::Register(&show);
    CommandHistory::ExecuteCommand(std::make_shared<CmdEditProfile>(edited, kept));
    EXPECT_TRUE(commandErrors.isEmpty());
    EXPECT_TRUE(loads("Spot A").isEmpty());
    ASSERT_EQ(loads("Spot B").size(), 1);
    // Both the popup and the list follow the edit to the new manufacturer. Had the window stayed
    // on Acme, the edited profile would have dropped out of view.
    EXPECT_EQ(w->popmManufacturer->currentText(), QStringLiteral("Beta"));
    EXPECT_EQ(listed(w), QStringList{"Spot B"});

    CommandHistory::UndoCommand();
    EXPECT_EQ(library(), before);
    EXPECT_EQ(w->popmManufacturer->currentText(), QStringLiteral("Acme"));
    EXPECT_EQ(listed(w), QStringList{"Spot A"});
    // The show is told the name that is valid after each direction, the new one on execute and the
    // old one on undo.
    EXPECT_EQ(show.names, (QStringList{"Spot B", "Spot A"}));
    IShowProfileSync::Register(nullptr);
}

// The show refresh is part of the step: its failure ends the step under the
// step's own name, after the library has stored the edit.
TEST_F(ProfileLibraryTest, AFailingShowRefreshEndsTheEditStepUnderItsName)
{
    struct FailingShowSync : IShowProfileSync {
        void UpdateProfileInShow(const QString&) override { throw DatabaseException(QStringLiteral("the show is busy")); }
    } show;
    addStored("Spot A", "Acme", 0);
    auto edited = std::shared_ptr<CFixtureProfile>(ProfileCacheTools::GetProfileForName("Spot A"));
    ASSERT_TRUE(edited);
    edited->Type = QStringLiteral("LED");
    IShowProfileSync::Register(&show);
    // Executed without the history, so the exception reaches the test instead of being turned into
    // a text for the presenter.
    CmdEditProfile command(edited, {});
    DebugLog::Capture log;
    try {
        command.Execute();
        // Reached only if Execute returns normally, which would mean the show's failure had been
        // swallowed.
        ADD_FAILURE() << "the failure did not pass";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("CmdEditProfile.Execute"));
    }
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('|').toStdString();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    // The refresh comes after the stored edit, so the new type is in the library even though the
    // step ended with an exception.
    EXPECT_EQ(profile("Spot A").value(0).value(QStringLiteral("Type")).toString(), QStringLiteral("LED"));
    IShowProfileSync::Register(nullptr);
}

// The trigger refuses updates of the profile table while the load table still accepts writes. The
// edit passes an empty list, which asks for both loads to be dropped, so an unchanged library
// shows that this half of the step did not go through alone.
TEST_F(ProfileLibraryTest, AFailedProfileWriteInsideAnEditLeavesTheOldLoads)
{
    addStored("Spot A", "Acme", 2);
    const auto before = library();
    // RAISE(ABORT) makes the UPDATE fail with the given text, and that text has to turn up in the
    // command's message after its own words.
    ASSERT_TRUE(db->SQLExecute("CREATE TRIGGER refuse BEFORE UPDATE ON FixtureProfiles BEGIN "
                               "SELECT RAISE(ABORT, 'profile edits refused'); END"));
    auto edited = std::shared_ptr<CFixtureProfile>(ProfileCacheTools::GetProfileForName("Spot A"));
    edited->Type = QStringLiteral("LED");
    CommandHistory::ExecuteCommand(std::make_shared<CmdEditProfile>(edited, QList<CWheelLoad>{}));
    ASSERT_EQ(commandErrors.size(), 1);
    EXPECT_TRUE(commandErrors[0].contains(QStringLiteral("Edit Profile (Save) : profile edits refused")))
        << commandErrors[0].toStdString();
    EXPECT_EQ(library(), before);
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo"));
}

TEST_F(ProfileLibraryTest, UndoingAnEditWhoseStoredVersionWasGoneRemovesOnlyTheEditedLoads)
{
    // This record has not been stored, so the edit command finds no earlier version of it.
    // Executing still stores the profile and its load, but the undo has no old state to put back.
    auto lost = std::make_shared<CFixtureProfile>(db, QStringLiteral("FixtureProfiles"));
    lost->Name = QStringLiteral("Lost");
    lost->Manufacturer = QStringLiteral("Acme");
    CWheelLoad load(db, QStringLiteral("WheelLoad"));
    load.WheelLoad_Name = QStringLiteral("Open");
    RecordingShowSync show;
    IShowProfileSync::Register(&show);
    // Created before the command so that the test can watch the cache pick up the profile on
    // execute and read it again on undo.
    ProfileCacheTools::CreateProfileCache();
    WindProfiles* w = WindProfiles::ImplicitInstance();
    auto command = std::make_shared<CmdEditProfile>(lost, QList<CWheelLoad>{load});
    CommandHistory::ExecuteCommand(command);
    ASSERT_EQ(profile("Lost").size(), 1);
    ASSERT_EQ(loads("Lost").size(), 1);
    ASSERT_TRUE(ProfileCacheTools::GetCachedProfile(QStringLiteral("Lost")));
    // Changes the row behind the command's back. After the undo, the cache and the popup can show
    // Beta only if they were read from the library again rather than filled from the command's
    // record.
    ASSERT_TRUE(db->SQLExecute("UPDATE FixtureProfiles SET Manufacturer = 'Beta' WHERE Name = 'Lost'"));

    CommandHistory::UndoCommand();
    EXPECT_TRUE(commandErrors.isEmpty()) << commandErrors.join("|").toStdString();
    // The profile row stays because there is no stored version to go back to; what the undo takes
    // away is the load the edit brought in.
    EXPECT_EQ(profile("Lost").size(), 1);
    EXPECT_TRUE(loads("Lost").isEmpty());
    EXPECT_EQ(ProfileCacheTools::GetCachedProfile(QStringLiteral("Lost"))->Manufacturer, QStringLiteral("Beta"));
    EXPECT_EQ(popupRows(w), QStringList{"Beta"});
    EXPECT_EQ(show.names, (QStringList{"Lost", "Lost"}));
}

// A command object can be executed again after a refusal, so its records must not keep marks of
// the failed run. Records that believed they were stored would try to update rows that were rolled
// back.
TEST_F(ProfileLibraryTest, AFailedAddPutsTheRecordsBackAsTheyWereSoTheSameCommandCanRunAgain)
{
    // Only inserts into WheelLoad are refused, so the profile itself can be written and the
    // rollback has to take it out again.
    ASSERT_TRUE(db->SQLExecute("CREATE TRIGGER refuse BEFORE INSERT ON WheelLoad BEGIN "
                               "SELECT RAISE(ABORT, 'no loads today'); END"));
    auto record = std::make_shared<CFixtureProfile>(db, QStringLiteral("FixtureProfiles"));
    record->Name = QStringLiteral("Spot N");
    CWheelLoad load(db, QStringLiteral("WheelLoad"));
    load.WheelLoad_Name = QStringLiteral("Open");
    auto command = std::make_shared<CmdAddProfile>(record, QList<CWheelLoad>{load});
    CommandHistory::ExecuteCommand(command);
    ASSERT_EQ(commandErrors.size(), 1);
    EXPECT_TRUE(commandErrors[0].contains(QStringLiteral("no loads today")));
    EXPECT_TRUE(profile("Spot N").isEmpty());
    EXPECT_TRUE(record->IsNew());
    EXPECT_EQ(record->GetRowID(), -1);
    EXPECT_TRUE(command->mLoadArray[0].IsNew());
    // The command's list holds copies, so the local load still has the value from before the run
    // and serves as the reference.
    EXPECT_EQ(command->mLoadArray[0].WheelLoad_ProfileRowID, load.WheelLoad_ProfileRowID);

    ASSERT_TRUE(db->SQLExecute("DROP TRIGGER refuse"));
    commandErrors.clear();
    CommandHistory::ExecuteCommand(command);
    // Stored this time; the refusal of the first run stays in the command's text.
    ASSERT_EQ(commandErrors.size(), 1);
    EXPECT_TRUE(commandErrors[0].contains(QStringLiteral("no loads today")));
    const QList<Row> stored = profile("Spot N");
    ASSERT_EQ(stored.size(), 1);
    ASSERT_EQ(loads("Spot N").size(), 1);
    EXPECT_EQ(loads("Spot N")[0].value("WheelLoad_ProfileRowID"), stored[0].value("RowID"));
}

// A step the library refuses is rolled back whole, and the Undo and Redo after
// it leave the library as it holds it: each of the four commands, started from
// the window or the editor and stepped from the window's Edit menu, through a
// refused run or a refused undo, with the refusal kept or lifted on the way.
enum class Refused { Run, Undo };
struct RefusalCase {
    // Also the name the menu shows after "Undo " and "Redo ", so the test builds its expected menu
    // texts from it.
    const char* command;
    Refused refused;
    bool liftsAtOnce; // the refusal ends right after the refused step, else after the step that follows
    // Another program holds a read on the library file, so the step's commit is
    // refused, instead of a trigger refusing one of its writes.
    bool heldRead = false;
};
std::ostream& operator<<(std::ostream& os, const RefusalCase& c)
{
    // Lets the test framework print a parameter as words, for example "Add Profile run kept held
    // read", instead of as raw bytes.
    return os << c.command << (c.refused == Refused::Run ? " run" : " undo") << (c.liftsAtOnce ? " lifting" : " kept")
              << (c.heldRead ? " held read" : "");
}
std::vector<RefusalCase> everyRefusal()
{
    // The full product of the choices: 4 commands, run or undo, lifted at once or kept, trigger or
    // held read, which makes 4 x 2 x 2 x 2 = 32 cases.
    std::vector<RefusalCase> cases;
    for (const char* command : {"Add Profile", "Edit Profile", "Delete Profile", "Duplicate Profile"})
        for (const Refused refused : {Refused::Run, Refused::Undo})
            for (const bool liftsAtOnce : {false, true})
                for (const bool heldRead : {false, true})
                    cases.push_back({command, refused, liftsAtOnce, heldRead});
    return cases;
}

// What a step the library refused to commit is told with: the words each
// command gives a failed write of its profile, then the library's message.
struct RefusedCommitText {
    const char* command;
    Refused refused;
    const char* text;
};
// One row for each pairing of the four commands with run and undo. A new command in everyRefusal()
// needs its two rows here, or the held-read cases compare against an empty text.
const RefusedCommitText kRefusedCommitTexts[] = {
    {"Add Profile", Refused::Run, "database is locked"},
    {"Add Profile", Refused::Undo, "database is locked"},
    {"Edit Profile", Refused::Run, "Edit Profile (Save) : database is locked"},
    {"Edit Profile", Refused::Undo, "Edit Profile (Save) : database is locked"},
    {"Delete Profile", Refused::Run, "database is locked"},
    {"Delete Profile", Refused::Undo, "database is locked"},
    {"Duplicate Profile", Refused::Run, "Cmd Duplicate - Profile Save : Spot A copy Error : database is locked"},
    {"Duplicate Profile", Refused::Undo, "Cmd Duplicate - Profile Delete : Spot A copy Error : database is locked"},
};
QString refusedCommitText(const RefusalCase& c)
{
    // Wrapping both pointers in QLatin1String compares the characters; == on the bare pointers
    // would compare addresses.
    for (const RefusedCommitText& t : kRefusedCommitTexts)
        if (QLatin1String(t.command) == QLatin1String(c.command) && t.refused == c.refused)
            return QString::fromLatin1(t.text);
    return {};
}

class ProfileLibraryRefusalTest : public ProfileLibraryTest, public ::testing::WithParamInterface<RefusalCase> {
protected:
    // Undo and redo are chosen from the real Edit menu in this suite, so both handlers are
    // installed on top of the plain fixture.
    void SetUp() override
    {
        ProfileLibraryTest::SetUp();
        // The application's Edit menu handlers, as start-up installs them.
        MenuHandlerTable::Application().Add(QStringLiteral("EditUndo"), [] {
            CommandHistory::UndoCommand();
            return true;
        });
        MenuHandlerTable::Application().Add(QStringLiteral("EditRedo"), [] {
            CommandHistory::RedoCommand();
            return true;
        });
    }
    void TearDown() override
    {
        // Ends a read still held by a test that stopped early, before the base closes the window
        // and takes down the library.
        held.reset();
        MenuHandlerTable::Application().Remove(QStringLiteral("EditUndo"));
        MenuHandlerTable::Application().Remove(QStringLiteral("EditRedo"));
        ProfileLibraryTest::TearDown();
    }

    // Every column of both tables, each row under its table and UUID; a load
    // names the UUID of the profile whose row its WheelLoad_ProfileRowID points
    // at, since an undo that inserts a row again gives it a new row id.
    using Dump = std::map<QString, Row>;
    Dump dump() const
    {
        Dump all;
        // Works on a copy of each row and strips its row ids in three spellings, since the keys
        // are case-sensitive, along with the load's raw link. Otherwise a row that was deleted and
        // inserted again would count as changed.
        auto add = [&](const QString& table, const QList<Row>& found) {
            for (Row r : found) {
                for (const char* key : {"rowID", "RowID", "rowid", "WheelLoad_ProfileRowID"})
                    r.remove(QString::fromLatin1(key));
                const QString key = table + " " + r.value("UUID").toString();
                // The map can hold one row per key, so a second row with the same UUID would
                // silently replace the first. Reporting it here catches a step that inserted a row
                // twice.
                EXPECT_FALSE(all.count(key)) << "two rows of one UUID: " << key.toStdString();
                all[key] = r;
            }
        };
        add("FixtureProfiles", rows(QStringLiteral("SELECT * FROM FixtureProfiles")));
        // The subquery turns the link into the owner's UUID. If a profile goes from row 1 to row 3
        // and its loads follow, RowOfProfile is the same before and after; a load left on row 1
        // gets NULL and shows up as changed.
        add("WheelLoad", rows(QStringLiteral("SELECT w.*, (SELECT p.UUID FROM FixtureProfiles p WHERE p.rowid = "
                                             "w.WheelLoad_ProfileRowID) AS RowOfProfile FROM WheelLoad w")));
        return all;
    }
    // What `now` lost, gained or changed against `then`; empty when the same.
    static std::string changes(const Dump& then, const Dump& now)
    {
        // Two passes are needed: walking the old dump finds rows that are gone or changed, walking
        // the new one finds those that were added. Comparing the result with "" makes a failed
        // test print the rows concerned.
        std::string out;
        for (const auto& [key, row] : then) {
            const auto found = now.find(key);
            if (found == now.end())
                out += "gone " + key.toStdString() + " " + row.value("Name", row.value("WheelLoad_Name")).toString().toStdString()
                       + "\n";
            else if (found->second != row)
                out += "changed " + key.toStdString() + ": " + differences(row, found->second) + "\n";
        }
        for (const auto& [key, row] : now)
            if (!then.count(key))
                out += "added " + key.toStdString() + " "
                       + row.value("Name", row.value("WheelLoad_Name")).toString().toStdString() + "\n";
        return out;
    }
    void refuse(const char* sql)
    {
        // The trigger has a fixed name, so one refusal can be in force at a time and lift() has to
        // drop it before the next is created.
        ASSERT_TRUE(db->SQLExecute(QStringLiteral("CREATE TRIGGER refuse BEFORE ") + QString::fromLatin1(sql)
                                   + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'library refused'); END")))
            << db->ErrorMessage().toStdString();
    }
    void lift() { ASSERT_TRUE(db->SQLExecute("DROP TRIGGER refuse")); }
    // The case's refusal of a step that does `sql` ("INSERT ON WheelLoad"), and its end.
    void refuse(const RefusalCase& c, const char* sql)
    {
        // A held read refuses the commit and not a particular write, so the statement in sql plays
        // no part in that case.
        if (c.heldRead)
            held = std::make_unique<HeldRead>(*db);
        else
            refuse(sql);
    }
    void lift(const RefusalCase& c)
    {
        // Has to mirror refuse(): a held read ends when its object is destroyed, a trigger when it
        // is dropped.
        if (c.heldRead)
            held.reset();
        else
            lift();
    }
    // Set while a case holds its read on the library file, null otherwise.
    std::unique_ptr<HeldRead> held;
    // What the window shows against what the library holds: its popup offers the
    // library's manufacturers, and its list the profiles of the chosen one (of
    // all when none is chosen); empty when the two agree.
    std::string shownAsStored(WindProfiles* w) const
    {
        // Collected in the library's sorted order and compared without further sorting, so the
        // popup's order is checked as well as its contents.
        QStringList manufacturers;
        for (const Row& r : rows(QStringLiteral("SELECT DISTINCT Manufacturer FROM FixtureProfiles ORDER BY Manufacturer")))
            manufacturers << r.value("Manufacturer").toString();
        const QString chosen
            = w->popmManufacturer->currentText().isEmpty() ? QString() : w->popmManufacturer->currentData().toString();
        QStringList names;
        for (const Row& r : rows(QStringLiteral("SELECT Name, Manufacturer FROM FixtureProfiles")))
            if (chosen.isEmpty() || r.value("Manufacturer").toString() == chosen)
                names << r.value("Name").toString();
        // Both name lists are sorted before the comparison because the window's order depends on
        // the chosen column; what counts here is which profiles are listed.
        QStringList shown = listed(w);
        names.sort();
        shown.sort();
        std::string out;
        if (popupRows(w) != manufacturers)
            out += "popup " + popupRows(w).join(',').toStdString() + " against " + manufacturers.join(',').toStdString() + "\n";
        if (shown != names)
            out += "list " + shown.join(',').toStdString() + " against " + names.join(',').toStdString() + "\n";
        return out;
    }
    // Opens the window's Edit menu, which sets its items, and chooses `item`.
    void choose(WindProfiles* w, const char* item, const QString& expectedText)
    {
        // The menu is opened first because its items are set as it shows; without that, the text
        // and the enabled state would be those of an earlier step. The enabled check matters
        // because triggering a disabled action does nothing, and the test would go on as if the
        // step had run.
        QAction* action = w->MenuAction(QString::fromLatin1(item));
        ASSERT_TRUE(action);
        auto* menu = qobject_cast<QMenu*>(action->parent());
        ASSERT_TRUE(menu);
        menu->popup(w->mapToGlobal(QPoint(10, 10)));
        menu->hide();
        ASSERT_TRUE(action->isEnabled()) << item;
        EXPECT_EQ(action->text(), expectedText);
        action->trigger();
    }
    // The Edit menu's two items as the window sets them when it opens.
    std::string editMenu(WindProfiles* w)
    {
        // Gives both items in one string, such as "Undo Edit Profile / Can't Redo (off)", so a
        // single comparison covers texts and enabled states.
        QAction* undo = w->MenuAction(QStringLiteral("EditUndo"));
        QAction* redo = w->MenuAction(QStringLiteral("EditRedo"));
        auto* menu = undo ? qobject_cast<QMenu*>(undo->parent()) : nullptr;
        if (!menu || !redo)
            return "no Edit menu";
        menu->popup(w->mapToGlobal(QPoint(10, 10)));
        menu->hide();
        auto item = [](QAction* a) { return a->text().toStdString() + (a->isEnabled() ? "" : " (off)"); };
        return item(undo) + " / " + item(redo);
    }
    // The editor, opened by `button` of the window, edited by `edit` and saved.
    // A save the library refuses keeps the editor open with the entries: the
    // user then cancels it. Answers whether it stayed open.
    static bool inEditor(QPushButton* button, const std::function<void(windProfileEdit*)>& edit)
    {
        bool keptOpen = false;
        // Queued before the click, since the click returns only after the editor has closed. For
        // the same reason the timer may hold a reference to the local keptOpen.
        QTimer::singleShot(0, [edit, &keptOpen] {
            auto* editor = qobject_cast<windProfileEdit*>(QApplication::activeModalWidget());
            ASSERT_TRUE(editor);
            edit(editor);
            editor->pushDone->click();
            // The save runs within the click on Done, so by now the editor is either closed or
            // still open because the library refused. In the second case it has to be cancelled,
            // or the outer click would not return.
            keptOpen = editor->isVisible();
            if (keptOpen)
                editor->pushCancel->click();
        });
        button->click();
        // Delivers the closed editor's pending deletion, so the next lookup of the active window
        // can't find the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return keptOpen;
    }
    CWheelLoad newLoad(const QString& name) const
    {
        // Unsaved and without an owner; the command that stores it fills in the profile's name and
        // row id.
        CWheelLoad load(db, QStringLiteral("WheelLoad"));
        load.WheelLoad_Name = name;
        return load;
    }
};

// Takes one command through a refused run or a refused undo and then through undo, redo, undo. Two
// dumps serve as reference: before, taken ahead of the step, and executed, taken once the step is
// stored. After each refusal the library must equal the one it held, and at the end both must
// still be reachable.
TEST_P(ProfileLibraryRefusalTest, UndoAndRedoAfterARolledBackStepLoseNothing)
{
    const RefusalCase c = GetParam();
    const QString command = QString::fromLatin1(c.command);
    addStored("Spot A", "Acme", 2);
    // A second profile of the same manufacturer, which no step touches. It keeps Acme in the popup
    // after Spot A is gone and would show up in the dumps if a step reached too far.
    addStored("Wash B", "Acme", 1);
    WindProfiles* w = WindProfiles::ImplicitInstance();
    const auto before = dump();

    // The user's step, and the write the library refuses: each one comes after
    // the step's first write, so the rollback has something to take back.
    const char* refusedRun = nullptr;
    const char* refusedUndo = nullptr;
    // Repeatable, because a refused step may be run up to three times. For that reason the run
    // selects its profile again where it needs one: the refresh after a step may have cleared the
    // selection.
    std::function<void()> run;
    // Whether the last run's editor stayed open after Done.
    bool keptOpen = false;
    const bool inAnEditor = command == "Add Profile" || command == "Edit Profile";
    if (command == "Add Profile") {
        refusedRun = "INSERT ON WheelLoad";
        refusedUndo = "DELETE ON WheelLoad";
        run = [&] {
            keptOpen = inEditor(w->bevlNew, [&](windProfileEdit* e) {
                e->editName->setText(QStringLiteral("Spot N"));
                e->editManufacturer->setText(QStringLiteral("Gamma"));
                e->mWheelLoadArray = {newLoad(QStringLiteral("Open")), newLoad(QStringLiteral("Gobos"))};
            });
        };
    } else if (command == "Edit Profile") {
        // The undo of this edit has to bring back the load that was removed, so refusing inserts
        // into WheelLoad stops it partway.
        refusedRun = "UPDATE ON FixtureProfiles";
        refusedUndo = "INSERT ON WheelLoad";
        run = [&] {
            select(w, "Spot A");
            keptOpen = inEditor(w->bevlEdit, [&](windProfileEdit* e) {
                // A kept load edited, one removed, one added, and a rename.
                ASSERT_EQ(e->mWheelLoadArray.size(), 2);
                e->editName->setText(QStringLiteral("Spot A2"));
                e->editManufacturer->setText(QStringLiteral("Beta"));
                e->mWheelLoadArray[0].WheelLoad_Name = QStringLiteral("Load 1 edited");
                e->mWheelLoadArray.removeAt(1);
                e->mWheelLoadArray.append(newLoad(QStringLiteral("Added")));
            });
        };
    } else if (command == "Delete Profile") {
        refusedRun = "DELETE ON WheelLoad";
        refusedUndo = "INSERT ON WheelLoad";
        run = [&] {
            select(w, "Spot A");
            prompts.answerDialog(Prompts::Button::Action);
            w->bevlDelete->click();
        };
    } else {
        refusedRun = "INSERT ON WheelLoad";
        refusedUndo = "DELETE ON WheelLoad";
        run = [&] {
            select(w, "Spot A");
            nameDuplicate("Spot A copy");
            w->bevlDuplicate->click();
        };
    }
    const QString undoText = QStringLiteral("Undo ") + command;
    const QString redoText = QStringLiteral("Redo ") + command;
    auto refusalShown = [&] {
        ASSERT_FALSE(commandErrors.isEmpty());
        if (!c.heldRead) {
            EXPECT_TRUE(commandErrors.last().contains(QStringLiteral("library refused"))) << commandErrors.last().toStdString();
            return;
        }
        // The refused commit is the step's last line (an undo's text keeps
        // what the command's earlier runs told).
        const QStringList lines = commandErrors.last().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(lines.value(lines.size() - 1).toStdString(), refusedCommitText(c).toStdString())
            << commandErrors.last().toStdString();
    };

    const std::string nothingToUndo = "Can't Undo (off) / " + redoText.toStdString();
    // What the Edit menu shows after a stored step, and also after a refused undo, because the
    // step then stays the one to undo.
    const std::string nothingToRedo = undoText.toStdString() + " / Can't Redo (off)";
    Dump executed;
    if (c.refused == Refused::Run) {
        refuse(c, refusedRun);
        run();
        refusalShown();
        // Compared with the state before the run, so a profile written ahead of its refused loads
        // would show up as "added".
        EXPECT_EQ(changes(before, dump()), "");
        EXPECT_EQ(shownAsStored(w), "");
        // The window stays on the manufacturer it showed: the manufacturer of a
        // refused add or edit is no choice the library holds.
        EXPECT_EQ(w->popmManufacturer->currentText(), QStringLiteral("Acme"));
        // The library holds the state before the run: nothing of it is
        // recorded, to be undone over rows it never wrote or redone later,
        // and an editor stays open with the entries.
        EXPECT_EQ(editMenu(w), "Can't Undo (off) / Can't Redo (off)");
        // Add and edit go through an editor, which has to stay open after a refusal so the entries
        // aren't lost; delete and duplicate have none, and keptOpen stays false.
        EXPECT_EQ(keptOpen, inAnEditor);
        if (c.liftsAtOnce)
            lift(c);
        if (!c.liftsAtOnce) {
            // The same step, refused again, is again not recorded.
            commandErrors.clear();
            run();
            refusalShown();
            EXPECT_EQ(changes(before, dump()), "");
            EXPECT_EQ(editMenu(w), "Can't Undo (off) / Can't Redo (off)");
            lift(c);
        }
        // The same step once the library takes it.
        commandErrors.clear();
        run();
        EXPECT_TRUE(commandErrors.isEmpty()) << commandErrors.join('|').toStdString();
        EXPECT_FALSE(keptOpen);
        executed = dump();
        // Makes sure the step changed something. If both dumps were equal, the undo and redo
        // checks at the end would pass without proving anything.
        EXPECT_NE(changes(before, executed), "");
        EXPECT_EQ(editMenu(w), nothingToRedo);
    } else {
        run();
        EXPECT_TRUE(commandErrors.isEmpty()) << commandErrors.join('|').toStdString();
        executed = dump();
        EXPECT_NE(changes(before, executed), "");
        // Set after the run has been stored, so the refusal meets the undo alone.
        refuse(c, refusedUndo);
        // A refused undo stays the step to do next, with nothing to redo.
        choose(w, "EditUndo", undoText);
        refusalShown();
        // The refused undo is measured against the executed state: the library must still hold the
        // whole step, not half of it.
        EXPECT_EQ(changes(executed, dump()), "");
        EXPECT_EQ(shownAsStored(w), "");
        // The library still holds the added or edited profile under its manufacturer.
        EXPECT_EQ(w->popmManufacturer->currentText(), command == "Edit Profile"  ? QStringLiteral("Beta")
                                                      : command == "Add Profile" ? QStringLiteral("Gamma")
                                                                                 : QStringLiteral("Acme"));
        EXPECT_EQ(editMenu(w), nothingToRedo);
        // With the refusal kept, a second undo is refused in the same way and still doesn't use up
        // the step.
        if (!c.liftsAtOnce) {
            commandErrors.clear();
            choose(w, "EditUndo", undoText);
            refusalShown();
            EXPECT_EQ(changes(executed, dump()), "");
            EXPECT_EQ(editMenu(w), nothingToRedo);
        }
        lift(c);
    }
    // The library takes every step now: the command still knows both states.
    choose(w, "EditUndo", undoText);
    EXPECT_EQ(changes(before, dump()), "");
    // The redo has to reach the executed dump exactly, with the same UUIDs and not just similar
    // rows, and the last undo shows that the cycle can go on.
    choose(w, "EditRedo", redoText);
    EXPECT_EQ(changes(executed, dump()), "");
    choose(w, "EditUndo", undoText);
    EXPECT_EQ(changes(before, dump()), "");
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, ProfileLibraryRefusalTest, ::testing::ValuesIn(everyRefusal()));

// A refused edit leaves no step to undo, and its refresh shows the stored
// version, so the window and the show keep what the library holds.
TEST_F(ProfileLibraryRefusalTest, ARefusedEditLeavesNoUndoAndShowsTheStoredVersion)
{
    addStored("Spot A", "Acme", 2);
    WindProfiles* w = WindProfiles::ImplicitInstance();
    RecordingShowSync show;
    IShowProfileSync::Register(&show);
    const auto before = dump();
    refuse("UPDATE ON FixtureProfiles");
    select(w, "Spot A");
    // The save is refused, so the editor stays open and inEditor() cancels it; true here means the
    // entries were still on screen.
    EXPECT_TRUE(inEditor(w->bevlEdit, [](windProfileEdit* e) { e->editManufacturer->setText(QStringLiteral("Beta")); }));
    ASSERT_EQ(commandErrors.size(), 1);
    EXPECT_TRUE(commandErrors[0].startsWith(QStringLiteral("Edit Profile (Save) : library refused")))
        << commandErrors[0].toStdString();
    EXPECT_EQ(changes(before, dump()), "");

    EXPECT_EQ(editMenu(w), "Can't Undo (off) / Can't Redo (off)");
    EXPECT_EQ(loads("Spot A").size(), 2);
    EXPECT_EQ(w->popmManufacturer->currentText(), QStringLiteral("Acme"));
    EXPECT_EQ(listed(w), QStringList{"Spot A"});
    // The show is refreshed once even though the edit was refused, and with the name the library
    // still holds.
    EXPECT_EQ(show.names, QStringList{"Spot A"});
    IShowProfileSync::Register(nullptr);
}

// The dialog has two ways to end: a name the library doesn't have yet, or an empty string for the
// caller to read as "do nothing".
TEST_F(ProfileLibraryTest, TheDuplicateNameDialogRefusesALibraryNameAndAnswersEmptyWhenNothingIsChosen)
{
    addStored("Spot A", "Acme");
    // OK on a taken name shows the message and keeps the dialog open; another case is a new name.
    QTimer::singleShot(0, [this] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        EXPECT_TRUE(CaptionsFit(d));
        EXPECT_LT(d->findChild<QPushButton*>("pushOK")->x(), d->findChild<QPushButton*>("pushCancel")->x());
        EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
        d->findChild<QLineEdit*>("editNewName")->setText("Spot A");
        d->findChild<QPushButton*>("pushOK")->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(prompts.messages(), QStringList{"Profile name already exists.\nPlease try another name"});
        // Differs from the stored name in case alone and is accepted, so the check for a taken
        // name is case-sensitive.
        d->findChild<QLineEdit*>("editNewName")->setText("spot a");
        d->findChild<QPushButton*>("pushOK")->click();
    });
    EXPECT_EQ(GetDuplicateProfileNameDlog::ImplicitInstance()->RunDialog(), QStringLiteral("spot a"));
    // Destroys the closed dialog before the next one is asked for; the rounds below expect an
    // empty name field, not the text typed here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Three ways to end with no name: Cancel and Escape must drop what was typed, and OK on an
    // empty field gives an empty answer without a message.
    const std::function<void(QWidget*)> endings[] = {
        [](QWidget* d) {
            d->findChild<QLineEdit*>("editNewName")->setText("Typed");
            d->findChild<QPushButton*>("pushCancel")->click();
        },
        [](QWidget* d) {
            d->findChild<QLineEdit*>("editNewName")->setText("Typed");
            QTest::keyClick(d->findChild<QLineEdit*>("editNewName"), Qt::Key_Escape);
        },
        [](QWidget* d) { d->findChild<QPushButton*>("pushOK")->click(); },
    };
    for (const auto& end : endings) {
        // The reference to the loop variable holds because the timer fires inside RunDialog(),
        // which returns before the loop moves on.
        QTimer::singleShot(0, [&end] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_TRUE(d);
            EXPECT_TRUE(d->findChild<QLineEdit*>("editNewName")->text().isEmpty());
            end(d);
        });
        EXPECT_EQ(GetDuplicateProfileNameDlog::ImplicitInstance()->RunDialog(), QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ProfileLibraryTest, NewAndEditOpenTheProfileEditorOnANewProfileAndOnTheSelectedOne)
{
    addStored("Spot A", "Acme");
    addStored("Spot B", "Acme");
    WindProfiles* w = WindProfiles::ImplicitInstance();
    QStringList seen;
    // Queues one look at the editor: it notes the Done button's caption and the name field, then
    // cancels. It has to be called before each click, since a timer fires once.
    auto look = [&seen] {
        QTimer::singleShot(0, [&seen] {
            auto* editor = qobject_cast<windProfileEdit*>(QApplication::activeModalWidget());
            ASSERT_TRUE(editor);
            seen << editor->pushDone->text() + "|" + editor->editName->text();
            editor->pushCancel->click();
        });
    };
    look();
    w->bevlNew->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    select(w, "Spot B");
    look();
    w->bevlEdit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // New opens an empty editor whose button says Add, while Edit loads the selected profile and
    // says Update. Spot B is the second row, so an editor that took the first one would be
    // noticed.
    EXPECT_EQ(seen, (QStringList{"Add|", "Update|Spot B"}));
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(ProfileLibraryTest, TheMainWindowsCloseStepClosesAnOpenWindowAndAskingCreatesNone)
{
    MainWindowServices::Reset();
    int earlier = 0;
    // Stands for a close step that was there before the links are installed; the count shows
    // whether it is still called afterwards.
    MainWindowServices::Current().CloseSharedLibraryWindows = [&] { ++earlier; };
    ProfileLibraryLinks::Install();
    // Installed twice on purpose. If the second call wrapped the step again or dropped the earlier
    // one, the count below could be something other than 1.
    ProfileLibraryLinks::Install();
    MainWindowServices::Current().CloseSharedLibraryWindows();
    EXPECT_EQ(earlier, 1);
    // Closing and asking for the open view must not create a window as a side effect, or shutting
    // down would open one.
    EXPECT_FALSE(WindProfiles::IsOpen());
    EXPECT_EQ(IProfileLibraryView::Open(), nullptr);

    // QPointer turns null when the window is destroyed, so the test can tell a deleted window from
    // a merely hidden one.
    QPointer<WindProfiles> w = WindProfiles::ImplicitInstance();
    EXPECT_EQ(IProfileLibraryView::Open(), w.data());
    EXPECT_TRUE(w->MenuAction("EditUndo"));
    MainWindowServices::Current().CloseSharedLibraryWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(IProfileLibraryView::Open(), nullptr);
    // The step installed above refers to the local counter, so it has to be removed before the
    // test returns.
    MainWindowServices::Reset();
}

} // namespace
