/*
 * Drives the report designer through new reports, page setup, opening, undo, connections and
 * saving, and compares the bands, titles, histories and messages that result. Answers to prompts
 * are queued, and dialog factories set, before the call that asks for them. UndoCount() and
 * RedoCount() give the index of the newest entry, so 0 means one entry and -1 means none. Opening
 * goes through reset, connection, schema and bands, and the failure tests tell these stages apart
 * by what is left afterwards. The last part saves templates, opens them again and runs them.
 */
#include "DesignerFixture.h"
#include "../engine/EngineFixture.h"

#include "platform/runtime/OrvException.h"
#include "reports/datasource/DataSourceDialogs.h"
#include "reports/datasource/winDBConnection.h"
#include "reports/kit/datasource/ForeignKey.h"
#include "reports/kit/designer/IPageSetup.h"
#include "platform/graphics/MeasureGraphics.h"
#include "reports/kit/layout/PrintText.h"
#include "support/CaptionFit.h"
#include "support/FileSizeLimit.h"
#include "../UnwritableFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <cerrno>

using namespace designertest;
using PAF_PrintKit::PrintText;

namespace {

// Sizes are in device units, which the designer turns into points by size / resolution * 72: 1224
// / 144 * 72 = 612 and 1584 / 144 * 72 = 792.
struct FakePageSetup : IPageSetup {
    double resolution = 144, width = 1224, height = 1584;
    QByteArray settings;
    double HorizontalResolution() const override { return resolution; }
    double PageWidth() const override { return width; }
    double PageHeight() const override { return height; }
    QByteArray SetupString() const override { return settings; }
    void SetupString(const QByteArray& s) override { settings = s; }
};

// Gives one text per band with its type and top, such as "Body 128", and adds " hidden" for a band
// that is not visible. Order, position and visibility are thus compared in one go.
QStringList typesAndTops(const PAF_PrintKit::BandList& bands)
{
    QStringList out;
    for (const auto& band : bands)
        out << QString("%1 %2%3").arg(band->BandType).arg(band->Top).arg(band->Visible ? "" : " hidden");
    return out;
}

class DesignerControl : public DesignerFixture {};

TEST_F(DesignerControl, ANewReportWithoutDataSourceHasTheFiveDefaultBandsAndOneInitialStep)
{
    EXPECT_EQ(typesAndTops(Bands()),
              (QStringList{"ReportHeader 18 hidden", "Header 48", "Body 128", "Footer 158", "ReportFooter 188 hidden"}));
    for (const auto& band : Bands()) {
        EXPECT_TRUE(band->Items()->empty());
        // 540 is a page width of 612 less a margin of 36 on each side.
        EXPECT_EQ(band->Width, 540);
    }
    // One entry is already there, "Initial State", although the count reads 0. That entry alone
    // does not count as an unsaved edit.
    EXPECT_EQ(designer->UndoCount(), 0);
    EXPECT_EQ(designer->UndoText(0), "Initial State");
    EXPECT_EQ(designer->RedoCount(), -1);
    EXPECT_FALSE(designer->HasUnsavedEdits());
    EXPECT_EQ(Canvas().dTopMargin(), 72);
    EXPECT_TRUE(CaptionsFit(designer.get()));
}

TEST_F(DesignerControl, ANewReportWithDataSourceGetsTitleDateAndPageItems)
{
    ConnectTo(MakeShowData());
    // By the default order, index 1 is the Header and index 3 the Footer.
    const auto& header = *Bands()[1]->Items();
    const auto& footer = *Bands()[3]->Items();
    ASSERT_EQ(header.size(), 1u);
    ASSERT_EQ(footer.size(), 2u);
    const auto* title = dynamic_cast<PrintText*>(header[0].get());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Data, "Report Title");
    EXPECT_EQ(title->UID(), "Text1");
    EXPECT_TRUE(title->Bold);
    EXPECT_EQ(title->TextSize, 16);
    EXPECT_EQ(title->Alignment, 2);
    // The title spans the full band width, so its centring holds for the page's printable area.
    EXPECT_EQ(QRectF(title->Left, title->Top, title->Width, title->Height), QRectF(0, 0, 540, 18));
    const auto* printed = dynamic_cast<PrintText*>(footer[0].get());
    const auto* pages = dynamic_cast<PrintText*>(footer[1].get());
    ASSERT_TRUE(printed && pages);
    EXPECT_EQ(printed->Data, "Printed: //");
    EXPECT_EQ(printed->Format, "TS_DorizAhort");
    EXPECT_EQ(printed->UID(), "Text2");
    EXPECT_EQ(pages->Data, "Page #### of %%%%");
    EXPECT_EQ(pages->UID(), "Text3");
    EXPECT_EQ(pages->Alignment, 3);
    // The right edge stays one point inside the band's width of 540.
    EXPECT_EQ(pages->Left + pages->Width, 539);
    // Each is sized by its own measure, taken while it still had a new item's
    // width of 100 and height of 14: whole points, the width plus 200 or 100.
    for (const auto& [item, extra] : {std::pair{printed, 200.0}, std::pair{pages, 100.0}}) {
        PrintText fresh;
        fresh.Clone(*item);
        // The measure can depend on the item's current size, so the copy goes back to the size of
        // a new item. Measuring the finished, already widened item could give other numbers.
        fresh.Width = 100;
        fresh.Height = 14;
        EXPECT_GT(item->Height, 0);
        EXPECT_EQ(item->Height, double(fresh.CalcHeight(Canvas().Measure()))) << item->Data.toStdString();
        EXPECT_EQ(item->Width, double(fresh.CalcWidth(Canvas().Measure())) + extra) << item->Data.toStdString();
    }
    // Init again: one set of items and one step, not two.
    designer->Init();
    EXPECT_EQ(Bands()[3]->Items()->size(), 2u);
    EXPECT_EQ(designer->UndoCount(), 0);
}

TEST_F(DesignerControl, APageSetupSizesThePageByItsHorizontalResolution)
{
    auto setup = std::make_shared<FakePageSetup>();
    designer->PrinterSetup(setup);
    EXPECT_EQ(Canvas().GetWidth(), 612);
    EXPECT_EQ(Canvas().GetHeight(), 792);
    EXPECT_EQ(designer->UndoCount(), 1);
    EXPECT_EQ(designer->UndoText(1), "Page Size");
    EXPECT_TRUE(designer->HasUnsavedEdits());

    // The vertical direction uses the horizontal resolution too; margins stay.
    setup->width = 1224;
    setup->height = 2016;
    setup->resolution = 144;
    designer->PrinterSetup(setup);
    // 2016 / 144 * 72 = 1008.
    EXPECT_EQ(Canvas().GetHeight(), 1008);
    EXPECT_EQ(Canvas().dTopMargin(), 72);

    // A setup without resolution keeps the page; none gives the default page without a step.
    setup->resolution = 0;
    designer->PrinterSetup(setup);
    EXPECT_EQ(Canvas().GetHeight(), 1008);
    const int64_t steps = designer->UndoCount();
    designer->PrinterSetup(nullptr);
    EXPECT_EQ(Canvas().GetHeight(), 792);
    // Going back to the default page without a setup must not add an undo step, unlike the changes
    // above.
    EXPECT_EQ(designer->UndoCount(), steps);
    EXPECT_EQ(Bands().size(), 5u);
}

