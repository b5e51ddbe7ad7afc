#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

// The one way the program asks or tells the user something. Windows and logic
// call Prompts::instance(); tests install a ScriptedPrompts double that records
// what was shown and answers from a script.
class Prompts {
public:
    enum class Icon { None, Note, Caution, Stop, Question };
    enum class Button { Action, Cancel, Alternate };

    // The framework's caution (message) dialog.
    struct Dialog {
        QString title;
        QString message;
        QString explanation;
        QString actionCaption = QStringLiteral("OK");
        QString cancelCaption = QStringLiteral("Cancel");
        QString alternateCaption;
        bool cancelVisible = false;
        bool alternateVisible = false;
        Icon icon = Icon::Note;
        // Shown modal within this window; none: modal to the whole application.
        QWidget* parent = nullptr;
        // For ShowDialogOrDismiss: Escape still presses a visible cancel button,
        // and only the close box (or Escape with no cancel button) dismisses.
        bool escapePressesCancel = false;
    };

    struct FileFilter {
        QString name;         // "Show Document"
        QStringList patterns; // {"*.orv"}
    };

    virtual ~Prompts() = default;

    // Plain message box with one OK button.
    virtual void MsgBox(const QString& text) = 0;
    virtual Button ShowDialog(const Dialog& dialog) = 0;
    // The same dialog, but Escape and the close box press no button (not even a
    // visible cancel button): none then. For questions whose cancel-place button
    // must never be answered by a dismissal. A service that cannot tell a
    // dismissal answers as ShowDialog.
    virtual std::optional<Button> ShowDialogOrDismiss(const Dialog& dialog) { return ShowDialog(dialog); }
    // File choosers answer an empty text when the user cancels.
    virtual QString OpenFile(const QString& title, const QString& initialFolder, const QList<FileFilter>& filters) = 0;
    virtual QString SaveFile(const QString& title, const QString& initialFolder, const QString& suggestedName,
                             const QList<FileFilter>& filters)
        = 0;
    // The folder chooser; `actionCaption` names its choosing button (empty: the
    // platform's own caption).
    virtual QString SelectFolder(const QString& title, const QString& initialFolder, const QString& actionCaption = QString())
        = 0;
    // The colour chooser, opened on `initial`; no colour when the user cancels. A service
    // without a chooser answers cancelled.
    virtual std::optional<QColor> SelectColor(const QString& title, const QColor& initial, bool showAlpha)
    {
        (void)title, (void)initial, (void)showAlpha;
        return std::nullopt;
    }
    // A secret the user types (shown masked); none when the user cancels. A
    // service without an input answers cancelled.
    virtual std::optional<QString> AskSecret(const QString& message)
    {
        (void)message;
        return std::nullopt;
    }

    // The one-line text prompt: a prompt, one text field, an action button and a
    // cancel button.
    struct TextRequest {
        QString prompt;
        QString actionCaption = QStringLiteral("OK");
        // Empty: no cancel button.
        QString cancelCaption = QStringLiteral("Cancel");
        // What the field holds when the prompt opens.
        QString initialText;
        // Shown in a plain message box when the action button is pressed while the
        // field is empty after trimming; the prompt then stays open. Empty: an empty
        // field is accepted.
        QString emptyValueWarning;
        // The typed characters are shown masked.
        bool masked = false;
    };
    struct TextAnswer {
        // True unless the action button closed the prompt.
        bool cancelled = true;
        // The field's text when the prompt closed, untrimmed, whichever button closed it.
        QString text;
    };
    // Asks for one line of text. A service without an input answers cancelled
    // with the initial text.
    virtual TextAnswer AskText(const TextRequest& request) { return {true, request.initialText}; }

    // The platform's colour selection: opened with `prompt` on `start`, without
    // transparency; the chosen colour, or none when the user cancels.
    virtual std::optional<QColor> chooseColour(const QString& prompt, const QColor& start)
    {
        return SelectColor(prompt, start, false);
    }

    // The service in use; the interactive one unless a test installed another.
    static Prompts& instance();
    // Installs a service (not owned); nullptr goes back to the interactive one.
    static void setInstance(Prompts* prompts);
};

// Sets a prompt service for the lifetime of a scope (tests).
class ScopedPrompts {
public:
    explicit ScopedPrompts(Prompts& p) { Prompts::setInstance(&p); }
    ~ScopedPrompts() { Prompts::setInstance(nullptr); }
    ScopedPrompts(const ScopedPrompts&) = delete;
    ScopedPrompts& operator=(const ScopedPrompts&) = delete;
};
