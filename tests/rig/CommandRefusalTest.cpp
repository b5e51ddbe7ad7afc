// Every command of the rig, the console profiles, the show preferences and
// the preset documentation, in a real show window, through the history as the
// Edit menu runs it, when the show refuses a step: another task holding the
// show's transaction (the step never starts), a commit that another program
// reading the file holds back or that SQLite rolls back itself (the whole step
// is undone), or a table that refuses every write (the step goes on and
// reports). After each refusal, the Undo and Redo that follow once it has gone
// bring back exactly the rows before and after the step: nothing lost,
// doubled or overwritten.

#include "RigShowFixture.h"
#include "support/HookedPrompts.h"

#include "commands/CDocumentPreferences.h"
#include "commands/CmdAddConsoleFixtureProfile.h"
#include "commands/CmdAddFixtures.h"
#include "commands/CmdAddPresetInfo.h"
#include "commands/CmdClickPatch.h"
#include "commands/CmdDeleteConsoleFixtureProfile.h"
#include "commands/CmdDeleteFixtures.h"
#include "commands/CmdEditConsoleFixtureProfile.h"
#include "commands/CmdEditIntegerField.h"
#include "commands/CmdEditPatch.h"
#include "commands/CmdEditStringField.h"
#include "commands/CmdGrpAddPresetInfo.h"
#include "commands/CmdGrpModifyFixturesTable.h"
#include "commands/CmdGrpResizePhotoPresetInfo.h"
#include "commands/CmdGrpSplitPresetInfo.h"
#include "commands/CmdModifyFixtures.h"
#include "commands/CmdResizePhotoPresetInfo.h"
#include "commands/CmdSavePreferences.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteTransaction.h"
#include "commands/CommandGroupBase.h"
#include "common/controls/KEPopupMenu.h"
#include "platform/graphics/FwPicture.h"
#include "platform/widgets/FwListBox.h"
#include "records/console/CConsoleFixtureProfile.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "records/rig/CFixture.h"
#include "records/rig/CPosition.h"
#include "records/rig/CSystem.h"
#include "rig/patch/CPatchCache.h"
#include "rig/patch/CPatchSystem.h"
#include "rig/patch/CPatchUniverse.h"
#include "rig/patch/CDMXPatchEntry.h"
#include "rig/fixturetypes/CmdChangeDMXMode.h"
#include "rig/fixturetypes/CmdChangeFixtureType.h"
#include "rig/options/CmdGrpSaveFixtureOptions.h"
#include "rig/positions/CmdAddPositionToArray.h"
#include "rig/positions/CmdGrpEditPositions.h"
#include "rig/positions/CmdRemovePositionFromArray.h"
#include "rig/positions/dlogManagePositions.h"
#include "rig/systems/CmdAddSystem.h"
#include "rig/systems/CmdDeleteSystem.h"
#include "rig/systems/CmdGrpModifySystems.h"
#include "rig/systems/CmdModifySystem.h"
#include "rig/systems/dlogSystems.h"
#include "rig/view/CmdEditDoubleField.h"
#include "support/FullDisk.h"
#include "support/HeldRead.h"
#include "support/RefusedSteps.h"

#include <chrono>
#include <future>
#include <thread>
#include <QImage>
#include <QLineEdit>

