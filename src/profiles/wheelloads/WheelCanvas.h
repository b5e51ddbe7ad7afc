#pragma once

#include "profiles/wheelloads/WheelRenderer.h"

#include <QPoint>
#include <QWidget>

class QMimeData;

// The drawn wheel of the wheel load view. It takes only gobo drags: while one moves over
// it the position under the pointer is ringed, and a drop on a position that can take a
// gobo hands the gobo's UUID and the position on. A drag from the wheel carries the whole
// wheel as a JPEG file.
class WheelCanvas : public QWidget {
    Q_OBJECT
public:
    explicit WheelCanvas(QWidget* parent = nullptr);

    WheelRenderer renderer;

    // The whole wheel as a 1500 x 1500 picture.
    QImage GetWheelAsPicture() { return renderer.render(1500); }
    int GetPositionUnderMouse(const QPoint& point) const { return renderer.positionAt(point); }
    void HighlightPosition(int position);
    int GetHighlightPosition() const { return renderer.highlightPosition; }

    // The name of the wheel's picture file: load name, "-", the kind's text and the wheel
    // (kind 1 gobo, 2 colour, 3 effect, or animation when the wheel is one), ".jpg".
    static QString WheelFileName(const QString& loadName, int kind, int wheel, bool animation);
    // Writes the wheel picture under that name, cleaned, into the program's private
    // temporary folder; the path written, or empty text when it could not be.
    QString WriteWheelFile(const QString& loadName, int kind, int wheel);

    // A gobo drag over a point: rings the position under it. False for any other drag,
    // which is refused and leaves the ring.
    bool DragOverAt(const QMimeData* data, const QPoint& point);
    // A drop: the ringed position takes the gobo unless it is the open position of a
    // wheel that is not an animation wheel; the ring is cleared in every case.
    void DropData(const QMimeData* data);

Q_SIGNALS:
    void GoboDropped(const QString& uuid, int position);
    // A press anywhere on the wheel: the view drags the wheel out as a picture file.
    void Pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
