#pragma once

#include "platform/prompts/Prompts.h"

// The interactive prompt service: Qt message boxes and file dialogs.
// Callable from any thread. Widgets live on the GUI thread only, and the GUI thread may
// be waiting for the very worker that asks, so off the GUI thread nothing blocks: a
// message (a message box, or a dialog with only its action button) is logged and posted
// to the GUI thread, where it shows without a nested event loop; a question (a dialog
// with a cancel or alternate button) is logged and answers its default button, Action;
// a file chooser is logged and answers "" (cancelled).
class QtPrompts : public Prompts {
public:
    void MsgBox(const QString& text) override;
    Button ShowDialog(const Dialog& dialog) override;
    std::optional<Button> ShowDialogOrDismiss(const Dialog& dialog) override;
    QString OpenFile(const QString& title, const QString& initialFolder, const QList<FileFilter>& filters) override;
    QString SaveFile(const QString& title, const QString& initialFolder, const QString& suggestedName,
                     const QList<FileFilter>& filters) override;
    QString SelectFolder(const QString& title, const QString& initialFolder, const QString& actionCaption = QString()) override;
    std::optional<QColor> SelectColor(const QString& title, const QColor& initial, bool showAlpha) override;
    // Off the GUI thread: logged and answered cancelled.
    std::optional<QString> AskSecret(const QString& message) override;
    // A small modal window with the prompt, the field and the two buttons; its
    // close box and Escape cancel. Off the GUI thread: logged and answered cancelled.
    TextAnswer AskText(const TextRequest& request) override;
};
