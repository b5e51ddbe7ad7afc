// Every report as the user gets it: a small show, the report chosen on the
// report page, the file it writes read back with poppler's pdftotext (and the
// HTML and CSV exports read as text), line by line in order.

#include "reports/kit/strings/mStrings.h"
#include "PageSupport.h"

#include "cues/dataviews/IConsoleDataViewDocument.h"
#include "cues/tracking/CChannelUsageRow.h"
#include "cues/tracking/CTrackedCueData.h"
#include "platform/desktop/SystemLinks.h"
#include "records/rig/CPosition.h"
#include "reports/ScrollerMoveEntries.h"
#include "reports/coded/IScrollerMoveData.h"
#include "reports/engine/EngineFixture.h"
#include "reports/modReportOptions.h"
#include "reports/reportdb/ORV_ReportDB.h"

#include <QDate>
#include <QDirIterator>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>

#include <functional>

namespace {

using previewtest::WaitFor;

// The show window of these tests: the report page's document with the
// tracked cue data that the move reports read.
class ConsoleDocument : public PageDocument, public IConsoleDataViewDocument {
public:
    using PageDocument::PageDocument;

    // The qualified call picks the page document's version. An unqualified ShowDB() here would
    // call this override again without end.
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return PageDocument::ShowDB(); }
    int64_t GetConsoleDataFormat() const override { return PageDocument::GetConsoleDataFormat(); }
    // From here on the answers are neutral: empty strings and lists, no rounding and no label
    // cache. GetEOSLabel gives the key back unchanged, so a label in a report would be the raw
    // key.
    QString GetConsoleControlType() const override { return {}; }
    void StatusBar_SetGeneralStatus(const QString&) override {}
    QString GetConsoleChannelProfileString(int64_t) const override { return {}; }
    QString GetConsoleFixtureProfileString(int64_t) const override { return {}; }
    QString GetSQLCueDataColumnsForChannelFixture(int64_t, int64_t) const override { return {}; }
    QStringList ConsoleDataSequences() const override { return {}; }
    QStringList ConsoleDataPresetTypes() const override { return {}; }
    bool RoundIntensityValues() const override { return false; }
    bool HasEOSLabelCache() const override { return false; }
    QString GetEOSLabel(const QString& key) const override { return key; }
    std::shared_ptr<SQLiteDatabase> TrackedCueDataDB() const override { return tracked; }

    // Null until SetUp assigns the connection of the fixture's tracked cue data. The rows that
    // Level and ScrollerLevel insert therefore come from the same database that the document hands
    // out.
    std::shared_ptr<SQLiteDatabase> tracked;
};

// Declared ahead because the fill function of a case takes the fixture by reference, while the
// fixture itself is defined further down.
class WrittenReports;

// One report: how its show is filled, the report list entry chosen, and the
// lines of each page of its PDF ("|" between texts that stand apart on one
// line; "<today>" for the date of the run).
struct WrittenCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // Runs after SetUp and before the report is chosen. It is called from outside the class, so it
    // reaches only the fixture's public helpers.
    std::function<void(WrittenReports&)> fill;
    // The text as the report list shows it: "Code - " before a built-in report, "File - " before
    // the title given to Sheet.
    QString entry;
    QList<QStringList> pages;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WrittenCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const WrittenCase& c, std::ostream* os) { *os << c.name; }

