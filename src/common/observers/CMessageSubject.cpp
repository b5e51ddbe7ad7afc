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
        // the live list is walked by index, its length read again at each
        // step, so one registered now is reached in this pass; one destroyed
        // meanwhile is skipped.
        for (qsizetype i = 0; i < mMessageObserverList.size(); ++i) {
            const std::shared_ptr<IMessageObserver*> alive = mMessageObserverList.at(i).observer.lock();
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
            mMessageObserverList.append({observer->WeakReference()});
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
