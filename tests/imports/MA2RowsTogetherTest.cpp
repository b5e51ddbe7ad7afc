#include "ShowFixture.h"

#include "ConsoleHoldingHost.h"
#include "imports/ConsoleDataOps.h"
#include "imports/CueRowsUnit.h"
#include "imports/ImportRunEnd.h"
#include "imports/ReplacedKinds.h"
#include "imports/ma2/dlogConsoleImportProgressMA2.h"
#include "presets/data/PresetLastImport.h"
#include "support/FullDisk.h"
#include "support/HeldRead.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <optional>
#include <ostream>
#include <vector>

// grandMA2 exports run through the import dialog while the show refuses some
// of their rows (a trigger on a table, another program's read begun mid-file,
// a full disk). Rows that point at other rows (a cue's data at its cue row, an
// effect's lines at the effect, a line's data at the line) never stand
// without them; a replace of which the show takes no such pair keeps the old
// rows; and a run that ends with rows of its files refused says so in one box
// at its end, the log of each file saying what the box says.
namespace {

const QString kRefused = QStringLiteral("refused");
const QString kLocked = QStringLiteral("database is locked");
const QString kNothingLine = QStringLiteral("ERROR - ") + ConsoleDataOps::NothingStoredText();

QByteArray ma2File(const QString& body)
{
    return (QStringLiteral("<?xml version=\"1.0\"?><MA><Info showfile=\"Show\"/>") + body + QStringLiteral("</MA>")).toUtf8();
}

// A sequence of cues, each with the dimmer data of its channels.
QString sequence(int index, const QString& name, const std::vector<std::pair<int, std::vector<int>>>& cues)
{
    QString body = QStringLiteral("<Sequ index=\"%1\" name=\"%2\">").arg(index).arg(name);
    for (const auto& [number, channels] : cues) {
        body += QStringLiteral("<Cue index=\"%1\"><Number number=\"%1\" sub_number=\"0\"/><CuePart index=\"0\"/><CueDatas>")
                    .arg(number);
        for (int channel : channels)
            body += QStringLiteral("<CueData value_multipart_index=\"0\"><Channel fixture_id=\"0\" channel_id=\"%1\" "
                                   "attribute_name=\"DIM\"/><Value>50</Value></CueData>")
                        .arg(channel);
        body += QStringLiteral("</CueDatas></Cue>");
    }
    return body + QStringLiteral("</Sequ>");
}

// Effects 2 and 3 (console indexes 1 and 2), each with one line and its data.
const QString kEffects = QStringLiteral(
    "<Effect index=\"1\" name=\"A\"><Effectline index=\"0\"><Fixtures><Fixture>12</Fixture></Fixtures></Effectline>"
    "<EFFECTDATA fixture=\"12\" line=\"0\"/></Effect>"
    "<Effect index=\"2\" name=\"B\"><Effectline index=\"0\"><Fixtures><Fixture>13</Fixture></Fixtures></Effectline>"
    "<EFFECTDATA fixture=\"13\" line=\"0\"/></Effect>");

class MA2RowsTogether : public ImportShowFileTest {
protected:
    ConsoleHoldingHost host;

    void SetUp() override
    {
        ImportShowFileTest::SetUp();
        ctx.buildPresetTypeLastImport
            = [](const std::shared_ptr<SQLiteDatabase>& db, const QString& type) { BuildPresetLastImport(db, type); };
        sql("UPDATE VersionInfo SET ConsoleDataFormat = 4, ConsoleDataControlType = 'tracking'");
    }
    // Runs the files through the dialog, every sequence question answered
    // "Yes to All"; answers the run's log.
    QString run(const QStringList& files)
    {
        ctx.log->TakeText();
        prompts.clear();
        prompts.answerDialog(Prompts::Button::Alternate);
        dlogConsoleImportProgressMA2 dialog(host, ctx);
        dialog.ProcessFileList(files);
        EXPECT_EQ(show->TransactionDepth(), 0);
        return ctx.log->Text();
    }
    QStringList boxes() const
    {
        QStringList out;
        for (const ScriptedPrompts::Shown& shown : prompts.shown())
            if (shown.kind == ScriptedPrompts::Shown::Kind::MsgBox)
                out << shown.text;
        return out;
    }
    QStringList cueRows()
    {
        return rows("SELECT 'L', SequenceID, CueNumber FROM CueList ORDER BY SequenceID, CueNumber")
               + rows("SELECT 'D', SequenceID, CueNumber, Channel FROM CueData ORDER BY SequenceID, CueNumber, Channel");
    }
    void refuseInserts(const QString& table, const QString& when = QString())
    {
        sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(table, when.isEmpty() ? QString() : QStringLiteral("WHEN ") + when));
    }
};

