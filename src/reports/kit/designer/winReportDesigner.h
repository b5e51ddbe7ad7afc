#pragma once

#include "platform/text/Dictionary.h"
#include "platform/files/FolderItem.h"
#include "platform/menus/MenuItem.h"
#include "reports/kit/document/RKT_Doriza.h"

class IOException;

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class DesignerCC;
class MenuBarMirror;
class PreviewCC;
class QLabel;
class QProgressBar;
class QStackedWidget;
class tbMain;

// The report kit's stand-alone report designer window: one template, edited
// in the designer control (design view, page 0) and run into the preview
// control (preview view, page 1), with the shared menu bar, the toolbar, a
// status line and a progress wheel. It holds every command of the designer
// (the Handle… methods), the menu and toolbar handling and the close
// question; the program's own designer window derives from it.
//
// Created hidden; whoever creates it shows it. Main thread only. Commands
// make no enabling tests of their own: the menu pass and the toolbar offer
// only what can run, and a menu choice re-runs the pass first, so a shortcut
// never acts on a stale state. Failures of the controls pass to the caller.
class winReportDesigner : public QMainWindow {
public:
    explicit winReportDesigner(QWidget* parent = nullptr);
    ~winReportDesigner() override;

    // Control accessors.
    QStackedWidget* ppView() const { return mppView; }
    DesignerCC* ctlDesigner() const { return mctlDesigner; }
    PreviewCC* ctlPreview() const { return mctlPreview; }
    tbMain* tbMain1() const { return mtbMain1; }
    QLabel* lblLoadStatus() const { return mlblLoadStatus; }
    QLabel* lblBandCoordinates() const { return mlblBandCoordinates; }
    QProgressBar* pwStatus() const { return mpwStatus; }
    MenuBarMirror* Menus() const { return mMenus.get(); }
    // The menu bar's item of that name; null without one.
    MenuItem::Ptr MenuItemNamed(const QString& name) const;

    // The run-time cache kept over a run; none before the first run. Only
    // the next run replaces it here (the program's own designer window also
    // forgets it when it opens a template).
    std::optional<Dictionary> mdictWheres;
    bool ContentsChanged() const { return mContentsChanged; }
    void ContentsChanged(bool changed);

    // 0 design view, 1 preview view.
    int View() const;
    virtual void SwitchView(int view);

    // The window suggestion: the screen rectangles (platform order), the
    // window's top-left, the suggested frame and the minimum size; the frame
    // to apply, or none when no screen holds the window or the suggestion
    // does not fit wholly on that screen.
    static std::optional<QRect> suggestedFrame(const QList<QRect>& screens, const QPoint& topLeft, const QRect& rect,
                                               const QSize& minSize);

    // Texts of the status line.
    static QString MouseCoordinatesText(int64_t x, int64_t y);
    static QString BandCoordinatesText(const QString& band, int64_t x, int64_t y);

    // The close question; true keeps the window open.
    virtual bool CancelClose(bool appQuitting);

    // Designer and preview events.
    void ctlPreview_ReportFinished();
    void ctlPreview_ReportCancelled();
    void ctlPreview_ReportError(const QString& message);
    void ctlDesigner_LoadStatusUpdate(const QString& text);
    void ctlDesigner_MouseCoordinates(int64_t x, int64_t y);
    void ctlDesigner_BandCoordinates(const QString& band, int64_t x, int64_t y);
    void ctlDesigner_UndoChanged();
    void ctlDesigner_PerformUpdateToolbar();
    void ctlDesigner_TitleChange(const QString& title);
    void ctlDesigner_WindowSuggestion(const QRect& rect);
    virtual FolderItem ctlDesigner_AskSaveFileName(const QString& suggestedName);

    // Menus.
    virtual void EnableMenuItems();
    // The pass, then the Qt actions brought in line.
    void RefreshMenus();
    // Runs the handler of a menu item by name, as choosing it does; false when
    // the item has no handler here or is disabled after the pass.
    bool ChooseMenuItem(const QString& name);
    // The help page's address (a setting; tests and installations change it).
    static QString HelpAddress();
    static void SetHelpAddress(const QString& address);

