/*
 * Drives the systems window and its naming dialog against a show and compares three views of the
 * same data: the database tables, the cells of the list, and the names the main window keeps by
 * number. The set-up writes rows with plain SQL, has the main window rebuild its name array, then
 * fills the list, so cells go stale when a test writes more SQL, until something refills them.
 * Deferred deletes are delivered by hand before a test asks whether a window or dialog is gone.
 */
#include "RigShowFixture.h"
#include "support/CaptionFit.h"
#include "support/X11Keys.h"

#include "db/RecordSet.h"
#include "mainwindow/RigWindowLinks.h"
#include "platform/widgets/FwListBox.h"
#include "rig/systems/dlogNameSystem.h"
#include "rig/systems/windSystems.h"
#include "support/HeldRead.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

// Starts from three systems: 1 from the base fixture, 2 and 7 from here. System 1 holds F1 and F2,
// system 2 holds F3 and system 7 holds nothing, so one of them can be deleted and the others
// cannot.
class SystemsWindow : public RigShowTest {
protected:
    QPointer<windSystems> systems;

    void SetUp() override
    {
        RigShowTest::SetUp();
        sql("INSERT INTO Systems (System_Number, System_Name) VALUES (2, 'Side'), (7, 'Far')");
        // Universe 1 is named by a main and an intensity address, so it counts twice.
        fixture({"UUID", "DMXSystem", "DMXUniverse", "IntensityDMXUniverse"}, {"F1", 1, 1, 1});
        fixture({"UUID", "DMXSystem", "DMXUniverse", "IntensityDMXUniverse"}, {"F2", 1, 2, QVariant()});
        fixture({"UUID", "DMXSystem", "DMXUniverse"}, {"F3", 2, 0});
        window->BuildDMXSystemArray();
        systems = new windSystems();
        window->SetSystemsWindow(systems);
        systems->DisplaySystems();
    }
    void TearDown() override
    {
        // The window goes before the base fixture takes down the show. If the show's closing has
        // already deleted it, the QPointer is null and this delete does nothing.
        delete systems.data();
        RigShowTest::TearDown();
    }
    // Joins the first six cells of each row with bars. In "1|Main|A||3|2" system 1 has letter A,
    // an empty fourth cell, 3 counted universes and 2 fixtures. Comparing the whole list checks
    // the row order too.
    QStringList rows()
    {
        QStringList out;
        FwListBox* list = systems->listSystems();
        for (int64_t r = 0; r < list->ListCount(); ++r) {
            QStringList cells;
            for (int64_t c = 0; c < 6; ++c)
                cells << list->Cell(r, c);
            out << cells.join('|');
        }
        return out;
    }
    void select(const char* number)
    {
        FwListBox* list = systems->listSystems();
        for (int64_t r = 0; r < list->ListCount(); ++r)
            if (list->Cell(r, 0) == QLatin1String(number))
                list->ListIndex(r);
    }
};

TEST_F(SystemsWindow, ListsEverySystemWithItsLetterUniversesAndFixtures)
{
    EXPECT_EQ(systems->windowTitle(), QStringLiteral("Systems"));
    EXPECT_EQ(systems->size(), QSize(600, 263));
    EXPECT_TRUE(CaptionsFit(systems.data()));
    EXPECT_EQ(systems->listSystems()->Heading(2), QStringLiteral("Lightwright ID"));
    EXPECT_TRUE(systems->listSystems()->HasBorder());
    EXPECT_TRUE(systems->listSystems()->ColumnsResizable());
    // F1 counts universe 1 twice and F2 adds universe 2 once, which makes 3 for the two fixtures
    // of system 1. F3 has universe 0, which is not counted, so system 2 shows 0 universes and 1
    // fixture. System 7 shows N/A for its letter.
    EXPECT_EQ(rows(), (QStringList{"1|Main|A||3|2", "2|Side|B||0|1", "7|Far|N/A||0|0"}));
    EXPECT_TRUE(systems->bevlAdd()->isEnabled());
    EXPECT_TRUE(systems->bevlDelete()->isEnabled());
    EXPECT_FALSE(systems->bevlEdit()->isEnabled());
}

