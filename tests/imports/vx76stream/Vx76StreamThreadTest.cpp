/*
 * Runs whole imports through thrdVx76XMLReader against a test database and checks how a run ends:
 * progress, cancel, empty or missing input, broken XML, a failing writer. A run is built from a
 * context, started with ProcessFile and waited for with Wait, after which the tests read its error
 * state, counts and the stored rows. Small subclasses hook in at chunkParsed or replace the writer
 * through a factory, so that a cancel or failure comes at a known point. Input sizes are chosen
 * around the 100,000-byte chunk, so changing that size means recalculating the numbers here.
 */
#include "Vx76StreamFixture.h"

#include "db/SQLiteDatabase.h"
#include "imports/vx76/stream/Vx76StreamFile.h"
#include "imports/vx76/stream/modVx76StreamImport.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"

namespace {

// Records the progress after each chunk.
class ProgressRecorder : public thrdVx76XMLReader {
public:
    using thrdVx76XMLReader::thrdVx76XMLReader;
    // Filled while the run is going on; the test reads it after Wait has returned, when the list
    // is complete.
    std::vector<int64_t> percents;

protected:
    void chunkParsed() override { percents.push_back(GetProgressPercent()); }
};

// A well-formed export padded to `size` bytes with a comment.
QByteArray paddedDocument(int size)
{
    // The padding sits in an XML comment, so it adds bytes but no records. A filler of 'x' cannot
    // form the "--" that would end the comment early. The size asked for must be at least that of
    // head and tail together.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vx76 control_type=\"Intensity\"><!--";
    const QByteArray tail = "--></vx76>";
    return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
}

// Asks the run to stop once its first chunk has parsed.
class CancelAfterFirstChunk : public thrdVx76XMLReader {
public:
    using thrdVx76XMLReader::thrdVx76XMLReader;

protected:
    // Runs after later chunks too if there are any; asking again for a stop changes nothing the
    // test looks at.
    void chunkParsed() override { CancelImport(); }
};

} // namespace

// Only a cancel that left chunks of the file unread stopped the run: one
// that came after the last chunk has the whole file stored.
TEST_F(Vx76StreamTest, ACancelStopsTheRunOnlyWhenChunksAreLeft)
{
    // 50,000 bytes fit in one chunk, so the cancel comes when nothing is left to read. 250,000
    // bytes make three chunks, so the cancel after the first leaves two unread.
    for (const int size : {50000, 250000}) {
        SCOPED_TRACE(size);
        const QString path = writeFile(QStringLiteral("big.xml"), paddedDocument(size));
        CancelAfterFirstChunk thread(runContext(analyse(path)));
        thread.ProcessFile(path, everything());
        thread.Wait();
        // A cancelled run is not a failed one: StoppedByCancel tells of the stop while Error stays
        // false.
        EXPECT_FALSE(thread.Error()) << thread.ErrorMessage().toStdString();
        EXPECT_EQ(thread.StoppedByCancel(), size > Vx76StreamFile::kChunkBytes);
    }
}

TEST_F(Vx76StreamTest, ProgressClimbsByChunkToOneHundred)
{
    const QString path = writeFile(QStringLiteral("big.xml"), paddedDocument(250000));
    ProgressRecorder thread(runContext(analyse(path)));
    EXPECT_EQ(thread.GetProgressPercent(), 0);
    thread.ProcessFile(path, everything());
    thread.Wait();
    EXPECT_FALSE(thread.Error()) << thread.ErrorMessage().toStdString();
    // 100,000 of 250,000 bytes are 40 percent, 200,000 are 80, and the short last chunk of 50,000
    // brings the total to 100.
    EXPECT_EQ(thread.percents, (std::vector<int64_t>{40, 80, 100}));
}

TEST_F(Vx76StreamTest, EmptyFileEndsWithoutErrorAtZero)
{
    // A file of zero bytes is not taken for malformed XML, although it has no root element, and
    // its progress stays at 0 rather than jumping to 100.
    const auto thread = import(writeFile(QStringLiteral("empty.xml"), {}), everything());
    EXPECT_FALSE(thread->Error());
    EXPECT_EQ(thread->GetProgressPercent(), 0);
}

