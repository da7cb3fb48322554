/*
 * Collects tasks under a mutex and lets Drain swap the whole list out, so the tasks run unlocked.
 */
#include "platform/services/MainThreadQueue.h"

namespace platform {

void MainThreadQueue::Post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    posted_.store(true, std::memory_order_release);
}

void MainThreadQueue::Drain() {
    if (!posted_.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(mutex_);
        tasks.swap(tasks_);
        posted_.store(false, std::memory_order_relaxed);
    }
    // A task may call Post here, as the mutex is free.
    for (auto& task : tasks) task();
}

}  // namespace platform
