#pragma once

#include "platform/text/Dictionary.h"
#include "reports/kit/datasource/QueryCondition.h"
#include "reports/kit/document/RKT_Doriza.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class DataArrayRKT;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTimer;
class ReportRKT;
class ReportMailer;
class RKT_DorizaViewer;
class RKT_Thread;
class SQLiteDatabase;

namespace PAF_DatabaseKit {
class DBWrapper;
}

// The report kit's preview container: runs a report template over a data
// source (or over rows held in memory) on a worker thread and shows the
// pages, with zoom and paging, and saves them as PDF or CSV.
//
// A run over a database: LoadReportJSON checks the template, asks the
// run-time parameters (dlgParameterAskUser through ReportKitDialogs) and arms
// the 100 ms start timer; the start shows the message panel and starts
// rptThread on a copy of the data source (its own conditions and answers,
// and a read-only connection of its own where the database has a file, so a
// kill can interrupt its statements); the document comes back as the update
// "Document", and the 1000 ms done timer shows page 1 and raises
// ReportFinished. A newer start kills and waits for the run before it and
// drops what that run left queued, so only the newest run's document and
// one ReportFinished reach the owner.
//
// Events are hooks the owner sets; an event without one is not raised. Main
// thread only; the destructor kills and waits for both workers.
class PreviewCC : public QWidget {
public:
    static constexpr int kDesignWidth = 852;
    static constexpr int kDesignHeight = 792;

    explicit PreviewCC(QWidget* parent = nullptr);
    ~PreviewCC() override;

    // Events.
    std::function<void(const RKT_Doriza::ItemPtr& item, const RKT_Doriza::GroupItemPtr& group)> ObjectSelected;
    std::function<void()> ReportCancelled;
    std::function<void(const QString& message)> ReportError;
    std::function<void()> ReportFinished;
    bool IsEventImplemented(const QString& name) const;

    // The engine of the current or last run; none before the first.
    std::shared_ptr<ReportRKT> oReport;

    // Asks for an address and mails the shown document as "report.pdf"
    // through the report designer's mail server settings; the sending goes on
    // after it returns.
    virtual void EMailPDF();
    // The mail link of EMailPDF, made on first use (whether the last message
    // was sent, its socket).
    ReportMailer& Mailer();
    // Stops the database run when it is running; raises nothing.
    virtual void KillThread();
    // A template of none raises ReportError "Report JSON was nil". The
    // constants play no part. Failures while the template is read pass on.
    virtual void LoadReportJSON(std::shared_ptr<PAF_DatabaseKit::DBWrapper> dataSource,
                                const std::optional<QJsonObject>& reportJSON, std::shared_ptr<Dictionary> constants);
    // The template's conditions take Tag and TagHumanReadable from the
    // drill-down conditions of the same field; refusals are message boxes.
    virtual void LoadReportJSONWithDrillDown(std::shared_ptr<PAF_DatabaseKit::DBWrapper> dataSource,
                                             const std::optional<QJsonObject>& reportJSON,
                                             const PAF_DatabaseKit::QueryConditionList& drillDown,
                                             std::shared_ptr<Dictionary> constants);
    // Runs the template over a copy of the rows on rptThreadNoDatabase; a
    // failure shows the box "Error" instead of raising ReportError.
    virtual void MakeNoDBReport(std::shared_ptr<DataArrayRKT> data, const QJsonObject& reportTemplate);
    // Ask for a file, write the shown document, open it (PDF) or its folder
    // (CSV). Nothing to write ends silently; a failed write shows "The report
    // could not be saved." with the reason, leaves an old file as it was and
    // opens nothing.
    virtual void SaveAsCSV();
    virtual void SaveAsPDF();

    // Brings the page navigation in line with the viewer.
    void DisplayPage();

    // Member controls.
    RKT_DorizaViewer* ctlViewer = nullptr;
    QScrollBar* vScroll = nullptr;
    QScrollBar* hScroll = nullptr;
    std::unique_ptr<RKT_Thread> rptThread;
    QTimer* tmrReportDone = nullptr;
    QTimer* tmrStartReport = nullptr;
    QWidget* cvsMessage = nullptr;
    QProgressBar* ProgressWheel1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblMsg = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* pmSize = nullptr;
    QLabel* lblNoDocument = nullptr;
    QWidget* cvsPageControls = nullptr;
    QLabel* lblMaxPages = nullptr;
    QLineEdit* txtPageNumber = nullptr;
    QPushButton* pbPrev = nullptr;
    QPushButton* pbNext = nullptr;
    std::unique_ptr<RKT_Thread> rptThreadNoDatabase;
    std::unique_ptr<ReportMailer> mMailer;

    // Control handlers (public so tests and subclasses drive them as events do).
    void pmSize_Open();
    void pmSize_Change();
    // The key's text, as the framework hands it; true when handled (never).
    bool txtPageNumber_KeyDown(const QString& key);
    void txtPageNumber_GotFocus();
    void pbPrev_Action();
    void pbNext_Action();
    void tmrStartReport_Action();
    void tmrReportDone_Action();

protected:
    // Selects "100%" when no zoom is chosen.
    void selectDefaultZoom();
    void raiseReportError(const QString& message);
    void raiseReportFinished();
    // What a run's worker hands over: its notices come up as boxes first, an
    // error clears the viewer and is raised, a message is shown, a document is
    // shown; an error or a document starts `doneTimer`.
    void applyRunUpdate(const std::shared_ptr<Dictionary>& data, QTimer* doneTimer);
    // The end of a run: the viewer comes up with its page (`displayPage`)
    // and ReportFinished is raised.
    void finishRun(QTimer* doneTimer, const std::function<void()>& displayPage);
    void resizeEvent(QResizeEvent* event) override;

private:
    struct DatabaseRun {
        std::shared_ptr<ReportRKT> engine;
        std::shared_ptr<PAF_DatabaseKit::DBWrapper> source;
        // The run's own connection, when it could open one.
        std::shared_ptr<SQLiteDatabase> own;
    };
    struct ArrayRun {
        std::shared_ptr<ReportRKT> engine;
        std::shared_ptr<DataArrayRKT> data;
    };

    void CreateControls();
    void CreateReport();
    void rptThread_Run(RKT_Thread& thread);
    void rptThread_HandleEvent(const QString& message);
    void rptThread_UIUpdate(const std::shared_ptr<Dictionary>& data);
    void rptThreadNoDatabase_Run(RKT_Thread& thread);
    void rptThreadNoDatabase_UIUpdate(const std::shared_ptr<Dictionary>& data);
    bool askParameters(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource);
    bool makeReport(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource, const QJsonObject& reportJSON);
    void saveFailed(const QString& reason);
    // Posts the run's document, or the error text of its failure, with the
    // texts `notices` gives once the build is over; a kill passes.
    static void finishRun(RKT_Thread& thread, const std::function<RKT_Doriza::DocumentPtr()>& build,
                          const std::function<QStringList()>& notices = {});

    std::shared_ptr<DataArrayRKT> moDataSource;
    std::mutex mRunLock;
    DatabaseRun mDatabaseRun;
    ArrayRun mArrayRun;
    // The width the right-anchored controls were last placed for.
    int mAnchoredWidth = kDesignWidth;
};

// The page-number field: hands every key to the container's handler before
// its own editing, and selects its text when it gains the focus.
class PreviewPageField : public QLineEdit {
public:
    PreviewPageField(PreviewCC& owner, QWidget* parent) : QLineEdit(parent), mOwner(owner) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    PreviewCC& mOwner;
    // Set while the press that gave the field its focus is being handled.
    bool mFocusedByPress = false;
};
