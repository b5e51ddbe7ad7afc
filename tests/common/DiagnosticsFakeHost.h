/*
 * Replaces the application behind the diagnostic windows, so that a test can set up a show and
 * then read what the windows asked for. Construction makes it the current host and destruction
 * clears that again, so only one should live at a time. Tests steer it through its public fields
 * and read calls and queue afterwards.
 */
#pragma once

#include "common/webserver/CIPCCommand.h"
#include "common/diagnostics/IDiagnosticsHost.h"
#include "db/DiagnosticsDatabase.h"
#include "db/SQLiteDatabase.h"

#include <QStringList>
#include <memory>
#include <vector>

// The open show as a recording fake: an in-memory show database, every call
// the windows make, and the commands they queue. Registered while it lives.
struct DiagnosticsFakeHost : IDiagnosticsHost {
    DiagnosticsFakeHost()
    {
        // The database gets its tables before the host is registered, so whoever finds the host
        // finds a ready database.
        show->CreateDatabase();
        IDiagnosticsHost::SetCurrent(this);
    }
    ~DiagnosticsFakeHost() override { IDiagnosticsHost::SetCurrent(nullptr); }

    bool HasDocument() const override { return open; }
    void LaunchWebServer() override { calls << QStringLiteral("Launch"); }
    void KillWebServer() override { calls << QStringLiteral("Kill"); }
    void AddIPCCommandToQueue(const std::shared_ptr<CIPCCommand>& command) override { queue.push_back(command); }
    QString CueListRecordXML(const QString& uuid) override
    {
        return QStringLiteral("<CueList>") + uuid + QStringLiteral("</CueList>");
    }
    void CueListUserActionDispatch(const QString& action, const QString& parameter) override
    {
        calls << QStringLiteral("CueList[") + action + QStringLiteral("][") + parameter + QStringLiteral("]");
    }
    void PresetDocumentationUserActionDispatch(const QString& action, const QString& parameter) override
    {
        calls << QStringLiteral("PresetDoc[") + action + QStringLiteral("][") + parameter + QStringLiteral("]");
    }
    std::shared_ptr<IDiagnosticsDatabase> Database(const QString& name) override
    {
        // The request is noted before the name is looked up, so unknown names appear in calls as
        // well. Each hit returns a new wrapper over the same shared database.
        calls << QStringLiteral("Database ") + name;
        if (name == QLatin1String("showDB"))
            return std::make_shared<DiagnosticsDatabase>(show);
        if (name == QLatin1String("mTrackedCueData") && tracked)
            return std::make_shared<DiagnosticsDatabase>(tracked);
        return nullptr;
    }

    // What HasDocument() answers; set it to false to act as if the show were closed.
    bool open = true;
    std::shared_ptr<SQLiteDatabase> show = SQLiteDatabase::create();
    // Null until a test assigns it, and until then Database() answers "mTrackedCueData" with null.
    std::shared_ptr<SQLiteDatabase> tracked;
    QStringList calls;
    std::vector<std::shared_ptr<CIPCCommand>> queue;
};
