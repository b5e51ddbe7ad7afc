#pragma once

#include "reports/kit/document/RKT_Doriza.h"

namespace RKT_Doriza {

// What renderers and the preview need of a page: its size in points and its
// style (never nil for a page).
class IPage {
public:
    virtual ~IPage() = default;
    virtual double Height() const = 0;
    virtual StyleSetPtr Style() const = 0;
    virtual double Width() const = 0;
};

} // namespace RKT_Doriza
