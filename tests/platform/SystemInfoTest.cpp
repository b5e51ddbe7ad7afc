// The system figures of the bug reporter's details, the crash file and the
// fatal-signal hook's names, and the stack an exception keeps.

#include "platform/runtime/CrashFile.h"
#include "platform/runtime/OrvException.h"
#include "platform/desktop/SystemInfo.h"
#include "platform/runtime/WinExceptionMBS.h"

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// Parsing has to start after the last closing bracket, since the name itself contains some.
TEST(SystemInfoTest, PageFaultsAreCountedFromTheFieldsAfterTheProgramName)
{
    // The name in brackets may hold blanks and brackets of its own.
    const QByteArray stat = "4242 (my (odd) prog) S 1 4242 4242 0 -1 4194560 1500 0 25 0 12 3 0 0 20 0 4 0";
    // The sum of 1500 minor and 25 major faults; the two zeros beside them are the counts for
    // child processes.
    EXPECT_EQ(SystemInfo::PageFaultsFromStat(stat), 1525);
    EXPECT_EQ(SystemInfo::PageFaultsFromStat("garbage"), 0);
    EXPECT_EQ(SystemInfo::PageFaultsFromStat("1 (x) S 1 2"), 0);
    // The arguments are total and available: 450 of 1000 are in use, which gives 45. A total of
    // zero, or more available than there is in total, gives 0 instead of a division by zero or a
    // negative load.
    EXPECT_EQ(SystemInfo::LoadPercent(1000, 550), 45);
    EXPECT_EQ(SystemInfo::LoadPercent(0, 0), 0);
    EXPECT_EQ(SystemInfo::LoadPercent(1000, 2000), 0);
}

TEST(SystemInfoTest, TheSystemsFiguresAreThere)
{
    const SystemInfo& info = SystemInfo::instance();
    EXPECT_FALSE(info.UserName().isEmpty());
    EXPECT_GT(info.ProcessorCount(), 0);
    EXPECT_GT(info.PhysicalRAM(), 0);
    EXPECT_EQ(double(info.TotalPhysicalMemory()), info.PhysicalRAM());
    EXPECT_GT(info.WorkingSetSize(), 0);
    // A peak can never lie below the current value, whatever the process has done so far.
    EXPECT_GE(info.PeakWorkingSetSize(), info.WorkingSetSize());
    EXPECT_GE(info.PeakPagefileUsage(), info.PagefileUsage());
    EXPECT_GT(info.PageFaultCount(), 0);
    EXPECT_GT(info.TotalVirtualMemory(), 0);
    EXPECT_EQ(info.QuotaPagedPoolUsage(), 0);
    EXPECT_GE(info.MemoryLoad(), 0);
    EXPECT_LE(info.MemoryLoad(), 100);

    FixedSystemInfo fake;
    fake.userName = QStringLiteral("kim");
    {
        ScopedSystemInfo scoped(fake);
        EXPECT_EQ(SystemInfo::instance().UserName(), "kim");
    }
    EXPECT_NE(&SystemInfo::instance(), &fake);
}

TEST(WinExceptionMBSTest, TheFirstLineNamesTheSignalAndTheFaultAddress)
{
    char out[64];
    // The flag says whether the address means anything, so a real fault at address 0 is still
    // printed, while SIGABRT gets its name alone. Addresses appear in upper-case hex without a
    // prefix.
    WinExceptionMBS::ExceptionName(SIGSEGV, true, 0, out, sizeof out);
    EXPECT_STREQ(out, "SIGSEGV at 0");
    WinExceptionMBS::ExceptionName(SIGBUS, true, 0x7f3a0010, out, sizeof out);
    EXPECT_STREQ(out, "SIGBUS at 7F3A0010");
    WinExceptionMBS::ExceptionName(SIGABRT, false, 0, out, sizeof out);
    EXPECT_STREQ(out, "SIGABRT");
    // Twelve bytes hold eleven characters and the closing NUL, so the long address is cut after
    // its first digit and the text stays terminated.
    WinExceptionMBS::ExceptionName(SIGFPE, true, 0xFFFFFFFFFFFFFFFFull, out, 12);
    EXPECT_STREQ(out, "SIGFPE at F");
    EXPECT_STREQ(WinExceptionMBS::SignalName(SIGILL), "SIGILL");
    EXPECT_EQ(WinExceptionMBS::SignalName(SIGTERM), nullptr);
}

// CrashFile keeps one open file for the whole process, so these steps depend on their order: Open
// creates an empty file, Write fills it, and a second Open or Discard removes it.
TEST(CrashFileTest, ARecordIsANameAndItsFrames)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("crash-20250101-101010.txt");
    ASSERT_TRUE(CrashFile::Open(path));
    EXPECT_EQ(CrashFile::Path(), path);
    EXPECT_FALSE(CrashFile::Read(path).has_value()) << "an empty file holds no record";
    CrashFile::Write("SIGSEGV at 10");
    const std::optional<CrashFile::Record> record = CrashFile::Read(path);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, "SIGSEGV at 10");
    // Write was given only the name, so the frames are ones it collected itself.
    EXPECT_GE(record->lines.size(), 2);
    EXPECT_EQ(CrashFile::Find(dir.path()), QStringList{path});

    // Opening another closes and removes the first.
    const QString next = dir.filePath("crash-20250101-111111.txt");
    ASSERT_TRUE(CrashFile::Open(next));
    EXPECT_FALSE(QFile::exists(path));
    CrashFile::Discard();
    EXPECT_FALSE(QFile::exists(next));
    EXPECT_TRUE(CrashFile::Path().isEmpty());
    // With no file open, Write has to return quietly.
    CrashFile::Write("nothing is open");
    EXPECT_FALSE(CrashFile::Open(dir.filePath("no folder/crash-1.txt")));
}

// Kept out of line so that it has a stack frame of its own for the exception to record.
[[gnu::noinline]] void raiseNilObject() { throw NilObjectException(QStringLiteral("boom")); }

TEST(OrvExceptionTest, AnExceptionKeepsTheStackWhereItWasMade)
{
    try {
        raiseNilObject();
        FAIL();
    } catch (const OrvException& e) {
        const QStringList stack = e.Stack();
        ASSERT_GE(stack.size(), 3);
        EXPECT_TRUE(stack.join('\n').contains("test_platform")) << stack.join('\n').toStdString();
        // Copies keep it.
        const OrvException copy = e;
        EXPECT_EQ(copy.Stack(), stack);
    }
}

} // namespace
