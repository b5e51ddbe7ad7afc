#include "ShowFixture.h"

#include "common/progress/ImportProgressState.h"
#include "imports/ma1/thrdImportMA1Devices.h"
#include "imports/ma1/thrdImportMA1Presets.h"
#include "imports/ma1/thrdImportMA1Sequence.h"
#include "imports/ma2/MA2ImportProgress.h"
#include "imports/ma2/MA2ParseSession.h"
#include "imports/ma2/thrdImportMA2Groups.h"
#include "imports/ma2/thrdImportMA2Presets.h"
#include "imports/ma2/thrdImportMA2Sequence.h"
#include "imports/ma2/thrdImportMA2Timecode.h"
#include "presets/data/PresetLastImport.h"

#include <functional>
#include <ostream>

// The grandMA1 and grandMA2 import threads against the three ways a show can
// refuse its writes midway: a row it will not take, old rows it will not give
// up, and a disk that fills up. Each refusal is logged with the line of its
// own step. A refused row or a full disk lets the run go on to its end: the
// other rows are saved and what was committed stays. Old rows the show keeps
// keep the file out, so its rows never stand beside them. Nothing is left
// open on the connection.
namespace {

enum class Fault { FailingInsert, FailingRemoval, FullDisk };

const char* faultName(Fault fault)
{
    switch (fault) {
    case Fault::FailingInsert: return "FailingInsert";
    case Fault::FailingRemoval: return "FailingRemoval";
    case Fault::FullDisk: return "FullDisk";
    }
    return "";
}

// What a run leaves for the test: whether it reached its end and saved the
// file, and its log.
struct Outcome {
    bool stored = false;
    QString log;
};

class RefusedWrites;

struct Importer {
    const char* name;
    // Rows of the show: those the file replaces, and one it keeps.
    QStringList setup;
    // The table that takes the new rows, and the count of the file's rows in it.
    const char* insertTable;
    const char* newRows;
    // The line a refused row gives.
    const char* insertError;
    // The table whose rows the thread itself removes, the count of them left,
    // and the line a refused removal gives; none for a sequence, whose old rows
    // the replace question removes before its thread starts.
    const char* replaceTable;
    const char* oldRows;
    const char* removalError;
    // Writes a file of `rows` data rows (each one row of the insert table) and runs it.
    std::function<Outcome(RefusedWrites&, int rows)> run;
};

void PrintTo(const Importer& importer, std::ostream* os) { *os << importer.name; }

class RefusedWrites : public ImportShowTest, public ::testing::WithParamInterface<std::tuple<Importer, Fault>> {
public:
    ImportProgressState state;

