#include "platform/files/FolderWatcher.h"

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
        if (mChanged)
            mChanged();
    });
    connect(mWatcher, &QFileSystemWatcher::directoryChanged, this, [this] { mJoin->start(); });
    mWatcher->addPath(folder);
}

FolderWatcher::~FolderWatcher() = default;
