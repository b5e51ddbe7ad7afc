/*
 * Builds a schema's graph of tables and reads the table names along a shortest path out of it.
 */
#include "reports/kit/pathkit/PAF_PathKit.h"

#include "platform/text/FwText.h"
#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/pathkit/Distances.h"
#include "reports/kit/strings/mStrings.h"

namespace PAF_PathKit {

namespace {

thread_local std::mt19937 tRandomSource;

} // namespace

void BuildTableGraph(PAF_DatabaseKit::DBInfo& schema, MissingTableNotice notice)
{
    // A default-constructed generator starts from the fixed default seed, so each build begins the
    // same sequence again on its thread.
    tRandomSource = std::mt19937();
    auto graph = std::make_shared<TableGraph>();
    schema.GraphSlot()->Graph = graph;
    for (const auto& entry : schema.ListTablesAndViews())
        graph->insert(entry->Name, std::make_shared<Cell>(entry->Name));
    // Linking waits for a second pass so that a cell for each listed table exists before the first
    // key is followed.
    for (const auto& cell : graph->values())
        cell->SetLinks(schema, notice);
}

QStringList GetTablePath(Cell* start, Cell* goal)
{
    if (!start || !goal)
        return {};
    const auto breadcrumbs = start->Distances()->PathTo(goal);
    if (!breadcrumbs)
        return {};
    const std::vector<Cell*> cells = breadcrumbs->GetCells();
    QStringList path{start->Table};
    // Reads backwards and leaves out index 0: cells S, G, B, A give start, A, B, G.
    for (size_t i = cells.size(); i-- > 1;)
        path << cells[i]->Table;
    return path;
}

std::mt19937& RandomSource() { return tRandomSource; }

QString MissingTableMessage(const QString& table)
{
    return mStrings::This_report_uses_a_table() + QLatin1Char(' ') + table + fw::EndOfLine()
           + mStrings::which_is_not_present_in();
}

} // namespace PAF_PathKit
