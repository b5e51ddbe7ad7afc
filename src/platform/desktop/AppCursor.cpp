#include "platform/desktop/AppCursor.h"

#include <QGuiApplication>

namespace {

bool gOwnsLevel = false;

} // namespace

namespace AppCursor {

void Set(const QCursor& cursor)
{
    if (gOwnsLevel && QGuiApplication::overrideCursor()) {
        QGuiApplication::changeOverrideCursor(cursor);
        return;
    }
    QGuiApplication::setOverrideCursor(cursor);
    gOwnsLevel = true;
}

void SetStandard()
{
    if (!gOwnsLevel)
        return;
    gOwnsLevel = false;
    if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

std::optional<QCursor> Current()
{
    if (!gOwnsLevel || !QGuiApplication::overrideCursor())
        return std::nullopt;
    return *QGuiApplication::overrideCursor();
}

} // namespace AppCursor
