#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "support/WrappingVfs.h"

// A disk that remembers every write, truncation, sync and deletion in order, so a test can
// rebuild the files as a power cut after any of them would have left them: each file as of
// its last sync before the cut (what the disk had made durable), or, for a killed process,
// with every write before the cut. The writes still reach the real files as usual.
class PowerCutDisk final : public WrappingVfs {
  public:
    PowerCutDisk() : WrappingVfs("power-cut-disk") {}

    // The operations recorded so far.
    [[nodiscard]] std::size_t operations() const { return operations_.size(); }
    // Writes the files as they stood after the first `cut` operations into `folder` (under
    // their own names); with `dropUnsynced`, what was not synced by then is lost.
    void Rebuild(std::size_t cut, bool dropUnsynced, const std::filesystem::path& folder) const;

  protected:
    int BeforeWrite(const std::string& path, const void* data, int amount,
                    sqlite3_int64 offset) override;
    int BeforeTruncate(const std::string& path, sqlite3_int64 size) override;
    int BeforeSync(const std::string& path) override;
    void Deleted(const std::string& path) override;

  private:
    enum class Kind { Write, Truncate, Sync, Delete };
    struct Operation {
        Kind kind;
        std::string path;
        sqlite3_int64 offset = 0;  // a write's offset, a truncation's size
        std::string data;
    };
    std::vector<Operation> operations_;
};