namespace {

const QStringList kTables{
    "Fixtures", "Systems", "Positions", "ShowPreferences", "Console_FixtureProfiles", "PresetData_PresetInfo"};

class RigRefusal;

struct Case {
    const char* name;
    const char* table; // the tables the step writes
    std::function<CommandPtr(RigRefusal&)> build;
    // What the caller does after the history ran its command the first time.
    std::function<void(RigRefusal&)> afterExecute;
    // The box in which the step tells a commit the show refused, in place of
    // the command error window.
    const char* refusedCommitBox = nullptr;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RigRefusal : public RigShowTest {
public:
    using RigShowTest::grid;
    using RigShowTest::refresh;
    using RigShowTest::sql;
    using RigShowTest::view;
    using RigShowTest::window;
    using ShowWindowTest::prompts;
    SQLiteDatabase& db() { return show(); }
    std::shared_ptr<SQLiteDatabase> dbPtr() { return window->ShowDB(); }

    // Every row of the tables a step may touch, the row identifiers left out.
    std::string dump()
    {
        std::string out;
        for (const QString& table : kTables) {
            out += table.toStdString() + ":\n";
            for (const std::string& row : RefusedSteps::Dump(db(), table))
                out += "  " + row + "\n";
        }
        return out;
    }

    // What the window shows and keeps of the rig: the rig list's cells, a
    // line per fixture, and the show preferences in use (unless only the
    // lists are asked for); the positions list; the systems' names; the patch
    // cache and the slot occupancy; the rows of the selected cell's popup and
    // of the filter's value box.
    std::string shown(bool views = true)
    {
        QStringList out;
        if (views) {
            QStringList rows;
            for (int64_t r = 0; r < grid().Rows(); ++r) {
                QStringList cells;
                for (int64_t c = 0; c < grid().Cols(); ++c) {
                    // A cell's icon (a mounting's) by its picture, so a list built again compares.
                    const std::shared_ptr<QImage> icon = grid().CellIcon(r, c);
                    cells
                        << grid().CellText(r, c)
                               + (icon && !icon->isNull()
                                      ? QStringLiteral(" icon:%1").arg(qHashBits(icon->constBits(), size_t(icon->sizeInBytes())))
                                      : QString());
                }
                rows << cells.join(QLatin1Char('|'));
            }
            rows.sort();
            out << QStringLiteral("grid:") << rows.join(QLatin1Char('\n'));
            if (const CDocumentPreferencesPtr prefs = window->mDocumentPreferences())
                out << QStringLiteral("preferences: %1 %2").arg(prefs->User1ColumnName).arg(prefs->UnitsAreMeters);
        }
        out << QStringLiteral("positions:");
        for (const auto& p : *window->PositionsArray())
            out << QStringLiteral("%1|%2|%3").arg(p->PositionName).arg(p->ListOrderNumber).arg(p->NormalOutTrim);
        out << QStringLiteral("systems:");
        for (int64_t n = 1; n <= 10; ++n)
            out << window->DMXSystemName(n);
        out << QStringLiteral("patch:");
        QStringList entries;
        auto* cache = dynamic_cast<CPatchCache*>(window->GetPatchCache());
        auto rs = db().SQLSelect(QStringLiteral("SELECT UUID FROM Fixtures"));
        for (; cache && rs && !rs->AfterLastRow(); rs->MoveNext())
            if (auto e = cache->GetPatchEntry(rs->IdxField(1)->StringValue()))
                entries << QStringLiteral("%1 %2/%3.%4+%5 %6.%7 %8.%9")
                               .arg(rs->IdxField(1)->StringValue())
                               .arg(e->mSystem)
                               .arg(e->mUniverse)
                               .arg(e->mStartDMXAddress)
                               .arg(e->mNumChannels)
                               .arg(e->mIntensityUniverse)
                               .arg(e->mIntensityStartAddress)
                               .arg(e->mSupplyUniverse)
                               .arg(e->mSupplyStartAddress);
        entries.sort();
        out << entries;
        for (int64_t n = 1; n <= 10; ++n) {
            auto* system = dynamic_cast<CPatchSystem*>(window->GetPatchSystem(n));
            for (int64_t u = 1; system && u <= CPatchSystem::kLastUniverse; ++u)
                if (CPatchUniverse* universe = system->Universe(u))
                    for (int64_t slot = 1; slot <= 512; ++slot)
                        if (universe->Count(slot) != 0)
                            out << QStringLiteral("%1/%2.%3=%4").arg(n).arg(u).arg(slot).arg(universe->Count(slot));
        }
        for (QComboBox* popup : {static_cast<QComboBox*>(view().popmEditPopup()), view().combFilterItem()}) {
            out << QStringLiteral("popup:");
            for (int i = 0; i < popup->count(); ++i)
                out << popup->itemText(i);
            out << QStringLiteral("chosen: ") + popup->currentText();
        }
        out << QStringLiteral("field: %1 %2").arg(view().editEditField()->text()).arg(view().editEditField()->isEnabled());
        return out.join(QLatin1Char('\n')).toStdString();
    }
    // The same once built again from the show, the same cells selected.
    std::string shownFromShow(bool views = true)
    {
        std::vector<std::pair<QString, int64_t>> selected;
        for (int64_t r = 0; r < grid().Rows(); ++r)
            for (int64_t c = 0; c < grid().Cols(); ++c)
                if (grid().CellSelected(r, c))
                    selected.emplace_back(grid().RowTag(r).toString(), c);
        window->LoadShowPreferences();
        window->BuildDMXSystemArray();
        window->BuildPositionsArray();
        refresh();
        grid().SelectNone();
        for (const auto& [uuid, c] : selected)
            for (int64_t r = 0; r < grid().Rows(); ++r)
                if (grid().RowTag(r).toString() == uuid)
                    grid().CellSelected(r, c, true);
        view().UserActionDispatch(QStringLiteral("List Selection Changed"));
        return shown(views);
    }

    // Every write of the tables (a list) fails with "refused".
    void refuseWrites(const QString& tables)
    {
        for (const QString& table : tables.split(QLatin1Char(',')))
            for (const char* when : {"INSERT", "UPDATE", "DELETE"})
                sql(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                        .arg(QString::fromLatin1(when), table));
    }
    void allowWrites()
    {
        for (const QString& table : kTables)
            for (const char* when : {"INSERT", "UPDATE", "DELETE"})
                sql(QStringLiteral("DROP TRIGGER IF EXISTS refuse_%1_%2").arg(QString::fromLatin1(when), table));
    }

    std::shared_ptr<CFixture> storedFixture(int64_t channel, const QString& purpose = QStringLiteral("Wash"))
    {
        auto f = std::make_shared<CFixture>(dbPtr(), QStringLiteral("Fixtures"));
        f->Channel = channel;
        f->Purpose = purpose;
        f->FixtureType = QStringLiteral("Spot 700");
        f->NumDMXChans = 10;
        f->DMXSystem = 1;
        f->DMXUniverse = 1;
        f->DMXAddress = 1 + 10 * (channel % 40);
        f->LocationX = 1.5;
        f->Save();
        EXPECT_FALSE(f->Error()) << f->ErrorMessage().toStdString();
        refresh();
        return f;
    }
    std::shared_ptr<CFixture> loadedFixture(const QString& uuid)
    {
        return std::make_shared<CFixture>(uuid, dbPtr(), QStringLiteral("Fixtures"));
    }
    std::shared_ptr<CSystem> storedSystem(int64_t number, const QString& name)
    {
        auto s = std::make_shared<CSystem>(dbPtr(), QStringLiteral("Systems"));
        s->System_Number = number;
        s->System_Name = name;
        s->Save();
        EXPECT_FALSE(s->Error()) << s->ErrorMessage().toStdString();
        return s;
    }
    std::shared_ptr<CPresetData_PresetInfo> storedEntry(const QString& name, const QString& presetUUID = {})
    {
        auto e = std::make_shared<CPresetData_PresetInfo>(dbPtr(), CPresetData_PresetInfo::kTableName);
        e->PresetName = name;
        e->PresetType = QStringLiteral("Focus Palette");
        e->IsChannelEntry = !presetUUID.isEmpty();
        e->PresetUUID = presetUUID;
        e->Save();
        EXPECT_FALSE(e->Error()) << e->ErrorMessage().toStdString();
        return e;
    }
    std::shared_ptr<CConsoleFixtureProfile> storedProfile(const QString& type)
    {
        auto p = std::make_shared<CConsoleFixtureProfile>(dbPtr(), QStringLiteral("Console_FixtureProfiles"));
        p->ConsoleFixtureType = type;
        p->RigDataFixtureType = QStringLiteral("Spot 700");
        p->Save();
        EXPECT_FALSE(p->Error()) << p->ErrorMessage().toStdString();
        return p;
    }
    static FwPicture photo(int width)
    {
        QImage img(width, width / 2, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        return FwPicture::fromImage(img);
    }

    void execute(const Case& c, const CommandPtr& command, bool first)
    {
        CommandHistory::ExecuteCommand(command);
        if (first && c.afterExecute)
            c.afterExecute(*this);
    }
    // A fresh command of the case run once through the history, and undone
    // when the step to come is its redo: the rows before and after it.
    std::pair<std::string, std::string> ranOnce(const Case& c, bool undo)
    {
        CommandHistory::ClearCommandHistory();
        const CommandPtr command = c.build(*this);
        std::string before = dump();
        execute(c, command, true);
        std::string after = dump();
        if (!undo)
            CommandHistory::UndoCommand();
        return {std::move(before), std::move(after)};
    }
    // Undo and redo in turn, three steps from the direction `undo` names:
    // each gives the rows before or after the step.
    void alternate(bool undo, const std::string& before, const std::string& after)
    {
        for (int i = 0; i < 3; ++i) {
            if (undo == (i % 2 == 0))
                CommandHistory::UndoCommand();
            else
                CommandHistory::RedoCommand();
            EXPECT_EQ(dump(), undo == (i % 2 == 0) ? before : after) << "step " << i;
        }
    }
    // What told the user that the show refused the step's commit: the
    // command error window, or the step's own box.
    void expectRefusedCommitTold(const Case& c)
    {
        if (!c.refusedCommitBox) {
            EXPECT_TRUE(takeShown().startsWith("The change could not be saved."));
            return;
        }
        EXPECT_EQ(takeShown(), QString());
        EXPECT_EQ(prompts.messages(), QStringList{QString::fromLatin1(c.refusedCommitBox)});
        prompts.clear();
    }
    // The box of the last refused step, then forgets it.
    QString takeShown()
    {
        const QString shown = shownErrors.join(QStringLiteral(" / "));
        shownErrors.clear();
        return shown;
    }

    void SetUp() override
    {
        RigShowTest::SetUp();
        CommandHistory::SetErrorPresenter([this](const QString& text) { shownErrors << text; });
    }
    void TearDown() override
    {
        CommandHistory::SetErrorPresenter(nullptr);
        RigShowTest::TearDown();
    }

    QStringList shownErrors;
    int64_t nextSystemNumber = 5;
};

class CommandRefusalTest : public RigRefusal, public ::testing::WithParamInterface<Case> {};
// A case, and the bytes the disk has free while its step runs.
class DiskFillsTest : public RigRefusal, public ::testing::WithParamInterface<std::tuple<Case, int64_t>> {};

const Case kCases[] = {
    {"AddFixtures",
     "Fixtures",
     [](RigRefusal& t) -> CommandPtr {
         auto g = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Add Fixtures"), true);
         for (int i = 0; i < 2; ++i) {
             auto f = std::make_shared<CFixture>(t.dbPtr(), QStringLiteral("Fixtures"));
             f->Channel = 300 + i;
             g->AppendCommand(std::make_shared<CmdAddFixtures>(f));
         }
         return g;
     },
     {}},
    {"DeleteFixtures",
     "Fixtures",
     [](RigRefusal& t) -> CommandPtr {
         auto g = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Delete Fixtures"), true);
         g->AppendCommand(std::make_shared<CmdDeleteFixtures>(t.storedFixture(11)));
         g->AppendCommand(std::make_shared<CmdDeleteFixtures>(t.storedFixture(12)));
         return g;
     },
     {}},
    {"ModifyFixtures",
     "Fixtures",
     [](RigRefusal& t) -> CommandPtr {
         auto f = t.loadedFixture(t.storedFixture(13)->UUID);
         f->LocationX = 7.25;
         f->Purpose = QStringLiteral("Moved");
         auto g = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Change Location/Rotation"), true);
         g->AppendCommand(std::make_shared<CmdModifyFixtures>(f));
         return g;
     },
     {}},
    {"EditStringField",
     "Fixtures",
     [](RigRefusal& t) -> CommandPtr {
         auto g = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Edit Purpose cells"), false);
         for (int64_t ch : {14, 15})
             g->AppendCommand(std::make_shared<CmdEditStringField>(t.storedFixture(ch)->UUID, QStringLiteral("Key"),
                                                                   QStringLiteral("Purpose"), QStringLiteral("Purpose"), 1));
         return g;
     },
     {}},
    {"EditIntegerField",
     "Fixtures",
     [](RigRefusal& t) -> CommandPtr {
         auto g = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Edit Channel cell"), false);
         g->AppendCommand(std::make_shared<CmdEditIntegerField>(t.storedFixture(16)->UUID, 99, QStringLiteral("Channel"),
                                                                QStringLiteral("Channel"), 1));
         return g;
     },
     {}},
    {"EditDoubleField",
     "Fixtures",
     [](RigRefusal& t) -> CommandPtr {
         auto g = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Edit X cell"), false);
         g->AppendCommand(std::make_shared<CmdEditDoubleField>(t.storedFixture(17)->UUID, 4.5, QStringLiteral("LocationX"),
                                                               QStringLiteral("X"), 1));
         return g;
     },
     {}},
    {"EditPatch",
     "Fixtures",
     [](RigRefusal& t) -> CommandPtr {
         auto g = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Edit Fixture Patch"), false);
         g->UpdateDMXColumn();
         g->AppendCommand(std::make_shared<CmdEditPatch>(t.storedFixture(18)->UUID, 401, 2, 0, 1));
         return g;
     },
     {}},
    {"ClickPatch",
     "Fixtures",
     [](RigRefusal& t) -> CommandPtr { return std::make_shared<CmdClickPatch>(t.storedFixture(19)->UUID, 301, 3, 0, 1); },
     {}},
    {"ChangeDMXMode",
     "Fixtures",
     [](RigRefusal& t) -> CommandPtr {
         auto g = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Edit DMX Mode"), true);
         g->AppendCommand(std::make_shared<CmdChangeDMXMode>(t.storedFixture(20)->UUID, QStringLiteral("Extended"), 24, 1));
         return g;
     },
     {}},
    {"ChangeFixtureType",
     "Fixtures",
     [](RigRefusal& t) -> CommandPtr {
         auto changed = std::make_unique<CFixture>(t.storedFixture(21)->UUID, t.dbPtr(), QStringLiteral("Fixtures"));
         changed->FixtureType = QStringLiteral("Wash 1200");
         changed->NumDMXChans = 16;
         changed->Lamp = QStringLiteral("HMI 1200");
         auto g = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Change Fixture Type"), true);
         g->AppendCommand(std::make_shared<CmdChangeFixtureType>(std::move(changed)));
         return g;
     },
     {}},
    {"SaveFixtureOptions",
     "Fixtures",
     [](RigRefusal& t) -> CommandPtr {
         const QString a = t.storedFixture(22)->UUID;
         const QString b = t.storedFixture(23)->UUID;
         t.sql(QStringLiteral("UPDATE Fixtures SET FixtureOptionState = 'own ' || UUID WHERE UUID IN ('%1','%2')").arg(a, b));
         auto rs = t.db().SQLSelect(QStringLiteral("SELECT rowID FROM Fixtures WHERE UUID IN ('%1','%2')").arg(a, b));
         return CmdGrpSaveFixtureOptions::ForRows(rs.get(), QStringLiteral("Gobo=2"));
     },
     {}},
    {"AddSystem",
     "Systems",
     [](RigRefusal& t) -> CommandPtr {
         auto s = std::make_shared<CSystem>(t.dbPtr(), QStringLiteral("Systems"));
         s->System_Number = t.nextSystemNumber++;
         s->System_Name = QStringLiteral("Stage");
         auto g = std::make_shared<CmdGrpModifySystems>(QStringLiteral("Manage Systems"), true);
         g->AppendCommand(std::make_shared<CmdAddSystem>(s));
         return g;
     },
     {}},
    {"DeleteSystem",
     "Systems",
     [](RigRefusal& t) -> CommandPtr {
         auto g = std::make_shared<CmdGrpModifySystems>(QStringLiteral("Manage Systems"), true);
         g->AppendCommand(std::make_shared<CmdDeleteSystem>(t.storedSystem(t.nextSystemNumber++, QStringLiteral("House"))));
         return g;
     },
     {}},
    {"ModifySystem",
     "Systems",
     [](RigRefusal& t) -> CommandPtr {
         auto s = t.storedSystem(t.nextSystemNumber++, QStringLiteral("Truss"));
         s->System_Name = QStringLiteral("Truss Left");
         auto g = std::make_shared<CmdGrpModifySystems>(QStringLiteral("Manage Systems"), true);
         g->AppendCommand(std::make_shared<CmdModifySystem>(s));
         return g;
     },
     {}},
    {"EditPositions",
     "Positions,Fixtures",
     [](RigRefusal& t) -> CommandPtr {
         t.window->BuildPositionsArray();
         auto& positions = *t.window->PositionsArray();
         if (positions.empty()) {
             for (const char* name : {"FOH", "LX1"}) {
                 CPosition p(t.dbPtr(), QStringLiteral("Positions"));
                 p.PositionName = QString::fromLatin1(name);
                 p.ListOrderNumber = int64_t(positions.size());
                 p.Save();
             }
             t.window->BuildPositionsArray();
         }
         // As the positions dialog saves a reordered list with one renamed and one added.
         auto g = std::make_shared<CmdGrpEditPositions>(QStringLiteral("Edit Positions"));
         for (int64_t i = int64_t(positions.size()) - 1; i >= 0; --i)
             g->AppendCommand(std::make_shared<CmdRemovePositionFromArray>(i));
         std::vector<std::shared_ptr<CPosition>> list;
         for (auto it = positions.rbegin(); it != positions.rend(); ++it)
             list.push_back(std::make_shared<CPosition>(it->get()));
         const QString oldName = list.front()->PositionName;
         list.front()->PositionName += QStringLiteral(" new");
         auto added = std::make_shared<CPosition>(t.dbPtr(), QStringLiteral("Positions"));
         added->PositionName = QStringLiteral("Boom %1").arg(positions.size());
         list.push_back(added);
         for (size_t r = 0; r < list.size(); ++r) {
             list[r]->ListOrderNumber = int64_t(r);
             g->AppendCommand(std::make_shared<CmdAddPositionToArray>(list[r]));
         }
         // The fixtures hung on the renamed position take its new name.
         auto hung = t.storedFixture(24);
         t.sql(QStringLiteral("UPDATE Fixtures SET Position = '%1' WHERE UUID = '%2'").arg(oldName, hung->UUID));
         t.refresh();
         auto rename = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Modify Fixture Positions"), false);
         rename->AppendCommand(std::make_shared<CmdEditStringField>(hung->UUID, list.front()->PositionName,
                                                                    QStringLiteral("Position"), QStringLiteral("Position"), 1));
         g->AppendCommand(rename);
         return g;
     },
     {}},
    {"SavePreferences",
     "ShowPreferences",
     [](RigRefusal& t) -> CommandPtr {
         t.window->SaveShowPreferences();
         auto next = CDocumentPreferences::CopyOf(t.window->mDocumentPreferences());
         next->User1ColumnName += QStringLiteral(" x");
         next->UnitsAreMeters = !next->UnitsAreMeters;
         return std::make_shared<CmdSavePreferences>(next);
     },
     {},
     "Unable to save Show Prefereces."},
    {"AddConsoleProfile",
     "Console_FixtureProfiles",
     [](RigRefusal& t) -> CommandPtr {
         auto p = std::make_shared<CConsoleFixtureProfile>(t.dbPtr(), QStringLiteral("Console_FixtureProfiles"));
         p->ConsoleFixtureType = QStringLiteral("Mac 700");
         return std::make_shared<CmdAddConsoleFixtureProfile>(p);
     },
     {}},
    {"DeleteConsoleProfile",
     "Console_FixtureProfiles",
     [](RigRefusal& t) -> CommandPtr {
         auto stored = t.storedProfile(QStringLiteral("VL 3500"));
         auto p = std::make_shared<CConsoleFixtureProfile>(stored->UUID, t.dbPtr(), QStringLiteral("Console_FixtureProfiles"));
         return std::make_shared<CmdDeleteConsoleFixtureProfile>(p);
     },
     {}},
    {"EditConsoleProfile",
     "Console_FixtureProfiles",
     [](RigRefusal& t) -> CommandPtr {
         auto p = std::make_shared<CConsoleFixtureProfile>(t.storedProfile(QStringLiteral("Alpha"))->UUID, t.dbPtr(),
                                                           QStringLiteral("Console_FixtureProfiles"));
         p->RigDataFixtureType = QStringLiteral("Wash 1200");
         return std::make_shared<CmdEditConsoleFixtureProfile>(p);
     },
     {}},
    {"AddPresets",
     "PresetData_PresetInfo",
     [](RigRefusal& t) -> CommandPtr {
         auto g = std::make_shared<CmdGrpAddPresetInfo>(QStringLiteral("Add Presets"));
         for (const char* n : {"Stage Left", "Stage Right"}) {
             auto e = std::make_shared<CPresetData_PresetInfo>(t.dbPtr(), CPresetData_PresetInfo::kTableName);
             e->PresetName = QString::fromLatin1(n);
             g->AppendCommand(std::make_shared<CmdAddPresetInfo>(e));
         }
         return g;
     },
     {}},
    {"SplitPreset",
     "PresetData_PresetInfo",
     [](RigRefusal& t) -> CommandPtr {
         auto preset = t.storedEntry(QStringLiteral("Centre"));
         auto split = std::make_shared<CPresetData_PresetInfo>(preset->UUID, t.dbPtr(), CPresetData_PresetInfo::kTableName);
         split->MakeNew();
         split->PresetName = QStringLiteral("Centre 2");
         auto g = std::make_shared<CmdGrpSplitPresetInfo>(QStringLiteral("Split Preset"));
         g->SetPresetUUID(split->UUID);
         g->AppendCommand(std::make_shared<CmdAddPresetInfo>(split));
         return g;
     },
     {}},
    {"ResizePhotos",
     "PresetData_PresetInfo",
     [](RigRefusal& t) -> CommandPtr {
         auto g = std::make_shared<CmdGrpResizePhotoPresetInfo>(QStringLiteral("Resize preset images"));
         auto stored = t.storedEntry(QStringLiteral("Photo"));
         stored->Image2 = RigRefusal::photo(400);
         stored->Save();
         auto e = std::make_shared<CPresetData_PresetInfo>(stored->UUID, t.dbPtr(), CPresetData_PresetInfo::kTableName);
         e->Image2 = RigRefusal::photo(100);
         g->AppendCommand(CmdResizePhotoPresetInfo::Create(e, t.dbPtr()));
         return g;
     },
     {}},
};

// The commit of the first run is refused: the command is not recorded and the
// show is as before; the same command, run again once the reader has gone,
// does its whole step, and undo and redo follow it.
TEST_P(CommandRefusalTest, ACommitRefusedOnExecuteLeavesTheShowAndTheCommandAsBefore)
{
    const Case& c = GetParam();
    const CommandPtr command = c.build(*this);
    const std::string before = dump();
    const QString undoCaption = CommandHistory::UndoMenuText();
    {
        HeldRead reader(db());
        execute(c, command, true);
    }
    expectRefusedCommitTold(c);
    prompts.clear();
    EXPECT_EQ(CommandHistory::UndoMenuText(), undoCaption);
    ASSERT_EQ(dump(), before);
    const std::string held = shown();
    EXPECT_EQ(held, shownFromShow());

    execute(c, command, true);
    const std::string after = dump();
    EXPECT_NE(after, before);
    CommandHistory::UndoCommand();
    EXPECT_EQ(dump(), before);
    CommandHistory::RedoCommand();
    EXPECT_EQ(dump(), after);
    CommandHistory::UndoCommand();
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(takeShown(), QString());
}

// An undo whose commit is refused stays the next undo; once the reader has
// gone, it and the redo and undo after it give exactly the rows before and
// after the step.
TEST_P(CommandRefusalTest, ACommitRefusedOnUndoLeavesTheUndoToBeDoneAgain)
{
    const Case& c = GetParam();
    const CommandPtr command = c.build(*this);
    const std::string before = dump();
    execute(c, command, true);
    const std::string after = dump();
    ASSERT_NE(after, before);
    const QString caption = CommandHistory::UndoMenuText();
    {
        HeldRead reader(db());
        CommandHistory::UndoCommand();
    }
    expectRefusedCommitTold(c);
    EXPECT_EQ(CommandHistory::UndoMenuText(), caption);
    ASSERT_EQ(dump(), after);
    const std::string held = shown();
    EXPECT_EQ(held, shownFromShow());

    CommandHistory::UndoCommand();
    EXPECT_EQ(dump(), before);
    CommandHistory::RedoCommand();
    EXPECT_EQ(dump(), after);
    CommandHistory::UndoCommand();
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(takeShown(), QString());
}

// While another task (an import's thread) holds the show's transaction, an
// undo or redo is refused before it changes anything, and stays where it was.
TEST_P(CommandRefusalTest, AnUndoOrRedoWhileAnotherTaskHoldsTheShowIsRefusedBeforeItRuns)
{
    const Case& c = GetParam();
    const CommandPtr command = c.build(*this);
    const std::string before = dump();
    execute(c, command, true);
    const std::string after = dump();
    for (const bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "undo" : "redo");
        std::promise<void> began, release;
        std::thread task([&] {
            EXPECT_TRUE(dbPtr()->BeginTransaction());
            began.set_value();
            release.get_future().wait();
            dbPtr()->Commit();
        });
        began.get_future().wait();
        if (undo)
            CommandHistory::UndoCommand();
        else
            CommandHistory::RedoCommand();
        release.set_value();
        task.join();
        EXPECT_TRUE(takeShown().contains(QStringLiteral("busy")));
        ASSERT_EQ(dump(), undo ? after : before);
        if (undo)
            CommandHistory::UndoCommand();
        else
            CommandHistory::RedoCommand();
        EXPECT_EQ(dump(), undo ? before : after);
    }
    EXPECT_EQ(takeShown(), QString());
}

TEST_P(CommandRefusalTest, ACommitRefusedOnRedoLeavesTheRedoToBeDoneAgain)
{
    const Case& c = GetParam();
    const CommandPtr command = c.build(*this);
    const std::string before = dump();
    execute(c, command, true);
    const std::string after = dump();
    CommandHistory::UndoCommand();
    ASSERT_EQ(dump(), before);
    {
        HeldRead reader(db());
        CommandHistory::RedoCommand();
    }
    expectRefusedCommitTold(c);
    ASSERT_EQ(dump(), before);
    const std::string held = shown();
    EXPECT_EQ(held, shownFromShow());

    CommandHistory::RedoCommand();
    EXPECT_EQ(dump(), after);
    CommandHistory::UndoCommand();
    EXPECT_EQ(dump(), before);
    CommandHistory::RedoCommand();
    EXPECT_EQ(dump(), after);
    EXPECT_EQ(takeShown(), QString());
}

// A step whose every write is refused is told and not recorded: nothing
// waits on the lists to store later what the user was told was refused, and
// the views keep what the show holds. Once the tables take writes again the
// same step runs whole, and its undo and redo give the rows before and after it.
TEST_P(CommandRefusalTest, WritesRefusedOnExecuteThenUndoRedoUndo)
{
    const Case& c = GetParam();
    const CommandPtr command = c.build(*this);
    const std::string before = dump();
    refuseWrites(QString::fromLatin1(c.table));
    execute(c, command, true);
    EXPECT_EQ(dump(), before);
    const std::string held = shown();
    EXPECT_EQ(held, shownFromShow());
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_FALSE(CommandHistory::CanRedo());
    EXPECT_FALSE(takeShown().isEmpty() && prompts.messages().isEmpty());
    allowWrites();
    prompts.clear();
    CommandHistory::UndoCommand();
    CommandHistory::RedoCommand();
    EXPECT_EQ(dump(), before);

    execute(c, command, false);
    const std::string after = dump();
    EXPECT_NE(after, before);
    const std::string stored = shown();
    EXPECT_EQ(stored, shownFromShow());
    CommandHistory::UndoCommand();
    EXPECT_EQ(dump(), before);
    CommandHistory::RedoCommand();
    EXPECT_EQ(dump(), after);
}

// An undo or redo whose every write is refused leaves the rows as they were
// and stays the step the menu offers next, with its error shown and nothing
// on the other list; once the table takes writes again it is done whole, and
// the steps after it give the rows before and after the step.
TEST_P(CommandRefusalTest, WritesRefusedOnUndoOrRedoLeaveThatStepNext)
{
    const Case& c = GetParam();
    for (const bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "undo" : "redo");
        const auto [before, after] = ranOnce(c, undo);
        ASSERT_NE(after, before);
        const QString undoCaption = CommandHistory::UndoMenuText();
        const QString redoCaption = CommandHistory::RedoMenuText();
        takeShown();
        refuseWrites(QString::fromLatin1(c.table));
        for (int i = 0; i < 2; ++i) {
            if (undo)
                CommandHistory::UndoCommand();
            else
                CommandHistory::RedoCommand();
            EXPECT_EQ(dump(), undo ? after : before);
            // The command's errors, or the preferences' own box.
            EXPECT_FALSE(takeShown().isEmpty() && prompts.messages().isEmpty());
            prompts.clear();
            EXPECT_EQ(CommandHistory::UndoMenuText(), undoCaption);
            EXPECT_EQ(CommandHistory::RedoMenuText(), redoCaption);
        }
        const std::string held = shown();
        EXPECT_EQ(held, shownFromShow());
        allowWrites();
        prompts.clear();

        alternate(undo, before, after);
        takeShown(); // a command keeps the errors it met
    }
}

// SQLite itself ends the transaction when its commit fails for want of disk
// space: the step is rolled back before the history can run the other
// direction inside it. The undo or redo done again once there is space gives
// the rows after and before the step all the same.
TEST_P(CommandRefusalTest, AStepTheShowRolledBackItselfIsDoneAgainWhole)
{
    const Case& c = GetParam();
    auto showDb = dbPtr();
    const auto fullDisk = [showDb](const std::function<void()>& work) {
        const bool outer = showDb->TransactionDepth() == 0;
        SQLiteTransaction tx(showDb);
        work();
        if (!outer) {
            tx.Commit();
            return;
        }
        tx.Rollback();
        throw DatabaseException(QStringLiteral("database or disk is full"));
    };
    for (const bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "undo" : "redo");
        const auto [before, after] = ranOnce(c, undo);
        CommandGroupBase::SetTransactionRunner(fullDisk);
        if (undo)
            CommandHistory::UndoCommand();
        else
            CommandHistory::RedoCommand();
        CommandGroupBase::SetTransactionRunner(nullptr);
        EXPECT_EQ(takeShown(), "database or disk is full\n");
        ASSERT_EQ(dump(), undo ? after : before);
        // No direction of the step ran inside it to put the lists back.
        const std::string kept = shown(false);
        EXPECT_EQ(kept, shownFromShow(false));

        alternate(undo, before, after);
        EXPECT_EQ(takeShown(), QString());
    }
}