    DocContext& Context() { return ctx; }
    std::shared_ptr<SQLiteDatabase> Show() { return show; }
    QString File(const QString& name, const QByteArray& bytes) { return writeFile(name, bytes); }

protected:
    void SetUp() override
    {
        ImportShowTest::SetUp();
        ctx.buildPresetLastImport = [](const std::shared_ptr<SQLiteDatabase>& db) { BuildPresetLastImport(db); };
        ctx.buildPresetTypeLastImport
            = [](const std::shared_ptr<SQLiteDatabase>& db, const QString& type) { BuildPresetLastImport(db, type); };
    }
};

QByteArray lines(const QStringList& list) { return list.join('\n').toLatin1() + '\n'; }

Outcome runMA1(RefusedWrites& t, MA1ImportThread& thread, const QString& path)
{
    EXPECT_TRUE(thread.ProcessFile(path, t.Context()));
    EXPECT_TRUE(thread.Wait(120000));
    return {thread.Stored() && !thread.EndedWithError(), t.state.LogTextSoFar()};
}

template <class Thread>
Outcome runMA2(RefusedWrites& t, const QString& path)
{
    modMA2::MA2ImportProgress progress;
    auto session = std::make_unique<modMA2::MA2ParseSession>(t.Show(), &progress,
                                                             std::make_shared<modMA2::ProductionInfoWriter>(t.Context()));
    session->MA2_ModuleInitilse(&progress);
    Thread thread(*session, t.Context(), &progress);
    thread.ProcessFile(path);
    EXPECT_TRUE(thread.Wait(120000));
    Outcome out{thread.Stored() && !thread.Failed(), {}};
    for (const auto& line : progress.Lines())
        out.log += line.text + '\n';
    return out;
}

QByteArray ma2File(const QByteArray& body) { return "<?xml version=\"1.0\"?><MA><Info showfile=\"Show\"/>" + body + "</MA>"; }

const std::vector<Importer>& importers()
{
    static const std::vector<Importer> all{
        {"grandMA1Devices",
         {"INSERT INTO Patch (UUID, DeviceGroup, Name) VALUES ('A1', '1.Spots', 'old a'), ('A2', '1.Spots', 'old b'), "
          "('B1', '2.Wash', 'kept')"},
         "Patch",
         "SELECT COUNT(*) FROM Patch WHERE Name LIKE 'Spot %'",
         "Patch Insert Error: ",
         "Patch",
         "SELECT COUNT(*) FROM Patch WHERE Name LIKE 'old%'",
         "Patch Delete Error: ",
         [](RefusedWrites& t, int rows) {
             QStringList file{"Name;Type;Channel;Fixture;DMX"};
             for (int i = 1; i <= rows; ++i)
                 file << QStringLiteral("Spot %1;Spot 700 with a long type name;%1;%1;1.%2").arg(i).arg(i % 512 + 1);
             thrdImportMA1Devices thread(&t.state);
             return runMA1(t, thread, t.File("Devices 1 Spots.csv", lines(file)));
         }},
        {"grandMA1Presets",
         {"INSERT INTO PresetData (UUID, PresetType, PresetID, PresetName) VALUES ('A1', '1.Dim', '1.1', 'old'), "
          "('A2', '1.Dim', '1.2', 'old'), ('B1', '2.Color', '2.1', 'kept')"},
         "PresetData",
         "SELECT COUNT(*) FROM PresetData WHERE PresetName = 'Open'",
         "Preset Data Insert Error: ",
         "PresetData",
         "SELECT COUNT(*) FROM PresetData WHERE PresetName = 'old'",
         "Preset Data Delete Error: ",
         [](RefusedWrites& t, int rows) {
             QStringList file{"x;x;x;1.1", "x;x;x;Open"};
             for (int i = 1; i <= rows; ++i)
                 file << QStringLiteral("Ch %1;Spot;Dim;100").arg(i) << QStringLiteral(";;Pan;10");
             thrdImportMA1Presets thread(&t.state);
             return runMA1(t, thread, t.File("Presets 1 Dim.csv", lines(file)));
         }},
        {"grandMA1Sequence",
         {"INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('B1', 'Seq 2', '1')",
          "INSERT INTO CueData (UUID, SequenceID, CueNumber, Channel) VALUES ('D2', 'Seq 2', '1', 1)"},
         "CueData",
         "SELECT COUNT(*) FROM CueData WHERE SequenceID = 'Seq 1'",
         "CueData Insert Error: ",
         nullptr,
         nullptr,
         nullptr,
         [](RefusedWrites& t, int rows) {
             QStringList file{"a;b;c;1"};
             for (int n = 2; n <= 19; ++n)
                 file << "x;x;x";
             for (int i = 1; i <= rows; ++i)
                 file << QStringLiteral("Ch %1;Spot;Dim;100").arg(i);
             thrdImportMA1Sequence thread(&t.state);
             return runMA1(t, thread, t.File("Seq 1.csv", lines(file)));
         }},
        {"grandMA2Groups",
         {"INSERT INTO Groups (UUID, GroupID, GroupName) VALUES ('A1', '91', 'old'), ('A2', '92', 'old')"},
         "Groups",
         "SELECT COUNT(*) FROM Groups WHERE GroupName LIKE 'Group number%'",
         "Group Save Object Error: ",
         "Groups",
         "SELECT COUNT(*) FROM Groups WHERE GroupName = 'old'",
         "Group Import Error - Deleting conflicted Group. Error : ",
         [](RefusedWrites& t, int rows) {
             QByteArray body;
             for (int i = 0; i < rows; ++i)
                 body += "<Group index=\"" + QByteArray::number(i) + "\" name=\"Group number " + QByteArray::number(i)
                         + " of the upstage truss\"/>";
             return runMA2<thrdImportMA2Groups>(t, t.File("groups.xml", ma2File(body)));
         }},
        {"grandMA2Presets",
         {"INSERT INTO PresetData (UUID, PresetType, PresetID, PresetName) VALUES ('A1', '1.Dimmer', '7', 'old'), "
          "('A2', '1.Dimmer', '8', 'old'), ('B1', '2.Position', '3', 'kept')"},
         "PresetData",
         "SELECT COUNT(*) FROM PresetData WHERE PresetName LIKE 'Full%'",
         "Preset Save Object Error: ",
         "PresetData",
         "SELECT COUNT(*) FROM PresetData WHERE PresetName = 'old'",
         "Preset Import Error - Deleting conflicted preset type. Error : ",
         [](RefusedWrites& t, int rows) {
             QByteArray presets;
             for (int i = 0; i < rows; ++i)
                 presets += "<Preset index=\"" + QByteArray::number(i) + "\" name=\"Full of a long name " + QByteArray::number(i)
                            + "\" preset_mode=\"Universal\"><Values><Attributes><PresetValue Value=\"100\"><Attribute "
                              "name=\"DIM\"/></PresetValue></Attributes></Values></Preset>";
             return runMA2<thrdImportMA2Presets>(t, t.File("orv_presets_dimmer_1.xml", ma2File(presets)));
         }},
        {"grandMA2Sequence",
         {"INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('B1', '(2) Other', '1')"},
         "CueList",
         "SELECT COUNT(*) FROM CueList WHERE SequenceID = '(1) Main'",
         "Cue List Save Object Error: ",
         nullptr,
         nullptr,
         nullptr,
         [](RefusedWrites& t, int rows) {
             QByteArray cues;
             for (int i = 1; i <= rows; ++i)
                 cues += "<Cue index=\"" + QByteArray::number(i) + "\"><Number number=\"" + QByteArray::number(i)
                         + "\" sub_number=\"0\"/><CuePart index=\"0\" name=\"A cue with a long name number "
                         + QByteArray::number(i) + "\"/></Cue>";
             return runMA2<thrdImportMA2Sequence>(
                 t, t.File("orv_sequence_1_Main.xml", ma2File("<Sequ index=\"0\" name=\"Main\">" + cues + "</Sequ>")));
         }},
        {"grandMA2Timecode",
         {"INSERT INTO TimecodeList (UUID, TCNumber, TCName) VALUES ('A1', 7, 'old'), ('A2', 8, 'old')"},
         "TimecodeList",
         "SELECT COUNT(*) FROM TimecodeList WHERE TCName LIKE 'Song%'",
         "Timecode List Save Object Error: ",
         "TimecodeList",
         "SELECT COUNT(*) FROM TimecodeList WHERE TCName = 'old'",
         "Timecode Import Error - Deleting conflicted Timecode. Error : ",
         [](RefusedWrites& t, int rows) {
             QByteArray shows;
             for (int i = 0; i < rows; ++i)
                 shows += "<Timecode index=\"" + QByteArray::number(i) + "\" name=\"Song " + QByteArray::number(i)
                          + " of the second act\"/>";
             return runMA2<thrdImportMA2Timecode>(t, t.File("timecode.xml", ma2File(shows)));
         }},
    };
    return all;
}

// From the second new row of the table on, every row is refused.
void refuseAfterFirstInsert(RefusedWrites& t, const QString& table)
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

TEST_P(RefusedWrites, EachRefusalIsToldAndOnlyOldRowsTheShowKeepsKeepTheFileOut)
{
    const Importer& importer = std::get<0>(GetParam());
    const Fault fault = std::get<1>(GetParam());
    for (const QString& statement : importer.setup)
        sql(statement);
    const int rows = fault == Fault::FullDisk ? 3000 : 3;
    switch (fault) {
    case Fault::FailingInsert: refuseAfterFirstInsert(*this, QString::fromLatin1(importer.insertTable)); break;
    case Fault::FailingRemoval:
        sql(QStringLiteral("CREATE TRIGGER orv_fault_removal BEFORE DELETE ON \"%1\" BEGIN SELECT RAISE(ABORT, 'removal "
                           "refused'); END")
                .arg(QLatin1String(importer.replaceTable)));
        break;
    case Fault::FullDisk:
        // Not one page more than the show has now: the file's rows fill it midway.
        sql(QStringLiteral("PRAGMA max_page_count = %1").arg(count("PRAGMA page_count")));
        break;
    }
    const Outcome out = importer.run(*this, rows);
    sql("PRAGMA max_page_count = 1073741823");
    EXPECT_EQ(out.stored, fault != Fault::FailingRemoval) << out.log.toStdString();
    EXPECT_EQ(show->TransactionDepth(), 0);
    const QString newRows = QLatin1String(importer.newRows);
    switch (fault) {
    case Fault::FailingInsert:
        // One line for each refused row; the first row and the file's other tables are saved.
        EXPECT_EQ(out.log.count(QLatin1String(importer.insertError) + QStringLiteral("insert refused")), rows - 1)
            << out.log.toStdString();
        EXPECT_EQ(count(newRows), 1);
        if (importer.oldRows) {
            EXPECT_EQ(count(QLatin1String(importer.oldRows)), 0);
        }
        break;
    case Fault::FailingRemoval:
        // The old rows stay, and none of the file's is saved beside them.
        EXPECT_TRUE(out.log.contains(QLatin1String(importer.removalError) + QStringLiteral("removal refused")))
            << out.log.toStdString();
        EXPECT_TRUE(out.log.contains(QStringLiteral("ERROR - File not imported, the rows it replaces could not be deleted.")))
            << out.log.toStdString();
        EXPECT_EQ(count(QLatin1String(importer.oldRows)), 2);
        EXPECT_EQ(count(newRows), 0);
        break;
    case Fault::FullDisk:
        EXPECT_TRUE(out.log.contains(QStringLiteral("database or disk is full"))) << out.log.left(2000).toStdString();
        EXPECT_LT(count(newRows), rows);
        break;
    }
}

// Every importer with every fault, but a removal for the threads that remove nothing.
std::vector<std::tuple<Importer, Fault>> cases()
{
    std::vector<std::tuple<Importer, Fault>> out;
    for (const Importer& importer : importers())
        for (Fault fault : {Fault::FailingInsert, Fault::FailingRemoval, Fault::FullDisk})
            if (fault != Fault::FailingRemoval || importer.replaceTable)
                out.emplace_back(importer, fault);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedWrites, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<std::tuple<Importer, Fault>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + faultName(std::get<1>(info.param));
                         });

} // namespace
