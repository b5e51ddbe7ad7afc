// The rig text export: one line per fixture in channel order, the fields of
// the list by the catalogue, written in place of the file the user names.

#include "RigShowFixture.h"

#include "commands/CmdGrpModifyFixturesTable.h"
#include "db/RecordSet.h"
#include "db/ShowDBToolsCueData.h"
#include "mainwindow/RigWindowLinks.h"
#include "platform/runtime/OrvException.h"
#include "rig/textfiles/RigTextExportWriter.h"
#include "rig/textfiles/RigTextImporter.h"
#include "support/FileSizeLimit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

namespace {

const QString kLightwrightFields = QStringLiteral("Lightwright ID,Channel,Position,Unit Number,Fixture Type,Purpose,DMX "
                                                  "Universe/Address Formatted,Accessory,Multicore,Multicore Way,System,Device "
                                                  "Type");

class RigTextExportTest : public RigShowTest {
protected:
    QTemporaryDir folder;

    void SetUp() override
    {
        RigShowTest::SetUp();
        RigWindowLinks::Install();
    }
    void TearDown() override
    {
        ShowDBTools::SetShowDataDeleteObserver(nullptr);
        RigShowTest::TearDown();
    }

    QByteArray exported(const RigTextExportOptions& options)
    {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        RigTextExportWriter::write(out, RigWindowLinks::RigTextExportSourceFor(*window), options);
        return out.data();
    }
    static RigTextExportOptions options(const QString& separator, const QString& fields, bool header = false,
                                        bool lightwright = false, bool windows = false)
    {
        RigTextExportOptions o;
        o.separator = separator;
        o.fieldList = fields;
        o.includeFieldNames = header;
        o.lightwrightFormatting = lightwright;
        o.windowsLineEndings = windows;
        return o;
    }
    QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    QString oldFile()
    {
        const QString path = folder.filePath(QStringLiteral("rig.txt"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old bytes");
        return path;
    }
};

TEST_F(RigTextExportTest, TheLightwrightLayoutWritesItsHeaderAndTheWorkedExample)
{
    fixture({"UUID", "LightwrightID", "Channel", "Position", "UnitNumber", "FixtureType", "Purpose", "DMXUniverse", "DMXAddress",
             "SupplyMulti", "SupplyMultiWay", "DMXSystem", "DeviceType"},
            {"A1", "12", 101, "Truss 1", "3", "Spot 700", "Key", 2, 17, "M1", "2", 1, "Mover"});
    window->mDocumentPreferences()->UniverseSeparator = QStringLiteral(".");
    const QByteArray text = exported(options(QString(QChar(9)), kLightwrightFields, true, true, false));
    EXPECT_EQ(text, QByteArray("Lightwright ID\tChannel\tPosition\tUnit Number\tFixture Type\tPurpose\tDMX Universe/Address "
                               "Formatted\tAccessory\tMulticore\tMulticore Way\tSystem\tDevice Type\r\n"
                               "12\t101\tTruss 1\t3\tSpot 700\tKey\t2/17\t\tM1\t2\tA\tMover\n"));
    EXPECT_EQ(window->mDocumentPreferences()->UniverseFormat, 1);
    EXPECT_EQ(window->mDocumentPreferences()->UniverseSeparator, QStringLiteral("."));
}

TEST_F(RigTextExportTest, ValuesAreWrittenByTheirColumnsKind)
{
    fixture({"UUID", "Channel", "Name", "LocationX", "DMXSystem", "Baffle"}, {"A1", 0, "a\nb", 1.25, 7, QVariant()});
    fixture({"UUID", "Channel", "Name", "LocationX", "DMXSystem", "Baffle"}, {"A2", 4, "c\r\nd", 0.1, 2, 1});
    EXPECT_EQ(exported(options(QStringLiteral(";"), QStringLiteral("Channel,Label,Location X,Baffle,Dimmer Rack,DMX Address"),
                               true, false, true)),
              QByteArray("Channel;Label;Location X;Baffle;Dimmer Rack;DMX Address\r\n"
                         ";a b;1.25;False;;0\r\n"
                         "4;c d;0.1;True;;0\r\n"));
    // Systems: letters with Lightwright formatting, else the show's names.
    EXPECT_EQ(exported(options(QStringLiteral(","), QStringLiteral("System"), false, true)),
              QByteArray("Out of range system\nB\n"));
    EXPECT_EQ(exported(options(QStringLiteral(","), QString(), true)), QByteArray());
    // Neither a separator nor a quotation mark in a value is escaped.
    fixture({"UUID", "Channel", "Name"}, {"A3", 5, "Truss, \"Left\""});
    EXPECT_EQ(exported(options(QStringLiteral(","), QStringLiteral("Channel,Label"))),
              QByteArray(",a b\n4,c d\n5,Truss, \"Left\"\n"));
}

// Rig Data's edit field keeps a pasted line break in the value it stores; a
// break written as it stands would split the fixture's record in two.
TEST_F(RigTextExportTest, ALineBreakInAValueKeepsItsFixtureOnOneLineAndReadsBackAsOneFixture)
{
    const QStringList columns{"UUID", "LightwrightID", "Channel", "Position"};
    fixture(columns, {"A1", "12", 1, "Truss 1\nspare"});
    fixture(columns, {"A2", "13", 2, "Truss 2\rspare"});
    fixture(columns, {"A3", "14", 3, "Truss 3\r\nspare"});
    const QByteArray text = exported(options(QString(QChar(9)), kLightwrightFields, true, true, false));
    const QList<QByteArray> lines = text.split('\n');
    EXPECT_EQ(lines.size(), 5); // the header, one line per fixture, and nothing after the last line end
    EXPECT_TRUE(lines.value(1).startsWith("12\t1\tTruss 1 spare\t"));
    EXPECT_TRUE(lines.value(2).startsWith("13\t2\tTruss 2 spare\t"));
    EXPECT_TRUE(lines.value(3).startsWith("14\t3\tTruss 3 spare\t"));
    EXPECT_FALSE(text.mid(lines.value(0).size() + 1).contains('\r'));

    RigTextImporter::Options in;
    in.delimiter = QString(QChar(9));
    in.ignoreFirstRecord = true;
    in.lightwrightMode = true;
    auto group = RigTextImporter(RigWindowLinks::RigImportContextFor(*window))
                     .Run(text, QStringList{QString()} + kLightwrightFields.split(QLatin1Char(',')), in);
    CommandHistory::ExecuteCommand(group);
    QStringList rows;
    auto rs = show().SQLSelect(QStringLiteral("SELECT LightwrightID, Position FROM Fixtures ORDER BY rowid"));
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        rows << rs->FieldText(QStringLiteral("LightwrightID")) + QLatin1Char('|') + rs->FieldText(QStringLiteral("Position"));
    EXPECT_EQ(rows, (QStringList{"12|Truss 1 spare", "13|Truss 2 spare", "14|Truss 3 spare"}));
}

// The catalogue is asked again for every field of every line, nothing kept
// between lines; a name it does not know leaves its field empty.
TEST_F(RigTextExportTest, TheCatalogueIsAskedForEveryFieldOfEveryLine)
{
    for (int channel : {3, 1, 2})
        fixture({"UUID", "Channel", "Name"}, {QStringLiteral("F%1").arg(channel), channel, QStringLiteral("N%1").arg(channel)});
    RigTextExportSource source = RigWindowLinks::RigTextExportSourceFor(*window);
    QStringList asked;
    const auto catalogue = source.fieldKey;
    source.fieldKey = [&](const QString& name) {
        asked << name;
        return catalogue(name);
    };
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    RigTextExportWriter::write(out, source, options(QStringLiteral(","), QStringLiteral("Channel,Label,Nothing")));
    EXPECT_EQ(out.data(), QByteArray("1,N1,\n2,N2,\n3,N3,\n"));
    EXPECT_EQ(asked.size(), 9);
    EXPECT_EQ(asked.mid(0, 3), (QStringList{"Channel", "Label", "Nothing"}));
}

TEST_F(RigTextExportTest, TheSuggestedNameFollowsTheSeparator)
{
    EXPECT_EQ(RigTextExportWriter::SuggestedFileName(QStringLiteral("Show.orv"), QStringLiteral(",")),
              QStringLiteral("Show.csv"));
    EXPECT_EQ(RigTextExportWriter::SuggestedFileName(QStringLiteral("Show.orv"), QStringLiteral(";")),
              QStringLiteral("Show.txt"));
    EXPECT_EQ(RigTextExportWriter::SuggestedFileName(QStringLiteral("Show"), QString()), QStringLiteral("Show.txt"));
}

TEST_F(RigTextExportTest, TheChosenFileIsReplacedOnlyByAWholeExport)
{
    fixture({"UUID", "Channel", "FixtureType"}, {"A1", 1, "Spot"});
    const QString path = oldFile();
    // Cancelled: the old file keeps its bytes.
    RigWindowLinks::RunRigTextExport(*window, options(QStringLiteral(","), QStringLiteral("Channel")));
    EXPECT_EQ(read(path), QByteArray("old bytes"));
    ASSERT_FALSE(prompts.savesAsked().isEmpty());
    EXPECT_TRUE(prompts.savesAsked().last().suggestedName.endsWith(QStringLiteral(".csv")));

    prompts.answerFile(path);
    RigWindowLinks::RunRigTextExport(*window, options(QStringLiteral(","), QStringLiteral("Channel")));
    EXPECT_EQ(read(path), QByteArray("1\n"));
    EXPECT_TRUE(prompts.messages().isEmpty());

    // A lookup that fails stops the export: the file from before stays, and
    // nothing half-written is left beside it.
    RigTextExportSource source = RigWindowLinks::RigTextExportSourceFor(*window);
    source.fixturePower = [](const QString&) -> QString { throw DatabaseException(QStringLiteral("gone")); };
    EXPECT_THROW(
        RigTextExportWriter::WriteFile(path, source, options(QStringLiteral(","), QStringLiteral("Channel,Fixture Power"), true)),
        DatabaseException);
    EXPECT_EQ(read(path), QByteArray("1\n"));

    // A disk that fills part-way: told with the system's words, the old file kept.
    for (int i = 2; i < 500; ++i)
        fixture({"UUID", "Channel", "FixtureType"}, {QStringLiteral("A%1").arg(i), i, "Spot"});
    prompts.answerFile(path);
    {
        FileSizeLimit full(1024);
        ASSERT_TRUE(full.Active());
        RigWindowLinks::RunRigTextExport(*window, options(QStringLiteral(","), QStringLiteral("Channel")));
    }
    EXPECT_EQ(prompts.messages(), QStringList{"The text export could not be written: " + qt_error_string(EFBIG)});
    EXPECT_EQ(read(path), QByteArray("1\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
}

TEST_F(RigTextExportTest, ATargetThatCannotBeDeletedOrCreatedIsReported)
{
    // A folder with a file in it cannot be deleted: the overwrite message with the
    // error code right after the colon, and the folder is left as it was.
    const QString busy = folder.filePath(QStringLiteral("busy.txt"));
    ASSERT_TRUE(QDir().mkpath(busy));
    QFile inside(busy + QStringLiteral("/keep"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    prompts.answerFile(busy);
    window->ExportRigTextFile(QStringLiteral(","), QStringLiteral("Channel"), false, false, false);
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("Export Text File - Overwrite File error :") + QString::number(ENOTEMPTY)});
    EXPECT_TRUE(QFile::exists(busy + QStringLiteral("/keep")));

    // A file that cannot be created is told with the failure's own text, not as an
    // overwrite error, and the show stays open.
    const QString missing = folder.filePath(QStringLiteral("missing/rig.txt"));
    prompts.answerFile(missing);
    window->ExportRigTextFile(QStringLiteral(","), QStringLiteral("Channel"), false, false, false);
    ASSERT_EQ(prompts.messages().size(), 2);
    EXPECT_TRUE(prompts.messages().last().startsWith(QStringLiteral("The text export could not be created: ")))
        << prompts.messages().last().toStdString();
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(window->ShowDB() && window->ShowDB()->IsConnected());
}

} // namespace
