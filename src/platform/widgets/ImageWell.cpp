/*
 * Draws one picture centred in a frame and runs both drag entry and the drop itself through
 * AcceptsDrop, so a drag is judged by the same rule on entering and on landing.
 */
#include "platform/widgets/ImageWell.h"

#include "platform/files/FileType.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>

ImageWell::ImageWell(QWidget* parent) : QWidget(parent) { setAcceptDrops(false); }

void ImageWell::SetImage(const QImage& image)
{
    mImage = image;
    update();
}

void ImageWell::SetAcceptedFileTypes(const QString& typeNames)
{
    // Empty parts are skipped, so text made only of ";" leaves the list empty and turns drops off.
    mAcceptedTypes = typeNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    setAcceptDrops(!mAcceptedTypes.isEmpty());
}

QString ImageWell::AcceptedFile(const QMimeData* data) const { return FileType::FirstDroppedFile(data, mAcceptedTypes); }

bool ImageWell::AcceptsDrop(const QMimeData* data) const
{
    if (!data || mAcceptedTypes.isEmpty())
        return false;
    return data->hasImage() || !AcceptedFile(data).isEmpty();
}

void ImageWell::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (mImage.isNull())
        return;
    const QSize s = mImage.size();
    // The picture is not scaled: 60 wide in a well of 100 starts at x 20, while 140 wide starts at
    // -20 and is cut on both sides.
    p.drawImage(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), mImage);
}

void ImageWell::dragEnterEvent(QDragEnterEvent* event)
{
    if (!AcceptsDrop(event->mimeData()))
        event->ignore();
    else
        event->acceptProposedAction();
}

void ImageWell::dropEvent(QDropEvent* event)
{
    if (!AcceptsDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT Dropped(event->mimeData());
}
