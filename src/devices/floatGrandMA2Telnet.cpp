#include "devices/floatGrandMA2Telnet.h"

#include "common/preferences/modPreferences.h"
#include "devices/CTelnetLink.h"
#include "devices/dlogTelnetSettings.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/FwKey.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/EventGuard.h"
#include "platform/prompts/Prompts.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

TelnetTerminalText::TelnetTerminalText(QWidget* parent) : QTextEdit(parent) {}

void TelnetTerminalText::keyPressEvent(QKeyEvent* event)
{
    // A chord with the menu-shortcut key is the Edit menu's (Copy, Paste),
    // never a character for the console's line.
    const QString key = FwKey::Text(*event);
    if (!key.isEmpty() && !event->modifiers().testFlag(Qt::ControlModifier))
        Q_EMIT KeyDown(key);
    QTextEdit::keyPressEvent(event);
}

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& at)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(at);
    return b;
}

} // namespace

floatGrandMA2Telnet::floatGrandMA2Telnet(CTelnetLink& link, QWidget* parent) : QWidget(parent), mLink(link)
{
    setObjectName(QStringLiteral("floatGrandMA2Telnet"));
    setWindowTitle(QStringLiteral("grandMA2 Telnet Terminal"));
    setAttribute(Qt::WA_DeleteOnClose);
    WindowFrame::Apply(this, WindowFrame::Kind::Floating, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(756, 397));

    mTextTerminal = new TelnetTerminalText(this);
    mTextTerminal->setObjectName(QStringLiteral("textTerminal"));
    mTextTerminal->setAcceptRichText(false);
    // Tab moves to the buttons rather than typing into the command line.
    mTextTerminal->setTabChangesFocus(true);
    mTextTerminal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mTextTerminal->setStyleSheet(QStringLiteral("QTextEdit { color: white; background: black; }"));
    mSettings = button(this, "bevlSettings", QStringLiteral("Settings"), QRect(20, 355, 70, 22));
    mLogin = button(this, "bevlLogin", QStringLiteral("LogIn"), QRect(102, 355, 80, 22));
    mDisconnect = button(this, "bevlDisconnect", QStringLiteral("Disconnect"), QRect(576, 355, 80, 22));
    mConnect = button(this, "bevlConnect", QStringLiteral("Connect"), QRect(668, 355, 80, 22));
    setTabOrder(mTextTerminal, mConnect);
    setTabOrder(mConnect, mLogin);
    setTabOrder(mLogin, mSettings);
    setTabOrder(mSettings, mDisconnect);
    // Return is the text area's, which sends the line; no button answers it.
    DialogKeys::Set(this, nullptr, nullptr);

    connect(mTextTerminal, &TelnetTerminalText::KeyDown, this,
            EventGuard::Guarded(QStringLiteral("floatGrandMA2Telnet.textTerminal_KeyDown"),
                                [this](const QString& key) { textTerminal_KeyDown(key); }));
    connect(mConnect, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("floatGrandMA2Telnet.bevlConnect_Action"), [this] { Action_Connect(); }));
    connect(mLogin, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("floatGrandMA2Telnet.bevlLogin_Action"), [this] { Action_Login(); }));
    connect(mSettings, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("floatGrandMA2Telnet.bevlSettings_Action"), [this] { Action_Settings(); }));
    connect(mDisconnect, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("floatGrandMA2Telnet.bevlDisconnect_Action"), [this] { Action_Disconnect(); }));
    // Made when it is first shown: it opens a step from the window the user works in.
    WindowFrame::PlaceStaggered(this);
}

bool floatGrandMA2Telnet::textTerminal_KeyDown(const QString& key)
{
    mKeyBuffer += key;
    if (key == QLatin1String("\r")) {
        mLink.SendTelnetSocket(mKeyBuffer, false);
        mKeyBuffer.clear();
    } else if (key == QString(QChar(8)) || key == QString(QChar(127))) {
        mKeyBuffer.chop(2);
    }
    return false;
}

void floatGrandMA2Telnet::Action_Connect()
{
    const QString address = modPreferences::pTelnet_ConsoleAddress;
    const int64_t port = modPreferences::pTelnet_ConsolePort;
    const QString local = modPreferences::pTelnet_LocalAddress;
    if (address.isEmpty() || port <= 0 || local.isEmpty()) {
        Prompts::instance().MsgBox(QStringLiteral("The IP address or port settings are not set in the Settings dialog."));
        return;
    }
    if (!mLink.ConnectTelnetSocket(address, port, local))
        Prompts::instance().MsgBox(QStringLiteral("Unable to open Telnet connection."));
}

void floatGrandMA2Telnet::Action_Login()
{
    // Without a credential store the password is the one typed in the settings
    // this session, or the preference's default.
    const QString name = modPreferences::pTelnet_LoginName;
    const QString password = modPreferences::pTelnet_LoginPassword;
    if (name.isEmpty() || password.isEmpty()) {
        Prompts::instance().MsgBox(QStringLiteral("The login name or password are not set in the Settings dialog."));
        return;
    }
    mLink.SendTelnetSocket(QStringLiteral("login ") + name + QLatin1Char(' ') + password + QLatin1Char('\r'), false);
}

void floatGrandMA2Telnet::Action_Settings()
{
    dlogTelnetSettings settings;
    settings.ShowDialog(this);
}

void floatGrandMA2Telnet::Action_Disconnect()
{
    mLink.SendTelnetSocket(QStringLiteral("Logout\r"), true);
    mLink.DisconnectTelnetSocket();
}

void floatGrandMA2Telnet::AppendRun(const QString& text, const std::optional<QColor>& colour)
{
    QTextCursor cursor(mTextTerminal->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Monaco")});
    if (colour)
        format.setForeground(*colour);
    // CR LF is one line break in the text area.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    cursor.insertText(shown, format);
    mTextTerminal->setTextCursor(cursor);
    mTextTerminal->verticalScrollBar()->setValue(mTextTerminal->verticalScrollBar()->maximum());
}

void floatGrandMA2Telnet::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    mTextTerminal->setGeometry(0, 0, w, h - 54);
    mSettings->move(20, h - 42);
    mLogin->move(102, h - 42);
    mDisconnect->move(w - 180, h - 42);
    mConnect->move(w - 88, h - 42);
}
