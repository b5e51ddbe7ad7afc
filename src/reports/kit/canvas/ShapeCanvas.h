#pragma once

#include "platform/graphics/FwColor.h"

#include <QWidget>
#include <optional>

namespace PAF_PrintKit {

// A rounded rectangle as the vector-shape layer draws it: centred on (X, Y),
// its border drawn at BorderOpacity percent (0 to 100). A new shape has a
// border 1 wide.
struct RoundRectShape {
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;
    FwColor FillColor = FwColor(0xFF, 0xFF, 0xFF);
    FwColor BorderColor = FwColor(0, 0, 0);
    double BorderWidth = 1;
    double BorderOpacity = 100;
    double CornerWidth = 0;
    double CornerHeight = 0;
};

// The style editor's shape sample: a white area with oSample, when set,
// drawn with its centre at the canvas's centre. Raises no events. Main thread.
class ShapeCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ShapeCanvas(QWidget* parent = nullptr);

    std::optional<RoundRectShape> oSample;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace PAF_PrintKit
