#pragma once

#include <sqlite3.h>

#include <string>

// A SQLite VFS for tests that wraps the default one: every call passes through, and a subclass
// sees (and may fail) each write, truncation and sync of a file before it reaches the disk.
// Registered under its name while it lives (not as the default); open a store through it with
// SqliteStore::Options::vfs.
class WrappingVfs {
  public:
    explicit WrappingVfs(std::string name);
    virtual ~WrappingVfs();
    WrappingVfs(const WrappingVfs&) = delete;
    WrappingVfs& operator=(const WrappingVfs&) = delete;

    [[nodiscard]] const char* name() const { return name_.c_str(); }

  protected:
    // SQLITE_OK lets the call reach the disk; anything else fails it with that code.
    virtual int BeforeWrite(const std::string& /*path*/, const void* /*data*/, int /*amount*/,
                            sqlite3_int64 /*offset*/) {
        return SQLITE_OK;
    }
    virtual int BeforeTruncate(const std::string& /*path*/, sqlite3_int64 /*size*/) {
        return SQLITE_OK;
    }
    virtual int BeforeSync(const std::string& /*path*/) { return SQLITE_OK; }
    // After a file was deleted through the VFS.
    virtual void Deleted(const std::string& /*path*/) {}

  private:
    struct File;
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out);
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir);
    static WrappingVfs& Of(sqlite3_vfs* vfs) { return *static_cast<WrappingVfs*>(vfs->pAppData); }

    std::string name_;
    sqlite3_vfs* inner_;
    sqlite3_vfs vfs_;
    sqlite3_io_methods methods_;
};
