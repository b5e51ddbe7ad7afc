#include "ShowFixture.h"

#include "ConsoleHoldingHost.h"
#include "ConsoleImportRoads.h"
#include "commands/CommandHistory.h"
#include "db/IShowDBProvider.h"
#include "db/ShowDBTools.h"
#include "imports/CCueListImportOptions.h"
#include "imports/ConsoleDataOps.h"
#include "imports/cuetext/dlogImportThreaded.h"
#include "imports/orv/modORVImport.h"
#include "imports/vx76/modVx76DocumentImport.h"
#include "imports/vx76/stream/dlogVx76ImportOptions.h"
#include "platform/widgets/FwListBox.h"
#include "support/HeldRead.h"
#include "support/HookedPrompts.h"
#include "support/Vx76Options.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <optional>
#include <ostream>
#include <sqlite3.h>

// Every console import, run to its end on a file the show takes none of, or
// whose console the show refuses: the show never holds rows of the file under
// another console's format or none, and keeps the console it had, in its
// version record and in the window, when it holds none of them.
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

// The imports as the window runs them, on a show file.
class ImportRoadsOnAShowFile : public ImportShowFileTest, public IShowDBProvider {
protected:
    ConsoleHoldingHost host;
    Vx76DocumentImportOptions savedVx76 = modVx76DocumentImport::Options();

    void SetUp() override
    {
        ImportShowFileTest::SetUp();
        // The cue list text import writes through the history, on the open show.
        ShowDBTools::SetShowDBProvider(this);
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter([this](const QString& text) { historyErrors << text; });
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
    // Whether the last import from another show kept its file out.
    bool importShowKeptOut = false;
    // What the history told of refused steps (the cue list text import's).
    QStringList historyErrors;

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
        importShowKeptOut = false;
        modORVImport::ImportTables(session, ctx, false);
        importShowKeptOut = session.mImportKeptOut;
    }

    // The run, merging; true when its dialog answers that it stored data.
    bool run(Road road, const QString& path, bool empty)
    {
        switch (road) {
        case Road::CueListText: {
            CCueListImportOptions options;
            options.DelimiterCharacter = QStringLiteral(",");
            options.CueIncrement = 1;
            options.FieldsArray = QStringList{QString(), "SequenceID", "CueNumber", "FadeTime"};
            dlogImportThreaded dialog(host);
            dialog.ProcessFileThreaded(path, options, ctx);
            return false;
        }
        case Road::ImportShow: importShow(path, empty); return false;
        default: {
            if (road == Road::Vx76Stream && !empty)
                ConfirmVx76OptionsWithEveryStack();
            const bool stored = ConsoleImportRoads::Run(road, host, ctx, path, false);
            // The window's Whole Hog 2 action takes the show's console once
            // the cue list is stored.
            if (road == Road::Hog2 && stored)
                host.TakeShowsConsole(ctx);
            return stored;
        }
        }
    }
};

class RunStoringNothing : public ImportRoadsOnAShowFile, public ::testing::WithParamInterface<Case> {};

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
        EXPECT_FALSE(run(c.road, path, empty));
        if (reader) {
            EXPECT_GT(reader->Refusals(), 0);
        }
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), cues);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), patch);
    if (c.road == Road::ImportShow && !empty) {
        EXPECT_TRUE(importShowKeptOut);
    }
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

// A file each commit of which the show refuses, to the end of the run
// (another program's read held across it), is not stored, and that is told
// in one box, once the run has taken its transaction back: nothing of the
// file is stored, the show's reason below. A read that ends mid-run lets the
// rows in with a later commit, and no such box comes.
enum class Read { AcrossTheRun, EndsMidRun };

struct ReadCase {
    Road road;
    Read read;
};

std::string readCaseName(const ReadCase& c)
{
    return std::string(ConsoleImportRoads::Name(c.road)) + (c.read == Read::AcrossTheRun ? "ReadAcrossTheRun" : "ReadEndsMidRun");
}

void PrintTo(const ReadCase& c, std::ostream* os) { *os << readCaseName(c); }

class WhollyRefusedFile : public ImportRoadsOnAShowFile, public ::testing::WithParamInterface<ReadCase> {
protected:
    HookedPrompts hooked;
    std::optional<HookedPromptsInUse> hookedInUse;
    // The transaction depth of the show at each box.
    QList<int> depths;