// The disk fills while the step runs. Where its journal outgrows the room
// left, SQLite rolls the whole step back by itself, and every write after that
// is refused instead of being stored on its own: the step is refused whole,
// stays next, and the lists show what the show holds. Where the room holds it,
// it is done whole. Either way the undo and redo after it, once there is room
// again, give exactly the rows after and before the step.
TEST_P(DiskFillsTest, AStepTheDiskFillsUnderIsRefusedOrDoneWholeAndNeverHalf)
{
    const auto& [c, room] = GetParam();
    {
        for (const bool undo : {true, false}) {
            SCOPED_TRACE(testing::Message() << (undo ? "undo" : "redo") << " with " << room << " bytes free");
            const auto [before, after] = ranOnce(c, undo);
            const QString undoCaption = CommandHistory::UndoMenuText();
            const QString redoCaption = CommandHistory::RedoMenuText();
            {
                FullDisk full(room);
                if (undo)
                    CommandHistory::UndoCommand();
                else
                    CommandHistory::RedoCommand();
            }
            EXPECT_FALSE(db().TransactionEndedItself());
            EXPECT_EQ(db().TransactionDepth(), 0);
            const std::string now = dump();
            const bool refused = now == (undo ? after : before);
            if (refused) {
                const QString told = takeShown() + prompts.messages().join(QStringLiteral(" / "));
                EXPECT_TRUE(told.contains(QStringLiteral("database or disk is full"))) << told.toStdString();
                EXPECT_EQ(CommandHistory::UndoMenuText(), undoCaption);
                EXPECT_EQ(CommandHistory::RedoMenuText(), redoCaption);
            } else {
                ASSERT_EQ(now, undo ? before : after) << "half of the step is stored";
            }
            prompts.clear();
            const std::string kept = shown(false);
            EXPECT_EQ(kept, shownFromShow(false));

            // Done whole, the step after it is the other direction.
            alternate(refused ? undo : !undo, before, after);
            takeShown(); // a command keeps the errors it met
        }
    }
}

