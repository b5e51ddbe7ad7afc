#pragma once

#include "platform/Prompts.h"

#include <QList>
#include <deque>
#include <mutex>

// Prompt double for tests: records every prompt and answers from a script.
// Unscripted dialogs answer Cancel when a cancel button is visible, else Action;
// unscripted file choosers answer "" (cancelled).
class ScriptedPrompts : public Prompts {
public:
    struct Shown {
        enum class Kind { MsgBox, Dialog, OpenFile, SaveFile, SelectFolder } kind;
        QString text;  // message box text, dialog message, or chooser title
        Dialog dialog; // for Kind::Dialog
    };

    void answerDialog(Button b)
    {
        std::lock_guard g(mMutex);
        mDialogAnswers.push_back(b);
    }
    void answerFile(const QString& path)
    {
        std::lock_guard g(mMutex);
        mFileAnswers.push_back(path);
    }

    QList<Shown> shown() const
    {
        std::lock_guard g(mMutex);
        return mShown;
    }
    // Texts of message boxes and dialog messages, in order.
    QStringList messages() const;
    // The last dialog shown (a default Dialog when none was).
    Dialog lastDialog() const;
    void clear()
    {
        std::lock_guard g(mMutex);
        mShown.clear();
    }

    void MsgBox(const QString& text) override;
    Button ShowDialog(const Dialog& dialog) override;
    QString OpenFile(const QString& title, const QString& initialFolder, const QList<FileFilter>& filters) override;
    QString SaveFile(const QString& title, const QString& initialFolder, const QString& suggestedName,
                     const QList<FileFilter>& filters) override;
    QString SelectFolder(const QString& title, const QString& initialFolder) override;

private:
    QString nextFile();

    mutable std::mutex mMutex;
    QList<Shown> mShown;
    std::deque<Button> mDialogAnswers;
    std::deque<QString> mFileAnswers;
};
