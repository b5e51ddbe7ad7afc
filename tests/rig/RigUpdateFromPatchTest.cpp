/*
 * Runs the updates that carry a console's patch into the rig, through the main window and against
 * a real show database, and compares the stored rows with expected text. A test seeds Fixtures,
 * Patch and Console_FixtureProfiles, at times opens a one-profile library, then starts an update
 * through run() or through one of the earlier entry points. dump() and value() read the result
 * back, and many tests go on to look at the undo history, the message boxes or the wait cursor.
 * The show, the command history and the collected prompts outlive a single case of a table-driven
 * loop, so the loops reset what they depend on before seeding the next case.
 */
#include "RigShowFixture.h"

#include "db/DatabaseRecord.h"
#include "db/RecordSet.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "records/rig/CFixture.h"
#include "rig/console/CPatchUpdateDlogState.h"
#include "rig/console/CRigUpdateFromPatch.h"
#include "support/OneProfileLibrary.h"

#include <QGuiApplication>
#include <QSet>

#include <functional>

// A table's rows as text, so that a failure prints them readably.
using Rows = std::vector<std::string>;

namespace {

// A library whose "VL" profile has the mode "16ch" of 16 channels.
DatabaseRecord vlProfile()
{
    // Just the first mode slot is filled. A console profile that asks for "16ch" therefore
    // resolves to 16 channels, while one that asks for "32ch" finds the profile but no such mode,
    // which is how the channel-count tests reach the fallback.
    DatabaseRecord r;
    r.Column("Name", "VL");
    r.Column("UUID", "VLUUID");
    r.Column("Control_DMXModeName1", "16ch");
    r.IntegerColumn("Control_DMXModeChans1", 16);
    return r;
}

// One row for Console_FixtureProfiles: how a console type maps to a library profile and mode, and
// which part of a patch holds which address set. The tests fill it by position in braces, so the
// order of the members matters.
struct ConsoleProfile {
    QString type;
    QString rigType;
    QString mode;
    // Set when a single patch row carries several addresses in one text, such as "1.1 1.21 " for
    // grandMA1 or "1.001,3.050" for grandMA3. The positions below then count pieces of that text
    // instead of patch rows.
    bool compound = false;
    // Positions counted from 1, with 0 for a set the profile does not place. With fixture 3,
    // intensity 1 and colour 2, the third address goes to the main set, the first to intensity and
    // the second to colour.
    int64_t fixture = 0, intensity = 0, colour = 0;
    // The per-channel updates map the type to its library profile when the channel has this many
    // patch rows: with 3, a channel of three rows is mapped and a channel of two keeps the console
    // type.
    int64_t parameters = 0;
};

// Adds seeding, running and reading helpers to the show fixture. A failed ASSERT in one of the
// void helpers leaves just that helper and the test body goes on, so a seeding error may be
// followed by further mismatches; the first failure is the one to read.
class RigUpdateTest : public RigShowTest {
protected:
    // A rig fixture as the program stores one: every column written, none NULL.
    void fixture(const QStringList& columns, const QVariantList& values)
    {
        // The key has to come first because the row is loaded again below through the first value.
        ASSERT_EQ(columns.first(), "UUID");
        RigShowTest::fixture(columns, values);
        // The plain insert writes just the named columns. Loading the row and saving it through
        // the record class fills in the rest, which is why expected texts show values such as
        // "IntensityDMXUniverse=0" for columns a test did not name.
        CFixture stored(values.first().toString(), window->ShowDB(), QStringLiteral("Fixtures"));
        ASSERT_FALSE(stored.IsNew());
        stored.Save();
        ASSERT_FALSE(stored.Error()) << stored.ErrorMessage().toStdString();
    }
    void patch(qint64 channel, qint64 number, const QString& type, const QString& name, const QString& dmx)
    {
        auto insert = show().Prepare(
            QStringLiteral("INSERT INTO Patch (UUID, Channel, Fixture, Type, Name, DMXAddress) VALUES (?,?,?,?,?,?)"));
        ASSERT_TRUE(insert);
        // The counter gives keys P1, P2 and so on. It is not reset when the tables are cleared, so
        // keys do not repeat within a test.
        ASSERT_TRUE(insert->SQLExecute({QStringLiteral("P%1").arg(++mPatchRows), channel, number, type, name, dmx}))
            << show().ErrorMessage().toStdString();
    }
    // A patch row with the given columns (a UUID is added).
    void patchRow(const QVariantMap& columns)
    {
        // Names, placeholders and values grow together in one pass over the map, so the n-th value
        // binds to the n-th column. The map iterates in key order, not in the order written in the
        // test, which does no harm since the columns are named in the statement.
        QStringList names{"UUID"};
        QStringList marks{"?"};
        QVariantList values{QStringLiteral("P%1").arg(++mPatchRows)};
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            names << it.key();
            marks << "?";
            values << it.value();
        }
        auto insert = show().Prepare(QStringLiteral("INSERT INTO Patch (%1) VALUES (%2)").arg(names.join(','), marks.join(',')));
        ASSERT_TRUE(insert);
        ASSERT_TRUE(insert->SQLExecute(values)) << show().ErrorMessage().toStdString();
    }
    void consoleProfile(const ConsoleProfile& p)
    {
        auto insert = show().Prepare(QStringLiteral(
            "INSERT INTO Console_FixtureProfiles (UUID, ConsoleFixtureType, RigDataFixtureType, RigDataFixtureMode, "
            "IsCompound, CompoundFixture, CompoundIntensity, CompoundColour, CompoundBeam, CompoundSupply, "
            "NumberOfParameters) VALUES (?,?,?,?,?,?,?,?,0,0,?)"));
        ASSERT_TRUE(insert);
        // The key comes from the type, so "Spot" is stored as "CSpot". The casts give QVariant a
        // type it takes directly; int64_t can be plain long on some platforms, where the choice of
        // constructor may be ambiguous.
        ASSERT_TRUE(insert->SQLExecute({QStringLiteral("C") + p.type, p.type, p.rigType, p.mode, p.compound ? 1 : 0,
                                        qint64(p.fixture), qint64(p.intensity), qint64(p.colour), qint64(p.parameters)}))
            << show().ErrorMessage().toStdString();
    }
    // The rig's rows as "column=value" lists, in rowid order.
    Rows dump(const QString& columns = QStringLiteral("*"))
    {
        Rows out;
        // Rowid order puts seeded fixtures before those an update adds, so expected rows can be
        // listed in that order without sorting. Called without columns, it compares the whole row,
        // which the undo tests use to catch a change in a column they do not name.
        auto rs = show().SQLSelect(QStringLiteral("SELECT %1 FROM Fixtures ORDER BY rowid").arg(columns));
        // An ASSERT cannot be used in a function that returns a value, so the failed query is
        // recorded here and the empty result is returned right after.
        EXPECT_TRUE(rs) << show().ErrorMessage().toStdString();
        if (!rs)
            return out;
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            QStringList row;
            // Columns are counted from 1 here, hence the inclusive upper bound.
            for (int c = 1; c <= rs->ColumnCount(); ++c)
                row << rs->ColumnName(c) + QStringLiteral("=") + rs->FieldText(rs->ColumnName(c));
            out.push_back(row.join(QStringLiteral(" ")).toStdString());
        }
        return out;
    }
    QString value(const QString& sql)
    {
        auto rs = show().SQLSelect(sql);
        return rs && !rs->AfterLastRow() ? rs->FieldText(rs->ColumnName(1)) : QStringLiteral("<none>");
    }
    void run(int64_t format, const CPatchUpdateDlogState& options = {})
    {
        // The format has to be set before the update starts: 1 and 2 go through the same entry
        // point below and still differ in result, as format 2 leaves the addresses alone.
        window->SetLoadedConsoleDataFormat(format);
        // Cleared after seeding, so that a set flag afterwards can be put down to the update
        // itself.
        window->SetContentsChanged(false);
        switch (format) {
        case 3: window->UpdateRigDataFromConsolePatchEOS(options); break;
        case 4: window->UpdateRigDataFromConsolePatchMA2(options); break;
        case 5: window->UpdateRigDataFromConsolePatchHog4(options); break;
        case 6: window->UpdateRigDataFromConsolePatchVx76(options); break;
        case 7: window->UpdateRigDataFromConsolePatchMA3(options); break;
        default: window->UpdateRigDataFromConsolePatch(options); break;
        }
    }
    static QString addresses()
    {
        // The main set with its system, then the intensity set. Tests append this list to their
        // own columns, and the expected texts depend on its order.
        return QStringLiteral("DMXSystem, DMXUniverse, DMXAddress, IntensityDMXUniverse, IntensityDMXAddress");
    }

    void clearShow()
    {
        // Gives the next case of a loop an empty rig, patch and mapping table, and a history in
        // which an undo cannot reach back into the previous case. Profiles copied into
        // Profile_FixtureProfiles, collected prompts and document preferences are not reset here.
        sql("DELETE FROM Fixtures");
        sql("DELETE FROM Patch");
        sql("DELETE FROM Console_FixtureProfiles");
        CommandHistory::ClearCommandHistory();
    }

    // Number of patch rows inserted so far, shared by patch() and patchRow() so that their keys do
    // not collide.
    int mPatchRows = 0;
};

