#pragma once

#include "platform/files/FolderItem.h"
#include "reports/reportdb/IReportDBFile.h"
#include "rig/dipswitch/FixtureDIPPicture.h"

#include <QImage>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class Dictionary;
class SQLiteDatabase;

// The report database module: the template loader that turns a report
// template into the report database object of its type, and the DIP switch
// picture of the rig data reports.
namespace ORV_ReportDB {

// The report database of a template, made on the main thread from the open
// show but not yet prepared; null for a template without an "orv_data"
// object, an unknown report type, no open show, or any failure while loading
// (the loader never raises). It logs the section's report type, version and
// settings before it matches the type (letter case ignored). For "timecode"
// the registered options asker fills the report options first, and the
// object keeps them. `forDesigner` chooses the designer's file name.
IReportDBFilePtr ORV_LoadReportJSON(const QJsonObject& templateJson, bool forDesigner);
// A new report database object of a report type key ("rig_data", "timecode" …,
// exactly as the types are written), for the open show; null for any other text.
IReportDBFilePtr NewReportDB(const QString& type, bool forDesigner);
// The same from a template file, read whole as UTF-8; an invalid item, a
// missing or unreadable file and text that is no JSON object give null.
IReportDBFilePtr ORV_LoadReportJSON(const FolderItem& templateFile, bool forDesigner);

// The timecode report's options dialog, as the report page registers it (main
// thread); without one a timecode report has no options. Returns the previous.
using TimecodeOptionsAsker = std::function<void(Dictionary& options)>;
TimecodeOptionsAsker SetTimecodeOptionsAsker(TimecodeOptionsAsker asker);

// The address switch settings of the profile library's first row of that
// name; none without a library or a row. Any thread.
std::optional<DIPSwitchProfileControls> ReadDIPSwitchControls(const std::shared_ptr<SQLiteDatabase>& profileDB,
                                                              const QString& fixtureType);
// The DIP switch picture of a fixture: its bank set to the address (or the
// fixture number where the profile counts fixtures), or the blank bank for a
// profile without DIP switch addressing or missing from the library.
QImage GetDIPImage(const std::shared_ptr<SQLiteDatabase>& profileDB, const QString& fixtureType, int64_t address,
                   int64_t channels);

} // namespace ORV_ReportDB
