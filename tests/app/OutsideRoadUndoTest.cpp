// A cue list text import on the undo history, then a road outside it that
// replaces, merges or deletes that cue list (a console import through its
// menu, Manage ▸ Console Data): no Undo or Redo the Edit menu then offers
// puts a cue back beside the road's, brings back one it removed or leaves a
// cue without the data the road gave, and a step whose rows the road did not
// touch is still offered.

#include "ConsoleImportMenuFixture.h"

#include "commands/CmdAddFixtures.h"
#include "commands/CmdGrpModifyFixturesTable.h"
#include "commands/CommandHistory.h"
#include "common/strings/modMenuLanguageStrings.h"
#include "imports/CCueListImportOptions.h"
#include "imports/eos/dlogEOSImportOptions.h"
#include "imports/hog/dlogHog2UserNumbers.h"
#include "imports/ma2/dlogMA2ChooseFiles.h"
#include "imports/ma3/dlogMA3ChooseFiles.h"
#include "imports/vx76/dlogVx76ImportFile.h"
#include "imports/vx76/stream/dlogVx76ImportOptions.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/dlogManageConsoleData.h"
#include "platform/widgets/FwListBox.h"
#include "records/rig/CFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <ostream>

namespace {

QByteArray eosList(const QByteArray& targets, const QByteArray& levels)
{
    return "START_CHANNELS\nCHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\n1,Spot,1/1,Left\nEND_CHANNELS\n"
           "START_FIXTURES\nFIXTURE_TYPE_NAME,PARAMETER_TYPE_TEXT_SHORT\nSpot,Intens\nEND_FIXTURES\n"
           "START_TARGETS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,LABEL,TIME_DATA\n"
           + targets
           + "END_TARGETS\nSTART_LEVELS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,TARGET_PART_NUMBER,CHANNEL,"
             "PARAMETER_TYPE_AS_TEXT,LEVEL\n"
           + levels + "END_LEVELS\n";
}

const QByteArray kEosShow = eosList("1,1,1,Open,3\n1,1,2,Close,5\n", "1,1,1,1,1,Intens,75\n1,1,2,1,1,Intens,10\n");
const QByteArray kEosAgain
    = eosList("1,1,1,Up,3\n1,1,2,Down,5\n1,1,3,Out,2\n", "1,1,1,1,1,Intens,80\n1,1,2,1,1,Intens,20\n1,1,3,1,1,Intens,0\n");
const QByteArray kEosMerged
    = eosList("1,1,1,Up,3\n1,1,2,Down,5\n1,1,9,Late,2\n", "1,1,1,1,1,Intens,80\n1,1,2,1,1,Intens,20\n1,1,9,1,1,Intens,5\n");
const QByteArray kHog2 = ",,,1,2,3\n,,,a,b,c\n,,,0,0,0\nWash A\n,4,Intensity,100,50,0\n";
const QByteArray kVx76 = R"(<?xml version="1.0"?>
<vx76 control_type="Tracking"><patch><devices><device channel="7" name="Spot"/></devices></patch>
<stacks><stack num="1" label1="Main"><cue num="1"><cue_data><fixture chan="7"><int val="50"/></fixture></cue_data></cue>
<cue num="2"><cue_data><fixture chan="7"><int val="0"/></fixture></cue_data></cue></stack></stacks></vx76>)";

const QByteArray kHog4 = R"(<?xml version="1.0"?>
<Hog><Show name="Demo"><Cuelist number="2" name="Chase"><Cue number="1" name="Go"/><Cue number="2"/></Cuelist>
<Schedule><Fixture product="Spot 700" number="101"><Patch universe="1" address="5"/></Fixture></Schedule></Show></Hog>)";
const QByteArray kMA3 = "<?xml version=\"1.0\"?><GMA3 DataVersion=\"1.9\"><Sequence Name=\"Main\"><Cue No=\"1\" "
                        "Name=\"Open\"><Part/></Cue><Cue No=\"2\" Name=\"Close\"><Part/></Cue></Sequence></GMA3>";

