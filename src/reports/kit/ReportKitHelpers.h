#pragma once

#include <QString>

#include <optional>
#include <typeinfo>

class QAction;
class QToolBar;
class QWidget;

// Helper functions of the whole report kit. The boxes go through Prompts, so
// tests answer them; none of the functions catches anything.

// A modal message box: the icon by kind (0 stop, 1 note, 2 caution, 3 none,
// 4 question; any other kind the dialog's default icon), the message and its
// explanation, the action button always, the cancel and alternate buttons
// only with a caption. Shown within `parent` when given, else
// application-modal. Answers 1 for the action button, 2 for cancel, 3 for
// the alternate button, 0 for anything else. With `escapeAnswer`, Escape and
// the close box press no button and answer that value instead (for questions
// whose cancel-place button must never be a dismissal's answer); without
// it, Escape presses a visible cancel button.
int ShowMessageBoxEx(int kind, const QString& message, const QString& explanation, const QString& actionCaption,
                     const QString& cancelCaption, const QString& alternateCaption, QWidget* parent = nullptr,
                     std::optional<int> escapeAnswer = std::nullopt);

// A modal message box with the note icon, the message and its explanation
// and a new dialog's buttons; within `parent` when given, else
// application-modal. Returns when the user closes it.
void ShowMessageBox(const QString& message, const QString& explanation, QWidget* parent = nullptr);

// The first action of the toolbar, in order, whose object name equals `name`
// (letter case ignored); none without one or without a toolbar.
QAction* FindToolItemByName(const QToolBar* toolbar, const QString& name);

// The full class name of a type, enclosing namespaces and classes in front,
// joined by points ("PAF_DatabaseKit.DBWrapper").
QString ClassNameOfType(const std::type_info& type);

// The class name of the object's dynamic type; the empty text for none.
template <class T>
QString GetClassName(const T* object)
{
    return object ? ClassNameOfType(typeid(*object)) : QString();
}
