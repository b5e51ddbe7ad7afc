/*
 * Exercises the change of a fixture's type in a show window holding fixtures A, B and C, first
 * through the dialog and then through its command alone. The dialog tests open it by name, drive
 * it from inside its modal loop and read the stored rows back afterwards. The command tests call
 * Execute and Unexecute directly and compare rows, patch cache entries and slot counts. Both
 * groups start from the 16-channel footprints that SetUp stores, and both expect an undo to bring
 * back whole rows, not just the edited columns.
 */
#include "RigShowFixture.h"

#include "common/controls/KEPopupMenu.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "mainwindow/RigWindowLinks.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "records/rig/CFixture.h"
#include "rig/patch/CDMXPatchEntry.h"
#include "rig/patch/CPatchCache.h"
#include "rig/patch/CPatchSystem.h"
#include "rig/patch/CPatchUniverse.h"
#include "rig/patch/CRigPatchController.h"
#include "rig/fixturetypes/CmdChangeFixtureType.h"
#include "rig/fixturetypes/dlogChangeFixtureType.h"
#include "support/CaptionFit.h"
#include "support/HeldRead.h"
#include "support/OneProfileLibrary.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace {

// Modes 1, 3 and 4 named, mode 3 the default (and a default flag on the
// unnamed mode 2, which counts for nothing).
DatabaseRecord beamProfile()
{
    DatabaseRecord r;
    r.Column("Name", "Beam 5");
    r.Column("Manufacturer", "North & Sons");
    r.Column("UUID", "BEAM-LIB");
    r.Column("Type", "Beam");
    r.Column("Control_DMXModeName1", "Basic");
    r.IntegerColumn("Control_DMXModeChans1", 8);
    r.BooleanColumn("Control_DMXModeDefault2", true);
    r.Column("Control_DMXModeName3", "Standard");
    r.IntegerColumn("Control_DMXModeChans3", 24);
    r.BooleanColumn("Control_DMXModeDefault3", true);
    r.Column("Control_DMXModeName4", "Extended");
    r.IntegerColumn("Control_DMXModeChans4", 40);
    // The lamp sits at index 2 with nothing at index 1, so code that looked only at the first
    // entry would miss it.
    r.Column("Optical_LampName2", "HRI");
    r.BooleanColumn("Optical_LampDefault2", true);
    r.Column("Optical_FrontLensName1", "Narrow");
    r.BooleanColumn("Optical_FrontLensDefault1", true);
    r.BooleanColumn("Bay_HasBay1", true);
    r.Column("Bay_DefaultItem1", "Prism");
    r.DoubleColumn("TimeStamp", 10);
    return r;
}

class ChangeFixtureType : public RigShowTest {
protected:
    void SetUp() override
    {
        RigShowTest::SetUp();
        RigWindowLinks::Install();
        // Each starting value differs from what the profile supplies, so a column the change
        // forgot shows up. The footprints 1 to 16, 100 to 115 and 200 to 215 leave gaps, so every
        // taken slot starts with a count of one.
        for (const auto& [uuid, address] : {std::pair{"A", 1}, {"B", 100}, {"C", 200}})
            fixture({"UUID", "FixtureType", "DMXProfile", "NumDMXChans", "DeviceType", "Lamp", "FrontLens", "Bay1Option",
                     "FixtureOptionState", "ChangedFields", "DMXSystem", "DMXUniverse", "DMXAddress"},
                    {QString::fromLatin1(uuid), "Wash", "Std", 16, "Wash Light", "Old", "Wide", "Frame", "[a]1", QString(), 1, 1,
                     address});
        // select() looks up the Fixture Type column by name, so it has to be among the columns
        // shown.
        columns("Channel,Fixture Type,DMX Mode");
        refresh();
    }
    void select(std::initializer_list<int64_t> rows)
    {
        // Clearing first makes each call replace the selection instead of adding to it.
        grid().SelectNone();
        for (int64_t r : rows)
            grid().CellSelected(r, view().GetFixturesListColumnByName(QStringLiteral("Fixture Type")), true);
    }
    QString value(const QString& uuid, const QString& column)
    {
        auto rs = show().Prepare(QStringLiteral("SELECT * FROM Fixtures WHERE UUID = ?"))->SQLSelect({uuid});
        // A missing row reads as "?", which keeps it apart from a column that is stored empty.
        return rs && rs->RecordCount() ? rs->FieldText(column) : QStringLiteral("?");
    }
    QStringList row(const QString& uuid)
    {
        auto rs = show().Prepare(QStringLiteral("SELECT * FROM Fixtures WHERE UUID = ?"))->SQLSelect({uuid});
        QStringList values;
        // Fields are numbered from 1, and a null field past the last one ends the loop. Keeping
        // the column name beside each value lets a failed comparison show which column differs.
        for (int f = 1; DatabaseField* field = rs->IdxField(f); ++f)
            values << rs->ColumnName(f) + '=' + field->StringValue();
        return values;
    }
    // Opens the dialog through the main window's table and drives it; the
    // answer is what the opener gets back.
    QVariant open(const std::function<void(dlogChangeFixtureType&)>& drive)
    {
        // Queued before Open, because Open returns only after the dialog has closed; the timer
        // fires inside the dialog's own event loop. Capturing by reference is fine because open()
        // is still on the stack at that point.
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<dlogChangeFixtureType*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            EXPECT_TRUE(ModalWorkGuard::IsHeld());
            drive(*dialog);
            // A drive that leaves the dialog open would keep Open waiting, so it is rejected here
            // and the answer becomes false.
            if (dialog->isVisible())
                dialog->reject();
        });
        return MainWindowDialogs::Open(QStringLiteral("dlogChangeFixtureType"), *window);
    }
    // The library holds a single profile, so index 0 is the right entry in both boxes. The mode is
    // left alone, which makes the tests depend on the default the dialog picks.
    static void choose(dlogChangeFixtureType& d)
    {
        d.popmManufacturer->setCurrentIndex(0);
        d.popmFixture->setCurrentIndex(0);
    }
    CPatchUniverse& universe1() { return *window->RigPatchController().GetPatchSystem(1)->Universe(1); }
};

