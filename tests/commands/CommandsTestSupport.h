/*
 * Lets commands run without a user interface by putting recording fakes in place of the document
 * window, its views and its patch maps. CommandsTest makes its window the current one and directs
 * the errors and change marks of the history into its own members. A command then writes to the
 * temporary show and calls the fakes, which note each view call as text in order. Tests compare
 * those texts, the slot counts and the rows read back from the database. The registrations are
 * global, so TearDown has to take them back before the members are destroyed.
 */
#pragma once

#include "support/OneProfileLibrary.h"

// A temporary show with a recording document window, views and patch maps,
// registered as the open show while a test runs.

#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "commands/IPatchCache.h"
#include "commands/IPatchSystem.h"
#include "commands/IPresetDocumentationView.h"
#include "commands/IRigDataView.h"
#include "commands/ISwapOutView.h"
#include "common/preferences/OpenShowPreferences.h"
#include "common/listsheet/ListMarker.h"
#include "common/listsheet/ListRow.h"
#include "db/DatabaseField.h"
#include "db/DatabaseRecord.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/TestShowDocument.h"
#include "platform/runtime/OrvException.h"
#include "records/rig/CFixture.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

// Stands in for the fixture grid: a list of headings, rows found by UUID, and a log of the calls
// received.
struct FakeRigView : IRigDataView {
    QStringList calls;
    // Headings of the shown columns, in order.
    QStringList columns{"Channel", "Purpose", "Mounting", "Lamp", "Lamp Power", "System", "Address", "Supply Address"};
    // Held by pointer so that a ListRow keeps its address when the vector grows; references
    // returned by addRow stay valid.
    std::vector<std::unique_ptr<ListRow>> rows;

    void UserActionDispatch(const QString& a) override { calls << a; }
    void UpdateFixtureList() override
    {
        // Logged before the throw, so a test with failUpdate set can still see that the update was
        // attempted.
        calls << "UpdateFixtureList";
        if (failUpdate)
            throw OrvException("cntRigData.UpdateFixtureList");
    }
    bool failUpdate = false;
    void RefreshFixtureList() override { calls << "RefreshFixtureList"; }
    void UpdateDMXAddressColumn() override { calls << "UpdateDMXAddressColumn"; }
    // Returns the index and sets row when the UUID is found. Otherwise it returns the number of
    // rows, one past the last index, and leaves row untouched: with two rows, an unknown UUID
    // gives 2.
    int64_t GetFixturesListRowForDB_UUID(const QString& uuid, ListRow*& row) override
    {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->RowTag.toString() == uuid) {
                row = rows[i].get();
                return int64_t(i);
            }
        return int64_t(rows.size());
    }
    // Counts from 0 in the order of columns, so "Channel" is 0 and "Supply Address" is 7. An
    // unknown or removed heading gives -1, which lets a test hide a column by taking it out of the
    // list.
    int64_t GetFixturesListColumnByName(const QString& heading) override { return columns.indexOf(heading); }

    ListRow& addRow(const QString& uuid)
    {
        rows.push_back(std::make_unique<ListRow>(nullptr));
        // The tag is the key that the UUID lookup compares.
        rows.back()->RowTag = uuid;
        return *rows.back();
    }
    ListRow* row(const QString& uuid)
    {
        // Starts as null because the lookup doesn't write to it when nothing matches; the caller
        // then gets null.
        ListRow* r = nullptr;
        GetFixturesListRowForDB_UUID(uuid, r);
        return r;
    }
    int64_t col(const QString& heading) const { return columns.indexOf(heading); }
};

