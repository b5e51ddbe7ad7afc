#pragma once

#include "reports/kit/document/RKT_Doriza.h"

namespace RKT_Doriza {

// An item's metadata: AddMetadata answers a new object holding this one's
// pairs merged with the given ones and leaves this one unchanged. Every
// implementation also answers INameLookup.
class IMetadata {
public:
    virtual ~IMetadata() = default;
    virtual IMetadataPtr AddMetadata(const PairList& pairs) const = 0;
};

} // namespace RKT_Doriza
