#pragma once

#include "reports/kit/document/RKT_Doriza.h"

namespace RKT_Doriza {

// The mapping between page points and the units of an output (screen or
// printer pixels, or points again for PDF and HTML). A new view has every
// field 0; its creator fills the fields before it renders. The mappings read
// the fields at each call and round nothing; making whole output units is the
// caller's business. ViewWidth and ViewHeight are only carried along.
class View {
public:
    double Scale = 0; // output units per point
    int64_t ViewHeight = 0;
    int64_t ViewLeft = 0; // output position of the page origin
    int64_t ViewTop = 0;
    int64_t ViewWidth = 0;

    double ViewHFromHeight(double height) const { return height * Scale; }
    double ViewWFromWidth(double width) const { return width * Scale; }
    double ViewXFromX(double x) const { return double(ViewLeft) + x * Scale; }
    double ViewYFromY(double y) const { return double(ViewTop) + y * Scale; }
    // The inverses; with Scale 0 they give IEEE infinities or NaN.
    double XFromViewX(double viewX) const { return (viewX - double(ViewLeft)) / Scale; }
    double YFromViewY(double viewY) const { return (viewY - double(ViewTop)) / Scale; }
};

} // namespace RKT_Doriza
