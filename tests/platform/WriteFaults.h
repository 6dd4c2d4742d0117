#pragma once

// A fault-injection seam under every SQLite database the process opens: a
// VFS over the default one, installed as the new default, that counts the
// writes to database and log files and can kill the process right before a
// chosen write, refuse writes as a full disk does, or open databases read
// only as a file without write permission does.
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <functional>

namespace Orvane::WriteFaults {

struct State {
    long writes = 0;
    long killAt = 0;    // the write (counted from 1) before which the process is killed; 0: never
    long failFrom = 0;  // the first write refused with SQLITE_FULL; 0: none
    bool readOnly = false;
};

inline State& Current() {
    static State state;
    return state;
}

struct File {
    sqlite3_file base;
    sqlite3_file* real;
    sqlite3_io_methods methods;
};

inline sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

inline int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    State& state = Current();
    ++state.writes;
    if (state.killAt != 0 && state.writes == state.killAt) kill(getpid(), SIGKILL);
    if (state.failFrom != 0 && state.writes >= state.failFrom) return SQLITE_FULL;
    return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}

inline sqlite3_vfs*& Below() {
    static sqlite3_vfs* below = nullptr;
    return below;
}

// Every method but xWrite goes straight to the file below.
inline void Forward(sqlite3_io_methods& methods, const sqlite3_io_methods& real) {
    methods = real;
    methods.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
    methods.xRead = [](sqlite3_file* f, void* d, int n, sqlite3_int64 o) {
        return Real(f)->pMethods->xRead(Real(f), d, n, o);
    };
    methods.xWrite = Write;
    methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) {
        return Real(f)->pMethods->xTruncate(Real(f), n);
    };
    methods.xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); };
    methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) {
        return Real(f)->pMethods->xFileSize(Real(f), n);
    };
    methods.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
    methods.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
    methods.xCheckReservedLock = [](sqlite3_file* f, int* r) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), r);
    };
    methods.xFileControl = [](sqlite3_file* f, int op, void* a) {
        return Real(f)->pMethods->xFileControl(Real(f), op, a);
    };
    methods.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    methods.xDeviceCharacteristics = [](sqlite3_file* f) {
        return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    };
    if (real.iVersion < 2) return;
    methods.xShmMap = [](sqlite3_file* f, int i, int n, int e, void volatile** p) {
        return Real(f)->pMethods->xShmMap(Real(f), i, n, e, p);
    };
    methods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
        return Real(f)->pMethods->xShmLock(Real(f), o, n, fl);
    };
    methods.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
    methods.xShmUnmap = [](sqlite3_file* f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); };
    if (real.iVersion < 3) return;
    methods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
        return Real(f)->pMethods->xFetch(Real(f), o, n, p);
    };
    methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
        return Real(f)->pMethods->xUnfetch(Real(f), o, p);
    };
}

inline int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<File*>(file);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    shim->base.pMethods = nullptr;
    if (Current().readOnly && (flags & SQLITE_OPEN_MAIN_DB))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int opened = Below()->xOpen(Below(), name, shim->real, flags, outFlags);
    if (opened != SQLITE_OK || !shim->real->pMethods) return opened;
    Forward(shim->methods, *shim->real->pMethods);
    shim->base.pMethods = &shim->methods;
    return SQLITE_OK;
}

// Installs the seam once (before the first database is opened) and clears every fault.
inline void Install() {
    static sqlite3_vfs vfs = [] {
        Below() = sqlite3_vfs_find(nullptr);
        sqlite3_vfs made = *Below();
        made.zName = "write-faults";
        made.szOsFile = static_cast<int>(sizeof(File)) + Below()->szOsFile;
        made.xOpen = Open;
        made.pNext = nullptr;
        return made;
    }();
    static const bool registered = sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
    (void)registered;
    Current() = State{};
}

enum class Ending { Killed, Finished, Failed };

// Runs body in a child process killed right before its nth write (counted from
// 1 at the start of body): Killed when the kill came, Finished when body
// returned true before its nth write, Failed otherwise.
inline Ending KilledBeforeWrite(long n, const std::function<bool()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        Install();
        Current().killAt = n;
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return Ending::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ending::Finished : Ending::Failed;
}

}  // namespace Orvane::WriteFaults
