#include "platform/desktop/DialogOwner.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace DialogOwner {

namespace {

// The windows the user worked in, the latest last; a window is listed once.
std::vector<QPointer<QWidget>>& worked()
{
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

std::function<QWidget*()>& mainWindowProvider()
{
    static std::function<QWidget*()> provider;
    return provider;
}

// A menu, a tooltip or the splash is never the window a dialog belongs to.
bool canOwn(const QWidget* w)
{
    if (!w || !w->isWindow() || !w->isVisible() || w->isMinimized())
        return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

void noteWorkedIn(QWidget* w)
{
    if (!canOwn(w))
        return;
    auto& windows = worked();
    windows.erase(
        std::remove_if(windows.begin(), windows.end(), [w](const QPointer<QWidget>& p) { return p.isNull() || p == w; }),
        windows.end());
    windows.emplace_back(w);
    // Enough to go back through nested dialogs; older windows no longer matter.
    constexpr size_t kKept = 32;
    if (windows.size() > kKept)
        windows.erase(windows.begin());
}

// The window the user last pressed the mouse in while another window was active, until a
// window is activated. With no window manager Qt takes no window as active while a menu is
// open, so a window whose menu bar the user has just used is still not the active one when
// the menu's command opens its dialog.
QPointer<QWidget>& pressedIn()
{
    static QPointer<QWidget> window;
    return window;
}

QWidget* lastWorkedIn()
{
    const auto& windows = worked();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (canOwn(*it))
            return *it;
    return nullptr;
}

QWidget* shownMainWindow()
{
    const auto& provider = mainWindowProvider();
    QWidget* main = provider ? provider() : nullptr;
    return canOwn(main) ? main : nullptr;
}

// After a modal window closed: the modal window still up (the outer of nested
// ones), else the window worked in before it, else the show's main window.
void giveBackTheKeyboard()
{
    if (QApplication::activeWindow())
        return;
    QWidget* target = QApplication::activeModalWidget();
    if (!canOwn(target))
        target = lastWorkedIn();
    if (!target)
        target = shownMainWindow();
    if (target)
        target->activateWindow();
}

class Follower : public QObject {
public:
    explicit Follower(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("DialogOwnerFollower")); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowActivate) {
            noteWorkedIn(w);
            pressedIn().clear();
        } else if (event->type() == QEvent::MouseButtonPress && event->spontaneous()) {
            // A press in a menu leaves the window whose menu it is.
            if (QWidget* window = w->window(); canOwn(window)) {
                pressedIn() = window == QApplication::activeWindow() ? nullptr : window;
                noteWorkedIn(window);
            }
        } else if (event->type() == QEvent::Show && w->isWindow() && w->windowType() != Qt::Popup
                   && w->windowType() != Qt::ToolTip) {
            ++mShown;
        } else if (event->type() == QEvent::Hide && w->isWindow() && w->isModal() && w->windowType() != Qt::Popup) {
            // Once the hide is through and the dialog's loop has ended, whoever
            // has the focus by then keeps it, and a window shown meanwhile is
            // the one the user works in next.
            QMetaObject::invokeMethod(
                this,
                [this, shown = mShown] {
                    if (shown == mShown)
                        giveBackTheKeyboard();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    quint64 mShown = 0;
};

QPointer<Follower>& follower()
{
    static QPointer<Follower> f;
    return f;
}

} // namespace

void Install()
{
    if (follower() || !qApp)
        return;
    follower() = new Follower(qApp);
    qApp->installEventFilter(follower());
}

QWidget* Current()
{
    Install();
    if (QWidget* active = QApplication::activeWindow(); canOwn(active)) {
        if (QWidget* pressed = pressedIn(); canOwn(pressed) && pressed != active)
            return pressed;
        noteWorkedIn(active);
        return active;
    }
    if (QWidget* modal = QApplication::activeModalWidget(); canOwn(modal))
        return modal;
    if (QWidget* last = lastWorkedIn())
        return last;
    return shownMainWindow();
}

QWidget* Shown(QWidget* wanted)
{
    for (QWidget* w = wanted ? wanted->window() : nullptr; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (canOwn(w))
            return w == wanted->window() ? wanted : w;
    return Current();
}

QWidget* MainWindow()
{
    if (QWidget* main = shownMainWindow())
        return main;
    return Current();
}

void StandOver(QWidget* dialog, QWidget* owner)
{
    if (!dialog || dialog->parentWidget() || dialog->isVisible())
        return;
    if (!owner)
        owner = Current();
    if (!canOwn(owner) || owner == dialog)
        return;
    if (!dialog->testAttribute(Qt::WA_Resized))
        dialog->adjustSize();
    QRect placed(QPoint(), dialog->size());
    placed.moveCenter(owner->geometry().center());
    if (const QScreen* screen = owner->screen()) {
        const QRect room = screen->availableGeometry();
        placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() + 1 - placed.width())));
        placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() + 1 - placed.height())));
    }
    // A window's place is that of its frame; the dialog's frame is not known before it shows, and
    // the owner's is taken for it, as Qt does for a dialog centred on its parent.
    dialog->move(placed.topLeft() - (owner->geometry().topLeft() - owner->frameGeometry().topLeft()));
    dialog->winId();
    if (QWindow* window = dialog->windowHandle())
        window->setTransientParent(owner->windowHandle());
}

void WorkIn(QWidget* window)
{
    Install();
    if (!canOwn(window))
        return;
    noteWorkedIn(window);
    if (!QApplication::activeWindow() && !QApplication::activeModalWidget())
        window->activateWindow();
}

void SetMainWindowProvider(std::function<QWidget*()> provider) { mainWindowProvider() = std::move(provider); }

} // namespace DialogOwner
