#pragma once

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class FwGraphics;
class StaticTextCache;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QHeaderView;
class QLineEdit;
class QMimeData;

// What a row drag carries: its text, an optional picture shown while dragging,
// further data under MIME types of the caller's own, and where the drag
// rectangle starts (the press point in the list's own coordinates until a
// handler moves it).
struct FwDragItem {
    QString Text;
    QImage DragPicture;
    int64_t DropLeft = 0;
    int64_t DropTop = 0;
    QList<std::pair<QString, QByteArray>> Data;
    void AddData(const QString& mimeType, const QByteArray& bytes) { Data.append({mimeType, bytes}); }
};

// The framework's list box as its own widget: rows of texts with a per-cell
// type, check state and tag, a header row, column widths given as pixels,
// percentages or star shares, a scroll position counted in rows, paint hooks
// that may answer "handled", in-place editing and hit tests that give -1
// outside the cells. Only the visible cells are painted, so a list of any
// length costs the same to draw.
//
// Subclasses take over the framework's events by overriding the Event_ hooks;
// a plain list box reports them through its signals.
//
// Mouse positions handed to the hooks and taken by RowFromXY/ColumnFromXY are
// in the control's own coordinates (the header included); x counts after
// horizontal scrolling, as the cells are seen.
class FwListBox : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum CellTypes : int64_t { TypeDefault = 0, TypeNormal = 1, TypeCheckbox = 2, TypeEditable = 3, TypeEditableTextArea = 4 };
    enum CheckedStates : int64_t { Unchecked = 0, Checked = 1, Indeterminate = 2 };

    explicit FwListBox(QWidget* parent = nullptr);
    ~FwListBox() override;

    // Rows. Row operations on an index the list does not have raise OutOfBoundsException.
    int64_t ListCount() const { return int64_t(mRows.size()); }
    // Index of the row added or inserted last; -1 before any.
    int64_t LastIndex() const { return mLastIndex; }
    // While a folder row expands (Event_ExpandRow), AddRow and AddFolder put
    // the new row below the rows already added for that folder, one level
    // deeper; otherwise they append at the top level.
    void AddRow(const QStringList& texts = {});
    // Appends rows with nothing in them, at no cost per row until one is set.
    void AddEmptyRows(int64_t count);
    void InsertRow(int64_t index, const QString& text, int64_t indent = 0);
    void RemoveRow(int64_t index);
    void RemoveAllRows();
    virtual void DeleteAllRows();

    // Folder rows (the framework's hierarchical list). A folder row can be
    // expanded: Expanded(row, true) marks it open and raises Event_ExpandRow,
    // whose handler adds the children; Expanded(row, false) marks it closed
    // and removes every row below it that lies deeper (children are not kept).
    // With Hierarchical on, column 0 is indented by depth and folder rows show
    // a disclosure triangle that a click toggles.
    void AddFolder(const QString& text);
    bool RowIsFolder(int64_t row) const;
    bool Expanded(int64_t row) const;
    void Expanded(int64_t row, bool expanded);
    // 0 for top-level rows, one more per folder level.
    int64_t RowDepth(int64_t row) const;
    bool Hierarchical() const { return mHierarchical; }
    void Hierarchical(bool on);
    // The picture drawn before the text of column 0; a null image for none.
    QImage RowPicture(int64_t row) const;
    void RowPicture(int64_t row, const QImage& picture);

    // Columns.
    int64_t ColumnCount() const { return mColumnCount; }
    void ColumnCount(int64_t count);
    // Comma-separated entries: pixels ("80"), percent of the visible width
    // ("25%"), or star shares of what is left ("*", "2*"); a missing or empty
    // entry is "*".
    QString ColumnWidths() const { return mColumnWidths; }
    void ColumnWidths(const QString& widths);
    int64_t WidthActual(int64_t column) const;
    virtual int64_t ColumnType(int64_t column) const;
    virtual void ColumnType(int64_t column, int64_t type);
    QVariant ColumnTag(int64_t column) const;
    void ColumnTag(int64_t column, const QVariant& tag);
    bool HasHeading() const { return mHasHeading; }
    void HasHeading(bool show);
    QString Heading(int64_t column) const;
    void Heading(int64_t column, const QString& text);

    // Cells: the list box's own copies. A column past the row's texts reads empty.
    virtual QString Cell(int64_t row, int64_t column) const;
    virtual void Cell(int64_t row, int64_t column, const QString& text);
    virtual int64_t CellType(int64_t row, int64_t column) const;
    virtual void CellType(int64_t row, int64_t column, int64_t type);
    int64_t CellState(int64_t row, int64_t column) const;
    void CellState(int64_t row, int64_t column, int64_t state);
    bool CellCheck(int64_t row, int64_t column) const { return CellState(row, column) == Checked; }
    void CellCheck(int64_t row, int64_t column, bool checked) { CellState(row, column, checked ? Checked : Unchecked); }
    virtual QVariant CellTag(int64_t row, int64_t column) const;
    virtual void CellTag(int64_t row, int64_t column, const QVariant& tag);
    virtual QVariant RowTag(int64_t row) const;
    virtual void RowTag(int64_t row, const QVariant& tag);
    // Text, type and check state of one cell at once (rebuilding rows from a model).
    void SetCellValues(int64_t row, int64_t column, const QString& text, int64_t type, int64_t state);
    // The type a cell behaves as: its own, else its column's.
    int64_t EffectiveCellType(int64_t row, int64_t column) const;

    // The list box's own row selection.
    bool Selected(int64_t row) const;
    void Selected(int64_t row, bool selected);
    // Selected for every row at once, with one Change for the lot (none when
    // no row changes) and a repaint of the changed rows in view only.
    void SetAllSelected(bool selected);
    int64_t ListIndex() const;
    void ListIndex(int64_t row);
    // 0 single, 1 multiple.
    int64_t SelectionType() const { return mSelectionType; }
    void SelectionType(int64_t type) { mSelectionType = type; }

    // Geometry and scrolling.
    int64_t RowHeight() const;
    void RowHeight(int64_t pixels);
    // Index of the top visible row.
    int64_t ScrollPosition() const;
    void ScrollPosition(int64_t row);
    // Horizontal scroll offset in pixels.
    int64_t ScrollPositionX() const;
    void ScrollPositionX(int64_t pixels);
    bool HasHorizontalScrollbar() const { return mHasHScroll; }
    void HasHorizontalScrollbar(bool show);
    bool HasVerticalScrollbar() const { return mHasVScroll; }
    void HasVerticalScrollbar(bool show);
    // A thin frame around the list (off unless a list asks for it).
    bool HasBorder() const { return mHasBorder; }
    void HasBorder(bool on);
    // Whether the user may drag the heading's column dividers (on unless a
    // list turns it off); code may set the widths either way.
    bool ColumnsResizable() const { return mColumnsResizable; }
    void ColumnsResizable(bool on);
    // Lines between the rows (under each row shown) and between the columns
    // (right of each column, down the whole list); none unless a list asks.
    enum GridLineStyles : int64_t {
        GridDefault = 0,
        GridNone = 1,
        GridThinDotted = 2,
        GridThinSolid = 3,
        GridThickSolid = 4,
        GridDouble = 5
    };
    int64_t GridLinesHorizontal() const { return mGridLinesHorizontal; }
    void GridLinesHorizontal(int64_t style);
    int64_t GridLinesVertical() const { return mGridLinesVertical; }
    void GridLinesVertical(int64_t style);
    int64_t RowFromXY(int64_t x, int64_t y) const;
    int64_t ColumnFromXY(int64_t x, int64_t y) const;
    // While a drag passes over the list: the row under the pointer becomes the
    // only selected one (a row already selected keeps the selection as it is)
    // and the list repaints. Off the rows nothing changes.
    void SelectRowUnderDrag(int64_t x, int64_t y);
    // Where the last press (or the second press of a double click) was, in the
    // control's own coordinates as RowFromXY takes them; -1 before any.
    int64_t MouseX() const { return mMouseX; }
    int64_t MouseY() const { return mMouseY; }
    // Size of the area the cells are shown in; right also before the list is
    // first shown, when Qt has not laid out the viewport yet.
    int ViewportWidth() const;
    int ViewportHeight() const;
    // Height of the header row in pixels, 0 without one.
    int HeaderHeight() const;
    QHeaderView* Header() const { return mHeader; }

    // Font of the cell texts.
    QString TextFont() const { return mTextFont; }
    void TextFont(const QString& family);
    double TextSize() const { return mTextSize; }
    void TextSize(double points);
    bool Bold() const { return mBold; }
    void Bold(bool b);
    bool Italic() const { return mItalic; }
    void Italic(bool b);
    bool Underline() const { return mUnderline; }
    void Underline(bool b);

    // Whether any part of the row lies in the viewport now.
    bool IsRowInView(int64_t row) const;
    // Repainting. InvalidateCell with -1 stands for every row or column.
    void InvalidateCell(int64_t row, int64_t column);
    virtual void Invalidate(bool eraseBackground = true);
    void Refresh(bool eraseBackground = true);

    // In-place editing. The edit ends with Return, Tab or leaving the field
    // (the text is kept and Event_CellAction follows) or with Escape (dropped);
    // either way Event_CellLostFocus comes last.
    void EditCell(int64_t row, int64_t column);
    QLineEdit* ActiveCell() const;
    void CloseActiveCell(bool keepText = true);

    // Row reordering: with it allowed, a row pressed and released over another
    // row is dropped there; Event_DragReorderRows hears the row's final index
    // first and, answering False, lets the list move the row and select it.
    bool AllowRowReorder() const { return mAllowRowReorder; }
    void AllowRowReorder(bool allow) { mAllowRowReorder = allow; }
    // Moves one row with its cells, tags and selection to index `to`.
    void MoveRow(int64_t from, int64_t to);

    // Heading sort. With HeadingSorts on, a heading click that Event_HeaderPressed
    // does not veto makes that column the sorted one (a second click on it turns
    // the direction) and sorts. The owner calls Sort after refilling, so the order
    // the user chose survives every refill. Rows compare through
    // Event_CompareRows, else by the column's text ignoring case; rows that
    // compare equal keep their order.
    bool HeadingSorts() const { return mHeadingSorts; }
    void HeadingSorts(bool sorts) { mHeadingSorts = sorts; }
    // -1 while no column is sorted.
    int64_t SortedColumn() const { return mSortedColumn; }
    void SortedColumn(int64_t column);
    bool SortDescending() const { return mSortDescending; }
    void Sort();

    // Runs Event_Open once; called when the list is first shown or painted.
    void EnsureOpen();

    // Rows dragged out: with it on, a pressed row moved past the drag distance
    // starts a drag carrying the text Event_DragRow gives (False: no drag).
    bool EnableDrag() const { return mEnableDrag; }
    void EnableDrag(bool enable) { mEnableDrag = enable; }
    // Dropped text: with it on, a drag over the list asks Event_DragOver (True
    // refuses the drop) and a drop hands its text to Event_DropObject, with
    // the position in the list's own coordinates.
    bool AcceptTextDrop() const { return mAcceptTextDrop; }
    void AcceptTextDrop(bool accept);
    // A plain list box's handlers of the same events; unset: no drag starts,
    // no drop is refused and a drop does nothing.
    // A drag's own kind. With a type set on the source, a row drag carries its
    // text under that MIME type as well as as plain text; with a type set on
    // the target, only drags carrying that type are taken (any text while
    // empty), so a list can take its own dialog's drags alone.
    QString DragMimeType() const { return mDragMimeType; }
    void DragMimeType(const QString& type) { mDragMimeType = type; }
    QString AcceptedDropType() const { return mAcceptedDropType; }
    void AcceptedDropType(const QString& type) { mAcceptedDropType = type; }
    // The row a chooser's row drag names by its text, the row index as plain
    // decimal digits (no sign, blank or fraction): -1 unless it is below
    // `rowCount`.
    static int64_t RowFromDragText(const QString& text, int64_t rowCount);
    // The other half: the text a chooser's row drag carries for `row` (its index
    // in decimal); True, so the drag starts. Every field and column chooser
    // drags its rows this one way.
    static bool RowDragText(int64_t row, QString& text);
    // What a drag of `row` carries: Event_DragRow's text (and the drag type),
    // or null when the hook lets no drag start.
    std::unique_ptr<QMimeData> DragData(int64_t row);
    // The whole drag item of `row` as Event_DragRowItem fills it; False when no
    // drag may start. `item` starts with the press point as DropLeft/DropTop.
    bool MakeDragItem(int64_t row, FwDragItem& item);
    // The MIME data of a drag item: its text as plain text (and under
    // DragMimeType when set), its picture as image data, its extra data.
    std::unique_ptr<QMimeData> MimeDataOf(const FwDragItem& item) const;
    void SetDragRowHandler(std::function<bool(int64_t row, QString& text)> handler) { mDragRowHandler = std::move(handler); }
    void SetDragOverHandler(std::function<bool(int64_t x, int64_t y)> handler) { mDragOverHandler = std::move(handler); }
    void SetDropObjectHandler(std::function<void(int64_t x, int64_t y, const QString& text)> handler)
    {
        mDropObjectHandler = std::move(handler);
    }

