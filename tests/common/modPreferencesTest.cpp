/*
 * Drives loading and saving of the preferences through a real XML file, and the check that puts
 * the main window back on a screen. The preference values are variables in the modPreferences
 * namespace, shared by all tests, so the fixture resets them and removes the file before and after
 * each one. Most tests write a file, load, and compare the variables, or set variables, save, and
 * read the file with a separate reader. The Telnet password takes its own path through a
 * credential store, which the fixture replaces with one in memory.
 */
#include "common/preferences/modPreferences.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/desktop/MemoryCredentialStore.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cerrno>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace mp = modPreferences;

namespace {

const QString kBrokenMessage
    = QStringLiteral("Exception occured while reading Preferences.\nPreferences may be reset to defaults.");

// names keeps the order of the file and any duplicates, which the hash cannot hold; values has the
// text of each element with its entities decoded.
struct SavedFile {
    QString rootName;
    QStringList names;
    QHash<QString, QString> values;
};

// Reads the file without LoadPreferences, so a mistake shared by saving and loading cannot hide. A
// file that will not open gives an empty result, on which the callers' comparisons fail.
SavedFile readSavedFile()
{
    SavedFile out;
    QFile f(mp::PreferencesFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader r(&f);
    int depth = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++depth;
            if (depth == 1) {
                out.rootName = r.name().toString();
            } else if (depth == 2) {
                const QString name = r.name().toString();
                out.names.append(name);
                out.values.insert(name, r.readElementText());
                // readElementText has already consumed the closing tag, so the loop gets no end
                // event for this element. Without this step the next key would count as depth 3
                // and be skipped.
                --depth;
            }
        } else if (r.isEndElement()) {
            --depth;
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return out;
}

// An ASSERT leaves only the function it stands in, so after a failed open the calling test goes
// on, with the failure recorded. The file is flushed and closed when f goes out of scope, before
// the caller loads it.
void writePrefsFile(const QByteArray& content)
{
    const QString path = mp::PreferencesFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// The children go in as they are, unescaped, which lets a test pass broken XML on purpose.
QByteArray rootWith(const QByteArray& children) { return "<?xml version=\"1.0\"?>\n<root>\n" + children + "\n</root>\n"; }

// Each scoped object is declared after the double it installs, so the double exists first and is
// destroyed last.
class Preferences : public ::testing::Test {
protected:
    void SetUp() override
    {
        mp::ResetToDefaults();
        QFile::remove(mp::PreferencesFilePath());
        // The lambda reads the member when it is called, so a test can assign other screens after
        // SetUp and the next load will see them.
        mp::SetScreenProvider([this] { return screens; });
    }
    void TearDown() override
    {
        // The provider holds this fixture's address and must go before the fixture does.
        mp::SetScreenProvider({});
        QFile::remove(mp::PreferencesFilePath());
        mp::ResetToDefaults();
    }

    QList<QRect> screens{QRect(0, 0, 1920, 1040)};
    MemoryCredentialStore store;
    ScopedCredentialStore scopedStore{store};
    ScriptedPrompts prompts;
    ScopedPrompts scopedPrompts{prompts};
};

TEST_F(Preferences, KeyTableHoldsEveryKeyInFileOrder)
{
    const QStringList names = mp::KeyNames();
    // File order is fixed by position. The user column sets take three keys each, ten sets per
    // window: those of the main window start at index 9, so the tenth starts at 9 + 27 = 36 and
    // ends at 38. The cue list's start at 45 and end at 45 + 29 = 74.
    ASSERT_EQ(names.size(), 126);
    EXPECT_EQ(names.mid(0, 12),
              (QStringList{"pRecentShowFile", "pEULAVersion", "pShowChangedFieldMarkers", "pMainWinTop", "pMainWinLeft",
                           "pMainWinHeight", "pMainWinWidth", "pMainWinColumns", "pMainWinColWidths",
                           "pMainWinColSelectionNameUser1", "pMainWinColSelectionUser1", "pMainWinColWidthsUser1"}));
    EXPECT_EQ(names[36], "pMainWinColSelectionNameUser10");
    EXPECT_EQ(names[38], "pMainWinColWidthsUser10");
    EXPECT_EQ(names[39], "pCueListWinTop");
    EXPECT_EQ(names[45], "pCueListColSelectionNameUser1");
    EXPECT_EQ(names[74], "pCueListColWidthsUser10");
    // The order of width and height differs between windows: width comes first for the cue data
    // window, height first for the main window.
    EXPECT_EQ(names.indexOf("pCueDataWinWidth") + 1, names.indexOf("pCueDataWinHeight"));
    EXPECT_EQ(names.indexOf("pMainWinHeight") + 1, names.indexOf("pMainWinWidth"));
    EXPECT_EQ(names.indexOf("pTelnet_LoginName") + 1, names.indexOf("pTelnet_LoginPassword"));
    EXPECT_EQ(names.last(), "pCameraTriggerScript");
    EXPECT_EQ(QStringList(names).removeDuplicates(), 0);
}

TEST_F(Preferences, FreshSaveWritesEveryKeyInOrderWithItsDefault)
{
    mp::SavePreferences();
    const SavedFile file = readSavedFile();
    EXPECT_EQ(file.rootName, "root");
    // Two keys are missing from a fresh file: the recent show is left out while it is empty, and
    // the password is not written to the file at all.
    QStringList expected = mp::KeyNames();
    expected.removeAll("pRecentShowFile");
    expected.removeAll("pTelnet_LoginPassword");
    EXPECT_EQ(file.names, expected);

    const QList<std::pair<QString, QString>> defaults = {
        {"pEULAVersion", "0"},
        {"pShowChangedFieldMarkers", "True"},
        {"pMainWinTop", "115"},
        {"pMainWinLeft", "20"},
        {"pMainWinHeight", "664"},
        {"pMainWinWidth", "992"},
        {"pMainWinColumns", ""},
        {"pCueListWinHeight", "636"},
        {"pCueListWinWidth", "854"},
        {"pPresetDataWinWidth", "1025"},
        {"pPresetDocWinWidth", "1166"},
        {"pChannelDataWinLeft", "50"},
        {"pFixtureSwapOutspltHorizontal", "425"},
        {"pLoadspltVertical1", "310"},
        {"pPresetDocspltHorizontal2", "816"},
        {"pOSC_UseUDP", "false"},
        {"pOSC_EnableORVOSC", "false"},
        {"pTelnet_ConsolePort", "30000"},
        {"pTelnet_LoginName", "administrator"},
        {"pTelnet_Action_PatchCollision", "false"},
        {"pCameraTriggerScript", ""},
    };
    // The fallback text tells a key that is absent from one that is present but empty, as
    // pMainWinColumns is here.
    for (const auto& [key, text] : defaults)
        EXPECT_EQ(file.values.value(key, "<missing>"), text) << key.toStdString();
}

// savedText is what a load followed by a save makes of fileText, so it shows both how a value is
// understood and the form in which it is written.
struct TextCase {
    const char* key;
    const char* fileText; // nullptr: element without content
    const char* savedText;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.key << "=" << (c.fileText ? c.fileText : "(empty)"); }

class ValueForms : public Preferences, public ::testing::WithParamInterface<TextCase> {};

// Each value read from the file comes back in the key's written form.
TEST_P(ValueForms, ReadThenWritten)
{
    const TextCase& c = GetParam();
    const QByteArray element
        = c.fileText ? QByteArray("<") + c.key + ">" + c.fileText + "</" + c.key + ">" : QByteArray("<") + c.key + "/>";
    writePrefsFile(rootWith(element));
    mp::LoadPreferences();
    EXPECT_TRUE(prompts.messages().isEmpty());
    mp::SavePreferences();
    EXPECT_EQ(readSavedFile().values.value(c.key), c.savedText);
}

// A boolean is true for the word true in any case and false for other text, but an empty element
// keeps the default. Its written form depends on the key: True for one, true for another. Numbers
// take the leading numeric part and drop the fraction towards zero, so 4.7 gives 4 and -3.9 gives
// -3; text without a number gives 0, and 1e30 stops at the largest int64_t. Spaces around column
// names survive, while a login name of spaces alone falls back to its default.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueForms,
    ::testing::Values(TextCase{"pShowChangedFieldMarkers", "True", "True"}, TextCase{"pShowChangedFieldMarkers", "tRUE", "True"},
                      TextCase{"pShowChangedFieldMarkers", "true", "True"},
                      TextCase{"pShowChangedFieldMarkers", "False", "False"}, TextCase{"pShowChangedFieldMarkers", "1", "False"},
                      TextCase{"pShowChangedFieldMarkers", nullptr, "True"}, TextCase{"pOSC_UseUDP", "TRUE", "true"},
                      TextCase{"pOSC_UseUDP", "yes", "false"}, TextCase{"pTelnet_Action_PatchCollision", "true", "true"},
                      TextCase{"pEULAVersion", "4.7", "4"}, TextCase{"pEULAVersion", "-3.9", "-3"},
                      TextCase{"pEULAVersion", "accepted", "0"}, TextCase{"pEULAVersion", "12 and more", "12"},
                      TextCase{"pEULAVersion", "1e30", "9223372036854775807"},
                      TextCase{"pMainWinColumns", "Channel,Position", "Channel,Position"},
                      TextCase{"pMainWinColumns", " a &amp; b ", " a & b "},
                      TextCase{"pTelnet_LoginName", nullptr, "administrator"},
                      TextCase{"pTelnet_LoginName", "   ", "administrator"}));

TEST_F(Preferences, NamesIgnoreCaseLaterDuplicateWinsAndNoiseIsIgnored)
{
    // The root may have any name, and unknown keys, loose text and comments are passed over
    // without a message. The version appears twice in different case, and the later 4 replaces the
    // 2. A value with an element nested inside is read as empty, not as the text that follows the
    // nested element.
    writePrefsFile("<?xml version=\"1.0\"?><settings>stray text<!-- note -->"
                   "<PEULAVERSION>2</PEULAVERSION><pUnknownKey>9</pUnknownKey>"
                   "<pOSC_ConsolePort>8000</pOSC_ConsolePort><peulaversion>4</peulaversion>"
                   "<pMSC_MIDIPortName><inner/>x</pMSC_MIDIPortName></settings>");
    mp::LoadPreferences();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(mp::pEULAVersion, 4);
    EXPECT_EQ(mp::pOSC_ConsolePort, 8000);
    EXPECT_EQ(mp::pMSC_MIDIPortName, QString());
}

TEST_F(Preferences, MissingFileKeepsDefaultsSilently)
{
    DebugLog::Capture log;
    mp::pMainWinHeight = 664;
    mp::LoadPreferences();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(mp::pMainWinLeft, 20);
    EXPECT_EQ(mp::pMainWinTop, 115);
    EXPECT_EQ(mp::pMainWinWidth, 992);
    EXPECT_EQ(mp::pMainWinHeight, 664);
    EXPECT_TRUE(mp::pShowChangedFieldMarkers);
    // This is the start of the first line that CheckMainWindowPlacement logs, so its absence shows
    // that no placement check ran without a file.
    EXPECT_FALSE(log.contains("Main Window preference"));
}

TEST_F(Preferences, BrokenFileShowsOneMessageKeepsDefaultsAndIsReplacedAtSave)
{
    DebugLog::Capture log;
    // The last element is never closed, so parsing fails only at the end, after the version has
    // been read. The version must still come out as 0: a failed read applies nothing, not even the
    // values before the break.
    writePrefsFile(rootWith("<pEULAVersion>4</pEULAVersion><pMainWinTop>-40</pMainWinTop><pOSC_ConsolePort>8000"));
    mp::LoadPreferences();
    EXPECT_EQ(prompts.messages(), QStringList{kBrokenMessage});
    EXPECT_EQ(mp::pEULAVersion, 0);
    EXPECT_EQ(mp::pOSC_ConsolePort, 0);
    // The box is the whole report, and a read that failed has no placement to check.
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('|').toStdString();

    mp::SavePreferences();
    EXPECT_EQ(readSavedFile().values.value("pEULAVersion"), "0");
}

TEST_F(Preferences, FileWithoutRootIsAFailedRead)
{
    // A declaration alone is an incomplete document, which counts as broken, whereas a file that
    // does not exist is silent.
    writePrefsFile("<?xml version=\"1.0\"?>\n");
    mp::LoadPreferences();
    EXPECT_EQ(prompts.messages(), QStringList{kBrokenMessage});
}

TEST_F(Preferences, SaveAndLoadGiveBackEveryValue)
{
    mp::pRecentShowFile = QStringLiteral("/shows/Tour 2026.orv");
    mp::pEULAVersion = 4;
    mp::pShowChangedFieldMarkers = false;
    mp::pMainWinLeft = -500;
    mp::pMainWinTop = 60;
    mp::pMainWinColSelectionNameUser7 = QStringLiteral("Focus <A&B>");
    mp::pCueListColWidthsUser10 = QStringLiteral("40,60,80");
    mp::pOSC_UseTCPSLIP = true;
    mp::pOSC_ConsoleType = QStringLiteral("grandMA3");
    mp::pTelnet_LoginName = QString(); // saved empty: reads back as the default
    // The left edge of -500 needs a screen left of screen 0; with the fixture's single screen the
    // load would move the window back and the comparison would fail.
    screens = {QRect(0, 0, 1920, 1040), QRect(-1280, 0, 1280, 984)};
    mp::SavePreferences();

    mp::ResetToDefaults();
    mp::LoadPreferences();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(mp::pRecentShowFile, "/shows/Tour 2026.orv");
    EXPECT_EQ(mp::pEULAVersion, 4);
    EXPECT_FALSE(mp::pShowChangedFieldMarkers);
    EXPECT_EQ(mp::pMainWinLeft, -500);
    EXPECT_EQ(mp::pMainWinTop, 60);
    EXPECT_EQ(mp::pMainWinColSelectionNameUser7, "Focus <A&B>");
    EXPECT_EQ(mp::pCueListColWidthsUser10, "40,60,80");
    EXPECT_TRUE(mp::pOSC_UseTCPSLIP);
    EXPECT_EQ(mp::pOSC_ConsoleType, "grandMA3");
    EXPECT_EQ(mp::pTelnet_LoginName, "administrator");
}

TEST_F(Preferences, ControlCharactersNeverMakeTheFileUnreadable)
{
    // The literal is split because a hex escape takes in every hex digit after it, so \x01B would
    // become one character. XML 1.0 does not allow the character 1, so saving drops it, while the
    // tab is allowed and comes back.
    mp::pMainWinColumns = QStringLiteral("A\x01"
                                         "B\tC");
    mp::SavePreferences();
    mp::ResetToDefaults();
    mp::LoadPreferences();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(mp::pMainWinColumns, "AB\tC");
}

TEST_F(Preferences, RecentShowFile)
{
    mp::SavePreferences();
    EXPECT_FALSE(readSavedFile().names.contains("pRecentShowFile"));

    // A deleted show still loads as the recent file.
    writePrefsFile(rootWith("<pRecentShowFile>/no/such/folder/Old.orv</pRecentShowFile>"));
    mp::LoadPreferences();
    EXPECT_EQ(mp::pRecentShowFile, "/no/such/folder/Old.orv");

    // A relative path is a path like any other: taken as typed, with nothing logged.
    DebugLog::Capture log;
    writePrefsFile(rootWith("<pRecentShowFile>shows/Old.orv</pRecentShowFile><pEULAVersion>4</pEULAVersion>"));
    mp::LoadPreferences();
    EXPECT_EQ(mp::pRecentShowFile, "shows/Old.orv");
    EXPECT_EQ(mp::pEULAVersion, 4);
    EXPECT_FALSE(log.lines().contains("pRecentShowFile generated an exception when creating FolderItem"));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(Preferences, PasswordInTheFileMovesToTheCredentialStore)
{
    writePrefsFile(rootWith("<pTelnet_LoginPassword>s3cret-pw</pTelnet_LoginPassword>"));
    DebugLog::Capture log;
    mp::LoadPreferences();
    EXPECT_EQ(mp::pTelnet_LoginPassword, "s3cret-pw");
    mp::SavePreferences();

    // After one load and one save the password has changed places: the store has it, and the file
    // holds neither the value nor the key's name.
    EXPECT_EQ(store.value("pTelnet_LoginPassword"), "s3cret-pw");
    QFile f(mp::PreferencesFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    EXPECT_FALSE(content.contains("pTelnet_LoginPassword"));
    EXPECT_FALSE(content.contains("s3cret-pw"));
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains("s3cret-pw")) << line.toStdString();
}

TEST_F(Preferences, PasswordComesFromTheStoreWhenTheFileHasNone)
{
    store.Write("pTelnet_LoginPassword", "kept");
    writePrefsFile(rootWith("<pEULAVersion>4</pEULAVersion>"));
    mp::LoadPreferences();
    EXPECT_EQ(mp::pTelnet_LoginPassword, "kept");

    // Unchanged: no needless rewrite. Changed: stored.
    const int writes = store.writeCount();
    mp::SavePreferences();
    EXPECT_EQ(store.writeCount(), writes);
    mp::pTelnet_LoginPassword = "changed";
    mp::SavePreferences();
    EXPECT_EQ(store.value("pTelnet_LoginPassword"), "changed");
}

TEST_F(Preferences, WithoutAStoredPasswordTheDefaultHoldsAndStaysOutOfTheFile)
{
    mp::LoadPreferences();
    EXPECT_EQ(mp::pTelnet_LoginPassword, "pelto");
    mp::SavePreferences();
    QFile f(mp::PreferencesFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("pelto"));
}

TEST_F(Preferences, WithoutAStoreThePasswordStaysInMemoryOnly)
{
    // The store holds a password but refuses access, so the load falls back to the built-in
    // default and logs a single line. Neither that default nor the failure may damage the stored
    // value.
    store.Write("pTelnet_LoginPassword", "locked-away");
    store.setAvailable(false);
    DebugLog::Capture log;
    mp::LoadPreferences();
    EXPECT_EQ(mp::pTelnet_LoginPassword, "pelto");
    EXPECT_EQ(log.lines().filter("credential store").size(), 1);

    // A password that could not be read is not overwritten later.
    store.setAvailable(true);
    mp::SavePreferences();
    EXPECT_EQ(store.value("pTelnet_LoginPassword"), "locked-away");

    // A new password with no store to put it in does not make the save fail. It lasts for the
    // session, and neither the file nor the log may show it.
    store.setAvailable(false);
    mp::pTelnet_LoginPassword = "typed-this-session";
    mp::SavePreferences();
    EXPECT_EQ(mp::pTelnet_LoginPassword, "typed-this-session");
    QFile f(mp::PreferencesFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("typed-this-session"));
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains("typed-this-session") || line.contains("locked-away")) << line.toStdString();
}

// The program's own store, the system keyring, on a machine where its service cannot be
// reached (the session bus address leads nowhere): the password read from the file stays
// in memory for the session, goes into no file, and one log line in each start says so.
TEST_F(Preferences, AnUnreachableSystemKeyringKeepsThePasswordOutOfEveryFile)
{
    QTemporaryDir nowhere;
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // The path lies in a new, empty folder, so nothing can be listening there.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + nowhere.filePath("no-bus").toUtf8());
    // Taking out the fixture's store makes the code fall back to the program's own one. The
    // previous pointer goes back before the checks, because the ASSERT in the loop below can leave
    // the test early.
    CredentialStore* const previous = CredentialStore::setInstance(nullptr);
    writePrefsFile(rootWith("<pTelnet_LoginPassword>s3cret-pw</pTelnet_LoginPassword>"));
    DebugLog::Capture log;
    mp::LoadPreferences();
    mp::SavePreferences();
    EXPECT_EQ(mp::pTelnet_LoginPassword, "s3cret-pw");
    // The next start finds the password neither in the file nor in the keyring.
    mp::ResetToDefaults();
    mp::LoadPreferences();
    CredentialStore::setInstance(previous);
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);

    EXPECT_EQ(mp::pTelnet_LoginPassword, "pelto");
    // One line in each start.
    EXPECT_EQ(log.lines().filter("credential store").size(), 2);
    for (const QString& home : {qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("XDG_DATA_HOME")}) {
        // Hidden files and subfolders are included, so a copy in some other file under the
        // configuration or data folder would be found too.
        QDirIterator files(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile f(files.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_FALSE(f.readAll().contains("s3cret-pw")) << f.fileName().toStdString();
        }
    }
}

// Points XDG_CONFIG_HOME, from which the preferences path is derived, at another folder for one
// scope. The tests declare it after their QTemporaryDir, so the variable is put back before that
// folder is deleted, and TearDown again works on the usual file.
class ConfigHomeOverride {
public:
    explicit ConfigHomeOverride(const QString& path) : mOld(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", path.toUtf8());
    }
    ~ConfigHomeOverride() { qputenv("XDG_CONFIG_HOME", mOld); }

private:
    QByteArray mOld;
};

TEST_F(Preferences, SaveCreatesAMissingFolder)
{
    QTemporaryDir dir;
    ConfigHomeOverride home(dir.filePath("new/config"));
    mp::SavePreferences();
    EXPECT_TRUE(QFile::exists(dir.filePath("new/config/com.kelm.orvane.xml")));
}

TEST_F(Preferences, SaveFailureGoesToTheCallerAndWritesNothing)
{
    QTemporaryDir dir;
    // An ordinary file stands where a folder is needed, so creating the path fails for every user,
    // root included, which a folder without write permission would not ensure. The size check at
    // the end shows that the blocker was not written to either.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ConfigHomeOverride home(dir.filePath("blocker/config"));
    EXPECT_THROW(mp::SavePreferences(), IOException);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("blocker/config/com.kelm.orvane.xml")));
    EXPECT_EQ(QFileInfo(dir.filePath("blocker")).size(), 0);
}

