#pragma once

#include "reports/kit/document/RKT_Doriza.h"

namespace RKT_Doriza {

// A name/value pair as metadata takes it: the name on the left, the value on
// the right, both values of any kind.
class Pair {
public:
    Pair(Variant left, Variant right) : Left(std::move(left)), Right(std::move(right)) {}

    Variant Left;
    Variant Right;
};

inline PairPtr MakePair(Variant left, Variant right) { return std::make_shared<Pair>(std::move(left), std::move(right)); }

} // namespace RKT_Doriza
