#pragma once

#include <cstddef>

namespace platform {

// Two iterators to loop over, as std::ranges::subrange would be without the ranges library
// (which clang 14 cannot compile over libstdc++ 12's).
template <class Iterator>
struct IteratorRange {
    Iterator first;
    Iterator last;

    Iterator begin() const { return first; }
    Iterator end() const { return last; }
    std::size_t size() const { return static_cast<std::size_t>(last - first); }
};

}  // namespace platform
