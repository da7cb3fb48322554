#include "app/WindowHandoff.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

int WindowHandoff::Exec(char** argv) {
    // Found beside this executable, never through PATH, so it is always the matching build.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        fmt::print(stderr, "skylift: cannot find its own program ({})\n", error.message());
        return 1;
    }
    const std::string window = (self.parent_path() / "skylift-window").string();
    execv(window.c_str(), argv);
    fmt::print(stderr, "skylift: cannot start {} ({})\n", window, std::strerror(errno));
    return 1;
}
