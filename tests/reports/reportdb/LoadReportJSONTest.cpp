/*
 * Feeds templates to both overloads of ORV_LoadReportJSON, one taking parsed JSON and one taking a
 * file, and checks which report object comes back and what is logged on the way. The loader takes
 * no context argument: it finds the open show through the current document, so a test that expects
 * a report first makes a ReportDBDocument and keeps it alive. Refusals show as an empty pointer,
 * and the log tells a template without a usable section (no lines) from one whose report type is
 * not known (the section's three lines). The timecode options come through a callback that is
 * shared by the whole program.
 */
#include "ReportDBTestSupport.h"

#include "platform/text/Dictionary.h"
#include "reports/reportdb/CReportDBFile.h"
#include "reports/reportdb/ORV_ReportDB.h"

#include <QFile>
#include <QJsonDocument>

using namespace ORV_ReportDB;

namespace {

class LoadReportJSONTest : public ReportDBTest {
protected:
    void TearDown() override
    {
        // The asker is held outside the test object, and one test installs a lambda that captures
        // a local by reference. Left in place, it would be called with a dead variable by the next
        // timecode load.
        SetTimecodeOptionsAsker({});
        ReportDBTest::TearDown();
    }
    // Malformed text gives an empty object instead of an error, so a slip in a literal looks just
    // like a template without the section.
    static QJsonObject Json(const char* text) { return QJsonDocument::fromJson(text).object(); }
    // Each call writes the same file name and truncates what was there, so an earlier path then
    // leads to the newer text. The QFile closes when it goes out of scope, which puts the bytes on
    // disk before the caller reads them.
    QString WriteFile(const QByteArray& text)
    {
        const QString path = dir.filePath("template.orv_report");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return path;
    }
};

} // namespace

TEST_F(LoadReportJSONTest, ATemplateWithoutTheProgramSectionGivesNothingAndLogsNothing)
{
    ReportDBDocument doc(show);
    // The key missing, a string, null and a number all count as no section: the value has to be a
    // JSON object.
    EXPECT_FALSE(ORV_LoadReportJSON(Json(R"({"Styles":[]})"), false));
    EXPECT_FALSE(ORV_LoadReportJSON(Json(R"({"orv_data":"rig_data"})"), false));
    EXPECT_FALSE(ORV_LoadReportJSON(Json(R"({"orv_data":null})"), false));
    EXPECT_FALSE(ORV_LoadReportJSON(Json(R"({"orv_data":3})"), false));
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(LoadReportJSONTest, TheSectionIsLoggedAndItsTypeMatchedWithoutRegardToCase)
{
    ReportDBDocument doc(show);
    IReportDBFilePtr report = ORV_LoadReportJSON(Json(R"({"orv_data":{"report_type":"RIG_DATA","orv_version":1.4}})"), false);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->GetReportType(), "rig_data");
    EXPECT_TRUE(report->GetDatabase());
    const QStringList expected{"ORV_ReportDB.ORV_LoadReportJSON - Report Type = RIG_DATA",
                               "ORV_ReportDB.ORV_LoadReportJSON - ORV Version = 1.4",
                               "ORV_ReportDB.ORV_LoadReportJSON - ORV Settings = "};
    // Just the first three lines are compared, because making the report file logs lines of its
    // own after them.
    EXPECT_EQ(log.lines().mid(0, 3), expected);
}

TEST_F(LoadReportJSONTest, AnUnknownOrMissingTypeLogsTheSectionAsReadAndGivesNothing)
{
    ReportDBDocument doc(show);
    EXPECT_FALSE(ORV_LoadReportJSON(Json(R"({"orv_data":{"report_type":"x\ty","orv_settings":"a\nb\u0007c"}})"), false));
    const QStringList expected{"ORV_ReportDB.ORV_LoadReportJSON - Report Type = x\ty",
                               "ORV_ReportDB.ORV_LoadReportJSON - ORV Version = 0",
                               "ORV_ReportDB.ORV_LoadReportJSON - ORV Settings = a\nb\ac"};
    EXPECT_EQ(log.lines(), expected);
    // Case is ignored but spelling is not: without the underscore the key matches nothing.
    EXPECT_FALSE(ORV_LoadReportJSON(Json(R"({"orv_data":{"report_type":"rigdata"}})"), false));
}

