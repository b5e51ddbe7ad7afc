#include "reports/kit/PreferencesModule.h"

#include "common/WorkingFolder.h"
#include "platform/CredentialStore.h"
#include "platform/DebugLog.h"
#include "platform/FwText.h"
#include "platform/OrvException.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <mutex>
#include <optional>

namespace PreferencesModule {

namespace {

struct Pref {
    QString Name;
    QString Type;
    QVariant Value;
    // Read from the file and not set since.
    bool FromFile = false;
};

const QString kServerPassword = QStringLiteral("ServerPassword");

std::mutex gPrefsMutex;
// Absent until the store holds a table; keyed by the folded name.
std::optional<QHash<QString, Pref>> gPrefs;

QString computeAppName()
{
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    name = fw::ReplaceAll(name, QStringLiteral(".exe"), QString());
    name = fw::ReplaceAll(name, QStringLiteral(".debug"), QString());
    if (fw::TextEquals(fw::Left(name, 5), QStringLiteral("Debug")))
        name = fw::Mid(name, 6);
    return name;
}

} // namespace

QString AppName()
{
    static const QString name = computeAppName();
    return name;
}

FolderItem AppDataFolder()
{
    const QString path = WorkingFolder::SharedPath();
    if (!QFileInfo(path).isDir())
        QDir().mkpath(path);
    return FolderItem(path);
}

FolderItem ImagesFolder()
{
    FolderItem folder = AppDataFolder().Child(QStringLiteral("Images"));
    if (!folder.Exists() && !folder.CreateFolder())
        throw IOException(
            QStringLiteral("PreferencesModule.ImagesFolder - the folder \"%1\" could not be created.").arg(folder.NativePath()),
            folder.LastErrorCode());
    return folder;
}

QVariant GetPref(const QString& name)
{
    std::lock_guard g(gPrefsMutex);
    if (!gPrefs)
        return {};
    const auto it = gPrefs->constFind(name.toCaseFolded());
    if (it == gPrefs->constEnd())
        return {};
    const Pref& pref = it.value();
    const QString type = pref.Type.toLower();
    if (type == QLatin1String("string") || type == QLatin1String("array"))
        return pref.Value.typeId() == QMetaType::Bool
                   ? QVariant(pref.Value.toBool() ? QStringLiteral("True") : QStringLiteral("False"))
                   : QVariant(pref.Value.toString());
    if (type == QLatin1String("boolean")) {
        if (pref.Value.typeId() == QMetaType::Bool)
            return pref.Value;
        return QVariant(fw::TextEquals(pref.Value.toString(), QStringLiteral("True")));
    }
    if (type == QLatin1String("integer"))
        return QVariant(qint64(pref.Value.toLongLong()));
    return {};
}

void SetPref(const QString& name, const QString& type, const QVariant& value)
{
    std::lock_guard g(gPrefsMutex);
    if (!gPrefs)
        gPrefs.emplace();
    auto it = gPrefs->find(name.toCaseFolded());
    if (it != gPrefs->end()) {
        it->Value = value;
        it->FromFile = false;
    } else {
        gPrefs->insert(name.toCaseFolded(), Pref{name, type, value, false});
    }
}

FolderItem PrefsFile() { return AppDataFolder().Child(AppName() + QStringLiteral(" Preferences.json")); }

void LoadPrefs()
{
    QHash<QString, Pref> table;
    QFile file(PrefsFile().NativePath());
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            DebugLog::write(QStringLiteral("PreferencesModule: the preferences file could not be read."));
        } else {
            const QJsonDocument json = QJsonDocument::fromJson(file.readAll());
            if (!json.isArray() && !json.isObject())
                DebugLog::write(QStringLiteral("PreferencesModule: the preferences file is not JSON; no preferences read."));
            for (const QJsonValue& element : json.array()) {
                const QJsonObject o = element.toObject();
                const QJsonValue data = o.value(QStringLiteral("data"));
                QString text;
                if (data.isBool())
                    text = data.toBool() ? QStringLiteral("True") : QStringLiteral("False");
                else if (data.isDouble())
                    text = QString::number(data.toDouble(), 'g', 17);
                else
                    text = data.toString();
                const QString name = o.value(QStringLiteral("name")).toString();
                if (!name.isEmpty())
                    table.insert(name.toCaseFolded(), Pref{name, o.value(QStringLiteral("type")).toString(), text, true});
            }
        }
    }
    std::lock_guard g(gPrefsMutex);
    gPrefs = std::move(table);
}

bool PrefsLoaded()
{
    std::lock_guard g(gPrefsMutex);
    return gPrefs.has_value();
}

void SavePrefs()
{
    std::optional<Pref> password;
    QJsonArray entries;
    {
        std::lock_guard g(gPrefsMutex);
        if (!gPrefs)
            gPrefs.emplace();
        for (const Pref& pref : *gPrefs) {
            if (fw::TextEquals(pref.Name, kServerPassword)) {
                password = pref;
                continue;
            }
            QJsonValue data;
            switch (pref.Value.typeId()) {
            case QMetaType::Bool: data = pref.Value.toBool(); break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong: data = pref.Value.toLongLong(); break;
            default: data = pref.Value.toString(); break;
            }
            entries.append(QJsonObject{
                {QStringLiteral("name"), pref.Name}, {QStringLiteral("type"), pref.Type}, {QStringLiteral("data"), data}});
        }
    }
    if (password) {
        const auto decoded
            = QByteArray::fromBase64Encoding(password->Value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        const bool stored = decoded
                            && CredentialStore::instance().Write(ServerPasswordKey(), QString::fromUtf8(*decoded))
                                   == CredentialStore::Result::Ok;
        if (!stored && password->FromFile)
            entries.append(QJsonObject{{QStringLiteral("name"), password->Name},
                                       {QStringLiteral("type"), password->Type},
                                       {QStringLiteral("data"), password->Value.toString()}});
    }
    const QByteArray text = entries.isEmpty() ? QByteArray("{}") : QJsonDocument(entries).toJson(QJsonDocument::Indented);
    const FolderItem target = PrefsFile();
    QSaveFile file(target.NativePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw IOException(QStringLiteral("PreferencesModule.SavePrefs - the file \"%1\" could not be written: %2")
                              .arg(target.NativePath(), file.errorString()));
}

QString ServerPasswordKey() { return QStringLiteral("ReportDesigner/ServerPassword"); }

QString ServerPassword()
{
    QString password;
    if (CredentialStore::instance().Read(ServerPasswordKey(), password) == CredentialStore::Result::Ok && !password.isEmpty())
        return password;
    const QByteArray old = GetPref(kServerPassword).toString().toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(old, QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? QString::fromUtf8(*decoded) : QString();
}

} // namespace PreferencesModule
