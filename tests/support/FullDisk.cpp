/*
 * Registers a SQLite file layer (VFS) as the default one, forwards its calls to the layer that was
 * default before, and keeps one process-wide count of free bytes. Opening a file puts the real
 * file behind a Layered header and routes its calls through kMethods. Writes and size hints take
 * their growth from the count; truncating, deleting and closing a delete-on-close file give bytes
 * back. A count below zero switches the accounting off, which is the state outside a FullDisk's
 * life. Install must run before a connection opens, because a connection keeps the layer it was
 * opened with.
 */
#include "support/FullDisk.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace {

// Below zero: no disk limit.
std::atomic<int64_t> gFree{-1};
sqlite3_vfs* gReal = nullptr;
sqlite3_vfs gVfs;
std::once_flag gInstalled;

// SQLite passes its files around as sqlite3_file pointers, so `base` must stay the first member
// for the casts between the two types to hold.
struct Layered {
    sqlite3_file base;
    sqlite3_file* real; // follows this struct in the same allocation
    bool deleteOnClose;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<Layered*>(f)->real; }

// A size query that fails counts as 0 bytes.
int64_t fileSize(sqlite3_file* r)
{
    sqlite3_int64 size = 0;
    return r->pMethods->xFileSize(r, &size) == SQLITE_OK ? int64_t(size) : 0;
}

// Takes `growth` bytes of the free ones; false when they are not there.
bool take(int64_t growth)
{
    if (growth <= 0)
        return true;
    // When another thread changes the count in between, the exchange fails and reloads `left`, so
    // both checks run again on the new value and the same bytes are not taken twice. With 100
    // free, a growth of 60 leaves 40; a second 60 is refused and the 40 stay.
    int64_t left = gFree.load();
    do {
        if (left < 0)
            return true;
        if (growth > left)
            return false;
    } while (!gFree.compare_exchange_weak(left, left - growth));
    return true;
}

void giveBack(int64_t bytes)
{
    if (bytes <= 0)
        return;
    // The loop stops at a negative count, so bytes freed without a limit do not turn -1 into a
    // real number of free bytes.
    int64_t left = gFree.load();
    while (left >= 0 && !gFree.compare_exchange_weak(left, left + bytes)) {
    }
}

int xClose(sqlite3_file* f)
{
    auto* l = reinterpret_cast<Layered*>(f);
    // Such a file disappears without a call to vDelete, so its bytes come back here. The size has
    // to be read while the file is still open.
    if (l->deleteOnClose)
        giveBack(fileSize(l->real));
    const int rc = l->real->pMethods->xClose(l->real);
    return rc;
}
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), p, n, o); }
int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 o)
{
    sqlite3_file* r = real(f);
    // The end of the write less the present size is the growth; inside the file it is zero or
    // negative and costs nothing. For a 4096-byte file, 4096 bytes written at offset 4096 need
    // 4096 free; with 1000 free the write is refused before anything reaches the file. Testing
    // gFree first spares the size query when there is no limit.
    if (gFree.load() >= 0 && !take(int64_t(o) + n - fileSize(r)))
        return SQLITE_FULL;
    return r->pMethods->xWrite(r, p, n, o);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    sqlite3_file* r = real(f);
    // The bytes given back are the difference of two measured sizes, not taken from the requested
    // one, so a failed cut returns nothing.
    const int64_t before = fileSize(r);
    const int rc = r->pMethods->xTruncate(r, size);
    if (rc == SQLITE_OK)
        giveBack(before - fileSize(r));
    return rc;
}
int xSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int xLock(sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); }
int xUnlock(sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg)
{
    // A size hint grows the file in one go, past this layer's count.
    if (op == SQLITE_FCNTL_SIZE_HINT && gFree.load() >= 0) {
        // The argument is the size wanted for the whole file, not an increase: a hint of 12288 on
        // a file of 4096 takes 8192.
        const int64_t want = *static_cast<sqlite3_int64*>(arg);
        if (!take(want - fileSize(real(f))))
            return SQLITE_FULL;
    }
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int xShmMap(sqlite3_file* f, int i, int n, int w, void volatile** p) { return real(f)->pMethods->xShmMap(real(f), i, n, w, p); }
int xShmLock(sqlite3_file* f, int o, int n, int fl) { return real(f)->pMethods->xShmLock(real(f), o, n, fl); }
void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); }
int xFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return real(f)->pMethods->xFetch(real(f), o, n, p); }
int xUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); }

