#pragma once

#include "devices/ITelnetTerminal.h"

#include <QPointer>
#include <QString>
#include <QTextEdit>
#include <QWidget>

class CTelnetLink;
class QPushButton;

// The terminal text area: keys typed into it are reported before the area
// handles them as usual.
class TelnetTerminalText : public QTextEdit {
    Q_OBJECT
public:
    explicit TelnetTerminalText(QWidget* parent);

Q_SIGNALS:
    void KeyDown(const QString& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The floating "grandMA2 Telnet Terminal": connect, log in, type command
// lines, read the console's coloured replies, log out, open the settings. It
// holds no connection: everything goes through the application's telnet link,
// which writes the console's output here. The text is never trimmed.
//
// Main thread only. The window deletes itself when closed; the application
// holds it by a guarded pointer.
class floatGrandMA2Telnet : public QWidget, public ITelnetTerminal {
    Q_OBJECT
public:
    floatGrandMA2Telnet(CTelnetLink& link, QWidget* parent = nullptr);

    TelnetTerminalText* textTerminal() const { return mTextTerminal; }
    QPushButton* bevlConnect() const { return mConnect; }
    QPushButton* bevlLogin() const { return mLogin; }
    QPushButton* bevlSettings() const { return mSettings; }
    QPushButton* bevlDisconnect() const { return mDisconnect; }
    QString KeyBuffer() const { return mKeyBuffer; }

    bool textTerminal_KeyDown(const QString& key);
    void Action_Connect();
    void Action_Login();
    void Action_Settings();
    void Action_Disconnect();

    void AppendRun(const QString& text, const std::optional<QColor>& colour) override;

protected:
    // The text area grows with the window; the buttons keep to their corners.
    void resizeEvent(QResizeEvent* event) override;

private:
    CTelnetLink& mLink;
    TelnetTerminalText* mTextTerminal = nullptr;
    QPushButton* mConnect = nullptr;
    QPushButton* mLogin = nullptr;
    QPushButton* mSettings = nullptr;
    QPushButton* mDisconnect = nullptr;
    QString mKeyBuffer;
};