struct TriggerCase {
    const char* name;
    const char* table;
    const char* when;
    QStringList holds; // what the show holds after, one row per line of the tables compared
    QString box;
    QStringList logHas = {};
    QStringList logHasNot = {};
};

// The show holds the sequences (1) Main and (2) Other; two files bring both anew.
TEST_F(MA2RowsTogether, ACuesDataStandsOnlyWithItsCueRowAndAReplaceTheShowTakesNoneOfKeepsTheOldSequence)
{
    // The run's box names the file each sentence is of.
    const QString nothingOfEither = QStringLiteral("Nothing of these files is stored: main.xml and other.xml.\nrefused");
    // A removal is named only where it went in.
    const QString mainRemoved = QStringLiteral("Import Sequence conflict - Deleting sequence (CueList) (1) Main");
    const QString otherRemoved = QStringLiteral("Import Sequence conflict - Deleting sequence (CueList) (2) Other");
    const QStringList old{"L|(1) Main|9", "L|(2) Other|9", "D|(1) Main|9|99", "D|(2) Other|9|98"};
    const std::vector<TriggerCase> cases{
        {"every cue row refused",
         "CueList",
         "",
         old,
         nothingOfEither,
         {kNothingLine, "Cue List Save Object Error: refused"},
         {mainRemoved}},
        {"every cue row of one sequence refused",
         "CueList",
         "NEW.SequenceID = '(2) Other'",
         {"L|(1) Main|1", "L|(1) Main|2", "L|(2) Other|9", "D|(1) Main|1|1", "D|(1) Main|1|2", "D|(1) Main|2|3", "D|(1) Main|2|4",
          "D|(2) Other|9|98"},
         QStringLiteral("Nothing of other.xml is stored.\nrefused"),
         {kNothingLine, "Channel Cues Added : 4", mainRemoved},
         {otherRemoved}},
        {"one cue row refused",
         "CueList",
         "NEW.SequenceID = '(1) Main' AND NEW.CueNumber = '2'",
         {"L|(1) Main|1", "L|(2) Other|1", "D|(1) Main|1|1", "D|(1) Main|1|2", "D|(2) Other|1|5", "D|(2) Other|1|6"},
         // The cue's row, and its two data rows left out with it.
         QStringLiteral("Not all of main.xml is stored: the show refused 3 of its rows.\nrefused"),
         {"Cues Added : 1", "Channel Cues Added : 2", QStringLiteral("ERROR - ") + ImportRunEnd::NotAllStoredText(3, false)}},
        {"every cue data row refused",
         "CueData",
         "",
         old,
         nothingOfEither,
         {kNothingLine, QStringLiteral("ERROR - ") + CueRowsUnit::TakenBackText(true)},
         {mainRemoved, otherRemoved}},
        {"one cue data row refused",
         "CueData",
         "NEW.Channel = 3",
         {"L|(1) Main|1", "L|(1) Main|2", "L|(2) Other|1", "D|(1) Main|1|1", "D|(1) Main|1|2", "D|(1) Main|2|4",
          "D|(2) Other|1|5", "D|(2) Other|1|6"},
         QStringLiteral("Not all of main.xml is stored: the show refused 1 of its rows.\nrefused"),
         {"Channel Cues Added : 3"}},
        {"a cue data row of each file refused",
         "CueData",
         "NEW.Channel IN (1, 5)",
         {"L|(1) Main|1", "L|(1) Main|2", "L|(2) Other|1", "D|(1) Main|1|2", "D|(1) Main|2|3", "D|(1) Main|2|4",
          "D|(2) Other|1|6"},
         QStringLiteral("Not all of these files are stored: the show refused 2 of their rows, 1 of main.xml and 1 of "
                        "other.xml.\nrefused"),
         {"Channel Cues Added : 3", "Channel Cues Added : 1",
          QStringLiteral("ERROR - ") + ImportRunEnd::NotAllStoredText(1, false)}},
    };
    const QStringList files{writeFile("main.xml", ma2File(sequence(0, "Main", {{1, {1, 2}}, {2, {3, 4}}}))),
                            writeFile("other.xml", ma2File(sequence(1, "Other", {{1, {5, 6}}})))};
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM CueList");
        sql("DELETE FROM CueData");
        sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('old', '(1) Main', '9'), ('C2', '(2) Other', '9')");
        sql("INSERT INTO CueData (UUID, SequenceID, CueNumber, Channel) VALUES ('D1', '(1) Main', '9', 99), "
            "('D2', '(2) Other', '9', 98)");
        refuseInserts(QLatin1String(c.table), QLatin1String(c.when));
        const QString log = run(files);
        sql("DROP TRIGGER refuse");
        EXPECT_EQ(cueRows(), c.holds) << log.toStdString();
        EXPECT_EQ(boxes(), QStringList{c.box}) << log.toStdString();
        const QStringList lines = log.split('\n');
        for (const QString& line : c.logHas)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << log.toStdString();
        for (const QString& line : c.logHasNot)
            EXPECT_FALSE(lines.contains(line)) << line.toStdString() << "\n" << log.toStdString();
    }
}

