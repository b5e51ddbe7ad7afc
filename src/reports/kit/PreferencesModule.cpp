#include "reports/kit/PreferencesModule.h"

#include "common/WorkingFolder.h"
#include "platform/files/AppResources.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/desktop/CredentialStore.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <mutex>
#include <optional>
#include <utility>

namespace PreferencesModule {

namespace {

struct Pref {
    QString Name;
    QString Type;
    QVariant Value;
    // Read from the file and not set since.
    bool FromFile = false;
    // Read from the credential store and not set since.
    bool FromStore = false;
};

const QString kServerPassword = QStringLiteral("ServerPassword");

std::mutex gPrefsMutex;
// Absent until the store holds a table; keyed by the folded name.
std::optional<QHash<QString, Pref>> gPrefs;

std::mutex gAppNameMutex;
QString gAppName;

// The password as the preferences window hands it over: Base64 of its UTF-8
// text. Line ends are ignored, as the window breaks the text into lines.
std::optional<QString> decodePassword(const QString& base64)
{
    QByteArray bytes = base64.toLatin1();
    bytes.replace('\r', QByteArray()).replace('\n', QByteArray());
    const auto decoded = QByteArray::fromBase64Encoding(bytes, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return QString::fromUtf8(*decoded);
}

QString encodePassword(const QString& clear) { return QString::fromLatin1(clear.toUtf8().toBase64()); }

QJsonValue dataOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return value.toLongLong();
    default: return value.toString();
    }
}

QJsonObject elementOf(const Pref& pref)
{
    return QJsonObject{
        {QStringLiteral("name"), pref.Name}, {QStringLiteral("type"), pref.Type}, {QStringLiteral("data"), dataOf(pref.Value)}};
}

// Replaces the preferences file in one step; raises IOException on failure.
void writePrefsFile(const FolderItem& target, const QJsonArray& entries)
{
    const QByteArray text = entries.isEmpty() ? QByteArray("{}") : QJsonDocument(entries).toJson(QJsonDocument::Indented);
    const WholeFileWriter::Outcome written = WholeFileWriter::Write(target.NativePath(), text);
    if (!written.Ok())
        throw IOException(QStringLiteral("PreferencesModule.SavePrefs - the file \"%1\" could not be written: %2")
                              .arg(target.NativePath(), written.errorText));
}

} // namespace

QString AppNameFromFile(const QString& fileName)
{
    QString name = fw::ReplaceAll(fileName, QStringLiteral(".exe"), QString());
    name = fw::ReplaceAll(name, QStringLiteral(".debug"), QString());
    if (fw::TextEquals(fw::Left(name, 5), QStringLiteral("Debug")))
        name = fw::Mid(name, 6);
    return name;
}

QString AppName()
{
    std::lock_guard g(gAppNameMutex);
    if (gAppName.isEmpty())
        gAppName = AppNameFromFile(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    return gAppName;
}

void SetAppName(const QString& name)
{
    std::lock_guard g(gAppNameMutex);
    gAppName = name;
}

FolderItem AppDataFolder()
{
    const QString path = WorkingFolder::SharedPath();
    if (!QFileInfo(path).isDir())
        QDir().mkpath(path);
    return FolderItem(path);
}

QImage AppIcon()
{
    static const QImage icon = AppResources::Picture(QStringLiteral("picAppIcon64.png"), false);
    return icon;
}

FolderItem ImagesFolder()
{
    FolderItem folder = AppDataFolder().Child(QStringLiteral("Images"));
    // A failed creation is not reported: the folder then simply holds nothing.
    if (!folder.Exists())
        folder.CreateFolder();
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
        it->FromStore = false;
    } else {
        gPrefs->insert(name.toCaseFolded(), Pref{name, type, value, false, false});
    }
}

FolderItem PrefsFile()
{
    // The per-user data folder is made when a new account has none yet, as
    // the platform expects of its users; only one that can be neither found
    // nor made is missing.
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (userData.isEmpty() || !QDir().mkpath(userData)) {
        Prompts::instance().MsgBox(QStringLiteral("System Error") + fw::EndOfLine() + fw::EndOfLine()
                                   + QStringLiteral("ApplicationData directory is missing."));
        return FolderItem();
    }
    return AppDataFolder().Child(AppName() + QStringLiteral(" Preferences.json"));
}

void LoadPrefs()
{
    QHash<QString, Pref> table;
    // Without a preferences file, and with one that cannot be read or parsed,
    // the table is empty.
    QFile file(PrefsFile().NativePath());
    if (file.exists() && file.open(QIODevice::ReadOnly)) {
        const QJsonDocument json = QJsonDocument::fromJson(file.readAll());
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
            table.insert(name.toCaseFolded(), Pref{name, o.value(QStringLiteral("type")).toString(), text, true, false});
        }
    }
    // An older file's password stays in the table as read; the next SavePrefs
    // moves it into the credential store.
    QString stored;
    if (CredentialStore::instance().Read(ServerPasswordKey(), stored) == CredentialStore::Result::Ok && !stored.isEmpty())
        table.insert(kServerPassword.toCaseFolded(),
                     Pref{kServerPassword, QStringLiteral("String"), encodePassword(stored), false, true});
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
    const FolderItem target = PrefsFile();
    if (!target.IsValid())
        return;
    std::optional<Pref> password;
    QJsonArray entries;
    {
        std::lock_guard g(gPrefsMutex);
        if (!gPrefs)
            gPrefs.emplace();
        for (const Pref& pref : std::as_const(*gPrefs)) {
            if (fw::TextEquals(pref.Name, kServerPassword))
                password = pref;
            else
                entries.append(elementOf(pref));
        }
    }
    // The password reaches the credential store before the file is written,
    // and never the file itself.
    if (password) {
        const auto clear = decodePassword(password->Value.toString());
        const bool stored
            = clear && CredentialStore::instance().Write(ServerPasswordKey(), *clear) == CredentialStore::Result::Ok;
        if (!stored) {
            if (password->FromFile) {
                // The old file's entry could not be moved: it stays as it was
                // rather than being lost.
                entries.append(elementOf(*password));
            } else {
                Prompts::instance().MsgBox(QStringLiteral(
                    "The mail server password could not be kept in the system's credential storage. It was not saved."));
            }
        }
    }
    writePrefsFile(target, entries);
}

QString ServerPasswordKey() { return QStringLiteral("ReportDesigner/ServerPassword"); }

QString ServerPassword()
{
    QString password;
    if (CredentialStore::instance().Read(ServerPasswordKey(), password) == CredentialStore::Result::Ok && !password.isEmpty())
        return password;
    // The entry in memory counts only as an older file's or a typed one: the
    // store's own copy from the last load is no second opinion.
    {
        std::lock_guard g(gPrefsMutex);
        if (!gPrefs)
            return {};
        const auto it = gPrefs->constFind(kServerPassword.toCaseFolded());
        if (it == gPrefs->constEnd() || it->FromStore)
            return {};
        return decodePassword(it->Value.toString()).value_or(QString());
    }
}

} // namespace PreferencesModule
