/*
 * Draws and runs a list of rows, columns and cells on a bare scroll area, with a header view for
 * the headings and one line editor laid over the cell being edited. A null entry in mRows stands
 * for a row in which nothing was set yet. Changes mark the column layout or the scroll range as
 * out of date; a queued update, a paint or a getter that needs them brings them up to date. Mouse
 * and key events run under EventGuard, note their modifiers in an EventScope and offer themselves
 * to the Event_ hooks before the default action.
 */
#include "platform/widgets/FwListBox.h"

#include "platform/desktop/FwKey.h"
#include "platform/desktop/KeyboardState.h"
#include "platform/text/FwText.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/OrvException.h"
#include "platform/graphics/QPainterGraphics.h"
#include "platform/graphics/StaticTextCache.h"

#include <QAbstractTableModel>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QApplication>
#include <QHeaderView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {
// Pixels per folder level in column 0 of a hierarchical list.
constexpr int64_t kTreeIndent = 16;
} // namespace

// Supplies the header's section count and captions; the list holds no data here.
class FwListBox::HeaderModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& = QModelIndex()) const override { return 0; }
    // A table has no nested items, so a valid parent has no columns.
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : mColumns; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // With fewer headings than columns, the rest fall through to an empty caption.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < mHeadings.size())
            return mHeadings.at(section);
        return {};
    }
    void SetColumns(int n, const QStringList& headings)
    {
        // A reset makes the header rebuild its sections, so their widths must be set again; the
        // caller marks the columns dirty for that.
        beginResetModel();
        mColumns = n;
        mHeadings = headings;
        endResetModel();
    }
    void SetHeadings(const QStringList& headings)
    {
        mHeadings = headings;
        // Only captions changed, so the sections and their widths stay. Without columns the range
        // would be 0 to -1, which is no valid range.
        if (mColumns > 0)
            Q_EMIT headerDataChanged(Qt::Horizontal, 0, mColumns - 1);
    }

private:
    int mColumns = 0;
    QStringList mHeadings;
};

FwListBox::FwListBox(QWidget* parent) : QAbstractScrollArea(parent), mTextCache(std::make_unique<StaticTextCache>())
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    // Promises Qt that every pixel is painted here, which is why paintEvent starts by filling the
    // whole viewport.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The vertical bar counts rows, not pixels: one step is one row.
    verticalScrollBar()->setSingleStep(1);

    mHeaderModel = new HeaderModel(this);
    mHeader = new QHeaderView(Qt::Horizontal, this);
    mHeader->setModel(mHeaderModel);
    mHeader->setSectionsClickable(true);
    mHeader->setSectionResizeMode(QHeaderView::Interactive);
    mHeader->setStretchLastSection(false);
    // Lets a column be laid out with a width of 0, which hides it.
    mHeader->setMinimumSectionSize(0);
    mHeader->hide();
    // The filter sees a press on the heading before the header view does, so Event_MouseDown can
    // stop it.
    mHeader->viewport()->installEventFilter(this);
    connect(mHeader, &QHeaderView::sectionClicked, this, [this](int section) {
        if (Event_HeaderPressed(section) || !mHeadingSorts)
            return;
        // A second click on the same heading reverses the order; a click on another one starts
        // ascending.
        if (mSortedColumn == section)
            mSortDescending = !mSortDescending;
        else
            mSortDescending = false;
        mSortedColumn = section;
        Sort();
    });
    connect(mHeader, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // Widths set by LayoutColumns arrive here too. Taking them for a drag would turn every
        // star and percent entry into fixed pixels.
        if (mSettingHeader || section >= mColumnCount)
            return;
        // A column the user dragged keeps its new width as a pixel entry.
        QStringList entries = mColumnWidths.split(QLatin1Char(','));
        // Pads up to the dragged column: with "50,*", dragging column 3 to 80 gives "50,*,,80",
        // where the empty entry counts as a star.
        while (entries.size() <= section)
            entries.append(QString());
        entries[section] = QString::number(size);
        mColumnWidths = entries.join(QLatin1Char(','));
        MarkColumnsDirty();
    });
    mHeaderModel->SetColumns(int(mColumnCount), mHeadings);
}

FwListBox::~FwListBox() = default;

// ---- rows ----

void FwListBox::CheckRow(int64_t row, const char* where) const
{
    // The name of the public call goes into the message, so the exception tells which access went
    // wrong.
    if (row < 0 || row >= ListCount())
        throw OutOfBoundsException(QStringLiteral("%1: row %2 is out of range").arg(QLatin1String(where)).arg(row));
}

void FwListBox::AddRow(const QStringList& texts)
{
    // A row without texts takes no memory until something is set in it,
    // unless it goes under a folder and must remember its depth.
    std::unique_ptr<LbRow> r;
    if (!texts.isEmpty() || mExpandParent >= 0) {
        r = std::make_unique<LbRow>();
        r->cells.reserve(size_t(std::max<int64_t>(mColumnCount, texts.size())));
        for (const QString& t : texts)
            r->cells.push_back(LbCell{t, 0, 0});
    }
    PlaceRow(std::move(r));
}

// While a folder's Event_ExpandRow runs, rows go to its insertion point instead of the end. With
// the folder at row 3, the first row lands at 4 and the next at 5, because the point moves on with
// each one. The row must not be null on that path, since its depth is written.
void FwListBox::PlaceRow(std::unique_ptr<LbRow> r)
{
    if (mExpandParent >= 0 && mExpandInsertAt >= 0 && mExpandInsertAt <= ListCount()) {
        r->depth = mExpandDepth;
        // An edit at or below the insertion point moves down with its row.
        if (mEditor && mEditRow >= mExpandInsertAt)
            ++mEditRow;
        const int64_t at = mExpandInsertAt;
        remapHeldRows([at](int64_t i) { return i >= at ? i + 1 : i; });
        mRows.insert(mRows.begin() + mExpandInsertAt, std::move(r));
        mLastIndex = mExpandInsertAt++;
    } else {
        mRows.push_back(std::move(r));
        mLastIndex = ListCount() - 1;
    }
    ScheduleScrollUpdate();
}

void FwListBox::AddFolder(const QString& text)
{
    // A folder always gets its own row data, because the folder flag has to be stored.
    auto r = std::make_unique<LbRow>();
    r->cells.push_back(LbCell{text, 0, 0});
    r->folder = true;
    PlaceRow(std::move(r));
}

bool FwListBox::RowIsFolder(int64_t row) const
{
    CheckRow(row, "ListBox.RowIsFolder");
    return RowData(row).folder;
}

bool FwListBox::Expanded(int64_t row) const
{
    CheckRow(row, "ListBox.Expanded");
    return RowData(row).expanded;
}

// Opening asks the owner to add the child rows through Event_ExpandRow; closing deletes them.
// Whatever was set in the child rows is gone afterwards, and the owner supplies them afresh at the
// next opening. Does nothing for a row that is no folder or already is in that state.
void FwListBox::Expanded(int64_t row, bool expanded)
{
    CheckRow(row, "ListBox.Expanded");
    LbRow& r = RowDataToWrite(row);
    if (!r.folder || r.expanded == expanded)
        return;
    // Set before the hook runs, so that a handler already reads the new state and a repeated call
    // from it returns early.
    r.expanded = expanded;
    if (expanded) {
        // Nested expansions (a handler opening a child folder) each keep their own insertion point.
        const int64_t savedParent = mExpandParent, savedAt = mExpandInsertAt;
        const int32_t savedDepth = mExpandDepth;
        mExpandParent = row;
        mExpandInsertAt = row + 1;
        mExpandDepth = r.depth + 1;
        struct Restore {
            FwListBox& list;
            int64_t parent, at;
            int32_t depth;
            // A destructor, so the outer insertion point comes back also when the handler throws.
            ~Restore()
            {
                list.mExpandParent = parent;
                // Rows added by the inner expansion push the outer point on. Say folder 3 is
                // opening and has added child folder 4, so its point is 5. If opening 4 adds rows
                // 5 and 6, the inner point is 7 and folder 3 goes on at 7, behind them.
                list.mExpandInsertAt = parent >= 0 ? std::max(at, list.mExpandInsertAt) : at;
                list.mExpandDepth = depth;
            }
        } restore{*this, savedParent, savedAt, savedDepth};
        Event_ExpandRow(row);
    } else {
        // The descendants are the rows that follow with a greater depth. For depths 0, 1, 2, 1, 0,
        // closing row 0 gives end 4 and removes rows 1 to 3.
        const int32_t depth = r.depth;
        int64_t end = row + 1;
        while (end < ListCount() && RowData(end).depth > depth)
            ++end;
        if (end > row + 1) {
            // An edit inside the part that goes is dropped without its text, while its row still
            // exists for the hook.
            if (mEditor && mEditRow > row && mEditRow < end)
                CloseActiveCell(false);
            mRows.erase(mRows.begin() + (row + 1), mRows.begin() + end);
            // An edit below moves up by the number of rows removed: with rows 1 to 3 gone, row 5
            // becomes row 2.
            if (mEditor && mEditRow >= end)
                mEditRow -= end - (row + 1);
            mLastIndex = std::min(mLastIndex, ListCount() - 1);
            // The same shift for the anchor and drag rows; a removed row maps to -1, which forgets
            // it.
            remapHeldRows([row, end](int64_t i) { return i <= row ? i : i < end ? -1 : i - (end - (row + 1)); });
        }
    }
    ScheduleScrollUpdate();
    viewport()->update();
}

