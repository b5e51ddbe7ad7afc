#include "LibraryTestSupport.h"

#include "commands/CommandHistory.h"
#include "platform/runtime/OrvException.h"
#include "profiles/exchange/GoboLibraryExchange.h"
#include "profiles/gobos/CmdAddGobo.h"
#include "profiles/gobos/CmdDeleteGobo.h"
#include "profiles/gobos/CmdEditGobo.h"
#include "profiles/wheelloads/CmdAddLoad.h"
#include "profiles/wheelloads/CmdCopyLoad.h"
#include "profiles/wheelloads/CmdDeleteLoad.h"
#include "profiles/wheelloads/CmdEditLoad.h"
#include "profiles/wheelloads/CmdRenameLoad.h"
#include "records/RigRecordTestValues.h"
#include "records/profiles/CGobo.h"
#include "records/profiles/CWheelLoad.h"

#include <functional>
#include <memory>
#include <string>

namespace {

// A record that is not stored yet, under a UUID the test chooses, so that two runs of
// the same case store the same rows.
void NewUnder(KE_ActiveRecord_Base& record, const QString& uuid)
{
    record.SetUUID(uuid);
    record.UUID = uuid;
    record.KE_ActiveRecord<KE_RecordKey::UUID>::MakeNew();
}

// Every column filled, with wheels of a few positions.
void FillLoad(CWheelLoad& load)
{
    RigRecordTestValues::FillAll(load);
    for (int64_t* count :
         {&load.GoboLoad_Wh1_NumPositions, &load.GoboLoad_Wh2_NumPositions, &load.GoboLoad_Wh3_NumPositions,
          &load.ColourLoad_Wh1_NumPositions, &load.ColourLoad_Wh2_NumPositions, &load.ColourLoad_Wh3_NumPositions,
          &load.EffectLoad_Wh1_NumPositions, &load.EffectLoad_Wh2_NumPositions, &load.EffectLoad_Wh3_NumPositions})
        *count = 4;
}

struct Case {
    const char* name;
    bool library; // the step writes the gobo library, not the show
    std::function<CommandPtr()> make;
};

struct RefusedRecordSteps : LibraryCommandFixture {
    bool throwOnRefresh = false;

    RecordCommand::Refresh Refresh()
    {
        return [this] {
            if (throwOnRefresh)
                throw NilObjectException("refresh");
        };
    }
    void Reset()
    {
        CommandHistory::ClearCommandHistory();
        shownErrors.clear();
        for (const char* t : {"WheelLoad", "Gobo_GoboLib"})
            show.exec(QString("DELETE FROM %1").arg(t));
        ASSERT_TRUE(library->SQLExecute("DELETE FROM GoboLib"));
    }
    void Lock(bool libraryTable, bool on)
    {
        SQLiteDatabase& db = libraryTable ? *library : *show.db;
        const QString table = libraryTable ? "GoboLib" : "WheelLoad";
        for (const char* op : {"INSERT", "UPDATE", "DELETE"}) {
            const QString sql = on ? QString("CREATE TRIGGER lock_%1 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, "
                                             "'refused'); END")
                                         .arg(op, table)
                                   : QString("DROP TRIGGER lock_%1").arg(op);
            ASSERT_TRUE(db.SQLExecute(sql)) << db.ErrorMessage().toStdString();
        }
    }
    // The tables the wheel load and gobo steps write.
    QStringList Now()
    {
        return rowsByUUID(*show.db, "WheelLoad") + rowsByUUID(*show.db, "Gobo_GoboLib") + rowsByUUID(*library, "GoboLib");
    }

    void StoreLoad(const QString& uuid, const QString& name)
    {
        CWheelLoad load(show.db, "WheelLoad");
        FillLoad(load);
        NewUnder(load, uuid);
        load.WheelLoad_Name = name;
        load.Save();
        ASSERT_FALSE(load.Error()) << load.ErrorMessage().toStdString();
    }
    void StoreGobo(const QString& uuid, const QString& title)
    {
        CGobo gobo(library, "GoboLib");
        RigRecordTestValues::FillAll(gobo);
        NewUnder(gobo, uuid);
        gobo.Title = title;
        gobo.Save();
        ASSERT_FALSE(gobo.Error()) << gobo.ErrorMessage().toStdString();
    }

