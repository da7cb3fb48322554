#pragma once

#include <filesystem>

namespace platform {

// A file of the game's own in its data folder (the log, a journal, the lock), held through a
// descriptor that closes with it. It is never opened through a symbolic link: a link in its place
// is refused with an error naming the path, so nothing is ever written wherever the link points.
// It has mode 0600 whatever the folder's mode or the mode it had before. The folder itself may
// be a link, or lie under one.
class OwnFile {
  public:
    enum class Access { ReadWrite, Append };

    // Opens `file`, creating it when absent. Throws std::runtime_error naming the path and the
    // reason.
    OwnFile(const std::filesystem::path& file, Access access);
    ~OwnFile();
    OwnFile(OwnFile&& other) noexcept;
    OwnFile& operator=(OwnFile&& other) noexcept;
    OwnFile(const OwnFile&) = delete;
    OwnFile& operator=(const OwnFile&) = delete;

    [[nodiscard]] int fd() const { return fd_; }
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

    // "'<path>' is a symbolic link; ..." for a path whose last part is a link, else nothing:
    // for files the game opens through another library (the save through SQLite).
    static void RefuseLink(const std::filesystem::path& file);

  private:
    std::filesystem::path path_;
    int fd_ = -1;
};

}  // namespace platform
