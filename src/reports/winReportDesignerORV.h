#pragma once

#include "platform/files/FolderItem.h"
#include "reports/kit/designer/winReportDesigner.h"
#include "reports/mbReportDesignerORV.h"
#include "reports/reportdb/IReportDBFile.h"

class ORV_DesignerCC;
class tbMainORV;
namespace PAF_DatabaseKit {
class DBWrapper;
}

// The program's report designer window: one template edited against the
// report database the window owns (CurrentORVReport), built on the kit's
// designer window, whose commands, menu pass, toolbar handling and close
// question it shares. It adds the program's designer control (every document
// it builds carries "orv_data"), its own menu bar and toolbar, template files
// (".orv_report") for Open, Save and Save As, and an Open that builds and
// prepares the new file's report database before it lets the old one go.
//
// Any number can be open at once; each deletes itself when closed. Closing
// stops and waits for the preview's report run, closes the designer's
// connection and releases the report database, whose file is then deleted.
// Main thread only.
class winReportDesignerORV : public winReportDesigner {
public:
    explicit winReportDesignerORV(QWidget* parent = nullptr);
    ~winReportDesignerORV() override;

    // The one way a window is opened on a template: connects a new window's
    // designer to the prepared report database, hands the window the
    // database, loads the file when one is given (none: a new template of
    // the database's report type) and shows the window. Null without a
    // database. The caller drops its own reference afterwards, so the window
    // is the database's only holder.
    static winReportDesignerORV* openDesigner(ORV_ReportDB::IReportDBFilePtr reportDb, const FolderItem& file = FolderItem());

    ORV_DesignerCC* ctlDesigner() const;
    tbMainORV* tbMain1() const;

    ORV_ReportDB::IReportDBFilePtr CurrentORVReport;

    // Menu item accessors, one per item of the menu bar; the nil-object
    // exception when the window has no menu bar, null for a name it lacks.
#define ORV_DESIGNER_MENU_ACCESSOR(name) MenuItem::Ptr name() const;
    ORV_DESIGNER_MENU_ITEMS(ORV_DESIGNER_MENU_ACCESSOR)
#undef ORV_DESIGNER_MENU_ACCESSOR

    void Show();
    // The template file last loaded into the window.
    FolderItem DocumentFile() const { return mDocumentFile; }

    // A report database connection of the designer's kind for a report
    // database (constants dictionary made when missing).
    static std::shared_ptr<PAF_DatabaseKit::DBWrapper> ConnectionFor(const ORV_ReportDB::IReportDBFilePtr& reportDb);

    // Commands that differ from the kit's window.
    void HandleNewWindow() override;
    void HandleOpen() override;
    void OpenDocument(const FolderItem& file) override;
    void HandleSaveAs() override;
    void HandleExportHTML() override;
    void SwitchView(int view) override;
    FolderItem ctlDesigner_AskSaveFileName(const QString& suggestedName) override;

    // Writes one HTML file per page into the folder, numbered with as many
    // digits as the page count has; the folder's other files stay. Answers
    // false (after "Unable to write file.") when a page could not be
    // written: the export stops there.
    static bool WriteHTMLPages(const RKT_Doriza::DocumentPtr& document, const FolderItem& folder);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Fills a new template's report database from the show (console format,
    // report tables) on a worker, the wheel turning meanwhile; false (after
    // the message) when it failed.
    bool prepare(const ORV_ReportDB::IReportDBFilePtr& reportDb);
    MenuItem::Ptr menuItem(const char* name) const;
    void releaseData();

    FolderItem mDocumentFile;
    bool mPreparing = false;
};