TEST_F(DesignerControl, TheTitleNamesTheDataSourceAndAnUntrimmedReportName)
{
    designer->UpdateWindowTitle("   ");
    // A name of spaces alone counts as no name, but one with other letters keeps its leading
    // spaces, which is why the title has three spaces after the hyphen.
    designer->UpdateWindowTitle("  a");
    const QString data = MakeShowData();
    ConnectTo(data);
    designer->UpdateWindowTitle("r.orv_report");
    ASSERT_GE(titles.size(), 3);
    EXPECT_EQ(titles[0], "Report Designer");
    EXPECT_EQ(titles[1], "Report Designer -   a");
    // Only the last title is compared because connecting may set titles of its own in between.
    EXPECT_EQ(titles.last(), "Report Designer (sqlite: show.sqlite) - r.orv_report");
}

// ---- loading -------------------------------------------------------------------------

struct LayoutCase {
    const char* name;
    QJsonObject layout;
    double width, height, left, right, top, bottom;
    bool message;
};

// Lets the test framework print the case's name in a failure instead of the raw bytes of the
// struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class TemplatePageLayout : public DesignerFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(TemplatePageLayout, LoadsThePageAndMargins)
{
    const LayoutCase& c = GetParam();
    ASSERT_TRUE(designer->OpenReportText(Text(Template({{"PageLayout", c.layout}}))));
    EXPECT_EQ(Canvas().GetWidth(), c.width);
    EXPECT_EQ(Canvas().GetHeight(), c.height);
    EXPECT_EQ(Canvas().dLeftMargin(), c.left);
    EXPECT_EQ(Canvas().dRightMargin(), c.right);
    EXPECT_EQ(Canvas().dTopMargin(), c.top);
    EXPECT_EQ(Canvas().dBottomMargin(), c.bottom);
    EXPECT_EQ(prompts.messages().contains("The template's page size is not valid; the default page is used."), c.message);
}

