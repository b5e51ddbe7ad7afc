/*
 * Asks for one line of text, either in its own window or through the installed prompt service, and
 * returns the result the same way for both. Changes in the field are copied into msReturnValue,
 * which GetInput returns whether or not the prompt was cancelled; bCancelled carries that outcome
 * separately. OpenAskingForKey builds on this: it puts a masked prompt between attempts to open a
 * database until one succeeds, the user cancels or a different error turns up.
 */
#include "reports/kit/dialogs/winInput.h"

#include "platform/desktop/DialogOwner.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/prompts/Prompts.h"
#include "platform/graphics/QPainterGraphics.h"
#include "platform/prompts/QtPrompts.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "platform/text/FwText.h"
#include "reports/kit/strings/mStrings.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QStyle>

namespace {

// Holds three states for the whole program: true or false forces the route, empty lets
// showsOwnWindow decide from the installed service.
std::optional<bool> gOwnWindow;

// The canvas of the icon, painted by its window's handler.
class IconCanvas : public QWidget {
public:
    IconCanvas(winInput* owner) : QWidget(owner), mOwner(owner)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPainterGraphics g(painter, font());
        mOwner->iconCvs_Paint(g);
    }

private:
    // The owner is also the parent widget, which deletes its children, so the canvas does not
    // outlive it.
    winInput* mOwner;
};

// Shared by both routes, so that a blank answer is refused in the same words.
QString validationText(const QString& warning) { return mStrings::Validation_Error() + QStringLiteral("\n\n") + warning; }

} // namespace

winInput::winInput(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("winInput"));
    setWindowTitle(QString());
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(458, 147));

    mIcon = new IconCanvas(this);
    mIcon->setObjectName(QStringLiteral("iconCvs"));
    mIcon->setGeometry(14, 14, 64, 64);

    mPrompt = new QLabel(this);
    mPrompt->setObjectName(QStringLiteral("lblPrompt"));
    // Two bold lines of 12 points need 37 high at the program's font, not the layout's 32.
    mPrompt->setGeometry(93, 14, 345, 37);
    mPrompt->setTextFormat(Qt::PlainText);
    mPrompt->setWordWrap(true);
    mPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = mPrompt->font();
    bold.setPointSize(12);
    bold.setBold(true);
    mPrompt->setFont(bold);

    mInput = new QLineEdit(this);
    mInput->setObjectName(QStringLiteral("txtInput"));
    mInput->setGeometry(93, 56, 345, 22);

    mButtons = new ccOKCancel(this);
    mButtons->setObjectName(QStringLiteral("ccOKCancelInstance"));
    mButtons->move(266, 100);

    connect(mInput, &QLineEdit::textChanged, this, [this] { txtInput_TextChange(); });
    connect(mButtons, &ccOKCancel::OKClicked, this, [this] { ccOKCancelInstance_OKClicked(); });
    connect(mButtons, &ccOKCancel::CancelClicked, this, [this] { ccOKCancelInstance_CancelClicked(); });
    mButtons->OpenStep();
    setTabOrder(mInput, mButtons->pbLeft());
    setTabOrder(mButtons->pbLeft(), mButtons->pbRight());
}

void winInput::UseOwnWindow(std::optional<bool> own) { gOwnWindow = own; }

bool winInput::showsOwnWindow() const
{
    if (gOwnWindow)
        return *gOwnWindow;
    return dynamic_cast<QtPrompts*>(&Prompts::instance()) != nullptr;
}

QString winInput::GetInput(const QString& prompt, const QString& defaultCaption, const QString& cancelCaption,
                           const QString& noValueWarning, bool masked)
{
    mPrompt->setText(prompt);
    mButtons->SetDefaultButtonCaption(defaultCaption);
    mButtons->SetCancelButtonCaption(cancelCaption);
    msNoValueWarning = noValueWarning;
    mInput->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    mInput->setFocus();

    if (showsOwnWindow()) {
        DialogOwner::StandOver(this);
        exec();
        return msReturnValue;
    }
    Prompts::TextRequest request;
    request.prompt = prompt;
    request.actionCaption = defaultCaption;
    request.cancelCaption = cancelCaption;
    request.initialText = mInput->text();
    // Left unset when there is no warning, because validationText would turn an empty one into a
    // non-empty text holding just the heading.
    if (!noValueWarning.isEmpty())
        request.emptyValueWarning = validationText(noValueWarning);
    request.masked = masked;
    const Prompts::TextAnswer answer = Prompts::instance().AskText(request);
    // Setting the text runs txtInput_TextChange, which updates msReturnValue. If the answer equals
    // the text already in the field, Qt sends no signal, but msReturnValue has held that text
    // since it was filled in.
    mInput->setText(answer.text);
    // The button handlers do not run on this route, so the flag is taken from the service's
    // answer.
    bCancelled = answer.cancelled;
    return msReturnValue;
}

void winInput::txtInput_TextChange() { msReturnValue = mInput->text(); }

void winInput::ccOKCancelInstance_OKClicked()
{
    // Trimming serves the test alone: three spaces are refused when there is a warning, and
    // returned as three spaces when there is none.
    if (mInput->text().trimmed().isEmpty() && !msNoValueWarning.isEmpty()) {
        Prompts::instance().MsgBox(validationText(msNoValueWarning));
        return;
    }
    bCancelled = false;
    done(QDialog::Accepted);
}

void winInput::ccOKCancelInstance_CancelClicked()
{
    // done does not pass through reject, so the flag has to be set here as well as there.
    bCancelled = true;
    done(QDialog::Rejected);
}

void winInput::reject()
{
    bCancelled = true;
    QDialog::reject();
}

// The note is drawn second so that it lies over the application icon. On the 64 wide canvas it
// starts at 32, 32, so a picture of 32 by 32 covers the lower right quarter. A null picture is
// skipped.
void winInput::iconCvs_Paint(FwGraphics& g)
{
    const QImage appIcon = PreferencesModule::AppIcon();
    if (!appIcon.isNull())
        g.DrawPicture(appIcon, 0, 0);
    const QImage note = style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32).toImage();
    if (!note.isNull())
        g.DrawPicture(note, mIcon->width() / 2, mIcon->height() / 2);
}

bool winInput::OpenAskingForKey(const std::function<bool()>& open, const std::function<int64_t()>& errorCode,
                                const std::function<void(const QString&)>& useKey)
{
    // The first try comes before any prompt, so a database that opens without a key asks nothing.
    bool opened = open();
    // errorCode can be called twice in one check, as with 26, where the comparison with 21 fails
    // first. It must keep its answer until open runs again.
    while (!opened && (errorCode() == 21 || errorCode() == 26)) {
        // A new prompt each round starts with an empty field and bCancelled false.
        winInput input;
        const QString key
            = input.GetInput(mStrings::The_database_appears_to() + fw::EndOfLine() + mStrings::Please_enter_the_key(),
                             mStrings::OK(), mStrings::Cancel(), mStrings::You_must_enter_a_key_or(), true);
        if (input.bCancelled)
            return false;
        // Comes after the cancel check, so a cancelled entry is not passed on, and before open,
        // which needs the key in place.
        useKey(key);
        opened = open();
    }
    return opened;
}
