#include "common/WorkingFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

QString WorkingFolder::SharedPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/com.kelm.orvane");
}

WorkingFolder& WorkingFolder::instance()
{
    static WorkingFolder* folder = new WorkingFolder();
    return *folder;
}

void WorkingFolder::ResetForTests()
{
    WorkingFolder& f = instance();
    f.mLock.reset();
    f.mPrivateLock.reset();
    f.mResolved = false;
    f.mOwner = false;
    f.mPath.clear();
}

void WorkingFolder::ensure()
{
    const QString shared = SharedPath();
    if (mResolved && mPath.startsWith(shared))
        return;
    mResolved = true;
    QDir().mkpath(shared);
    mLock = std::make_unique<QLockFile>(shared + QLatin1Char('/') + LockFileName());
    mLock->setStaleLockTime(0); // a lock whose process is gone is stale at once
    mOwner = mLock->tryLock(0);
    if (mOwner) {
        mPath = shared;
    } else {
        mLock.reset();
        mPath = shared + QStringLiteral("/Instance %1").arg(QCoreApplication::applicationPid());
        QDir().mkpath(mPath);
        mPrivateLock = std::make_unique<QLockFile>(mPath + QLatin1Char('/') + LockFileName());
        mPrivateLock->setStaleLockTime(0);
        mPrivateLock->tryLock(0);
    }
    // Only this program reaches its own folder, so no report it still shows
    // can lie there yet.
    QDir(mPath + QLatin1Char('/') + ReportsFolderName()).removeRecursively();
}

void WorkingFolder::Release()
{
    const QString privateFolder = mPrivateLock ? mPath : QString();
    mLock.reset();
    mPrivateLock.reset();
    mResolved = false;
    mOwner = false;
    mPath.clear();
    if (!privateFolder.isEmpty())
        QDir().rmdir(privateFolder); // only when no working copy is left in it
}

QString WorkingFolder::Path()
{
    ensure();
    return mPath;
}

bool WorkingFolder::OwnsSharedFolder()
{
    ensure();
    return mOwner;
}

bool WorkingFolder::IsAbandoned(const QString& instanceFolder)
{
    QLockFile probe(instanceFolder + QLatin1Char('/') + LockFileName());
    probe.setStaleLockTime(0);
    if (!probe.tryLock(0))
        return false;
    probe.unlock();
    return true;
}
