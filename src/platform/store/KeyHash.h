#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace platform {

// Hashes saved-state keys given as any string type, so a hashed table of keys is searched with
// a view, without making a string.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
        return std::hash<std::string_view>{}(key);
    }
};

}  // namespace platform
