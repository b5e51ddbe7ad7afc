#pragma once

#include "platform/prompts/Prompts.h"

#include <QList>
#include <deque>
#include <mutex>

// Prompt double for tests: records every prompt and answers from a script.
// Unscripted dialogs answer Cancel when a cancel button is visible, else Action;
// unscripted file choosers answer "" (cancelled).
class ScriptedPrompts : public Prompts {
public:
    struct Shown {
        enum class Kind { MsgBox, Dialog, OpenFile, SaveFile, SelectFolder, SelectColor, AskSecret, AskText } kind;
        QString text;  // message box text, dialog message, chooser title, or text prompt
        Dialog dialog; // for Kind::Dialog
    };

    void answerDialog(Button b)
    {
        std::lock_guard g(mMutex);
        mDialogAnswers.push_back({b, false});
    }
    // The next dialog is closed by Escape: ShowDialogOrDismiss answers none,
    // ShowDialog the button Escape presses there (cancel when visible, else action).
    void answerDismissed()
    {
        std::lock_guard g(mMutex);
        mDialogAnswers.push_back({std::nullopt, false});
    }
    // The next dialog is closed by its close box: ShowDialogOrDismiss answers
    // none even where Escape would press the cancel button.
    void answerClosed()
    {
        std::lock_guard g(mMutex);
        mDialogAnswers.push_back({std::nullopt, true});
    }
    // The next colour chooser's answer; none: cancelled (also when unscripted).
    void answerColor(std::optional<QColor> colour)
    {
        std::lock_guard g(mMutex);
        mColorAnswers.push_back(colour);
    }
    // The next secret question's answer; none: cancelled (also when unscripted).
    void answerSecret(std::optional<QString> secret)
    {
        std::lock_guard g(mMutex);
        mSecretAnswers.emplace_back(secret.has_value(), secret.value_or(QString()));
    }
    // The next text prompt's answer: `text` typed, then the action button
    // (`cancelled` false) or the cancel button. An accepted answer that the
    // prompt's empty-value warning refuses shows that warning as a message box and
    // the prompt takes the next answer, as the window stays open. Unscripted, a
    // prompt answers cancelled with its initial text.
    void answerText(const QString& text, bool cancelled = false)
    {
        std::lock_guard g(mMutex);
        mTextAnswers.push_back({cancelled, text});
    }
    // What the text prompts were opened with, in order.
    QList<TextRequest> textsAsked() const
    {
        std::lock_guard g(mMutex);
        return mTextsAsked;
    }
    // What the colour choosers were opened with, in order.
    struct ColorAsked {
        QString title;
        QColor initial;
        bool showAlpha = false;
    };
    QList<ColorAsked> colorsAsked() const
    {
        std::lock_guard g(mMutex);
        return mColorsAsked;
    }
    // What the save-file choosers were opened with, in order.
    struct SaveAsked {
        QString title;
        QString initialFolder;
        QString suggestedName;
        QList<FileFilter> filters;
    };
    QList<SaveAsked> savesAsked() const
    {
        std::lock_guard g(mMutex);
        return mSavesAsked;
    }
    // What the open-file choosers were opened with, in order.
    struct OpenAsked {
        QString title;
        QString initialFolder;
    };
    QList<OpenAsked> opensAsked() const
    {
        std::lock_guard g(mMutex);
        return mOpensAsked;
    }
    // What the folder choosers were opened with, in order.
    struct FolderAsked {
        QString title;
        QString initialFolder;
        QString actionCaption;
    };
    QList<FolderAsked> foldersAsked() const
    {
        std::lock_guard g(mMutex);
        return mFoldersAsked;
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
    std::optional<Button> ShowDialogOrDismiss(const Dialog& dialog) override;
    QString OpenFile(const QString& title, const QString& initialFolder, const QList<FileFilter>& filters) override;
    QString SaveFile(const QString& title, const QString& initialFolder, const QString& suggestedName,
                     const QList<FileFilter>& filters) override;
    QString SelectFolder(const QString& title, const QString& initialFolder, const QString& actionCaption = QString()) override;
    std::optional<QColor> SelectColor(const QString& title, const QColor& initial, bool showAlpha) override;
    // Answered from the colour script and recorded like SelectColor.
    std::optional<QColor> chooseColour(const QString& prompt, const QColor& start) override
    {
        return SelectColor(prompt, start, false);
    }
    std::optional<QString> AskSecret(const QString& message) override;
    TextAnswer AskText(const TextRequest& request) override;

private:
    QString nextFile();

    mutable std::mutex mMutex;
    QList<Shown> mShown;
    struct DialogAnswer {
        std::optional<Button> button; // none: dismissed
        bool closeBox = false;        // dismissed by the close box, not by Escape
    };
    std::deque<DialogAnswer> mDialogAnswers;
    std::deque<QString> mFileAnswers;
    std::deque<std::optional<QColor>> mColorAnswers;
    // Given (false: cancelled) and the secret.
    std::deque<std::pair<bool, QString>> mSecretAnswers;
    QList<ColorAsked> mColorsAsked;
    QList<SaveAsked> mSavesAsked;
    QList<OpenAsked> mOpensAsked;
    QList<FolderAsked> mFoldersAsked;
    std::deque<TextAnswer> mTextAnswers;
    QList<TextRequest> mTextsAsked;
};
