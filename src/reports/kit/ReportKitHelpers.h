#pragma once

#include <QString>

class QWidget;

// Helper functions of the whole report kit.

// A modal message box through Prompts: the icon by kind (0 stop, 1 note,
// 2 caution, 3 none, 4 question; any other kind the dialog's default icon),
// the message and its explanation, the action button always, the cancel and
// alternate buttons only with a caption. Shown within `parent` when given,
// else application-modal. Answers 1 for the action button, 2 for cancel,
// 3 for the alternate button, 0 for anything else.
int ShowMessageBoxEx(int kind, const QString& message, const QString& explanation, const QString& actionCaption,
                     const QString& cancelCaption, const QString& alternateCaption, QWidget* parent = nullptr);

// A modal message box through Prompts with the note icon, the message and its
// explanation and a new dialog's buttons; within `parent` when given, else
// application-modal. Returns when the user closes it.
void ShowMessageBox(const QString& message, const QString& explanation, QWidget* parent = nullptr);
