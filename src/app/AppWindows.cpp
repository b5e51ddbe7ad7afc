#include "app/AppWindows.h"

#include "common/modAppGlobals.h"

#include <QHash>

namespace AppWindows {

namespace {

QHash<QString, Factory>& table()
{
    static QHash<QString, Factory> entries;
    return entries;
}

} // namespace

QString NotAvailableLogLine(const QString& windowClass)
{
    return QStringLiteral("App: ") + windowClass + QStringLiteral(" is not available yet");
}

void SetFactory(const QString& windowClass, Factory factory)
{
    if (factory)
        table().insert(windowClass, std::move(factory));
    else
        table().remove(windowClass);
}

QVariant Open(const QString& windowClass, const QVariantList& args)
{
    const auto it = table().constFind(windowClass);
    if (it == table().constEnd()) {
        modAppGlobals::WriteDebugLog(NotAvailableLogLine(windowClass), true);
        return {};
    }
    const Factory factory = it.value();
    return factory(args);
}

void ResetAll() { table().clear(); }

} // namespace AppWindows
