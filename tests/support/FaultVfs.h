#pragma once
// An SQLite file system of our own under the preferences store: it passes everything to the
// real one, except the Nth write, sync, open or lock, which fails with the error asked for (a
// full disk, an I/O error, a lock held elsewhere) or ends the process there (SIGKILL), after
// writing half of its bytes when asked (a torn write). Installed as the default file system, so
// the store under test uses it unchanged.
#include <signal.h>
#include <sqlite3.h>

#include <cstring>

namespace sk::test {

class FaultVfs {
public:
    enum class Point { Write, Sync, Open, Lock };
    struct Fault {
        Point point = Point::Write;
        int nth = 0;             // 1 = the next one; 0 = none
        int error = SQLITE_FULL;  // what the call returns
        bool kill = false;       // SIGKILL instead of returning
        bool torn = false;       // with kill on a write: half of it reaches the file first
        bool sticky = false;     // every call from the nth on fails
        bool readOnly = false;   // files open as if the disk were read-only
    };

    static void Install() {
        static bool registered = false;
        if (registered) return;
        registered = true;
        real() = sqlite3_vfs_find(nullptr);
        sqlite3_vfs& v = vfs();
        v = *real();
        v.zName = "skitter-faults";
        v.szOsFile = static_cast<int>(sizeof(File)) + real()->szOsFile;
        v.xOpen = &Open;
        sqlite3_vfs_register(&v, 1);
    }
    // `restart`: count calls from now on (false: go on counting, as after a pause).
    static void Arm(Fault f, bool restart = true) {
        Install();
        fault() = f;
        if (restart) counts()[0] = counts()[1] = counts()[2] = counts()[3] = 0;
    }
    // Returns the fault that was armed.
    static Fault Disarm() {
        Fault was = fault();
        fault() = Fault{};
        return was;
    }
    static int count(Point p) { return counts()[static_cast<int>(p)]; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;  // follows this struct in the same allocation
    };

    static sqlite3_vfs*& real() {
        static sqlite3_vfs* r = nullptr;
        return r;
    }
    static sqlite3_vfs& vfs() {
        static sqlite3_vfs v;
        return v;
    }
    static Fault& fault() {
        static Fault f;
        return f;
    }
    static int* counts() {
        static int c[4] = {};
        return c;
    }
    static sqlite3_io_methods& methods() {
        static sqlite3_io_methods m;
        return m;
    }
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    // True when this call is the one to fail (or, when killing, does not come back).
    static bool Hit(Point p) {
        int n = ++counts()[static_cast<int>(p)];
        const Fault& f = fault();
        if (f.nth == 0 || f.point != p) return false;
        if (!(n == f.nth || (f.sticky && n > f.nth))) return false;
        if (f.kill && !f.torn) raise(SIGKILL);
        return true;
    }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File* ours = reinterpret_cast<File*>(file);
        ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
        std::memset(ours->real, 0, real()->szOsFile);
        file->pMethods = nullptr;
        if (Hit(Point::Open)) return fault().error;
        if (fault().readOnly && (flags & SQLITE_OPEN_READWRITE)) {
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        int rc = real()->xOpen(real(), name, ours->real, flags, outFlags);
        if (rc != SQLITE_OK || !ours->real->pMethods) return rc;
        sqlite3_io_methods& m = methods();
        m = *ours->real->pMethods;
        m.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
        m.xRead = [](sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
            return Real(f)->pMethods->xRead(Real(f), buf, n, off);
        };
        m.xWrite = [](sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
            if (Hit(Point::Write)) {
                if (!fault().kill) return fault().error;
                Real(f)->pMethods->xWrite(Real(f), buf, n / 2, off);
                raise(SIGKILL);
            }
            return Real(f)->pMethods->xWrite(Real(f), buf, n, off);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); };
        m.xSync = [](sqlite3_file* f, int flags) {
            if (Hit(Point::Sync)) return fault().error;
            return Real(f)->pMethods->xSync(Real(f), flags);
        };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); };
        m.xLock = [](sqlite3_file* f, int level) {
            if (level >= SQLITE_LOCK_RESERVED && Hit(Point::Lock)) return SQLITE_BUSY;
            return Real(f)->pMethods->xLock(Real(f), level);
        };
        m.xUnlock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
        };
        m.xFileControl = [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); };
        m.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); };
        m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
        };
        m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            // A write lock another connection holds, as WAL mode takes it.
            if ((flags & SQLITE_SHM_LOCK) && (flags & SQLITE_SHM_EXCLUSIVE) && offset == 0 && Hit(Point::Lock))
                return SQLITE_BUSY;
            return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
        };
        m.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
        m.xShmUnmap = [](sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Real(f), del); };
        m.xFetch = [](sqlite3_file* f, sqlite3_int64 off, int n, void** out) {
            return Real(f)->pMethods->xFetch(Real(f), off, n, out);
        };
        m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 off, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), off, p); };
        file->pMethods = &m;
        return rc;
    }
};

}  // namespace sk::test