// A disk that fills while the file is written (at its first write, or only at
// the last flush): the save raises with the system's words, the old file keeps
// every byte, nothing is left beside it, and the next start reads it without a
// message. The next save with room stores every value.
TEST_F(Preferences, AFullDiskLeavesTheOldFileAsItWasAndTheNextSaveStoresEverything)
{
    mp::pEULAVersion = 4;
    mp::pRecentShowFile = QStringLiteral("/shows/Gala.orv");
    mp::SavePreferences();
    const QString path = mp::PreferencesFilePath();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray old = f.readAll();
    f.close();
    // The listing includes hidden files, so a temporary file left behind by a failed save would
    // change it.
    const QStringList beside = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden);

    mp::pEULAVersion = 5;
    mp::pRecentShowFile = QStringLiteral("/shows/Tour.orv");
    // Room for 0 bytes stops the first write. The second limit depends on the new file being as
    // long as the old one: 5 replaces 4 and Tour replaces Gala, so old.size() - 1 falls exactly
    // one byte short. New values of another length would make this limit test something else.
    for (const rlim_t room : {rlim_t(0), rlim_t(old.size() - 1)}) {
        {
            // The limit applies for this block only and is gone before the old file is compared.
            // Without the check that it is active, a save that succeeds could be blamed on the
            // wrong cause.
            FileSizeLimit full(room);
            ASSERT_TRUE(full.Active());
            try {
                mp::SavePreferences();
                ADD_FAILURE() << "a save the disk cut short raised nothing";
            } catch (const IOException& e) {
                EXPECT_TRUE(e.message().endsWith(": " + qt_error_string(EFBIG))) << e.message().toStdString();
            }
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old) << room;
        f.close();
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), beside);
    }

    mp::ResetToDefaults();
    mp::LoadPreferences();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(mp::pEULAVersion, 4);
    EXPECT_EQ(mp::pRecentShowFile, "/shows/Gala.orv");

    mp::pEULAVersion = 5;
    mp::pRecentShowFile = QStringLiteral("/shows/Tour.orv");
    mp::SavePreferences();
    mp::ResetToDefaults();
    mp::LoadPreferences();
    EXPECT_EQ(mp::pEULAVersion, 5);
    EXPECT_EQ(mp::pRecentShowFile, "/shows/Tour.orv");
}

