/*
 * Leaves one push button marked as default and puts an event filter on the window that turns
 * Return and Escape into clicks. The filter is the window's child and is found again by its object
 * name, so a second call can delete it before adding another.
 */
#include "platform/desktop/DialogKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace DialogKeys {

namespace {

// Sees the keys that the window's controls left unused, before the window's
// own key handling.
class KeyFilter : public QObject {
public:
    KeyFilter(QWidget* window, QAbstractButton* defaultButton, QAbstractButton* cancelButton)
        : QObject(window), mDefault(defaultButton), mCancel(cancelButton)
    {
        setObjectName(kName);
    }

    static constexpr const char* kName = "DialogKeysFilter";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent() || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries KeypadModifier, which must not count as a modifier;
        // Shift+Return still passes through.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::NoModifier)
            return false;
        if (key->key() == Qt::Key_Escape) {
            press(mCancel);
            // Taken even when no button was pressed, or the event would go on to the window's own
            // key handling.
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            press(mDefault);
            return true;
        }
        return false;
    }

private:
    static void press(QAbstractButton* button)
    {
        if (button && button->isEnabled() && button->isVisible())
            button->click();
    }

    // QPointer becomes null when its button is deleted, and press then does nothing.
    QPointer<QAbstractButton> mDefault;
    QPointer<QAbstractButton> mCancel;
};

} // namespace

void Set(QWidget* window, QAbstractButton* defaultButton, QAbstractButton* cancelButton)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    if (auto* push = qobject_cast<QPushButton*>(defaultButton))
        push->setDefault(true);
    // A second call replaces the buttons of the first.
    delete window->findChild<QObject*>(QLatin1String(KeyFilter::kName), Qt::FindDirectChildrenOnly);
    window->installEventFilter(new KeyFilter(window, defaultButton, cancelButton));
}

} // namespace DialogKeys
