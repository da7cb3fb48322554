#pragma once

#include <memory>

#include "platform/services/AppOpenAdNetwork.h"

namespace platform {

class MainThreadQueue;
class SimulatedAdScreen;

// One loaded house app-open ad. Shown once; its events come through the main-loop queue and
// stop when it is destroyed.
class SimulatedAppOpenAd final : public AppOpenAd,
                                 public std::enable_shared_from_this<SimulatedAppOpenAd> {
  public:
    SimulatedAppOpenAd(MainThreadQueue& queue, SimulatedAdScreen& screen, double adSeconds,
                       bool failsToOpen)
        : queue_(queue), screen_(screen), adSeconds_(adSeconds), failsToOpen_(failsToOpen) {}

    [[nodiscard]] bool CanShowAd() const override;
    void Show() override;
    void Destroy() override;
    void SetEvents(Events events) override { events_ = std::move(events); }

  private:
    // Posts one event; it is dropped if the ad is destroyed before it is delivered.
    template <class Call>
    void Post(Call call);

    MainThreadQueue& queue_;
    SimulatedAdScreen& screen_;
    double adSeconds_;
    bool failsToOpen_;
    bool shown_ = false;
    bool destroyed_ = false;
    Events events_;
};

}  // namespace platform