TEST_F(ChangeFixtureType, TheDefaultModeIsChosenAmongTheNamedOnes)
{
    OneProfileLibrary library(beamProfile());
    EXPECT_EQ(open([](dlogChangeFixtureType& d) {
                  EXPECT_TRUE(CaptionsFit(&d));
                  // Nothing is preselected, even with only one manufacturer to choose from.
                  EXPECT_EQ(d.popmManufacturer->currentText(), QString());
                  ASSERT_EQ(d.popmManufacturer->count(), 1);
                  EXPECT_EQ(d.popmManufacturer->itemText(0), QStringLiteral("North & Sons"));
                  choose(d);
                  ASSERT_EQ(d.popmMode->count(), 3);
                  EXPECT_EQ(d.popmMode->itemText(0), QStringLiteral("Basic"));
                  EXPECT_EQ(d.popmMode->itemText(2), QStringLiteral("Extended"));
                  // The unnamed mode 2 gets no row, so mode 3 moves up to index 1, between Basic
                  // and Extended.
                  EXPECT_EQ(d.popmMode->currentIndex(), 1);
                  EXPECT_EQ(d.popmMode->currentText(), QStringLiteral("Standard"));
              }),
              QVariant(false));
}

TEST_F(ChangeFixtureType, OKChangesTheSelectionAsOneUndoStep)
{
    OneProfileLibrary library(beamProfile());
    // Whole rows are kept, so the undo is also checked on columns the assertions below don't name.
    const QStringList before[] = {row("A"), row("B"), row("C")};
    // Rows 0 and 2 are A and C; B between them must stay untouched.
    select({0, 2});
    EXPECT_EQ(open([](dlogChangeFixtureType& d) {
                  choose(d);
                  d.pushOK->click();
              }),
              QVariant(true));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    for (const char* uuid : {"A", "C"}) {
        SCOPED_TRACE(uuid);
        const QString u = QString::fromLatin1(uuid);
        EXPECT_EQ(value(u, "FixtureType"), QStringLiteral("Beam 5"));
        EXPECT_EQ(value(u, "DMXProfile"), QStringLiteral("Standard"));
        // The 24 comes from the channel count of mode 3, the default that choose() leaves
        // selected.
        EXPECT_EQ(value(u, "NumDMXChans"), QStringLiteral("24"));
        EXPECT_EQ(value(u, "DeviceType"), QStringLiteral("Beam"));
        EXPECT_EQ(value(u, "Lamp"), QStringLiteral("HRI"));
        EXPECT_EQ(value(u, "FrontLens"), QStringLiteral("Narrow"));
        EXPECT_EQ(value(u, "Bay1Option"), QStringLiteral("Prism"));
        // The "[a]1" stored by SetUp has to be emptied along with the type.
        EXPECT_EQ(value(u, "FixtureOptionState"), QString());
    }
    EXPECT_EQ(row("B"), before[1]);
    // The show gets its own copy of the profile, and two changed fixtures still add only one.
    auto copied = show().SQLSelect(QStringLiteral("SELECT Manufacturer FROM Profile_FixtureProfiles WHERE Name = 'Beam 5'"));
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->RecordCount(), 1);

    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Change Fixture Type"));
    CommandHistory::UndoCommand();
    // A single undo empties the history, which proves that both fixtures were changed in one step.
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(row("A"), before[0]);
    EXPECT_EQ(row("C"), before[2]);
}

