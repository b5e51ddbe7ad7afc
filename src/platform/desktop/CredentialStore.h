#pragma once

#include <QString>

// The platform's protected per-user store of secrets (passwords). Code calls
// CredentialStore::instance(); tests install a MemoryCredentialStore.
class CredentialStore {
public:
    enum class Result {
        Ok,
        NotFound,    // the store works but holds nothing under the key
        Unavailable, // no store on this machine (no keyring service, access refused)
    };

    virtual ~CredentialStore() = default;

    virtual Result Read(const QString& key, QString& value) = 0;
    virtual Result Write(const QString& key, const QString& value) = 0;

    // The service in use: the system keyring unless a test installed another.
    static CredentialStore& instance();
    // Installs a store (not owned); nullptr goes back to the system keyring.
    // Returns the store installed before (nullptr: the system keyring).
    static CredentialStore* setInstance(CredentialStore* store);
};

// Sets a credential store for the lifetime of a scope (tests), then puts back
// the one installed before, so a test process's own store outlives the scope.
class ScopedCredentialStore {
public:
    explicit ScopedCredentialStore(CredentialStore& s) : mPrevious(CredentialStore::setInstance(&s)) {}
    ~ScopedCredentialStore() { CredentialStore::setInstance(mPrevious); }
    ScopedCredentialStore(const ScopedCredentialStore&) = delete;
    ScopedCredentialStore& operator=(const ScopedCredentialStore&) = delete;

private:
    CredentialStore* mPrevious;
};
