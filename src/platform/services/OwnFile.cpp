/*
 * Opens one file for reading and writing and ties its descriptor to an object's lifetime. The
 * constructor opens, then checks and narrows through the descriptor itself, so the checks apply to
 * the very file that was opened. A moved-from object holds -1, which the destructor and the
 * assignment take to mean there is nothing to close.
 */
#include "platform/services/OwnFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace platform {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, int error) {
    // With O_NOFOLLOW, open reports a link as the last part of the path by ELOOP.
    if (error == ELOOP) {
        throw std::runtime_error(fmt::format(
            "'{}' is a symbolic link; the game keeps its own files only in its data folder and "
            "does not follow links there",
            file.string()));
    }
    throw std::runtime_error(
        fmt::format("cannot open '{}': {}", file.string(), std::system_category().message(error)));
}

}  // namespace

OwnFile::OwnFile(const std::filesystem::path& file, Access access) : path_(file) {
    // Not blocking, so a FIFO in the file's place is refused rather than waited on. An appended
    // file is readable too, for a look at its last line.
    const int flags = O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK |
                      (access == Access::Append ? O_APPEND : 0);
    fd_ = ::open(file.c_str(), flags, S_IRUSR | S_IWUSR);
    if (fd_ < 0) Fail(file, errno);
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        // Kept before close, which may overwrite errno. The destructor does not run for a
        // constructor that throws, so each failure path closes the descriptor by hand.
        const int error = errno;
        ::close(fd_);
        Fail(file, error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd_);
        throw std::runtime_error(fmt::format("'{}' is not a regular file", file.string()));
    }
    // An older file, or one made under a loose umask, is narrowed too.
    if ((status.st_mode & 07777) != (S_IRUSR | S_IWUSR) && ::fchmod(fd_, S_IRUSR | S_IWUSR) != 0) {
        const int error = errno;
        ::close(fd_);
        throw std::runtime_error(fmt::format("cannot set the mode of '{}' to 0600: {}",
                                             file.string(), std::system_category().message(error)));
    }
}

OwnFile::~OwnFile() {
    if (fd_ >= 0) ::close(fd_);
}

OwnFile::OwnFile(OwnFile&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)) {}

OwnFile& OwnFile::operator=(OwnFile&& other) noexcept {
    if (this != &other) {
        // The descriptor held so far is closed first, or it would leak. Without the self check, a
        // self-move would close the descriptor and then keep its number.
        if (fd_ >= 0) ::close(fd_);
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void OwnFile::RefuseLink(const std::filesystem::path& file) {
    struct stat status {};
    // lstat looks at the link itself, not its target. An absent file passes silently.
    if (::lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) Fail(file, ELOOP);
}

}  // namespace platform
