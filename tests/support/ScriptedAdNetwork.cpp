/*
 * Keeps the subscribers as pairs of id and handler, and both forms of Fire end in one loop over
 * them. Calls are logged as text, which Count compares whole.
 */
#include "support/ScriptedAdNetwork.h"

#include <algorithm>

ScriptedAdNetwork::Subscription ScriptedAdNetwork::Subscribe(Handler handler) {
    handlers_.emplace_back(next_, std::move(handler));
    // Ids just count up, so a stale one cannot remove a later subscriber.
    return next_++;
}

void ScriptedAdNetwork::Unsubscribe(Subscription subscription) {
    std::erase_if(handlers_, [&](auto& entry) { return entry.first == subscription; });
}

void ScriptedAdNetwork::LoadBanner(platform::BannerSize, platform::BannerPosition position) {
    calls.push_back(position == platform::BannerPosition::Bottom ? "LoadBanner bottom"
                                                                 : "LoadBanner top");
}

void ScriptedAdNetwork::Fire(platform::AdEvent::Kind kind, std::string placement) {
    platform::AdEvent event{
        kind, {placement, "scripted", "Scripted"}, {1, "scripted error"}, placement, {}};
    Fire(event);
}

void ScriptedAdNetwork::Fire(const platform::AdEvent& event) {
    // Looping over a copy lets a handler subscribe or unsubscribe meanwhile; one removed during
    // the loop still gets this event.
    auto handlers = handlers_;
    for (auto& [id, handler] : handlers) handler(event);
}

std::size_t ScriptedAdNetwork::Count(std::string_view call) const {
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
}
