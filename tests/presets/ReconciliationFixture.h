/*
 * Builds a small show in a database, with tracked cue rows in a second one, runs a preset
 * reconciliation over both and reads the result back. A test first adds rows through the helpers,
 * then makes a run from a context that points at both databases, executes its command group and
 * compares stored records, counts or text dumps. The counters that number the rows and the tracked
 * data belong to the fixture object, so each test starts afresh.
 */
#pragma once

#include "commands/CmdGrpAddPresetInfo.h"
#include "commands/CommandsTestSupport.h"
#include "cues/tracking/CTrackedCueData.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLitePreparedStatement.h"
#include "presets/reconciliation/modReconciliation.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>

// A show with console presets, preset documentation and tracked cue data,
// and a reconciliation run over it.
class ReconciliationFixture : public CommandsTest {
protected:
    ScriptedPrompts prompts;
    // Holds a reference to the member above, so the declaration order matters: prompts is built
    // before it and destroyed after it.
    ScopedPrompts scoped{prompts};
    std::shared_ptr<CTrackedCueData> tracked = CTrackedCueData::Create();

    void TearDown() override
    {
        // Runs before the base teardown because the reconciliation state is reached through a
        // module-level call and not owned by this fixture object.
        modReconciliation::DiscardReconciliation();
        // Text left in errors fails the test, so a test that provokes an error has to clear the
        // list before it ends.
        EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
        CommandsTest::TearDown();
    }

    ReconciliationContext context(int64_t format = 3, bool withTracked = true)
    {
        ReconciliationContext c;
        c.showDB = show.db;
        c.consoleDataFormat = format;
        c.defaultPriority = 4;
        // A fixed number that does not follow mOrder: the seventh call of preset() also stores
        // order 7.
        c.firstFreeOrder = 7;
        // The nested context repeats the database and format given above; keep both pairs equal,
        // or the run and its preset use queries would work on different shows.
        c.use.showDB = show.db;
        c.use.consoleDataFormat = format;
        c.use.trackedData = withTracked ? tracked : nullptr;
        // Matches the NumParameters of 3 that trackedRow() writes.
        c.maxParameters = 3;
        return c;
    }
    std::unique_ptr<ReconciliationRun> run(int64_t format = 3, bool withTracked = true)
    {
        auto r = std::make_unique<ReconciliationRun>(QStringLiteral("Reconcile Presets"), context(format, withTracked));
        // The flag is read here, so a test has to set oracle before it calls run().
        r->SetOracle(oracle);
        return r;
    }
    // Whether runs ask the tracked data per preset (the per-preset queries
    // the one-pass answers must agree with).
    bool oracle = false;