// Two hundred fixtures added as one step, then undone and redone on a disk
// with no room, some room, and room enough: each step lands whole or not at
// all, so the show holds the 200 fixtures or none, never some of them and
// never one twice, also once the disk has room again.
TEST_F(RigRefusal, AddingTwoHundredFixturesUndoneAndRedoneOnAFillingDiskNeverLandsHalf)
{
    const auto held = [this] {
        auto rs = db().SQLSelect(
            QStringLiteral("SELECT count(*), count(DISTINCT UUID) FROM Fixtures WHERE Channel BETWEEN 1000 AND 1199"));
        EXPECT_EQ(rs->IdxField(1)->IntegerValue(), rs->IdxField(2)->IntegerValue()) << "a fixture stored twice";
        return rs->IdxField(1)->IntegerValue();
    };
    auto group = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Add Fixtures"), true);
    for (int i = 0; i < 200; ++i) {
        auto f = std::make_shared<CFixture>(dbPtr(), QStringLiteral("Fixtures"));
        f->Channel = 1000 + i;
        f->Purpose = QStringLiteral("Spot");
        group->AppendCommand(std::make_shared<CmdAddFixtures>(f));
    }
    CommandHistory::ExecuteCommand(group);
    ASSERT_EQ(held(), 200);
    int64_t expected = 200;
    for (const int64_t room : {int64_t(0), int64_t(40000), int64_t(4000000)}) {
        SCOPED_TRACE(testing::Message() << room << " bytes free");
        for (int i = 0; i < 3; ++i) {
            const bool undo = CommandHistory::CanUndo();
            {
                FullDisk full(room);
                if (undo)
                    CommandHistory::UndoCommand();
                else
                    CommandHistory::RedoCommand();
            }
            const int64_t now = held();
            EXPECT_TRUE(now == expected || now == 200 - expected) << now << " fixtures";
            // A step refused whole stays next; one done whole is the other way now.
            EXPECT_EQ(CommandHistory::CanUndo(), now == 200);
            expected = now;
            takeShown();
            prompts.clear();
        }
    }
    // With room again every step lands whole.
    for (int i = 0; i < 3; ++i) {
        if (CommandHistory::CanUndo())
            CommandHistory::UndoCommand();
        else
            CommandHistory::RedoCommand();
        expected = 200 - expected;
        EXPECT_EQ(held(), expected);
    }
}

