/*
 * Answers each query from the password database, sysconf, QSysInfo or a freshly read proc file.
 * The memory figures go through RuntimeInfo's field parser, while page faults are picked out of
 * the stat line here. Anything that can't be read or parsed becomes 0 or empty text. Callers reach
 * the figures through instance(), which prefers an installed source to the built-in one.
 */
#include "platform/desktop/SystemInfo.h"

#include "platform/runtime/RuntimeInfo.h"

#include <QFile>
#include <QList>
#include <QSysInfo>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

std::atomic<SystemInfo*>& installed()
{
    static std::atomic<SystemInfo*> info{nullptr};
    return info;
}

// A proc file reports no size: read to its end.
QByteArray procFile(const char* path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A "Name:   123 kB" field of /proc/meminfo or /proc/self/status, in bytes.
int64_t procBytes(const char* path, const QByteArray& field)
{
    return int64_t(RuntimeInfo::MemInfoBytes(procFile(path), field).value_or(0));
}

int64_t memInfo(const QByteArray& field) { return procBytes("/proc/meminfo", field); }
int64_t selfStatus(const QByteArray& field) { return procBytes("/proc/self/status", field); }

} // namespace

QString SystemInfo::UserName() const
{
    const uid_t uid = getuid();
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no fixed limit, hence the fallback size.
    std::vector<char> buffer(size_t(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry still returns 0 but leaves found null. The name points into buffer,
    // so it is copied into the QString before the buffer goes.
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return {};
}

QString SystemInfo::ComputerName() const { return QSysInfo::machineHostName(); }

QString SystemInfo::OSName() const { return QSysInfo::prettyProductName(); }

QString SystemInfo::OSVersionString() const { return QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion(); }

int SystemInfo::ProcessorCount() const
{
    const long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? int(n) : 0;
}

double SystemInfo::PhysicalRAM() const { return double(memInfo("MemTotal")); }

int64_t SystemInfo::AvailablePageFileMemory() const { return memInfo("SwapFree"); }

// MemAvailable is the kernel's estimate of what programs can get without swapping; it counts
// reclaimable cache, which MemFree leaves out.
int64_t SystemInfo::AvailablePhysicalMemory() const { return memInfo("MemAvailable"); }

int64_t SystemInfo::AvailableVirtualMemory() const
{
    // Both fields come from one reading, so the difference is not taken between two different
    // moments.
    const QByteArray text = procFile("/proc/meminfo");
    const double limit = RuntimeInfo::MemInfoBytes(text, "CommitLimit").value_or(0);
    const double committed = RuntimeInfo::MemInfoBytes(text, "Committed_AS").value_or(0);
    // Over-committed memory leaves nothing available, not a negative figure.
    return limit > committed ? int64_t(limit - committed) : 0;
}

int64_t SystemInfo::TotalPageFileMemory() const { return memInfo("SwapTotal"); }

int64_t SystemInfo::TotalPhysicalMemory() const { return memInfo("MemTotal"); }

int64_t SystemInfo::TotalVirtualMemory() const { return memInfo("CommitLimit"); }

int SystemInfo::MemoryLoad() const
{
    const QByteArray text = procFile("/proc/meminfo");
    return LoadPercent(RuntimeInfo::MemInfoBytes(text, "MemTotal").value_or(0),
                       RuntimeInfo::MemInfoBytes(text, "MemAvailable").value_or(0));
}

int64_t SystemInfo::PageFaultCount() const { return PageFaultsFromStat(procFile("/proc/self/stat")); }

int64_t SystemInfo::PeakWorkingSetSize() const { return selfStatus("VmHWM"); }

int64_t SystemInfo::WorkingSetSize() const { return selfStatus("VmRSS"); }

// VmSize is the whole virtual address space of the process, not its share of the swap space.
int64_t SystemInfo::PagefileUsage() const { return selfStatus("VmSize"); }

int64_t SystemInfo::PeakPagefileUsage() const { return selfStatus("VmPeak"); }

int64_t SystemInfo::PageFaultsFromStat(const QByteArray& stat)
{
    // The program name in brackets may hold blanks and brackets itself: the
    // fields are counted from the last closing bracket (field 3, the state).
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return 0;
    // Index 0 is field 3, so field n sits at index n - 3: minflt (10) at 7 and majflt (12) at 9.
    // The blank after the bracket must be trimmed by simplified(), or split would put an empty
    // item first and shift them all.
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    // minflt is field 10 and majflt field 12 of the whole line.
    if (fields.size() < 10)
        return 0;
    bool minorOk = false, majorOk = false;
    const int64_t minor = fields.at(7).toLongLong(&minorOk);
    const int64_t major = fields.at(9).toLongLong(&majorOk);
    // One unreadable number voids the sum, so a partial count is not reported.
    return minorOk && majorOk ? minor + major : 0;
}

int SystemInfo::LoadPercent(double total, double available)
{
    // Prevents a division by zero and keeps the clamp's lower bound from exceeding its upper one.
    if (total <= 0)
        return 0;
    // Total 8000 with 2000 available gives 6000 used, so 75 percent; more available than total
    // gives 0.
    const double used = std::clamp(total - available, 0.0, total);
    return int(std::lround(used * 100.0 / total));
}

SystemInfo& SystemInfo::instance()
{
    static SystemInfo system;
    // Loaded once, so the test and the dereference see the same pointer even if another thread
    // installs a source in between.
    SystemInfo* info = installed().load();
    return info ? *info : system;
}

// Only the pointer is kept: the source must outlive its use here.
void SystemInfo::setInstance(SystemInfo* info) { installed().store(info); }
