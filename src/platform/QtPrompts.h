/*
 * Answers the Prompts interface with real dialogs: each call runs its own event loop and returns
 * once the user has answered, so it needs a QApplication and must be made on the main thread.
 */
#pragma once

#include "platform/Prompts.h"

// The interactive prompt service: Qt message boxes and file dialogs.
class QtPrompts : public Prompts {
public:
    void MsgBox(const QString& text) override;
    Button ShowDialog(const Dialog& dialog) override;
    QString OpenFile(const QString& title, const QString& initialFolder, const QList<FileFilter>& filters) override;
    QString SaveFile(const QString& title, const QString& initialFolder, const QString& suggestedName,
                     const QList<FileFilter>& filters) override;
    QString SelectFolder(const QString& title, const QString& initialFolder) override;
};
