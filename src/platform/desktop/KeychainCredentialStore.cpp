/*
 * Turns QtKeychain's asynchronous jobs into blocking calls. Read and Write each build a job on the
 * stack, run it to its end in a nested event loop and map its error to a store result. Other
 * events of the thread are still delivered during that wait.
 */
#include "platform/desktop/KeychainCredentialStore.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

// A keyring that never answers (a hung D-Bus service) must not hang the caller.
constexpr int kJobTimeoutMs = 10000;

bool runJob(QKeychain::Job& job)
{
    // The job is a local of the caller, which reads its error and text after it finishes, so it
    // must not delete itself.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kJobTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    // If the job finished during start(), its quit came before the loop ran, and exec() would then
    // wait for the timer.
    if (!finished)
        loop.exec();
    return finished;
}

CredentialStore::Result resultOf(const QKeychain::Job& job)
{
    switch (job.error()) {
    case QKeychain::NoError: return CredentialStore::Result::Ok;
    case QKeychain::EntryNotFound: return CredentialStore::Result::NotFound;
    default: return CredentialStore::Result::Unavailable;
    }
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(const QString& service) : mService(service) {}

CredentialStore::Result KeychainCredentialStore::Read(const QString& key, QString& value)
{
    QKeychain::ReadPasswordJob job(mService);
    job.setKey(key);
    if (!runJob(job))
        return Result::Unavailable;
    const Result r = resultOf(job);
    // The caller's value is left untouched on any other result.
    if (r == Result::Ok)
        value = job.textData();
    return r;
}

CredentialStore::Result KeychainCredentialStore::Write(const QString& key, const QString& value)
{
    QKeychain::WritePasswordJob job(mService);
    job.setKey(key);
    job.setTextData(value);
    if (!runJob(job))
        return Result::Unavailable;
    const Result r = resultOf(job);
    return r == Result::NotFound ? Result::Unavailable : r;
}
