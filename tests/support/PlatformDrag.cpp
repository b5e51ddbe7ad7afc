#include "support/PlatformDrag.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>
#include <QWindow>

namespace PlatformDrag {

std::unique_ptr<QMimeData> TakeStartedDrag(QObject* source)
{
    // The offscreen drag ends at once and leaves the drag object for a deferred delete.
    const QList<QDrag*> drags = source->findChildren<QDrag*>(Qt::FindDirectChildrenOnly);
    if (drags.isEmpty() || !drags.last()->mimeData())
        return nullptr;
    auto copy = std::make_unique<QMimeData>();
    const QMimeData* data = drags.last()->mimeData();
    for (const QString& format : data->formats())
        copy->setData(format, data->data(format));
    // A picture is held as itself, not as bytes of a format: it is carried over whole.
    if (data->hasImage())
        copy->setImageData(data->imageData());
    for (QDrag* drag : drags)
        delete drag;
    return copy;
}

Over::Over(QWidget* window, const QMimeData* data, Qt::DropActions actions)
    : mWindow(window->window()->windowHandle()), mData(data), mActions(actions)
{}

Over::~Over()
{
    if (mInside)
        Leave();
}

QPoint Over::at(const QWidget* widget, QPoint point) { return widget->mapTo(widget->window(), point); }

bool Over::MoveTo(QPoint point)
{
    if (!mWindow)
        return false;
    // As the platform's drag does it: the window hears an enter first, and a move after
    // it accepted with the action that the enter chose.
    if (!mInside) {
        mInside = true;
        mLastAction = Qt::IgnoreAction;
        QDragEnterEvent enter(point, mActions, mData, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mWindow, &enter);
        if (enter.isAccepted() && enter.dropAction() != Qt::IgnoreAction)
            mLastAction = enter.dropAction();
    }
    QDragMoveEvent move(point, mActions, mData, Qt::LeftButton, Qt::NoModifier);
    if (mLastAction != Qt::IgnoreAction && (mActions & mLastAction)) {
        move.setDropAction(mLastAction);
        move.accept();
    }
    QCoreApplication::sendEvent(mWindow, &move);
    mLastAction = move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    return move.isAccepted();
}

void Over::Leave()
{
    if (!mWindow || !mInside)
        return;
    mInside = false;
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(mWindow, &leave);
}

bool Over::Drop(QPoint point)
{
    if (!mWindow)
        return false;
    // The drop goes where the last move was taken; a refused drag drops nowhere.
    if (!mInside || mLastAction == Qt::IgnoreAction) {
        Leave();
        return false;
    }
    mInside = false;
    QDropEvent drop(QPointF(point), mActions, mData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mWindow, &drop);
    return drop.isAccepted();
}

} // namespace PlatformDrag
