#pragma once

#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <optional>

// Figures about the machine and the running program, for the diagnostic
// windows and the bug reporter's system details: physical and available
// memory (/proc/meminfo's MemTotal and MemAvailable), the heap bytes in use
// (mallinfo2) and the live objects, as the class names of every QObject in
// the trees of the application object and of the top-level widgets (C++
// keeps no registry of its objects, so these trees stand for it).
//
// Main thread only (the object walk reads widgets). Tests install a fake
// that answers fixed figures.
class RuntimeInfo {
public:
    virtual ~RuntimeInfo() = default;

    // Bytes; 0 when the system does not say.
    virtual double PhysicalRAM() const;
    virtual double AvailableRAM() const;
    virtual uint64_t BytesInUse() const;
    // One class name per live object, in walk order.
    virtual QStringList LiveObjectClassNames() const;

    // A /proc/meminfo field ("MemTotal") in bytes; none when it is missing.
    static std::optional<double> MemInfoBytes(const QByteArray& memInfo, const QByteArray& field);

    // The source in use: the system's unless a test installed another.
    static RuntimeInfo& instance();
    // Installs a source (not owned); nullptr goes back to the system's.
    static void setInstance(RuntimeInfo* info);
};

// Fixed figures (tests).
class FixedRuntimeInfo : public RuntimeInfo {
public:
    double physicalRAM = 0;
    double availableRAM = 0;
    uint64_t bytesInUse = 0;
    QStringList liveObjects;

    double PhysicalRAM() const override { return physicalRAM; }
    double AvailableRAM() const override { return availableRAM; }
    uint64_t BytesInUse() const override { return bytesInUse; }
    QStringList LiveObjectClassNames() const override { return liveObjects; }
};

// Installs a source for the lifetime of a scope (tests).
class ScopedRuntimeInfo {
public:
    explicit ScopedRuntimeInfo(RuntimeInfo& info) { RuntimeInfo::setInstance(&info); }
    ~ScopedRuntimeInfo() { RuntimeInfo::setInstance(nullptr); }
    ScopedRuntimeInfo(const ScopedRuntimeInfo&) = delete;
    ScopedRuntimeInfo& operator=(const ScopedRuntimeInfo&) = delete;
};
