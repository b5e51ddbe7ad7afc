/*
 * Saves scripts into a temporary folder and compares the files byte for byte with what the trigger
 * fields and the text should give. SaveScript writes only for a script that has a file path and
 * was marked by MakeDirty; header lines built from the fields come first, then the text.
 * LoadScript turns such a file back into fields and text. The failure tests check that the old
 * file and the dirty flag both survive and that a prompt tells of the error.
 */
#include "platform/prompts/ScriptedPrompts.h"
#include "scripting/CScript.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ScriptSave : public ::testing::Test {
protected:
    QString path(const char* name = "s.lua") const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    // Takes `prompts` in its constructor, so it must be declared after it: members are built in
    // this order and destroyed in reverse.
    ScopedPrompts scoped{prompts};
};

TEST_F(ScriptSave, WritesTheHeaderOfEachTriggerTypeBeforeTheBody)
{
    struct Case {
        int64_t type;
        int64_t value;
        const char* valueString;
        bool window;
        const char* fileType;
        // A C string ends at its first zero byte, so a row that expects one in the file has to
        // spell it with a placeholder.
        const char* expected;
    };
    // The type decides which field is written. Types 6 and 4 write the value as a macro number, 2
    // writes the character of that code in UTF-8 (97 gives a), 9 writes the string, 1 writes
    // neither, and 0 leaves out the trigger lines altogether.
    const Case cases[] = {
        {6, 12, "", true, "csv",
         "-- TriggerType=MA2_Macro\n-- Macro=12\n-- DisplayOutputWindow=true\n--OutputFileType=csv\nprint(1)\n"},
        {4, -3, "", false, "", "-- TriggerType=EOS_Macro\n-- Macro=-3\nprint(1)\n"},
        {2, 97, "", false, "", "-- TriggerType=Key\n-- TriggerKey=a\nprint(1)\n"},
        {2, 0, "", false, "", "-- TriggerType=Key\n-- TriggerKey=\\0\nprint(1)\n"},
        {2, 0x1F600, "", false, "", "-- TriggerType=Key\n-- TriggerKey=\xF0\x9F\x98\x80\nprint(1)\n"},
        {9, 5, "GoCue", false, "", "-- TriggerType=TouchBar\n-- TriggerButtonName=GoCue\nprint(1)\n"},
        {1, 5, "x", false, "", "-- TriggerType=Menu\nprint(1)\n"},
        {0, 5, "x", false, "xml", "--OutputFileType=xml\nprint(1)\n"},
    };
    for (const Case& c : cases) {
        CScript s;
        s.mNonDB_File = path();
        s.TriggerType = c.type;
        s.TriggerValue = c.value;
        s.TriggerValueString = QString::fromLatin1(c.valueString);
        s.DisplayOutputWindow = c.window;
        s.OutputFileType = QString::fromLatin1(c.fileType);
        s.ScriptText = QStringLiteral("print(1)");
        s.MakeDirty();
        s.SaveScript();
        // "\\0" stands for the character of code 0.
        const QByteArray expected = QByteArray(c.expected).replace("\\0", QByteArray(1, '\0'));
        EXPECT_EQ(TestFiles::Bytes(path()), expected) << c.expected;
        EXPECT_TRUE(s.mNonDB_Dirty) << "a save leaves the script dirty";
        CScript read;
        ASSERT_TRUE(read.LoadScript(path()));
        EXPECT_EQ(read.TriggerType, c.type) << c.expected;
        // Only a key's value is compared after reading. The menu row's 5, for one, is never
        // written, so it could not come back.
        if (c.type == 2) {
            EXPECT_EQ(read.TriggerValue, c.value) << c.expected;
        }
    }
}

