#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

namespace platform {

// How deep a JSON document from outside may nest. Printing and walking a document recurse, so
// deeper ones are refused while parsing, before they reach any recursive code.
inline constexpr int kMaxJsonDepth = 64;

// Parses as nlohmann::json::parse does (a syntax error throws its parse_error); a document
// nested deeper than kMaxJsonDepth throws std::runtime_error("nested deeper than 64 levels").
nlohmann::json ParseJsonBounded(std::string_view text);

// Reads and parses a JSON file. Throws std::runtime_error naming the file and the reason: the
// file cannot be read, or the parse error with its line and column (from nlohmann::json).
nlohmann::json ParseJsonFile(const std::filesystem::path& path);

// Parses JSON text of bounded depth; a parse error throws std::runtime_error naming `source` (a
// file name, a setting, "CACHED_CONFIG", ...) and the error's position.
nlohmann::json ParseJsonText(std::string_view text, std::string_view source);

}  // namespace platform
