#include "platform/graphics/AppFonts.h"
#include "platform/files/AppResources.h"
#include "platform/desktop/MemoryCredentialStore.h"
#include "support/FullDisk.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test process gets a QApplication on the offscreen platform and its own
// XDG folders, so no test reads or writes the user's preferences or working
// copies, and the program's fonts, so captions are measured as the user sees them.
// Secrets go to an in-memory store: no test touches the developer's keyring.
// SQLite writes through a layer that can play a disk filling up (FullDisk).
int main(int argc, char** argv)
{
    // Before any connection opens, so that a test can fill the disk under it.
    FullDisk::Install();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir home;
    if (home.isValid()) {
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
        qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toUtf8());
    }

    MemoryCredentialStore credentials;
    ScopedCredentialStore scopedCredentials(credentials);

    QApplication app(argc, argv);
    AppResources::Init();
    AppFonts::Install();
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setOrganizationDomain(QStringLiteral("kelm.com"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