int64_t FwListBox::RowDepth(int64_t row) const
{
    CheckRow(row, "ListBox.RowDepth");
    return RowData(row).depth;
}

void FwListBox::Hierarchical(bool on)
{
    mHierarchical = on;
    viewport()->update();
}

QImage FwListBox::RowPicture(int64_t row) const
{
    CheckRow(row, "ListBox.RowPicture");
    return RowData(row).picture;
}

void FwListBox::RowPicture(int64_t row, const QImage& picture)
{
    CheckRow(row, "ListBox.RowPicture");
    RowDataToWrite(row).picture = picture;
    // The picture is drawn in column 0 only, so that cell is all that needs repainting.
    InvalidateCell(row, 0);
}

int64_t FwListBox::TreeIndent(int64_t row) const
{
    if (!mHierarchical || row < 0 || row >= ListCount())
        return 0;
    // Depth 0 gives 16 and depth 2 gives 48. The last 16 pixels hold the folder's triangle, so
    // rows without one still line up.
    return (RowData(row).depth + 1) * kTreeIndent;
}

void FwListBox::Event_ExpandRow(int64_t row) { Q_EMIT expandRow(row); }

void FwListBox::AddEmptyRows(int64_t count)
{
    if (count <= 0)
        return;
    // Adds null entries, so a large number of empty rows costs one pointer each until something is
    // set in them.
    mRows.resize(mRows.size() + size_t(count));
    mLastIndex = ListCount() - 1;
    ScheduleScrollUpdate();
}

// Reads an untouched row as one shared blank row, without allocating. The index is not checked
// here; callers must have done that.
const FwListBox::LbRow& FwListBox::RowData(int64_t row) const
{
    static const LbRow empty;
    const std::unique_ptr<LbRow>& r = mRows[size_t(row)];
    return r ? *r : empty;
}

// Gives an untouched row its own data first. Use RowData for mere reading, or empty rows lose
// their saving in memory.
FwListBox::LbRow& FwListBox::RowDataToWrite(int64_t row)
{
    std::unique_ptr<LbRow>& r = mRows[size_t(row)];
    if (!r)
        r = std::make_unique<LbRow>();
    return *r;
}

void FwListBox::InsertRow(int64_t index, const QString& text, int64_t indent)
{
    Q_UNUSED(indent);
    // An index equal to the row count is allowed and appends.
    if (index < 0 || index > ListCount())
        throw OutOfBoundsException(QStringLiteral("ListBox.InsertRow: row %1 is out of range").arg(index));
    auto r = std::make_unique<LbRow>();
    r->cells.reserve(size_t(std::max<int64_t>(mColumnCount, 1)));
    r->cells.push_back(LbCell{text, 0, 0});
    mRows.insert(mRows.begin() + index, std::move(r));
    mLastIndex = index;
    // An edit at or below the new row follows its own row down.
    if (mEditor && mEditRow >= index)
        ++mEditRow;
    remapHeldRows([index](int64_t i) { return i >= index ? i + 1 : i; });
    ScheduleScrollUpdate();
}

void FwListBox::RemoveRow(int64_t index)
{
    CheckRow(index, "ListBox.RemoveRow");
    // Closed before the row goes, so that Event_CellLostFocus still names an existing row. The
    // text is discarded.
    if (mEditor && mEditRow == index)
        CloseActiveCell(false);
    mRows.erase(mRows.begin() + index);
    if (mEditor && mEditRow > index)
        --mEditRow;
    remapHeldRows([index](int64_t i) { return i == index ? -1 : i > index ? i - 1 : i; });
    // Only kept inside the list: it does not follow the row it named.
    mLastIndex = std::min(mLastIndex, ListCount() - 1);
    ScheduleScrollUpdate();
}

void FwListBox::RemoveAllRows()
{
    // Must come before the clear, while the edited row can still be named to the hook.
    if (mEditor)
        CloseActiveCell(false);
    mRows.clear();
    mLastIndex = -1;
    mAnchorRow = -1;
    mDragRow = -1;
    ScheduleScrollUpdate();
}

void FwListBox::DeleteAllRows() { RemoveAllRows(); }

// ---- columns ----

void FwListBox::ColumnCount(int64_t count)
{
    // A negative count is taken as 0. Cells stored beyond a smaller count stay in their rows and
    // show again when the count grows.
    count = std::max<int64_t>(0, count);
    if (count == mColumnCount)
        return;
    mColumnCount = count;
    mHeaderModel->SetColumns(int(count), mHeadings);
    MarkColumnsDirty();
}

void FwListBox::ColumnWidths(const QString& widths)
{
    mColumnWidths = widths;
    MarkColumnsDirty();
}

// Only notes the change; the widths are worked out once, by the next caller that needs them.
void FwListBox::MarkColumnsDirty()
{
    mColumnsDirty = true;
    ScheduleScrollUpdate();
}

// Turns the width entries into pixels: fixed and percent columns first, then the stars share what
// is left by weight. For "100,25%,*,3*" in 500 pixels the first two take 100 and 125. The stars
// share 275 as 68 and 206, and the pixel lost to rounding goes to the last star, which gets 207.
void FwListBox::LayoutColumns() const
{
    const int avail = ViewportWidth();
    // Percent and star widths depend on the viewport, so a new width forces a layout even when no
    // entry changed.
    if (!mColumnsDirty && mLayoutWidth == avail)
        return;
    mColumnsDirty = false;
    mLayoutWidth = avail;
    const QStringList entries = mColumnWidths.split(QLatin1Char(','));
    mActualWidths.assign(size_t(mColumnCount), 0);
    std::vector<double> weights(size_t(mColumnCount), 0.0);
    double fixed = 0;
    double totalWeight = 0;
    for (int64_t i = 0; i < mColumnCount; ++i) {
        const QString e = i < entries.size() ? entries.at(int(i)).trimmed() : QString();
        // A column without an entry, or with an empty one, counts as a single star.
        if (e.isEmpty() || e.endsWith(QLatin1Char('*'))) {
            double w = e.size() > 1 ? fw::Val(e) : 1.0;
            // A weight of zero or less would hide the column or upset the shares, so it counts as
            // 1.
            if (w <= 0)
                w = 1.0;
            weights[size_t(i)] = w;
            totalWeight += w;
        } else if (e.endsWith(QLatin1Char('%'))) {
            mActualWidths[size_t(i)] = int64_t(fw::Val(e) * avail / 100.0);
            fixed += double(mActualWidths[size_t(i)]);
        } else {
            mActualWidths[size_t(i)] = std::max<int64_t>(0, int64_t(fw::Val(e)));
            fixed += double(mActualWidths[size_t(i)]);
        }
    }
    if (totalWeight > 0) {
        // When fixed and percent columns already fill the list, the stars get a width of 0 and the
        // total may be wider than the viewport.
        const double remaining = std::max(0.0, avail - fixed);
        double used = 0;
        int64_t lastStar = -1;
        for (int64_t i = 0; i < mColumnCount; ++i) {
            if (weights[size_t(i)] <= 0)
                continue;
            mActualWidths[size_t(i)] = int64_t(remaining * weights[size_t(i)] / totalWeight);
            used += double(mActualWidths[size_t(i)]);
            lastStar = i;
        }
        if (lastStar >= 0)
            mActualWidths[size_t(lastStar)] += int64_t(remaining - used);
    }
    // The layout is done on demand from const getters, while the header and this flag belong to
    // the visible state. The flag tells the sectionResized handler that these widths do not come
    // from the user.
    auto* self = const_cast<FwListBox*>(this);
    self->mSettingHeader = true;
    for (int64_t i = 0; i < mColumnCount && i < mHeader->count(); ++i)
        mHeader->resizeSection(int(i), int(mActualWidths[size_t(i)]));
    self->mSettingHeader = false;
}

int64_t FwListBox::WidthActual(int64_t column) const
{
    if (column < 0 || column >= mColumnCount)
        return 0;
    LayoutColumns();
    return mActualWidths[size_t(column)];
}

// Measured in the unscrolled content; callers subtract ScrollPositionX to get a position in the
// viewport. A column past the last one gives the total width.
int64_t FwListBox::ColumnLeft(int64_t column) const
{
    LayoutColumns();
    int64_t x = 0;
    for (int64_t i = 0; i < column && i < mColumnCount; ++i)
        x += mActualWidths[size_t(i)];
    return x;
}

