#pragma once

#include "reports/kit/document/Rect.h"
#include "reports/kit/document/RKT_Doriza.h"

namespace RKT_Doriza {

// Items with a position on their page or in their group, in points.
class IPlaced {
public:
    virtual ~IPlaced() = default;
    virtual RKT_Doriza::Rect Bounds() const = 0;
    virtual double Left() const = 0;
    virtual void Left(double value) = 0;
    virtual double Top() const = 0;
    virtual void Top(double value) = 0;
};

} // namespace RKT_Doriza
