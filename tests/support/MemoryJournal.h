#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/store/WriteJournal.h"

namespace platform {

// A write journal in memory, for tests: what a page's storage would keep across its reloads.
class MemoryJournal final : public WriteJournal {
  public:
    void Put(std::string_view key, std::string_view entry) override {
        entries_[std::string(key)] = std::string(entry);
    }
    void Remove(std::string_view key) override { entries_.erase(std::string(key)); }
    [[nodiscard]] std::map<std::string, std::string> Entries() const override { return entries_; }

  private:
    std::map<std::string, std::string> entries_;
};

}  // namespace platform
