#pragma once

#include "reports/reportdb/CReportDBFile.h"
#include "rig/dipswitch/FixtureDIPPicture.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CProfileOption;

namespace ORV_ReportDB {

// The report database of "rig_data" reports: table Fixtures, the show's 77
// fixture columns with their rowIDs, and thirteen display columns worked out
// per fixture (address texts, DMX system name, profile values, the DIP
// switch picture as PNG, the option settings as text). PositionOrder becomes
// the place of the fixture's position in the show's position list (9999 for a
// position the show does not list) and FixtureOptionState "Custom" or
// "Default".
class CReportDBFile_RigData : public CReportDBFile {
public:
    // Reads the show's position list at once (main thread). An error while
    // reading it raises with the message "CReportDBFile_RigData.BuildPositionsDictionary".
    explicit CReportDBFile_RigData(ReportDBContext context, bool forDesigner = false);

    void PrepareReportDB() override;

    // The option lines of a fixture: one "<option> = <choice text or typed
    // value>" per option of its cached profile that the state text sets, in
    // profile order, joined by line ends; empty when the profile is not cached.
    QString GetFixtureOptionString(const QString& fixtureType, const QString& optionState);

private:
    void BuildPositionsDictonary();
    void PrepareFixturesReportDB();
    // The DIP picture column of a fixture, PNG bytes; the profile library row
    // of each fixture type is read once per run and the blank bank encoded once.
    QByteArray DIPImageBytes(const QString& fixtureType, int64_t address, int64_t channels);

    QHash<QString, int64_t> mPositionsDict; // by case-folded position name
    // Per preparation run.
    QHash<QString, std::optional<DIPSwitchProfileControls>> mDIPControls;
    QHash<QString, std::shared_ptr<const std::vector<CProfileOption>>> mProfileOptions;
    QByteArray mBlankDIPBytes;
};

} // namespace ORV_ReportDB
