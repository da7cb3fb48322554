#pragma once

#include <filesystem>

// A fresh folder for a simulation's own files (a simulated install's log and analytics, a
// sweep's scaled catalogs), removed with everything in it when done. It lies under TMPDIR when
// that is set, else in the system's memory-backed folder (/dev/shm) where there is one, so what
// is written there never reaches a disk, else under the system's temporary folder.
class ScratchFolder {
  public:
    // Throws std::runtime_error when the folder cannot be made.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};
