/*
 * Reads a telnet byte stream, cleans it and raises events line by line. Data reaches
 * Action_DataAvailable from readyRead or from Poll; it normalises line ends, removes telnet
 * commands, raises ReceivedData, then joins the carried text with the chunk and passes the
 * finished lines to lineEvents. WriteLine clears the shared command-processed flag and a prompt
 * sets it, so a caller sends first and then waits on the flag.
 */
#include "devices/CTelnetSocket.h"

#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"
#include "platform/network/SocketErrors.h"

#include <QStringList>

namespace {

// Held as UTF-16 units because received bytes are decoded as Latin-1, which keeps each byte's
// value: byte 255 is found as character 255.
constexpr char16_t kIAC = 255;
constexpr char16_t kDO = 253;
constexpr char16_t kDONT = 254;
constexpr char16_t kWILL = 251;
constexpr char16_t kWONT = 252;
constexpr char16_t kSB = 250;
constexpr char16_t kSE = 240;
constexpr char16_t kESC = 27;

const QString& executingMarker()
{
    static const QString k = QStringLiteral("Executing : ");
    return k;
}
const QString& collisionMarker()
{
    static const QString k = QStringLiteral("Patch Collision : ");
    return k;
}

// CR becomes CR LF and LF is dropped, so every variant ends as one CR LF.
QString normaliseLineEnds(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == QLatin1Char('\r'))
            out += QStringLiteral("\r\n");
        else if (c != QLatin1Char('\n'))
            out += c;
    }
    return out;
}

} // namespace

CTelnetSocket::CTelnetSocket(QObject* parent) : QTcpSocket(parent)
{
    connect(this, &QTcpSocket::readyRead, this,
            EventGuard::Guarded(QStringLiteral("CTelnetSocket.Event_DataAvailable"), [this] { Action_DataAvailable(); }));
    connect(this, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // A poll that found nothing waiting is reported by the framework as a time-out.
        if (mPolling && error == QAbstractSocket::SocketTimeoutError)
            return;
        // Stored before the signal, so a handler that asks LastErrorCode gets this error.
        mLastErrorCode = SocketErrors::FrameworkCode(error);
        Q_EMIT ErrorOccured(mLastErrorCode);
    });
}

// Unlike WriteLine, this adds a line end, leaves the flag alone and reports no result.
void CTelnetSocket::writeCR(const QString& text)
{
    write((text + cr()).toLatin1());
    flush();
}

bool CTelnetSocket::WriteLine(const QString& text)
{
    // Cleared before the write, so that a prompt handled afterwards sets it again for this line.
    mCommandProcessed->store(false);
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            out += cr();
            // The LF of a CR LF pair is skipped, as its CR has already written both: "A\r\nB\n"
            // goes out as "A\r\nB\r\n".
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += cr();
        } else {
            out += c;
        }
    }
    const qint64 written = write(out.toLatin1());
    flush();
    if (written < 0) {
        mLastErrorCode = SocketErrors::FrameworkCode(error());
        DebugLog::write(QStringLiteral("CTelnetSocket - Write Error Code : ") + QString::number(mLastErrorCode));
        return false;
    }
    return true;
}

void CTelnetSocket::Poll()
{
    // Bytes already buffered are handled directly, since readyRead is not raised again for them.
    // Otherwise a wait of zero milliseconds looks for new data and raises readyRead if there is
    // some.
    if (bytesAvailable() > 0)
        Action_DataAvailable();
    else {
        mPolling = true;
        waitForReadyRead(0);
        mPolling = false;
    }
}

void CTelnetSocket::Action_DataAvailable()
{
    const QByteArray bytes = readAll();
    if (bytes.isEmpty())
        return;
    QString text = normaliseLineEnds(QString::fromLatin1(bytes));
    // A chunk of nothing but line feeds is empty by now and is passed on as one line end.
    if (text.isEmpty())
        text = cr();
    text = ProcessOptions(text);
    Q_EMIT ReceivedData(text);

    // If "Execut" arrives first and "ing : Go\r\n" next, the first is carried, and the second call
    // sees "Executing : Go" and an empty last line, which counts as final.
    QStringList lines = (mCarry + text).split(cr());
    mCarry.clear();
    const QString& last = lines.constLast();
    if (last.contains(QLatin1Char('>'))) {
        // The flag is set before the signal, so handlers already see the command as processed.
        mCommandProcessed->store(true);
        Q_EMIT CommandProcessed();
    }
    // An unfinished line waits for the rest of it, unless it is the prompt or
    // the console's question, which never get a line end of their own.
    const bool lastIsFinal
        = last.isEmpty() || last.contains(QLatin1Char('>')) || last.contains(collisionMarker(), Qt::CaseInsensitive);
    if (!lastIsFinal)
        mCarry = last;
    // The carried line is left out of the count, or its events could be raised twice, but it stays
    // in the list for the look at the following line.
    lineEvents(lines, lastIsFinal ? lines.size() : lines.size() - 1);
}

