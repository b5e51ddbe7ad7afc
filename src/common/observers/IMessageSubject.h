#pragma once

#include <QString>
#include <QVariant>

class IMessageObserver;

// A data object that tells the windows and views observing it that something
// happened, by a text key and a value, without knowing them.
class IMessageSubject {
public:
    virtual ~IMessageSubject() = default;

    virtual void NotifyObservers(const QString& key, const QVariant& value) = 0;
    virtual void RegisterObserver(IMessageObserver* observer) = 0;
    virtual void RemoveObserver(IMessageObserver* observer) = 0;
};
