// The details of a report, the report's text and the report file.

#include "BugReporterTestFixture.h"

#include "platform/text/FwText.h"

#include <QDateTime>
#include <QFile>
#include <ostream>

namespace {

// Checks how byte counts are shown, which rows make up a report's details, how the whole report
// reads and how it is saved. The window tests build a BugReporter on the fixture's fixed figures;
// detailsOf has it compose its details again and cuts them into lines, so rows can be checked by
// position. Tests change the fixture's facts, figures or prompts and then ask the same window
// again, so the change has to come before the call that reads it. A new row in the details shifts
// the indexes used here.
struct MemoryCase {
    double bytes;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MemoryCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.bytes; }

class FormatMemoryCases : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(FormatMemoryCases, ShowsBytesKilobytesOrMegabytes)
{
    EXPECT_EQ(BugReporter::FormatMemory(GetParam().bytes), GetParam().expected);
}

// The unit changes at 1500 of the smaller one: 1499 stays in bytes, while 1500 / 1024 = 1.46 shows
// as 1 KB. The next limit is 1500 * 1024 = 1536000. One byte below it is 1499.999 KB, which rounds
// to 1500 KB; at the limit the figure is 1.46 MB, shown as 1 MB. There is no larger unit, so 16 GB
// is 16384 MB, and a negative count stays in bytes.
INSTANTIATE_TEST_SUITE_P(Limits, FormatMemoryCases,
                         ::testing::Values(MemoryCase{0, "0 Bytes"}, MemoryCase{1499, "1499 Bytes"}, MemoryCase{1500, "1 KB"},
                                           MemoryCase{1535999, "1500 KB"}, MemoryCase{1536000, "1 MB"},
                                           MemoryCase{-5, "-5 Bytes"}, MemoryCase{16.0 * 1024 * 1024 * 1024, "16384 MB"}));

class BugReporterDetails : public BugReporterTest {
protected:
    // A null error stands for a report without an exception, which leaves the exception rows out.
    // As the text ends with a line end, the split gives one empty entry after the last row.
    QStringList detailsOf(BugReporter& w, const EventGuard::UnhandledError* error = nullptr)
    {
        w.SetDetails(error);
        return w.iDetails.split(fw::EndOfLine());
    }
};

TEST_F(BugReporterDetails, DatesAndTheApplicationRows)
{
    BugReporter w;
    EXPECT_EQ(w.DateString(QDateTime()), "n/a");
    EXPECT_EQ(w.DateString(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), "2024-03-05 14:07:09");

    const QStringList lines = detailsOf(w);
    // The reason is the first line and a blank line follows. ReasonText is unset here, so both
    // entries are empty.
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"", ""})) << "an empty reason starts with two line ends";
    EXPECT_TRUE(w.iDetails.startsWith(fw::EndOfLine() + fw::EndOfLine()));
    EXPECT_TRUE(lines[2].startsWith("Current date: 20"));
    // No executable is known: its rows are left out, the version rows stay.
    EXPECT_EQ(lines.mid(4, 5), (QStringList{"Version: 1.4.0.522", "Long Version: " + facts->longVersion, "Short Version: v1.4",
                                            "Package Info: ", ""}));
    // The figures come from the fixture: 5000 bytes / 1024 = 4.88 rounds to 5 KB, and the object
    // count is the number of names in liveObjects, here two.
    EXPECT_EQ(lines.mid(9, 9),
              (QStringList{"User name: kim", "Computer name: stage-pc", "OS Name: Debian GNU/Linux 12", "OS Version: Linux 6.1.0",
                           "ProcessorCount: 8", "CommandLine: " + QCoreApplication::arguments().join(' '),
                           "PhysicalRAM: 16384 MB", "Runtime.MemoryUsed: 5 KB", "Runtime.ObjectCount: 2"}));
    EXPECT_TRUE(lines.contains("Memoryload: 45%"));
    EXPECT_TRUE(lines.contains("Working Set Size: 200 MB"));
    // The fixture sets no value for this figure; a zero is a valid reading and gets its row,
    // unlike a failed one, which shows n/a.
    EXPECT_TRUE(lines.contains("Quota Paged Pool Usage: 0 Bytes"));
    EXPECT_EQ(lines.last(), "") << "the text ends with a line end";

    const QString exe = dir.filePath("orvane");
    QFile file(exe);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("12345");
    file.close();
    // The fixture's application callback returns facts at the time of the call, so this edit
    // reaches the window that is already built.
    facts->executablePath = exe;
    const QStringList withExecutable = detailsOf(w);
    EXPECT_EQ(withExecutable[4], "Executable Name: orvane");
    EXPECT_EQ(withExecutable[5], "Executable Path: " + exe);
    EXPECT_EQ(withExecutable[6], "Executable Size: 5");
    EXPECT_TRUE(withExecutable[7].startsWith("Executable Modification Date: 20"));
    // The executable's block fills entries 4 to 9, its closing blank line included, and so moves
    // the version rows from 4 to 10.
    EXPECT_EQ(withExecutable[9], "");
    EXPECT_EQ(withExecutable[10], "Version: 1.4.0.522");

    // With no application known, its version rows go as well, and the user name moves up from
    // entry 9 to entry 4.
    facts.reset();
    const QStringList withoutApplication = detailsOf(w);
    EXPECT_EQ(withoutApplication[4], "User name: kim");
}

