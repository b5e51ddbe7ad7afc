#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace PAF_PathKit {

class Cell;

// How many foreign-key steps each cell entered lies from a root cell, in the
// order the cells were entered; the root is always there, at 0. Made for one
// query; the cells belong to their graph.
class Distances {
public:
    explicit Distances(Cell* root);

    Cell* Root;

    // The cell's distance; -1 for a cell that is not entered.
    int64_t GetDistance(const Cell* cell) const;
    // Enters the cell with the distance, or replaces its distance in place.
    void SetDistance(Cell* cell, int64_t distance);
    // The cells of one shortest path between the root and `goal`: the root,
    // the goal, then the path from the goal's side back towards the root. None
    // when the goal is not entered, or when the walk back finds no closer cell
    // or takes more steps than there are cells.
    std::unique_ptr<Distances> PathTo(Cell* goal) const;
    std::vector<Cell*> GetCells() const;
    std::vector<Cell*> KeysToCells() const { return GetCells(); }
    std::vector<int64_t> ValuesToInteger() const;
    // The first cell of greatest distance; the root when none lies further.
    Cell* Max() const;
    int64_t MaxDistance() const;

private:
    std::vector<std::pair<Cell*, int64_t>> mCells;
    std::unordered_map<const Cell*, size_t> mIndex;
};

} // namespace PAF_PathKit
