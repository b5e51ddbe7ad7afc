#pragma once

#include "reports/kit/document/RKT_Doriza.h"

namespace RKT_Doriza {

// An ordered list of placed items (pages and groups). Item raises
// OutOfBoundsException for an index outside the list; Items answers a new
// list holding the container's own items; Ubound is -1 when empty.
class IContainer {
public:
    virtual ~IContainer() = default;
    virtual ItemPtr Item(int64_t index) const = 0;
    virtual ItemList Items() const = 0;
    virtual int64_t Ubound() const = 0;
};

} // namespace RKT_Doriza