TEST_F(BugReporterDetails, HeavyMemoryUseIsNotedAboveOneGigabyte)
{
    BugReporter w;
    const QString warning = QStringLiteral("This may be a crash due to heavy memory usage!");
    // This is exactly 1024 * 1024 * 1024. The comparison is strict, so the note appears only with
    // one byte more.
    system.workingSet = 1073741824;
    EXPECT_FALSE(detailsOf(w).contains(warning));
    system.workingSet = 1073741825;
    const QStringList lines = detailsOf(w);
    const qsizetype at = lines.indexOf(warning);
    ASSERT_GT(at, 0);
    EXPECT_TRUE(lines[at - 1].isEmpty());
    EXPECT_TRUE(lines[at - 2].startsWith("Peak Pagefile Usage: "));
    // The note closes the details when there is no exception, custom data or backtrace; the one
    // entry left is the empty one after the final line end.
    EXPECT_EQ(lines.mid(at + 1), QStringList{""});
}

TEST_F(BugReporterDetails, AnExceptionAddsItsRowsAndTheLogGetsRowsUpToTheCustomData)
{
    BugReporter w;
    w.ReasonText = QStringLiteral("NilObjectException");
    w.BackTraceLines = {QStringLiteral("frame one"), QStringLiteral("frame two")};
    // Custom data belongs to the class and not to the window, so it would carry over into later
    // tests if the fixture's TearDown did not clear it.
    BugReporter::SetCustomData(QStringLiteral("rig: 120 fixtures\nconsole: Vx76"));
    const EventGuard::UnhandledError error = errorOf(NilObjectException(QStringLiteral("boom")));
    // The capture has to start before detailsOf, because SetDetails writes the log entries while
    // it composes the rows.
    DebugLog::Capture log;
    const QStringList lines = detailsOf(w, &error);

    const qsizetype type = lines.indexOf("Exception Type: NilObjectException");
    ASSERT_GT(type, 0);
    EXPECT_EQ(lines.mid(type + 1, 4), (QStringList{"Message: boom", "Error Number: 0", "", "Exception Stack:"}));
    const qsizetype custom = lines.indexOf("rig: 120 fixtures");
    ASSERT_GT(custom, type + 5) << "the stack has frames";
    EXPECT_EQ(lines[custom - 1], "");
    // The order is fixed: custom data, a blank line, then the system backtrace as the last block.
    EXPECT_EQ(lines.mid(custom, 7),
              (QStringList{"rig: 120 fixtures", "console: Vx76", "", "System Backtrace:", "frame one", "frame two", ""}));
    // Rows 1 to 53 are logged one entry each, the custom data as one; the
    // system backtrace is not.
    QStringList logged = lines.mid(0, custom + 3);
    // The split cut the custom data into two rows, at custom and custom + 1. They are joined again
    // to match the single log entry; this has to come before removeAt, which drops the second row.
    logged.replace(custom, logged[custom] + "\n" + logged[custom + 1]);
    logged.removeAt(custom + 1);
    EXPECT_EQ(log.lines(), logged);
}

