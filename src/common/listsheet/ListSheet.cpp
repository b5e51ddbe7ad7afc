/*
 * Keeps a list's content in an array of ListRow objects and copies text, type and check state into
 * the underlying list box. Painting runs from the list box hooks through the row to the cell,
 * fetching the row's record first when a data source is in use. A mouse press goes through
 * selection, then the cell's check box or menu, then double click handling. While LockDrawing is
 * on, new rows reach only the array, and unlocking rebuilds the list box from it. Methods that
 * would pull rows or selection from under an open editor, menu or pending click call endHeldInput
 * first.
 */
#include "common/listsheet/ListSheet.h"

#include "common/controls/CWindowsColors.h"
#include "common/listsheet/IListRowSource.h"
#include "common/listsheet/ListCell.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListStyle.h"
#include "common/controls/modWindowsOSColors.h"
#include "platform/graphics/Appearance.h"
#include "platform/graphics/FwGraphics.h"
#include "platform/graphics/QPainterGraphics.h"
#include "platform/text/FwText.h"
#include "platform/text/FwTicks.h"
#include "platform/runtime/OrvException.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace {
// Two presses closer than this make a double click.
constexpr int64_t kDoubleClickTicks = 30;

QString menuItemText(const QAction& item)
{
    // Drop the mnemonic markers of the menu caption; "&&" stands for one "&".
    const QString t = item.text();
    QString out;
    out.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        // The marker is skipped and the next character taken as it is, so "Save && &Close" becomes
        // "Save & Close". A single "&" at the very end has nothing to mark and is kept.
        if (t.at(i) == QLatin1Char('&') && i + 1 < t.size()) {
            ++i;
            out.append(t.at(i));
            continue;
        }
        out.append(t.at(i));
    }
    return out;
}
} // namespace

ListSheet::ListSheet(QWidget* parent)
    : FwListBox(parent), SheetStyle(std::make_shared<ListStyle>()), mRowArray(std::make_shared<RowArray>())
{
    // The timer waits out the double click time before a click on one of several selected rows
    // reduces the selection to that row. At 60 ticks a second, 30 ticks come to 500 milliseconds.
    mKeptRowTimer = new QTimer(this);
    mKeptRowTimer->setSingleShot(true);
    mKeptRowTimer->setInterval(kDoubleClickTicks * 1000 / 60);
    connect(mKeptRowTimer, &QTimer::timeout, this, [this] { selectKeptRowAlone(); });
}

ListSheet::~ListSheet() = default;

// ---- row model ----

std::shared_ptr<ListStyle> ListSheet::CreateStyle() const
{
    // Hands out a copy, so changing it leaves the cells that share the sheet's own style object
    // alone.
    return std::make_shared<ListStyle>(SheetStyle ? *SheetStyle : ListStyle());
}

// Looks only: unlike Row it makes no row, does not touch RowIndex and answers null for an empty
// slot.
ListRow* ListSheet::RowAt(int64_t index) const
{
    if (index < 0 || index >= int64_t(mRowArray->size()))
        return nullptr;
    return (*mRowArray)[size_t(index)].get();
}

// Gives the row and brings its RowIndex up to date, since inserting or removing rows shifts the
// positions. An index past the end grows the array: with 3 rows, Row(5) makes slots 3 to 5 but a
// row object only for 5. Slots 3 and 4 stay empty, and asking for them later throws.
ListRow* ListSheet::Row(int64_t index)
{
    if (index < 0)
        return nullptr;
    RowArray& rows = *mRowArray;
    if (index < int64_t(rows.size())) {
        ListRow* row = rows[size_t(index)].get();
        if (!row)
            throw NilObjectException(QStringLiteral("ListSheet.Row: row %1 has no row object").arg(index));
        row->RowIndex = index;
        return row;
    }
    rows.resize(size_t(index) + 1);
    rows[size_t(index)] = std::make_shared<ListRow>(this);
    rows[size_t(index)]->RowIndex = index;
    return rows[size_t(index)].get();
}

void ListSheet::MirrorRow(int64_t listIndex)
{
    const int64_t columns = ColumnCount();
    if (columns <= 1)
        return;
    ListRow* row = Row(listIndex);
    if (!row)
        throw NilObjectException(QStringLiteral("ListSheet: row %1 has no row object").arg(listIndex));
    for (int64_t c = 0; c < columns; ++c) {
        ListCell* cell = row->Cell(c);
        // A cell without a type takes over the column's here and keeps it, so the cell and the
        // list box agree from then on.
        if (cell->CellType == 0)
            cell->CellType = FwListBox::ColumnType(c);
        SetCellValues(listIndex, c, cell->CellText, cell->CellType, cell->CellCheckState);
    }
}

void ListSheet::AppendRow(std::shared_ptr<ListRow> row)
{
    try {
        mRowArray->push_back(std::move(row));
        // The row waits in the array; LockDrawing(false) makes the list box rows for everything
        // appended meanwhile.
        if (mLockDrawing)
            return;
        FwListBox::AddRow({});
        MirrorRow(LastIndex());
    } catch (OrvException& e) {
        // Only the message is replaced; the bare throw passes on the same exception object with
        // its type intact.
        e.setMessage(QStringLiteral("ListSheet.AppendRow"));
        throw;
    }
}

void ListSheet::InsertRow(int64_t index, std::shared_ptr<ListRow> row)
{
    // An index equal to the row count is allowed and appends.
    if (index < 0 || index > int64_t(mRowArray->size()))
        throw OutOfBoundsException(QStringLiteral("ListSheet.InsertRow: row %1 is out of range").arg(index));
    // An open edit or menu belongs to a row by position, so it is finished before the rows below
    // the insertion point move.
    endHeldInput();
    mRowArray->insert(mRowArray->begin() + index, std::move(row));
    if (mLockDrawing)
        return;
    FwListBox::InsertRow(index, QString(), 0);
    MirrorRow(index);
}

void ListSheet::DeleteAllRows()
{
    // While the rows are all still there, the text typed into one of them goes to it.
    endHeldInput();
    mRowArray->clear();
    FwListBox::DeleteAllRows();
}

// While locked the list box lags behind the array, so the array gives the count.
int64_t ListSheet::Rows() const { return mLockDrawing ? int64_t(mRowArray->size()) : ListCount(); }

void ListSheet::Rows(int64_t count)
{
    // Growing leaves existing rows in place, so only shrinking has to end input that may belong to
    // a row about to go.
    if (Rows() > count)
        endHeldInput();
    while (Rows() < count)
        AppendRow(std::make_shared<ListRow>(this));
    // The list box and the array lose their last row together, except under a lock, when only the
    // array shrinks. The second test stops at an empty list, so a negative count just removes
    // everything.
    while (Rows() > count && Rows() > 0) {
        if (!mLockDrawing)
            FwListBox::RemoveRow(ListCount() - 1);
        if (!mRowArray->empty())
            mRowArray->pop_back();
    }
}

