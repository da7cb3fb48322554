#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

namespace platform {

// Reads and parses a JSON file. Throws std::runtime_error naming the file and the reason: the
// file cannot be read, or the parse error with its line and column (from nlohmann::json).
nlohmann::json ParseJsonFile(const std::filesystem::path& path);

// Parses JSON text; a parse error throws std::runtime_error naming `source` (a file name, a
// setting, "CACHED_CONFIG", ...) and the error's position.
nlohmann::json ParseJsonText(std::string_view text, std::string_view source);

}  // namespace platform