    std::vector<Case> Cases()
    {
        return {
            {"Add Load", false,
             [this] {
                 auto load = std::make_shared<CWheelLoad>(show.db, "WheelLoad");
                 FillLoad(*load);
                 NewUnder(*load, "ADDED");
                 return std::make_shared<CmdAddLoad>(
                     load, Refresh(), [this](const CWheelLoad& l) { GoboLibraryExchange::CopyGobosForLoadToShowDB(*this, &l); });
             }},
            {"Delete Load", false,
             [this] {
                 StoreLoad("DOOMED", "Doomed");
                 return std::make_shared<CmdDeleteLoad>(std::make_shared<CWheelLoad>("DOOMED", show.db, "WheelLoad"), Refresh());
             }},
            {"Copy Load", false,
             [this] {
                 StoreLoad("SOURCE", "Source");
                 CWheelLoad source("SOURCE", show.db, "WheelLoad");
                 auto copy = std::shared_ptr<CWheelLoad>(static_cast<CWheelLoad*>(source.Clone().release()));
                 NewUnder(*copy, "COPY");
                 copy->WheelLoad_Name = "Copy";
                 return std::make_shared<CmdCopyLoad>(copy, Refresh());
             }},
            {"Rename Load", false,
             [this] {
                 StoreLoad("NAMED", "Old");
                 return std::make_shared<CmdRenameLoad>(std::make_shared<CWheelLoad>("NAMED", show.db, "WheelLoad"), "New",
                                                        Refresh());
             }},
            {"Edit Load", false,
             [this] {
                 StoreLoad("EDITED", "Load");
                 CWheelLoad load("EDITED", show.db, "WheelLoad");
                 load.GoboLoad_Wh1_NumPositions = 3;
                 load.SetGoboTitle("Edited", 1, 1);
                 return std::make_shared<CmdEditLoad>(load, Refresh());
             }},
            {"Add Gobo", true,
             [this] {
                 auto gobo = std::make_shared<CGobo>(library, "GoboLib");
                 RigRecordTestValues::FillAll(*gobo);
                 NewUnder(*gobo, "NEWGOBO");
                 return std::make_shared<CmdAddGobo>(gobo, Refresh());
             }},
            {"Delete Gobo", true,
             [this] {
                 StoreGobo("OLDGOBO", "Doomed");
                 return std::make_shared<CmdDeleteGobo>(std::make_shared<CGobo>("OLDGOBO", library, "GoboLib"), Refresh());
             }},
            {"Edit Gobo", true,
             [this] {
                 StoreGobo("GOBO", "Before");
                 auto gobo = std::make_shared<CGobo>("GOBO", library, "GoboLib");
                 gobo->Title = "After";
                 gobo->Reference1 = "R2";
                 return std::make_shared<CmdEditGobo>(gobo, Refresh());
             }},
        };
    }

    // The store before and after a step that nothing refused.
    std::pair<QStringList, QStringList> BeforeAndAfter(const Case& c)
    {
        Reset();
        const CommandPtr command = c.make();
        const QStringList before = Now();
        CommandHistory::ExecuteCommand(command);
        const QStringList after = Now();
        EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
        EXPECT_NE(before, after);
        Reset();
        return {before, after};
    }
};

// A store that refuses the step's writes (a locked or full disk) while the step is
// done, undone or redone: the tables hold what they held before, or what the step
// writes, and never lose, double or mix a row.
TEST_F(RefusedRecordSteps, ARefusedDoOrUndoLosesDoublesAndOverwritesNothing)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const auto [before, after] = BeforeAndAfter(c);
        {
            SCOPED_TRACE("refused throughout");
            const CommandPtr command = c.make();
            Lock(c.library, true);
            CommandHistory::ExecuteCommand(command);
            EXPECT_EQ(Now(), before);
            // Refused whole, the step is not recorded: no undo or redo of it
            // runs, nor tells the refusal again.
            EXPECT_FALSE(CommandHistory::CanUndo());
            EXPECT_FALSE(CommandHistory::CanRedo());
            CommandHistory::UndoCommand();
            CommandHistory::RedoCommand();
            EXPECT_EQ(Now(), before);
            EXPECT_EQ(shownErrors.size(), 1);
            Lock(c.library, false);
            Reset();
        }
        {
            SCOPED_TRACE("refused do, then free");
            const CommandPtr command = c.make();
            Lock(c.library, true);
            CommandHistory::ExecuteCommand(command);
            Lock(c.library, false);
            EXPECT_EQ(Now(), before);
            CommandHistory::UndoCommand();
            CommandHistory::RedoCommand();
            EXPECT_EQ(Now(), before);
            // Done again, as its window's OK does.
            CommandHistory::ExecuteCommand(command);
            EXPECT_EQ(Now(), after);
            CommandHistory::UndoCommand();
            EXPECT_EQ(Now(), before);
            Reset();
        }
        {
            SCOPED_TRACE("refused undo");
            const CommandPtr command = c.make();
            CommandHistory::ExecuteCommand(command);
            Lock(c.library, true);
            CommandHistory::UndoCommand();
            EXPECT_EQ(Now(), after);
            CommandHistory::RedoCommand();
            EXPECT_EQ(Now(), after);
            Lock(c.library, false);
            CommandHistory::UndoCommand();
            EXPECT_EQ(Now(), before);
            CommandHistory::RedoCommand();
            EXPECT_EQ(Now(), after);
            Reset();
        }
    }
}