// The roads through their menus, a cue list text import between them, and
// what the show holds.
class Roads : public ConsoleImportMenu {
public:
    void eos(const QByteArray& file, Prompts::Button replaceOrMerge)
    {
        prompts.answerFile(writeFile(QStringLiteral("show.csv"), file));
        answerReplaceOrMerge(replaceOrMerge);
        ShownSteps steps;
        steps.On<dlogEOSImportOptions>([](dlogEOSImportOptions* d) {
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("pushOK")), Qt::LeftButton);
        });
        ASSERT_TRUE(importEntry(QStringLiteral("EOS CSV...")));
        EXPECT_TRUE(steps.AllTaken());
    }
    void hog2(bool replacing) { hog2File(kHog2, replacing, true); }
    // `done`: Done in the user numbers the file asks for, else Cancel.
    void hog2File(const QByteArray& file, bool replacing, bool done)
    {
        prompts.answerFile(writeFile(QStringLiteral("Main.txt"), file));
        if (replacing)
            prompts.answerDialog(Prompts::Button::Action);
        ShownSteps steps;
        steps.On<dlogHog2UserNumbers>(
            [done](dlogHog2UserNumbers* d) { QTest::mouseClick(done ? d->pushDone : d->pushCancel, Qt::LeftButton); });
        ASSERT_TRUE(importEntry(QStringLiteral("Whole Hog 2...")));
        EXPECT_TRUE(steps.AllTaken());
    }
    void vx76Streaming()
    {
        prompts.answerFile(writeFile(QStringLiteral("vx76.xml"), kVx76));
        answerReplaceOrMerge(Prompts::Button::Action);
        ShownSteps steps;
        steps.On<dlogVx76ImportOptions>([](dlogVx76ImportOptions* d) {
            for (int64_t row = 0; row < d->listStacks->ListCount(); ++row)
                d->listStacks->CellCheck(row, 0, true);
            QTest::mouseClick(d->pushOK, Qt::LeftButton);
        });
        ASSERT_TRUE(importEntry(QStringLiteral("Vx76 XML...")));
        EXPECT_TRUE(steps.AllTaken());
    }
    void vx76Document()
    {
        prompts.answerFile(writeFile(QStringLiteral("vx76.xml"), kVx76));
        answerReplaceOrMerge(Prompts::Button::Action);
        ShownSteps steps;
        steps.On<dlogVx76ImportFile>([](dlogVx76ImportFile* d) {
            for (QCheckBox* box : d->findChildren<QCheckBox*>())
                box->setChecked(true);
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("pushOK")), Qt::LeftButton);
        });
        ASSERT_TRUE(importEntry(QStringLiteral("Vx76 XML..."), Qt::AltModifier));
        EXPECT_TRUE(steps.AllTaken());
    }
    void hog4()
    {
        prompts.answerFile(writeFile(QStringLiteral("hog4.xml"), kHog4));
        answerReplaceOrMerge(Prompts::Button::Action);
        ASSERT_TRUE(importEntry(QStringLiteral("Hog 4 XML…")));
    }
    // The sequence is asked about once the show holds it.
    void grandMA3(bool second)
    {
        writeFile(QStringLiteral("gma3/orv_sequence_1_Main.xml"), kMA3);
        grandMAFolder<dlogMA3ChooseFiles>(QStringLiteral("gma3"), QStringLiteral("grandMA3..."), second);
    }
    // Manage ▸ Console Data, the rows of that name (a sequence's cue list and
    // cue data, "All Patch") ticked for deletion.
    void deleteConsoleData(const QString& name)
    {
        prompts.answerDialog(Prompts::Button::Action);
        prompts.answerDialog(Prompts::Button::Action);
        ShownSteps steps;
        steps.On<dlogManageConsoleData>([name](dlogManageConsoleData* d) {
            FwListBox* list = d->listData();
            for (int64_t row = 0; row < list->ListCount(); ++row)
                if (list->Cell(row, dlogManageConsoleData::ColName) == name)
                    list->CellCheck(row, dlogManageConsoleData::ColDelete, true);
            QTest::mouseClick(d->pushOK(), Qt::LeftButton);
        });
        ASSERT_TRUE(MenuRoads::Choose(window, {QStringLiteral("Manage"), modMenuLanguageStrings::kManageMenuConsoleData()}));
        EXPECT_TRUE(steps.AllTaken());
    }
    // `replacing`: the show holds the file's sequence, and the user replaces it.
    void grandMA2(const QString& name, const QByteArray& file, bool replacing = false)
    {
        writeFile(QStringLiteral("gma2/") + name, "<?xml version=\"1.0\"?><MA><Info showfile=\"Tour\"/>" + file + "</MA>");
        grandMAFolder<dlogMA2ChooseFiles>(QStringLiteral("gma2"), QStringLiteral("grandMA2..."), replacing);
    }
    // A grandMA import of every file of the folder, each added in its file-choice dialog.
    template <class ChooseFiles>
    void grandMAFolder(const QString& folder, const QString& entry, bool replacing)
    {
        prompts.answerFile(home.filePath(QStringLiteral("files/") + folder));
        if (replacing)
            prompts.answerDialog(Prompts::Button::Action);
        ShownSteps steps;
        steps.On<ChooseFiles>([](ChooseFiles* d) {
            for (const char* button : {"bevlChooseFolder", "bevlAddAll", "pushOK"})
                QTest::mouseClick(d->template findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
        });
        ASSERT_TRUE(importEntry(entry));
        EXPECT_TRUE(steps.AllTaken());
    }

protected:
    void SetUp() override
    {
        ConsoleImportMenu::SetUp();
        sql(QStringLiteral("INSERT INTO Hog2UserNums (Channel, TypeChanNum, FixtureType) VALUES (20, 4, 'Wash A')"));
    }
    // A show without console data asks nothing before the first import.
    void answerReplaceOrMerge(Prompts::Button answer)
    {
        if (window->GetConsoleDataFormat() != 0)
            prompts.answerDialog(answer);
    }
    // The text import of the cue list's first cue renamed and a cue 9 added.
    void textImport()
    {
        const QStringList first = rows(QStringLiteral("SELECT SequenceID, CueNumber FROM CueList ORDER BY rowid LIMIT 1"));
        ASSERT_EQ(first.size(), 1) << "the road brought no cue";
        const QStringList key = first.first().split(QLatin1Char('|'));
        sequence = key.value(0);
        CCueListImportOptions options;
        options.DelimiterCharacter = ",";
        options.CueIncrement = 1;
        options.FieldsArray = {QString(), QStringLiteral("SequenceID"), QStringLiteral("CueNumber"), QStringLiteral("Name")};
        const QString file
            = writeFile(QStringLiteral("cues.txt"), (sequence + QLatin1Char(',') + key.value(1) + QStringLiteral(",Renamed\n")
                                                     + sequence + QStringLiteral(",9,Added\n"))
                                                        .toUtf8());
        MainWindowDialogs::Open(QStringLiteral("dlogImportThreaded"), *window, {file, QVariant::fromValue(options)});
        ASSERT_EQ(CommandHistory::UndoMenuText(), "Undo Cue List Text Import");
        ASSERT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM CueList WHERE Name IN ('Renamed', 'Added')")), QStringList{"2"});
    }
    // What the cue lists and their data hold, by key and content.
    QStringList cues()
    {
        return rows(QStringLiteral("SELECT 'cue', SequenceID, CueNumber, Part, Name, UUID FROM CueList UNION ALL "
                                   "SELECT 'data', SequenceID, CueNumber, Part, Channel, ParameterValue1 FROM CueData "
                                   "ORDER BY 1, 2, 3, 4, 5, 6"));
    }
    // A cue key the show holds twice.
    QStringList doubled()
    {
        return rows(QStringLiteral("SELECT SequenceID, CueNumber, Part FROM CueList GROUP BY SequenceID, CueNumber, Part "
                                   "HAVING COUNT(*) > 1"));
    }

public:
    // Every row of these tables, every column but the row id as SQLite quotes
    // it (NULL apart from '' and 0).
    std::string showRows(const QStringList& tables)
    {
        QStringList out;
        for (const QString& table : tables) {
            QStringList columns;
            for (const QString& column : rows(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)))
                if (column.compare(QStringLiteral("rowID"), Qt::CaseInsensitive) != 0)
                    columns << QStringLiteral("quote(\"%1\")").arg(column);
            out << table
                << rows(QStringLiteral("SELECT %1 AS line FROM \"%2\" ORDER BY line")
                            .arg(columns.join(QStringLiteral(" || '|' || ")), table));
        }
        return out.join(QLatin1Char('\n')).toStdString();
    }
    // A step whose rows no road touches: a fixture added before the cues changed.
    void addFixture()
    {
        auto fixture = std::make_shared<CFixture>(window->ShowDB(), QStringLiteral("Fixtures"));
        fixture->Channel = 301;
        auto add = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Add Fixtures"), true);
        add->AppendCommand(std::make_shared<CmdAddFixtures>(fixture));
        ASSERT_TRUE(CommandHistory::ExecuteCommand(add));
    }
    QString importLog() const { return window->ImportLogText(); }
    // Triggers of another program's that refuse every new row of these tables, until dropped.
    void refuseInserts(const QStringList& tables, bool refusing = true)
    {
        for (const QString& table : tables)
            sql(refusing ? QStringLiteral("CREATE TRIGGER \"refuse%1\" BEFORE INSERT ON \"%1\" BEGIN SELECT RAISE(ABORT, "
                                          "'refused'); END")
                               .arg(table)
                         : QStringLiteral("DROP TRIGGER \"refuse%1\"").arg(table));
    }

    QString sequence;
};

