#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

class FwGraphics;
class ListMarker;
class ListRow;
class ListStyle;
class QImage;
class QMenu;

// One cell of a ListSheet row: the text and everything drawn around it, and
// the values the sheet hands on to the list box (cell type, check state).
// The selection of a sheet lives only in CellSelected.
//
// CellSelected reads and writes like a bool. For a cell that a row holds, the
// flag itself is kept by that row, beside the flags of the row's other cells:
// selecting all of a long list then sets a few words per row instead of
// touching every cell. A cell that no row holds yet keeps its own flag, and
// the row takes it over when the cell is appended.
//
// Markers, pictures, icons, menus and tags are rare, so they live in a block
// made on first use; a sheet of millions of plain cells stays small.
class ListCell {
public:
    ListCell();
    ~ListCell();
    ListCell(const ListCell&) = delete;
    ListCell& operator=(const ListCell&) = delete;

    class SelectionFlag {
    public:
        SelectionFlag(const SelectionFlag&) = delete;
        operator bool() const;
        SelectionFlag& operator=(bool value);
        SelectionFlag& operator=(const SelectionFlag& other) { return *this = bool(other); }

    private:
        friend class ListCell;
        explicit SelectionFlag(ListCell* cell) : mCell(cell) {}
        ListCell* mCell;
    };

    SelectionFlag CellSelected{this};
    int32_t CellType = 0;         // 0 the column's type, 2 check box, 3 editable text
    int32_t CellCheckState = 0;   // 0 unchecked, 1 checked, 2 indeterminate
    ListRow* ParentRow = nullptr; // back reference, owns nothing
    QString CellText;
    std::shared_ptr<ListStyle> CellStyle;

    std::shared_ptr<ListMarker> CellMarker() const;
    void CellMarker(std::shared_ptr<ListMarker> marker);
    // Kept with the cell; the cell's drawing does not draw it.
    std::shared_ptr<QImage> CellPicture() const;
    void CellPicture(std::shared_ptr<QImage> picture);
    // Drawn square at the left edge, the text moved right of it.
    std::shared_ptr<QImage> CellIcon() const;
    void CellIcon(std::shared_ptr<QImage> icon);
    // Root of the cell's popup menu; arrows at the right edge show it.
    std::shared_ptr<QMenu> CellMenu() const;
    void CellMenu(std::shared_ptr<QMenu> menu);
    QVariant CellTag() const;
    void CellTag(const QVariant& tag);

    // Paints fill, grid lines, icon, menu arrows and marker in a context that
    // covers exactly the cell, after the row has set the background colour.
    void DrawCellBackground(FwGraphics& g);
    // Draws the text on one line at (x, y), after the icon when there is one.
    void DrawCellText(FwGraphics& g, int64_t x, int64_t y);

    int64_t TextOffset() const { return mTextOffset; }

private:
    friend class ListRow;
    struct Extras;
    Extras& extras();

    // mSlot of a cell that no row holds.
    static constexpr int32_t kAloneUnselected = -1;
    static constexpr int32_t kAloneSelected = -2;

    std::unique_ptr<Extras> mExtras;
    int32_t mTextOffset = 0;
    // The column of the cell in ParentRow, whose flags hold its selection;
    // while no row holds it, kAloneUnselected or kAloneSelected. It sits in
    // what was padding, so a cell is no bigger than with a bool of its own.
    int32_t mSlot = kAloneUnselected;
};