// The step of a dialog that stays open when it is refused (add, copy and
// rename load, add and edit gobo), refused by the store's writes or by another
// program's read of the file: it is told, the tables hold what they held and
// the history keeps no step, so the dialog's OK once the store is free is the
// one step that Undo and Redo take back and forth (the same command is run
// again here: a dialog makes a fresh one for each try).
TEST_F(RefusedRecordSteps, ADialogsStepTheStoreRefusesLeavesNoStepBehind)
{
    const QStringList dialogSteps{"Add Load", "Copy Load", "Rename Load", "Add Gobo", "Edit Gobo"};
    for (const Case& c : Cases()) {
        if (!dialogSteps.contains(c.name))
            continue;
        for (const bool heldRead : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (heldRead ? ", held read" : ", refused writes"));
            const auto [before, after] = BeforeAndAfter(c);
            const CommandPtr command = c.make();
            {
                std::unique_ptr<HeldRead> read;
                if (heldRead)
                    read = std::make_unique<HeldRead>(c.library ? *library : *show.db);
                else
                    Lock(c.library, true);
                EXPECT_FALSE(CommandHistory::ExecuteCommand(command));
                if (!heldRead)
                    Lock(c.library, false);
            }
            EXPECT_EQ(Now(), before);
            EXPECT_EQ(shownErrors.size(), 1);
            EXPECT_FALSE(CommandHistory::CanUndo());
            EXPECT_FALSE(CommandHistory::CanRedo());

            EXPECT_TRUE(CommandHistory::ExecuteCommand(command));
            EXPECT_EQ(Now(), after);
            CommandHistory::UndoCommand();
            EXPECT_EQ(Now(), before);
            EXPECT_FALSE(CommandHistory::CanUndo());
            CommandHistory::RedoCommand();
            EXPECT_EQ(Now(), after);
            CommandHistory::UndoCommand();
            EXPECT_EQ(Now(), before);
            Reset();
        }
    }
}

// An undo or redo that raises after its write (the show's part of it is rolled back)
// stays where it was in the history; the store then holds the state before or after
// the step, and the next undo or redo reaches the right one without a second row.
TEST_F(RefusedRecordSteps, AnUndoOrRedoThatRaisesLeavesAStoreTheNextRunPutsRight)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const auto [before, after] = BeforeAndAfter(c);
        const auto eitherState = [&, before = before, after = after] {
            const QStringList now = Now();
            EXPECT_TRUE(now == before || now == after) << now.join("\n").toStdString();
        };
        CommandHistory::ExecuteCommand(c.make());
        throwOnRefresh = true;
        CommandHistory::UndoCommand();
        throwOnRefresh = false;
        eitherState();
        EXPECT_EQ(CommandHistory::UndoMenuText(), QString("Undo ") + c.name);
        CommandHistory::UndoCommand();
        EXPECT_EQ(Now(), before);
        throwOnRefresh = true;
        CommandHistory::RedoCommand();
        throwOnRefresh = false;
        eitherState();
        EXPECT_EQ(CommandHistory::RedoMenuText(), QString("Redo ") + c.name);
        CommandHistory::RedoCommand();
        EXPECT_EQ(Now(), after);
        CommandHistory::UndoCommand();
        EXPECT_EQ(Now(), before);
        Reset();
    }
}

// One gobo of an added load refused by the show: the load and the other gobo are
// stored, the refusal is told, and undo and redo neither remove nor double a gobo.
TEST_F(RefusedRecordSteps, AnAddedLoadWithOneGoboRefusedKeepsTheOthers)
{
    addLibraryGobo({"Kept", "Rosco", {"1"}, 1});
    addLibraryGobo({"Refused", "Rosco", {"2"}, 1});
    show.exec("CREATE TRIGGER refuse BEFORE INSERT ON Gobo_GoboLib WHEN NEW.Title = 'Refused' "
              "BEGIN SELECT RAISE(ABORT, 'no room'); END");
    auto load = std::make_shared<CWheelLoad>(show.db, "WheelLoad");
    NewUnder(*load, "ADDED");
    load->WheelLoad_Name = "Added";
    load->GoboLoad_Wh1_NumPositions = 2;
    load->SetGoboManufacturer("Rosco", 1, 1);
    load->SetGoboID("1", 1, 1);
    load->SetGoboManufacturer("Rosco", 2, 1);
    load->SetGoboID("2", 2, 1);
    ScopedPrompts scoped(prompts);
    CommandHistory::ExecuteCommand(std::make_shared<CmdAddLoad>(
        load, Refresh(), [this](const CWheelLoad& l) { GoboLibraryExchange::CopyGobosForLoadToShowDB(*this, &l); }));
    const QStringList added = Now();
    EXPECT_EQ(showGobos(), QStringList{"Kept:Rosco:1"});
    EXPECT_EQ(value(*show.db, "SELECT WheelLoad_Name FROM WheelLoad"), "Added");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.messages().join("|").contains("no room")) << prompts.messages().join("|").toStdString();

    CommandHistory::UndoCommand();
    EXPECT_EQ(value(*show.db, "SELECT count(*) FROM WheelLoad"), "0");
    EXPECT_EQ(showGobos(), QStringList{"Kept:Rosco:1"});
    CommandHistory::RedoCommand();
    EXPECT_EQ(Now(), added);
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

} // namespace