    // Toolbar.
    void tbMain1_Open();
    void tbMain1_Action(const QString& itemName);
    void tbMain1_DropDownMenuAction(const MenuItem::Ptr& chosen);
    void SetToolbarItem(const QStringList& names, bool enabled);
    void SetToolbarItem(const QString& name, bool enabled);
    void UpdateToolbar();
    void UpdateToolbarMenuItems();

    // File and connection commands.
    virtual void HandleNewWindow();
    virtual void HandleOpen();
    virtual void OpenDocument(const FolderItem& file);
    virtual void HandleSave();
    virtual void HandleSaveAs();
    virtual void HandleConnect();
    virtual void NewConnection(const QString& connectionText);
    virtual void HandleRescanSchema();
    virtual void HandleSchemaZapper();
    // Empties "DBInfo" of a template file; untouched when it has none or is
    // no JSON object. True when the file was rewritten.
    static bool ZapSchema(const QString& path);

    // Page setup and printing.
    void HandleChangePaperSize(double width, double height);
    void HandleChangeToLandscape();
    void HandleChangeToPortrait();
    void HandleChangeMargins();
    virtual void HandlePrintSetup();
    virtual void HandlePrint();

    // Running and exporting.
    virtual void HandleRun();
    virtual void HandleDesign();
    void HandleExportPDF();
    void HandleExportCSV();
    void HandleExportEMailPDF();
    virtual void HandleExportHTML();
    // Writes one HTML file per page into the folder, numbered with as many
    // digits as the page count has. An existing file of a page's name is
    // replaced only by the whole new page, so a page that fails leaves it as
    // it was; the folder's other files stay. `onWriteFailure`, when given,
    // answers a page that cannot be written: false stops the
    // export (the result is then false); without one the failure goes on to
    // the caller.
    static bool ExportHTMLPages(const RKT_Doriza::DocumentPtr& document, const FolderItem& folder,
                                const std::function<bool(const IOException&)>& onWriteFailure = {});

    // Editing.
    void HandleBands();
    void HandleConstants();
    void HandleDataFilter();
    void HandleRelations();
    void HandleHTMLLinks();
    void HandleStyles();
    void HandleUndo();
    void HandleRedo();
    void HandleInvisibleItems();
    void HandleTextBorders();

    // Creates the designer windows of the New and Open commands (tests and
    // the program's designer replace it to make their own kind).
    using WindowFactory = std::function<winReportDesigner*()>;
    static void SetWindowFactory(WindowFactory factory);

protected:
    // The controls a derived window brings in place of the kit's: its designer
    // control, its toolbar and its shared menu bar. An empty entry keeps the
    // kit's own.
    struct Controls {
        std::function<DesignerCC*(QWidget* parent)> designer;
        std::function<tbMain*(QWidget* parent)> toolbar;
        std::function<std::shared_ptr<MenuItem>()> menuBar;
    };
    winReportDesigner(QWidget* parent, const Controls& controls);
    // Unbinds or binds a menu item name (a derived window without that
    // command, or with one of its own).
    void RemoveMenuHandler(const QString& name) { mMenuHandlers.remove(name); }
    void SetMenuHandler(const QString& name, std::function<void()> handler) { mMenuHandlers.insert(name, std::move(handler)); }

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window's Open event: styles reloaded, page-setup marks set.
    virtual void Event_Open();
    static winReportDesigner* MakeWindow();

private:
    class Content;
    void CreateControls(const Controls& controls);
    void InstallMenuHandlers();
    void LayoutStatusLine();
    void ApplyChangedFlagRule();
    bool IsLandscape() const;
    bool SchemaLoaded() const;
    bool DocumentShown() const;

    QStackedWidget* mppView = nullptr;
    DesignerCC* mctlDesigner = nullptr;
    PreviewCC* mctlPreview = nullptr;
    tbMain* mtbMain1 = nullptr;
    QLabel* mlblLoadStatus = nullptr;
    QLabel* mlblBandCoordinates = nullptr;
    QProgressBar* mpwStatus = nullptr;
    Content* mContent = nullptr;
    std::unique_ptr<MenuBarMirror> mMenus;
    std::shared_ptr<MenuItem> mMenuBar;
    QHash<QString, std::function<void()>> mMenuHandlers;
    bool mContentsChanged = false;
    bool mOpened = false;
};
