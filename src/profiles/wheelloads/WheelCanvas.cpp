/*
 * Draws the wheel through its renderer and turns mouse and drag events into a highlight and
 * signals. Each move of a gobo drag stores the position under the pointer as the renderer's
 * highlight. The drop ignores its own point and reads that highlight, so it depends on the move
 * before it.
 */
#include "profiles/wheelloads/WheelCanvas.h"

#include "platform/files/WholeFileWriter.h"
#include "platform/widgets/DragData.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

WheelCanvas::WheelCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("whcvWheel"));
    setAcceptDrops(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void WheelCanvas::paintEvent(QPaintEvent* event)
{
    (void)event; // the whole wheel is drawn on every paint
    QPainter p(this);
    // GetPositionUnderMouse passes the renderer a point but no size; the widget's size reaches it
    // here, with each paint.
    renderer.controlSize = size();
    renderer.paint(p, size());
}

void WheelCanvas::HighlightPosition(int position)
{
    // repaint draws at once, where update would wait for the event loop; a false return skips the
    // drawing.
    if (renderer.HighlightPosition(position))
        repaint();
}

QString WheelCanvas::WheelFileName(const QString& loadName, int kind, int wheel, bool animation)
{
    QString kindText;
    if (kind == 1)
        kindText = QStringLiteral(" Gobo Wheel ");
    else if (kind == 2)
        kindText = QStringLiteral(" Colour Wheel ");
    else if (kind == 3)
        kindText = animation ? QStringLiteral(" Animation Wheel") : QStringLiteral(" Effect Wheel ");
    // Load "Spot", kind 1, wheel 2 gives "Spot- Gobo Wheel 2.jpg"; a kind outside 1 to 3 adds no
    // text, giving "Spot-2.jpg".
    return loadName + QLatin1Char('-') + kindText + QString::number(wheel) + QStringLiteral(".jpg");
}

QString WheelCanvas::WriteWheelFile(const QString& loadName, int kind, int wheel)
{
    const QString folder = DragData::PrivateTempFolder();
    // With an empty folder the path would begin at the file system root.
    if (folder.isEmpty())
        return QString();
    const QString path = folder + QLatin1Char('/')
                         + DragData::DragFileName(WheelFileName(loadName, kind, wheel, renderer.description.isAnimationWheel));
    return WholeFileWriter::WriteImage(path, GetWheelAsPicture(), "JPG").Ok() ? path : QString();
}

bool WheelCanvas::DragOverAt(const QMimeData* data, const QPoint& point)
{
    if (!data || !data->hasFormat(QString::fromLatin1(DragData::kGoboMimeType)))
        return false;
    HighlightPosition(GetPositionUnderMouse(point));
    return true;
}

void WheelCanvas::DropData(const QMimeData* data)
{
    const int position = GetHighlightPosition();
    const QString uuid = DragData::GoboUUID(data);
    const bool animation = renderer.description.isAnimationWheel;
    // Position 0 means nothing is ringed. With open position 1, a gobo wheel ignores a drop on 1
    // and takes one on 2, while an animation wheel takes both.
    if (!uuid.isEmpty() && position >= 1 && (animation || position != renderer.description.openPositionNumber))
        Q_EMIT GoboDropped(uuid, position);
    HighlightPosition(0);
}

void WheelCanvas::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends the later move and drop events only to a widget that accepted the enter.
    if (event->mimeData()->hasFormat(QString::fromLatin1(DragData::kGoboMimeType)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void WheelCanvas::dragMoveEvent(QDragMoveEvent* event)
{
    if (DragOverAt(event->mimeData(), event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void WheelCanvas::dragLeaveEvent(QDragLeaveEvent* event)
{
    (void)event;
    HighlightPosition(0);
}

void WheelCanvas::dropEvent(QDropEvent* event)
{
    DropData(event->mimeData());
    event->acceptProposedAction();
}

void WheelCanvas::mousePressEvent(QMouseEvent* event)
{
    // An accepted press is not passed on to the parent widget.
    event->accept();
    Q_EMIT Pressed();
}