class WrittenReports : public ReportPageTest {
public:
    // The show's rows of the cases.
    void Production()
    {
        // Reports print the title as "Show Name Hamlet"; the channel usage report also prints the
        // import file name.
        Insert(show, "ProductionInfo", {{"ProductionTitle", "Hamlet"}, {"ProductionImportFileName", "hamlet.asc"}});
    }
    void Fixture(int channel, const QString& type, const QString& position, int universe, int address)
    {
        // The UUID is derived from the channel, so channel 2 becomes "F2". Give each fixture of a
        // case its own channel to keep the UUIDs distinct.
        Insert(show, "Fixtures",
               {{"Channel", channel},
                {"FixtureNumber", 0},
                {"FixtureType", type},
                {"Position", position},
                {"DMXUniverse", universe},
                {"DMXAddress", address},
                {"UUID", QString("F%1").arg(channel)}});
    }
    void Preset(int row, const QString& uuid, int order, const ColumnValues& values)
    {
        // Presets and their channels share one table and are told apart by IsChannelEntry. Row
        // numbers are therefore shared with PresetChannel, and a case must not use one twice. The
        // caller's values are appended to these columns, so they should not name any of these four
        // again.
        ColumnValues all{{"rowID", row}, {"UUID", uuid}, {"IsChannelEntry", false}, {"PresetOrder", order}};
        all.append(values);
        Insert(show, "PresetData_PresetInfo", all);
    }
    void PresetChannel(int row, const QString& preset, int channel, const QString& type, const QString& notes)
    {
        // PresetUUID ties the row to its preset and must equal the uuid passed to Preset. The
        // row's own UUID comes from the row number, not the channel: row 2 for channel 11 is "C2".
        Insert(show, "PresetData_PresetInfo",
               {{"rowID", row},
                {"UUID", QString("C%1").arg(row)},
                {"IsChannelEntry", true},
                {"PresetUUID", preset},
                {"ChannelNumber", channel},
                {"FixtureNumber", 0},
                {"FixtureType", type},
                {"Notes", notes}});
    }
    void Cue(const QString& sequence, const QString& cue, const ColumnValues& values = {})
    {
        // The number is stored both as text and as a double. A cue number that does not parse as a
        // number would get 0 in the numeric column.
        ColumnValues all{{"SequenceID", sequence}, {"CueNumber", cue}, {"CueNumberAsNumeric", cue.toDouble()}, {"Part", ""}};
        all.append(values);
        Insert(show, "CueList", all);
    }
    void Level(const QString& cue, int channel, double level)
    {
        // Goes into the tracked cue database, not the show. The sequence is fixed at "1", which is
        // also what the cue moves dialog answers in SetUp, so the cues added with Cue must use
        // that sequence too.
        Insert(tracked->Connection(), "ChannelData",
               {{"SequenceID", "1"}, {"CueNumber", cue}, {"Part", ""}, {"Channel", channel}, {"DimmerLevelTracked", level}});
    }
    // A tracked row with one scroller slot.
    void ScrollerLevel(const QString& cue, int channel, double level, const QString& frame)
    {
        // NumParameters says how many numbered name and preset pairs are filled; here it is 1, so
        // only ParameterName1 and ParameterPreset1 are given. A second slot would need the count
        // raised along with its own pair.
        Insert(tracked->Connection(), "ChannelData",
               {{"SequenceID", "1"},
                {"CueNumber", cue},
                {"CueNumberAsNumeric", cue.toDouble()},
                {"Part", "0"},
                {"Channel", channel},
                {"DimmerLevelTracked", level},
                {"NumParameters", 1},
                {"ParameterName1", "Scroller"},
                {"ParameterPreset1", frame}});
    }
    void Group(const QString& uuid, const QString& id, const QString& name, const QStringList& channels)
    {
        // The channel list is one tab-separated text ending in a carriage return. Channels 101 and
        // 102 give "Division:1", tab, "C101", tab, "C102", carriage return.
        QString list = "Division:1";
        for (const QString& c : channels)
            list += "\tC" + c;
        list += "\r";
        Insert(
            show, "Groups",
            {{"UUID", uuid}, {"GroupID", id}, {"GroupIDAsNumeric", id.toDouble()}, {"GroupName", name}, {"Channel_List", list}});
    }
    void UsageRows(const QList<QStringList>& rows)
    {
        // Each inner list is read by position as channel, fixture type, maximum level and active
        // cues, so it needs at least four texts.
        ORV_ReportDB::ChannelUsageSnapshot snapshot;
        snapshot.sequence = "1";
        snapshot.fromCue = "1";
        snapshot.toCue = "20";
        snapshot.act = "1";
        snapshot.scene = "2";
        for (const QStringList& r : rows) {
            auto row = std::make_shared<CChannelUsageRow>();
            row->Channel = r[0];
            row->FixtureType = r[1];
            row->intMax = r[2];
            row->IntCues = r[3];
            row->Fixture = "0";
            snapshot.rows.push_back(row);
        }
        // The snapshot is captured by value because the report asks for it after this function has
        // returned. The copies still share the row objects through their pointers. The source is
        // static state, which TearDown clears.
        ORV_ReportDB::SetChannelUsageSource([snapshot] { return snapshot; });
    }
    void AddPosition(const QString& name, const QString& notes, double outTrim)
    {
        // The position is both saved to the show and added to the open document's list, so the two
        // agree. The order number is taken before the push: the first position gets 1, the second
        // 2.
        auto p = std::make_shared<CPosition>(show, "Positions");
        p->PositionName = name;
        p->PositionNotes = notes;
        p->NormalOutTrim = outTrim;
        p->IsMetric = true;
        p->ListOrderNumber = int(document->positions.size()) + 1;
        p->Save();
        document->positions.push_back(p);
    }
    void TimecodeList(const QString& uuid, const QString& name, int number)
    {
        // The number serves as index as well, so lists numbered 1 and 2 also stand in that order
        // by index. The event list is left empty.
        Insert(show, "TimecodeList",
               {{"UUID", uuid}, {"TCName", name}, {"TCNumber", number}, {"TCIndex", number}, {"TCEventList", ""}});
    }
    void WheelLoad(const QString& name, const QString& profile)
    {
        // The name doubles as the UUID, so two loads in one case need different names.
        Insert(show, "WheelLoad", {{"UUID", name}, {"WheelLoad_Name", name}, {"WheelLoad_ProfileName", profile}});
    }
    void Profile(const QString& name) { AddProfile(name); }
    // A template of the report type: a page header with the sheet's title and
    // its column captions, one body row per record with the columns' fields,
    // and a page footer with the page number and count; every text in Arial
    // 12 in a box as high as its font, as the designer sizes a one-line field.
    struct Column {
        // The caption goes into the page header as fixed text. The field is a "Table.Column" name
        // that the report's query resolves for each record.
        QString caption;
        QString field;
        // The sheets leave a gap of 10 between columns, for example 0 + 50 and then 60. Without a
        // gap pdftotext could set two texts so close that Pages would read them as one.
        double left, width;
    };
    void Sheet(const QString& type, const QString& title, const QList<Column>& columns)
    {
        using namespace enginetest;
        // The title occupies 0 to 12 and the captions 20 to 32, which fits the header band's
        // height of 36.
        QJsonArray header{Text("title", title, 0, 0, 300, 12)};
        QJsonArray body;
        for (int i = 0; i < columns.size(); ++i) {
            const Column& c = columns[i];
            header.append(Text(QString("cap%1").arg(i), c.caption, c.left, 20, c.width, 12));
            body.append(Field(QString("f%1").arg(i), c.field, c.left, 0, c.width, 12));
        }
        const QJsonObject style{{"Name", "DefaultStyle"}, {"TextFont", "Arial"}, {"TextSize", 12}};
        // The footer's "####" stands for the page number and "%%%%" for the page count, so a
        // single page prints "Page 1 / 1".
        const QJsonObject sheet
            = Template({Band("Header", 0, header, {{"height", 36}}), Band("Body", 1, body, {{"height", 14}}),
                        Band("Footer", 2, {Text("page", "Page #### / %%%%", 0, 0, 200, 12)}, {{"height", 20}})},
                       {{"Styles", QJsonArray{style}}});
        // The title is also the file name, and it is what a case chooses: "Rig Sheet" is written
        // as "Rig Sheet.orv_report" and picked as "File - Rig Sheet".
        WriteFile(title + ".orv_report", TemplateJSON(type, sheet));
    }