// A road, the same first and second time: the second replaces (or merges
// with, or deletes) the cue list the first brought and the text import changed.
struct Road {
    const char* name;
    std::function<void(Roads&, bool second)> run;
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

class OutsideRoadUndo : public Roads, public ::testing::WithParamInterface<Road> {};

TEST_P(OutsideRoadUndo, NoUndoOrRedoPutsTheTextImportsCuesBesideOrBackAfterTheRoad)
{
    GetParam().run(*this, false);
    addFixture();
    textImport();

    GetParam().run(*this, true);
    const QStringList afterRoad = cues();
    ASSERT_TRUE(doubled().isEmpty()) << table(QStringLiteral("SELECT SequenceID, CueNumber, Name FROM CueList"));

    // What the Edit menu offers is only the fixture, and it still runs both
    // ways; whatever it offers, the cues stay as the road left them.
    for (const bool undo : {true, false, true}) {
        const QString offered = undo ? CommandHistory::UndoMenuText() : CommandHistory::RedoMenuText();
        EXPECT_EQ(offered, undo ? "Undo Add Fixtures" : "Redo Add Fixtures");
        EXPECT_TRUE(MenuRoads::Choose(window, {QStringLiteral("&Edit"), offered})) << offered.toStdString();
        EXPECT_EQ(cues(), afterRoad) << offered.toStdString();
        EXPECT_TRUE(doubled().isEmpty()) << offered.toStdString() << "\n"
                                         << table(QStringLiteral("SELECT SequenceID, CueNumber, Name FROM CueList"));
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM Fixtures WHERE Channel = 301")), QStringList{"0"});
    EXPECT_FALSE(CommandHistory::CanUndo());
}

const Road kRoads[] = {
    {"EosReplace", [](Roads& t, bool second) { t.eos(second ? kEosAgain : kEosShow, Prompts::Button::Action); }},
    {"EosMerge",
     [](Roads& t, bool second) {
         t.eos(second ? kEosMerged : kEosShow, second ? Prompts::Button::Alternate : Prompts::Button::Action);
     }},
    {"Hog2SequenceReplaced", [](Roads& t, bool second) { t.hog2(second); }},
    {"Vx76StreamingReplace", [](Roads& t, bool) { t.vx76Streaming(); }},
    {"Vx76DocumentReplace", [](Roads& t, bool) { t.vx76Document(); }},
    {"Hog4Replace", [](Roads& t, bool) { t.hog4(); }},
    {"GrandMA3SequenceReplaced", [](Roads& t, bool second) { t.grandMA3(second); }},
    {"ConsoleDataDeleted",
     [](Roads& t, bool second) {
         if (second)
             t.deleteConsoleData(t.sequence);
         else
             t.eos(kEosShow, Prompts::Button::Action);
     }},
};

INSTANTIATE_TEST_SUITE_P(Roads, OutsideRoadUndo, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

} // namespace

namespace {

const QByteArray kEosPatchOnly = "START_CHANNELS\nCHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\n2,Wash,1/20,Right\nEND_CHANNELS\n";
// User numbers of a fixture type the show holds none of.
const QByteArray kHog2NewType = ",,,1,2,3\n,,,a,b,c\n,,,0,0,0\nSpot B\n,1,Intensity,100,50,0\n";
const QByteArray kMA2Sequence = "<Sequ index=\"0\" name=\"Main\"><Cue index=\"1\"><Number number=\"1\" sub_number=\"0\"/>"
                                "<CuePart index=\"0\"/></Cue><Cue index=\"2\"><Number number=\"2\" sub_number=\"0\"/>"
                                "<CuePart index=\"0\"/></Cue></Sequ>";
// A preset without a value: the file adds none.
const QByteArray kMA2EmptyPreset = "<Preset index=\"0\" preset_mode=\"Universal\"/>";

const QStringList kCueTables{QStringLiteral("CueList"), QStringLiteral("CueData")};
const QStringList kOtherTables{QStringLiteral("Patch"), QStringLiteral("Hog2UserNums"), QStringLiteral("PresetData")};

// A road that leaves nothing changed in the tables the text import wrote: the
// show refused the file whole, the file brought nothing new, the user
// cancelled it, or it changed only other tables.
struct KeptRoad {
    const char* name;
    std::function<void(Roads&)> first;
    std::function<void(Roads&)> road;
};

void PrintTo(const KeptRoad& road, std::ostream* os) { *os << road.name; }

class StepKeptByRoad : public Roads, public ::testing::WithParamInterface<KeptRoad> {};

TEST_P(StepKeptByRoad, TheTextImportStaysOfferedWhereItWasAndUndoesAndRedoesExactly)
{
    GetParam().first(*this);
    addFixture();
    const std::string beforeText = showRows(kCueTables);
    textImport();
    const std::string afterText = showRows(kCueTables);

    GetParam().road(*this);
    EXPECT_EQ(showRows(kCueTables), afterText);
    const std::string others = showRows(kOtherTables);
    for (const bool undo : {true, false, true}) {
        const QString offered = undo ? CommandHistory::UndoMenuText() : CommandHistory::RedoMenuText();
        ASSERT_EQ(offered, undo ? "Undo Cue List Text Import" : "Redo Cue List Text Import");
        EXPECT_TRUE(MenuRoads::Choose(window, {QStringLiteral("&Edit"), offered})) << offered.toStdString();
        EXPECT_EQ(showRows(kCueTables), undo ? beforeText : afterText) << offered.toStdString();
        EXPECT_EQ(showRows(kOtherTables), others) << offered.toStdString();
    }
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Fixtures");
}

const KeptRoad kKeptRoads[] = {
    {"EosReplaceRefusedWhole", [](Roads& t) { t.eos(kEosShow, Prompts::Button::Action); },
     [](Roads& t) {
         const QStringList tables{QStringLiteral("CueList"), QStringLiteral("CueData"), QStringLiteral("Patch")};
         t.refuseInserts(tables);
         t.eos(kEosAgain, Prompts::Button::Action);
         t.refuseInserts(tables, false);
     }},
    {"Hog2ReplaceRefusedWhole", [](Roads& t) { t.hog2(false); },
     [](Roads& t) {
         t.refuseInserts(kCueTables);
         t.hog2(true);
         t.refuseInserts(kCueTables, false);
     }},
    {"GrandMA2SequenceRefusedWhole", [](Roads& t) { t.grandMA2(QStringLiteral("seq.xml"), kMA2Sequence); },
     [](Roads& t) {
         t.refuseInserts(kCueTables);
         t.grandMA2(QStringLiteral("seq.xml"), kMA2Sequence, true);
         t.refuseInserts(kCueTables, false);
     }},
    {"GrandMA2PresetsAddingNone", [](Roads& t) { t.eos(kEosShow, Prompts::Button::Action); },
     [](Roads& t) {
         t.grandMA2(QStringLiteral("orv_presets_dimmer_1.xml"), kMA2EmptyPreset);
         EXPECT_TRUE(t.importLog().contains(QStringLiteral("Presets Added : 0"))) << t.importLog().toStdString();
         EXPECT_EQ(t.showRows({QStringLiteral("PresetData")}), "PresetData");
     }},
    {"EosMergeOfAPatchOnly", [](Roads& t) { t.eos(kEosShow, Prompts::Button::Action); },
     [](Roads& t) { t.eos(kEosPatchOnly, Prompts::Button::Alternate); }},
    {"ConsoleDataPatchDeleted", [](Roads& t) { t.eos(kEosShow, Prompts::Button::Action); },
     [](Roads& t) { t.deleteConsoleData(QStringLiteral("All Patch")); }},
    {"Hog2CancelledAtItsUserNumbers", [](Roads& t) { t.eos(kEosShow, Prompts::Button::Action); },
     [](Roads& t) { t.hog2File(kHog2NewType, false, false); }},
};

INSTANTIATE_TEST_SUITE_P(Roads, StepKeptByRoad, ::testing::ValuesIn(kKeptRoads),
                         [](const ::testing::TestParamInfo<KeptRoad>& info) { return std::string(info.param.name); });

} // namespace
