#pragma once

#include "cues/tracking/CTrackedCueData.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBSchema.h"
#include "presets/usage/CPresetUseQueries.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// A show database with the preset tables and a tracked cue database, filled
// row by row by the tests.
class PresetUseFixture : public ::testing::Test {
protected:
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    std::shared_ptr<SQLiteDatabase> show = SQLiteDatabase::create();
    std::shared_ptr<CTrackedCueData> tracked = CTrackedCueData::Create();
    PresetUseContext context;

    void SetUp() override
    {
        ASSERT_TRUE(show->CreateDatabase());
        for (const char* table : {"PresetData", "RigCheck", "MA2_EffectLine", "CueData", "CueList", "Patch"})
            ASSERT_TRUE(show->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QLatin1String(table)))))
                << table << show->ErrorMessage().toStdString();
        context.showDB = show;
        context.trackedData = tracked;
        context.consoleDataFormat = 3;
    }

    CPresetUseQueries queries()
    {
        CPresetUseQueries q(context);
        q.BuildRigCheckObjectArray();
        return q;
    }

    // Inserts `columns` (name → value) into `table` of `db`.
    static void insert(SQLiteDatabase& db, const QString& table, const std::map<QString, QVariant>& columns)
    {
        QStringList names;
        QStringList marks;
        QVariantList values;
        for (const auto& [name, value] : columns) {
            names << name;
            marks << QStringLiteral("?");
            values << value;
        }
        auto stmt = db.Prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + names.join(',')
                               + QStringLiteral(") VALUES (") + marks.join(',') + QStringLiteral(")"));
        ASSERT_TRUE(stmt) << db.ErrorMessage().toStdString();
        ASSERT_TRUE(stmt->SQLExecute(values)) << db.ErrorMessage().toStdString();
    }

    struct TrackedRow {
        int64_t channel = 0;
        int64_t fixture = 0;
        QString sequence = QStringLiteral("1");
        double cue = 1;
        double dimmer = 0;
        int64_t numParameters = 3;
        QString fixtureType = QString();
        std::map<QString, QVariant> slots = {}; // e.g. {"ParameterPreset2", "CP 3"}
    };
    void addTracked(const TrackedRow& r)
    {
        std::map<QString, QVariant> c = r.slots;
        c[QStringLiteral("Channel")] = QVariant::fromValue<qint64>(r.channel);
        c[QStringLiteral("Fixture")] = QVariant::fromValue<qint64>(r.fixture);
        c[QStringLiteral("SequenceID")] = r.sequence;
        c[QStringLiteral("CueNumber")] = QString::number(r.cue);
        c[QStringLiteral("CueNumberAsNumeric")] = r.cue;
        c[QStringLiteral("DimmerLevelTracked")] = r.dimmer;
        c[QStringLiteral("NumParameters")] = QVariant::fromValue<qint64>(r.numParameters);
        c[QStringLiteral("FixtureType")] = r.fixtureType;
        insert(*tracked->Connection(), QStringLiteral("ChannelData"), c);
    }
    void addRigCheck(const QString& sequence, double from, double to)
    {
        static int n = 0;
        insert(*show, QStringLiteral("RigCheck"),
               {{"SequenceID", sequence}, {"FromCue", from}, {"ToCue", to}, {"UUID", QStringLiteral("RC%1").arg(++n)}});
    }
    void addPreset(std::map<QString, QVariant> columns)
    {
        static int n = 0;
        columns[QStringLiteral("UUID")] = QStringLiteral("PD%1").arg(++n);
        insert(*show, QStringLiteral("PresetData"), columns);
    }
};
