#pragma once

#include "platform/services/BackgroundWork.h"

namespace platform {

class MainThreadQueue;

// Work run on the main loop at the start of a later frame, for a platform without threads (the
// browser): the call that hands it over returns first, as it would with a worker thread.
class FrameWork final : public BackgroundWork {
  public:
    explicit FrameWork(MainThreadQueue& queue) : queue_(queue) {}

    void Run(std::function<void()> work) override;

  private:
    MainThreadQueue& queue_;
};

}  // namespace platform
