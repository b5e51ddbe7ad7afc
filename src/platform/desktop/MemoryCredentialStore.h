/*
 * Declares a store whose extra methods let a test switch it off and inspect what was written.
 */
#pragma once

#include "platform/desktop/CredentialStore.h"

#include <QHash>
#include <mutex>

// In-memory credential store for tests; can pretend that no keyring exists.
class MemoryCredentialStore : public CredentialStore {
public:
    Result Read(const QString& key, QString& value) override;
    Result Write(const QString& key, const QString& value) override;

    // Values already stored survive being switched off and can be read again afterwards.
    void setAvailable(bool available);
    bool contains(const QString& key) const;
    QString value(const QString& key) const;
    int writeCount() const;

private:
    // Mutable so that the const queries can lock it too.
    mutable std::mutex mMutex;
    QHash<QString, QString> mValues;
    bool mAvailable = true;
    int mWrites = 0;
};