// A cue element of a sequence: its number, its parts' names by index, and
// its dimmer data as (part, channel).
struct CueElement {
    int number;
    QStringList partNames;
    std::vector<std::pair<int, int>> data;
};

QString cueElements(const std::vector<CueElement>& cues)
{
    QString body = QStringLiteral("<Sequ index=\"0\" name=\"Main\">");
    int index = 0;
    for (const CueElement& cue : cues) {
        body += QStringLiteral("<Cue index=\"%1\"><Number number=\"%2\" sub_number=\"0\"/>").arg(++index).arg(cue.number);
        for (int part = 0; part < cue.partNames.size(); ++part)
            body += QStringLiteral("<CuePart index=\"%1\" name=\"%2\"/>").arg(part).arg(cue.partNames[part]);
        body += QStringLiteral("<CueDatas>");
        for (const auto& [part, channel] : cue.data)
            body += QStringLiteral("<CueData value_multipart_index=\"%1\"><Channel fixture_id=\"0\" channel_id=\"%2\" "
                                   "attribute_name=\"DIM\"/><Value>50</Value></CueData>")
                        .arg(part)
                        .arg(channel);
        body += QStringLiteral("</CueDatas></Cue>");
    }
    return body + QStringLiteral("</Sequ>");
}

// A cue's data goes in only with its own row: the row of its Part (cue 2 in
// parts 0 and 1, each with data of its own), and of its own entry where the
// file gives one cue number twice (cue 3, parts named b and c). A refused row
// takes out only its own data, and the box counts both. A file whose only cue
// with data is refused keeps the old sequence: its data left out is still
// data the file brought, so the cue row without data does not replace it.
TEST_F(MA2RowsTogether, ACuesDataGoesWithTheRowOfItsOwnPartAndItsOwnEntry)
{
    const QString parts = writeFile(
        "parts.xml",
        ma2File(cueElements(
            {{1, {"a"}, {{0, 1}}}, {2, {"p0", "p1"}, {{0, 1}, {1, 2}}}, {3, {"b"}, {{0, 5}}}, {3, {"c"}, {{0, 6}}}})));
    const QString onlyDataRefused = writeFile("only.xml", ma2File(cueElements({{1, {"a"}, {}}, {2, {"b"}, {{0, 3}}}})));
    const QStringList old{"L|9|0|old", "D|9|0|99"};
    const QStringList all{"L|1|0|a", "L|2|0|p0", "L|2|1|p1", "L|3|0|b", "L|3|0|c",
                          "D|1|0|1", "D|2|0|1",  "D|2|1|2",  "D|3|0|5", "D|3|0|6"};
    struct Case {
        const char* name;
        QString file;
        const char* when; // of the trigger on CueList; empty: none
        QStringList holds;
        QStringList boxes;
    };
    const auto without = [&all](const QStringList& out) {
        QStringList held = all;
        for (const QString& row : out)
            held.removeOne(row);
        return held;
    };
    const QString one = QStringLiteral("Not all of this file is stored: the show refused 2 of its rows.\nrefused");
    const std::vector<Case> cases{
        {"a plain import", parts, "", all, {}},
        {"a plain import again", parts, "", all, {}},
        {"a refused part", parts, "NEW.Part = '1'", without({"L|2|1|p1", "D|2|1|2"}), {one}},
        {"the first entry of a cue number twice refused", parts, "NEW.Name = 'b'", without({"L|3|0|b", "D|3|0|5"}), {one}},
        {"the second entry refused", parts, "NEW.Name = 'c'", without({"L|3|0|c", "D|3|0|6"}), {one}},
        {"the only cue with data refused",
         onlyDataRefused,
         "NEW.Name = 'b'",
         old,
         {ConsoleDataOps::NothingStoredMessage(kRefused)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (QLatin1String(c.name) != QLatin1String("a plain import again")) {
            sql("DELETE FROM CueList");
            sql("DELETE FROM CueData");
            sql("INSERT INTO CueList (UUID, SequenceID, CueNumber, Part, Name) VALUES ('old', '(1) Main', '9', '0', 'old')");
            sql("INSERT INTO CueData (UUID, SequenceID, CueNumber, Part, Channel) VALUES ('D1', '(1) Main', '9', '0', 99)");
        }
        if (*c.when)
            refuseInserts(QStringLiteral("CueList"), QLatin1String(c.when));
        const QString log = run({c.file});
        if (*c.when)
            sql("DROP TRIGGER refuse");
        EXPECT_EQ(rows("SELECT 'L', CueNumber, Part, Name FROM CueList ORDER BY CueNumber, Part, rowid")
                      + rows("SELECT 'D', CueNumber, Part, Channel FROM CueData ORDER BY CueNumber, Part, Channel"),
                  c.holds)
            << log.toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueData d WHERE NOT EXISTS (SELECT 1 FROM CueList l WHERE "
                        "l.SequenceID = d.SequenceID AND l.CueNumber = d.CueNumber AND l.Part = d.Part)"),
                  0);
        EXPECT_EQ(boxes(), c.boxes) << log.toStdString();
    }
}

TEST_F(MA2RowsTogether, AnEffectsLinesAndALinesDataStandOnlyWithTheRowTheyBelongTo)
{
    const QString nothing = ConsoleDataOps::NothingStoredMessage(kRefused);
    // The box counts the rows left out with the one refused.
    const auto refused = [](int64_t rows) { return ImportRunEnd{rows, {}, {}, kRefused}.Message(); };
    const QStringList old{"E|4", "L|4|1", "D|4|1"};
    const std::vector<TriggerCase> cases{
        {"every line refused", "MA2_EffectLine", "", old, nothing, {kNothingLine, "Effects Added : 0"}},
        {"every data row refused", "MA2_EffectData", "", old, nothing, {kNothingLine, "Effects Added : 0"}},
        {"one effect refused",
         "MA2_Effect",
         "NEW.Effect_Number = '2'",
         {"E|3", "L|3|1", "D|3|1"},
         refused(3),
         {"Effect : (ID: 3) B", "Effects Added : 1"}},
        {"one effect's line refused",
         "MA2_EffectLine",
         "NEW.Effect_Number = '2'",
         {"E|2", "E|3", "L|3|1", "D|3|1"},
         refused(2),
         {"Effects Added : 2"}},
        {"one line's data refused",
         "MA2_EffectData",
         "NEW.Effect_Number = '2'",
         {"E|2", "E|3", "L|2|1", "L|3|1", "D|3|1"},
         refused(1),
         {"Effects Added : 2"}},
    };
    const QStringList files{writeFile("effects.xml", ma2File(kEffects))};
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM MA2_Effect");
        sql("DELETE FROM MA2_EffectLine");
        sql("DELETE FROM MA2_EffectData");
        sql("INSERT INTO MA2_Effect (UUID, Effect_Number) VALUES ('old', '4')");
        sql("INSERT INTO MA2_EffectLine (UUID, Effect_Number, EffectLine_Number) VALUES ('L1', '4', 1)");
        sql("INSERT INTO MA2_EffectData (UUID, Effect_Number, EffectData_Line) VALUES ('D1', '4', 1)");
        refuseInserts(QLatin1String(c.table), QLatin1String(c.when));
        const QString log = run(files);
        sql("DROP TRIGGER refuse");
        EXPECT_EQ(rows("SELECT 'E', Effect_Number FROM MA2_Effect ORDER BY Effect_Number")
                      + rows("SELECT 'L', Effect_Number, EffectLine_Number FROM MA2_EffectLine ORDER BY Effect_Number")
                      + rows("SELECT 'D', Effect_Number, EffectData_Line FROM MA2_EffectData ORDER BY Effect_Number"),
                  c.holds)
            << log.toStdString();
        EXPECT_EQ(boxes(), QStringList{c.box}) << log.toStdString();
        const QStringList lines = log.split('\n');
        for (const QString& line : c.logHas)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << log.toStdString();
        // An effect the show does not hold is not named as added, nor old effects it keeps as removed.
        EXPECT_EQ(log.contains("Effect : (ID: 2) A"), c.holds.contains("E|2")) << log.toStdString();
        EXPECT_EQ(log.contains("Import Effects conflict - Deleting Effects."), c.holds != old) << log.toStdString();
    }
}

