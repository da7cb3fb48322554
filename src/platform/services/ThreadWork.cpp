#include "platform/services/ThreadWork.h"

namespace platform {

ThreadWork::~ThreadWork() {
    for (;;) {
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(mutex_);
            threads.swap(threads_);
        }
        if (threads.empty()) return;
        for (std::thread& thread : threads) thread.join();
    }
}

void ThreadWork::Run(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    threads_.emplace_back([work = std::move(work)] {
        // An exception leaving a thread ends the game; work that throws has no caller left.
        try {
            work();
        } catch (...) {
        }
    });
}

}  // namespace platform
