#pragma once

#include <stdexcept>

namespace platform {

// The saved-state file is this game's (its header says so) but SQLite finds it damaged: a page
// that does not read, a truncated file, a failed integrity check. Unlike a file that is not
// the game's, it may be set aside and replaced by a good backup.
class SaveDamaged : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
