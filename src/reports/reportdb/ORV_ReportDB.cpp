/*
 * Turns a report template, or a bare type key, into the report database object of its type, and
 * draws DIP switch pictures from the profile library. Both routes to an object go through one
 * table of type keys and factories. The file overload parses the text and passes the result to the
 * JSON overload, which matches the type, gets the timecode options and builds the object on a
 * context taken from the open show. The options asker is the state shared between calls, guarded
 * by a mutex. The DIP switch functions use none of this and work on the database handed to them.
 */
#include "reports/reportdb/ORV_ReportDB.h"

#include "common/modAppGlobals.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/text/Dictionary.h"
#include "platform/text/FwText.h"
#include "reports/reportdb/CReportDBFile_ChannelUsage.h"
#include "reports/reportdb/CReportDBFile_CueList.h"
#include "reports/reportdb/CReportDBFile_Positions.h"
#include "reports/reportdb/CReportDBFile_PresetDoc.h"
#include "reports/reportdb/CReportDBFile_RigData.h"
#include "reports/reportdb/CReportDBFile_Timecode.h"
#include "reports/reportdb/CReportDBFile_WheelLoad.h"
#include "reports/reportdb/ReportDBContext.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonValue>
#include <mutex>

namespace ORV_ReportDB {

namespace {

// Held just long enough to copy or swap the asker, never while the asker runs.
std::mutex gAskerMutex;
TimecodeOptionsAsker gTimecodeAsker;

// A template may hold a value as text or as a number, and both come back as text. A missing key,
// null, a boolean, an array or an object gives an empty string.
QString TextOf(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return fw::Str(v.toDouble());
    return {};
}

// The counterpart of TextOf: text is parsed by fw::Val, and a value that is neither number nor
// text counts as 0, so a missing version is logged as zero.
double NumberOf(const QJsonValue& v)
{
    if (v.isDouble())
        return v.toDouble();
    if (v.isString())
        return fw::Val(v.toString());
    return 0;
}

struct ReportTypeEntry {
    const char* key;
    IReportDBFilePtr (*make)(ReportDBContext, bool);
};

// Gives the report classes one common signature, so that each instantiation fits the table's
// `make` pointer. T must derive from IReportDBFile and have a constructor that takes a context and
// the designer flag.
template <class T>
IReportDBFilePtr Make(ReportDBContext context, bool forDesigner)
{
    return std::make_shared<T>(std::move(context), forDesigner);
}

// Both lookups read this table, so a new report type needs a row here. The keys differ from each
// other even with letter case ignored, so the order of the rows does not matter.
const ReportTypeEntry kReportTypes[] = {
    {"rig_data", &Make<CReportDBFile_RigData>},     {"cue_list", &Make<CReportDBFile_CueList>},
    {"wheel_load", &Make<CReportDBFile_WheelLoad>}, {"positions", &Make<CReportDBFile_Positions>},
    {"preset_doc", &Make<CReportDBFile_PresetDoc>}, {"channel_usage", &Make<CReportDBFile_ChannelUsage>},
    {"timecode", &Make<CReportDBFile_Timecode>},
};

void Log(const QString& line) { modAppGlobals::WriteDebugLog(line, true); }

} // namespace

IReportDBFilePtr NewReportDB(const QString& type, bool forDesigner)
{
    // The context is built only once a row matches, so an unknown type gives null even without an
    // open show. For a known type nothing is caught here: the exception ForOpenShow raises without
    // a show reaches the caller.
    for (const ReportTypeEntry& e : kReportTypes)
        if (type == QLatin1String(e.key))
            return e.make(ReportDBContext::ForOpenShow(type), forDesigner);
    return nullptr;
}

IReportDBFilePtr ORV_LoadReportJSON(const QJsonObject& templateJson, bool forDesigner)
{
    // Declared outside the try so that the handler can return it: a failure before the object is
    // made gives null, while one in SetReportOptions still gives the finished object.
    IReportDBFilePtr object;
    try {
        if (!templateJson.contains(QStringLiteral("orv_data")))
            return nullptr;
        const QJsonValue section = templateJson.value(QStringLiteral("orv_data"));
        if (!section.isObject())
            return nullptr;
        const QJsonObject orv = section.toObject();
        const QString type = TextOf(orv.value(QStringLiteral("report_type")));
        Log(QStringLiteral("ORV_ReportDB.ORV_LoadReportJSON - Report Type = ") + type);
        Log(QStringLiteral("ORV_ReportDB.ORV_LoadReportJSON - ORV Version = ")
            + fw::Str(NumberOf(orv.value(QStringLiteral("orv_version")))));
        Log(QStringLiteral("ORV_ReportDB.ORV_LoadReportJSON - ORV Settings = ")
            + TextOf(orv.value(QStringLiteral("orv_settings"))));

        // Shared, because the object keeps this same dictionary after the function has returned.
        auto options = std::make_shared<Dictionary>();
        const ReportTypeEntry* entry = nullptr;
        for (const ReportTypeEntry& e : kReportTypes)
            if (fw::TextEquals(type, QString::fromLatin1(e.key))) {
                entry = &e;
                break;
            }
        if (!entry)
            return nullptr;
        // From here on the table's spelling replaces the template's: "TimeCode" in a template
        // becomes "timecode", which the exact comparison below relies on.
        const QString key = QString::fromLatin1(entry->key);
        const bool timecode = key == QLatin1String("timecode");
        if (timecode) {
            // The asker is copied under the lock and called after its release. Called under the
            // lock, an asker that registers another one would block on the mutex its own thread
            // holds.
            TimecodeOptionsAsker asker;
            {
                std::lock_guard g(gAskerMutex);
                asker = gTimecodeAsker;
            }
            if (asker)
                asker(*options);
        }
        // The context is taken after the options were asked, so an asker that throws leaves
        // `object` null and nothing has been read from the show.
        object = entry->make(ReportDBContext::ForOpenShow(key), forDesigner);
        if (timecode)
            object->SetReportOptions(options);
        return object;
    } catch (...) {
        // Whatever failed, the caller gets what was made: nothing, or the object.
        return object;
    }
}

IReportDBFilePtr ORV_LoadReportJSON(const FolderItem& templateFile, bool forDesigner)
{
    try {
        if (!templateFile.IsValid())
            return nullptr;
        QFile file(templateFile.NativePath());
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        const QByteArray text = file.readAll();
        file.close();
        // Text that does not parse gives a null document, so the one isObject test below turns
        // away broken JSON as well as a top-level array.
        const QJsonDocument doc = QJsonDocument::fromJson(text);
        if (!doc.isObject())
            return nullptr;
        return ORV_LoadReportJSON(doc.object(), forDesigner);
    } catch (...) {
        return nullptr;
    }
}

TimecodeOptionsAsker SetTimecodeOptionsAsker(TimecodeOptionsAsker asker)
{
    std::lock_guard g(gAskerMutex);
    // After the swap the parameter holds the previous asker, which the caller can keep and
    // register again later.
    std::swap(gTimecodeAsker, asker);
    return asker;
}

std::optional<DIPSwitchProfileControls> ReadDIPSwitchControls(const std::shared_ptr<SQLiteDatabase>& profileDB,
                                                              const QString& fixtureType)
{
    if (!profileDB)
        return std::nullopt;
    // The name is bound rather than pasted into the SQL, so a quote in a fixture type stays part
    // of the name.
    SQLitePreparedStatementPtr select = profileDB->Prepare(QStringLiteral("SELECT * FROM FixtureProfiles WHERE Name = ?"));
    RecordSetPtr rs = select ? select->SQLSelect({fixtureType}) : nullptr;
    if (!rs || rs->RecordCount() < 1)
        return std::nullopt;
    // When the row set gives no field for a column, this reads 0 and the next helper false, so the
    // other settings are still returned.
    auto integer = [&](const char* c) {
        const DatabaseField* f = rs->Field(QString::fromLatin1(c));
        return f ? f->IntegerValue() : int64_t(0);
    };
    auto boolean = [&](const char* c) {
        const DatabaseField* f = rs->Field(QString::fromLatin1(c));
        return f && f->BooleanValue();
    };
    DIPSwitchProfileControls controls;
    controls.Control_AddressSelectionType = rs->FieldText(QStringLiteral("Control_AddressSelectionType"));
    controls.Control_DIP_AllOffIsOne = boolean("Control_DIP_AllOffIsOne");
    controls.Control_DIP_IsFixtureNumber = boolean("Control_DIP_IsFixtureNumber");
    controls.Control_DIP_OFFIsON = boolean("Control_DIP_OFFIsON");
    controls.Control_DIP_NumberOfSwitches = integer("Control_DIP_NumberOfSwitches");
    controls.Control_DIP_NumberOfAddressSwitches = integer("Control_DIP_NumberOfAddressSwitches");
    // The values have been copied into `controls` by now, so nothing below needs the row set.
    rs->Close();
    return controls;
}

QImage GetDIPImage(const std::shared_ptr<SQLiteDatabase>& profileDB, const QString& fixtureType, int64_t address,
                   int64_t channels)
{
    const std::optional<DIPSwitchProfileControls> controls = ReadDIPSwitchControls(profileDB, fixtureType);
    // The pointer leads into the local optional, which lives until the call returns. Null stands
    // for a missing library or row.
    return GetFixtureDIPPicture(controls ? &*controls : nullptr, address, channels);
}

} // namespace ORV_ReportDB
