#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The saved-state file is this game's (its header says so) but SQLite finds it damaged: a page
// that does not read, a truncated file, a failed integrity check. A file whose header was
// zeroed, and (where the opener asks) a file that exists but holds nothing, count as damaged
// too. Unlike a file that is not the game's, it may be set aside and replaced by a good backup.
class SaveDamaged : public std::runtime_error {
  public:
    explicit SaveDamaged(const std::string& what, bool empty = false)
        : std::runtime_error(what), empty_(empty) {}

    // The file exists but holds no save at all: with no backup to restore, it is a new game
    // (a kill during the very first creation leaves one).
    [[nodiscard]] bool empty() const { return empty_; }

  private:
    bool empty_;
};

}  // namespace platform
