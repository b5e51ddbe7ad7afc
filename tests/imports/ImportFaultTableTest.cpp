#include "ShowFixture.h"

#include "commands/CommandHistory.h"
#include "db/SQLitePreparedStatement.h"
#include "common/progress/ImportProgressState.h"
#include "imports/CCueListImportOptions.h"
#include "imports/cuetext/thrdImportCueListCSV.h"
#include "imports/hog/Hog2CueListImporter.h"
#include "platform/runtime/OrvException.h"
#include "presets/data/PresetLastImport.h"

#include <functional>
#include <ostream>

// Every console import against the three ways a show can refuse its writes
// midway: a row the show will not take, old rows it will not give up, and a
// disk that fills up (after which SQLite may roll the transaction back by
// itself). Whatever the import, the show's rows are the same after the run as
// before it, the run does not say it stored the file, and what the user is
// shown names the reason.
namespace {

enum class Fault { FailingInsert, FailingRemoval, FullDisk };

// What a run leaves for the test: whether it said it stored the file, and
// every text it showed or logged.
struct Outcome {
    bool stored = false;
    QString shown;
};

class ImportFaults;

struct Importer {
    const char* name;
    // Rows of the show that the file replaces (and a few it keeps).
    QStringList setup;
    // The table that takes the new rows.
    const char* insertTable;
    // The table of the rows it replaces, and how it replaces them.
    const char* replaceTable;
    const char* replaceVerb;
    // Writes the file (`rows` data rows or more) and runs the import to its end.
    std::function<Outcome(ImportFaults&, int rows)> run;
};

void PrintTo(const Importer& importer, std::ostream* os) { *os << importer.name; }
void PrintTo(Fault fault, std::ostream* os);

const char* faultName(Fault fault)
{
    switch (fault) {
    case Fault::FailingInsert: return "FailingInsert";
    case Fault::FailingRemoval: return "FailingRemoval";
    case Fault::FullDisk: return "FullDisk";
    }
    return "";
}

void PrintTo(Fault fault, std::ostream* os) { *os << faultName(fault); }

// The show's rows as one text, so a difference shows line by line.
std::string rowsText(const QStringList& snapshot) { return snapshot.join('\n').replace(";", "\n  ").toStdString(); }

class ImportFaults : public ImportShowTest, public ::testing::WithParamInterface<std::tuple<Importer, Fault>> {
public:
    ImportProgressState state;

