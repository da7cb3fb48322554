/*
 * Joins relative asset names to one directory: SKYLIFT_ASSETS when set and non-empty, else the
 * compiled-in path.
 */
#include "platform/core/Assets.h"

#include <cstdlib>

namespace platform {

std::filesystem::path AssetDirectory() {
    if (const char* dir = std::getenv("SKYLIFT_ASSETS"); dir && *dir) return dir;
    return SKYLIFT_ASSET_DIR;
}

std::filesystem::path AssetPath(std::string_view relative) {
    return AssetDirectory() / relative;
}

}  // namespace platform