TEST_F(SystemsWindow, TheRigViewsRebuildRefillsTheOpenWindow)
{
    fixture({"UUID", "DMXSystem", "DMXUniverse"}, {"F4", 7, 5});
    // The test does not call DisplaySystems itself, so the rig view's update has to reach the list
    // and show F4.
    view().UpdateFixtureList();
    EXPECT_EQ(rows().last(), QStringLiteral("7|Far|N/A||1|1"));
}

TEST_F(SystemsWindow, OnlyASystemWithoutFixturesIsDeleted)
{
    systems->listSystems()->ListIndex(-1);
    systems->bevlDelete_Action();
    EXPECT_EQ(rows().size(), 3);
    EXPECT_TRUE(prompts.messages().isEmpty());

    select("2");
    systems->bevlDelete_Action();
    EXPECT_EQ(prompts.messages(),
              QStringList{"Unable to Delete selected System.\nThe System must not have any fixtures assigned to it."});
    EXPECT_EQ(rows().size(), 3);

    // The list's own count decides first: a system it shows with fixtures is
    // kept, and the list is not refilled, though they have moved on since.
    sql("UPDATE Fixtures SET DMXSystem = 7 WHERE UUID = 'F3'");
    // System 2 is still selected and its row still shows 1 fixture, though the table now has none
    // there. Row 7 still reading 0 after F3 moved to it proves that no refill took place.
    systems->bevlDelete_Action();
    EXPECT_EQ(prompts.messages().size(), 2);
    EXPECT_EQ(rows(), (QStringList{"1|Main|A||3|2", "2|Side|B||0|1", "7|Far|N/A||0|0"}));
    EXPECT_EQ(window->GetDMXSystemName(2), QStringLiteral("Side"));
    sql("UPDATE Fixtures SET DMXSystem = 2 WHERE UUID = 'F3'");

    // A fixture patched to system 7 after the list was filled keeps it.
    fixture({"UUID", "DMXSystem", "DMXUniverse"}, {"F9", 7, 1});
    // This row shows 0 fixtures, so the list's count lets the delete through and the refusal has
    // to come from the Fixtures table, where F9 names system 7.
    select("7");
    systems->bevlDelete_Action();
    EXPECT_EQ(prompts.messages().size(), 3);
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(window->GetDMXSystemName(7), QStringLiteral("Far"));
    sql("DELETE FROM Fixtures WHERE UUID = 'F9'");

    // Row 7 is still selected. With F9 gone the delete succeeds, refills the list, empties the
    // stored name and adds no message.
    systems->bevlDelete_Action();
    EXPECT_EQ(rows(), (QStringList{"1|Main|A||3|2", "2|Side|B||0|1"}));
    EXPECT_TRUE(window->GetDMXSystemName(7).isEmpty());
    EXPECT_EQ(window->GetDMXSystemName(2), QStringLiteral("Side"));
    EXPECT_EQ(prompts.messages().size(), 3);
}

// The number from the list is bound, never pasted into the SQL: a cell
// holding quotes finds the row stored with that very text and no other.
TEST_F(SystemsWindow, TheDeleteBindsTheSystemNumber)
{
    sql("INSERT INTO Systems (System_Number, System_Name) VALUES ('x'' OR ''1''=''1', 'Odd')");
    systems->DisplaySystems();
    ASSERT_EQ(rows().size(), 4);
    FwListBox* list = systems->listSystems();
    ASSERT_EQ(list->Cell(3, 1), QStringLiteral("Odd"));
    list->ListIndex(3);
    // Puts the exact stored text in the cell. Pasted between quotes in a WHERE clause it would
    // make the condition true for every row; bound as a value it matches one, so the three
    // ordinary systems stay.
    list->Cell(3, 0, QStringLiteral("x' OR '1'='1"));
    systems->bevlDelete_Action();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    EXPECT_EQ(rows(), (QStringList{"1|Main|A||3|2", "2|Side|B||0|1", "7|Far|N/A||0|0"}));
}

