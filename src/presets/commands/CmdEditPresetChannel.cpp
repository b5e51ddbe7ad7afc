/*
 * Configures the shared replace command for channel entries in two ways: one constructor compares
 * the record with its stored row, photos included, the other takes the columns to write from the
 * caller. Both pass the connection on, null by default.
 */
#include "presets/commands/CmdEditPresetChannel.h"

#include "records/presets/CPresetData_PresetInfo.h"

namespace {

const QString kActionText = QStringLiteral("Edit Channel Note Text");
const QString kWho = QStringLiteral("Edit Channel");

} // namespace

CmdEditPresetChannel::CmdEditPresetChannel(const std::shared_ptr<CPresetData_PresetInfo>& record,
                                           std::shared_ptr<SQLiteDatabase> db)
    : CmdReplacePresetInfo(kActionText, record, Photos::Compared, kWho, std::move(db))
{}

CmdEditPresetChannel::CmdEditPresetChannel(const std::shared_ptr<CPresetData_PresetInfo>& record, const QStringList& columns,
                                           std::shared_ptr<SQLiteDatabase> db)
    : CmdReplacePresetInfo(kActionText, record, columns, kWho, std::move(db))
{}
