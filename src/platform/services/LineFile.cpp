#include "platform/services/LineFile.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace platform {
namespace {

// The length of the file up to and with its last '\n': what is left of it when its last line is
// torn.
off_t WholeLines(int fd, off_t size) {
    std::array<char, 4096> chunk{};
    for (off_t end = size; end > 0;) {
        const off_t start = end > static_cast<off_t>(chunk.size()) ? end - chunk.size() : 0;
        const ssize_t got = ::pread(fd, chunk.data(), static_cast<std::size_t>(end - start), start);
        if (got <= 0) return size;  // Unreadable: left as it is.
        for (ssize_t i = got; i > 0; --i) {
            if (chunk[static_cast<std::size_t>(i - 1)] == '\n') return start + i;
        }
        end = start;
    }
    return 0;
}

}  // namespace

LineFile::LineFile(const std::filesystem::path& file) : file_(file, OwnFile::Access::Append) {
    struct stat status {};
    if (::fstat(file_.fd(), &status) != 0) {
        throw std::runtime_error(fmt::format("cannot read '{}': {}", file.string(),
                                             std::system_category().message(errno)));
    }
    const off_t whole = WholeLines(file_.fd(), status.st_size);
    if (whole != status.st_size) (void)!::ftruncate(file_.fd(), whole);
    size_ = static_cast<std::uintmax_t>(whole);
}

int LineFile::Append(std::string_view line) {
    std::size_t written = 0;
    while (written < line.size()) {
        const ssize_t wrote = ::write(file_.fd(), line.data() + written, line.size() - written);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            const int error = wrote < 0 ? errno : ENOSPC;
            // What part of the line got in goes again: the next line starts on a line.
            if (written > 0) (void)!::ftruncate(file_.fd(), static_cast<off_t>(size_));
            return error;
        }
        written += static_cast<std::size_t>(wrote);
    }
    size_ += written;
    return 0;
}

}  // namespace platform
