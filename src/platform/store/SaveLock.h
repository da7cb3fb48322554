#pragma once

#include <filesystem>
#include <stdexcept>

#include "platform/services/OwnFile.h"

namespace platform {

// The save in use by another game, export or import on the same data folder.
class SaveInUse : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One game per data folder: an exclusive lock on <dataDir>/skylift.lock, held while this lives.
// The operating system drops it with the process, so a killed game never leaves its folder
// locked and the next start takes it at once.
class SaveLock {
  public:
    // Throws SaveInUse naming the folder when another process (or another lock in this one)
    // holds it, std::runtime_error when the lock file cannot be opened.
    explicit SaveLock(const std::filesystem::path& dataDirectory);

    [[nodiscard]] static std::filesystem::path FileIn(const std::filesystem::path& dataDirectory);

  private:
    OwnFile file_;
};

}  // namespace platform
