#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QStringList>
#include <QTest>
#include <functional>
#include <ostream>

// Readable failures: gtest would print a QString as its bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// The helper program's end of a link in a test: a real local-socket client that
// collects the lines it receives and can answer each poll as a helper would.
class IPCTestPeer {
public:
    explicit IPCTestPeer(bool answerPolls = false) : mAnswerPolls(answerPolls)
    {
        QObject::connect(&mSocket, &QLocalSocket::readyRead, [this] { read(); });
    }

    bool Connect(const QString& path)
    {
        mSocket.connectToServer(path);
        return mSocket.waitForConnected(2000);
    }
    void Write(const QByteArray& bytes)
    {
        mSocket.write(bytes);
        mSocket.flush();
    }
    void Send(const QJsonObject& object) { Write(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n'); }
    void SendMessage(const QString& message) { Send(QJsonObject{{"message", message}}); }
    void Disconnect() { mSocket.disconnectFromServer(); }

    // Lines received so far, without their line feeds.
    const QList<QByteArray>& Lines() const { return mLines; }
    QStringList Messages() const
    {
        QStringList messages;
        for (const QByteArray& line : mLines)
            messages << QJsonDocument::fromJson(line).object().value("message").toString();
        return messages;
    }
    int Count(const QString& message) const { return int(Messages().count(message)); }
    bool WaitForLines(qsizetype count, int ms = 2000)
    {
        return QTest::qWaitFor([&] { return mLines.size() >= count; }, ms);
    }
    void SetAnswerPolls(bool answer) { mAnswerPolls = answer; }
    QLocalSocket& Socket() { return mSocket; }
    QByteArray Raw() const { return mRaw; }

private:
    void read()
    {
        mRaw += mSocket.readAll();
        for (qsizetype end = mRaw.indexOf('\n', mCut); end >= 0; end = mRaw.indexOf('\n', mCut)) {
            const QByteArray line = mRaw.mid(mCut, end - mCut);
            mCut = end + 1;
            mLines << line;
            if (mAnswerPolls && QJsonDocument::fromJson(line).object().value("message") == QLatin1String("REQUEST_POLL"))
                SendMessage(QStringLiteral("REPLY_POLL"));
        }
    }

    QLocalSocket mSocket;
    QByteArray mRaw;
    qsizetype mCut = 0;
    QList<QByteArray> mLines;
    bool mAnswerPolls = false;
};

// Lets queued socket events run for a moment, for checks that nothing more comes.
inline void SettleEvents(int ms = 100) { QTest::qWait(ms); }
