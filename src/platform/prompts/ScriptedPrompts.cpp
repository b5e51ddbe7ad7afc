/*
 * Plays the part of the user: a prompt call records what it was asked and, plain message boxes
 * aside, takes its answer from the front of a queue for that kind of prompt, or falls back to a
 * fixed answer when the queue is empty. Open, save and folder choosers share one queue, so their
 * answers must be queued in the order the choosers will appear. One non-recursive mutex guards the
 * records and the queues, so a test can read them while another thread prompts.
 */
#include "platform/prompts/ScriptedPrompts.h"

QStringList ScriptedPrompts::messages() const
{
    std::lock_guard g(mMutex);
    QStringList out;
    // Empty-value warnings count too, because AskText records them as message boxes.
    for (const Shown& s : mShown)
        if (s.kind == Shown::Kind::MsgBox || s.kind == Shown::Kind::Dialog)
            out << s.text;
    return out;
}

void ScriptedPrompts::MsgBox(const QString& text)
{
    std::lock_guard g(mMutex);
    mShown.append({Shown::Kind::MsgBox, text, {}});
}

Prompts::Button ScriptedPrompts::ShowDialog(const Dialog& dialog)
{
    // No lock is taken here: ShowDialogOrDismiss locks the same non-recursive mutex, and locking
    // it twice would deadlock.
    const std::optional<Button> b = ShowDialogOrDismiss(dialog);
    if (b)
        return *b;
    // Reached only after a dismissal. With answerClosed() queued and a cancel button visible, the
    // call above yields none and this turns it into Cancel.
    return dialog.cancelVisible ? Button::Cancel : Button::Action;
}

std::optional<Prompts::Button> ScriptedPrompts::ShowDialogOrDismiss(const Dialog& dialog)
{
    std::lock_guard g(mMutex);
    mShown.append({Shown::Kind::Dialog, dialog.message, dialog});
    if (!mDialogAnswers.empty()) {
        const DialogAnswer answer = mDialogAnswers.front();
        mDialogAnswers.pop_front();
        // Escape presses a visible cancel button where the dialog asks for that.
        if (!answer.button && !answer.closeBox && dialog.escapePressesCancel && dialog.cancelVisible)
            return Button::Cancel;
        return answer.button;
    }
    return dialog.cancelVisible ? Button::Cancel : Button::Action;
}

// The caller must already hold mMutex. An empty queue and a queued empty path look the same to it:
// both mean cancelled.
QString ScriptedPrompts::nextFile()
{
    if (mFileAnswers.empty())
        return {};
    QString p = mFileAnswers.front();
    mFileAnswers.pop_front();
    return p;
}

QString ScriptedPrompts::OpenFile(const QString& title, const QString& initialFolder, const QList<FileFilter>&)
{
    std::lock_guard g(mMutex);
    mShown.append({Shown::Kind::OpenFile, title, {}});
    mOpensAsked.append({title, initialFolder});
    return nextFile();
}

QString ScriptedPrompts::SaveFile(const QString& title, const QString& initialFolder, const QString& suggestedName,
                                  const QList<FileFilter>& filters)
{
    std::lock_guard g(mMutex);
    mShown.append({Shown::Kind::SaveFile, title, {}});
    mSavesAsked.append({title, initialFolder, suggestedName, filters});
    return nextFile();
}

QString ScriptedPrompts::SelectFolder(const QString& title, const QString& initialFolder, const QString& actionCaption)
{
    std::lock_guard g(mMutex);
    mShown.append({Shown::Kind::SelectFolder, title, {}});
    mFoldersAsked.append({title, initialFolder, actionCaption});
    return nextFile();
}

std::optional<QColor> ScriptedPrompts::SelectColor(const QString& title, const QColor& initial, bool showAlpha)
{
    std::lock_guard g(mMutex);
    mShown.append({Shown::Kind::SelectColor, title, {}});
    mColorsAsked.append({title, initial, showAlpha});
    if (mColorAnswers.empty())
        return std::nullopt;
    // A queued none is a scripted cancel and is used up like a colour.
    std::optional<QColor> answer = mColorAnswers.front();
    mColorAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompts::AskSecret(const QString& message)
{
    std::lock_guard g(mMutex);
    mShown.append({Shown::Kind::AskSecret, message, {}});
    if (mSecretAnswers.empty())
        return std::nullopt;
    const std::pair<bool, QString> answer = mSecretAnswers.front();
    mSecretAnswers.pop_front();
    if (!answer.first)
        return std::nullopt;
    // An accepted but empty secret comes back as an empty string, distinct from none.
    return answer.second;
}

Prompts::TextAnswer ScriptedPrompts::AskText(const TextRequest& request)
{
    std::lock_guard g(mMutex);
    mShown.append({Shown::Kind::AskText, request.prompt, {}});
    mTextsAsked.append(request);
    TextAnswer answer{true, request.initialText};
    // A blank answer is refused only when the request has a warning. With "  " and then "Bob"
    // queued, the first records the warning and the second is returned; with "  " alone, the loop
    // ends and that text comes back as cancelled.
    while (!mTextAnswers.empty()) {
        answer = mTextAnswers.front();
        mTextAnswers.pop_front();
        if (answer.cancelled || request.emptyValueWarning.isEmpty() || !answer.text.trimmed().isEmpty())
            return answer;
        mShown.append({Shown::Kind::MsgBox, request.emptyValueWarning, {}});
    }
    // The script ran out while the prompt stayed open: the user gives up.
    answer.cancelled = true;
    return answer;
}

Prompts::Dialog ScriptedPrompts::lastDialog() const
{
    std::lock_guard g(mMutex);
    // Searches from the newest entry, passing over other prompts recorded after the dialog.
    for (auto it = mShown.crbegin(); it != mShown.crend(); ++it)
        if (it->kind == Shown::Kind::Dialog)
            return it->dialog;
    return {};
}
