#pragma once

#include "platform/FwListBox.h"

#include <functional>

// The report designer's list box: alternate rows in the theme's alternate
// base colour, and the framework list's events as callbacks. CellTextPaint
// answering False (or unset) lets the list draw the cell's text itself, in
// bold on a selected row. KeyDown and MouseDown answering True consume the
// key or the press.
class AlternatingList : public FwListBox {
public:
    explicit AlternatingList(QWidget* parent = nullptr);

    std::function<bool(FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y)> CellTextPaint;
    std::function<void()> Change;
    std::function<bool(const QString& key)> KeyDown;
    std::function<bool(int64_t x, int64_t y)> MouseDown;
    std::function<void()> DoubleClick;
    std::function<void(int64_t row)> ExpandRow;
    std::function<bool(FwDragItem& item, int64_t row)> DragRow;

    // The key and press hooks, public so the owner's handlers can be driven directly.
    bool KeyDownEvent(const QString& key) { return Event_KeyDown(key); }

protected:
    bool Event_CellBackgroundPaint(FwGraphics& g, int64_t row, int64_t column) override;
    bool Event_CellTextPaint(FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y) override;
    void Event_Change() override;
    bool Event_KeyDown(const QString& key) override;
    bool Event_MouseDown(int64_t x, int64_t y) override;
    void Event_DoubleClick() override;
    void Event_ExpandRow(int64_t row) override;
    bool Event_DragRowItem(int64_t row, FwDragItem& item) override;
};