// --- main window placement ---

struct PlacementCase {
    // inBounds is the verdict on the window's top left corner; rangeLine is the log line with the
    // limits it was measured against.
    const char* name;
    QList<QRect> screens;
    int64_t left, top;
    bool inBounds;
    const char* rangeLine;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name << " @" << c.left << "," << c.top; }

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, RangeAndVerdict)
{
    const PlacementCase& c = GetParam();
    DebugLog::Capture log;
    // The absurd width and height show that size has no part in the verdict: cases that are in
    // bounds pass with 99999 for both.
    EXPECT_EQ(mp::CheckMainWindowPlacement(c.left, c.top, 99999, 99999, c.screens), c.inBounds);
    const QStringList lines = log.lines();
    // One line for the window, one for each screen, one for the range and one for the verdict.
    // Stopping here keeps the index below valid.
    ASSERT_EQ(lines.size(), c.screens.size() + 3);
    EXPECT_EQ(lines[lines.size() - 2], c.rangeLine);
    EXPECT_EQ(lines.last(),
              c.inBounds ? "Main window preference is in screen bounds" : "Main window preference is out of screen bounds");
}

const QList<QRect> kOne{QRect(0, 0, 1920, 1040)};
const QList<QRect> kTopBar{QRect(0, 40, 1920, 1040)};
// With several screens the expected limits are not the outer edges of the desktop. Here the right
// edges 1920 and 3840 add up to 5760, and the bottoms to 1040 + 1040 = 2080. In kAbove the second
// screen ends at -1080 + 1040 = -40, and the bottom limit stays at 1040.
const QList<QRect> kSideBySide{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1920, 1040)};
const QList<QRect> kLeftOf{QRect(0, 0, 1920, 1040), QRect(-1280, 0, 1280, 984)};
const QList<QRect> kAbove{QRect(0, 0, 1920, 1040), QRect(0, -1080, 1920, 1040)};
const char* kOneRange = "Screen range - maxLeft=0: maxRight=1920: maxTop=0: maxBottom=1040";
const char* kTopBarRange = "Screen range - maxLeft=0: maxRight=1920: maxTop=40: maxBottom=1080";
const char* kSideRange = "Screen range - maxLeft=0: maxRight=5760: maxTop=0: maxBottom=2080";
const char* kLeftRange = "Screen range - maxLeft=-1280: maxRight=1920: maxTop=0: maxBottom=2024";
const char* kAboveRange = "Screen range - maxLeft=0: maxRight=3840: maxTop=-1080: maxBottom=1040";

