#pragma once

#include "reports/ReportKitEntries.h"
#include "reports/coded/IScrollerMoveData.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/designer/IPageSetup.h"
#include "reports/reportdb/ORV_ReportDB.h"

// The report kit's entries as start-up installs them (dialogs, the timecode
// options question, the colour-move data maker, the printer page setups), for
// the life of the object; afterwards the process is as the tests before it
// left it, so a later test meets no dialog it does not expect.
class InstalledReportKit {
public:
    InstalledReportKit()
    {
        // What the tests before left: read by setting and setting back.
        mAsker = ORV_ReportDB::SetTimecodeOptionsAsker({});
        ORV_ReportDB::SetTimecodeOptionsAsker(mAsker);
        mMaker = IScrollerMoveData::SetMaker({});
        IScrollerMoveData::SetMaker(mMaker);
        ReportKitEntries::InstallAll();
    }
    ~InstalledReportKit()
    {
        ReportKitDialogs::ResetAll();
        ORV_ReportDB::SetTimecodeOptionsAsker(mAsker);
        IScrollerMoveData::SetMaker(mMaker);
        PageSetups::SetFactory({});
    }
    InstalledReportKit(const InstalledReportKit&) = delete;
    InstalledReportKit& operator=(const InstalledReportKit&) = delete;

private:
    ORV_ReportDB::TimecodeOptionsAsker mAsker;
    IScrollerMoveData::Maker mMaker;
};