// Logs each call as its name followed by its arguments, separated by spaces. Expected texts in
// tests must follow this format exactly, with flags written as 1 or 0.
struct FakePresetView : IPresetDocumentationView {
    QStringList calls;
    void UserActionDispatch(const QString& a) override { calls << "UserActionDispatch " + a; }
    void RefreshPresetList_PriorityColumn() override { calls << "RefreshPresetList_PriorityColumn"; }
    void UpdatePresetList() override { calls << "UpdatePresetList"; }
    void SelectPreset(const QString& uuid) override { calls << "SelectPreset " + uuid; }
    void RefreshPresetInfo_CurrentPreset() override { calls << "RefreshPresetInfo_CurrentPreset"; }
    void RefreshChannelInfo_CurrentPreset() override { calls << "RefreshChannelInfo_CurrentPreset"; }
    void RefreshListPresets() override { calls << "RefreshListPresets"; }
    void SetListPresetsLockDrawing(bool lock) override { calls << QStringLiteral("LockDrawing %1").arg(lock); }
    void DisplayChannelsForCurrentlySelectedPreset() override { calls << "DisplayChannelsForCurrentlySelectedPreset"; }
    void RefreshListPresetFocusState() override { calls << "RefreshListPresetFocusState"; }
    void SetListPresetFocusState(const QString& uuid) override { calls << "SetListPresetFocusState " + uuid; }
    void SetListPresetRow(const CPresetData_PresetInfo& e) override;
    void SetListPresetUnusedFlag(const QString& uuid, bool f) override
    {
        calls << QStringLiteral("SetListPresetUnusedFlag %1 %2").arg(uuid).arg(f);
    }
    void RefreshPresetSetText(const QString& uuid, const QString& t) override
    {
        calls << "RefreshPresetSetText " + uuid + " " + t;
    }
    void RefreshPresetNotesText(const QString& uuid, const QString& t) override
    {
        calls << "RefreshPresetNotesText " + uuid + " " + t;
    }
    void RefreshPresetUnusedFlag(const QString& uuid, bool f) override
    {
        calls << QStringLiteral("RefreshPresetUnusedFlag %1 %2").arg(uuid).arg(f);
    }
    void RefreshPresetFocusCueText(const QString& uuid, const QString& t) override
    {
        calls << "RefreshPresetFocusCueText " + uuid + " " + t;
    }
    void RefreshChannelInfo(const QString& uuid, int64_t n) override
    {
        calls << QStringLiteral("RefreshChannelInfo %1 %2").arg(uuid).arg(n);
    }
    void RefreshChannelPhoto(const QString& uuid, int64_t n) override
    {
        calls << QStringLiteral("RefreshChannelPhoto %1 %2").arg(uuid).arg(n);
    }
    void RefreshPresetPhoto(const QString& uuid, int64_t n) override
    {
        calls << QStringLiteral("RefreshPresetPhoto %1 %2").arg(uuid).arg(n);
    }
    void BuildSortPopupMenu(const QString& name) override { calls << "BuildSortPopupMenu " + name; }
    std::vector<PresetListRowValues> SelectedPresetRows() const override { return selected; }
    // Filled by the test to decide what counts as selected; empty means no selection.
    std::vector<PresetListRowValues> selected;
    void SetPresetFilter(const QString& type, const QString& filter, int64_t match) override
    {
        calls << QStringLiteral("SetPresetFilter %1 %2 %3").arg(type, filter).arg(match);
    }
};

struct FakeSwapOut : ISwapOutView {
    // Borrowed, not owned, and must be set before any action is called. FakeWindow points it at
    // the log of the preset view.
    QStringList* calls = nullptr;
    void Action_RefreshView() override { *calls << "Action_RefreshView"; }
    void Action_RefreshFocussedFlags() override { *calls << "Action_RefreshFocussedFlags"; }
};

// The row as the list would show it: type, ID, name, cue, set, priority.
inline void FakePresetView::SetListPresetRow(const CPresetData_PresetInfo& e)
{
    // The six texts go in with one call, which accepts strings only; the numeric priority needs
    // its own call and fills the last place.
    calls << QStringLiteral("SetListPresetRow %1 %2|%3|%4|%5|%6|%7")
                 .arg(e.GetUUID(), e.PresetType, e.PresetID, e.PresetName, e.Cue, e.Scenery)
                 .arg(e.Priority);
}

// Slot occupancy counts by (universe, slot), with the real bounds.
struct FakePatchSystem : IPatchSystem {
    std::map<std::pair<int64_t, int64_t>, int> occupancy;
    // Adds by to each slot of a range, +1 for Patch and -1 for Unpatch. A count of 2 therefore
    // shows two fixtures overlapping, and a negative one shows an Unpatch with no matching Patch.
    void change(int64_t u, int64_t a, int64_t n, int by)
    {
        // A range that breaks a bound is ignored as a whole, not cut short. From slot 500, 13
        // slots end at 500 + 13 - 1 = 512 and are counted; 14 would end at 513 and change nothing.
        if (u < 1 || u > 702 || n < 1 || a + n - 1 > 512)
            return;
        // Slots that return to zero are erased, so a map whose patches were all taken back equals
        // an empty one and can be compared directly.
        for (int64_t s = a; s < a + n; ++s)
            if ((occupancy[{u, s}] += by) == 0)
                occupancy.erase({u, s});
    }
    void Patch(int64_t u, int64_t a, int64_t n) override { change(u, a, n, 1); }
    void Unpatch(int64_t u, int64_t a, int64_t n) override { change(u, a, n, -1); }
};

