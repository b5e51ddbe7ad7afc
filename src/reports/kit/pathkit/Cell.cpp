/*
 * Links table cells along foreign keys and measures how many links apart they lie. SetLinks or
 * Link fills mLinks, which is keyed by table name, and Distances then walks those links, so the
 * links must be in place before distances are asked for. The neighbour queries filter what
 * Neighbors returns and do not look at mLinks of this cell except through Linked.
 */
#include "reports/kit/pathkit/Cell.h"

#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/datasource/PAF_DatabaseKit.h"
#include "reports/kit/pathkit/Distances.h"
#include "reports/kit/pathkit/PAF_PathKit.h"

#include <random>

namespace PAF_PathKit {

// Goes outward one level at a time, so the first distance a cell gets is its shortest. A distance
// below 0 marks a cell not yet reached, which also stops cycles: if A links to B and C and both
// link to D, D is entered once, at 2.
std::unique_ptr<PAF_PathKit::Distances> Cell::Distances()
{
    auto distances = std::make_unique<PAF_PathKit::Distances>(this);
    std::vector<Cell*> frontier{this};
    while (!frontier.empty()) {
        std::vector<Cell*> next;
        for (Cell* cell : frontier) {
            const int64_t distance = distances->GetDistance(cell);
            for (Cell* linked : cell->GetLinks()) {
                if (distances->GetDistance(linked) < 0) {
                    distances->SetDistance(linked, distance + 1);
                    next.push_back(linked);
                }
            }
        }
        frontier = next;
    }
    return distances;
}

std::vector<Cell*> Cell::GetLinks() const
{
    const QList<Cell*> cells = mLinks.values();
    return std::vector<Cell*>(cells.begin(), cells.end());
}

void Cell::SetLinks(PAF_DatabaseKit::DBInfo& schema, MissingTableNotice notice)
{
    const std::shared_ptr<TableGraph> graph = schema.GraphSlot()->Graph;
    for (const auto& key : *schema.ForeignKeys()) {
        if (!key)
            continue;
        QString other;
        // A key from a table to itself matches here and names this same table as the other end, so
        // the cell links to itself; the walk in Distances ignores that link because its start
        // already has distance 0.
        if (fw::TextEquals(key->Table, Table))
            other = key->ForeignTable;
        else if (fw::TextEquals(key->ForeignTable, Table))
            other = key->Table;
        else
            continue;
        if (graph && graph->contains(other)) {
            mLinks.insert(other, graph->value(other).get());
            continue;
        }
        const QString message = MissingTableMessage(other);
        // ByThread away from the main thread falls through to the next branch and is collected
        // like Collect.
        if (notice == MissingTableNotice::ByThread && PAF_DatabaseKit::OnMainThread())
            Prompts::instance().MsgBox(message);
        else if (notice != MissingTableNotice::Drop)
            schema.GraphMessages() << message;
    }
}

void Cell::Link(Cell* other, bool bidirectional)
{
    if (!other)
        return;
    mLinks.insert(other->Table, other);
    // The link back passes false, which ends the mutual calls after one step.
    if (bidirectional)
        other->Link(this, false);
}

void Cell::Unlink(Cell* other, bool bidirectional)
{
    if (!other)
        return;
    mLinks.remove(other->Table);
    if (bidirectional)
        other->Unlink(this, false);
}

bool Cell::Linked(const Cell* other) const { return other && mLinks.contains(other->Table); }

Cell* Cell::RandomNeighbor() const
{
    const std::vector<Cell*> neighbors = Neighbors();
    // Without this check, size() - 1 would wrap round to a huge upper bound.
    if (neighbors.empty())
        return nullptr;
    std::uniform_int_distribution<size_t> pick(0, neighbors.size() - 1);
    return neighbors[pick(RandomSource())];
}

std::vector<Cell*> Cell::UnlinkedNeighbors() const
{
    std::vector<Cell*> cells;
    for (Cell* cell : Neighbors())
        if (!Linked(cell))
            cells.push_back(cell);
    return cells;
}

// A cell counts as visited once it has at least one link; no separate mark is kept.
std::vector<Cell*> Cell::UnvisitedNeighbors() const
{
    std::vector<Cell*> cells;
    for (Cell* cell : Neighbors())
        if (cell->GetLinks().empty())
            cells.push_back(cell);
    return cells;
}

std::vector<Cell*> Cell::VisitedNeighbors() const
{
    std::vector<Cell*> cells;
    for (Cell* cell : Neighbors())
        if (!cell->GetLinks().empty())
            cells.push_back(cell);
    return cells;
}

} // namespace PAF_PathKit
