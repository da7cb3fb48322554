#include "platform/services/JsonFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace platform {

namespace {

[[noreturn]] void CannotRead(const std::filesystem::path& path, std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot read '{}': {}", path.string(), reason));
}

// Closes the descriptor whichever way the read ends.
struct OpenFile {
    int fd;
    ~OpenFile() { ::close(fd); }
};

// Parses with the depth bound; the keys of the top-level object go to topKeys, when given, in
// the document's order.
nlohmann::json Parse(std::string_view text, std::vector<std::string>* topKeys) {
    using Event = nlohmann::json::parse_event_t;
    const auto watch = [topKeys](int depth, Event event, nlohmann::json& parsed) {
        // An opening at depth d starts level d + 1.
        if ((event == Event::object_start || event == Event::array_start) &&
            depth >= kMaxJsonDepth) {
            throw std::runtime_error(fmt::format("nested deeper than {} levels", kMaxJsonDepth));
        }
        if (topKeys && event == Event::key && depth == 1) {
            topKeys->push_back(parsed.get<std::string>());
        }
        return true;
    };
    return nlohmann::json::parse(text.begin(), text.end(), watch);
}

}  // namespace

std::string ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Opened without waiting, so a FIFO nobody writes to is refused rather than hung on.
    const OpenFile file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) CannotRead(path, std::strerror(errno));
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) CannotRead(path, std::strerror(errno));
    if (S_ISDIR(status.st_mode)) CannotRead(path, "it is a directory");
    if (!S_ISREG(status.st_mode)) CannotRead(path, "not a regular file");
    const auto tooLarge = [&] { CannotRead(path, fmt::format("larger than {} bytes", maxBytes)); };
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) tooLarge();

    // The file may grow while it is read: the limit holds for what is read, not what was seen.
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == text.size()) text.resize(std::min(maxBytes + 1, text.size() * 2 + 4096));
        const ssize_t got = ::read(file.fd, text.data() + used, text.size() - used);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) CannotRead(path, std::strerror(errno));
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
        if (used > maxBytes) tooLarge();
    }
    text.resize(used);
    return text;
}

nlohmann::json ParseJsonBounded(std::string_view text) {
    return Parse(text, nullptr);
}

std::optional<JsonMembers> ParseJsonObjectMembers(std::string_view text) {
    std::vector<std::string> order;
    nlohmann::json document = Parse(text, &order);
    if (!document.is_object()) return std::nullopt;
    JsonMembers members;
    members.reserve(document.size());
    for (std::string& key : order) {
        const auto it = document.find(key);
        if (it == document.end()) continue;  // a repeated key, already taken
        members.emplace_back(std::move(key), std::move(*it));
        document.erase(it);
    }
    return members;
}

nlohmann::json ParseJsonFile(const std::filesystem::path& path) {
    return ParseJsonText(ReadRegularFile(path, kMaxFileBytes), path.string());
}

nlohmann::json ParseJsonText(std::string_view text, std::string_view source) {
    try {
        return ParseJsonBounded(text);
    } catch (const nlohmann::json::parse_error& e) {
        // "parse error at line 3, column 7: syntax error while parsing value - ..."; e.byte is
        // the offset (1-based).
        throw std::runtime_error(
            fmt::format("invalid JSON in '{}' (byte {}): {}", source, e.byte, JsonErrorText(e)));
    } catch (const nlohmann::json::exception& e) {
        // "number overflow parsing '1e999'"
        throw std::runtime_error(fmt::format("invalid JSON in '{}': {}", source, JsonErrorText(e)));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(fmt::format("invalid JSON in '{}': {}", source, e.what()));
    }
}

std::string JsonErrorText(const nlohmann::json::exception& error) {
    const std::string_view text = error.what();
    const auto tag = text.find("] ");
    return std::string(text.starts_with("[json.exception.") && tag != std::string_view::npos
                           ? text.substr(tag + 2)
                           : text);
}

}  // namespace platform
