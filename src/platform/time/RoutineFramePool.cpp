#include "platform/time/RoutineFramePool.h"

#include <new>

namespace platform {

RoutineFramePool& RoutineFramePool::ForThisThread() {
    thread_local RoutineFramePool pool;
    return pool;
}

void* RoutineFramePool::Allocate(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClasses) return ::operator new(size);
    FreeFrame*& head = ForThisThread().free_[sizeClass];
    if (FreeFrame* frame = head) {
        head = frame->next;
        return frame;
    }
    // Each frame of a class is as large as the class, so any frame of it fits any routine of it.
    return ::operator new((sizeClass + 1) * kGranule);
}

void RoutineFramePool::Free(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClasses) {
        ::operator delete(frame);
        return;
    }
    FreeFrame*& head = ForThisThread().free_[sizeClass];
    head = ::new (frame) FreeFrame{head};
}

RoutineFramePool::~RoutineFramePool() {
    for (FreeFrame* head : free_) {
        while (head != nullptr) {
            FreeFrame* next = head->next;
            ::operator delete(head);
            head = next;
        }
    }
}

}  // namespace platform
