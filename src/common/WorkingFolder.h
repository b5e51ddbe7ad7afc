#pragma once

#include <QString>
#include <memory>

class QLockFile;

// The folder where the working copies of open shows live. Only one running
// program owns the folder itself (a lock file inside it); a second instance
// works in a private sub-folder so it can never overwrite, recover or delete
// the first one's working copies.
class WorkingFolder {
public:
    // The per-user folder "com.kelm.orvane" under the data location.
    static QString SharedPath();

    // Takes the lock on first use. Path() is SharedPath() for the owner, else
    // a sub-folder of it for this process.
    static WorkingFolder& instance();
    QString Path();
    bool OwnsSharedFolder();
    // Name of the lock file inside the shared folder (never a working copy).
    static QString LockFileName() { return QStringLiteral(".orvane.lock"); }
    // The folder where report databases live while their reports are shown:
    // "Orvane" in the per-user data location, beside the working folder and
    // never inside it. What a program that ended without releasing them left
    // there is removed when the shared folder is taken while no other instance
    // runs. Empty when the platform gives no data location.
    static QString ReportsPath();

    // Gives the folder up at a clean quit: the lock file goes, and a private
    // folder left empty goes with it. A later Path() takes the lock again.
    void Release();

    // True for a private instance folder whose program is no longer running.
    static bool IsAbandoned(const QString& instanceFolder);

    // Forgets the lock (tests point the data location elsewhere between cases).
    static void ResetForTests();

private:
    WorkingFolder() = default;
    void ensure();

    bool mResolved = false;
    bool mOwner = false;
    QString mPath;
    std::unique_ptr<QLockFile> mLock;
    std::unique_ptr<QLockFile> mPrivateLock;
};
