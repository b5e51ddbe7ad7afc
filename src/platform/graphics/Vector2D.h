#pragma once

#include "platform/graphics/FwColor.h"

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

// The two-dimensional vector shapes that annotations are made of. Geometry is
// in canvas pixels, x to the right and y down. Every shape is placed at
// (X, Y) and turned by Rotation (radians, clockwise on screen) and scaled by
// Scale about that point: a point (px, py) of the shape lands at
// (X + s(px cos r - py sin r), Y + s(px sin r + py cos r)).
// Opacities Border and Fill run from 0 (none) to 100 (opaque); the colours'
// own alpha is ignored when drawing. Main thread only, like any QPainter use.
class Object2D {
public:
    virtual ~Object2D() = default;
    virtual std::unique_ptr<Object2D> Clone() const = 0;

    // Moves the whole shape so that its position becomes (x, y).
    virtual void MoveTo(double x, double y)
    {
        X = x;
        Y = y;
    }

    double X = 0;
    double Y = 0;
    double Border = 100;
    FwColor BorderColor;
    double BorderWidth = 1;
    double Fill = 100;
    FwColor FillColor;
    double Rotation = 0;
    double Scale = 1;

protected:
    Object2D() = default;
    Object2D(const Object2D&) = default;
    Object2D& operator=(const Object2D&) = default;
};

// A rectangle of full Width and Height centred on (X, Y).
class RectShape : public Object2D {
public:
    RectShape() = default;
    std::unique_ptr<Object2D> Clone() const override { return std::make_unique<RectShape>(*this); }

    double Width = 0;
    double Height = 0;
};

// The oval inscribed in its rectangle.
class OvalShape : public RectShape {
public:
    OvalShape() = default;
    std::unique_ptr<Object2D> Clone() const override { return std::make_unique<OvalShape>(*this); }
};

// A straight line from (X, Y) to (X2, Y2); moving the shape moves both ends.
class CurveShape : public Object2D {
public:
    CurveShape() = default;
    std::unique_ptr<Object2D> Clone() const override { return std::make_unique<CurveShape>(*this); }
    void MoveTo(double x, double y) override
    {
        X2 += x - X;
        Y2 += y - Y;
        Object2D::MoveTo(x, y);
    }

    double X2 = 0;
    double Y2 = 0;
    // 0: straight. The only order annotations use.
    int Order = 0;
};

// A freehand figure: straight segments whose points are relative to (X, Y).
// Filled (Fill above 0), it covers the area its segments and the edge from the
// last point back to the first enclose.
class FigureShape : public Object2D {
public:
    struct Segment {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };

    FigureShape() = default;
    std::unique_ptr<Object2D> Clone() const override { return std::make_unique<FigureShape>(*this); }

    void AddLine(float x1, float y1, float x2, float y2) { mSegments.push_back({x1, y1, x2, y2}); }
    int64_t Count() const { return int64_t(mSegments.size()); }
    const Segment& Item(int64_t index) const { return mSegments.at(size_t(index)); }
    const std::vector<Segment>& Segments() const { return mSegments; }

private:
    std::vector<Segment> mSegments;
};

// Shapes in drawing order, index 0 at the bottom. Owns its shapes.
class Group2D {
public:
    int64_t Count() const { return int64_t(mItems.size()); }
    // Null outside 0..Count()-1.
    Object2D* Item(int64_t index) const { return index >= 0 && index < Count() ? mItems[size_t(index)].get() : nullptr; }
    // Whether that very shape is one of the group's (wherever it stands now).
    bool Contains(const Object2D* object) const;
    void Append(std::unique_ptr<Object2D> object) { mItems.push_back(std::move(object)); }
    // Takes the shape at that index out (null outside the group).
    std::unique_ptr<Object2D> Remove(int64_t index);
    void Clear() { mItems.clear(); }
    // Puts the shapes in the order of `order`, a permutation of 0..Count()-1
    // (anything else leaves the group as it is). Shapes move, never copy.
    void Reorder(const std::vector<int64_t>& order);

private:
    std::vector<std::unique_ptr<Object2D>> mItems;
};

// Draws one shape of any kind with its opacities, placement and, for text, the
// font in the size unit modTextMeasure measures. An unknown kind draws nothing.
void Draw(QPainter& painter, const Object2D& object);
