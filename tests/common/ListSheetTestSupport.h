#pragma once

// Shared fixture pieces for the ListSheet tests.

#include "common/listsheet/IListRowSource.h"
#include "common/listsheet/ListCell.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "platform/text/FwTicks.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <set>

// Reaches the sheet's own operations that views never call directly.
class TestSheet : public ListSheet {
public:
    using ListSheet::AreaCellSelection;
    using ListSheet::AreaRowSelection;
    using ListSheet::DrawRowCellText;
    using ListSheet::Event_CellBackgroundPaint;
    using ListSheet::Event_CellTextPaint;
    using ListSheet::ExtendCellSelection;
    using ListSheet::ExtendRowSelection;
    using ListSheet::GetCellRect;
    using ListSheet::GetColumnWidthsTotal;
    using ListSheet::GetSelection;
    using ListSheet::IsEventImplemented;
    using ListSheet::mLastClickedRow;
    using ListSheet::RowSelected;

    // The menu the user would pick from: answers the item at this index, or none (-1).
    int menuChoice = -1;
    int menuShown = 0;

protected:
    QAction* PopUpCellMenu(QMenu& menu, const QPoint&) override
    {
        ++menuShown;
        const auto actions = menu.actions();
        return menuChoice >= 0 && menuChoice < actions.size() ? actions.at(menuChoice) : nullptr;
    }
};

// A clock for the double-click rule: every reading moves on by `step` ticks,
// so presses are far apart unless a test makes them close.
struct TestTicks {
    int64_t now = 100000;
    int64_t step = 100;
    TestTicks()
    {
        FwTicks::SetSource([this] { return now += step; });
    }
    ~TestTicks() { FwTicks::SetSource({}); }
};

// A row source of `count` records whose field i of record n is "n:i"; it
// counts the walk's steps.
class FakeRowSource : public IListRowSource {
public:
    explicit FakeRowSource(int64_t count, int64_t fields = 3) : mCount(count), mFields(fields) {}
    int64_t RecordCount() const override { return mCount; }
    void MoveFirst() override
    {
        ++firsts;
        mCurrent = 0;
    }
    void MoveNext() override
    {
        ++nexts;
        if (mCurrent < mCount)
            ++mCurrent;
    }
    bool EndOfRows() const override { return mCurrent < 0 || mCurrent >= mCount; }
    int64_t FieldCount() const override { return mFields; }
    QVariant Field(int64_t column) const override
    {
        if (EndOfRows() || column < 0 || column >= mFields)
            return {};
        return QStringLiteral("%1:%2").arg(mCurrent).arg(column);
    }
    int64_t Current() const { return mCurrent; }
    int firsts = 0;
    int64_t nexts = 0;

private:
    int64_t mCount;
    int64_t mFields;
    int64_t mCurrent = -1;
};

// A shown sheet of `rows` x `columns` cells with texts "r,c", 20-pixel rows and 60-pixel columns.
inline void FillSheet(ListSheet& sheet, int rows, int columns)
{
    sheet.ColumnCount(columns);
    QStringList widths;
    for (int c = 0; c < columns; ++c)
        widths << QStringLiteral("60");
    sheet.ColumnWidths(widths.join(QLatin1Char(',')));
    sheet.RowHeight(20);
    sheet.LockDrawing(true);
    for (int r = 0; r < rows; ++r) {
        auto row = std::make_shared<ListRow>(&sheet);
        for (int c = 0; c < columns; ++c)
            row->CellText(c, QStringLiteral("%1,%2").arg(r).arg(c));
        sheet.AppendRow(row);
    }
    sheet.LockDrawing(false);
}

// The selected cells as "row,column" texts.
inline std::set<std::pair<int64_t, int64_t>> SelectedCells(ListSheet& sheet)
{
    std::set<std::pair<int64_t, int64_t>> out;
    for (int64_t r = 0; r < sheet.ListCount(); ++r)
        for (int64_t c = 0; c < sheet.ColumnCount(); ++c)
            if (sheet.CellSelected(r, c))
                out.insert({r, c});
    return out;
}

inline std::vector<int64_t> SelectedRowIndexes(ListSheet& sheet)
{
    std::vector<int64_t> out;
    const auto selection = sheet.GetListSelection();
    for (const auto& row : selection->SelectedRows)
        out.push_back(row->RowIndex);
    return out;
}

inline std::vector<int64_t> Range(int64_t from, int64_t to)
{
    std::vector<int64_t> out;
    for (int64_t i = from; i <= to; ++i)
        out.push_back(i);
    return out;
}

// Centre of a cell in viewport coordinates.
inline QPoint CellPoint(ListSheet& sheet, int64_t row, int64_t column, int dx = 30)
{
    int64_t left = 0;
    for (int64_t c = 0; c < column; ++c)
        left += sheet.WidthActual(c);
    return QPoint(int(left - sheet.ScrollPositionX() + dx),
                  int((row - sheet.ScrollPosition()) * sheet.RowHeight() + sheet.RowHeight() / 2));
}

inline void ClickCell(ListSheet& sheet, int64_t row, int64_t column, Qt::KeyboardModifiers mods = Qt::NoModifier, int dx = 30)
{
    QTest::mouseClick(sheet.viewport(), Qt::LeftButton, mods, CellPoint(sheet, row, column, dx));
}

// Presses on one cell and drags to another with the button held.
inline void DragCells(ListSheet& sheet, int64_t fromRow, int64_t fromColumn, int64_t toRow, int64_t toColumn,
                      Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const QPoint from = CellPoint(sheet, fromRow, fromColumn);
    const QPoint to = CellPoint(sheet, toRow, toColumn);
    QTest::mousePress(sheet.viewport(), Qt::LeftButton, mods, from);
    for (int step = 1; step <= 4; ++step) {
        const QPoint p = from + (to - from) * step / 4;
        QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(sheet.viewport()->mapToGlobal(p)), Qt::NoButton, Qt::LeftButton,
                         mods);
        QApplication::sendEvent(sheet.viewport(), &move);
    }
    QTest::mouseRelease(sheet.viewport(), Qt::LeftButton, mods, to);
}
