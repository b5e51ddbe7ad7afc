#include "platform/runtime/DebugLog.h"
#include "platform/desktop/MemoryCredentialStore.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/runtime/OrvException.h"
#include "support/FileSizeLimit.h"
#include "reports/kit/PreferencesModule.h"

#include "ReportKitFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

class PreferencesStoreTest : public ReportKitFolders {
protected:
    void SetUp() override
    {
        ReportKitFolders::SetUp();
        PreferencesModule::LoadPrefs();
    }
    QByteArray fileText() const
    {
        QFile file(PreferencesModule::PrefsFile().NativePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeFile(const QByteArray& text) const
    {
        QFile file(PreferencesModule::PrefsFile().NativePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // The element of `name` in the file, or an empty object.
    QJsonObject element(const QString& name) const
    {
        for (const QJsonValue& v : QJsonDocument::fromJson(fileText()).array())
            if (v.toObject().value("name").toString() == name)
                return v.toObject();
        return {};
    }

    MemoryCredentialStore credentials;
    ScopedCredentialStore scopedCredentials{credentials};
    ScriptedPrompts prompts;
    ScopedPrompts scopedPrompts{prompts};
};

} // namespace

TEST_F(PreferencesStoreTest, TheFileKeepsEachEntrysTypeAndValueAcrossARun)
{
    EXPECT_TRUE(PreferencesModule::PrefsFile().NativePath().endsWith(PreferencesModule::AppName() + " Preferences.json"));
    PreferencesModule::SetPref("EMailSecureConnection", "boolean", true);
    PreferencesModule::SetPref("ConnectionType", "Integer", 4);
    PreferencesModule::SetPref("ServerPort", "String", "587");
    PreferencesModule::SetPref("ConnectionFavorites", "Array", "a||b||");
    PreferencesModule::SetPref("Flag", "String", "x");
    PreferencesModule::SetPref("Flag", "Boolean", true); // keeps its type "String"
    PreferencesModule::SetPref("Odd", "Colour", "red");
    PreferencesModule::SavePrefs();

    EXPECT_EQ(element("EMailSecureConnection").value("data"), QJsonValue(true));
    EXPECT_EQ(element("ConnectionType").value("data"), QJsonValue(4));
    EXPECT_EQ(element("Flag").value("type").toString(), "String");

    PreferencesModule::LoadPrefs();
    EXPECT_EQ(PreferencesModule::GetPref("EMailSecureConnection"), QVariant(true));
    EXPECT_EQ(PreferencesModule::GetPref("ConnectionType"), QVariant(qint64(4)));
    EXPECT_EQ(PreferencesModule::GetPref("ServerPort"), QVariant("587"));
    EXPECT_EQ(PreferencesModule::GetPref("ConnectionFavorites"), QVariant("a||b||"));
    EXPECT_EQ(PreferencesModule::GetPref("Flag"), QVariant("True"));
    EXPECT_FALSE(PreferencesModule::GetPref("Odd").isValid());
    EXPECT_FALSE(PreferencesModule::GetPref("Missing").isValid());

    // Read and not set again: written back as its text.
    PreferencesModule::SavePrefs();
    EXPECT_EQ(element("EMailSecureConnection").value("data"), QJsonValue("True"));
    EXPECT_EQ(element("Odd").value("type").toString(), "Colour");
}

TEST_F(PreferencesStoreTest, AFullDiskRaisesAndLeavesTheFileAsItWas)
{
    PreferencesModule::SetPref("ServerAddress", "String", "mail.example.org");
    PreferencesModule::SavePrefs();
    const QByteArray old = fileText();
    PreferencesModule::SetPref("ServerAddress", "String", "smtp.example.org");
    {
        FileSizeLimit full(old.size() - 1);
        ASSERT_TRUE(full.Active());
        EXPECT_THROW(PreferencesModule::SavePrefs(), IOException);
    }
    EXPECT_EQ(fileText(), old);
    const QFileInfo file(PreferencesModule::PrefsFile().NativePath());
    EXPECT_EQ(file.dir().entryList(QDir::Files | QDir::Hidden), QStringList{file.fileName()});

    PreferencesModule::SavePrefs();
    EXPECT_EQ(element("ServerAddress").value("data"), QJsonValue("smtp.example.org"));
}

TEST_F(PreferencesStoreTest, AnEmptyTableIsSavedAsAnEmptyObjectAndABrokenFileReadsAsEmpty)
{
    PreferencesModule::SavePrefs();
    EXPECT_EQ(fileText(), "{}");
    PreferencesModule::LoadPrefs();
    EXPECT_TRUE(PreferencesModule::PrefsLoaded());

    writeFile("[{\"name\": \"ServerAddress\", ");
    DebugLog::Capture log;
    PreferencesModule::LoadPrefs();
    EXPECT_FALSE(PreferencesModule::GetPref("ServerAddress").isValid());
    EXPECT_TRUE(log.lines().isEmpty());

    // An element without a name is still an entry, under the empty name.
    writeFile(R"([{"type": "String", "data": "nameless"}])");
    PreferencesModule::LoadPrefs();
    EXPECT_EQ(PreferencesModule::GetPref(""), QVariant("nameless"));
}

TEST_F(PreferencesStoreTest, TheMailPasswordMovesFromTheFileIntoTheCredentialStore)
{
    writeFile(R"([{"name": "ServerPassword", "type": "String", "data": "c2VjcmV0"},
                  {"name": "ServerAddress", "type": "String", "data": "mail.example.org"}])");
    const QByteArray before = fileText();
    PreferencesModule::LoadPrefs();
    EXPECT_EQ(PreferencesModule::ServerPassword(), "secret"); // the old Base64 form still reads
    // Loading only reads: the move waits for the next save.
    EXPECT_EQ(fileText(), before);
    EXPECT_TRUE(credentials.value(PreferencesModule::ServerPasswordKey()).isEmpty());

    PreferencesModule::SavePrefs();
    EXPECT_FALSE(fileText().contains("ServerPassword"));
    EXPECT_FALSE(fileText().contains("c2VjcmV0"));
    EXPECT_EQ(credentials.value(PreferencesModule::ServerPasswordKey()), "secret");
    PreferencesModule::LoadPrefs();
    EXPECT_EQ(PreferencesModule::ServerPassword(), "secret");
    EXPECT_EQ(PreferencesModule::GetPref("ServerAddress"), QVariant("mail.example.org"));
}

TEST_F(PreferencesStoreTest, WithoutACredentialStoreTheOldPasswordStaysAsItWasAndANewOneIsNotWritten)
{
    credentials.setAvailable(false);
    writeFile(R"([{"name": "ServerPassword", "type": "String", "data": "c2VjcmV0"}])");
    PreferencesModule::LoadPrefs();
    PreferencesModule::SavePrefs();
    EXPECT_EQ(element("ServerPassword").value("data").toString(), "c2VjcmV0");

    PreferencesModule::SetPref("ServerPassword", "String", QString::fromLatin1(QByteArray("typed").toBase64()));
    PreferencesModule::SavePrefs();
    EXPECT_FALSE(fileText().contains("ServerPassword"));
}

TEST_F(PreferencesStoreTest, WithoutTheUserDataFolderASaveOrLoadSaysSoAndWritesNothing)
{
    PreferencesModule::SetPref("ServerAddress", "String", "mail.example.org");
    PreferencesModule::SetPref("ServerPassword", "String", QString::fromLatin1(QByteArray("secret").toBase64()));
    // A file stands where the folder would be made.
    QFile blocking(mHome.path() + "/file");
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (mHome.path() + "/file/data").toUtf8());
    const QString systemError = "System Error\n\nApplicationData directory is missing.";
    EXPECT_FALSE(PreferencesModule::PrefsFile().IsValid());
    EXPECT_NO_THROW(PreferencesModule::SavePrefs());
    EXPECT_EQ(prompts.messages(), (QStringList{systemError, systemError}));
    EXPECT_EQ(QFileInfo(mHome.path() + "/file").size(), 0);
    EXPECT_TRUE(credentials.value(PreferencesModule::ServerPasswordKey()).isEmpty());

    prompts.clear();
    PreferencesModule::LoadPrefs();
    EXPECT_EQ(prompts.messages(), QStringList{systemError});
    EXPECT_TRUE(PreferencesModule::PrefsLoaded());
    EXPECT_FALSE(PreferencesModule::GetPref("ServerAddress").isValid());
    qputenv("XDG_DATA_HOME", data);
}
