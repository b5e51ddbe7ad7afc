// The application and system details of a report.

#include "production/BugReporter.h"

#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/runtime/RuntimeInfo.h"
#include "platform/desktop/SystemInfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>

namespace {

// Builds the details text of a report, line by line, and leaves it in iDetails, which MakeReport
// later splits into lines again. SetDetails drives the work: one small lambda logs and collects a
// line, another guards a reading that may throw, and the formatting methods turn bytes, dates and
// exception names into text. The exception part appears only when an error is passed in. iDetails
// is assigned at the very end, so until then it keeps its previous text.
constexpr double kHeavyMemoryUse = 1024.0 * 1024.0 * 1024.0;

// The format "-0": the nearest whole number, a minus sign when negative.
QString wholeNumber(double value)
{
    // Halves round away from zero, so 2.5 gives "3" and -2.5 gives "-3". A value such as -0.4
    // rounds to negative zero, which equals 0 and so prints as "0" without a sign.
    const double rounded = std::round(value);
    return QString::number(rounded == 0 ? 0 : qint64(rounded));
}

// The stack an exception recorded where it was made; none for an exception
// of another kind.
std::optional<QStringList> stackOf(const EventGuard::UnhandledError& error)
{
    // Rethrowing a null exception_ptr is undefined behaviour, so this test has to come first.
    if (!error.exception)
        return std::nullopt;
    // An exception_ptr cannot be inspected directly; rethrowing it lets the catch clauses sort it
    // by type. The optional keeps "no stack available" apart from a recorded stack that is empty.
    try {
        std::rethrow_exception(error.exception);
    } catch (const OrvException& e) {
        return e.Stack();
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace

// Each unit is kept until its figure reaches 1500, not 1024: 1499 gives "1499 Bytes", while 1500
// is 1.46 KB and gives "1 KB". MB is the largest unit, so 8 GiB reads "8192 MB". A negative figure
// stays in bytes.
QString BugReporter::FormatMemory(double bytes)
{
    if (bytes < 1500)
        return wholeNumber(bytes) + QStringLiteral(" Bytes");
    double value = bytes / 1024.0;
    if (value < 1500)
        return wholeNumber(value) + QStringLiteral(" KB");
    value /= 1024.0;
    return wholeNumber(value) + QStringLiteral(" MB");
}

QString BugReporter::DateString(const QDateTime& date) const
{
    // A file system that records no creation time yields an invalid date, which is shown as "n/a".
    if (date.isNull() || !date.isValid())
        return QStringLiteral("n/a");
    return date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Hands the text back so that a caller can log a line and store it in one expression.
QString BugReporter::log(const QString& text) const
{
    DebugLog::write(text);
    return text;
}

QString BugReporter::GetObjectClassName(const std::type_info& type)
{
    int status = 0;
    // With a null buffer the demangler allocates the result with malloc, so it must be copied into
    // the QString before free releases it. On failure the name is null, which free accepts, and
    // the result is an empty string.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString out = status == 0 && name ? QString::fromUtf8(name) : QString();
    std::free(name);
    return out;
}

QString BugReporter::GetExceptionName(const EventGuard::UnhandledError& error)
{
    // The guard's name for a thrown value of no known type.
    if (error.typeName == QLatin1String("Unknown Exception"))
        return QString();
    return error.typeName;
}

void BugReporter::SetDetails(const EventGuard::UnhandledError* error)
{
    QStringList lines;
    // A line is logged before it is stored, so the log already holds the earlier lines if a later
    // step fails.
    auto add = [&](const QString& line) { lines.append(log(line)); };
    // One figure that cannot be read must not cost the whole report.
    auto row = [&](const QString& label, const std::function<QString()>& value) {
        // Only the reading is guarded. The label is added either way, with "n/a" in place of a
        // figure that threw.
        QString text;
        try {
            text = value();
        } catch (...) {
            text = QStringLiteral("n/a");
        }
        add(label + text);
    };
    auto count = [](int64_t n) { return QString::number(n); };
    const SystemInfo& system = SystemInfo::instance();
    const RuntimeInfo& runtime = RuntimeInfo::instance();

    add(ReasonText);
    add(QString());
    row(QStringLiteral("Current date: "), [&] { return DateString(QDateTime::currentDateTime()); });
    add(QString());

    // Stays empty when application() throws; both application blocks below are then skipped and
    // the report goes on with the system figures.
    std::optional<ApplicationFacts> app;
    try {
        app = application();
    } catch (...) {
    }
    // An empty path drops just the executable's rows; the version block below still appears.
    if (app && !app->executablePath.isEmpty()) {
        const QFileInfo exe(app->executablePath);
        row(QStringLiteral("Executable Name: "), [&] { return exe.fileName(); });
        row(QStringLiteral("Executable Path: "), [&] { return exe.absoluteFilePath(); });
        row(QStringLiteral("Executable Size: "), [&] { return count(exe.size()); });
        row(QStringLiteral("Executable Modification Date: "), [&] { return DateString(exe.lastModified()); });
        row(QStringLiteral("Executable Creation Date: "), [&] { return DateString(exe.birthTime()); });
        add(QString());
    }
    if (app) {
        add(QStringLiteral("Version: %1.%2.%3.%4")
                .arg(app->majorVersion)
                .arg(app->minorVersion)
                .arg(app->bugVersion)
                .arg(app->nonReleaseVersion));
        add(QStringLiteral("Long Version: ") + app->longVersion);
        add(QStringLiteral("Short Version: ") + app->shortVersion);
        add(QStringLiteral("Package Info: ") + app->packageInfo);
        add(QString());
    }
    // Read before the system queries, so they do not count in it.
    QString memoryUsed;
    // Guarded by hand because row would add its line at once, whereas this figure is held back for
    // its place further down.
    try {
        memoryUsed = FormatMemory(double(runtime.BytesInUse()));
    } catch (...) {
        memoryUsed = QStringLiteral("n/a");
    }

    row(QStringLiteral("User name: "), [&] { return system.UserName(); });
    row(QStringLiteral("Computer name: "), [&] { return system.ComputerName(); });
    row(QStringLiteral("OS Name: "), [&] { return system.OSName(); });
    row(QStringLiteral("OS Version: "), [&] { return system.OSVersionString(); });
    row(QStringLiteral("ProcessorCount: "), [&] { return count(system.ProcessorCount()); });
    row(QStringLiteral("CommandLine: "), [] { return QCoreApplication::arguments().join(QLatin1Char(' ')); });
    row(QStringLiteral("PhysicalRAM: "), [&] { return FormatMemory(system.PhysicalRAM()); });
    add(QStringLiteral("Runtime.MemoryUsed: ") + memoryUsed);
    row(QStringLiteral("Runtime.ObjectCount: "), [&] { return count(runtime.LiveObjectClassNames().size()); });
    add(QString());

    // Takes a pointer to a SystemInfo getter, so one lambda serves the byte figures that share
    // this signature. The call happens inside row's guard, so a getter that throws costs its own
    // line alone.
    auto memory = [&](const char* label, int64_t (SystemInfo::*figure)() const) {
        row(QString::fromLatin1(label), [&] { return FormatMemory(double((system.*figure)())); });
    };
    memory("Available Page File Memory: ", &SystemInfo::AvailablePageFileMemory);
    memory("Available Physical Memory: ", &SystemInfo::AvailablePhysicalMemory);
    memory("Available Virtual Memory: ", &SystemInfo::AvailableVirtualMemory);
    row(QStringLiteral("Memoryload: "), [&] { return count(system.MemoryLoad()) + QLatin1Char('%'); });
    memory("Total Page File Memory: ", &SystemInfo::TotalPageFileMemory);
    memory("Total Physical Memory: ", &SystemInfo::TotalPhysicalMemory);
    memory("Total Virtual Memory: ", &SystemInfo::TotalVirtualMemory);
    row(QStringLiteral("Page Fault Count: "), [&] { return count(system.PageFaultCount()); });
    memory("Peak Working Set Size: ", &SystemInfo::PeakWorkingSetSize);
    memory("Working Set Size: ", &SystemInfo::WorkingSetSize);
    memory("Quota Peak Paged Pool Usage: ", &SystemInfo::QuotaPeakPagedPoolUsage);
    memory("Quota Paged Pool Usage: ", &SystemInfo::QuotaPagedPoolUsage);
    memory("Quota Peak Non Paged Pool Usage: ", &SystemInfo::QuotaPeakNonPagedPoolUsage);
    memory("Quota Non Paged Pool Usage: ", &SystemInfo::QuotaNonPagedPoolUsage);
    memory("Pagefile Usage: ", &SystemInfo::PagefileUsage);
    memory("Peak Pagefile Usage: ", &SystemInfo::PeakPagefileUsage);
    // Read afresh, so it can differ slightly from the row above. The note needs more than 1 GiB,
    // not exactly that much, and a failed reading counts as not heavy.
    bool heavy = false;
    try {
        heavy = double(system.WorkingSetSize()) > kHeavyMemoryUse;
    } catch (...) {
    }
    if (heavy) {
        add(QString());
        add(QStringLiteral("This may be a crash due to heavy memory usage!"));
    }
    add(QString());

    // A null error means the report is not about an exception, and the whole section is left out.
    if (error) {
        add(QStringLiteral("Exception Type: ") + GetExceptionName(*error));
        add(QStringLiteral("Message: ") + error->message);
        add(QStringLiteral("Error Number: ") + count(error->errorNumber));
        add(QString());
        add(QStringLiteral("Exception Stack:"));
        // Copying the stack can itself throw, hence the guard. Without a stack the heading stands
        // with no frames below it.
        std::optional<QStringList> stack;
        try {
            stack = stackOf(*error);
        } catch (...) {
        }
        if (stack)
            for (const QString& frame : std::as_const(*stack))
                add(frame);
        add(QString());
    }
    if (!CustomData().isEmpty()) {
        // May hold several lines in one entry; MakeReport splits them when it writes the report.
        add(CustomData());
        add(QString());
    }
    if (!BackTraceLines.isEmpty()) {
        // These lines bypass add, so the backtrace reaches the report but is not logged here.
        lines.append(QStringLiteral("System Backtrace:"));
        lines.append(BackTraceLines);
        lines.append(QString());
    }
    iDetails = lines.join(fw::EndOfLine());
}
