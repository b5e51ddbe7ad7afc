#pragma once

#include "reports/reportdb/CReportDBFile.h"

#include <QString>

class RecordSet;

namespace ORV_ReportDB {

// The report database of "preset_doc" reports: PresetDoc_Preset, one row per
// preset entry in use, in preset order, and PresetDoc_Channel, its channel
// entries right after it, tied by fk_Preset_ID. Each photo column holds the
// show's stored bytes unchanged; an annotated photo is drawn only where the
// photo carries an annotation, on threads of their own for the presets read
// ahead of the one being written. Show rows are read one at a time and only a
// few presets ahead, so a show with many photos never sits in memory at once;
// all rows land in one commit.
class CReportDBFile_PresetDoc : public CReportDBFile {
public:
    explicit CReportDBFile_PresetDoc(ReportDBContext context, bool forDesigner = false);

    void PrepareReportDB() override;

    // The preset's channel or fixture numbers (a fixture number above 0, else
    // the channel) of every show row whose PresetUUID is that UUID, as a
    // range list ("1>3,5"); "No Channels" for an empty UUID or no row.
    QString BuildPresetChannelString(const QString& presetUUID);

private:
    void PreparePresetDocReportDB();
};

} // namespace ORV_ReportDB
