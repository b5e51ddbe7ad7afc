#include "db/ShowDBToolsUpgrade.h"

#include "db/ShowDBToolsSchema.h"
#include "platform/FwText.h"
#include "platform/OrvException.h"
#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QHash>

namespace ShowDBTools {

namespace {

QHash<int64_t, UpgradeStep>& steps()
{
    static QHash<int64_t, UpgradeStep> s;
    return s;
}

constexpr int64_t kCurrentShowVersion = 13;

} // namespace

void SetUpgradeStep(int64_t fromVersion, UpgradeStep step)
{
    if (step)
        steps().insert(fromVersion, std::move(step));
    else
        steps().remove(fromVersion);
}

bool UpdateShowDatabaseSchema()
{
    try {
        Prompts::instance().MsgBox(QStringLiteral("Show Document created with an earlier software version.") + fw::EndOfLine()
                                   + QStringLiteral("Document will be updated."));
        bool ok = true;
        int64_t version = GetShowDatabaseVersion();
        while (ok && version < kCurrentShowVersion) {
            const auto step = steps().value(version);
            // A version without a step (below 1 included) cannot be brought up to
            // date; stopping here also keeps the loop from running forever.
            ok = step && step();
            QCoreApplication::processEvents();
            const int64_t next = GetShowDatabaseVersion();
            if (ok && next <= version)
                ok = false;
            version = next;
        }
        Prompts::instance().MsgBox(ok ? QStringLiteral("Show document updated to v1.2")
                                      : QStringLiteral("An error occured while attempting to upgrade the document."));
        return ok;
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("ShowDBTools.UpdateShowDatabaseSchema"));
        throw;
    }
}

} // namespace ShowDBTools
