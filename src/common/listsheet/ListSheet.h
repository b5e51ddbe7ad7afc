#pragma once

#include "platform/widgets/FwListBox.h"

#include <QColor>
#include <QPointer>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

class IListRowSource;
class ListCell;
class ListMarker;
class ListRow;
class ListSelection;
class ListStyle;
class QAction;
class QImage;
class QMenu;
class QTimer;

// The program's spreadsheet-like grid. Beside the list box's own rows it keeps
// an array of ListRow objects (entry i backs list box row i), paints every cell
// itself from them, keeps its own cell or row selection in the cells and
// interprets mouse, keys and cell controls itself. Views fill it directly
// (usually under LockDrawing, which builds the list box rows in one pass when
// released) or attach a row source whose rows are filled when first painted.
//
// Events are handlers the view sets; one that is not set is skipped, and a
// Boolean one that is not set counts as False.
class ListSheet : public FwListBox {
    Q_OBJECT

public:
    using RowArray = std::vector<std::shared_ptr<ListRow>>;
    struct CellRect {
        double Left = 0, Top = 0, Width = 0, Height = 0;
        double Right() const { return Left + Width; }
    };

    explicit ListSheet(QWidget* parent = nullptr);
    ~ListSheet() override;

    // Stored fields.
    std::shared_ptr<ListStyle> SheetStyle;
    bool HasBackColor = false;
    QColor OddBackColor{0, 0, 0};
    QColor EvenBackColor{0, 0, 0};
    QColor OutOfBoundsColor{0, 0, 0};
    bool AllowCellSelection = false;
    QColor SelectionColor{0xEB, 0xB5, 0x62};
    QColor BorderColor{0, 0, 0};
    bool SystemBackgroundColors = false;
    QColor SystemDefaultEvenBackColor{0, 0, 0};
    QColor SystemDefaultOddBackColor{0, 0, 0};
    // For a view whose editors write into the sheet's selection: the Edit
    // menu's Select All then raises SelectionChanged, as a click does, so the
    // editors leave the cell they showed instead of writing into every row.
    bool SelectAllTellsView = false;

    // Events raised to the view.
    std::function<void(ListSheet*, int64_t row, int64_t column)> CellAction;
    std::function<void(ListSheet*)> DoubleClick;
    std::function<bool(ListSheet*, int64_t row, int64_t column, int64_t x, int64_t y)> CellClick;
    std::function<void(ListSheet*, int64_t row, int64_t column, bool value)> CellCheckboxChanged;
    std::function<void(ListSheet*, int64_t row, int64_t column, const QString& text)> CellTextChanged;
    std::function<void(ListSheet*)> SelectionChanged;
    std::function<void(ListSheet*, ListRow& row, IListRowSource& source)> RequestRowData;
    std::function<bool(ListSheet*, const QString& key)> KeyDown;
    std::function<bool(ListSheet*, int64_t row, int64_t column, QAction* item)> CellMenuChanged;
    std::function<void(ListSheet*)> Open;

    // Row model.
    std::shared_ptr<ListStyle> CreateStyle() const;
    // The row object behind an index: null for a negative index, a new row
    // past the end (the array grows, slots in between stay empty); an empty
    // slot raises NilObjectException.
    ListRow* Row(int64_t index);
    void AppendRow(std::shared_ptr<ListRow> row);
    void InsertRow(int64_t index, std::shared_ptr<ListRow> row);
    void DeleteAllRows() override;
    void InvalidateRow(int64_t index);
    void Invalidate(bool eraseBackground = true) override;
    int64_t Rows() const;
    void Rows(int64_t count);
    bool LockDrawing() const { return mLockDrawing; }
    void LockDrawing(bool lock);
    bool UseDataSource() const { return mUseDataSource; }
    void UseDataSource(bool use) { mUseDataSource = use; }
    std::shared_ptr<IListRowSource> DataSource() const { return mDataSourceRS; }
    void DataSource(std::shared_ptr<IListRowSource> source);
    std::shared_ptr<RowArray> GetListRowDataContainer() const { return mRowArray; }
    void SetListRowDataContainer(std::shared_ptr<RowArray> rows);
    int64_t Cols() const { return ColumnCount(); }
    void Cols(int64_t count) { ColumnCount(count); }

    // Cell and row accessors over the row model.
    QString Cell(int64_t row, int64_t column) const override;
    void Cell(int64_t row, int64_t column, const QString& text) override;
    QString CellText(int64_t row, int64_t column) const { return Cell(row, column); }
    void CellText(int64_t row, int64_t column, const QString& text);
    std::shared_ptr<ListStyle> CellStyle(int64_t row, int64_t column);
    void CellStyle(int64_t row, int64_t column, std::shared_ptr<ListStyle> style);
    std::shared_ptr<ListMarker> CellMarker(int64_t row, int64_t column);
    void CellMarker(int64_t row, int64_t column, std::shared_ptr<ListMarker> marker);
    std::shared_ptr<QImage> CellPicture(int64_t row, int64_t column);
    void CellPicture(int64_t row, int64_t column, std::shared_ptr<QImage> picture);
    std::shared_ptr<QImage> CellIcon(int64_t row, int64_t column);
    void CellIcon(int64_t row, int64_t column, std::shared_ptr<QImage> icon);
    std::shared_ptr<QMenu> CellMenu(int64_t row, int64_t column);
    void CellMenu(int64_t row, int64_t column, std::shared_ptr<QMenu> menu);
    int64_t CellCheckState(int64_t row, int64_t column);
    void CellCheckState(int64_t row, int64_t column, int64_t state);
    int64_t CellType(int64_t row, int64_t column) const override;
    void CellType(int64_t row, int64_t column, int64_t type) override;
    QVariant CellTag(int64_t row, int64_t column) const override;
    void CellTag(int64_t row, int64_t column, const QVariant& tag) override;
    QVariant RowTag(int64_t row) const override;
    void RowTag(int64_t row, const QVariant& tag) override;
    int64_t ColumnType(int64_t column) const override;
    void ColumnType(int64_t column, int64_t type) override;
    void SetCellCheckState(ListRow& row, int64_t column, int64_t state);

