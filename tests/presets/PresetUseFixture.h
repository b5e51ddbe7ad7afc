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
#include <random>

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

    // The references, fixture types and channels of addGeneratedShow.
    static QStringList generatedIDs() { return {"4.1", "4.12", "CP 2", "Preset 3", "BP 5"}; }
    static QStringList generatedLabels() { return {"CP 1", "Preset 3", "Red", "Wash 4"}; }
    static QStringList generatedTypes() { return {"", "Spot", "Wash"}; }
    // References of addGeneratedShow's fixed rows, one edge each: named only
    // inside the rig check (also by a cue effect), only on a row without a
    // fixture type and one of a type of its own ("Odd", whose empty slots hold
    // nothing), only by an effect in slot 100, only in slot 100 (lit), and
    // only on a dark row while an effect of a lit row names it too.
    static QStringList edgeIDs() { return {"4.50", "4.60", "4.70", "4.80", "4.13"}; }
    static constexpr int kGeneratedChannels = 5;
    // A show as the tracking pass leaves it, for questions about presets as a
    // whole: empty slots hold empty texts; references stand in the first
    // slots and in slot 100, past every row's NumParameters; rows of two
    // fixture types, of an empty one and (channel 4) of none; effects of the
    // pool (effect 8 drives the dimmer) and stored with the cue; two rig checks.
    void addGeneratedShow(unsigned seed)
    {
        std::mt19937 random(seed);
        auto pick = [&](int n) { return int(random() % unsigned(n)); };
        const QStringList ids = generatedIDs();
        const QStringList labels = generatedLabels();
        const QStringList types = generatedTypes();
        for (int i = 0; i < 120; ++i) {
            TrackedRow r;
            r.channel = pick(kGeneratedChannels);
            r.fixture = pick(3);
            r.sequence = QString::number(1 + pick(3));
            r.cue = 1 + pick(6);
            r.dimmer = pick(3) == 0 ? 50 : 0;
            r.numParameters = 1 + pick(4);
            r.fixtureType = types[pick(int(types.size()))];
            for (int s = 1; s <= 4; ++s) {
                const QString n = QString::number(s);
                r.slots["ParameterPresetID" + n] = pick(3) == 0 ? ids[pick(int(ids.size()))] : QString("");
                r.slots["ParameterPreset" + n] = pick(3) == 0 ? labels[pick(int(labels.size()))] : QString("");
                const int effect = pick(8);
                r.slots["ParameterEffectID" + n] = effect == 0 ? "7" : effect == 1 ? "8" : effect == 2 ? "Cue" : "";
                if (effect == 2)
                    r.slots["ParameterEffectData" + n]
                        = QStringLiteral("Effect_Low_PresetID\t4.1\rEffect_High_PresetID\t%1\r").arg(ids[pick(2)]);
            }
            if (pick(8) == 0)
                r.slots["ParameterPresetID100"] = ids[pick(int(ids.size()))];
            if (pick(8) == 0)
                r.slots["ParameterPreset100"] = labels[pick(int(labels.size()))];
            if (pick(16) == 0)
                r.slots["ParameterEffectID100"] = "7";
            addTracked(r);
        }
        addTracked({.channel = 1,
                    .dimmer = 50,
                    .fixtureType = "Spot",
                    .slots = {{"ParameterPresetID2", "4.50"},
                              {"ParameterEffectID2", "Cue"},
                              {"ParameterEffectData2", "Effect_Low_PresetID\t4.50\r"}}});
        addTracked({.channel = 4, .dimmer = 0, .slots = {{"ParameterPresetID1", "4.60"}}});
        // Of a type of its own, its empty slots never written: no empty text.
        addTracked({.channel = 2, .dimmer = 0, .fixtureType = "Odd", .slots = {{"ParameterPresetID1", "4.60"}}});
        addTracked(
            {.channel = 2, .sequence = "3", .dimmer = 50, .fixtureType = "Wash", .slots = {{"ParameterEffectID100", "9"}}});
        addTracked({.channel = 3,
                    .sequence = "3",
                    .dimmer = 50,
                    .slots = {{"ParameterPresetID100", "4.80"}, {"ParameterPreset100", "Red 80"}}});
        addTracked({.channel = 3, .sequence = "3", .dimmer = 0, .slots = {{"ParameterPresetID1", "4.13"}}});
        addTracked({.channel = 3, .sequence = "3", .dimmer = 50, .slots = {{"ParameterEffectID1", "10"}}});
        addPreset({{"PresetType", "4.Color"}, {"PresetID", "13"}, {"Channel", 3}, {"Fixture", 0}, {"Mode", 0}});
        ASSERT_TRUE(
            tracked->Connection()->SQLExecute(QStringLiteral("UPDATE ChannelData SET FixtureType = NULL WHERE Channel = 4")));
        insert(*show, "MA2_EffectLine",
               {{"Effect_Number", "9"}, {"EffectLine_V1_P_ID", "4.70"}, {"EffectLine_Attribute", "PAN"}, {"UUID", "GL4"}});
        insert(*show, "MA2_EffectLine",
               {{"Effect_Number", "10"}, {"EffectLine_V1_P_ID", "4.13"}, {"EffectLine_Attribute", "PAN"}, {"UUID", "GL5"}});
        insert(*show, "MA2_EffectLine",
               {{"Effect_Number", "7"}, {"EffectLine_V2_P_ID", "4.12"}, {"EffectLine_Attribute", "PAN"}, {"UUID", "GL1"}});
        insert(*show, "MA2_EffectLine",
               {{"Effect_Number", "8"}, {"EffectLine_V1_P_ID", "4.1"}, {"EffectLine_Attribute", "COLOR"}, {"UUID", "GL2"}});
        insert(*show, "MA2_EffectLine",
               {{"Effect_Number", "8"}, {"EffectLine_Attribute", "DIM"}, {"EffectLine_V2_B", "100"}, {"UUID", "GL3"}});
        addRigCheck("1", 0, 0);
        addRigCheck("2", 2, 4);
    }
};
