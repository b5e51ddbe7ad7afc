#pragma once

#include "reports/kit/canvas/ReportUndo.h"
#include "reports/kit/layout/IDesignCanvas.h"
#include "reports/kit/layout/PrintBand.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class MeasureGraphics;
class QTimer;

namespace PAF_DatabaseKit {
class DBWrapper;
}

namespace PAF_PrintKit {

class PrintText;

// The design surface of the report designer: the layout being edited (bands
// with their items, page size and margins in points, the template's name and
// file), its selection, its undo and redo histories, and the operations that
// add items from the schema list (by double-click at a default place, by drop
// at a point). Bands are drawn one below the other, 10 points apart, so a
// point of the canvas lies in band i at y - band.Top - 10 * i.
//
// Main thread only. Its events are plain callbacks: one handler each, and an
// event without a handler is not raised. Operations that need a band of type
// "Body" raise the nil-object exception without one.
class DesignCanvas : public QWidget, public IDesignCanvas {
public:
    explicit DesignCanvas(QWidget* parent = nullptr);
    ~DesignCanvas() override;

    // The layout.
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
    // Page size and margins in points; set through Reset, SetNewPageSize and SetMargins.
    double dPageWidth() const { return mdPageWidth; }
    double dPageHeight() const { return mdPageHeight; }
    double dLeftMargin() const override { return mdLeftMargin; }
    double dRightMargin() const override { return mdRightMargin; }
    double dTopMargin() const override { return mdTopMargin; }
    double dBottomMargin() const { return mdBottomMargin; }
    // Set once the canvas has been shown (its measuring context is made with it).
    bool Initialized = false;
    int64_t iPageXOffset = 0;
    int64_t yOrigin = 0;
    // The scroll bars the canvas finds on its window by name and follows.
    QString HScrollBarName;
    QString VScrollBarName;
    // Scrolls to the current values of the two bars (0 for a missing one).
    void ScrollbarValueChanged();

    // Events.
    std::function<void(const ItemList& selected)> SelectionChanged;
    std::function<void()> UndoChanged;
    std::function<void(const std::shared_ptr<PrintBand>& band)> BandObjectsUpdated;
    std::function<void(int64_t x, int64_t y)> MouseCoordinates;
    std::function<void(const QString& bandType, int64_t x, int64_t y)> BandCoordinates;
    // The band editor: given the data source and the bands (sorted by top),
    // answers the new band list, or none when cancelled. Unset, the editor
    // opens through the kit's dialog table ("winBandEditor").
    std::function<std::optional<BandList>(const BandList& bands)> BandEditor;

    // The kit's shared measuring context (72 dots per inch: pixels are points).
    MeasureGraphics& Measure();

    double GetWidth() const override { return mdPageWidth; }
    double GetHeight() const { return mdPageHeight; }
    double GetLeftMargin() const { return mdLeftMargin; }
    double GetRightMargin() const { return mdRightMargin; }
    double GetTopMargin() const { return mdTopMargin; }
    double GetBottomMargin() const { return mdBottomMargin; }

    // Page. Reset records nothing; the other two record "Page Size" or
    // "Margins" first unless `noUndo`. All three give every band the page
    // width, move items back into their bands and report the selection.
    void Reset(double pageWidth, double pageHeight, double left, double right, double top, double bottom);
    void SetNewPageSize(double width, double height, bool noUndo);
    void SetMargins(double left, double right, double top, double bottom, bool noUndo);
    // Moves every item that reaches outside its band back inside it; shows
    // `message` when any moved. True when any moved.
    bool FindOrphanedItems(const QString& message);
    void Invalidate(bool eraseBackground = true);

    // Names.
    QString GetUniqueName(const PrintItem* item, const QString& baseName) const override;
    bool IsUniqueName(const PrintItem* item, const QString& name) const override;