// ---- The general update (grandMA1 and Whole Hog 2 data) ----

TEST_F(RigUpdateTest, GrandMA1CompoundRowAddsOneMappedFixtureThatUndoRemoves)
{
    // The library has to be in place before run(), because the mapping takes the channel count of
    // "16ch" from it.
    OneProfileLibrary library(vlProfile());
    consoleProfile({"Spot", "VL", "16ch", true, 1, 2, 0, 0});
    // Two addresses in one text, parted by a blank. The compound profile places the main set at 1
    // and intensity at 2, so "1.1" becomes universe 1, address 1 and "1.21" becomes intensity
    // universe 1, address 21. The blank at the end adds no third address.
    patch(5, 2, "Spot", "S1", "1.1 1.21 ");
    run(1);

    EXPECT_EQ(dump("Channel, FixtureNumber, FixtureType, DMXProfile, NumDMXChans, ConsoleFixtureProfile, Name, " + addresses()),
              Rows{"Channel=5 FixtureNumber=2 FixtureType=VL DMXProfile=16ch NumDMXChans=16 "
                   "ConsoleFixtureProfile=Spot Name=S1 DMXSystem=1 DMXUniverse=1 DMXAddress=1 "
                   "IntensityDMXUniverse=1 IntensityDMXAddress=21"});
    const QStringList changed = value("SELECT ChangedFields FROM Fixtures").split(',', Qt::SkipEmptyParts);
    // Without this check an empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(changed.isEmpty());
    for (const QString& item : changed)
        EXPECT_TRUE(item.endsWith(":4")) << item.toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM Profile_FixtureProfiles WHERE Name = 'VL'"), "1");
    EXPECT_TRUE(window->ContentsChanged());

    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Update Rig from Console");
    CommandHistory::UndoCommand();
    EXPECT_TRUE(dump().empty());
    // The copied profile is no part of the undoable step.
    EXPECT_EQ(value("SELECT COUNT(*) FROM Profile_FixtureProfiles WHERE Name = 'VL'"), "1");
}

TEST_F(RigUpdateTest, GeneralUpdateOptionsAndFormats)
{
    struct Case {
        const char* what;
        int64_t format;
        CPatchUpdateDlogState options;
        QString expected;
    };
    // The bounds are the wrong way round, 10 to 0, so no channel falls between them and the
    // fixture on channel 7 keeps its name and addresses.
    CPatchUpdateDlogState none;
    none.RangeFrom = 10;
    none.RangeTo = 0;
    // The patch row carries both a new name and an address. With this switch "2.5" is taken as
    // universe 2, address 5, while the name stays "old".
    CPatchUpdateDlogState onlyAddress;
    onlyAddress.UpdateOnlyDMXAddress = true;
    onlyAddress.DoNotAddFixtures = true;
    // With IsChannel off the range is held against the fixture number. The fixture has channel 7
    // and number 2, so the range 2 to 2 takes it, whereas the same bounds read as channels would
    // leave it out.
    CPatchUpdateDlogState byNumber;
    byNumber.IsChannel = false;
    byNumber.RangeFrom = 2;
    byNumber.RangeTo = 2;
    const QString before = "Channel=7 FixtureNumber=2 Name=old DMXSystem=0 DMXUniverse=0 DMXAddress=0 "
                           "IntensityDMXUniverse=0 IntensityDMXAddress=0";
    const std::vector<Case> cases = {
        {"range from above range to takes nothing", 1, none, before},
        {"address only keeps the other fields", 1, onlyAddress,
         "Channel=7 FixtureNumber=2 Name=old DMXSystem=1 DMXUniverse=2 DMXAddress=5 IntensityDMXUniverse=0 "
         "IntensityDMXAddress=0"},
        {"Whole Hog 2 updates names, not addresses",
         2,
         {},
         "Channel=7 FixtureNumber=2 Name=new DMXSystem=0 DMXUniverse=0 DMXAddress=0 IntensityDMXUniverse=0 "
         "IntensityDMXAddress=0"},
        {"a fixture-number range", 1, byNumber,
         "Channel=7 FixtureNumber=2 Name=new DMXSystem=1 DMXUniverse=2 DMXAddress=5 IntensityDMXUniverse=0 "
         "IntensityDMXAddress=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM Fixtures");
        sql("DELETE FROM Patch");
        CommandHistory::ClearCommandHistory();
        fixture({"UUID", "Channel", "FixtureNumber", "Name", "ConsoleFixtureProfile", "ChangedFields"},
                {"F1", 7, 2, "old", "Dim", QString()});
        // Every case uses this same row, on the channel and number of the seeded fixture, so the
        // outcomes differ by format and options alone.
        patch(7, 2, "Dim", "new", "2.5");
        run(c.format, c.options);
        EXPECT_EQ(dump("Channel, FixtureNumber, Name, " + addresses()), Rows{c.expected.toStdString()});
        // Every run is one undo entry and marks the show, also when it changed nothing.
        EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Update Rig from Console");
        EXPECT_TRUE(window->ContentsChanged());
    }
}

