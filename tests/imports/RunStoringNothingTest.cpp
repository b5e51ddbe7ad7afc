#include "ShowFixture.h"

#include "ConsoleHoldingHost.h"
#include "commands/CommandHistory.h"
#include "db/IShowDBProvider.h"
#include "db/ShowDBTools.h"
#include "imports/CCueListImportOptions.h"
#include "imports/cuetext/dlogImportThreaded.h"
#include "imports/eos/dlogConsoleImportProgressEOS.h"
#include "imports/hog/dlogConsoleImportProgressHog4.h"
#include "imports/ma1/dlogConsoleImportProgress.h"
#include "imports/ma2/dlogConsoleImportProgressMA2.h"
#include "imports/ma3/dlogConsoleImportProgressMA3.h"
#include "imports/orv/modORVImport.h"
#include "imports/vx76/dlogConsoleImportProgressVx76.h"
#include "imports/vx76/modVx76DocumentImport.h"
#include "imports/vx76/stream/Vx76StreamImportCommand.h"
#include "imports/vx76/stream/dlogVx76ImportOptions.h"
#include "platform/widgets/FwListBox.h"
#include "support/HeldRead.h"
#include "support/Vx76Options.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <optional>
#include <ostream>

// Every console import, run to its end on a file the show takes none of: an
// empty file, or a file whose every write another program's read of the show
// file refuses until the run has ended. The show keeps the console it had, in
// its version record and in the window, so an empty show stays open to every
// console's import.
namespace {

enum class Road { Eos, GrandMA1, GrandMA2, GrandMA3, Hog4, Vx76Stream, Vx76Document, CueListText, ImportShow };
enum class File { Empty, WhollyRefused };

struct Case {
    Road road;
    File file;
};

const char* roadName(Road road)
{
    switch (road) {
    case Road::Eos: return "Eos";
    case Road::GrandMA1: return "GrandMA1";
    case Road::GrandMA2: return "GrandMA2";
    case Road::GrandMA3: return "GrandMA3";
    case Road::Hog4: return "Hog4";
    case Road::Vx76Stream: return "Vx76Stream";
    case Road::Vx76Document: return "Vx76Document";
    case Road::CueListText: return "CueListText";
    case Road::ImportShow: return "ImportShow";
    }
    return "?";
}

std::string caseName(const Case& c)
{
    return std::string(roadName(c.road)) + (c.file == File::Empty ? "EmptyFile" : "WhollyRefused");
}

void PrintTo(const Case& c, std::ostream* os) { *os << caseName(c); }

// A file of each import that the show would take whole, and its name.
struct Export {
    const char* name;
    QByteArray bytes;
};

Export exportOf(Road road)
{
    switch (road) {
    case Road::Eos: return {"show.csv", "START_CHANNELS\nCHANNEL\n1\nEND_CHANNELS\n"};
    case Road::GrandMA1: return {"Devices 1 Spots.csv", "Name;Type;Channel;Fixture;DMX\nSpot 1;Spot;1;1;1.001\n"};
    case Road::GrandMA2: return {"groups.xml", "<MA><Info showfile=\"Show\"/><Group index=\"0\" name=\"New A\"/></MA>"};
    case Road::GrandMA3:
        return {
            "orv_sequence_1_Main.xml",
            "<GMA3 DataVersion=\"1.9.3.3\"><Sequence Name=\"Main\" Guid=\"S1\"><Cue No=\"1\"><Part/></Cue></Sequence></GMA3>"};
    case Road::Hog4:
        return {"show.xml", R"(<Hog><Show name="S"><Cuelist number="1" name="Main"><Cue number="1"/></Cuelist>
                <Schedule><Fixture product="Spot" number="101"/></Schedule></Show></Hog>)"};
    case Road::Vx76Stream:
    case Road::Vx76Document:
        return {"export.xml", "<?xml version=\"1.0\"?>\n<vx76 control_type=\"Tracking\"><patch><devices><device channel=\"7\" "
                              "name=\"Spot\"/></devices></patch><stacks><stack num=\"1\" label1=\"Main\"><cue num=\"1\">"
                              "<cue_data><fixture chan=\"7\"><int val=\"50\"/></fixture></cue_data></cue></stack></stacks>"
                              "</vx76>"};
    case Road::CueListText: return {"cues.txt", "1,5,3\n1,6,4\n"};
    case Road::ImportShow: return {"other.orv", {}};
    }
    return {"", {}};
}

class RunStoringNothing : public ImportShowFileTest, public IShowDBProvider, public ::testing::WithParamInterface<Case> {
protected:
    ConsoleHoldingHost host;
    Vx76DocumentImportOptions savedVx76 = modVx76DocumentImport::Options();

    void SetUp() override
    {
        ImportShowFileTest::SetUp();
        // The cue list text import writes through the history, on the open show.
        ShowDBTools::SetShowDBProvider(this);
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter([](const QString&) {});
        Vx76DocumentImportOptions& o = modVx76DocumentImport::Options();
        o.ImportPatch = o.ImportGroups = o.ImportPresets = o.ImportColorPalettes = o.ImportBeamPalettes = o.ImportCueData = true;
    }
    void TearDown() override
    {
        modVx76DocumentImport::Options() = savedVx76;
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter({});
        ShowDBTools::SetShowDBProvider(nullptr);
    }
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return show; }

