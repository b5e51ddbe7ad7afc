#include "platform/files/FolderWatcher.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QTimer>

namespace {

// Long enough to join the burst a single copy makes, short enough to feel at once.
constexpr int kJoinMs = 50;

} // namespace

FolderWatcher::FolderWatcher(const QString& folder, Changed changed, QObject* parent)
    : QObject(parent), mFolder(folder), mChanged(std::move(changed)), mWatcher(new QFileSystemWatcher(this)),
      mJoin(new QTimer(this))
{
    mJoin->setSingleShot(true);
    mJoin->setInterval(kJoinMs);
    connect(mJoin, &QTimer::timeout, this, [this] {
        // The platform tells of any change in the folder, subfolders included:
        // only a change of the file names is reported on.
        QStringList names = fileNames();
        if (names == mFileNames)
            return;
        mFileNames = std::move(names);
        if (mChanged)
            mChanged();
    });
    connect(mWatcher, &QFileSystemWatcher::directoryChanged, this, [this] { mJoin->start(); });
    mFileNames = fileNames();
    mWatcher->addPath(folder);
}

QStringList FolderWatcher::fileNames() const
{
    return QDir(mFolder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

FolderWatcher::~FolderWatcher() = default;
