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
// Markers, pictures, icons, menus and tags are rare, so they live in a block
// made on first use; a sheet of millions of plain cells stays small.
class ListCell {
public:
    ListCell();
    ~ListCell();
    ListCell(const ListCell&) = delete;
    ListCell& operator=(const ListCell&) = delete;

    // Kept small and the selection flag first: selecting all of a long list
    // touches every cell.
    bool CellSelected = false;
    int32_t CellType = 0;       // 0 the column's type, 2 check box, 3 editable text
    int32_t CellCheckState = 0; // 0 unchecked, 1 checked, 2 indeterminate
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
    struct Extras;
    Extras& extras();

    std::unique_ptr<Extras> mExtras;
    int32_t mTextOffset = 0;
};
