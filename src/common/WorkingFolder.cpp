#include "common/WorkingFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

QString WorkingFolder::SharedPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/com.kelm.orvane");
}

QString WorkingFolder::ReportsPath()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/Orvane");
}

namespace {

// Whether a program other than this one works in a private folder of the
// shared one.
bool otherInstanceRunning(const QString& shared)
{
    const QStringList folders = QDir(shared).entryList({QStringLiteral("Instance *")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& folder : folders)
        if (!WorkingFolder::IsAbandoned(shared + QLatin1Char('/') + folder))
            return true;
    return false;
}

} // namespace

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
    // Every program keeps its report databases in the one reports folder, so
    // leftovers go only while no other program runs; this one shows no report yet.
    if (mOwner && !otherInstanceRunning(shared)) {
        QDir reports(ReportsPath());
        for (const QString& left :
             reports.entryList({QStringLiteral("ReportDB-*"), QStringLiteral("ReportDB_Designer-*")}, QDir::Files))
            reports.remove(left);
    }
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
