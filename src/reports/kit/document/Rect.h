#pragma once

namespace RKT_Doriza {

// An immutable rectangle in points, as every Bounds answers it. Nothing is
// tested: zero and negative sizes are kept like any other. There is no right
// or bottom: callers add Width to Left and Height to Top.
class Rect {
public:
    Rect(double left, double top, double width, double height) : m_dHeight(height), m_dLeft(left), m_dTop(top), m_dWidth(width) {}

    double Height() const { return m_dHeight; }
    double Left() const { return m_dLeft; }
    double Top() const { return m_dTop; }
    double Width() const { return m_dWidth; }

private:
    double m_dHeight;
    double m_dLeft;
    double m_dTop;
    double m_dWidth;
};

} // namespace RKT_Doriza
