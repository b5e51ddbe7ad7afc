#pragma once

#include <cstdint>

// A disk that fills while a test runs. Every file SQLite opens through its
// default file layer (a show's working copy, its journal, a library) is
// written through a thin layer of this that passes every call on, and while a
// FullDisk lives, counts how far the files grow: a write that would take them
// past the free bytes fails with SQLITE_FULL, as on a full disk. A write inside
// a file's size, and every read, go through; a file deleted or cut gives its
// bytes back. So SQLite meets the disk as it does when the disk really fills:
// a transaction whose journal outgrows the space is rolled back by SQLite
// itself, while a later small statement alone still finds room.
//
// The layer is installed once at the start of each test process (before any
// connection opens); without a FullDisk it changes nothing.
class FullDisk {
public:
    static void Install();

    explicit FullDisk(int64_t freeBytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // The bytes still free; room is made and taken while it lives.
    static int64_t Free();
    static void SetFree(int64_t freeBytes);
};
