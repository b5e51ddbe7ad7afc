#pragma once

#include <QString>
#include <QVariant>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class CScript;

// One request of a script thread to the main thread. The script thread fills
// it and waits; the main thread carries it out, writes CommandResult (or an
// error) and sets CommandProcessed last, with release ordering, so the script
// thread that sees the flag (acquire) also sees the answer.
class CScriptUICommand {
public:
    CScriptUICommand(const QString& commandType, const QString& command, const QString& parameter);

    QString Command;
    QString CommandType;
    QString CommandParameter;
    std::atomic<bool> CommandProcessed{false};
    QVariant CommandResult;
    int64_t TimeStamp = 0;
    int64_t CommandWaitMS = 0;
    QString AEClass;
    QString AEEvent;
    QString AEBundle;
    QString AEAction;
    QVariant CommandObject;
    std::atomic<bool> Processing{false};
    QString CommandParameter2;
    QString CommandParameter3;
    QString CommandParameter4;

    // The script a "RunScript" command started; the script thread ends its
    // wait when that script has finished.
    void SetCommandRunScript(std::shared_ptr<CScript> script);
    std::shared_ptr<CScript> CommandRunScript() const;

    // Completes the command with a result (main thread).
    void Complete(const QVariant& result = QVariant());
    // Completes the command with a Lua error for the script (main thread).
    void Fail(const QString& error);
    QString Error() const;

private:
    mutable std::mutex mMutex;
    std::shared_ptr<CScript> mRunScript;
    QString mError;
};

// The framework's tick count: sixtieths of a second since the program started.
int64_t ScriptTicks();
