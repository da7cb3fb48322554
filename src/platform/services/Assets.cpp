/*
 * Joins asset names to the asset folder; a variable set to empty text counts as unset.
 */
#include "platform/services/Assets.h"

#include <optional>
#include <string>

#include "platform/services/Settings.h"

namespace platform {

std::filesystem::path AssetDirectory() {
    if (const std::optional<std::string> dir = Settings::ProcessVariable("SKYLIFT_ASSETS");
        dir && !dir->empty()) {
        return *dir;
    }
    return SKYLIFT_ASSET_DIR;
}

std::filesystem::path AssetPath(std::string_view relative) {
    // An absolute argument would replace the folder, as std::filesystem's / does.
    return AssetDirectory() / relative;
}

}  // namespace platform
