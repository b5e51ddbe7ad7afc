/*
 * Keeps cells with their distances in order of entry and traces a path back to the root. The
 * vector holds the order and the map gives each cell's position in it, so both must change
 * together. PathTo also reads the cells' current links, so these should still be the ones the
 * distances were measured on.
 */
#include "reports/kit/pathkit/Distances.h"

#include "reports/kit/pathkit/Cell.h"

namespace PAF_PathKit {

Distances::Distances(Cell* root) : Root(root) { SetDistance(root, 0); }

int64_t Distances::GetDistance(const Cell* cell) const
{
    const auto it = mIndex.find(cell);
    return it == mIndex.end() ? -1 : mCells[it->second].second;
}

void Distances::SetDistance(Cell* cell, int64_t distance)
{
    const auto it = mIndex.find(cell);
    if (it != mIndex.end()) {
        mCells[it->second].second = distance;
        return;
    }
    // The size is taken before the append, so it is the index the new entry is about to get.
    mIndex.emplace(cell, mCells.size());
    mCells.emplace_back(cell, distance);
}

std::unique_ptr<Distances> Distances::PathTo(Cell* goal) const
{
    if (GetDistance(goal) < 0)
        return nullptr;
    auto breadcrumbs = std::make_unique<Distances>(Root);
    // When the goal is the root, this only replaces its 0 and the loop below does not run.
    breadcrumbs->SetDistance(goal, GetDistance(goal));
    Cell* current = goal;
    // Links entered one way only could leave a cell with no closer neighbour or
    // lead round in circles; the walk never takes more steps than there are cells.
    for (size_t steps = 0; current != Root; ++steps) {
        if (steps >= mCells.size())
            return nullptr;
        const int64_t here = GetDistance(current);
        Cell* closer = nullptr;
        for (Cell* linked : current->GetLinks()) {
            const int64_t d = GetDistance(linked);
            // Skips cells without a distance, whose -1 would otherwise look closer. From a goal at
            // 2 through a cell at 1, the result lists distances 0, 2, 1; reaching the root again
            // updates its first entry in place.
            if (d >= 0 && d < here) {
                closer = linked;
                break;
            }
        }
        if (!closer)
            return nullptr;
        breadcrumbs->SetDistance(closer, GetDistance(closer));
        current = closer;
    }
    return breadcrumbs;
}

std::vector<Cell*> Distances::GetCells() const
{
    std::vector<Cell*> cells;
    cells.reserve(mCells.size());
    for (const auto& entry : mCells)
        cells.push_back(entry.first);
    return cells;
}

std::vector<int64_t> Distances::ValuesToInteger() const
{
    std::vector<int64_t> values;
    values.reserve(mCells.size());
    for (const auto& entry : mCells)
        values.push_back(entry.second);
    return values;
}

Cell* Distances::Max() const
{
    Cell* best = Root;
    for (const auto& entry : mCells)
        if (GetDistance(best) < entry.second)
            best = entry.first;
    return best;
}

int64_t Distances::MaxDistance() const
{
    int64_t most = 0;
    bool first = true;
    for (const auto& entry : mCells) {
        if (first || entry.second > most)
            most = entry.second;
        first = false;
    }
    return most;
}

} // namespace PAF_PathKit
