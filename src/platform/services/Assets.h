#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// The game's asset folder: SKYLIFT_ASSETS when set, else the source tree's assets/.
std::filesystem::path AssetDirectory();
std::filesystem::path AssetPath(std::string_view relative);

}  // namespace platform
