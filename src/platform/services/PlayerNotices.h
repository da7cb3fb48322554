#pragma once

#include <deque>
#include <optional>
#include <string>

namespace platform {

// The few things a player must be told about the services (the save could not be written, the
// save was damaged and restored), each shown once in the main screen's notice card. Kept in
// order until the screen takes them; a text already waiting is not queued twice.
class PlayerNotices {
  public:
    void Post(std::string text);
    std::optional<std::string> Take();
    [[nodiscard]] bool empty() const { return waiting_.empty(); }

  private:
    std::deque<std::string> waiting_;
};

}  // namespace platform
