/*
 * Builds the input and reads back the output of the channel data tests, using separate in-memory
 * databases for the two. Show creates CueData and CueList from the real schema, turns Cue and
 * Param values into rows, and selects them again in cue order. scratchDB() creates the table a
 * build writes to, and column() returns one of its fields as a list that a test can compare in one
 * step.
 */
#pragma once

// A small show of imported cue data, and the scratch database the channel
// data view builds into, for the channel data tests.

#include "cues/dataviews/CChannelDataBuilder.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBSchema.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace channeldata {

// These go into consoleDataFormat, so they must stay equal to the format numbers the builder tests
// for.
constexpr int64_t kGrandMA1 = 1;
constexpr int64_t kWholeHog2 = 2;
constexpr int64_t kEos = 3;
constexpr int64_t kGrandMA2 = 4;
constexpr int64_t kHog4 = 5;
constexpr int64_t kVx76 = 6;

// One stored parameter of a cue.
struct Param {
    // Tests fill this by position and the fields share one type, so a changed order would still
    // compile and put texts into the wrong columns.
    const char* name;
    const char* preset = "";
    const char* value = "";
    const char* presetID = "";
    const char* effect = "";
    const char* effectID = "";
};

// One CueData row.
struct Cue {
    double number;
    std::vector<Param> params;
    double level = 0;      // DimmerLevelTracked
    int64_t dimmer = 0;    // DimmerParameterNumber
    const char* part = ""; // Part text
    // Equals the default unit of the builder test's build().
    int64_t channel = 5;
    int64_t fixture = 0;
    const char* sequence = "1";
    // A larger number than there are params gives a row that claims parameters it does not store,
    // as the failed-insert test does with 101.
    int64_t numParameters = -1; // -1: as many as params
};

inline std::shared_ptr<SQLiteDatabase> memoryDB()
{
    auto db = SQLiteDatabase::create();
    // EXPECT is used because the ASSERT macros need a function that returns void.
    EXPECT_TRUE(db->CreateDatabase());
    return db;
}

class Show {
public:
    Show() : db(memoryDB())
    {
        // Both names must exist in the schema, since the result of FindTable is dereferenced at
        // once.
        for (const char* table : {"CueData", "CueList"})
            EXPECT_TRUE(db->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QString::fromLatin1(table)))))
                << db->ErrorMessage().toStdString();
    }

    // Adds to the list, so several calls can mix parts or sequences. The number is stored as text
    // and as a numeric value, 6.5 giving "6.5".
    void cueList(const std::vector<double>& numbers, const char* sequence = "1", const char* part = "0")
    {
        auto stmt = db->Prepare(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, CueNumberAsNumeric, Part) "
                                               "VALUES (?,?,?,?)"));
        ASSERT_TRUE(stmt);
        for (double n : numbers)
            ASSERT_TRUE(stmt->SQLExecute({QString::fromLatin1(sequence), QString::number(n), n, QString::fromLatin1(part)}))
                << db->ErrorMessage().toStdString();
    }

    // Builds the INSERT to fit the cue: nine fixed columns plus six for each parameter, so two
    // parameters need 21 values.
    void add(const Cue& c)
    {
        QString columns = QStringLiteral("Channel,Fixture,CueNumber,CueNumberAsNumeric,Part,SequenceID,NumParameters,"
                                         "DimmerParameterNumber,DimmerLevelTracked");
        QVariantList values = {qint64(c.channel),
                               qint64(c.fixture),
                               QString::number(c.number),
                               c.number,
                               QString::fromLatin1(c.part),
                               QString::fromLatin1(c.sequence),
                               c.numParameters < 0 ? qint64(c.params.size()) : qint64(c.numParameters),
                               qint64(c.dimmer),
                               c.level};
        int n = 0;
        for (const Param& p : c.params) {
            // Column groups count from 1, so the first parameter fills ParameterName1.
            ++n;
            const QString s = QString::number(n);
            columns += QStringLiteral(",ParameterName%1,ParameterPreset%1,ParameterValue%1,ParameterPresetID%1,"
                                      "ParameterEffect%1,ParameterEffectID%1")
                           .arg(s);
            // This order must match the column names appended just above, because values are bound
            // by position.
            for (const char* v : {p.name, p.preset, p.value, p.presetID, p.effect, p.effectID})
                values << QString::fromLatin1(v);
        }
        QString marks = QStringLiteral("?");
        // Starts at 1 because the first mark is already there, giving as many marks as values.
        for (qsizetype i = 1; i < values.size(); ++i)
            marks += QStringLiteral(",?");
        auto stmt = db->Prepare(QStringLiteral("INSERT INTO CueData (") + columns + QStringLiteral(") VALUES (") + marks
                                + QLatin1Char(')'));
        ASSERT_TRUE(stmt) << db->ErrorMessage().toStdString();
        ASSERT_TRUE(stmt->SQLExecute(values)) << db->ErrorMessage().toStdString();
    }

    void add(const std::vector<Cue>& cues)
    {
        for (const Cue& c : cues)
            add(c);
    }

    // The unit's rows of the sequence as the view selects them.
    std::shared_ptr<RecordSet> rows(int64_t unit, bool fixture = false, const char* sequence = "1")
    {
        // A column name cannot be bound as a parameter, so it is put into the text; unit and
        // sequence are bound. Sorting by the numeric cue number puts 10 after 9, which text order
        // would not.
        auto stmt = db->Prepare(QStringLiteral("SELECT * FROM CueData WHERE %1 = ? AND SequenceID = ? "
                                               "ORDER BY CueNumberAsNumeric,Part")
                                    .arg(fixture ? QStringLiteral("Fixture") : QStringLiteral("Channel")));
        return stmt->SQLSelect({qint64(unit), QString::fromLatin1(sequence)});
    }

    // Public so that a test can swap in another show's database between builds.
    std::shared_ptr<SQLiteDatabase> db;
};

inline std::shared_ptr<SQLiteDatabase> scratchDB()
{
    auto db = memoryDB();
    EXPECT_TRUE(db->SQLExecute(CChannelDataBuilder::CreateTableSQL())) << db->ErrorMessage().toStdString();
    return db;
}

// The scratch rows in key order.
inline std::shared_ptr<RecordSet> scratchRows(SQLiteDatabase& db)
{
    // The key is assigned on insertion, so this order is the order in which a build wrote its
    // rows.
    auto rs = db.SQLSelect(QStringLiteral("SELECT * FROM ChannelData ORDER BY rowID"));
    EXPECT_TRUE(rs);
    return rs;
}

// Queries anew on each call, so it shows the latest build; an empty table gives an empty list.
inline QStringList column(SQLiteDatabase& db, const QString& name)
{
    QStringList out;
    auto rs = scratchRows(db);
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext())
        out << rs->FieldText(name);
    return out;
}

} // namespace channeldata