TEST_F(BugReporterDetails, AFigureThatCannotBeReadShowsNotAvailable)
{
    // Two getters throw, each a different exception type; the others still return the values held
    // by FixedSystemInfo.
    struct Failing : FixedSystemInfo {
        QString UserName() const override { throw IOException(QStringLiteral("no password database")); }
        int64_t PageFaultCount() const override { throw RuntimeException(); }
    } failing;
    failing.computerName = QStringLiteral("stage-pc");
    // Must be in place before the window is built, since the constructor already fills the name
    // and computer fields. It is declared after the object it refers to, so it goes first at the
    // end of the test.
    ScopedSystemInfo scoped(failing);
    BugReporter w;
    // The same failed reading leaves the input field empty, while the details row says n/a.
    EXPECT_EQ(w.iName()->text(), "");
    EXPECT_EQ(w.iComputer()->text(), "stage-pc");
    const QStringList lines = detailsOf(w);
    EXPECT_TRUE(lines.contains("User name: n/a"));
    EXPECT_TRUE(lines.contains("Computer name: stage-pc"));
    EXPECT_TRUE(lines.contains("Page Fault Count: n/a"));
    // This row follows the failed page fault count, so one bad figure does not cut off the rest.
    EXPECT_TRUE(lines.contains("Peak Pagefile Usage: 0 Bytes"));
}

TEST_F(BugReporterDetails, ExceptionNames)
{
    EXPECT_EQ(BugReporter::GetExceptionName(errorOf(OutOfBoundsException())), "OutOfBoundsException");
    EXPECT_EQ(BugReporter::GetExceptionName(errorOf(RuntimeException())), "RuntimeException");
    EXPECT_EQ(BugReporter::GetExceptionName(errorOf(std::runtime_error("x"))), "std::runtime_error");
    EXPECT_EQ(BugReporter::GetExceptionName(errorOf(42)), "") << "a type that is not found has no name";
    EXPECT_EQ(BugReporter::GetObjectClassName(typeid(BugReporter)), "BugReporter");
}

// ---- report text ----

TEST_F(BugReporterDetails, TheReportOfAFilledWindow)
{
    BugReporter w;
    w.SetClassificationBugReport();
    w.Reason()->setText(QStringLiteral("Reason text"));
    w.iName()->setText(QStringLiteral("Kim Lee"));
    w.iCompany()->setText(QStringLiteral("ACME"));
    w.iEmail()->setText(QStringLiteral("kim@acme.example"));
    w.iComputer()->setText(QStringLiteral("stage-pc"));
    w.iProduct()->setText(QStringLiteral("v1.4"));
    // The index refers to the list set up by SetClassificationBugReport, so that call has to come
    // first. Entry 2 is reported as Crash.
    w.iClassification()->setCurrentIndex(2);
    // Mixes the three kinds of line end. Each counts as one break, so the pair after "three" gives
    // no blank line before "four".
    w.iDescription()->setPlainText(QStringLiteral("one\rtwo\nthree\r\nfour"));
    // The final line end is kept as an empty line, so with the separator two blank lines stand
    // before "Comment:". The empty comment below adds only its separator.
    w.iSteps()->setPlainText(QStringLiteral("open a show\n"));
    w.iComment()->setPlainText(QString());
    w.iDetails = QStringLiteral("first\nsecond");
    EXPECT_EQ(w.MakeReport(), (QStringList{"Reason: Reason text",
                                           "Name: Kim Lee",
                                           "Company: ACME",
                                           "Email: kim@acme.example",
                                           "Computer: stage-pc",
                                           "Product: v1.4",
                                           "Classification: Crash",
                                           "",
                                           "Description:",
                                           "one",
                                           "two",
                                           "three",
                                           "four",
                                           "",
                                           "Steps:",
                                           "open a show",
                                           "",
                                           "",
                                           "Comment:",
                                           "",
                                           "Details:",
                                           "first",
                                           "second",
                                           ""}));

    // An untouched window takes the name and computer from the system figures and the product from
    // the long version; no classification is chosen yet.
    BugReporter empty;
    EXPECT_EQ(empty.MakeReport().mid(0, 9),
              (QStringList{"Reason: Reason...", "Name: kim", "Company: ", "Email: ", "Computer: stage-pc",
                           "Product: " + facts->longVersion, "Classification: ", "", "Description:"}));
}

