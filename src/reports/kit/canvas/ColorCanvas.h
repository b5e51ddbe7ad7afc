#pragma once

#include "platform/graphics/FwColor.h"

#include <QWidget>
#include <functional>

namespace PAF_PrintKit {

// A colour swatch: paints its whole area in cColor. A press opens the colour
// chooser (through Prompts) with the prompt "Select a Color" on cColor; a
// chosen colour replaces it, a cancelled chooser leaves it; either way the
// swatch repaints and then raises MouseDown with the press position, whose
// answer it returns. A disabled swatch ignores presses. Main thread only.
class ColorCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ColorCanvas(QWidget* parent = nullptr);

    FwColor cColor = FwColor(0, 0, 0);
    std::function<bool(int x, int y)> MouseDown;

    // The press as the framework raises it (tests drive it directly).
    bool Press(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace PAF_PrintKit