void ListSheet::LockDrawing(bool lock)
{
    // The lock is a flag, not a counter: after two calls with true, the first call with false
    // already releases it.
    if (lock) {
        mLockDrawing = true;
        return;
    }
    if (!mLockDrawing)
        return;
    mLockDrawing = false;
    // Remembered before the list box is emptied, and restored after refilling unless it lies
    // beyond the new row count.
    const int64_t saved = ScrollPosition();
    // Only the list box is emptied. The row array has to stay, as the loop below refills the list
    // box from it.
    FwListBox::RemoveAllRows();
    const int64_t count = int64_t(mRowArray->size());
    for (int64_t i = 0; i < count; ++i) {
        FwListBox::AddRow({});
        MirrorRow(LastIndex());
    }
    if (saved <= ListCount())
        ScrollPosition(saved);
}

void ListSheet::DataSource(std::shared_ptr<IListRowSource> source)
{
    mDataSourceRS = std::move(source);
    // The old rows go first, so the rows made below are all new ones with RefreshRowData still
    // set. Their records are not read here but when each row is painted.
    DeleteAllRows();
    if (mDataSourceRS && mDataSourceRS->RecordCount() > 0) {
        Rows(mDataSourceRS->RecordCount());
        Refresh(true);
    }
}

void ListSheet::SetListRowDataContainer(std::shared_ptr<RowArray> rows)
{
    endHeldInput();
    // Swaps only the array; the list box rows are not rebuilt here. A null container becomes an
    // empty array because the other methods use mRowArray without testing it. Any open edit has
    // been ended above, while the old rows were still in place.
    mRowArray = rows ? std::move(rows) : std::make_shared<RowArray>();
}

void ListSheet::Invalidate(bool eraseBackground)
{
    if (mDataSourceRS) {
        const int64_t first = ScrollPosition();
        // Reaches one row past the whole visible ones, to take in a row cut off at the bottom.
        // Scrolled to row 10 with 20 visible rows, rows 10 to 30 are marked, or fewer when the
        // array ends sooner.
        const int64_t last = std::min(first + VisibleRows(), int64_t(mRowArray->size()) - 1);
        for (int64_t i = first; i <= last; ++i) {
            // An empty slot has nothing to refresh.
            if (ListRow* row = RowAt(i)) {
                row->RowIndex = i;
                row->RefreshRowData = true;
            }
        }
    }
    FwListBox::Invalidate(eraseBackground);
}

void ListSheet::InvalidateRow(int64_t index)
{
    // Goes through Row, so an index past the end makes the row and a negative one leads to the
    // exception below.
    ListRow* row = Row(index);
    if (!row)
        throw NilObjectException(QStringLiteral("ListSheet.InvalidateRow: row %1 has no row object").arg(index));
    row->RefreshRowData = true;
    Refresh(true);
}

void ListSheet::HandleRowDataRequest(int64_t row, ListRow* listRow)
{
    // Runs for each cell background that is painted. RefreshRowData limits this to one fetch per
    // row until Invalidate or InvalidateRow sets it again.
    if (!listRow || !mUseDataSource || !listRow->RefreshRowData)
        return;
    if (!mDataSourceRS || mDataSourceRS->RecordCount() < 1)
        return;
    // From the first record, one step at a time, to the row's own; the records
    // may end first, and the row then stays asked for.
    mDataSourceRS->MoveFirst();
    for (int64_t counter = 0; counter < row; ++counter) {
        if (mDataSourceRS->EndOfRows())
            return;
        mDataSourceRS->MoveNext();
    }
    if (mDataSourceRS->EndOfRows())
        return;
    if (RequestRowData)
        RequestRowData(this, *listRow, *mDataSourceRS);
    // Cleared only once the row's record was reached, so a failed walk is tried again at the next
    // paint. It is cleared without a RequestRowData handler too, which spares the walk from then
    // on.
    listRow->RefreshRowData = false;
}

// ---- accessors ----

QString ListSheet::Cell(int64_t row, int64_t column) const
{
    // Reading may have to make the row and the cell, which is why the const is cast away.
    ListRow* r = const_cast<ListSheet*>(this)->Row(row);
    if (!r)
        return {};
    ListCell* c = r->Cell(column);
    return c ? c->CellText : QString();
}

void ListSheet::Cell(int64_t row, int64_t column, const QString& text)
{
    ListRow* r = Row(row);
    ListCell* c = r ? r->Cell(column) : nullptr;
    if (!c)
        return;
    c->CellText = text;
    // While locked, a row appended since has no list box row yet; unlocking copies the text.
    if (!mLockDrawing || row < ListCount())
        FwListBox::Cell(row, column, text);
}

void ListSheet::CellText(int64_t row, int64_t column, const QString& text)
{
    ListRow* r = Row(row);
    ListCell* c = r ? r->Cell(column) : nullptr;
    if (!c)
        return;
    // While locked the text stays in the cell alone, even for a row the list box already has;
    // unlocking copies it over.
    c->CellText = text;
    if (!mLockDrawing)
        FwListBox::Cell(row, column, text);
}

std::shared_ptr<ListStyle> ListSheet::CellStyle(int64_t row, int64_t column)
{
    ListRow* r = Row(row);
    return r ? r->CellStyle(column) : nullptr;
}

void ListSheet::CellStyle(int64_t row, int64_t column, std::shared_ptr<ListStyle> style)
{
    if (ListRow* r = Row(row))
        r->CellStyle(column, std::move(style));
}

std::shared_ptr<ListMarker> ListSheet::CellMarker(int64_t row, int64_t column)
{
    ListRow* r = Row(row);
    return r ? r->CellMarker(column) : nullptr;
}

void ListSheet::CellMarker(int64_t row, int64_t column, std::shared_ptr<ListMarker> marker)
{
    if (ListRow* r = Row(row))
        r->CellMarker(column, std::move(marker));
}

std::shared_ptr<QImage> ListSheet::CellPicture(int64_t row, int64_t column)
{
    ListRow* r = Row(row);
    return r ? r->CellPicture(column) : nullptr;
}

void ListSheet::CellPicture(int64_t row, int64_t column, std::shared_ptr<QImage> picture)
{
    if (ListRow* r = Row(row))
        r->CellPicture(column, std::move(picture));
}

std::shared_ptr<QImage> ListSheet::CellIcon(int64_t row, int64_t column)
{
    ListRow* r = Row(row);
    return r ? r->CellIcon(column) : nullptr;
}

void ListSheet::CellIcon(int64_t row, int64_t column, std::shared_ptr<QImage> icon)
{
    if (ListRow* r = Row(row))
        r->CellIcon(column, std::move(icon));
}

