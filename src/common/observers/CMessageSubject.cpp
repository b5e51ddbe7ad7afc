#include "common/observers/CMessageSubject.h"

#include "common/observers/IMessageObserver.h"
#include "platform/runtime/OrvException.h"

namespace {

bool sameObserver(const std::weak_ptr<IMessageObserver*>& a, const std::weak_ptr<IMessageObserver*>& b)
{
    // Compares the control blocks, so an expired entry never matches a new
    // observer that happens to live at the same address.
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

CMessageSubject::CMessageSubject(QString subjectName) : mSubjectName(std::move(subjectName)) {}

void CMessageSubject::rethrowAs(const char* operation) const
{
    const QString where = mSubjectName + QLatin1Char('.') + QLatin1String(operation);
    try {
        throw;
    } catch (OrvException& e) {
        e.setMessage(where);
        throw;
    } catch (...) {
        throw OrvException(where);
    }
}

void CMessageSubject::dropExpired()
{
    mMessageObserverList.removeIf([](const Entry& e) { return e.observer.expired(); });
}

void CMessageSubject::NotifyObservers(const QString& key, const QVariant& value)
{
    try {
        dropExpired();
        // An observer may register or remove observers while it is notified:
        // walk a snapshot, and call only entries that are still listed and alive.
        const QList<Entry> snapshot = mMessageObserverList;
        for (const Entry& entry : snapshot) {
            const bool stillListed = std::any_of(mMessageObserverList.cbegin(), mMessageObserverList.cend(),
                                                 [&](const Entry& e) { return e.serial == entry.serial; });
            if (!stillListed)
                continue;
            const std::shared_ptr<IMessageObserver*> alive = entry.observer.lock();
            if (!alive)
                continue;
            (*alive)->NotificationReceived(key, value);
        }
        dropExpired();
    } catch (...) {
        rethrowAs("NotifyObservers");
    }
}

void CMessageSubject::RegisterObserver(IMessageObserver* observer)
{
    try {
        dropExpired();
        if (observer)
            mMessageObserverList.append({observer->WeakReference(), mNextSerial++});
    } catch (...) {
        rethrowAs("RegisterObserver");
    }
}

void CMessageSubject::RemoveObserver(IMessageObserver* observer)
{
    try {
        dropExpired();
        if (!observer)
            return;
        const std::weak_ptr<IMessageObserver*> ref = observer->WeakReference();
        for (qsizetype i = 0; i < mMessageObserverList.size(); ++i) {
            if (sameObserver(mMessageObserverList[i].observer, ref)) {
                mMessageObserverList.removeAt(i);
                return;
            }
        }
    } catch (...) {
        rethrowAs("RemoveObserver");
    }
}

qsizetype CMessageSubject::ObserverCount() const
{
    return std::count_if(mMessageObserverList.cbegin(), mMessageObserverList.cend(),
                         [](const Entry& e) { return !e.observer.expired(); });
}
