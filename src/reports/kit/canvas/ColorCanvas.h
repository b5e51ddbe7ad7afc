#pragma once

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace PAF_PrintKit {

// A colour swatch of the style editor: paints its whole area in cColor, and a
// press opens the colour picker ("Select a Color", through Prompts) before it
// tells the host through MouseDown, whose answer is the swatch's own (false
// without a handler). A cancelled picker keeps the colour. Main thread only.
class ColorCanvas : public QWidget {
public:
    explicit ColorCanvas(QWidget* parent = nullptr);

    QColor cColor = QColor(0, 0, 0);
    std::function<bool(int64_t x, int64_t y)> MouseDown;

    // The press: picker, repaint, then MouseDown.
    bool Event_MouseDown(int64_t x, int64_t y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace PAF_PrintKit