std::shared_ptr<QMenu> ListSheet::CellMenu(int64_t row, int64_t column)
{
    ListRow* r = Row(row);
    return r ? r->CellMenu(column) : nullptr;
}

void ListSheet::CellMenu(int64_t row, int64_t column, std::shared_ptr<QMenu> menu)
{
    if (ListRow* r = Row(row))
        r->CellMenu(column, std::move(menu));
}

int64_t ListSheet::CellCheckState(int64_t row, int64_t column)
{
    ListRow* r = Row(row);
    ListCell* c = r ? r->Cell(column) : nullptr;
    return c ? c->CellCheckState : 0;
}

void ListSheet::CellCheckState(int64_t row, int64_t column, int64_t state)
{
    ListRow* r = Row(row);
    ListCell* c = r ? r->Cell(column) : nullptr;
    if (!c)
        return;
    // The cell's state is set whether locked or not, and mirroring hands it to the list box on
    // unlock.
    c->CellCheckState = state;
    if (!mLockDrawing)
        FwListBox::CellState(row, column, state);
}

int64_t ListSheet::CellType(int64_t row, int64_t column) const
{
    ListRow* r = const_cast<ListSheet*>(this)->Row(row);
    ListCell* c = r ? r->Cell(column) : nullptr;
    return c ? c->CellType : 0;
}

void ListSheet::CellType(int64_t row, int64_t column, int64_t type)
{
    // The cell gets its type even when the list box has no such row yet.
    if (ListRow* r = Row(row))
        if (ListCell* c = r->Cell(column))
            c->CellType = type;
    // The list box only keeps types of rows it has; the others get theirs when
    // their list box row is made.
    if (row >= 0 && row < ListCount() && column >= 0)
        FwListBox::CellType(row, column, type);
}

QVariant ListSheet::CellTag(int64_t row, int64_t column) const
{
    ListRow* r = const_cast<ListSheet*>(this)->Row(row);
    return r ? r->CellTag(column) : QVariant();
}

void ListSheet::CellTag(int64_t row, int64_t column, const QVariant& tag)
{
    if (ListRow* r = Row(row))
        r->CellTag(column, tag);
}

QVariant ListSheet::RowTag(int64_t row) const
{
    ListRow* r = const_cast<ListSheet*>(this)->Row(row);
    return r ? r->RowTag : QVariant();
}

void ListSheet::RowTag(int64_t row, const QVariant& tag)
{
    if (ListRow* r = Row(row))
        r->RowTag = tag;
}

int64_t ListSheet::ColumnType(int64_t column) const { return FwListBox::ColumnType(column); }

void ListSheet::ColumnType(int64_t column, int64_t type)
{
    // Overwrites the type of this column's cell in each row, including types set for single cells,
    // and makes the cells that are missing. Empty row slots are passed over.
    for (const auto& row : *mRowArray)
        if (row)
            row->CellType(column, type);
    FwListBox::ColumnType(column, type);
}

void ListSheet::SetCellCheckState(ListRow& row, int64_t column, int64_t state)
{
    // ListRow's check state setter ends up here, so that changing a row object directly also
    // updates the box on screen.
    ListCell* c = row.Cell(column);
    if (!c)
        return;
    c->CellCheckState = state;
    if (mLockDrawing)
        return;
    // Only a row that is shown at its index has a list box check box to update;
    // a row not yet appended gets its state when it is mirrored.
    const int64_t index = row.RowIndex;
    // RowIndex may be out of date after rows moved, so the row must really be the one at that
    // position. Otherwise the check box of some other row would change.
    if (index >= 0 && index < ListCount() && RowAt(index) == &row)
        FwListBox::CellState(index, column, state);
}

// ---- geometry ----

bool ListSheet::GetCellRect(int64_t row, int64_t column, CellRect& rect) const
{
    if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount())
        return false;
    // Relative to the view: a column starting at 120 with the list scrolled 50 to the right begins
    // at 70.
    rect.Left = double(ColumnLeft(column) - ScrollPositionX());
    rect.Top = double(row * RowHeight() - 1);
    rect.Width = double(WidthActual(column));
    rect.Height = double(RowHeight());
    return true;
}

void ListSheet::ColumnWidth(int64_t column, int64_t width)
{
    if (column < 0 || column >= ColumnCount() || ColumnWidths().isEmpty())
        return;
    // Only the one entry is replaced: setting column 1 of "80,120,60" to 90 gives "80,90,60". With
    // fewer entries than columns, a column without an entry leaves the text as it was.
    QStringList entries = fw::Split(ColumnWidths(), QStringLiteral(","));
    if (column < entries.size())
        entries[int(column)] = QString::number(width);
    const QString rebuilt = entries.join(QLatin1Char(','));
    if (!rebuilt.isEmpty())
        ColumnWidths(rebuilt);
}

int64_t ListSheet::ColumnWidth(int64_t column) const
{
    if (column < 0 || column >= ColumnCount())
        return 0;
    // Fields are counted from 1 and columns from 0, hence the added one.
    return fw::ValInt(fw::NthField(ColumnWidths(), QStringLiteral(","), column + 1));
}

int64_t ListSheet::VisibleRows() const
{
    const int64_t rh = RowHeight();
    if (rh <= 0)
        return 0;
    // The real viewport: header and scroll bars are already outside it.
    return ViewportHeight() / rh;
}

int64_t ListSheet::VisibleColumns() const
{
    if (ColumnWidths().isEmpty())
        return 0;
    const int64_t space = ViewportWidth();
    int64_t first = 0;
    const int64_t scrollX = ScrollPositionX();
    // Skips columns that lie wholly left of the view. With three columns of 100, a scroll of 100
    // and a view 250 wide, counting starts at column 1, and 100 + 100 fits, so the answer is 2.
    while (first < ColumnCount() && ColumnLeft(first) + WidthActual(first) <= scrollX)
        ++first;
    const QStringList entries = fw::Split(ColumnWidths(), QStringLiteral(","));
    int64_t sum = 0;
    int64_t count = 0;
    for (int64_t i = first; i < entries.size(); ++i) {
        const int64_t w = fw::ValInt(entries.at(int(i)));
        // The first column that no longer fits as a whole ends the count; a column cut off on the
        // left still counts at its full width.
        if (sum + w > space)
            break;
        sum += w;
        ++count;
    }
    return count;
}

int64_t ListSheet::GetColumnWidthsTotal() const
{
    if (ColumnWidths().isEmpty())
        return 0;
    int64_t total = 0;
    // Adds up the numbers of the width setting, not the widths the columns actually have on
    // screen.
    for (const QString& entry : fw::Split(ColumnWidths(), QStringLiteral(",")))
        total += fw::ValInt(entry);
    return total;
}

// ---- selection ----