    void SetUp() override
    {
        ImportRoadsOnAShowFile::SetUp();
        hookedInUse.emplace(hooked);
        hooked.onMessage = [this](const QString&) { depths << show->TransactionDepth(); };
    }
};

TEST_P(WhollyRefusedFile, IsToldInOneBoxOnceTakenBack)
{
    const ReadCase c = GetParam();
    // The file's channel has its user number, as the user numbers dialog leaves it.
    if (c.road == Road::Hog2)
        sql("INSERT INTO Hog2UserNums (Channel, TypeChanNum, FixtureType) VALUES (20, 4, 'Wash A')");
    ConsoleImportRoads::Export file = ConsoleImportRoads::SmallExport(c.road);
    // grandMA1 stores each device on its own: a second one goes in once the read ends.
    if (c.road == Road::GrandMA1)
        file.bytes += "Spot 2;Spot;2;2;1.020\n";
    const QString path = writeFile(QString::fromLatin1(file.name), file.bytes);
    const QStringList before = snapshot();
    {
        HeldRead reader(*show);
        if (c.read == Read::EndsMidRun)
            reader.EndAfterRefusals(1);
        run(c.road, path, false);
        EXPECT_GT(reader.Refusals(), 0);
    }
    EXPECT_EQ(show->TransactionDepth(), 0);
    const QString log = ctx.log->Text();
    const QStringList boxes = hooked.messages();
    const QString sentence = ConsoleDataOps::NothingStoredText();
    if (c.read == Read::EndsMidRun) {
        EXPECT_NE(snapshot(), before) << log.toStdString();
        EXPECT_TRUE(boxes.filter(sentence).isEmpty()) << boxes.join("\n|").toStdString();
        return;
    }
    EXPECT_EQ(snapshot(), before) << log.toStdString();
    ASSERT_EQ(boxes.size(), 1) << boxes.join("\n|").toStdString() << "\n" << log.toStdString();
    const QStringList lines = boxes.first().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.first(), sentence) << boxes.first().toStdString();
    EXPECT_GE(lines.size(), 2) << boxes.first().toStdString();
    EXPECT_TRUE(lines.mid(1).join('\n').contains(QLatin1String("database is locked"))) << boxes.first().toStdString();
    EXPECT_EQ(depths, QList<int>{0});
}

std::vector<ReadCase> readCases()
{
    std::vector<ReadCase> cases;
    for (Road road : {Road::Eos, Road::GrandMA1, Road::GrandMA2, Road::GrandMA3, Road::Hog2, Road::Hog4, Road::Vx76Stream,
                      Road::Vx76Document})
        for (Read read : {Read::AcrossTheRun, Read::EndsMidRun})
            cases.push_back({road, read});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Imports, WhollyRefusedFile, ::testing::ValuesIn(readCases()),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return readCaseName(info.param); });

// What a file marks the show with when its rows go in: the console format and
// control type and, for the imports that record it, the last imported file.
struct Mark {
    const char* console;
    const char* fileName; // none: the import records no file
};

Mark markOf(Road road)
{
    switch (road) {
    case Road::Eos: return {"3|tracking", "show.csv"};
    case Road::GrandMA1: return {"1|tracking", "Devices 1 Spots.csv"};
    case Road::GrandMA2: return {"4|tracking", "Show"};
    case Road::GrandMA3: return {"7|tracking", nullptr};
    case Road::Hog2: return {"2|tracking", "Main.txt"};
    case Road::Hog4: return {"5|tracking", "show.xml"};
    case Road::Vx76Stream:
    case Road::Vx76Document: return {"6|tracking", "export.xml"};
    // A text of cue list rows is no console's: the import marks nothing.
    case Road::CueListText: return {"0|", nullptr};
    case Road::ImportShow: return {"3|tracking", nullptr};
    }
    return {"", nullptr};
}

// The show refusing the file's console: a trigger on any change of the
// format, or another program's read that begins with the run's last commit
// and lasts past the run's end.
enum class Refusal { FormatTrigger, ReadAcrossTheLastCommit };

// The show the file goes into: a new one, or one that already holds rows of
// a console, which the rows the file replaces are among.
enum class Show { New, HoldingConsoleData };

struct ConsoleCase {
    Road road;
    Refusal refusal;
    Show show = Show::New;
};