TEST_F(ChangeFixtureType, CancelEscapeAndTheCloseBoxAnswerFalse)
{
    OneProfileLibrary library(beamProfile());
    select({0});
    const std::vector<std::function<void(dlogChangeFixtureType&)>> closings = {
        [](dlogChangeFixtureType& d) { d.pushCancel->click(); },
        [](dlogChangeFixtureType& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](dlogChangeFixtureType& d) { d.close(); },
    };
    for (const auto& close : closings) {
        EXPECT_EQ(open([&](dlogChangeFixtureType& d) {
                      // Choosing first gives the dialog a pending change, so each way of closing
                      // has something to discard.
                      choose(d);
                      close(d);
                      // Checked inside the drive, before open() could reject a dialog left
                      // visible, so the closing itself must have worked.
                      EXPECT_FALSE(d.isVisible());
                  }),
                  QVariant(false));
        EXPECT_EQ(value("A", "FixtureType"), QStringLiteral("Wash"));
    }
    EXPECT_FALSE(CommandHistory::CanUndo());
}

// Nothing changed, so the show keeps its own copy of the profile and its
// loads: with no selection, and with a change the show refused, whether
// another program's read held its commit back or the table took no writes.
TEST_F(ChangeFixtureType, NothingChangedLeavesTheShowsProfileCopy)
{
    OneProfileLibrary library(beamProfile());
    // The refusals are read from prompts.messages() below, so no presenter may take the history's
    // errors elsewhere.
    CommandHistory::SetErrorPresenter({});
    // The manufacturer differs from the library's "North & Sons", so a copy replaced from the
    // library would be noticed.
    sql("INSERT INTO Profile_FixtureProfiles (UUID, Name, Manufacturer) VALUES ('SHOW-COPY', 'Beam 5', 'Edited in show')");
    // This load is tied to the profile by name; replacing the profile's data could take it away,
    // hence the check at the end of each road.
    sql("INSERT INTO Profile_WheelLoad (UUID, WheelLoad_ProfileName) VALUES ('LOAD-1', 'Beam 5')");
    // One way for OK to change nothing: a label for the trace, the expected message, and the steps
    // that press OK under that condition.
    struct Road {
        const char* name;
        const char* told; // how the first message begins
        std::function<void(dlogChangeFixtureType&)> ok;
    };
    const Road roads[] = {
        {"no selection", "No fixtures selected.",
         [this](dlogChangeFixtureType& d) {
             // The selection is dropped while the dialog is open; the other roads select row 0
             // again for themselves.
             grid().SelectNone();
             d.pushOK->click();
         }},
        {"held read", "The change could not be saved.",
         [this](dlogChangeFixtureType& d) {
             select({0});
             // The file goes free right after the change's refused commit.
             HeldRead reader(show());
             reader.EndAfterRefusals(1);
             d.pushOK->click();
         }},
        {"table refusing writes", "refused",
         [this](dlogChangeFixtureType& d) {
             select({0});
             // RAISE(ABORT) makes the update fail with exactly this text, which is why the road
             // expects a message starting with "refused".
             sql("CREATE TRIGGER refuse BEFORE UPDATE ON Fixtures BEGIN SELECT RAISE(ABORT, 'refused'); END");
             d.pushOK->click();
             // The click has finished its work by now, so the trigger can go before the rows are
             // checked.
             sql("DROP TRIGGER refuse");
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // Only the first message is compared, so those of the road before must be gone.
        prompts.clear();
        // The dialog answers true on every road: the answer tells that OK was pressed, not that a
        // fixture changed.
        EXPECT_EQ(open([&](dlogChangeFixtureType& d) {
                      choose(d);
                      road.ok(d);
                  }),
                  QVariant(true));
        // Has to stop the test here, since first() may not be called on an empty list.
        ASSERT_FALSE(prompts.messages().isEmpty());
        EXPECT_TRUE(prompts.messages().first().startsWith(QLatin1String(road.told)))
            << prompts.messages().join('|').toStdString();
        EXPECT_EQ(value("A", "FixtureType"), QStringLiteral("Wash"));
        auto copy
            = show().SQLSelect(QStringLiteral("SELECT UUID, Manufacturer FROM Profile_FixtureProfiles WHERE Name = 'Beam 5'"));
        ASSERT_TRUE(copy);
        ASSERT_EQ(copy->RecordCount(), 1);
        EXPECT_EQ(copy->FieldText("Manufacturer"), QStringLiteral("Edited in show"));
        auto loads = show().SQLSelect(QStringLiteral("SELECT UUID FROM Profile_WheelLoad WHERE UUID = 'LOAD-1'"));
        ASSERT_TRUE(loads);
        EXPECT_EQ(loads->RecordCount(), 1);
    }
}

// ---- The command ----

class ChangeFixtureTypeCommand : public ChangeFixtureType {
protected:
    // Loads the stored fixture and changes two fields in memory only, so the row keeps its old
    // values until Execute. The command takes ownership of the fixture.
    std::shared_ptr<CmdChangeFixtureType> command(const QString& uuid, int64_t slots)
    {
        auto f = std::make_unique<CFixture>(uuid, window->ShowDB(), QStringLiteral("Fixtures"));
        f->SetField(QStringLiteral("FixtureType"), QStringLiteral("Beam 5"), 1);
        f->SetField(QStringLiteral("NumDMXChans"), QVariant::fromValue<qlonglong>(slots), 1);
        return std::make_shared<CmdChangeFixtureType>(std::move(f));
    }
    // The slots of universe 1 from `first` to `last` whose count is not `count`.
    QList<int64_t> otherThan(int64_t first, int64_t last, int64_t count)
    {
        // Collecting the slots instead of answering yes or no makes a failure print which ones are
        // wrong. An empty list means the whole range has the expected count.
        QList<int64_t> out;
        for (int64_t s = first; s <= last; ++s)
            if (universe1().Count(s) != count)
                out << s;
        return out;
    }
};

TEST_F(ChangeFixtureTypeCommand, TheFootprintFollowsTheSlotCount)
{
    ASSERT_EQ(otherThan(1, 16, 1), QList<int64_t>{});
    auto change = command("A", 24);
    change->Execute();
    EXPECT_FALSE(change->DidErrorOccur()) << change->GetErrorMsg().toStdString();
    // Slots 1 to 16 belong to the old and the new footprint alike. If the old one were not given
    // back first, they would count 2 here instead of 1.
    EXPECT_EQ(otherThan(1, 24, 1), QList<int64_t>{});
    EXPECT_EQ(universe1().Count(25), 0);
    EXPECT_EQ(value("A", "NumDMXChans"), QStringLiteral("24"));
    change->Unexecute();
    EXPECT_EQ(otherThan(1, 16, 1), QList<int64_t>{});
    // The eight slots gained by going from 16 to 24 must be free again.
    EXPECT_EQ(otherThan(17, 24, 0), QList<int64_t>{});
    EXPECT_EQ(value("A", "NumDMXChans"), QStringLiteral("16"));

    // A footprint past slot 512 frees the old one and takes none.
    auto huge = command("B", 600);
    // From address 100, 600 channels would end at slot 699. The row takes the number all the same;
    // only the occupancy leaves it out.
    huge->Execute();
    EXPECT_EQ(otherThan(100, 199, 0), QList<int64_t>{}); // C starts at 200
    EXPECT_EQ(value("B", "NumDMXChans"), QStringLiteral("600"));
    huge->Unexecute();
    // The undo has no 600-slot footprint to give back, so it only has to take slots 100 to 115
    // again.
    EXPECT_EQ(otherThan(100, 115, 1), QList<int64_t>{});
}

// A system outside 1 to 10 has no patch map: the row and the cache entry
// change, the occupancy stays.
TEST_F(ChangeFixtureTypeCommand, ASystemWithoutAMapOnlySkipsTheOccupancy)
{
    sql("UPDATE Fixtures SET DMXSystem = 12 WHERE UUID = 'C'");
    // The row was changed behind the window's back, so the window has to read the show again
    // before the command runs.
    refresh();
    // Asking for counts other than 0 lists the occupied slots, so the later comparison covers the
    // whole universe.
    const QList<int64_t> before = otherThan(1, 512, 0);
    auto change = command("C", 30);
    change->Execute();
    EXPECT_FALSE(change->DidErrorOccur()) << change->GetErrorMsg().toStdString();
    EXPECT_EQ(value("C", "NumDMXChans"), QStringLiteral("30"));
    EXPECT_EQ(otherThan(1, 512, 0), before);
    auto* cache = dynamic_cast<CPatchCache*>(window->GetPatchCache());
    ASSERT_TRUE(cache);
    // Checked before the entry is dereferenced on the next lines.
    ASSERT_TRUE(cache->GetPatchEntry(QStringLiteral("C")));
    EXPECT_EQ(cache->GetPatchEntry(QStringLiteral("C"))->mNumChannels, 30);
    EXPECT_EQ(cache->GetPatchEntry(QStringLiteral("C"))->mSystem, 12);
    change->Unexecute();
    EXPECT_EQ(cache->GetPatchEntry(QStringLiteral("C"))->mNumChannels, 16);
}

TEST_F(ChangeFixtureTypeCommand, RedoAndASecondUndoRestoreTheSameValues)
{
    const QStringList before = row("A");
    auto change = command("A", 24);
    change->Execute();
    const QStringList after = row("A");
    change->Unexecute();
    EXPECT_EQ(row("A"), before);
    change->Execute();
    // The redo must write what the first run wrote, starting from the row the undo restored.
    EXPECT_EQ(row("A"), after);
    change->Unexecute();
    // The second undo has to return to the original row, not to anything picked up during the
    // redo.
    EXPECT_EQ(row("A"), before);
    EXPECT_FALSE(change->DidErrorOccur()) << change->GetErrorMsg().toStdString();
    // Counts would drift over repeated runs if a footprint were taken or freed twice; slots 1 to
    // 16 must be back at one.
    EXPECT_EQ(otherThan(1, 16, 1), QList<int64_t>{});
    EXPECT_EQ(universe1().Count(17), 0);
}

// Without a fixture, and undone before it ran, the command touches nothing and
// reports nothing.
TEST_F(ChangeFixtureTypeCommand, NothingToChangeIsNoError)
{
    const QStringList before = row("A");
    CmdChangeFixtureType empty(nullptr);
    empty.Execute();
    empty.Unexecute();
    EXPECT_FALSE(empty.DidErrorOccur()) << empty.GetErrorMsg().toStdString();
    auto change = command("A", 24);
    // Execute never ran, so the fixture's pending 24 channels must not reach the row through the
    // undo either.
    change->Unexecute();
    EXPECT_FALSE(change->DidErrorOccur()) << change->GetErrorMsg().toStdString();
    EXPECT_EQ(row("A"), before);
    EXPECT_EQ(otherThan(1, 16, 1), QList<int64_t>{});
}

// A refused write reports the database's own message and moves no slot; the
// undo that follows writes the stored copy back without freeing a neighbour,
// and the failure stays reported.
TEST_F(ChangeFixtureTypeCommand, ARefusedWriteLeavesTheOccupancy)
{
    const QStringList before = row("A");
    // Only a write of 24 channels is refused. The undo writes 16 and gets past the trigger, so one
    // trigger serves the whole test.
    sql("CREATE TRIGGER lock BEFORE UPDATE OF NumDMXChans ON Fixtures WHEN NEW.NumDMXChans = 24 "
        "BEGIN SELECT RAISE(ABORT, 'row locked'); END");
    auto change = command("A", 24);
    change->Execute();
    ASSERT_TRUE(change->DidErrorOccur());
    EXPECT_TRUE(change->GetErrorMsg().contains(QStringLiteral("row locked"))) << change->GetErrorMsg().toStdString();
    EXPECT_FALSE(change->GetErrorMsg().contains(QStringLiteral("UUID"))) << change->GetErrorMsg().toStdString();
    // The slots may move only once the row is stored; otherwise 17 to 24 would count as taken for
    // a fixture that still has 16 channels.
    EXPECT_EQ(otherThan(1, 16, 1), QList<int64_t>{});
    EXPECT_EQ(universe1().Count(17), 0);
    const QString failure = change->GetErrorMsg();
    change->Unexecute();
    EXPECT_TRUE(change->DidErrorOccur());
    // A successful undo neither clears the earlier error nor adds to it.
    EXPECT_EQ(change->GetErrorMsg(), failure);
    EXPECT_EQ(row("A"), before);
    // Execute took no new slots, so an undo that freed 24 or freed the old 16 without taking them
    // back would show here.
    EXPECT_EQ(otherThan(1, 16, 1), QList<int64_t>{});

    // A second refused run adds its message to the first.
    change->Execute();
    EXPECT_TRUE(change->DidErrorOccur());
    // Messages pile up over the life of a command, so its error text can hold more than the latest
    // failure.
    EXPECT_EQ(change->GetErrorMsg().count(QStringLiteral("row locked")), 2) << change->GetErrorMsg().toStdString();
}

} // namespace