// Each kind of export, with three rows and old rows of its own in the show.
struct KindFile {
    const char* name;
    const char* kind; // as the box names it
    const char* fileName;
    const char* table;
    const char* oldRows;    // inserted before the run: one row, of UUID 'old'
    const char* newRows;    // counts the file's rows the show holds
    const char* nameColumn; // where the table keeps a row's name
    QString body;
    const char* countLine; // "%1": the count
};

void PrintTo(const KindFile& k, std::ostream* os) { *os << k.name; }

QString three(const char* element)
{
    QString out;
    for (int i = 0; i < 3; ++i)
        out += QString::fromLatin1(element).arg(i).arg(QStringLiteral("New %1").arg(i));
    return out;
}

const std::vector<KindFile>& kindFiles()
{
    static const std::vector<KindFile> all{
        {"Patch", "patch", "patch.xml", "Patch", "INSERT INTO Patch (UUID, Channel, Name) VALUES ('old', 91, 'old')",
         "SELECT COUNT(*) FROM Patch WHERE Name LIKE 'New%'", "Name",
         QStringLiteral("<Layers><Layer index=\"1\" name=\"L\">")
             + three("<Fixture index=\"%1\" name=\"%2\" fixture_id=\"%1\"><SubFixture index=\"0\"><Patch><Address>1"
                     "</Address></Patch></SubFixture></Fixture>")
             + QStringLiteral("</Layer></Layers>"),
         "Added : %1 Devices."},
        {"Groups", "groups", "groups.xml", "Groups", "INSERT INTO Groups (UUID, GroupID, GroupName) VALUES ('old', '91', 'old')",
         "SELECT COUNT(*) FROM Groups WHERE GroupName LIKE 'New%'", "GroupName", three("<Group index=\"%1\" name=\"%2\"/>"),
         "Groups Added : %1"},
        {"Presets", "presets", "orv_presets_dimmer_1.xml", "PresetData",
         "INSERT INTO PresetData (UUID, PresetType, PresetID, PresetName) VALUES ('old', '1.Dimmer', '91', 'old')",
         "SELECT COUNT(*) FROM PresetData WHERE PresetName LIKE 'New%'", "PresetName",
         three("<Preset index=\"%1\" name=\"%2\" preset_mode=\"Universal\"><Values><Attributes><PresetValue Value=\"100\">"
               "<Attribute name=\"DIM\"/></PresetValue></Attributes></Values></Preset>"),
         "Presets Added : %1"},
        {"FixtureTypes", "fixture types", "fixture_type_1.xml", "FixtureTypes",
         "INSERT INTO FixtureTypes (UUID, FixtureTypeIndex, FixtureTypeName) VALUES ('old', 1, 'old')",
         "SELECT COUNT(*) FROM FixtureTypes WHERE FixtureTypeName LIKE 'New%'", "FixtureTypeName",
         three("<FixtureType index=\"%1\" name=\"%2\"/>"), "Fixture Types Added : %1"},
        {"Forms", "forms", "forms.xml", "MA2_Form",
         "INSERT INTO MA2_Form (UUID, Form_Number, Form_Name) VALUES ('old', '91', 'old')",
         "SELECT COUNT(*) FROM MA2_Form WHERE Form_Name LIKE 'New%'", "Form_Name", three("<Form index=\"%1\" name=\"%2\"/>"),
         "Forms Added : %1"},
        {"Timecode", "timecode lists", "timecode.xml", "TimecodeList",
         "INSERT INTO TimecodeList (UUID, TCNumber, TCName) VALUES ('old', 91, 'old')",
         "SELECT COUNT(*) FROM TimecodeList WHERE TCName LIKE 'New%'", "TCName", three("<Timecode index=\"%1\" name=\"%2\"/>"),
         "Timecode Lists Added : %1"},
        {"Effects", "effects", "effects.xml", "MA2_Effect",
         "INSERT INTO MA2_Effect (UUID, Effect_Number, Effect_Name) VALUES ('old', '91', 'old')",
         "SELECT COUNT(*) FROM MA2_Effect WHERE Effect_Name LIKE 'New%'", "Effect_Name",
         three("<Effect index=\"%1\" name=\"%2\"/>"), "Effects Added : %1"},
        {"Sequence", "cue lists and cue data", "seq.xml", "CueList",
         "INSERT INTO CueList (UUID, SequenceID, CueNumber, Name) VALUES ('old', '(1) Main', '91', 'old')",
         "SELECT COUNT(*) FROM CueList WHERE Name LIKE 'New%'", "Name",
         QStringLiteral("<Sequ index=\"0\" name=\"Main\">")
             + three("<Cue index=\"%1\"><Number number=\"%1\" sub_number=\"0\"/><CuePart index=\"0\" name=\"%2\"/></Cue>")
             + QStringLiteral("</Sequ>"),
         "Cues Added : %1"},
    };
    return all;
}