int64_t FwListBox::ColumnType(int64_t column) const
{
    if (column < 0 || size_t(column) >= mColumnTypes.size())
        return TypeDefault;
    return mColumnTypes[size_t(column)];
}

void FwListBox::ColumnType(int64_t column, int64_t type)
{
    if (column < 0)
        throw OutOfBoundsException(QStringLiteral("ListBox.ColumnType: column %1 is out of range").arg(column));
    // A type may be set for a column that does not exist yet; the columns skipped get TypeDefault.
    if (size_t(column) >= mColumnTypes.size())
        mColumnTypes.resize(size_t(column) + 1, TypeDefault);
    mColumnTypes[size_t(column)] = type;
    viewport()->update();
}

QVariant FwListBox::ColumnTag(int64_t column) const
{
    if (column < 0 || size_t(column) >= mColumnTags.size())
        return {};
    return mColumnTags[size_t(column)];
}

void FwListBox::ColumnTag(int64_t column, const QVariant& tag)
{
    if (column < 0)
        throw OutOfBoundsException(QStringLiteral("ListBox.ColumnTag: column %1 is out of range").arg(column));
    // Grows on demand as ColumnType does, leaving empty tags in between.
    if (size_t(column) >= mColumnTags.size())
        mColumnTags.resize(size_t(column) + 1);
    mColumnTags[size_t(column)] = tag;
}

void FwListBox::HasHeading(bool show)
{
    mHasHeading = show;
    mHeader->setVisible(show);
    // The viewport's top margin has to follow, or the heading would cover the first rows.
    UpdateHeaderGeometry();
}

QString FwListBox::Heading(int64_t column) const
{
    return column >= 0 && column < mHeadings.size() ? mHeadings.at(int(column)) : QString();
}

void FwListBox::Heading(int64_t column, const QString& text)
{
    if (column < 0)
        throw OutOfBoundsException(QStringLiteral("ListBox.Heading: column %1 is out of range").arg(column));
    // Headings may be set before ColumnCount; the list is padded with empty captions up to this
    // column.
    while (mHeadings.size() <= column)
        mHeadings.append(QString());
    mHeadings[int(column)] = text;
    mHeaderModel->SetHeadings(mHeadings);
}

// ---- cells ----

FwListBox::LbCell& FwListBox::CellSlot(int64_t row, int64_t column)
{
    CheckRow(row, "ListBox.Cell");
    if (column < 0)
        throw OutOfBoundsException(QStringLiteral("ListBox.Cell: column %1 is out of range").arg(column));
    // The row's cells grow up to the column asked for. The returned reference lasts only until
    // they grow again, so it must be used at once.
    auto& cells = RowDataToWrite(row).cells;
    if (size_t(column) >= cells.size())
        cells.resize(size_t(column) + 1);
    return cells[size_t(column)];
}

QString FwListBox::Cell(int64_t row, int64_t column) const
{
    CheckRow(row, "ListBox.Cell");
    const auto& cells = RowData(row).cells;
    // Reading past the stored cells gives an empty text, even though a bad row throws. Writing is
    // stricter about a negative column and makes the missing cells.
    if (column < 0 || size_t(column) >= cells.size())
        return {};
    return cells[size_t(column)].text;
}

void FwListBox::Cell(int64_t row, int64_t column, const QString& text)
{
    CellSlot(row, column).text = text;
    InvalidateCell(row, column);
}

int64_t FwListBox::CellType(int64_t row, int64_t column) const
{
    CheckRow(row, "ListBox.CellType");
    const auto& cells = RowData(row).cells;
    if (column < 0 || size_t(column) >= cells.size())
        return TypeDefault;
    return cells[size_t(column)].type;
}

void FwListBox::CellType(int64_t row, int64_t column, int64_t type)
{
    // Stored in one byte to keep cells small, so types and states must fit in -128 to 127.
    CellSlot(row, column).type = int8_t(type);
    InvalidateCell(row, column);
}

void FwListBox::SetCellValues(int64_t row, int64_t column, const QString& text, int64_t type, int64_t state)
{
    // One lookup and one repaint for all three values, where three setters would need three of
    // each.
    LbCell& cell = CellSlot(row, column);
    cell.text = text;
    cell.type = int8_t(type);
    cell.state = int8_t(state);
    InvalidateCell(row, column);
}

// The cell's own type wins over the column's. A row outside the list gets the column's type
// instead of an exception.
int64_t FwListBox::EffectiveCellType(int64_t row, int64_t column) const
{
    const int64_t t = (row >= 0 && row < ListCount()) ? CellType(row, column) : TypeDefault;
    return t != TypeDefault ? t : ColumnType(column);
}

int64_t FwListBox::CellState(int64_t row, int64_t column) const
{
    CheckRow(row, "ListBox.CellState");
    const auto& cells = RowData(row).cells;
    if (column < 0 || size_t(column) >= cells.size())
        return Unchecked;
    return cells[size_t(column)].state;
}

void FwListBox::CellState(int64_t row, int64_t column, int64_t state)
{
    CellSlot(row, column).state = int8_t(state);
    InvalidateCell(row, column);
}

QVariant FwListBox::CellTag(int64_t row, int64_t column) const
{
    CheckRow(row, "ListBox.CellTag");
    const auto& tags = RowData(row).tags;
    if (column < 0 || size_t(column) >= tags.size())
        return {};
    return tags[size_t(column)];
}

void FwListBox::CellTag(int64_t row, int64_t column, const QVariant& tag)
{
    CheckRow(row, "ListBox.CellTag");
    if (column < 0)
        throw OutOfBoundsException(QStringLiteral("ListBox.CellTag: column %1 is out of range").arg(column));
    // Tags are kept apart from the cells, so rows without tags pay nothing for them. They are not
    // drawn, hence no repaint.
    auto& tags = RowDataToWrite(row).tags;
    if (size_t(column) >= tags.size())
        tags.resize(size_t(column) + 1);
    tags[size_t(column)] = tag;
}

QVariant FwListBox::RowTag(int64_t row) const
{
    CheckRow(row, "ListBox.RowTag");
    return RowData(row).tag;
}

void FwListBox::RowTag(int64_t row, const QVariant& tag)
{
    CheckRow(row, "ListBox.RowTag");
    RowDataToWrite(row).tag = tag;
}

// ---- selection ----

bool FwListBox::Selected(int64_t row) const
{
    // Unlike the setter, asking about a row outside the list is allowed and answers false.
    if (row < 0 || row >= ListCount())
        return false;
    return RowData(row).selected;
}

void FwListBox::Selected(int64_t row, bool selected)
{
    CheckRow(row, "ListBox.Selected");
    // Setting the state a row already has is silent, so Event_Change reports real changes only.
    if (RowData(row).selected == selected)
        return;
    RowDataToWrite(row).selected = selected;
    // Column -1 stands for the whole row.
    InvalidateCell(row, -1);
    Event_Change();
}

void FwListBox::SetAllSelected(bool selected)
{
    // The range of rows that changed, kept to limit the repaint below.
    int64_t first = -1;
    int64_t last = -1;
    for (size_t i = 0; i < mRows.size(); ++i) {
        if (RowData(int64_t(i)).selected == selected)
            continue;
        RowDataToWrite(int64_t(i)).selected = selected;
        if (first < 0)
            first = int64_t(i);
        last = int64_t(i);
    }
    if (first < 0)
        return;
    // Starts at the top row shown and stops at the first row out of view. With 10000 rows and row
    // 500 on top, only the screenful from 500 on is marked.
    for (int64_t r = std::max<int64_t>(first, verticalScrollBar()->value()); r <= last && IsRowInView(r); ++r)
        InvalidateCell(r, -1);
    // One event for the whole change, however many rows took part.
    Event_Change();
}

// With several rows selected this is the topmost one; -1 when none is. The search runs from the
// first row each time.
int64_t FwListBox::ListIndex() const
{
    for (int64_t i = 0; i < ListCount(); ++i)
        if (RowData(i).selected)
            return i;
    return -1;
}

// Makes this the only selected row; -1 deselects all.
void FwListBox::ListIndex(int64_t row)
{
    if (row < -1 || row >= ListCount())
        throw OutOfBoundsException(QStringLiteral("ListBox.ListIndex: row %1 is out of range").arg(row));
    // One step and one change: a handler never sees the moment between the old
    // row's deselection and the new row's selection as "no row selected".
    bool changed = false;
    for (int64_t i = 0; i < ListCount(); ++i) {
        const bool selected = i == row;
        if (RowData(i).selected == selected)
            continue;
        RowDataToWrite(i).selected = selected;
        InvalidateCell(i, -1);
        changed = true;
    }
    if (changed)
        Event_Change();
}

// ---- geometry and scrolling ----