TEST_F(RigUpdateTest, GeneralUpdateLeavesACaseOnlyDifferenceAlone)
{
    // Name and both type columns differ from the patch row in letter case alone. ChangedFields is
    // compared too: it staying empty shows that the fixture was not marked as changed, beyond its
    // text being the same.
    fixture({"UUID", "Channel", "FixtureNumber", "Name", "FixtureType", "ConsoleFixtureProfile", "ChangedFields"},
            {"F1", 3, 1, "Front", "Dim", "DIM", QString()});
    patch(3, 1, "dim", "FRONT", "");
    run(2);
    EXPECT_EQ(dump("Name, FixtureType, ConsoleFixtureProfile, ChangedFields"),
              Rows{"Name=Front FixtureType=Dim ConsoleFixtureProfile=DIM ChangedFields="});
}

TEST_F(RigUpdateTest, MissingLibraryModeKeepsEachFixturesChannelCountWithoutALogLine)
{
    OneProfileLibrary library(vlProfile());
    consoleProfile({"Spot", "VL", "32ch", false, 0, 0, 0, 0});
    // The two fixtures start with different counts, 12 and 9, and map to the same absent mode.
    // Expecting 12 and 9 back shows that the kept count is the fixture's own and is not carried
    // from one row to the next.
    fixture({"UUID", "Channel", "FixtureNumber", "NumDMXChans", "ChangedFields"}, {"F1", 1, 1, 12, QString()});
    fixture({"UUID", "Channel", "FixtureNumber", "NumDMXChans", "ChangedFields"}, {"F2", 2, 1, 9, QString()});
    patch(1, 1, "Spot", "", "");
    patch(2, 1, "Spot", "", "");
    DebugLog::Capture log;
    run(1);
    EXPECT_EQ(dump("DMXProfile, NumDMXChans"), (Rows{"DMXProfile=32ch NumDMXChans=12", "DMXProfile=32ch NumDMXChans=9"}));
    EXPECT_TRUE(log.lines().isEmpty());
}

// Every update that maps a console type to a library profile and mode takes the
// mode's channel count from the library, and keeps the fixture's own when the
// library has no such mode: 0 would empty the fixture's patch footprint.
TEST_F(RigUpdateTest, EveryMappingUpdateKeepsTheChannelCountOfAModeTheLibraryLacks)
{
    // A name for the trace and the call that starts the update, so that updates with different
    // entry points and arguments share one loop body.
    struct Variant {
        const char* name;
        std::function<void()> run;
    };
    const std::vector<Variant> variants = {
        {"general (grandMA1)", [this] { run(1); }},
        {"Eos", [this] { run(3); }},
        {"grandMA2", [this] { run(4); }},
        {"Hog 4", [this] { run(5); }},
        {"Vx76", [this] { run(6); }},
        {"grandMA3", [this] { run(7); }},
        {"earlier, per row",
         [this] {
             // run() does not reach the earlier updates, so the format it would have set is set
             // here by hand.
             window->SetLoadedConsoleDataFormat(1);
             window->UpdateRigDataFromConsolePatchOLD(false, true);
         }},
        {"earlier, per channel (Eos)",
         [this] {
             window->SetLoadedConsoleDataFormat(3);
             window->UpdateRigDataFromConsolePatchEOSOLD(false, true);
         }},
    };
    OneProfileLibrary library(vlProfile());
    for (const Variant& v : variants) {
        // Both outcomes are checked for each update. "16ch" is in the library and replaces the
        // fixture's 12 channels with 16; "32ch" is not, so the mode name is written but the count
        // stays at 12.
        for (const char* mode : {"32ch", "16ch"}) {
            SCOPED_TRACE(std::string(v.name) + ", mode " + mode);
            clearShow();
            ConsoleProfile profile{"Spot", "VL", mode, false, 0, 0, 0, 0};
            profile.parameters = 1; // one patch row: the count rule of the per-channel updates holds
            consoleProfile(profile);
            fixture({"UUID", "Channel", "FixtureNumber", "NumDMXChans", "ChangedFields"}, {"F1", 1, 1, 12, QString()});
            // No address is given, so what the comparison sees comes from the type mapping. This
            // also lets one row serve formats that read their addresses from different columns.
            patchRow({{"Channel", 1}, {"Fixture", 1}, {"Type", "Spot"}, {"Name", "One"}});
            DebugLog::Capture log;
            v.run();
            const bool known = QString::fromLatin1(mode) == "16ch";
            EXPECT_EQ(
                dump("FixtureType, DMXProfile, NumDMXChans"),
                Rows{QStringLiteral("FixtureType=VL DMXProfile=%1 NumDMXChans=%2").arg(mode).arg(known ? 16 : 12).toStdString()});
            // A missing mode is not reported.
            EXPECT_FALSE(log.contains("Update Rig from Console"));
        }
    }
}

TEST_F(RigUpdateTest, ModifyTwoAddOneThenUndoRestoresEveryColumn)
{
    // Position, LocationX and the entry in ChangedFields are values the patch rows do not carry.
    // Comparing whole rows after the undo shows that these come back as they were, along with the
    // name and address the update replaced.
    fixture({"UUID", "Channel", "FixtureNumber", "Name", "Position", "LocationX", "DMXUniverse", "DMXAddress", "ChangedFields"},
            {"F1", 1, 1, "a", "Truss", 1.5, 4, 4, "Position:1"});
    fixture({"UUID", "Channel", "FixtureNumber", "Name", "UserField1", "ChangedFields"}, {"F2", 2, 1, "b", "keep", QString()});
    patch(1, 1, "Wash", "A", "1.10");
    patch(2, 1, "Wash", "B", "1.20");
    patch(3, 1, "Wash", "C", "1.30");
    const Rows before = dump();
    run(1);
    // Channels 1 and 2 match the seeded fixtures and channel 3 has none, so two rows are modified
    // and one is added. The undo has to reverse both kinds of change as a single step.
    ASSERT_EQ(dump().size(), 3);
    EXPECT_NE(dump(), before);
    CommandHistory::UndoCommand();
    EXPECT_EQ(dump(), before);
}

