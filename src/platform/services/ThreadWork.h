#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/BackgroundWork.h"

namespace platform {

// Each piece of work on a thread of its own; every thread is joined before this goes, also those
// a finishing piece started. Safe from any thread.
class ThreadWork final : public BackgroundWork {
  public:
    ThreadWork() = default;
    ThreadWork(const ThreadWork&) = delete;
    ThreadWork& operator=(const ThreadWork&) = delete;
    ~ThreadWork() override;

    void Run(std::function<void()> work) override;

  private:
    std::mutex mutex_;
    std::vector<std::thread> threads_;
};

}  // namespace platform
