#include "platform/desktop/WindowFrame.h"

#include "platform/desktop/DialogOwner.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace WindowFrame {

namespace {

// A window modal to its parent blocks nothing when it has none (Qt makes it
// modal to an empty hierarchy), so the rest of the program would stay usable
// under it: shown over none, it is made modal to the whole program.
class ParentModalOrProgram : public QObject {
public:
    explicit ParentModalOrProgram(QWidget* window) : QObject(window) { setObjectName(kName); }

    static constexpr const char* kName = "WindowFrameParentModal";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The show event comes before the window system is told of the window,
        // so the modality set here is the one it is shown with.
        if (watched == parent() && event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->windowModality() == Qt::WindowModal && !window->parentWidget()) {
                window->setWindowModality(Qt::ApplicationModal);
                // Qt passes a new modality on to a window it has already made
                // only when the window was modeless before.
                if (QWindow* handle = window->windowHandle())
                    handle->setModality(Qt::ApplicationModal);
            }
        }
        return false;
    }
};

Qt::WindowFlags typeOf(Kind kind)
{
    switch (kind) {
    case Kind::Document: return Qt::Window;
    case Kind::Floating: return Qt::Tool;
    case Kind::PlainBox: return Qt::Dialog | Qt::FramelessWindowHint;
    case Kind::MovableModal:
    case Kind::Modal:
    case Kind::Sheet: break;
    }
    return Qt::Dialog;
}

} // namespace

Qt::WindowModality ModalityOf(Kind kind, Within within)
{
    switch (kind) {
    case Kind::Document:
    case Kind::Floating: return Qt::NonModal;
    case Kind::Sheet: return Qt::WindowModal;
    case Kind::MovableModal:
    case Kind::Modal:
    case Kind::PlainBox: break;
    }
    return within == Within::Parent ? Qt::WindowModal : Qt::ApplicationModal;
}

void Apply(QWidget* window, Kind kind, Boxes boxes, Within within)
{
    // Without CustomizeWindowHint Qt adds the boxes it thinks a window of the
    // type should have (a dialog always gets a close box, a window all three).
    Qt::WindowFlags flags = typeOf(kind) | Qt::CustomizeWindowHint;
    if (kind != Kind::PlainBox)
        flags |= Qt::WindowTitleHint;
    if (boxes.testFlag(CloseBox))
        flags |= Qt::WindowCloseButtonHint;
    if (boxes.testFlag(MinimiseBox))
        flags |= Qt::WindowMinimizeButtonHint;
    if (boxes.testFlag(MaximiseBox))
        flags |= Qt::WindowMaximizeButtonHint;
    window->setWindowFlags(flags);
    // On this desktop every title bar bears a name: Qt names an untitled window
    // after the program, in one of X11's two name properties only. Said here,
    // every window whose layout gives it no title reads the same in both.
    if (window->windowTitle().isEmpty())
        window->setWindowTitle(QGuiApplication::applicationDisplayName());
    const Qt::WindowModality modality = ModalityOf(kind, within);
    window->setWindowModality(modality);
    delete window->findChild<QObject*>(QLatin1String(ParentModalOrProgram::kName), Qt::FindDirectChildrenOnly);
    if (modality == Qt::WindowModal)
        window->installEventFilter(new ParentModalOrProgram(window));
}

void Fixed(QWidget* window, QSize size) { window->setFixedSize(size); }

void Resizable(QWidget* window, QSize size, QSize minimum, QSize maximum)
{
    window->setMinimumSize(minimum);
    window->setMaximumSize(maximum);
    window->resize(size);
}

namespace {

constexpr int kStaggerStep = 24;

// The window worked in also in the moment after a dialog has closed, when none is active.
QWidget* openerOf(QWidget* window)
{
    QWidget* opener = DialogOwner::Current();
    return opener == window ? nullptr : opener;
}

QRect roomOf(const QWidget* opener)
{
    const QScreen* screen = opener ? opener->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Moves the window to `start`, or a step further for each shown window of its class that
// stands there, inside the room.
void placeFrom(QWidget* window, const QPoint& start, const QRect& room)
{
    auto taken = [window](const QPoint& at) {
        const QWidgetList shown = QApplication::topLevelWidgets();
        return std::any_of(shown.begin(), shown.end(), [window, at](const QWidget* other) {
            return other != window && other->isVisible() && other->metaObject() == window->metaObject()
                   && other->frameGeometry().topLeft() == at;
        });
    };
    QPoint at = start;
    while (taken(at)) {
        at += QPoint(kStaggerStep, kStaggerStep);
        // Past the screen's edge the row starts again where it began.
        if (!room.isEmpty() && !room.contains(QRect(at, window->frameGeometry().size()))) {
            at = start;
            break;
        }
    }
    if (!room.isEmpty()) {
        const QSize size = window->frameGeometry().size();
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    }
    window->move(at);
}

} // namespace

void PlaceStaggered(QWidget* window)
{
    QWidget* opener = openerOf(window);
    const QRect room = roomOf(opener);
    QPoint start = (opener ? opener->frameGeometry().topLeft() : room.topLeft()) + QPoint(kStaggerStep, kStaggerStep);
    // A window manager puts the new window's title bar at that point, a step
    // below the opener's own title bar: on the opener's menu bar, where the
    // next menu click would hit the new window. It starts below the menu bar.
    if (const auto* bar = opener ? opener->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        bar && bar->isVisible())
        start.setY(std::max(start.y(), bar->mapToGlobal(QPoint(0, bar->height())).y()));
    placeFrom(window, start, room);
}

void PlaceBeside(QWidget* window)
{
    QWidget* opener = openerOf(window);
    const QRect room = roomOf(opener);
    if (opener && !room.isEmpty()) {
        const QRect frame = opener->frameGeometry();
        const QRect beside(QPoint(frame.right() + 1, frame.top()), window->frameGeometry().size());
        if (room.contains(beside)) {
            placeFrom(window, beside.topLeft(), room);
            return;
        }
    }
    PlaceStaggered(window);
}

void ShowPainted(QWidget* window)
{
    window->show();
    window->raise();
    window->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace WindowFrame

namespace {

// A label shows its text as it stands, as the framework's labels do: Qt would take a
// script's, a file's or a show's text with a tag in it ("Pick <b>one</b>") for markup.
// A label set to a format of its own, and a tooltip, keep theirs.
class PlainLabels : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto* label = qobject_cast<QLabel*>(watched);
                label && label->textFormat() == Qt::AutoText && label->windowType() != Qt::ToolTip)
                label->setTextFormat(Qt::PlainText);
        return false;
    }
};

// Runs as the application object is made, before any label is shown.
void showLabelsPlain()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new PlainLabels(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(showLabelsPlain)