    std::shared_ptr<CTrackedCueData> tracked = CTrackedCueData::Create();

protected:
    void SetUp() override
    {
        ReportPageTest::SetUp();
        // One show window at a time: the page's own goes before this one comes.
        document.reset();
        // Built on the same show as the page's own document, so rows inserted through show are
        // visible to it.
        auto console = std::make_unique<ConsoleDocument>(show);
        // Must come before the move below, which leaves console null.
        console->tracked = tracked->Connection();
        document = std::move(console);
        // Records the path instead of starting a desktop program, and reports success. The tests
        // compare the recorded list to see what would have been opened.
        SystemLinks::SetOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
        // Stands in for the options dialog of the cue moves report: it sets the sequence the
        // dialog would have set and answers true, so the report runs without waiting for a user.
        ReportKitDialogs::SetFactory("dlogReportOptions_CueMoves", [](QWidget*, const QVariantList&) {
            modReportOptions::mCueMovesSequenceID = "1";
            return QVariant(true);
        });
        // The group UUID has to match the one the colour moves case passes to Group, and the cue
        // list the sequence of its cues.
        ReportKitDialogs::SetFactory("dlogReportOptions_ScrollerMove", [](QWidget*, const QVariantList&) {
            gScrollerMoveCueList = "1";
            gScrollerMoveGroupUUIDs = QStringList{"GROUP-A"};
            return QVariant(true);
        });
        // Clearing first hands back whatever maker was there, to be restored in TearDown. Once
        // InstallScrollerMoveData has run, that earlier maker could no longer be read.
        previousMaker = IScrollerMoveData::SetMaker({});
        InstallScrollerMoveData();
        // Fixes number formatting to the C locale, so expected texts such as "7.50m" do not depend
        // on the machine's decimal sign.
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override
    {
        // The makers, sources and option values are shared by the whole process, so anything left
        // set would reach the next test.
        IScrollerMoveData::SetMaker(previousMaker);
        ORV_ReportDB::SetChannelUsageSource({});
        modReportOptions::mCueMovesSequenceID.clear();
        gScrollerMoveCueList.clear();
        gScrollerMoveGroupUUIDs.clear();
        // The opener captured this fixture by pointer, so it must not outlive the test.
        SystemLinks::SetOpener(nullptr);
        ReportPageTest::TearDown();
        tracked->Close();
    }

    // Chooses the entry on the page and waits until its preview has finished.
    bool Show(const QString& entry)
    {
        page->InitView();
        Choose(entry);
        // Gives false if the finish is not logged within 30 seconds. The whole log is searched, so
        // an earlier finish would satisfy the wait too; each test shows one report only.
        return WaitFor([&] { return log.lines().contains("ReportFinished"); }, 30000);
    }
    QString SavePDF()
    {
        const QString path = dir.filePath("report.pdf");
        // The answer has to be ready before the save action runs, because the action asks for the
        // file name while it is being dispatched.
        prompts.answerFile(path);
        page->UserActionDispatch("Toolbutton ReportSavePDF");
        return path;
    }
    // The questions the writing asked (the save dialog is no question).
    QStringList Questions() const
    {
        QStringList asked;
        for (const ScriptedPrompts::Shown& s : prompts.shown())
            if (s.kind == ScriptedPrompts::Shown::Kind::Dialog || s.kind == ScriptedPrompts::Shown::Kind::MsgBox)
                asked << s.text;
        return asked;
    }
    // A written text as pages of lines: each line's texts, trimmed, with "|"
    // where pdftotext set them apart (two spaces or more); no empty lines.
    static QList<QStringList> Pages(const QString& text)
    {
        QList<QStringList> pages;
        // pdftotext ends each page with a form feed, so a one-page text splits into the page and
        // an empty rest. Only that last empty piece is dropped; an empty page in the middle stays
        // and keeps the page count right.
        QStringList pageTexts = text.split('\f');
        if (!pageTexts.isEmpty() && pageTexts.last().trimmed().isEmpty())
            pageTexts.removeLast();
        // A single space stays inside a text: "Truss    Check the bolts    7.50m" becomes "Truss |
        // Check the bolts | 7.50m".
        static const QRegularExpression apart("\\s{2,}");
        for (const QString& pageText : pageTexts) {
            QStringList lines;
            for (const QString& line : pageText.split('\n')) {
                const QString trimmed = line.trimmed();
                if (!trimmed.isEmpty())
                    lines << trimmed.split(apart).join(" | ");
            }
            pages << lines;
        }
        return pages;
    }
    static QString PdfText(const QString& path)
    {
        QProcess process;
        // The -layout option keeps columns apart with runs of spaces, which Pages relies on to
        // place its "|". The final "-" sends the text to standard output instead of a file.
        process.start("pdftotext", {"-layout", path, "-"});
        // A program that cannot start, takes over 30 seconds or exits with an error gives this
        // marker text, which then shows up in the comparison as the actual content.
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return "<pdftotext failed>";
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // Asks the system locale explicitly, which the default set in SetUp does not change.
    static QString Today() { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }
    static QString Joined(const QList<QStringList>& pages)
    {
        // The page marks make a line that slipped to another page count as a difference, even when
        // all the lines are otherwise the same.
        QStringList out;
        for (int p = 0; p < pages.size(); ++p)
            out << QString("-- page %1 --").arg(p + 1) << pages[p];
        return out.join('\n');
    }

    QStringList opened;
    IScrollerMoveData::Maker previousMaker;
};

// A run whose query fails says so over the page, with the database's words,
// and the page is ready for the next report.
TEST_F(WrittenReports, AFailedQueryIsToldAndThePageComesBack)
{
    Fixture(1, "Spot", "LX1", 1, 1);
    // The field names a column the table lacks, so the query fails with SQLite's "no such column"
    // message.
    Sheet("rig_data", "Broken", {{"Chan", "Fixtures.NoSuchColumn", 0, 50}});
    ASSERT_TRUE(Show("File - Broken"));
    const QStringList asked = Questions();
    // Has to stop the test on a wrong count, since the lines below read the first and last prompt
    // and need one to exist.
    ASSERT_EQ(asked.size(), 1) << asked.join('|').toStdString();
    EXPECT_EQ(asked.front(), mStrings::Error());
    EXPECT_TRUE(prompts.shown().back().dialog.explanation.contains("no such column"))
        << prompts.shown().back().dialog.explanation.toStdString();
    EXPECT_TRUE(page->popmReport->isEnabled());
}

TEST_F(WrittenReports, TheRigSheetGoesToHTMLAndCSVWithItsCaptionsValuesAndFooter)
{
    Fixture(1, "Spot", "LX1", 1, 1);
    // The comma in the type is there for the CSV check, where it forces quotes around the value.
    Fixture(2, "Wash, 575", "LX2", 1, 17);
    Sheet("rig_data", "Rig Sheet",
          {{"Chan", "Fixtures.Channel", 0, 50},
           {"Type", "Fixtures.FixtureType", 60, 150},
           {"Position", "Fixtures.Position", 220, 120}});
    ASSERT_TRUE(Show("File - Rig Sheet"));
    // Both exports start from the document the preview already shows, so the report is not run a
    // second time.
    const RKT_Doriza::DocumentPtr shown = page->prevPreview->ctlViewer->Document();
    ASSERT_TRUE(shown);

    // HTML: one page file, its texts in the order the page holds them.
    const QString folder = dir.filePath("html");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(winReportDesignerORV::WriteHTMLPages(shown, FolderItem(folder)));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"page_1.html"});
    QFile html(folder + "/page_1.html");
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    QTextDocument text;
    text.setHtml(QString::fromUtf8(html.readAll()));
    QStringList texts;
    // Lines holding only the object replacement character stand for embedded objects, not text,
    // and are skipped.
    for (const QString& line : text.toPlainText().split('\n'))
        if (const QString t = line.trimmed(); !t.isEmpty() && t != QChar(QChar::ObjectReplacementCharacter))
            texts << t;
    EXPECT_EQ(texts.join('\n').toStdString(),
              QStringList({"Rig Sheet", "Chan", "Type", "Position", "1", "Spot", "LX1", "2", "Wash, 575", "LX2", "Page 1 / 1"})
                  .join('\n')
                  .toStdString());

