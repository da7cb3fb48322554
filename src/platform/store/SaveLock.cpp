#include "platform/store/SaveLock.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace platform {

SaveLock::SaveLock(const std::filesystem::path& dataDirectory)
    : file_(FileIn(dataDirectory), OwnFile::Access::ReadWrite) {
    // flock, not fcntl: its lock belongs to this open file, so a second lock in the same process
    // is refused too, and closing another descriptor of the file never drops it.
    int rc = 0;
    do {
        rc = ::flock(file_.fd(), LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) return;
    if (errno == EWOULDBLOCK) {
        throw SaveInUse(fmt::format(
            "the save in '{}' is in use by another Skylift (a running game, an export or an "
            "import); close it and try again",
            dataDirectory.string()));
    }
    throw std::runtime_error(fmt::format("cannot lock '{}': {}", file_.path().string(),
                                         std::system_category().message(errno)));
}

std::filesystem::path SaveLock::FileIn(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "skylift.lock";
}

}  // namespace platform