    // Geometry.
    void ColumnWidth(int64_t column, int64_t width);
    int64_t ColumnWidth(int64_t column) const;
    int64_t VisibleRows() const;
    int64_t VisibleColumns() const;

    // Selection.
    bool CellSelected(int64_t row, int64_t column);
    void CellSelected(int64_t row, int64_t column, bool value);
    void SelectNone();
    void SelectAll();
    std::unique_ptr<ListSelection> GetListSelection();
    void MoveSelectionDown();
    void MoveSelectionUp();
    void MoveSelectionRight();
    void MoveSelectionLeft();
    void SelectFirstCell();
    void SelectLastCell();
    void SelectFirstRow();
    void SelectLastRow();
    void SelectRow(int64_t index);
    void SelectRows(const std::vector<int64_t>& indexes);

    // Colours and editing.
    void RefreshSystemColors();
    void FinishCellEdit();

    // The Edit menu's Select All and Deselect All while the sheet has the
    // focus; neither raises SelectionChanged (see SelectAllTellsView).
    bool EditSelectAll_Action();
    bool EditDeselectAll_Action();

protected:
    bool Event_CellBackgroundPaint(FwGraphics& g, int64_t row, int64_t column) override;
    bool Event_CellTextPaint(FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y) override;
    bool Event_MouseDown(int64_t x, int64_t y) override;
    void Event_ContextPress(int64_t x, int64_t y) override;
    void Event_DoubleClick() override {}
    void Event_MouseDrag(int64_t x, int64_t y) override;
    void Event_CellAction(int64_t row, int64_t column) override;
    bool Event_CellClick(int64_t, int64_t, int64_t, int64_t) override { return false; }
    void Event_MouseUp(int64_t x, int64_t y) override;
    bool Event_KeyDown(const QString& key) override;
    void Event_Open() override;
    void paintEvent(QPaintEvent* event) override;

    // Shows a cell menu at a global position and answers the chosen item or
    // null; tests replace it.
    virtual QAction* PopUpCellMenu(QMenu& menu, const QPoint& globalPosition);

    // Whether the view set the handler of the sheet's event of that name.
    bool IsEventImplemented(const QString& name) const;

    // Used by the sheet's own input handling.
    void DrawRowCellText(FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y);
    void DrawRowCellBackground(FwGraphics& g, int64_t row, int64_t column);
    RowArray GetSelection();
    void SelectRowCells(int64_t row, int64_t column1, int64_t column2);
    void ExtendCellSelection(int64_t row, int64_t column);
    void CellControlHandler(int64_t row, int64_t column, int64_t x, int64_t y);
    void CellClickEventHandler(int64_t row, int64_t column, int64_t x, int64_t y);
    void DoubleClickEventHandler(int64_t row, int64_t column);
    bool GetCellRect(int64_t row, int64_t column, CellRect& rect) const;
    void AreaCellSelection(int64_t row1, int64_t column1, int64_t row2, int64_t column2);
    bool IsClickOnCellControl(int64_t row, int64_t column, int64_t x, int64_t y) const;
    bool RowSelected(int64_t row);
    void RowSelected(int64_t row, bool value);
    void AreaRowSelection(int64_t row1, int64_t row2);
    void ExtendRowSelection(int64_t row);
    void HandleRowDataRequest(int64_t row, ListRow* listRow);
    int64_t GetColumnWidthsTotal() const;

    // Far before any tick count: the count starts with the program, and a first click
    // in its first half second must not pair with a press that never happened.
    int64_t mLastMouseDownTicks = std::numeric_limits<int64_t>::min() / 2;
    int64_t mLastClickedRow = 0;
    int64_t mLastClickedColumn = 0;
    int64_t mLastDragRow = 0;
    int64_t mLastDragColumn = 0;
    bool mDarkMode = false;

private:
    void MirrorRow(int64_t listIndex);
    ListRow* RowAt(int64_t index) const;
    void RaiseSelectionChanged();
    // Code is about to change the rows or the selection: the cell edit in
    // progress ends first with its text, and an open cell menu closes, so
    // neither lands on a row the user did not pick.
    void endHeldInput();
    // A plain press on one row of a row selection of several keeps them all,
    // so that a drag or a double click (a cell edit) takes the whole
    // selection. When neither follows, the click selects that row alone once
    // the double-click time is over, as a click in a list does here.
    void selectKeptRowAlone();
    bool severalRowsSelected();
    std::weak_ptr<ListRow> mKeptRow;
    QTimer* mKeptRowTimer = nullptr;

    std::shared_ptr<RowArray> mRowArray;
    bool mLockDrawing = false;
    bool mUseDataSource = false;
    std::shared_ptr<IListRowSource> mDataSourceRS;
    // The cell menu on screen, while its nested event loop runs.
    QPointer<QMenu> mOpenCellMenu;
};
