/*
 * Small helpers that both helper links build on. On the way out, FinishPacket stamps a packet
 * object and turns it into its one-line text; on the way in, ReadObject turns a received line back
 * into an object and StringValue takes fields from it with a type check. SocketPath and
 * ErrorMessage serve the socket class. Nothing is remembered between calls except the clock that
 * MonotonicNanoseconds starts on first use.
 */
#include "devices/ipc/IPCLink.h"

#include "common/modAppGlobals.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStandardPaths>

namespace IPCLink {

double TimeStamp() { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

QString CompactText(const QJsonObject& object) { return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)); }

bool FinishPacket(QJsonObject& object, QString& text)
{
    // The stamp goes in before the text is made, so object and text carry the same time; an
    // earlier "timestamp" value is replaced.
    object.insert(QStringLiteral("timestamp"), TimeStamp());
    text = CompactText(object);
    // Qt's writer refuses nothing it can hold; an empty text is the one failure left.
    if (text.isEmpty())
        object = QJsonObject();
    return !text.isEmpty();
}

bool ReadObject(const QString& text, QJsonObject& object)
{
    // Emptied first, so a caller who reuses an object finds no fields of an earlier line after a
    // refusal.
    object = QJsonObject();
    if (text.isEmpty())
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        modAppGlobals::WriteDebugLog(QStringLiteral("InvalidJSONException"), true);
        return false;
    }
    object = document.object();
    return true;
}

QString StringValue(const QJsonObject& object, const QString& key, const QString& fallback)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : fallback;
}

QString SocketPath(const QString& fileName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    return QDir::toNativeSeparators(QDir(folder).filePath(fileName));
}

QString ErrorMessage(int code, const QString& path)
{
    switch (code) {
    case 0: return QStringLiteral("No Error.");
    case 100: return QStringLiteral("Error: 100 - Error opening and initilising. Path: ") + path;
    case 102: return QStringLiteral("Error: 102 - Connection was terminated. Path: ") + path;
    case 103: return QStringLiteral("Error: 103 - Unable to resolve hostname. Path: ") + path;
    case 105: return QStringLiteral("Error: 105 - IP address currently in use. Path: ") + path;
    case 106: return QStringLiteral("Error: 106 - Socket is in an invalid state. Path: ") + path;
    case 107: return QStringLiteral("Error: 107 - Invalid port number. Path: ") + path;
    case 108: return QStringLiteral("Error: 108 - Out of memory.");
    default: return QStringLiteral("Error: Unknown. Path: ") + path;
    }
}

int64_t MonotonicNanoseconds()
{
    // Started once, by the first call, even when threads race for it. Readings count from that
    // moment, so only the difference between two of them means anything.
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.nsecsElapsed();
}

} // namespace IPCLink
