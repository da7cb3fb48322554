#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Work handed from the services' threads to the main loop. Any thread may post; the engine
// runs what was posted at the start of each frame, in posting order.
class MainThreadQueue {
  public:
    void Post(std::function<void()> task);
    // Runs the tasks posted so far; tasks posted meanwhile wait for the next drain.
    void Drain();

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    // Set with the first task after a drain, so a frame with nothing posted takes no lock.
    std::atomic<bool> posted_ = false;
};

}  // namespace platform
