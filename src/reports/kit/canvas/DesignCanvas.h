#pragma once

#include "platform/menus/MenuItem.h"
#include "reports/kit/ScrollCanvas.h"
#include "reports/kit/canvas/ReportUndo.h"
#include "reports/kit/layout/IDesignCanvas.h"
#include "reports/kit/layout/PrintBand.h"

#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class FwGraphics;
class MeasureGraphics;
class QTimer;

namespace PAF_DatabaseKit {
class DBWrapper;
}

namespace PAF_PrintKit {

class PrintField;
class PrintStyle;
class PrintText;

// The design surface of the report designer: the layout being edited (bands
// with their items, page size and margins in points, the template's name and
// file), its selection (the Selected flags of bands and items), its undo and
// redo histories of whole-layout snapshots, and every editing operation the
// pointer, the keys, the context menu, drops and the Edit menu reach.
//
// Geometry: one canvas pixel per point. The scroll base keeps the origin and
// the extent (the page size) and the two bars. The page stands at (xOrigin +
// iPageXOffset, yOrigin + iPageYOffset) of the canvas; the shown bands are
// stacked from the top margin, band i (its Index) drawn 10 × i rows below its
// Top and followed by a 10-row caption strip that is also its resize bar.
// Items hold positions relative to their band.
//
// Main thread only. Events are plain callbacks, each raised only when set.
// Operations that need a band, an item or a data source they lack do nothing
// and record no undo step; a refused edit is told through Prompts or the
// system alert. The edits are plain functions over bands, page and margins,
// so tests drive them without showing the window.
class DesignCanvas : public ScrollCanvas, public IDesignCanvas {
public:
    explicit DesignCanvas(QWidget* parent = nullptr);
    ~DesignCanvas() override;

    // ---- the layout ----
    BandList aroBands;
    ReportUndoList aroUndo;
    ReportUndoList aroRedo;
    std::shared_ptr<PAF_DatabaseKit::DBWrapper> oDBWrapper;
    QString ReportName;
    QString ReportPath;

    // Display switches, both on at design time.
    bool ShowBoundaries() const override { return mbShowBoundaries; }
    void ShowBoundaries(bool show) { mbShowBoundaries = show; }
    bool ShowInvisibleItems() const override { return mbShowInvisibleItems; }
    void ShowInvisibleItems(bool show) { mbShowInvisibleItems = show; }
    double QualityScale() const override { return 1.0; }

    // Page size and margins in points; set through Reset, SetNewPageSize and SetMargins.
    double dPageWidth() const { return mdPageWidth; }
    double dPageHeight() const { return mdPageHeight; }
    double dLeftMargin() const override { return mdLeftMargin; }
    double dRightMargin() const override { return mdRightMargin; }
    double dTopMargin() const override { return mdTopMargin; }
    double dBottomMargin() const { return mdBottomMargin; }
    double GetWidth() const override { return mdPageWidth; }
    double GetHeight() const { return mdPageHeight; }
    double GetLeftMargin() const { return mdLeftMargin; }
    double GetRightMargin() const { return mdRightMargin; }
    double GetTopMargin() const { return mdTopMargin; }
    double GetBottomMargin() const { return mdBottomMargin; }
    bool IsLandscape() const { return mdPageHeight < mdPageWidth; }

    // Set once the canvas has opened (its measuring context is made then).
    bool Initialized = false;
    // The page's place inside the canvas, recomputed at every paint.
    int64_t iPageXOffset = 0;
    int64_t iPageYOffset = 0;

    // ---- events ----
    std::function<void()> Open;
    std::function<void(const ItemList& selected)> SelectionChanged;
    std::function<void()> UndoChanged;
    std::function<void(const std::shared_ptr<PrintBand>& band)> BandObjectsUpdated;
    // The band editor's answer has taken the place of every band: lists that
    // show the bands build their rows again.
    std::function<void()> BandsReplaced;
    std::function<void(int64_t x, int64_t y)> MouseCoordinates;
    std::function<void(const QString& bandType, int64_t x, int64_t y)> BandCoordinates;