    static void insert(SQLiteDatabase& db, const QString& table, const std::map<QString, QVariant>& columns)
    {
        QStringList names, marks;
        QVariantList values;
        // One loop fills all three lists, so the nth mark binds the nth value whatever order the
        // map sorts the columns into.
        for (const auto& [name, value] : columns) {
            names << name;
            marks << QStringLiteral("?");
            values << value;
        }
        auto stmt = db.Prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + names.join(',')
                               + QStringLiteral(") VALUES (") + marks.join(',') + QStringLiteral(")"));
        // A failed ASSERT leaves only this function; the calling helper carries on, though the
        // test is marked as failed.
        ASSERT_TRUE(stmt) << db.ErrorMessage().toStdString();
        ASSERT_TRUE(stmt->SQLExecute(values)) << db.ErrorMessage().toStdString();
    }
    void console(const QString& type, const QString& id, const QString& name, int64_t channel, int64_t fixture = 0,
                 const QString& fixtureType = QString())
    {
        insert(*show.db, "PresetData",
               {{"PresetType", type},
                {"PresetID", id},
                {"PresetName", name},
                {"Channel", qint64(channel)},
                {"Fixture", qint64(fixture)},
                {"FixtureType", fixtureType},
                {"UUID", QStringLiteral("PD%1").arg(++mRows)}});
    }
    std::shared_ptr<CPresetData_PresetInfo> preset(const QString& type, const QString& id, const QString& name, int64_t state = 0)
    {
        auto e = std::make_shared<CPresetData_PresetInfo>(show.db, CPresetData_PresetInfo::kTableName);
        e->PresetType = type;
        e->PresetID = id;
        e->PresetName = name;
        e->PresetOrder = ++mOrder;
        e->Notes = QStringLiteral("note");
        e->Reconcilliation_PresetState = state;
        e->Save();
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; the
        // record is returned even when saving failed.
        EXPECT_FALSE(e->Error()) << e->ErrorMessage().toStdString();
        return e;
    }
    std::shared_ptr<CPresetData_PresetInfo> channel(const CPresetData_PresetInfo& p, int64_t channel, int64_t fixture = 0,
                                                    int64_t state = 0, const QString& fixtureType = QString())
    {
        auto e = std::make_shared<CPresetData_PresetInfo>(show.db, CPresetData_PresetInfo::kTableName);
        e->IsChannelEntry = true;
        // Ties the entry to its preset by UUID. Type, ID and name are copied as they are now, so
        // later changes to p do not reach this entry.
        e->PresetUUID = p.GetUUID();
        e->PresetType = p.PresetType;
        e->PresetID = p.PresetID;
        e->PresetName = p.PresetName;
        e->ChannelNumber = channel;
        e->FixtureNumber = fixture;
        e->FixtureType = fixtureType;
        e->Reconcilliation_ChannelState = state;
        e->Save();
        EXPECT_FALSE(e->Error()) << e->ErrorMessage().toStdString();
        return e;
    }
    // Writes one row with a single filled slot, where slot is a column name such as
    // "ParameterPresetID1". Two references on one channel take two calls and make two rows.
    void trackedRow(int64_t channel, const QString& slot, const QString& value, double dimmer, double cue = 1,
                    const QString& sequence = QStringLiteral("1"), int64_t fixture = 0)
    {
        insert(*tracked->Connection(), "ChannelData",
               {{"Channel", qint64(channel)},
                {"Fixture", qint64(fixture)},
                {"SequenceID", sequence},
                {"CueNumber", QString::number(cue)},
                {"CueNumberAsNumeric", cue},
                {"DimmerLevelTracked", dimmer},
                {"NumParameters", qint64(3)},
                {slot, value}});
    }
    CPresetData_PresetInfo stored(const QString& uuid) const
    {
        return CPresetData_PresetInfo(uuid, show.db, CPresetData_PresetInfo::kTableName);
    }
    int64_t count(const QString& sql) const
    {
        auto rs = show.db->SQLSelect(sql);
        // Fields count from 1. A failed or empty select gives -1, which keeps it apart from a real
        // count of 0.
        return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->IntegerValue() : -1;
    }
    // Each row of a select as its columns joined by "|".
    QStringList rows(const QString& sql) const
    {
        QStringList out;
        auto rs = show.db->SQLSelect(sql);
        // A failed select skips the loop and gives an empty list, just like a select without rows.
        for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
            QStringList row;
            for (int i = 1; i <= rs->ColumnCount(); ++i)
                row << rs->IdxField(i)->StringValue();
            out << row.join('|');
        }
        return out;
    }
    // Every documentation row, each column but the row number as text, in
    // UUID order (a deleted row comes back under its UUID, not its number).
    QStringList dump() const
    {
        QStringList out;
        auto rs = show.db->SQLSelect(QStringLiteral("SELECT * FROM PresetData_PresetInfo ORDER BY UUID"));
        for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
            QStringList row;
            // Starts at 2 to leave out the row number, which relies on it being the table's first
            // column.
            for (int i = 2; i <= rs->ColumnCount(); ++i)
                row << rs->IdxField(i)->StringValue();
            out << row.join('|');
        }
        return out;
    }
    // Executes the run's group as the progress dialog does.
    void execute(ReconciliationRun& r)
    {
        auto group = r.BuildGroup();
        // An empty group never reaches the command history, so a run with nothing to change adds
        // no step to undo.
        if (group->CommandCount() > 0)
            CommandHistory::ExecuteCommand(group);
    }

private:
    int mRows = 0;
    int64_t mOrder = 0;
};