// ---- Failures: the show stays open and unchanged ----

// A rig that cannot be read fails the update under its own name; a patch that
// cannot be read is told as the database's error.
TEST_F(RigUpdateTest, UnreadableRigOrPatchChangesNothingAndTellsTheUser)
{
    // What one unreadable table leads to in one update. The last two members record where the
    // updates differ in what they leave behind, so a change in either shows up here.
    struct Case {
        const char* what;
        const char* table;
        int64_t format;
        const char* message; // the start of the one box
        bool undoStep;       // the update still handed on an (empty) group
        bool waitCursorLeft;
    };
    const std::vector<Case> cases = {
        {"rig, general", "Fixtures", 1, "windMain.UpdateRigDataFromConsolePatch", false, false},
        {"rig, Eos", "Fixtures", 3, "windMain.UpdateRigDataFromConsolePatchEOS", false, true},
        {"rig, grandMA2", "Fixtures", 4, "windMain.UpdateRigDataFromConsolePatchMA2", false, false},
        {"rig, Hog 4", "Fixtures", 5, "windMain.UpdateRigDataFromConsolePatchHog4", false, false},
        {"rig, Vx76", "Fixtures", 6, "windMain.UpdateRigDataFromConsolePatchVx76", false, false},
        {"rig, grandMA3", "Fixtures", 7, "windMain.UpdateRigDataFromConsolePatchMA3", false, false},
        {"patch, general", "Patch", 1, "DB error : ", false, false},
        {"patch, grandMA3", "Patch", 7, "DB error : ", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommandHistory::ClearCommandHistory();
        prompts.clear();
        // The row is inserted before the rename, as the insert itself needs the table under its
        // usual name.
        patch(1, 1, "Dim", "n", "1.1");
        // Renaming makes the update's own query fail while the rest of the show stays usable, and
        // it is easily reversed. The table gets its name back right after the run, because dump()
        // and the clean-up below read and write it.
        sql(QStringLiteral("ALTER TABLE %1 RENAME TO Hidden").arg(c.table));
        run(c.format);
        sql(QStringLiteral("ALTER TABLE Hidden RENAME TO %1").arg(c.table));
        // Exactly one box is expected, and the check has to stop the test on a mismatch since the
        // next lines read the first message.
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_TRUE(prompts.messages().first().startsWith(c.message)) << prompts.messages().first().toStdString();
        // A rig failure shows the update's name and nothing more, so the full text is compared. A
        // patch failure goes on with the database's own wording after the prefix, so there the
        // start is enough.
        if (c.table == QStringLiteral("Fixtures")) {
            EXPECT_EQ(prompts.messages().first(), QString::fromLatin1(c.message));
        }
        EXPECT_TRUE(dump().empty());
        EXPECT_EQ(CommandHistory::CanUndo(), c.undoStep);
        if (c.undoStep) {
            EXPECT_TRUE(CommandHistory::UndoMenuText().contains(CRigUpdateFromPatch::ActionName()));
        }
        EXPECT_EQ(QGuiApplication::overrideCursor() != nullptr, c.waitCursorLeft);
        // Override cursors form a stack in Qt. Emptying it keeps a cursor left by this case from
        // being counted in the next one.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        EXPECT_TRUE(window);
        sql("DELETE FROM Patch");
    }
}

// Nothing calls the earlier Eos update, so its failure is raised on to the caller under
// its own name, with the pointer back and no box; a patch that cannot be read is still told.
TEST_F(RigUpdateTest, TheEarlierEosUpdateRaisesItsFailureUnderItsOwnName)
{
    window->SetLoadedConsoleDataFormat(3);
    patch(1, 1, "Dim", "n", "1/1");
    // With the rig hidden the call has to throw. The name is restored after the try block, so it
    // comes back whether or not the expected exception was raised, and the second half can use the
    // rig again.
    sql("ALTER TABLE Fixtures RENAME TO Hidden");
    try {
        window->UpdateRigDataFromConsolePatchEOSOLD(false, false);
        ADD_FAILURE() << "no failure raised";
    } catch (const OrvException& e) {
        // The message carries the name of the update and the kind tells the caller that the
        // database was the cause.
        EXPECT_EQ(e.message(), "windMain.UpdateRigDataFromConsolePatchEOSOLD");
        EXPECT_EQ(e.kind(), OrvException::Kind::Database);
    }
    sql("ALTER TABLE Hidden RENAME TO Fixtures");
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dump().empty());
    EXPECT_FALSE(CommandHistory::CanUndo());

    // The same call with the rig readable and the patch hidden takes the other path: it returns
    // normally, shows one box, and again leaves neither an undo step nor a wait cursor.
    sql("ALTER TABLE Patch RENAME TO Hidden");
    window->UpdateRigDataFromConsolePatchEOSOLD(false, false);
    sql("ALTER TABLE Hidden RENAME TO Patch");
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith("DB error : ")) << prompts.messages().first().toStdString();
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// ---- The Eos update: one fixture per channel ----

