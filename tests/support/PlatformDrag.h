#pragma once

#include <QPoint>
#include <QPointer>
#include <memory>

class QMimeData;
class QObject;
class QWidget;
class QWindow;

// Drags as the window system runs them, for tests under the offscreen platform, whose
// drag returns at once without moving anything.
namespace PlatformDrag {

// A copy of what the last drag that `source` started carries (every format), taken
// before the drag object goes; null when it started none. The drag object is deleted.
std::unique_ptr<QMimeData> TakeStartedDrag(QObject* source);

// A drag passing over a shown top-level window, its events sent to the window as the
// platform sends them: on the first move an enter and then a move, on each further move
// a move, a leave when it goes out, and a drop. The window hands each on to the widget
// under the pointer that takes drops, with enter and leave as the pointer crosses
// widgets. Points are in the window's coordinates; `at` maps a widget's point there.
class Over {
public:
    Over(QWidget* window, const QMimeData* data, Qt::DropActions actions = Qt::CopyAction);
    ~Over();
    Over(const Over&) = delete;
    Over& operator=(const Over&) = delete;

    static QPoint at(const QWidget* widget, QPoint point);

    // True when the move was accepted (the drop would be taken there).
    bool MoveTo(QPoint point);
    void Leave();
    // True when the drop was accepted.
    bool Drop(QPoint point);

private:
    QPointer<QWindow> mWindow;
    const QMimeData* mData;
    Qt::DropActions mActions;
    bool mInside = false;
    Qt::DropAction mLastAction = Qt::IgnoreAction;
};

} // namespace PlatformDrag
