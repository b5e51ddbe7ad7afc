#pragma once

#include <cstdint>

namespace SQLGeneratorRKT {

// A statement's row limit, with an offset that no statement writes.
class LimitOffset {
public:
    LimitOffset() = default;
    // Each value is taken only when it is 0 or more; a negative one leaves its field at 0.
    LimitOffset(int64_t limit, int64_t offset)
    {
        if (limit >= 0)
            Limit = limit;
        if (offset >= 0)
            Offset = offset;
    }

    int64_t Limit = 0;
    int64_t Offset = 0;
};

} // namespace SQLGeneratorRKT
