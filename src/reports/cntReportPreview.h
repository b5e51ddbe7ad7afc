#pragma once

#include "platform/files/FolderItem.h"
#include "reports/reportdb/IReportDBFile.h"

#include <QJsonObject>
#include <QList>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CReportTemplate;
class CShowDatabase;
struct CodeReportInput;
class IRKTCodeReport;
class PreviewCC_PlusCode;
class QComboBox;
class QLabel;
class QProgressBar;
class WorkerThread;

// The report page of the show window (page 12): the report list, the preview,
// and the progress panel of the preparation thread. It shows the four reports
// built in code, the templates stored in the show and the template files of
// "Report Layout Templates"; a template's report database is made on the main
// thread, filled on thrdPrepareReportDB (a worker made per preparation and
// handed the database object and the console format, nothing else), and then
// goes to the preview or to a new designer window. It prints and saves the
// shown document and opens templates in the designer.
//
// While a preparation runs, refresh, new, open, edit, copy-and-edit and
// choices in the list do nothing (scripts may send them although the ribbon
// and the list are disabled). Every way a preparation or a preview run can
// end leaves the page usable again. Main thread only; the destructor and
// StopPreparation stop and join the worker.
class cntReportPreview : public QWidget {
public:
    static constexpr int kDesignWidth = 899;
    static constexpr int kDesignHeight = 435;

    explicit cntReportPreview(QWidget* parent = nullptr);
    ~cntReportPreview() override;

    // Builds the report list and chooses "No Report" (a new or opened show).
    virtual void InitView();
    // The ribbon's and the menus' commands; any other text does nothing.
    virtual void UserActionDispatch(const QString& action);
    // Builds the list anew, leaving no entry chosen and the preview as it is.
    virtual void RefreshReportList();
    // Asks a running preparation to stop and waits for it; its result is
    // dropped and the page is usable again. Closing the show does this.
    void StopPreparation();
    bool IsPreparing() const;

    // Controls.
    PreviewCC_PlusCode* prevPreview = nullptr;
    QLabel* lablReport = nullptr;
    QComboBox* popmReport = nullptr;
    QWidget* canvReportPrepProgress = nullptr;
    QProgressBar* prgwProgress = nullptr;
    QLabel* lablPreparingReport = nullptr;
    QLabel* lablPreparingReportProgress = nullptr;

    // The report database of the template report on show; none otherwise.
    ORV_ReportDB::IReportDBFilePtr CurrentORVReport;
    // What a preparation carries (tests read them).
    ORV_ReportDB::IReportDBFilePtr ORVReportBeingPrepared() const { return mORVReportBeingPrepared; }
    bool ReportInDesigner() const { return mReportInDesigner; }
    FolderItem ORVTemplateFile() const { return mORVTemplateFile; }

    // Actions.
    void Action_ReportPopupChanged();
    void Action_PrintReport();
    void Action_SaveReportAsPDF();
    void Action_NewTemplate();
    void Action_EditTemplate();
    void Action_CopyEditTemplate();
    void Action_OpenTemplate();
    // The Boolean changes nothing; every caller passes true.
    void DoOpenTemplate(const FolderItem& file, bool flag);
    // Start preparing a template for the preview; true when the worker runs.
    bool OpenReport(const FolderItem& file);
    bool OpenReport(const std::shared_ptr<CReportTemplate>& reportTemplate);

    // Events.
    void popmReport_Change();
    void prevPreview_ReportFinished();
    // The worker's end ({"ThreadFinished": true}, with "Error" when the
    // preparation raised), delivered on the main thread.
    void thrdPrepareReportDB_UserInterfaceUpdate(const QList<QVariantMap>& data);

    // Makes the report of a "Code - " entry; an empty function restores the
    // program's own reports (tests put theirs in).
    using CodeReportMaker = std::function<std::shared_ptr<IRKTCodeReport>(
        const QString& entry, std::shared_ptr<CShowDatabase> database, const CodeReportInput& input)>;
    static void SetCodeReportMaker(CodeReportMaker maker);

    // The scale that fits a page of the given size in points on paper of the
    // given size in pixels, proportions kept.
    static double PrintScale(double pageWidth, double pageHeight, double paperWidth, double paperHeight);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void BuildReportList();
    void BuildReportList_AddFolder(const QString& folder);
    void BuildReportList_ProcessFileList();
    void OpenReport_DBLoaded();
    void DoOpenTemplate_DBLoaded();

    // Shared steps.
    bool startPreparation(ORV_ReportDB::IReportDBFilePtr reportDB, bool forDesigner);
    // A template's text, from its file or from the show, parsed and prepared.
    bool prepareTemplateText(const QByteArray& text);
    void placeProgressPanel();
    void setReportButtons(bool print, bool pdf, bool refresh, bool editor, bool enable);
    // Refresh and the template editor on; print and PDF only while the
    // preview shows a document with pages, so neither acts on "(no document)".
    void enableAll();
    // The four report commands and the list on, once a report has been shown
    // or a designer opened: printing an empty preview stops by itself.
    void enableReportCommands();
    void setPrintAndPDFFromDocument();
    void restoreUsable();
    // The chosen entry's checks shared by edit and copy-and-edit: the file of
    // a "File - " entry, or none after the message or the quiet end.
    std::optional<FolderItem> editableEntryFile(QString& entryText);
    std::shared_ptr<IRKTCodeReport> createCodeReport(const QString& entryText);

    QList<FolderItem> mTemplateFileList;
    ORV_ReportDB::IReportDBFilePtr mORVReportBeingPrepared;
    std::optional<QJsonObject> mJSONForReportBeingPrepared;
    bool mReportInDesigner = false;
    FolderItem mORVTemplateFile;
    std::shared_ptr<WorkerThread> thrdPrepareReportDB;
    // Numbers the preparations, so a stopped one's late end is told apart.
    qint64 mPreparationSerial = 0;
};