TEST_F(RigUpdateTest, EosPartsFillTheAddressSetsByPosition)
{
    struct Part {
        QString type;
        QString dmx;
    };
    // The parts are patch rows of one channel, inserted in the listed order, and that order is the
    // position the console profile refers to.
    struct Case {
        const char* what;
        std::vector<ConsoleProfile> profiles;
        std::vector<Part> parts;
        QString expected;
    };
    // The first part goes to the main set and the second to intensity, so "2/1" and "3/101" become
    // 2/1 and 3/101 in those two sets.
    const ConsoleProfile mainThenIntensity{"Spot", "", "", false, 1, 2, 0, 0};
    // No position is given for the main set, so the first part becomes the intensity address, the
    // second goes nowhere, and the main set keeps the 9/9 it was seeded with.
    const ConsoleProfile intensityOnly{"Spot", "", "", false, 0, 1, 0, 0};
    // A text without a slash counts slots across universes of 512. Slot 613 is 512 + 101, so
    // universe 2, address 101. Slot 512 still belongs to universe 1, which holds because one is
    // taken off before dividing: 511 / 512 is 0, the first universe.
    const std::vector<Case> cases = {
        {"main and intensity by profile",
         {mainThenIntensity},
         {{"Spot", "2/1"}, {"Spot", "3/101"}},
         "DMXSystem=1 DMXUniverse=2 DMXAddress=1 IntensityDMXUniverse=3 IntensityDMXAddress=101"},
        {"no profile: the first part is the main set",
         {},
         {{"Spot", "2/1"}, {"Spot", "3/101"}},
         "DMXSystem=1 DMXUniverse=2 DMXAddress=1 IntensityDMXUniverse=0 IntensityDMXAddress=0"},
        {"an absolute slot",
         {},
         {{"Spot", "613"}},
         "DMXSystem=1 DMXUniverse=2 DMXAddress=101 IntensityDMXUniverse=0 IntensityDMXAddress=0"},
        {"the last slot of universe 1",
         {},
         {{"Spot", "512"}},
         "DMXSystem=1 DMXUniverse=1 DMXAddress=512 IntensityDMXUniverse=0 IntensityDMXAddress=0"},
        {"intensity from part 1, main untouched",
         {intensityOnly},
         {{"Spot", "2/1"}, {"Spot", "3/101"}},
         "DMXSystem=1 DMXUniverse=9 DMXAddress=9 IntensityDMXUniverse=2 IntensityDMXAddress=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM Fixtures");
        sql("DELETE FROM Patch");
        sql("DELETE FROM Console_FixtureProfiles");
        for (const ConsoleProfile& p : c.profiles)
            consoleProfile(p);
        // The main set starts at 9/9, a value none of the parts use, so a set left alone can be
        // told from one that was written or emptied.
        fixture({"UUID", "Channel", "FixtureNumber", "ConsoleFixtureProfile", "DMXSystem", "DMXUniverse", "DMXAddress",
                 "ChangedFields"},
                {"F1", 4, 4, "Spot", 1, 9, 9, QString()});
        for (const Part& p : c.parts)
            patch(4, 4, p.type, "", p.dmx);
        run(3);
        EXPECT_EQ(dump(addresses()), Rows{c.expected.toStdString()});
    }
}

TEST_F(RigUpdateTest, EosChannelOfThreePartsAddsOneFixtureAndMapsOnlyWithTheParameterCount)
{
    OneProfileLibrary library(vlProfile());
    // The profile asks for three parts. Channel 8 below has three and becomes "VL" with 16
    // channels; channel 9 has two, so it is added under its console type with no mode and a count
    // of 0.
    consoleProfile({"Spot", "VL", "16ch", false, 1, 2, 0, 3});
    // One fixture is added per channel and takes its name from the first part, hence "a" and "d"
    // and no rows for the others.
    patch(8, 1, "Spot", "a", "1/1");
    patch(8, 1, "Spot", "b", "1/20");
    patch(8, 1, "Spot", "c", "1/40");
    patch(9, 1, "Spot", "d", "2/1");
    patch(9, 1, "Spot", "e", "2/20");
    run(3);
    EXPECT_EQ(dump("Channel, FixtureType, DMXProfile, NumDMXChans, ConsoleFixtureProfile, Name"),
              (Rows{"Channel=8 FixtureType=VL DMXProfile=16ch NumDMXChans=16 ConsoleFixtureProfile=Spot Name=a",
                    "Channel=9 FixtureType=Spot DMXProfile= NumDMXChans=0 ConsoleFixtureProfile=Spot Name=d"}));
    // The Eos update copies no profile into the show.
    EXPECT_EQ(value("SELECT COUNT(*) FROM Profile_FixtureProfiles WHERE Name = 'VL'"), "0");
}

// ---- The grandMA2 update ----

TEST_F(RigUpdateTest, GrandMA2RowOnAnEmptyRigAddsTheFixtureAndUndoRedoKeepItsKey)
{
    // The address is an absolute slot: 1025 - 1 is 1024, which is two full universes of 512 with
    // nothing over, so universe 3, address 1.
    patchRow({{"Channel", 101}, {"Fixture", 1}, {"Type", "Spot"}, {"Name", "SL1"}, {"LocationX", "2.5"}, {"DMXAddress", "1025"}});
    run(4);
    // The key of the added fixture is not known beforehand, so it is noted here. After the undo
    // and redo the same key has to return, not a newly made one.
    const Rows added = dump("UUID");
    EXPECT_EQ(dump("Channel, FixtureNumber, FixtureType, ConsoleFixtureProfile, Name, LocationX, " + addresses()),
              Rows{"Channel=101 FixtureNumber=1 FixtureType=Spot ConsoleFixtureProfile=Spot Name=SL1 LocationX=2.5 "
                   "DMXSystem=1 DMXUniverse=3 DMXAddress=1 IntensityDMXUniverse=0 IntensityDMXAddress=0"});
    CommandHistory::UndoCommand();
    EXPECT_TRUE(dump().empty());
    CommandHistory::RedoCommand();
    EXPECT_EQ(dump("UUID"), added);
}