    QString console()
    {
        return rows("SELECT ifnull(ConsoleDataFormat, 0) || '|' || ifnull(ConsoleDataControlType, '') FROM VersionInfo").value(0);
    }

    // The show document an import from another show reads: a show holding
    // Eos data, copied whole as console data.
    void importShow(const QString& path, bool empty)
    {
        modORVImport::ImportSession session;
        if (empty) {
            // The shell's check refuses it before anything is chosen or copied.
            session.mImportTempFile = path;
            session.mImportDB = SQLiteDatabase::create(path);
            ASSERT_TRUE(session.mImportDB->Connect());
            EXPECT_FALSE(modORVImport::CheckImportDocument(session));
            return;
        }
        {
            auto other = SQLiteDatabase::create(dir.filePath(QStringLiteral("other.orv")));
            ASSERT_TRUE(other->CreateDatabase());
            for (const ShowDBSchema::Table& table : ShowDBSchema::Tables())
                ASSERT_TRUE(other->SQLExecute(ShowDBSchema::CreateTableSQL(table)));
            ASSERT_TRUE(other->SQLExecute(ShowDBSchema::VersionRowInsertSQL()));
            ASSERT_TRUE(other->SQLExecute(QStringLiteral("UPDATE VersionInfo SET ConsoleDataFormat = 3, "
                                                         "ConsoleDataControlType = 'tracking'")));
            ASSERT_TRUE(other->SQLExecute(QStringLiteral("INSERT INTO Patch (Channel) VALUES (1)")));
            other->Close();
        }
        session.mImportTempFile = dir.filePath(QStringLiteral("other.orv"));
        session.mImportConsoleData = true;
        session.mImportConsoleDataFormat = 3;
        session.mImportConsoleDataControlType = QStringLiteral("tracking");
        modORVImport::ImportTables(session, ctx, false);
        EXPECT_TRUE(session.mImportKeptOut);
    }

    void run(Road road, const QString& path, bool empty)
    {
        switch (road) {
        case Road::Eos: {
            dlogConsoleImportProgressEOS dialog(host);
            dialog.ProcessFile(path, ctx, false, false);
            EXPECT_FALSE(dialog.Stored());
            break;
        }
        case Road::GrandMA1: {
            dlogConsoleImportProgress dialog(host, ctx, {});
            dialog.ProcessFileList({path});
            break;
        }
        case Road::GrandMA2: {
            dlogConsoleImportProgressMA2 dialog(host, ctx);
            dialog.ProcessFileList({path});
            break;
        }
        case Road::GrandMA3: {
            dlogConsoleImportProgressMA3 dialog(host, ctx);
            EXPECT_FALSE(dialog.ProcessFileList({path}));
            break;
        }
        case Road::Hog4: {
            dlogConsoleImportProgressHog4 dialog(host);
            dialog.ProcessFile(path, ctx, false);
            EXPECT_FALSE(dialog.Stored());
            break;
        }
        case Road::Vx76Stream:
            if (!empty)
                ConfirmVx76OptionsWithEveryStack();
            EXPECT_NE(Vx76StreamImportCommand::Run(host, ctx, path, false, nullptr), Vx76StreamImportCommand::Outcome::Stored);
            break;
        case Road::Vx76Document: {
            dlogConsoleImportProgressVx76 dialog(host);
            dialog.ProcessFile(path, ctx, false);
            EXPECT_FALSE(dialog.Stored());
            break;
        }
        case Road::CueListText: {
            CCueListImportOptions options;
            options.DelimiterCharacter = QStringLiteral(",");
            options.CueIncrement = 1;
            options.FieldsArray = QStringList{QString(), "SequenceID", "CueNumber", "FadeTime"};
            dlogImportThreaded dialog(host);
            dialog.ProcessFileThreaded(path, options, ctx);
            break;
        }
        case Road::ImportShow: importShow(path, empty); break;
        }
    }
};

TEST_P(RunStoringNothing, LeavesTheShowsConsoleAsItWas)
{
    const Case c = GetParam();
    sql("UPDATE VersionInfo SET ConsoleDataFormat = 0, ConsoleDataControlType = ''");
    const Export file = exportOf(c.road);
    const bool empty = c.file == File::Empty;
    const QString path = writeFile(QString::fromLatin1(file.name), empty ? QByteArray() : file.bytes);
    const int64_t cues = count("SELECT COUNT(*) FROM CueList");
    const int64_t patch = count("SELECT COUNT(*) FROM Patch");
    {
        std::optional<HeldRead> reader;
        if (!empty)
            reader.emplace(*show);
        run(c.road, path, empty);
        if (reader) {
            EXPECT_GT(reader->Refusals(), 0);
        }
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), cues);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), patch);
    EXPECT_EQ(console(), "0|");
    EXPECT_EQ(host.console(), "0|") << ctx.log->Text().toStdString() << prompts.messages().join('\n').toStdString();
    EXPECT_EQ(show->TransactionDepth(), 0);
}

std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (Road road : {Road::Eos, Road::GrandMA1, Road::GrandMA2, Road::GrandMA3, Road::Hog4, Road::Vx76Stream, Road::Vx76Document,
                      Road::CueListText, Road::ImportShow})
        for (File file : {File::Empty, File::WhollyRefused})
            cases.push_back({road, file});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Imports, RunStoringNothing, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return caseName(info.param); });

} // namespace
