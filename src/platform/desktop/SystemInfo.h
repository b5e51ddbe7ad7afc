#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Facts about the user, the machine, its memory and this process, for the
// bug reporter's details. On Linux: the user from the password database, the
// computer and system from QSysInfo, the machine's memory from /proc/meminfo
// (the page file is the swap space, the virtual memory the kernel's commit
// limit and what is committed against it) and the process's page faults and
// resident, peak resident, virtual and peak virtual sizes from /proc/self.
// Linux has no paged and non-paged quota pools: those figures are 0.
//
// Every figure is read afresh at each call; a figure the system does not give
// is 0 (or empty text). Any thread. Tests install a fake (FixedSystemInfo).
class SystemInfo {
public:
    virtual ~SystemInfo() = default;

    virtual QString UserName() const;
    virtual QString ComputerName() const;
    virtual QString OSName() const;
    virtual QString OSVersionString() const;
    virtual int ProcessorCount() const;
    // Bytes.
    virtual double PhysicalRAM() const;

    // The machine's memory, in bytes; MemoryLoad in percent of the physical memory in use.
    virtual int64_t AvailablePageFileMemory() const;
    virtual int64_t AvailablePhysicalMemory() const;
    virtual int64_t AvailableVirtualMemory() const;
    virtual int64_t TotalPageFileMemory() const;
    virtual int64_t TotalPhysicalMemory() const;
    virtual int64_t TotalVirtualMemory() const;
    virtual int MemoryLoad() const;

    // This process: a count of page faults, the rest in bytes.
    virtual int64_t PageFaultCount() const;
    virtual int64_t PeakWorkingSetSize() const;
    virtual int64_t WorkingSetSize() const;
    virtual int64_t QuotaPeakPagedPoolUsage() const { return 0; }
    virtual int64_t QuotaPagedPoolUsage() const { return 0; }
    virtual int64_t QuotaPeakNonPagedPoolUsage() const { return 0; }
    virtual int64_t QuotaNonPagedPoolUsage() const { return 0; }
    virtual int64_t PagefileUsage() const;
    virtual int64_t PeakPagefileUsage() const;

    // The minor plus major faults of a /proc/<pid>/stat text; 0 when it does not parse.
    static int64_t PageFaultsFromStat(const QByteArray& stat);
    // Percent of `total` not `available`, rounded; 0 without a total.
    static int LoadPercent(double total, double available);

    // The source in use: the system's unless a test installed another.
    static SystemInfo& instance();
    // Installs a source (not owned); nullptr goes back to the system's.
    static void setInstance(SystemInfo* info);
};

// Fixed figures (tests).
class FixedSystemInfo : public SystemInfo {
public:
    QString userName, computerName, osName, osVersion;
    int processorCount = 0;
    double physicalRAM = 0;
    int64_t availablePageFile = 0, availablePhysical = 0, availableVirtual = 0;
    int64_t totalPageFile = 0, totalPhysical = 0, totalVirtual = 0;
    int memoryLoad = 0;
    int64_t pageFaults = 0, peakWorkingSet = 0, workingSet = 0, pagefileUsage = 0, peakPagefileUsage = 0;

    QString UserName() const override { return userName; }
    QString ComputerName() const override { return computerName; }
    QString OSName() const override { return osName; }
    QString OSVersionString() const override { return osVersion; }
    int ProcessorCount() const override { return processorCount; }
    double PhysicalRAM() const override { return physicalRAM; }
    int64_t AvailablePageFileMemory() const override { return availablePageFile; }
    int64_t AvailablePhysicalMemory() const override { return availablePhysical; }
    int64_t AvailableVirtualMemory() const override { return availableVirtual; }
    int64_t TotalPageFileMemory() const override { return totalPageFile; }
    int64_t TotalPhysicalMemory() const override { return totalPhysical; }
    int64_t TotalVirtualMemory() const override { return totalVirtual; }
    int MemoryLoad() const override { return memoryLoad; }
    int64_t PageFaultCount() const override { return pageFaults; }
    int64_t PeakWorkingSetSize() const override { return peakWorkingSet; }
    int64_t WorkingSetSize() const override { return workingSet; }
    int64_t PagefileUsage() const override { return pagefileUsage; }
    int64_t PeakPagefileUsage() const override { return peakPagefileUsage; }
};

// Installs a source for the lifetime of a scope (tests).
class ScopedSystemInfo {
public:
    explicit ScopedSystemInfo(SystemInfo& info) { SystemInfo::setInstance(&info); }
    ~ScopedSystemInfo() { SystemInfo::setInstance(nullptr); }
    ScopedSystemInfo(const ScopedSystemInfo&) = delete;
    ScopedSystemInfo& operator=(const ScopedSystemInfo&) = delete;
};
