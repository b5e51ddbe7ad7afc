#pragma once

#include <QLabel>

// A small canvas that shows one backdrop picture at its top left and nothing else.
// The picture is drawn as it is whether the canvas is enabled or not: a control
// that has a disabled look ships that look as a picture of its own, so greying it
// again would draw it twice as faint. Main thread only, like every widget.
class BackdropCanvas : public QLabel {
    Q_OBJECT
public:
    explicit BackdropCanvas(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