int64_t FwListBox::RowHeight() const
{
    // A height of 0 or less means the default, taken from the font: a font 17 pixels high gives
    // 21, one 12 high gives the minimum of 18.
    if (mRowHeight > 0)
        return mRowHeight;
    // Asked for every cell a change touches: measure the font once per font.
    if (mDefaultRowHeight <= 0)
        mDefaultRowHeight = std::max(18, fontMetrics().height() + 4);
    return mDefaultRowHeight;
}

void FwListBox::RowHeight(int64_t pixels)
{
    mRowHeight = pixels;
    ScheduleScrollUpdate();
}

int64_t FwListBox::ScrollPosition() const
{
    // Rows added or removed since the last update may have moved the end.
    if (mScrollDirty)
        const_cast<FwListBox*>(this)->UpdateScrollBars();
    return verticalScrollBar()->value();
}

void FwListBox::ScrollPosition(int64_t row)
{
    // The range must be current before clamping, or rows just added could not be scrolled to. With
    // 100 rows and 10 in view the last top row is 90, so asking for 95 gives 90.
    UpdateScrollBars();
    verticalScrollBar()->setValue(int(std::clamp<int64_t>(row, 0, verticalScrollBar()->maximum())));
}

int64_t FwListBox::ScrollPositionX() const { return horizontalScrollBar()->value(); }

void FwListBox::ScrollPositionX(int64_t pixels)
{
    UpdateScrollBars();
    // In pixels, while the vertical position counts rows.
    horizontalScrollBar()->setValue(int(std::clamp<int64_t>(pixels, 0, horizontalScrollBar()->maximum())));
}

