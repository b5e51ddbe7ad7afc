#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class FwGraphics;
class QLabel;
class QLineEdit;
class ccOKCancel;

// The report kit's one-line input prompt: a bold prompt beside the
// application icon, one text field and the OK/Cancel bar. A caller makes one
// per prompt, may pre-fill txtInput, calls GetInput and then reads
// bCancelled. The answer is the field's text as typed (not trimmed),
// whichever button closed the window; Cancel, Escape and the close box all
// count as cancelled.
//
// In the running program GetInput shows this window. Where a test has put a
// prompt service of its own in place, the question goes to that service's
// text prompt instead, with the same request, so callers are tested through
// scripted answers (UseOwnWindow decides otherwise for the window's own
// tests). Main thread only.
class winInput : public QDialog {
public:
    explicit winInput(QWidget* parent = nullptr);

    // Asks with the prompt (a line break gives two lines) and the two button
    // captions; an empty cancel caption hides that button. A non-empty warning
    // refuses an input that is blank after trimming: "Validation Error", two
    // line breaks and the warning are shown, and the window stays open.
    // Masked hides the typed characters.
    QString GetInput(const QString& prompt, const QString& defaultCaption, const QString& cancelCaption,
                     const QString& noValueWarning, bool masked);

    // True when Cancel (or Escape, or the close box) closed the window.
    bool bCancelled = false;

    // Opens a database as the kit's connection steps do: while `open` fails
    // with SQLite's misuse or "not a database" code (`errorCode`, read after
    // each try), taken for an encrypted file, asks for the key (masked, "The
    // database appears to be encrypted." / "Please enter the key.") and tries
    // again, as often as it takes; each key goes to `useKey` first. Answers
    // whether `open` succeeded; false once the prompt is cancelled or the
    // failure is of another kind (`errorCode` then tells which).
    static bool OpenAskingForKey(const std::function<bool()>& open, const std::function<int64_t()>& errorCode,
                                 const std::function<void(const QString&)>& useKey);

    QWidget* iconCvs() const { return mIcon; }
    QLabel* lblPrompt() const { return mPrompt; }
    QLineEdit* txtInput() const { return mInput; }
    ccOKCancel* ccOKCancelInstance() const { return mButtons; }

    void txtInput_TextChange();
    void ccOKCancelInstance_OKClicked();
    void ccOKCancelInstance_CancelClicked();
    void iconCvs_Paint(FwGraphics& g);

    // Whether GetInput shows this window (true) or asks the installed prompt
    // service (false); none goes back to choosing by the service installed.
    static void UseOwnWindow(std::optional<bool> own);

protected:
    // Escape and the close box end the run as Cancel does.
    void reject() override;

private:
    bool showsOwnWindow() const;

    QWidget* mIcon = nullptr;
    QLabel* mPrompt = nullptr;
    QLineEdit* mInput = nullptr;
    ccOKCancel* mButtons = nullptr;
    QString msNoValueWarning;
    QString msReturnValue;
};
