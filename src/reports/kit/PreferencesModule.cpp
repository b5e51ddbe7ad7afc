#include "reports/kit/PreferencesModule.h"

#include "common/WorkingFolder.h"
#include "platform/FwText.h"
#include "platform/OrvException.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <mutex>
#include <optional>

namespace PreferencesModule {

namespace {

struct Pref {
    QString Name;
    QString Type;
    QVariant Value;
};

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
    if (it != gPrefs->end())
        it->Value = value;
    else
        gPrefs->insert(name.toCaseFolded(), Pref{name, type, value});
}

} // namespace PreferencesModule