void ListSheet::RaiseSelectionChanged()
{
    if (SelectionChanged)
        SelectionChanged(this);
}

void ListSheet::endHeldInput()
{
    // Drops whatever still waits on the user: the delayed reduction to one row, an open cell menu
    // and an open editor. Closing the menu makes its exec call in CellControlHandler return
    // without an item. The editor is closed last, while the row it belongs to is still in place,
    // so callers must come here before they change the rows.
    mKeptRowTimer->stop();
    mKeptRow.reset();
    if (mOpenCellMenu)
        mOpenCellMenu->close();
    FinishCellEdit();
}

bool ListSheet::CellSelected(int64_t row, int64_t column)
{
    ListRow* r = Row(row);
    ListCell* c = r ? r->Cell(column) : nullptr;
    return c && c->CellSelected;
}

void ListSheet::CellSelected(int64_t row, int64_t column, bool value)
{
    // Neither repaints nor raises SelectionChanged; the callers below do both once their change is
    // complete.
    endHeldInput();
    ListRow* r = Row(row);
    if (ListCell* c = r ? r->Cell(column) : nullptr)
        c->CellSelected = value;
}

bool ListSheet::RowSelected(int64_t row)
{
    ListRow* r = Row(row);
    // One selected cell is enough for the row to count as selected.
    return r && r->GetFirstSelectedCell() >= 0;
}

void ListSheet::RowSelected(int64_t row, bool value)
{
    // Works on cells that exist, so a row without any cell cannot become selected.
    if (ListRow* r = Row(row))
        r->SetAllCellsSelection(value);
}

void ListSheet::SelectNone()
{
    endHeldInput();
    // The list box keeps a selection of its own, which is cleared along with the rows' flags.
    // SelectionChanged is left to the caller, so that a change made of several steps is reported
    // once.
    SetAllSelected(false);
    RowArray& rows = *mRowArray;
    for (size_t i = 0; i < rows.size(); ++i) {
        ListRow* row = rows[i].get();
        if (!row)
            continue;
        // SetAllCellsSelection uses RowIndex to decide whether the row is in view and which cells
        // to repaint, so the index is set from the position first.
        if (AllowCellSelection)
            row->RowIndex = int64_t(i);
        row->SetAllCellsSelection(false);
    }
}

void ListSheet::SelectAll()
{
    endHeldInput();
    SetAllSelected(true);
    for (const auto& row : *mRowArray)
        if (row)
            row->SetAllCellsSelection(true);
}

ListSheet::RowArray ListSheet::GetSelection()
{
    RowArray out;
    const int64_t count = ListCount();
    const int64_t columns = ColumnCount();
    // Only rows the list box has are looked at, so rows appended under a lock are not part of the
    // answer. Row also refreshes each RowIndex, which the callers read afterwards.
    for (int64_t i = 0; i < count; ++i) {
        ListRow* row = Row(i);
        if (!row)
            continue;
        // As reading the row cell by cell would: the cells of the sheet's
        // columns before the first selected one (all of them when none is)
        // are made.
        const int64_t first = row->GetFirstSelectedCell();
        // With 5 columns and column 3 the first selected one, columns 0 to 2 are made; with none
        // selected, all 5. A selected cell beyond the sheet's last column does not make the row
        // count.
        const bool selected = first >= 0 && first < columns;
        row->MakeCells(selected ? first : columns);
        if (selected) {
            row->RowIndex = i;
            // The result shares ownership, so the rows stay valid even if the sheet drops them
            // later.
            out.push_back((*mRowArray)[size_t(i)]);
        }
    }
    return out;
}

std::unique_ptr<ListSelection> ListSheet::GetListSelection()
{
    auto selection = std::make_unique<ListSelection>();
    selection->SelectedRows = GetSelection();
    return selection;
}

void ListSheet::SelectRowCells(int64_t row, int64_t column1, int64_t column2)
{
    // SelectCells needs its lower bound first; swapped bounds would match no column and deselect
    // the whole row.
    if (ListRow* r = Row(row))
        r->SelectCells(std::min(column1, column2), std::max(column1, column2));
}

void ListSheet::AreaCellSelection(int64_t row1, int64_t column1, int64_t row2, int64_t column2)
{
    SelectNone();
    // The corners may come in any order: (4, 3) and (2, 1) select rows 2 to 4, columns 1 to 3.
    for (int64_t r = std::min(row1, row2); r <= std::max(row1, row2); ++r)
        SelectRowCells(r, column1, column2);
    RaiseSelectionChanged();
}

void ListSheet::AreaRowSelection(int64_t row1, int64_t row2)
{
    SelectNone();
    for (int64_t r = std::min(row1, row2); r <= std::max(row1, row2); ++r)
        RowSelected(r, true);
    RaiseSelectionChanged();
}

void ListSheet::ExtendCellSelection(int64_t row, int64_t column)
{
    const RowArray s = GetSelection();
    if (s.empty()) {
        CellSelected(row, column, true);
        InvalidateCell(row, column);
    } else {
        // These bounds are read before SelectNone further down clears the flags they come from.
        // The anchor column is the first selected cell of the topmost selected row, and the new
        // span runs from it to the clicked column.
        const int64_t fr = s.front()->RowIndex;
        const int64_t lr = s.back()->RowIndex;
        const int64_t anchor = s.front()->GetFirstSelectedCell();
        auto mark = [&](int64_t from, int64_t to) {
            for (int64_t r = from; r <= to; ++r)
                SelectRowCells(r, anchor, column);
        };
        // With rows 3 to 6 selected, a click in row 9 gives 3 to 9 and one in row 1 gives 1 to 6.
        // A click in row 4 gives 3 to 4, and since that shrinks the range, the old selection has
        // to be cleared first.
        if (row >= lr) {
            mark(fr, row);
        } else if (row <= fr) {
            mark(row, lr);
        } else {
            SelectNone();
            mark(fr, row);
        }
    }
    RaiseSelectionChanged();
}

void ListSheet::ExtendRowSelection(int64_t row)
{
    const RowArray s = GetSelection();
    if (s.empty()) {
        RowSelected(row, true);
    } else {
        // Follows the same three cases as ExtendCellSelection, but with whole rows, so no anchor
        // column is needed.
        const int64_t fr = s.front()->RowIndex;
        const int64_t lr = s.back()->RowIndex;
        auto mark = [&](int64_t from, int64_t to) {
            for (int64_t r = from; r <= to; ++r)
                RowSelected(r, true);
        };
        if (row >= lr) {
            mark(fr, row);
        } else if (row <= fr) {
            mark(row, lr);
        } else {
            SelectNone();
            mark(fr, row);
        }
    }
    RaiseSelectionChanged();
}

