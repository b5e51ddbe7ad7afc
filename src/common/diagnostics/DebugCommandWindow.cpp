/*
 * Builds a small window of two text fields and a Send button. A click runs bevlSend_Action through
 * EventGuard, which reads both fields and passes them to the subclass's Dispatch. The labels,
 * fields and button are children of the window, so Qt deletes them with it.
 */
#include "common/diagnostics/DebugCommandWindow.h"

#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/EventGuard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DebugCommandWindow::DebugCommandWindow(const QString& objectName, const QString& title)
    : QWidget(nullptr), mLabel1(new QLabel(QStringLiteral("Command :"), this)),
      mLabel2(new QLabel(QStringLiteral("Parameter :"), this)), mCommand(new QLineEdit(this)), mParameter(new QLineEdit(this)),
      mSend(new QPushButton(QStringLiteral("Send"), this))
{
    setObjectName(objectName);
    // Closing deletes the window, so it must be created with new, and a plain pointer to it is
    // dead after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    WindowFrame::Apply(this, WindowFrame::Kind::Floating, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(352, 120));
    WindowFrame::PlaceStaggered(this);
    mLabel1->setObjectName(QStringLiteral("Label1"));
    mLabel1->setGeometry(20, 14, 100, 20);
    mLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mLabel2->setObjectName(QStringLiteral("Label2"));
    mLabel2->setGeometry(20, 46, 100, 20);
    mLabel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mCommand->setObjectName(QStringLiteral("textCommand"));
    mCommand->setGeometry(132, 13, 200, 22);
    mParameter->setObjectName(QStringLiteral("textParameter"));
    mParameter->setGeometry(132, 44, 200, 22);
    mSend->setObjectName(QStringLiteral("bevlSend"));
    mSend->setGeometry(272, 78, 60, 22);
    mSend->setAutoDefault(false);
    // A click on Send leaves the keyboard focus in the text field, ready for the next command.
    mSend->setFocusPolicy(Qt::NoFocus);
    setTabOrder(mCommand, mParameter);
    // The object name is read at the click, so a later rename shows in the name given to
    // EventGuard.
    connect(mSend, &QPushButton::clicked, this,
            [this] { EventGuard::Run(this->objectName() + QStringLiteral(".bevlSend_Action"), [this] { bevlSend_Action(); }); });
}

void DebugCommandWindow::bevlSend_Action()
{
    const QString action = mCommand->text();
    const QString parameter = mParameter->text();
    Dispatch(action, parameter);
}