    // The band editor: given the data source and the bands (sorted by top),
    // answers the new band list, or none when cancelled. Unset, the editor
    // opens through the kit's dialog table ("winBandEditor", arguments the
    // data source and the bands, answer a BandList or nothing).
    std::function<std::optional<BandList>(const BandList& bands)> BandEditor;
    // The field dialog of "Create Multiple Fields on Right": the chosen full
    // field names, empty when cancelled. Unset, it opens through the kit's
    // dialog table ("winDuplicateRight", argument the data source, answer a
    // QStringList).
    std::function<QStringList()> DuplicateRightDialog;

    // The kit's shared measuring context (72 dots per inch: pixels are points),
    // made when missing.
    MeasureGraphics& Measure();
    // Tests measure with fixed metrics through this; null restores the kit's.
    void MeasureWith(FwGraphics* graphics) { mMeasureOverride = graphics; }

    // ---- lifecycle ----
    // Opening is the scroll base's Event_Open (at the first show, or called
    // by the holder): it binds the bars, then hands over to HandleOpen.
    void Event_Close();

    // ---- drawing ----
    // Paints the whole canvas on `g` (its size is the canvas's).
    void Event_Paint(FwGraphics& g);
    // The page content on `g`, whose origin is the page's corner.
    void Draw(FwGraphics& g);
    // Stacks the shown bands from the top margin (sorted by Top first).
    void AdjustBands();
    void Invalidate(bool eraseBackground = true);

    // ---- page ----
    void Reset(double pageWidth, double pageHeight, double left, double right, double top, double bottom);
    void SetNewPageSize(double width, double height, bool noUndo);
    void SetMargins(double left, double right, double top, double bottom, bool noUndo);

    // ---- bands and hit tests (page positions) ----
    std::shared_ptr<PrintBand> GetBandByType(const QString& bandType) const;
    std::shared_ptr<PrintBand> FindBand(const QString& bandType) const { return GetBandByType(bandType); }
    // The band whose item list holds `item`; null when none does.
    std::shared_ptr<PrintBand> BandOf(const PrintItem* item) const;
    int64_t OnHandle(int64_t y) const;
    std::shared_ptr<PrintBand> InBand(int64_t y) const;
    int64_t InBandIndex(int64_t y) const;
    // The frontmost item of oMouseInBand under the point; raises BandCoordinates.
    std::shared_ptr<PrintItem> InItem(int64_t x, int64_t y);
    // Replaces the band list (restore, band editor, load): the pointer state
    // is cleared, the bands and items adopt this canvas, and the property
    // list is refreshed.
    void ReplaceBands(BandList bands);

    // ---- names ----
    QString GetUniqueName(const PrintItem* item, const QString& baseName) const override;
    bool IsUniqueName(const PrintItem* item, const QString& name) const override;
    int64_t GetStringWidth(PrintText& item);
    int64_t GetTextHeight(PrintText& item);

    // ---- history ----
    std::shared_ptr<ReportUndo> UndoSetup() const;
    // Records an edit: the state before it under the edit's name. A new edit
    // starts a new line of history, so the redo history is emptied.
    void UndoAdd(const QString& action);
    // Append only (dropping the oldest of 26), as undo and redo move along.
    void UndoAdd(std::shared_ptr<ReportUndo> entry);
    void RedoAdd(std::shared_ptr<ReportUndo> entry);
    // Puts the layout of `entry` back, recording nothing.
    void RestoreUndo(const ReportUndo& entry);
    // Empties both histories without UndoChanged (reset, load, save).
    void ClearUndoHistory();