class MA2RunEnd : public MA2RowsTogether, public ::testing::WithParamInterface<KindFile> {
protected:
    // Another file of the run, stored whole before the kind's.
    QString otherFile(const KindFile& k)
    {
        return QLatin1String(k.name) == QLatin1String("Groups")
                   ? writeFile("forms.xml", ma2File(QStringLiteral("<Form index=\"0\" name=\"Sin\"/>")))
                   : writeFile("groups.xml", ma2File(QStringLiteral("<Group index=\"0\" name=\"G\"/>")));
    }
    QString countLine(const KindFile& k, int64_t n) { return QString::fromLatin1(k.countLine).arg(n); }
};

// One row of the file refused (its second): the others go in, and the run's one box says that not all of the
// file is stored, as the file's last log line does.
TEST_P(MA2RunEnd, ARowTheShowRefusesEndsTheRunWithOneBox)
{
    const KindFile& k = GetParam();
    sql(QLatin1String(k.oldRows));
    refuseInserts(QLatin1String(k.table), QStringLiteral("NEW.%1 = 'New 1'").arg(QLatin1String(k.nameColumn)));
    const QString log = run({writeFile(QLatin1String(k.fileName), ma2File(k.body))});
    EXPECT_EQ(count(QLatin1String(k.newRows)), 2) << log.toStdString();
    EXPECT_EQ(boxes(), (QStringList{ImportRunEnd{1, {}, {}, kRefused}.Message()})) << log.toStdString();
    const QStringList lines = log.split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(countLine(k, 2))) << log.toStdString();
    EXPECT_EQ(lines.value(lines.size() - 1), QStringLiteral("ERROR - ") + ImportRunEnd::NotAllStoredText(1, false))
        << log.toStdString();
}