TEST_F(LoadReportJSONTest, EachOfTheSevenKeysGivesItsOwnReportDatabase)
{
    ReportDBDocument doc(show);
    for (const char* key : {"rig_data", "cue_list", "wheel_load", "positions", "preset_doc", "channel_usage", "timecode"}) {
        const QJsonObject json{{"orv_data", QJsonObject{{"report_type", key}, {"orv_version", 1.4}}}};
        IReportDBFilePtr report = ORV_LoadReportJSON(json, false);
        ASSERT_TRUE(report) << key;
        EXPECT_EQ(report->GetReportType(), key);
    }
    // The section needs no version to load. The second argument chooses the designer file name.
    const QJsonObject json{{"orv_data", QJsonObject{{"report_type", "cue_list"}}}};
    IReportDBFilePtr designer = ORV_LoadReportJSON(json, true);
    EXPECT_TRUE(designer->GetDatabaseFile().Name().startsWith("ReportDB_Designer-"));
}

TEST_F(LoadReportJSONTest, TheTimecodeOptionsAreAskedBeforeTheFileIsMadeAndKeptByTheObject)
{
    ReportDBDocument doc(show);
    // Stays at -1 if the asker is never called, so the later check for 0 proves both that it ran
    // and that no report file existed yet.
    int filesWhenAsked = -1;
    SetTimecodeOptionsAsker([&](Dictionary& options) {
        filesWhenAsked = int(QDir(ReportsFolder()).entryList(QDir::Files).size());
        options.SetValue("timecode_option_report_only_cues", true);
    });
    IReportDBFilePtr report = ORV_LoadReportJSON(Json(R"({"orv_data":{"report_type":"timecode"}})"), false);
    ASSERT_TRUE(report);
    EXPECT_EQ(filesWhenAsked, 0);
    auto file = std::dynamic_pointer_cast<CReportDBFile>(report);
    ASSERT_TRUE(file && file->ReportOptions());
    EXPECT_TRUE(file->ReportOptions()->Lookup("timecode_option_report_only_cues").toBool());

    // Without an asker the options are empty; other types get none.
    SetTimecodeOptionsAsker({});
    file
        = std::dynamic_pointer_cast<CReportDBFile>(ORV_LoadReportJSON(Json(R"({"orv_data":{"report_type":"timecode"}})"), false));
    ASSERT_TRUE(file && file->ReportOptions());
    EXPECT_EQ(file->ReportOptions()->Count(), 0);
    file
        = std::dynamic_pointer_cast<CReportDBFile>(ORV_LoadReportJSON(Json(R"({"orv_data":{"report_type":"cue_list"}})"), false));
    EXPECT_FALSE(file->ReportOptions());
}

TEST_F(LoadReportJSONTest, WithNoShowOpenTheLoadGivesNothing)
{
    // The fixture's show is open and in the context, but no ReportDBDocument registers it, and
    // that is what the loader goes by.
    EXPECT_FALSE(ORV_LoadReportJSON(Json(R"({"orv_data":{"report_type":"rig_data"}})"), false));
    EXPECT_TRUE(QDir(ReportsFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(LoadReportJSONTest, ATemplateFileIsReadWholeAndBadFilesGiveNothing)
{
    ReportDBDocument doc(show);
    // An empty item, a missing path, an empty file and broken JSON are all refused before anything
    // is logged.
    EXPECT_FALSE(ORV_LoadReportJSON(FolderItem(), false));
    EXPECT_FALSE(ORV_LoadReportJSON(FolderItem(dir.filePath("missing.orv_report")), false));
    EXPECT_FALSE(ORV_LoadReportJSON(FolderItem(WriteFile("")), false));
    EXPECT_FALSE(ORV_LoadReportJSON(FolderItem(WriteFile("not json {")), false));
    EXPECT_TRUE(log.lines().isEmpty());
    IReportDBFilePtr report
        = ORV_LoadReportJSON(FolderItem(WriteFile(R"({"orv_data":{"report_type":"positions","orv_version":2}})")), false);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->GetReportType(), "positions");
    EXPECT_TRUE(log.contains("ORV_ReportDB.ORV_LoadReportJSON - ORV Version = 2"));
}
