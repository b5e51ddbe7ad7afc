#pragma once

#include "common/observers/IMessageSubject.h"

#include <QList>
#include <cstdint>
#include <memory>

// The observer list every subject shares (main thread only). Registering
// appends, even an observer that is already listed; removing drops the first
// entry of that same object; notifying calls every live observer, first
// registered first. Observers are held weakly (see IMessageObserver).
// A failure in an operation, an observer's own included, ends it at once and
// reaches the caller with its message replaced by "<subject>.<operation>".
class CMessageSubject : public IMessageSubject {
public:
    // `subjectName`: the class name the error messages carry, "CReferenceImageCache".
    explicit CMessageSubject(QString subjectName);

    void NotifyObservers(const QString& key, const QVariant& value) override;
    void RegisterObserver(IMessageObserver* observer) override;
    void RemoveObserver(IMessageObserver* observer) override;

    // Live entries (duplicates counted).
    qsizetype ObserverCount() const;

private:
    struct Entry {
        std::weak_ptr<IMessageObserver*> observer;
    };

    void dropExpired();
    [[noreturn]] void rethrowAs(const char* operation) const;

    QString mSubjectName;
    QList<Entry> mMessageObserverList;
};