// Another program's read begun at the file's second row and held past the
// run's end: the patch, saved row by row, keeps its first device and tells
// the other two; a kind saved in one commit keeps its old rows. One box at
// the end says both, with the show's reason, and so does each file's log.
TEST_P(MA2RunEnd, AReadHeldFromMidFileEndsTheRunWithOneBox)
{
    const KindFile& k = GetParam();
    sql(QLatin1String(k.oldRows));
    const QString other = otherFile(k);
    const QString file = writeFile(QLatin1String(k.fileName), ma2File(k.body));
    const bool rowByRow = QLatin1String(k.name) == QLatin1String("Patch");
    QString log;
    {
        HeldRead reader(*show, HeldRead::Later{});
        struct Watch {
            HeldRead& reader;
            QByteArray table;
            int inserts = 0;
        } watch{reader, QByteArray(k.table)};
        {
            auto lock = show->LockConnection();
            sqlite3_update_hook(
                show->Handle(),
                [](void* self, int op, const char*, const char* table, sqlite3_int64) {
                    auto* w = static_cast<Watch*>(self);
                    if (op == SQLITE_INSERT && w->table == table && ++w->inserts == 2)
                        w->reader.Begin();
                },
                &watch);
        }
        log = run({other, file});
        auto lock = show->LockConnection();
        sqlite3_update_hook(show->Handle(), nullptr, nullptr);
        EXPECT_TRUE(reader.Holding());
    }
    const int64_t held = count(QLatin1String(k.newRows));
    EXPECT_EQ(held, rowByRow ? 1 : 0) << log.toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UUID = 'old'").arg(QLatin1String(k.table))), rowByRow ? 0 : 1)
        << log.toStdString();
    // The box of the two files names the file it tells of.
    const QString told = rowByRow ? QStringLiteral("Not all of %1 is stored: the show refused 2 of its rows.").arg(k.fileName)
                                  : QStringLiteral("Nothing of %1 is stored.").arg(k.fileName);
    EXPECT_EQ(boxes(), QStringList{told + QStringLiteral("\n") + kLocked}) << log.toStdString();
    const QStringList lines = log.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.value(lines.size() - 1),
              rowByRow ? QStringLiteral("ERROR - ") + ImportRunEnd::NotAllStoredText(2, false) : kNothingLine)
        << log.toStdString();
    if (rowByRow) {
        EXPECT_EQ(lines.filter("Patch Save Object Error: database is locked").size(), 2) << log.toStdString();
    }
    EXPECT_FALSE(lines.contains(countLine(k, 3))) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kind, MA2RunEnd, ::testing::ValuesIn(kindFiles()),
                         [](const ::testing::TestParamInfo<KindFile>& info) { return std::string(info.param.name); });