    // CSV: a line per body row, page header and footer left out, the folder shown.
    const QString csv = dir.filePath("export.csv");
    prompts.answerFile(csv);
    page->prevPreview->SaveAsCSV();
    QFile written(csv);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Lines end in CR LF, and only the value containing a comma is quoted.
    EXPECT_EQ(written.readAll(), QByteArray("1,Spot,LX1\r\n2,\"Wash, 575\",LX2\r\n"));
    // The export opens the folder that holds the file, whereas saving a PDF opens the file itself.
    EXPECT_EQ(opened, QStringList{QFileInfo(csv).absolutePath()});
    EXPECT_TRUE(Questions().isEmpty()) << Questions().join("\n").toStdString();
}

class WrittenPdf : public WrittenReports, public ::testing::WithParamInterface<WrittenCase> {};

// Questions are checked twice: after the preview, where one ends the test, and again after saving.
// The PDF's path must then be the only thing opened.
TEST_P(WrittenPdf, HoldsEveryLabelAndValueOfItsPartsAndAsksNothing)
{
    const WrittenCase& c = GetParam();
    c.fill(*this);
    ASSERT_TRUE(Show(c.entry));
    ASSERT_TRUE(Questions().isEmpty()) << Questions().join("\n").toStdString();
    const QString path = SavePDF();
    EXPECT_EQ(Questions(), QStringList());
    EXPECT_EQ(opened, QStringList{path});
    QList<QStringList> expected = c.pages;
    // The date is put in here rather than in the table, because the table is built when the
    // program starts and the report prints the date of its run.
    for (QStringList& lines : expected)
        lines.replaceInStrings("<today>", Today());
    EXPECT_EQ(Joined(Pages(PdfText(path))).toStdString(), Joined(expected).toStdString());
}