// A show that has no preferences row yet takes the insert: its refused
// commit is told in the one box a failed insert gives, the database's own
// message, and the window keeps the record the show holds.
TEST_F(RigRefusal, TheFirstPreferencesSaveRefusedAtTheCommitShowsTheDatabasesMessage)
{
    sql(QStringLiteral("DELETE FROM ShowPreferences"));
    const CDocumentPreferencesPtr held = window->mDocumentPreferences();
    auto next = CDocumentPreferences::CopyOf(held);
    next->User1ColumnName = QStringLiteral("Stage Left");
    {
        HeldRead reader(db());
        EXPECT_FALSE(CommandHistory::ExecuteCommand(std::make_shared<CmdSavePreferences>(next)));
    }
    EXPECT_EQ(takeShown(), QString());
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("database is locked")});
    EXPECT_EQ(window->mDocumentPreferences(), held);
    EXPECT_TRUE(RefusedSteps::Dump(db(), QStringLiteral("ShowPreferences")).empty());
    EXPECT_FALSE(CommandHistory::CanUndo());
}

// A save a trigger refuses, updating row 1 or inserting it: one box, in the
// store's words, once the step is taken back, so no box waits with the show
// file locked against other programs; the window keeps the record the show
// holds and nothing is recorded.
TEST_F(RigRefusal, APreferencesSaveATriggerRefusesIsToldOnceTheStepIsTakenBack)
{
    HookedPrompts told;
    const HookedPromptsInUse inUse(told);
    QList<int64_t> openLevels;
    told.onMessage = [&](const QString&) { openLevels << db().TransactionDepth(); };
    struct Case {
        const char* what;
        bool rowHeld;
        const char* box;
    };
    for (const Case& c : {Case{"update", true, "Unable to save Show Prefereces."}, Case{"insert", false, "refused"}}) {
        SCOPED_TRACE(c.what);
        CommandHistory::ClearCommandHistory();
        told.clear();
        openLevels.clear();
        if (c.rowHeld)
            window->SaveShowPreferences();
        else
            sql(QStringLiteral("DELETE FROM ShowPreferences"));
        const std::vector<std::string> before = RefusedSteps::Dump(db(), QStringLiteral("ShowPreferences"));
        sql(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON ShowPreferences BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(c.rowHeld ? QStringLiteral("UPDATE") : QStringLiteral("INSERT")));
        const CDocumentPreferencesPtr held = window->mDocumentPreferences();
        auto next = CDocumentPreferences::CopyOf(held);
        next->User1ColumnName = QStringLiteral("Stage Left");
        EXPECT_FALSE(CommandHistory::ExecuteCommand(std::make_shared<CmdSavePreferences>(next)));
        sql(QStringLiteral("DROP TRIGGER refuse"));
        EXPECT_EQ(told.messages(), QStringList{QString::fromLatin1(c.box)});
        EXPECT_EQ(openLevels, QList<int64_t>{0});
        EXPECT_EQ(takeShown(), QString());
        EXPECT_EQ(window->mDocumentPreferences(), held);
        EXPECT_EQ(RefusedSteps::Dump(db(), QStringLiteral("ShowPreferences")), before);
        EXPECT_FALSE(CommandHistory::CanUndo());
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandRefusalTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
// None; room for the journal's first page; for its first two.
INSTANTIATE_TEST_SUITE_P(Commands, DiskFillsTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(int64_t(0), int64_t(6000), int64_t(11000))),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param))
                                    + "Free";
                         });

