#pragma once

#include "platform/desktop/CredentialStore.h"

// The system keyring through QtKeychain (Secret Service on Linux). Never falls
// back to a clear-text file: without a keyring it answers Unavailable.
class KeychainCredentialStore : public CredentialStore {
public:
    explicit KeychainCredentialStore(const QString& service = QStringLiteral("com.kelm.orvane"));

    Result Read(const QString& key, QString& value) override;
    Result Write(const QString& key, const QString& value) override;

private:
    QString mService;
};
