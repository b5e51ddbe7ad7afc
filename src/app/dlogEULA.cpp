/*
 * Shows the licence agreement modally and reports whether it was accepted. ShowEULADialog drives
 * everything: it loads the embedded RTF text, runs the dialog, reads the flag that only the Accept
 * button sets, and then discards the shared instance.
 */
#include "app/dlogEULA.h"

#include "common/modMessages.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/DialogOwner.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/OrvException.h"
#include "platform/files/RtfReader.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

namespace {

QPointer<dlogEULA>& implicitInstance()
{
    static QPointer<dlogEULA> instance;
    return instance;
}

// Read once from the program's resources. If the resource cannot be opened the exception leaves
// the static uninitialised, so the next call tries again.
const QByteArray& agreementRtf()
{
    static const QByteArray rtf = [] {
        QFile f(QStringLiteral(":/documents/EULA.rtf"));
        if (!f.open(QIODevice::ReadOnly))
            throw IOException(QStringLiteral("dlogEULA - the agreement resource is missing"));
        return f.readAll();
    }();
    return rtf;
}

} // namespace

dlogEULA::dlogEULA(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogEULA"));
    // The dialog must outlive its closing, because ShowEULADialog reads the answer after exec
    // returns.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("End User License Agreement"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(833, 353));

    TextArea1 = new QTextEdit(this);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    TextArea1->setGeometry(20, 14, 793, 287);
    TextArea1->setReadOnly(true);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    pushAccept = new QPushButton(QStringLiteral("Accept"), this);
    pushAccept->setObjectName(QStringLiteral("pushAccept"));
    pushAccept->setGeometry(733, 313, 80, 20);

    pushNoAccept = new QPushButton(QStringLiteral("I Do Not Accept"), this);
    pushNoAccept->setObjectName(QStringLiteral("pushNoAccept"));
    pushNoAccept->setGeometry(601, 313, 120, 20);
    // Return refuses; neither button is the cancel button, so Escape answers nothing.
    DialogKeys::Set(this, pushNoAccept, nullptr);

    connect(pushAccept, &QPushButton::clicked, this, &dlogEULA::pushAccept_Action);
    connect(pushNoAccept, &QPushButton::clicked, this, &dlogEULA::pushNoAccept_Action);
    Event_Open();
}

dlogEULA* dlogEULA::ImplicitInstance()
{
    if (!implicitInstance())
        implicitInstance() = new dlogEULA(DialogOwner::Current());
    return implicitInstance();
}

// Runs at the end of the constructor, when both buttons exist.
void dlogEULA::Event_Open() { modMessages::SwapButtonPositions(pushAccept, pushNoAccept); }

void dlogEULA::LoadAgreement()
{
    ReadRtf(agreementRtf(), TextArea1->document());
    TextArea1->moveCursor(QTextCursor::Start);
    // Text that carries no colour of its own is drawn in the application's text colour.
    QPalette p = TextArea1->palette();
    p.setColor(QPalette::Text, QApplication::palette().color(QPalette::Text));
    TextArea1->setPalette(p);
}

// Blocks until a button or a window close ends the dialog. returnAccepted starts false and is set
// only by Accept, so every other way out is a refusal.
bool dlogEULA::ShowEULADialog()
{
    LoadAgreement();
    exec();
    const bool accepted = returnAccepted;
    // Closing ends the instance: the next request starts afresh.
    if (implicitInstance() == this)
        deleteLater();
    return accepted;
}

void dlogEULA::pushAccept_Action()
{
    returnAccepted = true;
    done(QDialog::Accepted);
}

void dlogEULA::pushNoAccept_Action() { done(QDialog::Rejected); }

// Leaves returnAccepted untouched, so closing the window gives the same answer as the refusing
// button.
void dlogEULA::reject() { done(QDialog::Rejected); }