std::string consoleCaseName(const ConsoleCase& c)
{
    return std::string(ConsoleImportRoads::Name(c.road))
           + (c.refusal == Refusal::FormatTrigger ? "FormatTrigger" : "ReadAcrossTheLastCommit")
           + (c.show == Show::New ? "" : "InAShowHoldingConsoleData");
}

void PrintTo(const ConsoleCase& c, std::ostream* os) { *os << consoleCaseName(c); }

// Counts the rows the show's statements change and, with the change it is
// told, begins another program's read of the show file: the commit that
// change waits for is refused, and so is every later one.
struct ChangeWatch {
    int changes = 0;
    int readFrom = 0; // 0: never
    HeldRead* reader = nullptr;

    static void onChange(void* self, int, const char*, const char*, sqlite3_int64)
    {
        auto* watch = static_cast<ChangeWatch*>(self);
        if (++watch->changes == watch->readFrom && watch->reader)
            watch->reader->Begin();
    }
};

class ConsoleGoesInWithRows : public ImportRoadsOnAShowFile, public ::testing::WithParamInterface<ConsoleCase> {
protected:
    // What the last run's dialog answered: whether it stored data.
    bool answered = false;
    // The console data tables of the show, to tell whether rows of the file went in.
    QStringList consoleData()
    {
        QStringList out;
        for (const char* table : {"Patch", "CueList", "CueData", "Groups", "PresetData"})
            out << rows(QStringLiteral("SELECT * FROM ") + QLatin1String(table) + QStringLiteral(" ORDER BY rowid")).join(';');
        return out;
    }
    // The console the show held before the run, as "format|control type",
    // and its console data tables when it was new.
    QString held = QStringLiteral("0|");
    QStringList empty;
    // A new show for the case, with the rows and the console it holds: those
    // of the console the file marks the show with, which the import takes
    // them in; Import Show replaces whatever console the show holds, so there
    // another one. The console data tables as they then are.
    QStringList prepareShow(Road road, Show kind, const Mark& mark)
    {
        NewShow();
        empty = consoleData();
        held = QStringLiteral("0|");
        if (kind == Show::HoldingConsoleData) {
            held = road == Road::ImportShow ? QStringLiteral("6|tracking") : QString::fromLatin1(mark.console);
            sql("INSERT INTO Patch (UUID, Channel, Name) VALUES ('HELD-P', 999, 'held')");
            sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('HELD-C', 'Held', '99')");
            sql("INSERT INTO CueData (UUID, SequenceID, CueNumber, Channel) VALUES ('HELD-D', 'Held', '99', 999)");
        }
        const QStringList console = held.split(QLatin1Char('|'));
        sql(QStringLiteral("UPDATE VersionInfo SET ConsoleDataFormat = %1, ConsoleDataControlType = '%2'")
                .arg(console.value(0), console.value(1)));
        return consoleData();
    }
    // One run of the road on the show, watched; with `trigger` the show
    // refuses any change of its console format.
    void runWatched(Road road, ChangeWatch& watch, bool trigger = false)
    {
        if (trigger)
            sql("CREATE TRIGGER fixed BEFORE UPDATE OF ConsoleDataFormat ON VersionInfo "
                "BEGIN SELECT RAISE(ABORT, 'the console format is fixed'); END");
        host = ConsoleHoldingHost();
        host.format = held.section(QLatin1Char('|'), 0, 0).toLongLong();
        host.controlType = held.section(QLatin1Char('|'), 1);
        ctx.log->TakeText();
        prompts.clear();
        historyErrors.clear();
        // The file's channel has its user number, as the user numbers dialog leaves it.
        if (road == Road::Hog2)
            sql("INSERT INTO Hog2UserNums (Channel, TypeChanNum, FixtureType) VALUES (20, 4, 'Wash A')");
        const ConsoleImportRoads::Export file = ConsoleImportRoads::SmallExport(road);
        const QString path = writeFile(QString::fromLatin1(file.name), file.bytes);
        {
            auto lock = show->LockConnection();
            sqlite3_update_hook(show->Handle(), &ChangeWatch::onChange, &watch);
        }
        answered = run(road, path, false);
        auto lock = show->LockConnection();
        sqlite3_update_hook(show->Handle(), nullptr, nullptr);
    }
};

