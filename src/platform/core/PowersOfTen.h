#pragma once

#include <array>
#include <cstddef>

namespace platform {

// 10^0 up to 10^(Count - 1) as T, each one exact where T holds it (a double up to 10^22).
template <class T, std::size_t Count>
inline constexpr std::array<T, Count> kPowersOfTen = [] {
    std::array<T, Count> powers{};
    T power = 1;
    for (T& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

}  // namespace platform
