#include "platform/services/JsonFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace platform {

nlohmann::json ParseJsonBounded(std::string_view text) {
    const auto refuseDeep = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        // An opening at depth d starts level d + 1.
        if (opens && depth >= kMaxJsonDepth) {
            throw std::runtime_error(fmt::format("nested deeper than {} levels", kMaxJsonDepth));
        }
        return true;
    };
    return nlohmann::json::parse(text.begin(), text.end(), refuseDeep);
}

nlohmann::json ParseJsonFile(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        throw std::runtime_error(
            fmt::format("cannot read the JSON file '{}': it is a directory", path.string()));
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(fmt::format("cannot read the JSON file '{}': {}", path.string(),
                                             std::system_category().message(errno)));
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        throw std::runtime_error(
            fmt::format("cannot read the JSON file '{}': read error", path.string()));
    }
    return ParseJsonText(text.str(), path.string());
}

nlohmann::json ParseJsonText(std::string_view text, std::string_view source) {
    try {
        return ParseJsonBounded(text);
    } catch (const nlohmann::json::parse_error& e) {
        // e.what() reads "[json.exception.parse_error.101] parse error at line 3, column 7:
        // syntax error while parsing value - ..."; e.byte is the offset (1-based).
        throw std::runtime_error(
            fmt::format("invalid JSON in '{}' (byte {}): {}", source, e.byte, e.what()));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(fmt::format("invalid JSON in '{}': {}", source, e.what()));
    }
}

}  // namespace platform
