/*
 * Builds a SQLite VFS from a copy of the default one, replacing open and delete and giving each
 * opened file its own method table. SQLite calls that table, which asks the owner's hooks about
 * writes, truncations and syncs, then forwards to the wrapped file stored behind the wrapper in
 * the same allocation. Connections opened through the VFS must be closed before it is destroyed,
 * since they use its table and hooks.
 */
#include "support/WrappingVfs.h"

#include <new>
#include <stdexcept>
#include <utility>

// Header of the block SQLite allocates for each open file; the default VFS's own file structure
// starts right behind it.
struct WrappingVfs::File {
    sqlite3_file base;  // first: SQLite sees a File as a sqlite3_file
    WrappingVfs* owner;
    std::string path;
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }

    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* Inner(sqlite3_file* file) { return Of(file).inner(); }
};

// Passes a call on to the wrapped file.
#define FORWARD(method, ...)                                                                       \
    WrappingVfs::File::Inner(file)->pMethods->method(WrappingVfs::File::Inner(file) __VA_OPT__(, ) \
                                                         __VA_ARGS__)

WrappingVfs::WrappingVfs(std::string name)
    : name_(std::move(name)), inner_(sqlite3_vfs_find(nullptr)) {
    if (inner_ == nullptr) throw std::runtime_error("no default SQLite VFS");
    // Copying first keeps every call and limit of the default VFS that the lines below don't
    // replace.
    vfs_ = *inner_;
    // SQLite keeps this pointer rather than a copy, so name_ must stay unchanged while the VFS is
    // registered.
    vfs_.zName = name_.c_str();
    vfs_.pAppData = this;
    vfs_.pNext = nullptr;
    // SQLite allocates this many bytes per file. If File takes 48 and the default's structure 120,
    // it allocates 168 and inner() points at byte 48.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + inner_->szOsFile;
    vfs_.xOpen = &WrappingVfs::Open;
    vfs_.xDelete = &WrappingVfs::Delete;
    // The other calls of the default VFS (access, full path, randomness, time, ...) do not use
    // pAppData of the vfs they are given in the unix VFS; they pass through as they are.

    methods_ = {};
    methods_.iVersion = 3;
    // The path was built by placement new in memory SQLite owns, so nothing else runs its
    // destructor.
    methods_.xClose = [](sqlite3_file* file) {
        const int rc = FORWARD(xClose);
        File::Of(file).path.~basic_string();
        return rc;
    };
    methods_.xRead = [](sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
        return FORWARD(xRead, data, amount, offset);
    };
    // A hook's error goes back to SQLite with the wrapped file untouched. With a SmallDisk of 4096
    // bytes, 4096 bytes at offset 4096 of an empty file would end at 8192, so SQLITE_FULL is
    // returned.
    methods_.xWrite = [](sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        File& f = File::Of(file);
        const int rc = f.owner->BeforeWrite(f.path, data, amount, offset);
        return rc != SQLITE_OK ? rc : FORWARD(xWrite, data, amount, offset);
    };
    methods_.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
        File& f = File::Of(file);
        const int rc = f.owner->BeforeTruncate(f.path, size);
        return rc != SQLITE_OK ? rc : FORWARD(xTruncate, size);
    };
    methods_.xSync = [](sqlite3_file* file, int flags) {
        File& f = File::Of(file);
        const int rc = f.owner->BeforeSync(f.path);
        return rc != SQLITE_OK ? rc : FORWARD(xSync, flags);
    };
    methods_.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
        return FORWARD(xFileSize, size);
    };
    methods_.xLock = [](sqlite3_file* file, int lock) { return FORWARD(xLock, lock); };
    methods_.xUnlock = [](sqlite3_file* file, int lock) { return FORWARD(xUnlock, lock); };
    methods_.xCheckReservedLock = [](sqlite3_file* file, int* out) {
        return FORWARD(xCheckReservedLock, out);
    };
    methods_.xFileControl = [](sqlite3_file* file, int op, void* arg) {
        return FORWARD(xFileControl, op, arg);
    };
    methods_.xSectorSize = [](sqlite3_file* file) { return FORWARD(xSectorSize); };
    methods_.xDeviceCharacteristics = [](sqlite3_file* file) {
        return FORWARD(xDeviceCharacteristics);
    };
    // Shared memory goes straight to the wrapped file, so no hook sees changes to it.
    methods_.xShmMap = [](sqlite3_file* file, int page, int size, int extend, void volatile** out) {
        return FORWARD(xShmMap, page, size, extend, out);
    };
    methods_.xShmLock = [](sqlite3_file* file, int offset, int n, int flags) {
        return FORWARD(xShmLock, offset, n, flags);
    };
    methods_.xShmBarrier = [](sqlite3_file* file) { FORWARD(xShmBarrier); };
    methods_.xShmUnmap = [](sqlite3_file* file, int deleteFlag) {
        return FORWARD(xShmUnmap, deleteFlag);
    };
    methods_.xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
        return FORWARD(xFetch, offset, amount, out);
    };
    methods_.xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset, void* page) {
        return FORWARD(xUnfetch, offset, page);
    };
    // The 0 keeps the wrapped VFS as the default, so a later WrappingVfs finds that one too and
    // doesn't wrap this one.
    if (sqlite3_vfs_register(&vfs_, 0) != SQLITE_OK) {
        throw std::runtime_error("cannot register the test VFS " + name_);
    }
}

WrappingVfs::~WrappingVfs() {
    sqlite3_vfs_unregister(&vfs_);
}

int WrappingVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out) {
    WrappingVfs& self = Of(vfs);
    File& f = File::Of(file);
    const int rc = self.inner_->xOpen(self.inner_, name, f.inner(), flags, out);
    // A null pMethods tells SQLite there is nothing to close, so xClose never runs on a path that
    // was not constructed.
    if (rc != SQLITE_OK || f.inner()->pMethods == nullptr) {
        file->pMethods = nullptr;
        return rc;
    }
    f.owner = &self;
    // SQLite passes a null name for a temporary file, and a std::string can't be built from null.
    new (&f.path) std::string(name != nullptr ? name : "");
    // Shared memory and memory mapping are what the wrapped file offers.
    self.methods_.iVersion = f.inner()->pMethods->iVersion;
    file->pMethods = &self.methods_;
    return rc;
}

int WrappingVfs::Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    WrappingVfs& self = Of(vfs);
    const int rc = self.inner_->xDelete(self.inner_, name, syncDir);
    // Runs only after a successful delete, so a failed one leaves a subclass's records, such as
    // SmallDisk's sizes, as they were.
    if (rc == SQLITE_OK) self.Deleted(name);
    return rc;
}
