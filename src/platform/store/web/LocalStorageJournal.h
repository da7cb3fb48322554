#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/store/WriteJournal.h"

namespace platform {

class Log;

// The write journal in the page's localStorage, which the browser holds outside the page's
// process the moment a write returns: a crashed or closed tab loses none of it. Keys and
// entries are kept byte for byte under "skylift.journal." + key. A write the browser refuses
// (its storage full) is logged once; the save's own file still gets it at the next sync.
class LocalStorageJournal final : public WriteJournal {
  public:
    explicit LocalStorageJournal(Log& log) : log_(log) {}

    void Put(std::string_view key, std::string_view entry) override;
    void Remove(std::string_view key) override;
    [[nodiscard]] std::map<std::string, std::string> Entries() const override;

  private:
    Log& log_;
    bool toldRefused_ = false;
};

}  // namespace platform