void FwListBox::HasHorizontalScrollbar(bool show)
{
    mHasHScroll = show;
    setHorizontalScrollBarPolicy(show ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    ScheduleScrollUpdate();
}

void FwListBox::HasVerticalScrollbar(bool show)
{
    mHasVScroll = show;
    setVerticalScrollBarPolicy(show ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    ScheduleScrollUpdate();
}

void FwListBox::HasBorder(bool on)
{
    mHasBorder = on;
    setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
    ScheduleScrollUpdate();
}

void FwListBox::ColumnsResizable(bool on)
{
    mColumnsResizable = on;
    mHeader->setSectionResizeMode(on ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void FwListBox::GridLinesHorizontal(int64_t style)
{
    mGridLinesHorizontal = style;
    viewport()->update();
}

void FwListBox::GridLinesVertical(int64_t style)
{
    mGridLinesVertical = style;
    viewport()->update();
}

namespace {

// Draws one grid line in a style; the default draws none, as on the
// framework's lists.
void DrawGridLine(QPainter& painter, int64_t style, QPointF from, QPointF to, bool vertical)
{
    if (style == FwListBox::GridDefault || style == FwListBox::GridNone)
        return;
    QPen pen(QColor(0xC0, 0xC0, 0xC0));
    pen.setWidth(style == FwListBox::GridThickSolid ? 2 : 1);
    pen.setStyle(style == FwListBox::GridThinDotted ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.drawLine(from, to);
    if (style == FwListBox::GridDouble) {
        // The second line lies 2 pixels to the left or above, inside the same cell.
        const QPointF step = vertical ? QPointF(-2, 0) : QPointF(0, -2);
        painter.drawLine(from + step, to + step);
    }
}

} // namespace

int FwListBox::ViewportWidth() const
{
    // Before the list is shown, or while a resize is pending, the viewport does not have its final
    // size yet, so the width is derived from the size of the list itself.
    if (isVisible() && !testAttribute(Qt::WA_PendingResizeEvent))
        return viewport()->width();
    int w = maximumViewportSize().width();
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        w -= verticalScrollBar()->sizeHint().width();
    return std::max(0, w);
}

int FwListBox::ViewportHeight() const
{
    // The same rule as for the width.
    if (isVisible() && !testAttribute(Qt::WA_PendingResizeEvent))
        return viewport()->height();
    int h = maximumViewportSize().height();
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        h -= horizontalScrollBar()->sizeHint().height();
    return std::max(0, h);
}

int FwListBox::HeaderHeight() const { return mHasHeading ? mHeader->sizeHint().height() : 0; }

int64_t FwListBox::RowFromXY(int64_t x, int64_t y) const
{
    // The y of this and the other position calls counts from the top of the heading; handlers that
    // get viewport positions add HeaderHeight first. With a heading of 20, rows of 18 and row 5 on
    // top, y 60 gives 40 / 18 = 2, so row 7.
    const int64_t vy = y - HeaderHeight();
    if (x < 0 || x >= ViewportWidth() || vy < 0 || vy >= ViewportHeight())
        return -1;
    const int64_t row = ScrollPosition() + vy / RowHeight();
    return row < ListCount() ? row : -1;
}

void FwListBox::SelectRowUnderDrag(int64_t x, int64_t y)
{
    const int64_t row = RowFromXY(x, y);
    if (row < 0)
        return;
    // A row that is already selected keeps the whole selection, so several rows can stay selected
    // under a drag.
    if (!Selected(row))
        for (int64_t i = 0; i < ListCount(); ++i)
            Selected(i, i == row);
    Refresh(false);
}

int64_t FwListBox::ColumnFromXY(int64_t x, int64_t y) const
{
    // Unlike RowFromXY, a point in the heading counts too.
    const int64_t vy = y - HeaderHeight();
    if (x < 0 || x >= ViewportWidth() || vy < -HeaderHeight() || vy >= ViewportHeight())
        return -1;
    LayoutColumns();
    // Back to content coordinates: with widths 50 and 80, scrolled by 30, x 25 becomes 55 and hits
    // column 1.
    const int64_t cx = x + ScrollPositionX();
    int64_t left = 0;
    for (int64_t c = 0; c < mColumnCount; ++c) {
        const int64_t w = mActualWidths[size_t(c)];
        if (cx >= left && cx < left + w)
            return c;
        left += w;
    }
    return -1;
}

void FwListBox::ScheduleScrollUpdate()
{
    // Set on each call, also when an update is queued, because a getter may have cleared it since.
    mScrollDirty = true;
    // Thousands of rows may be added in one go: one repaint and one scroll
    // bar update for all of them.
    if (mScrollUpdateQueued)
        return;
    mScrollUpdateQueued = true;
    viewport()->update();
    // With the list as context object, the call is dropped if the list is destroyed first.
    QTimer::singleShot(0, this, [this] {
        mScrollUpdateQueued = false;
        UpdateScrollBars();
        viewport()->update();
    });
}

void FwListBox::UpdateScrollBars()
{
    // Comes first, since the horizontal range below is the sum of the laid-out widths.
    LayoutColumns();
    if (!mScrollDirty)
        return;
    // Cleared before the ranges are set: a changed range can move the value, which runs
    // scrollContentsBy and ScrollPosition. With the flag still set, that would come back in here.
    mScrollDirty = false;
    const int64_t rh = RowHeight();
    // Whole rows only, so the last row can be scrolled fully into view; at least 1 for a list
    // lower than a row. In 200 pixels with rows of 18 that is 11, and 100 rows give a range up to
    // 89.
    const int64_t visible = std::max<int64_t>(1, ViewportHeight() / rh);
    QScrollBar* v = verticalScrollBar();
    v->setPageStep(int(visible));
    v->setRange(0, int(std::max<int64_t>(0, ListCount() - visible)));
    int64_t total = 0;
    for (int64_t w : mActualWidths)
        total += w;
    QScrollBar* h = horizontalScrollBar();
    h->setPageStep(std::max(1, ViewportWidth()));
    h->setSingleStep(20);
    h->setRange(0, int(std::max<int64_t>(0, total - ViewportWidth())));
    UpdateHeaderGeometry();
}

void FwListBox::UpdateHeaderGeometry()
{
    const int h = HeaderHeight();
    setViewportMargins(0, h, 0, 0);
    if (mHasHeading) {
        // The heading sits inside the border, over the viewport's top margin.
        mHeader->setGeometry(frameWidth(), frameWidth(), ViewportWidth(), h);
        // Keeps the headings above their columns when the list is scrolled sideways.
        mHeader->setOffset(int(ScrollPositionX()));
    }
}

// ---- font ----

void FwListBox::ApplyFont()
{
    // Starts from the application's font each time, so an emptied family or a size of 0 returns to
    // the default.
    QFont f = QApplication::font(this);
    if (!mTextFont.isEmpty())
        f.setFamily(mTextFont);
    if (mTextSize > 0)
        f.setPointSizeF(mTextSize);
    f.setBold(mBold);
    f.setItalic(mItalic);
    f.setUnderline(mUnderline);
    setFont(f);
    // The measured height belongs to the old font; -1 makes RowHeight measure again.
    mDefaultRowHeight = -1;
    ScheduleScrollUpdate();
}

void FwListBox::TextFont(const QString& family)
{
    mTextFont = family;
    ApplyFont();
}
void FwListBox::TextSize(double points)
{
    mTextSize = points;
    ApplyFont();
}
void FwListBox::Bold(bool b)
{
    mBold = b;
    ApplyFont();
}
void FwListBox::Italic(bool b)
{
    mItalic = b;
    ApplyFont();
}
void FwListBox::Underline(bool b)
{
    mUnderline = b;
    ApplyFont();
}

// ---- repainting ----

bool FwListBox::IsRowInView(int64_t row) const
{
    // A row that shows only in part counts as in view. Like InvalidateCell, this reads the scroll
    // bar as it stands, without updating it.
    const int64_t rh = RowHeight();
    const int64_t y = (row - verticalScrollBar()->value()) * rh;
    return y + rh > 0 && y < viewport()->height();
}

void FwListBox::InvalidateCell(int64_t row, int64_t column)
{
    // Called for every cell a bulk change touches: decide from the current
    // top row without bringing scroll bars up to date, and skip cells out of view.
    if (row >= 0) {
        const int64_t rh = RowHeight();
        const int64_t y = (row - verticalScrollBar()->value()) * rh;
        if (y + rh <= 0 || y >= viewport()->height())
            return;
        // A column of -1, or one past the last, repaints the full width of the row.
        if (column >= 0 && column < mColumnCount) {
            const int64_t x = ColumnLeft(column) - horizontalScrollBar()->value();
            viewport()->update(QRect(int(x), int(y), int(WidthActual(column)), int(rh)));
        } else {
            viewport()->update(QRect(0, int(y), viewport()->width(), int(rh)));
        }
        return;
    }
    // A negative row repaints everything.
    viewport()->update();
}

void FwListBox::Invalidate(bool eraseBackground)
{
    Q_UNUSED(eraseBackground);
    viewport()->update();
}

void FwListBox::Refresh(bool eraseBackground)
{
    Q_UNUSED(eraseBackground);
    // The difference from Invalidate: the scroll bars are corrected now, not at the queued update.
    UpdateScrollBars();
    viewport()->update();
}

// ---- editing ----

void FwListBox::EditCell(int64_t row, int64_t column)
{
    CheckRow(row, "ListBox.EditCell");
    if (column < 0 || column >= mColumnCount)
        throw OutOfBoundsException(QStringLiteral("ListBox.EditCell: column %1 is out of range").arg(column));
    // Only one cell is edited at a time; the earlier edit is stored, and its hooks run, before the
    // new one begins.
    if (mEditor)
        CloseActiveCell(true);
    // Scrolls as little as needed: up when the row is above the view, down when it is below. With
    // 10 rows in view from row 0, editing row 14 puts row 5 on top.
    ScrollPosition(std::min(ScrollPosition(), row));
    const int64_t visible = std::max<int64_t>(1, ViewportHeight() / RowHeight());
    if (row >= ScrollPosition() + visible)
        ScrollPosition(row - visible + 1);
    mEditRow = row;
    mEditColumn = column;
    mEditor = new QLineEdit(viewport());
    mEditor->setFrame(false);
    mEditor->setFont(font());
    mEditor->setText(FwListBox::Cell(row, column));
    // The editor is a child of the viewport, so its position leaves out the heading's height.
    const int64_t x = ColumnLeft(column) - ScrollPositionX();
    const int64_t y = (row - ScrollPosition()) * RowHeight();
    mEditor->setGeometry(int(x), int(y), int(WidthActual(column)), int(RowHeight()));
    // Through the filter the list sees the editor's keys and its loss of focus, which are what end
    // an edit.
    mEditor->installEventFilter(this);
    mEditor->show();
    mEditor->selectAll();
    mEditor->setFocus(Qt::OtherFocusReason);
}

QLineEdit* FwListBox::ActiveCell() const { return mEditor; }

void FwListBox::CloseActiveCell(bool keepText) { CommitEditor(keepText); }

// Carries the anchor and drag rows over a change of row numbers. The function gets an old number
// and answers the new one, or -1 for a removed row; numbers already negative are skipped. The
// edited row is not included, so each caller that shifts rows adjusts mEditRow or ends the edit
// itself.
void FwListBox::remapHeldRows(const std::function<int64_t(int64_t)>& where)
{
    for (int64_t* held : {&mAnchorRow, &mDragRow})
        if (*held >= 0)
            *held = where(*held);
}

void FwListBox::CommitEditor(bool keep)
{
    if (!mEditor)
        return;
    // The members are cleared before anything else happens. Moving the focus and running the hooks
    // can lead back here, and a second call then finds no editor and returns; a hook can also
    // start a new edit.
    QLineEdit* editor = mEditor;
    const int64_t row = mEditRow;
    const int64_t column = mEditColumn;
    mEditor = nullptr;
    mEditRow = mEditColumn = -1;
    editor->removeEventFilter(this);
    // The list takes the focus before the editor goes: hiding a focused
    // editor hands the focus on to the window's next control, where the next
    // key would land (a dialog's first field, its text all selected).
    if (hasFocus() || editor->hasFocus() || !QApplication::focusWidget())
        setFocus(Qt::OtherFocusReason);
    editor->hide();
    // Deleted later because this may run inside one of the editor's own events.
    editor->deleteLater();
    // The focus change above can run other code that removes rows.
    if (row < 0 || row >= ListCount())
        return;
    // The text is stored before Event_CellAction, so the hook reads the new value.
    // Event_CellLostFocus follows whether the text was kept or not.
    if (keep) {
        FwListBox::Cell(row, column, editor->text());
        Event_CellAction(row, column);
    }
    Event_CellLostFocus(row, column);
}

// ---- hooks: what a plain list box does ----

bool FwListBox::Event_CellBackgroundPaint(FwGraphics&, int64_t, int64_t) { return false; }
// Answering true means the hook drew the text itself.
bool FwListBox::Event_CellTextPaint(FwGraphics&, int64_t, int64_t, int64_t, int64_t) { return false; }
// Answering true ends the press: no focus change, selection or cell click follows.
bool FwListBox::Event_MouseDown(int64_t, int64_t) { return false; }
void FwListBox::Event_ContextPress(int64_t, int64_t) {}
void FwListBox::Event_MouseDrag(int64_t, int64_t) {}
void FwListBox::Event_MouseUp(int64_t, int64_t) {}
void FwListBox::Event_DoubleClick() { Q_EMIT doubleClicked(); }
bool FwListBox::Event_CellClick(int64_t row, int64_t column, int64_t, int64_t)
{
    Q_EMIT cellClicked(row, column);
    return false;
}
void FwListBox::Event_CellAction(int64_t row, int64_t column) { Q_EMIT cellAction(row, column); }
void FwListBox::Event_CellLostFocus(int64_t row, int64_t column) { Q_EMIT cellLostFocus(row, column); }
bool FwListBox::Event_KeyDown(const QString&) { return false; }
// Answering true means the owner dealt with the move, so releaseAt leaves the rows where they are.
bool FwListBox::Event_DragReorderRows(int64_t newPosition, int64_t)
{
    Q_EMIT rowsReordered(newPosition);
    return false;
}
// Answering true keeps the click from sorting the list.
bool FwListBox::Event_HeaderPressed(int64_t column)
{
    Q_EMIT headerPressed(column);
    return false;
}
// Answering true keeps the key from the cell's editor.
bool FwListBox::Event_CellKeyDown(int64_t, int64_t, const QString&) { return false; }
void FwListBox::Event_Open() { Q_EMIT opened(); }
void FwListBox::Event_Change() { Q_EMIT changed(); }

// Runs the open hook once, at the first show or paint, whichever comes first. The flag is set
// before the hook, so a paint caused by the handler does not run it again.
void FwListBox::EnsureOpen()
{
    if (mOpened)
        return;
    mOpened = true;
    Event_Open();
}

// ---- Qt events ----

namespace {
// Notes the modifiers of the event being handled for the hooks it runs.
class EventScope {
public:
    // The earlier modifiers are saved because events can nest, for instance when a hook opens a
    // dialog or starts a drag.
    EventScope(int& depth, Qt::KeyboardModifiers& slot, Qt::KeyboardModifiers mods) : mDepth(depth), mSlot(slot), mSaved(slot)
    {
        ++mDepth;
        mSlot = mods;
    }
    ~EventScope()
    {
        --mDepth;
        mSlot = mSaved;
    }
    // A copy would count the depth down twice.
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

private:
    int& mDepth;
    Qt::KeyboardModifiers& mSlot;
    Qt::KeyboardModifiers mSaved;
};
} // namespace

// Inside an event the answer is that event's own modifiers, which stay the same even if the key is
// let go while a hook runs.
Qt::KeyboardModifiers FwListBox::CurrentModifiers() const { return mEventDepth > 0 ? mEventModifiers : KeyboardState::OfEvent(); }

// Two pixels of room above and below, within 6 to 13: a row of 18 gives 13, one of 14 gives 10.
int FwListBox::CheckBoxSide() const { return int(std::max<int64_t>(6, std::min<int64_t>(13, RowHeight() - 4))); }

// Paints column by column, and in each cell from back to front: background hook or highlight,
// folder triangle, picture, check box, text. The grid lines come last, over all cells. Direct
// painter calls are followed by a new SetArea, because they change the transform and clip that the
// cell's graphics object relies on.
void FwListBox::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    // Before anything is measured, since the open hook may fill the list.
    EnsureOpen();
    UpdateScrollBars();
    QPainter painter(viewport());
    const QPalette& pal = palette();
    const QRect area = viewport()->rect();
    painter.fillRect(area, pal.color(QPalette::Base));

    const int64_t rh = RowHeight();
    const int64_t top = ScrollPosition();
    // Rounded up so that a partly visible last row is drawn too: 200 pixels with rows of 18 give
    // 12.
    const int64_t rowsShown = (area.height() + rh - 1) / rh;
    const int64_t scrollX = ScrollPositionX();
    const QFontMetrics fm(font());
    // Centres the line of text in the row: a row of 20 with a font of height 16 and ascent 12
    // gives 2 + 12 = 14.
    const int64_t baseline = (rh - fm.height()) / 2 + fm.ascent();
    const int side = CheckBoxSide();

    QPainterGraphics g(painter, font());
    g.SetTextCache(mTextCache.get());
    QStyleOptionButton box;
    for (int64_t c = 0; c < mColumnCount; ++c) {
        const int64_t x = ColumnLeft(c) - scrollX;
        // Can be read directly, because ColumnLeft has just brought the layout up to date.
        const int64_t w = mActualWidths[size_t(c)];
        // Columns without width, or scrolled out at either side, cost no hook calls.
        if (w <= 0 || x + w <= 0 || x >= area.width())
            continue;
        const int64_t columnType = ColumnType(c);
        for (int64_t i = 0; i < rowsShown; ++i) {
            const int64_t row = top + i;
            const QRectF cellRect(double(x), double(i * rh), double(w), double(rh));
            g.SetArea(cellRect);
            // Settings a hook left behind must not reach the next cell.
            g.ResetState();
            g.ForeColor(pal.color(QPalette::Text));
            // Also runs for the blank rows below the last one, so that an owner can stripe the
            // whole list. A handler must therefore expect row numbers from ListCount upwards.
            const bool handled = Event_CellBackgroundPaint(g, row, c);
            if (row >= ListCount())
                continue;
            const LbRow& r = RowData(row);
            // A hook that painted the background also takes over showing the selection, though the
            // text colour still follows it.
            if (!handled && r.selected) {
                g.ForeColor(pal.color(QPalette::Highlight));
                g.FillRect(0, 0, g.Width(), g.Height());
            }
            // Rows may hold fewer cells than there are columns; a missing cell has the column's
            // type and no text.
            const LbCell* cell = size_t(c) < r.cells.size() ? &r.cells[size_t(c)] : nullptr;
            const int64_t type = (cell && cell->type != TypeDefault) ? int64_t(cell->type) : columnType;
            int64_t textX = 2;
            if (c == 0 && mHierarchical) {
                const int64_t indent = TreeIndent(row);
                if (r.folder) {
                    // The disclosure triangle in the last indent step: right when closed, down when open.
                    painter.resetTransform();
                    painter.setClipRect(cellRect, Qt::ReplaceClip);
                    // Centred in the last indent step: at depth 1 the indent is 32, so the middle
                    // is 24 pixels from the column's left.
                    const double cx = double(x + indent - kTreeIndent / 2), cy = double(i * rh) + double(rh) / 2;
                    QPolygonF tri;
                    if (r.expanded)
                        tri << QPointF(cx - 4, cy - 2) << QPointF(cx + 4, cy - 2) << QPointF(cx, cy + 3);
                    else
                        tri << QPointF(cx - 2, cy - 4) << QPointF(cx + 3, cy) << QPointF(cx - 2, cy + 4);
                    painter.setRenderHint(QPainter::Antialiasing, true);
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(pal.color(r.selected ? QPalette::HighlightedText : QPalette::Text));
                    painter.drawPolygon(tri);
                    painter.setRenderHint(QPainter::Antialiasing, false);
                    g.SetArea(cellRect);
                }
                textX += indent;
            }
            if (c == 0 && !r.picture.isNull()) {
                // The clip is taken in the current transform: reset the cell's translation first.
                painter.resetTransform();
                painter.setClipRect(cellRect, Qt::ReplaceClip);
                const int side = int(std::min<int64_t>(rh - 2, 16));
                painter.drawImage(QRect(int(x + textX), int(i * rh + (rh - side) / 2), side, side), r.picture);
                g.SetArea(cellRect);
                // The offsets add up: at depth 1 with a 16-pixel picture the text starts at 2 + 32
                // + 16 + 4 = 54.
                textX += side + 4;
            }
            if (type == TypeCheckbox) {
                painter.resetTransform();
                painter.setClipRect(cellRect, Qt::ReplaceClip);
                box.rect = QRect(int(x) + 4, int(i * rh + (rh - side) / 2), side, side);
                const int64_t state = cell ? int64_t(cell->state) : int64_t(Unchecked);
                box.state = QStyle::State_Enabled
                            | (state == Checked         ? QStyle::State_On
                               : state == Indeterminate ? QStyle::State_NoChange
                                                        : QStyle::State_Off);
                style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);
                g.SetArea(cellRect);
                // Fixed rather than added: 4 before the box, 13 for the box and 6 after it put the
                // text at 23.
                textX = 4 + side + 6;
            }
            g.ResetState();
            g.ForeColor(pal.color(r.selected ? QPalette::HighlightedText : QPalette::Text));
            // The text hook runs also for a cell that holds nothing, so an owner can draw values
            // that are not stored in the list.
            if (!Event_CellTextPaint(g, row, c, textX, baseline) && cell && !cell->text.isEmpty())
                g.DrawString(cell->text, double(textX), double(baseline));
        }
    }
    // Grid lines use viewport coordinates, so the last cell's translation and clip must go first.
    painter.resetTransform();
    painter.setClipping(false);
    // Horizontal lines end with the last row, while vertical ones run the full height.
    const int64_t rowsDrawn = std::min<int64_t>(rowsShown, std::max<int64_t>(0, ListCount() - top));
    for (int64_t i = 1; i <= rowsDrawn; ++i) {
        // Half a pixel back, so that a thin line covers the last pixel line of its row instead of
        // straddling two.
        const double y = double(i * rh) - 0.5;
        DrawGridLine(painter, mGridLinesHorizontal, QPointF(0, y), QPointF(area.width(), y), false);
    }
    for (int64_t c = 0; c < mColumnCount; ++c) {
        const double x = double(ColumnLeft(c) - scrollX + mActualWidths[size_t(c)]) - 0.5;
        if (x > 0 && x < area.width())
            DrawGridLine(painter, mGridLinesVertical, QPointF(x, 0), QPointF(x, area.height()), true);
    }
}

void FwListBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The width decides the columns and the height the scroll range, so both are redone at once
    // and not queued.
    mColumnsDirty = true;
    mScrollDirty = true;
    UpdateScrollBars();
}

void FwListBox::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    EnsureOpen();
    // The viewport's real size counts from now on, so ranges worked out while hidden may be off.
    mScrollDirty = true;
    UpdateScrollBars();
}

void FwListBox::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        // Any of these can change the text's height and with it the default row height.
        mDefaultRowHeight = -1;
        ScheduleScrollUpdate();
    }
}