TEST_F(Vx76StreamTest, AMissingFileFailsAfterTheReplacedDataAreDeleted)
{
    // This row shows the order of the steps: with ReplaceData it is deleted before the file turns
    // out to be missing, and the failure does not bring it back.
    sql(QStringLiteral("INSERT INTO Patch (UUID, Channel) VALUES ('P1', 1)"));
    Vx76ImportOptions options = everything();
    options.ReplaceData = true;
    // There is no file to analyse, so the run gets an empty analysis result.
    thrdVx76XMLReader thread(runContext({}));
    thread.ProcessFile(dir.filePath(QStringLiteral("gone.xml")), options);
    thread.Wait();
    EXPECT_TRUE(thread.Error());
    EXPECT_TRUE(thread.ErrorMessage().startsWith(QStringLiteral("IOException - "))) << thread.ErrorMessage().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Patch")), 0);
}

TEST_F(Vx76StreamTest, MalformedXmlNamesItsLineInTheMessageAndTheDebugLog)
{
    // The capture has to exist before the import starts, or the lines logged during the run would
    // be missed.
    DebugLog::Capture log;
    const QByteArray xml
        = "<?xml version=\"1.0\"?>\n<vx76>\n<stacks>\n<stack num=\"1\">\n<cue num=\"1\">\n</cue>\n<oops</stack>\n";
    const auto thread = importXml(xml, everything({"1"}));
    ASSERT_TRUE(thread->Error());
    // Empty parts are skipped, so a line break at the end of the message does not count as a
    // fourth line.
    const QStringList lines = thread->ErrorMessage().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << thread->ErrorMessage().toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("XmlReaderException - Error Number = ")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("XmlReaderException - Message = ")));
    EXPECT_EQ(lines[2], QStringLiteral("XmlReaderException - Current Line Number = 7"));
    for (const QString& line : lines)
        EXPECT_TRUE(log.lines().contains(line)) << line.toStdString();
}

TEST(Vx76ImportOptionsTest, StackNumbersCompareAsText)
{
    Vx76ImportOptions options;
    // An empty array matches no stack; it does not stand for all of them.
    EXPECT_FALSE(options.IsStackNumberInArray(QStringLiteral("1")));
    options.StackNumberArray = {QStringLiteral("1"), QStringLiteral("2")};
    // "02" is equal to 2 as a number but not as text, so it must not match the "2" in the array.
    const std::vector<std::pair<const char*, bool>> cases{{"2", true}, {"1", true}, {"02", false}, {"", false}};
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(options.IsStackNumberInArray(QString::fromLatin1(number)), expected) << number;
}

TEST_F(Vx76StreamTest, ControlBytesAreDroppedAndCharactersSurviveTheChunkEdge)
{
    // "Bühne" is placed so its two-byte "ü" straddles byte 100,000.
    const QByteArray before = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vx76 control_type=\"Intensity\">\x10\x10<!--";
    const QByteArray deviceStart = "--><patch><devices><device channel=\"4\" name=\"B";
    // The "B" ends deviceStart, so taking one more byte off 100,000 puts the first byte of "ü" at
    // offset 99,999, the last of chunk one, and the second at 100,000, the first of chunk two.
    // Decoding the chunks separately would spoil the character. The two 0x10 bytes in front are
    // not allowed in XML 1.0 and would stop the parser if they reached it.
    const int padding = 100000 - 1 - before.size() - deviceStart.size();
    const QByteArray xml = before + QByteArray(padding, 'x') + deviceStart + "\xC3\xBChne\"/></devices></patch></vx76>";
    // Guards the arithmetic above: if the surrounding text is edited wrongly, the test stops here
    // instead of passing without a split character.
    ASSERT_EQ(xml.mid(99999, 2), QByteArray("\xC3\xBC"));
    Vx76ImportOptions options;
    options.ImportPatch = true;
    const auto thread = importXml(xml, options);
    EXPECT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
    EXPECT_EQ(one(QStringLiteral("SELECT Type FROM Patch")), QStringLiteral("B\u00fchne"));
}

namespace {

// A writer whose group save fails the way a broken database layer would.
class ThrowingWriter : public modVx76StreamImport {
public:
    using modVx76StreamImport::modVx76StreamImport;
    void SaveGroup(const Vx76GroupObject*) override { throw DatabaseException(QStringLiteral("disk I/O error")); }
};

// A writer that asks its thread to stop once the first device is saved.
class CancellingWriter : public modVx76StreamImport {
public:
    // Takes the address of the caller's pointer, not the thread itself, because the factory is
    // written before the thread exists. The pointer must be set before the first device is saved.
    CancellingWriter(Vx76ImportContext& ctx, Vx76ImportOptions options, thrdVx76XMLReader** thread)
        : modVx76StreamImport(ctx, std::move(options)), mThread(thread)
    {}
    // Saves first and cancels afterwards, so the device that triggers the stop is stored. The
    // cancel does not cut the current chunk short; its other devices still arrive here.
    void SavePatch(const Vx76DeviceObject* device) override
    {
        modVx76StreamImport::SavePatch(device);
        (*mThread)->CancelImport();
    }

private:
    thrdVx76XMLReader** mThread;
};

} // namespace