TEST_F(ScriptSave, WritesNothingWhenCleanOrWithoutAFile)
{
    TestFiles::Write(path(), "old\r\n");
    CScript clean;
    clean.mNonDB_File = path();
    clean.ScriptText = QStringLiteral("new");
    clean.SaveScript();
    EXPECT_EQ(TestFiles::Bytes(path()), QByteArray("old\r\n"));

    CScript fileless;
    fileless.ScriptText = QStringLiteral("new");
    fileless.MakeDirty();
    fileless.SaveScript();
    EXPECT_TRUE(fileless.mNonDB_Dirty);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(ScriptSave, SavingKeepsTheEmptyLinesThatHeaderLinesLeft)
{
    // Header lines in the middle, CR LF and LF mixed, a BOM, a key behind
    // code, and a comment and a block comment that mention one.
    TestFiles::Write(path(), "\xEF\xBB\xBF-- TriggerType=Key\r\n-- TriggerKey=a\nx = 1 -- Macro=4\r\n"
                             "-- The desk's macro = 5 runs this as well\n--[[ set macro=5\n]]\n"
                             "-- DisplayOutputWindow=true\nprint('\xC3\xA9')\n");
    CScript first;
    ASSERT_TRUE(first.LoadScript(path()));
    first.MakeDirty();
    first.SaveScript();
    // The BOM is gone, CR LF has become LF and the header lines have moved to the top. The macro
    // mentions behind code and inside comments stay in the body and set nothing.
    const QByteArray body
        = "x = 1 -- Macro=4\n-- The desk's macro = 5 runs this as well\n--[[ set macro=5\n]]\n\nprint('\xC3\xA9')\n";
    const QByteArray header = "-- TriggerType=Key\n-- TriggerKey=a\n-- DisplayOutputWindow=true\n";
    // The three header lines leave three empty lines where they stood.
    EXPECT_EQ(TestFiles::Bytes(path()), header + "\n\n" + body);

    // Each further load and save adds one empty line per header line.
    CScript second;
    ASSERT_TRUE(second.LoadScript(path()));
    EXPECT_EQ(second.TriggerType, 2);
    EXPECT_EQ(second.TriggerValue, 'a');
    EXPECT_TRUE(second.DisplayOutputWindow);
    second.MakeDirty();
    // The second load blanks three header lines above the two empty ones already there, which
    // makes five. The gap before print stays at one line, since no header line stands there any
    // more.
    second.SaveScript();
    EXPECT_EQ(TestFiles::Bytes(path()), header + "\n\n\n\n\n" + body);
}

TEST_F(ScriptSave, ALockedFileIsNotReplaced)
{
    TestFiles::Write(path(), "-- TriggerType=Menu\nold()\n");
    CScript s;
    ASSERT_TRUE(s.LoadScript(path()));
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner));
    s.ScriptText = QStringLiteral("new()");
    s.MakeDirty();
    s.SaveScript();
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Save Script File - Overwrite File error :102")});
    EXPECT_EQ(TestFiles::Bytes(path()), QByteArray("-- TriggerType=Menu\nold()\n"));
    EXPECT_TRUE(s.mNonDB_Dirty);
}

TEST_F(ScriptSave, AFailedWriteKeepsTheOldFileAndTheDirtyFlag)
{
    TestFiles::Write(path(), "-- TriggerType=Menu\nold()\n");
    CScript s;
    ASSERT_TRUE(s.LoadScript(path()));
    s.ScriptText = QString(4096, QLatin1Char('x'));
    s.MakeDirty();
    {
        FileSizeLimit limit(1024);
        // The text alone needs 4096 bytes against a limit of 1024, so the write has to fail.
        // Without an active limit the save would succeed and the test would show nothing.
        ASSERT_TRUE(limit.Active());
        s.SaveScript();
    }
    EXPECT_EQ(TestFiles::Bytes(path()), QByteArray("-- TriggerType=Menu\nold()\n"));
    EXPECT_TRUE(s.mNonDB_Dirty);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith(QStringLiteral("Exception occured during save.\n")));
    // The folder holds the old script alone, so the failed save left no partial file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("s.lua")});
}

} // namespace
