#pragma once

#include <QString>
#include <QTcpSocket>
#include <atomic>
#include <memory>

// The TCP link to a grandMA2 console's telnet service. It negotiates nothing:
// telnet commands in what arrives are removed (and noted in the debug log),
// line ends are normalised, and the text is turned into events: every chunk
// as ReceivedData; the prompt (">" in the last line) as CommandProcessed; each
// "Executing : " line whose next line is not its "Error : " line as
// ExecutedCommand; each "Patch Collision : " line as PatchCollision. Socket
// errors are raised as ErrorOccured with the framework's code.
//
// A line split across two TCP segments is seen whole: an unfinished last
// line is carried over to the next chunk for the line tests (never for
// ReceivedData), unless it is the prompt or a question waiting for an answer.
//
// Main thread only. The command-processed flag is shared as an atomic so a
// script thread can wait on it.
class CTelnetSocket : public QTcpSocket {
    Q_OBJECT
public:
    explicit CTelnetSocket(QObject* parent = nullptr);

    static QString cr() { return QStringLiteral("\r\n"); }
    void writeCR(const QString& text);
    // Writes the text with each line end (CR, LF, CR LF) as CR LF, adding
    // none; clears the command-processed flag. False after a write error.
    bool WriteLine(const QString& text);
    bool IsCommandProcessed() const { return mCommandProcessed->load(); }
    std::shared_ptr<const std::atomic<bool>> CommandProcessedFlag() const { return mCommandProcessed; }
    // Handles what has arrived now and raises its events before it returns.
    void Poll();
    // The framework error code of the last socket error, 0 when none.
    int LastErrorCode() const { return mLastErrorCode; }

    void Action_DataAvailable();
    // The text without its telnet commands (IAC sequences).
    static QString ProcessOptions(const QString& text);
    // The text without NUL characters and escape sequences (ESC up to the
    // first "m" or "j").
    static QString StripEscapeSequences(const QString& text);
    // A console line as the debug log may hold it: a login's name and
    // password never reach the log.
    static QString RedactedForLog(const QString& line);

Q_SIGNALS:
    void ReceivedData(const QString& text);
    void ErrorOccured(int code);
    void CommandProcessed();
    void ExecutedCommand(const QString& command);
    void PatchCollision();

private:
    void lineEvents(const QStringList& lines, qsizetype count);

    std::shared_ptr<std::atomic<bool>> mCommandProcessed = std::make_shared<std::atomic<bool>>(false);
    QString mCarry;
    int mLastErrorCode = 0;
    bool mPolling = false;
};
