/*
 * Threads draw item numbers from one shared atomic counter, and an item's exception waits in its
 * own slot until the threads have joined.
 */
#include "simulator/ParallelWork.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

void RunInParallel(std::size_t items, const std::function<void(std::size_t item)>& work) {
    std::vector<std::exception_ptr> errors(items);
    std::atomic<std::size_t> next{0};
    const auto worker = [&] {
        for (std::size_t i = next++; i < items; i = next++) {
            try {
                work(i);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    {
        std::vector<std::jthread> workers;
        // The calling thread works too, so the count starts at 1: 8 cores and 3 items give 2 extra
        // threads.
        for (std::size_t w = 1; w < std::min(cores, items); ++w) workers.emplace_back(worker);
        worker();
    }
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}
