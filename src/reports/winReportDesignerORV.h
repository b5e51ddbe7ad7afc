#pragma once

#include "platform/files/FolderItem.h"
#include "reports/reportdb/IReportDBFile.h"

#include <QMainWindow>

class ORV_DesignerCC;

// The program's report designer window: one designer control working on the
// report database it owns (CurrentORVReport). Several can be open at once;
// each deletes itself when closed, closing its control's data source and
// letting its report database go (whose file is then removed). It tells the
// report page nothing. Main thread only.
class winReportDesignerORV : public QMainWindow {
public:
    explicit winReportDesignerORV(QWidget* parent = nullptr);
    ~winReportDesignerORV() override;

    ORV_DesignerCC* ctlDesigner() const { return mDesigner; }
    ORV_ReportDB::IReportDBFilePtr CurrentORVReport;

    // A missing or invalid file first asks for one ("Select Report to Load");
    // cancelling stops. Loads it into the control against CurrentORVReport.
    void OpenDocument(const FolderItem& file);
    void Show();
    // The file last handed to OpenDocument (tests).
    FolderItem DocumentFile() const { return mDocumentFile; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void releaseData();

    ORV_DesignerCC* mDesigner = nullptr;
    FolderItem mDocumentFile;
};