// A combined margin is the sum of two sides: 72 gives 36 and 36, 100 gives 50 and 50. One separate
// margin key switches the combined keys off, so in the second case the left margin is 0 and not
// 36. Odd sizes, even 0 and -1, load as stored and without a message.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplatePageLayout,
    ::testing::Values(
        LayoutCase{"CombinedMarginsAreSums",
                   {{"PageWidth", 612}, {"PageHeight", 792}, {"PageLeftRightMargin", 72}, {"PageTopBottomMargin", 100}},
                   612,
                   792,
                   36,
                   36,
                   50,
                   50,
                   false},
        LayoutCase{"OneSeparateMarginIgnoresTheCombinedKeys",
                   {{"PageWidth", 612}, {"PageHeight", 792}, {"PageRightMargin", 10}, {"PageLeftRightMargin", 72}},
                   612,
                   792,
                   0,
                   10,
                   0,
                   0,
                   false},
        LayoutCase{"AHugePageLoadsAsSaved",
                   {{"PageWidth", 100000},
                    {"PageHeight", 100000},
                    {"PageLeftMargin", 5},
                    {"PageRightMargin", 6},
                    {"PageTopMargin", 7},
                    {"PageBottomMargin", 8}},
                   100000,
                   100000,
                   5,
                   6,
                   7,
                   8,
                   false},
        LayoutCase{"NoPageWidthGivesAPageOfNoWidth",
                   {{"PageHeight", 792},
                    {"PageLeftMargin", 20},
                    {"PageRightMargin", 20},
                    {"PageTopMargin", 30},
                    {"PageBottomMargin", 30}},
                   0,
                   792,
                   20,
                   20,
                   30,
                   30,
                   false},
        LayoutCase{"ANegativeHeightLoadsAsSaved", {{"PageWidth", 612}, {"PageHeight", -1}}, 612, -1, 0, 0, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The second member is the Left expected for an item stored at 50.
struct VersionCase {
    QJsonValue version;
    double left;
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << QJsonDocument(QJsonArray{c.version}).toJson().toStdString(); }

class TemplateVersion : public DesignerFixture, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(TemplateVersion, ItemsOfOlderLayoutsMoveLeftByTheMargin)
{
    QJsonObject t = Template({{"PageLayout", QJsonObject{{"PageWidth", 612},
                                                         {"PageHeight", 792},
                                                         {"PageLeftMargin", 36},
                                                         {"PageRightMargin", 36},
                                                         {"PageTopMargin", 36},
                                                         {"PageBottomMargin", 36}}},
                              {"Bands", QJsonArray{Band("Body", 0, 40, {TextItem("T1", 50, 2)})}}});
    // For the undefined value no version is written here, which stands for a template that does
    // not state one.
    if (!GetParam().version.isUndefined())
        t.insert("DorizaVersion", GetParam().version);
    ASSERT_TRUE(designer->OpenReportText(Text(t)));
    const auto body = Canvas().FindBand("Body");
    ASSERT_TRUE(body);
    ASSERT_EQ(body->Items()->size(), 1u);
    EXPECT_EQ(body->Items()->front()->Left, GetParam().left);
}

// Layouts before version 2 measured Left from the page edge, so the left margin comes off: 50 - 36
// = 14. From version 2 on the stored 50 stays. The version may be a number or a text, and without
// one the layout counts as old.
INSTANTIATE_TEST_SUITE_P(Cases, TemplateVersion,
                         ::testing::Values(VersionCase{QJsonValue(1.5), 14}, VersionCase{QJsonValue("1.9.3"), 14},
                                           VersionCase{QJsonValue(QJsonValue::Undefined), 14},
                                           VersionCase{QJsonValue("2.0.9"), 50}, VersionCase{QJsonValue(2.5), 50}));

// A template that names no connection kind, or an empty database file, opens
// against an empty database in memory: its fields' tables are missing, and
// the first is named.
TEST_F(DesignerControl, ATemplateWithoutADatabaseOpensOnAnEmptyOneAndNamesTheMissingField)
{
    const QJsonObject field{
        {"type", "field"}, {"uid", "F1"}, {"FieldName", "Fixtures.Channel"}, {"position", QJsonArray{5, 5, 60, 14}}};
    for (const QJsonObject& connection : {QJsonObject(), QJsonObject{{"db", ""}}}) {
        SCOPED_TRACE(Text(connection).toStdString());
        // The second round must find exactly one message of its own.
        prompts.clear();
        ASSERT_TRUE(designer->OpenReportText(
            Text(Template({{"Connection", connection}, {"Bands", QJsonArray{Band("Body", 0, 40, {field})}}}))));
        const auto shown = prompts.shown();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.front().dialog.message, "Error:  Missing Schema");
        EXPECT_TRUE(shown.front().dialog.explanation.contains("Fixtures.Channel"))
            << shown.front().dialog.explanation.toStdString();
    }
}

TEST_F(DesignerControl, LoadedBandsGetAHiddenReportHeaderAndFooterAroundThem)
{
    ASSERT_TRUE(designer->OpenReportText(Text(Template({{"Bands", QJsonArray{Band("Body", 0, 40)}}}))));
    // The body moves from its stored top of 0 to 60 to make room for the added header, and the
    // footer follows at 60 + 40 = 100.
    EXPECT_EQ(typesAndTops(Bands()), (QStringList{"ReportHeader 18 hidden", "Body 60", "ReportFooter 100 hidden"}));
    EXPECT_EQ(Bands()[2]->Height, 27);
    // Bands from the template span the printable width; the added ones keep 540.
    EXPECT_EQ(Bands()[1]->Width, Canvas().GetWidth() - Canvas().dLeftMargin() - Canvas().dRightMargin());
    EXPECT_EQ(designer->UndoCount(), 0);
    EXPECT_EQ(designer->UndoText(0), "Initial State");
}

TEST_F(DesignerControl, AGrandSummaryTrailingBandIsTheReportFooter)
{
    // Band types are matched without letter case, so "reportheader" counts as the header and keeps
    // its spelling. The trailing summary band takes the footer's place under the footer's name,
    // and no hidden bands are added.
    ASSERT_TRUE(designer->OpenReportText(
        Text(Template({{"Bands", QJsonArray{Band("reportheader", 0, 30), Band("Grand Summary Trailing", 30, 20)}}}))));
    EXPECT_EQ(typesAndTops(Bands()), (QStringList{"reportheader 0", "ReportFooter 30"}));
}

TEST_F(DesignerControl, DuplicateReportHeadersAreRepairedWhenTheUserAsks)
{
    const QJsonArray bands{Band("ReportHeader", 5, 60, {}, 0), Band("ReportHeader", 70, 30, {}, 2), Band("Body", 100, 20, {}, -1),
                           Band("ReportFooter", 120, 27, {}, 0)};
    // The action button drops the second header and stacks the rest from 0 by height: the header
    // is 60 high, so the body starts at 60, and the body is 20 high, so the footer starts at 80.
    prompts.answerDialog(Prompts::Button::Action);
    ASSERT_TRUE(designer->OpenReportText(Text(Template({{"Bands", bands}}))));
    EXPECT_EQ(typesAndTops(Bands()), (QStringList{"ReportHeader 0", "Body 60", "ReportFooter 80"}));
    EXPECT_EQ(prompts.lastDialog().message, "Multiple ReportHeader Bands Found");
    EXPECT_EQ(prompts.lastDialog().actionCaption, "Fix Template");

    prompts.answerDialog(Prompts::Button::Cancel);
    ASSERT_TRUE(designer->OpenReportText(Text(Template({{"Bands", bands}}))));
    // Declining opens the template with both headers and the stored tops untouched.
    EXPECT_EQ(typesAndTops(Bands()), (QStringList{"ReportHeader 5", "ReportHeader 70", "Body 100", "ReportFooter 120"}));
}

TEST_F(DesignerControl, OnlyTextThatIsNotJSONKeepsTheDesignEveryOtherFailedOpenStartsANewReport)
{
    // Leaves an item and an undo step in the design, so that a reset, or its absence, can be seen.
    const auto edited = [this] {
        Canvas().AddText();
        EXPECT_GT(designer->UndoCount(), 0);
    };
    const QStringList fresh = {"ReportHeader 18 hidden", "Header 48", "Body 128", "Footer 158", "ReportFooter 188 hidden"};
    edited();
    Canvas().ReportName = "mine.orv_report";
    const auto bands = Bands();
    const int64_t steps = designer->UndoCount();
    EXPECT_FALSE(designer->OpenReportText("x"));
    EXPECT_EQ(prompts.lastDialog().message, "Invalid File");
    EXPECT_EQ(prompts.lastDialog().explanation, "The data passed in is not a valid JSON string.");
    // The lists hold shared pointers, so this shows that the very same band objects are still in
    // place, not equal ones built anew.
    EXPECT_EQ(Bands(), bands);
    EXPECT_EQ(designer->UndoCount(), steps);
    EXPECT_EQ(Canvas().ReportName, "mine.orv_report");

    // Parsed but without "Connection": refused without a message, after the reset.
    prompts.clear();
    // The text parses, so the reset has already run when the missing "Connection" is noticed. The
    // earlier design is gone although the call returns false.
    EXPECT_FALSE(designer->OpenReportText(Text(QJsonObject{{"Bands", QJsonArray{}}})));
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(typesAndTops(Bands()), fresh);
    EXPECT_EQ(designer->UndoCount(), 0);

    // A file overload resets first, even for a file that is missing or not JSON.
    QFile broken(dir.filePath("broken.orv_report"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{ not json");
    broken.close();
    for (const QString& path : {broken.fileName(), dir.filePath("missing.orv_report")}) {
        edited();
        EXPECT_FALSE(designer->OpenReport(FolderItem(path))) << path.toStdString();
        EXPECT_EQ(typesAndTops(Bands()), fresh) << path.toStdString();
        EXPECT_EQ(designer->UndoCount(), 0) << path.toStdString();
    }
}

TEST_F(DesignerControl, AFileThatHoldsNoJSONObjectIsToldOnlyWhenItHoldsSomething)
{
    // An empty or blank file reads as an empty object and fails without a word for want of a
    // connection. Anything else that is not an object brings the message. Either way the design is
    // reset.
    const struct {
        const char* name;
        QByteArray bytes;
        bool told;
    } cases[] = {
        {"empty", "", false}, // an empty object: no connection, no word
        {"white space", " \n\t", false},
        {"an array", "[1,2,3]", true},
        {"a number", "42", true},
        {"cut short", "{\"Connection\":", true},
    };
    const QStringList fresh = {"ReportHeader 18 hidden", "Header 48", "Body 128", "Footer 158", "ReportFooter 188 hidden"};
    for (const auto& c : cases) {
        const QString path = dir.filePath("odd.orv_report");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        // Gives each round a design to lose; without it the checks on the fresh bands would hold
        // even if nothing had been reset.
        Canvas().AddText();
        prompts.clear();
        EXPECT_FALSE(designer->OpenReport(FolderItem(path))) << c.name;
        if (c.told) {
            ASSERT_EQ(prompts.shown().size(), 1) << c.name;
            EXPECT_EQ(prompts.lastDialog().message, "Invalid File") << c.name;
            EXPECT_EQ(prompts.lastDialog().explanation, "The data passed in is not a valid JSON string.") << c.name;
        } else {
            EXPECT_TRUE(prompts.shown().isEmpty()) << c.name;
        }
        EXPECT_EQ(typesAndTops(Bands()), fresh) << c.name;
        EXPECT_EQ(designer->UndoCount(), 0) << c.name;
    }
}

// The bands are reset, but the canvas keeps the name and path it had, and those of the file that
// failed are not taken over. A file that parses and fails later is treated differently: there the
// name and path end up empty.
TEST_F(DesignerControl, AFileTemplateThatCannotOpenKeepsItsNameAndFileOut)
{
    Canvas().ReportName = "mine.orv_report";
    Canvas().ReportPath = "/somewhere/mine.orv_report";
    QFile broken(dir.filePath("broken.orv_report"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{ not json");
    broken.close();
    EXPECT_FALSE(designer->OpenReport(FolderItem(broken.fileName())));
    EXPECT_FALSE(designer->OpenReport(FolderItem(dir.filePath("missing.orv_report"))));
    EXPECT_EQ(Canvas().ReportName, "mine.orv_report");
    EXPECT_EQ(Canvas().ReportPath, "/somewhere/mine.orv_report");
}

TEST_F(DesignerControl, ATemplateThatRaisesWhileReadIsToldAndLeavesANewReportTiedToNoFile)
{
    const QJsonObject oval{{"type", "oval"}, {"uid", "Oval1"}, {"position", "x"}};
    // Each case raises at a different stage: while converting the old tables, while reading an
    // item, and while making the connection. The explanation shown is the text of the exception
    // itself.
    const struct {
        const char* name;
        QJsonObject sections;
        const char* explanation;
    } cases[] = {
        {"version 0, a field type that is a number",
         {{"Tables", QJsonObject{{"T", QJsonObject{{"F", 5}}}}}},
         "Type mismatch: the type of \"T.F\" is not a text."},
        {"an oval whose position is a text",
         {{"FileVersion", 2}, {"Bands", QJsonArray{Band("Body", 0, 40, {oval})}}},
         "The \"position\" of the oval item \"Oval1\" is not an array."},
        {"a SQLite connection without its file",
         {{"FileVersion", 2}, {"Connection", QJsonObject{{"db", "sqlite"}}}},
         "The key \"dbFile\" does not exist."},
    };
    const QStringList fresh = {"ReportHeader 18 hidden", "Header 48", "Body 128", "Footer 158", "ReportFooter 188 hidden"};
    for (const auto& c : cases) {
        const QString path = dir.filePath("malformed.orv_report");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Text(Template(c.sections)).toUtf8());
        file.close();
        prompts.clear();
        titles.clear();
        // Starts as true, so the check below fails unless the call really returned false.
        bool opened = true;
        EXPECT_NO_THROW(opened = designer->OpenReport(FolderItem(path))) << c.name;
        EXPECT_FALSE(opened) << c.name;
        EXPECT_EQ(prompts.lastDialog().message, "Invalid File") << c.name;
        EXPECT_EQ(prompts.lastDialog().explanation, c.explanation) << c.name;
        EXPECT_EQ(typesAndTops(Bands()), fresh) << c.name;
        EXPECT_EQ(designer->UndoCount(), 0) << c.name;
        // A later Save asks for a file instead of writing over the template.
        EXPECT_TRUE(Canvas().ReportName.isEmpty()) << c.name;
        EXPECT_TRUE(Canvas().ReportPath.isEmpty()) << c.name;
        ASSERT_FALSE(titles.isEmpty()) << c.name;
        EXPECT_FALSE(titles.last().contains("malformed")) << titles.last().toStdString();
    }
}

TEST_F(DesignerControl, ASQLiteTemplateOpensItsDatabaseReadOnlyAndNamesItInTheTitle)
{
    const QString path = MakeShowData();
    // Hashes the whole file, so a change of a single byte while the template opens would show up.
    const auto digest = [&path] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    };
    const QByteArray before = digest();
    // The database path is stored as Base64, not as plain text.
    const QJsonObject t{{"Connection", QJsonObject{{"db", "SQLite"}, {"dbFile", Base64(path)}}},
                        {"Bands", QJsonArray{Band("Body", 0, 40)}}};
    ASSERT_TRUE(designer->OpenReportText(Text(t)));
    ASSERT_TRUE(designer->oDBWrapper);
    EXPECT_EQ(designer->oDBWrapper, Canvas().oDBWrapper);
    EXPECT_EQ(designer->oDBWrapper->ListTables().size(), 1u);
    EXPECT_EQ(titles.last(), "Report Designer (sqlite: show.sqlite)");
    EXPECT_EQ(digest(), before);
    // SQLite puts this file beside the database while it writes, so its presence would mean that a
    // write had been started.
    EXPECT_FALSE(QFile::exists(path + "-journal"));
}

TEST_F(DesignerControl, ASQLiteTemplateWhoseFileIsGoneAsksForOneAndForTheKeyOfAFileThatLooksEncrypted)
{
    const QString gone = dir.filePath("gone.sqlite");
    prompts.answerFile(QString()); // the user cancels the file choice
    const QJsonObject t{{"Connection", QJsonObject{{"db", "sqlite"}, {"dbFile", Base64(gone)}}}};
    // Cancelling the file choice does not fail the open: the report is there, only without a
    // database.
    EXPECT_TRUE(designer->OpenReportText(Text(t)));
    EXPECT_FALSE(QFile::exists(gone));
    // Designer and canvas share the one unconnected wrapper, which names no file.
    ASSERT_TRUE(designer->oDBWrapper);
    EXPECT_EQ(designer->oDBWrapper, Canvas().oDBWrapper);
    EXPECT_FALSE(designer->oDBWrapper->SQLiteDatabaseFile().IsValid());

    // A chosen file that is no database is taken for an encrypted one: the
    // key is asked for again after each key, with no message between, until
    // the prompt is cancelled; the file is then taken unopened.
    QFile text(dir.filePath("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("these are no database pages, just some text long enough to be read as one");
    text.close();
    prompts.clear();
    prompts.answerFile(text.fileName());
    prompts.answerText("first key");
    prompts.answerText("second key");
    // The second argument makes this answer a cancelled prompt, which is what ends the asking.
    prompts.answerText(QString(), true);
    EXPECT_TRUE(designer->OpenReportText(Text(t)));
    const auto asked = prompts.textsAsked();
    // Two keys that do not fit and the cancelled third prompt.
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0].prompt, "The database appears to be encrypted.\nPlease enter the key.");
    EXPECT_TRUE(asked[0].masked);
    EXPECT_FALSE(prompts.messages().contains("Connection Error"));
    ASSERT_TRUE(designer->oDBWrapper);
    EXPECT_EQ(designer->oDBWrapper, Canvas().oDBWrapper);
    // Compared as file infos, so that two spellings of the same path count as equal.
    EXPECT_EQ(QFileInfo(designer->oDBWrapper->SQLiteDatabaseFile().NativePath()), QFileInfo(text.fileName()));
    EXPECT_FALSE(designer->oDBWrapper->GetDB()->IsConnected());

    // A chosen file that cannot be opened at all: "Connection Error" alone,
    // no key asked, and the wrapper still names no file.
    prompts.clear();
    // Counted after the clear, so the comparison below holds whether or not clearing also empties
    // the list of asked texts.
    const qsizetype keysAsked = prompts.textsAsked().size();
    prompts.answerFile(dir.filePath("also gone.sqlite"));
    EXPECT_TRUE(designer->OpenReportText(Text(t)));
    EXPECT_EQ(prompts.lastDialog().message, "Connection Error");
    EXPECT_EQ(prompts.lastDialog().explanation, "");
    EXPECT_EQ(prompts.textsAsked().size(), keysAsked);
    ASSERT_TRUE(designer->oDBWrapper);
    EXPECT_FALSE(designer->oDBWrapper->SQLiteDatabaseFile().IsValid());
    EXPECT_FALSE(QFile::exists(dir.filePath("also gone.sqlite")));
}

TEST_F(DesignerControl, ACancelledServerConnectionIsAConnectionError)
{
    QStringList texts;
    // Notes the connection text handed to the dialog and returns an empty value, which counts as
    // cancelling. The text lists kind, host, port, name and user, in that order.
    ReportKitDialogs::SetFactory("winDBConnection", [&texts](QWidget*, const QVariantList& args) {
        texts << args.value(0).toString();
        return QVariant();
    });
    Canvas().ReportName = "old";
    const QJsonObject t{
        {"Connection", QJsonObject{{"db", "PostgreSQL"}, {"host", "h"}, {"port", 5432}, {"name", "n"}, {"user", "u"}}}};
    // Unlike the SQLite case, cancelling here fails the whole open. By then the old name and path
    // are already cleared, and no wrapper is left on the designer.
    EXPECT_FALSE(designer->OpenReportText(Text(t)));
    EXPECT_EQ(texts, QStringList{"PostgreSQL,h,5432,n,u"});
    EXPECT_EQ(prompts.lastDialog().message, "Connection Error");
    EXPECT_EQ(prompts.lastDialog().explanation, "Couldn't connect to the database.");
    EXPECT_TRUE(Canvas().ReportName.isEmpty());
    EXPECT_TRUE(Canvas().ReportPath.isEmpty());
    EXPECT_FALSE(designer->oDBWrapper);
}

TEST_F(DesignerControl, TemplateConstantsAndConditionsSurviveTheSchemaReadAndTheTestTitleIsAddedOnlyWhenMissing)
{
    const QJsonObject t = Template(
        {{"FileVersion", 2},
         {"DBInfo", QJsonObject{{"Constants", QJsonArray{QJsonObject{{"key", "TEST TITLE"}, {"value", "Mine"}},
                                                         QJsonObject{{"key", "Venue"}, {"value", "Hall"}}}}}},
         {"WhereConditions", QJsonArray{QJsonObject{{"field", "Fixtures.Channel"}, {"operator", "="}, {"Trailing", 2}},
                                        QJsonObject{{"field", "Fixtures.Type"}, {"operator", "="}, {"trailing", 1}}}}});
    ASSERT_TRUE(designer->OpenReportText(Text(t)));
    const auto constants = designer->oDBWrapper->Constants();
    ASSERT_TRUE(constants);
    EXPECT_EQ(constants->Value("TEST TITLE").toString(), "Mine");
    EXPECT_EQ(constants->Value("Venue").toString(), "Hall");
    const auto& conditions = designer->oDBWrapper->oDBInfo->aroQueryConditions;
    ASSERT_EQ(conditions.size(), 2u);
    EXPECT_EQ(conditions[0]->Field, "Fixtures.Channel");
    EXPECT_EQ(conditions[0]->Trailing, 2);
    // A condition holding only the small-letter key keeps its closing bracket.
    EXPECT_EQ(conditions[1]->Field, "Fixtures.Type");
    EXPECT_EQ(conditions[1]->Trailing, 1);

    // A template without the sample title constant gets it, beside its own.
    ASSERT_TRUE(designer->OpenReportText(
        Text(Template({{"FileVersion", 2},
                       {"DBInfo", QJsonObject{{"Constants", QJsonArray{QJsonObject{{"key", "Venue"}, {"value", "Hall"}}}}}}}))));
    const auto added = designer->oDBWrapper->Constants();
    EXPECT_EQ(added->Value("TEST TITLE").toString(), "Hello !");
    EXPECT_EQ(added->Value("Venue").toString(), "Hall");
    // A template with no constants at all gets the sample title too.
    ASSERT_TRUE(designer->OpenReportText(Text(Template({}))));
    EXPECT_EQ(designer->oDBWrapper->Constants()->Value("TEST TITLE").toString(), "Hello !");
}

TEST_F(DesignerControl, TheRuntimeCacheBringsTheConditionsBackAfterAPreview)
{
    ConnectTo(MakeShowData());
    auto& conditions = designer->oDBWrapper->oDBInfo->aroQueryConditions;
    auto condition = std::make_shared<PAF_DatabaseKit::QueryCondition>();
    condition->Field = "Fixtures.Channel";
    condition->Value = "3";
    conditions.push_back(condition);
    // The cache holds copies of the conditions, not the shared objects, so a preview may clear or
    // change the live list. Putting the cache back makes new objects, which the last comparison of
    // this step confirms.
    const Dictionary cache = designer->RuntimeCache();
    conditions.clear();
    designer->RuntimeCache(cache);
    ASSERT_EQ(conditions.size(), 1u);
    EXPECT_EQ(conditions[0]->Value, "3");
    EXPECT_NE(conditions[0], condition);
    // A dictionary that is not a cache changes nothing.
    designer->RuntimeCache(Dictionary());
    EXPECT_EQ(conditions.size(), 1u);
    Dictionary other;
    // The key alone is not enough: with a false value the dictionary does not count as a cache.
    other.SetValue("RuntimeCache", false);
    designer->RuntimeCache(other);
    EXPECT_EQ(conditions.size(), 1u);
}

// ---- undo -------------------------------------------------------------------------

TEST_F(DesignerControl, UndoAndRedoMoveAlongWholeSnapshots)
{
    // An entry is named after an edit and holds the layout from before it. The first undo goes
    // back to the rectangle with the old margin of 36, the second to the empty body, and each
    // undone step moves to the redo list under its own name.
    Canvas().AddRect();
    EXPECT_EQ(designer->UndoCount(), 1);
    EXPECT_EQ(designer->UndoText(1), "Add Rect");
    Canvas().SetMargins(10, 10, 10, 10, false);
    designer->Undo();
    EXPECT_EQ(Canvas().dLeftMargin(), 36);
    EXPECT_EQ(designer->RedoText(designer->RedoCount()), "Margins");
    designer->Undo();
    EXPECT_TRUE(Canvas().FindBand("Body")->Items()->empty());
    EXPECT_EQ(designer->UndoCount(), 0);
    designer->Redo();
    EXPECT_EQ(Canvas().FindBand("Body")->Items()->size(), 1u);
    EXPECT_EQ(designer->UndoText(designer->UndoCount()), "Add Rect");
    // "Margins" is still waiting to be redone, so one entry is left.
    EXPECT_EQ(designer->RedoCount(), 0);
    // Restoring records no page steps of its own.
    for (int64_t i = 0; i <= designer->UndoCount(); ++i)
        EXPECT_NE(designer->UndoText(i), "Margins");
}

// A new edit does not empty the redo list here, unlike in many editors. Each entry is a whole
// layout, so redo puts the rectangle in place of the oval, not beside it.
TEST_F(DesignerControl, ANewEditAfterUndoKeepsTheRedoHistory)
{
    Canvas().AddRect();
    designer->Undo();
    ASSERT_EQ(designer->RedoCount(), 0);
    Canvas().AddOval();
    EXPECT_EQ(designer->RedoCount(), 0);
    designer->Redo();
    // The state from before the undo is back, and the layout with the oval is the newest undo entry.
    EXPECT_EQ(designer->RedoCount(), -1);
    EXPECT_EQ(designer->UndoText(designer->UndoCount()), "Add Rect");
    const auto body = Canvas().FindBand("Body");
    ASSERT_EQ(body->Items()->size(), 1u);
    EXPECT_EQ(body->Items()->front()->kind(), PAF_PrintKit::ItemKind::Rect);
}

TEST_F(DesignerControl, TheHistoryKeepsTheLast26States)
{
    for (int i = 0; i < 30; ++i)
        Canvas().AddRect();
    // "Initial State" and 30 edits make 31 entries, of which the last 26 stay, so the newest index
    // is 25. The oldest one left belongs to the fifth rectangle.
    EXPECT_EQ(designer->UndoCount(), 25);
    EXPECT_EQ(designer->UndoText(0), "Add Rect");
    for (int i = 0; i < 30; ++i)
        designer->Undo();
    EXPECT_EQ(designer->UndoCount(), -1);
    EXPECT_EQ(designer->RedoCount(), 25);
    // The entry of the fifth rectangle holds the layout from before it, with 4 items. The last
    // four of the 30 undo calls find an empty history and change nothing.
    EXPECT_EQ(Canvas().FindBand("Body")->Items()->size(), 4u);
    EXPECT_THROW(designer->UndoText(0), OutOfBoundsException);
}

TEST_F(DesignerControl, TheDataFilterRecordsOneStepBeforeItChangesTheConditions)
{
    ConnectTo(MakeShowData());
    PAF_DatabaseKit::QueryConditionList answer{std::make_shared<PAF_DatabaseKit::QueryCondition>()};
    // The dialog's answer goes back inside a QVariant. The lambda refers to the local list, so
    // that list has to live as long as the factory may be called.
    ReportKitDialogs::SetFactory("winDBFilter", [&answer](QWidget*, const QVariantList&) { return QVariant::fromValue(answer); });
    designer->EditDataFilter();
    EXPECT_EQ(designer->UndoText(designer->UndoCount()), "Change Data Filter");
    EXPECT_EQ(designer->oDBWrapper->oDBInfo->aroQueryConditions, answer);
    // The step was recorded before the conditions changed, so undo brings back the empty list.
    designer->Undo();
    EXPECT_TRUE(designer->oDBWrapper->oDBInfo->aroQueryConditions.empty());
    // Cancelled: nothing recorded.
    ReportKitDialogs::SetFactory("winDBFilter", {});
    const int64_t steps = designer->UndoCount();
    designer->EditDataFilter();
    EXPECT_EQ(designer->UndoCount(), steps);
}

TEST_F(DesignerControl, DataDialogsNeedAConnection)
{
    designer->EditConstants();
    designer->EditDataFilter();
    designer->EditRelations();
    EXPECT_EQ(prompts.messages(), QStringList(3, "You are not connected to a database."));
}

// ---- connection ----------------------------------------------------------------------

TEST_F(DesignerControl, RescanningAsksWhatToDoWithManualRelationships)
{
    ConnectTo(MakeShowData());
    // Adds a key the database does not declare, marked as entered by hand. A rescan can only keep
    // such a key, not find it again.
    const auto addManualKey = [this] {
        auto key = std::make_shared<PAF_DatabaseKit::ForeignKey>();
        key->Table = "Fixtures";
        key->Column = "Position";
        key->ForeignTable = "Fixtures";
        key->ForeignColumn = "Channel";
        key->ManualEntry = true;
        designer->oDBWrapper->oDBInfo->aroForeignKeys->push_back(key);
    };
    const auto manualKeys = [this] { return designer->oDBWrapper->oDBInfo->HasManualForeignKeys(); };
    addManualKey();

    // With true the manual keys are kept and no question is asked; with false the user decides,
    // provided there are any.
    designer->RescanSchema(true);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(manualKeys());

    prompts.answerDialog(Prompts::Button::Alternate); // Cancel
    designer->RescanSchema(false);
    EXPECT_TRUE(manualKeys());
    EXPECT_EQ(prompts.lastDialog().message, "Save Manual Relationship?");
    EXPECT_EQ(prompts.lastDialog().actionCaption, "Save Manual Relationships");
    EXPECT_EQ(prompts.lastDialog().cancelCaption, "Discard");

    prompts.answerDialog(Prompts::Button::Action);
    designer->RescanSchema(false);
    EXPECT_TRUE(manualKeys());

    // Mind the buttons of this dialog: Cancel carries the caption "Discard" and throws the keys
    // away, while Alternate is the one that leaves everything as it is.
    prompts.answerDialog(Prompts::Button::Cancel); // Discard
    designer->RescanSchema(false);
    EXPECT_FALSE(manualKeys());
    prompts.clear();
    // With no manual keys left there is nothing to ask about.
    designer->RescanSchema(false);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(DesignerControl, ACancelledConnectionDialogKeepsEverything)
{
    ConnectTo(MakeShowData());
    Canvas().AddText();
    // Holding the old wrapper and bands lets the checks below compare the same objects, not just
    // equal contents.
    const auto wrapper = designer->oDBWrapper;
    const auto bands = Bands();
    int asked = 0;
    ReportKitDialogs::SetFactory("winDBConnection", [&asked](QWidget*, const QVariantList&) {
        ++asked;
        return QVariant(); // cancelled
    });
    designer->NewConnection(QString());
    EXPECT_EQ(designer->oDBWrapper, wrapper);
    EXPECT_EQ(Bands(), bands);
    EXPECT_EQ(asked, 1);
    // A null wrapper does nothing at all.
    designer->NewConnection(std::shared_ptr<PAF_DatabaseKit::DBWrapper>());
    EXPECT_EQ(designer->oDBWrapper, wrapper);
}

TEST_F(DesignerControl, AnSQLiteConnectionTextConnectsWithoutAskingAndStartsANewReport)
{
    Canvas().AddText();
    InstallDataSourceDialogs();
    // The connection text is the kind, a comma and the Base64 form of the file path.
    designer->NewConnection("SQLite," + Base64(MakeShowData()));
    ASSERT_TRUE(designer->oDBWrapper);
    EXPECT_EQ(designer->oDBWrapper->ListTables().size(), 1u);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(Bands()[1]->Items()->size(), 1u); // the new report's title
    EXPECT_TRUE(Canvas().FindBand("Body")->Items()->empty());
}

// ---- schema dictionary ---------------------------------------------------------------

struct FieldsCase {
    const char* references;
    QMap<QString, QStringList> expected;
};

// Shows the reference text in quotes in a failure, so that an empty or blank one can still be
// seen.
void PrintTo(const FieldsCase& c, std::ostream* os) { *os << '"' << c.references << '"'; }

class AddTableFieldCases : public ::testing::TestWithParam<FieldsCase> {};

// AddTableField adds to the dictionary it is given, one list of field names per table; the result
// goes into a map so that it can be compared with the expected one.
TEST_P(AddTableFieldCases, GathersFieldNamesPerTable)
{
    Dictionary schema;
    DesignerCC::AddTableField(schema, QString::fromUtf8(GetParam().references));
    QMap<QString, QStringList> actual;
    for (const QString& key : schema.Keys())
        actual.insert(key, schema.Value(key).toStringList());
    EXPECT_EQ(actual, GetParam().expected);
}

// Reading ends at the first reference that is not exactly table and field: "T1.a, T2, T1.b" keeps
// only a, and "db.T1.a, T1.b" gives nothing. Outer spaces and a trailing DESC are dropped and
// repeated fields count once, but spaces around the point stay, so "T1 . a" gives the table "T1 "
// and the field " a".
INSTANTIATE_TEST_SUITE_P(Cases, AddTableFieldCases,
                         ::testing::Values(FieldsCase{"T1.a, T1.b", {{"T1", {"a", "b"}}}},
                                           FieldsCase{"T1.a, T1.a", {{"T1", {"a"}}}},
                                           FieldsCase{"T1.a, T2, T1.b", {{"T1", {"a"}}}}, FieldsCase{"db.T1.a, T1.b", {}},
                                           FieldsCase{"  T1.a  ", {{"T1", {"a"}}}}, FieldsCase{"T1 . a", {{"T1 ", {" a"}}}},
                                           FieldsCase{"T1.a DESC, T2.b Desc", {{"T1", {"a"}}, {"T2", {"b"}}}},
                                           FieldsCase{"", {}}));

} // namespace

TEST_F(DesignerControl, AFailedSaveAsIsReportedKeepsTheHistoriesAndMakesTheChosenFileTheLayouts)
{
    ConnectTo(MakeShowData());
    // Adds an undo step without touching the layout, which is enough to make the report count as
    // unsaved.
    designer->GetDesigner()->UndoAdd(QStringLiteral("Add Text"));
    Canvas().ReportName = "mine.orv_report";
    Canvas().ReportPath = dir.filePath("mine.orv_report");
    const FolderItem target = UnwritableFile();
    designer->AskSaveFileName = [&](const QString&) { return target; };
    EXPECT_FALSE(designer->SaveReportAs());
    EXPECT_EQ(prompts.lastDialog().message, "The report template could not be saved.");
    EXPECT_TRUE(designer->HasUnsavedEdits());
    // The name and path change to the chosen file before the write has succeeded, so they must not
    // be taken as a sign that the report was saved. The unsaved flag is what tells.
    EXPECT_EQ(Canvas().ReportName, target.Name());
    EXPECT_EQ(designer->ResolveFileReference(Canvas().ReportPath).NativePath(), target.NativePath());
}

TEST_F(DesignerControl, ASaveTheDiskCutsShortIsReportedAndKeepsTheSavedTemplate)
{
    ConnectTo(MakeShowData());
    const QString target = dir.filePath("saved.json");
    designer->AskSaveFileName = [&](const QString&) { return FolderItem(target); };
    // A first save that succeeds provides the good file that the failing save must not damage.
    ASSERT_TRUE(designer->SaveReport());
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray old = saved.readAll();
    saved.close();

    designer->GetDesigner()->UndoAdd(QStringLiteral("Add Text"));
    {
        // Half the size of the saved file is too small for the template, so the write breaks off
        // partway. The block keeps the limit to this one save.
        FileSizeLimit full(old.size() / 2);
        // Without an active limit the save would simply succeed and the rest would prove nothing.
        ASSERT_TRUE(full.Active());
        EXPECT_FALSE(designer->SaveReport());
    }
    EXPECT_EQ(prompts.lastDialog().message, "The report template could not be saved.");
    // EFBIG is the error a write gets when it goes past the allowed file size.
    EXPECT_EQ(prompts.lastDialog().explanation, qt_error_string(EFBIG));
    EXPECT_TRUE(designer->HasUnsavedEdits());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), old);
    // Looks for leftovers with names around the target, hidden ones too: a save that broke off
    // must not leave a partial file behind.
    EXPECT_EQ(QDir(dir.path()).entryList({"*saved.json*"}, QDir::Files | QDir::Hidden), QStringList{"saved.json"});
}

TEST_F(DesignerControl, SavingWritesTheTemplateClearsTheHistoriesAndReadsBackTheSameBands)
{
    ConnectTo(MakeShowData());
    designer->GetDesigner()->UndoAdd(QStringLiteral("Add Text"));
    ASSERT_TRUE(designer->HasUnsavedEdits());
    const QString target = dir.filePath("saved.json");
    int asked = 0;
    designer->AskSaveFileName = [&](const QString&) {
        ++asked;
        return FolderItem(target);
    };
    ASSERT_TRUE(designer->SaveReport());
    EXPECT_EQ(asked, 1);
    // Saving empties the history completely, so even "Initial State" is gone and the index is -1,
    // not 0 as in a new report.
    EXPECT_EQ(designer->UndoCount(), -1);
    EXPECT_EQ(designer->RedoCount(), -1);
    EXPECT_FALSE(designer->HasUnsavedEdits());

    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    EXPECT_EQ(saved.value("FileVersion").toInt(), 2);
    // A version from 2 on matters when the file is read again: for an older one the items would be
    // moved left by the margin.
    EXPECT_EQ(saved.value("DorizaVersion").toString(), "2.0.9");
    const QJsonArray bands = saved.value("Bands").toArray();
    ASSERT_EQ(bands.size(), qsizetype(Bands().size()));
    for (qsizetype i = 0; i < bands.size(); ++i) {
        const QJsonObject band = bands[i].toObject();
        EXPECT_EQ(band.value("type").toString(), Bands()[size_t(i)]->BandType);
        // A band's width is not stored; on loading it is worked out from the page width and the
        // margins.
        EXPECT_FALSE(band.contains("width"));
        EXPECT_EQ(band.value("Items").toArray().size(), qsizetype(Bands()[size_t(i)]->Items()->size()));
    }

    // A second save goes to the same file without asking.
    ASSERT_TRUE(designer->SaveReport());
    EXPECT_EQ(asked, 1);

    // Read back in place; the empty body was written hidden.
    ASSERT_TRUE(designer->OpenReport(FolderItem(target)));
    EXPECT_EQ(typesAndTops(Bands()),
              (QStringList{"ReportHeader 18 hidden", "Header 48", "Body 128 hidden", "Footer 158", "ReportFooter 188 hidden"}));
}

namespace {

// One way to a saved template and what has to come of it. A body saved without items comes back
// hidden and must show itself once a field goes in, while a body the user hid with a field in it
// must stay hidden, even when it gets another one.
struct ReopenedRunCase {
    const char* name;
    bool savedEmptyFirst; // saved, and opened again, before the field went in
    bool bodyHiddenByUser;
    const char* bodyAfterOpen;
    const char* bodyRows; // the body rows of a run of the saved file; empty when it cannot run
};

class ReopenedTemplateRun : public DesignerFixture, public ::testing::WithParamInterface<ReopenedRunCase> {};

} // namespace

// The template file is run as the report page runs a template: read from its
// text, on a data source of its own, asked first whether it can run at all.
TEST_P(ReopenedTemplateRun, ASavedTemplateOpensAndRunsWithTheFieldsOfItsBody)
{
    const ReopenedRunCase& c = GetParam();
    const QString data = MakeShowData(3);
    ConnectTo(data);
    const QString target = dir.filePath("saved.orv_report");
    designer->AskSaveFileName = [&](const QString&) { return FolderItem(target); };
    if (c.savedEmptyFirst) {
        ASSERT_TRUE(designer->SaveReport());
        ASSERT_TRUE(designer->OpenReport(FolderItem(target)));
        // Makes sure the case really starts from a body hidden by the empty save.
        ASSERT_FALSE(Canvas().GetBandByType("Body")->Visible);
    }
    Canvas().AddField("Fixtures.Channel");
    if (c.bodyHiddenByUser) {
        Canvas().GetBandByType("Body")->Visible = false;
        ASSERT_TRUE(designer->SaveReport());
        ASSERT_TRUE(designer->OpenReport(FolderItem(target)));
        // The body already holds a field, so this second one must not bring it back into view.
        Canvas().AddField("Fixtures.Position");
    }
    ASSERT_TRUE(designer->SaveReport());
    ASSERT_TRUE(designer->OpenReport(FolderItem(target)));
    const auto body = Canvas().GetBandByType("Body");
    EXPECT_EQ(QString("%1 %2").arg(body->Items()->size()).arg(body->Visible ? "shown" : "hidden").toStdString(), c.bodyAfterOpen);

    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    // A separate connection to the same database keeps the run independent of the designer's own
    // wrapper.
    const auto source = dstest::Connect(data);
    enginetest::Report report(source, saved);
    QStringList rows;
    // When the report cannot run, the list stays empty, which is what the case with the hidden
    // body expects.
    if (report.ReportCanRun()) {
        enginetest::RecordingThread thread;
        report.CreateReport(source, &thread);
        // Only body rows count. The first five characters of the description are cut off, which
        // leaves the channel values to compare.
        for (const auto& row : report.aroRows)
            if (row->GroupType == "Body")
                rows << enginetest::Describe(*row).mid(5);
    }
    EXPECT_EQ(rows.join(",").toStdString(), c.bodyRows);
}

// The three rows of data have the channels 1, 2 and 3. In the last case the body holds both fields
// but stays hidden, so no rows come.
INSTANTIATE_TEST_SUITE_P(DesignerControl, ReopenedTemplateRun,
                         ::testing::Values(ReopenedRunCase{"FieldBeforeTheFirstSave", false, false, "1 shown", "1,2,3"},
                                           ReopenedRunCase{"FieldIntoTheBodyThatWasSavedEmpty", true, false, "1 shown", "1,2,3"},
                                           ReopenedRunCase{"BodyHiddenByTheUserStaysHidden", false, true, "2 hidden", ""}),
                         [](const ::testing::TestParamInfo<ReopenedRunCase>& info) { return std::string(info.param.name); });

// Re-applying the styles: the items whose style has left the dictionary take
// "DefaultStyle"; the others keep their own attributes.
TEST_F(DesignerControl, UpdateStylesGivesItemsOfAMissingStyleTheDefaultStyle)
{
    using namespace PAF_PrintKit;
    StyleDictionary& styles = EnsureStyles();
    auto kept = std::make_shared<PrintStyle>();
    kept->Name = "Kept";
    styles.SetValue(kept->Name, kept);
    const auto& body = Bands().back();
    // Makes an item that names a style but has a font and size of its own. Courier 30 differs from
    // the defaults used below, so it is plain whether the item was restyled.
    const auto item = [&](const char* style) {
        auto text = std::make_shared<PrintText>(&Canvas());
        text->DorizaStyle = QString::fromLatin1(style);
        text->TextFont = "Courier";
        text->TextSize = 30;
        body->AppendItem(text);
        return text;
    };
    const auto orphan = item("Deleted"), own = item("Kept");
    // Without a "DefaultStyle" in the dictionary, a new default style (Verdana 11).
    designer->UpdateStyles();
    EXPECT_EQ(orphan->TextFont, "Verdana");
    EXPECT_EQ(orphan->TextSize, 11);
    // The item's style still exists, yet the style's attributes are not copied onto it: only items
    // whose style is missing are changed.
    EXPECT_EQ(own->TextFont, "Courier");
    EXPECT_EQ(own->TextSize, 30);

    auto fallback = std::make_shared<PrintStyle>();
    fallback->Name = "DefaultStyle";
    fallback->TextFont = "Times";
    fallback->TextSize = 14;
    styles.SetValue(fallback->Name, fallback);
    // Placed after the default style was added, so it takes Times 14 from the dictionary, not the
    // Verdana 11 used when there is none.
    const auto second = item("Gone");
    designer->UpdateStyles();
    EXPECT_EQ(second->TextFont, "Times");
    EXPECT_EQ(second->TextSize, 14);
    EXPECT_EQ(own->TextFont, "Courier");
}

// Saving as text: the template as compact JSON, and both histories emptied;
// nothing without a connection.
TEST_F(DesignerControl, SavingAsTextGivesTheCompactTemplateAndEmptiesTheHistories)
{
    EXPECT_EQ(designer->SaveReportText(), QString());
    ConnectTo(MakeShowData());
    // Puts an extra step in the history before the call that has to empty it.
    Canvas().UndoAdd("Resize Band");
    const QString text = designer->SaveReportText();
    const QJsonObject saved = QJsonDocument::fromJson(text.toUtf8()).object();
    // A line break would mean the indented form of JSON.
    EXPECT_FALSE(text.contains('\n'));
    EXPECT_EQ(saved["Bands"].toArray().size(), qsizetype(Bands().size()));
    EXPECT_EQ(designer->UndoCount(), -1);
    EXPECT_EQ(designer->RedoCount(), -1);
}
