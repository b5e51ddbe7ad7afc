#include "reports/datasource/winDBConnection.h"

#include "platform/FolderItem.h"
#include "platform/FwText.h"
#include "platform/Prompts.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/strings/mDesignerStrings.h"
#include "reports/kit/template/ReportTemplateJSON.h"

#include <QVariant>

using PAF_DatabaseKit::DBWrapper;

std::shared_ptr<DBWrapper> winDBConnection::Connect(const QString& connectionText)
{
    const QStringList fields = connectionText.split(QLatin1Char(','));
    const QString kind = fields.value(0);
    if (!connectionText.isEmpty() && fw::TextEquals(kind, QStringLiteral("SQLite"))) {
        auto wrapper = std::make_shared<DBWrapper>(QStringLiteral("sqlite"));
        const QString path = QString::fromUtf8(ReportTemplateJSON::DecodeBase64Lines(fields.value(1)));
        wrapper->SQLiteDatabaseFile(FolderItem(path));
        // A missing file is never created: the read-only open fails and the
        // schema read reports it.
        if (!path.isEmpty() && FolderItem(path).Exists())
            wrapper->Connect();
        return wrapper;
    }
    if (!connectionText.isEmpty()) {
        int needed = 0;
        if (fw::TextEquals(kind, QStringLiteral("ODBC")) || fw::TextEquals(kind, QStringLiteral("Informix")))
            needed = 3;
        else if (fw::TextEquals(kind, QStringLiteral("CubeSQL")) || fw::TextEquals(kind, QStringLiteral("PostgreSQL"))
                 || fw::TextEquals(kind, QStringLiteral("MySQL")))
            needed = 5;
        if (fields.size() < needed) {
            Prompts::instance().MsgBox(mDesignerStrings::Connection_string_malformed());
            return nullptr;
        }
    }
    const QVariant answer = ReportKitDialogs::Open(QStringLiteral("winDBConnection"), mParent, {connectionText});
    if (answer.metaType() == QMetaType::fromType<std::shared_ptr<DBWrapper>>())
        return answer.value<std::shared_ptr<DBWrapper>>();
    return nullptr;
}