// An edit in the rig view whose step refreshes a list the window keeps while
// its transaction is still open: the positions the popup of the next cell
// finds in the fixtures, the patch occupancy and cache, the systems, the
// cell's popup. Refused by another program's read (the commit held back, the
// step's own writes seen inside it) and by a table that takes no writes, the
// window keeps each list as the show holds it, and the next save of the
// positions, as Save does, stores no name the show refused.
struct ListCase {
    const char* name;
    const char* column; // the grid column of the cell the user edits
    std::function<void(RigRefusal&)> edit;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

void typeIntoCell(RigRefusal& t, const char* text)
{
    t.view().editEditField()->setText(QString::fromLatin1(text));
    t.view().Action_Key_Edit(QString(QChar(13)));
}

const ListCase kListCases[] = {
    {"PositionTyped", "Position",
     [](RigRefusal& t) {
         // Typed a moment after the cell was entered, as a user types: the
         // popup of the next cell, which the step's refresh fills, looks the
         // fixtures' positions up again.
         std::this_thread::sleep_for(std::chrono::milliseconds(400));
         typeIntoCell(t, "HR");
     }},
    {"PatchLayerTyped", "Console Patch Layer", [](RigRefusal& t) { typeIntoCell(t, "L9"); }},
    {"SystemPicked", "System", [](RigRefusal& t) { t.view().popmEditPopup()->setCurrentIndex(1); }},
    {"MountingPicked", "Mounting",
     [](RigRefusal& t) { t.view().popmEditPopup()->setCurrentIndex(t.view().popmEditPopup()->findText("Floor")); }},
    {"Patched", "Address", [](RigRefusal& t) { t.view().PatchSelection(3, 101, true, 0); }},
};

class RefusedListsTest : public RigRefusal, public ::testing::WithParamInterface<std::tuple<ListCase, bool>> {
protected:
    QStringList positionNames()
    {
        QStringList out;
        for (const auto& p : *window->PositionsArray())
            out << p->PositionName;
        return out;
    }
    QStringList storedPositionNames()
    {
        QStringList out;
        auto rs = db().SQLSelect(QStringLiteral("SELECT PositionName FROM Positions ORDER BY ListOrderNumber"));
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->IdxField(1)->StringValue();
        return out;
    }
};

TEST_P(RefusedListsTest, AnEditTheShowRefusesLeavesNoListHoldingWhatItMeantToWrite)
{
    const auto& [c, held] = GetParam();
    storedSystem(2, QStringLiteral("Stage"));
    sql("INSERT INTO Positions (UUID, PositionName, ListOrderNumber, NormalOutTrim, IsMetric, AdditionalTrims) VALUES "
        "('P0000000000000000000000000000FOH', 'FOH', 0, 7.5, 'true', '')");
    // Two fixtures on the stored FOH, one on LX1, which only the fixtures name.
    const QString first = storedFixture(31)->UUID;
    const QString second = storedFixture(32)->UUID;
    const QString third = storedFixture(33)->UUID;
    sql(QStringLiteral("UPDATE Fixtures SET Position = 'FOH', ConsolePatchLayer = 'L1' WHERE UUID IN ('%1', '%2')")
            .arg(first, second));
    sql(QStringLiteral("UPDATE Fixtures SET Position = 'LX1' WHERE UUID = '%1'").arg(third));
    // The edited fixture has no mounting, whose cell has no icon: a refused
    // pick must not leave it the picked one's.
    sql(QStringLiteral("UPDATE Fixtures SET Mounting = 'Hanging' WHERE UUID <> '%1'").arg(first));
    columns("Channel,Position,Console Patch Layer,System,Mounting,Address");
    window->BuildDMXSystemArray();
    window->BuildPositionsArray();
    refresh();
    grid().SelectNone();
    grid().CellSelected(0, view().GetFixturesListColumnByName(QString::fromLatin1(c.column)), true);
    view().UserActionDispatch(QStringLiteral("List Selection Changed"));
    ASSERT_EQ(positionNames(), (QStringList{"FOH", "LX1"}));
    const std::string before = dump();

    if (held) {
        HeldRead reader(db());
        c.edit(*this);
    } else {
        refuseWrites(QStringLiteral("Fixtures"));
        c.edit(*this);
        allowWrites();
    }
    EXPECT_FALSE(takeShown().isEmpty() && prompts.messages().isEmpty());
    prompts.clear();
    EXPECT_FALSE(CommandHistory::CanUndo());
    ASSERT_EQ(dump(), before);
    EXPECT_EQ(positionNames(), (QStringList{"FOH", "LX1"}));
    const std::string kept = shown();
    window->SavePositionsArray();
    EXPECT_EQ(storedPositionNames(), (QStringList{"FOH", "LX1"}));
    EXPECT_EQ(kept, shownFromShow());
}

INSTANTIATE_TEST_SUITE_P(Lists, RefusedListsTest, ::testing::Combine(::testing::ValuesIn(kListCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) ? "_HeldRead" : "_RefusedWrites");
                         });

// The commands whose state lives beside the show (the positions list, the
// preferences in use) through every refusal sequence: after each the tables
// hold the rows before or after the step, and the window keeps what the show
// holds, so no later write stores what was refused.
struct SequenceCase {
    RefusedSteps::Step step;
    // Writes what the command starts from; `make` then builds the same
    // command each time, writing nothing.
    std::function<void(RigRefusal&)> prepare;
    std::function<CommandPtr(RigRefusal&)> make;
};

