#pragma once

#include "reports/kit/document/RKT_Doriza.h"

#include <optional>

namespace RKT_Doriza {

// A path from an item down to one nested in its groups, as Item::FindItem
// answers it: child indexes, outermost first, or none for the item itself.
// Immutable: the path keeps its own copy of the indexes.
class Path {
public:
    // No list: the path of the root itself.
    explicit Path(std::optional<std::vector<int64_t>> indexes = std::nullopt);

    // The item the path leads to from `root`: the root itself for a path
    // without indexes (even a nil root); nil when the root is no container.
    // An inner item that is no container raises IllegalCastException, a nil
    // one NilObjectException; an index outside its container that container's
    // OutOfBoundsException, and an empty index list OutOfBoundsException.
    ItemPtr Resolve(const ItemPtr& root) const;

    const std::optional<std::vector<int64_t>>& Indexes() const { return m_ariPath; }

private:
    std::optional<std::vector<int64_t>> m_ariPath;
};

} // namespace RKT_Doriza