void ListSheet::MoveSelectionDown()
{
    endHeldInput();
    const auto s = GetListSelection();
    const int64_t lastIndex = int64_t(mRowArray->size()) - 1;
    if (AllowCellSelection) {
        // The selection collapses to one cell below its last row, in its first column. With
        // nothing selected the target would be row 0, but the column is then -1 and nothing
        // happens.
        const int64_t target = s->LastSelectedRow() + 1;
        const int64_t column = s->FirstSelectedColumn();
        if (target <= lastIndex && column >= 0) {
            SelectNone();
            CellSelected(target, column, true);
            InvalidateCell(target, column);
            // With row 10 on top and 20 visible rows, row 29 is the last whole one; moving to row
            // 30 scrolls on by one.
            if (ScrollPosition() + VisibleRows() - 1 < target)
                ScrollPosition(ScrollPosition() + 1);
        }
    } else {
        const int64_t f = s->FirstSelectedRow();
        const int64_t l = s->LastSelectedRow();
        const int64_t target = l + 1;
        if (f != -1 && l != -1 && target <= lastIndex) {
            if (SelectionType() == 1 && (CurrentModifiers() & Qt::ShiftModifier)) {
                // The last clicked row is the fixed end of a Shift selection. With row 5 clicked
                // and 3 to 5 selected, the selection reaches upwards, so moving down gives up row
                // 3. With 5 to 7 selected it takes in row 8.
                if (f < mLastClickedRow) {
                    RowSelected(f, false);
                    InvalidateRow(f);
                } else {
                    RowSelected(target, true);
                    InvalidateRow(target);
                }
            } else {
                SelectNone();
                RowSelected(target, true);
                InvalidateRow(target);
            }
            if (ScrollPosition() + VisibleRows() - 1 < target)
                ScrollPosition(ScrollPosition() + 1);
        }
    }
    RaiseSelectionChanged();
}

void ListSheet::MoveSelectionUp()
{
    endHeldInput();
    const auto s = GetListSelection();
    if (AllowCellSelection) {
        // Collapses to one cell above the first selected row, in the first selected column. With
        // nothing selected the target is -2, which the test below rejects.
        const int64_t target = s->FirstSelectedRow() - 1;
        const int64_t column = s->FirstSelectedColumn();
        if (target >= 0 && column >= 0) {
            SelectNone();
            CellSelected(target, column, true);
            InvalidateCell(target, column);
            if (target < ScrollPosition())
                ScrollPosition(target);
        }
    } else {
        const int64_t f = s->FirstSelectedRow();
        const int64_t l = s->LastSelectedRow();
        const int64_t target = f - 1;
        if (f != -1 && l != -1 && target >= 0) {
            if (SelectionType() == 1 && (CurrentModifiers() & Qt::ShiftModifier)) {
                // The reverse of moving down: with row 5 clicked and 5 to 7 selected, row 7 is
                // given up, while with 3 to 5 selected row 2 is added.
                if (mLastClickedRow < l) {
                    RowSelected(l, false);
                    InvalidateRow(l);
                } else {
                    RowSelected(target, true);
                    InvalidateRow(target);
                }
            } else {
                SelectNone();
                RowSelected(target, true);
                InvalidateRow(target);
            }
            // Going up, the target itself becomes the top row, so a selection that was scrolled
            // out of view comes back in one step.
            if (target < ScrollPosition())
                ScrollPosition(target);
        }
    }
    RaiseSelectionChanged();
}

void ListSheet::MoveSelectionRight()
{
    // In row mode there is no column to move to, so the call ends before it touches open input or
    // raises SelectionChanged.
    if (!AllowCellSelection)
        return;
    endHeldInput();
    const auto s = GetListSelection();
    const int64_t row = s->LastSelectedRow();
    // Starts from the last selected column in the last selected row, and the whole selection
    // becomes that single neighbouring cell.
    const int64_t target = s->LastSelectedColumn() + 1;
    if (row >= 0 && target <= ColumnCount() - 1) {
        SelectNone();
        CellSelected(row, target, true);
        InvalidateCell(row, target);
        CellRect rect;
        if (GetCellRect(row, target, rect)) {
            // When the target's right edge lies beyond the widget, the view moves by the width of
            // that column.
            const int64_t right = ColumnLeft(target) + WidthActual(target);
            if (right > ScrollPositionX() + width())
                ScrollPositionX(ScrollPositionX() + WidthActual(target));
        }
    }
    RaiseSelectionChanged();
}

void ListSheet::MoveSelectionLeft()
{
    if (!AllowCellSelection)
        return;
    endHeldInput();
    const auto s = GetListSelection();
    const int64_t row = s->LastSelectedRow();
    // Starts from the first selected column but stays in the last selected row, as moving right
    // does.
    const int64_t target = s->FirstSelectedColumn() - 1;
    if (row >= 0 && target >= 0) {
        SelectNone();
        CellSelected(row, target, true);
        InvalidateCell(row, target);
        CellRect rect;
        if (GetCellRect(row, target, rect)) {
            const int64_t x0 = ColumnLeft(target);
            // A target that begins left of the view is scrolled so that it starts exactly at the
            // left edge.
            if (x0 < ScrollPositionX())
                ScrollPositionX(x0);
        }
    }
    RaiseSelectionChanged();
}

void ListSheet::SelectFirstCell()
{
    if (ListCount() <= 0 || Cols() < 1)
        return;
    endHeldInput();
    SelectNone();
    CellSelected(0, 0, true);
    InvalidateCell(0, 0);
    ScrollPosition(0);
    RaiseSelectionChanged();
}

void ListSheet::SelectLastCell()
{
    if (ListCount() <= 0 || Cols() < 1)
        return;
    endHeldInput();
    const int64_t n = ListCount() - 1;
    SelectNone();
    // The target is column 0 of the last row.
    CellSelected(n, 0, true);
    InvalidateCell(n, 0);
    ScrollPosition(n);
    RaiseSelectionChanged();
}

void ListSheet::SelectFirstRow()
{
    if (ListCount() <= 0 || Cols() < 1)
        return;
    endHeldInput();
    SelectNone();
    // RowSelected repaints the changed cells that are in view, so no separate InvalidateCell is
    // needed as it is for a single cell.
    RowSelected(0, true);
    ScrollPosition(0);
    RaiseSelectionChanged();
}

void ListSheet::SelectLastRow()
{
    if (ListCount() <= 0 || Cols() < 1)
        return;
    endHeldInput();
    const int64_t n = ListCount();
    SelectNone();
    RowSelected(n - 1, true);
    ScrollPosition(n - 1);
    RaiseSelectionChanged();
}

void ListSheet::SelectRow(int64_t index)
{
    if (ListCount() <= 0 || index >= ListCount())
        return;
    endHeldInput();
    SelectNone();
    RowSelected(index, true);
    ScrollPosition(index);
    RaiseSelectionChanged();
}