    // History. UndoAdd(action) records an edit: the state before it under
    // the edit's name, and, since a new edit starts a new line of history,
    // an empty redo history. UndoAdd(entry) and RedoAdd only append (dropping
    // the oldest of 26), as undo and redo move along the history.
    std::shared_ptr<ReportUndo> UndoSetup() const;
    void UndoAdd(const QString& action);
    void UndoAdd(std::shared_ptr<ReportUndo> entry);
    void RedoAdd(std::shared_ptr<ReportUndo> entry);
    // Puts the layout of `entry` back: copies of its bands and conditions,
    // its page size and margins, recording nothing.
    void RestoreUndo(const ReportUndo& entry);

    // Selection.
    const ItemList& SelectedItems() const { return maroSelected; }
    bool IsSelected(const PrintItem* item) const;
    void SelectItems(const ItemList& items);
    void ClearSelection() { maroSelected.clear(); }
    void RefreshPList();
    void PListChanged();
    void DeleteSelection();

    // Items at the default place (the "Body" band, left 5, top 5).
    void AddText();
    void AddPicture();
    void AddLine();
    void AddRect();
    void AddOval();
    void AddBarcode();
    void AddField(const QString& fullName);
    // Items at a point of the canvas; nothing below the last band.
    void AddText(int64_t x, int64_t y);
    void AddPicture(int64_t x, int64_t y);
    void AddLine(int64_t x, int64_t y);
    void AddRect(int64_t x, int64_t y);
    void AddOval(int64_t x, int64_t y);
    void AddBarcode(int64_t x, int64_t y);
    void AddField(int64_t x, int64_t y, const QString& fullName);
    void AddConstant(int64_t x, int64_t y, const QString& constantName);
    void AddHTMLLinks();
    // The index of the band under canvas point y: the last band that starts
    // above it; -1 above the first band and below the last.
    int64_t InBandIndex(int64_t y) const;
    // What a drop of `text` at the drag item's DropLeft/DropTop adds.
    void DropText(int64_t dropLeft, int64_t dropTop, const QString& text);

    // The band of that type (letter case ignored); null without one.
    std::shared_ptr<PrintBand> FindBand(const QString& bandType) const;
    // The band that holds `item`; null when none does.
    std::shared_ptr<PrintBand> BandOf(const PrintItem* item) const;

    void UpdateStyles();
    QString UpdateSQL() const;
    QStringList ReportFields() const;
    void ShowBandEditor();

    // A new text item in the attributes of the kit's "DefaultStyle".
    void ApplyDefaultStyle(PrintText& item) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // How a new item joins the layout.
    struct Placement {
        std::shared_ptr<PrintBand> band;
        double left = 5;
        double top = 5;
        bool keepSelection = false;
    };
    std::optional<Placement> DefaultPlace() const;
    std::optional<Placement> PlaceAt(int64_t x, int64_t y, bool keepSelection) const;
    void Insert(const std::shared_ptr<PrintItem>& item, const Placement& place, const QString& action, const QString& baseName);
    void SizeTextItem(PrintText& item);
    std::shared_ptr<PrintItem> MakeText() const;
    std::shared_ptr<PrintItem> MakePicture() const;
    std::shared_ptr<PrintItem> MakeLine() const;
    std::shared_ptr<PrintItem> MakeRect() const;
    std::shared_ptr<PrintItem> MakeOval() const;
    std::shared_ptr<PrintItem> MakeBarcode() const;
    std::shared_ptr<PrintItem> MakeField(const QString& fullName) const;
    void FollowPageChange();
    void RaiseSelectionChanged();
    void RaiseUndoChanged();

    bool mbShowBoundaries = true;
    bool mbShowInvisibleItems = true;
    double mdPageWidth = 612;
    double mdPageHeight = 792;
    double mdLeftMargin = 36;
    double mdRightMargin = 36;
    double mdTopMargin = 72;
    double mdBottomMargin = 36;
    ItemList maroSelected;
    std::unique_ptr<MeasureGraphics> mMeasure;
    QTimer* mSelectionTimer = nullptr;
};

} // namespace PAF_PrintKit
