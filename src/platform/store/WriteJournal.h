#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

// Text entries under keys (any bytes in both), in storage that holds an entry the moment Put
// returns: the save's safety net where the save's own file becomes durable only later.
class WriteJournal {
  public:
    virtual ~WriteJournal() = default;
    // Keeps `entry` under `key`, replacing what the key held.
    virtual void Put(std::string_view key, std::string_view entry) = 0;
    virtual void Remove(std::string_view key) = 0;
    // Every key with its entry.
    [[nodiscard]] virtual std::map<std::string, std::string> Entries() const = 0;
};

}  // namespace platform