TEST_F(RigUpdateTest, GrandMA2AddressTexts)
{
    struct Case {
        QString text;
        bool compound;
        QString expected;
    };
    // Both sets start at values that differ from each other and from 0, so an expected text shows
    // which set was written, which was emptied and which was left alone.
    const QString kept = "DMXSystem=0 DMXUniverse=9 DMXAddress=9 IntensityDMXUniverse=8 IntensityDMXAddress=8";
    // Slot 400000 gives 399999 / 512 = 781 with 127 over, so universe 782, address 128. A dot ends
    // the number, so "2.101" is slot 2, and of a range the first slot counts. Plain "0" empties
    // the set, while "0-5" yields universe 1, address 0. In a compound text two blanks in a row
    // leave the second piece empty, so intensity stays at 8/8.
    const std::vector<Case> cases = {
        {"512", false, "DMXSystem=1 DMXUniverse=1 DMXAddress=512 IntensityDMXUniverse=8 IntensityDMXAddress=8"},
        {"513", false, "DMXSystem=1 DMXUniverse=2 DMXAddress=1 IntensityDMXUniverse=8 IntensityDMXAddress=8"},
        {"2.101", false, "DMXSystem=1 DMXUniverse=1 DMXAddress=2 IntensityDMXUniverse=8 IntensityDMXAddress=8"},
        {"1025-1040", false, "DMXSystem=1 DMXUniverse=3 DMXAddress=1 IntensityDMXUniverse=8 IntensityDMXAddress=8"},
        {"0", false, "DMXSystem=1 DMXUniverse=0 DMXAddress=0 IntensityDMXUniverse=8 IntensityDMXAddress=8"},
        {"abc", false, kept},
        {"1025 2049", false, kept},
        // No upper bound: a slot past the last universe is taken as it reads.
        {"0-5", false, "DMXSystem=1 DMXUniverse=1 DMXAddress=0 IntensityDMXUniverse=8 IntensityDMXAddress=8"},
        {"400000", false, "DMXSystem=1 DMXUniverse=782 DMXAddress=128 IntensityDMXUniverse=8 IntensityDMXAddress=8"},
        {"1025 2049 ", true, "DMXSystem=1 DMXUniverse=3 DMXAddress=1 IntensityDMXUniverse=5 IntensityDMXAddress=1"},
        {"1025  2049", true, "DMXSystem=1 DMXUniverse=3 DMXAddress=1 IntensityDMXUniverse=8 IntensityDMXAddress=8"},
        {"2049", true, "DMXSystem=1 DMXUniverse=5 DMXAddress=1 IntensityDMXUniverse=8 IntensityDMXAddress=8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        clearShow();
        // With this profile the first piece goes to the main set and the second to intensity.
        // Without it "1025 2049" is not split and leaves the fixture as it was.
        if (c.compound)
            consoleProfile({"Spot", "", "", true, 1, 2, 0, 0});
        fixture({"UUID", "Channel", "FixtureNumber", "ConsoleFixtureProfile", "DMXSystem", "DMXUniverse", "DMXAddress",
                 "IntensityDMXUniverse", "IntensityDMXAddress", "ChangedFields"},
                {"F1", 1, 1, "Spot", 0, 9, 9, 8, 8, QString()});
        patchRow({{"Channel", 1}, {"Fixture", 1}, {"Type", "Spot"}, {"DMXAddress", c.text}});
        run(4);
        EXPECT_EQ(dump(addresses()), Rows{c.expected.toStdString()});
    }
}

TEST_F(RigUpdateTest, GrandMA2RangeAddressOnlyAndMappedProfile)
{
    CPatchUpdateDlogState range;
    range.RangeFrom = 10;
    range.RangeTo = 20;
    // One channel just outside and one exactly on each bound: 10 and 20 are added, 9 and 21 are
    // not, so both bounds belong to the range.
    for (int channel : {9, 10, 20, 21})
        patchRow({{"Channel", channel}, {"Fixture", 1}, {"Type", "Dim"}});
    run(4, range);
    EXPECT_EQ(dump("Channel"), (Rows{"Channel=10", "Channel=20"}));

    clearShow();
    // Channel 1 exists, so it takes slot 20 and keeps its name "X". Channel 2 has no fixture and
    // must not get one, so a single row is expected.
    CPatchUpdateDlogState onlyAddress;
    onlyAddress.UpdateOnlyDMXAddress = true;
    onlyAddress.DoNotAddFixtures = true;
    fixture({"UUID", "Channel", "FixtureNumber", "Name", "ChangedFields"}, {"F1", 1, 1, "X", QString()});
    patchRow({{"Channel", 1}, {"Fixture", 1}, {"Name", "Y"}, {"DMXAddress", "20"}});
    patchRow({{"Channel", 2}, {"Fixture", 1}, {"Name", "Z"}, {"DMXAddress", "30"}});
    run(4, onlyAddress);
    EXPECT_EQ(dump("Name, DMXUniverse, DMXAddress"), Rows{"Name=X DMXUniverse=1 DMXAddress=20"});

    clearShow();
    // Here the library name differs from the console type and contains a blank. The fixture has to
    // end up with "Mac 700" and 14 channels, found through the mapping from "Spot".
    DatabaseRecord mac;
    mac.Column("Name", "Mac 700");
    mac.Column("UUID", "MAC700");
    mac.Column("Control_DMXModeName1", "Std");
    mac.IntegerColumn("Control_DMXModeChans1", 14);
    OneProfileLibrary library(mac);
    consoleProfile({"Spot", "Mac 700", "Std", false, 0, 0, 0, 0});
    patchRow({{"Channel", 1}, {"Fixture", 1}, {"Type", "Spot"}});
    run(4);
    EXPECT_EQ(dump("FixtureType, DMXProfile, NumDMXChans"), Rows{"FixtureType=Mac 700 DMXProfile=Std NumDMXChans=14"});
    CommandHistory::UndoCommand();
    // The grandMA2 update copies the mapped profile into the show as the general update does, and
    // the copy stays after the undo has removed the fixture.
    EXPECT_EQ(value("SELECT COUNT(*) FROM Profile_FixtureProfiles WHERE Name = 'Mac 700'"), "1");
}

// ---- Hog 4 and Vx76: separate universe and address texts ----

TEST_F(RigUpdateTest, Hog4PartsRouteByPositionAndSkipWhatIsNoPatchPoint)
{
    // The first two patch rows are the same in all cases; just the third, which feeds the main
    // set, varies. Intensity 1/1 and colour 1/21 are therefore expected throughout.
    struct Case {
        const char* what;
        int64_t parameters;
        bool existing; // a rig fixture on the channel, main set 5/5
        QString thirdUniverse;
        QString thirdAddress;
        QString expected;
    };
    // Three rows are patched, so a parameter count of 3 maps to "VL" and 2 leaves "Spot". An empty
    // address keeps the seeded 5/5, while 0 and 0 are a real value and clear the set, so empty and
    // zero must not be treated alike.
    const std::vector<Case> cases = {
        {"mapped by the parameter count", 3, true, "2", "1",
         "FixtureType=VL DMXSystem=1 DMXUniverse=2 DMXAddress=1 IntensityDMXUniverse=1 IntensityDMXAddress=1 "
         "ColourDMXUniverse=1 ColourDMXAddress=21"},
        {"other count: a new fixture gets the console type", 2, false, "2", "1",
         "FixtureType=Spot DMXSystem=1 DMXUniverse=2 DMXAddress=1 IntensityDMXUniverse=1 IntensityDMXAddress=1 "
         "ColourDMXUniverse=1 ColourDMXAddress=21"},
        {"address 600 is taken as given", 2, true, "2", "600",
         "FixtureType=Spot DMXSystem=1 DMXUniverse=2 DMXAddress=600 IntensityDMXUniverse=1 IntensityDMXAddress=1 "
         "ColourDMXUniverse=1 ColourDMXAddress=21"},
        {"an empty text is no patch point", 2, true, "2", "",
         "FixtureType=Spot DMXSystem=1 DMXUniverse=5 DMXAddress=5 IntensityDMXUniverse=1 IntensityDMXAddress=1 "
         "ColourDMXUniverse=1 ColourDMXAddress=21"},
        {"0 and 0 unpatch", 2, true, "0", "0",
         "FixtureType=Spot DMXSystem=1 DMXUniverse=0 DMXAddress=0 IntensityDMXUniverse=1 IntensityDMXAddress=1 "
         "ColourDMXUniverse=1 ColourDMXAddress=21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearShow();
        // The main set is third, intensity first and colour second. A mix-up of position and row
        // order would show as swapped addresses.
        consoleProfile({"Spot", "VL", "16ch", false, 3, 1, 2, c.parameters});
        if (c.existing)
            fixture({"UUID", "Channel", "FixtureNumber", "DMXSystem", "DMXUniverse", "DMXAddress", "ChangedFields"},
                    {"F1", 7, 7, 1, 5, 5, QString()});
        patchRow({{"Channel", 7}, {"Fixture", 7}, {"Type", "Spot"}, {"ControlDMXUniverse", "1"}, {"ControlDMXAddress", "1"}});
        patchRow({{"Channel", 7}, {"Fixture", 7}, {"Type", "Spot"}, {"ControlDMXUniverse", "1"}, {"ControlDMXAddress", "21"}});
        patchRow({{"Channel", 7},
                  {"Fixture", 7},
                  {"Type", "Spot"},
                  {"ControlDMXUniverse", c.thirdUniverse},
                  {"ControlDMXAddress", c.thirdAddress}});
        run(5);
        EXPECT_EQ(dump("FixtureType, " + addresses() + ", ColourDMXUniverse, ColourDMXAddress"), Rows{c.expected.toStdString()});
    }
}

TEST_F(RigUpdateTest, ChannelZeroRowsLeaveTheRigUnchanged)
{
    // The Hog 4 and Vx76 updates are both run against rows that have no channel.
    for (int64_t format : {5, 6}) {
        SCOPED_TRACE(format);
        clearShow();
        // The seeded fixture has channel 0 as well. It must not be matched by the rows below, and
        // they must not add fixtures either, so the whole dump has to stay the same.
        fixture({"UUID", "Channel", "Name", "ChangedFields"}, {"F1", 0, "none", QString()});
        patchRow({{"Channel", 0}, {"Fixture", 1}, {"Name", "a"}, {"ControlDMXUniverse", "1"}, {"ControlDMXAddress", "1"}});
        patchRow({{"Channel", 0}, {"Fixture", 2}, {"Name", "b"}, {"ControlDMXUniverse", "1"}, {"ControlDMXAddress", "9"}});
        const Rows before = dump();
        DebugLog::Capture log;
        run(format);
        EXPECT_EQ(dump(), before);
        EXPECT_TRUE(log.lines().isEmpty());
    }
}

TEST_F(RigUpdateTest, Vx76TakesLocationAndRewritesASetOnlyWhenBothHalvesDiffer)
{
    // F1 differs from its patch row in both halves of both sets, so both are rewritten: 3/5 to
    // 2/20 and 4/4 to 1/0.
    fixture({"UUID", "Channel", "FixtureNumber", "LocationX", "DMXUniverse", "DMXAddress", "IntensityDMXUniverse",
             "IntensityDMXAddress", "ChangedFields"},
            {"F1", 3, 3, 2.5, 3, 5, 4, 4, QString()});
    // F2 already has universe 2, which is what its row's "1" comes to, so its address 7 stays
    // although the row says 9.7, and its system stays 0.
    fixture({"UUID", "Channel", "FixtureNumber", "DMXUniverse", "DMXAddress", "ChangedFields"}, {"F2", 4, 4, 2, 7, QString()});
    // Universes count from 0 in these texts and from 1 in the rig, so "1" is stored as 2. The
    // empty location reads as 0 and replaces 2.5.
    patchRow({{"Channel", 3},
              {"Fixture", 3},
              {"LocationX", ""},
              {"ControlDMXUniverse", "1"},
              {"ControlDMXAddress", "20"},
              {"IntensityDMXUniverse", ""},
              {"IntensityDMXAddress", ""}});
    fixture({"UUID", "Channel", "FixtureNumber", "DMXUniverse", "DMXAddress", "ChangedFields"}, {"F3", 5, 5, 4, 4, QString()});
    fixture({"UUID", "Channel", "FixtureNumber", "DMXUniverse", "DMXAddress", "ChangedFields"}, {"F4", 6, 6, 4, 4, QString()});
    // Universe equal, address different: kept.
    patchRow({{"Channel", 4}, {"Fixture", 4}, {"ControlDMXUniverse", "1"}, {"ControlDMXAddress", "9.7"}});
    // An empty universe is the first; an empty address reads as 0.
    patchRow({{"Channel", 5}, {"Fixture", 5}, {"ControlDMXUniverse", ""}, {"ControlDMXAddress", "20"}});
    // The empty address is taken as 0 along with universe 2. Both differ from the seeded 4/4, so
    // the set becomes 2/0.
    patchRow({{"Channel", 6}, {"Fixture", 6}, {"ControlDMXUniverse", "1"}, {"ControlDMXAddress", ""}});
    run(6);
    EXPECT_EQ(dump("LocationX, " + addresses()),
              (Rows{"LocationX=0 DMXSystem=1 DMXUniverse=2 DMXAddress=20 IntensityDMXUniverse=1 IntensityDMXAddress=0",
                    "LocationX=0 DMXSystem=0 DMXUniverse=2 DMXAddress=7 IntensityDMXUniverse=0 IntensityDMXAddress=0",
                    "LocationX=0 DMXSystem=1 DMXUniverse=1 DMXAddress=20 IntensityDMXUniverse=0 IntensityDMXAddress=0",
                    "LocationX=0 DMXSystem=1 DMXUniverse=2 DMXAddress=0 IntensityDMXUniverse=0 IntensityDMXAddress=0"}));
}

// ---- The grandMA3 update ----

TEST_F(RigUpdateTest, GrandMA3AddressTexts)
{
    struct Case {
        QString text;
        bool startAtZero;
        bool compound;
        QString expected;
    };
    const QString kept = "DMXSystem=0 DMXUniverse=9 DMXAddress=9 IntensityDMXUniverse=8 IntensityDMXAddress=8";
    // The text is universe, dot, address. The preference adds one to a universe given as a number,
    // so "2.101" becomes universe 3, but not to a letter, where B is universe 2 either way.
    // Address 600 lies beyond the 512 slots of a universe and is refused, unlike in the Hog 4
    // update. A comma separates the addresses of a compound text.
    const std::vector<Case> cases = {
        {"2.101", false, false, "DMXSystem=1 DMXUniverse=2 DMXAddress=101 IntensityDMXUniverse=8 IntensityDMXAddress=8"},
        {"2.101", true, false, "DMXSystem=1 DMXUniverse=3 DMXAddress=101 IntensityDMXUniverse=8 IntensityDMXAddress=8"},
        {"B.101", false, false, "DMXSystem=1 DMXUniverse=2 DMXAddress=101 IntensityDMXUniverse=8 IntensityDMXAddress=8"},
        {"B.101", true, false, "DMXSystem=1 DMXUniverse=2 DMXAddress=101 IntensityDMXUniverse=8 IntensityDMXAddress=8"},
        {"1.600", false, false, kept},
        // No "." in it: it does not parse, so it is no patch point and unpatches nothing.
        {"0", false, false, kept},
        {"0", false, true, kept},
        {"1.001,3.050", false, true, "DMXSystem=1 DMXUniverse=1 DMXAddress=1 IntensityDMXUniverse=3 IntensityDMXAddress=50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + (c.startAtZero ? " from zero" : ""));
        clearShow();
        // The preference belongs to the document and clearShow() does not reset it, so it is set
        // for every case before the update reads it.
        window->mDocumentPreferences()->UniverseStartAtZero = c.startAtZero;
        if (c.compound)
            consoleProfile({"Spot", "", "", true, 1, 2, 0, 0});
        fixture({"UUID", "Channel", "FixtureNumber", "ConsoleFixtureProfile", "DMXSystem", "DMXUniverse", "DMXAddress",
                 "IntensityDMXUniverse", "IntensityDMXAddress", "ChangedFields"},
                {"F1", 1, 1, "Spot", 0, 9, 9, 8, 8, QString()});
        const Rows before = dump();
        patchRow({{"Channel", 1}, {"Fixture", 1}, {"Type", "Spot"}, {"DMXAddress", c.text}});
        run(7);
        EXPECT_EQ(dump(addresses()), Rows{c.expected.toStdString()});
        // The compound cases also check the undo over whole rows, including the one where the text
        // was not usable and no address changed.
        if (c.compound) {
            CommandHistory::UndoCommand();
            EXPECT_EQ(dump(), before);
        }
    }
    window->mDocumentPreferences()->UniverseStartAtZero = false;
}

// ---- The earlier two-switch updates ----

TEST_F(RigUpdateTest, EarlierUpdatesReadSlashTexts)
{
    // The variant picks the entry point and the format tells it how to read the address. Each text
    // in the list becomes one patch row on the same channel, so two texts make two parts.
    struct Case {
        const char* what;
        CRigUpdateFromPatch::Variant variant;
        int64_t format;
        QStringList dmx;
        QString expected;
    };
    using V = CRigUpdateFromPatch::Variant;
    // Both variants read "2/17" as universe 2, address 17, but the per-row one leaves the system
    // at 0 while the per-channel one sets it to 1. Neither splits a plain slot such as "613", in
    // contrast to the current Eos update, which makes it 2/101. With no console profile seeded,
    // the second part "3/1" is not used.
    const std::vector<Case> cases = {
        {"per row, Eos: the main set without the system",
         V::EarlierGeneral,
         3,
         {"2/17"},
         "DMXSystem=0 DMXUniverse=2 DMXAddress=17 IntensityDMXUniverse=0 IntensityDMXAddress=0"},
        {"per row, Eos: no absolute slot",
         V::EarlierGeneral,
         3,
         {"613"},
         "DMXSystem=0 DMXUniverse=9 DMXAddress=9 IntensityDMXUniverse=0 IntensityDMXAddress=0"},
        {"per row, grandMA1 dotted",
         V::EarlierGeneral,
         1,
         {"2.17"},
         "DMXSystem=1 DMXUniverse=2 DMXAddress=17 IntensityDMXUniverse=0 IntensityDMXAddress=0"},
        {"per row, grandMA2: no addresses",
         V::EarlierGeneral,
         4,
         {"1025"},
         "DMXSystem=0 DMXUniverse=9 DMXAddress=9 IntensityDMXUniverse=0 IntensityDMXAddress=0"},
        {"per channel: first part is the main set",
         V::EarlierEos,
         3,
         {"2/17", "3/1"},
         "DMXSystem=1 DMXUniverse=2 DMXAddress=17 IntensityDMXUniverse=0 IntensityDMXAddress=0"},
        {"per channel: an absolute slot is no patch point",
         V::EarlierEos,
         3,
         {"613"},
         "DMXSystem=0 DMXUniverse=9 DMXAddress=9 IntensityDMXUniverse=0 IntensityDMXAddress=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearShow();
        fixture({"UUID", "Channel", "FixtureNumber", "ConsoleFixtureProfile", "DMXSystem", "DMXUniverse", "DMXAddress",
                 "ChangedFields"},
                {"F1", 4, 4, "Spot", 0, 9, 9, QString()});
        for (const QString& dmx : c.dmx)
            patchRow({{"Channel", 4}, {"Fixture", 4}, {"Type", "Spot"}, {"DMXAddress", dmx}});
        window->SetLoadedConsoleDataFormat(c.format);
        if (c.variant == V::EarlierGeneral)
            window->UpdateRigDataFromConsolePatchOLD(false, true);
        else
            window->UpdateRigDataFromConsolePatchEOSOLD(false, true);
        EXPECT_EQ(dump(addresses()), Rows{c.expected.toStdString()});
    }
}

// The earlier updates read each patch row as the short record by its row
// identifier: its first twenty columns only, so a column after them that
// the table lacks takes nothing from either update.
TEST_F(RigUpdateTest, TheEarlierUpdatesReadOnlyThePatchRowsFirstTwentyColumns)
{
    using V = CRigUpdateFromPatch::Variant;
    for (const V variant : {V::EarlierGeneral, V::EarlierEos}) {
        SCOPED_TRACE(variant == V::EarlierGeneral ? "per row" : "per channel");
        clearShow();
        // An update that asked for this column would fail its query and raise a box. An empty
        // prompt list below, together with the new name and address, shows that the row was read
        // without it.
        sql("ALTER TABLE Patch DROP COLUMN PatchNote");
        fixture({"UUID", "Channel", "FixtureNumber", "ConsoleFixtureProfile", "Name", "ChangedFields"},
                {"F1", 4, 4, "Spot", "Old", QString()});
        patchRow({{"Channel", 4}, {"Fixture", 4}, {"Type", "Spot"}, {"Name", "From the console"}, {"DMXAddress", "2/17"}});
        // Format 3 makes both variants read the slash text, so the same row and the same expected
        // address 17 serve for both.
        window->SetLoadedConsoleDataFormat(3);
        prompts.clear();
        if (variant == V::EarlierGeneral)
            window->UpdateRigDataFromConsolePatchOLD(false, true);
        else
            window->UpdateRigDataFromConsolePatchEOSOLD(false, true);
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
        auto rs = show().SQLSelect(QStringLiteral("SELECT Name, DMXUniverse, DMXAddress FROM Fixtures WHERE UUID = 'F1'"));
        ASSERT_TRUE(rs && rs->RecordCount() == 1);
        EXPECT_EQ(rs->FieldText("Name"), QStringLiteral("From the console"));
        EXPECT_EQ(rs->FieldText("DMXAddress"), QStringLiteral("17"));
        // Put back so that the next pass can drop it again.
        sql("ALTER TABLE Patch ADD COLUMN PatchNote varchar");
    }
}

} // namespace
