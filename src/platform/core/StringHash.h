#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace platform {

// Hashes any string type the same way, so a hashed table keyed by strings is searched with a
// view, without making a string (with std::equal_to<> as its key equality).
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

}  // namespace platform
