#pragma once

#include "common/OrderedJsonObject.h"
#include "platform/text/Dictionary.h"
#include "platform/files/FolderItem.h"
#include "reports/kit/layout/PrintBand.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IPageSetup;
class SQLiteDatabase;
class imSplitter;
class PAF_PropertyListCC;
class ccPAF_Scroller;

namespace ORV_ReportDB {
class IReportDBFile;
}
namespace PAF_DatabaseKit {
class DBWrapper;
class IDesignerLink;
} // namespace PAF_DatabaseKit
namespace PAF_PrintKit {
class DesignCanvas;
class ReportUndo;
} // namespace PAF_PrintKit

// The report designer control: the design canvas host (Scroller, with the
// schema list), the property list (PList) and the splitter between them, as
// one control a designer window embeds. It holds the page setup, the data
// source and the connection window; the layout itself (bands, page, name and
// file, histories) lives on the canvas.
//
// It creates templates (Init), reads them (OpenReport, LoadReport and the
// section readers), writes them (BuildReportJSON and the section builders,
// SaveReport, SaveReportAs), connects them to their data (ConnectSQLite,
// NewConnection, RescanSchema) and keeps the undo history.
//
// Main thread only. Events are callbacks, one handler each; without a handler
// an event is not raised and an answer counts as False or none. Failures of
// the data source, the dialogs and malformed sections are raised to the
// caller; opening and saving report theirs to the user and answer False.
class DesignerCC : public QWidget {
public:
    explicit DesignerCC(QWidget* parent = nullptr);
    ~DesignerCC() override;

    // Children.
    PAF_PropertyListCC* PList() const { return mPList; }
    ccPAF_Scroller* Scroller() const { return mScroller; }
    imSplitter* imSplitter1() const { return mSplitter; }
    virtual PAF_PrintKit::DesignCanvas* GetDesigner() const;

    // State.
    std::shared_ptr<PAF_DatabaseKit::DBWrapper> oDBWrapper;
    std::shared_ptr<IPageSetup> PrinterSetup() const { return mPrinterSetup; }
    // Stores the page setup (none allowed) and sizes the page from it.
    void PrinterSetup(std::shared_ptr<IPageSetup> setup);

    // Events.
    std::function<FolderItem(const QString& suggestedName)> AskSaveFileName;
    std::function<void(const QString& bandType, int64_t x, int64_t y)> BandCoordinates;
    std::function<bool(const QString& table, const QString& field)> FieldAddCheck;
    std::function<void(const QString& status)> LoadStatusUpdate;
    std::function<void(int64_t x, int64_t y)> MouseCoordinates;
    std::function<void()> PerformUpdateToolbar;
    std::function<bool(const QString& table)> TableViewAddCheck;
    std::function<void(const QString& title)> TitleChange;
    std::function<void()> UndoChanged;
    std::function<void(const QRect& bounds)> WindowSuggestion;

    // The control's life: Event_Open links the property list and runs Init.
    void Event_Open();
    void PList_PropertyChanged(const QString& propertyName);
    void AddHTMLLinks();
    PAF_PrintKit::BandList& Bands();

    // New report, page, title.
    void Init();
    void Reset();
    void ResizePage();
    void UpdateWindowTitle(const QString& reportName);
    void UpdateLoadStatus(const QString& status);
    void UpdateStyles();
    QString ReportName() const;
    bool ShowBoundaries() const;
    void ShowBoundaries(bool show);
    bool ShowInvisibleItems() const;
    void ShowInvisibleItems(bool show);

    // Reading a template (the parsed document).
    void LoadReport(QJsonObject& reportTemplate, bool flag);
    void LoadReportPrinterSetup(const QJsonValue& setup);
    void LoadReportLayout(const QJsonValue& layout);
    void LoadReportWindow(const QJsonValue& window);
    void LoadReportWhereConditions(const QJsonValue& conditions);
    void LoadReportStyles(const QJsonValue& styles);
    void LoadReportBands(const QJsonValue& bands, const std::shared_ptr<Dictionary>& details);
    void ReportHeaderFix(QJsonObject& reportTemplate);
    // The filter conditions kept over a preview: "RuntimeCache" true and "WhereConditions".
    virtual Dictionary RuntimeCache() const;
    virtual void RuntimeCache(const Dictionary& cache);

