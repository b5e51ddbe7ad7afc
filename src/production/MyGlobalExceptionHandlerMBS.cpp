/*
 * Shows the report before exiting, and returns at once without an application object, since a
 * window needs one.
 */
#include "production/MyGlobalExceptionHandlerMBS.h"

#include "production/BugReporter.h"

#include <QCoreApplication>

void MyGlobalExceptionHandlerMBS::GotException()
{
    if (!QCoreApplication::instance() || BugReporter::IsReporting())
        return;
    BugReporter::ShowExceptionReporter(QStringLiteral("C++ exception"), {});
    BugReporter::Exit(1);
}
