#pragma once

#include "reports/kit/pathkit/Cell.h"
#include "reports/kit/pathkit/OrderedNameMap.h"

#include <QStringList>

#include <memory>
#include <random>

namespace PAF_DatabaseKit {
class DBInfo;
}

// The join-path finder: a graph with one cell per table and view of a schema,
// linked where its foreign keys join two tables, and the shortest chain of
// tables between two of them. Each schema (DBInfo) owns the graph built from
// it last, so a report run's copy never shares one with the designer.
namespace PAF_PathKit {

// Table name -> cell; owns its cells.
using TableGraph = OrderedNameMap<std::shared_ptr<Cell>>;

// Where a schema keeps its graph; its relations read the graph built last.
struct TableGraphSlot {
    std::shared_ptr<TableGraph> Graph;
};

// Replaces the schema's graph by a new one (in place before it is filled): one
// cell per entry of ListTablesAndViews, then each cell linked by the schema's
// foreign keys. A key to a table that has no cell shows a message box naming
// it on the main thread; on another thread the text goes to the schema's
// GraphMessages. Exceptions pass to the caller.
void BuildTableGraph(PAF_DatabaseKit::DBInfo& schema, MissingTableNotice notice = MissingTableNotice::ByThread);

// The table names of one shortest path from start to goal, start first; one
// name when they are the same cell; empty when the goal cannot be reached.
QStringList GetTablePath(Cell* start, Cell* goal);

// The random source of RandomNeighbor, made anew by each graph build on its thread.
std::mt19937& RandomSource();

// The message that names a table missing from the schema.
QString MissingTableMessage(const QString& table);

} // namespace PAF_PathKit
