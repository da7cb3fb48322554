#pragma once

#include <sqlite3.h>

#include <cerrno>
#include <string>

#include "support/WrappingVfs.h"

// A disk that fills up or breaks on cue: from the nth write or truncation on, each one fails
// with the chosen code (SQLITE_FULL, SQLITE_IOERR_WRITE, ...) until it is healed. Reads and
// syncs always work.
class FailingDisk final : public WrappingVfs {
  public:
    FailingDisk() : WrappingVfs("failing-disk") {}

    // 1: the next write fails; `error`, when given, is the system's errno of the failure.
    void FailFrom(int nth, int code, int error = 0) {
        countdown_ = nth;
        code_ = code;
        error_ = error;
    }
    void Heal() { countdown_ = 0; }
    [[nodiscard]] int failures() const { return failures_; }

  protected:
    int BeforeWrite(const std::string&, const void*, int, sqlite3_int64) override { return Next(); }
    int BeforeTruncate(const std::string&, sqlite3_int64) override { return Next(); }

  private:
    int Next() {
        if (countdown_ == 0) return SQLITE_OK;
        if (countdown_ > 1) {
            --countdown_;
            return SQLITE_OK;
        }
        ++failures_;
        if (error_ != 0) errno = error_;
        return code_;
    }

    int countdown_ = 0;
    int code_ = SQLITE_FULL;
    int error_ = 0;
    int failures_ = 0;
};
