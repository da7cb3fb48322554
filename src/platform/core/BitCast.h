#pragma once

#include <cstring>
#include <type_traits>

namespace platform {

// std::bit_cast, which the web build's libc++ does not have yet.
template <class To, class From>
[[nodiscard]] To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From> &&
                  std::is_trivially_copyable_v<To>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace platform
