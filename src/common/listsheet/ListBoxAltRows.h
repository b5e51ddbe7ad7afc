#pragma once

#include "platform/widgets/FwListBox.h"

#include <QColor>
#include <functional>

// The list box of the smaller lists: every cell's background is filled by the
// parity of its row, and a fixed dark pair replaces the configured colours
// while the desktop is dark. Everything else is the plain list box.
class ListBoxAltRows : public FwListBox {
    Q_OBJECT

public:
    explicit ListBoxAltRows(QWidget* parent = nullptr);

    bool AlternatingRowColors = false;
    QColor OddRowBackColor{0, 0, 0};
    QColor EvenRowBackColor{0, 0, 0};
    bool UseSystemColors = false;

    // Raised after the class's own work; the handler's answer is the hook's answer.
    std::function<bool(ListBoxAltRows*, FwGraphics& g, int64_t row, int64_t column)> CellBackgroundPaint;
    std::function<void(ListBoxAltRows*)> Open;
    // True stops the list's own handling of the click (a check box stays as it was).
    std::function<bool(ListBoxAltRows*, int64_t row, int64_t column, int64_t x, int64_t y)> CellClick;
    // After the list's own handling; MouseX/MouseY give where the click was.
    std::function<void(ListBoxAltRows*)> DoubleClick;
    // False lets the list move the dragged row itself.
    std::function<bool(ListBoxAltRows*, int64_t newPosition, int64_t parentRow)> DragReorderRows;

    // True vetoes the heading sort (HeadingSorts).
    std::function<bool(ListBoxAltRows*, int64_t column)> SortColumn;
    // A key typed into the open cell editor, as its framework key text; True consumes it.
    std::function<bool(ListBoxAltRows*, int64_t row, int64_t column, const QString& key)> CellKeyDown;

    // Consulted while the list sorts: True when the handler compared the two
    // rows and set the result (negative, 0 or positive); False falls back on
    // the list's own text comparison.
    std::function<bool(ListBoxAltRows*, int64_t row1, int64_t row2, int64_t column, int64_t& result)> CompareRows;

    bool IsEventImplemented(const QString& name) const;

protected:
    bool Event_CellBackgroundPaint(FwGraphics& g, int64_t row, int64_t column) override;
    void Event_Open() override;
    bool Event_CellClick(int64_t row, int64_t column, int64_t x, int64_t y) override;
    void Event_DoubleClick() override;
    bool Event_DragReorderRows(int64_t newPosition, int64_t parentRow) override;
    bool Event_HeaderPressed(int64_t column) override;
    bool Event_CellKeyDown(int64_t row, int64_t column, const QString& key) override;
    bool Event_CompareRows(int64_t row1, int64_t row2, int64_t column, int64_t& result) override;

private:
    void RefreshRowColors(bool forceDark);

    bool mDarkMode = false;
    QColor mOddRowColor{0, 0, 0};
    QColor mEvenRowColor{0, 0, 0};
};
