#include "simulator/WorkPool.h"

#include <algorithm>
#include <thread>

void WorkPool::Add(Work work) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.emplace_back(added_++, std::move(work));
        errors_.emplace_back();
    }
    changed_.notify_one();
}

void WorkPool::Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // A thread waits while a running piece may still hand in more.
        changed_.wait(lock, [this] { return !waiting_.empty() || running_ == 0; });
        if (waiting_.empty()) return;
        auto [index, work] = std::move(waiting_.front());
        waiting_.pop_front();
        ++running_;
        lock.unlock();
        std::exception_ptr error;
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        // The piece's captures go before the last piece is counted out, while its caller waits.
        work = nullptr;
        lock.lock();
        errors_[index] = error;
        if (--running_ == 0 && waiting_.empty()) changed_.notify_all();
    }
}

void WorkPool::Finish() {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    {
        std::vector<std::jthread> threads;
        for (std::size_t t = 1; t < cores; ++t) threads.emplace_back([this] { Serve(); });
        Serve();
    }
    for (const std::exception_ptr& error : errors_) {
        if (error) std::rethrow_exception(error);
    }
}