    // ---- selection ----
    ItemList SelectedItems() const;
    bool SelectionIsOnlyBand() const;
    bool SelectionIncludesPrintField() const;
    QRectF SelectionBounds() const;
    QRectF VisibleBounds() const;
    void ToggleItemSelection(PrintItem& item);
    void SelectBand(const std::shared_ptr<PrintBand>& band);
    void SelectItem(const std::shared_ptr<PrintItem>& item);
    void SelectItems(const ItemList& items);
    void ClearSelections();
    void ClearSelection() { ClearSelections(); }
    void DeselectAllItems();
    void DeselectAnyBands();
    void UpdateSelectionRectangle(int64_t dx, int64_t dy);
    void HandleSelection(int64_t x, int64_t y, int64_t dx, int64_t dy, const QString& direction);
    void SetupSelectionChangedTimer();
    void RefreshPList();
    void PListChanged();
    // The property list's report of a written value (`name` "PListChanged",
    // `property` the row's caption): a rectangle or oval whose line colour, line
    // width or fill colour was set by hand follows no named style any more.
    void notificationReceived(const QString& name, const QString& property);

    // ---- pointer and keys (page conversion inside; x, y canvas pixels) ----
    void Event_MouseMove(int64_t x, int64_t y);
    bool Event_MouseDown(int64_t x, int64_t y, bool shift = false, bool contextual = false);
    void Event_MouseDrag(int64_t x, int64_t y);
    void Event_MouseUp(int64_t x, int64_t y);
    void Event_MouseExit();
    // Acts on the held keys (not `key`); always handled.
    bool Event_KeyDown(int key);
    void DragItems(int64_t x, int64_t y, int64_t dx, int64_t dy);
    void BandResize(int64_t x, int64_t y);
    void NudgeItems(const QString& direction);
    void ResizeItemLeft(const QString& handle, int64_t dx, int64_t dy);
    void ResizeItemRight(const QString& handle, int64_t dx, int64_t dy);
    void ResizeLine(const QString& handle, int64_t dx, int64_t dy);
    void ScrollAdjust(int64_t dx, int64_t dy, const QString& direction, const std::optional<QRectF>& area);
    void MinimizeBandSize();

    // The pointer state (read by tests and the menu).
    std::shared_ptr<PrintItem> oHoverOverItem;
    std::shared_ptr<PrintBand> oMouseInBand;
    std::shared_ptr<PrintItem> SelectionRectItem;
    std::shared_ptr<ReportUndo> moDragUndo;
    int64_t DownX = 0, DownY = 0, LastX = 0, LastY = 0;
    QString DragType;
    QString DragConstrain;
    int64_t DraggingBand = -1;
    bool mbDidDrag = false;

    // ---- context menu ----
    bool Event_ConstructContextualMenu(const MenuItem::Ptr& root, int64_t x, int64_t y);
    bool Event_ContextualMenuAction(const MenuItem::Ptr& item);
    MenuItem::Ptr BuildStyleMenu();
    void ApplyStyle(const PrintStyle& style);

    // ---- adding items ----
    void AddText();
    void AddPicture();
    void AddLine();
    void AddRect();
    void AddOval();
    void AddBarcode();
    void AddField(const QString& fullName);
    void AddConstant(const QString& key);
    void AddText(int64_t x, int64_t y);
    void AddPicture(int64_t x, int64_t y);
    void AddPicture(int64_t x, int64_t y, const QString& name);
    void AddLine(int64_t x, int64_t y);
    void AddRect(int64_t x, int64_t y);
    void AddOval(int64_t x, int64_t y);
    void AddBarcode(int64_t x, int64_t y);
    void AddField(int64_t x, int64_t y, const QString& fullName);
    void AddConstant(int64_t x, int64_t y, const QString& key);
    void AddLabelsLeft();
    void AddLabelsAbove();
    void AddLabelsToHeader();
    void AddHTMLLinks();

    // ---- drops (canvas pixels) ----
    void DropText(int64_t dropX, int64_t dropY, const QString& text);
    void DropFiles(int64_t dropX, int64_t dropY, const QStringList& paths);

