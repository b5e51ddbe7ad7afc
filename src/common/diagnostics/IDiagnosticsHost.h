#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class CIPCCommand;

// A read-only look at one database connection of the open show, for the
// diagnostic windows. It holds the connection, so a connection closed with
// its show answers with the connection's error instead of failing. Only
// statements that read are run. Main thread.
class IDiagnosticsDatabase {
public:
    struct Result {
        // False when the connection reported an error for the statement.
        bool ok = false;
        int64_t errorCode = 0;
        QString errorMessage;
        // Column names; filled once a row was read.
        QStringList columns;
        // Every value as its text; NULL reads as empty.
        std::vector<QStringList> rows;
    };

    virtual ~IDiagnosticsDatabase() = default;
    // Runs a select, values bound to its parameters in order, and reads its rows.
    virtual Result Select(const QString& sql, const QStringList& values = {}) = 0;
    // Runs a select and counts its rows without keeping them; -1 when it fails.
    virtual int64_t CountRows(const QString& sql) = 0;
};

// What the diagnostic windows of the Debug menu need of the open show: its
// web-server link, its cue records' XML, the string commands of two of its
// views and its databases. The application registers one; every call acts
// on the show open at the moment of the call and does nothing (answers
// empty) while none is open. Main thread only.
class IDiagnosticsHost {
public:
    virtual ~IDiagnosticsHost() = default;

    virtual bool HasDocument() const = 0;
    virtual void LaunchWebServer() = 0;
    virtual void KillWebServer() = 0;
    // Appends to the show window's web-server queue; nothing is written to the link.
    virtual void AddIPCCommandToQueue(const std::shared_ptr<CIPCCommand>& command) = 0;
    // The XML text of the CueList row of that UUID, as its cue record writes
    // itself. A failure raises.
    virtual QString CueListRecordXML(const QString& uuid) = 0;
    virtual void CueListUserActionDispatch(const QString& action, const QString& parameter) = 0;
    virtual void PresetDocumentationUserActionDispatch(const QString& action, const QString& parameter) = 0;
    // The show's database of that name ("showDB", "mTrackedCueData"); null
    // for another name, or when the show has no such database.
    virtual std::shared_ptr<IDiagnosticsDatabase> Database(const QString& name) = 0;

    // The registered host; null when none is.
    static IDiagnosticsHost* Current();
    static void SetCurrent(IDiagnosticsHost* host);
};