const SequenceCase kSequenceCases[] = {
    {{"EditPositions", "Positions", "DELETE", "DELETE"},
     [](RigRefusal& t) {
         t.sql("INSERT INTO Positions (UUID, PositionName, ListOrderNumber, NormalOutTrim, IsMetric, AdditionalTrims) VALUES "
               "('P0000000000000000000000000000FOH', 'FOH', 0, 7.5, 'true', ''), "
               "('P00000000000000000000000000000LX', 'LX1', 1, 6, 'true', '')");
         t.sql("UPDATE Fixtures SET Position = 'FOH' WHERE UUID = '" + t.storedFixture(40)->UUID + "'");
         t.window->BuildPositionsArray();
         // The rows as the records store them, so a step's store of unchanged
         // positions changes nothing a dump shows.
         t.window->SavePositionsArray();
         t.refresh();
     },
     [](RigRefusal& t) -> CommandPtr {
         // As the positions dialog saves the list reversed, FOH renamed and one added.
         auto& positions = *t.window->PositionsArray();
         auto g = std::make_shared<CmdGrpEditPositions>(QStringLiteral("Edit Positions"));
         for (int64_t i = int64_t(positions.size()) - 1; i >= 0; --i)
             g->AppendCommand(std::make_shared<CmdRemovePositionFromArray>(i));
         std::vector<std::shared_ptr<CPosition>> list;
         for (auto it = positions.rbegin(); it != positions.rend(); ++it)
             list.push_back(std::make_shared<CPosition>(it->get()));
         auto added = std::make_shared<CPosition>(t.dbPtr(), QStringLiteral("Positions"));
         added->UUID = QStringLiteral("P000000000000000000000000000BOOM");
         added->PositionName = QStringLiteral("Boom");
         list.push_back(added);
         for (size_t r = 0; r < list.size(); ++r) {
             if (list[r]->PositionName == QLatin1String("FOH"))
                 list[r]->PositionName = QStringLiteral("FOH Truss");
             list[r]->ListOrderNumber = int64_t(r);
             g->AppendCommand(std::make_shared<CmdAddPositionToArray>(list[r]));
         }
         auto rename = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Modify Fixture Positions"), false);
         auto rs = t.db().SQLSelect(QStringLiteral("SELECT UUID FROM Fixtures WHERE Position = 'FOH'"));
         for (; rs && !rs->AfterLastRow(); rs->MoveNext())
             rename->AppendCommand(std::make_shared<CmdEditStringField>(rs->IdxField(1)->StringValue(),
                                                                        QStringLiteral("FOH Truss"), QStringLiteral("Position"),
                                                                        QStringLiteral("Position"), 1));
         g->AppendCommand(rename);
         return g;
     }},
    {{"SavePreferences", "ShowPreferences", "UPDATE", "UPDATE"},
     [](RigRefusal& t) { t.window->SaveShowPreferences(); },
     [](RigRefusal& t) -> CommandPtr {
         auto next = CDocumentPreferences::CopyOf(t.window->mDocumentPreferences());
         next->User1ColumnName = QStringLiteral("Stage Left");
         next->UnitsAreMeters = false;
         return std::make_shared<CmdSavePreferences>(next);
     }},
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.step.name; }

class RigRefusedSteps : public RigRefusal, public ::testing::WithParamInterface<std::tuple<SequenceCase, RefusedSteps::Seq>> {};

// The preferences tell a refused store in a box of their own: it counts as told.
class TellingPrompts : public ScriptedPrompts {
public:
    explicit TellingPrompts(QStringList& told) : mTold(told) {}
    void MsgBox(const QString& text) override
    {
        mTold << text;
        ScriptedPrompts::MsgBox(text);
    }

private:
    QStringList& mTold;
};

TEST_P(RigRefusedSteps, EveryStepLeavesTheWindowKeepingWhatTheShowHolds)
{
    const auto& [c, seq] = GetParam();
    c.prepare(*this);
    TellingPrompts telling(shownErrors);
    Prompts::setInstance(&telling);
    RefusedSteps::Check(
        db(), c.step, seq, [&] { return c.make(*this); }, shownErrors);
    Prompts::setInstance(&prompts);
    const std::string held = shown();
    EXPECT_EQ(held, shownFromShow());
}

INSTANTIATE_TEST_SUITE_P(Sequences, RigRefusedSteps,
                         ::testing::Combine(::testing::ValuesIn(kSequenceCases), ::testing::ValuesIn(RefusedSteps::Sequences())),
                         [](const auto& info) {
                             return RefusedSteps::Name(std::get<0>(info.param).step, std::get<1>(info.param));
                         });

// The groups that rename or remove a name the window's lists hold, made as
// their dialog or editor makes them, with the cell of the column the step
// changes selected, so that every refresh of the step fills that cell's
// popup while the group is half done, and with a Channel cell selected. After
// the step and each of Undo, Redo and Undo, the tables hold the rows before or
// after it, and every list the window keeps is what the show holds: no
// refresh inside a step added a name that only the half-done group showed.
struct UndoListCase {
    const char* name;
    const char* column; // the grid column of the selected cell
    std::function<void(RigRefusal&)> change;
};

void PrintTo(const UndoListCase& c, std::ostream* os) { *os << c.name; }

// As the positions dialog saves: rows renamed, the unused one removed, one added.
void savePositions(RigRefusal& t, const std::function<void(dlogManagePositions&)>& edit)
{
    dlogManagePositions dialog(t.window);
    dialog.BuildPositionArray();
    dialog.PopulateListBox();
    edit(dialog);
    dialog.mDataChanged = true;
    dialog.UserActionDispatch(QStringLiteral("User Committed"));
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
}
void renamePosition(dlogManagePositions& dialog, int64_t row, const QString& name)
{
    dialog.listPositions->EditCell(row, 0);
    dialog.listPositions->ActiveCell()->setText(name);
    dialog.listPositions->CloseActiveCell(true);
}
// As the systems dialog saves: the number's name typed, or the number deleted.
void saveSystems(RigRefusal& t, const std::function<void(dlogSystems&)>& edit)
{
    dlogSystems dialog(t.window);
    dialog.PopulateListBox();
    edit(dialog);
    // As a double-click on a name does.
    dialog.mDataChanged = true;
    dialog.UserActionDispatch(QStringLiteral("User Clicked OK"));
    ASSERT_TRUE(CommandHistory::CanUndo());
}
int64_t systemRow(dlogSystems& dialog, const char* number)
{
    for (int64_t r = 0; r < dialog.listSystems->ListCount(); ++r)
        if (dialog.listSystems->Cell(r, 0) == QLatin1String(number))
            return r;
    return -1;
}

void renameStage(RigRefusal& t)
{
    saveSystems(t, [](dlogSystems& d) {
        d.listSystems->EditCell(systemRow(d, "2"), 1);
        d.listSystems->ActiveCell()->setText(QStringLiteral("Stage Left"));
        d.listSystems->CloseActiveCell(true);
    });
}

const UndoListCase kUndoListCases[] = {
    {"PositionRenamed_PositionCell", "Position",
     [](RigRefusal& t) { savePositions(t, [](dlogManagePositions& d) { renamePosition(d, 1, "NEWPOS"); }); }},
    {"PositionRenamed_ChannelCell", "Channel",
     [](RigRefusal& t) { savePositions(t, [](dlogManagePositions& d) { renamePosition(d, 1, "NEWPOS"); }); }},
    {"PositionsRenamedRemovedAndAdded_PositionCell", "Position",
     [](RigRefusal& t) {
         savePositions(t, [&t](dlogManagePositions& d) {
             renamePosition(d, 0, "TRUSS A");
             renamePosition(d, 1, "TRUSS B");
             d.listPositions->ListIndex(2);
             t.prompts.answerDialog(Prompts::Button::Action);
             d.UserActionDispatch(QStringLiteral("User Remove Position"));
             t.prompts.clear();
             d.listPositions->ListIndex(0);
             d.UserActionDispatch(QStringLiteral("User Add Position"));
             d.listPositions->CloseActiveCell(true);
         });
     }},
    {"SystemRenamed_SystemCell", "System", renameStage},
    {"SystemRenamed_ChannelCell", "Channel", renameStage},
    {"SystemDeleted_SystemCell", "System",
     [](RigRefusal& t) {
         saveSystems(t, [](dlogSystems& d) {
             d.listSystems->ListIndex(systemRow(d, "3"));
             d.UserActionDispatch(QStringLiteral("Delete System"));
         });
     }},
    {"SystemPicked_SystemCell", "System",
     [](RigRefusal& t) { t.view().popmEditPopup()->setCurrentIndex(t.view().popmEditPopup()->findText("Spare")); }},
    {"MountingPicked_MountingCell", "Mounting",
     [](RigRefusal& t) { t.view().popmEditPopup()->setCurrentIndex(t.view().popmEditPopup()->findText("Floor")); }},
    {"PositionPicked_PositionCell", "Position",
     [](RigRefusal& t) { t.view().popmEditPopup()->setCurrentIndex(t.view().popmEditPopup()->findText("SPARE")); }},
    {"FixtureTypeChanged_FixtureTypeCell", "Fixture Type",
     [](RigRefusal& t) {
         auto changed = std::make_unique<CFixture>(t.grid().RowTag(0).toString(), t.dbPtr(), QStringLiteral("Fixtures"));
         changed->FixtureType = QStringLiteral("Wash 1200");
         changed->NumDMXChans = 16;
         auto g = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Change Fixture Type"), true);
         g->AppendCommand(std::make_shared<CmdChangeFixtureType>(std::move(changed)));
         ASSERT_TRUE(CommandHistory::ExecuteCommand(g));
     }},
};