    // ---- arranging ----
    void AlignEdges(const QString& edge, const ItemList& items);
    void DistributeHorizontally();
    void DistributeVertically();
    void HandleMoveBackward(const std::shared_ptr<PrintItem>& item, ItemList* items);
    void HandleMoveForward(const std::shared_ptr<PrintItem>& item, ItemList* items);
    void HandleMoveToBack(const std::shared_ptr<PrintItem>& item, ItemList* items);
    void HandleMoveToFront(const std::shared_ptr<PrintItem>& item, ItemList* items);
    bool FindOrphanedItems(const QString& message);
    static QString EnquoteOrderBy(const QString& orderBy);
    void DuplicateItems();
    // Takes the item by value: the menu passes oHoverOverItem, which a leave
    // or move delivered while the field dialog runs resets.
    void DuplicateRight(std::shared_ptr<PrintItem> item);
    void DeleteSelection();

    // ---- clipboard ----
    void HandleEditCopy();
    void HandleEditCut();
    void HandleEditPaste();
    // Enabled states of the Edit menu's Copy, Cut and Paste.
    struct EditState {
        bool copy = false;
        bool cut = false;
        bool paste = false;
    };
    EditState CopyCutPasteState() const;
    void CopyCutPasteState(MenuItem* copy, MenuItem* cut, MenuItem* paste) const;
    static QString ClipboardMimeType();

    // ---- data ----
    void UpdateStyles();
    QString UpdateSQL() const;
    QStringList ReportFields() const;
    void ShowBandEditor();
    // A new text item in the attributes of the kit's "DefaultStyle".
    void ApplyDefaultStyle(PrintText& item) const;

    // The keys the canvas believes held (from its press and release events).
    const QSet<int>& HeldKeys() const { return mHeldKeys; }

protected:
    // The opening steps: the kit's measuring graphics, drop targets, Open, Initialized.
    void HandleOpen() override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Target {
        std::shared_ptr<PrintBand> band;
        double left = 5;
        double top = 5;
    };
    std::optional<Target> BodyTarget() const;
    std::optional<Target> PointTarget(int64_t x, int64_t y) const;
    void Insert(const std::shared_ptr<PrintItem>& item, const Target& target, const QString& baseName, bool clearSelection);
    static void ShowOnFirstItem(PrintBand& band);
    void SizeText(PrintText& item);
    std::shared_ptr<PrintItem> MakeText();
    std::shared_ptr<PrintItem> MakeField(const QString& fullName);
    std::shared_ptr<PrintItem> MakeConstant(const QString& key);
    std::shared_ptr<PrintItem> MakeLine();
    std::shared_ptr<PrintItem> MakeSized(std::shared_ptr<PrintItem> item, double width, double height);
    void HandleStacking(const std::shared_ptr<PrintItem>& item, ItemList* items, const QString& action, int where);
    // Takes the page's size and margins and applies them (ApplyPage).
    void SetPage(double pageWidth, double pageHeight, double left, double right, double top, double bottom, bool confine);
    // Sizes the canvas and widens every band to the page; with `confine` the
    // items outside their bands are then moved back in.
    void ApplyPage(bool confine = true);
    void AdoptBands();
    FwGraphics& MeasureContext();
    void SelectionChangedTimerAction();
    void RaiseSelectionChanged();
    void RaiseUndoChanged();
    void UpdateCursor(const QString& handle);
    int64_t PageX(int64_t x) const { return x - xOrigin - iPageXOffset; }
    int64_t PageY(int64_t y) const { return y - yOrigin - iPageYOffset; }

    bool mbShowBoundaries = true;
    bool mbShowInvisibleItems = true;
    double mdPageWidth = 0;
    double mdPageHeight = 0;
    double mdLeftMargin = 0;
    double mdRightMargin = 0;
    double mdTopMargin = 0;
    double mdBottomMargin = 0;
    FwGraphics* mMeasureOverride = nullptr;
    QTimer* mTimerSelectionChanged = nullptr;
    // The band under the pointer when the band menu opened.
    std::shared_ptr<PrintBand> mMenuBand;
    // A press that started a gesture; the drag and release follow only it.
    bool mbGesture = false;
    // The canvas's own context menu is up: the pointer over it has not left
    // the canvas, whose hover state the chosen command still needs.
    bool mbMenuOpen = false;
    QSet<int> mHeldKeys;
};

} // namespace PAF_PrintKit
