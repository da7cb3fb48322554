/*
 * Picks a parent folder, makes a uniquely named folder in it, and deletes that with its contents
 * on destruction.
 */
#include "simulator/ScratchFolder.h"

#include <stdlib.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/services/Settings.h"

namespace {

namespace fs = std::filesystem;

fs::path Parent() {
    if (const auto tmp = platform::Settings::ProcessVariable("TMPDIR"); tmp && !tmp->empty()) {
        return *tmp;
    }
    const fs::path memory = "/dev/shm";
    std::error_code error;
    if (fs::is_directory(memory, error) && ::access(memory.c_str(), W_OK | X_OK) == 0) {
        return memory;
    }
    return fs::temp_directory_path();
}

}  // namespace

ScratchFolder::ScratchFolder() {
    std::string pattern = (Parent() / "skylift-sim-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed removal is dropped instead of thrown from the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
