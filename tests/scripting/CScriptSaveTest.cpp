#include "platform/ScriptedPrompts.h"
#include "scripting/CScript.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ScriptSave : public ::testing::Test {
protected:
    QString path(const char* name = "s.lua") const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
    ScriptedPrompts prompts;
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
        const char* expected;
    };
    const Case cases[] = {
        {6, 12, "", true, "csv",
         "-- TriggerType=MA2_Macro\n-- Macro=12\n-- DisplayOutputWindow=true\n--OutputFileType=csv\nprint(1)\n"},
        {4, -3, "", false, "", "-- TriggerType=EOS_Macro\n-- Macro=-3\nprint(1)\n"},
        {2, 97, "", false, "", "-- TriggerType=Key\n-- TriggerKey=a\nprint(1)\n"},
        {2, 0, "", false, "", "-- TriggerType=Key\nprint(1)\n"},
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
        EXPECT_EQ(TestFiles::Bytes(path()), QByteArray(c.expected)) << c.expected;
        EXPECT_FALSE(s.mNonDB_Dirty);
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

TEST_F(ScriptSave, LoadSaveLoadKeepsTheScriptAndTheFileSettles)
{
    // Header lines in the middle, CR LF and LF mixed, a BOM and a comment
    // that only mentions a key.
    TestFiles::Write(path(), "\xEF\xBB\xBF-- TriggerType=Key\r\n-- TriggerKey=a\nx = 1 -- Macro=4\r\n-- set macro=5\n\n"
                             "-- DisplayOutputWindow=true\nprint('\xC3\xA9')\n");
    CScript first;
    ASSERT_TRUE(first.LoadScript(path()));
    first.MakeDirty();
    first.SaveScript();
    const QByteArray saved = TestFiles::Bytes(path());
    EXPECT_EQ(saved, QByteArray("-- TriggerType=Key\n-- TriggerKey=a\n-- DisplayOutputWindow=true\n"
                                "x = 1 -- Macro=4\n-- set macro=5\n\nprint('\xC3\xA9')\n"));

    CScript second;
    ASSERT_TRUE(second.LoadScript(path()));
    EXPECT_EQ(second.TriggerType, first.TriggerType);
    EXPECT_EQ(second.TriggerValue, first.TriggerValue);
    EXPECT_EQ(second.DisplayOutputWindow, first.DisplayOutputWindow);
    second.MakeDirty();
    second.SaveScript();
    EXPECT_EQ(TestFiles::Bytes(path()), saved);
    CScript third;
    ASSERT_TRUE(third.LoadScript(path()));
    EXPECT_EQ(third.ScriptText, second.ScriptText);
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
        ASSERT_TRUE(limit.Active());
        s.SaveScript();
    }
    EXPECT_EQ(TestFiles::Bytes(path()), QByteArray("-- TriggerType=Menu\nold()\n"));
    EXPECT_TRUE(s.mNonDB_Dirty);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith(QStringLiteral("Exception occured during save.\n")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("s.lua")});
}

} // namespace