struct FakePatchCache : IPatchCache {
    QStringList entries;
    void PatchInCache(const CFixture& f) override
    {
        // Written as UUID, universe and address, for example "<uuid> 2/101".
        entries << QStringLiteral("%1 %2/%3").arg(f.UUID).arg(f.DMXUniverse).arg(f.DMXAddress);
    }
};

struct FakeWindow : IDocumentWindow {
    CDocumentPreferencesPtr prefs = std::make_shared<CDocumentPreferences>();
    FakeRigView rig;
    FakePresetView presets;
    FakeSwapOut swapOut;
    QStringList calls; // window calls, and the swap-out view's, in order
    // Indexed by system number from 0 to 10. Only 1 and 2 are filled by the constructor; the
    // others stay null until a test sets them.
    std::array<std::unique_ptr<FakePatchSystem>, 11> systems;
    FakePatchCache cache;
    // Set to false to run a command against a window that has no patch cache.
    bool hasCache = true;

    FakeWindow()
    {
        // Both views write to one list, so tests can check the order of calls between them. The
        // swap-out calls therefore appear in presets.calls.
        swapOut.calls = &presets.calls;
        for (int n = 1; n <= 2; ++n)
            systems[size_t(n)] = std::make_unique<FakePatchSystem>();
    }
    CDocumentPreferencesPtr mDocumentPreferences() const override { return prefs; }
    void SetDocumentPreferences(const CDocumentPreferencesPtr& p) override { prefs = p; }
    void SaveShowPreferences() override {}
    IRigDataView* viewRigData() override { return &rig; }
    IPresetDocumentationView* viewPresetDocumentation() override { return &presets; }
    ISwapOutView* viewSwapOut() override { return &swapOut; }
    // Goes to the rig view's log, not the window's, so its place among the grid updates can be
    // checked.
    void LoadPatchedUniverseArray() override { rig.calls << "LoadPatchedUniverseArray"; }
    void SetSystemInPatchedFixtureArray(const QString& uuid, int64_t system) override
    {
        calls << QStringLiteral("SetSystem %1 %2").arg(uuid).arg(system);
    }
    QString DMXSystemName(int64_t system) const override { return QStringLiteral("System %1").arg(system); }
    IPatchSystem* GetPatchSystem(int64_t system) override
    {
        // Gives null both for a number outside 0 to 10 and for a system in range that has not been
        // set up, such as 5.
        return system >= 0 && system <= 10 ? systems[size_t(system)].get() : nullptr;
    }
    IPatchCache* GetPatchCache() override { return hasCache ? &cache : nullptr; }
    int64_t GetConsoleDataFormat() const override { return consoleDataFormat; }
    bool IsTrackedCueDataThreadRunning() const override { return trackingRunning; }
    // Follows from the type maps: adding one entry is enough to make the window report that it has
    // the data.
    bool HasRigData() const override { return !rigTypes.empty(); }
    bool HasConsolePatchData() const override { return !patchTypes.empty(); }
    QString GetConsoleChannelProfileString(int64_t c) const override { return typeOf(patchTypes, c); }
    QString GetConsoleFixtureProfileString(int64_t f) const override { return typeOf(patchTypes, -f); }
    QString GetRigChannelProfileString(int64_t c) const override { return typeOf(rigTypes, c); }
    QString GetRigFixtureProfileString(int64_t f) const override { return typeOf(rigTypes, -f); }
    // Channels and fixtures share one map, told apart by sign: channel 12 is looked up as 12 and
    // fixture 12 as -12. A missing key gives an empty string and doesn't add an entry.
    static QString typeOf(const std::map<int64_t, QString>& m, int64_t key)
    {
        auto it = m.find(key);
        return it == m.end() ? QString() : it->second;
    }
    int64_t consoleDataFormat = 0;
    bool trackingRunning = false;
    // Fixture types by channel number, and by minus the fixture number.
    std::map<int64_t, QString> patchTypes, rigTypes;
};

// A profile library of one profile, "Spot 700": lamp "MSR 700" of 700 W (lamp
// power taken from the lamp), two external dimmer channels, no colour or beam
// channels. Cached while the object lives.
class TestProfileLibrary : public OneProfileLibrary {
public:
    TestProfileLibrary() : OneProfileLibrary(profile()) {}

private:
    // Static because its result is passed to the base constructor, before the object itself
    // exists.
    static DatabaseRecord profile()
    {
        DatabaseRecord r;
        r.Column("Name", "Spot 700");
        r.Column("Manufacturer", "Acme");
        r.Column("UUID", "SPOT700");
        r.Column("Optical_LampName1", "MSR 700");
        r.IntegerColumn("Optical_LampWatts1", 700);
        r.BooleanColumn("Electrical_DeriveLampPowerFromLampChoice", true);
        r.IntegerColumn("Control_NumExternalDimmerChans", 2);
        return r;
    }
};