void ListSheet::SelectRows(const std::vector<int64_t>& indexes)
{
    if (ListCount() <= 0 || indexes.empty())
        return;
    endHeldInput();
    SelectNone();
    int64_t last = -1;
    for (size_t i = 0; i < indexes.size(); ++i) {
        const int64_t k = indexes[i];
        // Indexes out of range are skipped. With 10 rows, the list 7, 2, 99 selects rows 7 and 2
        // and scrolls to 2, the last valid entry in the order given. SelectionChanged is raised
        // once for all of them.
        if (k >= 0 && k < ListCount()) {
            RowSelected(k, true);
            last = k;
        }
    }
    if (last >= 0)
        ScrollPosition(last);
    RaiseSelectionChanged();
}

// ---- colours and drawing ----

void ListSheet::RefreshSystemColors()
{
    const CWindowsColors& colors = modWindowsOSColors::WindowsOSColors();
    if (SheetStyle) {
        // The style object is changed in place, so cells that share it take the new colours
        // without being visited. The selection colour below is renewed whether or not the system
        // backgrounds are in use.
        if (SystemBackgroundColors) {
            SheetStyle->OddBackColor = colors.AlternatingContentBackgroundOdd;
            SheetStyle->EvenBackColor = colors.AlternatingContentBackgroundEven;
            SystemDefaultOddBackColor = colors.AlternatingContentBackgroundOdd;
            SystemDefaultEvenBackColor = colors.AlternatingContentBackgroundEven;
        }
        SheetStyle->SheetDefaultSelectionColor = SelectionColor;
    }
    if (SystemBackgroundColors)
        OutOfBoundsColor = colors.ControlBackground;
}

void ListSheet::Event_Open()
{
    // Remembered so that painting can tell when the desktop has changed between light and dark.
    mDarkMode = Appearance::IsDarkMode();
    if (SheetStyle) {
        SheetStyle->BackColor = QColor(0xFF, 0xFF, 0xFF);
        if (SystemBackgroundColors) {
            const CWindowsColors& colors = modWindowsOSColors::WindowsOSColors();
            SheetStyle->OddBackColor = SystemDefaultOddBackColor = colors.AlternatingContentBackgroundOdd;
            SheetStyle->EvenBackColor = SystemDefaultEvenBackColor = colors.AlternatingContentBackgroundEven;
        } else {
            SheetStyle->OddBackColor = SystemDefaultOddBackColor = OddBackColor;
            SheetStyle->EvenBackColor = SystemDefaultEvenBackColor = EvenBackColor;
        }
        SheetStyle->FontBold = Bold();
        SheetStyle->FontItalic = Italic();
        SheetStyle->FontName = TextFont();
        SheetStyle->FontSize = int64_t(TextSize());
        SheetStyle->FontUnderline = Underline();
        SheetStyle->FontStrikeThrough = false;
        SheetStyle->FontColor = palette().color(QPalette::Text);
        // Without a font colour of its own the style leaves in place the palette colour that
        // DrawRowCellText sets, so selected text can use the highlight colour.
        SheetStyle->HasFontColor = false;
        SheetStyle->HasBackColor = HasBackColor;
        SheetStyle->SheetBorderColor = BorderColor;
        SheetStyle->SheetDefaultSelectionColor = SelectionColor;
    }
    if (SystemBackgroundColors)
        OutOfBoundsColor = modWindowsOSColors::WindowsOSColors().ControlBackground;
    // Runs last, so the handler finds the style filled in and what it changes there is not
    // overwritten.
    if (Open)
        Open(this);
}

