#pragma once

#include "platform/widgets/FwListBox.h"

#include <QColor>

#include <functional>

// The list control of the report dialogs: the framework list box that, while
// alternation is on, fills each row by the parity of its index (rows 0, 2 ...
// in the palette's base colour, rows 1, 3 ... in the alternate colour),
// selected rows in the system selection colour, and draws the text of
// selected rows in bold. The system colours are asked anew at every paint,
// so a change of theme shows at the next repaint.
//
// Its open, cell-background and cell-text events go on to the owner's
// callbacks after the list's own work; a background callback paints over the
// list's fill, and a text callback answering True leaves the cell's text to
// the owner. The list box's other events reach the owner as callbacks too;
// KeyDown and MouseDown answering True consume the key or the press. Errors
// raised in a callback pass through unchanged. Main thread only.
class AlternatingList : public FwListBox {
public:
    explicit AlternatingList(QWidget* parent = nullptr);

    // Both store the setting and ask for a full repaint; nothing is drawn at once.
    void SetAlternatingRows(bool alternate);
    void SetAlternatingColor(const QColor& color);

    std::function<void()> Open;
    std::function<bool(FwGraphics& g, int64_t row, int64_t column)> CellBackgroundPaint;
    std::function<bool(FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y)> CellTextPaint;
    std::function<void()> Change;
    std::function<bool(const QString& key)> KeyDown;
    std::function<bool(int64_t x, int64_t y)> MouseDown;
    std::function<void()> DoubleClick;
    std::function<void(int64_t row)> ExpandRow;
    std::function<bool(FwDragItem& item, int64_t row)> DragRow;
    std::function<bool(int64_t row, int64_t column, const QString& key)> CellKeyDown;
    std::function<bool(int64_t newPosition, int64_t parentRow)> DragReorderRows;

    // The key and press hooks, public so the owner's handlers can be driven directly.
    bool KeyDownEvent(const QString& key) { return Event_KeyDown(key); }
    // The modifier keys of the event being handled, else the keyboard's now:
    // what an owner's key handler reads Shift from.
    using FwListBox::CurrentModifiers;

protected:
    bool Event_CellBackgroundPaint(FwGraphics& g, int64_t row, int64_t column) override;
    bool Event_CellTextPaint(FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y) override;
    void Event_Open() override;
    void Event_Change() override;
    bool Event_KeyDown(const QString& key) override;
    bool Event_MouseDown(int64_t x, int64_t y) override;
    void Event_DoubleClick() override;
    void Event_ExpandRow(int64_t row) override;
    bool Event_DragRowItem(int64_t row, FwDragItem& item) override;
    bool Event_CellKeyDown(int64_t row, int64_t column, const QString& key) override;
    bool Event_DragReorderRows(int64_t newPosition, int64_t parentRow) override;

    // The system selection background (index 13).
    virtual QColor iAppsHighRezovColor() const;
    // The system's inactive border colour (index 11); no rule of the list uses it.
    virtual QColor ListRowColorOdd() const;
    // The desktop's colour of a system colour index, from the palette in
    // force: 13 selection, 14 selected text, 11 inactive border, 5 window
    // background, 8 window text, 15 button face; any other the window colour.
    // Always opaque.
    virtual QColor RawThemeColor(int64_t index) const;

    bool bAlternateRows = true;
    QColor cAlternateColor;
    // Fills of unselected rows with an even and an odd index, taken from the
    // palette and the alternate colour at every paint.
    QColor cOddColor;
    QColor cEvenColor;
};
