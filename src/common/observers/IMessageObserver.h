#pragma once

#include <QString>
#include <QVariant>
#include <memory>

// Receives the notifications of the subjects it registered with. Subjects
// hold observers weakly: an observer that is destroyed while still registered
// is skipped and dropped, never called. (The reference expires when this base
// is destroyed, after the subclass's destructor: an observer that could be
// notified from its own destructor removes itself there first.)
class IMessageObserver {
public:
    IMessageObserver() : mLifeToken(std::make_shared<IMessageObserver*>(this)) {}
    // A copy is a different observer with its own registrations.
    IMessageObserver(const IMessageObserver&) : IMessageObserver() {}
    IMessageObserver& operator=(const IMessageObserver&) { return *this; }
    virtual ~IMessageObserver() = default;

    virtual void NotificationReceived(const QString& key, const QVariant& value) = 0;

    // What a subject keeps: expires when this observer is destroyed.
    std::weak_ptr<IMessageObserver*> WeakReference() const { return mLifeToken; }

private:
    std::shared_ptr<IMessageObserver*> mLifeToken;
};
