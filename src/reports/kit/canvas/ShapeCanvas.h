#pragma once

#include "platform/Vector2D.h"

#include <QWidget>

#include <memory>

namespace PAF_PrintKit {

// The style editor's shape sample: a white area with the sample shape drawn
// at its own size around the control's middle. The host assigns oSample (or
// none) and repaints; the canvas does not repaint by itself. Main thread only.
class ShapeCanvas : public QWidget {
public:
    explicit ShapeCanvas(QWidget* parent = nullptr);

    std::shared_ptr<Object2D> oSample;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace PAF_PrintKit