// Every chunk is committed after it has parsed: a failure, a file cut before
// its root ends, or a cancel keeps every record whose end tag was read, and the
// count says how many. A cut file is told as an error. The connection is left
// outside any transaction.
TEST_F(Vx76StreamTest, FailedCutOrCancelledRunsKeepTheRecordsReadBeforeThem)
{
    // About two chunks of devices.
    const QByteArray devices
        = "<patch><devices>" + QByteArray("<device channel=\"3\" name=\"Wash\"/>").repeated(6000) + "</devices></patch>";
    const QByteArray groups = "<referenced_data><groups><group num=\"1\"/></groups></referenced_data>";
    QByteArray thirdChunkBroken = document(devices + "<!--" + QByteArray(210000, 'x') + "-->");
    // One device element is 33 bytes, so 6,000 of them take 198,000. Offset 230,000 therefore
    // falls in the comment behind them, in the third chunk: "-->" closes the comment and "<<" is
    // the syntax error.
    thirdChunkBroken.insert(230000, "--><<");
    // Dropping the last 12 bytes takes away the end of the root but leaves the device list whole.
    const QByteArray cut = document(devices).left(document(devices).size() - 12);
    struct Case {
        const char* name;
        QByteArray xml;
        bool throwing;
        bool cancelling;
        const char* error; // the start of ErrorMessage; null: no error
        bool allDevices;   // else only those of the first chunk
    };
    const std::vector<Case> cases{
        {"malformed third chunk", thirdChunkBroken, false, false, "XmlReaderException - ", true},
        {"writer throws", document(devices + groups), true, false, "DatabaseException - disk I/O error", true},
        {"cut before the root ends", cut, false, false, "XmlReaderException - ", true},
        {"cancel mid-run", document(devices + "<!--" + QByteArray(300000, 'x') + "-->"), false, true, nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Old rows are put in anew for every case. ReplaceData then clears the tables, including
        // the devices stored by the case before, so the counts below belong to one run.
        sql(QStringLiteral("INSERT INTO Patch (UUID, Channel, Type) VALUES ('P1', 1, 'Old')"));
        sql(QStringLiteral("INSERT INTO Groups (UUID, GroupID) VALUES ('G1', '1')"));
        Vx76ImportOptions options = everything({"1"});
        options.ReplaceData = true;
        thrdVx76XMLReader* running = nullptr;
        thrdVx76XMLReader::WriterFactory factory;
        if (c.throwing)
            factory = [](Vx76ImportContext& x, Vx76ImportOptions o) { return std::make_unique<ThrowingWriter>(x, o); };
        if (c.cancelling)
            factory = [&running](Vx76ImportContext& x, Vx76ImportOptions o) {
                return std::make_unique<CancellingWriter>(x, o, &running);
            };
        const QString path = writeFile(QStringLiteral("case.xml"), c.xml);
        thrdVx76XMLReader thread(runContext({}), factory);
        // Must come before ProcessFile, since CancellingWriter follows this pointer as soon as it
        // has saved a device.
        running = &thread;
        thread.ProcessFile(path, options);
        thread.Wait();
        EXPECT_EQ(thread.Error(), c.error != nullptr);
        if (c.error) {
            EXPECT_TRUE(thread.ErrorMessage().startsWith(QLatin1String(c.error))) << thread.ErrorMessage().toStdString();
        }
        const int64_t stored = count(QStringLiteral("SELECT COUNT(*) FROM Patch WHERE Type = 'Wash'"));
        EXPECT_EQ(thread.ImportCounts().PatchDevicesImported, stored);
        if (c.allDevices) {
            EXPECT_EQ(stored, 6000);
        } else {
            // The exact number depends on where the first chunk ends, roughly 3,000 devices in, so
            // the test asks just for some but not all.
            EXPECT_TRUE(stored > 0 && stored < 6000) << stored;
        }
        // The replaced rows went before the file was read.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Patch WHERE Type = 'Old'")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Groups")), 0);
        EXPECT_EQ(show->TransactionDepth(), 0);
        // SQLite refuses a BEGIN inside an open transaction, so this asks the connection itself
        // and not merely the depth counter. The ROLLBACK closes it again for the next case.
        EXPECT_TRUE(show->SQLExecute(QStringLiteral("BEGIN")));
        EXPECT_TRUE(show->SQLExecute(QStringLiteral("ROLLBACK")));
    }
}