// The corner has to lie strictly between the limits: on one screen 1 and 1919 are in, 0 and 1920
// are out. A top bar 40 high moves the first accepted top to 41. Without screens all limits are 0,
// so no corner can pass.
INSTANTIATE_TEST_SUITE_P(
    WorkedRanges, Placement,
    ::testing::Values(PlacementCase{"one", kOne, 1, 1, true, kOneRange}, PlacementCase{"one", kOne, 1919, 1039, true, kOneRange},
                      PlacementCase{"one", kOne, 0, 1, false, kOneRange}, PlacementCase{"one", kOne, 1, 0, false, kOneRange},
                      PlacementCase{"one", kOne, 1920, 500, false, kOneRange},
                      PlacementCase{"topbar", kTopBar, 20, 40, false, kTopBarRange},
                      PlacementCase{"topbar", kTopBar, 20, 41, true, kTopBarRange},
                      PlacementCase{"topbar", kTopBar, 20, 1079, true, kTopBarRange},
                      PlacementCase{"side", kSideBySide, 5000, 2079, true, kSideRange},
                      PlacementCase{"side", kSideBySide, 5760, 100, false, kSideRange},
                      PlacementCase{"leftof", kLeftOf, -1279, 2023, true, kLeftRange},
                      PlacementCase{"leftof", kLeftOf, -1280, 100, false, kLeftRange},
                      PlacementCase{"above", kAbove, 3839, -1079, true, kAboveRange},
                      PlacementCase{"above", kAbove, 100, -1080, false, kAboveRange},
                      PlacementCase{"none", {}, 20, 115, false, "Screen range - maxLeft=0: maxRight=0: maxTop=0: maxBottom=0"}));

