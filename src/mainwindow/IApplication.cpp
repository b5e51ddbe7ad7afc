/*
 * Keeps the pointer to the registered application and the default bodies used without one, which
 * do nothing, give no scripts and take the program folder from Qt.
 */
#include "mainwindow/IApplication.h"

#include <QCoreApplication>

namespace {

// Returns the pointer by reference so that SetCurrent writes the same slot Current reads.
IApplication*& registered()
{
    static IApplication* application = nullptr;
    return application;
}

} // namespace

IApplication& IApplication::Current()
{
    static IApplication fallback;
    IApplication* application = registered();
    return application ? *application : fallback;
}

void IApplication::SetCurrent(IApplication* application) { registered() = application; }

void IApplication::DocumentOpened(windMain&) {}

void IApplication::DocumentClosed(windMain&) {}

QList<std::shared_ptr<CScript>> IApplication::TriggerScripts() const { return {}; }

void IApplication::RunScriptByIndex(int64_t, bool) {}

QString IApplication::ProgramFolder() const { return QCoreApplication::applicationDirPath(); }

void IApplication::RecentShowFileChanged() {}