// The members are public so that functions outside the class, such as the case builders that take
// a CommandsTest&, can use the show, the window and the helpers.
class CommandsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        IDocumentWindow::SetCurrent(&window);
        // The history is static and could still hold commands from an earlier test.
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter([this](const QString& t) { errors << t; });
        CommandHistory::SetMakeDocumentDirtyHandler([this] { ++dirtyMarks; });
        // Installs default preferences and keeps the provider that was there before, so TearDown
        // can put it back.
        previousPrefs
            = OpenShowPreferences::SetProvider([] { return std::optional<OpenShowPreferences>(OpenShowPreferences{}); });
    }
    void TearDown() override
    {
        // Drops the commands while the show and the window still exist, since commands can hold
        // records tied to this database. The handlers go next because they capture this.
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter(nullptr);
        CommandHistory::SetMakeDocumentDirtyHandler(nullptr);
        OpenShowPreferences::SetProvider(previousPrefs);
        IDocumentWindow::SetCurrent(nullptr);
    }

    // A stored fixture with a few fields set.
    std::shared_ptr<CFixture> storedFixture(const QString& purpose = QStringLiteral("Specials"))
    {
        auto f = std::make_shared<CFixture>(show.db, QStringLiteral("Fixtures"));
        f->Channel = 101;
        f->FixtureType = QStringLiteral("Spot 700");
        f->Purpose = purpose;
        // With universe 1 and address 1 this covers slots 1 to 20. Each call uses the same channel
        // and address, so several stored fixtures overlap unless a test changes them.
        f->NumDMXChans = 20;
        f->DMXSystem = 1;
        f->DMXUniverse = 1;
        f->DMXAddress = 1;
        // Saved directly and not through the history, so it creates no undo step and no change
        // mark.
        f->Save();
        EXPECT_FALSE(f->Error()) << f->ErrorMessage().toStdString();
        return f;
    }

    // A stored fixture with a row in the grid.
    std::shared_ptr<CFixture> shownFixture(const QString& purpose = QStringLiteral("Specials"))
    {
        auto f = storedFixture(purpose);
        // The grid row carries the fixture's UUID as its tag and has to be added for each fixture
        // a test wants to find in the grid.
        window.rig.addRow(f->UUID);
        return f;
    }

    // Every row of a table as text, the row identifier left out, in key order.
    QStringList snapshot(const QString& table = QStringLiteral("Fixtures"))
    {
        QStringList out;
        // Without a fixed order, equal tables could produce different lists.
        auto rs = show.db->SQLSelect(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY UUID"));
        if (!rs)
            return {QStringLiteral("select failed")};
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            // Each cell reads "Name=value" and cells are joined with a bar, as in "Channel=101|".
            // The row identifier is skipped because a row deleted and inserted again may get
            // another one, although its data is the same.
            QStringList cells;
            for (int c = 1; c <= rs->ColumnCount(); ++c)
                if (rs->ColumnName(c) != QLatin1String("rowID"))
                    cells << rs->ColumnName(c) + QLatin1Char('=') + rs->IdxField(c)->StringValue();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    QString column(const QString& uuid, const QString& name, const QString& table = QStringLiteral("Fixtures"))
    {
        auto rs = show.db->SQLSelect(QStringLiteral("SELECT %1 FROM %2 WHERE UUID = '%3'").arg(name, table, uuid));
        // A failed select and a missing row both give this marker, which keeps them apart from a
        // cell that is present but empty.
        if (!rs || rs->RecordCount() < 1)
            return QStringLiteral("<no row>");
        return rs->IdxField(1)->StringValue();
    }

    // Makes every write of a table fail with the message "refused".
    void refuseWrites(const QString& table)
    {
        // Creates one trigger per kind of write, named for example refuse_Fixtures_INSERT. They
        // fire per row, so an UPDATE or DELETE that matches no row still succeeds. ABORT undoes
        // only the current statement and leaves an open transaction open, so rolling back is left
        // to the code under test. Rows a test needs must be stored before this call.
        for (const char* when : {"INSERT", "UPDATE", "DELETE"})
            show.exec(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                          .arg(table, QString::fromLatin1(when)));
    }

    TestShowDocument show;
    FakeWindow window;
    // Texts passed to the error presenter, in order; an empty list means that no error was shown.
    QStringList errors;
    // Raised by one for each call of the change handler, so tests can tell a single mark from
    // repeated ones.
    int dirtyMarks = 0;
    OpenShowPreferences::Provider previousPrefs;
};
