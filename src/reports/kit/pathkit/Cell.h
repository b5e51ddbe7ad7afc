#pragma once

#include "reports/kit/pathkit/OrderedNameMap.h"

#include <QString>

#include <memory>
#include <vector>

namespace PAF_DatabaseKit {
class DBInfo;
}

namespace PAF_PathKit {

class Distances;

// How a graph build tells of a foreign key whose other table is missing.
enum class MissingTableNotice {
    ByThread, // a message box on the main thread, the text collected on any other
    Collect,  // the text collected in the schema (DBInfo::GraphMessages)
    Drop,     // nothing
};

// One table or view of the join-path finder's graph, linked to the cells of
// the tables that foreign keys join it to. Its graph owns it; links point at
// cells of the same graph without owning them.
class Cell {
public:
    explicit Cell(const QString& table) : Table(table) {}

    QString Table;

    // The breadth-first distances of the cells reachable from this one.
    std::unique_ptr<PAF_PathKit::Distances> Distances();
    // The linked cells, in the order they were linked.
    std::vector<Cell*> GetLinks() const;
    // Links this cell to the tables that the schema's foreign keys join it to,
    // each once, among the cells of the schema's graph; a key whose other
    // table has no cell makes no link and is told of as `notice` says.
    void SetLinks(PAF_DatabaseKit::DBInfo& schema, MissingTableNotice notice = MissingTableNotice::ByThread);
    // Enters `other` under its table name; `bidirectional` links it back too.
    void Link(Cell* other, bool bidirectional);
    void Unlink(Cell* other, bool bidirectional);
    bool Linked(const Cell* other) const;
    // The graph's cells have no neighbourhood of their own: always empty.
    std::vector<Cell*> Neighbors() const { return {}; }
    // A neighbour drawn from the path finder's random source; none when there is none.
    Cell* RandomNeighbor() const;
    std::vector<Cell*> UnlinkedNeighbors() const;
    std::vector<Cell*> UnvisitedNeighbors() const;
    std::vector<Cell*> VisitedNeighbors() const;

private:
    OrderedNameMap<Cell*> mLinks;
};

} // namespace PAF_PathKit
