#pragma once

#include <functional>

namespace platform {

// Where a service's slow work (a remote fetch, the dependency check) runs. Never inside the call
// that hands it over: on a thread of its own natively (ThreadWork), on a later frame in the
// browser, which gives the game no threads (FrameWork). Work must not throw.
class BackgroundWork {
  public:
    virtual ~BackgroundWork() = default;
    virtual void Run(std::function<void()> work) = 0;
};

}  // namespace platform