TEST(PlacementLog, LinesInOrder)
{
    DebugLog::Capture log;
    // The arguments go left, top, width, height, but the first log line lists top, height, left,
    // width.
    mp::CheckMainWindowPlacement(-20, 115, 992, 664, kLeftOf);
    EXPECT_EQ(log.lines(),
              (QStringList{"Main Window preference: Top=115 Height=664 Left=-20 Width=992",
                           "Screen 0: Available Top=0: Available Height=1040: Available Left=0: Available Width=1920",
                           "Screen 1: Available Top=0: Available Height=984: Available Left=-1280: Available Width=1280",
                           "Screen range - maxLeft=-1280: maxRight=1920: maxTop=0: maxBottom=2024",
                           "Main window preference is in screen bounds"}));
}

TEST_F(Preferences, LoadResetsAPlacementOffEveryScreen)
{
    // Only the top is off the screen, 3000 against a limit of 1040, yet all four values are
    // replaced, the acceptable left and size included.
    writePrefsFile(rootWith("<pMainWinTop>3000</pMainWinTop><pMainWinLeft>40</pMainWinLeft>"
                            "<pMainWinHeight>700</pMainWinHeight><pMainWinWidth>900</pMainWinWidth>"));
    DebugLog::Capture log;
    mp::LoadPreferences();
    EXPECT_TRUE(log.lines().contains("Main window location preference reset"));
    EXPECT_EQ(mp::pMainWinLeft, 20);
    EXPECT_EQ(mp::pMainWinTop, 115);
    EXPECT_EQ(mp::pMainWinWidth, 992);
    // This height differs by one from the 664 that a fresh save writes, so the reset values have
    // to be checked on their own.
    EXPECT_EQ(mp::pMainWinHeight, 665);
}

TEST_F(Preferences, LoadKeepsNegativeCornerOnAScreenLeftOfScreenZero)
{
    // The second screen puts the left limit at -1280, so a corner at -500 is in bounds and the
    // placement is kept. The size is kept as read too, even 0 high and 50000 wide.
    screens = kLeftOf;
    writePrefsFile(rootWith("<pMainWinTop>100</pMainWinTop><pMainWinLeft>-500</pMainWinLeft>"
                            "<pMainWinHeight>0</pMainWinHeight><pMainWinWidth>50000</pMainWinWidth>"));
    DebugLog::Capture log;
    mp::LoadPreferences();
    const QStringList lines = log.lines();
    EXPECT_TRUE(lines.contains("pMainWinLeft - reset"));
    EXPECT_TRUE(lines.contains("pMainWinHeight - reset"));
    EXPECT_TRUE(lines.contains("Main window location preference is in bounds"));
    EXPECT_EQ(mp::pMainWinLeft, -500);
    EXPECT_EQ(mp::pMainWinHeight, 0);
    EXPECT_EQ(mp::pMainWinWidth, 50000);
}

} // namespace