bool ListSheet::Event_CellBackgroundPaint(FwGraphics& g, int64_t row, int64_t column)
{
    // A change of appearance is noticed while painting. The colours are renewed before this cell
    // is drawn, and storing the new mode keeps the cells after it from doing the same work again.
    if (Appearance::IsDarkMode() != mDarkMode) {
        RefreshSystemColors();
        mDarkMode = Appearance::IsDarkMode();
    }
    // Below the last row the out-of-bounds colour is filled in. A column past the last one in an
    // existing row is left untouched.
    if (row < ListCount()) {
        if (column < ColumnCount())
            DrawRowCellBackground(g, row, column);
    } else {
        g.ForeColor(OutOfBoundsColor);
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    return true;
}

void ListSheet::paintEvent(QPaintEvent* event)
{
    FwListBox::paintEvent(event);
    // The room right of the last column is a cell of its own to the background hook, one per
    // row: the rows leave it blank and the area below them takes the out-of-bounds colour, so
    // that area spans the whole grid however far the window widens it.
    const int64_t right = ColumnLeft(ColumnCount()) - ScrollPositionX();
    const QRect area = viewport()->rect();
    // The columns already reach the right edge, so there is no strip left to fill.
    if (right >= area.width())
        return;
    QPainter painter(viewport());
    QPainterGraphics g(painter, font());
    const int64_t rh = RowHeight();
    const int64_t top = ScrollPosition();
    // One strip per row height, including a cut-off one at the bottom: a height of 110 with rows
    // of 20 takes six strips.
    for (int64_t i = 0; i * rh < area.height(); ++i) {
        g.SetArea(QRectF(double(right), double(i * rh), double(area.width() - right), double(rh)));
        g.ResetState();
        Event_CellBackgroundPaint(g, top + i, ColumnCount());
    }
}

bool ListSheet::Event_CellTextPaint(FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y)
{
    DrawRowCellText(g, row, column, x, y);
    return true;
}

void ListSheet::DrawRowCellBackground(FwGraphics& g, int64_t row, int64_t column)
{
    // The array may be shorter than the list box, so the index is checked against the array
    // itself.
    if (row < 0 || row >= int64_t(mRowArray->size()))
        return;
    ListRow* r = (*mRowArray)[size_t(row)].get();
    // Fetched before the row draws, so a handler that sets styles or selection already affects
    // this paint.
    HandleRowDataRequest(row, r);
    if (r)
        r->DrawCellBackground(g, column, row % 2 != 0);
}

void ListSheet::DrawRowCellText(FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y)
{
    ListRow* r = RowAt(row);
    if (!r)
        return;
    // The text follows the rows' own selection flags, as the background does: another
    // list sharing these rows may have changed them behind this list box's back.
    const ListCell* cell = r->ExistingCell(column);
    // Set before the row draws, so a row or cell style with a font colour of its own still
    // overrides it.
    g.ForeColor(palette().color(cell && cell->CellSelected ? QPalette::HighlightedText : QPalette::Text));
    r->DrawCellText(g, column, x, y);
}

void ListSheet::FinishCellEdit()
{
    if (ActiveCell())
        CloseActiveCell(true);
}

// ---- input ----

bool ListSheet::Event_MouseDown(int64_t x, int64_t y)
{
    // Taken before the handlers run: a cell menu can keep them busy for seconds, and the double
    // click time counts from press to press.
    const int64_t now = FwTicks::Ticks();
    setFocus(Qt::MouseFocusReason);
    const int64_t row = RowFromXY(x, y);
    const int64_t column = ColumnFromXY(x, y);
    if (row < 0 || column < 0)
        return false;
    mLastClickedRow = row;
    mLastClickedColumn = column;
    // An open editor is closed before the selection moves, as its text belongs to the cell that
    // was being edited.
    if (ActiveCell())
        CloseActiveCell(true);
    // A new press cancels the reduction still pending from the last click. This is what lets a
    // double click keep several rows selected.
    mKeptRowTimer->stop();
    mKeptRow.reset();
    // The selection comes first, so the check box and menu handlers that follow already see it as
    // the press left it.
    CellClickEventHandler(row, column, x, y);
    CellControlHandler(row, column, x, y);
    // Presses 20 ticks apart make a double click, presses 30 or more apart do not.
    if (now - mLastMouseDownTicks < kDoubleClickTicks) {
        // The second press of a double click edits with the selection as it stands.
        mKeptRow.reset();
        DoubleClickEventHandler(row, column);
    }
    mLastMouseDownTicks = now;
    return true;
}

// The framework's press hook sees a right press as any other press; its
// menu acts on the selection as the press left it.
void ListSheet::Event_ContextPress(int64_t x, int64_t y)
{
    Event_MouseDown(x, y);
    // Without a kept row, the release after a right press does not reduce the selection either.
    mKeptRow.reset();
}

bool ListSheet::severalRowsSelected()
{
    int64_t selected = 0;
    for (const auto& row : *mRowArray) {
        // Stops at the second selected row, so a long list is walked to the end only when fewer
        // than two are selected.
        if (row && row->GetFirstSelectedCell() >= 0 && ++selected > 1)
            return true;
    }
    return false;
}

void ListSheet::Event_MouseUp(int64_t, int64_t)
{
    // The reduction waits for the double click time instead of happening at once, because a second
    // press within it needs the selection unchanged.
    if (!mKeptRow.expired())
        mKeptRowTimer->start();
}

void ListSheet::selectKeptRowAlone()
{
    // The row is held weakly and looked up by identity, since rows may have been inserted, moved
    // or deleted while the timer ran. If the row is gone or no longer selected, the selection
    // stays as it is.
    const std::shared_ptr<ListRow> kept = mKeptRow.lock();
    mKeptRow.reset();
    if (!kept)
        return;
    const RowArray& rows = *mRowArray;
    const auto it = std::find(rows.begin(), rows.end(), kept);
    if (it == rows.end())
        return;
    const int64_t index = int64_t(it - rows.begin());
    if (!RowSelected(index))
        return;
    SelectNone();
    RowSelected(index, true);
    viewport()->update();
    RaiseSelectionChanged();
}

void ListSheet::CellClickEventHandler(int64_t row, int64_t column, int64_t x, int64_t y)
{
    const Qt::KeyboardModifiers mods = CurrentModifiers();
    const bool systemKey = mods & Qt::MetaModifier;
    const bool controlKey = mods & Qt::ControlModifier;
    const bool shiftKey = mods & Qt::ShiftModifier;
    const bool multiple = SelectionType() == 1;
    if (!AllowCellSelection) {
        // With multiple selection, Meta leaves the selection alone, Control toggles the row and
        // Shift extends to it. A plain press selects an unselected row alone. On one of several
        // selected rows it only notes the row in mKeptRow, so a drag or a double click can still
        // follow; on a cell's check box or menu not even that.
        if (!multiple) {
            SelectNone();
            RowSelected(row, true);
        } else if (systemKey) {
        } else if (controlKey) {
            RowSelected(row, !RowSelected(row));
        } else if (shiftKey) {
            ExtendRowSelection(row);
        } else if (!RowSelected(row)) {
            SelectNone();
            RowSelected(row, true);
        } else if (!IsClickOnCellControl(row, column, x, y) && severalRowsSelected()) {
            // The press keeps the selection; its release may reduce it.
            mKeptRow = (*mRowArray)[size_t(row)];
        }
    } else {
        // Cell mode needs no delayed step: a plain press selects the cell at once. The exception
        // is a press on the control of a cell already selected, which keeps the selection so the
        // control can act on it.
        if (!multiple) {
            SelectNone();
            CellSelected(row, column, true);
            InvalidateCell(row, column);
        } else if (systemKey) {
        } else if (controlKey) {
            CellSelected(row, column, !CellSelected(row, column));
            InvalidateCell(row, column);
        } else if (shiftKey) {
            ExtendCellSelection(row, column);
        } else if (IsClickOnCellControl(row, column, x, y) && CellSelected(row, column)) {
        } else {
            SelectNone();
            CellSelected(row, column, true);
            InvalidateCell(row, column);
        }
    }
    if (CellClick)
        CellClick(this, row, column, x, y);
    // Raised for each press on a cell, even one that left the selection as it was.
    RaiseSelectionChanged();
}

bool ListSheet::IsClickOnCellControl(int64_t row, int64_t column, int64_t x, int64_t y) const
{
    Q_UNUSED(y);
    CellRect rect;
    if (!GetCellRect(row, column, rect))
        return false;
    // Looking up the type or the menu may make the cell, which a const method cannot do directly.
    auto* self = const_cast<ListSheet*>(this);
    bool hit = false;
    // The check box zone is the row height plus 8 wide, the menu zone one row height at the right
    // edge. In a cell from 100 to 200 with rows of 20, x from 101 to 127 hits the box and 181 to
    // 199 the menu.
    if (self->CellType(row, column) == TypeCheckbox)
        hit = double(x) > rect.Left && double(x) < rect.Left + double(RowHeight()) + 8;
    if (self->CellMenu(row, column))
        hit = hit || (double(x) > rect.Right() - double(RowHeight()) && double(x) < rect.Right());
    return hit;
}

void ListSheet::CellControlHandler(int64_t row, int64_t column, int64_t x, int64_t y)
{
    if (CellType(row, column) == TypeCheckbox) {
        CellRect rect;
        if (GetCellRect(row, column, rect) && double(x) > rect.Left && double(x) < rect.Left + double(RowHeight()) + 8) {
            // Whatever is not checked becomes checked, an indeterminate box included. The list box
            // changes first, and its state is then read back and stored in the cell.
            FwListBox::CellState(row, column, FwListBox::CellState(row, column) == Checked ? Unchecked : Checked);
            const int64_t state = FwListBox::CellState(row, column);
            CellCheckState(row, column, state);
            if (CellCheckboxChanged)
                CellCheckboxChanged(this, row, column, state == Checked);
        }
        if (CellAction)
            CellAction(this, row, column);
    }
    const std::shared_ptr<QMenu> menu = CellMenu(row, column);
    if (!menu || !IsClickOnCellControl(row, column, x, y))
        return;
    // The menu runs its own event loop: the row it belongs to is held by
    // identity, and a change of the rows or the selection meanwhile closes it.
    const std::shared_ptr<ListRow> held = (*mRowArray)[size_t(row)];
    // While this is set, endHeldInput can close the menu from inside the menu's own event loop.
    mOpenCellMenu = menu.get();
    QAction* item = PopUpCellMenu(*menu, mapToGlobal(QPoint(int(x), int(y))));
    mOpenCellMenu = nullptr;
    // No item means the menu was dismissed. The row check keeps the chosen text from landing in
    // another row that has moved to this position.
    if (!item || RowAt(row) != held.get())
        return;
    // A handler that answers true has dealt with the choice itself, so the text stays and neither
    // CellTextChanged nor CellAction follows.
    if (CellMenuChanged && CellMenuChanged(this, row, column, item))
        return;
    Cell(row, column, menuItemText(*item));
    if (CellTextChanged)
        CellTextChanged(this, row, column, Cell(row, column));
    if (CellAction)
        CellAction(this, row, column);
}

// Blocks until an item is chosen or the menu closes; in the second case exec returns null.
QAction* ListSheet::PopUpCellMenu(QMenu& menu, const QPoint& globalPosition) { return menu.exec(globalPosition); }

void ListSheet::DoubleClickEventHandler(int64_t row, int64_t column)
{
    // The editor opens before the DoubleClick handler runs, so the handler finds it already open.
    if (CellType(row, column) == TypeEditable)
        EditCell(row, column);
    if (DoubleClick)
        DoubleClick(this);
}

void ListSheet::Event_CellAction(int64_t row, int64_t column)
{
    if (CellType(row, column) == TypeEditable) {
        // Here the data flows the other way: the edited text is in the list box and is copied into
        // the row, which is what gets painted. The handlers below then read the new text.
        CellText(row, column, FwListBox::Cell(row, column));
        if (CellTextChanged)
            CellTextChanged(this, row, column, CellText(row, column));
    }
    if (CellAction)
        CellAction(this, row, column);
}

void ListSheet::Event_MouseDrag(int64_t x, int64_t y)
{
    // Outside the cells the drag follows the nearest row and column, so
    // dragging past the last row or column selects up to it.
    int64_t row = -1;
    int64_t column = -1;
    if (ListCount() > 0) {
        const int64_t vy = y - HeaderHeight();
        // With row 10 on top, a header of 20 and rows of 20, y = 75 lies 55 below the header and
        // gives row 12. Above the rows the result is one before the top row, but not less than 0.
        row = std::clamp<int64_t>(ScrollPosition() + (vy < 0 ? -1 : vy / std::max<int64_t>(1, RowHeight())), 0, ListCount() - 1);
    }
    if (ColumnCount() > 0) {
        const int64_t cx = x + ScrollPositionX();
        // Starts with the last column, which stands when the pointer is right of all of them; the
        // loop otherwise finds the first column whose right edge lies beyond it.
        column = ColumnCount() - 1;
        if (cx < 0)
            column = 0;
        for (int64_t c = 0; c < ColumnCount(); ++c) {
            if (cx >= 0 && cx < ColumnLeft(c) + WidthActual(c)) {
                column = c;
                break;
            }
        }
    }
    // Small movements inside the pressed cell change nothing, so an ordinary click with an
    // unsteady hand still counts as a click and keeps mKeptRow.
    if (row == mLastClickedRow && column == mLastClickedColumn) {
        mLastDragRow = row;
        mLastDragColumn = column;
        return;
    }
    // Move events come far more often than the cell changes; this avoids rebuilding the same
    // selection each time.
    if (row == mLastDragRow && column == mLastDragColumn)
        return;
    // The drag has left the pressed cell: it chooses the selection.
    mKeptRowTimer->stop();
    mKeptRow.reset();
    // With single selection a drag selects nothing, but the position is still recorded.
    if (SelectionType() != 1) {
        mLastDragRow = row;
        mLastDragColumn = column;
        return;
    }
    const bool shift = CurrentModifiers() & Qt::ShiftModifier;
    if (AllowCellSelection) {
        // With Shift the existing selection is extended; otherwise the area between the pressed
        // cell and the current one replaces it.
        if (shift)
            ExtendCellSelection(row, column);
        else
            AreaCellSelection(row, column, mLastClickedRow, mLastClickedColumn);
    } else {
        if (shift)
            ExtendRowSelection(row);
        else
            AreaRowSelection(row, mLastClickedRow);
    }
    mLastDragRow = row;
    mLastDragColumn = column;
}

bool ListSheet::Event_KeyDown(const QString& key)
{
    // The handler is asked first, and when it answers true the arrow keys do not move the
    // selection.
    if (KeyDown && KeyDown(this, key))
        return true;
    const int code = key.size() == 1 ? key.at(0).unicode() : 0;
    // Codes 28 to 31 move left, right, up and down. Longer key texts count as code 0 and, like
    // other characters, are reported as not handled.
    switch (code) {
    case 30: MoveSelectionUp(); return true;
    case 31: MoveSelectionDown(); return true;
    case 28: MoveSelectionLeft(); return true;
    case 29: MoveSelectionRight(); return true;
    default: return false;
    }
}

bool ListSheet::IsEventImplemented(const QString& name) const
{
    // The table is built on each call, so it reflects the handlers set at that moment. A name not
    // listed gives false.
    const std::pair<const char*, bool> events[] = {
        {"CellAction", bool(CellAction)},
        {"DoubleClick", bool(DoubleClick)},
        {"CellClick", bool(CellClick)},
        {"CellCheckboxChanged", bool(CellCheckboxChanged)},
        {"CellTextChanged", bool(CellTextChanged)},
        {"SelectionChanged", bool(SelectionChanged)},
        {"RequestRowData", bool(RequestRowData)},
        {"KeyDown", bool(KeyDown)},
        {"CellMenuChanged", bool(CellMenuChanged)},
        {"Open", bool(Open)},
    };
    for (const auto& [eventName, set] : events)
        if (fw::TextEquals(name, QLatin1String(eventName)))
            return set;
    return false;
}

bool ListSheet::EditSelectAll_Action()
{
    // Does nothing with single selection or an empty list, yet still answers true. SelectAll
    // itself stays silent, so the handler is told only when SelectAllTellsView is set.
    if (SelectionType() == 1 && Rows() > 0) {
        SelectAll();
        if (SelectAllTellsView)
            RaiseSelectionChanged();
    }
    return true;
}

bool ListSheet::EditDeselectAll_Action()
{
    // Clears the selection without raising SelectionChanged.
    SelectNone();
    return true;
}
