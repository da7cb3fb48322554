#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// How deep a JSON document from outside may nest. Printing and walking a document recurse, so
// deeper ones are refused while parsing, before they reach any recursive code.
inline constexpr int kMaxJsonDepth = 64;

// The largest file read: settings, catalogs, scene values, a remote document.
inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

// The bytes of a regular file of at most maxBytes. Throws std::runtime_error naming the file
// and the reason: missing, not a regular file (a FIFO is refused, never waited on), too large.
std::string ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// Parses as nlohmann::json::parse does (a syntax error throws its parse_error); a document
// nested deeper than kMaxJsonDepth throws std::runtime_error("nested deeper than 64 levels").
nlohmann::json ParseJsonBounded(std::string_view text);

// The members of a JSON object in the document's order (a repeated key keeps its first place
// and its last value), or nullopt when the document is not an object. Throws as
// ParseJsonBounded does. Takes time in proportion to the members, where nlohmann's ordered
// object searches every key so far at each insertion.
using JsonMembers = std::vector<std::pair<std::string, nlohmann::json>>;
std::optional<JsonMembers> ParseJsonObjectMembers(std::string_view text);

// Reads (a regular file of at most kMaxFileBytes) and parses a JSON file. Throws
// std::runtime_error naming the file and the reason: the file cannot be read, or the parse error
// with its line and column (from nlohmann::json).
nlohmann::json ParseJsonFile(const std::filesystem::path& path);

// Parses JSON text of bounded depth; a parse error (or a number too large for a double) throws
// std::runtime_error naming `source` (a file name, a setting, "CACHED_CONFIG", ...) and the
// error's position.
nlohmann::json ParseJsonText(std::string_view text, std::string_view source);

// The JSON library's message in plain words: without its "[json.exception.parse_error.101] " tag.
std::string JsonErrorText(const nlohmann::json::exception& error);

}  // namespace platform