TEST_F(SystemsWindow, AddNamesANewSystemUntilTenExist)
{
    QStringList opened;
    MainWindowDialogs::SetFactory(QStringLiteral("dlogNameSystem"), [&opened](windMain&, const QVariantList&) {
        opened << QStringLiteral("dlogNameSystem");
        return QVariant();
    });
    systems->bevlAdd_Action();
    EXPECT_EQ(opened, QStringList{"dlogNameSystem"});
    // Number 7 is already taken, so the loop writes 10 in its place. Seven new rows join 1, 2 and
    // 7 to make ten.
    for (int n = 3; n <= 9; ++n)
        sql(QStringLiteral("INSERT INTO Systems (System_Number, System_Name) VALUES (%1, 'S%1')").arg(n == 7 ? 10 : n));
    systems->bevlAdd_Action();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(prompts.messages(), QStringList{"No More Systems available"});
}

TEST_F(SystemsWindow, ClosingTheShowClosesTheWindow)
{
    window->SetContentsChanged(false);
    window->close();
    // A deferred delete is carried out only when its event is delivered, and the test runs no
    // event loop of its own to do that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(systems.isNull());
}

using NameSystem = RigShowTest;

// Numbers 1, 2, 4 and 12 are taken, so the new system gets 3: the search fills the first gap
// instead of going past the highest number.
TEST_F(NameSystem, StoresTheNameUnderTheLowestNumberNoStoredSystemHolds)
{
    // System 2 has an empty name and still holds its number.
    sql("INSERT INTO Systems (System_Number, System_Name) VALUES (2, ''), (4, 'X'), (12, 'Stray')");
    window->BuildDMXSystemArray();
    QPointer<dlogNameSystem> dialog = dlogNameSystem::ImplicitInstance(window);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_TRUE(CaptionsFit(dialog.data()));
    EXPECT_EQ(dialog->pushOK->x(), 51);
    EXPECT_EQ(dialog->pushCancel->x(), 143);
    EXPECT_EQ(dlogNameSystem::ImplicitInstance(), dialog.data());
    dialog->editName->setText(QStringLiteral(" Rear"));
    dialog->pushOK_Action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    auto rs = show().SQLSelect(QStringLiteral("SELECT System_Name FROM Systems WHERE System_Number = 3"));
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->FieldText(QStringLiteral("System_Name")), QStringLiteral(" Rear"));
    // The test does not rebuild the name array after OK, so the dialog has to have brought it up
    // to date.
    EXPECT_EQ(window->GetDMXSystemName(3), QStringLiteral(" Rear"));
}

