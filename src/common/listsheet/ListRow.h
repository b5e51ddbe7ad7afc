#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class FwGraphics;
class ListCell;
class ListMarker;
class ListSheet;
class ListStyle;
class QImage;
class QMenu;

// One row of a ListSheet: its cells by column (a slot may be empty), an
// optional style of its own, the view's tag, its position as last handed out
// by the sheet, and whether its data must still be fetched from the sheet's
// data source. Every cell accessor creates the cell on first touch.
class ListRow {
public:
    explicit ListRow(ListSheet* sheet);
    ~ListRow();
    ListRow(const ListRow&) = delete;
    ListRow& operator=(const ListRow&) = delete;

    std::shared_ptr<ListStyle> RowStyle;
    QVariant RowTag;
    int64_t RowIndex = 0;
    bool RefreshRowData = true;

    // The sheet the row was made for; null once that sheet is gone.
    ListSheet* ParentList() const;

    // Adds the cell as the next column; a cell without a style gets the
    // sheet's style object itself. A null cell takes the slot as an empty one.
    void AppendCell(std::unique_ptr<ListCell> cell);
    // The cell of a column, made when missing; null for a negative column.
    ListCell* Cell(int64_t column);
    // The existing cell of a column, or null; makes nothing.
    ListCell* ExistingCell(int64_t column) const;
    // Number of slots (the last slot's index + 1).
    int64_t CellCount() const { return int64_t(mCellArray.size()); }

    // Makes the missing cells of columns 0 to count - 1.
    void MakeCells(int64_t count);

    void SetAllCellsSelection(bool value);
    int64_t GetFirstSelectedCell() const;
    int64_t GetLastSelectedCell() const;
    void SelectCells(int64_t first, int64_t last);
    // The row's style, else the sheet's; may be null.
    ListStyle* GetRowStyle() const;

    void DrawCellBackground(FwGraphics& g, int64_t column, bool oddRow);
    void DrawCellText(FwGraphics& g, int64_t column, int64_t x, int64_t y);

    QString CellText(int64_t column);
    void CellText(int64_t column, const QString& text);
    std::shared_ptr<ListMarker> CellMarker(int64_t column);
    void CellMarker(int64_t column, std::shared_ptr<ListMarker> marker);
    std::shared_ptr<QImage> CellPicture(int64_t column);
    void CellPicture(int64_t column, std::shared_ptr<QImage> picture);
    std::shared_ptr<QImage> CellIcon(int64_t column);
    void CellIcon(int64_t column, std::shared_ptr<QImage> icon);
    std::shared_ptr<ListStyle> CellStyle(int64_t column);
    void CellStyle(int64_t column, std::shared_ptr<ListStyle> style);
    int64_t CellCheckState(int64_t column);
    // Goes through the sheet, which keeps the list box's check box in step.
    void CellCheckState(int64_t column, int64_t state);
    int64_t CellType(int64_t column);
    void CellType(int64_t column, int64_t type);
    QVariant CellTag(int64_t column);
    void CellTag(int64_t column, const QVariant& tag);
    std::shared_ptr<QMenu> CellMenu(int64_t column);
    void CellMenu(int64_t column, std::shared_ptr<QMenu> menu);

private:
    friend class ListCell;

    ListCell* NewCell(int64_t column);
    // Slots that hold no cell.
    int64_t EmptySlots() const { return CellCount() - mCellsMade - int64_t(mGivenCells.size()); }
    bool SelectionBit(int64_t column) const;
    void SelectionBit(int64_t column, bool value);
    uint64_t SelectionWord(size_t word) const;
    uint64_t& SelectionWordToWrite(size_t word);
    size_t SelectionWordCount() const { return size_t(CellCount() + 63) / 64; }

    // What selecting, deselecting and reading the selection of a long list
    // touch in every row comes first and together.
    //
    // Slots by column; a null slot is an empty one. The cells a row makes
    // itself come from blocks of one row's width, so a row's cells lie side by
    // side in memory and keep their addresses as the row grows.
    std::vector<ListCell*> mCellArray;
    // The cells' selection flags, one bit per column; only a slot holding a
    // cell ever has its bit set. The first 64 columns need no allocation.
    uint64_t mSelectionBits = 0;
    int64_t mCellsMade = 0;
    std::vector<std::unique_ptr<ListCell>> mGivenCells;
    QPointer<QObject> mParentList;
    std::vector<uint64_t> mMoreSelectionBits; // columns 64 and up
    std::vector<std::unique_ptr<ListCell[]>> mBlocks;
    int64_t mBlockUsed = 0;
    int64_t mBlockSize = 0;
};
