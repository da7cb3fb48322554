#pragma once

#include <array>
#include <cstddef>

namespace platform {

// Recycles the frames of ended routines: a routine started on every lift takes the memory of one
// that ended instead of asking the heap each time. Frames are kept in free lists by size class,
// one set per thread; a frame larger than the biggest class goes to the heap as usual. The lists
// only grow to the most routines of one size alive at once, and are freed with their thread.
class RoutineFramePool {
  public:
    static void* Allocate(std::size_t size);
    static void Free(void* frame, std::size_t size) noexcept;

    RoutineFramePool() = default;
    RoutineFramePool(const RoutineFramePool&) = delete;
    RoutineFramePool& operator=(const RoutineFramePool&) = delete;
    ~RoutineFramePool();

  private:
    static constexpr std::size_t kGranule = 64;
    static constexpr std::size_t kClasses = 16;  // frames up to 1 KiB

    // A free frame holds the link to the next free frame of its class.
    struct FreeFrame {
        FreeFrame* next;
    };

    static RoutineFramePool& ForThisThread();
    static std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

    std::array<FreeFrame*, kClasses> free_{};
};

}  // namespace platform