// Moves no pixels, as the vertical bar counts rows: the whole viewport is repainted, and only the
// heading and the open editor are shifted to stay with their cells.
void FwListBox::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dy);
    if (dx != 0 && mHasHeading)
        mHeader->setOffset(int(ScrollPositionX()));
    if (mEditor) {
        const int64_t x = ColumnLeft(mEditColumn) - ScrollPositionX();
        const int64_t y = (mEditRow - ScrollPosition()) * RowHeight();
        mEditor->move(int(x), int(y));
    }
    viewport()->update();
}

// Answers true when the owner's hook took the press. A double click runs through here as well.
bool FwListBox::PressAt(QMouseEvent* event)
{
    EventScope scope(mEventDepth, mEventModifiers, event->modifiers());
    const int64_t x = int64_t(event->position().x());
    // The event counts from the viewport's top; the hooks count from the top of the heading.
    const int64_t y = int64_t(event->position().y()) + HeaderHeight();
    mMouseX = x;
    mMouseY = y;
    // The starting point for the drag distance in moveAt.
    mPressPos = event->position().toPoint();
    if (Event_MouseDown(x, y))
        return true;
    DefaultPress(x, y, event->modifiers());
    return false;
}

void FwListBox::DefaultPress(int64_t x, int64_t y, Qt::KeyboardModifiers mods)
{
    setFocus(Qt::MouseFocusReason);
    // Stored before the row is looked up, because the edit's hooks may change the rows.
    if (mEditor)
        CloseActiveCell(true);
    const int64_t row = RowFromXY(x, y);
    const int64_t column = ColumnFromXY(x, y);
    if (row < 0)
        return;
    if (mHierarchical && column == 0 && RowData(row).folder) {
        const int64_t indent = TreeIndent(row);
        const int64_t left = ColumnLeft(0) - ScrollPositionX();
        // Only the triangle's own indent step toggles: at depth 1, unscrolled, x from 16 to 31.
        // Such a click neither selects the row nor starts a drag.
        if (x >= left + indent - kTreeIndent && x < left + indent) {
            Expanded(row, !RowData(row).expanded);
            return;
        }
    }
    // Remembered for a drag or a reorder, which begin only after the mouse has moved or is let go.
    mDragRow = row;
    // With Ctrl the row changes its own state and becomes the anchor. With Shift the rows between
    // anchor and click are selected and the anchor stays: from anchor 5, Shift-clicking 2 selects
    // 2 to 5, and then 8 selects 5 to 8. Any other click selects this row alone.
    if (mSelectionType == 1 && (mods & Qt::ControlModifier)) {
        Selected(row, !Selected(row));
        mAnchorRow = row;
    } else if (mSelectionType == 1 && (mods & Qt::ShiftModifier) && mAnchorRow >= 0) {
        const int64_t a = std::min(mAnchorRow, row), b = std::max(mAnchorRow, row);
        for (int64_t i = 0; i < ListCount(); ++i)
            Selected(i, i >= a && i <= b);
    } else {
        ListIndex(row);
        mAnchorRow = row;
    }
    // Right of the last column the row is selected, but there is no cell to click.
    if (column < 0)
        return;
    // A handler answering True has dealt with the click itself, check box included.
    if (Event_CellClick(row, column, x, y))
        return;
    if (EffectiveCellType(row, column) == TypeCheckbox) {
        const int64_t left = ColumnLeft(column) - ScrollPositionX();
        // The zone is wider than the box to make it easier to hit: 26 pixels for a row of 18.
        if (x > left && x < left + RowHeight() + 8) {
            // An indeterminate box becomes checked.
            CellState(row, column, CellState(row, column) == Checked ? Unchecked : Checked);
            Event_CellAction(row, column);
        }
    }
}

