#include "records/activerecord/KE_TableName.h"

#include <QHash>
#include <memory>
#include <mutex>

const QString& KE_TableName::none()
{
    static const QString empty;
    return empty;
}

const QString* KE_TableName::intern(const QString& name)
{
    if (name.isEmpty())
        return &none();
    // Most records of a run name the table the previous one named.
    thread_local const QString* last = nullptr;
    if (last && *last == name)
        return last;
    static std::mutex mutex;
    // The names stay for the life of the program, so the references never dangle.
    static QHash<QString, const QString*>* names = new QHash<QString, const QString*>();
    std::lock_guard g(mutex);
    const QString*& held = (*names)[name];
    if (!held)
        held = new QString(name);
    last = held;
    return held;
}
