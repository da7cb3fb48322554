/*
 * Checks, by comparing addresses, which freed blocks the frame pool hands out again for sizes 70
 * to 129.
 */
#include <gtest/gtest.h>

#include "platform/time/RoutineFramePool.h"

using platform::RoutineFramePool;

// Frames are shared within a size class, most recently freed first.
TEST(RoutineFramePoolTest, AFreedFrameServesTheNextFrameOfItsSizeClass) {
    void* small = RoutineFramePool::Allocate(100);
    void* other = RoutineFramePool::Allocate(120);
    RoutineFramePool::Free(small, 100);
    RoutineFramePool::Free(other, 120);
    // 70 shares a class with 100 and 120; `other` was freed last, so it returns first.
    EXPECT_EQ(RoutineFramePool::Allocate(70), other);
    EXPECT_EQ(RoutineFramePool::Allocate(128), small);
    void* larger = RoutineFramePool::Allocate(129);
    EXPECT_NE(larger, small);
    EXPECT_NE(larger, other);

    // Last allocated as 70 and 128; 100 names the same class for both.
    for (void* frame : {small, other}) RoutineFramePool::Free(frame, 100);
    RoutineFramePool::Free(larger, 129);
}
