/*
 * Queues the load callbacks until Fill or Fail answers the oldest, which throws when none is
 * pending.
 */
#include "support/ScriptedAppOpenNetwork.h"

#include <stdexcept>
#include <utility>

void ScriptedAppOpenNetwork::Load(const std::string& adUnitId, LoadCompleted onCompleted) {
    loadedUnits.push_back(adUnitId);
    pending_.push_back(std::move(onCompleted));
}

void ScriptedAppOpenNetwork::CompleteInitialization() {
    // Emptied before the call, so completing a second time does nothing.
    if (auto done = std::exchange(onInitialized_, {})) done();
}

ScriptedAppOpenNetwork::LoadCompleted ScriptedAppOpenNetwork::TakeOldest() {
    if (pending_.empty()) throw std::logic_error("no app-open load is pending");
    // Taken off the queue before it runs, so a callback that loads again just adds to the end.
    LoadCompleted oldest = std::move(pending_.front());
    pending_.erase(pending_.begin());
    return oldest;
}

std::shared_ptr<ScriptedAppOpenAd> ScriptedAppOpenNetwork::Fill() {
    auto ad = std::make_shared<ScriptedAppOpenAd>();
    TakeOldest()(ad, nullptr);
    return ad;
}

void ScriptedAppOpenNetwork::Fail(const std::string& message) {
    // The error lives on this stack frame, so the pointer is good only during the callback.
    const platform::AppOpenAdError error{message};
    TakeOldest()(nullptr, &error);
}