TEST_F(NameSystem, AnEmptyNameOrNoFreeNumberStoresNothing)
{
    auto count = [this] { return show().SQLSelect(QStringLiteral("SELECT rowID FROM Systems"))->RecordCount(); };
    dlogNameSystem* dialog = dlogNameSystem::ImplicitInstance(window);
    dialog->pushOK_Action();
    EXPECT_EQ(count(), 1);
    for (int n = 2; n <= 10; ++n)
        sql(QStringLiteral("INSERT INTO Systems (System_Number, System_Name) VALUES (%1, 'S')").arg(n));
    // With 1 to 10 all held, 0 means that there is no number to give. The dialog can still be
    // opened, but its OK stores nothing and stays silent.
    EXPECT_EQ(dlogNameSystem::GetFreeSystemNumber(), 0);
    dialog = dlogNameSystem::ImplicitInstance(window);
    dialog->editName->setText(QStringLiteral("Extra"));
    dialog->pushOK_Action();
    EXPECT_EQ(count(), 10);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// A system the show refuses, by a trigger or by another program's read of the
// file, is told and leaves the dialog open with the typed name; OK once the
// show is free stores it once.
TEST_F(NameSystem, ASystemTheShowRefusesKeepsTheNameForOKAgain)
{
    auto names = [this] {
        QStringList out;
        for (auto rs = show().SQLSelect(QStringLiteral("SELECT System_Number || ' ' || System_Name FROM Systems ORDER BY 1"));
             rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->IdxField(1)->StringValue();
        return out;
    };
    const QStringList before = names();
    for (const bool heldRead : {false, true}) {
        SCOPED_TRACE(heldRead ? "held read" : "trigger");
        // Each pass starts again from system 1 alone, so number 2 is free both times and exactly
        // one message is expected per pass.
        sql("DELETE FROM Systems WHERE System_Number <> 1");
        window->BuildDMXSystemArray();
        prompts.clear();
        // A dialog closed before goes first: the next one starts empty.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QPointer<dlogNameSystem> dialog = dlogNameSystem::ImplicitInstance(window);
        dialog->show();
        dialog->editName->setText(QStringLiteral("Rear"));
        {
            // The read must be held during the first OK and released before the second, so its
            // lifetime is tied to this block.
            std::unique_ptr<HeldRead> read;
            if (heldRead) {
                read = std::make_unique<HeldRead>(show());
            } else {
                sql("CREATE TRIGGER refuse BEFORE INSERT ON Systems BEGIN SELECT RAISE(ABORT, 'refused'); END");
            }
            dialog->pushOK_Action();
            if (!heldRead) {
                sql("DROP TRIGGER refuse");
            }
        }
        // Delivering deferred deletes first gives the null check its meaning: a dialog that had
        // scheduled its own deletion would be gone by now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(dialog.isNull());
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_TRUE(prompts.messages()[0].startsWith(QStringLiteral("ShowDB Systems Database Error")));
        EXPECT_TRUE(prompts.messages()[0].contains(heldRead ? "database is locked" : "refused"))
            << prompts.messages()[0].toStdString();
        EXPECT_EQ(dialog->editName->text(), QStringLiteral("Rear"));
        EXPECT_EQ(names(), before);
        EXPECT_EQ(window->GetDMXSystemName(2), QString());

        dialog->pushOK_Action();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());
        EXPECT_EQ(names(), before + QStringList{QStringLiteral("2 Rear")});
        EXPECT_EQ(window->GetDMXSystemName(2), QStringLiteral("Rear"));
    }
}

TEST_F(SystemsWindow, AddOpensTheNamingDialogAndListsTheNewSystem)
{
    RigWindowLinks::Install();
    auto count = [this] { return show().SQLSelect(QStringLiteral("SELECT rowID FROM Systems"))->RecordCount(); };
    // Cancel names nothing.
    QTimer::singleShot(0, [this] {
        dlogNameSystem* dialog = dlogNameSystem::ImplicitInstance();
        // A sheet of the systems window: that window is blocked while a name is typed.
        EXPECT_EQ(dialog->parentWidget(), systems.data());
        EXPECT_TRUE(QApplication::activeModalWidget() == dialog);
        X11Keys::Type(dialog->editName, "Rear");
        QTest::mouseClick(dialog->pushCancel, Qt::LeftButton);
    });
    QTest::mouseClick(systems->bevlAdd(), Qt::LeftButton);
    // The cancelled dialog has to be gone before the next Add, so that the second name is typed
    // into an empty one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(rows().size(), 3);

    QTimer::singleShot(0, [] {
        dlogNameSystem* dialog = dlogNameSystem::ImplicitInstance();
        X11Keys::Type(dialog->editName, "Rear");
        QTest::mouseClick(dialog->pushOK, Qt::LeftButton);
    });
    QTest::mouseClick(systems->bevlAdd(), Qt::LeftButton);
    // Rear takes 3, the lowest free number, gets letter C and appears between 2 and 7 without the
    // test refilling the list.
    EXPECT_EQ(rows(), (QStringList{"1|Main|A||3|2", "2|Side|B||0|1", "3|Rear|C||0|0", "7|Far|N/A||0|0"}));

    // The delete button removes the selected system without fixtures.
    select("3");
    QTest::mouseClick(systems->bevlDelete(), Qt::LeftButton);
    EXPECT_EQ(rows(), (QStringList{"1|Main|A||3|2", "2|Side|B||0|1", "7|Far|N/A||0|0"}));
    EXPECT_EQ(count(), 3);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

} // namespace