// A disk that fills while a replacing file is written, at three levels of
// free space: the show holds either the old rows or the file's, never both
// and never half removed, the count line counts only rows the show holds,
// and a file not stored whole ends its run with one box.
TEST_F(MA2RowsTogether, AFullDiskNeitherDoublesNorHalfRemovesAndCountsOnlyWhatTheShowHolds)
{
    const QString filler(300, QLatin1Char('x'));
    struct Big {
        const char* name;
        const char* table;
        QString body;
        const char* oldRows;
        const char* newRows;
        QRegularExpression countLine;
        int fileRows;
    };
    QString groups, effects, patch = QStringLiteral("<Layers><Layer index=\"1\" name=\"L\">");
    for (int i = 0; i < 2000; ++i) {
        groups += QStringLiteral("<Group index=\"%1\" name=\"New %2\"/>").arg(i).arg(filler);
        patch += QStringLiteral("<Fixture index=\"%1\" name=\"New %2\" fixture_id=\"%1\"/>").arg(i).arg(filler);
        effects += QStringLiteral("<Effect index=\"%1\" name=\"New\"><Effectline index=\"0\" attribute=\"%2\"/>"
                                  "<EFFECTDATA fixture=\"1\" line=\"0\" phase=\"%2\"/></Effect>")
                       .arg(i)
                       .arg(filler);
    }
    std::vector<std::pair<int, std::vector<int>>> sequenceCues;
    for (int cue = 1; cue <= 100; ++cue) {
        std::vector<int> channels;
        for (int channel = 1; channel <= 20; ++channel)
            channels.push_back(channel);
        sequenceCues.emplace_back(cue, channels);
    }
    patch += QStringLiteral("</Layer></Layers>");
    const std::vector<Big> bigs{
        // Saved device by device: the disk fills between two of them.
        {"patch", "Patch", patch, "INSERT INTO Patch (UUID, Channel, Name) VALUES ('old', 91, 'old')",
         "SELECT COUNT(*) FROM Patch WHERE Name LIKE 'New%'", QRegularExpression("^Added : (\\d+) Devices.$"), 2000},
        {"groups", "Groups", groups, "INSERT INTO Groups (UUID, GroupID, GroupName) VALUES ('old', '91', 'old')",
         "SELECT COUNT(*) FROM Groups WHERE GroupName LIKE 'New%'", QRegularExpression("^Groups Added : (\\d+)$"), 2000},
        {"effects", "MA2_Effect", effects,
         "INSERT INTO MA2_Effect (UUID, Effect_Number, Effect_Name) VALUES ('old', '91', 'old')",
         "SELECT COUNT(*) FROM MA2_Effect WHERE Effect_Name = 'New'", QRegularExpression("^Effects Added : (\\d+)$"), 2000},
        {"sequence", "CueData", sequence(0, "Main", sequenceCues),
         "INSERT INTO CueData (UUID, SequenceID, CueNumber, Channel) VALUES ('old', '(1) Main', '91', 99)",
         "SELECT COUNT(*) FROM CueData WHERE SequenceID = '(1) Main' AND CueNumber <> '91'",
         QRegularExpression("^Channel Cues Added : (\\d+)$"), 2000},
    };
    for (const Big& big : bigs) {
        const QString file = writeFile(QLatin1String(big.name) + QStringLiteral(".xml"), ma2File(big.body));
        for (const int64_t freeBytes : {int64_t(0), int64_t(200 * 1024), int64_t(1024 * 1024)}) {
            SCOPED_TRACE(std::string(big.name) + " " + std::to_string(freeBytes));
            NewShow();
            sql("UPDATE VersionInfo SET ConsoleDataFormat = 4, ConsoleDataControlType = 'tracking'");
            sql(QLatin1String(big.oldRows));
            if (QLatin1String(big.name) == QLatin1String("sequence"))
                sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('old', '(1) Main', '91')");
            QString log;
            {
                FullDisk disk(freeBytes);
                log = run({file});
            }
            const int64_t held = count(QLatin1String(big.newRows));
            const int64_t old = count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UUID = 'old'").arg(QLatin1String(big.table)));
            EXPECT_TRUE((held == 0 && old == 1) || (held > 0 && old == 0)) << held << " new, " << old << " old";
            int64_t counted = 0; // a file kept out counts nothing
            for (const QString& line : log.split('\n'))
                if (const auto m = big.countLine.match(line); m.hasMatch())
                    counted = m.captured(1).toLongLong();
            EXPECT_EQ(counted, held) << log.toStdString();
            if (held < big.fileRows) {
                EXPECT_EQ(boxes().size(), 1) << log.toStdString();
                EXPECT_TRUE(log.contains("database or disk is full")) << log.toStdString();
            }
            // No cue data or effect line without the row it belongs to.
            EXPECT_EQ(count("SELECT COUNT(*) FROM CueData d WHERE NOT EXISTS (SELECT 1 FROM CueList l WHERE "
                            "l.SequenceID = d.SequenceID AND l.CueNumber = d.CueNumber)"),
                      0);
            EXPECT_EQ(count("SELECT COUNT(*) FROM MA2_EffectLine l WHERE NOT EXISTS (SELECT 1 FROM MA2_Effect e WHERE "
                            "e.Effect_Number = l.Effect_Number)"),
                      0);
        }
    }
}

} // namespace