void FwListBox::mousePressEvent(QMouseEvent* event)
{
    // The context hook runs first; the press then still goes to the base class below, as for every
    // button but the left.
    if (event->button() == Qt::RightButton) {
        EventGuard::Run(QStringLiteral("ListBox.ContextPress"), [&] {
            EventScope scope(mEventDepth, mEventModifiers, event->modifiers());
            Event_ContextPress(int64_t(event->position().x()), int64_t(event->position().y()) + HeaderHeight());
        });
    }
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // The owner's handlers run under the press (selection, cell clicks): what
    // they raise goes to the unhandled-exception handler, as from a button.
    EventGuard::Run(QStringLiteral("ListBox.MouseDown"), [&] { PressAt(event); });
    event->accept();
}

void FwListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The framework sees the second press of a double click as a press too.
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    EventGuard::Run(QStringLiteral("ListBox.DoubleClick"), [&] {
        // A press taken by the hook starts no edit, yet the double-click hook below runs in both
        // cases.
        if (!PressAt(event)) {
            const int64_t x = int64_t(event->position().x());
            const int64_t y = int64_t(event->position().y()) + HeaderHeight();
            const int64_t row = RowFromXY(x, y);
            const int64_t column = ColumnFromXY(x, y);
            // The first or second press may already have opened an editor through a hook; a second
            // one would end it.
            if (row >= 0 && column >= 0 && EffectiveCellType(row, column) == TypeEditable && !mEditor)
                EditCell(row, column);
        }
        Event_DoubleClick();
    });
    event->accept();
}

void FwListBox::mouseMoveEvent(QMouseEvent* event)
{
    EventGuard::Run(QStringLiteral("ListBox.MouseDrag"), [&] { moveAt(event); });
    event->accept();
}

void FwListBox::moveAt(QMouseEvent* event)
{
    EventScope scope(mEventDepth, mEventModifiers, event->modifiers());
    if (event->buttons() & Qt::LeftButton) {
        Event_MouseDrag(int64_t(event->position().x()), int64_t(event->position().y()) + HeaderHeight());
        // The pointer must have moved the platform's drag distance from the press, so an unsteady
        // click starts no drag.
        if (mEnableDrag && mDragRow >= 0 && mDragRow < ListCount()
            && (event->position().toPoint() - mPressPos).manhattanLength() >= QApplication::startDragDistance()) {
            // Taking the row out allows one attempt per press, and it keeps the release from also
            // moving the row within the list.
            const int64_t row = std::exchange(mDragRow, -1);
            FwDragItem item;
            if (MakeDragItem(row, item)) {
                auto* drag = new QDrag(this);
                if (!item.DragPicture.isNull())
                    drag->setPixmap(QPixmap::fromImage(item.DragPicture));
                // The drag object takes ownership of the data, hence the release.
                drag->setMimeData(MimeDataOf(item).release());
                drag->exec(Qt::CopyAction);
            }
        }
    }
}

// The data a drag of this row would carry, without starting one; null when the hook offers
// nothing.
std::unique_ptr<QMimeData> FwListBox::DragData(int64_t row)
{
    FwDragItem item;
    if (!MakeDragItem(row, item))
        return nullptr;
    return MimeDataOf(item);
}

bool FwListBox::MakeDragItem(int64_t row, FwDragItem& item)
{
    // The place of the last press, filled in before the hook so that it can read or replace it.
    item.DropLeft = mMouseX;
    item.DropTop = mMouseY;
    return Event_DragRowItem(row, item);
}

std::unique_ptr<QMimeData> FwListBox::MimeDataOf(const FwDragItem& item) const
{
    auto data = std::make_unique<QMimeData>();
    data->setText(item.Text);
    if (!mDragMimeType.isEmpty())
        data->setData(mDragMimeType, item.Text.toUtf8());
    if (!item.DragPicture.isNull())
        data->setImageData(item.DragPicture);
    // Added last, so an entry of the item replaces data set above under the same type.
    for (const auto& [type, bytes] : item.Data)
        data->setData(type, bytes);
    return data;
}

// The plain version fills in only the text; an override can add a picture and further data.
bool FwListBox::Event_DragRowItem(int64_t row, FwDragItem& item) { return Event_DragRow(row, item.Text); }

bool FwListBox::TakesDrop(const QMimeData* data) const
{
    // Text is always required. With an accepted type set, the drag must carry that too, which
    // keeps out text from other sources.
    return mAcceptTextDrop && data && data->hasText() && (mAcceptedDropType.isEmpty() || data->hasFormat(mAcceptedDropType));
}

void FwListBox::AcceptTextDrop(bool accept)
{
    mAcceptTextDrop = accept;
    setAcceptDrops(accept);
    viewport()->setAcceptDrops(accept);
}

int64_t FwListBox::RowFromDragText(const QString& text, int64_t rowCount)
{
    // 18 digits always fit an int64_t; a longer text names no row anyway.
    if (text.isEmpty() || text.size() > 18
        || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }))
        return -1;
    // Only digits get this far, so signs and blanks have been refused. With 7 rows, "6" names the
    // last one and "7" gives -1.
    const int64_t row = text.toLongLong();
    return row < rowCount ? row : -1;
}

// Writes the form that RowFromDragText reads back.
bool FwListBox::RowDragText(int64_t row, QString& text)
{
    text = QString::number(row);
    return true;
}

bool FwListBox::Event_DragRow(int64_t row, QString& text) { return mDragRowHandler && mDragRowHandler(row, text); }

// True refuses the place, so without a handler a drop is allowed everywhere.
bool FwListBox::Event_DragOver(int64_t x, int64_t y) { return mDragOverHandler && mDragOverHandler(x, y); }

void FwListBox::Event_DropObject(int64_t x, int64_t y, const QString& text)
{
    if (mDropObjectHandler)
        mDropObjectHandler(x, y, text);
}

namespace {

// A drop only reads the dragged text: where the source offers a copy, the list
// takes a copy, so a text dragged out of an editor is never cut from it.
void acceptAsCopy(QDropEvent* event)
{
    if (event->possibleActions() & Qt::CopyAction) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

} // namespace

void FwListBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (TakesDrop(event->mimeData()))
        acceptAsCopy(event);
    else
        event->ignore();
}

void FwListBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (!TakesDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    // Starts as refused, so a handler that throws does not leave the place open for a drop.
    bool refused = true;
    EventGuard::Run(QStringLiteral("ListBox.DragOver"), [&] { refused = Event_DragOver(at.x(), at.y() + HeaderHeight()); });
    if (refused)
        event->ignore();
    else
        acceptAsCopy(event);
}

