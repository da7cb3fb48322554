#pragma once

#include <string>
#include <vector>

#include "platform/services/AppOpenAdNetwork.h"
#include "platform/simulated/SimulatedAdSettings.h"

namespace platform {

class MainThreadQueue;
class Random;
class SimulatedAdScreen;

// An app-open ad network serving house ads: loads fill by the fill rate after the load time;
// results come through the main-loop queue.
class SimulatedAppOpenNetwork final : public AppOpenAdNetwork {
  public:
    SimulatedAppOpenNetwork(SimulatedAdSettings settings, Random& random, MainThreadQueue& queue,
                            SimulatedAdScreen& screen);

    void Initialize(std::function<void()> onInitialized) override;
    void Load(const std::string& adUnitId, LoadCompleted onCompleted) override;

    // Runs the load timers by real (unscaled) seconds.
    void Advance(double seconds);

  private:
    struct Pending {
        double remaining;
        LoadCompleted onCompleted;
    };
    void Finish(LoadCompleted onCompleted);
    bool Roll(double chance);

    SimulatedAdSettings settings_;
    Random& random_;
    MainThreadQueue& queue_;
    SimulatedAdScreen& screen_;
    std::vector<Pending> pending_;
};

}  // namespace platform