    // Opening. True when the template was loaded with a data connection. A
    // failure before the connection step (no file, unreadable, not JSON, no
    // "Connection") leaves the design, its name and its file as they were.
    virtual bool OpenReport(const FolderItem& file);
    virtual bool OpenReportText(const QString& text);
    virtual bool OpenReport(const FolderItem& file, const std::shared_ptr<ORV_ReportDB::IReportDBFile>& reportDB);
    virtual bool OpenReportText(const QString& text, const std::shared_ptr<ORV_ReportDB::IReportDBFile>& reportDB);
    // Whether the last opening stopped on a template that could not be read
    // (a section or an item of the wrong kind, a missing key), after telling it.
    bool LastOpenUnreadable() const { return mLastOpenUnreadable; }

    // What the designer shows: the layout, its histories, its name and file,
    // its data connections and its page setup. A window that opens another
    // template keeps it first, and puts it back when that template cannot be
    // read, so the failed file costs the user nothing of the shown design.
    struct ShownDesign {
        std::shared_ptr<PAF_DatabaseKit::DBWrapper> wrapper;
        std::shared_ptr<PAF_DatabaseKit::DBWrapper> canvasWrapper;
        std::shared_ptr<PAF_PrintKit::ReportUndo> layout;
        std::vector<std::shared_ptr<PAF_PrintKit::ReportUndo>> undo;
        std::vector<std::shared_ptr<PAF_PrintKit::ReportUndo>> redo;
        QString reportName;
        QString reportPath;
        std::shared_ptr<IPageSetup> setup;
    };
    ShownDesign KeepShownDesign() const;
    void RestoreShownDesign(const ShownDesign& shown);

    // Writing.
    // The whole template; none (after telling the user) while unconnected.
    virtual std::optional<OrderedJsonObject> BuildReportJSON();
    OrderedJsonObject BuildReportLayout() const;
    QJsonArray BuildReportWindow() const;
    std::optional<OrderedJsonObject> BuildReportConnection() const;
    OrderedJsonArray BuildReportStyles();
    OrderedJsonArray BuildReportBands() const;
    OrderedJsonObject BuildReportPrinterSetup() const;
    OrderedJsonArray BuildWhereConditions() const;
    // Table or view name -> QStringList of the field names the report refers to.
    std::shared_ptr<Dictionary> BuildSchemaDict() const;
    static void AddTableField(Dictionary& schema, const QString& references);

    // Saving. Each answers whether it wrote the file; a cancelled choice of
    // file and a failed write (reported to the user) change nothing.
    virtual bool SaveReport();
    virtual bool SaveReportAs();
    // The template as compact text; empties the histories. Empty while unconnected.
    virtual QString SaveReportText();

    // History.
    virtual void Undo();
    virtual void Redo();
    virtual int64_t UndoCount() const;
    virtual int64_t RedoCount() const;
    virtual QString UndoText(int64_t index) const;
    virtual QString RedoText(int64_t index) const;
    // Whether there are edits since the layout was made, loaded or saved: the
    // newest undo entry is a real step, not the "Initial State" snapshot.
    bool HasUnsavedEdits() const;

    // Data connection.
    void ConnectSQLite(const FolderItem& file);
    void ConnectSQLite(const std::shared_ptr<SQLiteDatabase>& database);
    virtual void NewConnection(const QString& connectionText);
    virtual void NewConnection(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& wrapper);
    virtual void RescanSchema(bool keepManualRelationships);
    virtual QString UpdateSQL() const;
    virtual bool FieldAddIsOkay(const QString& table, const QString& field);
    virtual bool TableViewAddIsOkay(const QString& table);
    virtual void EditBands();
    virtual void EditConstants();
    virtual void EditDataFilter();
    virtual void EditRelations();

    // The stored reference of a template file: relative to the program's
    // folder when the file lies inside it, else absolute; and back.
    static QString FileReference(const FolderItem& file);
    static FolderItem ResolveFileReference(const QString& reference);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Link;
    bool OpenTemplate(const QString& text, const std::shared_ptr<ORV_ReportDB::IReportDBFile>& reportDB, const FolderItem* file);
    bool ReadTemplate(QJsonObject& reportTemplate, const std::shared_ptr<ORV_ReportDB::IReportDBFile>& reportDB,
                      const FolderItem* file);
    bool WriteTemplate(const FolderItem& target, const QByteArray& text);
    void ClearHistories();
    void LoadSchemaKeepingReportData(bool keepManualKeys);
    void RaiseToolbar();
    bool RequireConnection();
    std::weak_ptr<PAF_DatabaseKit::IDesignerLink> DesignerLink() const;

    std::shared_ptr<IPageSetup> mPrinterSetup;
    bool mLastOpenUnreadable = false;
    PAF_PropertyListCC* mPList = nullptr;
    ccPAF_Scroller* mScroller = nullptr;
    imSplitter* mSplitter = nullptr;
    std::shared_ptr<Link> mLink;
};