Q_SIGNALS:
    void cellAction(qint64 row, qint64 column);
    void cellLostFocus(qint64 row, qint64 column);
    void cellClicked(qint64 row, qint64 column);
    void doubleClicked();
    void headerPressed(qint64 column);
    void changed();
    void opened();
    void rowsReordered(qint64 newPosition);
    void expandRow(qint64 row);

protected:
    // The framework's hooks. Paint hooks get a context covering exactly the
    // cell and answer True when they drew it completely.
    virtual bool Event_CellBackgroundPaint(FwGraphics& g, int64_t row, int64_t column);
    virtual bool Event_CellTextPaint(FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y);
    // True skips the list box's own press handling.
    virtual bool Event_MouseDown(int64_t x, int64_t y);
    // A right-button press, before the context menu it brings up; does nothing here.
    virtual void Event_ContextPress(int64_t x, int64_t y);
    virtual void Event_MouseDrag(int64_t x, int64_t y);
    virtual void Event_MouseUp(int64_t x, int64_t y);
    virtual void Event_DoubleClick();
    // True: the handler dealt with the click, and a check box is not toggled.
    virtual bool Event_CellClick(int64_t row, int64_t column, int64_t x, int64_t y);
    virtual void Event_CellAction(int64_t row, int64_t column);
    // The in-place editor of the cell closed, its text kept or dropped.
    virtual void Event_CellLostFocus(int64_t row, int64_t column);
    // Keys arrive as the framework's one-character texts (28 to 31 for the arrows).
    virtual bool Event_KeyDown(const QString& key);
    // True vetoes the heading sort.
    virtual bool Event_HeaderPressed(int64_t column);
    // A key in the open cell editor, before the editor sees it (Return, Tab and
    // Escape included); True consumes it.
    virtual bool Event_CellKeyDown(int64_t row, int64_t column, const QString& key);
    virtual void Event_Open();
    virtual void Event_Change();
    // A dragged row (the selected one) dropped to end at `newPosition`; the
    // parent row is -1 (the list has no hierarchy). True: the handler moved it.
    virtual bool Event_DragReorderRows(int64_t newPosition, int64_t parentRow);
    virtual bool Event_DragRow(int64_t row, QString& text);
    // The full drag hook: may set a picture and extra data besides the text.
    // The default asks Event_DragRow for the text alone.
    virtual bool Event_DragRowItem(int64_t row, FwDragItem& item);
    // A folder row was marked open; add its children here. The default emits expandRow.
    virtual void Event_ExpandRow(int64_t row);
    virtual bool Event_DragOver(int64_t x, int64_t y);
    virtual void Event_DropObject(int64_t x, int64_t y, const QString& text);
    // Asked for each pair of rows while the list sorts by `column`: True when
    // the hook compared them and set `result` (negative, 0 or positive, before
    // the sort direction applies); False lets the list compare the texts.
    virtual bool Event_CompareRows(int64_t row1, int64_t row2, int64_t column, int64_t& result);

    // Qt.
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Modifier keys of the input event this list is handling, else those of
    // the event being delivered elsewhere (a button's click that moves the
    // selection): KeyboardState::OfEvent.
    Qt::KeyboardModifiers CurrentModifiers() const;

    // Left edge of a column from the left of column 0, in pixels.
    int64_t ColumnLeft(int64_t column) const;