namespace {

ImportRunEnd fileEnd(const char* file, int64_t refused, QStringList kept = {}, bool nothingStored = false)
{
    ImportRunEnd end{refused, std::move(kept), {}, kRefused};
    end.file = QLatin1String(file);
    end.nothingStored = nothingStored;
    return end;
}

// The run's box as the grandMA dialogs build it, file by file: one named file
// keeps the words of one file; of several, each sentence names its file, or
// "these files" with each file's count.
TEST(GrandMARunBox, ABoxOfSeveralFilesNamesTheFileOfEachSentence)
{
    ImportRunEnd one;
    one.Add(fileEnd("seq.xml", 3, {"cue lists and cue data"}));
    EXPECT_EQ(one.Lines(), ImportRunEnd({3, {"cue lists and cue data"}, {}, kRefused}).Lines());

    ImportRunEnd run;
    run.Add(fileEnd("patch.xml", 0));
    run.Add(fileEnd("main.xml", 3));
    run.Add(fileEnd("groups.xml", 1, {"groups"}));
    run.Add(fileEnd("other.xml", 4, {"cue lists and cue data"}, true));
    run.Add(ImportRunEnd{0, {}, {"presets"}, kRefused});
    EXPECT_EQ(run.Lines(),
              (QStringList{"Not all of these files are stored: the show refused 4 of their rows, 3 of main.xml and 1 of "
                           "groups.xml.",
                           "Nothing of other.xml is stored.",
                           "Not imported from groups.xml, the show took none of its rows of these kinds and keeps the old "
                           "ones: groups.",
                           ReplacedKinds::UnremovedKindsText({"presets"})}));
    // A file named "%1" is named as it is.
    ImportRunEnd odd;
    odd.Add(fileEnd("a%2.xml", 1));
    odd.Add(fileEnd("b.xml", 0, {}, true));
    EXPECT_EQ(odd.Lines(),
              (QStringList{"Not all of a%2.xml is stored: the show refused 1 of its rows.", "Nothing of b.xml is stored."}));
}

} // namespace
