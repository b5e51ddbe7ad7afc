/*
 * Keeps the installed store in one atomic pointer; while that is null, callers get the keychain
 * store.
 */
#include "platform/desktop/CredentialStore.h"

#include "platform/desktop/KeychainCredentialStore.h"

#include <atomic>

namespace {
std::atomic<CredentialStore*> gInstalled{nullptr};
}

CredentialStore& CredentialStore::instance()
{
    if (CredentialStore* s = gInstalled.load())
        return *s;
    // Built on the first call that finds nothing installed.
    static KeychainCredentialStore keychain;
    return keychain;
}

CredentialStore* CredentialStore::setInstance(CredentialStore* store) { return gInstalled.exchange(store); }
