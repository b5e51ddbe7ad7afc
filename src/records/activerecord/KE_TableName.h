#pragma once

#include <QString>

// A record's table name, held as a reference to the one copy of that name the
// program keeps: records are held by the hundred thousand, all naming a handful of
// tables. Reads as the name itself.
class KE_TableName {
public:
    KE_TableName() : mName(&none()) {}
    explicit KE_TableName(const QString& name) : mName(intern(name)) {}
    KE_TableName& operator=(const QString& name)
    {
        mName = intern(name);
        return *this;
    }
    operator const QString&() const { return *mName; }
    const QString& name() const { return *mName; }

private:
    static const QString& none();
    static const QString* intern(const QString& name);
    const QString* mName;
};
