#include "common/progress/IImportLogSource.h"

#include <mutex>

namespace {

std::mutex& registryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IImportLogSource>& registered()
{
    static std::shared_ptr<IImportLogSource> source; // guarded by registryMutex()
    return source;
}

} // namespace

std::shared_ptr<IImportLogSource> IImportLogSource::Current()
{
    std::lock_guard lock(registryMutex());
    return registered();
}

void IImportLogSource::SetCurrent(std::shared_ptr<IImportLogSource> source)
{
    std::shared_ptr<IImportLogSource> previous;
    {
        std::lock_guard lock(registryMutex());
        previous = std::exchange(registered(), std::move(source));
    }
    // The old source may go here; never under the lock.
}