// The leading 3 is the interface version; it tells SQLite that the shared-memory methods and
// xFetch/xUnfetch are there to be called. The entries are matched by position, so their order must
// stay that of sqlite3_io_methods.
const sqlite3_io_methods kMethods = {3,
                                     xClose,
                                     xRead,
                                     xWrite,
                                     xTruncate,
                                     xSync,
                                     xFileSize,
                                     xLock,
                                     xUnlock,
                                     xCheckReservedLock,
                                     xFileControl,
                                     xSectorSize,
                                     xDeviceCharacteristics,
                                     xShmMap,
                                     xShmLock,
                                     xShmBarrier,
                                     xShmUnmap,
                                     xFetch,
                                     xUnfetch};

int vOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* l = reinterpret_cast<Layered*>(f);
    // The real file lives in the bytes right behind the Layered header, which exist because
    // Install asks for both sizes in szOsFile.
    l->real = reinterpret_cast<sqlite3_file*>(l + 1);
    l->deleteOnClose = (flags & SQLITE_OPEN_DELETEONCLOSE) != 0;
    l->base.pMethods = nullptr;
    const int rc = gReal->xOpen(gReal, name, l->real, flags, outFlags);
    // SQLite closes a file whose pMethods is set even when its opening failed. Copying the real
    // layer's choice means that xClose reaches the real file exactly when that one expects a
    // close.
    if (l->real->pMethods)
        l->base.pMethods = &kMethods;
    return rc;
}
int vDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    std::error_code ec;
    // The size can only be read before the file is gone. A missing file sets `ec` instead of
    // throwing, and then nothing is given back.
    const auto size = std::filesystem::file_size(name, ec);
    const int rc = gReal->xDelete(gReal, name, syncDir);
    if (rc == SQLITE_OK && !ec)
        giveBack(int64_t(size));
    return rc;
}
int vAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return gReal->xAccess(gReal, name, flags, out); }
int vFullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return gReal->xFullPathname(gReal, name, n, out); }
void* vDlOpen(sqlite3_vfs*, const char* name) { return gReal->xDlOpen(gReal, name); }
void vDlError(sqlite3_vfs*, int n, char* out) { gReal->xDlError(gReal, n, out); }
void (*vDlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return gReal->xDlSym(gReal, h, sym); }
void vDlClose(sqlite3_vfs*, void* h) { gReal->xDlClose(gReal, h); }
int vRandomness(sqlite3_vfs*, int n, char* out) { return gReal->xRandomness(gReal, n, out); }
int vSleep(sqlite3_vfs*, int us) { return gReal->xSleep(gReal, us); }
int vCurrentTime(sqlite3_vfs*, double* t) { return gReal->xCurrentTime(gReal, t); }
int vGetLastError(sqlite3_vfs*, int n, char* out) { return gReal->xGetLastError ? gReal->xGetLastError(gReal, n, out) : 0; }
int vCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return gReal->xCurrentTimeInt64(gReal, t); }

} // namespace

void FullDisk::Install()
{
    std::call_once(gInstalled, [] {
        // The default has to be looked up before gVfs is registered; afterwards the lookup would
        // find gVfs itself, and its calls would forward to themselves without end.
        gReal = sqlite3_vfs_find(nullptr);
        if (!gReal)
            return;
        std::memset(&gVfs, 0, sizeof gVfs);
        // Version 2 covers xCurrentTimeInt64 but not the system call hooks of version 3, which the
        // memset leaves null.
        gVfs.iVersion = 2;
        gVfs.szOsFile = int(sizeof(Layered)) + gReal->szOsFile;
        gVfs.mxPathname = gReal->mxPathname;
        gVfs.zName = "orvane-full-disk";
        gVfs.xOpen = vOpen;
        gVfs.xDelete = vDelete;
        gVfs.xAccess = vAccess;
        gVfs.xFullPathname = vFullPathname;
        gVfs.xDlOpen = vDlOpen;
        gVfs.xDlError = vDlError;
        gVfs.xDlSym = vDlSym;
        gVfs.xDlClose = vDlClose;
        gVfs.xRandomness = vRandomness;
        gVfs.xSleep = vSleep;
        gVfs.xCurrentTime = vCurrentTime;
        gVfs.xGetLastError = vGetLastError;
        gVfs.xCurrentTimeInt64 = vCurrentTimeInt64;
        // The 1 makes this layer the default, so connections that name no VFS use it. SQLite keeps
        // the pointer, hence the static gVfs.
        sqlite3_vfs_register(&gVfs, 1);
    });
}

FullDisk::FullDisk(int64_t freeBytes) { SetFree(freeBytes); }

// The limit belongs to the process, not to the object. Files opened meanwhile stay on the layer
// and simply grow freely again.
FullDisk::~FullDisk() { gFree.store(-1); }

int64_t FullDisk::Free() { return gFree.load(); }

// Clamped because a negative count would mean no limit: SetFree(-5) gives a full disk.
void FullDisk::SetFree(int64_t freeBytes) { gFree.store(std::max<int64_t>(freeBytes, 0)); }