TEST_P(ConsoleGoesInWithRows, NoRowOfTheFileStandsUnderAnotherConsole)
{
    const ConsoleCase c = GetParam();
    const Mark mark = markOf(c.road);
    const bool marks = QLatin1String(mark.console) != QLatin1String("0|");
    ChangeWatch watch;
    std::optional<HeldRead> reader;
    if (c.refusal == Refusal::ReadAcrossTheLastCommit) {
        // A run the show takes whole, to know the run's last change: the read
        // begins with it, before the run's last commit.
        const QStringList before = prepareShow(c.road, c.show, mark);
        runWatched(c.road, watch);
        ASSERT_GT(watch.changes, 0);
        ASSERT_NE(consoleData(), before) << "the run stores rows of the file";
        EXPECT_EQ(console(), QString::fromLatin1(mark.console));
        watch = ChangeWatch{0, watch.changes, nullptr};
    }
    const QStringList before = prepareShow(c.road, c.show, mark);
    if (c.refusal == Refusal::ReadAcrossTheLastCommit) {
        reader.emplace(*show, HeldRead::Later{});
        watch.reader = &*reader;
    }
    runWatched(c.road, watch, c.refusal == Refusal::FormatTrigger);
    if (reader) {
        EXPECT_GT(reader->Refusals(), 0) << "the read refused the run's last commit";
        reader.reset();
    }
    // Rows stand that the show did not hold: the file's. A show emptied by
    // removals that stood after a refused copy holds no console's rows.
    const QStringList after = consoleData();
    const bool stored = after != before && after != empty;
    const QString log = ctx.log->Text() + historyErrors.join('\n');
    const QStringList boxes = prompts.messages();
    // Rows of the file stand under its console, and none under another's or none.
    EXPECT_EQ(console(), stored ? QString::fromLatin1(mark.console) : held) << log.toStdString();
    EXPECT_EQ(host.console(), console()) << log.toStdString();
    // A dialog that answers says what is stored.
    if (answered) {
        EXPECT_TRUE(stored);
    }
    if (mark.fileName) {
        EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"),
                  stored ? QStringList{QString::fromLatin1(mark.fileName)} : QStringList());
    }
    EXPECT_EQ(show->TransactionDepth(), 0);
    // One box at most, once the transaction is taken back.
    EXPECT_LE(boxes.size(), 1) << boxes.join('\n').toStdString();
    // The log tells no copy that the show does not hold.
    if (c.road == Road::ImportShow && !stored) {
        EXPECT_FALSE(log.contains(QLatin1String("Import Show - Imported"))) << log.toStdString();
    }
    if (c.refusal == Refusal::ReadAcrossTheLastCommit) {
        if (!stored) {
            EXPECT_TRUE(log.contains(QLatin1String("database is locked"))) << log.toStdString();
        }
        return;
    }
    // Refused by the trigger: the file is kept out before anything of it is
    // stored, and told so with the show's reason.
    if (!marks) {
        EXPECT_TRUE(stored);
        return;
    }
    EXPECT_FALSE(stored) << log.toStdString();
    EXPECT_EQ(after, before) << "nothing is removed";
    const QString told = c.road == Road::ImportShow
                             ? QStringLiteral("Unable to change console format. - the console format is fixed")
                             : QStringLiteral("File not imported, the show refused the console format");
    EXPECT_TRUE(log.contains(told)) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("the console format is fixed"))) << log.toStdString();
    // Told in one box as a file kept out, but by the import from another show,
    // which tells its failure once the copy has ended (its dialog's box, which
    // this road does not reach): the copy tells none.
    if (c.road == Road::ImportShow) {
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    } else {
        EXPECT_EQ(boxes, QStringList{ConsoleDataOps::ConsoleKeptOutMessage(
                             QStringLiteral("Unable to change console format. - the console format is fixed"))});
    }
}

std::vector<ConsoleCase> consoleCases()
{
    std::vector<ConsoleCase> cases;
    for (Road road : {Road::Eos, Road::GrandMA1, Road::GrandMA2, Road::GrandMA3, Road::Hog2, Road::Hog4, Road::Vx76Stream,
                      Road::Vx76Document, Road::CueListText, Road::ImportShow})
        for (Refusal refusal : {Refusal::FormatTrigger, Refusal::ReadAcrossTheLastCommit})
            for (Show show : {Show::New, Show::HoldingConsoleData})
                cases.push_back({road, refusal, show});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Imports, ConsoleGoesInWithRows, ::testing::ValuesIn(consoleCases()),
                         [](const ::testing::TestParamInfo<ConsoleCase>& info) { return consoleCaseName(info.param); });

} // namespace