// The fill functions capture nothing and get the running test's fixture as their argument, so the
// cases share no state through the table.
const WrittenCase kWrittenCases[] = {
    {"CodePresetDocumentation",
     [](WrittenReports& t) {
         t.Preset(1, "P1", 1,
                  {{"PresetType", "Pos"},
                   {"PresetID", "7"},
                   {"PresetName", "Act1"},
                   {"Scenery", "Forest"},
                   {"Cue", "12"},
                   {"Notes", "Check focus"}});
         // The two neighbouring channels are expected as the range "CH 11>12" at the top of the
         // page and singly under CHANNELS.
         t.PresetChannel(2, "P1", 11, "Spot", "Gobo 3");
         t.PresetChannel(3, "P1", 12, "Wash", "");
         // A preset with no channels, scenery, cue or notes still gets its own page, with the
         // labels printed and nothing beside them.
         t.Preset(4, "P2", 2, {{"PresetType", "Col"}, {"PresetID", "3"}, {"PresetName", "Blue"}});
     },
     "Code - Preset Documentation",
     {{"Pos : 7 | Pos", "Act1", "CH 11>12", "SET :", "7", "Forest", "FOCUS CUE :", "12", "NOTES :", "Check focus", "CHANNELS",
       "CH 11 - Spot | CH 12 - Wash", "Gobo 3"},
      {"Col : 3 | Col", "Blue", "CH", "SET :", "3", "FOCUS CUE :", "NOTES :", "CHANNELS"}}},
    {"CodeChannelUsage",
     [](WrittenReports& t) {
         t.Production();
         // This layout runs the channels across the page, so the first texts of the rows form the
         // "Ch" line. The fixture types are not expected in it.
         t.UsageRows({{"1", "Spot", "FL", "12"}, {"2", "Spot", "50", "UNUSED"}, {"3", "Wash", "75", "3"}});
     },
     "Code - QHV Format",
     {{"Channels In Use", "Show Name Hamlet | Import File hamlet.asc", "Cues | List : 1, Cues : 1 To : 20 | Act | 1 | Scene | 2",
       "Ch = Channel | Lvl = Maximum Level | Q's = Number of Active Cues", "Ch | 1 | 2 | 3", "Lvl | FL | 50 | 75",
       "Q's | 12 | UNUSED | 3", "Page 1 / 1"}}},
    {"CodeIntensityCueMoves",
     [](WrittenReports& t) {
         t.Production();
         t.Cue("1", "1", {{"Name", "Preset"}, {"FadeTime", "5"}});
         // Differing fade times print as "3/4"; cue 1, with no outfade time, prints just "5".
         t.Cue("1", "2", {{"Name", "Dawn"}, {"FadeTime", "3"}, {"OutfadeTime", "4"}, {"Follow", "F1"}});
         // Channel 1 rises to 100, printed as FL, and holds it in cue 2, so it moves from Up to
         // Track. Channel 2 drops from 50 to 20 and is listed under Down. Channel 3 first appears
         // in cue 2 at 80, under Up.
         t.Level("1", 1, 100);
         t.Level("1", 2, 50);
         t.Level("2", 1, 100);
         t.Level("2", 2, 20);
         t.Level("2", 3, 80);
     },
     "Code - QHV Intensity Cue Moves",
     {{"Intensity Cue Moves", "Show Name Hamlet", "Cue List | 1 | Date Printed | <today>",
       "Cue: 1 | Part: | Preset | Time: 5 | Fw/Hg:", "Up | 1/FL | 2/50", "Down", "Track",
       "Cue: 2 | Part: | Dawn | Time: 3/4 | Fw/Hg: F1", "Up | 3/80", "Down | 2/20", "Track | 1/FL", "Page 1 / 1"}}},
    {"CodeColourMoves",
     [](WrittenReports& t) {
         t.Production();
         t.Group("GROUP-A", "1", "Wash", {"101", "102"});
         t.Cue("1", "1", {{"Name", "Preset"}});
         t.Cue("1", "2", {{"Name", "Dawn"}});
         // Channel 101 changes from Frame 1 to Frame 2, so both cues show a frame for it. Channel
         // 102 keeps Frame 3, so the line of cue 2 holds only the one for 101.
         t.ScrollerLevel("1", 101, 100, "Frame 1");
         t.ScrollerLevel("2", 101, 100, "Frame 2");
         t.ScrollerLevel("1", 102, 50, "Frame 3");
         t.ScrollerLevel("2", 102, 50, "Frame 3");
     },
     "Code - QHV Colour Moves",
     {{"Colour Moves", "Show Name Hamlet", "Cue List | 1 | Date Printed | <today>", "Channels: 101>102", "G1: Wash",
       "CUE | 101 | 102", "1 | Frame 1 | Frame 3", "2 | Frame 2", "Page 1 / 1 | = Live colour change"}}},
    {"TemplateRigData",
     [](WrittenReports& t) {
         t.Fixture(1, "Spot", "LX1", 1, 1);
         t.Fixture(2, "Wash", "LX2", 1, 17);
         t.Sheet("rig_data", "Rig Sheet",
                 {{"Chan", "Fixtures.Channel", 0, 50},
                  {"Type", "Fixtures.FixtureType", 60, 150},
                  {"Position", "Fixtures.Position", 220, 120}});
     },
     "File - Rig Sheet",
     {{"Rig Sheet", "Chan | Type | Position", "1 | Spot | LX1", "2 | Wash | LX2", "Page 1 / 1"}}},
    {"TemplatePresetDocumentation",
     [](WrittenReports& t) {
         t.Preset(1, "P1", 1, {{"PresetType", "Pos"}, {"PresetID", "7"}, {"PresetName", "Act1"}});
         t.Preset(2, "P2", 2, {{"PresetType", "Col"}, {"PresetID", "3"}, {"PresetName", "Blue"}});
         // The fields use the report's own table name, PresetDoc_Preset, rather than the
         // PresetData_PresetInfo table the rows go into. Unlike the built-in preset report, both
         // presets share one page.
         t.Sheet("preset_doc", "Preset Sheet",
                 {{"Type", "PresetDoc_Preset.PresetType", 0, 50},
                  {"ID", "PresetDoc_Preset.PresetID", 60, 50},
                  {"Name", "PresetDoc_Preset.PresetName", 120, 150}});
     },
     "File - Preset Sheet",
     {{"Preset Sheet", "Type | ID | Name", "Pos | 7 | Act1", "Col | 3 | Blue", "Page 1 / 1"}}},
    {"TemplateCueList",
     [](WrittenReports& t) {
         t.Cue("1", "1", {{"Name", "Preset"}, {"FadeTime", "5"}});
         t.Cue("1", "2", {{"Name", "Dawn"}, {"FadeTime", "3"}});
         t.Sheet(
             "cue_list", "Cue Sheet",
             {{"Cue", "CueList.CueNumber", 0, 50}, {"Label", "CueList.Name", 60, 150}, {"Time", "CueList.FadeTime", 220, 60}});
     },
     "File - Cue Sheet",
     {{"Cue Sheet", "Cue | Label | Time", "1 | Preset | 5", "2 | Dawn | 3", "Page 1 / 1"}}},
    {"TemplateWheelLoads",
     [](WrittenReports& t) {
         t.Profile("Scanner");
         // The second argument names the profile by its text, so it must match the profile added
         // just before.
         t.WheelLoad("Gobo Set", "Scanner");
         t.Sheet("wheel_load", "Wheel Sheet",
                 {{"Load", "WheelLoad.WheelLoad_Name", 0, 120}, {"Profile", "WheelLoad.WheelLoad_ProfileName", 130, 150}});
     },
     "File - Wheel Sheet",
     {{"Wheel Sheet", "Load | Profile", "Gobo Set | Scanner", "Page 1 / 1"}}},
    {"TemplateChannelUsage",
     [](WrittenReports& t) {
         t.UsageRows({{"1", "Spot", "FL", "12"}, {"2", "Wash", "50", "UNUSED"}});
         t.Sheet("channel_usage", "Usage Sheet",
                 {{"Chan", "Channel.Channel", 0, 50},
                  {"Type", "Channel.FixtureType", 60, 150},
                  {"Cues", "Channel.Intensity_Cues", 220, 50}});
     },
     "File - Usage Sheet",
     // An unused channel is stored with no active cues.
     {{"Usage Sheet", "Chan | Type | Cues", "1 | Spot | 12", "2 | Wash | 0", "Page 1 / 1"}}},
    {"TemplatePositions",
     [](WrittenReports& t) {
         // The metric flag set by AddPosition gives the trim two decimals and an "m": 7.5 prints
         // as "7.50m" and 2 as "2.00m". Boom's empty notes leave no text, so its line has one "|"
         // instead of two.
         t.AddPosition("Truss", "Check the bolts", 7.5);
         t.AddPosition("Boom", "", 2);
         t.Sheet("positions", "Position Sheet",
                 {{"Position", "Position.Position_Name", 0, 100},
                  {"Notes", "Position.Position_Notes", 110, 150},
                  {"Trim", "Position.Position_OutTrim", 270, 60}});
     },
     "File - Position Sheet",
     {{"Position Sheet", "Position | Notes | Trim", "Truss | Check the bolts | 7.50m", "Boom | 2.00m", "Page 1 / 1"}}},
    {"TemplateTimecode",
     [](WrittenReports& t) {
         t.TimecodeList("T1", "Act One", 1);
         t.TimecodeList("T2", "Act Two", 2);
         // The fields ListName and ListNumber are the report's names for what the show stores as
         // TCName and TCNumber.
         t.Sheet("timecode", "Timecode Sheet",
                 {{"List", "TimecodeList.ListName", 0, 150}, {"Number", "TimecodeList.ListNumber", 160, 60}});
     },
     "File - Timecode Sheet",
     {{"Timecode Sheet", "List | Number", "Act One | 1", "Act Two | 2", "Page 1 / 1"}}},
};

// Runs the test once per case and names it after the case, for example
// Reports/WrittenPdf.HoldsEveryLabelAndValueOfItsPartsAndAsksNothing/TemplateRigData, so one
// report can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Reports, WrittenPdf, ::testing::ValuesIn(kWrittenCases),
                         [](const ::testing::TestParamInfo<WrittenCase>& info) { return std::string(info.param.name); });

} // namespace