class UndoListsTest : public RigRefusal, public ::testing::WithParamInterface<UndoListCase> {
protected:
    // A moment after the cell was entered, as a user's next click comes: the
    // positions popup that the step's refresh fills looks the fixtures' positions
    // up again (at most once per 20 ticks, a clock every test of the program shares).
    static void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(400)); }
};

TEST_P(UndoListsTest, UndoRedoUndoLeaveTheTablesAndEveryListAsTheShowHoldsThem)
{
    const UndoListCase& c = GetParam();
    storedSystem(2, QStringLiteral("Stage"));
    storedSystem(3, QStringLiteral("Spare"));
    sql("INSERT INTO Positions (UUID, PositionName, ListOrderNumber, NormalOutTrim, IsMetric, AdditionalTrims) VALUES "
        "('P000000000000000000000000TRUSS1', 'TRUSS1', 0, 6, 'true', ''), "
        "('P000000000000000000000000TRUSS2', 'TRUSS2', 1, 7.5, 'true', ''), "
        "('P0000000000000000000000000SPARE', 'SPARE', 2, 0, 'true', '')");
    const QString first = storedFixture(51)->UUID;
    const QString second = storedFixture(52)->UUID;
    const QString third = storedFixture(53)->UUID;
    sql(QStringLiteral("UPDATE Fixtures SET Mounting = 'Hanging', Position = 'TRUSS2'"));
    sql(QStringLiteral("UPDATE Fixtures SET Position = 'TRUSS1', DMXSystem = 2 WHERE UUID = '%1'").arg(second));
    columns("Channel,Position,System,Fixture Type,Mounting,Address");
    window->BuildDMXSystemArray();
    window->BuildPositionsArray();
    // The rows as the records store them, so that a step's store of unchanged
    // positions changes nothing the dump shows.
    window->SavePositionsArray();
    // The new show's system has no key, which the systems dialog's save
    // stores as an empty one.
    sql(QStringLiteral("UPDATE Systems SET UUID = '' WHERE UUID IS NULL"));
    refresh();
    // The user clicks the cell before each step: a step's full refresh of
    // the list leaves nothing selected.
    const auto select = [&] {
        grid().SelectNone();
        for (int64_t r = 0; r < grid().Rows(); ++r)
            if (grid().RowTag(r).toString() == first)
                grid().CellSelected(r, view().GetFixturesListColumnByName(QString::fromLatin1(c.column)), true);
        view().UserActionDispatch(QStringLiteral("List Selection Changed"));
    };
    select();
    const std::string before = dump();
    const bool positionsPopup = QLatin1String(c.column) == QLatin1String("Position");

    if (positionsPopup)
        pause();
    c.change(*this);
    ASSERT_TRUE(CommandHistory::CanUndo());
    const std::string after = dump();
    ASSERT_NE(after, before);
    EXPECT_EQ(shown(), shownFromShow()) << "after the step";
    for (int i = 0; i < 3; ++i) {
        const bool undo = i % 2 == 0;
        select();
        if (positionsPopup)
            pause();
        if (undo)
            CommandHistory::UndoCommand();
        else
            CommandHistory::RedoCommand();
        EXPECT_EQ(dump(), undo ? before : after) << "step " << i;
        EXPECT_EQ(shown(), shownFromShow()) << "step " << i;
    }
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join('|').toStdString();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    // A later save of the positions, as closing the show does, stores the same rows.
    window->SavePositionsArray();
    EXPECT_EQ(dump(), before);
}

// A position the user gives the selected fixtures is one the user named: it
// is listed once the step is done, and the cell's popup, which the step's
// refresh filled before, is filled again with it chosen; it stays listed
// after the undo that takes it off the fixture (the list only grows), and the
// next save of the positions stores it once.
TEST_F(UndoListsTest, APositionNamedInACellIsListedOnceTheStepIsDone)
{
    sql("INSERT INTO Positions (UUID, PositionName, ListOrderNumber, NormalOutTrim, IsMetric, AdditionalTrims) VALUES "
        "('P0000000000000000000000000000FOH', 'FOH', 0, 7.5, 'true', '')");
    const QString uuid = storedFixture(61)->UUID;
    storedFixture(62);
    columns("Channel,Position");
    window->BuildPositionsArray();
    refresh();
    const auto names = [this] {
        QStringList out;
        for (const auto& p : *window->PositionsArray())
            out << p->PositionName;
        return out;
    };
    grid().SelectNone();
    grid().CellSelected(0, view().GetFixturesListColumnByName(QStringLiteral("Position")), true);
    ASSERT_EQ(grid().RowTag(0).toString(), uuid);
    view().UserActionDispatch(QStringLiteral("List Selection Changed"));
    pause();
    ASSERT_TRUE(
        view().SetSelectionToStringData(QStringLiteral("HR"), QStringLiteral("Position"), QStringLiteral("Position"), 0, false));

    EXPECT_EQ(names(), (QStringList{"FOH", "HR"}));
    QStringList rows;
    for (int i = 0; i < view().popmEditPopup()->count(); ++i)
        rows << view().popmEditPopup()->itemText(i);
    EXPECT_EQ(rows, (QStringList{"FOH", "HR"}));
    EXPECT_EQ(view().popmEditPopup()->currentText(), QStringLiteral("HR"));
    CommandHistory::UndoCommand();
    CommandHistory::RedoCommand();
    CommandHistory::UndoCommand();
    EXPECT_EQ(cell(0, QStringLiteral("Position")), QString());
    EXPECT_EQ(names(), (QStringList{"FOH", "HR"}));
    window->SavePositionsArray();
    QStringList stored;
    auto rs = db().SQLSelect(QStringLiteral("SELECT PositionName FROM Positions ORDER BY ListOrderNumber"));
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        stored << rs->IdxField(1)->StringValue();
    EXPECT_EQ(stored, (QStringList{"FOH", "HR"}));
}

// A position named in a cell after a rename grows the list between the
// rename's steps (Undo appends the positions it gives back behind it): the
// rename's redo takes out the positions its first run took, so the old name
// is not left listed beside the new one.
TEST_F(UndoListsTest, ARenamesRedoAfterTheListGrewTakesOutThePositionsItRenamed)
{
    sql("INSERT INTO Positions (UUID, PositionName, ListOrderNumber, NormalOutTrim, IsMetric, AdditionalTrims) VALUES "
        "('P000000000000000000000000TRUSS1', 'TRUSS1', 0, 6, 'true', ''), "
        "('P000000000000000000000000TRUSS2', 'TRUSS2', 1, 7.5, 'true', '')");
    storedFixture(71);
    storedFixture(72);
    sql(QStringLiteral("UPDATE Fixtures SET Position = 'TRUSS2'"));
    columns("Channel,Position");
    window->BuildPositionsArray();
    window->SavePositionsArray();
    refresh();
    savePositions(*this, [](dlogManagePositions& d) { renamePosition(d, 1, "NEWPOS"); });
    grid().SelectNone();
    grid().CellSelected(0, view().GetFixturesListColumnByName(QStringLiteral("Position")), true);
    view().UserActionDispatch(QStringLiteral("List Selection Changed"));
    pause();
    ASSERT_TRUE(
        view().SetSelectionToStringData(QStringLiteral("HR"), QStringLiteral("Position"), QStringLiteral("Position"), 0, false));
    CommandHistory::UndoCommand();
    CommandHistory::UndoCommand();
    CommandHistory::RedoCommand();

    QStringList listed;
    for (const auto& p : *window->PositionsArray())
        listed << p->PositionName;
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"HR", "NEWPOS", "TRUSS1"}));
    QStringList stored;
    auto rs = db().SQLSelect(QStringLiteral("SELECT PositionName FROM Positions ORDER BY ListOrderNumber"));
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        stored << rs->IdxField(1)->StringValue();
    EXPECT_EQ(stored, (QStringList{"TRUSS1", "NEWPOS", "HR"}));
}

INSTANTIATE_TEST_SUITE_P(Groups, UndoListsTest, ::testing::ValuesIn(kUndoListCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