void FwListBox::dropEvent(QDropEvent* event)
{
    if (!TakesDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    // Viewport position; the heading's height is added for the hook, as for mouse events.
    const QPoint at = event->position().toPoint();
    const QString text = event->mimeData()->text();
    EventGuard::Run(QStringLiteral("ListBox.DropObject"), [&] { Event_DropObject(at.x(), at.y() + HeaderHeight(), text); });
    acceptAsCopy(event);
}

void FwListBox::mouseReleaseEvent(QMouseEvent* event)
{
    EventGuard::Run(QStringLiteral("ListBox.MouseUp"), [&] { releaseAt(event); });
    event->accept();
}

void FwListBox::releaseAt(QMouseEvent* event)
{
    EventScope scope(mEventDepth, mEventModifiers, event->modifiers());
    const int64_t x = int64_t(event->position().x());
    const int64_t y = int64_t(event->position().y()) + HeaderHeight();
    // Runs first and for every button, before any reordering.
    Event_MouseUp(x, y);
    // Any release ends the pending drag, so a stale row cannot be moved by a later one.
    const int64_t from = std::exchange(mDragRow, -1);
    if (mAllowRowReorder && event->button() == Qt::LeftButton && from >= 0 && from < ListCount()) {
        // Below the last row counts as the end of the list.
        int64_t to = RowFromXY(x, y);
        if (to < 0 && y >= HeaderHeight())
            to = ListCount() - 1;
        // The hook may have removed rows, so the source is checked again before the move.
        if (to >= 0 && to != from && !Event_DragReorderRows(to, -1) && from < ListCount())
            MoveRow(from, to);
    }
}

// The target is the row's final number: in A, B, C, D, moving 0 to 2 gives B, C, A, D. Ends any
// edit, keeping its text, and leaves the moved row as the only one selected.
void FwListBox::MoveRow(int64_t from, int64_t to)
{
    CheckRow(from, "ListBox.MoveRow");
    CheckRow(to, "ListBox.MoveRow");
    if (from == to)
        return;
    if (mEditor)
        CloseActiveCell(true);
    std::unique_ptr<LbRow> row = std::move(mRows[size_t(from)]);
    // Erasing first is what makes the target the final number in both directions.
    mRows.erase(mRows.begin() + from);
    mRows.insert(mRows.begin() + to, std::move(row));
    // The rows between the two places shift by one towards the gap: for 0 to 2, row 1 becomes 0,
    // row 2 becomes 1 and row 3 stays.
    remapHeldRows([from, to](int64_t i) {
        if (i == from)
            return to;
        if (from < to && i > from && i <= to)
            return i - 1;
        if (to < from && i >= to && i < from)
            return i + 1;
        return i;
    });
    ListIndex(to);
    viewport()->update();
}

void FwListBox::SortedColumn(int64_t column)
{
    // A column that does not exist means no sorting. This only sets the column, ascending; Sort
    // does the work.
    mSortedColumn = column < 0 || column >= mColumnCount ? -1 : column;
    mSortDescending = false;
}

void FwListBox::Sort()
{
    if (mSortedColumn < 0 || mSortedColumn >= mColumnCount || mRows.size() < 2)
        return;
    // Stored first, so the new text takes part in the comparison.
    if (mEditor)
        CloseActiveCell(true);
    const size_t column = size_t(mSortedColumn);
    // A row without this cell sorts as an empty text.
    auto text = [column](const LbRow& r) { return column < r.cells.size() ? r.cells[column].text : QString(); };
    // The hook names rows by their numbers before the sort, so the order is
    // worked out on row numbers first and the rows move once at the end.
    std::vector<int64_t> order(mRows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int64_t(i);
    // Stable, so rows that compare equal keep their order in either direction. The result is read
    // by its sign, and the hook must order consistently, as the sort requires.
    std::stable_sort(order.begin(), order.end(), [&](int64_t a, int64_t b) {
        int64_t result = 0;
        if (!Event_CompareRows(a, b, mSortedColumn, result))
            result = QString::compare(text(RowData(a)), text(RowData(b)), Qt::CaseInsensitive);
        return mSortDescending ? result > 0 : result < 0;
    });
    std::vector<std::unique_ptr<LbRow>> sorted;
    sorted.reserve(mRows.size());
    std::vector<int64_t> placeOf(mRows.size());
    for (int64_t i : order) {
        // The reverse of the order: for order 2, 0, 1 the old row 2 is now at 0, row 0 at 1 and
        // row 1 at 2.
        placeOf[size_t(i)] = int64_t(sorted.size());
        sorted.push_back(std::move(mRows[size_t(i)]));
    }
    mRows = std::move(sorted);
    // Only the anchor and drag rows need this; the selection is stored in the rows and travels
    // with them.
    remapHeldRows([&placeOf](int64_t i) { return size_t(i) < placeOf.size() ? placeOf[size_t(i)] : -1; });
    viewport()->update();
}

// False leaves the comparison to the cells' texts, ignoring case.
bool FwListBox::Event_CompareRows(int64_t, int64_t, int64_t, int64_t&) { return false; }

void FwListBox::keyPressEvent(QKeyEvent* event)
{
    // Stays true if a handler throws, so the key is not passed on to the parent as well.
    bool handled = true;
    EventGuard::Run(QStringLiteral("ListBox.KeyDown"), [&] { handled = keyAt(event); });
    if (handled)
        event->accept();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

bool FwListBox::keyAt(QKeyEvent* event)
{
    EventScope scope(mEventDepth, mEventModifiers, event->modifiers());
    const QString key = FwKey::Text(*event);
    // The owner's hook comes before the arrow keys and can take them over.
    if (!key.isEmpty() && Event_KeyDown(key))
        return true;
    if (ListCount() > 0 && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        const int64_t current = ListIndex();
        // Clamped at both ends. With no row selected the current one is -1, so either arrow
        // selects row 0.
        const int64_t next = std::clamp<int64_t>(current + (event->key() == Qt::Key_Up ? -1 : 1), 0, ListCount() - 1);
        ListIndex(next);
        // Scrolls just far enough to show the row, as in EditCell.
        const int64_t visible = std::max<int64_t>(1, ViewportHeight() / RowHeight());
        if (next < ScrollPosition())
            ScrollPosition(next);
        else if (next >= ScrollPosition() + visible)
            ScrollPosition(next - visible + 1);
        return true;
    }
    return false;
}

bool FwListBox::eventFilter(QObject* watched, QEvent* event)
{
    bool consumed = true;
    if (EventGuard::Run(QStringLiteral("ListBox.CellEvent"), [&] { consumed = filterEvent(watched, event); }))
        return consumed;
    // When the guard reports that the handling failed, the event counts as consumed, so nothing
    // else acts on it half-done.
    return true;
}

// Watches two things: the cell editor, for the keys and focus changes that end an edit, and the
// header's viewport, for presses. Answering true keeps the event from its target.
bool FwListBox::filterEvent(QObject* watched, QEvent* event)
{
    if (watched == mEditor) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            EventScope scope(mEventDepth, mEventModifiers, key->modifiers());
            const QString text = FwKey::Text(*key);
            if (!text.isEmpty() && Event_CellKeyDown(mEditRow, mEditColumn, text))
                return true;
            if (!mEditor) // the hook may have closed the editor
                return true;
            if (key->key() == Qt::Key_Escape) {
                CommitEditor(false);
                return true;
            }
            // Return ends the edit and goes no further: the line editor would
            // pass it on, and a dialog's default button would take it too.
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Return
                || key->key() == Qt::Key_Enter) {
                CommitEditor(true);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving the field ends the edit with its text. A click on another
            // control ends it at once: that control acts on the release, which a
            // quick click delivers in the same turn of the event loop as the press,
            // so an edit ended later would be missed (OK saving the old value).
            // Other losses (the window sent behind another) end it a turn later,
            // outside the focus change.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
                EventGuard::Run(QStringLiteral("ListBox.CellLostFocus"), [&] { CommitEditor(true); });
            } else {
                // The editor is captured so that a newer edit, opened before the timer runs, is
                // not closed in place of the old one.
                QTimer::singleShot(0, this, [this, editor = mEditor] {
                    EventGuard::Run(QStringLiteral("ListBox.CellLostFocus"), [&] {
                        if (mEditor == editor)
                            CommitEditor(true);
                    });
                });
            }
        }
        // Everything else goes on to the line editor, which does the typing itself.
        return false;
    }
    if ((watched == mHeader || watched == mHeader->viewport()) && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The framework hands header presses to the list's own press hook first.
        const QPoint p = mouse->position().toPoint();
        // The heading lies at the top of the list, so its own positions already count from where
        // the hook expects. Answering true keeps the header from sorting or resizing.
        if (mouse->button() == Qt::LeftButton && Event_MouseDown(p.x(), p.y()))
            return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}