private:
    struct LbCell {
        QString text;
        int8_t type = 0;
        int8_t state = 0;
    };
    struct LbRow {
        std::vector<LbCell> cells;
        std::vector<QVariant> tags;
        QVariant tag;
        bool selected = false;
        bool folder = false;
        bool expanded = false;
        int32_t depth = 0;
        QImage picture;
    };

    void CheckRow(int64_t row, const char* where) const;
    // Appends the row, or places it under the folder being expanded.
    void PlaceRow(std::unique_ptr<LbRow> row);
    // Pixels column 0's content starts right of the cell's left edge for `row`.
    int64_t TreeIndent(int64_t row) const;
    // A row's data; a row never written reads as an empty one.
    const LbRow& RowData(int64_t row) const;
    LbRow& RowDataToWrite(int64_t row);
    LbCell& CellSlot(int64_t row, int64_t column);
    void LayoutColumns() const;
    void MarkColumnsDirty();
    void UpdateScrollBars();
    void ScheduleScrollUpdate();
    void UpdateHeaderGeometry();
    void ApplyFont();
    bool PressAt(QMouseEvent* event);
    // The bodies of the input events, which run them under EventGuard.
    void moveAt(QMouseEvent* event);
    void releaseAt(QMouseEvent* event);
    bool keyAt(QKeyEvent* event);
    bool filterEvent(QObject* watched, QEvent* event);
    void DefaultPress(int64_t x, int64_t y, Qt::KeyboardModifiers mods);
    void CommitEditor(bool keep);
    // The rows the press and the Shift-click range start from follow their
    // rows when rows come, go or move: `where` gives a row's new index, -1
    // when it went.
    void remapHeldRows(const std::function<int64_t(int64_t)>& where);
    // Whether a drag's data may drop here, by AcceptTextDrop and AcceptedDropType.
    bool TakesDrop(const QMimeData* data) const;
    int CheckBoxSide() const;

    // Rows by index; a null entry is a row with nothing set in it yet.
    std::vector<std::unique_ptr<LbRow>> mRows;
    int64_t mLastIndex = -1;
    int64_t mColumnCount = 1;
    QString mColumnWidths;
    std::vector<int64_t> mColumnTypes;
    std::vector<QVariant> mColumnTags;
    QStringList mHeadings;
    mutable std::vector<int64_t> mActualWidths;
    mutable bool mColumnsDirty = true;
    mutable int mLayoutWidth = -1;
    bool mHasHeading = false;
    int64_t mSelectionType = 0;
    int64_t mRowHeight = -1;
    mutable int64_t mDefaultRowHeight = -1;
    bool mHasHScroll = false;
    bool mHasVScroll = true;
    bool mHasBorder = false;
    bool mColumnsResizable = true;
    int64_t mGridLinesHorizontal = GridDefault;
    int64_t mGridLinesVertical = GridDefault;
    bool mScrollDirty = true;
    bool mScrollUpdateQueued = false;
    bool mOpened = false;
    bool mSettingHeader = false;
    int64_t mAnchorRow = -1;
    bool mAllowRowReorder = false;
    bool mHeadingSorts = false;
    int64_t mSortedColumn = -1;
    bool mSortDescending = false;
    int64_t mDragRow = -1;
    QPoint mPressPos;
    bool mEnableDrag = false;
    bool mAcceptTextDrop = false;
    QString mDragMimeType;
    QString mAcceptedDropType;
    std::function<bool(int64_t, QString&)> mDragRowHandler;
    std::function<bool(int64_t, int64_t)> mDragOverHandler;
    std::function<void(int64_t, int64_t, const QString&)> mDropObjectHandler;
    bool mHierarchical = false;
    // The folder whose children are being added, where the next one goes and its depth.
    int64_t mExpandParent = -1;
    int64_t mExpandInsertAt = -1;
    int32_t mExpandDepth = 0;
    int64_t mMouseX = -1;
    int64_t mMouseY = -1;
    int mEventDepth = 0;
    Qt::KeyboardModifiers mEventModifiers;

    QString mTextFont;
    double mTextSize = 0;
    bool mBold = false;
    bool mItalic = false;
    bool mUnderline = false;

    std::unique_ptr<StaticTextCache> mTextCache;
    QHeaderView* mHeader = nullptr;
    class HeaderModel;
    HeaderModel* mHeaderModel = nullptr;
    QLineEdit* mEditor = nullptr;
    int64_t mEditRow = -1;
    int64_t mEditColumn = -1;
};
