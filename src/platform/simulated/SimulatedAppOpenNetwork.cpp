/*
 * Turns load requests into ads or "No fill" errors. Load only queues a timer, Advance counts the
 * timers down, and Finish draws the outcome and posts it, so a caller gets no answer without
 * regular Advance calls and a running main-loop queue.
 */
#include "platform/simulated/SimulatedAppOpenNetwork.h"

#include <memory>

#include "platform/services/MainThreadQueue.h"
#include "platform/services/Random.h"
#include "platform/simulated/SimulatedAppOpenAd.h"

namespace platform {

SimulatedAppOpenNetwork::SimulatedAppOpenNetwork(SimulatedAdSettings settings, Random& random,
                                                 MainThreadQueue& queue, SimulatedAdScreen& screen)
    : settings_(settings), random_(random), queue_(queue), screen_(screen) {}

bool SimulatedAppOpenNetwork::Roll(double chance) {
    // The strict test makes a chance of 0 fail even on a draw of exactly 0.
    return random_.Range(0.0f, 1.0f) < chance;
}

void SimulatedAppOpenNetwork::Initialize(std::function<void()> onInitialized) {
    queue_.Post(std::move(onInitialized));
}

void SimulatedAppOpenNetwork::Load(const std::string& /*adUnitId*/, LoadCompleted onCompleted) {
    pending_.push_back({settings_.loadSeconds, std::move(onCompleted)});
}

void SimulatedAppOpenNetwork::Advance(double seconds) {
    // Called every frame; most frames nothing is loading.
    if (pending_.empty()) return;
    std::vector<LoadCompleted> done;
    for (Pending& p : pending_) {
        p.remaining -= seconds;
        if (p.remaining <= 0.0) done.push_back(std::move(p.onCompleted));
    }
    // The same test as in the loop, so exactly the entries whose callbacks were moved out go: 2.0
    // seconds left less a step of 2.5 gives -0.5.
    std::erase_if(pending_, [](const Pending& p) { return p.remaining <= 0.0; });
    for (auto& onCompleted : done) Finish(std::move(onCompleted));
}

void SimulatedAppOpenNetwork::Finish(LoadCompleted onCompleted) {
    if (!Roll(settings_.fillRate)) {
        queue_.Post([onCompleted] {
            const AppOpenAdError error{"No fill."};
            // The error lives on this stack frame, so the pointer holds only during the call.
            onCompleted(nullptr, &error);
        });
        return;
    }
    // Whether the show will fail is drawn here, at load time, and only for filled loads.
    auto ad = std::make_shared<SimulatedAppOpenAd>(queue_, screen_, settings_.adSeconds,
                                                   Roll(settings_.showFailRate));
    queue_.Post([onCompleted, ad] { onCompleted(ad, nullptr); });
}

}  // namespace platform