    DocContext& Context() { return ctx; }
    ScriptedPrompts& Prompts() { return prompts; }
    std::shared_ptr<SQLiteDatabase> Show() { return show; }
    QString File(const QString& name, const QByteArray& bytes) { return writeFile(name, bytes); }
    QString Shown(const QString& more = {}) const
    {
        return state.LogTextSoFar() + ctx.log->Text() + prompts.messages().join('\n') + more;
    }

protected:
    void SetUp() override
    {
        ImportShowTest::SetUp();
        CommandHistory::ClearCommandHistory();
        ctx.buildPresetLastImport = [](const std::shared_ptr<SQLiteDatabase>& db) { BuildPresetLastImport(db); };
        ctx.buildPresetTypeLastImport
            = [](const std::shared_ptr<SQLiteDatabase>& db, const QString& type) { BuildPresetLastImport(db, type); };
    }
    void TearDown() override { CommandHistory::ClearCommandHistory(); }
};

// The second new row of the table is refused; the first one goes in.
void refuseSecondInsert(ImportFaults& t, const QString& table)
{
    ASSERT_TRUE(t.Show()->SQLExecute("CREATE TABLE orv_fault_rows (n INTEGER)"));
    ASSERT_TRUE(t.Show()->SQLExecute("INSERT INTO orv_fault_rows VALUES (0)"));
    ASSERT_TRUE(t.Show()->SQLExecute(QStringLiteral("CREATE TRIGGER orv_fault_count AFTER INSERT ON \"%1\" BEGIN UPDATE "
                                                    "orv_fault_rows SET n = n + 1; END")
                                         .arg(table)));
    ASSERT_TRUE(t.Show()->SQLExecute(QStringLiteral("CREATE TRIGGER orv_fault_insert BEFORE INSERT ON \"%1\" WHEN (SELECT n "
                                                    "FROM orv_fault_rows) >= 1 BEGIN SELECT RAISE(ABORT, 'insert refused'); END")
                                         .arg(table)));
}

// ---- the importers ----

QByteArray lines(const QStringList& list) { return list.join('\n').toLatin1() + '\n'; }

Importer hog2()
{
    return {"Hog2",
            {"INSERT INTO Hog2UserNums (Channel, TypeChanNum, FixtureType) VALUES (20, 4, 'Wash A')",
             "INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('A1', 'Show', '1'), ('A2', 'Show', '2'), "
             "('B1', 'Other', '1')",
             "INSERT INTO CueData (UUID, SequenceID, CueNumber, Channel) VALUES ('D1', 'Show', '1', 20)"},
            "CueData",
            "CueList",
            "DELETE",
            [](ImportFaults& t, int rows) {
                QByteArray numbers = ",,", names = ",,", waits = ",,";
                for (int i = 1; i <= rows; ++i) {
                    numbers += "," + QByteArray::number(i);
                    names += ",A cue with a long name " + QByteArray::number(i);
                    waits += ",0";
                }
                QByteArray intensity = ",4,Intensity", pan = ",,Pan";
                for (int i = 1; i <= rows; ++i) {
                    intensity += "," + QByteArray::number(i % 100);
                    pan += ",10";
                }
                const QByteArray file = numbers + "\n" + names + "\n" + waits + "\nWash A\n" + intensity + "\n" + pan + "\n";
                // A refused row asks whether to go on without it; the unscripted answer is Abort.
                Hog2CueListImporter importer(t.Context());
                Outcome out;
                try {
                    out.stored = importer.Import(t.File("Show.txt", file), true) == Hog2CueListImporter::Outcome::Stored;
                } catch (const OrvException& e) {
                    out.shown += e.message();
                }
                out.shown += t.Shown();
                return out;
            }};
}

Importer cueText()
{
    // The cue text import adds cues and rewrites the ones the show holds.
    return {"CueText",
            {"INSERT INTO CueList (UUID, SequenceID, CueNumber, CueNumberAsNumeric, Name) VALUES ('A1', '1', '1', 1, 'old')"},
            "CueList",
            "CueList",
            "UPDATE",
            [](ImportFaults& t, int rows) {
                QStringList file;
                for (int i = 1; i <= rows; ++i)
                    file << QStringLiteral("1,%1,A cue with a long name number %1").arg(i);
                CCueListImportOptions o;
                o.DelimiterCharacter = ",";
                o.CueIncrement = 1;
                o.FieldsArray = QStringList{QString(), "SequenceID", "CueNumber", "Name"};
                thrdImportCueListCSV thread;
                EXPECT_TRUE(thread.ProcessFile(t.File("cues.txt", lines(file)), o, t.Show()));
                EXPECT_TRUE(thread.Wait(120000));
                EXPECT_TRUE(thread.IsThreadFinished());
                return Outcome{thread.Stored(), thread.GetLogText() + t.Shown()};
            }};
}

const std::vector<Importer>& importers()
{
    // The grandMA1 and grandMA2 threads log a refused write and go on (GrandMARefusedWritesTest).
    static const std::vector<Importer> all{hog2(), cueText()};
    return all;
}

TEST_P(ImportFaults, AShowThatRefusesAWriteMidwayKeepsItsRowsAndNothingIsStored)
{
    const Importer& importer = std::get<0>(GetParam());
    const Fault fault = std::get<1>(GetParam());
    for (const QString& statement : importer.setup)
        sql(statement);
    const QStringList before = snapshot();
    int rows = 3;
    QString reason;
    switch (fault) {
    case Fault::FailingInsert:
        refuseSecondInsert(*this, QString::fromLatin1(importer.insertTable));
        reason = "insert refused";
        break;
    case Fault::FailingRemoval:
        sql(QStringLiteral("CREATE TRIGGER orv_fault_removal BEFORE %1 ON \"%2\" BEGIN SELECT RAISE(ABORT, 'removal refused'); "
                           "END")
                .arg(QLatin1String(importer.replaceVerb), QLatin1String(importer.replaceTable)));
        reason = "removal refused";
        break;
    case Fault::FullDisk:
        // Not one page more than the show has now: the file's rows fill it midway.
        sql(QStringLiteral("PRAGMA max_page_count = %1").arg(count("PRAGMA page_count")));
        rows = 3000;
        reason = "database or disk is full";
        break;
    }
    const Outcome out = importer.run(*this, rows);
    sql("PRAGMA max_page_count = 1073741823");
    EXPECT_FALSE(out.stored) << out.shown.toStdString();
    EXPECT_EQ(rowsText(snapshot()), rowsText(before));
    EXPECT_TRUE(out.shown.contains(reason)) << out.shown.toStdString();
    EXPECT_EQ(show->TransactionDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ImportFaults,
                         ::testing::Combine(::testing::ValuesIn(importers()),
                                            ::testing::Values(Fault::FailingInsert, Fault::FailingRemoval, Fault::FullDisk)),
                         [](const ::testing::TestParamInfo<std::tuple<Importer, Fault>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + faultName(std::get<1>(info.param));
                         });

// The table's files import when nothing refuses them, so it is the faults that stop them above.
class ImportFaultsControl : public ImportFaults {};

TEST_P(ImportFaultsControl, WithoutAFaultTheFileIsStored)
{
    const Importer& importer = std::get<0>(GetParam());
    for (const QString& statement : importer.setup)
        sql(statement);
    const QStringList before = snapshot();
    const Outcome out = importer.run(*this, 3);
    EXPECT_TRUE(out.stored) << out.shown.toStdString();
    EXPECT_NE(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, ImportFaultsControl,
                         ::testing::Combine(::testing::ValuesIn(importers()), ::testing::Values(Fault::FailingInsert)),
                         [](const ::testing::TestParamInfo<std::tuple<Importer, Fault>>& info) {
                             return std::string(std::get<0>(info.param).name);
                         });

} // namespace
