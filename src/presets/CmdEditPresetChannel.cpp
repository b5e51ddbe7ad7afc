/*
 * Passes the record and database to CmdReplacePresetInfo with fixed texts and Photos::Compared;
 * the by-value database pointer is moved on.
 */
#include "presets/CmdEditPresetChannel.h"

#include "records/CPresetData_PresetInfo.h"

CmdEditPresetChannel::CmdEditPresetChannel(const std::shared_ptr<CPresetData_PresetInfo>& record,
                                           std::shared_ptr<SQLiteDatabase> db)
    : CmdReplacePresetInfo(QStringLiteral("Edit Channel Note Text"), record, Photos::Compared, QStringLiteral("Edit Channel"),
                           std::move(db))
{}
