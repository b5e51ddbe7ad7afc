#include "platform/desktop/CredentialStore.h"
#include "platform/desktop/MemoryCredentialStore.h"

#include <gtest/gtest.h>

namespace {

TEST(CredentialStore, AScopePutsBackTheStoreInstalledBeforeIt)
{
    CredentialStore* const processStore = &CredentialStore::instance();
    MemoryCredentialStore outer;
    MemoryCredentialStore inner;
    {
        ScopedCredentialStore outerScope(outer);
        {
            ScopedCredentialStore innerScope(inner);
            EXPECT_EQ(&CredentialStore::instance(), &inner);
        }
        EXPECT_EQ(&CredentialStore::instance(), &outer);
        ASSERT_EQ(CredentialStore::instance().Write(QStringLiteral("key"), QStringLiteral("secret")),
                  CredentialStore::Result::Ok);
    }
    EXPECT_EQ(&CredentialStore::instance(), processStore);
    EXPECT_TRUE(outer.contains(QStringLiteral("key")));
    EXPECT_FALSE(inner.contains(QStringLiteral("key")));
}

} // namespace
