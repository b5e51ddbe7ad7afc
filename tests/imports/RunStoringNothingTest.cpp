#include "ShowFixture.h"

#include "ConsoleHoldingHost.h"
#include "ConsoleImportRoads.h"
#include "commands/CommandHistory.h"
#include "db/IShowDBProvider.h"
#include "db/ShowDBTools.h"
#include "imports/CCueListImportOptions.h"
#include "imports/cuetext/dlogImportThreaded.h"
#include "imports/orv/modORVImport.h"
#include "imports/vx76/modVx76DocumentImport.h"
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

using ConsoleImportRoads::Road;
enum class File { Empty, WhollyRefused };

struct Case {
    Road road;
    File file;
};

std::string caseName(const Case& c)
{
    return std::string(ConsoleImportRoads::Name(c.road)) + (c.file == File::Empty ? "EmptyFile" : "WhollyRefused");
}

void PrintTo(const Case& c, std::ostream* os) { *os << caseName(c); }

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
        default:
            if (road == Road::Vx76Stream && !empty)
                ConfirmVx76OptionsWithEveryStack();
            EXPECT_FALSE(ConsoleImportRoads::Run(road, host, ctx, path, false));
            break;
        }
    }
};

TEST_P(RunStoringNothing, LeavesTheShowsConsoleAsItWas)
{
    const Case c = GetParam();
    sql("UPDATE VersionInfo SET ConsoleDataFormat = 0, ConsoleDataControlType = ''");
    const ConsoleImportRoads::Export file = ConsoleImportRoads::SmallExport(c.road);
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