// ---- report file ----

TEST_F(BugReporterDetails, SavingWritesEachLineWithCrLfAndNamesTheSupportAddress)
{
    // Replaces one text and returns nullopt for the others, which then keep their built-in
    // wording. The two % signs show that the address is filled in at both places.
    LocalizedStrings::SetSource([](const QString& name, const QString&) -> std::optional<QString> {
        if (name == QLatin1String("BugReporter.kFileSaved"))
            return QStringLiteral("Saved: mail it to % (or %).");
        return std::nullopt;
    });
    BugReporter w;
    w.iDescription()->setPlainText(QString::fromUtf16(u"Donn\u00e9es"));
    w.show();
    const QString path = dir.filePath("Report.txt");
    // The answer has to be queued before the click, which asks for the file name and saves before
    // it returns.
    prompts.answerFile(path);
    w.SendButton()->click();
    ASSERT_EQ(prompts.savesAsked().size(), 1);
    EXPECT_EQ(prompts.savesAsked().first().suggestedName, "Report.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The last entry of MakeReport is empty, so the join already ends in one line end and the file
    // adds another. The upload sends the join without that extra one.
    EXPECT_EQ(bytes, (w.MakeReport().join("\r\n") + "\r\n").toUtf8());
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n"));
    EXPECT_TRUE(bytes.startsWith("Reason: ")) << "no byte-order mark";
    // The literal is split because a hex escape takes every hex digit that follows: the "e" of
    // "es" would otherwise become part of \xa9.
    EXPECT_TRUE(bytes.contains("Donn\xc3\xa9"
                               "es"));
    EXPECT_EQ(prompts.messages(), QStringList{"Saved: mail it to help@example.invalid (or help@example.invalid)."});
    EXPECT_FALSE(w.isVisible());
}

TEST_F(BugReporterDetails, ACancelledOrFailedSaveLeavesTheWindowOpen)
{
    BugReporter w;
    w.show();
    w.SendButton()->click(); // cancelled
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(prompts.messages().isEmpty());

    // A plain file stands where the path needs a folder, so opening the report file below it fails
    // whatever rights the user has.
    QFile blocker(dir.filePath("not a folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    prompts.answerFile(dir.filePath("not a folder/Report.txt"));
    w.SendButton()->click();
    EXPECT_EQ(prompts.messages(), QStringList{QString::fromUtf16(u"Impossible de cr\u00e9\u00e9 un fichier texte.")});
    EXPECT_TRUE(w.isVisible());

    // An earlier file of the name is replaced whole.
    const QString path = dir.filePath("Report.txt");
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    // Far longer than the report, so writing over the start without truncating would leave a run
    // of x behind.
    earlier.write(QByteArray(100000, 'x'));
    earlier.close();
    prompts.answerFile(path);
    w.SendButton()->click();
    EXPECT_FALSE(w.isVisible());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_FALSE(saved.readAll().contains("xxxxx"));
}

} // namespace
