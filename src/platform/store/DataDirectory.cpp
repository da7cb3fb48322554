/*
 * Chooses the data directory and makes it ready for use. Resolve takes the environment from the
 * process, lets Locate choose a path from it and the flag, and has Prepare create and check that
 * path before returning it. Failures come out as exceptions with a text meant for the user.
 */
#include "platform/store/DataDirectory.h"

#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/services/Settings.h"

namespace platform {
namespace {

std::string Getenv(const char* name) {
    return Settings::ProcessVariable(name).value_or("");
}

std::string HomeFromPasswordDatabase() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when there is no fixed limit; the buffer then gets 16384 bytes.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    // A user without an entry is no error to getpwuid_r: it returns 0 and leaves `result` null, so
    // both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 ||
        result == nullptr || result->pw_dir == nullptr) {
        return {};
    }
    // pw_dir points into `buffer`, so the path is copied into the returned string before the
    // buffer goes.
    return result->pw_dir;
}

[[noreturn]] void Fail(const std::filesystem::path& directory, std::string_view reason) {
    throw std::runtime_error(
        fmt::format("data directory '{}' is not usable: {}", directory.string(), reason));
}

std::string Errno(int error) {
    return std::system_category().message(error);
}

}  // namespace

DataDirectory::Environment DataDirectory::Environment::FromProcess() {
    Environment environment;
    environment.xdgDataHome = Getenv("XDG_DATA_HOME");
    environment.home = Getenv("HOME");
    if (environment.home.empty()) {
        environment.home = HomeFromPasswordDatabase();
    }
    return environment;
}

std::filesystem::path DataDirectory::Locate(const std::optional<std::filesystem::path>& dataDirFlag,
                                            const Environment& environment) {
    // An empty flag counts as not given. Normalising works on the text alone: "x/../save" given in
    // /tmp becomes /tmp/save, without looking at links.
    if (dataDirFlag && !dataDirFlag->empty()) {
        return std::filesystem::absolute(*dataDirFlag).lexically_normal();
    }
    if (!environment.xdgDataHome.empty() &&
        std::filesystem::path(environment.xdgDataHome).is_absolute()) {
        return (std::filesystem::path(environment.xdgDataHome) / "skylift").lexically_normal();
    }
    if (!environment.home.empty()) {
        // With HOME=/home/user this gives /home/user/.local/share/skylift.
        return (std::filesystem::path(environment.home) / ".local" / "share" / "skylift")
            .lexically_normal();
    }
    throw std::runtime_error("no data directory: give --data-dir, or set XDG_DATA_HOME or HOME");
}

void DataDirectory::Prepare(const std::filesystem::path& directory) {
    // Create each missing component, outermost first, like mkdir -p but with mode 0700.
    std::filesystem::path partial;
    // For /a/b the loop sees "/", "/a" and "/a/b" in turn; the root is skipped, as it is there
    // already.
    for (const auto& component : directory) {
        partial /= component;
        if (partial == partial.root_path()) {
            continue;
        }
        struct stat info {};
        if (::stat(partial.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) {
                Fail(directory, partial == directory
                                    ? std::string("it exists and is not a directory")
                                    : fmt::format("'{}' is not a directory", partial.string()));
            }
            continue;
        }
        // Only a missing component may be created; another failure, such as a parent that may not
        // be searched, stops here with its own reason.
        if (errno != ENOENT) {
            Fail(directory, fmt::format("cannot examine '{}': {}", partial.string(), Errno(errno)));
        }
        // EEXIST is let through because another process may create the directory between the stat
        // and this call.
        if (::mkdir(partial.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
            Fail(directory, fmt::format("cannot create '{}': {}", partial.string(), Errno(errno)));
        }
    }
    // Creating files in a directory takes both write and search permission. Only the last
    // directory is tested, so parents may be read-only.
    if (::access(directory.c_str(), W_OK | X_OK) != 0) {
        Fail(directory, fmt::format("it is not writable: {}", Errno(errno)));
    }
}

std::filesystem::path DataDirectory::Resolve(
    const std::optional<std::filesystem::path>& dataDirFlag) {
    const auto directory = Locate(dataDirFlag, Environment::FromProcess());
    Prepare(directory);
    return directory;
}

}  // namespace platform