void CTelnetSocket::lineEvents(const QStringList& lines, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i) {
        const QString& line = lines.at(i);
        if (line.contains(collisionMarker(), Qt::CaseInsensitive))
            Q_EMIT PatchCollision();
        const qsizetype at = line.indexOf(executingMarker(), 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        QString command = line;
        // Only the marker is cut out, so a colour code in front of it remains until the next step:
        // ESC"[32mExecuting : Go" becomes "Go".
        command.remove(at, executingMarker().size());
        command = StripEscapeSequences(command);
        if (i + 1 < lines.size()) {
            const QString next = StripEscapeSequences(lines.at(i + 1));
            // "Executing : Foo" followed by "Error : Foo" is a refused command: it is logged and
            // raises no ExecutedCommand.
            if (next.compare(QStringLiteral("Error : ") + command, Qt::CaseInsensitive) == 0) {
                DebugLog::write(RedactedForLog(next));
                continue;
            }
        }
        Q_EMIT ExecutedCommand(command);
    }
}

QString CTelnetSocket::ProcessOptions(const QString& text)
{
    if (!text.contains(QChar(kIAC)))
        return text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = text.at(i).unicode();
        if (c != kIAC) {
            out += text.at(i);
            ++i;
            continue;
        }
        // An IAC as the last character has no command after it and is dropped.
        if (i + 1 >= n)
            break;
        const char16_t next = text.at(i + 1).unicode();
        switch (next) {
        case kDO:
            DebugLog::write(QStringLiteral("Telnet - Do Option"));
            // Steps over IAC, the verb and the option byte. If the chunk ends sooner, the index
            // passes the end and the loop stops.
            i += 3;
            break;
        case kDONT:
            DebugLog::write(QStringLiteral("Telnet - Don't Option"));
            i += 3;
            break;
        case kWILL:
            DebugLog::write(QStringLiteral("Telnet - Will Option"));
            i += 3;
            break;
        case kWONT:
            DebugLog::write(QStringLiteral("Telnet - Won't Option"));
            i += 3;
            break;
        case kIAC:
            DebugLog::write(QStringLiteral("Telnet - Escaped 255"));
            // A doubled 255 stands for one data character of that value.
            out += QChar(kIAC);
            i += 2;
            break;
        case kSB: {
            DebugLog::write(QStringLiteral("Telnet - SB Command"));
            // An unfinished subnegotiation is dropped to the end of the chunk.
            const qsizetype end = text.indexOf(QChar(kSE), i + 2);
            i = end < 0 ? n : end + 1;
            break;
        }
        default: ++i; break;
        }
    }
    return out;
}

// Used to compare and report commands without their colouring: ESC"[31mGo"ESC"[0m" gives "Go".
QString CTelnetSocket::StripEscapeSequences(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool inSequence = false;
    for (const QChar c : text) {
        if (c.unicode() == 0)
            continue;
        if (c.unicode() == kESC) {
            inSequence = true;
            continue;
        }
        if (inSequence) {
            const char16_t l = c.toLower().unicode();
            if (l == u'm' || l == u'j')
                inSequence = false;
            continue;
        }
        out += c;
    }
    return out;
}

QString CTelnetSocket::RedactedForLog(const QString& line)
{
    static const QString kLogin = QStringLiteral("login");
    const qsizetype at = line.indexOf(kLogin, 0, Qt::CaseInsensitive);
    if (at < 0)
        return line;
    // Everything after the word is cut, wherever it stands: "Error : Login name word" becomes
    // "Error : Login ***".
    return line.left(at + kLogin.size()) + QStringLiteral(" ***");
}
