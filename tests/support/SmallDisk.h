#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "support/WrappingVfs.h"

// A disk of a fixed size: a write that would make the files written through it hold more than
// its capacity fails as a full disk's does (SQLITE_FULL); truncating or deleting a file gives
// its room back. Its files start empty: open them in a new folder.
class SmallDisk final : public WrappingVfs {
  public:
    explicit SmallDisk(std::int64_t capacity) : WrappingVfs("small-disk"), capacity_(capacity) {}

    void Resize(std::int64_t capacity) { capacity_ = capacity; }
    [[nodiscard]] std::int64_t used() const {
        std::int64_t total = 0;
        for (const auto& [path, size] : sizes_) total += size;
        return total;
    }
    [[nodiscard]] int refusals() const { return refusals_; }

  protected:
    int BeforeWrite(const std::string& path, const void*, int amount,
                    sqlite3_int64 offset) override {
        std::int64_t& size = sizes_[path];
        const std::int64_t end = std::max<std::int64_t>(size, offset + amount);
        if (used() - size + end > capacity_) {
            ++refusals_;
            return SQLITE_FULL;
        }
        size = end;
        return SQLITE_OK;
    }
    int BeforeTruncate(const std::string& path, sqlite3_int64 size) override {
        std::int64_t& held = sizes_[path];
        held = std::min<std::int64_t>(held, size);
        return SQLITE_OK;
    }
    void Deleted(const std::string& path) override { sizes_.erase(path); }

  private:
    std::int64_t capacity_;
    std::map<std::string, std::int64_t> sizes_;
    int refusals_ = 0;
};
