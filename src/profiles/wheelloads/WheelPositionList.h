#pragma once

#include "common/listsheet/ListBoxAltRows.h"

// A position list of the wheel load view: the alternating-row list whose cells may be
// drawn bold or italic, the marks moving with their rows when rows are reordered and
// going with them when rows are removed. Main thread only.
class WheelPositionList : public ListBoxAltRows {
    Q_OBJECT
public:
    explicit WheelPositionList(QWidget* parent = nullptr);

    bool CellBold(int64_t row, int64_t column) const { return (marks(row, column) & kBold) != 0; }
    void CellBold(int64_t row, int64_t column, bool bold) { mark(row, column, kBold, bold); }
    bool CellItalic(int64_t row, int64_t column) const { return (marks(row, column) & kItalic) != 0; }
    void CellItalic(int64_t row, int64_t column, bool italic) { mark(row, column, kItalic, italic); }

protected:
    bool Event_CellTextPaint(FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y) override;

private:
    static constexpr int kBold = 1;
    static constexpr int kItalic = 2;
    // The marks ride in the cell's tag, which the list keeps with its row.
    int marks(int64_t row, int64_t column) const { return CellTag(row, column).toInt(); }
    void mark(int64_t row, int64_t column, int flag, bool on);
};
