// The ListSheet on a 100,000-row x 20-column sheet, offscreen:
//   fill under LockDrawing and unlock (target < 500 ms),
//   one full repaint of the viewport (target < 10 ms),
//   scroll to the far end and repaint,
//   select all plus GetListSelection (target < 50 ms).

#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"

#include "BenchWindowMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 20;

// The texts a view would hand over; made once so that the figures are the
// sheet's, not the cost of formatting numbers.
const std::vector<QString>& TextPool()
{
    static const std::vector<QString> pool = [] {
        std::vector<QString> p;
        p.reserve(1000 * kColumns);
        for (int r = 0; r < 1000; ++r)
            for (int c = 0; c < kColumns; ++c)
                p.push_back(QStringLiteral("Fixture %1 / %2").arg(r).arg(c));
        return p;
    }();
    return pool;
}

void Fill(ListSheet& sheet)
{
    const auto& pool = TextPool();
    sheet.LockDrawing(true);
    sheet.DeleteAllRows();
    for (int r = 0; r < kRows; ++r) {
        auto row = std::make_shared<ListRow>(&sheet);
        const QString* texts = &pool[size_t(r % 1000) * kColumns];
        for (int c = 0; c < kColumns; ++c)
            row->CellText(c, texts[c]);
        sheet.AppendRow(std::move(row));
    }
    sheet.LockDrawing(false);
}

std::unique_ptr<ListSheet> MakeSheet()
{
    auto sheet = std::make_unique<ListSheet>();
    sheet->resize(1280, 800);
    sheet->HasHeading(true);
    sheet->HasHorizontalScrollbar(true);
    sheet->SystemBackgroundColors = true;
    sheet->BorderColor = QColor(0xBF, 0xBF, 0xBF);
    sheet->AllowCellSelection = true;
    sheet->SelectionType(1);
    sheet->ColumnCount(kColumns);
    QStringList widths;
    for (int c = 0; c < kColumns; ++c)
        widths << QStringLiteral("*");
    sheet->ColumnWidths(widths.join(QLatin1Char(',')));
    sheet->show();
    QCoreApplication::processEvents();
    return sheet;
}

// Let go of before the application object: a widget outliving it crashes at exit.
std::unique_ptr<ListSheet>& SharedSheetSlot()
{
    static std::unique_ptr<ListSheet> sheet;
    return sheet;
}

ListSheet& SharedSheet()
{
    std::unique_ptr<ListSheet>& sheet = SharedSheetSlot();
    if (!sheet) {
        sheet = MakeSheet();
        Fill(*sheet);
        QCoreApplication::processEvents();
    }
    return *sheet;
}

// A view filling a new sheet: every row made, texts set, appended under the lock, unlocked.
void BM_FillLockedAndUnlock(benchmark::State& state)
{
    int64_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto sheet = MakeSheet();
        state.ResumeTiming();
        Fill(*sheet);
        rows = sheet->ListCount();
        state.PauseTiming();
        sheet.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_FillLockedAndUnlock)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same on a sheet that already shows 100,000 rows: includes letting go of the old rows.
void BM_RefillLockedAndUnlock(benchmark::State& state)
{
    auto sheet = MakeSheet();
    Fill(*sheet);
    for (auto _ : state) {
        Fill(*sheet);
        benchmark::DoNotOptimize(sheet->ListCount());
    }
}
BENCHMARK(BM_RefillLockedAndUnlock)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RepaintViewport(benchmark::State& state)
{
    ListSheet& sheet = SharedSheet();
    sheet.ScrollPosition(0);
    sheet.viewport()->repaint();
    for (auto _ : state)
        sheet.viewport()->repaint();
    state.counters["visibleRows"] = double(sheet.VisibleRows());
}
BENCHMARK(BM_RepaintViewport)->Unit(benchmark::kMillisecond);

void BM_ScrollToEndAndRepaint(benchmark::State& state)
{
    ListSheet& sheet = SharedSheet();
    bool end = false;
    for (auto _ : state) {
        end = !end;
        sheet.ScrollPosition(end ? sheet.ListCount() : 0);
        sheet.viewport()->repaint();
    }
    sheet.ScrollPosition(0);
}
BENCHMARK(BM_ScrollToEndAndRepaint)->Unit(benchmark::kMillisecond);

void BM_SelectAllAndSnapshot(benchmark::State& state)
{
    ListSheet& sheet = SharedSheet();
    int64_t rows = 0;
    for (auto _ : state) {
        sheet.SelectAll();
        const auto selection = sheet.GetListSelection();
        rows = selection->RowCount();
        benchmark::DoNotOptimize(rows);
        state.PauseTiming();
        sheet.SelectNone();
        state.ResumeTiming();
    }
    state.counters["selectedRows"] = double(rows);
}
BENCHMARK(BM_SelectAllAndSnapshot)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, [] { SharedSheetSlot().reset(); });
}
